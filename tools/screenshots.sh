#!/bin/sh
# The README's window pictures: the main window with the sample picture, and the same window with one peg
# added and the Edit menu open, on a virtual X server.
# Usage: tools/screenshots.sh [build-folder]   (needs xvfb-run, xdotool and ImageMagick; `make screenshots`)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
case $build in /*) ;; *) build=$root/$build ;; esac
raw=$(mktemp --suffix=.png)
menu=$(mktemp --suffix=.png)
trap 'rm -f "$raw" "$menu"' EXIT

# No window manager runs here, so the window sits at the top-left of a black screen and -trim cuts it out;
# the open menu lies inside the window. Keys go to the window under the pointer.
xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    QT_QPA_PLATFORM=xcb "$1" "$2" 2>/dev/null &
    pid=$!
    sleep 3
    import -window root "$3"
    xdotool mousemove 48 66 click 1
    sleep 0.5
    xdotool key alt+e
    sleep 1
    import -window root "$4"
    kill "$pid"' shot "$build/glimmerix" "$root/docs/sample.glim" "$raw" "$menu"
convert "$raw" -trim +repage "$root/docs/main-window.png"
convert "$menu" -trim +repage "$root/docs/edit-menu.png"
echo "wrote docs/main-window.png and docs/edit-menu.png"

#!/bin/sh
# The README's screenshot: the main window with the sample picture, on a virtual X server.
# Usage: tools/screenshots.sh [build-folder]   (needs xvfb-run and ImageMagick; `make screenshots`)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
case $build in /*) ;; *) build=$root/$build ;; esac
raw=$(mktemp --suffix=.png)
trap 'rm -f "$raw"' EXIT

# No window manager runs here, so the window sits at the top-left of a black screen and -trim cuts it out.
xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    QT_QPA_PLATFORM=xcb "$1" "$2" 2>/dev/null &
    pid=$!
    sleep 3
    import -window root "$3"
    kill "$pid"' shot "$build/glimmerix" "$root/docs/sample.glim" "$raw"
convert "$raw" -trim +repage "$root/docs/main-window.png"
echo "wrote docs/main-window.png"

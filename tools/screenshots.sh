#!/bin/sh
# The README's window pictures: the main window with the sample picture, the same window with one peg
# added and the Edit menu open, the window in German, the window on a full HD screen at the zoom a first
# start picks there, and classroom mode's picture chooser on the example pictures, on a virtual X server.
# Usage: tools/screenshots.sh [build-folder]   (needs xvfb-run, xdotool and ImageMagick; `make screenshots`)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
case $build in /*) ;; *) build=$root/$build ;; esac
raw=$(mktemp --suffix=.png)
menu=$(mktemp --suffix=.png)
scratch=$(mktemp -d)
trap 'rm -rf "$raw" "$menu" "$scratch"' EXIT

# Settings go to the scratch folder: a zoom kept in the account would change every picture, and a first
# start is what picks the zoom for the full HD one.
fresh() { rm -rf "$scratch/settings"; mkdir "$scratch/settings"; }

# No window manager runs here, so the window sits at the top-left of a black screen and -trim cuts it out;
# the open menu lies inside the window. Keys go to the window under the pointer.
fresh
XDG_CONFIG_HOME=$scratch/settings xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    QT_QPA_PLATFORM=xcb "$1" "$2" 2>/dev/null &
    pid=$!
    sleep 3
    import -window root "$3"
    xdotool mousemove 88 66 click 1
    sleep 0.5
    xdotool key alt+e
    sleep 1
    import -window root "$4"
    kill "$pid"' shot "$build/glimmerix" "$root/docs/sample.glim" "$raw" "$menu"
convert "$raw" -trim +repage "$root/docs/main-window.png"
convert "$menu" -trim +repage "$root/docs/edit-menu.png"

fresh
XDG_CONFIG_HOME=$scratch/settings LANGUAGE=de LANG=de_DE.UTF-8 xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    QT_QPA_PLATFORM=xcb "$1" "$2" 2>/dev/null &
    pid=$!
    sleep 3
    import -window root "$3"
    kill "$pid"' shot "$build/glimmerix" "$root/docs/sample.glim" "$raw"
convert "$raw" -trim +repage "$root/docs/main-window-de.png"
fresh
XDG_CONFIG_HOME=$scratch/settings xvfb-run -a -s "-screen 0 1920x1080x24" sh -c '
    QT_QPA_PLATFORM=xcb "$1" "$2" 2>/dev/null &
    pid=$!
    sleep 3
    import -window root "$3"
    kill "$pid"' shot "$build/glimmerix" "$root/docs/sample.glim" "$raw"
convert "$raw" -trim +repage "$root/docs/zoomed-window.png"

# A class folder of the examples, a minute apart so the newest-first order is always the same. The
# chooser is its own window: import takes it alone. Its settings go to the scratch folder.
room=$scratch/class
home=$scratch/home
mkdir "$room" "$home"
i=0
for name in sunny-day fish rocket rainbow; do
    cp "$root/examples/$name.glim" "$room/"
    touch -d "-$i minutes" "$room/$name.glim"
    i=$((i + 1))
done
XDG_CONFIG_HOME=$home XDG_DATA_HOME=$home XDG_STATE_HOME=$home XDG_CONFIG_DIRS=$home \
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    QT_QPA_PLATFORM=xcb "$1" --classroom "$2" 2>/dev/null &
    pid=$!
    sleep 3
    xdotool mousemove 640 512 key ctrl+o
    sleep 2
    import -window "$(xdotool search --name "^Open\$" | head -1)" "$3"
    kill "$pid"' shot "$build/glimmerix" "$room" "$root/docs/picture-chooser.png"
echo "wrote docs/main-window.png, docs/edit-menu.png, docs/main-window-de.png, docs/zoomed-window.png and docs/picture-chooser.png"

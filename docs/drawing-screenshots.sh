#!/bin/sh
# The README's drawing pictures: a house drawn with the mouse, half done, and then lit up full screen.
# Usage: docs/drawing-screenshots.sh [build-folder]   (needs xvfb-run, xdotool and ImageMagick)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
case $build in /*) ;; *) build=$root/$build ;; esac
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

# No window manager: the window sits at the top-left of the screen, its board's first hole at (80, 58) past
# the colour and Tools bars, and the colour bar's buttons 32 pixels apart from (20, 87). Every cell of a drag
# gets its own move, as a hand moving over the board would give it, at a hand's pace: on a busy machine Qt
# merges moves that come faster than it handles them, and the board only paints the cells the merged moves
# land in.
xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    set -eu
    XDG_CONFIG_HOME=$3/config XDG_DATA_HOME=$3/data XDG_STATE_HOME=$3/state QT_QPA_PLATFORM=xcb "$1" 2>/dev/null &
    pid=$!
    sleep 3
    tool() { xdotool mousemove 20 $((87 + 32 * $1)) click 1; sleep 0.2; }
    at() { echo $((80 + 16 * $1 + 8)) $((58 + 16 * $2 + 8)); }
    peg() { xdotool mousemove $(at $1 $2) click 1; }
    # drag COL ROW COL ROW: a straight run from the first cell to the second, one move per cell
    drag() {
        c=$1; r=$2
        xdotool mousemove $(at $c $r) mousedown 1
        while [ $c -ne $3 ] || [ $r -ne $4 ]; do
            [ $c -lt $3 ] && c=$((c + 1)); [ $c -gt $3 ] && c=$((c - 1))
            [ $r -lt $4 ] && r=$((r + 1)); [ $r -gt $4 ] && r=$((r - 1))
            xdotool mousemove $(at $c $r); sleep 0.02
        done
        xdotool mouseup 1
    }
    tool 2; drag 0 27 39 27; drag 0 28 39 28; drag 0 29 39 29       # green grass
    tool 0; for r in 19 20 21 22 23 24 25 26; do drag 12 $r 24 $r; done  # red walls
    tool 4; drag 11 18 18 11; drag 18 11 25 18; drag 12 18 24 18     # orange roof
    tool 5; drag 14 20 16 20; drag 14 21 16 21; drag 20 20 22 20; drag 20 21 22 21   # aqua windows
    tool 1; drag 17 23 19 23; drag 17 24 19 24; drag 17 25 19 25; drag 17 26 19 26   # blue door
    tool 3; for p in "32 3" "33 3" "34 3" "31 4" "32 4" "33 4" "34 4" "35 4" "32 5" "33 5" "34 5"; do peg $p; done
    tool 7; drag 3 5 8 5; drag 4 4 7 4                               # a cloud, not finished yet
    xdotool mousemove $(at 8 4)
    sleep 1
    import -window root "$2/drawing.png"
    xdotool mousemove 20 380 click 1                                   # the lightbulb
    sleep 2
    import -window root "$2/lights.png"
    xdotool click 1
    sleep 1
    kill "$pid"' shot "$build/glimmerix" "$home" "$home"
convert "$home/drawing.png" -crop 720x560+0+0 +repage "$root/docs/drawing-in-progress.png"
convert "$home/lights.png" "$root/docs/lights-on.png"
echo "wrote docs/drawing-in-progress.png and docs/lights-on.png"

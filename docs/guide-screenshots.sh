#!/bin/sh
# The README's guide picture: File > New from Guide, the heart chosen, its top half followed with pegs and one
# peg of the wrong colour, whose ring stays around it.
# Usage: docs/guide-screenshots.sh [build-folder]   (needs xvfb-run, xdotool and ImageMagick)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
case $build in /*) ;; *) build=$root/$build ;; esac
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

# No window manager, as in drawing-screenshots.sh: the board's first hole at (40, 58), the colour bar's
# buttons 32 pixels apart from (20, 87). The chooser starts on its first picture and has the keys: "h"
# goes to the heart, Enter takes it.
xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    set -eu
    XDG_CONFIG_HOME=$3/config XDG_DATA_HOME=$3/data XDG_STATE_HOME=$3/state QT_QPA_PLATFORM=xcb "$1" 2>/dev/null &
    pid=$!
    sleep 3
    tool() { xdotool mousemove 20 $((87 + 32 * $1)) click 1; sleep 0.2; }
    at() { echo $((40 + 16 * $1 + 8)) $((58 + 16 * $2 + 8)); }
    peg() { xdotool mousemove $(at $1 $2) click 1; }
    # run ROW FROM TO: the holes of one row from one column to another, one move per hole
    run() {
        c=$2
        xdotool mousemove $(at $c $1) mousedown 1
        while [ $c -lt $3 ]; do c=$((c + 1)); xdotool mousemove $(at $c $1); sleep 0.02; done
        xdotool mouseup 1
    }
    xdotool mousemove 20 8 click 1; sleep 0.5; xdotool key g; sleep 2
    xdotool key h; sleep 0.3; xdotool key Return; sleep 1
    tool 6                                                           # the purple edge, top half
    run 1 12 13; run 1 15 16; run 1 23 27; run 2 10 18; run 2 21 29; run 3 9 11; run 3 18 21; run 3 28 30
    for r in 4 5; do run $r 8 9; run $r 30 31; done
    for r in 6 7 8 9 10 11; do run $r 7 8; run $r 31 32; done
    tool 0                                                           # red inside it
    run 3 12 17; run 3 22 27; run 4 10 29; run 5 10 29
    for r in 6 7 8; do run $r 9 30; done
    run 9 9 12; run 9 14 30; run 10 9 11; run 10 13 30; run 11 9 11; run 11 13 30
    tool 7; peg 13 9; peg 12 10; peg 12 11                           # the clear shine
    tool 1; peg 20 13                                                # blue where red goes: its ring stays
    xdotool mousemove 600 700
    sleep 1
    import -window root "$2/guide.png"
    kill "$pid"' shot "$build/glimmerix" "$home" "$home"
convert "$home/guide.png" -crop 680x560+0+0 +repage "$root/docs/guide-half-filled.png"
echo "wrote docs/guide-half-filled.png"

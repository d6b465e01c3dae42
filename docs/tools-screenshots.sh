#!/bin/sh
# The README's pictures of the Tools menu: a house coloured in with Fill, balloons of circles on lines with
# one more being dragged, a robot of rectangles, a name in letters of pegs, and a butterfly drawn with the
# mirror on. Each starts the program afresh, draws with the mouse and the keys, and keeps the window.
# Usage: docs/tools-screenshots.sh [build-folder]   (needs xvfb-run, xdotool and ImageMagick)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
case $build in /*) ;; *) build=$root/$build ;; esac
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

# No window manager: the window sits at the top-left of the screen, its board's first hole at (80, 58),
# the colour bar's buttons 32 pixels apart from (20, 87) and the Tools bar's beside them from (60, 87).
# Keys go to the window under the pointer. Moves come at a hand's pace, as in drawing-screenshots.sh.
xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    set -eu
    start() {
        rm -rf "$3/config" "$3/state" # no settings kept, and no picture to restore after the last kill
        XDG_CONFIG_HOME=$3/config XDG_DATA_HOME=$3/data XDG_STATE_HOME=$3/state QT_QPA_PLATFORM=xcb "$1" 2>/dev/null &
        pid=$!
        sleep 3
    }
    shot() { xdotool mousemove 700 700; sleep 0.8; import -window root "$2/$1.png"; kill "$pid"; wait "$pid" || true; }
    colour() { xdotool mousemove 20 $((87 + 32 * $1)) click 1; sleep 0.2; }
    tool() { xdotool mousemove 60 $((87 + 32 * $1)) click 1; sleep 0.2; }    # 0 Pegs 1 Fill 2 Line 3 Rectangle 4 Ellipse 5 Letters
    at() { echo $((80 + 16 * $1 + 8)) $((58 + 16 * $2 + 8)); }
    click() { xdotool mousemove $(at $1 $2) click 1; sleep 0.1; }
    # shape COL ROW COL ROW [shift]: pressed at the first cell, dragged in steps, let go at the second
    shape() {
        [ "${5:-}" = shift ] && xdotool keydown shift
        xdotool mousemove $(at $1 $2) mousedown 1
        for s in 1 2 3 4; do xdotool mousemove $(at $(($1 + ($3 - $1) * s / 4)) $(($2 + ($4 - $2) * s / 4))); sleep 0.05; done
        xdotool mouseup 1
        [ "${5:-}" = shift ] && xdotool keyup shift
        sleep 0.1
    }
    mirror() { xdotool mousemove 141 9 click 1; sleep 0.4; xdotool mousemove 170 231; sleep 0.5; xdotool mousemove 380 231; xdotool mousemove 380 $((231 + 22 * $1)) click 1; sleep 0.3; }

    # A house: rectangle walls, a roof of two lines, a line of grass, then everything coloured in by Fill.
    start "$@"
    colour 0; tool 3; shape 12 15 27 26
    colour 4; tool 2; shape 11 15 19 7; shape 20 7 28 15; shape 19 7 20 7
    colour 1; tool 3; shape 14 18 17 21; shape 22 18 25 21
    colour 2; tool 2; shape 0 27 39 27
    tool 1; colour 3; click 20 23; colour 4; click 19 12; colour 5; click 2 2; colour 2; click 5 29
    colour 3; click 15 19; click 23 19
    shot fill "$2"

    # Balloons: circles with Shift, strings of lines to one hand, the last balloon still being dragged.
    start "$@"
    tool 4; colour 0; shape 3 3 11 11 shift; colour 1; shape 15 1 23 9 shift
    tool 2; colour 7; shape 7 12 19 25; shape 19 10 19 25
    colour 3; tool 4
    xdotool keydown shift mousemove $(at 27 4) mousedown 1
    for c in 29 31 33 35; do xdotool mousemove $(at $c $((c - 23))); sleep 0.05; done
    xdotool keyup shift; xdotool keydown shift; sleep 0.8
    import -window root "$2/shapes.png"
    xdotool mouseup 1 keyup shift; kill "$pid"; wait "$pid" || true

    # A robot of rectangles, its face and buttons filled.
    start "$@"
    tool 3; colour 7; shape 14 2 25 10; shape 12 12 27 24; shape 9 13 11 21; shape 28 13 30 21; shape 14 25 17 29; shape 22 25 25 29
    colour 5; shape 16 4 18 6; shape 21 4 23 6
    colour 0; shape 17 8 22 8
    tool 1; colour 4; click 19 18; colour 1; click 10 17; click 29 17; click 15 27; click 24 27
    colour 3; tool 0; click 17 5; click 22 5
    shot rectangles "$2"

    # A name in lights: two lines of letters, one word each, and a heart.
    start "$@"
    colour 6; tool 5; click 2 3; xdotool type --delay 60 "Hello"; xdotool key Return; xdotool type --delay 60 "Mia!"
    xdotool key Escape; colour 0; click 27 11; xdotool type --delay 60 "♥"; xdotool key Escape
    shot letters "$2"

    # A butterfly with the mirror left and right: each wing drawn once.
    start "$@"
    mirror 1
    tool 4; colour 6; shape 6 3 18 14; colour 4; shape 9 15 18 26
    tool 1; colour 3; click 12 8; colour 0; click 14 20
    tool 2; colour 7; shape 19 4 19 25; shape 18 4 15 1
    tool 0; colour 5; click 10 6; click 12 22
    shot mirror "$2"
    ' shot "$build/glimmerix" "$home" "$home"
for name in fill shapes rectangles letters mirror; do
    convert "$home/$name.png" -crop 720x560+0+0 +repage "$root/docs/tools-$name.png"
done
echo "wrote docs/tools-fill.png, tools-shapes.png, tools-rectangles.png, tools-letters.png and tools-mirror.png"

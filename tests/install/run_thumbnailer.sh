#!/bin/sh
# Runs a thumbnailer entry the way file managers do, on a good picture at several sizes and on bad ones.
# Usage: run_thumbnailer.sh ENTRY BIN_DIR GOOD_PICTURE
set -eu
entry=$1
bindir=$2
good=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "thumbnailer: $*"; exit 1; }

key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(sed -n 1p "$entry")" = "[Thumbnailer Entry]" ] || fail "first line is not [Thumbnailer Entry]"
[ "$(key MimeType)" = "application/x-glimmerix;" ] || fail "MimeType is '$(key MimeType)'"
tryexec=$(key TryExec)
exec_line=$(key Exec)
PATH=$bindir:/usr/bin:/bin
command -v "$tryexec" >/dev/null || fail "TryExec $tryexec not on PATH"

# PNG width and height: the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }

# Words split at spaces (the entry has no quoting); %s, %i, %o and %% replaced, as file managers do.
run() {
    size=$1 input=$2 output=$3
    set --
    for word in $exec_line; do
        case $word in
        %s) word=$size ;;
        %i) word=$input ;;
        %o) word=$output ;;
        %%) word=% ;;
        %*) fail "field code $word not offered by file managers" ;;
        esac
        set -- "$@" "$word"
    done
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" 2>"$work/err"
}

cp "$good" "$work/good picture.glim" # a space in the name: each argument must stay one word
# Scaled down to fit, aspect kept; never larger than the 641x481 picture itself.
for case in 32:32x24 128:128x96 256:256x192 512:512x384 1024:641x481; do
    size=${case%%:*}
    out=$work/thumb-$size.png
    run "$size" "$work/good picture.glim" "$out" || fail "size $size: exit $?, $(cat "$work/err")"
    [ "$(png_size "$out")" = "${case#*:}" ] || fail "size $size: $(png_size "$out"), expected ${case#*:}"
done

printf 'not a picture' >"$work/bad.glim"
for input in "$work/bad.glim" "$work/missing.glim"; do
    status=0
    run 128 "$input" "$work/bad.png" || status=$?
    [ "$status" = 1 ] || fail "$input: exit $status, expected 1"
    [ "$(wc -l <"$work/err")" = 1 ] || fail "$input: stderr is not one line: $(cat "$work/err")"
    [ ! -e "$work/bad.png" ] || fail "$input: a failed thumbnail left a file"
done

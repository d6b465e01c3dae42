#!/bin/sh
# A headless Wayland session of its own (weston, no display needed, root allowed), then the program on it:
# first the real program with a picture, which must paint its first frame and quit cleanly, then the show test.
# Usage: wayland_session.sh GLIMMERIX_BINARY PICTURE SHOW_TEST
set -eu
bin=$1
picture=$2
show_test=$3
runtime=$(mktemp -d) # mktemp makes it 0700, which Wayland clients insist on
home=$(mktemp -d)
weston_pid=
cleanup() {
    [ -z "$weston_pid" ] || kill "$weston_pid" 2>/dev/null || true
    [ -z "$weston_pid" ] || wait "$weston_pid" 2>/dev/null || true
    rm -rf "$runtime" "$home"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime
socket=glimmerix-test

command -v weston >/dev/null || { echo "weston not installed (the Makefile's PACKAGES list has it)"; exit 1; }
weston --backend=headless-backend.so --socket=$socket --width=1024 --height=768 --idle-time=0 \
    >"$runtime/weston.log" 2>&1 &
weston_pid=$!
tries=0
until [ -S "$runtime/$socket" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 "$weston_pid" 2>/dev/null; then
        echo "weston did not start:"; cat "$runtime/weston.log"; exit 1
    fi
    sleep 0.1
done

export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
unset DISPLAY
# Settings, registration and recovery go to the scratch home; no desktop database tool is found.
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_STATE_HOME=$home/state \
    XDG_DATA_DIRS=$home/none

out=$(timeout 30 env PATH="$home/no-tools" GLIMMERIX_EXIT_AFTER_FIRST_PAINT=1 "$bin" "$picture" 2>"$home/err") || {
    echo "glimmerix $picture on Wayland exited with $?:"; cat "$home/err"; exit 1
}
# The first line says the frame is out; the peak memory line follows it.
[ "$(printf '%s\n' "$out" | head -n 1)" = painted ] || { echo "glimmerix did not paint on Wayland: '$out'"; cat "$home/err"; exit 1; }

# A run that hangs is stopped after a minute; where it hung is printed first, so the failure says why.
"$show_test" &
show_pid=$!
waited=0
while kill -0 "$show_pid" 2>/dev/null && [ $waited -lt 600 ]; do
    sleep 0.1
    waited=$((waited + 1))
done
if kill -0 "$show_pid" 2>/dev/null; then
    echo "the show test did not finish within a minute; its threads:"
    if command -v gdb >/dev/null; then
        gdb -q -batch -p "$show_pid" -ex "thread apply all bt" 2>&1 | grep -E '^(#|Thread)' || true
    fi
    echo "weston's log:"; cat "$runtime/weston.log"
    kill -9 "$show_pid"
    exit 1
fi
wait "$show_pid"

#!/bin/sh
# Starts the program on a virtual X server of its own with a private session bus, the accessibility bus on
# it, and reads it there as a screen reader does (atspi_board.py). Needs no display of the machine's own.
# Usage: run_atspi.sh GLIMMERIX_BINARY
set -eu
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
# The system interpreter: the client library is installed for it, not for one a tester put first on PATH.
python=/usr/bin/python3
for tool in Xvfb dbus-run-session xdotool; do
    command -v $tool >/dev/null || { echo "$tool not installed (the Makefile's A11Y_PACKAGES list has it)"; exit 1; }
done
$python -c 'import pyatspi' 2>/dev/null || { echo "python3-pyatspi not installed (A11Y_PACKAGES)"; exit 1; }

home=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || wait "$xvfb_pid" 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT

# The server picks a free display itself and writes its number: other test runs and other people's
# servers on the same machine never take the same one, as a number chosen beforehand could. -noreset: by
# default the server starts over when its last client goes (the check below that it answers), and the
# program connecting in that moment is refused.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$home/display" 2>"$home/xvfb.log" &
xvfb_pid=$!
tries=0
until [ -s "$home/display" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "Xvfb did not start:"; cat "$home/xvfb.log"; exit 1
    fi
    sleep 0.1
done
export DISPLAY=:$(cat "$home/display")
# The number can come before the server takes connections on a busy machine: wait until it answers.
tries=0
until xdotool getdisplaygeometry >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "Xvfb on $DISPLAY does not answer:"; cat "$home/xvfb.log"; exit 1
    fi
    sleep 0.1
done

# Settings, registration and recovery go to the scratch home; no desktop database tool is found.
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_STATE_HOME=$home/state \
    XDG_DATA_DIRS=$home/none:/usr/share XDG_RUNTIME_DIR=$home/run HOME=$home
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# English names whatever the tester speaks; Qt joins the accessibility bus even though no desktop
# announced a screen reader, which a bare X server cannot.
export LANGUAGE= LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset WAYLAND_DISPLAY

# The session bus's own complaints (it may not raise its file limit as root in a container) are noise.
timeout 120 dbus-run-session -- $python "$here/atspi_board.py" "$bin" "$home" 2>"$home/bus.log" || {
    status=$?
    echo "the accessibility check failed ($status); the bus and the program said:"
    grep -v 'Failed to set fd limit' "$home/bus.log" || true
    cat "$home/glimmerix.log" 2>/dev/null || true
    exit 1
}

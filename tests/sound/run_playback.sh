#!/bin/sh
# The real program heard through a sound server of its own: a PulseAudio daemon with a silent output (a
# null sink) whose monitor is recorded with parec while the program runs on a virtual X server and a peg
# is clicked in. With sounds on the recording must hold a pop; with --no-sound it must be silence, and the
# program must not even connect to the server.
# Usage: run_playback.sh GLIMMERIX_BINARY
set -eu
bin=$1
python=/usr/bin/python3
for tool in pulseaudio parec pactl Xvfb xdotool $python; do
    command -v $tool >/dev/null || { echo "$tool not installed (the Makefile's SOUND_PACKAGES list has it)"; exit 1; }
done

home=$(mktemp -d)
xvfb_pid= pulse_pid= rec_pid= app_pid=
stop() { [ -z "$1" ] || { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }; }
cleanup() {
    stop "$app_pid"; stop "$rec_pid"; stop "$pulse_pid"; stop "$xvfb_pid"
    rm -rf "$home"
}
trap cleanup EXIT
fail() {
    echo "$1"
    for log in pulse.log glimmerix.log parec.log; do
        [ -s "$home/$log" ] && { echo "--- $log"; tail -20 "$home/$log"; }
    done
    exit 1
}

# Everything the server and the program keep goes to the scratch home; nothing reaches a desktop's own
# sound server, settings or registration.
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_STATE_HOME=$home/state \
    XDG_CONFIG_DIRS=$home/no-system-config XDG_DATA_DIRS=$home/none:/usr/share XDG_RUNTIME_DIR=$home/run \
    PULSE_RUNTIME_PATH=$home/run/pulse PULSE_STATE_PATH=$home/pulse-state PULSE_SERVER=unix:$home/run/native
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export LANGUAGE= LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# The server picks a free display itself and writes its number (as the accessibility check does).
# -noreset: the server would start over when its last client goes, refusing whoever connects then.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$home/display" 2>"$home/xvfb.log" &
xvfb_pid=$!
tries=0
until [ -s "$home/display" ]; do
    tries=$((tries + 1))
    [ $tries -le 100 ] && kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start"
    sleep 0.1
done
export DISPLAY=:$(cat "$home/display")
tries=0
until xdotool getdisplaygeometry >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ $tries -le 100 ] || fail "Xvfb on $DISPLAY does not answer"
    sleep 0.1
done

# A per-user daemon on its own socket, started with no configuration (-n) but the two modules it needs. Run
# as root it only warns that it is meant for a user session: its files all stay in the scratch home, and
# the system-wide mode (--system) would need the machine's pulse user, D-Bus and policy instead.
pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --disable-shm=yes --log-target=stderr \
    --load="module-null-sink sink_name=glimmerix_test rate=48000 channels=1" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$home/run/native" 2>"$home/pulse.log" &
pulse_pid=$!
tries=0
until pactl info >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ $tries -le 100 ] && kill -0 "$pulse_pid" 2>/dev/null || fail "pulseaudio did not start"
    sleep 0.1
done

# Clicks into the middle of the program's window, on the board, once its sounds had time to load; records
# the null sink for the whole run into $home/NAME.raw (16-bit mono, 48 kHz). $2...: the program's arguments.
run_and_click() {
    name=$1; shift
    parec -d glimmerix_test.monitor --format=s16le --rate=48000 --channels=1 --raw --latency-msec=10 \
        >"$home/$name.raw" 2>"$home/parec.log" &
    rec_pid=$!
    "$bin" "$@" >"$home/glimmerix.log" 2>&1 &
    app_pid=$!
    wid=$(timeout 30 xdotool search --sync --onlyvisible --pid "$app_pid" --name Glimmerix | head -n 1) \
        || fail "$name: the window did not appear"
    # The sounds load after the first frame, on a thread of their own: given a second, even on a busy
    # machine, before a click is expected to be heard.
    sleep 2
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    xdotool mousemove --window "$wid" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
    sleep 1.5
    kill -0 "$app_pid" 2>/dev/null || fail "$name: the program ended by itself"
    pactl list clients >"$home/$name.clients"
    stop "$rec_pid"; rec_pid=
    # Asked, not told: the clicked picture is unsaved, and the answer does not matter here.
    stop "$app_pid"; app_pid=
}

# The loudest 10 ms of the recording, as RMS of full scale (0 to 1), and the count of non-zero samples.
measure() {
    $python - "$home/$1.raw" <<'PY'
import math, struct, sys
data = open(sys.argv[1], "rb").read()
samples = struct.unpack("<%dh" % (len(data) // 2), data[: len(data) // 2 * 2])
window = 480
loudest = 0.0
for start in range(0, max(1, len(samples) - window + 1), window // 2):
    part = samples[start : start + window]
    if part:
        loudest = max(loudest, math.sqrt(sum(s * s for s in part) / len(part)) / 32768)
print("%.4f %d %d" % (loudest, sum(1 for s in samples if s), len(samples)))
PY
}

run_and_click with_sound
set -- $(measure with_sound)
echo "with sounds: loudest 10 ms RMS $1 of full scale, $2 of $3 samples not silent"
[ "$3" -gt 48000 ] || fail "the recording is too short ($3 samples): parec did not record"
# The pop's own loudest 10 ms is 0.28 of full scale; a tenth of that is still unmistakably a sound.
$python -c "import sys; sys.exit(0 if float('$1') > 0.028 else 1)" || fail "no pop was heard"
# The whole pop, not a scrap of it: 110 ms, 5280 samples, nearly all of them off zero. A stream closed too
# early keeps only its first few milliseconds, loud enough to pass the check above.
[ "$2" -ge 4000 ] || fail "only $2 samples of the pop were heard: it was cut short"
grep -q 'application.process.binary = "glimmerix"' "$home/with_sound.clients" \
    || fail "the program never connected to the sound server, yet something was heard"

run_and_click without_sound --no-sound
set -- $(measure without_sound)
echo "with --no-sound: loudest 10 ms RMS $1 of full scale, $2 of $3 samples not silent"
[ "$3" -gt 48000 ] || fail "the recording is too short ($3 samples): parec did not record"
[ "$2" -eq 0 ] || fail "--no-sound played something"
! grep -q 'application.process.binary = "glimmerix"' "$home/without_sound.clients" \
    || fail "with --no-sound the program still connected to the sound server"
echo "playback check passed"

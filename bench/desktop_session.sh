# shellcheck shell=bash
# Sourced by the window benchmarks: a private desktop to start programs on,
# as a person's session has one. An Xvfb (a real X server: windows are mapped
# and painted), openbox as its window manager and a session bus, all on the
# core XCORE, and fresh_world, which makes a new home with its configuration,
# cache, data and runtime folders for one start.
# Needs WORK (a private folder, removed by the caller) and XCORE.

for need in Xvfb:xvfb openbox:openbox dbus-daemon:dbus; do
    command -v "${need%%:*}" >/dev/null || { echo "${need%%:*} is missing: apt-get install ${need#*:}" >&2; exit 2; }
done

XVFB_PID=
WM_PID=
BUS_PID=
stop_desktop_session() {
    [ -n "$BUS_PID" ] && kill "$BUS_PID" 2>/dev/null
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    fi
    return 0
}

start_desktop_session() {
    taskset -c "$XCORE" Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        3>"$WORK/display" >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$WORK/display" ] && break
        sleep 0.1
    done
    [ -s "$WORK/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
    DISPLAY=":$(head -n1 "$WORK/display")"
    export DISPLAY
    export QT_QPA_PLATFORM=xcb
    taskset -c "$XCORE" dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
        3>"$WORK/bus" 4>"$WORK/buspid" </dev/null
    BUS_PID=$(head -n1 "$WORK/buspid")
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$WORK/bus")
    export DBUS_SESSION_BUS_ADDRESS
    mkdir -p "$WORK/wm"
    HOME=$WORK/wm XDG_CONFIG_HOME=$WORK/wm taskset -c "$XCORE" openbox >/dev/null 2>&1 &
    WM_PID=$!
    # openbox owns the screen once it sets _NET_SUPPORTING_WM_CHECK.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    echo "openbox did not start" >&2
    exit 1
}

# fresh_world DIR: prints the environment assignments of a new home in DIR.
fresh_world() {
    local world=$1
    mkdir -p "$world/home/.config" "$world/home/.cache" "$world/home/.local/share" "$world/home/.local/state" "$world/etc/xdg"
    mkdir -m 0700 "$world/run"
    echo "HOME=$world/home XDG_CONFIG_HOME=$world/home/.config XDG_DATA_HOME=$world/home/.local/share" \
        "XDG_CACHE_HOME=$world/home/.cache XDG_STATE_HOME=$world/home/.local/state" \
        "XDG_CONFIG_DIRS=$world/etc/xdg XDG_RUNTIME_DIR=$world/run"
}

# The median of numbers on stdin.
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# field NAME FILE: the values of NAME=... on each line of FILE.
field() { sed -n "s/.*\\b$1=\\([0-9.]*\\).*/\\1/p" "$2"; }

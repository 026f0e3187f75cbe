# SPDX-FileCopyrightText: 2026 The Marlowick developers
# SPDX-License-Identifier: MIT
#
# What the end-to-end runs share: a work folder removed at the end with every
# process they started, an X server of their own, a fresh copy of the built
# program, and the small helpers that find and drive its windows.
#   source lib.sh FOLDER-OF-THE-BUILT-GAME
# sets $build, $work, $DISPLAY and QT_QPA_PLATFORM; $work/prog holds the game.
build=$(cd "$1" && pwd)
work=$(mktemp -d)
pids=()
xvfb=""
wm=""
e2e_cleanup() {
    for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
    [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
    # The X server is asked to stop, so that it removes its lock and socket.
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        for _ in $(seq 1 30); do kill -0 "$xvfb" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "-- $* (${SECONDS} s)"; }

# Xvfb chooses a free display and tells us which, so two runs never race
# for the same number. It never resets: by default it does so whenever its
# last client leaves (a killed game with no window manager running), and a
# program that connects during the reset is refused and aborts.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
disown "$xvfb"
# The number arrives with a line end once the server listens; then wait
# until it really answers.
for _ in $(seq 1 100); do [ "$(wc -l <"$work/display")" -ge 1 ] && break; sleep 0.1; done
[ "$(wc -l <"$work/display")" -ge 1 ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"
for _ in $(seq 1 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb on $DISPLAY does not answer"

# A fresh copy of the program folder, with its sounds and the sound module
# beside it as installed (the module is loaded at the first sound).
mkdir -p "$work/prog"
cp "$build/Marlowick" "$work/prog/"
cp -r "$build/Sounds" "$work/prog/"
cp "$build"/*marlowick_sound.* "$work/prog/"
export QT_QPA_PLATFORM=xcb
# The texts checked here are the English ones, whatever the machine's locale.
export MARLOWICK_LANGUAGE=en

# A player with a home of their own under the work folder.
player_home() { # folder
    mkdir -p "$1/run"
    chmod 700 "$1/run"
    export HOME="$1" XDG_CONFIG_HOME="$1/.config" XDG_DATA_HOME="$1/.local/share" XDG_RUNTIME_DIR="$1/run"
}

# The window manager, with a configuration of its own; ready once it has
# announced itself on the root window.
start_window_manager() {
    local attempt
    for attempt in 1 2 3; do
        openbox --sm-disable --config-file /dev/null >>"$work/openbox.log" 2>&1 &
        wm=$!
        for _ in $(seq 1 300); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
            # One that ended at its start is started again.
            kill -0 "$wm" 2>/dev/null || break
            sleep 0.1
        done
        echo "the window manager did not come up (attempt $attempt)" >&2
        kill "$wm" 2>/dev/null || true
    done
    cat "$work/openbox.log" >&2
    fail "no window manager"
}

# Visible windows of one process, by title (an exact match).
windows_named() { xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null || true; }
wait_window() { # pid title [seconds] -> window id
    local i id
    for ((i = 0; i < ${3:-60} * 10; i++)); do
        id=$(windows_named "$1" "$2" | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
press() { # window keys...
    local w=$1; shift
    xdotool windowfocus --sync "$w" 2>/dev/null || xdotool windowfocus "$w"
    xdotool key --clearmodifiers "$@"
}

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

# Every wait is for a condition, bounded by this many seconds: far more than a
# window takes to show, close or get the keyboard on a busy machine.
patience=${E2E_PATIENCE:-60}
# Runs a command until it succeeds (true), or the seconds pass (false).
poll() { # seconds command...
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Xvfb chooses a free display and tells us which, so two runs never race
# for the same number. It never resets: by default it does so whenever its
# last client leaves (a killed game with no window manager running), and a
# program that connects during the reset is refused and aborts.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
disown "$xvfb"
# The number arrives with a line end once the server listens; then wait
# until it really answers.
display_told() { [ "$(wc -l <"$work/display")" -ge 1 ]; }
poll "$patience" display_told || fail "Xvfb did not start in $patience s"
export DISPLAY=":$(head -n 1 "$work/display")"
poll "$patience" eval 'xdotool getdisplaygeometry >/dev/null 2>&1' || fail "Xvfb on $DISPLAY does not answer"

# A fresh copy of the program folder, with its sounds and the sound module
# beside it as installed (the module is loaded at the first sound).
mkdir -p "$work/prog"
cp "$build/Marlowick" "$work/prog/"
cp -r "$build/Sounds" "$work/prog/"
cp "$build"/*marlowick_sound.* "$work/prog/"
export QT_QPA_PLATFORM=xcb
# The texts checked here are the English ones, whatever the machine's locale.
export MARLOWICK_LANGUAGE=en
# The game says when a move (a trip) is over, every message and chase in it
# answered, and when a new game has begun: the runs wait for those lines
# before their next key, as nothing on the screen tells.
export QT_LOGGING_RULES="marlowick.save.debug=true" QT_FORCE_STDERR_LOGGING=1
unset QT_MESSAGE_PATTERN
move_done="marlowick.save: a move is done"
new_game="marlowick.save: a new game begins"

# Starts the game, its messages copied to the file $game_log; sets $game.
games_started=0
start_game() {
    games_started=$((games_started + 1))
    game_log="$work/game-$games_started.log"
    "$work/prog/Marlowick" 2> >(tee "$game_log" >&2) &
    game=$!
    pids+=("$game")
}
# How many times the game last started has written this line.
said() { # line
    local n
    n=$(grep -cxF -e "$1" "$game_log" 2>/dev/null) || true
    echo "${n:-0}"
}

# A thread of a process that sleeps in poll(), waiting for something to do.
waits_in_poll() { # /proc/PID/task/TID
    local wchan stat
    wchan=$(cat "$1/wchan" 2>/dev/null) && stat=$(cat "$1/stat" 2>/dev/null) || return 1
    [[ $wchan == *poll* ]] && [ "$(cut -d' ' -f1 <<<"${stat##*) }")" = S ]
}
# The game has handled everything the X server sent it, and drawn what that
# asked for: the thread that reads from the server waits for more, and so
# does the main thread, which sleeps only once nothing is left to handle or
# draw. The reader is looked at first: what it had read, it had handed on.
idle() { # pid
    local reader
    reader=$(grep -lx QXcbEventQueue /proc/"$1"/task/*/comm 2>/dev/null | head -n 1) || true
    [ -z "$reader" ] || waits_in_poll "${reader%/comm}" || return 1
    waits_in_poll "/proc/$1/task/$1"
}

# A player with a home of their own under the work folder.
player_home() { # folder
    mkdir -p "$1/run"
    chmod 700 "$1/run"
    export HOME="$1" XDG_CONFIG_HOME="$1/.config" XDG_DATA_HOME="$1/.local/share" XDG_RUNTIME_DIR="$1/run"
}

# The window manager, with a configuration of its own; ready once it has
# announced itself on the root window.
wm_announced() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wm_announced_or_ended() { wm_announced || ! kill -0 "$wm" 2>/dev/null; }
start_window_manager() {
    local attempt
    for attempt in 1 2 3; do
        openbox --sm-disable --config-file /dev/null >>"$work/openbox.log" 2>&1 &
        wm=$!
        # One that ended at its start is started again.
        poll "$patience" wm_announced_or_ended && wm_announced && return 0
        echo "the window manager did not come up (attempt $attempt)" >&2
        kill "$wm" 2>/dev/null || true
    done
    cat "$work/openbox.log" >&2
    fail "no window manager"
}

# Visible windows of one process, by title (an exact match).
windows_named() { xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null || true; }
# Whether any window of the game shows besides its main window and the summary
# that a game which ended leaves beside it.
others_shown() { # pid main-window
    local summaries
    summaries=$(windows_named "$1" "Game Summary")
    xdotool search --onlyvisible --pid "$1" --name . 2>/dev/null | grep -vx "$2" | grep -vxF "${summaries:-none}" | grep -q .
}
# The first such window to show; false if none has within the patience, or
# the process ended.
wait_window() { # pid title -> window id
    local deadline=$((SECONDS + patience)) id
    while true; do
        id=$(windows_named "$1" "$2" | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$1" 2>/dev/null || return 1
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
# Keys to one window, once it has the keyboard; false, with no key typed,
# for a window that has closed meanwhile.
press() { # window keys...
    local w=$1; shift
    xdotool windowfocus --sync "$w" 2>/dev/null || return 1
    xdotool key --clearmodifiers "$@"
}

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Marlowick developers
# SPDX-License-Identifier: MIT
#
# Plays the real game as a player would, through the keyboard, under an X
# server of its own (Xvfb, on a display number it picks itself): a name, a few trips with their
# messages answered, a purchase, the journal and the price chart, a new game
# after day 15, the About panel, the sound options, then Ctrl+Q. Checks what a
# player can see from outside: the windows, the settings file, the exit code,
# no process left behind. Then two copies started at once, and a copy killed
# with SIGKILL.
#   usage: e2e.sh FOLDER-OF-THE-BUILT-GAME
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
pids=()
xvfb=""
cleanup() {
    for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
    # The X server is asked to stop, so that it removes its lock and socket.
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        for _ in $(seq 1 30); do kill -0 "$xvfb" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb chooses a free display and tells us which, so two runs never race
# for the same number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
disown "$xvfb"
# The number arrives with a line end once the server listens; then wait
# until it really answers.
for _ in $(seq 1 100); do grep -q . "$work/display" 2>/dev/null && [ "$(wc -l <"$work/display")" -ge 1 ] && break; sleep 0.1; done
[ "$(wc -l <"$work/display")" -ge 1 ] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
for _ in $(seq 1 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "FAIL: Xvfb on $DISPLAY does not answer" >&2; exit 1; }

# A fresh player on a fresh copy of the program folder.
mkdir -p "$work/prog" "$work/home" "$work/run"
chmod 700 "$work/run"
cp "$build/Marlowick" "$work/prog/"
cp -r "$build/Sounds" "$work/prog/"
# The sound module, as installed beside the game: loaded at the first trip.
cp "$build"/*marlowick_sound.* "$work/prog/"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb
settings="$XDG_CONFIG_HOME/Marlowick/Marlowick.conf"

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "-- $*"; }

# Visible windows of one process, by title (an exact match).
windows_named() { xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null || true; }
wait_window() { # pid title [seconds] -> window id
    local i
    for ((i = 0; i < ${3:-30} * 10; i++)); do
        local id
        id=$(windows_named "$1" "$2" | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
wait_gone() { # window id
    local i
    for ((i = 0; i < 200; i++)); do
        xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
        [ -z "$(xdotool search --onlyvisible --name . 2>/dev/null | grep -x "$1")" ] && return 0
        sleep 0.1
    done
    return 1
}
press() { # window keys...
    local w=$1; shift
    xdotool windowfocus --sync "$w" 2>/dev/null || xdotool windowfocus "$w"
    xdotool key --clearmodifiers "$@"
}
# Answers whatever the day brought: message boxes (OK, or Yes) and chases
# (Run until they end). The main window is the one titled Marlowick that we know.
answer_everything() { # pid main-window
    local quiet=0 id
    while [ $quiet -lt 10 ]; do
        local busy=0
        for id in $(windows_named "$1" "Marlowick"); do
            [ "$id" = "$2" ] && continue
            [ -n "${E2E_DEBUG:-}" ] && echo "answering $id $(xdotool getwindowgeometry "$id" | tr "\n" " ")" >&2
            press "$id" Return; busy=1
        done
        for id in $(windows_named "$1" "Police chase") $(windows_named "$1" "The Manager"); do
            press "$id" alt+r; busy=1
        done
        if [ $busy -eq 1 ]; then quiet=0; sleep 0.3; else quiet=$((quiet + 1)); sleep 0.1; fi
    done
}

# The main window is the window titled Marlowick that is 473 pixels wide;
# message boxes share its title.
find_main() { # pid -> window id
    local i id
    for ((i = 0; i < 300; i++)); do
        for id in $(windows_named "$1" "Marlowick"); do
            eval "$(xdotool getwindowgeometry --shell "$id")"
            if [ "$WIDTH" -eq 473 ]; then echo "$id"; return 0; fi
            # The first day's price news can come before the main window shows.
            press "$id" Return
        done
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

step "start and enter a name"
"$work/prog/Marlowick" &
game=$!
pids+=("$game")
name=$(wait_window "$game" "Enter your name") || fail "no name window"
# Sounds wait for the first trip: starting the game loads no Qt Multimedia.
grep -qi -e multimedia -e marlowick_sound "/proc/$game/maps" && fail "sound loaded at start-up"
press "$name" ctrl+a
xdotool type --delay 20 "E2E Tester"
press "$name" Return
main=$(find_main "$game") || fail "no main window after the name"
wait_gone "$name" || fail "the name window stayed open"

step "fourteen trips to day 15"
for trip in $(seq 1 14); do
    if [ $((trip % 2)) -eq 1 ]; then press "$main" alt+m; else press "$main" alt+c; fi
    answer_everything "$game" "$main"
done
kill -0 "$game" || fail "the game ended during the trips"
grep -q marlowick_sound "/proc/$game/maps" || fail "the trips loaded no sound module"

step "buy with Enter"
geometry=$(xdotool getwindowgeometry --shell "$main")
eval "$geometry"
menu=$((HEIGHT - 445))
xdotool windowfocus --sync "$main"
xdotool mousemove --window "$main" $((188 + 36)) $((menu + 184 + 12)) click 1
buy=$(wait_window "$game" "Buy" 20) || fail "Buy did not open"
press "$buy" Return
wait_gone "$buy" || fail "Enter did not buy"
answer_everything "$game" "$main"

step "Ctrl+J and Ctrl+G open the journal and the chart beside the game"
press "$main" ctrl+j
wait_window "$game" "Journal" 20 >/dev/null || fail "Ctrl+J did not open the journal"
press "$main" ctrl+g
chart=$(wait_window "$game" "Price Chart" 20) || fail "Ctrl+G did not open the price chart"
press "$chart" Escape
wait_gone "$chart" || fail "Escape did not close the price chart"
# The journal stays open through a new game and the end of the program.

step "F2 starts a new game"
press "$main" F2
answer_everything "$game" "$main"
kill -0 "$game" || fail "F2 ended the game"

step "About, then Escape"
before=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | sort)
press "$main" alt+h a
splash=""
for _ in $(seq 1 150); do
    splash=$(comm -13 <(echo "$before") <(xdotool search --onlyvisible --pid "$game" 2>/dev/null | sort) | head -n 1)
    [ -n "$splash" ] && break
    sleep 0.1
done
[ -n "$splash" ] || fail "About showed nothing"
press "$splash" Escape
wait_gone "$splash" || fail "Escape did not close the About panel"

step "sound options"
wait_for_line() { # pattern
    local i
    for ((i = 0; i < 100; i++)); do
        grep -q "$1" "$settings" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}
press "$main" alt+o e t
wait_for_line '^Truck=False' || fail "Truck sound not stored"
press "$main" alt+o e o
wait_for_line '^Sounds=False' || fail "Other sounds not stored"
grep -q '^Name=E2E Tester' "$settings" || fail "the name was not stored"

step "Ctrl+Q"
press "$main" ctrl+q
for _ in $(seq 1 200); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the game did not end on Ctrl+Q"
status=0; wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
pgrep -f "$work/prog/Marlowick" >/dev/null && fail "a Marlowick process was left behind"

step "two copies at once: only one plays"
"$work/prog/Marlowick" & first=$!
"$work/prog/Marlowick" & second=$!
pids+=("$first" "$second")
for p in "$first" "$second"; do
    w=$(wait_window "$p" "Enter your name") || fail "copy $p showed no name window"
    press "$w" Return
done
# Answer the first day's news, if any, in whichever copy plays, until the
# other copy has ended itself (give a loaded machine time).
alive=2
for _ in $(seq 1 200); do
    alive=0
    for p in "$first" "$second"; do
        kill -0 "$p" 2>/dev/null || continue
        alive=$((alive + 1))
        for id in $(windows_named "$p" "Marlowick"); do
            eval "$(xdotool getwindowgeometry --shell "$id")"
            [ "$WIDTH" -eq 473 ] || press "$id" Return
        done
    done
    [ "$alive" -eq 1 ] && break
    sleep 0.1
done
[ "$alive" -eq 1 ] || fail "$alive copies are running, expected one"
survivor=$first; kill -0 "$first" 2>/dev/null || survivor=$second
find_main "$survivor" >/dev/null || fail "the surviving copy has no main window"

step "a copy killed with SIGKILL does not block the next"
kill -9 "$survivor"
wait "$survivor" 2>/dev/null || true
"$work/prog/Marlowick" & third=$!
pids+=("$third")
w=$(wait_window "$third" "Enter your name") || fail "no name window after a killed copy"
press "$w" Return
third_main=$(find_main "$third") || fail "a lock left by a killed copy blocked the game"
press "$third_main" ctrl+q
for _ in $(seq 1 200); do kill -0 "$third" 2>/dev/null || break; sleep 0.1; done
kill -0 "$third" 2>/dev/null && fail "the third copy did not end"

echo "e2e: 1 passed, 0 failed"

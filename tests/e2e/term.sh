#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Marlowick developers
# SPDX-License-Identifier: MIT
#
# The terminal's program as a player meets it, in tmux at 80x24: the screen
# drawn, a purchase and a trip by keys, a resize drawn again, the terminal
# left as it was after quitting; the game kept across SIGHUP (the SSH link
# dropping) and SIGKILL and continued in the plain mode; TERM=dumb falls to
# the plain mode; NO_COLOR draws no colour; a whole challenge by keys in
# English and in German; German words through a pipe; a resize in the middle
# of a chase.
#   term.sh PROGRAM
set -euo pipefail
program=$(readlink -f "$1")
work=$(mktemp -d)
# A tmux server of its own for each start, never one still going away.
runs=0
socket="$work/tmux-0.sock"
tm() { tmux -S "$socket" "$@"; }
cleanup() {
    for s in "$work"/tmux-*.sock; do tmux -S "$s" kill-server 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    tm capture-pane -t game -p 2>/dev/null | sed 's/^/  | /' >&2 || true
    exit 1
}
step() { echo "-- $* (${SECONDS} s)"; }
patience=${E2E_PATIENCE:-60}
poll() { # seconds command...
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
screen() { tm capture-pane -t game -p; }
shows() { screen | grep -qF -- "$1"; }
waitFor() { poll "$patience" shows "$1" || fail "the screen never showed \"$1\""; }

home="$work/home"
mkdir -p "$home"
chmod 700 "$home"
run_env=(env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
    XDG_RUNTIME_DIR="$home" MARLOWICK_LANGUAGE=en LANG=C.UTF-8)
# The game in a pane; after it ends, the terminal's settings are written down.
# Options for the program, then extra environment.
options=()
start() { # extra environment...
    tm kill-server 2>/dev/null || true
    runs=$((runs + 1))
    socket="$work/tmux-$runs.sock"
    rm -f "$work/stty-before" "$work/stty-after"
    tm -f /dev/null new-session -d -s game -x 80 -y 24 \
        "stty -a > '$work/stty-before'; ${run_env[*]} $* '$program' ${options[*]}; stty -a > '$work/stty-after'; sleep 600"
    options=()
}
plain() { # lines to type...
    printf '%s\n' "$@" | "${run_env[@]}" "$program" --plain 2>/dev/null
}
# The kept game, continued in the plain mode, stands where it was left.
continues() { # line why
    local out
    out=$(plain "" "" status quit) || true
    grep -qF -- "$1" <<<"$out" || { echo "$out" | sed 's/^/  > /' >&2; fail "$2"; }
}

step "the screen at 80x24"
# A challenge's market, the same in every run: its first prices, trips and
# days ask nothing of the player that this run does not answer.
options=(--challenge 3HGU-RRFT)
start
waitFor "Please enter your name"
tm send-keys -t game "Robyn" Enter
waitFor "Day 1 of 35. Coles"
waitFor "b Buy"
screen | grep -q "Market" || fail "no market"
step "the help at 80 columns, its long lines wrapped"
tm send-keys -t game '?'
waitFor "Help"
waitFor "begins a new game."
tm send-keys -t game Escape
waitFor "b Buy"
step "a purchase and a trip by keys"
tm send-keys -t game b
waitFor "How many"
tm send-keys -t game 1 Enter
waitFor "Bought 1 "
tm send-keys -t game d
waitFor "Drive to:"
tm send-keys -t game m
waitFor "Day 2 of 35. Maxi"
step "a resize drawn again"
tm resize-window -t game -x 100 -y 30
poll "$patience" bash -c "[ \"\$(tmux -S '$socket' capture-pane -t game -p | head -3 | tail -1 | grep -o 'Truck' | head -1)\" = Truck ] && tmux -S '$socket' capture-pane -t game -p | wc -l | grep -qx 30" ||
    fail "the screen was not drawn again at 100x30"
step "quit keeps the game and leaves the terminal as it was"
tm send-keys -t game q
poll "$patience" test -s "$work/stty-after" || fail "the program did not end on q"
diff <(sed 's/rows [0-9]*; columns [0-9]*;//' "$work/stty-before") \
    <(sed 's/rows [0-9]*; columns [0-9]*;//' "$work/stty-after") || fail "the terminal's settings changed"
continues "Day 2 of 35. Maxi" "the plain mode did not continue the game on day 2"

step "SIGHUP, as when the SSH link drops"
start
waitFor "Please enter your name"
tm send-keys -t game Enter
# The offer to continue: Enter (an empty answer) continues.
waitFor "continue"
tm send-keys -t game Enter
waitFor "Day 2 of 35. Maxi"
tm send-keys -t game d
waitFor "Drive to:"
tm send-keys -t game i
waitFor "Day 3 of 35. IGA"
pid=$(pgrep -f -n "^$program" || true)
[ -n "$pid" ] || fail "no game to hang up on"
kill -HUP "$pid"
poll "$patience" test -s "$work/stty-after" || fail "the program did not end on SIGHUP"
continues "Day 3 of 35. IGA" "the game was not kept on SIGHUP"

step "SIGKILL in the middle of a game"
start
waitFor "Please enter your name"
tm send-keys -t game Enter
waitFor "continue"
tm send-keys -t game Enter
waitFor "Day 3 of 35. IGA"
tm send-keys -t game d
waitFor "Drive to:"
tm send-keys -t game f
waitFor "Day 4 of 35. Franklins"
kill -9 "$(pgrep -f -n "^$program")"
poll "$patience" test -s "$work/stty-after" || fail "the pane did not go on after SIGKILL"
continues "Day 4 of 35. Franklins" "the game was lost to SIGKILL"

step "TERM=dumb plays in plain lines"
start TERM=dumb
waitFor "Please enter your name"
tm send-keys -t game Enter
waitFor "continue"
tm send-keys -t game Enter
waitFor "Day 4 of 35. Franklins."
shows "b Buy" && fail "TERM=dumb drew the screen"
tm send-keys -t game quit Enter
poll "$patience" test -s "$work/stty-after" || fail "the plain mode did not end on quit"

step "NO_COLOR draws no colour"
start NO_COLOR=1
waitFor "Please enter your name"
tm send-keys -t game Enter
waitFor "continue"
tm send-keys -t game Enter
waitFor "b Buy"
tm capture-pane -t game -p -e | grep -qE $'\e\\[[0-9;]*3[0-7]m|\e\\[[0-9;]*38;' && fail "NO_COLOR drew colours"
tm send-keys -t game q
poll "$patience" test -s "$work/stty-after" || fail "the program did not end on q"

# A whole challenge by keys, to its result, in a language: the screen's
# words are the language's, its keys the same in every language.
wholeGame() { # language name-prompt day of keys drive-to result
    local language=$1 prompt=$2 dayWord=$3 ofWord=$4 keys=$5 driveTo=$6 result=$7
    home="$work/whole-$language"
    mkdir -p "$home"
    chmod 700 "$home"
    run_env=(env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
        XDG_RUNTIME_DIR="$home" MARLOWICK_LANGUAGE="$language" LANG=C.UTF-8)
    options=(--challenge 3HGU-RRFT)
    start
    waitFor "$prompt"
    tm send-keys -t game "Robyn" Enter
    waitFor "$dayWord 1 $ofWord 35. Coles"
    for day in $(seq 1 34); do
        if [ $((day % 2)) -eq 1 ]; then key=m; place=Maxi; else key=i; place=IGA; fi
        waitFor "$keys"
        tm send-keys -t game d
        waitFor "$driveTo"
        tm send-keys -t game "$key"
        waitFor "$dayWord $((day + 1)) $ofWord 35. $place"
    done
    tm send-keys -t game d
    waitFor "$driveTo"
    tm send-keys -t game m
    waitFor "$result 3HGU-RRFT"
    ls "$home/.local/share/Marlowick/Records/"*.marlowick-record >/dev/null 2>&1 || fail "no record of the challenge"
    tm send-keys -t game q
    poll "$patience" test -s "$work/stty-after" || fail "the program did not end on q"
}
step "a whole game by keys, on a challenge's market, to its result"
wholeGame en "Please enter your name" Day of "b Buy" "Drive to:" "Marlowick challenge"
step "the same in German"
wholeGame de "Bitte gib deinen Namen ein" Tag von "b Kaufen" "Fahren nach:" "Marlowick-Herausforderung"

step "the plain mode in German, through a pipe"
home="$work/plain-de"
mkdir -p "$home"
chmod 700 "$home"
run_env=(env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
    XDG_RUNTIME_DIR="$home" MARLOWICK_LANGUAGE=de LANG=C.UTF-8)
plain Robyn "kaufen kekse 3" "verk 2" markt punkte ende >"$work/plain-de.txt" || true
for said in "^3 × Kekse zu je [0-9]+ gekauft" "^3 × Kekse zu je [0-9]+ verkauft" "^Der Markt in Coles an Tag 1:" \
    "^Die Plätze 1 bis 20 sind frei.$"; do
    grep -qE "$said" "$work/plain-de.txt" || { sed 's/^/  | /' "$work/plain-de.txt" >&2; fail "the German plain mode never said \"$said\""; }
done

step "a resize in the middle of a chase"
# On this market a player who trades every day meets a manager on the trip
# to IGA on day 11: the days before are played in the plain mode and kept.
home="$work/chase"
mkdir -p "$home"
chmod 700 "$home"
run_env=(env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
    XDG_RUNTIME_DIR="$home" MARLOWICK_LANGUAGE=en LANG=C.UTF-8)
{
    printf 'Robyn\nb 2 5\ns 2\n'
    for day in $(seq 1 9); do
        if [ $((day % 2)) -eq 1 ]; then echo "d maxi"; else echo "d iga"; fi
        printf 'b 2 5\ns 2\n'
    done
    echo quit
} | "${run_env[@]}" "$program" --plain --challenge 3HGU-RRFT >"$work/before-chase" 2>/dev/null || true
grep -qF "Day 10 of 35. Maxi." "$work/before-chase" || fail "the days before the chase were not played"
start
waitFor "Please enter your name"
tm send-keys -t game Enter
waitFor "continue"
tm send-keys -t game Enter
waitFor "Day 10 of 35. Maxi"
tm send-keys -t game d
waitFor "Drive to:"
tm send-keys -t game i
waitFor "r Run"
tm resize-window -t game -x 100 -y 30
poll "$patience" bash -c "tmux -S '$socket' capture-pane -t game -p | wc -l | grep -qx 30" || fail "the chase was not drawn at 100x30"
waitFor "r Run"
shows "manager" || fail "the chase's words were lost in the resize"
# Run until the chase is over, each key once the screen has shown its shot.
changed() { [ "$(screen)" != "$1" ]; }
for _ in $(seq 1 20); do
    shows "Day 11 of 35. IGA" && break
    before=$(screen)
    tm send-keys -t game r
    poll "$patience" changed "$before" || fail "running showed nothing"
done
waitFor "Day 11 of 35. IGA"
tm send-keys -t game q
poll "$patience" test -s "$work/stty-after" || fail "the program did not end on q"

echo "term: 1 passed, 0 failed"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Marlowick developers
# SPDX-License-Identifier: MIT
#
# Plays the real game through the keyboard with the Orca screen reader
# listening, as a blind player does, and checks what Orca says: the day and
# the place after a trip, the figures of the Buy window as the quantity
# changes, the purchase, and each shot of a police chase (reached
# deterministically from a kept game whose trip brings the police).
#
# Everything runs privately: a D-Bus session of its own (dbus-run-session),
# the accessibility bus that at-spi2-core's launcher starts in it, an X
# server with a window manager, a sound server with a null sink for
# speech-dispatcher's eSpeak NG voice, and Orca with a fresh profile. What
# Orca says is read from its own debug log ("SPEECH OUTPUT: '...'"): every
# utterance it hands to the speech server, whether or not a voice is heard.
# Orca writes that log line by line only to a terminal, so it runs under
# script(1), which gives it one and copies it to a file.
#   usage: screenreader.sh FOLDER-OF-THE-BUILT-GAME KEPTGAME-TOOL
set -euo pipefail
# Two helpers live outside PATH, where needs.sh cannot look: missing, the
# run is skipped as needs.sh skips it (exit 77), saying which package.
for helper in /usr/libexec/at-spi-bus-launcher=at-spi2-core \
    /usr/lib/speech-dispatcher-modules/sd_espeak-ng=speech-dispatcher-espeak-ng; do
    [ -x "${helper%%=*}" ] || { echo "skipped: not installed: ${helper%%=*} (package ${helper#*=})"; exit 77; }
done
# Never the player's own session bus: one of the run's own, gone with it.
if [ -z "${MARLOWICK_PRIVATE_BUS:-}" ]; then
    MARLOWICK_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v -e 'fd limit' -e 'Activating service' -e 'Successfully activated' >&2)
fi
source "$(dirname "$0")/lib.sh" "$1"
keptgame=$2
tools="$(cd "$(dirname "$0")/../../tools" && pwd)"

# What this run starts beyond lib.sh's, asked to end first (politely, so that
# each takes its own helpers with it: the bus launcher its bus and registry,
# speech-dispatcher its voice module).
helpers=()
sound_dir="$work/snd"
screenreader_cleanup() {
    local p
    for p in "${helpers[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${helpers[@]}"; do
        for _ in $(seq 1 30); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$p" 2>/dev/null || true
    done
    bash "$tools/sound_server.sh" stop "$sound_dir" || true
    # E2E_KEEP=FOLDER keeps what Orca and the game logged, to look at.
    [ -z "${E2E_KEEP:-}" ] || cp "$work"/*.log "$E2E_KEEP"/ 2>/dev/null || true
    e2e_cleanup
}
trap screenreader_cleanup EXIT

player() { # name
    player_home "$work/$1"
    kept="$XDG_DATA_HOME/Marlowick"
    mkdir -p "$kept"
}
player first
start_window_manager

step "the accessibility bus, speech-dispatcher and Orca"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
helpers+=($!)
PULSE_SERVER=$(bash "$tools/sound_server.sh" start "$sound_dir") || fail "no sound server for the voice"
export PULSE_SERVER
# speech-dispatcher with eSpeak NG on the private sound server, its socket
# where Orca's client looks for it (under XDG_RUNTIME_DIR).
cp -r /etc/speech-dispatcher "$work/speechd"
printf '%s\n' 'AudioOutputMethod "pulse"' 'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"' \
    'DefaultModule espeak-ng' >>"$work/speechd/speechd.conf"
mkdir -p "$XDG_RUNTIME_DIR/speech-dispatcher" "$work/speechd-log"
speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
    --socket-path "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" --config-dir "$work/speechd" \
    --log-dir "$work/speechd-log" >"$work/speechd.out" 2>&1 &
helpers+=($!)
speechd_listens() { [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ]; }
poll "$patience" speechd_listens || fail "speech-dispatcher did not start"

orca_log="$work/orca.log"
script -qfec "orca --user-prefs $work/orca-prefs --debug-file /dev/stdout" "$orca_log" >/dev/null 2>&1 &
helpers+=($!)
# What Orca has said, one utterance a line.
spoken() { sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)'\({.*\)\{0,1\}$/\1/p" "$orca_log"; }
# Orca has said exactly this (an utterance of its own, whole), or begun
# with it; false until then.
# (grep reads to the end: with pipefail, one that stopped at the first match
# would fail the pipe.)
said_exactly() { spoken | grep -xF -e "$1" >/dev/null; }
said_starting() { spoken | grep -e "^$1" >/dev/null; }
spoken_matches() { spoken | grep -xE -e "$1" >/dev/null; }
heard() { # description pattern(grep -E, whole utterance)
    poll "$patience" spoken_matches "$2" || {
        spoken | tail -n 20 | sed 's/^/   orca said: /' >&2
        fail "Orca did not say $1"
    }
    spoken | grep -xE -e "$2" | tail -n 1 | sed 's/^/   orca: /'
}
poll "$patience" said_exactly "Screen reader on." || fail "Orca did not start"
# The game's news is a notification, which Orca says with its role first.
news='(notification )?'
# Where each step starts reading.
mark() { spoken | wc -l; }
since() { spoken | tail -n "+$(($1 + 1))"; }

# The game with its accessibility bridge on, whatever the desktop says.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

# A window titled Marlowick other than the main window (473 pixels wide) is a message.
width_of() { local WIDTH=0; eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)"; echo "$WIDTH"; }
main_of() { # pid -> window id, answering the news that can come before it
    local id
    for id in $(windows_named "$1" "Marlowick"); do
        [ "$(width_of "$id")" -eq 473 ] && { echo "$id"; return 0; }
        press "$id" Return || true
    done
    return 1
}
wait_main() { poll "$patience" main_of "$1" >/dev/null && main_of "$1"; }
only_main() { ! xdotool search --onlyvisible --pid "$1" --name . 2>/dev/null | grep -vx "$2" | grep -q .; }
# Answers what a trip brings (messages: Return; the police: Run) until the
# game says the move is done and only the main window shows.
answer_everything() { # pid main-window count
    local deadline=$((SECONDS + 4 * patience)) id
    while true; do
        for id in $(windows_named "$1" "Marlowick"); do
            [ "$id" = "$2" ] || press "$id" Return || true
        done
        for id in $(windows_named "$1" "Police chase"); do press "$id" alt+r || true; done
        [ "$(said "$move_done")" -gt "$3" ] && only_main "$1" "$2" && return 0
        [ "$SECONDS" -lt "$deadline" ] || fail "the trip did not end"
        sleep 0.2
    done
}
enter_name() {
    local name
    name=$(wait_window "$game" "Enter your name") || fail "no name window"
    press "$name" ctrl+a || fail "the name window closed by itself"
    xdotool type --delay 20 "Orca Player"
    press "$name" Return || fail "the name window closed by itself"
}

step "a trip: the day and the place"
start_game
enter_name
main=$(wait_main "$game") || fail "no main window"
poll "$patience" only_main "$game" "$main" || fail "the first day's news stayed"
heard "the market when the game starts" "Supermarket Items.*"
before=$(mark)
count=$(said "$move_done")
press "$main" alt+m || fail "the main window closed"
answer_everything "$game" "$main" "$count"
heard "the day and the place after the trip" "${news}Day 2\. Maxi\..*"
[ "$(since "$before" | grep -cE "^${news}Day 2\. Maxi\.")" -eq 1 ] || fail "the trip was told more than once"

step "the Buy window: its figures, read as the quantity changes, and the purchase"
# The keyboard is on the market after the trip; Tab goes to Buy.
press "$main" Tab Return || fail "the main window closed"
buy=$(wait_window "$game" "Buy") || fail "Buy did not open"
heard "the quantity box" "Enter how many would you like to purchase text\."
heard "the figures, as the box's description" "Price of .*: [0-9,]+ each\. Total: [0-9,]+\."
press "$buy" ctrl+a 1 || fail "the Buy window closed"
heard "the total for one item" "${news}Total: [0-9,]+\."
before=$(mark)
press "$buy" Return || fail "the Buy window closed"
heard "the purchase and the cash left" "${news}Bought 1 .* at [0-9,]+ each: [0-9,]+\. Cash [0-9,]+\."
[ "$(since "$before" | grep -cE "^${news}Bought 1 ")" -eq 1 ] || fail "the purchase was told more than once"

step "the status panel's figures at the end of the Tab order"
# From Buy, which has the keyboard back, past the market to the figures
# before it (Shift+Tab).
press "$main" shift+Tab shift+Tab || fail "the main window closed"
heard "the health, the last figure" "Health.*"
press "$main" shift+Tab shift+Tab shift+Tab shift+Tab || fail "the main window closed"
heard "the cash, named with its caption" "Cash [0-9,]+.*"
press "$main" ctrl+q || fail "the main window closed"
poll "$patience" eval '! kill -0 "$game" 2>/dev/null' || fail "the game did not end on Ctrl+Q"

step "a police chase: each shot's outcome, not only the health"
player chase
"$keptgame" police "$kept/SavedGame.json" || fail "keptgame police"
start_game
enter_name
offer=""
find_offer() { offer=$(windows_named "$game" "Marlowick" | head -n 1); [ -n "$offer" ]; }
poll "$patience" find_offer || fail "no offer to continue"
press "$offer" Return || fail "the offer closed by itself"
chase=$(wait_window "$game" "Police chase") || fail "no police chase"
before=$(mark)
# Run until Orca says the escape. A key that comes while a shot's sound
# still plays (the buttons locked) does nothing: Alt+R again once Orca has
# said what the last one brought, or after a moment.
told_since() { since "$1" | grep -E "^${news}(One cop|You lost them)" >/dev/null; }
escaped() { spoken | grep -xE "${news}You lost them!" >/dev/null; }
poll "$patience" said_starting "Police chase dialog" || fail "Orca did not read the chase"
deadline=$((SECONDS + 2 * patience))
until escaped; do
    [ "$SECONDS" -lt "$deadline" ] || fail "Orca did not say the escape"
    told=$(mark)
    press "$chase" alt+r || true
    poll 3 told_since "$told" || true
done
heard "the escape" "${news}You lost them!"
shot="${news}One cop (took a shot and got you!|fired and just missed\.?)"
since "$before" | grep -xE "$shot|${news}You lost them!" | sed 's/^/   orca: /'
shots=$(since "$before" | grep -cxE "$shot") || true
[ "$shots" -ge 1 ] || fail "no shot of the chase was said"
[ "$(since "$before" | grep -cxE "${news}You lost them!")" -eq 1 ] || fail "the escape was said more than once"

echo "screenreader: 1 passed, 0 failed"

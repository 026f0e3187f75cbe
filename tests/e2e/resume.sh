#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Marlowick developers
# SPDX-License-Identifier: MIT
#
# The real program keeps the game in progress. Under an X server of its own:
# a game killed with SIGKILL between actions, in a chase and at a message,
# then started again, continues as it was kept (where the kept game stands,
# the status panel, the message, and the same end as a copy of the game that
# was never killed); Ctrl+Q then a start continues; SIGTERM keeps what the
# player last looked at; a finished game is not offered again. What the kept
# files come to is asked of the keptgame tool, which continues a copy of them
# with the game's own rules.
# Last, a game begun on the desktop continues in the terminal's program and
# comes back.
#   usage: resume.sh FOLDER-OF-THE-BUILT-GAME KEPTGAME-TOOL [TERMINAL-PROGRAM]
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$1"
keptgame=$2
terminal=${3:-}

# Each player has a home of their own.
player() { # name
    player_home "$work/$1"
    kept="$XDG_DATA_HOME/Marlowick"
    mkdir -p "$kept"
}

# 0 for a window that has gone meanwhile.
width_of() { local WIDTH=0; eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)"; echo "$WIDTH"; }
# A window titled Marlowick: the main window is 473 pixels wide, anything else
# with that title is a message. Waiting for a new game's main window answers
# the news its first prices can bring before it shows.
marlowick_window() { # pid main|message|new-main -> window id
    local id width
    for id in $(windows_named "$1" "Marlowick"); do
        width=$(width_of "$id")
        if [ "$2" = message ]; then
            [ "$width" -ne 473 ] && { echo "$id"; return 0; }
        elif [ "$width" -eq 473 ]; then
            echo "$id"
            return 0
        elif [ "$2" = new-main ]; then
            # A message may close before the key reaches it.
            press "$id" Return || true
        fi
    done
    return 1
}
wait_marlowick() { # pid main|message|new-main -> window id
    local deadline=$((SECONDS + patience))
    until marlowick_window "$1" "$2"; do
        kill -0 "$1" 2>/dev/null || return 1
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
wait_message() { wait_marlowick "$1" message; }
wait_main() { wait_marlowick "$1" main; }
wait_new_main() { wait_marlowick "$1" new-main; }
closed() { ! xdotool search --onlyvisible --pid "$game" --name . 2>/dev/null | grep -qx "$1"; }
# Nothing of the game on the screen but its main window (and the summary of a
# game that ended).
only_main() { ! others_shown "$@"; }
# Answers whatever comes (messages with Return, chases with Run) until the
# game says that its move is done (the line written more often than the count
# given) and nothing but the main window shows.
answer_everything() { # pid main-window count
    local deadline=$((SECONDS + 4 * patience)) id answered
    while true; do
        answered=0
        for id in $(windows_named "$1" "Marlowick"); do
            [ "$id" = "$2" ] && continue
            # Pressed once, then waited out; it may close before the key.
            answered=1
            press "$id" Return || continue
            poll "$patience" closed "$id" || fail "Enter did not close a message"
        done
        for id in $(windows_named "$1" "Police chase"); do
            # Run can leave the chase open, its buttons off while a sound
            # plays: Alt+R again until it closes.
            answered=1
            press "$id" alt+r || continue
            poll 2 closed "$id" || true
        done
        [ $answered -eq 0 ] && [ "$(said "$move_done")" -gt "$3" ] && only_main "$1" "$2" && return 0
        [ "$SECONDS" -lt "$deadline" ] ||
            fail "the game did not say \"$move_done\" in $((4 * patience)) s (it said it $(said "$move_done") times; $3 before)"
        sleep 0.1
    done
}
# A trip from the main window: the supermarket's key, then whatever comes.
trip() { # key
    local count
    count=$(said "$move_done")
    press "$main" "$1" || fail "the main window closed"
    answer_everything "$game" "$main" "$count"
}
wait_for() { # description command... : until the command succeeds
    local what=$1
    shift
    poll "$patience" "$@" || fail "$what"
}
# Where the kept game stands: "game:", "day:", "move:" and "standing:" lines.
state() { "$keptgame" state; }
at_rest() { state | grep -qx 'move: none'; }
on_day() { state | grep -qx "day: $1"; }
standing() { state | grep '^standing: '; }
# The decision logs as they are on the disk.
logs() { cat "$kept"/SavedGame-*.log 2>/dev/null; }
logged() { logs | grep -qF "$1"; }
gone() { ! kill -0 "$1" 2>/dev/null; }

start() { # -> sets game
    start_game
    local name
    name=$(wait_window "$game" "Enter your name") || fail "no name window"
    press "$name" ctrl+a || fail "the name window closed by itself"
    xdotool type --delay 20 "Kept Player"
    press "$name" Return || fail "the name window closed by itself"
}
# Starts the game and answers the offer to continue with a key that
# continues: Return (Yes), or Escape, which never throws the game away.
continue_game() { # [key] -> sets game, main
    local key=${1:-Return}
    start
    local offer
    offer=$(wait_message "$game") || fail "no offer to continue"
    [ "$(windows_named "$game" "Marlowick" | wc -l)" -eq 1 ] || fail "the offer came with the main window"
    press "$offer" "$key" || fail "the offer closed by itself"
    main=$(wait_main "$game") || fail "no main window after continuing"
}
quit() { # pid window
    press "$2" ctrl+q || fail "the main window closed by itself"
    wait_for "the game did not end on Ctrl+Q" gone "$1"
    local status=0
    wait "$1" || status=$?
    [ "$status" -eq 0 ] || fail "exit code $status"
}
kill9() { kill -9 "$1"; wait "$1" 2>/dev/null || true; }
# A picture of a window once the game has drawn everything it had to.
picture() { # window file [import options...]
    local window=$1 file=$2
    shift 2
    wait_for "the game never stopped to draw" idle "$game"
    import -window "$window" "$@" "$file"
}
# What the status panel shows (cash, debit, day, items, health) and the place label.
status_panel() { # window file
    local menu
    eval "$(xdotool getwindowgeometry --shell "$1")"
    menu=$((HEIGHT - 445))
    picture "$1" "$2" -crop "473x150+0+$menu" +repage
}
same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = "0" ]; }
# A message as the player sees it: given the keyboard (there is no window
# manager to give it), and drawn so.
message_picture() { # window file
    xdotool windowfocus --sync "$1" 2>/dev/null || fail "the message closed by itself"
    picture "$1" "$2"
}

step "between actions: killed, started again, Escape on the offer continues as kept"
player between
start
# The first day's news comes before the main window: nothing follows it.
main=$(wait_new_main "$game") || fail "no main window"
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool windowfocus --sync "$main"
xdotool mousemove --window "$main" $((188 + 36)) $((HEIGHT - 445 + 184 + 12)) click 1
buy=$(wait_window "$game" "Buy") || fail "Buy did not open"
press "$buy" Return || fail "Buy closed by itself"
wait_for "Enter did not buy" closed "$buy"
trip alt+m
wait_for "no saved game after a trip" at_rest
on_day 2 || fail "the saved game is not on day 2"
standing >"$work/kept.standing"
status_panel "$main" "$work/before.png"
kill9 "$game"
continue_game Escape
standing | cmp -s - "$work/kept.standing" || fail "continuing changed the saved game"
status_panel "$main" "$work/after.png"
same_picture "$work/before.png" "$work/after.png" || fail "the continued status panel differs"

step "Ctrl+Q, then a start continues"
trip alt+c
wait_for "the trip to Coles was not kept" on_day 3
status_panel "$main" "$work/before.png"
quit "$game" "$main"
state | grep -qx 'game: offered' || fail "Ctrl+Q left no saved game"
logs >"$work/kept.logs"
continue_game
status_panel "$main" "$work/after.png"
same_picture "$work/before.png" "$work/after.png" || fail "the status panel after Ctrl+Q differs"

step "SIGTERM keeps what the player looked at last"
# A click on another row of the market list; the row shows selected.
eval "$(xdotool getwindowgeometry --shell "$main")"
picture "$main" "$work/list.png" -crop "180x273+5+$((HEIGHT - 445 + 168))" +repage
xdotool windowfocus --sync "$main"
xdotool mousemove --window "$main" 60 $((HEIGHT - 445 + 168 + 130)) click 1
list_changed() {
    import -window "$main" -crop "180x273+5+$((HEIGHT - 445 + 168))" +repage "$work/list2.png"
    ! same_picture "$work/list.png" "$work/list2.png"
}
wait_for "the click selected no row" list_changed
kill -TERM "$game"
wait_for "the game did not end on SIGTERM" gone "$game"
status=0; wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status after SIGTERM"
logs | cmp -s - "$work/kept.logs" && fail "SIGTERM kept nothing new"
at_rest || fail "SIGTERM left a move under way"

# Two players start from the same trip under way: one plays it through, the
# other is killed in its middle and started again. Both must end alike.
# A game kept by a version before the decision logs, carried over into one.
play_through() { # kind -> where the game stands after the trip, in $work/$1.end
    player "$1-through"
    "$keptgame" "$1" "$kept/SavedGame.json" || fail "keptgame $1"
    cp "$kept/SavedGame.json" "$work/$1.json"
    continue_game
    # The trip under way is taken up again at the start.
    answer_everything "$game" "$main" 0
    wait_for "the $1 trip did not end" on_day 11
    status_panel "$main" "$work/$1.through.png"
    quit "$game" "$main"
    standing >"$work/$1.end"
}

step "killed in a chase"
play_through police
player police-killed
cp "$work/police.json" "$kept/SavedGame.json"
continue_game
chase=$(wait_window "$game" "Police chase") || fail "no chase"
press "$chase" alt+r || fail "the chase closed by itself"
wait_for "the run was not kept" logged '{"chase":"run"}'
kill9 "$game"
continue_game
chase=$(wait_window "$game" "Police chase") || fail "no chase after starting again"
logged '{"chase":"run"}' || fail "the run was dropped"
answer_everything "$game" "$main" 0
wait_for "the chase trip did not end" on_day 11
status_panel "$main" "$work/police.killed.png"
quit "$game" "$main"
standing | cmp -s - "$work/police.end" || fail "the chase killed and continued ended otherwise"
same_picture "$work/police.through.png" "$work/police.killed.png" || fail "the chase ended with another status panel"

step "killed at a message"
play_through muggers
player muggers-killed
cp "$work/muggers.json" "$kept/SavedGame.json"
continue_game
message=$(wait_message "$game") || fail "no muggers"
message_picture "$message" "$work/muggers.first.png"
kill9 "$game"
continue_game
message=$(wait_message "$game") || fail "no muggers after starting again"
message_picture "$message" "$work/muggers.again.png"
same_picture "$work/muggers.first.png" "$work/muggers.again.png" || fail "another message after starting again"
answer_everything "$game" "$main" 0
wait_for "the muggers' trip did not end" on_day 11
quit "$game" "$main"
standing | cmp -s - "$work/muggers.end" || fail "the game killed at the message ended otherwise"

step "a finished game is not offered again"
player finished
"$keptgame" lastday "$kept/SavedGame.json" || fail "keptgame lastday"
continue_game
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool windowfocus --sync "$main"
# Maxi's button, which reads FINISH.
xdotool mousemove --window "$main" $((264 + 104 + 44)) $((HEIGHT - 445 + 24 + 16 + 12)) click 1
not_offered() { state | grep -qx 'game: none'; }
wait_for "the finished game is still offered" not_offered
# The high scores, or the message that the time has run out: Escape, each
# waited out, until only the main window is left beside the game's summary,
# which stays and takes the keyboard only once they are gone.
closed_but_main() {
    local id summaries
    summaries=$(windows_named "$game" "Game Summary")
    [ -n "$summaries" ] || return 1
    for id in $(xdotool search --all --onlyvisible --pid "$game" --name . 2>/dev/null); do
        [ "$id" = "$main" ] && continue
        grep -qxF "$id" <<<"$summaries" && continue
        press "$id" Escape || return 1
        poll "$patience" closed "$id" || fail "Escape did not close what the end of the game showed"
        return 1
    done
}
wait_for "the end of the game left windows open, or showed no summary" closed_but_main
summary=$(windows_named "$game" "Game Summary")
press "$summary" Escape || fail "the game's summary did not take the keyboard"
poll "$patience" closed "$summary" || fail "Escape did not close the game's summary"
quit "$game" "$main"
not_offered || fail "a finished game is offered again after Ctrl+Q"

if [ -n "$terminal" ]; then
    step "begun on the desktop, continued in the terminal, and back"
    player between-programs
    start
    main=$(wait_new_main "$game") || fail "no main window"
    trip alt+m
    wait_for "the trip to Maxi was not kept" on_day 2
    quit "$game" "$main"
    # The terminal's plain mode: the remembered name, Yes to the offer, a trip.
    out=$(printf '\n\nstatus\nd iga\nquit\n' | "$terminal" --plain 2>/dev/null) || true
    grep -qF "Day 2 of 35. Maxi." <<<"$out" || { echo "$out" >&2; fail "the terminal did not continue the desktop's game"; }
    grep -qF "Day 3 of 35. IGA." <<<"$out" || { echo "$out" >&2; fail "the terminal's trip was not taken"; }
    wait_for "the terminal's trip was not kept" on_day 3
    continue_game
    trip alt+c
    wait_for "the desktop did not continue the terminal's game" on_day 4
    quit "$game" "$main"
fi

echo "e2e resume: 1 passed, 0 failed"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Marlowick developers
# SPDX-License-Identifier: MIT
#
# Plays the real game as a player would, through the keyboard alone, under an
# X server of its own (Xvfb, on a display number it picks itself) with a small
# window manager (openbox), since where the keyboard goes only means something
# under one: a name, a few trips with their messages answered, a purchase with
# Enter on the button tabbed to, the journal and the price chart, a new
# game after day 15, where windows open
# with the main window moved aside, a sale, trips until
# the manager lets an empty truck off, the File menu at one Alt+F, the About
# panel, the sound options, then Ctrl+Q. Every key goes to whichever window
# has the keyboard, as a player's would: after every message, dialog and
# chase the main window must have it back. Checks what a player can see from
# outside: the windows, the settings file, the exit code, no process left
# behind. Then two copies started at once, and a copy killed with SIGKILL.
#   usage: e2e.sh FOLDER-OF-THE-BUILT-GAME
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$1"
# A fresh player, under a window manager.
player_home "$work/home"
settings="$XDG_CONFIG_HOME/Marlowick/Marlowick.conf"
start_window_manager

# A window closed, or no longer on the screen.
closed() { # window
    xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
    ! xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1"
}
wait_gone() { poll "$patience" closed "$1"; }
# The window that has the keyboard, or nothing.
active() { xdotool getactivewindow 2>/dev/null || true; }
has_keyboard() { [ "$(active)" = "$1" ]; }
lost_keyboard() { [ "$(active)" != "$1" ]; }
# Waits until window $1 has the keyboard.
wait_active() { poll "$patience" has_keyboard "$1"; }
# Keys as a player types them: to whichever window has the keyboard.
key() { xdotool key --clearmodifiers "$@"; }
ended() { ! kill -0 "$1" 2>/dev/null; }

# The main window has the keyboard, and nothing else of the game shows.
at_rest() { # pid main-window
    [ "$(active)" = "$2" ] && ! others_shown "$1" "$2"
}
wait_at_rest() { # what came before
    poll "$patience" at_rest "$game" "$main" || fail "after $1, the main window did not get the keyboard back"
}

lets_off=0
kept_on=0
# Answers whatever the last key brought, each window as it gets the keyboard:
# message boxes (Enter: OK, or Yes), the manager (Stay, which lets an empty
# truck off; Run once he has attacked) and the police (Run). Ends once the
# game has said it is done (the line written more often than the count given)
# and its main window has the keyboard, nothing else of the game on the
# screen. Fails when the keyboard stays lost, or the game never gets there.
answer_everything() { # pid main-window line count
    local deadline=$((SECONDS + 4 * patience)) lost_since="" id name chase="" stayed=0
    local games_before
    games_before=$(said "$new_game")
    while true; do
        [ "$SECONDS" -lt "$deadline" ] ||
            fail "the game did not say \"$3\" in $((4 * patience)) s (it said it $(said "$3") times; $4 before)"
        id=$(active)
        if [ "$id" = "$2" ] && ! others_shown "$1" "$2"; then
            lost_since=""
            # Until the game says so, a window of it may still be on its way.
            if [ "$(said "$3")" -le "$4" ]; then
                sleep 0.05
                continue
            fi
            # A manager who goes at the first Stay lets the player off. A
            # player who died in his chase plays a new game, with an empty
            # truck: neither let off nor kept on.
            if [ -n "$chase" ] && [ "$(said "$new_game")" -eq "$games_before" ]; then
                if [ $stayed -eq 1 ]; then lets_off=$((lets_off + 1)); else kept_on=1; fi
            fi
            return 0
        fi
        name=""
        [ "$id" != "$2" ] && [ "$(xdotool getwindowpid "$id" 2>/dev/null)" = "$1" ] &&
            name=$(xdotool getwindowname "$id" 2>/dev/null || true)
        [ -n "${E2E_DEBUG:-}" ] && echo "active: $id '$name'" >&2
        case "$name" in
            "The Manager")
                [ "$chase" = "$id" ] || { chase=$id; stayed=0; }
                if [ $stayed -eq 0 ]; then
                    # Stay always brings a message (let off, or attacked):
                    # pressed once, and the message waited for.
                    key alt+s
                    stayed=1
                    poll "$patience" lost_keyboard "$id" || fail "Stay brought the manager's chase no message"
                else
                    # Run can leave the chase open, its buttons off while a
                    # sound plays: Alt+R again until it closes (Alt+R does
                    # nothing in the other windows).
                    key alt+r
                    stayed=2
                    poll 2 lost_keyboard "$id" || true
                fi ;;
            "Police chase")
                key alt+r
                poll 2 lost_keyboard "$id" || true ;;
            "Marlowick")
                key Return
                poll "$patience" lost_keyboard "$id" || fail "Enter did not close a message" ;;
            *)
                # A window of the game on its way to the keyboard, or nothing
                # of the game has it: the window manager gets a moment, but a
                # keyboard that stays lost is a fault.
                [ -n "$lost_since" ] || lost_since=$SECONDS
                [ $((SECONDS - lost_since)) -lt $((patience / 2)) ] ||
                    fail "the keyboard is lost: $(xdotool getwindowname "$id" 2>/dev/null || echo nothing) has it"
                sleep 0.05
                continue ;;
        esac
        lost_since=""
    done
}
# A trip: the supermarket's key, then whatever the day brings.
trip() { # key
    local count
    count=$(said "$move_done")
    key "$1"
    answer_everything "$game" "$main" "$move_done" "$count"
}
# A new game, through the keys given, and the news of its first prices.
new_game_by() { # keys...
    local count
    count=$(said "$new_game")
    key "$@"
    answer_everything "$game" "$main" "$new_game" "$count"
}

# The main window is the window titled Marlowick that is 473 pixels wide;
# message boxes share its title.
is_main() { # pid -> window id
    local id
    for id in $(windows_named "$1" "Marlowick"); do
        eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null || echo WIDTH=0)"
        if [ "$WIDTH" -eq 473 ]; then echo "$id"; return 0; fi
        # The first day's price news can come before the main window shows.
        [ "$(active)" = "$id" ] && key Return
    done
    return 1
}
find_main() { # pid -> window id
    local deadline=$((SECONDS + patience))
    until is_main "$1"; do
        kill -0 "$1" 2>/dev/null || return 1
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
# The first window of the game to show that was not on the screen before.
new_window() { # pid windows-before -> window id
    local id
    id=$(comm -13 <(echo "$2") <(xdotool search --onlyvisible --pid "$1" 2>/dev/null | sort) | head -n 1)
    [ -n "$id" ] && echo "$id"
}
wait_new_window() { # pid windows-before -> window id
    local deadline=$((SECONDS + patience))
    until new_window "$1" "$2"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# The pointer rests in a corner, away from the windows and their tooltips.
read -r screen_w screen_h <<<"$(xdotool getdisplaygeometry)"
xdotool mousemove "$((screen_w - 1))" "$((screen_h - 1))"

step "start and enter a name"
start_game
name=$(wait_window "$game" "Enter your name") || fail "no name window"
# Sounds wait for the first trip: starting the game loads no Qt Multimedia.
grep -qi -e multimedia -e marlowick_sound "/proc/$game/maps" && fail "sound loaded at start-up"
wait_active "$name" || fail "the name window did not get the keyboard"
key ctrl+a
xdotool type --delay 20 "E2E Tester"
key Return
main=$(find_main "$game") || fail "no main window after the name"
wait_gone "$name" || fail "the name window stayed open"
# The first day's news came before the main window, so nothing follows it.
wait_at_rest "the name"

step "fourteen trips to day 15"
for n in $(seq 1 14); do
    if [ $((n % 2)) -eq 1 ]; then trip alt+m; else trip alt+c; fi
done
kill -0 "$game" || fail "the game ended during the trips"
grep -q marlowick_sound "/proc/$game/maps" || fail "the trips loaded no sound module"

# The keyboard starts on the market and has stayed there: Tab reaches Buy.
step "buy with Enter on the button tabbed to"
key Tab Return
buy=$(wait_window "$game" "Buy") || fail "Enter on Buy did not open it"
wait_active "$buy" || fail "the Buy window did not get the keyboard"
key Return
wait_gone "$buy" || fail "Enter did not buy"
wait_at_rest "buying"

step "Ctrl+J and Ctrl+G open the journal and the chart beside the game"
press "$main" ctrl+j || fail "the main window closed"
journal=$(wait_window "$game" "Journal") || fail "Ctrl+J did not open the journal"
press "$journal" Escape || fail "the journal closed by itself"
wait_gone "$journal" || fail "Escape did not close the journal"
wait_active "$main" || fail "the main window did not get the keyboard back from the journal"
key ctrl+g
chart=$(wait_window "$game" "Price Chart") || fail "Ctrl+G did not open the price chart"
press "$chart" Escape || fail "the price chart closed by itself"
wait_gone "$chart" || fail "Escape did not close the price chart"
wait_active "$main" || fail "the main window did not get the keyboard back from the chart"

step "F2 starts a new game"
new_game_by F2
kill -0 "$game" || fail "F2 ended the game"

# The centre of a window's frame, title bar included: "x y".
frame_centre() { # window
    local info x y w h ext l r t b
    info=$(xwininfo -id "$1")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info"); y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/.*Width: *//p' <<<"$info"); h=$(sed -n 's/.*Height: *//p' <<<"$info")
    ext=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    IFS=, read -r l r t b <<<"${ext:-0,0,0,0}"
    echo "$((x - l + (w + l + r) / 2)) $((y - t + (h + t + b) / 2))"
}
# Waits until a window's frame is centred on "x y" (within 2 pixels: an odd
# size has no middle pixel).
centred() { # window "x y"
    local cx cy ex ey
    read -r cx cy <<<"$(frame_centre "$1")"
    read -r ex ey <<<"$2"
    [ $(((cx - ex) * (cx - ex) + (cy - ey) * (cy - ey))) -le 4 ]
}
wait_centred() { # window "x y" what
    poll "$patience" centred "$1" "$2" || fail "$3 is centred on $(frame_centre "$1"), not on $2"
}

step "windows open centred, with the main window moved aside"
xdotool windowmove "$main" 20 20
moved_aside() { [ "$(xwininfo -id "$main" | sed -n 's/.*Absolute upper-left Y: *//p')" -lt 100 ]; }
poll "$patience" moved_aside || fail "the main window was not moved aside"
# Buy has the keyboard again: Enter opens it over the main window.
over_main=$(frame_centre "$main")
key Return
w=$(wait_window "$game" "Buy") || fail "Enter on Buy did not open it"
wait_active "$w" || fail "the Buy window did not get the keyboard"
wait_centred "$w" "$over_main" "Buy"
key Escape
wait_gone "$w" || fail "Escape did not close Buy"
wait_active "$main" || fail "the main window did not get the keyboard back from Buy"
key ctrl+h
w=$(wait_window "$game" "Price History") || fail "Ctrl+H did not open the history"
wait_active "$w" || fail "the history did not get the keyboard"
wait_centred "$w" "$((screen_w / 2)) $((screen_h / 2))" "the price history"
key Escape
wait_gone "$w" || fail "Escape did not close the history"
wait_active "$main" || fail "the main window did not get the keyboard back from the history"

# From Buy, which has the keyboard again: one item bought and sold, so that
# the managers take an interest; the truck is empty again.
sell_to_a_supermarket() {
    local w
    key Return
    w=$(wait_window "$game" "Buy") || fail "Buy did not open"
    wait_active "$w" || fail "the Buy window did not get the keyboard"
    key 1 Return
    wait_gone "$w" || fail "did not buy one"
    wait_at_rest "buying one"
    sell_the_first_food
}
# From Buy: Tab to Sell, sell all of the truck's first food, back to Buy.
sell_the_first_food() {
    local w
    key Tab Tab Return
    w=$(wait_window "$game" "Sell") || fail "Enter on Sell did not open it"
    wait_active "$w" || fail "the Sell window did not get the keyboard"
    key Return
    wait_gone "$w" || fail "did not sell"
    wait_at_rest "selling"
    key shift+Tab shift+Tab
}
step "sell, then drive until the manager lets the empty truck off"
sell_to_a_supermarket
games=1
trips=0
while [ $lets_off -eq 0 ]; do
    before=$lets_off
    if [ $((trips % 2)) -eq 0 ]; then trip alt+m; else trip alt+c; fi
    trips=$((trips + 1))
    kill -0 "$game" || fail "the game ended during the trips"
    # Food found on the way (the chocolates) keeps the manager on: sold.
    if [ $kept_on -eq 1 ]; then sell_the_first_food; kept_on=0; fi
    if [ $trips -ge 30 ] && [ $lets_off -eq $before ]; then
        # Before the last day: a new game from the File menu, and a new sale.
        [ $games -lt 6 ] || fail "no manager came in $games games"
        new_game_by alt+f n
        sell_to_a_supermarket
        games=$((games + 1)); trips=0
    fi
done

echo "   let off after $trips trip(s) of game $games"

step "one Alt+F opens the File menu"
before=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | sort)
key alt+f
menu=$(wait_new_window "$game" "$before") || fail "Alt+F did not open the File menu"
key Escape
wait_gone "$menu" || fail "Escape did not close the File menu"
wait_active "$main" || fail "the main window lost the keyboard to the menu"

step "About, then Escape"
before=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | sort)
key alt+h a
splash=$(wait_new_window "$game" "$before") || fail "About showed nothing"
wait_active "$splash" || fail "the About panel did not get the keyboard"
wait_centred "$splash" "$((screen_w / 2)) $((screen_h / 2))" "the About panel"
key Escape
wait_gone "$splash" || fail "Escape did not close the About panel"
wait_active "$main" || fail "the main window did not get the keyboard back from About"

step "sound options"
stored() { grep -q "$1" "$settings" 2>/dev/null; }
wait_for_line() { poll "$patience" stored "$1"; }
key alt+o e t
wait_for_line '^Truck=False' || fail "Truck sound not stored"
key alt+o e o
wait_for_line '^Sounds=False' || fail "Other sounds not stored"
grep -q '^Name=E2E Tester' "$settings" || fail "the name was not stored"

step "Ctrl+Q"
key ctrl+q
poll "$patience" ended "$game" || fail "the game did not end on Ctrl+Q"
status=0; wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
pgrep -f "$work/prog/Marlowick" >/dev/null && fail "a Marlowick process was left behind"

step "two copies at once: only one plays"
"$work/prog/Marlowick" & first=$!
"$work/prog/Marlowick" & second=$!
pids+=("$first" "$second")
for p in "$first" "$second"; do
    wait_window "$p" "Enter your name" >/dev/null || fail "copy $p showed no name window"
done
# Both name windows are answered, then the first day's news, if any, in
# whichever copy plays, until the other copy has ended itself (give a loaded
# machine time). The window manager gives the keyboard to each window as it
# maps, so an Enter can land in the other copy's window between focusing and
# typing: a name window still showing is pressed again. Windows may close
# between being found and being pressed.
alive=2
deadline=$((SECONDS + patience))
while [ "$SECONDS" -lt "$deadline" ]; do
    alive=0
    for p in "$first" "$second"; do
        kill -0 "$p" 2>/dev/null || continue
        alive=$((alive + 1))
        for id in $(windows_named "$p" "Enter your name"); do
            press "$id" Return || true
        done
        for id in $(windows_named "$p" "Marlowick"); do
            geometry=$(xdotool getwindowgeometry --shell "$id" 2>/dev/null) || continue
            eval "$geometry"
            [ "$WIDTH" -eq 473 ] || press "$id" Return || true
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
press "$w" Return || fail "the name window closed by itself"
third_main=$(find_main "$third") || fail "a lock left by a killed copy blocked the game"
press "$third_main" ctrl+q || fail "the third copy's main window closed by itself"
poll "$patience" ended "$third" || fail "the third copy did not end"

echo "e2e: 1 passed, 0 failed"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Marlowick developers
# SPDX-License-Identifier: MIT
#
# Start → play → quit, COUNT times, against a private sound server: every
# cycle must end by itself with status 0. One still running after a minute,
# where a cycle takes about a second, has hung.
#
#   cycles.sh SOUND_CYCLE_PROGRAM SOUNDS_FOLDER COUNT
set -uo pipefail
program=$1 sounds=$2 count=$3
here=$(cd "$(dirname "$0")" && pwd)
server_dir=$(mktemp -d /tmp/marlowick-cycles.XXXXXX)
trap '"$here/../../tools/sound_server.sh" stop "$server_dir"; rm -rf "$server_dir"' EXIT
PULSE_SERVER=$("$here/../../tools/sound_server.sh" start "$server_dir") || exit 1
export PULSE_SERVER QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

# The moments of quitting: while connecting, as the sound starts, while it
# plays, after it ended; the ways: from main, through EndProgram, after a wait.
delays=(0 1 5 20 60 200 800)
ways=(return end wait)
passed=0 failed=0 hung=0
SECONDS=0
for ((i = 0; i < count; i++)); do
    delay=${delays[i % ${#delays[@]}]}
    way=${ways[(i / ${#delays[@]}) % ${#ways[@]}]}
    timeout -k 2 60 "$program" "$sounds" "$delay" "$way" >"$server_dir/out" 2>&1
    status=$?
    if [ "$status" -eq 0 ]; then
        passed=$((passed + 1))
    else
        [ "$status" -eq 124 ] || [ "$status" -eq 137 ] && hung=$((hung + 1))
        failed=$((failed + 1))
        echo "cycle $i (quit after $delay ms, $way): status $status"
        tail -n 20 "$server_dir/out"
    fi
done
echo "start → play → quit: $count cycles in $SECONDS s, $failed failed ($hung hung)"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

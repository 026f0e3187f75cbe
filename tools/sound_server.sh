#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Marlowick developers
# SPDX-License-Identifier: MIT
#
# A private PulseAudio daemon for the tests and benchmarks that listen to the
# game: one null sink (marlowick_null, whose monitor records what it plays)
# and a socket in a folder of the caller's, never anyone's own sound server.
#
#   sound_server.sh start DIR   starts it and prints its address (unix:DIR/native)
#   sound_server.sh stop DIR    stops it
#
# It runs as any user, root included (no system mode, no D-Bus, no real-time
# scheduling), keeps its runtime and state files in DIR and never exits idle.
# Point a client at it with PULSE_SERVER=unix:DIR/native.
set -euo pipefail

usage() { echo "usage: $0 start|stop DIR" >&2; exit 2; }
[ $# -eq 2 ] || usage
dir=$2

case "$1" in
start)
    command -v pulseaudio >/dev/null || { echo "pulseaudio is not installed (tools/deps.sh)" >&2; exit 1; }
    mkdir -p "$dir/runtime" "$dir/state" "$dir/home"
    dir=$(cd "$dir" && pwd)
    # A socket path longer than the kernel's 108 bytes cannot be bound.
    [ ${#dir} -lt 90 ] || { echo "$dir is too long a path for a socket" >&2; exit 1; }
    env -i PATH="$PATH" HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" XDG_CONFIG_HOME="$dir/home/.config" \
        PULSE_RUNTIME_PATH="$dir/runtime" PULSE_STATE_PATH="$dir/state" \
        pulseaudio --daemonize=no --system=no -n --exit-idle-time=-1 --use-pid-file=no \
        --realtime=no --high-priority=no --disallow-module-loading=no --log-target=stderr \
        --load="module-null-sink sink_name=marlowick_null rate=48000 channels=2" \
        --load="module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
        </dev/null >"$dir/log" 2>&1 &
    echo $! >"$dir/pid"
    # Ready once it answers; a busy machine gets a minute for that.
    deadline=$((SECONDS + 60))
    while [ "$SECONDS" -lt "$deadline" ]; do
        if PULSE_SERVER="unix:$dir/native" pactl info >/dev/null 2>&1; then
            echo "unix:$dir/native"
            exit 0
        fi
        kill -0 "$(cat "$dir/pid")" 2>/dev/null || break
        sleep 0.05
    done
    echo "the sound server did not start in 60 s:" >&2
    cat "$dir/log" >&2
    exit 1
    ;;
stop)
    [ -f "$dir/pid" ] || exit 0
    pid=$(cat "$dir/pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -9 "$pid" 2>/dev/null || true
    rm -f "$dir/pid"
    ;;
*) usage ;;
esac

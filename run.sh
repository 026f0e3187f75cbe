#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Marlowick developers
# SPDX-License-Identifier: MIT
#
# Installs what is missing (a calculator for the Calculator button too),
# builds a Release build and starts the game.
#   ./run.sh --board [OPTION…]   starts a challenges' score board on
#                                http://127.0.0.1:8080/ instead (its options:
#                                build/marlowick-board --help)
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
if [ "${1:-}" = --board ]; then
    shift
    marlowick_install "${MARLOWICK_BUILD_DEPS[@]}" "${MARLOWICK_RUN_DEPS[@]}"
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build build --parallel "$(nproc)" --target marlowick-board
    if [ "$(id -u)" -eq 0 ]; then
        # The board never runs as root: it becomes nobody, in a folder of
        # nobody's own.
        folder=/var/tmp/marlowick-board
        mkdir -p "$folder"
        chown nobody: "$folder"
        exec build/marlowick-board --user nobody --database "sqlite:$folder/board.db" "$@"
    fi
    exec build/marlowick-board "$@"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Marlowick needs a graphical desktop: no DISPLAY or WAYLAND_DISPLAY is set." >&2
    exit 1
fi
marlowick_install "${MARLOWICK_BUILD_DEPS[@]}" "${MARLOWICK_RUN_DEPS[@]}"
marlowick_install_calculator
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build --parallel "$(nproc)"
exec build/Marlowick

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Marlowick developers
# SPDX-License-Identifier: MIT
#
# Installs what is missing (a calculator for the Calculator button too),
# builds a Release build and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Marlowick needs a graphical desktop: no DISPLAY or WAYLAND_DISPLAY is set." >&2
    exit 1
fi
marlowick_install "${MARLOWICK_BUILD_DEPS[@]}" "${MARLOWICK_RUN_DEPS[@]}"
marlowick_install_calculator
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build --parallel "$(nproc)"
exec build/Marlowick

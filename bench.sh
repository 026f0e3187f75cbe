#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Marlowick developers
# SPDX-License-Identifier: MIT
#
# Builds a Release build with the benchmarks and prints every figure with its
# goal. Start-up figures are ratios to a bare Qt dialog measured in the same run
# (the terminal program's to a bare ncurses program). ./bench.sh --only term
# measures the terminal program alone.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
marlowick_install "${MARLOWICK_BUILD_DEPS[@]}" "${MARLOWICK_RUN_DEPS[@]}" "${MARLOWICK_SOUND_TEST_DEPS[@]}" \
    xvfb xauth python3 python3-xlib postgresql
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DMARLOWICK_BENCH=ON >/dev/null
# The terminal program's figures alone need only its targets.
targets=()
if [[ " $* " == *" --only term "* ]]; then
    targets=(--target marlowick-term hello_term measured bench_term)
elif [[ " $* " == *" --only board "* ]]; then
    targets=(--target marlowick-board board_load)
fi
cmake --build build-bench --parallel "$(nproc)" "${targets[@]}"
# One long-lived X server for every start-up under X.
xvfb-run -a -s "-screen 0 1024x768x24" /usr/bin/python3 bench/bench.py build-bench --xvfb "$@"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Marlowick developers
# SPDX-License-Identifier: MIT
#
# Installs what is missing, builds a Debug build with every warning fatal and
# runs the tests headless. --sanitize does the same under AddressSanitizer and
# UndefinedBehaviorSanitizer, in a build folder of its own.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh

mode=debug
for arg in "$@"; do
    case "$arg" in
        --sanitize) mode=sanitize ;;
        *) echo "usage: $0 [--sanitize]" >&2; exit 2 ;;
    esac
done

marlowick_install "${MARLOWICK_BUILD_DEPS[@]}" "${MARLOWICK_RUN_DEPS[@]}" "${MARLOWICK_TEST_DEPS[@]}"

options=(-DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DMARLOWICK_WERROR=ON)
folder=build-debug
if [ "$mode" = sanitize ]; then
    options+=(-DMARLOWICK_SANITIZE=ON)
    folder=build-sanitize
    export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:halt_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
cmake -S . -B "$folder" "${options[@]}" >/dev/null
cmake --build "$folder" --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
cd "$folder"
ctest --output-on-failure --timeout 300 --parallel "$(nproc)"

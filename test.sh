#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Marlowick developers
# SPDX-License-Identifier: MIT
#
# Installs what is missing, builds a Debug build with every warning fatal and
# runs the tests headless. --sanitize does the same under AddressSanitizer and
# UndefinedBehaviorSanitizer, in a build folder of its own; --fuzz builds the
# libFuzzer targets with clang and runs each for a minute on its seed corpus.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh

mode=debug
for arg in "$@"; do
    case "$arg" in
        --sanitize) mode=sanitize ;;
        --fuzz) mode=fuzz ;;
        *) echo "usage: $0 [--sanitize | --fuzz]" >&2; exit 2 ;;
    esac
done

marlowick_install "${MARLOWICK_BUILD_DEPS[@]}" "${MARLOWICK_RUN_DEPS[@]}" "${MARLOWICK_TEST_DEPS[@]}" \
    "${MARLOWICK_PACKAGE_DEPS[@]}"

if [ "$mode" = fuzz ]; then
    marlowick_install clang libclang-rt-14-dev
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
        -DMARLOWICK_FUZZ=ON >/dev/null
    cmake --build build-fuzz --parallel "$(nproc)" --target fuzz_numbers fuzz_highscores fuzz_savedgame fuzz_gamelog fuzz_record \
        fuzz_board
    export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="detect_leaks=0"
    for target in numbers highscores savedgame gamelog record board; do
        work=$(mktemp -d)
        mkdir "$work/corpus"
        echo "== fuzz_$target: 60 s"
        options=()
        # High-score files far past the 32,000-byte window the reader counts
        # lines in, at full length from the first run; a run that waits on a
        # FIFO is a finding.
        [ "$target" = highscores ] && options=(-max_len=100000 -len_control=0 -timeout=10)
        status=0
        build-fuzz/tests/fuzz/fuzz_$target -max_total_time=60 -print_final_stats=1 "${options[@]}" \
            "$work/corpus" "tests/fuzz/corpus/$target" >"$work/log" 2>&1 || status=$?
        grep -E 'stat::number_of_executed_units|ERROR|SUMMARY' "$work/log" || true
        [ "$status" -eq 0 ] || { tail -n 60 "$work/log"; rm -rf "$work"; exit 1; }
        rm -rf "$work"
    done
    echo "fuzz: 6 passed, 0 failed"
    exit 0
fi

options=(-DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DMARLOWICK_WERROR=ON)
folder=build-debug
if [ "$mode" = sanitize ]; then
    # Start-play-quit cycles run three times slower here: fewer of them.
    options+=(-DMARLOWICK_SANITIZE=ON -DMARLOWICK_SOUND_CYCLES=100)
    folder=build-sanitize
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
cmake -S . -B "$folder" "${options[@]}" >/dev/null
cmake --build "$folder" --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
cd "$folder"
status=0
ctest --output-on-failure --timeout 300 --parallel "$(nproc)" || status=$?
# CTest names the tests it skipped (a tool missing, or nothing for the
# ordinary-user entries to add); each says why in its output.
awk '/^[0-9]+\/[0-9]+ Test: /{name=$3} /^skipped: /{print "  " name ": " $0}' Testing/Temporary/LastTest.log
exit "$status"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Marlowick developers
# SPDX-License-Identifier: MIT
#
# Runs a test that needs programs the build does not (an X server, a sound
# server, Debian's package checks), or, when one is missing, says which and
# which package brings it, and exits 77: CTest then reports the test as
# skipped (SKIP_RETURN_CODE) instead of it passing or vanishing unseen.
# ./test.sh installs every one of them (tools/deps.sh).
#   usage: needs.sh PROGRAM=PACKAGE... -- COMMAND [ARGUMENT...]
set -euo pipefail
missing=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    command -v "${1%%=*}" >/dev/null 2>&1 || missing+=("${1%%=*} (package ${1#*=})")
    shift
done
[ $# -gt 1 ] || { echo "usage: $0 PROGRAM=PACKAGE... -- COMMAND [ARGUMENT...]" >&2; exit 2; }
shift
if [ ${#missing[@]} -gt 0 ]; then
    (IFS=,; echo "skipped: not installed: ${missing[*]}" | sed 's/,/, /g')
    exit 77
fi
exec "$@"

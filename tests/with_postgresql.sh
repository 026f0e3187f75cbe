#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Marlowick developers
# SPDX-License-Identifier: MIT
#
# Runs a command beside a private PostgreSQL server: a cluster made for it in
# a temporary folder, listening on a Unix socket there and on no TCP port,
# stopped and removed afterwards whatever the command does. The command finds
# the server in MARLOWICK_TEST_POSTGRESQL (postgresql://board@/board?host=…).
# The server never runs as root: run by root (as CI is), it runs as nobody.
# For the tests it does not sync its commits to the disk; the benchmarks set
# MARLOWICK_POSTGRESQL_FSYNC=on, and MARLOWICK_POSTGRESQL_DATA to a folder on
# the disk the figures are meant for.
#   usage: with_postgresql.sh COMMAND [ARGUMENT…]
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 COMMAND [ARGUMENT…]" >&2; exit 2; }
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
    echo "skipped: not installed: PostgreSQL's server (package postgresql)"
    exit 77
fi
folder=$(mktemp -d "${MARLOWICK_POSTGRESQL_DATA:-/tmp}/marlowick-postgresql.XXXXXX")
as_server=()
if [ "$(id -u)" -eq 0 ]; then
    chown nobody: "$folder"
    as_server=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
stop() {
    "${as_server[@]}" "$bin/pg_ctl" -D "$folder/data" -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$folder"
}
trap stop EXIT
"${as_server[@]}" "$bin/initdb" -D "$folder/data" -U board -A trust --no-sync >"$folder/initdb.log" 2>&1 ||
    { cat "$folder/initdb.log" >&2; exit 1; }
"${as_server[@]}" "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w \
    -o "-k $folder -c listen_addresses='' -c fsync=${MARLOWICK_POSTGRESQL_FSYNC:-off} -c max_connections=200" start >/dev/null ||
    { cat "$folder/server.log" >&2; exit 1; }
"${as_server[@]}" "$bin/createdb" -h "$folder" -U board board
export MARLOWICK_TEST_POSTGRESQL="postgresql://board@/board?host=$folder"
export MARLOWICK_TEST_POSTGRESQL_FOLDER=$folder
"$@"

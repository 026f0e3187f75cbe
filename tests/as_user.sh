#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Marlowick developers
# SPDX-License-Identifier: MIT
#
# Runs a test executable once more as an ordinary user when the tests run as
# root (as CI does). Some rows only mean something where file permissions
# bind (a file the player may not read, a folder the program may not write),
# others need root (a device node): the test's own entry runs the ones its
# user can and skips the others, saying why; this entry runs the first kind as
# the user nobody. Run by an ordinary user already, the test's own entry runs
# those: this one is skipped (77, SKIP_RETURN_CODE).
#
# The user gets a home, configuration, data and runtime folders of its own in
# a temporary folder, and a copy of the executable there, with the sound
# module it loads (MARLOWICK_TEST_SOUND_MODULE_DIR) and the leak
# suppressions a sanitizer build reads: the build folder may be one that only
# root can reach. A row that still skips for want of an ordinary user fails
# this entry.
#   usage: as_user.sh EXECUTABLE [SOUND-MODULE-FOLDER]
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 EXECUTABLE [SOUND-MODULE-FOLDER]" >&2; exit 2; }
executable=$1
modules=${2:-}
user=nobody

if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: the tests run as $(id -un) already, an ordinary user: $(basename "$executable") runs its rows"
    exit 77
fi
command -v setpriv >/dev/null || { echo "skipped: not installed: setpriv (package util-linux)"; exit 77; }
uid=$(id -u "$user") || { echo "FAIL: no user $user" >&2; exit 1; }
gid=$(id -g "$user")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$executable" "$work/"
if [ -n "$modules" ]; then
    mkdir "$work/modules"
    cp "$modules"/*marlowick_sound.* "$work/modules/"
    export MARLOWICK_TEST_SOUND_MODULE_DIR="$work/modules"
fi
if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]*) ]]; then
    cp "${BASH_REMATCH[1]}" "$work/lsan.supp"
    LSAN_OPTIONS=${LSAN_OPTIONS/"${BASH_REMATCH[1]}"/"$work/lsan.supp"}
fi
home="$work/home"
mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$home/run" "$home/tmp"
chmod 700 "$home/run"
chown -R "$uid:$gid" "$home"

cd "$home"
status=0
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" \
    XDG_RUNTIME_DIR="$home/run" TMPDIR="$home/tmp" USER="$user" LOGNAME="$user" \
    setpriv --reuid="$uid" --regid="$gid" --clear-groups "$work/$(basename "$executable")" 2>&1 |
    tee "$work/output" || status=$?
[ "$status" -eq 0 ] || exit "$status"
if grep -E '^SKIP .*an ordinary user' "$work/output"; then
    echo "FAIL: as $user, a row still skipped for want of an ordinary user" >&2
    exit 1
fi

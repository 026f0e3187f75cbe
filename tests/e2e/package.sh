#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Marlowick developers
# SPDX-License-Identifier: MIT
#
# Builds the Debian package as the README does (a Release build, then CPack)
# and puts it through Debian's own checks: lintian with no error and no
# warning, the AppStream metadata and the desktop entry validated. Then looks
# inside: the command leads to the program, the program has its sound module
# and its sounds beside itself, the id names the desktop entry, the icons and
# the metadata, and the changelog and the metadata's releases know the
# package's version.
#   usage: package.sh SOURCE-FOLDER WORK-FOLDER APP-ID
set -euo pipefail
source=$(cd "$1" && pwd)
mkdir -p "$2"
work=$(cd "$2" && pwd)
id=$3

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "-- $*"; }

# The work folder is shared by the test builds (./test.sh and ./test.sh
# --sanitize build the same package) and kept between runs, so that a later
# run only rebuilds what changed; one run at a time uses it.
exec 9>"$work/lock"
flock 9

step "Release build and package"
cmake -S "$source" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >"$work/build.log" 2>&1 ||
    { cat "$work/build.log"; fail "the Release build did not configure"; }
# Below the other tests' priority: the end-to-end test beside it plays in real time.
nice -n 10 cmake --build "$work/build" --parallel "$(nproc)" >>"$work/build.log" 2>&1 ||
    { tail -n 60 "$work/build.log"; fail "the Release build failed"; }
rm -f "$work"/build/*.deb
(cd "$work/build" && cpack -G DEB) >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/build/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
echo "$(basename "$deb")"

step "lintian"
# Every tag is shown, down to the pedantic and experimental ones; errors and
# warnings fail, and so does any other tag but one accepted on purpose:
# executable-in-usr-lib (experimental, pedantic): the program lives in
# /usr/lib/games/marlowick with its sound module and its Sounds link, where
# Debian's games keep their architecture-dependent files; /usr/games holds
# only the command.
# hardening-no-fortify-functions (information) on marlowick-term: it is
# built with -D_FORTIFY_SOURCE=2 like the rest, but none of its calls has a
# size the compiler can check, so it carries no checked function for lintian
# to find (the desktop's program has some, through the PNG library's code).
# The same on marlowick-board, for the same reason (its calls into the C
# library are the HTTP library's and Qt's, built elsewhere).
# package-supports-alternative-init-but-no-init.d-script (information) on
# the board's unit: the board is a service for systemd's sandbox (a dynamic
# user, nothing writable but its state folder); elsewhere an administrator
# runs it by hand with --user, as its manual page says.
accepted='executable-in-usr-lib|hardening-no-fortify-functions \[usr/(lib/games/marlowick/marlowick-term|sbin/marlowick-board)\]'
accepted+='|package-supports-alternative-init-but-no-init.d-script \[usr/lib/systemd/system/marlowick-board.service\]'
status=0
lintian --display-info --display-experimental --pedantic --tag-display-limit 0 \
    --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || status=$?
cat "$work/lintian.log"
[ "$status" -eq 0 ] || fail "lintian found errors or warnings"
unexpected=$(grep -E '^[A-Z]: ' "$work/lintian.log" | grep -Ev "^[A-Z]: [^ ]+: ($accepted)( |$)" || true)
[ -z "$unexpected" ] || fail "lintian tags beyond the accepted ones: $unexpected"

step "contents"
root="$work/root"
rm -rf "$root"
dpkg-deb -x "$deb" "$root"
[ -L "$root/usr/games/marlowick" ] || fail "no link /usr/games/marlowick"
program=$(readlink -f "$root/usr/games/marlowick")
[ "$program" = "$root/usr/lib/games/marlowick/Marlowick" ] || fail "/usr/games/marlowick leads to ${program#"$root"}"
[ -x "$program" ] || fail "the program is not executable"
folder=$(dirname "$program")
# The game finds its sounds and its module beside its real path.
[ -f "$folder/libmarlowick_sound.so" ] || fail "no sound module beside the program"
readelf -d "$folder/libmarlowick_sound.so" | grep -q SONAME && fail "the sound module has a SONAME"
readelf -d "$folder/libmarlowick_sound.so" | grep -q 'NEEDED.*libc\.so' || fail "the sound module does not link libc"
[ -L "$folder/Sounds" ] || fail "no Sounds link beside the program"
sounds=$(readlink -f "$folder/Sounds")
[ "$sounds" = "$root/usr/share/games/marlowick/Sounds" ] || fail "Sounds leads to ${sounds#"$root"}"
diff <(cd "$source/resources/Sounds" && ls) <(cd "$sounds" && ls) || fail "the installed sounds differ from resources/Sounds"
dpkg-deb -e "$deb" "$work/control"
for script in preinst postinst prerm postrm; do
    [ -e "$work/control/$script" ] && fail "a needless maintainer script: $script"
done
rm -rf "$work/control"
dpkg-deb -f "$deb" Recommends | grep -q calc || fail "no calculator recommended"
[ -f "$root/usr/share/man/man6/marlowick.6.gz" ] || fail "no manual page"
# The terminal's program beside the desktop's, with its own manual page; it
# plays a record through the rules from the package as it stands.
[ -L "$root/usr/games/marlowick-term" ] || fail "no link /usr/games/marlowick-term"
term=$(readlink -f "$root/usr/games/marlowick-term")
[ "$term" = "$folder/marlowick-term" ] || fail "/usr/games/marlowick-term leads to ${term#"$root"}"
[ -f "$root/usr/share/man/man6/marlowick-term.6.gz" ] || fail "no manual page for marlowick-term"
"$term" --verify "$source/tests/fuzz/corpus/record/whole-game" >/dev/null || fail "marlowick-term --verify"

# The score board with the system's programs, its manual page in section 8,
# and its unit, hardened, which systemd reads without a complaint.
board="$root/usr/sbin/marlowick-board"
[ -x "$board" ] || fail "no /usr/sbin/marlowick-board"
[ -f "$root/usr/share/man/man8/marlowick-board.8.gz" ] || fail "no manual page for marlowick-board"
unit="$root/lib/systemd/system/marlowick-board.service"
[ -f "$unit" ] || unit="$root/usr/lib/systemd/system/marlowick-board.service"
[ -f "$unit" ] || fail "no marlowick-board.service"
for setting in DynamicUser=yes ProtectSystem=strict ProtectHome=yes NoNewPrivileges=yes StateDirectory=marlowick-board; do
    grep -qx "$setting" "$unit" || fail "the unit has no $setting"
done
dpkg-deb -f "$deb" Depends | grep -q libqt6sql6-sqlite || fail "the package does not depend on Qt's SQLite driver"
"$board" --help >/dev/null || fail "marlowick-board --help"
if command -v systemd-analyze >/dev/null; then
    mkdir -p "$work/unit"
    sed "s|/usr/sbin/marlowick-board|$board|" "$unit" >"$work/unit/marlowick-board.service"
    report=$(systemd-analyze verify --man=no "$work/unit/marlowick-board.service" 2>&1) ||
        fail "systemd-analyze verify: $report"
    [ -z "$report" ] || fail "systemd-analyze verify: $report"
fi

step "one id, one version"
desktop="$root/usr/share/applications/$id.desktop"
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
[ -f "$desktop" ] || fail "no desktop entry named $id.desktop"
[ -f "$metainfo" ] || fail "no metadata named $id.metainfo.xml"
[ "$(find "$root/usr/share/applications" "$root/usr/share/metainfo" -type f | wc -l)" -eq 2 ] ||
    fail "other desktop entries or metadata beside the id's"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
for size in 16 32 48 64 128 256; do
    [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || fail "no ${size}px icon named $id"
done
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon named $id"
# The program gives the window system the same name (main.cpp).
grep -qaF "$id" "$program" || fail "the program does not name itself $id"
zcat "$root/usr/share/doc/marlowick/changelog.gz" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
    fail "the changelog's newest entry is not $version"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata has no release $version"

step "AppStream and the desktop entry"
appstreamcli validate --no-net --strict --pedantic "$metainfo" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net --strict "$root" || fail "appstreamcli validate-tree"
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"

echo "package: 1 passed, 0 failed"

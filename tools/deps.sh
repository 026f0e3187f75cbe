#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Marlowick developers
# SPDX-License-Identifier: MIT
#
# Installs the Debian packages the game needs to build, run and be tested,
# only those that are missing; sourced by run.sh and test.sh.
marlowick_install() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# lupdate and lrelease (qt6-l10n-tools) and CMake's Qt6::LinguistTools
# (qt6-tools-dev) turn the translations in translations/ into the .qm files
# the program carries.
# The terminal's screen mode draws through ncurses (libncurses-dev); the
# score board answers HTTP through cpp-httplib (libcpp-httplib-dev).
MARLOWICK_BUILD_DEPS=(cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libgl-dev libpng-dev libpulse-dev
                      qt6-tools-dev qt6-l10n-tools fonts-liberation2 fonts-dejavu-core fonts-comic-neue libncurses-dev
                      libcpp-httplib-dev)
# Qt's own translations (qt6-translations-l10n) word the message boxes'
# buttons in the player's language.
# The score board keeps its results through Qt Sql's SQLite or PostgreSQL
# driver.
MARLOWICK_RUN_DEPS=(qt6-qpa-plugins libqt6multimedia6 libpulse0 qt6-translations-l10n libqt6sql6-sqlite libqt6sql6-psql)
# A private sound server with a null sink, its recorder (parec) and sox, for
# the tests and benchmarks that listen to what the game plays.
MARLOWICK_SOUND_TEST_DEPS=(pulseaudio pulseaudio-utils sox)
# The screen reader a blind player uses, for the run that listens to what it
# says of the game: Orca on the accessibility bus (at-spi2-core), in a D-Bus
# session of the run's own (dbus-run-session), speaking through
# speech-dispatcher's eSpeak NG module.
MARLOWICK_SCREEN_READER_TEST_DEPS=(orca at-spi2-core dbus-daemon speech-dispatcher speech-dispatcher-espeak-ng)
# Focus and placement only mean something under a window manager, so the
# end-to-end run plays under a small one (openbox; xprop tells when it is up).
# tmux runs the terminal front end at a known size and reads its screen.
# The score board's tests start a private PostgreSQL server (postgresql),
# talk HTTP from Python and read its page in headless Chromium.
MARLOWICK_TEST_DEPS=(xvfb xauth imagemagick xdotool procps openbox x11-utils tmux postgresql python3 chromium "${MARLOWICK_SOUND_TEST_DEPS[@]}"
                     "${MARLOWICK_SCREEN_READER_TEST_DEPS[@]}")
# Building the Debian package (CPack needs dpkg-shlibdeps and file) and
# Debian's own checks on it, which the package test runs.
MARLOWICK_PACKAGE_DEPS=(dpkg-dev file lintian appstream desktop-file-utils)

# The Calculator button starts the first of these programs that it finds
# (QtServices::LaunchCalculator); when none is there, the small GTK one is
# installed.
MARLOWICK_CALCULATORS=(gnome-calculator kcalc galculator mate-calc qalculate-gtk xcalc)
marlowick_install_calculator() {
    local program
    for program in "${MARLOWICK_CALCULATORS[@]}"; do
        command -v "$program" >/dev/null 2>&1 && return 0
    done
    marlowick_install galculator
}

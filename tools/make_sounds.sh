#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Marlowick developers
# SPDX-License-Identifier: MIT
#
# Synthesises the game's sounds with sox into resources/Sounds/: 16-bit mono
# WAV files, short enough that a chase never drags. The output is committed;
# run this only to change a sound. Installs sox and bc when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v sox >/dev/null || ! command -v bc >/dev/null; then
    if [ "$(id -u)" -eq 0 ]; then apt-get install -y sox bc; else sudo apt-get install -y sox bc; fi
fi
out=resources/Sounds
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
S=(-r 22050 -b 16 -c 1)

# A shot: a burst of noise with a fast decay; pitch and length set the weapon.
shot() { # file length lowpass gain
    sox -n "${S[@]}" "$tmp/a.wav" synth "$2" brownnoise fade q 0.002 "$2" "$(echo "$2 * 0.9" | bc)"
    sox -n "${S[@]}" "$tmp/b.wav" synth 0.05 whitenoise fade q 0 0.05 0.05
    sox -m "$tmp/a.wav" "$tmp/b.wav" "${S[@]}" "$out/$1" lowpass "$3" gain -n "$4"
}
# A miss: a short whoosh of band-passed noise rising and falling.
whoosh() { # file length centre
    sox -n "${S[@]}" "$out/$1" synth "$2" pinknoise sinc "$(( $3 / 2 ))-$(( $3 * 2 ))" fade h "$(echo "$2 / 2" | bc -l)" "$2" "$(echo "$2 / 2" | bc -l)" gain -n -3
}
# A hit: the shot followed by a low thud.
hit() { # file length lowpass
    shot "$1.tmp.wav" "$2" "$3" -3
    sox -n "${S[@]}" "$tmp/thud.wav" synth 0.2 sine 70:40 fade q 0 0.2 0.18
    sox "$out/$1.tmp.wav" "$tmp/thud.wav" "$out/$1" gain -n -2
    rm -f "$out/$1.tmp.wav"
}

hit 9mmHit.wav 0.25 3500
shot 9mmMiss.wav 0.2 3500 -3 && sox "$out/9mmMiss.wav" "$tmp/w.wav" && whoosh ws.wav 0.3 1200 && sox "$tmp/w.wav" "$out/ws.wav" "$out/9mmMiss.wav" && rm "$out/ws.wav"
hit mgnmhit.wav 0.4 2200
shot mgnmmiss.wav 0.35 2200 -3 && sox "$out/mgnmmiss.wav" "$tmp/w.wav" && whoosh ws.wav 0.3 1000 && sox "$tmp/w.wav" "$out/ws.wav" "$out/mgnmmiss.wav" && rm "$out/ws.wav"
# The machine gun: a rattle of short shots.
shot one.wav 0.07 4000 -3 && sox "$out/one.wav" "$out/one.wav" "$out/one.wav" "$out/one.wav" "$out/one.wav" "$out/one.wav" "$tmp/burst.wav" && rm "$out/one.wav"
sox -n "${S[@]}" "$tmp/thud.wav" synth 0.2 sine 70:40 fade q 0 0.2 0.18
sox "$tmp/burst.wav" "$tmp/thud.wav" "$out/mghit.wav" gain -n -2
whoosh ws.wav 0.25 1400 && sox "$tmp/burst.wav" "$out/ws.wav" "$out/mgmiss.wav" gain -n -2 && rm "$out/ws.wav"
# The rocket: a rising hiss, then a long boom (or a hiss that fades away).
sox -n "${S[@]}" "$tmp/hiss.wav" synth 0.3 whitenoise sinc 2000-6000 fade q 0.05 0.3 0.05 gain -6
shot boom.wav 0.45 900 -1 && sox "$tmp/hiss.wav" "$out/boom.wav" "$out/rlHit.wav" gain -n -1 && rm "$out/boom.wav"
whoosh ws.wav 0.4 2500 && sox "$tmp/hiss.wav" "$out/ws.wav" "$out/rlMiss.wav" gain -n -2 && rm "$out/ws.wav"
# The cops' shots.
hit cophit.wav 0.3 3000
shot copmiss.wav 0.25 3000 -3 && sox "$out/copmiss.wav" "$tmp/w.wav" && whoosh ws.wav 0.3 1600 && sox "$tmp/w.wav" "$out/ws.wav" "$out/copmiss.wav" && rm "$out/ws.wav"
# The manager's chainsaw: a buzzing saw tooth, and his cans: a metallic clank.
sox -n "${S[@]}" "$out/csHit.wav" synth 0.7 sawtooth 95 tremolo 22 70 overdrive 10 lowpass 2500 fade q 0.02 0.7 0.15 gain -n -3
sox -n "${S[@]}" "$out/csmiss.wav" synth 0.5 sawtooth 80:60 tremolo 22 70 lowpass 1800 fade q 0.02 0.5 0.3 gain -n -4
sox -n "${S[@]}" "$out/canhit.wav" synth 0.35 sine 880 sine 1390 fade q 0 0.35 0.33 gain -n -3
whoosh ws.wav 0.3 900 && sox -n "${S[@]}" "$tmp/clat.wav" synth 0.2 sine 1200 fade q 0 0.2 0.19 gain -8 && sox "$out/ws.wav" "$tmp/clat.wav" "$out/canmiss.wav" gain -n -3 && rm "$out/ws.wav"
# Relief: a falling whistle.
sox -n "${S[@]}" "$out/Whew.wav" synth 0.6 sine 1400:500 fade h 0.05 0.6 0.25 gain -n -4
# The police siren: two rising and falling wails.
sox -n "${S[@]}" "$out/Police.wav" synth 1.2 sine 650:1150 synth 1.2 sine fmod 1.6 fade q 0.05 1.2 0.1 gain -n -4 || \
    sox -n "${S[@]}" "$out/Police.wav" synth 0.6 sine 650:1150 synth 0.6 sine 1150:650 repeat 0 gain -n -4
# The truck: a low engine that revs.
sox -n "${S[@]}" "$out/Truck.wav" synth 1.3 sawtooth 45:70 tremolo 16 50 lowpass 700 fade q 0.15 1.3 0.35 gain -n -3
# The till: a key clack, then a bell.
sox -n "${S[@]}" "$tmp/clack.wav" synth 0.06 whitenoise lowpass 3000 fade q 0 0.06 0.05 gain -6
sox -n "${S[@]}" "$tmp/bell.wav" synth 0.6 sine 2093 sine 2637 fade q 0 0.6 0.55 gain -n -6
sox "$tmp/clack.wav" "$tmp/bell.wav" "$out/cashreg.wav"
# The doctor: a friendly two-note chime.
sox -n "${S[@]}" "$tmp/n1.wav" synth 0.3 sine 660 fade q 0.01 0.3 0.25
sox -n "${S[@]}" "$tmp/n2.wav" synth 0.5 sine 880 fade q 0.01 0.5 0.45
sox "$tmp/n1.wav" "$tmp/n2.wav" "$out/Doctor.wav" gain -n -4

for f in "$out"/*.wav; do printf '%-14s %ss\n' "$(basename "$f")" "$(soxi -D "$f")"; done

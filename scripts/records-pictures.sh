#!/usr/bin/env bash
# The pictures of the daily ride, the ghost and the records in docs/, taken
# on a scratch preference file that a few sim rides fill first:
#   xvfb-run -a scripts/records-pictures.sh build/release/app/motolane docs
set -euo pipefail
bin=$(realpath "$1")
out=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefs="$work/prefs.sqlite"
day=2027-01-04
printf '0.5 press throttle\n' >"$work/fast.txt"
printf '0.8 press brake\n' >"$work/late.txt"
# Three days in a row of the daily ride, the last with two attempts.
for d in 2027-01-02 2027-01-03; do
  "$bin" sim --daily --date "$d" --seconds 90 --json --prefs "$prefs" >/dev/null
done
"$bin" sim --daily --date "$day" --seconds 90 --json --prefs "$prefs" >/dev/null
"$bin" sim --daily --date "$day" --seconds 90 --json --prefs "$prefs" --script "$work/fast.txt" >/dev/null
# A few more two-way rides in the snow for the ten best.
for seed in 11 12 13 14 15; do
  "$bin" sim --mode twoway --location snow --seed "$seed" --seconds 90 --json --prefs "$prefs" >/dev/null
done
shoot() {
  local name=$1 at=$2
  shift 2
  "$bin" play --date "$day" --prefs "$prefs" --screenshot "$work/$name.png" --at "$at" "$@" 2>/dev/null
  pngquant --force --skip-if-larger --quality 65-90 --output "$out/$name.png" "$work/$name.png" || cp "$work/$name.png" "$out/$name.png"
}
shoot menu-daily 4 --scene mainmenu
printf '0.3 tap records\n0.45 tap recordsmode\n0.6 tap recmode_twoway\n0.75 tap recordsplace\n0.9 tap recloc_snow\n' >"$work/records.txt"
shoot menu-records 2 --scene mainmenu --script "$work/records.txt"
shoot menu-records-phone 2 --scene mainmenu --script "$work/records.txt" --width 844 --height 390
printf '0.3 tap records\n0.6 tap recordsdays\n' >"$work/days.txt"
shoot menu-records-days 2 --scene mainmenu --script "$work/days.txt"
# The ghost of the day's best attempt, ahead of a ride on the brake.
shoot ghost-ahead 2.1 --daily --script "$work/late.txt"
# A ride that beats the day's ten: the result panel says so.
cp "$prefs" "$work/before.sqlite"
shoot result-new-record 45 --daily --script "$work/fast.txt"

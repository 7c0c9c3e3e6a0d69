#!/usr/bin/env bash
# Rides the seven seeded reference rides with a given binary and writes each
# ride's JSON summary and log into a folder, so two builds can be compared
# with cmp (or `scripts/seeded-rides.sh BIN DIR --compare REF`).
#   scripts/seeded-rides.sh build/release/app/motolane /tmp/rides-after
#   scripts/seeded-rides.sh build/release/app/motolane /tmp/after --compare /tmp/before
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(realpath "$1")
out=$2
reference=""
[ "${3:-}" = "--compare" ] && reference=$4
mkdir -p "$out"
rides=(
  "oneway|--mode oneway --seed 1"
  "twoway-desert|--mode twoway --location desert --seed 2"
  "timetrial-bike3|--mode timetrial --bike 3 --seed 3"
  "freeride-snow|--mode freeride --location snow --density 70 --seed 4"
  "police-rain|--mode police --location rain --seed 5"
  "oneway-scripted|--mode oneway --density 55 --bike 1 --seed 6 --script $here/rides/steady.txt"
  "twoway-every|--mode twoway --seed 7 --every 5 --script $here/rides/views.txt"
)
for ride in "${rides[@]}"; do
  name=${ride%%|*}
  flags=${ride#*|}
  prefs=$(mktemp -u "${TMPDIR:-/tmp}/seeded-XXXXXX.db")
  # shellcheck disable=SC2086
  "$bin" sim --seconds 40 --json --prefs "$prefs" --log "$out/$name.log" $flags >"$out/$name.json"
  rm -f "$prefs" "$prefs"-wal "$prefs"-shm
done
if [ -n "$reference" ]; then
  status=0
  for ride in "${rides[@]}"; do
    name=${ride%%|*}
    for kind in json log; do
      if ! cmp -s "$reference/$name.$kind" "$out/$name.$kind"; then
        echo "differs: $name.$kind"
        status=1
      fi
    done
  done
  [ "$status" -eq 0 ] && echo "seeded rides: all seven identical"
  exit "$status"
fi

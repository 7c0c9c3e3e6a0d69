#!/usr/bin/env bash
# Instructions a frame of the two heavy headless rides, counted by callgrind
# (the counts do not depend on the machine's load, unlike timings), beside
# the target. Start-up is included, spread over the 36,000 frames.
#   scripts/bench-instructions.sh build/release/app/motolane
set -euo pipefail
bin=$(realpath "$1")
target=45000
work=$(mktemp -d "${TMPDIR:-/tmp}/motolane-instructions-XXXXXX")
trap 'rm -rf "$work"' EXIT
printf '0 tilt 1\n' >"$work/tilt.txt"
rides=(
  "heavy free ride, seed 0, tilting|--seed 0 --script $work/tilt.txt"
  "the benchmark's own ride, seed 7|--seed 7"
)
printf '%-34s %12s %8s\n' "instructions a frame" "counted" "target"
for ride in "${rides[@]}"; do
  name=${ride%%|*}
  flags=${ride#*|}
  # shellcheck disable=SC2086
  valgrind --tool=callgrind --callgrind-out-file="$work/out" "$bin" sim --mode freeride --density 100 \
    --seconds 600 --json --prefs "$work/prefs.db" $flags >/dev/null 2>"$work/err"
  rm -f "$work"/prefs.db*
  total=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/err")
  printf '%-34s %12s %8s\n' "$name" "$((total / 36000))" "<= $target"
done

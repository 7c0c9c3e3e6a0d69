#!/usr/bin/env bash
# The window's benchmarks, run by ./test --bench: the time to the first frame
# of `play` (with its breakdown) and the frame times of a heavy two-way ride at
# 1280x720 with Mesa's software renderer on 2 threads and on its default
# count, with the scene's size chosen from the frame times and held at full
# size (what drawing alone costs). Needs a display: a virtual one when there is none.
#   scripts/bench-screen.sh build/release/app/motolane
set -euo pipefail
game=$(realpath "$1")
if [ -z "${DISPLAY:-}" ] && [ "${BENCH_SCREEN_INNER:-}" = "" ]; then
  exec env BENCH_SCREEN_INNER=1 xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi
# Saved progress, log and caches of these runs stay apart from the player's own.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache"

# The first run finds no saved progress, no font atlas and no compiled
# shaders (Mesa keeps those in the cache folder too); the next ones are a
# returning player's starts.
first_frame() {
  "$game" play --prefs "$scratch/prefs.sqlite" --bench-frames 1 2>/dev/null | grep "first frame" | sed "s/^bench: /$1: /"
}
echo "== first frame of play (targets: first start <= 400 ms, a returning start <= 100 ms)"
first_frame "first start"
for run in 1 2 3 4 5; do first_frame "start $run"; done

ride() {
  local name=$1
  shift
  "$game" play --prefs "$scratch/prefs-ride.sqlite" --mode twoway --density 100 --bench-frames 600 "$@" 2>/dev/null |
    grep -v "first frame" | sed "s/^bench: /$name: /"
}
echo "== heavy two-way ride, 1280x720, 600 frames"
LP_NUM_THREADS=2 ride "2 threads"
ride "default threads ($(nproc))"
echo "== the same with the scene held at full size"
LP_NUM_THREADS=2 ride "2 threads, full size" --scene-scale 1
ride "default threads ($(nproc)), full size" --scene-scale 1

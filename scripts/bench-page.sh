#!/usr/bin/env bash
# The page's size gzipped and its first frame in headless Chromium; the site
# folder is the web build's (build/web/site).
#   scripts/bench-page.sh build/web/site
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
node "$here/../bench/page-start.mjs" "$1"

#!/usr/bin/env bash
# The browser build and its tests, sourced by ./run (--web) and ./test.

# Debian's emscripten runs its tools on node and needs Debian's node modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

# build/web: the game for the page (build/web/site, ready to serve) and the
# headless command line for node (build/web/app/web/motolane-node.js).
build_web() {
  emcmake cmake --preset web >/dev/null
  cmake --build --preset web -j "$(nproc)"
}

# playwright-core at the version package-lock.json pins, installed (npm ci)
# only when missing or another version.
ensure_web_test_packages() {
  local pinned
  pinned='const lock = require("./web/package-lock.json").packages["node_modules/playwright-core"].version;
          const have = require("./web/node_modules/playwright-core/package.json").version;
          process.exit(lock === have ? 0 : 1);'
  if ! node -e "$pinned" 2>/dev/null; then
    (cd web && npm ci --no-audit --no-fund --loglevel=error)
  fi
}

# The page tests in Chromium; the native game (for the sim comparison) is $1.
test_web() {
  ensure_web_test_packages
  MOTOLANE_NATIVE="$1" node --test web/tests/
}

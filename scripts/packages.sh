#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when missing.
# Sourced by ./run and ./test; call ensure_packages with the groups wanted.

# Compilers, build tools, and the libraries the game itself links.
BUILD_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsqlite3-dev        # the preference store
  nlohmann-json3-dev    # the JSON summaries of headless runs
  libcli11-dev          # the command line
  libcpp-httplib-dev    # motolane serve: HTTP
  libpqxx-dev           # motolane serve: PostgreSQL storage
  libssl-dev            # motolane serve: token hashes and random tokens
)
# The fuzz harnesses: clang's libFuzzer and sanitizer runtimes.
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
# What the tests and benchmarks add.
TEST_PACKAGES=(
  googletest libgtest-dev                # unit and scene tests
  libbenchmark-dev                       # ./test --bench
  libbullet-dev                          # the reference broad phase the physics benchmark compares with
  clang                                  # ./test builds with clang as well, so both compilers stay warning-free
  postgresql-15                          # the server tests start a scratch PostgreSQL cluster
  fonttools                              # the page's fonts cut to the game's characters, and their test
  valgrind                               # ./test --bench counts a frame's instructions with callgrind
)
# The desktop window, renderer, sound and font.
DESKTOP_PACKAGES=(
  libglfw3-dev libgles-dev libegl-dev libopenal-dev libstb-dev fonts-dejavu-core
)
# The browser game and its tests: Debian's emscripten (WebAssembly, WebGL 2,
# OpenAL over Web Audio), Chromium for the page tests, clang for the native
# side of the WebAssembly benchmark, Python's static server for ./run --web.
WEB_PACKAGES=(
  emscripten chromium clang python3
  fonttools             # cuts the page's fonts to the characters the game draws
)
# node and npm for the page tests, from Debian unless a node of another
# source (which brings its own npm) is already there.
NODE_PACKAGES=(nodejs npm)
# Locale data, so the number-format tests can run under a German locale.
LOCALE_PACKAGES=(locales)
# The install test: checks of the desktop entry and the metainfo, and
# dpkg-shlibdeps for the .deb's dependencies.
INSTALL_TEST_PACKAGES=(desktop-file-utils appstream dpkg-dev)
# A virtual display with Mesa's software renderer for the screenshot tests.
SCREEN_TEST_PACKAGES=(
  xvfb xauth libgl1-mesa-dri libegl-mesa0
)

missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || printf '%s\n' "$p"
  done
}

ensure_packages() {
  local wanted=() group
  for group in "$@"; do
    local -n list="$group"
    wanted+=("${list[@]}")
  done
  mapfile -t missing < <(missing_packages "${wanted[@]}")
  [ "${#missing[@]}" -eq 0 ] && return 0
  echo "Installing missing Debian packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root (or sudo) to install: ${missing[*]}" >&2; return 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

ensure_node() {
  command -v node >/dev/null && command -v npm >/dev/null && return 0
  ensure_packages NODE_PACKAGES
}

# The number-format tests switch to de_DE.UTF-8; make it exist when we may.
ensure_test_locale() {
  locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return 0
  [ "$(id -u)" -eq 0 ] || return 0
  localedef -i de_DE -f UTF-8 de_DE.UTF-8 2>/dev/null || true
}

#!/usr/bin/env bash
# Installs the built game into a scratch prefix as a player's system would,
# checks its desktop entry and metainfo, starts the installed binary from
# another folder under a virtual display and takes a picture, checks that a
# moved copy reads its files from inside itself, then builds the .deb,
# unpacks it and starts that copy too.
#   scripts/install-test.sh build/release
set -euo pipefail
build=$(realpath "${1:-build/release}")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
screen=()
[ -z "${DISPLAY:-}" ] && screen=(xvfb-run -a -s "-screen 0 1280x720x24")

fail() { echo "install test: $*" >&2; exit 1; }

# A picture of a ride from the binary at $1, started in a folder of its own.
picture() {
  local binary=$1 shot=$2
  mkdir -p "$scratch/elsewhere"
  (cd "$scratch/elsewhere" && "${screen[@]}" "$binary" play --screenshot "$shot" --at 1 \
    --prefs "$scratch/prefs-$RANDOM.sqlite" --log "$shot.log" >/dev/null 2>&1) || fail "$binary did not start"
  [ "$(stat -c %s "$shot")" -gt 20000 ] || fail "$shot is missing or blank"
  grep -q "cannot read the font" "$shot.log" && fail "$binary found no fonts"
  return 0
}

prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/motolane share/motolane/fonts/DejaVuSans.ttf share/motolane/fonts/DejaVuSans-Bold.ttf \
         share/applications/org.motolane.motolane.desktop share/metainfo/org.motolane.motolane.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.motolane.motolane.svg; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done
desktop-file-validate "$prefix/share/applications/org.motolane.motolane.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.motolane.motolane.metainfo.xml" >/dev/null ||
  appstreamcli validate --no-net "$prefix/share/metainfo/org.motolane.motolane.metainfo.xml"
picture "$prefix/bin/motolane" "$scratch/installed.png"
echo "installed copy: starts from another folder and draws"

# A moved prefix must look inside itself: spoil its own font and the game says so.
mv "$prefix" "$scratch/moved"
: >"$scratch/moved/share/motolane/fonts/DejaVuSans.ttf"
(cd "$scratch" && "${screen[@]}" "$scratch/moved/bin/motolane" play --screenshot "$scratch/moved.png" --at 0.5 \
  --prefs "$scratch/prefs-moved.sqlite" --log "$scratch/moved.log" >/dev/null 2>&1) || true
grep -q "cannot read the font $scratch/moved/share/motolane/fonts/DejaVuSans.ttf" "$scratch/moved.log" ||
  fail "a moved copy did not read its fonts from inside itself"
echo "moved copy: reads its own files"

(cd "$build" && cpack -G DEB >/dev/null) || fail "cpack could not build the .deb"
deb=$build/motolane.deb
[ -f "$deb" ] || fail "no $deb"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libglfw3 libopenal1 libsqlite3-0 libegl1; do
  case "$depends" in *"$lib"*) ;; *) fail "the .deb does not depend on $lib: $depends" ;; esac
done
dpkg-deb -x "$deb" "$scratch/deb"
picture "$scratch/deb/usr/bin/motolane" "$scratch/deb.png"
echo "the .deb: depends on $depends; its copy starts and draws"

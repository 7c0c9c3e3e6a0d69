#!/usr/bin/env bash
# Cuts the game's two DejaVu faces down to the characters it draws (the set
# FontSet::characterSet bakes; anything else is drawn as '?'), so the page
# carries tens of kilobytes of font instead of more than a megabyte.
# Hinting goes too: the glyphs are rendered from their outlines as distance
# fields, which never read it. FontSubsetTest checks that the cut faces bake
# exactly what the whole ones do.
#   scripts/cut-fonts.sh /usr/share/fonts/truetype/dejavu build/web/fonts
set -euo pipefail
from=$1
to=$2
unicodes="U+0020-007E,U+00A0-00FF,U+2013,U+2014,U+2018,U+2019,U+201C,U+201D,U+2022,U+2026,U+20AC"
unicodes+=",U+2190-2193,U+2605,U+2713,U+266A,U+25B6,U+25C0,U+25B2,U+25BC,U+FFFD"
mkdir -p "$to"
for face in DejaVuSans DejaVuSans-Bold; do
  pyftsubset "$from/$face.ttf" --unicodes="$unicodes" --output-file="$to/$face.ttf.part" \
    --no-hinting --layout-features='*' --notdef-outline
  mv "$to/$face.ttf.part" "$to/$face.ttf"
done

#!/bin/sh
# Remakes the web page's fonts: DejaVu Sans and DejaVu Sans Bold (Debian fonts-dejavu-core), cut to
# Latin-1 and the few typographic marks clues use, without hinting or layout tables, as WOFF. The
# copyright and licence entries of the fonts' name tables are kept. Needs python3-fonttools.
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
chars="U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-201E,U+2022,U+2026,U+2713"
for pair in "DejaVuSans PageSans" "DejaVuSans-Bold PageSans-Bold"; do
  set -- $pair
  /usr/bin/python3 -m fontTools.subset "/usr/share/fonts/truetype/dejavu/$1.ttf" --unicodes="$chars" \
    --flavor=woff --layout-features='' --no-hinting --name-IDs='0,1,2,3,4,5,6,13,14' \
    --output-file="$here/$2.woff"
done

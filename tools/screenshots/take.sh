#!/usr/bin/env bash
# Makes the README's pictures: the editor with a word search and a crossword open, the generator
# with a built puzzle, a rendered page of each kind, and the web page of each kind in chromium. The window pictures are taken under a
# virtual display of their own, so a desktop is neither needed nor disturbed.
#   take.sh BUILD_DIR OUT_DIR
set -euo pipefail
build="$1"
out="$2"
tool="$build/tools/puzzletool/puzzletool"
limit=$((200 * 1024))

work="$(mktemp -d /tmp/screenshots-XXXXXX)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# The same documents every time: the tool's random sequence starts afresh for each document.
"$tool" wordsearch -o "$work/animals.pzl" --size 12x12 --down some --diag some --reverse some \
  --title "Animals" badger beaver donkey ferret giraffe hamster horse otter rabbit squirrel tiger zebra
"$tool" crossword -o "$work/mixed.xwd" --size 10x12 --title "Mixed Bag" \
  --box "1,1,6,across,A king's fortified home,CASTLE" \
  --box "1,5,6,across,Save from danger,RESCUE" \
  --box "4,8,5,across,Fruit of the vine,GRAPE" \
  --box "4,12,6,across,Long yellow fruit,BANANA" \
  --box "1,1,5,down,Seat with a back,CHAIR" \
  --box "3,1,5,down,Road markers,SIGNS" \
  --box "6,1,5,down,Bird of prey,EAGLE" \
  --box "5,5,8,down,Keeps the rain off,UMBRELLA"
printf '%s\t%s\n' \
  GREENHOUSE "Glass home for tender plants" VEGETABLES "Grown for the kitchen" SPADE "Tool for digging" \
  TULIP "Spring bulb flower" HEDGE "Row of bushes" ROSE "Thorny bloom" PATH "Way between the beds" \
  POND "Home of the frogs" DAISY "White petals, yellow heart" TROWEL "Small hand tool" \
  LAWN "Grass to mow" > "$work/garden.txt"
"$tool" generate "$work/garden.txt" -o "$work/garden.qg3" --title "In the Garden" >/dev/null

# The pages as printed for the solver: without the answers.
"$tool" render "$work/animals.pzl" -o "$out/wordsearch-page.png" --dpi 144 --no-answers
"$tool" render "$work/mixed.xwd" -o "$out/crossword-page.png" --dpi 144 --no-answers

# The web pages, partly solved, in the browser; puppeteer-core comes from the npm registry into the
# build tree, where the tests put it.
"$tool" export "$work/animals.pzl" -o "$work/animals.html"
"$tool" export "$work/mixed.xwd" -o "$work/mixed.html"
modules="$build/npm/web-pages"
if [ ! -f "$modules/node_modules/puppeteer-core/package.json" ]; then
  npm install --no-save --no-package-lock --no-audit --no-fund --prefix "$modules" puppeteer-core@23.11.1 >/dev/null
fi
node "$(dirname "$0")/webpages.mjs" "$modules" "$work/mixed.html" "$work/animals.html" "$out"

shoot() {
  # -a takes a free display number; the screen is as large as the windows need, 96 dots per inch.
  # A window that waits for an answer after all fails the run rather than hanging it.
  timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96 -nolisten tcp" "$@"
}
shoot "$build/tools/screenshots/screenshot_editor" "$out/editor.png" "$work/animals.pzl" "$work/mixed.xwd"
shoot "$build/tools/screenshots/screenshot_generator" "$out/generator.png" "$work/garden.qg3"

for picture in editor generator wordsearch-page crossword-page wordsearch-web crossword-web; do
  size=$(stat -c %s "$out/$picture.png")
  if [ "$size" -gt "$limit" ]; then
    echo "$out/$picture.png is $size bytes, more than $limit" >&2
    exit 1
  fi
  echo "$out/$picture.png ($size bytes)"
done

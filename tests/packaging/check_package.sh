#!/usr/bin/env bash
# The suite as Debian installs it.
#   check_package.sh manuals BUILD_DIR VERSION
#       every program answers --version with the suite's version, without a display; the manual
#       pages render without a warning, and puzzletool(1) has a section for every command that
#       puzzletool --help lists, naming every option of that command's --help.
#   check_package.sh completion BUILD_DIR
#       the bash completion, in a bash with bash-completion loaded, completes commands, options,
#       option values and file names by extension.
#   check_package.sh metainfo BUILD_DIR VERSION
#       the AppStream metadata validates without an error or a warning, with the suite's version
#       and screenshots of docs/screenshots.
#   check_package.sh package BUILD_DIR FIXTURES_DIR VERSION
#       cpack makes the .deb of BUILD_DIR, lintian finds no error in it, apt-get installs it (as
#       root, without recommendations), the programs run from /usr/bin, gio and GNOME's thumbnailer
#       factory know the suite's files, and apt-get purge leaves no file behind. The package is
#       removed whatever happens; a suite already installed on the machine is not touched.
set -uo pipefail
# Manual pages and sorted lists read the same in any locale.
export LC_ALL=C

mode=${1:?mode} build=${2:?build folder}
# shellcheck source=tests/install/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../install/checks.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/suite-package-check.XXXXXX")
installed_by_us=
cleanup() {
  if [ -n "$installed_by_us" ]; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=60 puzzle-suite >>"$work/purge.log" 2>&1 ||
      { cat "$work/purge.log"; echo "FAIL: could not purge puzzle-suite"; }
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
# Every step is bounded (apt's lock wait, the thumbnailer) well within the test's time limit, so
# the package is purged before CTest would have to kill the test.

tool="$build/tools/puzzletool/puzzletool"
man_dir="$build/packaging/man"

# The commands that puzzletool --help lists, one a line.
tool_commands() {
  "$tool" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z]\+\) .*/\1/p'
}

# The lines of COMPREPLY, sorted, that the completion gives for LINE (completed at its end) in the
# folder $work/files.
complete_line() {
  (
    cd "$work/files" || exit 1
    # shellcheck disable=SC1091
    source /usr/share/bash-completion/bash_completion
    # shellcheck disable=SC1090
    source "$build/packaging/completion/puzzletool"
    COMP_LINE="$1"
    COMP_POINT=${#COMP_LINE}
    read -ra COMP_WORDS <<<"$COMP_LINE"
    [[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _puzzletool puzzletool "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
  )
}

case "$mode" in
manuals)
  need man man-db
  version=${3:?version}
  for program in puzzle/puzzle quillgrove/quillgrove tools/puzzletool/puzzletool; do
    name=${program##*/}
    got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$build/$program" --version 2>&1)
    [ "$got" = "$name $version" ] || fail "$name --version: '$got', not '$name $version'"
    zgrep -qF "\"puzzle\\-suite $version\"" "$man_dir/$name.1.gz" || fail "$name(1) does not give the version $version"
  done
  for page in puzzle quillgrove puzzletool; do
    file="$man_dir/$page.1.gz"
    [ -f "$file" ] || { fail "$file was not made"; continue; }
    MANWIDTH=80 man --warnings -l "$file" >"$work/$page.txt" 2>"$work/$page.err" || fail "man -l $page.1.gz failed"
    [ -s "$work/$page.err" ] && fail "man warns about $page(1): $(cat "$work/$page.err")"
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS "SEE ALSO"; do
      grep -q "^$section" "$work/$page.txt" || fail "$page(1) has no $section section"
    done
    grep -q -- "--version" "$work/$page.txt" || fail "$page(1) does not name --version"
  done
  grep -q "^EXIT STATUS" "$work/puzzletool.txt" || fail "puzzletool(1) has no EXIT STATUS section"
  # Every command of the tool, with every option its own help names, and examples.
  commands=$(tool_commands)
  [ -n "$commands" ] || fail "puzzletool --help lists no commands"
  for command in $commands; do
    section=$(sed -n "/^   $command\$/,/^   [a-z]\+\$\|^[A-Z]/p" "$work/puzzletool.txt")
    [ -n "$section" ] || { fail "puzzletool(1) has no section for $command"; continue; }
    for option in $("$tool" "$command" --help | sed -n '/^Options:/,/^$/p' | grep -o -- '--[a-z-]\+' | sort -u); do
      grep -q -- "$option" <<<"$section" || fail "puzzletool(1): $command does not name $option"
    done
    grep -q "Examples:" <<<"$section" || fail "puzzletool(1): $command has no examples"
  done
  finish
  ;;

completion)
  [ -f /usr/share/bash-completion/bash_completion ] ||
    { echo "FAIL: bash-completion is not installed (./run test installs it)"; exit 1; }
  mkdir -p "$work/files/folder"
  for f in a.pzl b.xwd c.qg3 words.txt page.pdf old.ipuz old.puz notes.md; do : >"$work/files/$f"; done
  while IFS='|' read -r line want; do
    got=$(complete_line "$line")
    [ "$got" = "$want" ] || fail "completing '$line': '$got', not '$want'"
  done <<'CASES'
puzzletool |--help --version -h crossword export generate import info render wordsearch
puzzletool re|render
puzzletool render --key|--key --key-only --keys-last
puzzletool render |a.pzl b.xwd c.qg3 folder
puzzletool render a.pzl -o |folder page.pdf
puzzletool render a.pzl --format p|pdf png
puzzletool render a.pzl --paper |a4 letter
puzzletool render c.qg3 --layout |one two
puzzletool render a.pzl --dpi |
puzzletool wordsearch --reverse |many none some
puzzletool wordsearch --s|--size
puzzletool generate |folder words.txt
puzzletool import |folder old.ipuz old.puz
puzzletool import old.puz --output |b.xwd folder
puzzletool export b.xwd -o |b.xwd folder old.ipuz old.puz
puzzletool info |a.pzl b.xwd c.qg3 folder
CASES
  # What the completion offers comes from the help texts: every option they list must be one the
  # command takes.
  for command in $(tool_commands); do
    for option in $("$tool" "$command" --help | sed -n '/^Options:/,/^$/s/^  \(-.*\)   .*/\1/p' | grep -o -- '-[-a-z]\+'); do
      out=$("$tool" "$command" "$option" 2>&1 </dev/null)
      [[ $out == *"unknown option"* ]] &&
        fail "puzzletool $command --help lists $option, which the command does not take"
    done
  done
  finish
  ;;

metainfo)
  need appstreamcli appstream
  version=${3:?version}
  files=("$build"/packaging/metainfo/*.metainfo.xml)
  [ ${#files[@]} -eq 2 ] || fail "expected the metadata of two programs, found ${#files[@]}"
  for file in "${files[@]}"; do
    out=$(appstreamcli validate --no-net --no-color "$file" 2>&1) || fail "appstreamcli validate $(basename "$file"): $out"
    grep -q '^ *[EW]: ' <<<"$out" && fail "appstreamcli validate $(basename "$file"): $out"
    grep -q "<release version=\"$version\" date=\"" "$file" || fail "$(basename "$file") does not give release $version"
    # The screenshots are the README's, published under the homepage.
    for image in $(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "$file"); do
      [ -f "$(dirname "$0")/../../docs/screenshots/$image" ] || fail "$(basename "$file"): $image is not in docs/screenshots"
    done
  done
  finish
  ;;

package)
  fixtures=${3:?fixtures} version=${4:?version}
  need cpack cmake
  need lintian lintian
  need apt-get apt
  need gio libglib2.0-bin
  need bwrap bubblewrap
  need compare imagemagick
  [ -x /usr/bin/python3 ] || need python3 python3
  /usr/bin/python3 -c 'import gi; gi.require_version("GnomeDesktop", "3.0")' 2>/dev/null ||
    { echo "FAIL: GNOME's thumbnailer factory is not installed: install gir1.2-gnomedesktop-3.0, gnome-desktop3-data and python3-gi (./run test installs them)"; exit 1; }
  [ "$(id -u)" -eq 0 ] || { echo "FAIL: installing the package needs root (CI runs the tests as root)"; exit 1; }
  if [[ $(dpkg-query -W -f='${Status}' puzzle-suite 2>/dev/null) == *" installed" ]]; then
    echo "FAIL: puzzle-suite is already installed on this machine; this test installs and purges its own"
    exit 1
  fi

  # The package of this build tree.
  if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    fail "cpack"
    finish
  fi
  debs=("$work"/package/puzzle-suite_"$version"_*.deb)
  deb=${debs[0]}
  [ -f "$deb" ] || deb=
  [ -n "$deb" ] || { cat "$work/cpack.log"; fail "cpack made no puzzle-suite_${version}_*.deb"; finish; }
  lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian finds errors"; }
  grep '^W: ' "$work/lintian.log"
  depends=$(dpkg-deb -f "$deb" Depends)
  [[ $depends == *fonts-liberation2* ]] || fail "the package does not depend on fonts-liberation2: $depends"
  [[ $depends == *libqt6gui6* ]] || fail "the package's dependencies were not worked out from the programs: $depends"
  control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t)
  for script in preinst postinst prerm postrm; do
    grep -qx "\./$script" <<<"$control" && fail "the package has a $script script"
  done

  installed_by_us=yes
  if ! DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=60 "$deb" \
    >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    fail "apt-get install $deb"
    finish
  fi
  dpkg-query -L puzzle-suite >"$work/files.list"

  for program in puzzle quillgrove puzzletool; do
    got=$(env -u DISPLAY -u WAYLAND_DISPLAY "/usr/bin/$program" --version 2>&1)
    [ "$got" = "$program $version" ] || fail "/usr/bin/$program --version: $got"
  done
  mkdir -p "$work/files"
  cp "$fixtures/wordsearch/pond.pzl" "$fixtures/crossword/small.xwd" "$fixtures/quillgrove/pets.qg3" "$work/files/"
  if /usr/bin/puzzletool render "$work/files/small.xwd" -o "$work/small.png" 2>"$work/render.log"; then
    [ "$(od -An -tx1 -N8 "$work/small.png" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "puzzletool render wrote no PNG"
  else
    fail "/usr/bin/puzzletool render: $(cat "$work/render.log")"
  fi
  MANWIDTH=80 man --warnings puzzletool >/dev/null 2>"$work/man.err" || fail "man puzzletool finds no page"
  [ -s "$work/man.err" ] && fail "man puzzletool: $(cat "$work/man.err")"
  bash -c 'source /usr/share/bash-completion/bash_completion && __load_completion puzzletool && complete -p puzzletool' \
    >/dev/null 2>&1 || fail "bash-completion does not load the completion of puzzletool"
  for doc in copyright changelog.gz; do
    [ -f "/usr/share/doc/puzzle-suite/$doc" ] || fail "/usr/share/doc/puzzle-suite/$doc is not installed"
  done
  [ "$(ls /usr/share/metainfo/*.metainfo.xml | xargs grep -l '<binary>\(puzzle\|quillgrove\)</binary>' | wc -l)" -eq 2 ] ||
    fail "the AppStream metadata of both programs is not in /usr/share/metainfo"

  # As the desktop sees the files: their types, and GNOME's thumbnails, made in its sandbox, of
  # the pages puzzletool paints outside it (the same fonts included).
  export XDG_DATA_HOME="$work/data-home" XDG_CONFIG_HOME="$work/config-home" XDG_CACHE_HOME="$work/cache-home"
  unset XDG_DATA_DIRS
  for check in "pond.pzl application/x-brambly-wordsearch puzzle.desktop" \
    "small.xwd application/x-brambly-crossword puzzle.desktop" \
    "pets.qg3 application/x-quillgrove quillgrove.desktop"; do
    read -r name type desktop <<<"$check"
    got=$(gio info -a standard::content-type "$work/files/$name" | sed -n 's/^ *standard::content-type: //p')
    [ "$got" = "$type" ] || fail "gio info $name: '$got', not $type"
    default=$(gio mime "$type" 2>/dev/null | sed -n 1p)
    [[ $default == *": $desktop" ]] || fail "gio mime $type: '$default', not $desktop"
  done
  args=()
  for name in pond.pzl small.xwd pets.qg3; do args+=("$work/files/$name" "$work/${name%.*}-thumbnail.png"); done
  # The factory warns on standard error when a thumbnailer leaves files in its sandbox: as where
  # no session gives a runtime folder, which Qt would otherwise make in the sandbox's /tmp.
  if ! env -u XDG_RUNTIME_DIR HOME="$work" timeout 120 /usr/bin/python3 "$(dirname "$0")/thumbnail.py" "${args[@]}" >"$work/thumbnail.log" 2>&1; then
    cat "$work/thumbnail.log"
    fail "GNOME's thumbnailer factory"
  fi
  grep -i "warning\|critical" "$work/thumbnail.log" && fail "GNOME's thumbnailer factory warns"
  for name in pond.pzl small.xwd pets.qg3; do
    thumbnail="$work/${name%.*}-thumbnail.png" page="$work/${name%.*}-page.png"
    [ -f "$thumbnail" ] || continue
    /usr/bin/puzzletool render --size 256 --format png "$work/files/$name" -o "$page" || { fail "render $name"; continue; }
    size=$(identify -format '%wx%h' "$page")
    [ "$(identify -format '%wx%h' "$thumbnail")" = "$size" ] || { fail "$name: the thumbnail is not the page's size $size"; continue; }
    differ=$(compare -metric AE -fuzz 10% "$thumbnail" "$page" null: 2>&1)
    pixels=$((${size%x*} * ${size#*x}))
    echo "$name: the thumbnail differs from the page in $differ of $pixels pixels"
    [ "${differ%.*}" -le $((pixels / 200)) ] 2>/dev/null ||
      fail "$name: the thumbnail differs from the page in $differ of $pixels pixels (see the fonts in the sandbox)"
  done

  # Purged, nothing of the suite is left, nor in the caches that the triggers rebuilt.
  if DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=60 puzzle-suite >"$work/purge.log" 2>&1; then
    installed_by_us=
  else
    cat "$work/purge.log"
    fail "apt-get purge puzzle-suite"
  fi
  while read -r path; do
    [ -d "$path" ] && continue
    [ -e "$path" ] || [ -L "$path" ] && fail "purged, $path is still there"
  done <"$work/files.list"
  for folder in /usr/share/puzzle /usr/share/quillgrove /usr/share/doc/puzzle-suite; do
    [ -e "$folder" ] && fail "purged, $folder is still there"
  done
  ls /usr/share/mime/application/x-brambly-* /usr/share/mime/application/x-quillgrove.xml >/dev/null 2>&1 &&
    fail "purged, the MIME database still has the suite's types"
  grep -q 'puzzle.desktop\|quillgrove.desktop' /usr/share/applications/mimeinfo.cache 2>/dev/null &&
    fail "purged, the desktop database still names the suite's entries"
  finish
  ;;

*)
  echo "unknown mode $mode" >&2
  exit 2
  ;;
esac

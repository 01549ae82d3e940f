#!/usr/bin/env bash
# The suite installed into a fresh prefix, checked as a desktop reads it.
#   check_install.sh install BUILD_DIR PREFIX
#       cmake --install into PREFIX (emptied first), then update-mime-database and
#       update-desktop-database on it, as docs/installing.md tells a user to do.
#   check_install.sh entries BUILD_DIR PREFIX FIXTURES_DIR
#       both desktop entries pass desktop-file-validate without a word, start the installed
#       programs by their absolute paths, and open their file types; the icons are there in every
#       size, drawn without live text; the thumbnailer names the installed puzzletool; the
#       generator's own files are in share/quillgrove; the manual pages, the completion, the
#       metadata and the copyright and changelog are there.
#   check_install.sh types BUILD_DIR PREFIX FIXTURES_DIR
#       gio names the types of a crossword, a word search, a generator file and a real X Window
#       Dump (made with xwd under Xvfb) rightly, with PREFIX/share first and last among the data
#       folders.
#   check_install.sh thumbnails BUILD_DIR PREFIX FIXTURES_DIR
#       tumblerd on a private session bus caches a thumbnail of each of our types through the
#       installed thumbnailer, and never hands it a real X Window Dump named .xwd.
# PREFIX/bin is never put on PATH: the associations must work without it.
set -uo pipefail

mode=${1:?mode} build=${2:?build folder} prefix=${3:?prefix}
fixtures=${4:-}
# shellcheck source=tests/install/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/suite-install-check.XXXXXX")
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Nothing of the user's own desktop settings may count: empty home data and config folders.
export XDG_DATA_HOME="$work/data-home" XDG_CONFIG_HOME="$work/config-home"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
case ":$PATH:" in
*":$prefix/bin:"*) PATH=$(echo ":$PATH:" | sed "s|:$prefix/bin:|:|g; s|^:||; s|:$||") ;;
esac

# A real X Window Dump in FILE, from a virtual display of our own on a free display number.
screen_dump() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 160x120x24 >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  display=$(head -1 "$work/display")
  if [ -z "$display" ]; then
    cat "$work/xvfb.log"
    fail "Xvfb did not start"
    finish
  fi
  xwd -root -silent -display ":$display" -out "$1" || fail "xwd -root on :$display"
}

# One file of each of our types, from the fixtures, in $files.
fixture_files() {
  files="$work/files"
  mkdir -p "$files"
  cp "$fixtures/crossword/small.xwd" "$files/crossword.xwd"
  cp "$fixtures/wordsearch/pond.pzl" "$files/pond.pzl"
  cp "$fixtures/quillgrove/pets.qg3" "$files/pets.qg3"
}

# The content type gio gives FILE with the data folders DIRS.
content_type() {
  XDG_DATA_DIRS="$1" gio info -a standard::content-type "$2" 2>>"$work/gio.log" |
    sed -n 's/^ *standard::content-type: //p'
}

case "$mode" in
install)
  need cmake cmake
  need update-mime-database shared-mime-info
  need update-desktop-database desktop-file-utils
  rm -rf "$prefix"
  if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    fail "cmake --install into $prefix"
    finish
  fi
  # As a user with this prefix among the data folders runs it (else it only says that it is not).
  out=$(XDG_DATA_DIRS="$prefix/share:/usr/local/share:/usr/share" update-mime-database "$prefix/share/mime" 2>&1) ||
    fail "update-mime-database: $out"
  [ -z "$out" ] || fail "update-mime-database has something to say: $out"
  out=$(update-desktop-database "$prefix/share/applications" 2>&1) || fail "update-desktop-database: $out"
  [ -z "$out" ] || fail "update-desktop-database has something to say: $out"
  finish
  ;;

entries)
  need desktop-file-validate desktop-file-utils
  need gio libglib2.0-bin
  apps="$prefix/share/applications"
  icons="$prefix/share/icons/hicolor"
  # program, its desktop entry, its icon, its file types with their icons
  for entry in \
    "puzzle puzzle.desktop puzzle application/x-brambly-wordsearch application/x-brambly-crossword" \
    "quillgrove quillgrove.desktop quillgrove application/x-quillgrove"; do
    read -r program desktop icon types <<<"$entry"
    file="$apps/$desktop"
    [ -f "$file" ] || { fail "$file is not installed"; continue; }
    out=$(desktop-file-validate "$file" 2>&1) || fail "desktop-file-validate $desktop failed"
    [ -z "$out" ] || fail "desktop-file-validate $desktop: $out"
    # The prefix has a blank, so the path comes in double quotes.
    exec_line=$(sed -n 's/^Exec=//p' "$file")
    [ "$exec_line" = "\"$prefix/bin/$program\" %f" ] ||
      fail "$desktop: Exec=$exec_line, not the installed program $prefix/bin/$program"
    [ -x "$prefix/bin/$program" ] || fail "$prefix/bin/$program is not an installed program"
    [ "$(sed -n 's/^Icon=//p' "$file")" = "$icon" ] || fail "$desktop: Icon is not $icon"
    listed=$(sed -n 's/^MimeType=//p' "$file")
    for type in $types; do
      case ";$listed" in *";$type;"*) ;; *) fail "$desktop does not open $type" ;; esac
      grep -q "^$type=.*$desktop" "$apps/mimeinfo.cache" 2>/dev/null ||
        fail "update-desktop-database did not list $desktop for $type"
      [ -f "$prefix/share/mime/${type}.xml" ] || fail "update-mime-database did not take up $type"
      default=$(XDG_DATA_DIRS="$prefix/share:/usr/share" gio mime "$type" 2>>"$work/gio.log" | head -1)
      case "$default" in *"$desktop"*) ;; *) fail "gio mime $type: $default" ;; esac
    done
    # The icons: the scalable one, drawn in outlines, and each PNG size as large as its folder says.
    pictures=("apps $icon")
    for type in $types; do pictures+=("mimetypes ${type/\//-}"); done
    for picture in "${pictures[@]}"; do
      read -r context name <<<"$picture"
      svg="$icons/scalable/$context/$name.svg"
      if [ ! -f "$svg" ]; then
        fail "$svg is not installed"
      elif grep -q '<text' "$svg"; then
        fail "$svg has live text"
      fi
      for size in 16 32 48 64 128 256; do
        png="$icons/${size}x${size}/$context/$name.png"
        if [ ! -f "$png" ]; then
          fail "$png is not installed"
          continue
        fi
        # The PNG signature, then the header chunk's width and height (big-endian).
        header=$(od -An -tx1 -N24 "$png" | tr -d ' \n')
        want=$(printf '89504e470d0a1a0a%08x49484452%08x%08x' 13 "$size" "$size")
        [ "$header" = "$want" ] || fail "$png is not a ${size}x${size} PNG"
      done
    done
  done
  # The thumbnailer names the installed tool the same way, and draws all three types.
  thumbnailer="$prefix/share/thumbnailers/puzzle.thumbnailer"
  if [ -f "$thumbnailer" ]; then
    [ "$(sed -n 's/^TryExec=//p' "$thumbnailer")" = "$prefix/bin/puzzletool" ] ||
      fail "puzzle.thumbnailer: TryExec is not $prefix/bin/puzzletool"
    case "$(sed -n 's/^Exec=//p' "$thumbnailer")" in
    "\"$prefix/bin/puzzletool\" render "*) ;;
    *) fail "puzzle.thumbnailer: Exec does not start the installed puzzletool" ;;
    esac
    for type in application/x-brambly-wordsearch application/x-brambly-crossword application/x-quillgrove; do
      grep -q "^MimeType=.*$type;" "$thumbnailer" || fail "puzzle.thumbnailer does not draw $type"
    done
  else
    fail "$thumbnailer is not installed"
  fi
  for f in click1.wav applause.wav qglogo1.bmp qglogo2.bmp mflogo3.bmp mflogo4.bmp help/index.html; do
    [ -f "$prefix/share/quillgrove/$f" ] || fail "share/quillgrove/$f is not installed"
  done
  [ -f "$prefix/share/puzzle/tips.txt" ] || fail "share/puzzle/tips.txt is not installed"
  # What the Debian package has too: manuals, completion, metadata, copyright and changelog.
  for f in man/man1/puzzle.1.gz man/man1/quillgrove.1.gz man/man1/puzzletool.1.gz \
    bash-completion/completions/puzzletool doc/puzzle-suite/copyright doc/puzzle-suite/changelog.gz \
    puzzle/fonts.conf; do
    [ -f "$prefix/share/$f" ] || fail "share/$f is not installed"
  done
  [ "$(ls "$prefix"/share/metainfo/*.metainfo.xml 2>/dev/null | wc -l)" -eq 2 ] ||
    fail "share/metainfo does not hold the metadata of both programs"
  [ -e "$prefix/bin/puzzle-container" ] && fail "bin/puzzle-container, a tool of the build, is installed"
  finish
  ;;

types)
  need gio libglib2.0-bin
  need Xvfb xvfb
  need xwd x11-apps
  fixture_files
  cp "$fixtures/quillgrove/pets.qg3" "$files/pets" # no extension: the first line decides

  screen_dump "$files/screen.xwd"

  for order in first last; do
    if [ "$order" = first ]; then dirs="$prefix/share:/usr/local/share:/usr/share"; else dirs="/usr/local/share:/usr/share:$prefix/share"; fi
    for check in \
      "screen.xwd image/x-xwindowdump" \
      "crossword.xwd application/x-brambly-crossword" \
      "pond.pzl application/x-brambly-wordsearch" \
      "pets.qg3 application/x-quillgrove" \
      "pets application/x-quillgrove"; do
      read -r name want <<<"$check"
      got=$(content_type "$dirs" "$files/$name")
      [ "$got" = "$want" ] || fail "our types $order: $name is '$got', not $want"
    done
  done
  if [ "$failures" -ne 0 ] && [ -s "$work/gio.log" ]; then cat "$work/gio.log"; fi
  finish
  ;;

thumbnails)
  # The installed thumbnailer as a real file manager's thumbnail service runs it: tumblerd (the
  # one Thunar uses) started by a private session bus of our own, with PREFIX/share first among
  # the data folders, asked for thumbnails of a crossword, a word search and a generator file, each
  # under the type gio gives it, must put each in its cache; a real X Window Dump named .xwd must
  # not reach our thumbnailer at all.
  need dbus-run-session dbus-daemon
  need gdbus libglib2.0-bin
  need gio libglib2.0-bin
  need /usr/lib/x86_64-linux-gnu/tumbler-1/tumblerd tumbler
  need Xvfb xvfb
  need xwd x11-apps
  # Nothing of the user's own desktop: empty home folders, a cache of our own.
  export HOME="$work/home" XDG_CACHE_HOME="$work/cache" XDG_DATA_DIRS="$prefix/share:/usr/local/share:/usr/share"
  mkdir -p "$HOME" "$XDG_CACHE_HOME"

  # The installed tool, wrapped so that every run of it is noted.
  tool="$prefix/bin/puzzletool"
  [ -x "$tool" ] || { fail "$tool is not installed"; finish; }
  runs="$work/runs.log"
  : >"$runs"
  mv "$tool" "$tool.real"
  restore() {
    mv -f "$tool.real" "$tool"
    cleanup
  }
  trap restore EXIT
  cat >"$tool" <<EOF
#!/bin/sh
echo "\$*" >>"$runs"
exec "$tool.real" "\$@"
EOF
  chmod +x "$tool"

  fixture_files
  screen_dump "$files/screen.xwd"

  # The cached thumbnail of a file: the MD5 of its URI, in the normal size's folder.
  uri_of() { printf 'file://%s' "$1"; }
  cached() { printf '%s/thumbnails/normal/%s.png' "$XDG_CACHE_HOME" "$(uri_of "$1" | md5sum | cut -d' ' -f1)"; }

  # Everything below runs inside one private session bus, which starts tumblerd when it is called.
  export -f uri_of cached content_type
  export files work
  dbus-run-session -- bash -c '
    failures=0
    fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
    uris=() types=()
    for name in crossword.xwd pond.pzl pets.qg3 screen.xwd; do
      uris+=("\"$(uri_of "$files/$name")\"")
      types+=("\"$(content_type "$XDG_DATA_DIRS" "$files/$name")\"")
    done
    join() { local IFS=,; echo "[$*]"; }
    gdbus call --session --dest org.freedesktop.thumbnails.Thumbnailer1 \
      --object-path /org/freedesktop/thumbnails/Thumbnailer1 \
      --method org.freedesktop.thumbnails.Thumbnailer1.Queue "$(join "${uris[@]}")" "$(join "${types[@]}")" normal default 0 \
      >"$work/queue.log" 2>&1 || { cat "$work/queue.log"; fail "tumblerd did not take the request"; }
    deadline=$((SECONDS + 20)) # for all three: tumblerd works through the queue in the background
    for name in crossword.xwd pond.pzl pets.qg3; do
      thumb=$(cached "$files/$name")
      while [ ! -s "$thumb" ] && [ "$SECONDS" -lt "$deadline" ]; do
        sleep 0.1
      done
      [ -s "$thumb" ] || fail "no cached thumbnail of $name"
      [ -s "$thumb" ] && [ "$(head -c 4 "$thumb" | tail -c 3)" != PNG ] && fail "the thumbnail of $name is no PNG"
    done
    exit "$failures"
  ' || failures=$((failures + $?))

  grep -q "screen.xwd" "$runs" && fail "the X Window Dump screen.xwd was handed to our thumbnailer"
  for name in crossword.xwd pond.pzl pets.qg3; do
    grep -q "$name" "$runs" || fail "our thumbnailer was not run for $name"
  done
  if [ "$failures" -ne 0 ]; then
    echo "types: $(for f in "$files"/*; do content_type "$XDG_DATA_DIRS" "$f"; done | tr '\n' ' ')"
    [ -s "$work/gio.log" ] && cat "$work/gio.log"
    echo "runs:"
    cat "$runs"
  fi
  finish
  ;;

*)
  echo "unknown mode $mode" >&2
  exit 2
  ;;
esac

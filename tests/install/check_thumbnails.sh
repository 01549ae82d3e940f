#!/usr/bin/env bash
# The installed thumbnailer as a real file manager's thumbnail service runs it: tumblerd (the one
# Thunar uses) started by a private session bus of our own, with PREFIX/share first among the data
# folders, is asked for thumbnails of a crossword, a word search and a generator file, each under
# the type gio gives it, and must put each in its cache; a real X Window Dump named .xwd must not
# reach our thumbnailer at all.
#   check_thumbnails.sh PREFIX FIXTURES_DIR
# PREFIX is a prefix check_install.sh has installed into.
set -uo pipefail

prefix=${1:?prefix} fixtures=${2:?fixtures folder}
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
need() {
  [ -x "$1" ] || command -v "$1" >/dev/null 2>&1 && return 0
  echo "FAIL: $1 is not installed: install the Debian package $2 (./run test installs it)"
  exit 1
}
need dbus-run-session dbus-daemon
need gdbus libglib2.0-bin
need gio libglib2.0-bin
need /usr/lib/x86_64-linux-gnu/tumbler-1/tumblerd tumbler
need Xvfb xvfb
need xwd x11-apps

work=$(mktemp -d "${TMPDIR:-/tmp}/suite-thumbnail-check.XXXXXX")
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Nothing of the user's own desktop: empty home folders, a cache of our own.
export HOME="$work/home" XDG_DATA_HOME="$work/data-home" XDG_CONFIG_HOME="$work/config-home"
export XDG_CACHE_HOME="$work/cache" XDG_DATA_DIRS="$prefix/share:/usr/local/share:/usr/share"
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"

# The installed tool, wrapped so that every run of it is noted.
tool="$prefix/bin/puzzletool"
[ -x "$tool" ] || { fail "$tool is not installed"; exit 1; }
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

files="$work/files"
mkdir -p "$files"
cp "$fixtures/crossword/small.xwd" "$files/crossword.xwd"
cp "$fixtures/wordsearch/pond.pzl" "$files/pond.pzl"
cp "$fixtures/quillgrove/pets.qg3" "$files/pets.qg3"
exec 3>"$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 160x120x24 >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
display=$(head -1 "$work/display")
[ -n "$display" ] || { cat "$work/xvfb.log"; fail "Xvfb did not start"; exit 1; }
xwd -root -silent -display ":$display" -out "$files/screen.xwd" || fail "xwd -root on :$display"

# The cached thumbnail of a file: the MD5 of its URI, in the normal size's folder.
uri_of() { printf 'file://%s' "$1"; }
cached() { printf '%s/thumbnails/normal/%s.png' "$XDG_CACHE_HOME" "$(uri_of "$1" | md5sum | cut -d' ' -f1)"; }

# Everything below runs inside one private session bus, which starts tumblerd when it is called.
export -f fail uri_of cached
export files work
dbus-run-session -- bash -c '
  failures=0
  fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
  uris=() types=()
  for name in crossword.xwd pond.pzl pets.qg3 screen.xwd; do
    uris+=("\"$(uri_of "$files/$name")\"")
    types+=("\"$(gio info -a standard::content-type "$files/$name" | sed -n "s/^ *standard::content-type: //p")\"")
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
  echo "types: $(cd "$files" && for f in *; do gio info -a standard::content-type "$f" | sed -n 's/^ *standard::content-type: //p'; done | tr '\n' ' ')"
  echo "runs:"; cat "$runs"
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"

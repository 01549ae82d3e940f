# The helpers of the installation checks (sourced): each check that fails says so and is counted,
# finish ends the run with the count; need fails the run at once when a tool is missing.
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
need() {
  command -v "$1" >/dev/null 2>&1 && return 0
  echo "FAIL: $1 is not installed: install the Debian package $2 (./run test installs it)"
  exit 1
}
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "all checks passed"
  exit 0
}

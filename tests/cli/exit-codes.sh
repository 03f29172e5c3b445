#!/bin/sh
# Exit codes of whole runs: a run that loses the player's progress or is given a folder for a script
# must not pass.
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
check() {
  want=$1
  shift
  "$@" >"$tmp/out" 2>&1
  got=$?
  if [ "$got" -ne "$want" ]; then
    echo "FAIL: $* exited $got, expected $want"
    cat "$tmp/out"
    fail=1
  fi
}
printf 'level 3\ntap $btn\nexpect won\n' >"$tmp/win.script"
: >"$tmp/blocker"
check 0 "$bin" --headless --script "$tmp/win.script" --ads instant --data-dir "$tmp/data"
check 1 "$bin" --headless --script "$tmp/win.script" --ads instant --data-dir "$tmp/blocker/data"
grep -q "progress could not be saved" "$tmp/out" || { echo "FAIL: no notice of the lost progress"; fail=1; }
check 2 "$bin" --headless --script "$tmp" --ads instant --data-dir "$tmp/data2"
[ "$fail" -eq 0 ] && echo "exit codes: all as expected"
exit "$fail"

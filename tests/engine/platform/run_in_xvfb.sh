#!/usr/bin/env bash
# run_in_xvfb.sh COMMAND...: runs COMMAND on a virtual X server of its own. The server picks a
# free display itself (-displayfd) and holds it from the start, so runs started at the same
# moment never race for a display number.
set -u
dir=$(mktemp -d)
xpid=
cleanup() {
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xpid=$!
if ! read -r -t 30 display <"$dir/display" || [ -z "$display" ]; then
  echo "run_in_xvfb: the X server did not start:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi
DISPLAY=":$display" "$@"

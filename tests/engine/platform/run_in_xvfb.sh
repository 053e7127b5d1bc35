#!/usr/bin/env bash
# run_in_xvfb.sh COMMAND...: runs COMMAND on a virtual X server of its own. The display number
# is drawn at random far above the ones that xvfb-run (99 down) and other servers (0 up) take,
# and the server holds it from the start; a number found taken is drawn again.
set -u
dir=$(mktemp -d)
xpid=
cleanup() {
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
display=
for attempt in 1 2 3 4 5; do
  number=$((1000 + RANDOM % 30000))
  rm -f "$dir/display"
  mkfifo "$dir/display"
  Xvfb ":$number" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
    3>"$dir/display" 2>"$dir/xvfb.log" &
  xpid=$!
  # The server writes the number once it accepts connections; it exits if the number is taken.
  if read -r -t 30 display <"$dir/display" && [ -n "$display" ]; then break; fi
  wait "$xpid" 2>/dev/null
  xpid=
  display=
done
if [ -z "$display" ]; then
  echo "run_in_xvfb: the X server did not start:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi
echo "run_in_xvfb: display :$display" >&2
DISPLAY=":$display" "$@"

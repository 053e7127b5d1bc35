#!/usr/bin/env bash
# with_private_xvfb.sh COMMAND...: runs COMMAND on an X server of its own. Xvfb picks a free
# display itself (-displayfd) and listens on no shared port, so a neighbour's server or a
# display number taken between a check and a start cannot reach this run.
set -u
work="$(mktemp -d)"
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
mkfifo "$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x720x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
# Xvfb writes the display number once it takes connections; an empty read means it died.
read -r -t 60 number <"$work/display" || number=""
if [ -z "$number" ]; then
  echo "with_private_xvfb: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
DISPLAY=":$number" XAUTHORITY="$work/no-auth" "$@"

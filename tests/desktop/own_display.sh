#!/usr/bin/env bash
# own_display.sh WxH COMMAND...: runs the command on a virtual display of its own. The server picks a free number
# itself, so tests that run side by side, here or in other checkouts, never meet on one display.
set -euo pipefail
size=$1
shift
ready=$(mktemp -u)
mkfifo "$ready"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$ready" 2>/dev/null &
server=$!
trap 'kill $server 2>/dev/null; rm -f "$ready"' EXIT
read -r number <"$ready" || { echo "own_display.sh: the virtual display did not start" >&2; exit 1; }
DISPLAY=:$number "$@"

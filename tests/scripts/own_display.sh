#!/usr/bin/env bash
# Runs a test program on an X display of its own. Tests run in parallel, and on
# a shared display one test's window takes the keyboard focus or moves the
# pointer under another's feet.
set -euo pipefail
ready="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$ready" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$ready"' EXIT
# The server writes its display number once it takes connections.
for _ in $(seq 200); do
  [ -s "$ready" ] && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
[ -s "$ready" ] || { echo "Xvfb did not become ready" >&2; exit 1; }
DISPLAY=":$(head -n1 "$ready")" "$@"

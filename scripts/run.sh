#!/usr/bin/env bash
# Builds and starts Lumivex; with no arguments it opens the bundled sample model.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LVX_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
[ $# -eq 0 ] && set -- "$build/samples/rivet.md2"
exec "$build/app/lumivex" "$@"

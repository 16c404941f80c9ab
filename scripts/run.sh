#!/usr/bin/env bash
# Builds and starts Lumivex; extra arguments go to the program.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh"
exec "${LVX_BUILD_DIR:-$root/build}/app/lumivex" "$@"

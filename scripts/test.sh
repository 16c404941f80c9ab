#!/usr/bin/env bash
# Builds and runs every test headless under its own Xvfb with Mesa's software OpenGL.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LVX_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
# What the build read must come from the listed packages, or a fresh machine
# would stop where this one did not.
"$root/scripts/check-packages" "$build"
runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime" LIBGL_ALWAYS_SOFTWARE=1 QT_QPA_PLATFORM=xcb
# -noreset: the server otherwise resets whenever its last client leaves and
# refuses the clients that arrive meanwhile, which parallel tests do.
xvfb-run -a -s '-screen 0 1280x1024x24 -noreset' \
  ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 300
if [ "${LVX_SKIP_FUZZ:-0}" != 1 ] && [ -x "$root/fuzz/run.sh" ]; then
  "$root/fuzz/run.sh"
fi

#!/usr/bin/env bash
# Configures and builds into build/ (or $LVX_BUILD_DIR) in parallel.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LVX_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
"$root/scripts/install-node-packages.sh"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${LVX_BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}" "$@" >/dev/null
cmake --build "$build" --parallel "${LVX_JOBS:-$(nproc)}"

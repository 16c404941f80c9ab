#!/usr/bin/env bash
# The package check passes on this build with the real list, and names the Qt
# OpenGL package, whose CMake package every build reads, when a copy of the
# list leaves it out.
set -euo pipefail
build="$1"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
check="$root/scripts/check-packages"
"$check" "$build"
shortened="$(mktemp)"
trap 'rm -f "$shortened"' EXIT
grep -vx 'libqt6opengl6-dev' "$root/scripts/packages.txt" >"$shortened"
if output="$("$check" --packages "$shortened" "$build")"; then
  echo "the check passed without libqt6opengl6-dev: $output"
  exit 1
fi
echo "$output"
grep -q 'Qt6OpenGLConfig.cmake from "libqt6opengl6-dev"' <<<"$output"

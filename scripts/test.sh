#!/usr/bin/env bash
# Checks that the sources follow .clang-format; builds and runs every test
# headless, each suite on an Xvfb of its own, with Mesa's software OpenGL: once
# from the normal build, once built with AddressSanitizer and
# UndefinedBehaviorSanitizer (any report fails the test); checks that the build
# read nothing from an unlisted package and that the Debian package installs
# and runs; then fuzzes every reader for a bounded time (LVX_SKIP_FUZZ=1 skips
# that).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LVX_BUILD_DIR:-$root/build}"
# The sources follow their own .clang-format before anything is built.
"$root/scripts/check-format"
asan="${LVX_ASAN_BUILD_DIR:-$root/build-asan}"
export LVX_ASAN_BUILD_DIR="$asan"
"$root/scripts/build.sh"
"$root/scripts/build-sanitized.sh"
# What the builds read must come from the listed packages, or a fresh machine
# would stop where this one did not.
"$root/scripts/check-packages" "$build" "$asan"

runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime" LIBGL_ALWAYS_SOFTWARE=1 QT_QPA_PLATFORM=xcb
run_tests() {
  # Each suite is a process with an Xvfb of its own (tests/scripts/SuiteTests.cmake).
  ctest --test-dir "$1" --output-on-failure --parallel "${LVX_JOBS:-$(nproc)}" --timeout 300
}
run_tests "$build"
# The Debian package made from the normal build, unpacked and run.
"$root/scripts/check-package"
# Leaks are checked in every test process that made no GL context (the test
# main decides; the driver's own allocations would look like leaks); huge
# allocations fail as they do without the sanitizer.
echo "The tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer:"
ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1:${ASAN_OPTIONS:-}" \
  LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp:print_suppressions=0:${LSAN_OPTIONS:-}" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}" \
  run_tests "$asan"

if [ "${LVX_SKIP_FUZZ:-0}" != 1 ] && [ -x "$root/fuzz/run.sh" ]; then
  "$root/fuzz/run.sh"
fi

#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (or $LVX_ASAN_BUILD_DIR; the
# sanitized unit tests share it), makes fresh seed corpora and runs every
# target for a bounded time. Fails on any crash, leak, hang or out-of-memory.
# See fuzz/README.md for longer runs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LVX_ASAN_BUILD_DIR:-$root/build-asan}"
seconds="${LVX_FUZZ_SECONDS:-30}"
LVX_ASAN_BUILD_DIR="$build" "$root/scripts/build-sanitized.sh" fuzzers

# The targets never need a display.
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1:${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp:print_suppressions=0:${LSAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"

failed=()
for source in "$root"/fuzz/*_fuzzer.cpp; do
  target="$(basename "$source" .cpp)"
  seeds="${target%_fuzzer}_seeds"
  corpus="$build/corpus/$target"
  artifacts="$build/artifacts/$target"
  rm -rf "$corpus"
  mkdir -p "$corpus" "$artifacts"
  [ -x "$build/fuzz/$seeds" ] && "$build/fuzz/$seeds" "$corpus"
  [ -d "$root/fuzz/seeds/$target" ] && cp "$root/fuzz/seeds/$target"/* "$corpus"/ 2>/dev/null || true
  log="$build/$target.log"
  echo "fuzzing $target for ${seconds}s ($(ls "$corpus" | wc -l) seeds)"
  if "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1; then
    grep -E '^stat::number_of_executed_units' "$log" | sed "s/^/  $target /" || true
  else
    echo "FAILED: $target (log: $log, artifacts: $artifacts)"
    tail -n 60 "$log"
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing failed: ${failed[*]}"
  exit 1
fi
echo "fuzzing passed: every target ran ${seconds}s clean"

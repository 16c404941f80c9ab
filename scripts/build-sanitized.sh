#!/usr/bin/env bash
# Configures build-asan/ (or $LVX_ASAN_BUILD_DIR) with clang, AddressSanitizer
# and UndefinedBehaviorSanitizer on every library, any report fatal, and builds
# the targets given (all of them by default). The unit tests and the fuzz
# targets share the folder, so the libraries are compiled once for both; they
# carry libFuzzer's coverage hooks, which cost the tests little.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LVX_ASAN_BUILD_DIR:-$root/build-asan}"
"$root/scripts/install-deps.sh"
"$root/scripts/install-node-packages.sh"
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
  -DCMAKE_C_FLAGS="$sanitizers -fno-omit-frame-pointer" \
  -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DLVX_BUILD_TESTS=ON -DLVX_BUILD_BENCH=OFF -DLVX_BUILD_FUZZ=ON >/dev/null
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
cmake --build "$build" --parallel "${LVX_JOBS:-$(nproc)}" "${targets[@]}"

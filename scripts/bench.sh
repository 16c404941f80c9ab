#!/usr/bin/env bash
# Builds the benchmarks for measuring (Release) into build-bench/ (or
# $LVX_BENCH_BUILD_DIR), with the peer library and tool that only benchmarks
# use (scripts/bench-packages.txt). Arguments name the benchmark programs to
# build (all by default); run them from build-bench/bench/ (see bench/README.md).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LVX_BENCH_BUILD_DIR:-$root/build-bench}"
"$root/scripts/install-deps.sh"
"$root/scripts/install-deps.sh" "$root/scripts/bench-packages.txt"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
  -DLVX_BUILD_TESTS=OFF -DLVX_BUILD_PEER_BENCH=ON >/dev/null
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"

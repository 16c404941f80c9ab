#!/usr/bin/env bash
# Builds the program (scripts/build.sh) and makes the Debian package
# lumivex_VERSION_ARCH.deb from it in the current folder (or in
# $LVX_PACKAGE_DIR), then checks it with lintian.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LVX_BUILD_DIR:-$root/build}"
out="$(realpath -m "${LVX_PACKAGE_DIR:-$PWD}")"
# The package's Depends come from dpkg-shlibdeps, which finds the owner of
# each library through file; without them a package would claim too little.
missing=()
for tool in cpack dpkg-shlibdeps dpkg-deb file lintian; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "package: cannot make the package, missing: ${missing[*]}" \
    "(scripts/install-deps.sh installs them)" >&2
  exit 1
fi
"$root/scripts/build.sh"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The package holds what a build in release mode installs; the debug symbols
# of RelWithDebInfo are stripped on the way.
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log") ||
  { cat "$work/cpack.log" >&2; exit 1; }
deb="$(find "$work" -maxdepth 1 -name 'lumivex_*.deb' -print -quit)"
[ -n "$deb" ] || { cat "$work/cpack.log" >&2; echo "package: cpack made no package" >&2; exit 1; }
mv -f "$deb" "$out/"
deb="$out/$(basename "$deb")"
# Any lintian error or warning fails the package.
lintian --fail-on error,warning "$deb"
echo "$deb"

#!/usr/bin/env bash
# Installs the npm packages of scripts/npm-packages.txt that are missing, at
# their listed versions, into build-node/ (or $LVX_NODE_DIR), where the tests
# find them. Needs the machine's Node.js and npm.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
dir="${LVX_NODE_DIR:-$here/../build-node}"
mapfile -t wanted < <(sed 's/#.*//; s/[[:space:]]//g; /^$/d' "$here/npm-packages.txt")
missing=()
for wanted_package in "${wanted[@]}"; do
  name="${wanted_package%@*}" version="${wanted_package##*@}"
  manifest="$dir/node_modules/$name/package.json"
  if [ ! -f "$manifest" ] || ! grep -q "\"version\": *\"$version\"" "$manifest"; then
    missing+=("$wanted_package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
command -v npm >/dev/null || { echo "npm is needed to install ${missing[*]}" >&2; exit 1; }
echo "Installing from npm: ${missing[*]}"
mkdir -p "$dir"
npm install --prefix "$dir" --no-audit --no-fund --no-save --loglevel=error "${missing[@]}"

#!/usr/bin/env bash
# Remakes the README's pictures in docs/ with the program itself: a screenshot
# of the main window (the sample in four viewports, the floating windows open)
# and a row of thumbnails from `lumivex --render --fit`.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LVX_BUILD_DIR:-$root/build}"
docs="$root/docs"
sample="$root/samples/rivet.md2"

"$root/scripts/build.sh"
cmake --build "$build" --target readme_screenshot
mkdir -p "$docs"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
chmod 700 "$scratch"
export XDG_RUNTIME_DIR="$scratch" LVX_DEBUG_LOG="$scratch/log.txt"
xvfb-run -a -s '-screen 0 1280x800x24' \
  "$build/tools/readme_screenshot" "$sample" "$docs/main-window.png" "$scratch/settings.ini"

# name, then the arguments that pick the picture
thumbnails=(
  "stand:--anim stand --frame 0"
  "walk:--anim walk --frame 3"
  "wave:--anim wave --frame 2"
  "wireframe:--anim walk --frame 1 --mode wireframe"
)
for entry in "${thumbnails[@]}"; do
  name="${entry%%:*}"
  # shellcheck disable=SC2086 # the arguments are meant to split
  "$build/app/lumivex" --render "$sample" --out "$docs/thumb-$name.png" --size 160x160 --fit \
    --background 0.5,0.5,0.5 ${entry#*:}
done
echo "wrote $docs/main-window.png and $docs/thumb-*.png"

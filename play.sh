#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Flags are passed on to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/scripts/packages.sh"

ensure_packages "${GAME_PACKAGES[@]}"
[ -f "$root/build/build.ninja" ] || cmake -S "$root" --preset release
cmake --build "$root/build" --target tarnwick tarnwick-server
exec "$root/build/tarnwick" "$@"

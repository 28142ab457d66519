#!/usr/bin/env bash
# Runs the checks of .clang-tidy on the named sources, or on all of src/ and tools/, and fails on a
# finding. JOBS=3 scripts/tidy.sh takes three cores instead of all.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

# Debian's default, version 14, cannot read the ranges of GCC 12's library.
ensure_packages "${GAME_PACKAGES[@]}" clang-tidy-16
cmake --preset release >/dev/null
[ $# -gt 0 ] || set -- $(find src tools -name '*.cpp' | sort)
# Warnings are the compiler's business, and clang's differ from GCC's.
printf '%s\0' "$@" | xargs -0 -n 1 -P "${JOBS:-$(nproc)}" clang-tidy-16 -p build --quiet --extra-arg=-w

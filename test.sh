#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. Flags are passed on to CTest.
# PRESET=sanitize ./test.sh does the same under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
preset=${PRESET:-release}

ensure_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error "$@"

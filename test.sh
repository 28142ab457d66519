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

# Sanitizers report into files, so that a child process whose end no test looks at cannot hide a fault.
reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT
status=0
ASAN_OPTIONS="log_path=$reports/report" UBSAN_OPTIONS="log_path=$reports/report" \
    ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error "$@" || status=$?
if grep -rs '' "$reports" --no-filename; then
    echo "A sanitizer reported the above." >&2
    status=1
fi
exit $status

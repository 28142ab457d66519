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
run_tests() {
    ASAN_OPTIONS="${leaks:-}log_path=$reports/report" UBSAN_OPTIONS="log_path=$reports/report" \
        ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error "$@"
}

# Whether every report says only that LeakSanitizer's own tracer crashed, which tells nothing of the
# code under test: the leak check of that process just did not run.
only_the_tracer_crashed() {
    local report found=1
    for report in "$reports"/*; do
        [ -e "$report" ] || continue
        grep -q 'LeakSanitizer has encountered a fatal error' "$report" || return 1
        ! grep -qE 'ERROR: (Address|Leak|UndefinedBehavior)Sanitizer: |runtime error|SUMMARY:' "$report" || return 1
        found=0
    done
    return $found
}

status=0
run_tests "$@" || status=$?
if [ $status -ne 0 ] && only_the_tracer_crashed; then
    cat "$reports"/* >&2
    echo "LeakSanitizer itself crashed, so the tests that failed with it run once more without the leak" >&2
    echo "check; everything else is checked as before." >&2
    rm -f "$reports"/*
    status=0
    leaks=detect_leaks=0: run_tests --rerun-failed "$@" || status=$?
fi
if grep -rs '' "$reports" --no-filename; then
    echo "A sanitizer reported the above." >&2
    status=1
fi
exit $status

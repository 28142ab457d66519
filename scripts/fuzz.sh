#!/usr/bin/env bash
# fuzz.sh [SECONDS [TARGET...]]: fuzzes the targets side by side; by default all, for ten minutes.
# The logs, the grown corpora and whatever is found go to build-fuzz/runs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
seconds=${1:-600}
targets=("${@:2}")
[ ${#targets[@]} -gt 0 ] || mapfile -t targets < <(ls tests/fuzz)

ensure_packages "${GAME_PACKAGES[@]}" libclang-rt-14-dev
cmake --preset fuzz >/dev/null
cmake --build build-fuzz --target tarnwick-fuzz

runs=build-fuzz/runs
mkdir -p $runs
fuzz() {
    local bytes=16384
    [[ $1 != room_* ]] || bytes=1024
    mkdir -p "$runs/$1"
    time build-fuzz/tarnwick-fuzz "$1" explore -max_total_time="$seconds" -max_len=$bytes -timeout=60 \
        -close_fd_mask=2 -print_final_stats=1 -artifact_prefix="$runs/$1-" "$runs/$1" "tests/fuzz/$1"
}

declare -A jobs
for target in "${targets[@]}"; do
    fuzz "$target" >"$runs/$target.log" 2>&1 &
    jobs[$target]=$!
done
status=0
for target in "${targets[@]}"; do
    wait "${jobs[$target]}" || { status=1 && echo "$target FAILED: see $runs/$target.log"; }
    echo "$target" $(grep -E '^(stat::number_of_executed_units|user|sys)' "$runs/$target.log")
done
exit $status

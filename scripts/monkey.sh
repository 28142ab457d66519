#!/usr/bin/env bash
# monkey.sh [SEED...]: each seed plays tests/play/monkey.drive, about five minutes of game time. The seeds take
# turns at the two languages and at having no network. BUILD=build-sanitize picks another build.
set -euo pipefail
cd "$(dirname "$0")/.."

play() {
    local languages=(en ja) script=tests/play/monkey.drive
    local flags=(--size 480x270 --seed "$1" --lang "${languages[$1 % 2]}")
    if (($1 / 2 % 2)); then flags+=(--offline) && script=tests/play/monkey_offline.drive; fi
    "${BUILD:-build}/tarnwick-drive" "${flags[@]}" $script || { echo "FAILED: ${flags[*]} $script" && return 1; }
    echo "passed: ${flags[*]} $script"
}
export -f play

[ $# -gt 0 ] || set -- $(seq 16)
printf '%s\n' "$@" | xargs -P "${JOBS:-$(nproc)}" -I{} bash -c 'play {}'

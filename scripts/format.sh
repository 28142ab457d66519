#!/usr/bin/env bash
# Formats every source file. With --check it changes nothing, and fails if it would have.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[ "${1:-}" != --check ] || mode=(--dry-run --Werror)
find src tools tests bench -name '*.[ch]pp' -print0 | xargs -0 -n 32 -P "$(nproc)" clang-format "${mode[@]}"

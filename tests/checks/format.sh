#!/usr/bin/env bash
# clang-format --dry-run -Werror over the tracked C++ sources.
#   format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
if ! command -v git >/dev/null 2>&1 || ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "not a git checkout: nothing to check"
    exit 77
fi
command -v clang-format >/dev/null 2>&1 || { echo "clang-format is missing" >&2; exit 1; }
dateien=()
while IFS= read -r -d '' f; do
    [ -f "$f" ] && dateien+=("$f")
done < <(git ls-files -z -- '*.cpp' '*.h')
[ ${#dateien[@]} -gt 0 ] || { echo "no tracked sources"; exit 77; }
clang-format --dry-run -Werror "${dateien[@]}"
echo "${#dateien[@]} files formatted"

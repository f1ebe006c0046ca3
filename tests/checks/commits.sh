#!/usr/bin/env bash
# Every commit after START: a subject of at most 72 characters; unless a merge, a blank line and a
# body after it.
#   commits.sh SOURCE_DIR START
set -euo pipefail
cd "$1"
start=$2
export LC_ALL=C.UTF-8
if ! command -v git >/dev/null 2>&1 || ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "not a git checkout: nothing to check"
    exit 77
fi
if ! git cat-file -e "$start^{commit}" 2>/dev/null || ! git merge-base --is-ancestor "$start" HEAD; then
    echo "start commit $start is not in this history (a shallow or another clone): nothing to check"
    exit 77
fi

fehler=0
anzahl=0
for c in $(git rev-list "$start..HEAD"); do
    anzahl=$((anzahl + 1))
    nachricht=$(git log -1 --format=%B "$c")
    betreff=$(head -n 1 <<<"$nachricht")
    kurz=$(git log -1 --format=%h "$c")
    if [ ${#betreff} -gt 72 ]; then
        echo "$kurz: subject of ${#betreff} characters (at most 72): $betreff"
        fehler=1
    fi
    eltern=$(git log -1 --format=%P "$c" | wc -w)
    if [ "$eltern" -gt 1 ]; then
        continue
    fi
    zweite=$(sed -n 2p <<<"$nachricht")
    rumpf=$(tail -n +3 <<<"$nachricht" | grep -c '[^[:space:]]' || true)
    if [ -n "$zweite" ] || [ "$rumpf" -eq 0 ]; then
        echo "$kurz: no body after a blank line that says why: $betreff"
        fehler=1
    fi
done
echo "$anzahl commits after ${start:0:12} checked"
exit $fehler

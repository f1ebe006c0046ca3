#!/bin/bash
# The bounded search against the full-width one, on the committed position set.
#   tools/search-benchmark.sh [--cli PATH] [--threads T] [--positions N] [check] [timing] [compare]
# check    every position of tests/engine/data/search-reference.txt at every depth there (4 to 10):
#          the bounded search's hash of every root move's result and line against the reference
# timing   tavrel-cli analyse at levels 4 and 3 with both searches, table off, on the first N
#          middlegames (default 24), first as the clock decides the deep run, then with the deep
#          run's depth and the level-3 time-out pinned; wall and processor time, median and worst,
#          side by side
# compare  levels 1 to 4 with the depth and the time-out pinned, both searches: same bestmove and
#          score (levels 1 and 2 on the whole set, 3 and 4 on the middlegames of the timing)
# Without a part named, all three run. Build first: cmake --build build/rel --target tavrel-cli
# (a Release build; the default is build/rel/tools/tavrel-cli).
set -euo pipefail
cd "$(dirname "$0")/.."

cli=build/rel/tools/tavrel-cli
threads=8
anzahl=24
teile=()
while [ $# -gt 0 ]; do
    case "$1" in
        --cli) cli=$2; shift 2 ;;
        --threads) threads=$2; shift 2 ;;
        --positions) anzahl=$2; shift 2 ;;
        check|timing|compare) teile+=("$1"); shift ;;
        *) echo "usage: $0 [--cli PATH] [--threads T] [--positions N] [check] [timing] [compare]" >&2; exit 2 ;;
    esac
done
[ ${#teile[@]} -gt 0 ] || teile=(check timing compare)
[ -x "$cli" ] || { echo "no tavrel-cli at $cli" >&2; exit 2; }

daten=tests/engine/data
stellungen=$daten/search-positions.txt
referenz=$daten/search-reference.txt
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The timing's middlegames: the first N of category mid.
awk '$2 == "mid"' "$stellungen" | head -n "$anzahl" > "$tmp/mid.txt"

pruefen() {
    local fehler=0
    for d in $(awk '!/^#/ {print substr($2, 2)}' "$referenz" | sort -un); do
        awk -v d="d$d" '$2 == d {print $1}' "$referenz" > "$tmp/ids"
        awk 'NR == FNR {a[$1] = 1; next} ($1 in a)' "$tmp/ids" "$stellungen" > "$tmp/pos"
        "$cli" search-check "$tmp/pos" --depth "$d" --threads "$threads" > "$tmp/aus"
        local n falsch knotenVoll knotenBegrenzt
        n=$(wc -l < "$tmp/aus")
        falsch=$(awk -v d="d$d" 'NR == FNR {if ($2 == d) h[$1] = $3; next} h[$1] != $3 {print $1}' \
            "$referenz" "$tmp/aus")
        knotenVoll=$(awk -v d="d$d" '$2 == d {n += $5} END {printf "%.0f", n}' "$referenz")
        knotenBegrenzt=$(awk '{n += $5} END {printf "%.0f", n}' "$tmp/aus")
        printf "depth %2d: %3d positions, %s differ; nodes full %s bounded %s\n" "$d" "$n" \
            "$(echo "$falsch" | grep -c . || true)" "$knotenVoll" "$knotenBegrenzt"
        [ -z "$falsch" ] || { echo "  differ: $falsch"; fehler=1; }
    done
    return $fehler
}

# analyse on every position of a file; one line each: id ms cpu nodes depth bestmove score
analysieren() {
    local datei=$1
    shift
    while read -r id art fen; do
        "$cli" analyse "$fen" --threads "$threads" --hash off --seed 1 "$@" |
            awk -v id="$id" '{v[$1] = $2} END {print id, v["ms"], v["cpu"], v["nodes"], v["depth"], v["bestmove"], v["score"]}'
    done < "$datei"
}

# median and worst of a column
zusammenfassen() {
    sort -n | awk '{a[NR] = $1} END {m = NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2; printf "%8.0f %8.0f", m, a[NR]}'
}

zeiten() {
    for stufe in 4 3; do
        for art in rule pinned; do
            local pin=()
            if [ $art = pinned ]; then
                pin=(--deep-depth $((stufe == 4 ? 7 : 6)) --timeout off)
            fi
            analysieren "$tmp/mid.txt" --level $stufe --search full "${pin[@]}" > "$tmp/voll"
            analysieren "$tmp/mid.txt" --level $stufe --search bounded "${pin[@]}" > "$tmp/begrenzt"
            echo "level $stufe, deep run $art ($threads threads, table off), ms"
            printf "%-10s %8s %8s %5s %12s | %8s %8s %5s %12s\n" position "full" cpu depth nodes bounded cpu depth nodes
            paste -d' ' "$tmp/voll" "$tmp/begrenzt" |
                awk '{printf "%-10s %8d %8d %5d %12d | %8d %8d %5d %12d\n", $1, $2, $3, $5, $4, $9, $10, $12, $11}'
            printf "%-10s %17s %17s | %17s %17s\n" "" "wall median worst" "cpu median worst" "wall median worst" "cpu median worst"
            printf "%-10s %s  %s  | %s  %s\n" summary \
                "$(awk '{print $2}' "$tmp/voll" | zusammenfassen)" "$(awk '{print $3}' "$tmp/voll" | zusammenfassen)" \
                "$(awk '{print $2}' "$tmp/begrenzt" | zusammenfassen)" "$(awk '{print $3}' "$tmp/begrenzt" | zusammenfassen)"
            echo
        done
    done
}

vergleichen() {
    local fehler=0
    for stufe in 1 2 3 4; do
        local datei=$stellungen
        [ $stufe -le 2 ] || datei=$tmp/mid.txt
        local pin=(--level $stufe --deep-depth $((stufe == 4 ? 7 : 6)) --timeout off)
        analysieren "$datei" "${pin[@]}" --search full | awk '{print $1, $6, $7}' > "$tmp/voll"
        analysieren "$datei" "${pin[@]}" --search bounded | awk '{print $1, $6, $7}' > "$tmp/begrenzt"
        local falsch
        falsch=$(diff "$tmp/voll" "$tmp/begrenzt" | grep -c '^>' || true)
        echo "level $stufe: $(wc -l < "$tmp/voll") positions, $falsch with another bestmove or score"
        [ "$falsch" = 0 ] || { diff "$tmp/voll" "$tmp/begrenzt" || true; fehler=1; }
    done
    return $fehler
}

status=0
for teil in "${teile[@]}"; do
    case $teil in
        check) echo "== exactness against the full-width reference"; pruefen || status=1 ;;
        timing) echo "== times"; zeiten ;;
        compare) echo "== analyse, both searches, depth and time-out pinned"; vergleichen || status=1 ;;
    esac
done
exit $status

#!/bin/bash
# The bounded search against the full-width one, on the committed position set.
#   tools/search-benchmark.sh [--cli PATH] [--threads T] [--positions N] [check] [timing] [compare]
#                             [--old PATH] [--runs R] [bench-compare]
# check    every position of tests/engine/data/search-reference.txt at every depth there (4 to 10):
#          the bounded search's hash of every root move's result and line against the reference
# timing   tavrel-cli analyse at levels 4 and 3 with both searches, table off, on the first N
#          middlegames (default 24), first as the clock decides the deep run, then with the deep
#          run's depth and the level-3 time-out pinned; wall and processor time, median and worst,
#          side by side
# compare  levels 1 to 4 with the depth and the time-out pinned, both searches: same bestmove and
#          score (levels 1 and 2 on the whole set, 3 and 4 on the middlegames of the timing)
# bench-compare  an older tavrel-cli (--old PATH) against this one, run alternately (--runs R
#          rounds, default 3) and side by side: bench on one thread (nodes per second), perft 6
#          from the start against stockfish's go perft 6 (processor time), bench at 1 and at
#          --threads T threads, default depth and --depth 6, and level 4 on the timing's
#          middlegames pinned at the deep-run depth the old binary's rule picks for each; the
#          load (uptime) before and after. Not part of the default run.
# Without a part named, check, timing and compare run. Build first: cmake --build build/rel
# --target tavrel-cli (a Release build; the default is build/rel/tools/tavrel-cli).
set -euo pipefail
cd "$(dirname "$0")/.."

cli=build/rel/tools/tavrel-cli
alt=
runden=3
threads=8
anzahl=24
teile=()
while [ $# -gt 0 ]; do
    case "$1" in
        --cli) cli=$2; shift 2 ;;
        --old) alt=$2; shift 2 ;;
        --runs) runden=$2; shift 2 ;;
        --threads) threads=$2; shift 2 ;;
        --positions) anzahl=$2; shift 2 ;;
        check|timing|compare|bench-compare) teile+=("$1"); shift ;;
        *) echo "usage: $0 [--cli PATH] [--threads T] [--positions N] [--old PATH] [--runs R]" \
               "[check] [timing] [compare] [bench-compare]" >&2; exit 2 ;;
    esac
done
[ ${#teile[@]} -gt 0 ] || teile=(check timing compare)
[ -x "$cli" ] || { echo "no tavrel-cli at $cli" >&2; exit 2; }
for teil in "${teile[@]}"; do
    if [ "$teil" = bench-compare ] && [ ! -x "$alt" ]; then
        echo "bench-compare needs --old PATH, an older tavrel-cli" >&2
        exit 2
    fi
done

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

# Processor time (user + system, seconds) of a command; its output goes to the file $tmp/aus.
prozessorzeit() {
    local TIMEFORMAT='%3U %3S'
    { time "$@" > "$tmp/aus" 2>&1; } 2> "$tmp/zeit"
    awk '{printf "%.2f", $1 + $2}' "$tmp/zeit"
}

# Median of the numbers on standard input.
median() {
    sort -n | awk '{a[NR] = $1} END {printf "%.0f", NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'
}

# Milliseconds of one bench run: binary, then bench's options.
benchMs() {
    local bin=$1
    shift
    "$bin" bench "$@" | awk '/^total nodes/ {print $5}'
}

gegenueberstellen() {
    echo "load before: $(uptime)"
    echo "old $alt, new $cli; $runden rounds, old and new alternately"
    echo
    echo "bench, one thread, default depth: wall ms per run, and processor s (less hit by load)"
    : > "$tmp/b_alt"
    : > "$tmp/b_neu"
    : > "$tmp/c_alt"
    : > "$tmp/c_neu"
    for _ in $(seq "$runden"); do
        prozessorzeit "$alt" bench --threads 1 >> "$tmp/c_alt"
        echo >> "$tmp/c_alt"
        awk '/^total nodes/ {print $5}' "$tmp/aus" >> "$tmp/b_alt"
        prozessorzeit "$cli" bench --threads 1 >> "$tmp/c_neu"
        echo >> "$tmp/c_neu"
        awk '/^total nodes/ {print $5}' "$tmp/aus" >> "$tmp/b_neu"
    done
    local knoten mAlt mNeu cAlt cNeu
    knoten=$(awk '/^signature/ {print $2}' "$tmp/aus")
    mAlt=$(median < "$tmp/b_alt")
    mNeu=$(median < "$tmp/b_neu")
    cAlt=$(sort -n "$tmp/c_alt" | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}')
    cNeu=$(sort -n "$tmp/c_neu" | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}')
    printf "%-4s wall %s ms (median %s, %s nodes/s)  cpu %s s (median %s)\n" old "$(tr '\n' ' ' < "$tmp/b_alt")" \
        "$mAlt" "$((knoten * 1000 / mAlt))" "$(tr '\n' ' ' < "$tmp/c_alt")" "$cAlt"
    printf "%-4s wall %s ms (median %s, %s nodes/s)  cpu %s s (median %s)\n" new "$(tr '\n' ' ' < "$tmp/b_neu")" \
        "$mNeu" "$((knoten * 1000 / mNeu))" "$(tr '\n' ' ' < "$tmp/c_neu")" "$cNeu"
    awk -v a="$mAlt" -v n="$mNeu" -v ca="$cAlt" -v cn="$cNeu" \
        'BEGIN {printf "new / old node rate: %.2f x by wall, %.2f x by processor time\n\n", a / n, ca / cn}'

    echo "perft 6 from the start, processor time in s"
    local pAlt pNeu pSf
    pAlt=$(prozessorzeit "$alt" perft startpos 6)
    pNeu=$(prozessorzeit "$cli" perft startpos 6)
    local perftKnoten
    perftKnoten=$(awk '/^nodes/ {print $2}' "$tmp/aus")
    if [ -x /usr/games/stockfish ]; then
        pSf=$(prozessorzeit sh -c 'printf "position startpos\ngo perft 6\n" | /usr/games/stockfish')
    else
        pSf=
    fi
    echo "old $pAlt  new $pNeu  stockfish ${pSf:-(not installed)}  ($perftKnoten nodes)"
    [ -z "$pSf" ] || awk -v a="$pAlt" -v n="$pNeu" -v s="$pSf" \
        'BEGIN {printf "old / stockfish %.1f x, new / stockfish %.1f x\n", a / s, n / s}'
    echo

    for tiefe in "" 6; do
        local tiefeOpt=()
        [ -z "$tiefe" ] || tiefeOpt=(--depth "$tiefe")
        echo "bench ${tiefe:+--depth $tiefe }at 1 and $threads threads: median ms, speed-up"
        for bin in "$alt" "$cli"; do
            : > "$tmp/t1"
            : > "$tmp/tn"
            for _ in $(seq "$runden"); do
                benchMs "$bin" --threads 1 "${tiefeOpt[@]}" >> "$tmp/t1"
                benchMs "$bin" --threads "$threads" "${tiefeOpt[@]}" >> "$tmp/tn"
            done
            local m1 mn
            m1=$(median < "$tmp/t1")
            mn=$(median < "$tmp/tn")
            awk -v name="$([ "$bin" = "$alt" ] && echo old || echo new)" -v a="$m1" -v b="$mn" \
                'BEGIN {printf "%-4s 1 thread %7d  n threads %7d  %.2f x\n", name, a, b, a / b}'
        done
        echo
    done

    echo "level 4, $threads threads, table off, deep run pinned at the old rule's depth: wall ms"
    printf "%-10s %5s %8s %8s\n" position depth old new
    : > "$tmp/l_alt"
    : > "$tmp/l_neu"
    while read -r id art fen; do
        local tiefeRegel
        tiefeRegel=$("$alt" analyse "$fen" --level 4 --threads "$threads" --hash off --seed 1 |
            awk '$1 == "depth" {print $2}')
        local pin=(--level 4 --threads "$threads" --hash off --seed 1 --timeout off)
        [ "$tiefeRegel" -lt 6 ] || pin+=(--deep-depth "$tiefeRegel")
        local a n
        a=$("$alt" analyse "$fen" "${pin[@]}" | awk '$1 == "ms" {print $2}')
        n=$("$cli" analyse "$fen" "${pin[@]}" | awk '$1 == "ms" {print $2}')
        echo "$a" >> "$tmp/l_alt"
        echo "$n" >> "$tmp/l_neu"
        printf "%-10s %5s %8s %8s\n" "$id" "$tiefeRegel" "$a" "$n"
    done < "$tmp/mid.txt"
    printf "%-10s %5s %17s | %17s\n" "" "" "old median worst" "new median worst"
    printf "%-10s %5s %s | %s\n" summary "" "$(zusammenfassen < "$tmp/l_alt")" "$(zusammenfassen < "$tmp/l_neu")"
    echo
    echo "load after: $(uptime)"
}

status=0
for teil in "${teile[@]}"; do
    case $teil in
        check) echo "== exactness against the full-width reference"; pruefen || status=1 ;;
        timing) echo "== times"; zeiten ;;
        compare) echo "== analyse, both searches, depth and time-out pinned"; vergleichen || status=1 ;;
        bench-compare) echo "== old and new binary side by side"; gegenueberstellen ;;
    esac
done
exit $status

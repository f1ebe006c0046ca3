#!/usr/bin/env bash
# Runs tavrel-cli bench with both searches and compares signature and values with the committed file.
#   bench-signature.sh TAVREL_CLI SIGNATURE_FILE
set -euo pipefail
cli=$1
datei=$2

gemessen=""
for suche in full bounded; do
    aus=$("$cli" bench --search "$suche")
    knoten=$(awk '$1 == "signature" {print $2}' <<<"$aus")
    werte=$(awk '$1 == "values" {print $2}' <<<"$aus")
    if [ -z "$knoten" ] || [ -z "$werte" ]; then
        echo "tavrel-cli bench --search $suche printed no signature:" >&2
        echo "$aus" >&2
        exit 1
    fi
    gemessen+="$suche $knoten $werte"$'\n'
done

erwartet=$(grep -v '^#' "$datei" | grep .)
if [ "$erwartet" != "${gemessen%$'\n'}" ]; then
    echo "bench signature differs from $datei"
    echo "committed:"
    echo "$erwartet"
    echo "measured:"
    printf '%s' "$gemessen"
    echo "A change that alters the search commits the new numbers in that file, with the reason."
    exit 1
fi
printf '%s' "$gemessen"

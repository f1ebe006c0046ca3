#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what lands where: the program, its desktop
# entry and its icons, and nothing else.
#   install.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
bau=$2
ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT

"$cmake" --install "$bau" --prefix "$ziel" >/dev/null
cd "$ziel"

fehler=0
falsch() {
    echo "$*"
    fehler=1
}

groessen=(32 48 64 128 256)
erwartet=(bin/tavrel share/applications/tavrel.desktop)
for g in "${groessen[@]}"; do
    erwartet+=("share/icons/hicolor/${g}x${g}/apps/tavrel.png")
done
liste=$(find . -type f -o -type l | sed 's|^\./||' | sort)
soll=$(printf '%s\n' "${erwartet[@]}" | sort)
if [ "$liste" != "$soll" ]; then
    falsch "installed files differ from the expected ones:"
    diff <(echo "$soll") <(echo "$liste") || true
fi

[ -x bin/tavrel ] || falsch "bin/tavrel is not an executable"

eintrag=share/applications/tavrel.desktop
if [ -f "$eintrag" ]; then
    command -v desktop-file-validate >/dev/null 2>&1 || falsch "desktop-file-validate is missing (desktop-file-utils)"
    if command -v desktop-file-validate >/dev/null 2>&1; then
        desktop-file-validate "$eintrag" || falsch "desktop-file-validate refuses $eintrag"
    fi
    wert() { sed -n "s/^$1=//p" "$eintrag"; }
    [ "$(wert Exec)" = tavrel ] || falsch "Exec= is '$(wert Exec)', not the installed program tavrel"
    [ "$(wert Icon)" = tavrel ] || falsch "Icon= is '$(wert Icon)', not the installed icon tavrel"
    [ "$(wert Type)" = Application ] || falsch "Type= is '$(wert Type)'"
    [ "$(wert Categories)" = "Game;BoardGame;" ] || falsch "Categories= is '$(wert Categories)'"
fi

# A PNG's width and height stand big-endian at bytes 16 to 23.
for g in "${groessen[@]}"; do
    bild="share/icons/hicolor/${g}x${g}/apps/tavrel.png"
    [ -f "$bild" ] || continue
    [ "$(head -c 8 "$bild" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || falsch "$bild is no PNG"
    masse=$(od -An -j16 -N8 -tu1 "$bild" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$masse" = "$g $g" ] || falsch "$bild is $masse, not $g x $g"
done

[ $fehler -eq 0 ] && echo "installed: $(echo "$liste" | tr '\n' ' ')"
exit $fehler

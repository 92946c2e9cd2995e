#!/usr/bin/env bash
# An install into a scratch prefix puts everything where a desktop finds it: the game runs
# from there, the menu entry starts it by its installed path, every icon has its size, and
# the manual page lists every option --help lists.
# Usage: instalar_test.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
fail() { echo "instalar_test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
"$prefix/bin/carril" --version | grep -q '^carril ' || fail "the installed game does not run"

entry="$prefix/share/applications/carril.desktop"
[ -f "$entry" ] || fail "no menu entry"
grep -qx "Exec=$prefix/bin/carril" "$entry" || fail "the menu entry does not start the installed game: $(grep ^Exec "$entry")"
grep -qx "Icon=carril" "$entry" || fail "the menu entry names no icon"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry" || fail "the menu entry is not valid"; fi

for size in 16 24 32 48 64 128 256 512; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/carril.png"
    [ -f "$icon" ] || fail "no ${size}px icon"
    # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
    read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "the ${size}px icon is ${w}x${h}"
done

page="$prefix/share/man/man6/carril.6"
[ -f "$page" ] || fail "no manual page"
grep -q '^\.SH NAME' "$page" || fail "the manual page has no NAME"
# Every long option of --help, as roff writes its dashes.
for opt in $("$prefix/bin/carril" --help | grep -oE '^  (-[a-z],)?--[a-z-]+' | grep -oE -- '--[a-z-]+'); do
    grep -qF -- "$(echo "$opt" | sed 's/-/\\-/g')" "$page" || fail "the manual page lacks $opt"
done
echo "instalar_test: installed and checked in $prefix"

#!/usr/bin/env bash
# A new edition of a series is its file replaced: in a copy of the source tree whose INSEE
# file gains a year, kolvane-convert alone is rebuilt in a build folder of its own; it then
# answers for that year, by the new index, and its --help and --list hold no figure of the
# old edition (no example's old result, no old last year where the last year is meant).
#   new_edition_test.sh <source folder> <kolvane-convert built from it as it is>
set -euo pipefail
source=$1 current=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

tree=$work/tree
mkdir -p "$tree"
# The tracked files and those not yet committed, without the build folders or the history.
tar -C "$source" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$tree" -xf -
csv=$tree/core/data/insee-011813530.csv
last=$(tail -1 "$csv" | cut -d, -f1)
next=$((last + 1))
# An index of the next year, 3.7 % above the last one.
index=$(python3 -c "import sys; from fractions import Fraction as F; \
v = F(sys.argv[1]) * F('1.037'); print(f'{float(v):.2f}')" "$(tail -1 "$csv" | cut -d, -f2)")
printf '%s,%s\n' "$next" "$index" >>"$csv"

build=$work/build
cmake -S "$tree" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLVANE_TESTS=OFF \
  -DKOLVANE_BENCH=OFF >"$work/cmake.log" 2>&1 || fail "cmake: $(tail -20 "$work/cmake.log")"
cmake --build "$build" --target kolvane-convert -j2 >"$work/build.log" 2>&1 ||
  fail "build: $(tail -30 "$work/build.log")"
program=$build/bin/kolvane-convert
run() { env -i LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 "$program" "$@"; }

# The exact answers, from the edited file, with Python's fractions.
expected() {  # amount, year, to year, units per euro of the amount's money, of the result's
  python3 - "$csv" "$@" <<'PY'
import csv, sys
from fractions import Fraction as F
path, amount, year, to, units, to_units = sys.argv[1:]
index = {int(r["annee"]): F(r["indice"]) for r in csv.DictReader(open(path))}
v = F(amount) * index[int(to)] / index[int(year)] * F(to_units) / F(units)
whole = int(abs(v) * 100 + F(1, 2))
print(("-" if v < 0 else "") + f"{whole // 100}.{whole % 100:02d}")
PY
}
got=$(run --plain --year "$last" 100 EUR)
[ "$got" = "$(expected 100 "$last" "$next" 1 1)" ] || fail "100 € of $last: $got"
got=$(run --plain --year 1975 12500 FRF)
[ "$got" = "$(expected 12500 1975 "$next" 6.55957 1)" ] || fail "12500 F of 1975: $got"
got=$(run --plain --year "$next" --to-year 2001 1000 EUR)
[ "$got" = "$(expected 1000 "$next" 2001 1 6.55957)" ] || fail "1000 € of $next in francs of 2001: $got"

help=$(run --help)
list=$(run --list)
old=$(env -i LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 "$current" --year 1975 12500 FRF)
for text in "10 350,97" "10 350,97" "$old" "EUR de $last »"; do
  ! grep -qF -- "$text" <<<"$help" || fail "--help still holds \"$text\""
done
grep -qF -- "« EUR de $next »" <<<"$help" || fail "--help lacks « EUR de $next »"
# The French examples answer in euros of the new last year.
answer=$(grep -A1 -F -- '$ kolvane-convert --year 1975 12500 FRF' <<<"$help" | tail -1)
[ "$answer" = "    $(run --year 1975 12500 FRF) euros de $next" ] ||
  fail "the example of 1975 answers \"$answer\""
grep -qF "France (FR), de 1901 à $next," <<<"$list" || fail "--list: $(grep France <<<"$list")"
grep -qF "euros (EUR) de 2002 à $next" <<<"$list" || fail "--list: the euro's years"
echo ok

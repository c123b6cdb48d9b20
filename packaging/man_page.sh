#!/usr/bin/env bash
# Makes a program's French manual page from its --help and --version (help2man), gzipped.
#   man_page.sh <program> <include file> <output .1.gz> <scratch folder>
# help2man takes its French headings from its own translation, which glibc only reads under
# a French locale: one is compiled into the scratch folder, since the machine may have none.
set -euo pipefail
program=$1 include=$2 output=$3 scratch=$4

mkdir -p "$scratch"
if [ ! -e "$scratch/fr_FR.UTF-8/LC_CTYPE" ]; then
  localedef -i fr_FR -f UTF-8 "$scratch/fr_FR.UTF-8" 2>/dev/null ||
    echo "man_page.sh: no French locale could be made: English headings" >&2
fi
page="$scratch/$(basename "$output" .gz)"
LOCPATH=$scratch LC_ALL=fr_FR.UTF-8 help2man --locale=fr_FR.UTF-8 --no-info \
  --include="$include" --output="$page" "$program"
gzip -n -9 -c "$page" >"$output"

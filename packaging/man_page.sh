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
# help2man runs the program through a stand-in of the same name, which makes the help's
# "Code de retour :" heading a section of its own (help2man's "*Name*" form): its own
# translation knows no such heading.
stand_in=$scratch/bin/$(basename "$program")
mkdir -p "$scratch/bin"
cat >"$stand_in" <<STAND_IN
#!/bin/sh
if [ "\$1" = --help ]; then
  "$program" --help | sed 's/^Code de retour :\$/*Code de retour*/'
else
  exec "$program" "\$@"
fi
STAND_IN
chmod +x "$stand_in"
page="$scratch/$(basename "$output" .gz)"
LOCPATH=$scratch LC_ALL=fr_FR.UTF-8 help2man --locale=fr_FR.UTF-8 --no-info \
  --include="$include" --output="$page" "$stand_in"
gzip -n -9 -c "$page" >"$output"

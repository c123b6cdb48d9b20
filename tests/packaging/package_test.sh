#!/usr/bin/env bash
# `cpack -G DEB`: kolvane_<version>_amd64.deb with its dependencies computed from the shared
# libraries, the fonts recommended, a maintainer and a section, holding what `cmake
# --install` puts under /usr; its copyright file names the program's licence and every
# price series of core/data with its terms and citation, its changelog is of its version,
# and lintian finds no error and no warning in it.
#   package_test.sh <build folder> <source folder>
set -euo pipefail
build=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
deb=$work/kolvane_4.0.0_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work")"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = kolvane ] || fail "package name $(field Package)"
[ "$(field Version)" = 4.0.0 ] || fail "version $(field Version)"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
[ "$(field Section)" = utils ] || fail "section $(field Section)"
depends=$(field Depends)
for package in libqt6widgets6 libqt6gui6 libjpeg62-turbo libc6; do
  grep -q "\b$package\b" <<<"$depends" || fail "Depends lacks $package: $depends"
done
grep -q fonts-liberation <<<"$(field Recommends)" || fail "Recommends: $(field Recommends)"
# A synopsis line, then the long description indented by one space.
description=$(field Description)
[ "$(sed -n 2p <<<"$description")" != "$(sed -n 1p <<<"$description")" ] &&
  grep -q '^ Kolvane converts' <<<"$description" || fail "description: $description"

contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }')
for file in ./usr/bin/kolvane ./usr/bin/kolvane-convert ./usr/share/kolvane/image4.jpg \
  ./usr/share/applications/org.example.Kolvane.desktop \
  ./usr/share/metainfo/org.example.Kolvane.metainfo.xml \
  ./usr/share/icons/hicolor/48x48/apps/org.example.Kolvane.png \
  ./usr/share/man/man1/kolvane.1.gz ./usr/share/man/man1/kolvane-convert.1.gz \
  ./usr/share/doc/kolvane/copyright ./usr/share/doc/kolvane/changelog.gz; do
  grep -qx "$file" <<<"$contents" || fail "the package lacks $file"
done

tree=$work/tree
dpkg-deb --extract "$deb" "$tree"
doc=$tree/usr/share/doc/kolvane
# The copyright file's paragraph whose first field is "$1: $2", one field a line.
paragraph() { awk -v first="$1: $2" 'BEGIN { RS = "" } index($0, first "\n") == 1' "$doc/copyright"; }
# Each text is read whole before grep looks at it: `grep -q` ends at its first match, and
# under pipefail the writer it leaves behind would fail the pipe.
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  <<<"$(head -1 "$doc/copyright")" ||
  fail "the copyright file is not in the machine-readable format: $(head -1 "$doc/copyright")"
grep -qx 'License: GPL-3+' <<<"$(paragraph Files '*')" || fail "the program's licence is not GPL-3+"
grep -q '"/usr/share/common-licenses/GPL-3"' <<<"$(paragraph License GPL-3+)" ||
  fail "the GPL-3+ paragraph does not point to /usr/share/common-licenses/GPL-3"
# Every price series the programs are built from, with its licence and its citation.
declare -A terms=([insee-011813530.csv]=Insee-reuse [statistik-austria-lhki38.csv]=CC-BY-4.0
                  [statfin-11xy.csv]=CC-BY-4.0 [cbs-71905ned.csv]=CC-BY-4.0
                  [destatis-61111-0001.csv]=DL-DE-BY-2.0
                  [destatis-5611103-west.csv]=DL-DE-BY-2.0)
for series in "$source"/core/data/*.csv; do
  name=$(basename "$series")
  text=$(paragraph Files "core/data/$name")
  [ -n "$text" ] || fail "the copyright file has no paragraph for core/data/$name"
  grep -qx "License: ${terms[$name]:-?}" <<<"$text" ||
    fail "core/data/$name is not under ${terms[$name]:-known terms}: $text"
  grep -q '^ Citation: ' <<<"$text" || fail "core/data/$name has no citation: $text"
done
# The five publishers, each named.
for publisher in Insee 'Statistik Austria' 'Statistics Finland' 'Centraal Bureau voor de Statistiek' \
  'Statistisches Bundesamt (Destatis)'; do
  grep -qF "$publisher" <<<"$(grep '^Copyright: ' "$doc/copyright")" ||
    fail "the copyright file does not name $publisher"
done
for license in Insee-reuse CC-BY-4.0 DL-DE-BY-2.0; do
  [ "$(paragraph License "$license" | wc -l)" -gt 2 ] || fail "no text for the licence $license"
done
grep -q 'https://creativecommons.org/licenses/by/4.0/legalcode' \
  <<<"$(paragraph License CC-BY-4.0)" ||
  fail "the CC BY 4.0 paragraph does not give the licence's address"
# dl-de/by-2-0 is not in Debian's common licences: its whole text, both languages.
dl_de=$(paragraph License DL-DE-BY-2.0)
for text in 'https://www.govdata.de/dl-de/by-2-0' 'Jede Nutzung ist unter den Bedingungen' \
  'must be marked as such in'; do
  grep -qF "$text" <<<"$dl_de" || fail "the DL-DE-BY-2.0 paragraph lacks \"$text\""
done

# kolvane-convert's manual page: the exit status in a section of its own, every example a
# command in a fixed-width font at one indent, its answer computed from the series.
page=$(zcat "$tree/usr/share/man/man1/kolvane-convert.1.gz")
grep -qx '.SH "CODE DE RETOUR"' <<<"$page" || fail "the manual page has no CODE DE RETOUR section"
examples=$(sed -n '/^\.SH EXEMPLES/,/^\.SH /p' <<<"$page")
[ "$(grep -c '^\\f(CW\$ kolvane-convert ' <<<"$examples")" -ge 10 ] ||
  fail "the manual page's examples: $examples"
! grep -q '^\.TP' <<<"$examples" || fail "an example of the manual page is a tagged paragraph"
grep -qF '133,71 euros de' <<<"$examples" || fail "the manual page lacks the guilders' example"

# The changelog: its latest entry is this package's version, compressed with no file name
# or time in its header, so that two builds give the same bytes.
[ "$(zcat "$doc/changelog.gz" | head -1)" = "kolvane ($(field Version)) unstable; urgency=medium" ] ||
  fail "the changelog's latest entry: $(zcat "$doc/changelog.gz" | head -1)"
[ "$(od -An -tx1 -j3 -N5 "$doc/changelog.gz" | tr -d ' ')" = 0000000000 ] ||
  fail "changelog.gz keeps a file name or a time"

command -v lintian >/dev/null || fail "no lintian (./build.sh installs it)"
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 &&
  ! grep -q '^[EW]: ' "$work/lintian.log" ||
  fail "lintian finds errors or warnings: $(cat "$work/lintian.log")"
echo ok

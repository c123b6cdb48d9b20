#!/usr/bin/env bash
# `cpack -G DEB`: kolvane_<version>_amd64.deb with its dependencies computed from the shared
# libraries, the fonts recommended, a maintainer and a section, holding what `cmake
# --install` puts under /usr.
#   package_test.sh <build folder>
set -euo pipefail
build=$1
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
  ./usr/share/man/man1/kolvane.1.gz ./usr/share/man/man1/kolvane-convert.1.gz; do
  grep -qx "$file" <<<"$contents" || fail "the package lacks $file"
done
echo ok

#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: every file an installed Kolvane needs is there
# and nothing else; the menu entry and the metadata pass their validators; the manual pages
# are French; both programs run from the prefix, --help and --version with no display.
#   install_test.sh <build folder> <assets folder>
set -euo pipefail
build=$1 assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
  bin/kolvane bin/kolvane-convert
  share/applications/org.example.Kolvane.desktop
  share/metainfo/org.example.Kolvane.metainfo.xml
  share/man/man1/kolvane.1.gz share/man/man1/kolvane-convert.1.gz
  share/doc/kolvane/copyright share/doc/kolvane/changelog.gz
)
for size in 16 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/org.example.Kolvane.png")
done
for picture in "$assets"/*.jpg "$assets"/*.bmp; do
  name=$(basename "$picture")
  case "$name" in bitbtn3.bmp | bitbtn3@*x.bmp | purchasing_power.bmp | purchasing_power@*x.bmp)
    continue ;;  # built into the program
  esac
  expected+=("share/kolvane/$name")
  cmp -s "$picture" "$prefix/share/kolvane/$name" || fail "share/kolvane/$name differs"
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . -type f | sed 's|^\./||' | sort) ||
  fail "the installed files differ from the expected ones (< missing, > unexpected)"

out=$(desktop-file-validate "$prefix/share/applications/org.example.Kolvane.desktop" 2>&1) ||
  fail "desktop-file-validate refused the menu entry: $out"
out=$(appstreamcli validate --no-net "$prefix/share/metainfo/org.example.Kolvane.metainfo.xml" 2>&1) ||
  fail "appstreamcli refused the metadata: $out"
grep -qx 'Icon=org.example.Kolvane' "$prefix/share/applications/org.example.Kolvane.desktop" ||
  fail "the menu entry does not name the icon"
for size in 16 32 48 128 256; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/org.example.Kolvane.png" |
    grep -q "PNG image data, $size x $size" || fail "the ${size} px icon is not ${size} x ${size}"
done

for page in kolvane kolvane-convert; do
  text=$(zcat "$prefix/share/man/man1/$page.1.gz")
  grep -q '^\.SH NOM' <<<"$text" || fail "$page(1) is not French"
  grep -q 'affiche la version' <<<"$text" || fail "$page(1) has no options"
done
# Every usage form of kolvane-convert is in its synopsis, none left in the description.
synopsis=$(zcat "$prefix/share/man/man1/kolvane-convert.1.gz" | sed -n '/^\.SH SYNOPSIS/,/^\.SH /p')
[ "$(grep -c '^\.B kolvane-convert' <<<"$synopsis")" = 7 ] ||
  fail "kolvane-convert(1) lacks usage forms in its synopsis: $synopsis"
# The price series' data may be reused only with their source cited.
zcat "$prefix/share/man/man1/kolvane-convert.1.gz" |
  grep -q 'Insee, série 011813530, mise à jour du 5 février 2026' ||
  fail "kolvane-convert(1) does not cite the price series"

# With no display at all, as help2man ran them.
quiet=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
"${quiet[@]}" "$prefix/bin/kolvane" --help | grep -q '^Usage : kolvane' || fail "kolvane --help"
[ "$("${quiet[@]}" "$prefix/bin/kolvane" --version)" = "kolvane (Kolvane) 4.0.0" ] ||
  fail "kolvane --version"
[ "$(cd "$work" && LC_ALL= LANG=fr_FR.UTF-8 "$prefix/bin/kolvane-convert" 100 EUR FRF)" = "655,96" ] ||
  fail "the installed kolvane-convert does not convert"
echo ok

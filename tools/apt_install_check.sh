#!/usr/bin/env bash
# Installs the Debian package with apt on a fresh Debian 12 root and checks that both
# programs run there. Heavy (a minimal Debian is downloaded, ~200 MB) and needs the network
# and root, so it is run by hand, not by the test suite:
#   cmake --build build && (cd build && cpack -G DEB)
#   sudo tools/apt_install_check.sh build/kolvane_4.0.0_amd64.deb
set -euo pipefail
deb=$(realpath "$1")
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
[ "$(id -u)" = 0 ] || { echo "run as root (debootstrap, chroot)" >&2; exit 2; }
command -v debootstrap >/dev/null ||
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap

root=$(mktemp -d /var/tmp/kolvane-debian-XXXXXX)
cleanup() {
  umount "$root/proc" 2>/dev/null || true
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

echo "== debootstrap bookworm into $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 ||
  { tail -20 "$root.log"; rm -f "$root.log"; fail "debootstrap"; }
rm -f "$root.log"
mount -t proc proc "$root/proc"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }

echo "== apt install ./$(basename "$deb")"
in_root apt-get update -q >/dev/null
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "/tmp/$(basename "$deb")" |
  tail -3

echo "== the programs"
in_root dpkg -s kolvane | grep -E '^(Status|Version|Depends|Recommends):'
result=$(in_root env LANG=fr_FR.UTF-8 kolvane-convert 100 EUR FRF)
echo "kolvane-convert 100 EUR FRF under fr_FR: $result"
[ "$result" = "655,96" ] || fail "kolvane-convert printed '$result'"
in_root kolvane --version
missing=$(in_root ldd /usr/bin/kolvane /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so |
  grep 'not found' || true)
[ -z "$missing" ] || fail "libraries not found: $missing"
echo "ldd: every library of kolvane and of Qt's X11 plugin is found"
# The window starts from the menu entry's command and keeps running (offscreen here).
code=0
in_root env QT_QPA_PLATFORM=offscreen HOME=/tmp timeout 5 kolvane 2>/dev/null || code=$?
[ "$code" = 124 ] || fail "the window ended with $code instead of running"
echo "the window starts and runs"
for file in /usr/share/applications/org.example.Kolvane.desktop \
  /usr/share/icons/hicolor/48x48/apps/org.example.Kolvane.png /usr/share/man/man1/kolvane.1.gz; do
  [ -f "$root$file" ] || fail "$file is missing"
done
echo "ok"

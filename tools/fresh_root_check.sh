#!/usr/bin/env bash
# Runs the README's test command as a newcomer would: on a fresh Debian 12 root
# (debootstrap of bookworm), with the project cloned in and nothing installed by hand.
# Heavy (a minimal Debian, then every package the set-up installs) and needs the network
# and root, so it is run by hand, not by the test suite:
#   sudo tools/fresh_root_check.sh [COMMIT]      (HEAD by default)
# The root's log is kept in /var/tmp/kolvane-fresh-root.log.
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$project" rev-parse "${1:-HEAD}")
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
[ "$(id -u)" = 0 ] || { echo "run as root (debootstrap, chroot)" >&2; exit 2; }
command -v debootstrap >/dev/null ||
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap

root=$(mktemp -d /var/tmp/kolvane-fresh-root-XXXXXX)
chmod 755 "$root"  # a root folder every user may enter, as on a real machine
mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
mount_in() { mount "$@" && mounted+=("${*: -1}"); }

echo "== debootstrap bookworm into $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 ||
  { tail -20 "$root.log"; rm -f "$root.log"; fail "debootstrap"; }
rm -f "$root.log"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount_in -t proc proc "$root/proc"
mount_in -t sysfs sys "$root/sys"
mount_in --bind /dev "$root/dev"
mount_in -t devpts devpts "$root/dev/pts"
mount_in -t tmpfs tmpfs "$root/dev/shm"

echo "== the project at $commit, cloned in"
git clone -q --no-hardlinks "$project" "$root/root/kolvane"
git -C "$root/root/kolvane" checkout -q "$commit"

echo "== ./build.sh test, as root in the fresh root"
chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root TERM=dumb \
  bash -c 'cd /root/kolvane && ./build.sh test' || fail "./build.sh test failed in the fresh root"
echo "ok: ./build.sh test passed in a fresh Debian 12 root at $commit"

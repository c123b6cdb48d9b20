#!/usr/bin/env bash
# Sets up a Debian 12 machine for Kolvane, builds it, then starts it or runs its tests.
#   ./build.sh run     install what is missing, build, start Kolvane
#   ./build.sh test    install what is missing, build, run the whole test suite
#   ./build.sh bench   install what is missing, build, run the benchmarks
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")"

action=${1:-run}
case "$action" in
  run | test | bench) ;;
  *) echo "usage: $0 run|test|bench" >&2; exit 2 ;;
esac

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev
  libjpeg62-turbo-dev libfontconfig-dev libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool trayer jwm python3 libxext6
  fonts-dejavu-core fonts-liberation fonts-urw-base35
  at-spi2-core dbus-daemon python3-pyatspi  # a screen reader's view, in the x11 tests
  # Wayland sessions: Qt's Wayland plugin, a compositor for the tests (weston), a session
  # bus and a fake notification-area watcher (python3-gi)
  qt6-wayland weston dbus-daemon dbus-bin python3-gi gir1.2-glib-2.0
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

build=${KOLVANE_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"

case "$action" in
  run)
    # Started from the caller's folder: the program finds its pictures and settings file
    # beside itself, wherever it is started from.
    program=$(pwd)/$build/bin/kolvane
    [[ $build = /* ]] && program=$build/bin/kolvane
    cd "$caller"
    exec "$program"
    ;;
  test)
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
    ;;
  bench)
    for b in "$build"/bin/*_bench; do "$b"; done
    ;;
esac

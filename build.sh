#!/usr/bin/env bash
# Sets up a Debian 12 machine for Kolvane, builds it, then starts it or runs its tests.
#   ./build.sh run     install what is missing, build, start Kolvane
#   ./build.sh test    install what is missing, build, run the whole test suite, then
#                      the same suite again under ASan and UBSan (as `sanitize`)
#   ./build.sh bench   install what is missing, build, run the benchmarks
#   ./build.sh sanitize          only the suite under ASan and UBSan (build-asan/)
#   ./build.sh fuzz [SECONDS]    build the fuzz targets (build-fuzz/) and run each for
#                                SECONDS (60 by default); fails on any finding
#   ./build.sh monkey [MINUTES] [SEED]  build, then use the real window at random for
#                                MINUTES (10 by default) from SEED (a fresh one by default)
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")"

action=${1:-run}
case "$action" in
  run | test | bench | sanitize) ;;
  fuzz)
    fuzz_seconds=${2:-60}
    [[ $fuzz_seconds =~ ^[0-9]+$ ]] || { echo "usage: $0 fuzz [SECONDS]" >&2; exit 2; }
    ;;
  monkey)
    monkey_minutes=${2:-10} monkey_seed=${3:-fresh}
    [[ $monkey_minutes =~ ^[0-9]+$ && $monkey_seed =~ ^([0-9]+|fresh)$ ]] ||
      { echo "usage: $0 monkey [MINUTES] [SEED]" >&2; exit 2; }
    ;;
  *) echo "usage: $0 run|test|bench|sanitize|fuzz [SECONDS]|monkey [MINUTES] [SEED]" >&2; exit 2 ;;
esac

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev
  libjpeg62-turbo-dev libfontconfig-dev libx11-dev
  libgmp-dev libdivide-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool trayer jwm python3 libxext6
  qt6-gtk-platformtheme  # a dark desktop palette (GTK_THEME=Adwaita:dark) in the screenshot test
  qt6-translations-l10n  # Qt's own texts in French: the fields' menus, the standard buttons
  fonts-dejavu-core fonts-liberation fonts-urw-base35
  # the installed program: manual pages, the desktop's validators, the Debian package and
  # its checker
  help2man locales desktop-file-utils appstream dpkg-dev file lintian
  at-spi2-core dbus-daemon python3-pyatspi  # a screen reader's view, in the x11 tests
  orca speech-dispatcher speech-dispatcher-espeak-ng  # a real screen reader, heard in a test
  # Wayland sessions: Qt's Wayland plugin, a compositor for the tests (weston), a session
  # bus and a fake notification-area watcher (python3-gi)
  qt6-wayland weston dbus-daemon dbus-bin python3-gi gir1.2-glib-2.0
  clang-14 libclang-rt-14-dev  # the fuzz targets: clang's libFuzzer and sanitizer runtimes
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

# The whole suite again, built with ASan and UBSan; any error they find, a leak included,
# stops the test that hit it. The leaks of system libraries are listed in tools/lsan.supp.
# The monkey's minutes of random use and its two-program race, and what Orca speaks, run in
# the first suite only: they check what the window shows, says and stores, not memory, and
# wait on the window most of their time; under the sanitizers the program answers the
# screen reader's key queries too late for Orca (`./build.sh monkey` runs the monkey on any
# build by hand).
sanitized_suite() {
  local dir=${KOLVANE_SANITIZE_BUILD_DIR:-build-asan}
  local flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLVANE_BENCH=OFF \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" --label-exclude 'monkey|orca'
}

# Each fuzz target for `fuzz_seconds`, from its committed seeds; new inputs it finds go to
# build-fuzz/corpus/, a crashing one to build-fuzz/findings/.
fuzz_all() {
  local dir=build-fuzz
  CC=clang-14 CXX=clang++-14 cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKOLVANE_FUZZ=ON >/dev/null
  cmake --build "$dir" -j"$(nproc)"
  mkdir -p "$dir/findings"
  local failed=0 seeds name
  for seeds in fuzz/corpus/*/; do
    name=$(basename "$seeds")
    mkdir -p "$dir/corpus/$name"
    echo "== $name: ${fuzz_seconds} s"
    "$dir/bin/${name}_fuzz" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$dir/findings/$name-" \
      "$dir/corpus/$name" "$seeds" || failed=1
  done
  return "$failed"
}

case "$action" in
  sanitize) sanitized_suite; exit ;;
  fuzz) fuzz_all; exit ;;
esac

build=${KOLVANE_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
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
    # Both suites run even when the first fails, so one run shows every failure.
    status=0
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)" || status=$?
    echo "== the suite again under ASan and UBSan"
    sanitized_suite || status=$?
    exit "$status"
    ;;
  bench)
    for b in "$build"/bin/*_bench; do "$b"; done
    ;;
  monkey)
    KOLVANE_MONKEY_OUT=$caller bash tests/ui/monkey/monkey_test.sh "$build/bin/kolvane" assets \
      "$monkey_minutes" "$monkey_seed"
    ;;
esac

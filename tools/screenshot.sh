#!/usr/bin/env bash
# Takes the README's screenshot of the window under Xvfb: docs/screenshot.png.
#   tools/screenshot.sh [build folder]     (after ./build.sh run or ./build.sh test)
# The program runs from a copy in a temporary folder, so no settings file is touched.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
source "$root/tools/xvfb.sh"

mkdir -p "$work/bin" "$work/home" "$root/docs"
chmod 700 "$work/home"
cp "$build/bin/kolvane" "$build/bin"/*.jpg "$build/bin"/*.bmp "$work/bin/"

start_xvfb
export HOME="$work/home" XDG_RUNTIME_DIR="$work/home"
export QT_QPA_PLATFORM=xcb

(cd "$work" && exec "$work/bin/kolvane") &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^kolvane$' | head -n1)
xdotool mousemove 0 0  # no button under the pointer
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
"$build/bin/kolvane_grab_screen" "$root/docs/screenshot.png" "$X" "$Y" "$WIDTH" "$HEIGHT"
echo "wrote docs/screenshot.png ($WIDTH x $HEIGHT)"

#!/usr/bin/env bash
# Takes the README's screenshots under Xvfb: the window (docs/screenshot.png) and the
# « Pouvoir d'achat » window (docs/purchasing_power.png).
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

# The README's « Pouvoir d'achat »: 12 500 F of 1975, opened by Ctrl+P, in French. The
# pointer on each window's background gives it the keys without a window manager.
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
(cd "$work" && LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 exec "$work/bin/kolvane") &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^kolvane$' | head -n1)
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 168)) $((Y + 100))
sleep 1
xdotool key ctrl+p
power=$(timeout 20 xdotool search --sync --onlyvisible --name "^Pouvoir d'achat\$" | head -n1)
eval "$(xdotool getwindowgeometry --shell "$power")"
xdotool mousemove $((X + 6)) $((Y + HEIGHT - 6))
sleep 1
# From the amount's year back to the amount, over the country and the amount's money.
xdotool key --delay 30 shift+Tab shift+Tab shift+Tab ctrl+a
xdotool type --delay 30 12500
xdotool key --delay 30 Tab Tab Tab
xdotool type --delay 30 1975
xdotool mousemove 0 0
sleep 1
"$build/bin/kolvane_grab_screen" "$root/docs/purchasing_power.png" "$X" "$Y" "$WIDTH" "$HEIGHT" rect
echo "wrote docs/purchasing_power.png ($WIDTH x $HEIGHT)"

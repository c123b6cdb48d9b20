#!/usr/bin/env bash
# A Wayland session that also offers an X display, the user having chosen no platform: the
# program goes through X, where its window is cut to its ellipse, and its own environment
# is left as the session made it (no platform set for the programs it starts).
#   wayland_prefers_x_test.sh <kolvane> <assets folder>
here=$(dirname "$0")
source "$here/xvfb_session.sh"
source "$here/wayland_session.sh"
xvfb_session "$1" "$2"
start_weston
unset QT_QPA_PLATFORM

(cd "$work/elsewhere" && HOME="$work/home" XDG_SESSION_TYPE=wayland exec "$bin/kolvane") &
app_pid=$!
window=$(mapped_window '^kolvane$')
[ -n "$window" ] || fail "no window on the X display; $(program_state)"
wait_until has_ellipse || fail "the window on X is not cut to its ellipse"
! tr '\0' '\n' <"/proc/$app_pid/environ" | grep -q '^QT_QPA_PLATFORM=' ||
  fail "the platform was put in the program's environment"
screenshot "$work/shot.png" || fail "no screenshot from weston"
probe=$(python3 "$here/screenshot_probe.py" "$work/shot.png" "$background")
[ "$probe" = box=none ] || fail "a window on the compositor too: $probe"

# The close button, BitBtn1 at 165, -1, 17 x 17.
xdotool mousemove --window "$window" 173 7 click 1
expect_exit 0
echo ok

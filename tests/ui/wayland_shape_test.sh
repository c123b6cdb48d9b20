#!/usr/bin/env bash
# The real program on a Wayland compositor (weston, headless) with Qt's wayland platform:
# on a screenshot, the corners of the window's box show the compositor's background and
# its centre the window, so the window is seen as an ellipse, not a rectangle.
#   wayland_shape_test.sh <kolvane> <assets folder>
here=$(dirname "$0")
source "$here/xvfb_session.sh"
source "$here/wayland_session.sh"
xvfb_session "$1" "$2"
unset DISPLAY  # Wayland only
start_weston

(cd "$work/elsewhere" && HOME="$work/home" QT_QPA_PLATFORM=wayland exec "$bin/kolvane") \
  >"$work/kolvane.log" 2>&1 &
app_pid=$!

# The compositor places the window: it is found on the shot as what is not background.
# Its box is the window's 336 x 323 (give or take the ellipse's edge pixels). The shot is
# taken again until it shows the ellipse (the opening plays first); the last one is
# reported when none did.
probe=
shows_ellipse() {
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(cat "$work/kolvane.log")"
  screenshot "$work/shot.png" || return 1
  probe=$(python3 "$here/screenshot_probe.py" "$work/shot.png" "$background")
  [[ $probe =~ box=33[4-6]x32[1-3]\+.*corners=bg,bg,bg,bg\ centre=window ]]
}
wait_until shows_ellipse || true
echo "screenshot: $probe"
[[ $probe =~ box=33[4-6]x32[1-3]\+ ]] || fail "no window of 336 x 323 on the screenshot: $probe"
[[ $probe == *"corners=bg,bg,bg,bg centre=window"* ]] ||
  fail "the window is not cut to its ellipse: $probe"
echo ok

#!/usr/bin/env bash
# The real program with a real notification area (trayer) on Xvfb: hidden to its icon,
# restored by a click on the icon, ended by its close button; the settings file then
# holds what was changed.
#   x11_tray_test.sh <kolvane> <assets folder>
here=$(dirname "$0")
source "$here/xvfb_session.sh"
xvfb_session "$1" "$2"
start_helper trayer --edge bottom --align left --widthtype pixel --width 200 \
  --heighttype pixel --height 24
tray_owned() { [ "$(python3 "$here/x11_probe.py" owner _NET_SYSTEM_TRAY_S0)" != 0 ]; }
wait_until tray_owned || fail "trayer does not own the notification area"

start_program
wait_until has_ellipse || fail "the window never got its ellipse"
visible() { xdotool search --onlyvisible --name '^kolvane$' | grep -qx "$window"; }

# The rounding box, CheckBox1 at 136, 224: unchecked, to be saved on close.
xdotool mousemove --window "$window" 142 232 click 1
# The hide button, BitBtn2 at 150, -1, 17 x 17.
xdotool mousemove --window "$window" 158 7 click 1
wait_until bash -c "! xdotool search --onlyvisible --name '^kolvane\$' | grep -qx $window" ||
  fail "the window was not hidden"

wait_until icon_window >/dev/null || fail "no icon in the notification area"
icon=$(icon_window)
eval "$(xdotool getwindowgeometry --shell "$icon")"
echo "icon $icon, $WIDTH x $HEIGHT"
xdotool mousemove --window "$icon" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
wait_until visible || fail "the click on the icon did not restore the window"
icon_gone() { ! icon_window >/dev/null; }
wait_until icon_gone || fail "the icon stayed"
has_ellipse || fail "the restored window lost its ellipse"

# The close button, BitBtn1 at 165, -1, 17 x 17.
xdotool mousemove --window "$window" 173 7 click 1
expect_exit 0
grep -q '^ValeurArrondie=0' "$bin/kolvane.ini" ||
  fail "the rounding box was not saved: $(cat "$bin/kolvane.ini")"
echo ok

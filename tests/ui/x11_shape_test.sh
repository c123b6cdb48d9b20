#!/usr/bin/env bash
# The real program under a window manager on Xvfb: its window is cut to an ellipse, it
# stays above another window while "Fenêtre en 1er plan" is checked, and its error box
# comes above it.
#   x11_shape_test.sh <kolvane> <assets folder>
here=$(dirname "$0")
source "$here/xvfb_session.sh"
xvfb_session "$1" "$2"
start_helper jwm
wait_until xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null || fail "no window manager"

# A VAT of -100, for the error box below; the other settings as they come by default.
printf '[Parametres]\r\nTVA=-100\r\n' >"$bin/kolvane.ini"
start_program
eval "$(xdotool getwindowgeometry --shell "$window")"
probe() { python3 "$here/x11_probe.py" shape "$window" 336 323; }
# After the opening, the full ellipse: many rectangles, the corners cut off, the edges in.
wait_until has_ellipse || fail "no elliptic shape: $(probe)"
shape=$(probe)
echo "shape: $shape"
[[ $shape =~ rectangles=([0-9]+) ]] && ((BASH_REMATCH[1] > 100)) || fail "not an ellipse: $shape"
[[ $shape == *"corner=out centre=in whole=yes"* ]] || fail "not an ellipse: $shape"

# Another window, overlapping ours but clear of the on-top box (CheckBox2, at 120, 208).
start_helper xmessage -geometry 400x300+$((X + 160))+$((Y - 80)) -name other "other"
other=$(mapped_window '^other$')
[ -n "$other" ] || fail "the other window did not show"
# Each click returns once the window manager has made the clicked window the active one,
# and each state is waited for: a loaded machine (or a sanitized build) can take its time.
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
click_other() {
  xdotool mousemove $((X + 160 + 390)) $((Y + 200)) click 1
  wait_until is_active "$other" || fail "a click did not activate the other window"
}
click_box() {
  xdotool mousemove $((X + 126)) $((Y + 216)) click 1
  wait_until is_active "$window" || fail "a click did not activate the window"
}
above() { xprop -id "$window" _NET_WM_STATE | grep -q ABOVE; }
not_above() { ! above; }
click_other
wait_until stacked_above "$window" "$other" || fail "checked, yet under the other window"
click_box  # unchecked
wait_until not_above || fail "still asks to stay above"
click_other
wait_until stacked_above "$other" "$window" || fail "unchecked, yet above the other window"
click_box  # checked again
wait_until above || fail "checked again, yet does not ask to stay above"
click_other
wait_until stacked_above "$window" "$other" || fail "checked again, yet under the other window"
has_ellipse || fail "the box lost the shape: $(probe)"

# An error box comes above the on-top window: "-" (SpeedButton4, at 24, 144) divides the
# amount by 1 + VAT / 100, which a VAT of -100 makes 0.
xdotool mousemove $((X + 70)) $((Y + 130)) click 1 type 5
xdotool mousemove $((X + 35)) $((Y + 155)) click 1
error_box() {
  box=$(xdotool search --onlyvisible --name '^kolvane$' | grep -vx "$window" | head -n1)
  [ -n "$box" ]
}
wait_until error_box || fail "no error box"
wait_until stacked_above "$box" "$window" || fail "the error box is under the window"
xdotool windowactivate --sync "$box" key Return
wait_until bash -c "! xdotool search --onlyvisible --name '^kolvane$' | grep -qx '$box'" ||
  fail "the error box did not close"

# The close button, BitBtn1 at 165, -1, 17 x 17.
xdotool mousemove --window "$window" 173 7 click 1
expect_exit 0
grep -q '^PremierPlan=1' "$bin/kolvane.ini" || fail "PremierPlan not saved: $(cat "$bin/kolvane.ini")"
echo ok

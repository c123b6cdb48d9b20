#!/usr/bin/env bash
# Runs the real program from a copy in a temporary folder, started from another folder, on
# an X server of its own (Xvfb on a free display), and checks how it starts and ends.
#   run_under_xvfb.sh starts|dialog|missing_picture|corrupt_picture <kolvane> <assets folder>
#   starts           the window is mapped at 336 x 323; its close button saves the settings
#                    beside the copy and the program ends with 0
#   dialog           BitBtn3 opens the configuration dialog at 400, 280, 317 x 108, showing
#                    the VAT of the settings file; a box and OK reach the file on close
#   missing_picture  without image4.jpg, only the error box shows; OK ends it with 1
#   corrupt_picture  the same with an image4.jpg that is no JPEG
case_name=$1

source "$(dirname "$0")/xvfb_session.sh"

setup_case() {
  case "$case_name" in
    missing_picture) rm "$bin/image4.jpg" ;;
    corrupt_picture) printf 'GIF89a: not a JPEG' >"$bin/image4.jpg" ;;
    starts) ;;
    dialog) printf '[Parametres]\r\nTVA=7\r\n' >"$bin/kolvane.ini" ;;
    *) echo "unknown case $case_name" >&2; exit 2 ;;
  esac
}

xvfb_session "$2" "$3"
setup_case
start_program
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "mapped window $window at $X,$Y, $WIDTH x $HEIGHT"

# Clicks reach the main window once its opening has left it its full ellipse.
wait_until_whole() { wait_until has_ellipse || fail "the window never got its ellipse"; }

if [ "$case_name" = starts ]; then
  [ "$WIDTH" = 336 ] && [ "$HEIGHT" = 323 ] || fail "unexpected size"
  wait_until_whole
  # The close button, BitBtn1, at 165, -1, 17 x 17.
  xdotool mousemove --window "$window" 173 7 click 1
  expect_exit 0
  [ -s "$bin/kolvane.ini" ] || fail "no settings file beside the executable"
  [ ! -e "$work/elsewhere/kolvane.ini" ] || fail "settings written to the current folder"
elif [ "$case_name" = dialog ]; then
  wait_until_whole
  # BitBtn3, at 56, 240, 25 x 25.
  xdotool mousemove --window "$window" 68 252 click 1
  dialog=$(mapped_window '^Configuration$')
  [ -n "$dialog" ] || fail "no dialog was mapped"
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  echo "mapped dialog $dialog at $X,$Y, $WIDTH x $HEIGHT"
  [ "$X,$Y,$WIDTH,$HEIGHT" = 400,280,317,108 ] || fail "unexpected place or size"
  # The box Ouvertur at 16, 8; then Enter, once the dialog holds the keyboard focus (keys
  # go where the focus is), presses the default button, OK, which stores the field's text:
  # "7.00" (or "7,00", by the locale) only if opening formatted the stored VAT into it.
  has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$dialog" ]; }
  wait_until has_focus || fail "the dialog never took the keyboard focus"
  xdotool mousemove --window "$dialog" 24 16 click 1
  xdotool key --clearmodifiers Return
  dialog_gone() { ! xdotool search --onlyvisible --name '^Configuration$' >/dev/null; }
  wait_until dialog_gone || fail "OK did not close the dialog"
  xdotool mousemove --window "$window" 173 7 click 1
  expect_exit 0
  settings=$(tr -d '\r' <"$bin/kolvane.ini")
  grep -qx 'TVA=7[.,]00' <<<"$settings" || fail "TVA not stored from the dialog"
  grep -qx 'Ouverture=1' <<<"$settings" || fail "Ouverture not stored from the dialog"
else
  # The error box, captioned with the application's title; no main window behind it.
  [ "$WIDTH" != 336 ] || fail "the main window was shown"
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key --clearmodifiers Return
  expect_exit 1
  [ ! -e "$bin/kolvane.ini" ] || fail "settings written after a failed start"
fi
echo "ok"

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
set -euo pipefail
case_name=$1 program=$2 assets=$3

source "$(dirname "$0")/../../tools/xvfb.sh"

mkdir -p "$work/bin" "$work/elsewhere" "$work/home"
chmod 700 "$work/home"
cp "$program" "$work/bin/kolvane"
cp "$assets"/*.jpg "$assets"/*.bmp "$work/bin/"
case "$case_name" in
  missing_picture) rm "$work/bin/image4.jpg" ;;
  corrupt_picture) printf 'GIF89a: not a JPEG' >"$work/bin/image4.jpg" ;;
  starts) ;;
  dialog) printf '[Parametres]\r\nTVA=7\r\n' >"$work/bin/kolvane.ini" ;;
  *) echo "unknown case $case_name" >&2; exit 2 ;;
esac

start_xvfb

(cd "$work/elsewhere" && HOME="$work/home" XDG_RUNTIME_DIR="$work/home" QT_QPA_PLATFORM=xcb \
  exec "$work/bin/kolvane") &
app_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^kolvane$' | head -n1)
[ -n "$window" ] || { echo "no window was mapped" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "mapped window $window at $X,$Y, $WIDTH x $HEIGHT"

# Sets `code` to the program's exit code once it has ended.
wait_for_exit() {
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app_pid" 2>/dev/null; then echo "the program did not end" >&2; exit 1; fi
  code=0
  wait "$app_pid" || code=$?
  app_pid=
}

# Clicks reach the main window once its opening has left it its full ellipse.
wait_until_whole() {
  for _ in $(seq 100); do
    xwininfo -shape -id "$window" | grep -q 'shape extents:  336x323+0+0' && return
    sleep 0.1
  done
}

if [ "$case_name" = starts ]; then
  [ "$WIDTH" = 336 ] && [ "$HEIGHT" = 323 ] || { echo "unexpected size" >&2; exit 1; }
  wait_until_whole
  # The close button, BitBtn1, at 165, -1, 17 x 17.
  xdotool mousemove --window "$window" 173 7 click 1
  wait_for_exit
  [ "$code" = 0 ] || { echo "exit code $code, expected 0" >&2; exit 1; }
  [ -s "$work/bin/kolvane.ini" ] || { echo "no settings file beside the executable" >&2; exit 1; }
  [ ! -e "$work/elsewhere/kolvane.ini" ] || { echo "settings written to the current folder" >&2; exit 1; }
elif [ "$case_name" = dialog ]; then
  wait_until_whole
  # BitBtn3, at 56, 240, 25 x 25.
  xdotool mousemove --window "$window" 68 252 click 1
  dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Configuration$' | head -n1)
  [ -n "$dialog" ] || { echo "no dialog was mapped" >&2; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  echo "mapped dialog $dialog at $X,$Y, $WIDTH x $HEIGHT"
  [ "$X,$Y,$WIDTH,$HEIGHT" = 400,280,317,108 ] || { echo "unexpected place or size" >&2; exit 1; }
  # The box Ouvertur at 16, 8; then Enter presses the default button, OK, which stores the
  # field's text: "7.00" (or "7,00", by the locale) only if opening formatted the stored VAT
  # into it.
  xdotool mousemove --window "$dialog" 24 16 click 1
  sleep 0.3
  xdotool key --clearmodifiers Return
  dialog_shown() { xdotool search --onlyvisible --name '^Configuration$' >/dev/null; }
  for _ in $(seq 50); do dialog_shown || break; sleep 0.1; done
  ! dialog_shown || { echo "OK did not close the dialog" >&2; exit 1; }
  xdotool mousemove --window "$window" 173 7 click 1
  wait_for_exit
  [ "$code" = 0 ] || { echo "exit code $code, expected 0" >&2; exit 1; }
  settings=$(tr -d '\r' <"$work/bin/kolvane.ini")
  grep -qx 'TVA=7[.,]00' <<<"$settings" || { echo "TVA not stored from the dialog" >&2; exit 1; }
  grep -qx 'Ouverture=1' <<<"$settings" || { echo "Ouverture not stored from the dialog" >&2; exit 1; }
else
  # The error box, captioned with the application's title; no main window behind it.
  [ "$WIDTH" != 336 ] || { echo "the main window was shown" >&2; exit 1; }
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key --clearmodifiers Return
  wait_for_exit
  [ "$code" = 1 ] || { echo "exit code $code, expected 1" >&2; exit 1; }
  [ ! -e "$work/bin/kolvane.ini" ] || { echo "settings written after a failed start" >&2; exit 1; }
fi
echo "ok"

#!/usr/bin/env bash
# The real program started again and again on Xvfb, in every configuration its start-up
# threads meet: without a notification area and then with one (trayer), at scale 1 and 2,
# pinned to one CPU and on all. Each start must map its own window, reach the whole
# ellipse, and end with 0 on a click on its close button: a crash, a sanitizer's finding or
# a window that never came fails the test, naming the start and its configuration. The first
# start of each configuration is a new user's, with the opening and closing animations; the
# others switch them off, as the settings allow, to keep the test short.
#   x11_starts_test.sh <kolvane> <assets folder> [starts per configuration]
# A ThreadSanitizer build of the program runs here too, with x11_starts_tsan.supp.
here=$(dirname "$0")
source "$here/xvfb_session.sh"
xvfb_session "$1" "$2"
starts=${3:-20}

# True once the window's shape spans the whole window, as only the whole ellipse does (the
# opening's circles are no wider than the window's height): then the program takes clicks.
is_whole() {
  xwininfo -shape -id "$window" 2>/dev/null |
    grep -q "Window shape extents: *$((336 * scale))x$((323 * scale))+0+0"
}
ended() { ! kill -0 "$app_pid" 2>/dev/null; }
# True once the window carries its icon for the desktop, given after its first frame.
has_icon() { xprop -id "$window" -len 8 _NET_WM_ICON 2>/dev/null | grep -q 'Icon ('; }
# This start's window once it is mapped: sets $window.
own_window() {
  window=$(xdotool search --onlyvisible --pid "$app_pid" --name '^kolvane$' 2>/dev/null |
    head -n1)
  [ -n "$window" ]
}

# One start: its window, its whole ellipse, its close button, its exit code.
start_and_close() {
  local where="start $1 ($config)" pin=() code=0
  [ "$cpus" = all ] || pin=(taskset -c "$cpus")
  if [ "$1" = 1 ]; then
    rm -f "$bin/kolvane.ini"
  else
    printf '[Paramètres]\nOuverture=1\nFermeture=1\n' | iconv -f UTF-8 -t WINDOWS-1252 \
      >"$bin/kolvane.ini"
  fi
  (cd "$work/elsewhere" && HOME="$work/home" XDG_RUNTIME_DIR="$work/home" QT_QPA_PLATFORM=xcb \
    QT_SCALE_FACTOR="$scale" exec "${pin[@]}" "$bin/kolvane") 2>"$work/stderr" &
  app_pid=$!
  wait_until own_window ||
    fail "$where: no window was mapped; $(program_state)"$'\n'"$(cat "$work/stderr")"
  wait_until is_whole || fail "$where: the window never got its whole ellipse; $(program_state)"
  wait_until has_icon || fail "$where: the window never got its icon; $(program_state)"
  # The close button, BitBtn1 at 165, -1, 17 x 17.
  xdotool mousemove --window "$window" $((173 * scale)) $((7 * scale)) click 1
  wait_until ended || fail "$where: the close button did not end the program; $(program_state)"
  wait "$app_pid" || code=$?
  app_pid=
  [ "$code" = 0 ] || fail "$where: exit code $code"$'\n'"$(cat "$work/stderr")"
}

tray_owned() { [ "$(python3 "$here/x11_probe.py" owner _NET_SYSTEM_TRAY_S0)" != 0 ]; }
total=0
for tray in without with; do
  if [ "$tray" = with ]; then
    start_helper trayer --edge bottom --align left --widthtype pixel --width 200 \
      --heighttype pixel --height 24
    wait_until tray_owned || fail "trayer does not own the notification area"
  fi
  for scale in 1 2; do
    for cpus in 0 all; do
      config="$tray tray, scale $scale, CPUs $cpus"
      for n in $(seq "$starts"); do start_and_close "$n"; done
      total=$((total + starts))
      echo "$starts starts, $config: ok"
    done
  done
done
echo "ok: $total starts"

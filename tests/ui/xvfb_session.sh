# Sourced by the X11 tests: a temporary folder holding a copy of the program and its
# pictures, an X server of its own (Xvfb on a free display), and helpers to run the program
# there. Everything started is ended on exit.
#   xvfb_session <kolvane> <assets folder>   sets $work, $bin, DISPLAY
set -euo pipefail

session_helpers=$(dirname "${BASH_SOURCE[0]}")
source "$session_helpers/../../tools/xvfb.sh"

fail() { echo "$*" >&2; exit 1; }

# How long a wait for a state may last. A test waits for the state it needs, never for a
# time: a sanitized build on a loaded machine with 2 cores takes many seconds for what an
# idle one does at once. So the limit only keeps a test that went wrong from hanging for ever.
guard_seconds=120

xvfb_session() {
  bin=$work/bin
  mkdir -p "$bin" "$work/elsewhere" "$work/home"
  chmod 700 "$work/home"
  cp "$1" "$bin/kolvane"
  cp "$2"/*.jpg "$2"/*.bmp "$bin/"
  refuse_session_bus
  start_xvfb
}

# No session bus unless the test has one: an address that refuses at once. With none set,
# D-Bus forks the program to look for dbus-launch, and under the sanitizers a child forked
# while another thread holds the allocator's lock hangs, and the program with it.
refuse_session_bus() {
  export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-unix:path=$work/no-session-bus}
}

# The first window whose name matches $1 once it is mapped (a sanitized build on a busy
# machine is slow to start); nothing when none came before the guard ran out, so that the
# caller says what is missing.
mapped_window() {
  timeout "$guard_seconds" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null |
    head -n1 || true
}

# Where the program stands when its window did not come, for the failure's message: ended
# (with its code), or running, with the kernel functions its threads wait in and the
# windows of the display that bear its name.
program_state() {
  if ! kill -0 "$app_pid" 2>/dev/null; then
    local code=0
    wait "$app_pid" || code=$?
    app_pid=
    echo "the program had ended with code $code"
    return
  fi
  local task waits=()
  for task in /proc/"$app_pid"/task/*; do waits+=("$(cat "$task/wchan" 2>/dev/null)"); done
  echo "the program runs, its threads waiting in: ${waits[*]}"
  echo "the display's windows named kolvane:"
  xwininfo -root -tree 2>/dev/null | grep -i '"kolvane' | head -n 5 || true
}

# Starts the copy from another folder and waits for its main window: sets $window.
start_program() {
  (cd "$work/elsewhere" && HOME="$work/home" XDG_RUNTIME_DIR="$work/home" QT_QPA_PLATFORM=xcb \
    exec "$bin/kolvane") &
  app_pid=$!
  window=$(mapped_window '^kolvane$')
  [ -n "$window" ] || fail "no window was mapped; $(program_state)"
}

# Polls `command...` every 0.1 s until it succeeds; false once the guard has run out.
# The program's notification-area icon: a window of the program's embedded in the tray's
# panel, below the top level; fails while there is none.
icon_window() {
  xwininfo -root -tree |
    awk '/"kolvane": \("kolvane"/ && match($0, /^ +/) && RLENGTH > 5 { print $1; found = 1; exit }
         END { exit !found }'
}

wait_until() {
  local deadline=$((SECONDS + guard_seconds))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# True once $window has its whole 336 x 323 ellipse, which no step of the opening or
# closing animation has: only then does the program take clicks and keys.
has_ellipse() {
  python3 "$session_helpers/x11_probe.py" shape "$window" 336 323 | grep -q 'whole=yes'
}

# Waits for the program to end and checks its exit code.
expect_exit() {
  wait_until bash -c "! kill -0 $app_pid 2>/dev/null" || fail "the program did not end"
  local code=0
  wait "$app_pid" || code=$?
  app_pid=
  [ "$code" = "$1" ] || fail "exit code $code, expected $1"
}

# The window's top-level ancestor (its frame, under a window manager that adds one).
top_level() {
  local id=$1 parent_line
  while parent_line=$(xwininfo -tree -id "$id" | grep 'Parent window id:') &&
    [[ $parent_line != *"(the root window)"* ]]; do
    id=$(sed 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/' <<<"$parent_line")
  done
  echo "$id"
}

# True when window $1 is stacked above window $2 (xwininfo lists the top first).
stacked_above() {
  local a b
  a=$(printf '0x%x' "$(top_level "$1")") b=$(printf '0x%x' "$(top_level "$2")")
  xwininfo -root -children | awk -v a="$a" -v b="$b" \
    '$1 == a && !seen { print "yes"; exit } $1 == b { seen = 1 }' | grep -q yes
}

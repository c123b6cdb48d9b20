# Sourced by the scripts that run the window on a virtual X server of their own.
# Defines: work (a temporary folder), app_pid (set it to the program's pid), start_xvfb
# (starts Xvfb on a free display and exports DISPLAY), start_helper (a program that lives
# until the end: a window manager, a notification area) and a clean-up on exit that ends
# them all and removes the folder.
work=$(mktemp -d)
xvfb_pid= app_pid=
helper_pids=()
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  local pid
  for pid in "${helper_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb() {
  # Xvfb picks a free display and writes its number to fd 3. The screen: $xvfb_screen, or
  # 1024 x 768. No reset when its last client leaves: a program started while the server
  # resets cannot connect, and a test that starts the program again and again met it.
  Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1024x768x24}" -nolisten tcp -noreset \
    3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  # Until it says its display, or ends; a busy machine may take many seconds, so the limit
  # (2 minutes) only keeps a server that never answers from hanging the caller.
  local deadline=$((SECONDS + 120))
  until [ -s "$work/display" ]; do
    kill -0 "$xvfb_pid" 2>/dev/null && ((SECONDS < deadline)) ||
      { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$work/display")"
}

start_helper() {
  "$@" >/dev/null 2>&1 &
  helper_pids+=($!)
}

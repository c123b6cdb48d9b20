# Sourced by the Wayland tests, after xvfb_session.sh: a compositor of their own (weston's
# headless back end, software rendering, a plain background) and a session bus, each
# ended on exit with the rest.
#   start_weston        sets XDG_RUNTIME_DIR and WAYLAND_DISPLAY
#   screenshot FILE     the compositor's whole output as a PNG
#   start_session_bus   sets DBUS_SESSION_BUS_ADDRESS
background=204080  # weston.ini's background colour, as RRGGBB

start_weston() {
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  cat >"$work/weston.ini" <<INI
[core]
idle-time=0
[shell]
background-color=0xff$background
panel-position=none
locking=false
animation=none
startup-animation=none
INI
  # --debug lets any client take screenshots.
  weston --backend=headless-backend.so --use-pixman --debug --width=640 --height=480 \
    --socket=kolvane-test --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
  helper_pids+=($!)
  wait_until test -S "$XDG_RUNTIME_DIR/kolvane-test" ||
    fail "weston did not start: $(tail -n 5 "$work/weston.log")"
  export WAYLAND_DISPLAY=kolvane-test
}

screenshot() {
  local shots=$work/shots
  rm -rf "$shots" && mkdir -p "$shots"
  (cd "$shots" && weston-screenshooter >/dev/null 2>&1) || return 1
  local shot
  shot=$(ls "$shots"/*.png 2>/dev/null | head -n1)
  [ -n "$shot" ] && mv "$shot" "$1"
}

start_session_bus() {
  start_helper dbus-daemon --session --nofork --address="unix:path=$work/bus"
  wait_until test -S "$work/bus" || fail "no session bus"
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus
}

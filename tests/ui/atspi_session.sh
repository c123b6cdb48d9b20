# Sourced by the tests that look at the program as a screen reader does, after
# xvfb_session.sh: the probe of its accessibility tree, and Tab pressed as a user presses it.
#   probe ARGS...     atspi_probe.py (ARGS as it takes them), with Debian's python3, which
#                     has pyatspi, not whatever python3 comes first on PATH
#   tab_to NAME       presses Tab until the control named NAME has the focus, each press
#                     once the one before has moved it (a busy machine takes its time, and
#                     keys sent ahead would carry the focus past NAME); false when a whole
#                     round of the window's controls (40 presses) never reached it; the
#                     name of the control with the focus is then in $focus

probe() { /usr/bin/python3 "$session_helpers/atspi_probe.py" "$@"; }

focus_name() { probe name-of-focus 2>/dev/null || true; }

focus=
focus_moved() {
  local now
  now=$(focus_name)
  [ "$now" != "$focus" ] && focus=$now
}

tab_to() {
  focus=$(focus_name)
  for _ in $(seq 40); do
    [ "$focus" = "$1" ] && return 0
    xdotool key Tab
    wait_until focus_moved || return 1
  done
  [ "$focus" = "$1" ]
}

#!/usr/bin/env bash
# The real program on Xvfb as a screen reader sees it, through the accessibility bus
# (at-spi2-core) of a D-Bus session of its own: no control without a name; the German flag
# pressed through its action is marked selected; then, with the keyboard alone (xdotool),
# Tab reaches the Austrian flag and Space selects the schilling.
#   x11_accessibility_test.sh <kolvane> <assets folder>
if [ -z "${KOLVANE_A11Y_SESSION:-}" ]; then
  # Every bus of the test lives in a folder of its own, and ends with it.
  runtime=$(mktemp -d)
  chmod 700 "$runtime"
  code=0
  KOLVANE_A11Y_SESSION=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- bash "$0" "$@" || code=$?
  rm -rf "$runtime"
  exit "$code"
fi

here=$(dirname "$0")
source "$here/xvfb_session.sh"
source "$here/atspi_session.sh"
xvfb_session "$1" "$2"
start_helper /usr/libexec/at-spi-bus-launcher
# The program shows its tree to the bus without a screen reader asking first.
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The opening animation holds the keys back while it plays: switched off.
printf '[Paramètres]\nOuverture=1\n' | iconv -f UTF-8 -t WINDOWS-1252 >"$bin/kolvane.ini"
start_program
on_bus() { probe name-of-focus >/dev/null 2>&1; }
wait_until on_bus || fail "the program's tree never reached the accessibility bus"

probe nameless || fail "controls without a name"

probe press "Allemagne, deutsche mark" || fail "the German flag has no press action"
wait_until probe checked "Allemagne, deutsche mark" || fail "the German flag was not marked"
probe checked "France, franc" && fail "the French flag stayed marked"

# The keyboard alone: Tab through the window until the Austrian flag has the focus.
# Keys typed as on a keyboard (XTEST), into the window that holds the X focus.
xdotool windowfocus --sync "$window"
tab_to "Autriche, schilling" || fail "Tab never reached the Austrian flag"
xdotool key space
wait_until probe checked "Autriche, schilling" || fail "Space did not select the schilling"
probe checked "Allemagne, deutsche mark" && fail "the German flag stayed marked"

kill "$app_pid"
app_pid=
echo ok

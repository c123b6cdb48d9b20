#!/usr/bin/env bash
# Hiding to the notification area where the desktop offers it on the session bus (a
# StatusNotifierItem watcher with its host, as KDE and GNOME's AppIndicator extension do,
# and as Wayland desktops must) and where nothing offers one: on X, with no XEmbed tray.
#   session_bus_tray_test.sh with_watcher|without_watcher <kolvane> <assets folder>
#   with_watcher     the icon registers with the watcher; its activation restores the
#                    window, and the icon leaves the bus
#   without_watcher  the message says there is no icon, and the window stays
case_name=$1
here=$(dirname "$0")
source "$here/xvfb_session.sh"
source "$here/wayland_session.sh"
xvfb_session "$2" "$3"
start_session_bus
has_owner() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}
case "$case_name" in
  with_watcher)
    start_helper /usr/bin/python3 "$here/fake_status_notifier_watcher.py" "$work/items"
    wait_until has_owner org.kde.StatusNotifierWatcher || fail "the watcher is not on the bus"
    ;;
  without_watcher) ;;
  *) fail "unknown case $case_name" ;;
esac

start_program
wait_until has_ellipse || fail "the window never got its ellipse"
shown() { xdotool search --onlyvisible --name '^kolvane$' | grep -qx "$window"; }
# The hide button, BitBtn2 at 150, -1, 17 x 17.
xdotool mousemove --window "$window" 158 7 click 1

if [ "$case_name" = with_watcher ]; then
  hidden() { ! shown; }
  wait_until hidden || fail "the window was not hidden"
  wait_until test -s "$work/items" || fail "no icon registered with the watcher"
  item=$(head -n1 "$work/items")
  echo "icon $item"
  has_owner "$item" || fail "the icon is not on the bus"
  # The host's left click.
  dbus-send --session --print-reply --dest="$item" /StatusNotifierItem \
    org.kde.StatusNotifierItem.Activate int32:0 int32:0 >/dev/null || fail "no icon to click"
  wait_until shown || fail "activating the icon did not restore the window"
  icon_gone() { ! has_owner "$item"; }
  wait_until icon_gone || fail "the icon stayed"
  has_ellipse || fail "the restored window lost its ellipse"
else
  # The error box, captioned like the window; the window stays.
  two_windows() { [ "$(xdotool search --onlyvisible --name '^kolvane$' | wc -l)" -ge 2 ]; }
  wait_until two_windows || fail "no message"
  shown || fail "the window was hidden with nowhere to come back from"
  box=$(xdotool search --onlyvisible --name '^kolvane$' | grep -vx "$window" | head -n1)
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  xdotool key --clearmodifiers Return
  one_window() { [ "$(xdotool search --onlyvisible --name '^kolvane$' | wc -l)" = 1 ]; }
  wait_until one_window || fail "the message did not close"
  shown || fail "the window went with the message"
fi

# The close button, BitBtn1 at 165, -1, 17 x 17.
xdotool mousemove --window "$window" 173 7 click 1
expect_exit 0
echo ok

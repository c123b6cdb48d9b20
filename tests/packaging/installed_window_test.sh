#!/usr/bin/env bash
# The window as an ordinary user meets an installed Kolvane: installed into a prefix that
# nobody may write, run by an unprivileged user with a fresh home on Xvfb. It starts, a
# changed setting is saved on close to ~/.config/kolvane/kolvane.ini (its folder made then,
# for the user alone) and it ends with 0.
#   installed_window_test.sh <build folder>
set -euo pipefail
build=$1
here=$(dirname "$0")
source "$here/../ui/xvfb_session.sh"  # work, start_xvfb, fail, wait_until, has_ellipse, expect_exit

user=65534  # nobody
chmod 755 "$work"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
chmod -R a-w "$prefix"
home=$work/home
mkdir -p "$home/run"
chown -R "$user:$user" "$home"
chmod -R 700 "$home"

# A sanitized build keeps its options through the cleared environment. Their suppressions
# file goes with them, copied where the user may read it: the project's folder may be closed
# to other users (a clone in /root).
if [[ ${LSAN_OPTIONS:-} =~ (^|:)suppressions=([^:]*) ]]; then
  install -m 644 "${BASH_REMATCH[2]}" "$work/lsan.supp"
  LSAN_OPTIONS=${LSAN_OPTIONS/"suppressions=${BASH_REMATCH[2]}"/suppressions=$work/lsan.supp}
fi
sanitizer_options=()
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
  [ -z "${!name:-}" ] || sanitizer_options+=("$name=${!name}")
done

refuse_session_bus
start_xvfb
(cd / && exec setpriv --reuid=$user --regid=$user --clear-groups \
  env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/run" DISPLAY="$DISPLAY" \
  DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" \
  QT_QPA_PLATFORM=xcb "${sanitizer_options[@]}" \
  "$prefix/bin/kolvane") &
app_pid=$!
window=$(mapped_window '^kolvane$')
[ -n "$window" ] || fail "no window was mapped; $(program_state)"
wait_until has_ellipse || fail "the window never got its ellipse"

# The rounding box, CheckBox1 at 136, 224: unchecked, to be saved on close; then the close
# button, BitBtn1 at 165, -1, 17 x 17. The X server hands the two clicks over in order.
xdotool mousemove --window "$window" 142 232 click 1
xdotool mousemove --window "$window" 173 7 click 1
expect_exit 0

settings=$home/.config/kolvane/kolvane.ini
[ -f "$settings" ] || fail "no settings file in the user's configuration folder"
grep -q '^ValeurArrondie=0' "$settings" || fail "the rounding box was not saved: $(cat "$settings")"
[ "$(stat -c %u "$settings")" = "$user" ] || fail "the settings file is not the user's"
[ "$(stat -c %a "$home/.config/kolvane")" = 700 ] || fail "the settings folder is not the user's alone"
[ -z "$(find "$prefix" -name '*.ini')" ] || fail "settings written into the prefix"
echo ok

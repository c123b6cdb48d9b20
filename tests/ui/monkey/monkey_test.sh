#!/usr/bin/env bash
# Random use of the real program for a while: Xvfb with a window manager (jwm) and a
# notification area (trayer), the program's accessibility tree on a D-Bus session of its
# own, and the driver (monkey.py) acting and checking after every action.
#   monkey_test.sh <kolvane> <assets folder> <minutes> [seed] [driver options...]
#   monkey_test.sh <kolvane> <assets folder> replay <actions file> [driver options...]
# kolvane-convert is taken from beside <kolvane>. With no seed (or "fresh") a new one is
# drawn and printed. A failing run prints its seed
# and last actions and leaves them in $KOLVANE_MONKEY_OUT (the current folder by default).
if [ -z "${KOLVANE_MONKEY_SESSION:-}" ]; then
  runtime=$(mktemp -d)
  chmod 700 "$runtime"
  code=0
  KOLVANE_MONKEY_OUT=${KOLVANE_MONKEY_OUT:-$PWD} KOLVANE_MONKEY_SESSION=1 \
    XDG_RUNTIME_DIR=$runtime dbus-run-session -- bash "$0" "$@" || code=$?
  rm -rf "$runtime"
  exit "$code"
fi

here=$(cd "$(dirname "$0")" && pwd)
# The drivers leave no compiled files in the source tree.
export PYTHONDONTWRITEBYTECODE=1
source "$here/../xvfb_session.sh"
# kolvane-convert, built beside the program, judges the « Pouvoir d'achat » window's answers.
convert=$(cd "$(dirname "$1")" && pwd)/kolvane-convert
[ -x "$convert" ] || { echo "no kolvane-convert beside $1" >&2; exit 1; }
xvfb_session "$1" "$2"
shift 2
start_helper /usr/libexec/at-spi-bus-launcher
start_helper jwm
wait_until xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null || fail "no window manager"
start_helper trayer --edge bottom --align left --widthtype pixel --width 200 \
  --heighttype pixel --height 24
tray_owned() { [ "$(python3 "$here/../x11_probe.py" owner _NET_SYSTEM_TRAY_S0)" != 0 ]; }
wait_until tray_owned || fail "trayer does not own the notification area"

# The links open this stub, which only records the address, never a browser or mail program.
mkdir -p "$work/stubs"
cat >"$work/stubs/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$work/opened-links"
EOF
chmod +x "$work/stubs/xdg-open"
for name in xdg-email sensible-browser x-www-browser firefox; do
  ln -s xdg-open "$work/stubs/$name"
done

if [ "${1:-}" = replay ]; then
  mode=(--replay "$2")
  shift 2
else
  minutes=${1:-2}
  seed=${2:-fresh}
  shift 2 || shift $#
  [ "$seed" = fresh ] && seed=$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')
  mode=(--minutes "$minutes" --seed "$seed")
fi

# Debian's python3, with pyatspi; not exec'd, so that the session is cleaned up after it.
/usr/bin/python3 "$here/monkey.py" --program "$bin/kolvane" --convert "$convert" --work "$work" \
  --out "$KOLVANE_MONKEY_OUT" "${mode[@]}" "$@"

#!/usr/bin/env bash
# The real window on Xvfb, as it is seen: at scale 1 and 2, under a dark desktop palette,
# and at scale 2 under a window manager (jwm), at rest and with each button hovered, pressed
# and focused. The window is whole at its own size, never made fullscreen. Each shot is
# compared with its reference under tests/ui/screenshots/ within a small tolerance, each
# button's caption or glyph keeps 4.5:1 contrast against its face, the lira result shows
# from its first digit, and the 2x window is sharper than the 1x one. The « Pouvoir d'achat »
# window likewise, opened by its keys: with an error (a year outside the series: its field
# marked, its reason drawn apart), at rest with a caution (a rough year), its close button
# hovered, pressed and focused, and every text in it at 4.5:1 against what lies behind it.
#   x11_screenshot_test.sh <kolvane> <assets folder> <tools folder> [--update]
# --update writes the references instead of comparing (then look at them, and commit).
here=$(cd "$(dirname "$0")" && pwd)
# A screen the 2x window fits on, but not twice over: jwm took a fixed window whose minimum
# times its resize increment reached the screen's size for a fullscreen one.
xvfb_screen=1280x1024x24
source "$here/xvfb_session.sh"
xvfb_session "$1" "$2"
tools=$3 update=${4:-}
references=$here/screenshots
mkdir -p "$references" "$work/shots"
check() { "$tools/kolvane_shot_check" "$@"; }

# Controls as designed: name left top width height (the close buttons reach above 0).
controls=(
  "SpeedButton1 136 148 49 22" "SpeedButton2 112 48 23 22" "SpeedButton3 208 48 23 22"
  "SpeedButton4 24 144 23 22" "SpeedButton5 80 144 23 22" "BitBtn1 165 0 17 16"
  "BitBtn2 150 0 17 16" "BitBtn3 56 240 25 25" "PurchasingPowerButton 255 240 25 25"
)
# The Tab order from the amount field, and the controls whose focus is looked at.
tab_order=(Edit1 Edit2 RxCalcEdit CheckBox2 BitBtn1 BitBtn2 BitBtn3 CheckBox1
  Image1 Image2 Image3 Image4 Image5 Image6 Image10 Image11 Image12 Image7 Image8 Image9
  SpeedButton2 SpeedButton3 SpeedButton4 SpeedButton5 SpeedButton1 Label4 Label5
  PurchasingPowerButton)
declare -A extra_places=([CheckBox2]="120 208 13 17" [CheckBox1]="136 224 13 17"
  [Edit2]="16 176 113 21")

failures=0
complain() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# grab <file> <left> <top> <width> <height>, in the window's logical pixels.
grab() {
  "$tools/kolvane_grab_screen" "$1" $((X + $2 * scale)) $((Y + $3 * scale)) \
    $(($4 * scale)) $(($5 * scale)) rect
}
# Grabs until the area differs from <before>: the program has painted the new state.
grab_changed() {
  local file=$1 before=$2 deadline=$((SECONDS + guard_seconds))
  shift 2
  until grab "$file" "$@" && ! cmp -s "$file" "$before"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# Compares <shot> with its reference <name>, or writes the reference.
compare() {
  local shot=$1 name=$2
  shift 2
  if [ "$update" = --update ]; then
    cp "$shot" "$references/$name"
  elif [ ! -f "$references/$name" ]; then
    complain "no reference $name"
  else
    check compare "$shot" "$references/$name" 1.0 "$@" >"$work/out" ||
      complain "$name differs from its reference: $(cat "$work/out")"
  fi
}

contrast_at_least() {
  local shot=$1 what=$2 w=$3 h=$4 ratio
  # Inside the frames: the caption or glyph against the face behind it.
  ratio=$(check contrast "$shot" $((3 * scale)) $((3 * scale)) $(((w - 6) * scale)) $(((h - 6) * scale)))
  awk -v r="$ratio" 'BEGIN { exit !(r >= 4.5) }' || complain "$what: contrast $ratio below 4.5:1"
}

# geometry <window id or root>: its width, height, left and top on the screen.
geometry() {
  local what=(-id "$1")
  [ "$1" = root ] && what=(-root)
  xwininfo "${what[@]}" | awk '/Absolute upper-left X/ { x = $NF }
    /Absolute upper-left Y/ { y = $NF } /Width:/ { w = $NF } /Height:/ { h = $NF }
    END { print w, h, x, y }'
}
# True when the window manager has made $window fullscreen.
fullscreen() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }
# Where $window is, for a failure's message.
placement() {
  geometry "$window" | awk '{ printf "%s x %s at %s, %s", $1, $2, $3, $4 }'
  ! fullscreen || echo ", fullscreen"
}

run_window() {  # <scale> <tag> [environment...]
  scale=$1 tag=$2
  shift 2
  rm -f "$bin/kolvane.ini"
  # The number format pinned: the C locale's "." and ",".
  (cd "$work/elsewhere" && env HOME="$work/home" XDG_RUNTIME_DIR="$work/home" QT_QPA_PLATFORM=xcb \
    LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    QT_SCALE_FACTOR="$scale" "$@" "$bin/kolvane") &
  app_pid=$!
  window=$(mapped_window '^kolvane$')
  [ -n "$window" ] || fail "no window was mapped at scale $scale; $(program_state)"
  wait_until bash -c "python3 '$here/x11_probe.py' shape $window $((336 * scale)) $((323 * scale)) |
    grep -q whole=yes" || fail "no whole ellipse at scale $scale: the window is $(placement)"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove 0 0
  local shots=$work/shots/$tag
  mkdir -p "$shots"

  # At rest: the whole window, the clock and the amount field's caret left out. Its painting
  # may come late on a busy machine: it is grabbed until it matches its reference (with
  # --update, until two grabs in a row are alike).
  local rest=$shots/rest.png against=$references/rest_${scale}x.png
  local left_out=("$((39 * scale)),$((208 * scale)),$((57 * scale)),$((17 * scale))"
    "$((16 * scale)),$((120 * scale)),$((113 * scale)),$((21 * scale))")
  [ "$update" = --update ] && against=$rest.before
  at_rest() {
    [ "$update" = --update ] && [ -f "$rest" ] && cp "$rest" "$rest.before"
    grab "$rest" 0 0 336 323
    [ -f "$against" ] && check compare "$rest" "$against" 1.0 "${left_out[@]}" >/dev/null
  }
  # A window that never matches is reported by the comparison.
  if [ -f "$against" ] || [ "$update" = --update ]; then wait_until at_rest || true; fi
  # The whole window, at its own size and on the screen, not made fullscreen.
  local w h left top screen_w screen_h
  read -r w h left top <<<"$(geometry "$window")"
  read -r screen_w screen_h _ <<<"$(geometry root)"
  ((w == 336 * scale && h == 323 * scale)) ||
    complain "$tag: the window is $w x $h, not $((336 * scale)) x $((323 * scale))"
  ((left >= 0 && top >= 0 && left + w <= screen_w && top + h <= screen_h)) ||
    complain "$tag: the window, $(placement), is not whole on the $screen_w x $screen_h screen"
  ! fullscreen || complain "$tag: the window was made fullscreen: $(placement)"
  compare "$rest" "rest_$((scale))x.png" "${left_out[@]}"

  local entry name left top w h
  for entry in "${controls[@]}"; do
    read -r name left top w h <<<"$entry"
    grab "$shots/$name.rest.png" "$left" "$top" "$w" "$h"
    contrast_at_least "$shots/$name.rest.png" "$tag $name at rest" "$w" "$h"
    xdotool mousemove $((X + (left + w / 2) * scale)) $((Y + (top + h / 2) * scale))
    grab_changed "$shots/$name.hover.png" "$shots/$name.rest.png" "$left" "$top" "$w" "$h" ||
      complain "$tag $name: hovering changes nothing"
    compare "$shots/$name.hover.png" "${name}_hover_${scale}x.png"
    contrast_at_least "$shots/$name.hover.png" "$tag $name hovered" "$w" "$h"
    xdotool mousedown 1
    grab_changed "$shots/$name.press.png" "$shots/$name.hover.png" "$left" "$top" "$w" "$h" ||
      complain "$tag $name: pressing changes nothing"
    # Released away from the button: no click.
    xdotool mousemove 0 0
    xdotool mouseup 1
    compare "$shots/$name.press.png" "${name}_press_${scale}x.png"
    contrast_at_least "$shots/$name.press.png" "$tag $name pressed" "$w" "$h"
  done

  # Focus, control by control along the Tab order. The pointer rests on the background
  # (the keys go to the window under it, with no window manager), the amount field first.
  xdotool mousemove $((X + 70 * scale)) $((Y + 130 * scale)) click 1
  xdotool mousemove $((X + 168 * scale)) $((Y + 100 * scale))
  local place target
  for target in "${!extra_places[@]}"; do
    grab "$shots/$target.rest.png" ${extra_places[$target]}
  done
  for target in "${tab_order[@]:1}"; do
    xdotool key Tab
    place=${extra_places[$target]:-}
    for entry in "${controls[@]}"; do
      read -r name left top w h <<<"$entry"
      [ "$name" = "$target" ] && place="$left $top $w $h"
    done
    [ -n "$place" ] || continue
    read -r left top w h <<<"$place"
    # Shown as focused: the control's pixels change.
    grab_changed "$shots/$target.focus.png" "$shots/$target.rest.png" $left $top $w $h ||
      complain "$tag $target: no visible focus"
    compare "$shots/$target.focus.png" "${target}_focus_${scale}x.png"
  done

  # The result field holds the lira's digits once it matches its reference: a busy program
  # may still be taking the typed keys while two grabs in a row are alike. With --update,
  # once its painting has settled.
  lira_shown() {
    local shot=$shots/lira_$1.png last=$shots/lira_$1.last.png
    grab "$shot" 16 176 113 21
    if [ "$update" != --update ]; then
      check compare "$shot" "$references/lira_${1}_${scale}x.png" 1.0 >/dev/null 2>&1
      return
    fi
    ! [ -f "$last" ] || ! cmp -s "$shot" "$last" || return 0
    cp "$shot" "$last"
    return 1
  }
  # The lira: 123456789012 euros, at 2 and 4 decimals, shows from its first digit.
  xdotool mousemove $((X + 268 * scale)) $((Y + 144 * scale)) click 1  # Image5, Italy
  xdotool mousemove $((X + 70 * scale)) $((Y + 130 * scale)) click 1  # the amount
  xdotool type --delay 20 123456789012
  local decimals
  for decimals in 2 4; do
    if [ "$decimals" = 4 ]; then
      xdotool mousemove $((X + 142 * scale)) $((Y + 232 * scale)) click 1  # rounding off
    fi
    wait_until lira_shown "$decimals" || complain "$tag lira at $decimals decimals: not shown"
    # Shown from its first digit: it stops short of the field's right edge (113 wide, the
    # frame and margins 4 a side), where a number scrolled to its end would run.
    check ink "$shots/lira_$decimals.png" $((3 * scale)) $((106 * scale)) >"$work/out" ||
      complain "$tag lira at $decimals decimals: $(cat "$work/out")"
    compare "$shots/lira_$decimals.png" "lira_${decimals}_${scale}x.png"
  done

  # The title painted on the background: its sharpness, per logical pixel.
  grab "$shots/title.png" 120 66 96 26
  echo "$tag title sharpness: $(check sharpness "$shots/title.png" "$scale" 0 0 $((96 * scale)) $((26 * scale)))"
  check sharpness "$shots/title.png" "$scale" 0 0 $((96 * scale)) $((26 * scale)) >"$work/sharp_$tag"

  # A window manager frames the « Pouvoir d'achat » window, whose references are unframed:
  # there it is only checked to open at its own size.
  if [ "$tag" = jwm_2x ]; then power_window_whole; else power_window_shots "$shots"; fi

  kill "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null || true
  app_pid=
}

# Every text of a shot of the « Pouvoir d'achat » window, wherever it lies, against the face
# behind it: 4.5:1 or more.  power_contrast <shot> <what>
power_contrast() {
  python3 "$here/text_contrast.py" "$1" $((7 * scale)) >"$work/out"
  awk -F= '/^lowest=/ { exit !($2 >= 4.5) }' "$work/out" ||
    complain "$tag « Pouvoir d'achat » $2: a text below 4.5:1: $(sort -k2 -n "$work/out" | head -n 3)"
}

# The « Pouvoir d'achat » window over the main window, in the main window's $scale and $tag.
power_window_shots() {
  local shots=$1 power PX PY PW PH
  xdotool mousemove $((X + 168 * scale)) $((Y + 100 * scale))  # the main window's background
  xdotool key ctrl+p
  power=$(mapped_window "^Pouvoir d'achat\$")
  [ -n "$power" ] || { complain "$tag: Ctrl+P opened no « Pouvoir d'achat » window"; return; }
  local geometry
  geometry=$(xdotool getwindowgeometry --shell "$power")
  PX=$(sed -n 's/^X=//p' <<<"$geometry") PY=$(sed -n 's/^Y=//p' <<<"$geometry")
  PW=$(sed -n 's/^WIDTH=//p' <<<"$geometry") PH=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
  # grab_power <file>: the whole window, in the screen's pixels.
  grab_power() { "$tools/kolvane_grab_screen" "$1" "$PX" "$PY" "$PW" "$PH" rect; }
  # Grabs until two grabs agree: the window has painted what it shows.
  power_settled() {
    grab_power "$shots/power.a.png"
    grab_power "$shots/power.b.png"
    cmp -s "$shots/power.a.png" "$shots/power.b.png"
  }
  # power_at_rest <file> <reference>: grabbed until it matches its reference, as the keys
  # typed may still be coming in while two grabs agree (with --update, until they agree).
  power_at_rest() {
    local file=$1 against=$references/$2
    if [ "$update" = --update ] || [ ! -f "$against" ]; then
      wait_until power_settled || complain "$tag « Pouvoir d'achat »: its painting never settled"
      cp "$shots/power.a.png" "$file"
      return
    fi
    matches() { grab_power "$file" && check compare "$file" "$against" 1.0 >/dev/null; }
    wait_until matches || true  # a window that never matches is reported by the comparison
  }
  # The pointer on its background (its bottom-left corner), which takes the keys with no
  # window manager: an amount with a rough year, the focus left on the read-only result.
  xdotool mousemove $((PX + 6 * scale)) $((PY + PH - 6 * scale))
  # From the amount's year: back over the country and the amount's money to the amount.
  xdotool key --delay 30 shift+Tab shift+Tab shift+Tab ctrl+a
  xdotool type --delay 30 12500
  xdotool key --delay 30 Tab Tab Tab
  # A year outside the series: the year's field marked, the reason in the error style.
  xdotool type --delay 30 1850
  xdotool key --delay 30 Tab Tab
  power_at_rest "$shots/power.error.png" "power_error_${scale}x.png"
  compare "$shots/power.error.png" "power_error_${scale}x.png"
  power_contrast "$shots/power.error.png" "with an error"
  # A rough year: the answer, with its caution apart.
  xdotool key --delay 30 shift+Tab shift+Tab ctrl+a
  xdotool type --delay 30 1940
  xdotool key --delay 30 Tab Tab
  local rest=$shots/power.rest.png
  power_at_rest "$rest" "power_rest_${scale}x.png"
  compare "$rest" "power_rest_${scale}x.png"
  power_contrast "$rest" "with a caution"

  # Its close button, bottom right: hovered, pressed (released away from it), focused.
  xdotool mousemove $((PX + PW - 30 * scale)) $((PY + PH - 22 * scale))
  grab_changed_power "$shots/power.hover.png" "$rest" ||
    complain "$tag « Pouvoir d'achat »: hovering its close button changes nothing"
  compare "$shots/power.hover.png" "power_hover_${scale}x.png"
  xdotool mousedown 1
  grab_changed_power "$shots/power.press.png" "$shots/power.hover.png" ||
    complain "$tag « Pouvoir d'achat »: pressing its close button changes nothing"
  xdotool mousemove $((PX + 6 * scale)) $((PY + PH - 6 * scale))
  xdotool mouseup 1
  compare "$shots/power.press.png" "power_press_${scale}x.png"
  # The press gave it the focus: back to the result's money, then Tab to it again.
  xdotool key shift+Tab
  wait_until power_settled
  cp "$shots/power.a.png" "$shots/power.after.png"
  xdotool key Tab
  grab_changed_power "$shots/power.focus.png" "$shots/power.after.png" ||
    complain "$tag « Pouvoir d'achat »: its close button shows no focus"
  compare "$shots/power.focus.png" "power_focus_${scale}x.png"
  python3 "$here/text_contrast.py" "$shots/power.focus.png" $((7 * scale)) >"$work/out"
  awk -F= '/^lowest=/ { exit !($2 >= 4.5) }' "$work/out" ||
    complain "$tag « Pouvoir d'achat » focused: a text below 4.5:1"
  xdotool key Escape
  wait_until power_gone || complain "$tag « Pouvoir d'achat »: Escape did not close it"
}

# The « Pouvoir d'achat » window opens at its own size, not fullscreen, and Escape closes it.
power_window_whole() {
  xdotool mousemove $((X + 168 * scale)) $((Y + 100 * scale))
  xdotool key ctrl+p
  local power
  power=$(mapped_window "^Pouvoir d'achat\$")
  [ -n "$power" ] || { complain "$tag: Ctrl+P opened no « Pouvoir d'achat » window"; return; }
  xprop -id "$power" _NET_WM_STATE | grep -q FULLSCREEN &&
    complain "$tag « Pouvoir d'achat »: made fullscreen"
  local width
  width=$(xdotool getwindowgeometry --shell "$power" | sed -n 's/^WIDTH=//p')
  [ "$width" -lt 1280 ] || complain "$tag « Pouvoir d'achat »: $width pixels wide, the screen's width"
  xdotool windowactivate --sync "$power" key Escape 2>/dev/null || xdotool key Escape
  wait_until power_gone || complain "$tag « Pouvoir d'achat »: Escape did not close it"
}

power_gone() { [ -z "$(xdotool search --onlyvisible --name "^Pouvoir d'achat\$" 2>/dev/null)" ]; }

# Grabs the « Pouvoir d'achat » window until it differs from <before>.
grab_changed_power() {
  local file=$1 before=$2
  for _ in $(seq 50); do
    grab_power "$file"
    cmp -s "$file" "$before" || return 0
    sleep 0.1
  done
  return 1
}

run_window 1 light_1x
run_window 2 light_2x
# A dark desktop palette changes nothing: the window keeps its own colours, so its shots
# match the light references.
if compgen -G "/usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so" >/dev/null; then
  if [ "$update" != --update ]; then
    run_window 1 dark_1x QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
    run_window 2 dark_2x QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
  fi
else
  complain "no GTK platform theme (qt6-gtk-platformtheme): the dark palette is not tried"
fi
# Under a window manager, last: the runs above have none. Its shots match the 2x references.
if [ "$update" != --update ]; then
  start_helper jwm
  wait_until xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null || fail "no window manager"
  run_window 2 jwm_2x
fi

one=$(cat "$work/sharp_light_1x") two=$(cat "$work/sharp_light_2x")
awk -v a="$one" -v b="$two" 'BEGIN { exit !(b >= 1.3 * a) }' ||
  complain "the 2x title ($two) is not sharper than the 1x one ($one)"

((failures == 0)) || fail "$failures failures"
echo ok

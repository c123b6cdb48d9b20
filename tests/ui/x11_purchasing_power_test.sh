#!/usr/bin/env bash
# The « Pouvoir d'achat » window of the real program on Xvfb, under a window manager (jwm),
# in French with "," and U+202F as separators. Opened by its button and by Ctrl+P, with the
# keyboard (xdotool) typing into it, its answer read through AT-SPI by the fields' names:
#   12 500 F of 1975 are worth 10 350,97 € of 2025 (the button);
#   a year outside the series gets its plain line, and no box;
#   1 000 S of 1970 are worth 440,93 €, 1 000 old markkaa of 1950 48,21 €, 1 000 mk of
#   1980 604,59 € (Ctrl+P, the country taken from the main window's flag);
#   it stays above the main window kept on top, beside it where the screen has room;
#   "12.5" typed with "." and "7" "5" around the keypad's decimal key, and "85000" pasted
#   from another program with its line break, each give their answer; the copied « Valeur »
#   is a plain number, on the clipboard and as the selection (PRIMARY), and so is the main
#   window's result copied by its menu, which is in French; Ctrl+P while it is open takes
#   the main window's new amount; Enter on « Fermer »
#   and Escape close it; hidden to the notification area (trayer), both windows go and come
#   back; and the main window's close ends the program with it open;
#   the Dutch and German flags preselect their series: 100 fl of 1980 are worth 133,71 €,
#   1 000 DM of 1970 2 212,67 €, and a German year before 1962 gets its short line;
#   the main window's amount keeps its money: 1 000 converted from euros there are 1 000 €
#   of the year typed, not 1 000 F; at 0 there, 12,5 typed for 1975 are francs; a money
#   chosen in the window's list stays while years are typed. Every worth not given here is
#   kolvane-convert's for the same amount, years and moneys.
#   x11_purchasing_power_test.sh <kolvane> <assets folder> <kolvane-convert>
if [ -z "${KOLVANE_POWER_SESSION:-}" ]; then
  runtime=$(mktemp -d)
  chmod 700 "$runtime"
  code=0
  KOLVANE_POWER_SESSION=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- bash "$0" "$@" || code=$?
  rm -rf "$runtime"
  exit "$code"
fi

here=$(dirname "$0")
convert=$(realpath "$3")
source "$here/xvfb_session.sh"
# A screen with room beside the main window, centred on it, for the whole window and its frame.
xvfb_screen=1280x1024x24
xvfb_session "$1" "$2"
probe() { /usr/bin/python3 "$here/atspi_probe.py" "$@"; }
clipboard() { /usr/bin/python3 "$here/clipboard_probe.py" "$@"; }
start_helper /usr/libexec/at-spi-bus-launcher
start_helper jwm
start_helper trayer --edge bottom --align left --widthtype pixel --width 200
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# No animations: they hold the keys back while they play. Kept on top.
printf '[Paramètres]\nOuverture=1\nFermeture=1\n[Parametres]\nPremierPlan=1\n' |
  iconv -f UTF-8 -t WINDOWS-1252 >"$bin/kolvane.ini"
LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 start_program
on_bus() { probe name-of-focus >/dev/null 2>&1; }
wait_until on_bus || fail "the program's tree never reached the accessibility bus"
wait_until has_ellipse || fail "the window never had its whole shape"
xdotool windowfocus --sync "$window"
wait_until probe focused "Montant" || fail "the amount never had the focus"

title="Pouvoir d'achat"
power_window=
shown_power() { [ -n "$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null)" ]; }
hidden_power() { ! shown_power; }
# Waits for the window and for the focus in its year field, where the keys go.
wait_open() {
  power_window=$(mapped_window "^$title\$")
  [ -n "$power_window" ] || fail "$1 opened no window; $(program_state)"
  wait_until probe focused-in "$title" "Année du montant" ||
    fail "$1: the year of the amount never had the focus"
}
value_is() { [ "$(probe text-in "$title" Valeur)" = "$1" ]; }
expect_value() {  # <value> <what>
  wait_until value_is "$1" ||
    fail "$2: the value reads '$(probe text-in "$title" Valeur)', not '$1'"
}
# kolvane-convert's worth, in the same locale: worth <country> <year> <to year> <amount>
# <money> <money of the result>
worth() {
  LC_ALL=fr_FR.UTF-8 "$convert" --country "$1" --year "$2" --to-year "$3" -- "$4" "$5" "$6" |
    sed 's/\xe2\x80\xaf/ /g'
}
# The main window's amount, typed over.
type_amount() {
  xdotool windowfocus --sync "$window"
  wait_until probe focused-in kolvane "Montant" ||
    fail "the amount never had the focus back; the focus is on '$(probe name-of-focus)'"
  xdotool key --delay 40 End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
  xdotool type --delay 40 "$1"
}

copied_is() { [ "$(clipboard read "$@")" = "$want" ]; }

# 1. The button, with the franc's flag: the amount comes along, the year is typed. The main
# window converts from francs, so the amount is in francs whatever its year.
probe press "Changer" || fail "no « Changer » button"
type_amount 12500
# First the main window's result, copied by its menu's « Copier » (its key, i, in French;
# Qt's English menu has no such key for a read-only field): a plain number.
xdotool mousemove --window "$window" 60 186 click 1
wait_until probe focused "Résultat" || fail "a click did not focus the result"
xdotool key ctrl+a
xdotool click 3
sleep_until_menu() { [ "$(xdotool search --onlyvisible --class kolvane 2>/dev/null | wc -l)" -gt 1 ]; }
wait_until sleep_until_menu || fail "a right click on the result showed no menu"
xdotool key i
want=1905,61  # 12 500 F in euros
wait_until copied_is ||
  fail "the menu's « Copier » left '$(clipboard read)', not $want (Qt's French: qt6-translations-l10n)"
xdotool mousemove --window "$window" 60 130 click 1
wait_until probe focused "Montant" || fail "a click did not bring the focus back to the amount"
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 267)) $((Y + 252)) click 1
wait_open "the button"
[ "$(probe text-in "$title" Montant)" = 12500 ] || fail "the amount did not come along"
[ "$(probe text-in "$title" "Année de comparaison")" = 2025 ] ||
  fail "the comparison year is not the series' last"
xdotool type --delay 40 1975
expect_value "10 350,97" "12 500 F of 1975"
probe named-in "$title" "^12 500,00 francs de 1975 valent autant que 10 350,97 euros de 2025$" \
  >/dev/null || fail "no sentence for 12 500 F of 1975"
stacked_above "$power_window" "$window" || fail "the window is not above the main window"
frame_of() {  # <window>: x y width height of its frame
  xwininfo -id "$(printf '0x%x' "$(top_level "$1")")" |
    awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
         /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}
read -r ax ay aw ah <<<"$(frame_of "$window")"
read -r bx by bw bh <<<"$(frame_of "$power_window")"
# Beside it (the screen has room above it): their frames do not meet.
((bx >= ax + aw || bx + bw <= ax || by >= ay + ah || by + bh <= ay)) ||
  fail "the window ($bx,$by ${bw}x$bh) lies over the main window ($ax,$ay ${aw}x$ah)"

# The value copied, by the keys and as the selection: a number a spreadsheet reads.
xdotool key --delay 80 Tab Tab
wait_until probe focused-in "$title" Valeur || fail "Tab did not reach the value"
xdotool key ctrl+a ctrl+c
want=10350,97
wait_until copied_is || fail "the clipboard holds '$(clipboard read)', not $want"
wait_until copied_is primary || fail "the selection holds '$(clipboard read primary)', not $want"

# The amount typed with "." and with the keypad's decimal key, then pasted with its line
# break from another program.
xdotool key --delay 80 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
wait_until probe focused-in "$title" Montant || fail "Shift+Tab did not reach the amount"
xdotool key ctrl+a
xdotool type --delay 40 12.5
expect_value "10,35" "12.5 F of 1975, typed with a point"
xdotool key ctrl+a 7 KP_Decimal 5
expect_value "6,21" "7,5 F of 1975, typed with the keypad"
coproc offered { exec /usr/bin/python3 "$here/clipboard_probe.py" offer '85000\n'; }
helper_pids+=("$offered_PID")
read -r _ <&"${offered[0]}"
xdotool key ctrl+a ctrl+v
expect_value "70 386,56" "85000 F of 1975, pasted with its line break"

xdotool windowfocus --sync "$power_window"
wait_until probe focused-in "$title" Montant || fail "the amount lost the focus"
xdotool key --delay 80 Tab Tab Tab

# 2. A year outside the series: its plain line, and no box.
xdotool key ctrl+a
xdotool type --delay 40 1850
wait_until probe named-in "$title" "^Pas d'indice des prix pour la France avant 1901.$" \
  >/dev/null || fail "no line for a year outside the series"
value_is "" || fail "a value is left for a year outside the series"
windows=$(probe windows)
[ "$(wc -l <<<"$windows")" = 2 ] || fail "a window more than the two: $windows"

# 3. Escape closes it.
xdotool key Escape
wait_until hidden_power || fail "Escape did not close the window"

# 4. Ctrl+P, the country from the main window's flag, for Austria and Finland.
power_case() {  # <flag> <amount> <year> <value> <what>
  probe press "$1" || fail "no flag $1"
  wait_until probe checked "$1" || fail "the flag $1 was not selected"
  type_amount "$2"
  xdotool key ctrl+p
  wait_open "Ctrl+P"
  xdotool type --delay 40 "$3"
  expect_value "$4" "$5"
}
power_case "Autriche, schilling" 1000 1970 "440,93" "1 000 S of 1970"
probe named-in "$title" "^1 000,00 schillings de 1970 valent autant que 440,93 euros de 2025$" \
  >/dev/null || fail "no sentence for 1 000 S of 1970"
# Ctrl+P again, the window open: the main window's new amount, the year kept.
type_amount 2000
xdotool key ctrl+p
wait_open "Ctrl+P again"
expect_value "881,86" "2 000 S of 1970, the amount taken anew"
# Enter on « Fermer » closes it.
xdotool key --delay 80 Tab Tab Tab Tab
wait_until probe focused-in "$title" Fermer || fail "Tab did not reach « Fermer »"
xdotool key Return
wait_until hidden_power || fail "Enter on « Fermer » did not close the window"
# The main window's 1 000 mk are markkaa of 1950 too, until old markkaa are chosen in the
# amount's list (back from the year over the country: Home, its first money). The choice
# stays while the year is typed.
power_case "Finlande, mark finlandais" 1000 1950 "$(worth FI 1950 2025 1000 nouveau-FIM EUR)" \
  "1 000 mk of 1950"
xdotool key --delay 40 shift+Tab shift+Tab Home
expect_value "48,21" "1 000 old markkaa of 1950"
probe named-in "$title" \
  "^1 000,00 anciens marks finlandais de 1950 valent autant que 48,21 euros de 2025$" \
  >/dev/null || fail "no sentence for 1 000 old markkaa of 1950"
xdotool key --delay 40 Tab Tab ctrl+a
xdotool type --delay 40 1980
expect_value "$(worth FI 1980 2025 1000 ancien-FIM EUR)" "1 000 old markkaa of 1980"
xdotool key Escape
wait_until hidden_power || fail "Escape did not close the window"

# 5. The Netherlands and Germany: their flags preselect their series.
power_case "Pays-Bas, florin néerlandais" 100 1980 "133,71" "100 fl of 1980"
probe named-in "$title" \
  "^100,00 florins néerlandais de 1980 valent autant que 133,71 euros de 2025$" \
  >/dev/null || fail "no sentence for 100 fl of 1980"
probe named-in "$title" "^Source : .*CBS" >/dev/null || fail "no citation of CBS"
xdotool key Escape
wait_until hidden_power || fail "Escape did not close the window"
power_case "Allemagne, deutsche mark" 1000 1970 "2 212,67" "1 000 DM of 1970"
probe named-in "$title" "^1 000,00 deutsche marks de 1970 valent autant que 2 212,67 euros de 2025$" \
  >/dev/null || fail "no sentence for 1 000 DM of 1970"
probe named-in "$title" "raccord" >/dev/null || fail "no line on the German link"
probe named-in "$title" "Destatis" >/dev/null || fail "no citation of Destatis"
xdotool key ctrl+a
xdotool type --delay 40 1950
wait_until probe named-in "$title" "^Pas d'indice des prix pour l'Allemagne avant 1962.$" \
  >/dev/null || fail "no line for a German year before 1962"
value_is "" || fail "a value is left for a German year before 1962"
xdotool key Escape
wait_until hidden_power || fail "Escape did not close the window"

# 6. Converting from euros in the main window: its 1 000 are euros of the year typed.
probe press "France, franc" || fail "no flag France, franc"
wait_until probe checked "France, franc" || fail "the flag France, franc was not selected"
probe press "Changer" || fail "no « Changer » button"
power_case "France, franc" 1000 1975 "$(worth FR 1975 2025 1000 EUR EUR)" "1 000 € of 1975"
[ "$(probe text-in "$title" Valeur)" != "$(worth FR 1975 2025 1000 FRF EUR)" ] ||
  fail "1 000 € of 1975 read as francs"
probe named-in "$title" "^1 000,00 euros de 1975 valent autant que " >/dev/null ||
  fail "no sentence for 1 000 € of 1975"
xdotool key Escape
wait_until hidden_power || fail "Escape did not close the window"
# At 0 there, the money follows the year: 12,5 typed for 1975 are francs.
type_amount 0
xdotool key ctrl+p
wait_open "Ctrl+P"
xdotool key --delay 40 shift+Tab shift+Tab shift+Tab ctrl+a
xdotool type --delay 40 12,5
xdotool key --delay 40 Tab Tab Tab
xdotool type --delay 40 1975
expect_value "$(worth FR 1975 2025 12,5 FRF EUR)" "12,5 F of 1975"
probe named-in "$title" "^12,50 francs de 1975 valent autant que " >/dev/null ||
  fail "12,5 of 1975 not read as francs"

# 7. Hidden to the notification area, both windows go; a click on the icon brings both back.
shown_main() { [ -n "$(xdotool search --onlyvisible --name '^kolvane$' 2>/dev/null)" ]; }
hidden_both() { ! shown_main && hidden_power; }
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 158)) $((Y + 7)) click 1
wait_until hidden_both || fail "hidden to the notification area, a window stayed"
wait_until icon_window >/dev/null || fail "no icon in the notification area"
icon=$(icon_window)
eval "$(xdotool getwindowgeometry --shell "$icon")"
xdotool mousemove --window "$icon" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
wait_until shown_main || fail "the click on the icon did not bring the main window back"
wait_until shown_power || fail "the window did not come back with the main window"

# 8. The main window's close ends the program, the window open.
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 173)) $((Y + 7)) click 1
expect_exit 0
echo ok

#!/usr/bin/env bash
# The real program under Orca, driven by the keyboard alone (xdotool), as a blind user
# meets it: what Orca says is read back from its debug log. In French, with "," as the
# decimal separator and the franc selected, euros typed:
#   typing 100 in the amount speaks the result 655,96 without leaving the field;
#   reaching the selected flag says it is selected; Space on another says its state;
#   F4 speaks the calculator, and its display as it changes;
#   Ctrl+P opens the « Pouvoir d'achat » window, and the answer is said once typed, once,
#   without the window's other texts; opened again for another amount, nothing is heard of
#   the answer before; another country is said by its name with its answer;
#   the hide button says where the window went.
#   x11_orca_test.sh <kolvane> <assets folder>
if [ -z "${KOLVANE_ORCA_SESSION:-}" ]; then
  runtime=$(mktemp -d)
  chmod 700 "$runtime"
  code=0
  KOLVANE_ORCA_SESSION=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- bash "$0" "$@" || code=$?
  rm -rf "$runtime"
  exit "$code"
fi

here=$(dirname "$0")
source "$here/xvfb_session.sh"
source "$here/atspi_session.sh"
source "$here/orca_session.sh"
xvfb_session "$1" "$2"
start_helper /usr/libexec/at-spi-bus-launcher
# A window manager gives the window the activation Orca follows; a notification area
# takes the icon.
start_helper jwm
start_helper trayer --expand false --widthtype request
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Orca speaks French (its messages); the program's numbers are French (its locale, which
# Qt reads from the environment). speech-dispatcher refuses a locale the C library lacks.
export LANGUAGE=fr
printf '[Paramètres]\nOuverture=1\nFermeture=1\n' | iconv -f UTF-8 -t WINDOWS-1252 >"$bin/kolvane.ini"
start_orca
LC_ALL=fr_FR.UTF-8 start_program
on_bus() { probe name-of-focus >/dev/null 2>&1; }
wait_until on_bus || fail "the program's tree never reached the accessibility bus"
xdotool windowfocus --sync "$window"
wait_until probe focused "Montant" || fail "the amount never had the focus"

# 1. The result, spoken while the focus stays in the amount.
mark_speech
xdotool key --delay 80 End BackSpace 1 0 0
wait_spoken "655,96 francs" "the result of 100 euros"
probe focused "Montant" || fail "the focus left the amount"
[ "$(spoken_since_mark | grep -c '655,96')" = 1 ] || fail "the result was said more than once"

# 2. The flags: Tab to the selected one, then Space on its neighbour.
mark_speech
tab_to "France, franc" || fail "Tab never reached the French flag"
wait_spoken "France, franc.*(sélectionné|selected|checked)" "the selected flag's state"
mark_speech
xdotool key Right
wait_until probe focused "Espagne, peseta" || fail "Right did not reach the Spanish flag"
wait_spoken "Espagne, peseta.*(non sélectionné|not selected|unchecked)" "an unselected flag"
mark_speech
xdotool key space
wait_until probe checked "Espagne, peseta" || fail "Space did not select the peseta"
wait_spoken "(sélectionné|selected|checked)" "the pressed flag's new state"

# 3. The calculator: F4 in its edit opens it and is said; its display is read as it
# changes; Escape closes it, and the focus and Orca are back in the edit.
tab_to "Calculatrice" || fail "Tab never reached the calculator edit"
mark_speech
xdotool key F4
wait_spoken "calculatrice" "the calculator's opening"
mark_speech
xdotool key --delay 120 2 plus 3 equal
wait_spoken "notification 5([^0-9,]|$)" "the calculator's result"
mark_speech
xdotool key Escape
wait_until probe focused "Calculatrice" || fail "Escape did not bring the focus back to the edit"
# Said, unless Escape reached the program before Orca answered for it (see follows_since_mark).
wait_until follows_since_mark "Calculatrice" || fail "Orca did not follow the focus to the edit"

# 4. The « Pouvoir d'achat » window: Ctrl+P opens it on its year field; the amount typed
# over, then the year, the sentence is said once the typing stops, its moneys in full.
power="Pouvoir d'achat"
mark_speech
xdotool key ctrl+p
wait_until probe focused-in "$power" "Année du montant" || fail "Ctrl+P did not open the window"
wait_spoken "Année du montant" "the year field, as the window opens"
xdotool key --delay 120 shift+Tab shift+Tab shift+Tab
wait_until probe focused-in "$power" "Montant" || fail "Shift+Tab did not reach the amount"
xdotool key ctrl+a
xdotool type --delay 80 12500
xdotool key --delay 120 Tab Tab Tab
wait_until probe focused-in "$power" "Année du montant" || fail "Tab did not reach the year"
mark_speech
xdotool type --delay 80 1975
wait_spoken "12 500,00 francs de 1975 valent autant que 10 350,97 euros de 2025" \
  "the purchasing power's sentence"
heard=$(spoken_since_mark)
[ "$(grep -c 'valent autant que' <<<"$heard")" = 1 ] ||
  fail "the answer was heard more than once: $heard"
! grep -qE "Source|boîte de dialogue|Années de" <<<"$heard" ||
  fail "the window's other texts were read with the answer: $heard"
# Another country, by the keys: its name, then its answer.
xdotool key --delay 120 shift+Tab
wait_until probe focused-in "$power" "Pays" || fail "Shift+Tab did not reach the country"
mark_speech
xdotool key Down
wait_spoken "Autriche\. .*valent autant que" "the new country's name"
xdotool key Escape
wait_until probe focused "Calculatrice" || fail "Escape did not bring the focus back"
# Opened again, for the main window's amount: nothing of the answer before is heard.
tab_to "Montant" || fail "Tab never reached the amount"
xdotool key --delay 80 End BackSpace BackSpace BackSpace 2 0 0
mark_speech
xdotool key ctrl+p
wait_until probe focused-in "$power" "Année du montant" || fail "Ctrl+P did not open the window again"
wait_spoken "Année du montant" "the year field, as the window opens again"
! spoken_since_mark | grep -q "valent autant que" ||
  fail "an answer from before was heard as the window opened: $(spoken_since_mark)"
xdotool key Escape
wait_until probe focused "Montant" || fail "Escape did not bring the focus back"

# 5. The hide button: the reader says where the window went.
tab_to "Réduire dans la zone de notification" || fail "Tab never reached the hide button"
mark_speech
xdotool key space
wait_spoken "zone de notification.*(clic|menu|Restaurer)" "where the window went"

kill "$app_pid"
app_pid=
echo ok

# Sourced by the screen reader tests: Orca, Debian's screen reader, on the test's own X
# display and D-Bus session bus, its speech going to speech-dispatcher and from there to
# libao's null device. What Orca says is read back from its debug log ("SPEECH OUTPUT").
#   start_orca               starts it and waits until it listens
#   mark_speech              remembers where the log stands
#   wait_spoken PATTERN      waits until what Orca said since the last mark, one utterance
#                            after the other, matches PATTERN (grep -E, case-insensitive)
#   spoken_since_mark        prints what it said since the last mark
#   follows_since_mark NAME  Orca's point of regard moved to the control named NAME since the
#                            last mark, said aloud or not
# Needs xvfb_session (xvfb_session.sh) and an accessibility bus (at-spi-bus-launcher).

orca_log=
orca_mark=0

start_orca() {
  # KOLVANE_ORCA_LOG keeps the log after the test, to read what was said.
  orca_log=${KOLVANE_ORCA_LOG:-$work/orca.log}
  local home=$work/orca-home
  mkdir -p "$home/config/speech-dispatcher" "$home/data" "$home/orca"
  chmod 700 "$home"
  # speech-dispatcher of the session, started by Orca's first word: espeak-ng's voice,
  # played through libao, whose default driver here is the null one.
  printf '%s\n' 'AudioOutputMethod "libao"' 'DefaultModule espeak-ng' \
    'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"' \
    >"$home/config/speech-dispatcher/speechd.conf"
  printf 'default_driver=null\n' >"$home/.libao"
  : >"$orca_log"
  (HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
    exec /usr/bin/python3 "$session_helpers/orca_launcher.py" "$orca_log" \
    --user-prefs="$home/orca" --disable=braille --disable=braille-monitor) \
    >"$work/orca.out" 2>&1 &
  helper_pids+=($!)
  orca_pid=$!
  # Orca listens once its registry runs and it has found the applications.
  wait_until grep -q "ORCA: Starting registry" "$orca_log" || {
    tail -n 20 "$work/orca.out" >&2
    fail "Orca did not start"
  }
}

mark_speech() { orca_mark=$(wc -l <"$orca_log"); }

spoken_since_mark() {
  tail -n +"$((orca_mark + 1))" "$orca_log" | grep -a "SPEECH OUTPUT:" |
    sed -e "s/^.*SPEECH OUTPUT: '//" -e "s/'[^']*$//" || true
}

# Orca moves its point of regard without a word when a key it handles finds the focus already
# moved: on a busy machine the program may take a key before Orca has answered for it.
follows_since_mark() {
  tail -n +"$((orca_mark + 1))" "$orca_log" |
    grep -aqE "Changing locusOfFocus from .* to \[[^]|]+\| $1\]"
}

# Orca says a control in several utterances ("France, franc." "sélectionné bouton radio"):
# they are matched as one line.
said() { spoken_since_mark | tr '\n' ' ' | grep -qiE -- "$1"; }

wait_spoken() {
  wait_until said "$1" || {
    echo "--- Orca said since the mark:" >&2
    spoken_since_mark >&2
    fail "Orca never said /$1/${2:+: $2}"
  }
}

#!/usr/bin/env bash
# Two copies of the program on one settings file, closed at once, ROUNDS times (200 by
# default): the file is always what one of them wrote.
#   settings_race_test.sh <kolvane> <assets folder> [ROUNDS]
here=$(cd "$(dirname "$0")" && pwd)
# The drivers leave no compiled files in the source tree.
export PYTHONDONTWRITEBYTECODE=1
source "$here/../xvfb_session.sh"
xvfb_session "$1" "$2"
python3 "$here/settings_race.py" --program "$bin/kolvane" --work "$work" --rounds "${3:-200}"

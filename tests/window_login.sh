#!/usr/bin/env bash
# window_login.sh BUILD_DIR: the game as ./play starts it, in a real window and on the real clock. Clicks on the title
# log in and install the master data.
set -euo pipefail
[ -n "${LUMO_OWN_DISPLAY:-}" ] || LUMO_OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1334x750x24" "$0" "$@"

export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
data=$(mktemp -d)
"$(dirname "$0")/../scripts/run_with_server.sh" "$1" "$data" veteran &
game=$!
trap 'pkill -P "$game" -x lumo; wait; rm -rf "$data"' EXIT
until [ -e "$data/files/Common/Asset/Masterdata/CardMst.dat" ]; do
  kill -0 "$game" && [ "$SECONDS" -lt 280 ] || exit 1
  xdotool mousemove 667 600 click 1
  sleep 1
done

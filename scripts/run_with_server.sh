#!/usr/bin/env bash
# run_with_server.sh BUILD_DIR DATA_DIR ACCOUNT: runs the game's window, with the local server for as long as it is open.
# The server gets only what lumo-drive's journeys also set (the data folder and the kind of new account), so that the
# journeys play the server that a player has: the rest comes from the options both begin from (PlayersOptions).
set -euo pipefail
programs=$1 data=$2 account=$3

mkdir -p "$data"
exec 3>"$data/play.lock"
flock -n 3 || { echo "Lumo is already running from $data." >&2; exit 1; }

coproc server { exec "$programs/lumo-server" --data "$data" --account "$account"; }
server_pid=$server_PID
trap 'kill "$server_pid" 2>/dev/null; wait' EXIT
read -r _ <&"${server[0]}" || { echo "The local server did not start: see its message above." >&2; exit 1; }
"$programs/lumo" --data "$data"

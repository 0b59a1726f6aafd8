#!/usr/bin/env bash
# same_requests.sh LUMO_DRIVE: a new player's opening, played twice with one seed, sends the same requests. Calls that
# run side by side may reach the server in either order, and the keys that the device and the server make afresh are
# set aside.
set -euo pipefail
drive=$(realpath "$1")
cd "$(dirname "$0")/.."
play() {
  printf 'seed 7\ninclude %s/tests/journeys/tutorial_opening.journey\nrequests\n' "$PWD" | "$drive" 2>/dev/null |
    grep '^/' | sed -E 's/"publicKey":"[^"]*"/"publicKey":KEY/; s/"uuid":"[0-9a-f]{32}"/"uuid":UUID/g' | sort
}
first=$(play)
second=$(play)
[ "$(grep -c . <<<"$first")" -gt 100 ] || { echo "The opening sent too few requests to compare"; exit 1; }
diff <(echo "$first") <(echo "$second")

#!/usr/bin/env bash
# threads_journey.sh JOURNEY...: plays journeys with lumo-drive built under ThreadSanitizer (the threads preset, which
# ./check builds beside the check build). Any report fails, also one from a client that a journey kills on purpose,
# whose exit status nobody sees.
set -euo pipefail
cd "$(dirname "$0")/.."
drive=build/threads/lumo-drive
[ -x "$drive" ] || { echo "$drive is missing: ./check builds it" >&2; exit 1; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for journey in "$@"; do
  "$drive" "$journey" >"$log" 2>&1 && ! grep -q 'ThreadSanitizer' "$log" && echo "clean   $journey" && continue
  cat "$log"
  echo "FAILED  $journey under ThreadSanitizer"
  exit 1
done

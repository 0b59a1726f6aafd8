#!/usr/bin/env bash
# Fails when a journey, a steps file or a script names a folder of this machine. A fresh machine has none of them, and
# runs side by side would share them. A journey names its pictures and the files it damages relative to its run's
# folders, and what it includes relative to itself; lumo-drive refuses the rest as it reads a journey.
set -euo pipefail
cd "$(dirname "$0")/.."

journeys=(--include='*.journey' --include='*.steps')
scripts=(--include='*.journey' --include='*.steps' --include='*.sh')
# The system's temporary folder, as this run and a run with the usual settings name it.
temporary=$(printf '%s\n' "$(dirname "$(mktemp -u)")" "$(dirname "$(env -u TMPDIR mktemp -u)")" | sort -u |
  sed 's/[][\.*^$()+?{}|]/\\&/g' | paste -sd '|')

found=$(
  # A step that takes a file or includes one, followed by an absolute path.
  grep -rnE '(^|[[:space:]])(shot|cut file|garble file|expect files|include|repeat[[:space:]]+[0-9]+)[[:space:]]+"?/' \
    "${scripts[@]}" tests bench scripts | sed 's/$/  (an absolute path)/'
  # A picture or damaged file that climbs out of the run's folders.
  grep -rnE '^[[:space:]]*(shot|cut file|garble file|expect files)[[:space:]]+"?([^[:space:]"]*/)?\.\.(/|[[:space:]"]|$)' \
    "${journeys[@]}" tests bench | sed 's/$/  (climbs out of the run)/'
  # Any file of the temporary folder.
  grep -rnE "($temporary)/[^[:space:]]" "${scripts[@]}" tests bench scripts |
    sed 's/$/  (the temporary folder)/'
) || true
[ -z "$found" ] && exit 0
echo "$found" | sed 's/^/Names a folder of this machine: /' >&2
exit 1

#!/usr/bin/env bash
# Fails when a header of src/ includes a folder that its own layer must not see. From the bottom up:
#   base <- engine <- kits <- theme <- the game <- app
# and within the game, whose lower folders see one another:
#   core, screen, api, data, resource, battle <- presentation, platform <- outgame
# A header sees its own folder and every folder of a lower rank. Includes that go upward belong in .cpp files.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A rank=([base]=0 [engine]=1 [kits]=2 [theme]=3 [core]=4 [screen]=4 [api]=4 [data]=4 [resource]=4 [battle]=4
  [presentation]=5 [platform]=5 [outgame]=6 [app]=7)
# The lower folders of the game may include one another.
shared_rank=4

found=0
while IFS=: read -r header line target; do
  own=${header#src/}
  own=${own%%/*}
  target=${target%%/*}
  [ -n "${rank[$own]:-}" ] && [ -n "${rank[$target]:-}" ] || continue
  [ "$own" = "$target" ] && continue
  ((rank[$target] < rank[$own])) && continue
  ((rank[$target] == shared_rank && rank[$own] == shared_rank)) && continue
  echo "$header:$line: includes $target/, which $own/ must not see from a header. Include it in the .cpp file." >&2
  found=1
done < <(grep -rnE --include='*.h' '^\s*#\s*include\s*"' src | sed -E 's/^([^:]+):([0-9]+):\s*#\s*include\s*"([^"]+)".*/\1:\2:\3/')
exit "$found"

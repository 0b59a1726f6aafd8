#!/usr/bin/env bash
# Plants what scripts/steps.sh must refuse: a step of the drive that no row of the table names, and a row that names
# no step. Each must fail with its line; the drive's own steps and the page must pass.
#   scripts/steps_test.sh DRIVE
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

python=$(python_interpreter)
steps=$("$1" --steps)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\n' "$steps" >"$work/steps"
"$python" scripts/steps.py "$work/steps" docs/journeys.md || fail "The drive's steps and docs/journeys.md differ."

# refuses PIECE STEPS PAGE: the check fails on these, saying PIECE.
refuses() {
  local said
  if said=$("$python" scripts/steps.py "$2" "$3" 2>&1); then fail "Passed, where it must say: $1"; fi
  [[ $said == *"$1"* ]] || fail "Said \"$said\", where it must say: $1"
}

# A step with a row of its own only as the start of another's name, and one with no row at all.
printf '%s\n' "$steps" "expect planted	a step of no row" "server fault planted	shares its start with a row" >"$work/planted"
refuses 'No row of docs/journeys.md names the step `expect planted`' "$work/planted" docs/journeys.md
refuses 'No row of docs/journeys.md names the step `server fault planted`' "$work/planted" docs/journeys.md
# A row of a step that is gone.
sed 's/^| `wait CONDITION`, /| `wait CONDITION`, `wait for a gone step N`, /' docs/journeys.md >"$work/page.md"
refuses 'names `wait for a gone step N`, which is no step of lumo-drive' "$work/steps" "$work/page.md"
# A page whose table lost a row.
grep -v '^| `server clear`' docs/journeys.md >"$work/page.md"
refuses 'names the step `server clear`' "$work/steps" "$work/page.md"
echo "The step check refused each plant."

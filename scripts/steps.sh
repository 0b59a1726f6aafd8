#!/usr/bin/env bash
# Fails when a step of lumo-drive has no row in docs/journeys.md's table of steps, or a row names no step: the table
# is how a journey's lines are looked up. scripts/steps.py says how a row names a step.
#   scripts/steps.sh [DRIVE [PAGE]]   by default the sanitizer build's lumo-drive and docs/journeys.md
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

drive=${1:-build/check/lumo-drive}
page=${2:-docs/journeys.md}
steps=$("$drive" --steps) || fail "$drive cannot list its steps."
exec "$(python_interpreter)" scripts/steps.py <(printf '%s\n' "$steps") "$page"

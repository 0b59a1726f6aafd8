#!/usr/bin/env bash
# window_road.sh LUMO_DRIVE: the start of a new player's road in a real window on the real clock, from an empty data
# folder through the terms and the opening scenario into the tutorial battle.
set -euo pipefail
[ -n "${LUMO_OWN_DISPLAY:-}" ] || LUMO_OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1334x750x24" "$0" "$@"

drive=$(realpath "$1")
cd "$(dirname "$0")/.."
# The graphics driver's own allocations are not ours to check.
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
"$drive" --window <<'STEPS'
include tests/journeys/parts/title.steps
tap 同意する
expect request /api/tutorial/step step:101
keep tapping OK /Advance until scene QuestBattleTutorial
expect request /api/tutorial/step step:102
wait target /Tutorial/Next
STEPS

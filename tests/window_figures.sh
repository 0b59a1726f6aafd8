#!/usr/bin/env bash
# window_figures.sh LUMO_DRIVE: the battle's figures are whole in every frame of a real window through specials, at
# both of the sizes that the first journey plays, and in a window of 1920x1080 from the start through the boss's entry.
set -euo pipefail
[ -n "${LUMO_OWN_DISPLAY:-}" ] || LUMO_OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"

drive=$(realpath "$1")
cd "$(dirname "$0")/.."
# The graphics driver's own allocations are not ours to check.
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
"$drive" --window tests/journeys/window/battle_figures_whole.journey
"$drive" --window tests/journeys/window/battle_figures_whole_large.journey

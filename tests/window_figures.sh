#!/usr/bin/env bash
# window_figures.sh LUMO_DRIVE [JOURNEY...]: the battle's figures are whole in every frame of a real window. By default
# through specials, at both of the sizes that the first journey plays, and in a window of 1920x1080 from the start
# through the boss's entry; or in the journeys named, such as a newcomer's first battles at 1024x768.
set -euo pipefail
[ -n "${LUMO_OWN_DISPLAY:-}" ] || LUMO_OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"

drive=$(realpath "$1")
shift
cd "$(dirname "$0")/.."
# The graphics driver's own allocations are not ours to check.
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
journeys=("$@")
[ ${#journeys[@]} -gt 0 ] ||
  journeys=(tests/journeys/window/battle_figures_whole.journey tests/journeys/window/battle_figures_whole_large.journey)
for journey in "${journeys[@]}"; do
  "$drive" --window "$journey"
done

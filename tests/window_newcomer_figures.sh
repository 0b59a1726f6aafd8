#!/usr/bin/env bash
# window_newcomer_figures.sh LUMO_DRIVE: a newcomer's first battles after the guided one, in a real window of 1024x768,
# keep every figure whole in every frame, a figure once drawn never missing from a frame after a cut-in or a wave.
set -euo pipefail
[ -n "${LUMO_OWN_DISPLAY:-}" ] || LUMO_OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"

drive=$(realpath "$1")
cd "$(dirname "$0")/.."
# The graphics driver's own allocations are not ours to check.
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
"$drive" --window tests/journeys/window/newcomer_figures_whole.journey

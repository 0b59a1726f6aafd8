#!/usr/bin/env bash
# window_links.sh LUMO_DRIVE: in a real window, on a desktop that has no program to open links with, the title's links
# fall back to the game's own web view.
set -euo pipefail
[ -n "${LUMO_OWN_DISPLAY:-}" ] || LUMO_OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1334x750x24" "$0" "$@"

drive=$(realpath "$1")
cd "$(dirname "$0")/journeys"
# The graphics driver's own allocations are not ours to check.
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
nothing=$(mktemp -d)
trap 'rm -rf "$nothing"' EXIT
PATH=$nothing "$drive" --window title_links.journey

#!/usr/bin/env bash
# window_size.sh LUMO_DRIVE: the window opens at the game's size on a screen that has room for it, and on a smaller
# screen at nine tenths of the screen, at the game's shape.
set -euo pipefail

# The graphics driver's own allocations are not ours to check.
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
for case in "2400x1080 1334 750" "1334x750 1334 750" "1024x768 921 518"; do
  read -r screen width height <<<"$case"
  printf 'engine only EngineShowcase\nexpect screen %s %s\n' "$width" "$height" |
    xvfb-run -a -s "-screen 0 ${screen}x24" "$1" --window ||
    { echo "On a screen of $screen the window is not ${width}x${height}" >&2; exit 1; }
done

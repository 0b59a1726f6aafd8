#!/usr/bin/env bash
# window_click.sh LUMO_DRIVE: under a display of its own, the engine answers a real mouse click in a real window.
set -euo pipefail
[ -n "${LUMO_OWN_DISPLAY:-}" ] || LUMO_OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1334x750x24" "$0" "$@"

# The graphics driver's own allocations are not ours to check.
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
printf 'engine only EngineShowcase\nwait text 1番を選択\n' | "$1" --window &
drive=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Lumo$' | head -n 1)
while kill -0 "$drive" 2>/dev/null; do
  xdotool mousemove --window "$window" 1170 125 click 1 2>/dev/null || true
  sleep 0.5
done
wait "$drive"

#!/usr/bin/env bash
# soak.sh [monkey|faulty|roads|draws|fuzz|threads|sweep]: the long runs of `./check soak`, with the sanitizers. Each run
# works in a new folder of its own, build/soak/run-XXXXXX, where failures leave their logs and the fuzzers what crashed
# them; it goes when it ends empty. The sweeps' logs are in build/sweep. The fuzzers' corpus, build/soak/corpus, grows from run to
# run: they name what they add by its hash, so runs side by side can share it. The fuzzer "requests" sends every
# endpoint of a local server requests with hostile fields, and stops at one that is neither answered nor refused with
# a reason, or whose refusal changed data. The faulty monkeys play as the monkeys do, with a call failed once in a way
# chosen at random every few hundred moves. The roads run plays the first chapter's journey and the new player's and
# the veteran's roads of the sweeps on LUMO_SOAK_SEEDS seeds in a row (6) from a new one, or from LUMO_SOAK_SEED, as a
# journey holds on any seed. The draws run plays the journeys that fight battles with each battle's draws seeded anew
# from that seed (`--battle-seed`), as they must hold whatever the frames before a battle draw. The threads run plays journeys that start workers, downloads, sound, movies
# and restarts under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build/soak
out=$(mktemp -d "$PWD/build/soak/run-XXXXXX")
trap 'rmdir "$out" 2>/dev/null || true' EXIT
corpus=build/soak/corpus
moves=${LUMO_SOAK_MOVES:-6250} seconds=${LUMO_SOAK_SECONDS:-300}

# Run N plays from seed N: the odd ones as a new player, the even ones as a veteran.
monkey() {
  local start='include tests/journeys/parts/title.steps'
  (($1 % 2)) || start=$'account veteran\ninclude tests/journeys/parts/home.steps'
  printf 'seed %s\n%s\nmonkey %s\n' "$1" "$start" "$moves" | build/check/lumo-drive --shots "$out/monkey-$1"
}

# The same, with a call failed once every few hundred moves. The client may log what it could not read or reach.
faulty() {
  local start='include tests/journeys/parts/title.steps'
  (($1 % 2)) || start=$'account veteran\ninclude tests/journeys/parts/home.steps'
  local allowed=$'allow error [decodeResponse]\nallow error PlayKit login failed\nallow error Failure\nallow error [ResourceUtil]'
  printf 'seed %s\n%s\n%s\nmonkey with faults %s\n' "$1" "$start" "$allowed" "$moves" |
    build/check/lumo-drive --shots "$out/faulty-$1"
}

# road NAME-SEED: plays the first chapter's journey, or a sweep's road (road, veteran_road) after its setup, on that seed.
road() {
  local name=${1%-*} seed=${1##*-} setup=
  if [ "$name" = first_chapter ]; then
    build/check/lumo-drive --seed "$seed" --shots "$out/road-$1" tests/journeys/first_chapter.journey
    return
  fi
  [ "$name" = road ] || setup='account veteran'
  printf '%s\ninclude %s\nexpect same belongings\n' "$setup" "$PWD/tests/journeys/sweep/$name.steps" |
    build/check/lumo-drive --seed "$seed" --shots "$out/road-$1"
}

# draws NAME-SEED: plays a journey of tests/journeys with its battles' draws seeded from SEED.
draws() {
  build/check/lumo-drive --battle-seed "${1##*-}" --shots "$out/draws-$1" "tests/journeys/${1%-*}.journey"
}

# fights_battle JOURNEY: whether it fights a battle, by its name, or by a step of its own or of a file it includes that
# starts a battle, waits on one or sets its units.
fights_battle() {
  local steps='^(start battle|load battle|tap (出撃|挑戦)$|wait (wave|hud|fighters|units|scene [A-Za-z]*Battle$)|set (allies|enemies|ally|enemy) |toughen units)'
  [[ $(basename "$1") =~ ^(battle|arena|raid|quest|world_boss|tutorial|cup|limited)_ ]] && return
  { cat "$1"; sed -n "s|^include \(.*\)|$(dirname "$1")/\1|p" "$1" | xargs -r cat; } | grep -E "$steps" >/dev/null
}

fuzz() {
  mkdir -p "$corpus/$1"
  LUMO_READER=$1 build/check/lumo-fuzz "$corpus/$1" -max_total_time="$seconds" -timeout=10 -close_fd_mask=2 \
    -artifact_prefix="$out/$1-"
}

run() {
  local log=$out/$1-$2.log
  "$@" >"$log" 2>&1 && rm "$log" && echo "ok      $*" && return
  echo "FAILED  $*: see $log"
  grep -m1 -A1 '^FAILED' "$log" | tail -n +2 || true
  return 1
}

export out corpus moves seconds
first_seed=${LUMO_SOAK_SEED:-$((10000 + RANDOM % 90000))}
export -f monkey faulty road draws fuzz run
[ "${1:-roads}" != roads ] || echo "The roads from seed $first_seed"
[ "${1:-draws}" != draws ] || echo "The battles' draws from seed $first_seed"
{
  [ "${1:-monkey}" != monkey ] || seq -f 'monkey %g' 16
  [ "${1:-faulty}" != faulty ] || seq -f 'faulty %g' 20
  if [ "${1:-roads}" = roads ]; then
    for seed in $(seq "$first_seed" $((first_seed + ${LUMO_SOAK_SEEDS:-6} - 1))); do
      printf 'road %s\n' "first_chapter-$seed" "road-$seed" "veteran_road-$seed"
    done
  fi
  if [ "${1:-draws}" = draws ]; then
    for journey in tests/journeys/*.journey; do
      fights_battle "$journey" && printf 'draws %s-%s\n' "$(basename "$journey" .journey)" "$first_seed"
    done
  fi
  [ "${1:-fuzz}" != fuzz ] || build/check/lumo-fuzz | sed 's/^/fuzz /'
} | xargs -r -P "${LUMO_SOAK_JOBS:-$(nproc)}" -L 1 bash -c 'run "$@"' run
if [ "${1:-threads}" = threads ]; then
  tests/threads_journey.sh tests/journeys/{first_chapter,loading_download,battle_dragon,home_character}.journey \
    tests/journeys/{movie_queue,gacha_killed,quest_battle_resume,start_up_killed_download}.journey \
    tests/journeys/{raid_battle,world_boss_battle,arena_challenge,cup_battle}.journey
fi
if [ "${1:-sweep}" = sweep ]; then
  for kind in faults kills files; do LUMO_SWEEP_JOBS=${LUMO_SOAK_JOBS:-$(nproc)} scripts/sweep.sh "$kind"; done
  for kind in faults kills; do
    LUMO_ROAD=veteran LUMO_SWEEP_JOBS=${LUMO_SOAK_JOBS:-$(nproc)} scripts/sweep.sh "$kind"
  done
  for kind in restart endpoints blows; do LUMO_SWEEP_JOBS=${LUMO_SOAK_JOBS:-$(nproc)} scripts/sweep.sh "$kind"; done
fi

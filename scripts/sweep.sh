#!/usr/bin/env bash
# sweep.sh faults|kills|files|restart|endpoints [COUNT [SEED]]: plays the new player's road of tests/journeys/sweep/road.steps (with
# LUMO_ROAD=veteran, the veteran's of veteran_road.steps) once to list its server calls, then again for each of them:
# with the call dropped before and after the server acts, answered with HTTP 500 or garbage, stalled, refused with a
# sealed answer that holds no record of its kind, or sealed with the status 500, 401 or 503 and no error (faults); or
# with the client killed at it and at 50 random frames (kills). Each play must go on to the end of the road, where the
# client's belongings equal the server's. The files sweep cuts short or garbles each local file of a veteran (every
# master file and bundle among them), and the save of a battle under way; empties the identity and fills it at random;
# puts a folder in the place of each file, a file in the place of each folder, and a link that loops in the place of
# either; makes each database, the files folder and the whole data folder read-only for a client that cannot override
# file modes, and each local file and folder unreadable for it; puts another table in each database; garbles the first or the last block of each master file, then waits
# on the title; fills a small disk, where one can be mounted (a play that cannot is skipped): the client must still
# reach home as the same player. The endpoints sweep plays each road of tests/journeys/sweep/endpoints/, which takes a
# veteran from home to calls that change the player from the screens that make them, once to list those calls, then
# again with each of them failed once in each way of the faults sweep and garbled after the server acted, with its
# answer lost for good (lost_answers below), and with its answer dropped and its retry, and the fetch again of what it
# changed, failed in every kind (retried_on_road below); and with each read met by a maintenance once: each play must
# reach the road's end, or home after a lost answer, with no call waiting, the client holding what the server holds
# and each call having changed only what its row declares; and where the fault lost or garbled an answer that the road
# could retry, with the server's records of the player (tools/drive/same_player_steps.cpp) as the play without a fault
# left them. The blows sweep plays each road of tests/journeys/sweep/blows/, a battle of a mode with a server finish,
# won or lost, once played out, counting the frames from the blow that decides it to its banner (N), then killed at
# each frame from that blow's to the banner (kill at hit 0 to N): each play must reach the road's end with the server's
# records of the player as the played-out battle left them. LUMO_SWEEP_LOST=0 leaves out the plays of answers lost for good and of retries, and LUMO_SWEEP_DECLARED=0
# the comparison with the rows. The faults and restart roads
# end with the client holding what the server holds of the player, and the server's records of the player summarised
# (tools/drive/player_summary.h) as the road played without a fault left them. With COUNT, it plays only that many,
# chosen by SEED (for the endpoints, from as many roads, which alone are played clean);
# with LUMO_SWEEP_PATHS=REGEX, only the calls whose path matches, or the files plays whose name does; with
# LUMO_SWEEP_ROADS=REGEX, only the endpoints' roads whose name matches (a road's name holds no "_"); with
# LUMO_SWEEP_PLAYS=REGEX, only the plays whose name matches, as a failure names them, to play them again; with
# LUMO_SWEEP_FROM=N, from the Nth of those plays on, to go on with a run that was stopped; with LUMO_SWEEP_SIZE=WxH,
# every play, the clean ones too, at that size of the screen. Each run works in a folder of its own,
# build/sweep/KIND-PID (KIND-veteran-PID for the veteran's road, KIND-WxH-PID at a size), where failures leave their
# journeys and logs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
kind=$1 count=${2:-0} seed=${3:-1}
drive=$(realpath "${LUMO_DRIVE:-build/check/lumo-drive}")
out=$PWD/build/sweep/$kind
road=$PWD/tests/journeys/sweep/road.steps
# The steps that set a run up come before a play's own. The new player's road takes about 3,900 frames, the
# veteran's about 2,200.
setup= frames=3800
if [ "${LUMO_ROAD:-new}" = veteran ] && [ "$kind" != files ]; then
  road=$PWD/tests/journeys/sweep/veteran_road.steps setup='account veteran' frames=2100 out=$out-veteran
fi
# The restart sweep: a veteran at home starts the client again a day later, and each call of that start fails once in
# each way, as in the faults sweep; each play must go on to an idle home with the server's belongings.
if [ "$kind" = restart ]; then
  road=$PWD/tests/journeys/sweep/restart.steps
  setup=$(printf 'account veteran\ninclude %s' "$PWD/tests/journeys/sweep/before_restart.steps")
fi
# The screen's size, where one is asked for, for each run of the client.
sized=()
if [ -n "${LUMO_SWEEP_SIZE:-}" ]; then sized=(--size "$LUMO_SWEEP_SIZE") out=$out-$LUMO_SWEEP_SIZE; fi
claim_folder "$out"

# blow_journey ROAD STEP: the road with STEP at its line "# the blow", its includes found from the road's folder.
blow_journey() {
  printf '%s\n' "$setup"
  sed -e "s|^# the blow$|$2|" -e "s|^include \([^/]\)|include $(dirname "$1")/\1|" "$1"
}

if [ "$kind" = blows ]; then
  setup=$'account veteran\nstart at 2026-06-10 12:30:00'
  mapfile -t roads < <(ls "$PWD"/tests/journeys/sweep/blows/*.steps | grep -E "/(${LUMO_SWEEP_ROADS:-.*})\.steps$")
  for each in "${roads[@]}"; do
    name=$(basename "$each" .steps)
    blow_journey "$each" 'count frames to banner' | "$drive" "${sized[@]}" --shots "$out/clean-$name" >"$out/clean-$name.log" 2>&1 || {
      echo "FAILED  the road $name itself: see $out/clean-$name.log"
      exit 1
    }
  done
elif [ "$kind" = endpoints ]; then
  road= setup='account veteran'
  mapfile -t roads < <(ls "$PWD"/tests/journeys/sweep/endpoints/*.steps | grep -E "/(${LUMO_SWEEP_ROADS:-.*})\.steps$")
  # A sample of COUNT plays draws them from as many roads, chosen by SEED, so that only those are played clean.
  if ((count > 0)); then
    mapfile -t roads < <(printf '%s\n' "${roads[@]}" | shuf -n "$count" --random-source=<(yes "$seed"))
  fi
  for each in "${roads[@]}"; do
    name=$(basename "$each" .steps)
    declared=
    if ((${LUMO_SWEEP_DECLARED:-1})); then declared='expect declared changes'; fi
    printf '%s\ninclude %s\nexpect same player\n%s\nchanging requests\nreading requests\nrefetched requests\n' \
      "$setup" "$each" "$declared" |
      "$drive" "${sized[@]}" --shots "$out/clean-$name" >"$out/clean-$name.log" 2>&1 || {
      echo "FAILED  the road $name itself: see $out/clean-$name.log"
      exit 1
    }
  done
elif [ "$kind" = files ]; then
  # The veteran's road makes the databases and save entries of every screen it passes.
  road=$PWD/tests/journeys/sweep/damaged_files.steps start=$PWD/tests/journeys/sweep/veteran_road.steps
  printf 'account veteran\ninclude %s\n' "$start" | "$drive" "${sized[@]}" --data "$out/data" >"$out/road.log" 2>&1
  mapfile -t own < <(cd "$out/data" && ls identity.json device_id preferences.json journal.log files/*.db)
  mapfile -t databases < <(cd "$out/data" && ls files/*.db)
  mapfile -t masters < <(cd "$out/data" && find files/Common/Asset/Masterdata -type f | sort)
  mapfile -t fetched < <(cd "$out/data" && find files/Common/Asset/Masterdata files/Android/Asset/Bundle -type f | sort)
  files=("${own[@]}" "${fetched[@]}")
  # Every folder of the client's, but not the server's.
  mapfile -t folders < <(cd "$out/data" && find . -mindepth 1 -type d -not -path './server*' -printf '%P\n' | sort)
else
  printf '%s\ninclude %s\nrequests\n' "$setup" "$road" | "$drive" "${sized[@]}" --shots "$out" >"$out/road.log" 2>&1 || {
    echo "FAILED  the road itself: see $out/road.log"
    exit 1
  }
  mapfile -t paths < <(grep -E '^/' "$out/road.log" | cut -d' ' -f1)
fi

# The way home from the title, a retry, a maintenance or a refusal, as the roads begin; and, where a restart took a
# battle up again and it was won, through its result and from the screen that follows it.
home='keep tapping /Start リトライ 再起動 はい OK 閉じる /LoginBonus/Close タップして進む タップして次へ /TouchScreen /HeaderView/*/Home until target /Home/*/Quest'

# The way home from a screen that a play leaves at a call: a battle given up from its pause or from the continue that
# it offers again, its score kept; a popup closed, a match called off; a raid's and an arena's result, a draw's
# presentation and a scenario gone through; then home again once no call waits, whatever dialog it took.
# An arena's result leaves by its own button, as the header's home does nothing there.
away="${home/ \/HeaderView/ トップへ /HeaderView}"
away="${away/ until / 撤退する 記録する /Pause /CloseDetail /Close 緊急クエストTOPへ すべて開く スキップ キャンセル until }"
settled="$away|keep tapping リトライ 再起動 OK until passes expect calls settled|$away"

# The kinds of fault that a retry or a fetch again meets, by their names in a play's: both forms of refusal, a code
# that the client does not know, the statuses 401 and 503 with no error, a maintenance, garbage, a stall, and the answer
# broken off or garbled after the server acted.
# 'code 100' is a handler's refusal of the retry; 'code 120' the server's of a container that it ran and whose answer it
# no longer keeps.
kinds=(refuse 'code 100' 'code 120' 'code 99999' 'status 401' 'status 503' 'code 2002' garbage stall drop-after
  garbage-after)
# The texts that come with the codes, which go last in a fault's step.
declare -A reasons=(['code 100']='この操作はすでに受け付けています。' ['code 120']='この操作はすでに受け付けています。'
  ['code 2002']='ただいまメンテナンス中です。')
kind_name() { echo "${1// /}"; }

# The calls that nothing waits on, by the names that their paths give the plays: the client sends them again unseen
# after a failure, and shows no dialog (RetryManager::RetryUnseen).
unseen=_api_mission_count_up_guild_visit_mission

# lost_answers PLAY PATH SKIP ROAD: the plays of the endpoints sweep whose call's answer is lost for good: the answer
# of a call not made or made lost, and the client killed at the dialog that offers a retry, the second time with the
# fetch of what the call changed stalled at the next start. Where the call was made, the road is left as the answer is
# lost, since its landmark may never come again, and the player goes home from there.
lost_answers() {
  local play=$1 path=$2 skip=$3 road=$4
  echo "$play-dialogkill|server fault $path drop-before skip $skip times 1|kill at dialog|@include $road"
  echo "$play-fetchstall|server fault $path garbage-after skip $skip times 1|kill at dialog|stall fetch again of $path|leave at request $path $((skip + 1))|@include $road|$home"
}

# retried PLAY PATH SKIP ROAD RETRY [FETCH]: the call made and its answer dropped, its retry met by the RETRY'th kind,
# and the first request of each fetch after the retry of what the call changed by the FETCH'th: the fetch again
# where the retry left the call unfinished, in the run or at the start after a maintenance. The road is left as the
# retry is sent, and the player goes home, where the client must hold what the server holds, with no call waiting, and
# again after a restart. The client may log the refusals that it shows.
retried() {
  local play=$1 path=$2 skip=$3 road=$4 retry=${kinds[$5]} name fetch=
  name=$play-retry.$(kind_name "$retry")
  if [ -n "${6:-}" ]; then
    name+=.fetch.$(kind_name "${kinds[$6]}")
    fetch="fault fetch again of $path after $((skip + 2)) ${kinds[$6]}${reasons[${kinds[$6]}]:+ ${reasons[${kinds[$6]}]}}|"
  fi
  local allowed='allow error この操作はすでに受け付けています。|allow error 試験用のエラーです。'
  # A code that the client does not know ends in the dialog that starts the game again, which it logs.
  [[ $name != *code99999* ]] || allowed+='|allow error OnNonRecoverableError'
  echo "$name|server fault $path drop-after skip $skip times 1|server fault $path $retry skip $skip times 1${reasons[$retry]:+ ${reasons[$retry]}}|$fetch$allowed|leave at request $path $((skip + 2))|@include $road|$settled|expect same player|restart|$settled"
}

# retried_on_road ROAD NAME: the retries of each call of the road that changes the player, listed by its play without
# a fault, each met by every kind of fault; of the calls that fetches settle, with the fetch again's kinds taken in
# turn across them, so that the road plays every pair of a retry's kind and a fetch's at least once.
retried_on_road() {
  local road=$1 name=$2 path a j
  local -A seen=() refetched=()
  local calls=() refetching=()
  while read -r path; do refetched[$path]=1; done < <(sed -n 's/^refetched //p' "$out/clean-$name.log")
  while read -r path; do
    [[ $path =~ ${LUMO_SWEEP_PATHS:-.} ]] || continue
    local skip=${seen[$path]:-0}
    seen[$path]=$((skip + 1))
    if [ -n "${refetched[$path]:-}" ]; then refetching+=("$path $skip"); else calls+=("$path $skip"); fi
  done < <(grep -E '^/' "$out/clean-$name.log")
  local call
  for call in "${calls[@]}"; do
    for a in "${!kinds[@]}"; do
      path=${call% *}
      retried "$name${path//\//_}-${call##* }" "$path" "${call##* }" "$road" "$a"
    done
  done
  local count=${#refetching[@]}
  ((count > 0)) || return 0
  local turns=$((count > ${#kinds[@]} ? count : ${#kinds[@]}))
  for a in "${!kinds[@]}"; do
    for ((j = 0; j < turns; j++)); do
      call=${refetching[$((j % count))]} path=${call% *}
      retried "$name${path//\//_}-${call##* }" "$path" "${call##* }" "$road" "$a" $(((j + a) % ${#kinds[@]}))
    done
  done
}

# One line per play: its name, then its first steps, separated by "|"; on an endpoint's road, "@" marks the step that
# plays the road, which the allowed errors come before.
plays() {
  if [ "$kind" = blows ]; then
    local each name banner n
    for each in "${roads[@]}"; do
      name=$(basename "$each" .steps)
      banner=$(sed -n 's/^banner //p' "$out/clean-$name.log")
      for ((n = 0; n <= banner; n++)); do echo "$name-hit$n|$each|kill at hit $n"; done
    done
    return
  fi
  if [ "$kind" = endpoints ]; then
    local each name path fault
    local -A readsPlayed=()
    for each in "${roads[@]}"; do
      name=$(basename "$each" .steps)
      local -A seen=()
      while read -r path; do
        [[ $path =~ ${LUMO_SWEEP_PATHS:-.} ]] || continue
        local skip=${seen[$path]:-0}
        seen[$path]=$((skip + 1))
        local play=$name${path//\//_}-$skip
        for fault in drop-before drop-after garbage-after 'http 500' garbage stall refuse 'status 500' 'status 401' \
          'status 503'; do
          echo "$play-${fault// /}|server fault $path $fault skip $skip times 1|@include $each"
        done
        if ((${LUMO_SWEEP_LOST:-1})); then lost_answers "$play" "$path" "$skip" "$each"; fi
      done < <(grep -E '^/' "$out/clean-$name.log")
      if ((${LUMO_SWEEP_LOST:-1})); then retried_on_road "$each" "$name"; fi
      # A maintenance met by each read, on the first road that makes it so many times: the road is left there, and the
      # player starts again from the maintenance screen and goes home, with nothing left waiting on a retry. The
      # drive's own development calls, which set a road up, are left out, and so are the roads that set the player's
      # items on the server and fetch them with a step of their own: the client learns of such a change by no call of
      # its own, so a maintenance that leaves the road before that fetch leaves it unknown. Their reads are the other
      # roads' reads.
      grep -q '^fetch items$' "$each" && continue
      local -A times=()
      while read -r path; do
        [[ $path =~ ${LUMO_SWEEP_PATHS:-.} && $path != *debug* ]] || continue
        local skip=${times[$path]:-0}
        times[$path]=$((skip + 1))
        [ -z "${readsPlayed["$path $skip"]:-}" ] || continue
        readsPlayed["$path $skip"]=1
        echo "$name${path//\//_}-$skip-read503|server fault $path status 503 skip $skip times 1|leave at request $path $((skip + 1))|@include $each|$settled"
      done < <(sed -n 's/^read //p' "$out/clean-$name.log")
    done
    return
  fi
  if [ "$kind" = files ]; then
    local file how key folder
    local begin="account veteran|include $start|restart"
    for how in empty scramble; do echo "$how-identity.json|$begin|$how file identity.json"; done
    for file in "${files[@]}"; do echo "folder-${file//\//_}|$begin|put folder at $file"; done
    for folder in "${folders[@]}"; do echo "file-${folder//\//_}|$begin|put file at $folder"; done
    for file in "${own[@]}" "${folders[@]}"; do echo "loop-${file//\//_}|$begin|put loop at $file"; done
    for file in "${databases[@]}" files .; do
      echo "read-only-${file//\//_}|without file override|$begin|make read-only $file"
    done
    # What may not be read at all: the identity and the device id, either of them or its copy, the preferences and the
    # journal, each database, master file and bundle, and each folder.
    for file in "${own[@]}" identity.json.kept device_id.kept "${fetched[@]}" "${folders[@]}"; do
      echo "unreadable-${file//\//_}|without file override|$begin|make unreadable $file"
    done
    for file in "${databases[@]}"; do echo "other-table-${file//\//_}|$begin|put other table in file $file"; done
    # A disk with no room left at the start, where this machine can mount a small one: the client says so, and goes on
    # once room has been made.
    echo "full-disk|small disk|$begin|fill disk|wait scene Top|tap /Start|wait text 空き容量が不足しています|free disk"
    # The title reads a few master tables before the master data is checked, and calls out after three seconds.
    local title='wait scene Top|wait seconds 5'
    for how in 'garble first block of' 'garble last block of'; do
      for file in "${masters[@]}"; do echo "${how// /-}-${file//\//_}|$begin|$how file $file|$title"; done
    done
    for how in cut garble; do
      for file in "${files[@]}"; do
        local wait=
        [[ $file == files/Common/Asset/Masterdata/* ]] && wait="|$title"
        echo "$how-${file//\//_}|$begin|$how file $file$wait"
      done
      for key in TreasureBoxOption CardNewGetData CardSortOption MusicSortOption PvpPartySelectOption MenuRestrictionData \
        VoiceRoomData UserIconSortOption UserSymbolSortOption; do
        echo "$how-$key|account veteran|include $start|$how preference $key|restart"
      done
      echo "$how-battle-save|account veteran|include $PWD/tests/journeys/parts/manual_battle.steps|wait seconds 3|$how preference QuestBattle_BattleSaveKey|restart"
      echo "$how-arena-battle-id|account veteran|include $PWD/tests/journeys/parts/arena_top.steps|tap /SearchEnemy|tap /Challenge|tap /PvpPartyController/*/GoBattle|tap OK|wait scene ArenaBattle|$how preference ArenaBattle_BattleId|restart"
    done
    return
  fi
  local -A seen=()
  local at=0 path
  for path in "${paths[@]}"; do
    at=$((at + 1))
    [[ $path == /cdn/* ]] && continue
    [[ $path =~ ${LUMO_SWEEP_PATHS:-.} ]] || continue
    local skip=${seen[$path]:-0}
    seen[$path]=$((skip + 1))
    local name=${path//\//_}-$skip
    if [ "$kind" != kills ]; then
      for fault in drop-before drop-after 'http 500' garbage stall refuse 'status 500' 'status 401' 'status 503'; do
        echo "${name}-${fault// /}|server fault $path $fault skip $skip times 1"
      done
    else
      echo "kill${name}|kill at request $at"
    fi
  done
  if [ "$kind" = kills ]; then
    RANDOM=$seed
    for _ in $(seq 50); do
      local frame=$((RANDOM % frames + 30))
      echo "kill-frame-$frame|kill at frame $frame"
    done
  fi
}

# The plays whose name matches LUMO_SWEEP_PLAYS, and of the files plays those whose name matches LUMO_SWEEP_PATHS.
chosen() {
  local files=.
  [ "$kind" != files ] || files=${LUMO_SWEEP_PATHS:-.}
  grep -E "^[^|]*($files)" | grep -E "^[^|]*(${LUMO_SWEEP_PLAYS:-.})" || true
}

# same_summary FOLDER [CLEAN]: the summary of the server's records that the play in FOLDER left equals the road's
# without a fault (or CLEAN); where it does not, the play's log says which records differ.
same_summary() {
  local play=$1 clean=${2:-$out/summary.txt}
  [ -f "$play/summary.txt" ] || {
    echo "The play left no summary of the server's records" >>"$play.log"
    return 1
  }
  local differences
  differences=$(diff -U0 --label "without a fault" --label "with it" "$clean" "$play/summary.txt") && return 0
  printf "The server's records of the player differ from those of the road played without a fault:\n%s\n" \
    "$differences" >>"$play.log"
  return 1
}

# blow_play NAME ROAD STEP: the road killed as STEP says, whose end must find the server's records of the player as
# the road played out left them.
blow_play() {
  local name=$1 each=$2 status=0
  blow_journey "$each" "$3" >"$out/$name.journey"
  "$drive" ${LUMO_SWEEP_SIZE:+--size "$LUMO_SWEEP_SIZE"} --shots "$out/$name" "$out/$name.journey" >"$out/$name.log" 2>&1 || status=$?
  if ((status == 0)) && ! diff "$out/clean-$(basename "$each" .steps)/player.txt" "$out/$name/player.txt" >>"$out/$name.log"; then
    echo "The server's records of the player differ from those of the battle played out" >>"$out/$name.log"
    status=1
  fi
  if ((status == 0)); then
    echo "ok      $name"
    rm -r "$out/$name.journey" "$out/$name.log" "$out/$name"
  else
    echo "FAILED  $name: see $out/$name.log"
    return 1
  fi
}

play() {
  local name=${1%%|*} first=${1#*|}
  if [ "$kind" = blows ]; then
    blow_play "$name" "${first%%|*}" "${first#*|}"
    return
  fi
  # The client may log what it was sent or could not reach, as long as it goes on. A damaged file never fails a login:
  # the files plays allow no failed one.
  local allowed='allow error [decodeResponse]'
  [ "$kind" = files ] || allowed+=$'\nallow error PlayKit login failed'
  local ending="include $road"
  if [ "$kind" = endpoints ]; then
    ending="${first#*@}" first=${first%%@*}
    ending="${ending//|/$'\n'}"$'\n''wait passes expect calls settled'$'\n''expect same player'
    if ((${LUMO_SWEEP_DECLARED:-1})); then ending+=$'\n''expect declared changes'; fi
  elif [[ $name =~ -status503$ ]]; then
    ending+=$'\n''wait passes expect calls settled'
  fi
  printf '%s\n%s\n%s\n%s\n' "$setup" "${first//|/$'\n'}" "$allowed" "$ending" >"$out/$name.journey"
  local status=0
  "$drive" ${LUMO_SWEEP_SIZE:+--size "$LUMO_SWEEP_SIZE"} --shots "$out/$name" "$out/$name.journey" >"$out/$name.log" 2>&1 || status=$?
  # Each play ends with the server's records of the player as the play without the fault left them, unless the fault
  # was a refusal or a maintenance: the server declining the call, which the player may or may not make again; or the
  # answer was lost for good, where a road that begins its step again after a kill may pay for another battle once
  # the first has been settled; or the road was left at a retry, before the calls that follow it. On an
  # endpoint's road the records are compared whole. The long roads go on until each step's landmark whatever failed, and
  # their records are compared summarised, without the ids, times and unfought battles that two plays of a road differ
  # in.
  if ((status == 0)) && [[ ! $name =~ -(refuse|status503|read503|dialogkill|fetchstall)$|-retry\. ]]; then
    local clean=$out/clean-${name%%_*}/player.txt
    if [ "$kind" = endpoints ] && [[ $name =~ ($unseen)-[0-9]+-stall$ ]]; then
      # A call that nothing waits on is sent again unseen once its stall is given up, after the calls that the player
      # went on to meanwhile, so the rows that it makes take later ids: its records are compared without them. On a
      # road that kills the client, the kill may come first: what the call counted is lost, and counted at the next
      # such call, which the road does not make.
      if ! grep -q '^restart' "$(sed -n 's/^include //p' <<<"$ending" | head -n 1)"; then
        same_summary "$out/$name" "$out/clean-${name%%_*}/summary.txt" || status=1
      fi
    elif [ "$kind" = endpoints ] && [ -f "$clean" ] && [ -f "$out/$name/player.txt" ] &&
      ! diff "$clean" "$out/$name/player.txt" >>"$out/$name.log"; then
      echo "The server's records of the player differ from those of the play without a fault" >>"$out/$name.log"
      status=1
    fi
    if { [ "$kind" = faults ] || [ "$kind" = restart ]; } && ! same_summary "$out/$name"; then status=1; fi
  fi
  if ((status == 0 || status == 77)); then
    ((status == 0)) && echo "ok      $name" || echo "skipped $name: $(grep -m1 '^SKIPPED' "$out/$name.log")"
    rm "$out/$name.journey" "$out/$name.log"
  else
    echo "FAILED  $name: see $out/$name.log"
    return 1
  fi
}

export out road drive setup kind unseen
export -f play same_summary blow_play blow_journey
plays | chosen | { ((count > 0)) && shuf -n "$count" --random-source=<(yes "$seed") || cat; } | tail -n "+${LUMO_SWEEP_FROM:-1}" |
  xargs -P "${LUMO_SWEEP_JOBS:-2}" -I{} bash -c 'play "$1"' play {}

#!/usr/bin/env bash
# journey_files.sh LUMO_DRIVE FOLDER: the files that a journey names stay inside its run. A path of the machine, or one
# that climbs out, is refused as the journey is read, with its line; pictures land in the run's folder, making the
# folders they name, and so does the picture of a failure, whose path the report gives. Works in FOLDER alone.
set -euo pipefail
drive=$(realpath "$1")
out=$2
rm -rf "$out" && mkdir -p "$out/temporary" "$out/empty"
failures=0
fail() {
  echo "FAILED  $*"
  failures=$((failures + 1))
}

# The bare engine needs no server. Its second line would fail if it were played, so a refusal there came from reading.
bare=$'engine only EngineShowcase\nexpect text "no such text"'
root=/nowhere
refused=("shot $root/x.png" 'shot ../x.png' 'shot sub/../../x.png' "cut file $root/files/UserData.db"
  'garble file ../data/settings.json' "expect files $root 0" 'shot')
for at in "${!refused[@]}"; do
  journey=$out/refused_$at.journey
  printf '%s\n%s\n' "$bare" "${refused[$at]}" >"$journey"
  report=$("$drive" --shots "$out/refused" "$journey" 2>&1) && status=0 || status=$?
  [ "$status" = 1 ] && grep -qF "$journey:3: ${refused[$at]}" <<<"$report" || fail "not refused: ${refused[$at]}: $report"
done
[ ! -e "$out/refused" ] || fail "a refused journey made its folder"

# Where the pictures go: the folder that --shots names, the data folder's parent, or a scratch folder that stays.
shoot=$'engine only EngineShowcase\nwait frames 2\nshot sub/deeper/x.png\nshot a/../y.png'
"$drive" --shots "$out/shots" <<<"$shoot" >/dev/null 2>&1 || fail "--shots: the run failed"
"$drive" --data "$out/run/data" <<<"$shoot" >/dev/null 2>&1 || fail "--data: the run failed"
report=$(TMPDIR=$out/temporary "$drive" 2>&1 <<<"$shoot") || fail "the scratch folder: the run failed"
scratch=$(sed -n 's/^Pictures of the run are in //p' <<<"$report")
[ -n "$scratch" ] && [[ $scratch == "$out/temporary/"* ]] || fail "the scratch folder was not named: $report"
for folder in "$out/shots" "$out/run" "$scratch"; do
  for picture in sub/deeper/x.png y.png; do
    [ "$(head -c 4 "$folder/$picture" 2>/dev/null | tail -c 3)" = PNG ] || fail "no picture $folder/$picture"
  done
done
[ ! -e "$scratch/data" ] || fail "the scratch folder kept its data"

# A run that takes no picture leaves nothing behind.
TMPDIR=$out/empty "$drive" <<<$'engine only EngineShowcase\nwait frames 2' >/dev/null 2>&1 || fail "the bare run failed"
[ -z "$(ls -A "$out/empty")" ] || fail "a run without pictures left $(ls "$out/empty")"

# The failure's picture.
report=$("$drive" --shots "$out/failed" <<<"$bare" 2>&1) && fail "a false expectation held"
grep -qF "screenshot: $out/failed/failure.png" <<<"$report" || fail "the report names no picture: $report"
[ -s "$out/failed/failure.png" ] || fail "no picture of the failure"

((failures == 0)) || exit 1
echo "ok      every file of a journey stays in its run"

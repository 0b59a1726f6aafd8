#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy says which checks) on the files that a change touches: those that differ from the
# point where this branch left main, with the working tree's changes, and the .cpp files that include a changed
# header. Where nothing differs (a fresh clone of main, as in CI), where .clang-tidy changed, with CI=true or with
# --all, on every file.
# The game's own checks (tools/tidy) are built first, as a plugin of clang-tidy, and tried on their fixtures. On every
# file, lumo-hand-wait also joins what each file's check saw (tools/tidy/hand_wait_files.py), since a class's state is
# set and read in its several files; on the files of a change, each file is judged alone.
#   scripts/tidy.sh [--all] [BUILD_FOLDER]   the folder's compile_commands.json says how each file is compiled
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

all=${CI:-false}
if [ "${1:-}" = --all ]; then
  all=true
  shift
fi
database=${1:-build/check}
[ -f "$database/compile_commands.json" ] || fail "$database has no compile_commands.json: configure it first."

folders=(src server tools tests bench)

changed_files() {
  local base
  base=$(git merge-base HEAD main 2>/dev/null) || return 0
  { git diff --name-only "$base" && git ls-files --others --exclude-standard; } | sort -u |
    while read -r file; do [ -f "$file" ] && echo "$file"; done
}

# The .cpp files to check for one changed file: itself, or those that include the header.
sources_of() {
  case $1 in
    *.cpp) echo "$1" ;;
    *.h | *.def) grep -rlF --include='*.cpp' "\"${1#src/}\"" "${folders[@]}" || true ;;
  esac
}

files=()
if [ "$all" != true ]; then
  mapfile -t touched < <(changed_files)
  mapfile -t changed < <(printf '%s\n' "${touched[@]}" | grep -E "^($(IFS='|'; echo "${folders[*]}"))/" || true)
  # A change of scripts or docs alone checks no file; one that changes which checks run checks every file.
  if [ ${#touched[@]} = 0 ] || printf '%s\n' "${touched[@]}" | grep -qx .clang-tidy; then all=true; fi
  for file in "${changed[@]}"; do mapfile -t -O ${#files[@]} files < <(sources_of "$file"); done
fi

# The plugin, built again when its source changes (its fixtures are not its source). The compiler's cache keeps that
# quick where the source is as it was, as after a checkout, but only for a compile apart from the link.
plugin=build/tidy/lumo_tidy.so
if [ ! -f "$plugin" ] || [ -n "$(find tools/tidy -maxdepth 1 \( -name '*.cpp' -o -name '*.h' \) -newer "$plugin")" ]; then
  mkdir -p build/tidy
  read -ra llvm_flags <<<"$(llvm-config-19 --cxxflags)"
  objects=()
  for source in tools/tidy/*_check.cpp; do
    objects+=("build/tidy/$(basename "$source" .cpp).o")
    ccache clang++-19 "${llvm_flags[@]}" -std=c++20 -fno-rtti -fPIC -O1 -Wall -Werror -c "$source" -o "${objects[-1]}" ||
      fail "The game's clang-tidy checks did not build: see above."
  done
  clang++-19 -shared -o "$plugin.new" "${objects[@]}" || fail "The game's clang-tidy checks did not link: see above."
  mv "$plugin.new" "$plugin"
fi

python=$(python_interpreter)
facts=$(mktemp -d)
trap 'rm -rf "$facts"' EXIT

# Each fixture marks the lines that a check must find with "// expect"; the check must find those and no others. A
# folder of fixtures is one class's files, each checked alone and then joined. The fixtures, and a folder's files, are
# checked side by side.
# judge_fixture FIXTURE: says what is wrong with the checks' findings on it, and fails, or stays silent.
judge_fixture() {
  local fixture=$1 expected found own file
  own=$facts/fixtures/$(basename "$fixture")
  mkdir -p "$own/found"
  expected=$(grep -rHn '// expect$' "$fixture" | cut -d: -f1,2 | sort -u | tr '\n' ' ')
  # clang-tidy fails on what it finds; only the lines tell.
  for file in $(find "$fixture" -name '*.cpp'); do
    LUMO_HAND_WAIT_FACTS=$own clang-tidy-19 -load "$plugin" -checks='-*,lumo-*' --quiet "$file" -- -std=c++20 -Isrc -I. \
      >"$own/found/$(basename "$file")" 2>&1 &
  done
  wait
  found=$(cat "$own"/found/*; "$python" tools/tidy/hand_wait_files.py "$own" || true)
  found=$(sed -n "s|^\(.*$fixture[^:]*:[0-9]*\):[0-9]*: error: .*|\1|p" <<<"$found" | sed "s|^.*\($fixture\)|\1|" | sort -u |
    tr '\n' ' ')
  [ "$found" = "$expected" ] || { echo "The game's clang-tidy checks find lines $found of $fixture, not $expected."; return 1; }
}
side_by_side "$facts/verdicts" judge_fixture tools/tidy/fixtures/*
[ "$failures" = 0 ] || fail "The game's clang-tidy checks did not find what their fixtures hold: see above."
rm -rf "${facts:?}"/*
# The game's checks are tried on their fixtures whatever changed; the files, only where a change reaches one.
[ "$all" = true ] || [ ${#files[@]} -gt 0 ] || exit 0

# run-clang-tidy takes regular expressions of absolute paths.
root=$(pwd -P)
if [ "$all" = true ]; then
  patterns=("^$root/($(IFS='|'; echo "${folders[*]}"))/")
else
  mapfile -t patterns < <(printf '%s\n' "${files[@]}" | sort -u | sed -e 's/[][\.*^$+?(){}|]/\\&/g' -e "s|^|^$root/|" -e 's/$/$/')
fi
echo "clang-tidy on $([ "$all" = true ] && echo "every file" || echo "${#patterns[@]} files")"
# Its progress lines are left out: only the findings are shown.
set +e
LUMO_HAND_WAIT_FACTS=$([ "$all" = true ] && echo "$facts") \
  run-clang-tidy-19 -p "$database" -quiet -j "$jobs" -load "$plugin" "${patterns[@]}" 2>&1 |
  grep -vE '^\[ *[0-9]+/[0-9]+\]|^[0-9]+ warnings? (and [0-9]+ errors? )?generated|^Running clang-tidy|^$'
status=${PIPESTATUS[0]}
if [ "$all" = true ]; then
  python3 tools/tidy/hand_wait_files.py "$facts" || status=1
fi
set -e
[ "$status" = 0 ] || fail "clang-tidy found faults: see above."

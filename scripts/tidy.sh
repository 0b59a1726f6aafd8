#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy says which checks) on the files that a change touches: those that differ from the
# point where this branch left main, with the working tree's changes, and the .cpp files that include a changed
# header. Where nothing differs (a fresh clone of main, as in CI), with CI=true or with --all, on every file.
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
  mapfile -t changed < <(changed_files | grep -E "^($(IFS='|'; echo "${folders[*]}"))/" || true)
  [ ${#changed[@]} -gt 0 ] || all=true
  for file in "${changed[@]}"; do mapfile -t -O ${#files[@]} files < <(sources_of "$file"); done
  [ "$all" = true ] || [ ${#files[@]} -gt 0 ] || exit 0
fi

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
run-clang-tidy-19 -p "$database" -quiet -j "$jobs" "${patterns[@]}" 2>&1 |
  grep -vE '^\[ *[0-9]+/[0-9]+\]|^[0-9]+ warnings? (and [0-9]+ errors? )?generated|^Running clang-tidy|^$'
status=${PIPESTATUS[0]}
set -e
[ "$status" = 0 ] || fail "clang-tidy found faults: see above."

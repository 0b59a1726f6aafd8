#!/usr/bin/env bash
# Configures and builds each fixture of the server's link check (tests/checks/fixtures/server_links), a small project of
# the server's libraries and the client's that puts the client's code into the server in one way, and checks what the
# linker put into its lumo-server: the check must fail with each line of the fixture's `refused` file, and pass the
# fixture that has none. A fixture that configuring refuses (cmake/server_links.cmake) is judged by what that says. The
# compiler is found once, by configuring the clean fixture apart, and each fixture starts from what that found; they are
# judged side by side.
#   cmake/server_links_test.sh BUILD_FOLDER PATTERN   PATTERN: the client's libraries' names (cmake/server_links.cmake)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/common.sh"
work=$1 pattern=$2
mkdir -p "$work"
python=$(python_interpreter)
fixtures=$root/tests/checks/fixtures/server_links

configure() {
  cmake -S "$1" -B "$2" -G Ninja -DLUMO_ROOT="$root" -DCMAKE_CXX_COMPILER=clang++-19 -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    --log-level=WARNING
}

# seed FIXTURE FOLDER: starts FOLDER from the compiler's configuration, so that configuring FIXTURE there skips finding
# and testing the compiler, nine tenths of configuring a fixture. The cache names its two folders.
seed() {
  local compiler=$work/compiler
  rm -rf "${2:?}"
  mkdir -p "$2/CMakeFiles"
  cp -r "$compiler"/CMakeFiles/[0-9]* "$2/CMakeFiles/"
  sed -e "s|$compiler|$2|g" -e "s|$fixtures/clean|$1|g" "$compiler/CMakeCache.txt" >"$2/CMakeCache.txt"
}

# missing FIXTURE REPORT: the first line of the fixture's `refused` file that the report does not hold, or nothing.
missing() {
  local line
  while IFS= read -r line; do
    grep -qF -- "$line" <<<"$2" || { echo "$line"; return; }
  done <"$1/refused"
}

# judge FIXTURE: says what is wrong with the check's verdict on it, and fails, or stays silent.
judge() {
  local fixture=$1 name report unsaid
  name=$(basename "$fixture")
  seed "$fixture" "$work/$name"
  if ! report=$(configure "$fixture" "$work/$name" 2>&1 && ninja -C "$work/$name" 2>&1); then
    if [ -f "$fixture/refused" ] && [ -z "$(missing "$fixture" "$report")" ]; then return 0; fi
    printf 'The fixture %s did not build:\n%s\n' "$name" "$report"
    return 1
  fi
  if [ ! -f "$fixture/refused" ]; then
    report=$("$python" "$root/cmake/server_link_inputs.py" --root "$fixtures" "$work/$name" "$pattern" 2>&1) ||
      { printf 'The link check refused the fixture %s, which links nothing of the client'"'"'s:\n%s\n' "$name" "$report"; return 1; }
  elif report=$("$python" "$root/cmake/server_link_inputs.py" --root "$fixtures" "$work/$name" "$pattern" 2>&1); then
    echo "The link check let the fixture $name through."
    return 1
  else
    unsaid=$(missing "$fixture" "$report")
    [ -z "$unsaid" ] || { printf 'The link check refused the fixture %s without saying "%s":\n%s\n' "$name" "$unsaid" "$report"; return 1; }
  fi
}

rm -rf "${work:?}/compiler"
report=$(configure "$fixtures/clean" "$work/compiler" 2>&1) || fail "The clean fixture of the link check did not configure: $report"
mapfile -t projects < <(dirname "$fixtures"/*/CMakeLists.txt)
side_by_side "$work" judge "${projects[@]}"
[ "$failures" = 0 ] || { echo "$failures fixtures of the link check were not judged as they should be." >&2; exit 1; }
echo "The link check refuses every fixture's link, and passes the clean one."

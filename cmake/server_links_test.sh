#!/usr/bin/env bash
# Configures and builds each fixture of the server's link check (tests/checks/fixtures/server_links), a small project of
# the server's libraries and the client's that puts the client's code into the server in one way, and checks what the
# linker put into its lumo-server: the check must fail with the words of the fixture's `refused` file, and pass the
# fixture that has none. A fixture that configuring refuses (cmake/server_links.cmake) is judged by what that says. The
# fixtures are judged side by side.
#   cmake/server_links_test.sh BUILD_FOLDER PATTERN   PATTERN: the client's libraries' names (cmake/server_links.cmake)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/common.sh"
work=$1 pattern=$2
mkdir -p "$work"

# judge FIXTURE: says what is wrong with the check's verdict on it, and fails, or stays silent.
judge() {
  local fixture=$1 name report
  name=$(basename "$fixture")
  rm -rf "${work:?}/$name"
  if ! report=$(cmake -S "$fixture" -B "$work/$name" -G Ninja -DLUMO_ROOT="$root" -DCMAKE_CXX_COMPILER=clang++-19 \
    --log-level=WARNING 2>&1 && ninja -C "$work/$name" 2>&1); then
    if [ -f "$fixture/refused" ] && grep -qF -- "$(cat "$fixture/refused")" <<<"$report"; then return 0; fi
    printf 'The fixture %s did not build:\n%s\n' "$name" "$report"
    return 1
  fi
  if [ ! -f "$fixture/refused" ]; then
    report=$(python3 "$root/cmake/server_link_inputs.py" --root "$fixtures" "$work/$name" "$pattern" 2>&1) ||
      { printf 'The link check refused the fixture %s, which links nothing of the client'"'"'s:\n%s\n' "$name" "$report"; return 1; }
  elif report=$(python3 "$root/cmake/server_link_inputs.py" --root "$fixtures" "$work/$name" "$pattern" 2>&1); then
    echo "The link check let the fixture $name through."
    return 1
  elif ! grep -qF -- "$(cat "$fixture/refused")" <<<"$report"; then
    printf 'The link check refused the fixture %s without saying "%s":\n%s\n' "$name" "$(cat "$fixture/refused")" "$report"
    return 1
  fi
}

fixtures=$root/tests/checks/fixtures/server_links
mapfile -t projects < <(dirname "$fixtures"/*/CMakeLists.txt)
side_by_side "$work" judge "${projects[@]}"
[ "$failures" = 0 ] || { echo "$failures fixtures of the link check were not judged as they should be." >&2; exit 1; }
echo "The link check refuses every fixture's link, and passes the clean one."

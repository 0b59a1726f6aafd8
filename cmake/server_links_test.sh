#!/usr/bin/env bash
# Configures each fixture of the server's link check (tests/checks/fixtures/server_links), a small project of the
# server's libraries and the client's that plants one link, and checks the link line that it generates: the check must
# fail with the words of the fixture's `refused` file, and pass the fixture that has none.
#   cmake/server_links_test.sh BUILD_FOLDER PATTERN   PATTERN: the client's libraries' names (cmake/server_links.cmake)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$1 pattern=$2
mkdir -p "$work"
failures=0
for fixture in "$root"/tests/checks/fixtures/server_links/*/; do
  name=$(basename "$fixture")
  rm -rf "${work:?}/$name"
  cmake -S "$fixture" -B "$work/$name" -G Ninja -DLUMO_ROOT="$root" -DCMAKE_CXX_COMPILER=clang++-19 \
    --log-level=WARNING >"$work/$name.log" 2>&1 || { cat "$work/$name.log" >&2; failures=$((failures + 1)); continue; }
  if [ ! -f "$fixture/refused" ]; then
    python3 "$root/cmake/server_link_line.py" "$work/$name" "$pattern" >/dev/null || failures=$((failures + 1))
  elif report=$(python3 "$root/cmake/server_link_line.py" "$work/$name" "$pattern" 2>&1); then
    echo "The link check let the fixture $name through." >&2
    failures=$((failures + 1))
  elif ! grep -qF -- "$(cat "$fixture/refused")" <<<"$report"; then
    printf 'The link check refused the fixture %s without saying "%s":\n%s\n' "$name" "$(cat "$fixture/refused")" "$report" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" = 0 ] || { echo "$failures fixtures of the link check were not judged as they should be." >&2; exit 1; }
echo "The link check refuses every fixture's link, and passes the clean one."

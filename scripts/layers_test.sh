#!/usr/bin/env bash
# Runs scripts/layers.sh on each of its fixtures (tests/checks/fixtures/layers), small checkouts that each hold one
# fault: the check must fail on it with each line that its `refused` file holds, and pass a fixture that has none (the
# checkout itself is judged by ./check). A fixture's `links` file names the links to make in a copy of it (PATH TARGET
# a line), since the checkout holds no link; its folder `outside/` is put beside the copy, out of the checkout. A
# fixture with a CMakeLists.txt is judged as a checkout with no build. The fixtures are judged side by side.
#   scripts/layers_test.sh [FOLDER]   the folder to copy fixtures with links into, by default a new one removed after
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

work=${1:-}
if [ -z "$work" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work"
python=$(python_interpreter)

# judge FIXTURE: says what is wrong with the check's verdict on it, and fails, or stays silent.
judge() {
  local fixture=$1 name root report
  name=$(basename "$fixture")
  root=$fixture
  if [ -f "$fixture/links" ] || [ -d "$fixture/outside" ]; then
    rm -rf "${work:?}/$name"
    root=$work/$name/checkout
    mkdir -p "$root"
    cp -r "$fixture"/. "$root"
    [ ! -d "$root/outside" ] || mv "$root/outside" "$work/$name/outside"
    [ ! -f "$fixture/links" ] || while read -r path target; do
      mkdir -p "$(dirname "$root/$path")"
      ln -s "$target" "$root/$path"
    done <"$fixture/links"
  fi
  if [ ! -f "$fixture/refused" ]; then
    report=$("$python" scripts/layers.py "$root" 2>&1) || { printf 'layers.sh refused the fixture %s, which holds no fault:\n%s\n' "$name" "$report"; return 1; }
  elif report=$("$python" scripts/layers.py "$root" 2>&1); then
    echo "layers.sh let the fixture $name through."
    return 1
  else
    local line
    while IFS= read -r line; do
      grep -qF -- "$line" <<<"$report" ||
        { printf 'layers.sh refused the fixture %s without saying "%s":\n%s\n' "$name" "$line" "$report"; return 1; }
    done <"$fixture/refused"
  fi
}

side_by_side "$work" judge tests/checks/fixtures/layers/*/

[ "$failures" = 0 ] || fail "$failures fixtures were not judged as they should be."
echo "layers.sh refuses every fixture's fault, and passes the rest."

#!/usr/bin/env bash
# Runs scripts/layers.sh on each of its fixtures (tests/checks/fixtures/layers), small checkouts that each hold one
# fault: the check must fail on it with the line that its `refused` file holds, and pass a fixture that has none. Then
# the checkout itself must pass. A fixture's `links` file names the links to make in a copy of it (PATH TARGET a line),
# since the checkout holds no link.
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

failures=0
for fixture in tests/checks/fixtures/layers/*/; do
  name=$(basename "$fixture")
  root=$fixture
  if [ -f "$fixture/links" ]; then
    root=$work/$name
    rm -rf "$root"
    cp -r "$fixture" "$root"
    while read -r path target; do
      mkdir -p "$(dirname "$root/$path")"
      ln -s "$target" "$root/$path"
    done <"$fixture/links"
  fi
  if [ ! -f "$fixture/refused" ]; then
    scripts/layers.sh "$root" || { echo "layers.sh refused the fixture $name, which holds no fault." >&2; failures=$((failures + 1)); }
  elif report=$(scripts/layers.sh "$root" 2>&1); then
    echo "layers.sh let the fixture $name through." >&2
    failures=$((failures + 1))
  elif ! grep -qF -- "$(cat "$fixture/refused")" <<<"$report"; then
    printf 'layers.sh refused the fixture %s without saying "%s":\n%s\n' "$name" "$(cat "$fixture/refused")" "$report" >&2
    failures=$((failures + 1))
  fi
done
scripts/layers.sh || { echo "layers.sh refuses the checkout itself." >&2; failures=$((failures + 1)); }

[ "$failures" = 0 ] || fail "$failures fixtures were not judged as they should be."
echo "layers.sh refuses every fixture's fault, and passes the rest."

#!/usr/bin/env bash
# Runs scripts/layers.sh on each of its fixtures (tests/checks/fixtures/layers), small checkouts that each hold one
# fault: the check must fail on it with each line that its `refused` file holds, and pass a fixture that has none (the
# checkout itself is judged by ./check). A fixture's `links` file names the links to make in a copy of it (PATH TARGET
# a line), since the checkout holds no link; its folder `outside/` is put beside the copy, out of the checkout. A
# fixture with a CMakeLists.txt is judged as a checkout with no build, and again in a copy with its build made, since
# the check reads each object otherwise there. The fixtures are judged side by side.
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

# copy FIXTURE NAME: sets `root` to a copy of the fixture in the work folder, with its links made and its folder
# outside/ beside it.
copy() {
  local fixture=$1 name=$2
  rm -rf "${work:?}/$name"
  root=$work/$name/checkout
  mkdir -p "$root"
  cp -r "$fixture"/. "$root"
  [ ! -d "$root/outside" ] || mv "$root/outside" "$work/$name/outside"
  [ ! -f "$fixture/links" ] || while read -r path target; do
    mkdir -p "$(dirname "$root/$path")"
    ln -s "$target" "$root/$path"
  done <"$fixture/links"
}

# verdict FIXTURE ROOT HOW: says what is wrong with the check's verdict on the fixture's checkout at ROOT, judged HOW
# (with a build or without one), and fails, or stays silent.
verdict() {
  local fixture=$1 root=$2 how=$3 name report line
  name=$(basename "$fixture")
  if [ ! -f "$fixture/refused" ]; then
    report=$("$python" scripts/layers.py "$root" 2>&1) ||
      { printf 'layers.sh refused the fixture %s %s, which holds no fault:\n%s\n' "$name" "$how" "$report"; return 1; }
  elif report=$("$python" scripts/layers.py "$root" 2>&1); then
    echo "layers.sh let the fixture $name through $how."
    return 1
  else
    while IFS= read -r line; do
      grep -qF -- "$line" <<<"$report" ||
        { printf 'layers.sh refused the fixture %s %s without saying "%s":\n%s\n' "$name" "$how" "$line" "$report"; return 1; }
    done <"$fixture/refused"
  fi
}

# judge FIXTURE: judges the fixture as it stands, or as a copy where it needs one; and a fixture with a CMakeLists.txt
# once more with its build made, each of its objects that compiles, so that a fault is refused either way.
judge() {
  local fixture=$1 name root
  name=$(basename "$fixture")
  root=$fixture
  if [ -f "$fixture/links" ] || [ -d "$fixture/outside" ]; then
    copy "$fixture" "$name"
  fi
  verdict "$fixture" "$root" "without a build" || return 1
  [ -f "$fixture/CMakeLists.txt" ] || return 0
  copy "$fixture" "$name.built"
  cmake -S "$root" -B "$root/build/check" -G Ninja -DCMAKE_CXX_COMPILER=clang++-19 -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    --log-level=ERROR >"$work/$name.built/configure.log" 2>&1 ||
    { echo "The fixture $name could not be configured:"; cat "$work/$name.built/configure.log"; return 1; }
  ninja -C "$root/build/check" -k 0 >"$work/$name.built/build.log" 2>&1 || true
  verdict "$fixture" "$root" "with a build"
}

side_by_side "$work" judge tests/checks/fixtures/layers/*/

[ "$failures" = 0 ] || fail "$failures fixtures were not judged as they should be."
echo "layers.sh refuses every fixture's fault, and passes the rest."

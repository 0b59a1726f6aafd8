# Shared by ./play, ./check and the scripts: installing what is missing, building, and folders of a run's own.

build_packages=(clang-19 cmake ninja-build ccache mold pkg-config fonts-motoya-l-maruberi libfmt-dev libsdl2-dev
  libsdl2-ttf-dev libsdl2-image-dev librsvg2-dev libavcodec-dev libavformat-dev libavutil-dev libswscale-dev
  libswresample-dev libasound2-dev libcurl4-openssl-dev libssl-dev libmsgpack-cxx-dev nlohmann-json3-dev
  libsqlite3-dev libzip-dev liblitehtml-dev libgumbo-dev libgtest-dev libgmock-dev libbenchmark-dev
  libicu-dev libboost-dev)

fail() {
  echo "$*" >&2
  exit 1
}

install_missing() {
  command -v dpkg-query >/dev/null || fail "Lumo installs its packages on Debian 12. Elsewhere, install the like of: $*"
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing ${missing[*]}"
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -q &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -q -y --no-install-recommends "${missing[@]}" ||
    fail "The packages could not be installed. As root, run: apt-get install ${missing[*]}"
}

# The interpreter that python3 names, found once: a version manager's wrapper in its place takes a tenth of a second
# on each call, which a check that runs it for each of its fixtures pays many times over.
python_interpreter() {
  python3 -c 'import sys; print(sys.executable)'
}

# How many jobs builds and tests run at once; LUMO_JOBS lowers it on a shared machine.
jobs=${LUMO_JOBS:-$(nproc)}

# need_free_space GIGABYTES: fails at once where the disk of the checkout has less free. A disk that fills midway
# leaves the compiler, clang-tidy and every test after them failing one by one, each at its own time limit.
need_free_space() {
  local free
  free=$(df -Pk . | awk 'NR == 2 { print int($4 / 1048576) }')
  [ "$free" -ge "$1" ] || fail "The disk has $free GB free, and this needs $1 GB. Free some space and try again."
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING ||
    fail "Configuring failed. Remove build/$preset and try again."
  ninja -C "build/$preset" -j "$jobs" "$@" || fail "The build failed: see the first error above."
}

# claim_folder BASE: sets `out` to BASE-PID, a new folder of this run's own, so that runs side by side never remove each
# other's files, and removes the folders of the runs of BASE that have ended, with their logs. A lock that this shell and
# its children hold until they exit marks a folder as in use; it is taken before the folder is made.
claim_folder() {
  local base=$1 lock
  mkdir -p "$(dirname "$base")"
  exec 9>"$base-$$.lock"
  flock 9
  for lock in "$base"-[0-9]*.lock; do
    [ "$lock" = "$base-$$.lock" ] || flock -n "$lock" rm -rf "${lock%.lock}" "$lock" || true
  done
  out=$base-$$
  mkdir -p "$out"
}

# side_by_side FOLDER FUNCTION ITEM...: runs FUNCTION ITEM for each item, $jobs at a time, with what each says kept in
# FOLDER and shown after them all; sets `failures` to how many failed.
side_by_side() {
  local folder=$1 function=$2 item running=0
  shift 2
  failures=0
  mkdir -p "$folder"
  rm -f "$folder"/*.verdict
  for item in "$@"; do
    "$function" "$item" >"$folder/$(basename "$item").verdict" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
      wait -n || failures=$((failures + 1))
      running=$((running - 1))
    fi
  done
  while [ "$running" -gt 0 ]; do
    wait -n || failures=$((failures + 1))
    running=$((running - 1))
  done
  cat "$folder"/*.verdict >&2
}

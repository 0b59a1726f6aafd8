#!/usr/bin/env bash
# Fails when a file includes what its layer must not see, judged on what the compiler read: the build's records where
# a build is there, the preprocessor's where not. scripts/layers.py says how.
#   scripts/layers.sh [ROOT]   the checkout to check, by default this one
set -euo pipefail
exec python3 "$(dirname "$0")/layers.py" "$@"

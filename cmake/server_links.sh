#!/bin/sh
# Fails when the server's program needs a library that only the client may use (cmake/server_links.cmake).
#   cmake/server_links.sh PROGRAM PATTERN   PATTERN: the libraries' names, as an extended regular expression
set -eu
needed=$(readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ -n "$needed" ] || { echo "readelf read no libraries that $1 needs." >&2; exit 1; }
refused=$(echo "$needed" | grep -E "^(lib)?($2)" || true)
if [ -n "$refused" ]; then
  echo "$1 needs $(echo $refused): the server links none of the client's libraries, nor SDL, FFmpeg or curl." \
       "Take what links them out of the server's targets in CMakeLists.txt." >&2
  exit 1
fi
echo "$1 needs only: $(echo $needed)"

#!/usr/bin/env bash
# Fails when a file of src/ includes a folder that its own layer must not see. From the bottom up:
#   base <- engine <- kits <- theme <- the game <- app
# and within the game, whose lower folders see one another:
#   core, screen, api, data, resource, battle <- presentation, platform <- outgame
# A header sees its own folder and every folder of a lower rank; so does every .cpp file of base, engine, kits and
# theme, which are libraries of their own. A .def file is included by headers, so it counts as one. Includes that go
# upward belong in the game's .cpp files. No file of src/ includes server/, tools/, tests/ or bench/.
#
# The server's wall is the build's: its targets see only the include folders of base, the records and the endpoint
# declarations and their own (CMakeLists.txt), so that an include of anything else fails to compile, at any depth.
#
# Each include is resolved to its file as the compiler finds it, so that <outgame/x.h>, "src/outgame/x.h" and
# "../../outgame/x.h" count alike: a quoted name is looked for beside the including file first, then in src/ and in
# the checkout's root, the include folders of the build.
set -euo pipefail
cd "$(dirname "$0")/.."

files=$(mktemp)
trap 'rm -f "$files"' EXIT
find src server tools tests bench -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.def' -o -name '*.inc' \) >"$files"

grep -rnE --include='*.h' --include='*.cpp' --include='*.def' '^\s*#\s*include\s*[<"]' src |
  awk -v files="$files" '
    BEGIN {
      while ((getline path < files) > 0) exists[path] = 1
      split("base engine kits theme core screen api data resource battle presentation platform outgame app", names, " ")
      split("0 1 2 3 4 4 4 4 4 4 5 5 6 7", ranks, " ")
      for (i in names) rank[names[i]] = ranks[i] + 0
      shared = 4
      outside["server"] = outside["tools"] = outside["tests"] = outside["bench"] = 1
      found = 0
    }
    # "a/./b/../c" as "a/c"; an empty result when it climbs out of the checkout.
    function normal(path,    parts, n, i, kept, out) {
      n = split(path, parts, "/")
      kept = 0
      for (i = 1; i <= n; i++) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] == "..") { if (kept == 0) return ""; kept--; continue }
        stack[++kept] = parts[i]
      }
      out = ""
      for (i = 1; i <= kept; i++) out = out (i > 1 ? "/" : "") stack[i]
      return out
    }
    function resolve(file, name, quoted,    dir, candidate) {
      if (quoted) {
        dir = file
        sub(/\/[^\/]*$/, "", dir)
        candidate = normal(dir "/" name)
        if (candidate in exists) return candidate
      }
      candidate = normal("src/" name)
      if (candidate in exists) return candidate
      candidate = normal(name)
      if (candidate in exists) return candidate
      return ""
    }
    {
      file = $0; sub(/:.*/, "", file)
      rest = substr($0, length(file) + 2)
      line = rest; sub(/:.*/, "", line)
      text = substr(rest, length(line) + 2)
      quoted = text ~ /include[ \t]*"/
      name = text
      sub(/^[^<"]*[<"]/, "", name)
      sub(/[>"].*$/, "", name)
      target = resolve(file, name, quoted)
      if (target == "") next

      split(target, target_parts, "/")
      split(file, own_parts, "/")
      own = own_parts[2]
      header = file ~ /\.(h|def)$/
      if (target_parts[1] in outside) {
        printf "%s:%s: includes %s, which the client must not know of.\n", file, line, target > "/dev/stderr"
        found = 1
        next
      }
      if (target_parts[1] != "src") next
      folder = target_parts[2]
      if (!(own in rank) || !(folder in rank) || own == folder) next
      if (!header && rank[own] > rank["theme"]) next
      if (rank[folder] < rank[own]) next
      if (rank[folder] == shared && rank[own] == shared) next
      place = header ? "a header" : "its library"
      advice = header && rank[own] > rank["theme"] ? " Include it in the .cpp file." : ""
      printf "%s:%s: includes %s, which %s/ must not see from %s.%s\n", file, line, target, own, place, advice > "/dev/stderr"
      found = 1
    }
    END { exit found }
  '

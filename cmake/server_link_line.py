#!/usr/bin/env python3
"""Fails when the link of the server, as the build generated it, holds anything of the client's.

It reads build.ninja: the link statement of the program, with its objects, the archives and libraries of its link
line (LINK_LIBRARIES, LINK_FLAGS, the linker's own -Wl, options among them), and the statement of each archive that the
build makes, with the objects in it. An object or an archive of the build must be one of the server's libraries
(lumo-server, server, records, base and the object libraries of base); a library of the system must be none that only
the client uses. So a target of the client reaches the server by no spelling of CMake's, generator expression, path
or flag, for what is judged is the line that the linker is given.
  cmake/server_link_line.py BUILD_FOLDER PATTERN [PROGRAM]   PATTERN: the client's libraries' names, an extended
                                                             regular expression; PROGRAM: lumo-server by default
"""
import os
import re
import shlex
import sys

SERVER_TARGETS = {"lumo-server", "server", "records", "base", "json", "slow_base"}
# The client's sources that the server's libraries compile: base and the records (CMakeLists.txt).
SHARED_SOURCES = ("src/base/", "src/api/records/", "src/data/master/records/", "src/data/player/records/",
                  "src/battle/data/battle_records", "src/battle/data/battle_enemy_records")


def statements(path):
    """Each build statement of a ninja file: (line, outputs, rule, explicit inputs, variables with their lines)."""
    with open(path) as f:
        lines = f.read().split("\n")
    found, i = [], 0
    while i < len(lines):
        start, text = i + 1, lines[i]
        while text.endswith("$") and i + 1 < len(lines):
            i += 1
            text = text[:-1] + lines[i].lstrip()
        i += 1
        if not text.startswith("build "):
            continue
        outputs, rest = re.split(r"(?<!\$):", text[6:], maxsplit=1)
        words = rest.split()
        rule, inputs = words[0], []
        for word in words[1:]:
            if word in ("|", "||", "|@"):
                break
            inputs.append(word.replace("$ ", " ").replace("$:", ":"))
        variables = {}
        while i < len(lines) and lines[i].startswith("  "):
            name, _, value = lines[i].strip().partition(" = ")
            variables[name] = (i + 1, value)
            i += 1
        found.append((start, outputs.split(), rule, inputs, variables))
    return found


def main():
    build, pattern = sys.argv[1], sys.argv[2]
    program = sys.argv[3] if len(sys.argv) > 3 else "lumo-server"
    ninja = os.path.join(build, "build.ninja")
    client = re.compile(rf"^(lib)?({pattern})")
    everything = statements(ninja)
    archives = {os.path.realpath(os.path.join(build, out)): (line, out, inputs)
                for line, outs, rule, inputs, _ in everything if "STATIC_LIBRARY" in rule for out in outs}
    made_by = {}
    for line, outs, rule, inputs, variables in everything:
        for out in outs:
            made_by[os.path.realpath(os.path.join(build, out))] = re.sub(r"^[A-Z_]+?_(?:LIBRARY|EXECUTABLE)_LINKER__", "", rule).rsplit("_", 1)[0]
    link = next((s for s in everything if program in s[1] and "LINKER" in s[2]), None)
    if link is None:
        print(f"{ninja} has no link of {program}.", file=sys.stderr)
        return 1
    faults = []

    def judge_object(where, name):
        owner = re.search(r"(?:^|/)CMakeFiles/([^/]+)\.dir/", name)
        if not owner:
            faults.append(f"{where}: {program} links {name}, an object that no library of the server makes.")
        elif owner.group(1) not in SERVER_TARGETS:
            faults.append(f"{where}: {program} links {name}, an object of {owner.group(1)}, which is the client's.")
        else:
            source = name[owner.end():]
            if source.startswith("src/") and not source.startswith(SHARED_SOURCES):
                faults.append(f"{where}: {program} links {name}, which {owner.group(1)} compiles from the client's "
                              f"{source[:-2]}.")

    def judge_item(where, item):
        if item.startswith("-Wl,"):
            for part in item[4:].split(","):
                if part and not part.startswith("--") or part.startswith("-l"):
                    judge_item(where, part)
            return
        if item.startswith("-l"):
            name = item[2:]
            if client.match(name) or client.match(os.path.basename(name)):
                faults.append(f"{where}: {program} links {item}, a library that only the client uses.")
            return
        if item.startswith("-"):
            return
        if item.endswith(".o"):
            return judge_object(where, item)
        real = os.path.realpath(os.path.join(build, item))
        if real in archives:
            owner = made_by.get(real, "")
            if owner not in SERVER_TARGETS:
                faults.append(f"{where}: {program} links {item}, the archive of {owner}, a library of the client's.")
                return
            line, out, inputs = archives[real]
            for name in inputs:
                judge_object(f"{os.path.basename(ninja)}:{line}", name) if name.endswith(".o") else None
            return
        if real.startswith(os.path.realpath(build) + "/"):
            faults.append(f"{where}: {program} links {item}, which no library of the server makes.")
        elif client.match(os.path.basename(item)):
            faults.append(f"{where}: {program} links {item}, a library that only the client uses.")

    line, _, _, inputs, variables = link
    for item in inputs:
        judge_item(f"build.ninja:{line}", item)
    for name in ("LINK_FLAGS", "LINK_LIBRARIES", "LINK_PATH"):
        if name in variables:
            at, value = variables[name]
            for item in shlex.split(value.replace("$ ", "\\ ").replace("$:", ":").replace("$$", "$")):
                judge_item(f"build.ninja:{at}", item)
    for message in dict.fromkeys(faults):
        print(message + " The server shares only base and the records with the client, and links none of its"
              " libraries, nor SDL, FFmpeg or curl.", file=sys.stderr)
    if not faults:
        print(f"The link of {program} holds only the server's libraries and the system's.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

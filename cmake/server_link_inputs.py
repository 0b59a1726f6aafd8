#!/usr/bin/env python3
"""Fails when the server's program holds anything made from the client's code, judged by what the linker put in.

The linker writes a map of the program as it links it (cmake/server_links.cmake asks for it): every object and
archive member whose sections went into the program. Each is traced to what made it, in build.ninja: an object to the
statement that made it, whose rule names the target that compiled it (not the folder that it lies in, which any
command may write into), and its source; an archive member to the objects of the archive's own statement; and,
through the build's dependency records (ninja -t deps), to every source that the object's compile read, so that a
source generated, or grouping others (a unity build, an include of a .cpp file), is judged by what it holds. An object
of a target other than the server's, made by a rule that compiles no target's sources (a custom command), or made from
a source of the client other than base and the records, is refused with its name, and the line of build.ninja with
the command where a rule made it; so is one that no statement of the build made, but the system's (under /usr), and a
library of the system that only the client uses, among the inputs or among the libraries that the program needs from
the system's loader.
  cmake/server_link_inputs.py [--root FOLDER] BUILD_FOLDER PATTERN [PROGRAM]
    PATTERN: the client's libraries' names, an extended regular expression; PROGRAM: lumo-server by default; FOLDER:
    the folder that holds src/, by default this checkout
"""
import os
import re
import subprocess
import sys

SERVER_TARGETS = {"lumo-server", "server", "records", "base", "json", "slow_base"}
# The client's sources that the server's libraries compile: base and the records (CMakeLists.txt).
SHARED_FOLDERS = ("src/base/", "src/api/records/", "src/data/master/records/", "src/data/player/records/")
SHARED_FILES = {"src/battle/data/battle_records.cpp", "src/battle/data/battle_enemy_records.cpp"}
SOURCE = (".cpp", ".cc", ".cxx", ".c", ".c++", ".C")
# The folder of the system's files, which the build does not make: the C library's, the compiler's and the packages'.
SYSTEM = "/usr/"
ROOT = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))
if sys.argv[1:2] == ["--root"]:
    ROOT = os.path.realpath(sys.argv[2])
    del sys.argv[1:3]


def statements(path):
    """Each build statement of a ninja file, by output: (rule, explicit inputs, its line, its command)."""
    with open(path) as f:
        lines = f.read().split("\n")
    found, i, last = {}, 0, []
    while i < len(lines):
        number, text = i + 1, lines[i]
        while text.endswith("$") and i + 1 < len(lines):
            i += 1
            text = text[:-1] + lines[i].lstrip()
        i += 1
        # A custom command's own command is a variable of its statement, on the lines below it.
        command = re.match(r"^  COMMAND = (.*)$", text)
        if command:
            for out in last:
                found[out] = found[out][:3] + (command.group(1),)
        if not text.startswith("build "):
            continue
        outputs, rest = re.split(r"(?<!\$):", text[6:], maxsplit=1)
        words = rest.split()
        inputs = []
        for word in words[1:]:
            if word in ("|", "||", "|@"):
                break
            inputs.append(word.replace("$ ", " ").replace("$:", ":"))
        last = [out.replace("$:", ":") for out in outputs.split() if out != "|"]
        for out in last:
            found[out] = (words[0], inputs, number, "")
    return found


def compiled_by(rule):
    """The target whose compile rule this is, or None for a rule that compiles nothing of a target: CMake names it
    LANGUAGE_COMPILER__TARGET_CONFIGURATION, each character that a rule's name may not hold written as .xx in hex."""
    found = re.match(r"^[A-Za-z0-9]+_COMPILER__(.+)_[^_]*$", rule)
    return re.sub(r"\.([0-9a-fA-F]{2})", lambda m: chr(int(m.group(1), 16)), found.group(1)) if found else None


def maker(rule, line, command):
    """What a statement that compiled nothing of a target is, and its line of build.ninja, with its command."""
    what = "a custom command" if rule == "CUSTOM_COMMAND" else f"the rule {rule}"
    return what, f"build.ninja:{line}" + (f": {command[-300:]}" if command else "")


def map_inputs(path):
    """The input files of the linker's map, in its order: (file, archive member or None). Its first line names the
    columns; an input section's line reads "FILE:(SECTION)" at the column "In", a symbol's stands further in."""
    names = {}
    with open(path, errors="replace") as f:
        column = f.readline().find(" In ") + 1
        for line in f:
            if 0 < column < len(line) and line[column - 1] == " " and line[column] != " ":
                names.setdefault(line[column:].rstrip("\n").rpartition(":(")[0])
    found = []
    for name in filter(None, names):
        member = re.match(r"^(.*)\(([^()]+)\)$", name)
        found.append((member.group(1), member.group(2)) if member else (name, None))
    return found


def sources_read(build, objects):
    """The sources that each object's compile read, from the build's dependency records: {object: [path]}."""
    result = subprocess.run(["ninja", "-C", build, "-t", "deps", *objects], capture_output=True, text=True)
    found, current = {}, None
    for line in result.stdout.splitlines():
        if line and not line[0].isspace():
            current = line.split(":", 1)[0]
            found[current] = []
        elif current and line.strip().endswith(SOURCE):
            found[current].append(line.strip())
    return found


def inside(path, folder):
    return path == folder or path.startswith(folder + "/")


def place(build, path):
    """A path as the checkout names it, or the build's folder's, or as it is."""
    real = os.path.realpath(os.path.join(build, path))
    if inside(real, os.path.realpath(build)):
        return os.path.relpath(real, os.path.realpath(build))
    return os.path.relpath(real, ROOT) if inside(real, ROOT) else real


def client_source(build, path):
    """Whether a source read is the client's: one of src/ other than base and the records."""
    rel = os.path.relpath(os.path.realpath(os.path.join(build, path)), ROOT)
    return rel.startswith("src/") and not rel.startswith(SHARED_FOLDERS) and rel not in SHARED_FILES


def main():
    build, pattern = sys.argv[1], sys.argv[2]
    program = sys.argv[3] if len(sys.argv) > 3 else "lumo-server"
    client = re.compile(rf"^(lib)?({pattern})")
    made = statements(os.path.join(build, "build.ninja"))
    made_real = {os.path.realpath(os.path.join(build, out)): out for out in made}
    record = os.path.join(build, f"{program}.map")
    binary = os.path.join(build, program)
    if not os.path.isfile(binary):
        print(f"{binary} is not built.", file=sys.stderr)
        return 1
    if not os.path.isfile(record) or os.stat(record).st_mtime_ns < os.stat(binary).st_mtime_ns:
        print(f"The linker left no map of {program} as it last linked it ({program}.map): a link option of the server's "
              "targets may have taken the place of the one that cmake/server_links.cmake gives.", file=sys.stderr)
        return 1
    faults, objects = [], {}
    for path, member in map_inputs(record):
        name = f"{path}({member})" if member else path
        out = made_real.get(os.path.realpath(os.path.join(build, path)))
        if out is None:
            real = os.path.realpath(os.path.join(build, path))
            if inside(real, ROOT) or inside(real, os.path.realpath(build)):
                faults.append(f"{program} holds {place(build, path)}{f'({member})' if member else ''}, which no target "
                              "of the build made, so nothing tells what it was made from.")
            elif client.match(os.path.basename(path)):
                faults.append(f"{program} holds {name}, of a library that only the client uses.")
            elif not real.startswith(SYSTEM):
                faults.append(f"{program} holds {name}, which no target of the build made and which is not the "
                              "system's (under /usr), so nothing tells what it was made from.")
            continue
        if member is None:
            objects.setdefault(out, name)
            continue
        rule, inputs = made[out][:2]
        # An archive's member is one of the objects of its statement, by the name that it is stored under.
        candidates = [i for i in inputs if os.path.basename(i) == member] or [out]
        for candidate in candidates:
            objects.setdefault(candidate if candidate in made else out, f"{place(build, out)}({member})")
    read = sources_read(build, [o for o in objects if o in made])
    for out, name in objects.items():
        # An object is the target's whose rule compiled it, wherever it lies: a command of the build's own may write
        # one into the folder of the server's objects.
        rule, inputs, line, command = made.get(out, ("", [], 0, ""))
        target = compiled_by(rule)
        if out not in made or "STATIC_LIBRARY" in rule:
            faults.append(f"{program} holds {name}, which no compile of the build made.")
            continue
        if target is None:
            what, where = maker(rule, line, command)
            faults.append(f"{program} holds {name}, which {what} made, not a compile of the server's targets ({where}).")
            continue
        if target not in SERVER_TARGETS:
            faults.append(f"{program} holds {name}, an object of {target or 'no target'}, which is the client's.")
            continue
        sources = [s for s in inputs + read.get(out, []) if s.endswith(SOURCE)]
        for source in dict.fromkeys(sources):
            if client_source(build, source):
                faults.append(f"{program} holds {name}, which {target} compiled from the client's "
                              f"{place(build, source)}.")
    needed = subprocess.run(["readelf", "-d", binary], capture_output=True, text=True).stdout
    built_names = {os.path.basename(out) for out in made}
    for library in re.findall(r"\(NEEDED\).*\[(.*)\]", needed):
        if client.match(library) or library in built_names:
            faults.append(f"{program} needs {library} from the system's loader, a library of the client's.")
    for message in dict.fromkeys(faults):
        print(message + " The server shares only base and the records with the client, and links none of its"
              " libraries, nor SDL, FFmpeg or curl.", file=sys.stderr)
    if not faults:
        print(f"{program} holds {len(objects)} objects, each the server's, and the system's libraries.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

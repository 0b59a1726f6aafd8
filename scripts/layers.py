#!/usr/bin/env python3
"""Judges the includes that the compiler saw against the layers' ranks; scripts/layers.sh runs it.

From the bottom up:  base <- engine <- kits <- theme <- the game <- app,  and within the game
core, screen, api, data, resource, platform <- battle <- presentation <- outgame. The six lower folders of the game are
one level and see one another; the records that the server shares count with them, the battle's among them. The
battle's own folders are ranked inside it, from its records up to the developers' tools (BATTLE_LEVELS); the folders of
one level see one another. A file sees its own folder and the folders of a lower rank. A .cpp file of the game sees a higher folder only where its class
makes a call up that scripts/layers_calls_up.txt lists, and names there only the classes that the list gives it;
docs/architecture.md names the same calls up in its table, row for row. Every header that a file of src/ sees lies in
a folder of a rank or is one that the build precompiles: one elsewhere (a new folder, the top of src/, cmake/) is
refused, and so is a file of server/, tools/, tests/ or bench/, or a journey, a step or a script. The server sees only
its own folder, base and the records, the folders that the build gives it.

A file outside the checkout is read only where it is the system's, under /usr (the compiler's headers and those of the
libraries); any other is refused with its whole path, and named as the copy of a file of the checkout that it holds,
however it came there (configuring copied it, a link, an include folder beside the checkout). The standard headers,
precompiled in the user's cache folder from a copy of their list, stand for that list.

What is judged is what the compiler read, whatever the spelling, the folder or the encoding of the include, for
every object of the build, whatever folder its source lies in (cmake/, the build folder, outside the checkout): the
build's dependency records (ninja's), and the preprocessor's, with the object's command, for an object older than a
file that it read, or one that the build has not made, and for a source of src/ or server/ that the build does not
know. Without a build, the checkout is configured into a folder of its own for the commands, which stands for the
build folder, so that each object is judged as the build would compile it, on the same files as with a build; a
checkout with no CMakeLists.txt, with its two include folders. A precompiled header is read as the lists of headers
that it was made of. An object is judged by its source's rule, where that lies in src/ or server/, and by its
target's: one of the server's libraries sees only the server's folders, and one of a client's library whose source
lies elsewhere, that layer's. Each file that it must not see is named, with the chain of includes that brought it: an
object that reads one is preprocessed once more, and each include is judged by the object's rule and its includer's
own.

What cannot be judged fails, with its name: a header that the preprocessor cannot find, a list of precompiled headers
that the checkout does not hold, a preprocessor that fails or answers nothing, an object whose source lies outside the
checkout, and one of a target that neither table below names.

Classes are read by hand: a class of a higher folder that a listed file names, and one that a lower file defines
again under the same name, so that its calls reach the higher folder with no include at all.
  scripts/layers.sh [ROOT]   the checkout to check, by default this one
"""
import functools
import hashlib
import json
import os
import re
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.realpath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
FOLDERS = ["src", "server", "tools", "tests", "bench"]
NAMES = "base engine kits theme core screen api data resource platform battle presentation outgame app".split()
RANK = dict(zip(NAMES, [0, 1, 2, 3, 4, 4, 4, 4, 4, 4, 5, 6, 7, 8]))
SHARED, THEME, APP = 4, RANK["theme"], RANK["app"]
# The folders of src/battle from the bottom up, a level a line (docs/battle.md says what each holds); each ranks between
# the battle and the folder above it. The records; the rules, from a unit's states up to the battle's core, the friend,
# the reserves and the enemies' choices; the looks, which hear the rules: the voices, the presentation, the HUD; the
# modes, which build a battle of its kind from the rules and the looks; the menus' battle figures; the developers'
# tools; the sample records.
BATTLE_LEVELS = [
    ["data"],
    ["state"],
    ["unit"],
    ["effect"],
    ["skill"],
    ["action"],
    ["core"],
    ["party", "ai"],
    ["voice"],
    ["presentation"],
    ["hud"],
    ["mode"],
    ["avatar"],
    ["debug"],
    ["sample"],
]
for level, folders in enumerate(BATTLE_LEVELS, 1):
    RANK.update({f"battle/{folder}": RANK["battle"] + level / (len(BATTLE_LEVELS) + 1) for folder in folders})
# The records of the battle, which the server shares, stand with the other records.
SHARED_HEADERS = {"src/battle/data/battle_records.h", "src/battle/data/battle_records_fwd.h"}
# The include folders of the server's targets (CMakeLists.txt, lumo_include_root).
SERVER_FOLDERS = ("server/", "src/base/", "src/api/records/", "src/data/master/records/", "src/data/player/records/")
SERVER_FILES = {"src/battle/data/battle_records.h"}
# The server's targets (CMakeLists.txt), whose objects see only those folders wherever their sources lie; and the
# layer of each client's target, whose rule judges an object of it whose source lies in no layer's folder.
SERVER_TARGETS = {"lumo-server", "server", "records", "base", "json", "slow_base"}
TARGET_LAYERS = {"lumo-server": "server", "server": "server", "records": "src/api/records", "base": "src/base",
                 "json": "src/base", "slow_base": "src/base", "engine": "src/engine", "kits": "src/kits",
                 "theme": "src/theme", "game": "src/core", "app": "src/app", "lumo": "src/app",
                 # The tools', the tests' and the measurements' own targets, which may see the whole client.
                 "drive": "tools", "lumo-drive": "tools", "content_builder": "tools", "plain_content_builder": "tools",
                 "lumo-content": "tools", "tests": "tests", "endpoint_posts": "tests", "lumo-tests": "tests",
                 "lumo-fuzz": "tests", "bench": "bench", "lumo-bench": "bench"}
# The headers that the build precompiles, which every file of a target reads first.
PRECOMPILED = {f"cmake/{name}_headers.h" for name in "standard game kits json endpoints server tests".split()}
# The precompiled headers that each list is precompiled on top of (cmake/compiler.cmake, lumo_headers_on_LIST).
ON_TOP_OF = re.compile(r"^set\(lumo_headers_on_(\w+) (\w+)\)", re.M)
DATA = (".journey", ".steps", ".sh", ".py")
SOURCE = (".cpp", ".cc", ".cxx")
HEADER = (".h", ".hpp", ".hh", ".hxx", ".inc", ".def")
JOBS = int(os.environ.get("LUMO_JOBS") or os.cpu_count() or 1)
# The folder of the system's headers, the only ones outside the checkout that a file may read.
SYSTEM = "/usr/"

faults = []
# The folders that configuring the checkout without a build made, removed at the end, and the name that a file of
# theirs goes by, as one of the build folder.
SCRATCH = []
CONFIGURED = "build/(configured)"


def fault(message):
    # A file of the folder that the checkout was configured into stands in for one of the build folder.
    for folder in SCRATCH:
        message = message.replace(folder, CONFIGURED)
    faults.append(message)


@functools.lru_cache(maxsize=None)
def relative(path, cwd):
    """The path inside the checkout, the links followed, or None for one outside."""
    real = os.path.realpath(os.path.join(cwd, path))
    # The folder that the checkout was configured into stands for the build folder, inside the checkout.
    for folder in SCRATCH:
        if real.startswith(folder + "/"):
            return CONFIGURED + real[len(folder):]
    return real[len(ROOT) + 1:] if real.startswith(ROOT + "/") else None


def of_the_system(real):
    """Whether a file outside the checkout is the system's: the compiler's own headers and those of the libraries that
    the build uses lie under /usr, where the system's packages put them."""
    return real.startswith(SYSTEM)


@functools.lru_cache(maxsize=None)
def judged_as(path, cwd):
    """The name that a file read goes by: its path inside the checkout; for one outside it, None if it is the system's,
    the list of precompiled headers that it was written from (the standard headers are precompiled in the user's
    cache folder, from a copy of cmake/standard_headers.h), else its whole path, which is refused."""
    rel = relative(path, cwd)
    if rel:
        return rel
    real = os.path.realpath(os.path.join(cwd, path))
    if of_the_system(real):
        return None
    twin = copy_of(real)
    return twin if twin in PRECOMPILED else real


@functools.lru_cache(maxsize=None)
def copies():
    """The checkout's C++ files by their bytes' digest, the lists of precompiled headers first."""
    found = {}
    for rel in sorted(PRECOMPILED) + sources():
        if rel.endswith(HEADER + SOURCE):
            try:
                with open(os.path.join(ROOT, rel), "rb") as f:
                    found.setdefault(hashlib.sha256(f.read()).digest(), rel)
            except OSError:
                pass
    return found


@functools.lru_cache(maxsize=None)
def copy_of(real):
    """The file of the checkout that a file outside it holds byte for byte, or None."""
    try:
        with open(real, "rb") as f:
            return copies().get(hashlib.sha256(f.read()).digest())
    except OSError:
        return None


def folder_of(rel):
    """The layer's folder of a file of src/: its top folder, or for the battle its folder inside src/battle."""
    parts = rel.split("/")
    if parts[0] != "src" or len(parts) < 3 or parts[1] not in RANK:
        return None
    return f"battle/{parts[2]}" if parts[1] == "battle" and len(parts) > 3 and f"battle/{parts[2]}" in RANK else parts[1]


def rank_of(rel):
    return SHARED if rel in SHARED_HEADERS else RANK[folder_of(rel)]


def server_sees(target):
    return target in SERVER_FILES or target.startswith(SERVER_FOLDERS)


def refusal(includer, target, listed=()):
    """Why `includer` may not include `target`, or None. A .cpp file of the game may include what it lists."""
    if target.startswith("/"):
        twin = copy_of(target)
        return ("which lies outside the checkout and is not the system's" + (f", a copy of {twin}" if twin else "") +
                ": a file reads only the checkout's files and the system's headers (under /usr). Include the file of the "
                "checkout itself, from the folder of the layer that it belongs to")
    if target.endswith(DATA):
        return "which is no C++ file: only C++ files may be included"
    if target in PRECOMPILED:
        return None
    if includer.startswith("server/"):
        return None if server_sees(target) else "which the server must not see: it shares only base and the records"
    own = folder_of(includer)
    if own is None:
        return None
    top = target.split("/")[0]
    if top in ("server", "tools", "tests", "bench"):
        return "which the client must not know of"
    theirs = folder_of(target)
    if theirs is None:
        return "which lies in no layer's folder: put it in the folder of the layer that it belongs to"
    seen, mine = rank_of(target), RANK[own]
    # Folders of one level, as the game's six lower ones and the battle's of a line of BATTLE_LEVELS, see one another.
    if theirs == own or seen <= mine:
        return None
    if includer.endswith(SOURCE) and mine > THEME:
        if target in listed:
            return None
        return (f"which is above {own}/. Move what it needs down to {own}/ or below; a call up that a class must make "
                "is listed in scripts/layers_calls_up.txt and docs/architecture.md")
    place = "its library" if includer.endswith(SOURCE) else "a header"
    advice = (" A call up belongs in a .cpp file, on the list of scripts/layers_calls_up.txt."
              if place == "a header" and mine > THEME else "")
    return f"which {own}/ must not see from {place}.{advice}"


def the_rule_of(unit):
    """The file whose rule judges what a unit reads: its source, where that lies in src/ or server/, else a file of
    the folder of the layer that its target builds (a source in cmake/, the build folder or outside the checkout)."""
    if unit.source and unit.source.split("/")[0] in ("src", "server") and (
            unit.source.startswith("server/") or folder_of(unit.source)):
        return unit.source
    layer = TARGET_LAYERS.get(unit.target)
    return f"{layer}/unit.cpp" if layer else None


def unit_refusal(unit, target, listed=()):
    """Why a unit may not read `target`: by its source's rule or its target's (the server's sees only its folders)."""
    rule = the_rule_of(unit)
    why = refusal(rule, target, listed if rule == unit.source else ()) if rule else None
    if why is None and unit.target in SERVER_TARGETS and target not in PRECOMPILED and not server_sees(target):
        why = f"which {unit.target}, a library of the server, must not see: it shares only base and the records"
    return why


# The build: its records, its commands, and the objects that it would compile again.

def find_build():
    for name in ["check"] + sorted(os.listdir(os.path.join(ROOT, "build")) if os.path.isdir(os.path.join(ROOT, "build")) else []):
        folder = os.path.join(ROOT, "build", name)
        if all(os.path.isfile(os.path.join(folder, f)) for f in ("build.ninja", "compile_commands.json")):
            return folder
    return None


def run(command, cwd):
    return subprocess.run(command, cwd=cwd, capture_output=True, text=True, errors="replace")


def preprocessor_command(entry, flag):
    """The compile command of `entry`, made to preprocess only: -M for the dependencies, -E for the include lines; and
    why it cannot stand for the compile, or None. A precompiled header is read as the lists that it was made of."""
    words = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    out, skip, problem = [], 0, None
    for i, word in enumerate(words):
        if skip:
            skip -= 1
            continue
        if word in ("-o", "-MT", "-MF", "-MQ"):
            skip = 1
        elif word == "-include-pch":
            skip = 1
            headers, missing = precompiled_lists(words[i + 1] if i + 1 < len(words) else "")
            out += [w for header in headers for w in ("-include", os.path.join(ROOT, header))]
            problem = problem or missing
        elif word not in ("-c", "-MD", "-MMD") and not word.startswith("-fsanitize"):
            out.append(word)
    return out + [flag], problem


@functools.lru_cache(maxsize=None)
def on_top_of():
    """The list that each list of precompiled headers is precompiled on top of, as cmake/compiler.cmake says."""
    try:
        with open(os.path.join(ROOT, "cmake", "compiler.cmake")) as f:
            return dict(ON_TOP_OF.findall(f.read()))
    except OSError:
        return {}


def precompiled_lists(pch):
    """The lists of headers that the precompiled header `pch` holds, the lowest first (a project's list is named for
    the list and its level, as game_O0.pch; the standard headers', standard.pch), and why one cannot be read, or None."""
    name = re.sub(r"_O\w*$", "", re.sub(r"\.pch$", "", os.path.basename(pch)))
    lists, seen = [], set()
    while name and name not in seen:
        seen.add(name)
        lists.insert(0, f"cmake/{name}_headers.h")
        name = on_top_of().get(name)
    missing = next((header for header in lists if not os.path.isfile(os.path.join(ROOT, header))), None)
    if missing:
        return [h for h in lists if h != missing], (f"its command includes the precompiled header {pch}, whose list "
                                                    f"{missing} cannot be found")
    return lists, None


def default_entry(rel):
    return {"directory": ROOT, "file": os.path.join(ROOT, rel),
            "arguments": ["clang++-19", "-std=c++20", "-I", os.path.join(ROOT, "src"), "-I", ROOT, "-c",
                          os.path.join(ROOT, rel)]}


def moved_entry(entry, rel, language=()):
    """The command of `entry` for another file; a header is read as C++."""
    words = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    path = os.path.join(ROOT, rel)
    arguments = []
    for word in words:
        arguments += [*language, path] if word == entry["file"] else [word]
    return {"directory": entry["directory"], "file": path, "arguments": arguments}


def preprocessed_deps(entry):
    """The files of the checkout that the preprocessor reads for `entry`, and why it could not say them all, or None:
    a header that it cannot find, a failure, or an answer with nothing in it."""
    command, problem = preprocessor_command(entry, "-M")
    result = run(command, entry["directory"])
    text = result.stdout.replace("\\\n", " ")
    paths = text.split(":", 1)[1].split() if ":" in text else []
    if result.returncode != 0:
        problem = problem or "the preprocessor failed: " + first_error(result.stderr)
    elif not paths:
        problem = problem or "the preprocessor answered nothing" + (": " + first_error(result.stderr)
                                                                    if result.stderr.strip() else "")
    gone = next((p for p in paths if not os.path.exists(os.path.join(entry["directory"], p))), None)
    if gone:
        problem = problem or f"the preprocessor names {gone}, which cannot be found"
    return [p for p in (judged_as(p, entry["directory"]) for p in paths) if p], problem


def first_error(stderr):
    return next((line for line in stderr.splitlines() if "error" in line), stderr.strip()[-400:])


def ninja_deps(build):
    """The dependency records of ninja's log (.ninja_deps), the last of each output: {output: [paths]}."""
    try:
        with open(os.path.join(build, ".ninja_deps"), "rb") as f:
            data = f.read()
    except FileNotFoundError:
        return {}  # a build that has compiled nothing yet
    if not data.startswith(b"# ninjadeps\n") or struct.unpack_from("<i", data, 12)[0] != 4:
        return None
    paths, records, at = [], {}, 16
    while at + 4 <= len(data):
        (header,) = struct.unpack_from("<I", data, at)
        size, at = header & 0x7FFFFFFF, at + 4
        if header >> 31:
            out = struct.unpack_from("<i", data, at)[0]
            records[out] = struct.unpack_from(f"<{(size - 12) // 4}i", data, at + 12)
        else:
            paths.append(data[at:at + size - 4].rstrip(b"\0").decode(errors="replace"))
        at += size
    return {paths[out]: [paths[i] for i in ids] for out, ids in records.items() if out < len(paths)}


def build_deps(build, wanted):
    """The files that the build recorded for each object in `wanted`, those that it would read again as they are."""
    recorded = ninja_deps(build) or {}
    deps, cache = {}, {}
    for obj, paths in recorded.items():
        built = modified(os.path.join(build, obj)) if obj in wanted else None
        if built is None:
            continue
        found = []
        for path in paths:
            if path not in cache:
                cache[path] = (judged_as(path, build), modified(os.path.join(build, path)))
            rel, mtime = cache[path]
            # A file changed or gone since the object was built: the record is not what the compiler would read now.
            if mtime is None or mtime > built:
                found = None
                break
            if rel:
                found.append(rel)
        if found is not None:
            deps[obj] = found
    return deps


def modified(path):
    try:
        return os.stat(path).st_mtime_ns
    except OSError:
        return None


def object_of(entry):
    if "arguments" in entry:
        words = entry["arguments"]
        return words[words.index("-o") + 1] if "-o" in words else None
    found = re.search(r"(?:^|\s)-o\s+(\S+)", entry["command"])
    return found.group(1) if found else None


def sources():
    found = []
    for top in FOLDERS:
        for folder, dirs, files in os.walk(os.path.join(ROOT, top)):
            dirs[:] = [d for d in dirs if d != "fixtures"]
            found += [os.path.relpath(os.path.join(folder, f), ROOT) for f in files]
    return sorted(found)


class Unit:
    """An object that the build compiles, or a source of src/ or server/ that it does not: the source (inside the
    checkout, or its absolute path), the target that compiles it, its command and the files that it read."""

    def __init__(self, source, target, entry, deps=None):
        self.source, self.target, self.entry, self.deps = source, target, entry, deps
        # Why the preprocessor could not say all that it reads, or None.
        self.problem = None

    def __str__(self):
        return self.source if self.target in (None, "") else f"{self.source} (of {self.target})"


def target_of(obj):
    found = re.search(r"(?:^|/)CMakeFiles/([^/]+)\.dir/", obj or "")
    return found.group(1) if found else None


def folder_of_target(obj):
    """The folder whose CMakeLists.txt made the target of `obj`, as the build folder mirrors it."""
    found = re.search(r"^(.*?)/?CMakeFiles/[^/]+\.dir/", obj or "")
    return found.group(1) if found and found.group(1) else "."


def judged_closed(units, objects):
    """Fails where an object cannot be judged as it is built: its source lies outside the checkout (and outside the
    folder that it was configured into), or neither its source nor its target says which layer's rule it keeps."""
    for obj, unit in objects.items():
        if unit.source.startswith("/"):
            fault(f"{unit}: its source lies outside the checkout, so no folder of the checkout says what it may read. "
                  "Compile a file of the checkout.")
        elif unit.target not in TARGET_LAYERS:
            fault(f"{unit}: {unit.target}, a target of {folder_of_target(obj)}/CMakeLists.txt, is in neither of the "
                  "tables of scripts/layers.py (SERVER_TARGETS and TARGET_LAYERS), so the rule of its objects is not "
                  "known: add it to them.")
    for unit in units:
        if unit.problem:
            fault(f"{unit}: {unit.problem}, so what it reads cannot be judged.")


def configured_commands():
    """Without a build, the compile commands that configuring the checkout gives, in a folder of its own that stands
    for the build folder, so that every object is judged with its own command as the build would compile it; None
    where it cannot be configured."""
    if not os.path.isfile(os.path.join(ROOT, "CMakeLists.txt")):
        return None
    folder = tempfile.mkdtemp(prefix="layers-")
    SCRATCH.append(folder)
    result = run(["cmake", "-S", ROOT, "-B", folder, "-G", "Ninja", "-DCMAKE_CXX_COMPILER=clang++-19",
                  "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON", "--log-level=ERROR"], ROOT)
    path = os.path.join(folder, "compile_commands.json")
    if result.returncode != 0 or not os.path.isfile(path):
        fault(f"CMakeLists.txt: configuring the checkout failed, so the objects of its build cannot be judged: "
              f"{result.stderr.strip()[-400:]}")
        return None
    with open(path) as db:
        return json.load(db)


def what_the_compiler_saw(files):
    """Each object of the build, whatever folder its source lies in, and each source of the checkout that it does
    not compile, with the files that it read."""
    build, commands = find_build(), None
    if build:
        with open(os.path.join(build, "compile_commands.json")) as db:
            commands = json.load(db)
    else:
        commands = configured_commands()
    units, by_object = [], {}
    for entry in commands or []:
        obj = object_of(entry)
        if not obj:
            continue
        path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        unit = Unit(relative(path, "/") or path, target_of(obj), entry)
        units.append(unit)
        by_object[obj] = unit
    if build:
        for obj, found in build_deps(build, by_object).items():
            by_object[obj].deps = found
        # An object that this build never made (a target that it leaves out, such as the fuzzers or the bench) is
        # judged by the preprocessor with its command, whatever folder its source lies in, as it would be with no
        # build; once for each source that no other object of the build has judged.
        judged = {unit.source for unit in units if unit.deps is not None}
        made = [unit for obj, unit in by_object.items() if unit.deps is not None or modified(os.path.join(build, obj))]
        kept = set(map(id, made))
        left = {unit.source: unit for unit in units if id(unit) not in kept and unit.source not in judged}
        units = made + list(left.values())
    # A file that the build does not know takes the command of a file of its folder, or the checkout's default.
    known = {unit.source for unit in units}
    by_folder = {os.path.dirname(unit.source): unit.entry for unit in units}
    for rel in files:
        if rel.endswith(SOURCE) and rel not in known and rel.split("/")[0] in ("src", "server"):
            near = by_folder.get(os.path.dirname(rel))
            units.append(Unit(rel, None, moved_entry(near, rel) if near else default_entry(rel)))
    # The build's own files below tests/, tools/ and bench/ that it does not compile here (bench/ in the check build,
    # the clang-tidy plugin) are judged in the build that compiles them.
    if not commands:
        units += [Unit(rel, None, default_entry(rel)) for rel in files
                  if rel.endswith(SOURCE) and rel.split("/")[0] not in ("src", "server")]
    missing = [unit for unit in units if unit.deps is None]
    with ThreadPoolExecutor(JOBS) as pool:
        for unit, (found, problem) in zip(missing, pool.map(lambda u: preprocessed_deps(u.entry), missing)):
            unit.deps, unit.problem = found, problem
    judged_closed(units, by_object)
    return units


def include_lines(entry):
    """Each include that the preprocessor followed, (depth, includer, line, included), from its line markers."""
    result = run(preprocessor_command(entry, "-E")[0], entry["directory"])
    stack, edges = [], []
    for text in result.stdout.splitlines():
        marker = re.match(r'# (\d+) "((?:[^"\\]|\\.)*)"((?: \d)*)$', text)
        if not marker:
            if stack:
                stack[-1][1] += 1
            continue
        line, name, flags = int(marker.group(1)), marker.group(2), marker.group(3).split()
        # A file outside the checkout goes by its whole path, the command line by its own name.
        rel = name if name.startswith("<") else relative(name, entry["directory"]) or os.path.realpath(
            os.path.join(entry["directory"], name))
        if "1" in flags:
            if stack:
                edges.append((len(stack), stack[-1][0], stack[-1][1], rel))
            stack.append([rel, line])
        elif "2" in flags and len(stack) > 1:
            stack.pop()
            stack[-1] = [rel, line]
        elif stack:
            stack[-1] = [rel, line]
        else:
            stack.append([rel, line])
    failure = None
    if result.returncode != 0:
        failure = next((line for line in result.stderr.splitlines() if "error" in line), result.stderr.strip())
    return edges, failure


def locate(unit, listed):
    """Each file that `unit` reads and must not see, by its includer's rule or by the unit's own, with the chain of
    includes that brought it: {file: message}."""
    found = {}
    # What it read up to an include that it could not follow is judged too.
    edges, failure = include_lines(unit.entry)
    chain = []
    for depth, includer, line, included in edges:
        del chain[depth - 1:]
        chain.append(f"{includer}:{line}")
        # A file outside the checkout goes by its whole path: the system's, and a copy of a list of precompiled
        # headers, are not judged, as where the build recorded them.
        if included.startswith("<") or outside(included) and judged_as(included, "/") != included or included in found:
            continue
        own = unit.source if includer in PRECOMPILED or outside(includer) else includer
        why = refusal(own, included, listed if own == unit.source else ())
        why = why or unit_refusal(unit, included, listed)
        if why:
            through = " > ".join(chain)
            found[included] = f"{includer}:{line}: includes {included}, {why} (read by {unit}: {through})"
    if failure and not found:
        found[None] = f"{unit.source}: the preprocessor could not read it, so its includes cannot be judged: {failure}"
    return found


def outside(name):
    """Whether a file that the preprocessor read lies outside the checkout, or is the command line."""
    return name.startswith(("/", "<"))


def judge_includes(units, calls_up):
    listed = {}
    for call in calls_up:
        listed.setdefault(call["file"], set()).add(call["header"])
    own_deps = {unit.source: unit.deps for unit in units if unit.source.endswith(".cpp")}
    to_locate = []
    for unit in sorted(units, key=str):
        seen = set(unit.deps) - {unit.source}
        allowed = set(listed.get(unit.source, ()))
        # What a listed header brings with it: the files that its own .cpp file reads, or that it reads alone.
        for header in listed.get(unit.source, ()):
            if header[:-2] + ".cpp" in own_deps:
                allowed |= set(own_deps[header[:-2] + ".cpp"])
            else:
                found, problem = preprocessed_deps(moved_entry(unit.entry, header, ["-x", "c++"]))
                allowed |= set(found)
                if problem:
                    fault(f"{header}, as {unit.source} lists it: {problem}, so what it brings cannot be judged.")
            if header not in seen:
                fault(f"{unit.source} no longer includes {header}: take that call up of "
                      f"{calls_up_class(calls_up, unit.source, header)} off the list of scripts/layers_calls_up.txt.")
        refused = {target: why for target in sorted(seen - allowed) if (why := unit_refusal(unit, target, allowed))}
        if refused:
            to_locate.append((unit, refused))
    # Each file that an object must not see is named, with the includes that brought it; one that the preprocessor
    # does not show again, with what the build recorded.
    said = {}
    with ThreadPoolExecutor(JOBS) as pool:
        located = pool.map(lambda u: locate(u[0], listed.get(u[0].source, set())), to_locate)
        for (unit, refused), found in zip(to_locate, located):
            for target, why in refused.items():
                found.setdefault(target, f"{unit.source}: reads {target}, {why} (read by {unit}, through includes that "
                                         "the build recorded)")
            for message in found.values():
                key = message.split(" (read by ")[0]
                said[key] = said.get(key, (message, 0))[0], said.get(key, (message, 0))[1] + 1
    for key, (message, count) in sorted(said.items()):
        fault(message if count == 1 else f"{message}; and {count - 1} other objects")


def calls_up_class(calls_up, unit, header):
    return next(call["class"] for call in calls_up if call["file"] == unit and call["header"] == header)


# The classes, read by hand.

def code_lines(path):
    """The lines of a file with comments, strings and raw strings blanked, continued lines joined: (number, text)."""
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
    except OSError:
        return []
    out, i, n = [], 0, len(text)
    pattern = re.compile(r'//|/\*|R"([^()\\\s]{0,16})\(|"|\'')
    while i < n:
        m = pattern.search(text, i)
        if not m:
            out.append(text[i:])
            break
        out.append(text[i:m.start()])
        token = m.group(0)
        if token == "//":
            end = text.find("\n", m.end())
            while end != -1 and text[end - 1] == "\\":
                end = text.find("\n", end + 1)
            end = n if end == -1 else end
        elif token == "/*":
            end = text.find("*/", m.end())
            end = n if end == -1 else end + 2
        elif token.startswith("R"):
            end = text.find(")" + m.group(1) + '"', m.end())
            end = n if end == -1 else end + len(m.group(1)) + 2
        else:
            end = m.end()
            while end < n and text[end] != token and text[end] != "\n":
                end += 2 if text[end] == "\\" else 1
            end += 1
        skipped = text[m.start():end]
        out.append('""' if token in ('"', "'") or token.startswith("R") else " ")
        out.append("\n" * skipped.count("\n"))
        i = end
    lines = "".join(out).split("\n")
    joined, number = [], 0
    while number < len(lines):
        start, line = number + 1, lines[number]
        while line.endswith("\\") and number + 1 < len(lines):
            number += 1
            line = line[:-1] + lines[number]
        joined.append((start, line))
        number += 1
    return joined


CLASS_LINE = re.compile(rb"^(?:class|struct|union|enum)\s", re.M)


def starts_a_class(path):
    try:
        with open(path, "rb") as f:
            return CLASS_LINE.search(f.read()) is not None
    except OSError:
        return False


DEFINITION = re.compile(r"^(?:class|struct|union|enum(?:\s+class|\s+struct)?)\s+([A-Za-z_]\w*)\s*(?:final\s*)?(?:[:{]|$)")


def read_classes(files, calls_up):
    """Defines each class at the level of its namespace, by folder; and each name that a listed file uses."""
    defined, definitions, used = {}, [], {}
    listed_files = {call["file"] for call in calls_up}
    for rel in files:
        folder = folder_of(rel)
        if folder is None or rel.endswith(DATA):
            continue
        path = os.path.join(ROOT, rel)
        # A file that defines no class at the start of a line and lists no call up has nothing to read.
        if rel not in listed_files and not starts_a_class(path):
            continue
        namespaces, unnamed = [], 0
        for number, code in code_lines(path):
            opening = re.match(r"^namespace\s*([\w:]*)\s*\{", code)
            if opening:
                namespaces.append(opening.group(1))
                unnamed += not opening.group(1)
            elif re.match(r"^\}", code) and namespaces:
                unnamed -= not namespaces.pop()
            match = DEFINITION.match(code)
            if match and not unnamed:
                key = ("::".join(n for n in namespaces if n), match.group(1))
                definitions.append((rel, number, folder, key))
                if not rel.endswith(SOURCE):
                    defined.setdefault(key, set()).add(folder)
            if rel in listed_files:
                for word in re.findall(r"[A-Za-z_]\w*", code):
                    used.setdefault((rel, word), number)
    return defined, definitions, used


def higher_folder(defined, key, own):
    above = [f for f in defined.get(key, ()) if RANK[own] < RANK[f] < APP and f != own]
    below = [f for f in defined.get(key, ()) if RANK[f] <= RANK[own]]
    return None if not above or below else max(above, key=RANK.get)


def judge_classes(files, calls_up):
    defined, definitions, used = read_classes(files, calls_up)
    for rel, number, folder, key in definitions:
        higher = higher_folder(defined, key, folder)
        if higher:
            fault(f"{rel}:{number}: defines {key[1]} again, a class of {higher}/: a call to it would reach {higher}/ with no "
                  "include. Include its header where a call up is listed, or give this class a name of its own.")
    may_name = {(call["file"], name) for call in calls_up for name in call["classes"]}
    caller = {call["file"]: call["class"] for call in calls_up}
    names = {key[1]: key for key in defined}
    for (rel, word), number in sorted(used.items()):
        if (rel, word) in may_name or word not in names:
            continue
        higher = higher_folder(defined, names[word], folder_of(rel))
        if higher:
            fault(f"{rel}:{number}: names {word}, a class of {higher}/ that no call up of {caller[rel]} lists: move what "
                  "it needs down, or list the call up in scripts/layers_calls_up.txt and docs/architecture.md.")


# The list of calls up and the table of docs/architecture.md.

def read_calls_up():
    path = os.path.join(ROOT, "scripts", "layers_calls_up.txt")
    calls = []
    if not os.path.isfile(path):
        return calls
    with open(path) as f:
        for number, line in enumerate(f, 1):
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            calls.append({"class": words[0], "file": "src/" + words[1], "header": "src/" + words[2],
                          "classes": words[3:], "at": f"scripts/layers_calls_up.txt:{number}"})
    return calls


def judge_table(calls_up):
    path = os.path.join(ROOT, "docs", "architecture.md")
    if not os.path.isfile(path):
        return
    documented, table = {}, False
    with open(path) as f:
        for number, line in enumerate(f, 1):
            if line.startswith("| Class |"):
                table = True
                continue
            if table and not line.startswith("|"):
                break
            if not table or line.startswith("|---"):
                continue
            cells = line.split("|")
            callers = {w for w in re.findall(r"`([^`]+)`", cells[1]) if re.fullmatch(r"[A-Za-z_]\w*", w)}
            called = {w for w in re.findall(r"`([^`]+)`", cells[2]) if re.fullmatch(r"[A-Za-z_]\w*", w)}
            for a in callers:
                for b in called:
                    documented[(a, b)] = f"docs/architecture.md:{number}"
    pairs = {(call["class"], name): call["at"] for call in calls_up for name in call["classes"]}
    for (a, b), at in sorted(pairs.items()):
        if (a, b) not in documented:
            fault(f"{at}: the call up of {a} to {b} has no row of docs/architecture.md that names both: add {a} to the "
                  f"first column of the row of {b}, or a row of its own.")
    for (a, b), at in sorted(documented.items()):
        if (a, b) not in pairs:
            fault(f"{at}: the table says that {a} calls up {b}, which scripts/layers_calls_up.txt does not list: take it "
                  "out of the table, or list the call up.")


def main():
    links = []
    for top in FOLDERS:
        for folder, dirs, files in os.walk(os.path.join(ROOT, top)):
            links += [os.path.join(folder, d) for d in dirs if os.path.islink(os.path.join(folder, d))]
            links += [os.path.join(folder, f) for f in files if os.path.islink(os.path.join(folder, f))]
    for link in sorted(links):
        fault(f"{os.path.relpath(link, ROOT)}: is a link. Put the file or folder itself here: the build and its checks "
              "read through a link to what it names.")
    files = sources()
    calls_up = read_calls_up()
    try:
        judge_includes(what_the_compiler_saw(files), calls_up)
    finally:
        for folder in SCRATCH:
            shutil.rmtree(folder, ignore_errors=True)
    judge_classes(files, calls_up)
    judge_table(calls_up)
    for message in faults:
        print(message, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The part of lumo-hand-wait that reads every file: a class's members are set and called in its other files.

Each file's check writes its facts to a folder (LUMO_HAND_WAIT_FACTS, tools/tidy/hand_wait_check.cpp says how they
read): the writes of members, the references to the functions and members that other files know, the helpers around a
wait, and the waits that the file alone could not tell. This joins them and fails each wait whose state only the callbacks of an endpoint
function set, once every file's writes and references are seen.
    tools/tidy/hand_wait_files.py FOLDER
"""
import os
import sys


def read_facts(folder):
    writes, references, mentions, waits, helpers, through = {}, {}, {}, {}, {}, {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".facts"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as facts:
            for line in facts:
                parts = line.split()
                if not parts:
                    continue
                kind = parts[0]
                if kind in ("W", "R") and len(parts) == 4:
                    # A header's inline code is seen by every file that includes it: once by its place.
                    writes.setdefault(parts[1], {})[parts[3]] = (kind == "R", parts[2])
                elif kind == "C" and len(parts) == 4:
                    references.setdefault(parts[1], {})[parts[3]] = parts[2]
                elif kind == "D" and len(parts) >= 2:
                    mentions.setdefault(parts[1], set()).update(parts[2:])
                elif kind == "T" and len(parts) >= 3:
                    waits[parts[1]] = (parts[2], set(parts[3:]))
                elif kind == "H" and len(parts) == 3:
                    helpers[parts[1]] = parts[2]
                elif kind == "U" and len(parts) >= 3:
                    through[parts[1]] = (parts[2], dict(part.split("=", 1) for part in parts[3:] if "=" in part))
    # A wait through a helper of another file reads what its argument reads.
    for place, (function, arguments) in through.items():
        if function in helpers and helpers[function] in arguments:
            waits[place] = ("?", set(filter(None, arguments[helpers[function]].split(","))))
    return writes, references, mentions, waits


class Judge:
    def __init__(self, references):
        self.references = references
        self.known = {}
        self.judging = set()

    def verdict(self, said):
        """Whether a write or reference runs only in an endpoint's callbacks, and that endpoint: (bool, name)."""
        if not said.startswith("E="):
            return False, ""
        endpoint, _, needs = said[2:].partition(";N=")
        for need in filter(None, needs.split(",")):
            held, through = self.every_reference(need)
            if not held:
                return False, ""
            endpoint = endpoint or through
        return True, endpoint

    def every_reference(self, name):
        """Whether every reference to a function or member, in every file, runs in an endpoint's callbacks."""
        if name in self.known:
            return self.known[name]
        if name in self.judging or not self.references.get(name):
            return False, ""
        self.judging.add(name)
        result = (True, "")
        for said in self.references[name].values():
            held, endpoint = self.verdict(said)
            if not held:
                result = (False, "")
                break
            result = (True, result[1] or endpoint)
        self.judging.discard(name)
        self.known[name] = result
        return result


def read_through(names, mentions):
    """The names that a wait reads, with those that the functions it calls read, a few calls deep."""
    seen, frontier = set(names), set(names)
    for _ in range(4):
        frontier = {more for name in frontier for more in mentions.get(name, ())} - seen
        seen |= frontier
    return seen


def main():
    writes, references, mentions, waits = read_facts(sys.argv[1])
    judge = Judge(references)
    found = 0
    for place, (ending, names) in sorted(waits.items()):
        endpoint, state, refused = "", "", False
        for name in sorted(read_through(names, mentions)):
            for reset, said in writes.get(name, {}).values():
                # A write that puts the state where the wait goes on does not end it ("+": set ends it, "-": put back).
                if ending == "-" and not reset:
                    continue
                held, through = judge.verdict(said)
                if not held and reset and ending != "-":
                    continue
                if not held:
                    refused = True
                    break
                if not endpoint:
                    endpoint, state = through, name.rsplit("::", 1)[-1]
            if refused:
                break
        if refused or not endpoint:
            continue
        found += 1
        print(f"{place}: error: waits by hand for a server call: only the callbacks of {endpoint} set '{state}' "
              "(in the class's other files too), and a refusal may leave it waiting; let co_await Answer(...) wait "
              "for it, or say why beside the wait in a comment that holds \"by hand\" [lumo-hand-wait]")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

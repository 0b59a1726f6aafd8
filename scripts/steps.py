"""Fails when a step that lumo-drive registers is named by no row of docs/journeys.md's table of steps, or a row
names a step that it does not register. The steps come from the drive itself (`lumo-drive --steps`), so a step is
seen however its registration is spelt.

A row names a step in its first cell, in backticks, as the step's words and then its arguments: `wait wave N`,
`server fault PATH|any KIND`. An argument is a word in capitals, a choice (`on|off`), or a word in brackets. So
`expect` is named by `expect CONDITION`, not by `expect error PIECE`, which names `expect error`.
  python3 scripts/steps.py STEPS PAGE   STEPS: what `lumo-drive --steps` printed
"""
import re
import sys


def is_argument(word):
    return not re.fullmatch(r"[a-z][a-z0-9-]*", word)


def spans(page):
    """The backticked spans of the first cells of the page's table of steps, as lists of words."""
    found = []
    in_table = False
    for line in page.splitlines():
        if line.startswith("| Step |"):
            in_table = True
            continue
        if in_table and not line.startswith("|"):
            in_table = False
        if not in_table or line.startswith("|---"):
            continue
        first = line.replace("\\|", "\0").split("|")[1].replace("\0", "|")
        found += [span.split() for span in re.findall(r"`([^`]+)`", first)]
    return found


def names(span, step):
    """Whether the span is the step's words followed by nothing but its arguments."""
    words = step.split()
    return span[: len(words)] == words and (len(span) == len(words) or is_argument(span[len(words)]))


# Lines that the script reader plays itself, before any step sees them.
SCRIPT_LINES = ["include", "repeat"]


def main():
    steps = [line.split("\t")[0] for line in open(sys.argv[1], encoding="utf-8").read().splitlines() if line]
    table = spans(open(sys.argv[2], encoding="utf-8").read())
    if not table:
        print(f"{sys.argv[2]} has no table of steps", file=sys.stderr)
        return 1
    failures = [f"No row of {sys.argv[2]} names the step `{step}`" for step in dict.fromkeys(steps)
                if not any(names(span, step) for span in table)]
    failures += [f"{sys.argv[2]} names `{' '.join(span)}`, which is no step of lumo-drive" for span in table
                 if not any(names(span, step) for step in steps + SCRIPT_LINES)]
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


sys.exit(main())

#!/usr/bin/env python3
"""Checks that the names the documents give still name something in the tree.

Two lists are read: every entry of docs/glossary.md (a line "- **word**: ...") and every row of
the table from page to tests in docs/config-pages.md. A path from a top-level folder of the tree
must be a file or folder (a path without its ending names the file with any ending; a * stands
for any name part), and a name in backticks must occur as a whole word in the tree's source,
build and script files (a * stands for any name part; of `A::b`, each part). Each glossary entry
names at least one of them. A name must besides be defined or used where the entry points it:
in one of the paths that follow it (the paths up to the next name), or, when no path follows it,
in one of the last paths before it (a folder counts with everything under it, a path without its
ending with each file of any ending; a name of a file counts in the folder that holds it). The
notes in docs/ count only where those paths name no other place. Of a table row, the page's class
has its header in the folder the row gives, the record type is defined or used in the record file,
and each test file exists (in tests/app/config unless the row gives a folder).

    python3 scripts/check-doc-names.py [--root DIR]

Prints one line per fault (document:line: what) and exits with 1 if there is any.
"""
import argparse
import glob
import os
import re
import sys

TOP_FOLDERS = ("app", "bench", "cloud", "cmake", "corelib", "docs", "fuzz", "include", "platform",
               "programs", "resources", "scripts", "shared", "tests", "tools")
# The files a name of the glossary may live in: sources, build files and scripts.
NAME_FILES = (".h", ".hpp", ".cpp", ".c", ".inc", ".py", ".sh", ".cmake", ".txt", ".xml", ".ui", ".qrc")
# What a folder an entry points at holds: its name files and its notes.
PLACE_FILES = NAME_FILES + (".md",)
PATH = re.compile(r"(?<![\w./-])((?:%s)(?:/[\w.*+-]+)*/?)" % "|".join(TOP_FOLDERS))
TICKED = re.compile(r"`([^`]+)`")
ENTRY = re.compile(r"^- \*\*")
ROW = re.compile(r"^\| `([^`]+)` \(([\w/]+)\) \|")


def words_of_text(text):
    """The identifier-like words of a text; a dotted word (a file name, libKovalin.so) counts,
    and so does each of its parts."""
    words = set(re.findall(r"[\w.]+", text))
    for w in list(words):
        if "." in w:
            words.update(p for p in w.split(".") if p)
    return words


def matches(name, words):
    """Whether every part of name (`A::b`, `f()`, a * for any name part) is among words."""
    parts = [p for p in re.split(r"::|\(\)|\s+", name) if p]
    if not parts:
        return False
    for part in parts:
        if "*" in part:
            pattern = re.compile("^" + re.escape(part).replace(r"\*", r"[\w.]*") + "$")
            if not any(pattern.match(w) for w in words):
                return False
        elif part not in words:
            return False
    return True


class Tree:
    def __init__(self, root):
        self.root = root
        self._words = None
        self._place_words = {}

    def words(self):
        """Every identifier-like word of the tree's name files, and every file's name."""
        if self._words is None:
            words = set()
            for top in TOP_FOLDERS + (".",):
                base = os.path.join(self.root, top)
                walk = os.walk(base) if top != "." else [(self.root, [], os.listdir(self.root))]
                for folder, dirs, names in walk:
                    dirs[:] = [d for d in dirs if not d.startswith(".")]
                    for name in names:
                        words.add(name)
                        if not name.endswith(NAME_FILES) and name != "CMakeLists.txt":
                            continue
                        path = os.path.join(folder, name)
                        if not os.path.isfile(path):
                            continue
                        with open(path, encoding="utf-8", errors="replace") as f:
                            words.update(re.findall(r"[\w.]+", f.read()))
            # A dotted word (a file name, libKovalin.so) counts, and so does each of its parts.
            for w in list(words):
                if "." in w:
                    words.update(p for p in w.split(".") if p)
            self._words = words
        return self._words

    def has_name(self, name):
        return matches(name, self.words())

    def place_words(self, path):
        """The words of what path names: a file (of any ending when it has none), a pattern's
        files, or a folder with everything under it, and the names of those files."""
        path = path.rstrip("/").rstrip(".")
        if path not in self._place_words:
            full = os.path.join(self.root, path)
            if "*" in path:
                found = glob.glob(full)
            elif os.path.exists(full):
                found = [full]
            else:
                found = glob.glob(glob.escape(full) + ".*")
            files = []
            for f in found:
                if os.path.isdir(f):
                    for folder, dirs, names in os.walk(f):
                        dirs[:] = [d for d in dirs if not d.startswith(".")]
                        files += [os.path.join(folder, n) for n in names]
                else:
                    files.append(f)
            words = set()
            for f in files:
                words.update(words_of_text(os.path.basename(f)))
                inside = os.path.isfile(f) and (f in found or f.endswith(PLACE_FILES)
                                                or os.path.basename(f) == "CMakeLists.txt")
                if inside:
                    with open(f, encoding="utf-8", errors="replace") as text:
                        words.update(words_of_text(text.read()))
            self._place_words[path] = words
        return self._place_words[path]

    def lives_in(self, name, paths):
        """Whether name is defined or used in one of paths."""
        return any(matches(name, self.place_words(p)) for p in paths)

    def has_path(self, path):
        path = path.rstrip("/").rstrip(".")
        full = os.path.join(self.root, path)
        if "*" in path:
            return bool(glob.glob(full))
        return os.path.exists(full) or bool(glob.glob(glob.escape(full) + ".*"))


def is_code_name(t):
    """A name in backticks that looks like code (no spaces, not a quoted text, no path)."""
    return not (" " in t or t.startswith(("-", ".")) or "/" in t)


def names_of(text):
    """The checked names of a line: paths from a top-level folder, and names in backticks that
    look like code."""
    paths = [p for p in PATH.findall(text) if "/" in p]
    ticked = [t for t in TICKED.findall(text) if is_code_name(t)]
    return paths, ticked


def places_of(text):
    """Each checked name of a line with the paths it is pointed at: the run of paths that
    follows it up to the next name, else the last run before it; the notes of docs/ only where
    the run names nothing else."""
    tokens = [(m.start(), "path", m.group(1)) for m in PATH.finditer(text) if "/" in m.group(1)]
    for m in TICKED.finditer(text):
        if is_code_name(m.group(1)):
            tokens.append((m.start(), "name", m.group(1)))
    tokens.sort()
    runs = []  # [index of the run's first path, of its last, its paths]
    for i, (_, kind, value) in enumerate(tokens):
        if kind != "path":
            continue
        if runs and runs[-1][1] == i - 1:
            runs[-1][1] = i
            runs[-1][2].append(value)
        else:
            runs.append([i, i, [value]])
    placed = []
    for i, (_, kind, value) in enumerate(tokens):
        if kind != "name":
            continue
        after = [r for r in runs if r[0] > i]
        before = [r for r in runs if r[1] < i]
        run = after[0][2] if after else (before[-1][2] if before else [])
        sources = [p for p in run if not p.startswith("docs/")]
        placed.append((value, sources or run))
    return placed


def check_glossary(tree, faults):
    name = "docs/glossary.md"
    with open(os.path.join(tree.root, name), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if not ENTRY.match(line):
                continue
            # The words the entry explains are not checked: they may be the project's own words.
            body = line.split("**:", 1)[-1]
            paths, ticked = names_of(body)
            if not paths and not ticked:
                faults.append(f"{name}:{number}: the entry names no file or name of the tree")
            for p in paths:
                if not tree.has_path(p):
                    faults.append(f"{name}:{number}: no {p} in the tree")
            for t, places in places_of(body):
                if not tree.has_name(t):
                    faults.append(f"{name}:{number}: no `{t}` in the tree")
                elif places and not tree.lives_in(t, places):
                    faults.append(f"{name}:{number}: `{t}` is not in {', '.join(places)}")


def check_page_table(tree, faults):
    name = "docs/config-pages.md"
    rows = 0
    with open(os.path.join(tree.root, name), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            m = ROW.match(line)
            if not m:
                continue
            rows += 1
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            if len(cells) != 6:
                faults.append(f"{name}:{number}: a row of {len(cells)} cells, not 6")
                continue
            page, folder = m.group(1), m.group(2)
            if not tree.has_path(f"app/{folder}/{page}.h"):
                faults.append(f"{name}:{number}: no app/{folder}/{page}.h")
            record_file = cells[4] if cells[4] != "-" else None
            if record_file and not tree.has_path(record_file):
                faults.append(f"{name}:{number}: no {record_file}")
                record_file = None
            for t in TICKED.findall(cells[3]):
                if not tree.has_name(t):
                    faults.append(f"{name}:{number}: no `{t}` in the tree")
                elif record_file and not tree.lives_in(t, [record_file]):
                    faults.append(f"{name}:{number}: `{t}` is not in {record_file}")
            for test in (t.strip() for t in cells[5].split(",")):
                path = test if "/" in test else "tests/app/config/" + test
                if not tree.has_path(path):
                    faults.append(f"{name}:{number}: no {path}")
    if rows == 0:
        faults.append(f"{name}:1: no row of the table from page to tests")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    args = parser.parse_args()
    tree = Tree(args.root)
    faults = []
    check_glossary(tree, faults)
    check_page_table(tree, faults)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} names of the documents not in the tree", file=sys.stderr)
        return 1
    print("the glossary and the table from page to tests name what the tree holds")
    return 0


if __name__ == "__main__":
    sys.exit(main())

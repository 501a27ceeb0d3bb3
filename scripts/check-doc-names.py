#!/usr/bin/env python3
"""Checks that the names the documents give still name something in the tree.

Two lists are read: every entry of docs/glossary.md (a line "- **word**: ...") and every row of
the table from page to tests in docs/config-pages.md. A path from a top-level folder of the tree
must be a file or folder (a path without its ending names the file with any ending; a * stands
for any name part), and a name in backticks must occur as a whole word in the tree's source,
build and script files (a * stands for any name part; of `A::b`, each part). Each glossary entry
names at least one of them. Of a table row, the page's class has its header in the folder the row
gives, the record type is a name of the tree, the record file exists, and each test file exists
(in tests/app/config unless the row gives a folder).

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
PATH = re.compile(r"(?<![\w./-])((?:%s)(?:/[\w.*+-]+)*/?)" % "|".join(TOP_FOLDERS))
TICKED = re.compile(r"`([^`]+)`")
ENTRY = re.compile(r"^- \*\*")
ROW = re.compile(r"^\| `([^`]+)` \(([\w/]+)\) \|")


class Tree:
    def __init__(self, root):
        self.root = root
        self._words = None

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
        parts = [p for p in re.split(r"::|\(\)|\s+", name) if p]
        if not parts:
            return False
        for part in parts:
            if "*" in part:
                pattern = re.compile("^" + re.escape(part).replace(r"\*", r"[\w.]*") + "$")
                if not any(pattern.match(w) for w in self.words()):
                    return False
            elif part not in self.words():
                return False
        return True

    def has_path(self, path):
        path = path.rstrip("/").rstrip(".")
        full = os.path.join(self.root, path)
        if "*" in path:
            return bool(glob.glob(full))
        return os.path.exists(full) or bool(glob.glob(glob.escape(full) + ".*"))


def names_of(text):
    """The checked names of a line: paths from a top-level folder, and names in backticks that
    look like code (no spaces, not a quoted text)."""
    paths = [p for p in PATH.findall(text) if "/" in p]
    ticked = []
    for t in TICKED.findall(text):
        if " " in t or t.startswith(("-", ".")) or "/" in t:
            continue
        ticked.append(t)
    return paths, ticked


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
            for t in ticked:
                if not tree.has_name(t):
                    faults.append(f"{name}:{number}: no `{t}` in the tree")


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
            for t in TICKED.findall(cells[3]):
                if not tree.has_name(t):
                    faults.append(f"{name}:{number}: no `{t}` in the tree")
            if cells[4] != "-" and not tree.has_path(cells[4]):
                faults.append(f"{name}:{number}: no {cells[4]}")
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

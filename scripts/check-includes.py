#!/usr/bin/env python3
"""Checks that includes run one way, down the floors of docs/architecture.md.

The floors are listed in scripts/floors/*.txt, one per line: a rank and the folders (or single
files) on that floor. A file's floor is the entry with the longest matching path. A file may
include only files on its own floor or below it, and no include circle may span more than one
folder. Every source file must be on a floor.

The paths of one floor include each other one way only: a path's files are those whose floor it
gives (the folders inside it that are paths of their own are not its), and two paths of one floor
whose files include each other, or a ring of more, are a fault even where no two folders form a
circle.

Folders side by side include each other one way only, each counted with everything inside it: an
include from a file under app/config into app/recognition and one from app/recognition into
app/config/alarm are a circle of app/config and app/recognition, though no two folders and no
two paths form one. (So the configuration window's page families sit inside app/config.)

The folders show the floors as well: the source files of one folder sit on one floor, and no
folder sits on a higher floor than the files of the nearest folder above it that holds any (a
folder may hold lower floors, as app/ holds main() above every folder of the main program).

A stand-in for an outside library that has a public folder (platform/NAME/include) is seen from
outside through that folder alone: a file outside platform/NAME includes none of its other files.
The one exception is listed in SHARED_INSIDE: the vendor layers run their calls on a Carrow client
of their own, carrow's client slot.

    python3 scripts/check-includes.py [--root DIR]

Prints one line per fault (path:line: what) and exits with 1 if there is any.
"""
import argparse
import collections
import os
import re
import sys

SOURCE_TREES = ("include", "shared", "app", "corelib", "cloud", "platform", "programs")
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".c", ".inc")
# Internal files of a stand-in that other stand-ins build on, and the folders that may include them.
SHARED_INSIDE = {
    "platform/carrow/src/CarrowClientSlot.h": ("platform/hiklayer", "platform/dahualayer"),
}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_floors(root):
    floors = {}
    folder = os.path.join(root, "scripts", "floors")
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".txt"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.split("#", 1)[0].split()
                if not line:
                    continue
                rank, paths = line[0], line[1:]
                if not rank.isdigit() or not paths:
                    sys.exit(f"scripts/floors/{name}:{number}: expected a rank and at least one path")
                for p in paths:
                    if p in floors:
                        sys.exit(f"scripts/floors/{name}:{number}: {p} is already on floor {floors[p]}")
                    floors[p.rstrip("/")] = int(rank)
    return floors


def floor_of(path, floors):
    best = None
    for entry, rank in floors.items():
        if path == entry or path.startswith(entry + "/"):
            if best is None or len(entry) > len(best[0]):
                best = (entry, rank)
    return best


def source_files(root):
    found = []
    for tree in SOURCE_TREES:
        for folder, _, names in os.walk(os.path.join(root, tree)):
            for name in names:
                if name.endswith(SOURCE_ENDINGS):
                    found.append(os.path.relpath(os.path.join(folder, name), root))
    return sorted(found)


def resolve(include, source, by_name, root):
    """The project file an include names, or None for a file outside the project."""
    local = os.path.normpath(os.path.join(os.path.dirname(source), include))
    if os.path.isfile(os.path.join(root, local)):
        return local
    candidates = [p for p in by_name.get(os.path.basename(include), [])
                  if p == include or p.endswith("/" + include)]
    return candidates[0] if len(candidates) == 1 else (candidates or None)


def layer_of(path):
    """The stand-in folder (platform/NAME) a path lies in, or None."""
    parts = path.split("/")
    return "/".join(parts[:2]) if len(parts) > 2 and parts[0] == "platform" else None


def internal_header(source, target, public_layers):
    """The stand-in whose internal file source includes as target, or None."""
    layer = layer_of(target)
    if layer not in public_layers or layer_of(source) == layer:
        return None
    if target.startswith(layer + "/include/") or layer_of(source) in SHARED_INSIDE.get(target, ()):
        return None
    return layer


def circles(edges):
    """Strongly connected sets of folders with more than one member (Tarjan)."""
    index, low, stack, on, found, counter = {}, {}, [], set(), [], [0]
    sys.setrecursionlimit(100000)

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in edges.get(v, ()):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    for v in sorted(edges):
        if v not in index:
            visit(v)
    return found


def side_by_side(a, b):
    """The two folders side by side that hold folders a and b (each the child of the deepest
    folder holding both), or None when one of a and b holds the other."""
    pa, pb = a.split("/"), b.split("/")
    common = 0
    while common < min(len(pa), len(pb)) and pa[common] == pb[common]:
        common += 1
    if common == len(pa) or common == len(pb):
        return None
    return "/".join(pa[:common + 1]), "/".join(pb[:common + 1])


def folder_faults(files, floors):
    """Folders whose files sit on more than one floor, and folders on a higher floor than the
    files of the nearest folder above them that holds any."""
    ranks = collections.defaultdict(lambda: collections.defaultdict(list))
    for source in files:
        here = floor_of(source, floors)
        if here is not None:
            ranks[os.path.dirname(source)][here[1]].append(os.path.basename(source))
    faults = []
    for folder in sorted(ranks):
        if len(ranks[folder]) > 1:
            parts = []
            for rank in sorted(ranks[folder]):
                names = sorted(ranks[folder][rank])
                shown = ", ".join(names[:3]) + (f" and {len(names) - 3} more" if len(names) > 3 else "")
                parts.append(f"{rank} ({shown})")
            faults.append(f"{folder}:1: folder holds files on {len(parts)} floors: {'; '.join(parts)}")
        parent = os.path.dirname(folder)
        while parent and parent not in ranks:
            parent = os.path.dirname(parent)
        if parent:
            top, bottom = max(ranks[folder]), min(ranks[parent])
            if top > bottom:
                faults.append(f"{folder}:1: folder on a higher floor than the files of {parent} "
                              f"({folder} is on {top}, {parent} on {bottom})")
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    args = parser.parse_args()
    root = args.root
    floors = read_floors(root)
    files = source_files(root)
    by_name = collections.defaultdict(list)
    for p in files:
        by_name[os.path.basename(p)].append(p)

    public_layers = {layer for layer in map(layer_of, files)
                     if layer and os.path.isdir(os.path.join(root, layer, "include"))}

    faults = []
    folder_edges = collections.defaultdict(set)
    edge_lines = collections.defaultdict(list)
    path_edges = collections.defaultdict(set)
    path_lines = collections.defaultdict(list)
    tree_edges = collections.defaultdict(set)
    tree_lines = collections.defaultdict(list)
    for source in files:
        here = floor_of(source, floors)
        if here is None:
            faults.append(f"{source}:1: on no floor (add its folder to scripts/floors/)")
            continue
        with open(os.path.join(root, source), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = resolve(m.group(1), source, by_name, root)
                if target is None:
                    continue
                if isinstance(target, list):
                    faults.append(f"{source}:{number}: \"{m.group(1)}\" names more than one file: {', '.join(target)}")
                    continue
                layer = internal_header(source, target, public_layers)
                if layer:
                    faults.append(f"{source}:{number}: includes {target}, an internal file of {layer} "
                                  f"(outside it, include only {layer}/include)")
                there = floor_of(target, floors)
                if there is None:
                    continue
                if there[1] > here[1]:
                    faults.append(f"{source}:{number}: includes {target} from a higher floor "
                                  f"({here[0]} is on {here[1]}, {there[0]} on {there[1]})")
                if there[1] == here[1] and there[0] != here[0]:
                    path_edges[here[0]].add(there[0])
                    path_lines[(here[0], there[0])].append(f"{source}:{number}")
                a, b = os.path.dirname(source), os.path.dirname(target)
                if a != b:
                    folder_edges[a].add(b)
                    edge_lines[(a, b)].append(f"{source}:{number}")
                    siblings = side_by_side(a, b)
                    if siblings:
                        tree_edges[siblings[0]].add(siblings[1])
                        tree_lines[siblings].append(f"{source}:{number}")
    for group in circles(folder_edges):
        members = set(group)
        inside = [f"{a} -> {b} ({edge_lines[(a, b)][0]})" for a in group for b in sorted(folder_edges[a]) if b in members]
        faults.append(f"{group[0]}:1: include circle across {len(group)} folders: {', '.join(group)}; edges: "
                      + "; ".join(inside))
    for group in circles(tree_edges):
        members = set(group)
        inside = [f"{a} -> {b} ({tree_lines[(a, b)][0]})" for a in group for b in sorted(tree_edges[a]) if b in members]
        faults.append(f"{group[0]}:1: folders side by side include each other, each with its sub-folders: "
                      f"{', '.join(group)}; edges: " + "; ".join(inside))
    for group in circles(path_edges):
        members = set(group)
        inside = [f"{a} -> {b} ({path_lines[(a, b)][0]})" for a in group for b in sorted(path_edges[a]) if b in members]
        what = "include each other" if len(group) == 2 else "include each other round a circle"
        faults.append(f"{group[0]}:1: {', '.join(group)} (floor {floors[group[0]]}) {what}; edges: " + "; ".join(inside))
    faults.extend(folder_faults(files, floors))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include faults", file=sys.stderr)
        return 1
    print(f"includes run one way: {len(files)} files on {len(set(floors.values()))} floors")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Fails when an include is relative, goes upward, or closes a cycle between units.

    python3 tools/check_layers.py SOURCE_DIR [--compile-commands FILE] [--stamp FILE]

Every include of every C++ file in the product's folders is resolved to the file the
compiler would read, whatever its spelling: beside the including file, through the source
root, and through every include folder (-I, -iquote, -isystem, -idirafter) and forced
include (-include) that the build's compile commands give. Then:

- an include of one of our files is spelled from the source root ("form/fields.h"), in
  quotes: never relative ("../form/fields.h", "./x.h", "x.h" beside the file), never through
  another include folder or an absolute path;
- a folder includes only its own files and those of the folders LAYERS lets it stand on;
- inside ui/, a folder includes only folders of the floors below its own (UI_FLOORS);
- no two units (a .h and its .cpp) of the libraries include each other, directly or around a
  longer cycle: the count of such cycles must be 0.

With --stamp, the file is written once the check passes (the build's record that it ran).
"""
import argparse
import json
import os
import pathlib
import re
import shlex
import sys

# What each folder's files may include besides their own folder, lowest first.
LIBRARIES = {
    "core": set(),
    "settings": {"core"},
    "locale": {"core"},
    "form": {"core", "settings"},
    "cli": {"core", "locale"},
    "ui": {"core", "settings", "form", "locale"},
}
# Above the libraries: the tests' shared helpers are in tests/.
ABOVE = set(LIBRARIES) | {"tests"}
LAYERS = {**LIBRARIES, "tests": ABOVE, "bench": ABOVE, "fuzz": ABOVE, "tools": ABOVE}

# ui/'s folders, lowest floor first: a folder includes only those of the floors below it.
UI_FLOORS = [
    {"design", "accessibility", "pictures", "shape"},
    {"binding"},
    {"widgets", "platform"},
    {"forms"},
    {"app"},
]
UI_FLOOR = {folder: n for n, floor in enumerate(UI_FLOORS) for folder in floor}

SOURCE_SUFFIXES = {".h", ".hh", ".hpp", ".hxx", ".h++", ".inc", ".ipp", ".tpp",
                   ".c", ".cc", ".cpp", ".cxx", ".c++"}
DIRECTIVE = re.compile(r"^\s*(?:#|%:)\s*(include|include_next|import)\b\s*(.*)$")


class Include:
    def __init__(self, source, line, text, quoted):
        self.source, self.line, self.text, self.quoted = source, line, text, quoted

    def spelled(self):
        return f'"{self.text}"' if self.quoted else f"<{self.text}>"

    def where(self):
        return f"{self.source}:{self.line}" if self.line else f"{self.source} (forced)"


class Tree:
    def __init__(self, root, include_dirs, forced):
        self.root = root.resolve()
        self.include_dirs = [self.root] + include_dirs
        self.forced = forced  # source path -> forced include texts
        self.faults = []

    def product_path(self, path):
        """`path` as a path from the source root when it is in a product folder, else None."""
        try:
            rel = pathlib.Path(os.path.realpath(path)).relative_to(self.root)
        except ValueError:
            return None
        return rel.as_posix() if rel.parts and rel.parts[0] in LAYERS else None

    def directives(self, rel):
        """The includes of the file `rel`, with their lines; a computed one is a fault."""
        text = (self.root / rel).read_text(encoding="utf-8", errors="replace")
        lines = text.replace("\\\r\n", "").replace("\\\n", "").split("\n")
        found = [Include(rel, 0, name, True) for name in self.forced.get(rel, [])]
        for number, line in enumerate(lines, 1):
            match = DIRECTIVE.match(line)
            if not match:
                continue
            rest = match.group(2).strip()
            closing = {'"': '"', "<": ">"}.get(rest[:1])
            end = rest.find(closing, 1) if closing else -1
            if end < 0:
                self.faults.append(f"{rel}:{number}: an include the check cannot read: {line.strip()}")
                continue
            found.append(Include(rel, number, rest[1:end], rest[0] == '"'))
        return found

    def resolve(self, include):
        """The product file the compiler reads for `include`, and whether it is found beside
        the including file; None when it is none of ours (a system or generated header)."""
        name = pathlib.PurePosixPath(include.text)
        beside = (self.root / include.source).parent
        if name.is_absolute():
            places = [pathlib.Path("/")]
        else:
            places = ([beside] if include.quoted else []) + self.include_dirs
        for place in places:
            candidate = pathlib.Path(place, name)
            if candidate.is_file():
                return self.product_path(candidate), place == beside
        return None, False


def spelling_fault(include, target, beside):
    text = include.text
    relative = beside or text.startswith(("./", "../")) or "/./" in text or "/../" in text
    if relative:
        return f'a relative include: write "{target}"'
    if text != target or not include.quoted:
        return f'write it "{target}", from the source root, in quotes'
    return None


def layer_fault(source, target):
    """Why `source` may not include `target` (both paths from the source root), or None."""
    lower, upper = source.split("/"), target.split("/")
    if lower[0] != upper[0]:
        if upper[0] not in LAYERS[lower[0]]:
            return f"{lower[0]}/ does not stand on {upper[0]}/"
        return None
    if lower[0] != "ui":
        return None
    here = lower[1] if len(lower) > 2 else None
    there = upper[1] if len(upper) > 2 else None
    for folder in (here, there):
        if folder not in UI_FLOOR:
            return f"ui/{folder + '/' if folder else ''} stands on no floor of ui/"
    if here != there and UI_FLOOR[there] >= UI_FLOOR[here]:
        return f"ui/{here}/ does not stand above ui/{there}/"
    return None


def unit(path):
    return path.rsplit(".", 1)[0]


def cycles(edges):
    """The strongly connected groups of more than one unit (Tarjan), each sorted."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(edges.get(node, {})):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                group.append(top)
                if top == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    sys.setrecursionlimit(max(1000, 4 * len(edges) + 100))
    for node in sorted(edges):
        if node not in index:
            visit(node)
    return sorted(groups)


def loop_in(group, edges):
    """One cycle through `group`, as the includes that make it."""
    members = set(group)
    start, trail, seen = group[0], [], set()

    def walk(node):
        for nxt, where in sorted(edges.get(node, {}).items()):
            if nxt not in members:
                continue
            if nxt == start:
                trail.append((node, nxt, where))
                return True
            if nxt not in seen:
                seen.add(nxt)
                trail.append((node, nxt, where))
                if walk(nxt):
                    return True
                trail.pop()
        return False

    walk(start)
    return " -> ".join([trail[0][0]] + [f"{b} ({where})" for _, b, where in trail])


def read_compile_commands(path, root):
    """The include folders and the forced includes of every compile the build runs."""
    include_dirs, forced = [], {}
    for entry in json.loads(pathlib.Path(path).read_text()):
        args = entry.get("arguments") or shlex.split(entry["command"])
        directory = pathlib.Path(entry.get("directory", "."))
        for flag, value in flag_values(args):
            if flag != "-include":
                folder = pathlib.Path(directory, value)
                if folder not in include_dirs:
                    include_dirs.append(folder)
                continue
            source = os.path.realpath(pathlib.Path(directory, entry["file"]))
            try:
                rel = pathlib.Path(source).relative_to(root).as_posix()
            except ValueError:
                continue
            forced.setdefault(rel, []).append(value)
    return include_dirs, forced


def flag_values(args):
    """The (flag, value) pairs of a compile's include folders and forced includes, whether the
    value follows its flag or is joined to it."""
    flags = ("-iquote", "-isystem", "-idirafter", "-include", "-I")
    pairs, i = [], 0
    while i < len(args):
        arg = args[i]
        flag = next((f for f in flags if arg.startswith(f)), None)
        if flag and arg == flag and i + 1 < len(args):
            pairs.append((flag, args[i + 1]))
            i += 1
        elif flag and arg != flag:
            pairs.append((flag, arg[len(flag):]))
        i += 1
    return pairs


def check(root, include_dirs=(), forced=None):
    """The faults of the tree at `root`, and the count of include cycles between units."""
    tree = Tree(root, list(include_dirs), forced or {})
    pending = sorted(p.relative_to(tree.root).as_posix() for top in LAYERS
                     for p in (tree.root / top).rglob("*")
                     if p.suffix in SOURCE_SUFFIXES and p.is_file())
    scanned, edges = set(), {}
    while pending:
        source = pending.pop()
        if source in scanned:
            continue
        scanned.add(source)
        for include in tree.directives(source):
            target, beside = tree.resolve(include)
            if target is None:
                continue
            pending.append(target)
            for fault in (spelling_fault(include, target, beside), layer_fault(source, target)):
                if fault:
                    tree.faults.append(f"{include.where()}: includes {include.spelled()}: {fault}")
            if source.split("/")[0] in LIBRARIES and unit(source) != unit(target):
                edges.setdefault(unit(source), {}).setdefault(unit(target), include.where())
    tree.faults.sort()
    groups = cycles(edges)
    for group in groups:
        tree.faults.append(f"include cycle between units: {loop_in(group, edges)}")
    if groups:
        tree.faults.append(f"{len(groups)} include cycle(s) between units; there must be none")
    return tree.faults, len(groups)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("source_dir", type=pathlib.Path)
    parser.add_argument("--compile-commands", type=pathlib.Path)
    parser.add_argument("--stamp", type=pathlib.Path)
    options = parser.parse_args()
    root = options.source_dir.resolve()
    include_dirs, forced = [], {}
    if options.compile_commands:
        include_dirs, forced = read_compile_commands(options.compile_commands, root)
    faults, count = check(root, include_dirs, forced)
    for fault in faults:
        print(f"check_layers: {fault}", file=sys.stderr)
    if faults:
        return 1
    if options.stamp:
        options.stamp.write_text(f"layers checked: {count} include cycles between units\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())

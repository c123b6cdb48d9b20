#!/usr/bin/env python3
"""Fails when a source file includes upward, or when two ui/ folders include each other.

    python3 tools/check_layers.py SOURCE_DIR [STAMP]

The layers, lowest first: core/ (no Qt), settings/, form/, then locale/, and above them
ui/ and cli/. A folder may include its own headers and those of the folders it stands on.
Inside ui/, the folders include one another without a cycle. With STAMP, the file is
written once the check passes (the build's record that it ran).
"""
import pathlib
import re
import sys

# What each library's files may include, besides their own folder.
LAYERS = {
    "core": set(),
    "settings": {"core"},
    "form": {"core", "settings"},
    "locale": {"core"},
    "ui": {"core", "settings", "form", "locale"},
    "cli": {"core", "locale"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/([^"]+)"', re.MULTILINE)


def includes(path):
    return INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace"))


def sources(folder):
    return sorted(p for p in folder.rglob("*") if p.suffix in {".h", ".cpp"})


def check_libraries(root):
    faults = []
    for layer, below in LAYERS.items():
        for path in sources(root / layer):
            for top, rest in includes(path):
                if top != layer and top in LAYERS and top not in below:
                    faults.append(f"{path.relative_to(root)} includes {top}/{rest}: "
                                  f"{layer}/ stands below {top}/")
    return faults


def ui_graph(root):
    graph = {}
    for path in sources(root / "ui"):
        parts = path.relative_to(root / "ui").parts
        if len(parts) < 2:
            continue
        folder = parts[0]
        for top, rest in includes(path):
            if top != "ui":
                continue
            other = rest.split("/")[0]
            if other != folder:
                graph.setdefault(folder, {}).setdefault(other, str(path.relative_to(root)))
    return graph


def find_cycle(graph):
    state = {}

    def visit(node, trail):
        state[node] = "open"
        for nxt in sorted(graph.get(node, {})):
            if state.get(nxt) == "open":
                return trail + [node, nxt]
            if nxt not in state:
                found = visit(nxt, trail + [node])
                if found:
                    return found
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node, [])
            if found:
                start = found.index(found[-1])
                return found[start:]
    return None


def main():
    root = pathlib.Path(sys.argv[1])
    faults = check_libraries(root)
    graph = ui_graph(root)
    cycle = find_cycle(graph)
    if cycle:
        steps = [f"ui/{a}/ -> ui/{b}/ ({graph[a][b]})" for a, b in zip(cycle, cycle[1:])]
        faults.append("ui/ folders include each other: " + "; ".join(steps))
    for fault in faults:
        print(f"check_layers: {fault}", file=sys.stderr)
    if faults:
        return 1
    if len(sys.argv) > 2:
        pathlib.Path(sys.argv[2]).write_text("layers checked\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())

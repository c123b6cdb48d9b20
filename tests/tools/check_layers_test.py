#!/usr/bin/env python3
"""tools/check_layers.py on small trees: a sound one passes, each kind of fault fails; and the
README states the layers and ui/'s floors the check holds, no more and no less.

    python3 tests/tools/check_layers_test.py tools/check_layers.py README.md
"""
import json
import pathlib
import re
import runpy
import subprocess
import sys
import tempfile
import types

CHECK, README = sys.argv[1], sys.argv[2]

SOUND = {
    "core/a.h": "#include <string>\n",
    "core/a.cpp": '#include "core/a.h"\n#include "core/b.h"\n',
    "core/b.h": "",
    "settings/s.h": '#include "core/a.h"\n',
    "form/fields.h": '#include "settings/s.h"\n',
    "cli/m.cpp": '#include "core/a.h"\n#  include "cli/n.h"\n',
    "cli/n.h": "",
    "ui/forms/f.h": "",
    "ui/forms/f.cpp": '#include "ui/widgets/w.h"\n#include "form/fields.h"\n',
    "ui/widgets/w.h": '#include "ui/binding/g.h"\n#include "ui/design/d.h"\n',
    "ui/binding/g.h": '#include "ui/design/d.h"\n',
    "ui/design/d.h": "",
    "tests/form/holder.h": '#include "form/fields.h"\n',
    "bench/b.cpp": '#include "tests/form/holder.h"\n',
}
# (what is planted, the files it adds or replaces, the compile commands' flags for
# core/a.cpp, what the check must say; None: it passes)
CASES = [
    ("a sound tree", {}, [], None),
    ("a ../ include in core", {"core/c.cpp": '#include "../form/fields.h"\n'}, [],
     'core/c.cpp:1: includes "../form/fields.h": a relative include: write "form/fields.h"'),
    ("a ../ include in cli", {"cli/m.cpp": '#include "../core/a.h"\n'}, [],
     'a relative include: write "core/a.h"'),
    ("a ../ include deeper in ui", {"ui/forms/f.cpp": '#include "../../ui/widgets/w.h"\n'}, [],
     'a relative include: write "ui/widgets/w.h"'),
    ("a ./ include", {"cli/m.cpp": '#include "./n.h"\n'}, [], 'a relative include: write "cli/n.h"'),
    ("an include found beside the file", {"cli/m.cpp": '#include "n.h"\n'}, [],
     'a relative include: write "cli/n.h"'),
    ("core includes settings", {"core/c.cpp": '#include "settings/s.h"\n'}, [],
     "core/ does not stand on settings/"),
    ("settings includes form", {"settings/t.cpp": '#include "form/fields.h"\n'}, [],
     "settings/ does not stand on form/"),
    ("cli includes ui", {"cli/m.cpp": '#include "ui/forms/f.h"\n'}, [],
     "cli/ does not stand on ui/"),
    ("cli includes form, which it does not link", {"cli/m.cpp": '#include "form/fields.h"\n'}, [],
     "cli/ does not stand on form/"),
    ("a library includes the tests", {"form/x.cpp": '#include "tests/form/holder.h"\n'}, [],
     "form/ does not stand on tests/"),
    ("one of ours in angle brackets", {"cli/m.cpp": "#include <cli/n.h>\n"}, [],
     'includes <cli/n.h>: write it "cli/n.h", from the source root, in quotes'),
    ("an upward include through an include folder",
     {"core/a.cpp": '#include "fields.h"\n'}, ["-I", "{root}/form"],
     'core/a.cpp:1: includes "fields.h": core/ does not stand on form/'),
    ("an include folder joined to its flag", {"core/a.cpp": "#include <s.h>\n"},
     ["-I{root}/settings"], "core/ does not stand on settings/"),
    ("an upward forced include", {}, ["-include", "{root}/ui/forms/f.cpp"],
     "core/a.cpp (forced): includes"),
    ("an absolute include", {"core/a.cpp": '#include "{root}/core/b.h"\n'}, [],
     'write it "core/b.h"'),
    ("a computed include", {"core/a.cpp": '#define NAME "core/b.h"\n#include NAME\n'}, [],
     "an include the check cannot read"),
    ("a header read only through an include",
     {"core/b.h": '#include "core/more.def"\n', "core/more.def": '#include "settings/s.h"\n'}, [],
     "core/more.def:1: includes \"settings/s.h\": core/ does not stand on settings/"),
    ("binding includes widgets", {"ui/binding/h.cpp": '#include "ui/widgets/w.h"\n'}, [],
     "ui/binding/ does not stand above ui/widgets/"),
    ("design includes binding", {"ui/design/d.cpp": '#include "ui/binding/g.h"\n'}, [],
     "ui/design/ does not stand above ui/binding/"),
    ("widgets includes forms", {"ui/widgets/w.cpp": '#include "ui/forms/f.h"\n'}, [],
     "ui/widgets/ does not stand above ui/forms/"),
    ("two folders of one floor", {"ui/widgets/w.cpp": '#include "ui/platform/p.h"\n',
                                  "ui/platform/p.h": ""}, [],
     "ui/widgets/ does not stand above ui/platform/"),
    ("a ui folder on no floor", {"ui/forms/f.cpp": '#include "ui/extra/e.h"\n',
                                 "ui/extra/e.h": ""}, [], "ui/extra/ stands on no floor of ui/"),
    ("a cycle of two units", {"core/b.cpp": '#include "core/b.h"\n#include "core/a.h"\n'}, [],
     "include cycle between units: core/a -> core/b (core/a.cpp:2) -> core/a (core/b.cpp:2)"),
    ("a cycle of three units", {"cli/n.h": '#include "cli/o.h"\n', "cli/o.h": "",
                                "cli/o.cpp": '#include "cli/m.h"\n', "cli/m.h": ""}, [],
     "1 include cycle(s) between units"),
]


def plant(root, files, flags):
    for name, text in files.items():
        path = pathlib.Path(root, name)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text.replace("{root}", root))
    entry = {"directory": root, "file": f"{root}/core/a.cpp",
             "arguments": ["c++", *[flag.replace("{root}", root) for flag in flags], "-c",
                           "core/a.cpp"]}
    pathlib.Path(root, "compile_commands.json").write_text(json.dumps([entry]))


failed = False
for rule, extra, flags, expected in CASES:
    with tempfile.TemporaryDirectory() as root:
        root = str(pathlib.Path(root).resolve())
        plant(root, {**SOUND, **extra}, flags)
        run = subprocess.run([sys.executable, CHECK, root, "--compile-commands",
                              f"{root}/compile_commands.json", "--stamp", f"{root}/stamp"],
                             capture_output=True, text=True)
        passed = run.returncode == 0 and pathlib.Path(root, "stamp").exists()
        if expected is None and not passed or expected is not None and (
                passed or expected not in run.stderr):
            print(f"{rule}: status {run.returncode}, said {run.stderr!r}", file=sys.stderr)
            failed = True

# The README's "How it is built" states the check's tables: each folder and what it may
# include, and ui/'s floors, lowest first.
check = types.SimpleNamespace(**runpy.run_path(CHECK, run_name="check_layers"))
text = pathlib.Path(README).read_text()
built = text[text.index("## How it is built"):]
built = built[:built.index("\n## ", 1)]
stated_layers = {}
for folders, below in re.findall(r"^ {4}((?:[a-z]+/,? )+) +includes? ([^\n]+)$", built, re.M):
    for folder in re.findall(r"([a-z]+)/", folders):
        stated_layers[folder] = set(re.findall(r"([a-z]+)/", below))
if stated_layers != check.LAYERS:
    print(f"README states the layers {stated_layers}, the check holds {check.LAYERS}",
          file=sys.stderr)
    failed = True
floors = re.findall(r"^ {6}floor (\d+): ([^\n]+)$", built, re.M)
stated_floors = [set(re.findall(r"([a-z]+)/", folders))
                 for _, folders in sorted(floors, key=lambda floor: int(floor[0]))]
if sorted(int(number) for number, _ in floors) != list(range(1, len(floors) + 1)):
    stated_floors = None  # floors missing or named twice
if stated_floors != check.UI_FLOORS:
    print(f"README states ui/'s floors {stated_floors}, the check holds {check.UI_FLOORS}",
          file=sys.stderr)
    failed = True
sys.exit(1 if failed else 0)

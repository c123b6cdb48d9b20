#!/usr/bin/env python3
"""tools/check_layers.py on small trees: a sound one passes, each kind of fault fails."""
import pathlib
import subprocess
import sys
import tempfile

CHECK = sys.argv[1]

SOUND = {
    "core/a.h": "",
    "settings/b.cpp": '#include "core/a.h"\n',
    "ui/forms/f.cpp": '#include "ui/widgets/w.h"\n#include "form/x.h"\n',
    "ui/widgets/w.h": '#include "ui/binding/g.h"\n',
    "ui/binding/g.h": "",
}
CASES = [
    ("a sound tree", {}, None),
    ("core includes settings", {"core/c.cpp": '#include "settings/b.h"\n'}, "core/ stands below"),
    ("cli includes ui", {"cli/m.cpp": '#include "ui/forms/f.h"\n'}, "cli/ stands below ui/"),
    ("two ui folders include each other", {"ui/binding/h.cpp": '#include "ui/widgets/w.h"\n'},
     "ui/ folders include each other"),
    ("a longer cycle", {"ui/binding/h.cpp": '#include "ui/forms/f.h"\n'},
     "ui/ folders include each other"),
]

failed = False
for rule, extra, expected in CASES:
    with tempfile.TemporaryDirectory() as root:
        for name, text in {**SOUND, **extra}.items():
            path = pathlib.Path(root, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        run = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        passed = run.returncode == 0
        if expected is None and not passed or expected is not None and (
                passed or expected not in run.stderr):
            print(f"{rule}: status {run.returncode}, said {run.stderr!r}", file=sys.stderr)
            failed = True
sys.exit(1 if failed else 0)

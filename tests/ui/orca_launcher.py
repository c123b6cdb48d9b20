"""Runs Debian's Orca for a test: its debug log written line by line, so that the test
reads what Orca said as soon as it says it, and beside any other Orca of the machine's
user (Orca itself would refuse to start, or with --replace kill the others).

  orca_launcher.py LOG [orca options...]

It needs Debian's python3 (/usr/bin/python3), where Orca's modules are.
"""
import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"


def main(argv):
    log = argv[1]
    real_open = builtins.open

    def open_log_by_line(file, mode="r", *args, **kwargs):
        if file == log and "w" in mode:
            return real_open(file, mode, buffering=1, encoding="utf-8", errors="replace")
        return real_open(file, mode, *args, **kwargs)

    builtins.open = open_log_by_line
    sys.argv = [ORCA, "--debug-file", log] + argv[2:]
    orca = runpy.run_path(ORCA, run_name="orca_launcher")
    # The instances of other sessions are none of this one's business. run_path returns a
    # copy of the script's globals: the function is replaced where main() looks it up.
    orca["main"].__globals__["otherOrcas"] = lambda: []
    return orca["main"]()


if __name__ == "__main__":
    sys.exit(main(sys.argv))

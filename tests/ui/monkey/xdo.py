"""xdotool, which the monkey drives the display with: the keys, the pointer, the windows."""
import subprocess


def run(*args):
    """What xdotool prints for `args`; a failure (a window just gone) only prints nothing."""
    return subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True,
                          timeout=30, check=False).stdout


def window_named(name, pid):
    """The shown window of process `pid` whose whole title is `name`, or None."""
    ids = run("search", "--all", "--onlyvisible", "--pid", pid, "--name", f"^{name}$").split()
    return int(ids[0]) if ids else None

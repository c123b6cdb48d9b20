"""A person clicks only what they see. The program's two windows may lie over each other:
where the screen has no room beside the main window, the window manager places « Pouvoir
d'achat » where it can. It keeps that window, which belongs to the main window, above it;
once both came back from the notification area, a click raises either over the other.
Before a click on a point of one window that the other covers, the monkey does what a
person does: brings « Pouvoir d'achat » forward, or moves it aside from the main window's
point, and only then clicks."""
import subprocess

from fault import Fault
from waiting import wait

# What a window manager's frame adds around a window, at most (jwm: its border and title).
FRAME_SIDE, FRAME_TOP = 8, 32
TRAY_HEIGHT = 24  # the notification area along the screen's bottom


def window_under(x, y):
    """The top-level window that a click at (x, y) of the screen reaches, by its client
    window (as xdotool finds it), or None."""
    out = subprocess.run(["xdotool", "mousemove", str(x), str(y), "getmouselocation",
                          "--shell"], capture_output=True, text=True, timeout=30).stdout
    return _shell_values(out).get("WINDOW")


def _shell_values(out):
    values = {}
    for line in out.split():
        key, _, value = line.partition("=")
        if value.lstrip("-").isdigit():
            values[key] = int(value)
    return values


def _xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True,
                          timeout=30, check=False).stdout


def power_forward(power, main, point, seconds):
    """« Pouvoir d'achat » brought forward where the main window covers its `point`; whether
    it had to be."""
    if power is None or window_under(*point) != main:
        return False
    _xdotool("windowactivate", "--sync", power)
    if not wait(lambda: window_under(*point) == power, seconds):
        raise Fault(f"activated, « Pouvoir d'achat » stays under the main window at {point}")
    return True


def power_aside(power, main, point, seconds):
    """« Pouvoir d'achat » moved to a corner of the screen clear of the main window's
    `point` (of the screen) where it covers it; whether it had to be."""
    if power is None or window_under(*point) != power:
        return False
    size = _shell_values(_xdotool("getwindowgeometry", "--shell", power))
    screen = _xdotool("getdisplaygeometry").split()
    width, height = size["WIDTH"], size["HEIGHT"]
    right = int(screen[0]) - width - FRAME_SIDE
    bottom = int(screen[1]) - TRAY_HEIGHT - height - FRAME_SIDE
    x, y = point
    for left, top in [(FRAME_SIDE, FRAME_TOP), (right, FRAME_TOP), (FRAME_SIDE, bottom),
                      (right, bottom)]:
        if not (left - FRAME_SIDE <= x < left + width + FRAME_SIDE and
                top - FRAME_TOP <= y < top + height + FRAME_SIDE):
            _xdotool("windowmove", "--sync", power, left, top)
            break
    if not wait(lambda: window_under(*point) == main, seconds):
        raise Fault(f"moved aside, « Pouvoir d'achat » still covers the main window at {point}")
    return True

"""A person clicks only what they see. The program's two windows may lie over each other:
where the screen has no room beside the main window, the window manager places « Pouvoir
d'achat » where it can. It keeps that window, which belongs to the main window, above it;
once both came back from the notification area, a click raises either over the other.
Where no side of the main window has room, the window manager may also place it partly
under its task bar or below the screen's edge. Before a click, the monkey does what a
person does: drags « Pouvoir d'achat » back inside the screen, brings it forward, or moves
it aside from the main window's point, and only then clicks."""
import subprocess

import xdo
from fault import Fault
from waiting import wait

# What a window manager's frame adds around a window, at most (jwm: its border and title).
FRAME_SIDE, FRAME_TOP = 8, 32


def window_under(x, y):
    """The top-level window that a click at (x, y) of the screen reaches, by its client
    window (as xdotool finds it), or None."""
    return _shell_values(xdo.run("mousemove", x, y, "getmouselocation", "--shell")).get("WINDOW")


def _shell_values(out):
    values = {}
    for line in out.split():
        key, _, value = line.partition("=")
        if value.lstrip("-").isdigit():
            values[key] = int(value)
    return values


def _work_area():
    """(left, top, width, height) of the screen that the window manager leaves to windows
    (without its task bar), or the whole screen where it says nothing."""
    said = subprocess.run(["xprop", "-root", "_NET_WORKAREA"], capture_output=True, text=True,
                          timeout=30).stdout.partition("=")[2].split(",")
    try:
        return tuple(int(v) for v in said[:4])
    except ValueError:
        width, height = xdo.run("getdisplaygeometry").split()
        return 0, 0, int(width), int(height)


def power_forward(power, main, point, seconds):
    """« Pouvoir d'achat » brought forward where the main window covers its `point`, then
    the point its own (a tooltip of the window manager's gone from it); whether it had to be
    brought forward."""
    if power is None:
        return False
    activated = window_under(*point) == main
    if activated:
        xdo.run("windowactivate", "--sync", power)
    if not wait(lambda: window_under(*point) == power, seconds):
        raise Fault(f"« Pouvoir d'achat » stays under another window at {point}"
                    f"{' once activated' if activated else ''}")
    return activated


def _clamp(value, low, high):
    return max(low, min(value, high))


def _client_place(window):
    """(x, y, width, height) of a window's own area on the screen. xdotool's geometry counts
    a window manager's frame twice; xwininfo's absolute corner does not."""
    out = subprocess.run(["xwininfo", "-id", str(window)], capture_output=True, text=True,
                         timeout=30).stdout
    values = {}
    for line in out.splitlines():
        key, _, value = line.strip().partition(":")
        if value.strip().lstrip("-").isdigit():
            values[key] = int(value)
    return (values["Absolute upper-left X"], values["Absolute upper-left Y"], values["Width"],
            values["Height"])


def power_on_screen(power, seconds):
    """« Pouvoir d'achat » dragged inside the work area where the window manager placed it
    partly beyond it (under its task bar, or below the screen's edge, where no side of the
    main window has room for it); whether it had to be."""
    area_left, area_top, area_width, area_height = _work_area()

    def inside():
        x, y, width, height = _client_place(power)
        return (area_left <= x and x + width <= area_left + area_width and area_top <= y and
                y + height <= area_top + area_height)

    if power is None or inside():
        return False
    x, y, width, height = _client_place(power)
    frame_left = _clamp(x - FRAME_SIDE, area_left, area_left + area_width - width - 2 * FRAME_SIDE)
    frame_top = _clamp(y - FRAME_TOP, area_top,
                       area_top + area_height - height - FRAME_TOP - FRAME_SIDE)
    xdo.run("windowmove", "--sync", power, frame_left, frame_top)
    if not wait(inside, seconds):
        raise Fault("dragged, « Pouvoir d'achat » stays beyond the work area")
    return True


def power_aside(power, main, point, seconds):
    """« Pouvoir d'achat » moved to a corner of the work area clear of the main window's
    `point` (of the screen) where it covers it; whether it had to be."""
    if power is None or window_under(*point) != power:
        return False
    _, _, width, height = _client_place(power)
    area_left, area_top, area_width, area_height = _work_area()
    # The frame's top left corner, with the frame inside the work area.
    left, right = area_left, area_left + area_width - width - 2 * FRAME_SIDE
    top, bottom = area_top, area_top + area_height - height - FRAME_TOP - FRAME_SIDE
    x, y = point
    for frame_left, frame_top in [(left, top), (right, top), (left, bottom), (right, bottom)]:
        if (frame_left - FRAME_SIDE <= x < frame_left + width + 3 * FRAME_SIDE and
                frame_top - FRAME_SIDE <= y < frame_top + height + FRAME_TOP + 2 * FRAME_SIDE):
            continue
        xdo.run("windowmove", "--sync", power, frame_left, frame_top)
        if wait(lambda: window_under(*point) == main, seconds):
            return True
    raise Fault(f"moved aside, « Pouvoir d'achat » still covers the main window at {point}")

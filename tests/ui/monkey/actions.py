"""What the monkey does: the actions a person can take, drawn at random for the window that
takes them, and performed as a person would, with the mouse and the keyboard (xdotool).
An action is a plain list (kept as JSON), so that a failing run can be replayed."""
import os
import subprocess

import power_actions
import reach
import weighted
import xdo
from fault import Fault
from waiting import wait

# Places in the window's own pixels (left, top, width, height), as the window is designed.
MAIN = {
    "Edit1": (16, 120, 113, 21), "Edit2": (16, 176, 113, 21), "RxCalcEdit": (112, 24, 100, 21),
    "CalcButton": (216, 26, 14, 17),
    "SpeedButton1": (136, 148, 49, 22), "SpeedButton2": (112, 48, 23, 22),
    "SpeedButton3": (208, 48, 23, 22), "SpeedButton4": (24, 144, 23, 22),
    "SpeedButton5": (80, 144, 23, 22), "CheckBox1": (136, 224, 13, 17),
    "CheckBox2": (120, 208, 13, 17), "Label2": (156, 228, 60, 10), "Label3": (140, 211, 80, 8),
    "Panel1": (24, 96, 97, 17), "RxClock1": (39, 208, 57, 17), "BitBtn3": (56, 240, 25, 25),
    "Label4": (96, 264, 145, 21), "Label5": (107, 288, 133, 17),
    "BitBtn1": (165, 0, 17, 16), "BitBtn2": (150, 0, 15, 16),
    "PurchasingPowerButton": (255, 240, 25, 25),
}
FLAGS = {f"Image{i + 1}": (x, y, 24, 16) for i, (x, y) in enumerate([
    (224, 112), (256, 112), (288, 112), (224, 136), (256, 136), (288, 136),
    (224, 184), (256, 184), (288, 184), (224, 160), (256, 160), (288, 160)])}
MAIN.update(FLAGS)
# Points of the background picture, inside the ellipse and clear of every control.
BACKGROUND = [(290, 235), (60, 70), (185, 95), (300, 90)]
DIALOG = {"Ouvertur": (16, 8, 137, 17), "Fermetur": (16, 32, 137, 17),
          "Point": (16, 56, 225, 17), "OK": (232, 16, 75, 25), "Edit1": (232, 80, 65, 21)}

FIELD_KEYS = (["0", "1", "2", "3", "4", "5", "6", "7", "8", "9"] * 4 +
              ["comma"] * 3 + ["period"] * 3 + ["a", "e", "E", "x", "plus", "minus", "space",
                                                 "Delete", "Delete", "BackSpace", "BackSpace",
                                                 "BackSpace", "Home", "End", "Left", "Right",
                                                 "Tab", "Escape", "Return"])
CALC_KEYS = ["0", "1", "2", "5", "7", "9", "comma", "period", "plus", "minus", "asterisk",
             "slash", "percent", "Return", "Escape", "BackSpace", "Delete", "equal"]


def _inside(rng, place):
    x, y, w, h = place
    return [x + rng.randrange(2, max(3, w - 2)), y + rng.randrange(2, max(3, h - 2))]


def choose(rng, situation, monkey):
    may_close = monkey.program.age() >= monkey.o.min_life
    if situation == "alert":
        return weighted.pick(rng, [(6, lambda: ["key", "Return"]), (2, lambda: ["key", "Escape"]),
                               (2, lambda: ["key", "space"]),
                               (1, lambda: ["click", "Edit1", *_inside(rng, MAIN["Edit1"])])])
    if situation == "popup":
        return weighted.pick(rng, [
            (8, lambda: ["popup_click", rng.random(), rng.random()]),
            (5, lambda: ["key", rng.choice(CALC_KEYS)]),
            (1, lambda: ["click", "SpeedButton1", *_inside(rng, MAIN["SpeedButton1"])])])
    if situation == "dialog":
        return weighted.pick(rng, [
            (3, lambda: ["dialog_click", "Ouvertur", *_inside(rng, DIALOG["Ouvertur"])]),
            (3, lambda: ["dialog_click", "Fermetur", *_inside(rng, DIALOG["Fermetur"])]),
            (3, lambda: ["dialog_click", "Point", *_inside(rng, DIALOG["Point"])]),
            (10, lambda: ["dialog_type", *_inside(rng, DIALOG["Edit1"]), rng.choice(FIELD_KEYS)]),
            (4, lambda: ["key", rng.choice(FIELD_KEYS)]),
            (3, lambda: ["dialog_click", "OK", *_inside(rng, DIALOG["OK"])]),
            (2, lambda: ["key", "Escape"])])
    if situation == "power":
        # The « Pouvoir d'achat » window is open, and the main window takes actions too.
        if rng.random() < 0.6:
            return power_actions.choose(rng)
        situation = "main"
    if situation == "hidden":
        table = [(6, lambda: ["restore", "icon"]), (2, lambda: ["restore", "menu"]),
                 (1, lambda: ["tray_menu", "dismiss"])]
        if may_close:
            table.append((0.3, lambda: ["quit", "menu"]))
        return weighted.pick(rng, table)

    def drag():
        ox, oy = monkey.x.origin(monkey.program.window)
        px, py = rng.choice(BACKGROUND)
        # Kept on the screen (1024 x 768), clear of the notification area at the bottom.
        tx, ty = rng.randrange(0, 1024 - 336), rng.randrange(0, 768 - 323 - 30)
        return ["drag", px, py, tx - ox, ty - oy]

    flags = list(FLAGS)
    table = [
        (30, lambda: ["type", "Edit1", *_inside(rng, MAIN["Edit1"]), rng.choice(FIELD_KEYS)]),
        (3, lambda: ["type", "Edit2", *_inside(rng, MAIN["Edit2"]), rng.choice(FIELD_KEYS)]),
        (6, lambda: ["type", "RxCalcEdit", *_inside(rng, MAIN["RxCalcEdit"]),
                     rng.choice(FIELD_KEYS)]),
        (10, lambda: ["key", rng.choice(FIELD_KEYS)]),
        (10, lambda: (lambda f: ["click", f, *_inside(rng, MAIN[f])])(rng.choice(flags))),
    ]
    for name, weight in [("SpeedButton1", 4), ("SpeedButton5", 4), ("SpeedButton4", 3),
                         ("SpeedButton2", 3), ("SpeedButton3", 3), ("CheckBox1", 3),
                         ("CheckBox2", 2), ("Label2", 2), ("Label3", 2), ("Panel1", 0.5),
                         ("RxClock1", 0.5), ("CalcButton", 3), ("BitBtn3", 2),
                         ("BitBtn2", 1.5)]:
        table.append((weight, lambda n=name: ["click", n, *_inside(rng, MAIN[n])]))
    table += [(0.7, lambda: ["link", "mail", *_inside(rng, MAIN["Label4"])]),
              (0.7, lambda: ["link", "site", *_inside(rng, MAIN["Label5"])]),
              (2, drag), (2.5, lambda: ["power_open", "button"]),
              (1.5, lambda: ["power_open", "keys"])]
    if may_close:
        table += [(0.4, lambda: ["close", "button"]), (0.2, lambda: ["close", "request"])]
    return weighted.pick(rng, table)


def calm_down(situation):
    """An action that closes what stands in front of the main window."""
    return {"alert": ["key", "Return"], "popup": ["key", "Escape"],
            "power": ["power_close", "button"],
            "dialog": ["key", "Escape"], "hidden": ["restore", "icon"]}.get(situation,
                                                                           ["key", "Shift_L"])


def tray_icon(main_window):
    """The program's icon window: embedded in a notification area, so below the top level,
    and not the main window (which a window manager frames)."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True,
                          timeout=30).stdout
    for line in tree.splitlines():
        indent = len(line) - len(line.lstrip(" "))
        if '"kolvane": ("kolvane"' in line and indent > 5:
            window = int(line.split()[0], 16)
            if window != main_window:
                return window
    return None


def _clear_main_point(monkey, x, y):
    """« Pouvoir d'achat » moved aside where it covers the main window's point (x, y)."""
    window = monkey.program.window
    ox, oy = monkey.x.origin(window)
    if reach.power_aside(power_actions.window_id(monkey.program.process.pid), window,
                         (ox + x, oy + y), monkey.o.guard_seconds):
        monkey.counts["power moved aside"] += 1


def perform(action, monkey):
    kind = action[0]
    program = monkey.program
    window = program.window
    if kind in ("click", "link", "type", "drag"):
        # ["drag", x, y, dx, dy]; the others name their control before its point.
        _clear_main_point(monkey, *(action[1:3] if kind == "drag" else action[2:4]))
    if kind in ("click", "link"):
        xdo.run("mousemove", "--window", window, action[2], action[3], "click", "1")
    elif kind == "type":
        xdo.run("mousemove", "--window", window, action[2], action[3], "click", "1",
                "key", "--clearmodifiers", action[4])
    elif kind == "key":
        xdo.run("key", "--clearmodifiers", action[1])
    elif kind == "drag":
        _, px, py, dx, dy = action
        before = monkey.x.origin(window)
        xdo.run("mousemove", "--window", window, px, py, "mousedown", "1",
                "mousemove_relative", "--", dx // 2, dy // 2,
                "mousemove_relative", "--", dx - dx // 2, dy - dy // 2, "mouseup", "1")
        target = (before[0] + dx, before[1] + dy)

        def moved():
            return all(abs(a - b) <= 1 for a, b in zip(monkey.x.origin(window), target))

        # The same point of the picture stays under the pointer.
        if monkey.situation() == "main" and not wait(moved, monkey.o.guard_seconds):
            raise Fault(f"dragged from {before} by {dx}, {dy}, the window is at "
                        f"{monkey.x.origin(window)}")
    elif kind in ("dialog_click", "dialog_type"):
        dialog = xdo.window_named("Configuration", program.process.pid)
        if dialog is None:
            return
        x, y = (action[2], action[3]) if kind == "dialog_click" else (action[1], action[2])
        xdo.run("mousemove", "--window", dialog, x, y, "click", "1")
        if kind == "dialog_type":
            xdo.run("key", "--clearmodifiers", action[3])
    elif kind == "popup_click":
        # A point of the pop-up, given as fractions of its size: mostly one of its keys.
        for _, x, y, w, h in monkey.x.popups(program.process.pid)[:1]:
            xdo.run("mousemove", x + int(action[1] * (w - 1)), y + int(action[2] * (h - 1)),
                    "click", "1")
    elif kind in ("restore", "tray_menu", "quit"):
        icon = wait(lambda: tray_icon(window), monkey.o.guard_seconds) and tray_icon(window)
        if not icon:
            if os.environ.get("KOLVANE_MONKEY_DUMP"):
                print(subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True,
                                     text=True).stdout)
            raise Fault("hidden, yet no icon in the notification area")
        if action[1] == "icon":
            xdo.run("mousemove", "--window", icon, 8, 8, "click", "1")
        else:
            xdo.run("mousemove", "--window", icon, 8, 8, "click", "3")
            menus = []
            wait(lambda: menus.extend(monkey.x.popups(program.process.pid)) or menus,
                 monkey.o.guard_seconds)
            if not menus:
                raise Fault("a right click on the icon opened no menu")
            if action[1] == "dismiss":
                xdo.run("key", "Escape")
                if not wait(lambda: not monkey.x.popups(program.process.pid),
                            monkey.o.guard_seconds):
                    raise Fault("Escape left the icon's menu open")
            else:
                # Its two items, "Restaurer" above "Quitter", each half of its height: clicked,
                # since the keys depend on which item the pointer already points at.
                _, x, y, w, h = menus[0]
                row = 3 if kind == "quit" else 1
                xdo.run("mousemove", x + w // 2, y + h * row // 4, "click", "1")
        if kind == "restore" and not wait(lambda: monkey.situation() != "hidden",
                                          monkey.o.guard_seconds):
            raise Fault(f"restoring by the {action[1]} did not show the window")
    elif kind.startswith("power_"):
        place = MAIN["PurchasingPowerButton"]
        power_actions.perform(action, monkey, (place[0] + 12, place[1] + 12), BACKGROUND[0],
                              _clear_main_point)
    elif kind == "close":
        if action[1] == "button":
            place = MAIN["BitBtn1"]
            _clear_main_point(monkey, place[0] + 8, place[1] + 7)
            xdo.run("mousemove", "--window", window, place[0] + 8, place[1] + 7, "click", "1")
        else:
            monkey.x.close_request(window)

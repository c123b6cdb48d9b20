"""What the monkey does in the « Pouvoir d'achat » window, and how it opens it: amounts and
years typed, typed whole or pasted from another program, countries and moneys chosen in
their lists, « Fermer » clicked or pressed with Enter, Escape, the window manager's close.
A control's place comes from the accessibility tree at the moment of the action; an action
holds only fractions of it, so that a run replays the same."""
import os
import subprocess

import reach
import weighted
import xdo
from fault import Fault
from waiting import wait
from power import TITLE

HERE = os.path.dirname(os.path.abspath(__file__))
TYPED_FIELDS = ["amount"] * 5 + ["from_year"] * 3 + ["to_year"] * 2 + ["value"]
TYPED_KEYS = (["0", "1", "2", "5", "7", "9"] * 3 + ["comma", "period", "KP_Decimal", "KP_1",
                                                    "KP_9", "KP_0"] +
              ["BackSpace"] * 3 + ["Delete", "minus", "space", "a", "e", "Home", "End",
                                   "Left", "Right", "Return", "Tab", "ctrl+a", "ctrl+c"])
LISTS = ["country"] * 2 + ["amount_money", "value_money"]
LONG = "1234567890" * 4  # 40 digits


def _amount(rng):
    whole = str(rng.randrange(1, 10 ** rng.randrange(1, 8)))
    return rng.choice([
        lambda: whole,
        lambda: whole + "," + str(rng.randrange(100)),
        lambda: whole + "." + str(rng.randrange(10)),
        lambda: "{:,}".format(int(whole)).replace(",", " ") + ",5",
        lambda: "-" + whole,
        lambda: whole + "e" + str(rng.randrange(-3, 4)),
        lambda: rng.choice(["0", "0,00", "", "abc", "12a", "1,2,3", ",", "e5", "1e4933",
                            LONG, LONG + "," + LONG[:25], "0," + LONG[:25]]),
    ])()


def _year(rng):
    year = str(rng.randrange(1840, 2031))
    return rng.choice([year] * 6 + [year[:2], year[:3], "", "19a5", "-" + year, year + "0",
                                    " " + year])


def _text(rng, field):
    return _amount(rng) if field == "amount" else _year(rng)


def choose(rng):
    def typed():
        field = rng.choice(TYPED_FIELDS)
        return ["power_type", field, round(rng.uniform(0.1, 0.9), 2), rng.choice(TYPED_KEYS)]

    def whole():
        field = rng.choice(TYPED_FIELDS[:-1])
        return ["power_text", field, _text(rng, field)]

    def pasted():
        field = rng.choice(TYPED_FIELDS[:-1])
        around = rng.choice([("", "\n"), ("", "\r\n"), ("\t", ""), (" ", "\n"), ("", "")])
        return ["power_paste", field, around[0] + _text(rng, field) + around[1]]

    table = [(30, typed), (14, whole), (6, pasted),
             (12, lambda: ["power_pick", rng.choice(LISTS), rng.randrange(-3, 4),
                           rng.choice(["Return"] * 4 + ["Escape"])]),
             (1.5, lambda: ["power_close", "button"]), (1.5, lambda: ["power_close", "escape"]),
             (1.5, lambda: ["power_close", "enter"]), (0.7, lambda: ["power_close", "wm"]),
             (2, lambda: ["power_open", rng.choice(["button", "keys"])])]
    return weighted.pick(rng, table)


def _click(monkey, name, fraction=0.5):
    """A click on a control: the window first dragged inside the work area where it lies
    partly beyond it, and brought forward where the main window covers the control."""
    view = monkey.power
    power = window_id(monkey.program.process.pid)
    if reach.power_on_screen(power, monkey.o.guard_seconds):
        monkey.counts["power dragged on screen"] += 1
    x, y, w, h = view.place(name)
    point = (x + max(1, int(w * fraction)), y + h // 2)
    if reach.power_forward(power, monkey.program.window, point, monkey.o.guard_seconds):
        monkey.counts["power brought forward"] += 1
    xdo.run("mousemove", *point, "click", "1")


def window_id(pid):
    return xdo.window_named(TITLE, pid)


def _offer(text):
    """Another program that owns the clipboard with `text`, once it says so."""
    owner = subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, "clipboard_owner.py"), text],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    if owner.stdout.readline().strip() != "offered":
        owner.kill()
        raise Fault("the clipboard's owner did not start")
    return owner


def perform(action, monkey, button, background, clear_main_point):
    """`button` and `background`: points of the main window, its button and a place clear of
    every control; `clear_main_point(monkey, x, y)` moves this window off that point."""
    kind = action[0]
    view, pid = monkey.power, monkey.program.process.pid
    guard = monkey.o.guard_seconds
    if kind == "power_open":
        clear_main_point(monkey, *(button if action[1] == "button" else background))
        if action[1] == "button":
            xdo.run("mousemove", "--window", monkey.program.window, *button, "click", "1")
        else:
            xdo.run("mousemove", "--window", monkey.program.window, *background, "click", "1",
                     "key", "--clearmodifiers", "ctrl+p")
        if not wait(view.showing, guard):
            raise Fault(f"the « {TITLE} » window did not open by the {action[1]}")
        return
    if not view.showing():
        return  # closed by the action before (a main window's key, say)
    if kind == "power_type":
        _click(monkey, action[1], action[2])
        xdo.run("key", "--clearmodifiers", action[3])
    elif kind == "power_text":
        _click(monkey, action[1])
        xdo.run("key", "--clearmodifiers", "ctrl+a", "BackSpace")
        if action[2]:
            xdo.run("type", "--delay", 20, action[2])
    elif kind == "power_paste":
        owner = _offer(action[2])
        try:
            _click(monkey, action[1])
            xdo.run("key", "--clearmodifiers", "ctrl+a", "ctrl+v")
            # Pasted once the field asked the owner for it: the field's text tells.
            wait(lambda: view.text(action[1]) != "" or not action[2].strip(), guard)
        finally:
            owner.kill()
            owner.wait()
    elif kind == "power_pick":
        _, name, moves, ending = action
        _click(monkey, name)
        if not wait(lambda: monkey.x.popups(pid), guard):
            raise Fault(f"a click on the list {name} opened nothing")
        for _ in range(abs(moves)):
            xdo.run("key", "Down" if moves > 0 else "Up")
        xdo.run("key", ending)
        if not wait(lambda: not monkey.x.popups(pid), guard):
            raise Fault(f"{ending} left the list {name} open")
    elif kind == "power_close":
        how = action[1]
        if how == "button":
            _click(monkey, "close")
        elif how == "escape":
            _click(monkey, "amount")
            xdo.run("key", "Escape")
        elif how == "enter":
            _click(monkey, "value")
            xdo.run("key", "Tab", "Tab")
            if not wait(lambda: view.focused("close"), guard):
                raise Fault("Tab from « Valeur » over its money did not reach « Fermer »")
            xdo.run("key", "Return")
        else:
            window = window_id(pid)
            if window is not None:
                monkey.x.close_request(window)
        if not wait(lambda: not view.showing(), guard):
            raise Fault(f"the « {TITLE} » window stays open after its close ({how})")

"""A seeded random user of the real program, checking after every action, from outside:
  - the result field shows the exact conversion of the amount field's text;
  - the program answers (within a guard against a hung program) and never crashes;
  - its shape is the whole ellipse (or the opening's last circle) whenever it is shown;
  - after a close, the settings file holds the state shown and no temporary file is left;
    while the program runs, the file is not written at all;
  - the « Pouvoir d'achat » window, while it is open, shows in « Valeur » what
    kolvane-convert answers for its amount, years, country and moneys; it opens with the
    main window's amount, hides and comes back with the main window, closes when asked, and
    its actions open no box;
  - its resident memory stays flat from its first minute to its last.
Started by monkey_test.sh, which sets up the X server, the window manager, the
notification area and the accessibility bus.

  monkey.py --program BIN --convert BIN --work DIR --out DIR (--minutes M --seed S |
            --replay FILE)
"""
import argparse
import collections
import json
import os
import random
import subprocess
import sys
import time

import actions
from fault import Fault
from expected import (Unjudged, expected_result, parse_amount, read_profile,
                      settings_mismatches)
from power import COUNTRIES, MONEYS, TITLE, PowerView, Worth, convert_env
from reader import Gone, Reader
from xserver import XServer, shape_kind

WIDTH, HEIGHT = 336, 323
SEPARATORS = (",", "\u202f")  # fr_FR, as Qt's locale data writes it
LOCALE = "fr_FR.UTF-8"
KEPT_ACTIONS = 50


class Program:
    """One run of the program, from its start to its end."""

    def __init__(self, path, work, guard_seconds):
        self.path, self.work = path, work
        env = dict(os.environ)
        env.update({
            "HOME": os.path.join(work, "home"), "XDG_RUNTIME_DIR": os.path.join(work, "home"),
            "QT_QPA_PLATFORM": "xcb", "QT_ACCESSIBILITY": "1",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "LANG": LOCALE, "LC_ALL": LOCALE,
            "PATH": os.path.join(work, "stubs") + ":" + env.get("PATH", ""),
            "BROWSER": os.path.join(work, "stubs", "xdg-open"),
            "DEFAULT_BROWSER": os.path.join(work, "stubs", "xdg-open"),
        })
        self.log = open(os.path.join(work, "program.log"), "ab")
        self.process = subprocess.Popen([path], cwd=os.path.join(work, "elsewhere"), env=env,
                                        stdout=self.log, stderr=self.log)
        self.started = time.monotonic()
        self.rss = []  # (seconds since start, kB)
        found = subprocess.run(
            ["timeout", str(guard_seconds), "xdotool", "search", "--all", "--sync",
             "--onlyvisible", "--pid", str(self.process.pid), "--name", "^kolvane$"],
            capture_output=True, text=True)
        ids = found.stdout.split()
        if not ids:
            code = self.process.poll()
            raise Fault(f"the program showed no window within {guard_seconds:g} s" +
                        (f"; it ended with code {code}" if code is not None else ""))
        self.window = int(ids[0])
        self.reader = Reader(self.process.pid)
        self.reader.connect(guard_seconds)
        self.power = PowerView(self.reader.app)

    def follow_window(self, x):
        """The main window again, when its native window was made anew (the on-top switch
        does that): the program's window of the designed size."""
        if x.attributes(self.window) is not None:
            return
        found = subprocess.run(["xdotool", "search", "--all", "--pid", str(self.process.pid),
                                "--name", "^kolvane$"], capture_output=True, text=True,
                               timeout=30)
        for window in map(int, found.stdout.split()):
            attributes = x.attributes(window)
            if attributes is not None and (attributes.width, attributes.height) == (WIDTH,
                                                                                    HEIGHT):
                self.window = window
                return

    def alive(self):
        return self.process.poll() is None

    def age(self):
        return time.monotonic() - self.started

    def sample_memory(self):
        try:
            with open(f"/proc/{self.process.pid}/status") as f:
                for line in f:
                    if line.startswith("VmRSS:"):
                        self.rss.append((self.age(), int(line.split()[1])))
        except OSError:
            pass

    def memory_growth(self):
        """kB between the medians of the first and the last minute; None under 2 minutes."""
        if not self.rss or self.rss[-1][0] < 120:
            return None
        end = self.rss[-1][0]
        first = sorted(k for t, k in self.rss if t < 60)
        last = sorted(k for t, k in self.rss if t >= end - 60)
        return last[len(last) // 2] - first[len(first) // 2]

    def wait_end(self, timeout):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def kill(self):
        if self.alive():
            self.process.kill()
            self.process.wait()


class Monkey:
    def __init__(self, options):
        self.o = options
        self.x = XServer()
        self.settings_path = os.path.join(os.path.dirname(options.program), "kolvane.ini")
        self.history = collections.deque(maxlen=KEPT_ACTIONS)
        self.all_actions = []
        self.counts = collections.Counter()
        self.links_seen = 0
        self.longest_answer = 0.0
        # The settings the dialog holds, which the main window does not show.
        self.hidden_settings = {"ouverture": False, "fermeture": False, "point": False,
                                "tva": "19,6"}
        self.shown = None
        self.program = None
        self.finishing = False
        self.memory = []  # (age in s, growth in kB) of each run of 2 minutes or more
        self.worth = Worth(options.convert, convert_env(LOCALE))
        self.settings_bytes = None  # the settings file as the program found it at its start
        self.power_hidden_with_main = False

    @property
    def power(self):
        return self.program.power

    # --- running the program -------------------------------------------------------

    def start(self):
        self.program = Program(self.o.program, self.o.work, self.o.guard_seconds)
        self.counts["starts"] += 1
        previous = self.shown
        self.wait_for_shape()
        self.shown = self.read_state()
        self.settings_bytes = self.settings_now()
        self.power_hidden_with_main = False
        if previous is not None:
            for key in ("country", "to_currency", "rounded", "on_top"):
                if self.shown[key] != previous[key]:
                    raise Fault(f"after the restart {key} is {self.shown[key]!r}, "
                                f"{previous[key]!r} before the close")

    def ended(self):
        """The program ended: a close (exit 0, settings saved) or a crash."""
        code = self.program.wait_end(self.o.guard_seconds)
        if code is None:
            raise Fault("the program neither answers nor ends")
        if code != 0:
            raise Fault(f"the program ended with code {code}")
        self.counts["closes"] += 1
        self.check_settings_file()
        growth = self.program.memory_growth()
        if growth is not None:
            self.memory.append((self.program.age(), growth))
        self.program = None

    def settings_now(self):
        try:
            with open(self.settings_path, "rb") as f:
                return f.read()
        except OSError:
            return None

    def check_settings_unwritten(self, action):
        """Only a close writes the settings: neither window's actions do."""
        if self.settings_now() != self.settings_bytes:
            raise Fault(f"the settings file changed while the program ran, after {action}")

    def check_settings_file(self):
        folder = os.path.dirname(self.settings_path)
        leftovers = [n for n in os.listdir(folder) if n.startswith("kolvane.ini.")]
        if leftovers:
            raise Fault(f"temporary files left beside the settings: {leftovers}")
        if not os.path.exists(self.settings_path):
            raise Fault("no settings file after a close")
        shown = dict(self.shown, **self.hidden_settings)
        wrong = settings_mismatches(read_profile(self.settings_path), shown, SEPARATORS[0])
        if wrong:
            raise Fault("the settings file differs from what was shown: " + "; ".join(wrong))

    # --- what is shown ---------------------------------------------------------------

    def situation(self):
        """Which window takes the user's actions: alert, popup, dialog, hidden or main."""
        self.program.follow_window(self.x)
        kinds = set()
        for role, name in self.program.reader.windows():
            if name == TITLE:
                kinds.add("power")
            elif role in ("alert",) or (role == "dialog" and name != "Configuration"):
                kinds.add("alert")
            elif name == "Calculatrice" or role in ("window", "popup menu", "menu"):
                kinds.add("popup")
            elif name == "Configuration":
                kinds.add("dialog")
        if self.x.popups(self.program.process.pid):
            kinds.add("popup")
        for kind in ("alert", "popup", "dialog"):
            if kind in kinds:
                return kind
        if not self.x.viewable(self.program.window):
            return "hidden"
        return "power" if "power" in kinds else "main"

    def read_state(self):
        r = self.program.reader
        began = time.monotonic()
        # A hidden window has no places on the screen: its direction is the one last seen.
        if self.shown is not None and not self.x.viewable(self.program.window):
            to_currency = self.shown["to_currency"]
        else:
            to_currency = r.to_currency()
        state = {"amount": r.text("Montant"), "result": r.text("Résultat"),
                 "country": r.selected_country(), "to_currency": to_currency,
                 "rounded": r.checked("Valeur arrondie"),
                 "on_top": r.checked("Fenêtre en 1er plan")}
        self.longest_answer = max(self.longest_answer, time.monotonic() - began)
        if time.monotonic() - began > self.o.guard_seconds:
            raise Fault(f"the program took {time.monotonic() - began:.1f} s to answer")
        if state["country"] is None:
            raise Fault("no flag, or more than one, is marked selected")
        return state

    def check_result(self):
        """The result matches the amount, once it has settled."""
        deadline = time.monotonic() + self.o.guard_seconds
        while True:
            state = self.read_state()
            try:
                wanted = expected_result(state["amount"], state["country"],
                                         state["to_currency"], state["rounded"], SEPARATORS)
            except Unjudged:
                self.counts["unjudged"] += 1
                self.shown = state
                return
            if state["result"] == wanted:
                self.counts["judged"] += 1
                self.shown = state
                return
            if time.monotonic() > deadline:
                raise Fault(f"amount {state['amount']!r} ({state['country']}, "
                            f"{'euros in' if state['to_currency'] else 'euros out'}, "
                            f"{'2' if state['rounded'] else '4'} decimals) shows "
                            f"{state['result']!r}, exact {wanted!r}")
            time.sleep(0.05)

    def check_power(self):
        """« Valeur » holds kolvane-convert's answer for the window's fields, once settled."""
        if not self.power.showing():
            return
        deadline = time.monotonic() + self.o.guard_seconds
        while True:
            state = self.power.state()
            try:
                wanted, said = self.worth.expected(state)
            except Unjudged:
                self.counts["power unjudged"] += 1
                return
            if state["value"] == wanted:
                self.counts["power judged"] += 1
                self.counts["power answers" if wanted else "power refusals"] += 1
                return
            if time.monotonic() > deadline:
                raise Fault(f"« {TITLE} » shows « Valeur » {state['value']!r} for "
                            f"{ {k: v for k, v in state.items() if k != 'value'} }; "
                            f"kolvane-convert {said}")
            time.sleep(0.05)

    def check_power_opened(self, main, action):
        """Opened (or brought forward), the window holds the main window's amount and, where
        its currency has a series, its country and its money."""
        deadline = time.monotonic() + self.o.guard_seconds
        while True:
            state = self.power.state()
            wrong = []
            if state["amount"] != main["amount"]:
                wrong.append(f"the amount {state['amount']!r}, not {main['amount']!r}")
            country = COUNTRIES.get(main["country"])
            if country and state["country"] != main["country"]:
                wrong.append(f"the country {state['country']!r}, not {main['country']!r}")
            try:
                taken = parse_amount(main["amount"], SEPARATORS[0])
            except Unjudged:
                taken = None
            if country and not wrong and taken:
                # A currency code names its money by the year: none before the year is typed.
                money = "EUR" if main["to_currency"] else country[1]
                index = state["amount_money"]
                shown = MONEYS[country[0]][index][1] if index is not None else None
                if index is not None and shown != money:
                    wrong.append(f"the amount's money {shown}, not {money}")
            if not wrong:
                return
            if time.monotonic() > deadline:
                raise Fault(f"« {TITLE} » opened with " + "; ".join(wrong) + " (the main "
                            f"window's amount now {self.program.reader.text('Montant')!r})")
            time.sleep(0.05)

    def wait_for_shape(self):
        deadline = time.monotonic() + self.o.guard_seconds
        kind = None
        while self.program.alive():
            self.program.follow_window(self.x)
            if not self.x.viewable(self.program.window):
                return
            kind = shape_kind(self.x.shape(self.program.window), WIDTH, HEIGHT)
            if kind in ("ellipse", "circle"):
                return
            if time.monotonic() > deadline:
                raise Fault(f"the shown window's shape is neither the ellipse nor the "
                            f"opening circle ({len(self.x.shape(self.program.window))} "
                            f"rectangles)")
            time.sleep(0.05)

    def read_dialog(self):
        """Takes the dialog's boxes as shown; returns the VAT text OK would store."""
        boxes, vat_text = self.program.reader.dialog()
        self.hidden_settings.update(boxes)
        return vat_text

    # --- the run -----------------------------------------------------------------------

    def step(self, action):
        self.history.append(action)
        self.all_actions.append(action)
        self.counts["actions"] += 1
        before = self.situation()
        self.counts["in " + before] += 1
        vat_text = self.read_dialog() if before == "dialog" else None
        links_before = self.opened_links()
        power_before = self.power.showing()
        main_before = dict(self.shown)
        actions.perform(action, self)
        closing = action[0] in ("close", "quit")
        if closing or not self.program.alive():
            # The closing animation plays first.
            if self.program.wait_end(self.o.guard_seconds) is None:
                raise Fault(f"the close ({action[1]}) did not end the program")
            self.ended()
            if not self.finishing:
                self.start()
            return
        after = self.situation()
        if action[0].startswith("power_") and after == "alert":
            raise Fault(f"a box opened after {action}: {self.program.reader.windows()}")
        self.check_power_follows(before, after, power_before)
        self.check_settings_unwritten(action)
        if action[0] == "power_open":
            self.counts["power opens"] += 1
            self.check_power_opened(main_before, action)
        if before == "dialog":
            if after != "dialog" and after != "alert":
                # Escape closes the dialog without storing its field; OK and Return store it.
                if vat_text is not None and "Escape" not in action:
                    self.hidden_settings["tva"] = vat_text or "0"
            elif after == "dialog":
                self.read_dialog()
        self.wait_for_shape()
        self.check_result()
        self.check_power()
        if action[0] == "link" and before == "main":
            self.expect_link(links_before, action[1])
        self.program.sample_memory()

    def check_power_follows(self, before, after, power_before):
        """The window hides with the main window and comes back with it."""
        if after == "hidden" and before != "hidden":
            self.power_hidden_with_main = power_before
        if after == "hidden" and self.power.showing():
            raise Fault(f"the main window is hidden, « {TITLE} » is still shown")
        if before == "hidden" and after != "hidden" and self.power_hidden_with_main:
            if not actions.wait(self.power.showing, self.o.guard_seconds):
                raise Fault(f"the main window came back without « {TITLE} »")
            self.counts["power back with the main window"] += 1

    def opened_links(self):
        try:
            with open(os.path.join(self.o.work, "opened-links")) as f:
                return f.read().splitlines()
        except OSError:
            return []

    def expect_link(self, before, which):
        deadline = time.monotonic() + self.o.guard_seconds
        while len(self.opened_links()) <= len(before):
            if time.monotonic() > deadline:
                raise Fault(f"the {which} link opened nothing")
            time.sleep(0.1)
        opened = self.opened_links()[-1]
        prefix = "mailto:" if which == "mail" else "http"
        if not opened.startswith(prefix):
            raise Fault(f"the {which} link opened {opened!r}")
        self.counts["links"] += 1

    def finish(self):
        """Ends the last run by its close button, checking the file, then the memory."""
        self.finishing = True
        for _ in range(10):
            kind = self.situation()
            if kind == "main":
                break
            actions.perform(actions.calm_down(kind), self)
            actions.wait(lambda: self.situation() != kind, self.o.guard_seconds)
        self.step(("close", "button"))
        if os.environ.get("ASAN_OPTIONS") is not None:
            # AddressSanitizer keeps freed memory aside for a while: the resident size of a
            # sanitized build says nothing of leaks, which its own leak check finds.
            self.memory.clear()
            return
        for age, growth in self.memory:
            if growth >= self.o.memory_kb:
                raise Fault(f"resident memory grew by {growth} kB over a run of {age:.0f} s")

    def run(self, planned):
        self.start()
        rng = random.Random(self.o.seed)
        deadline = time.monotonic() + self.o.minutes * 60
        last_report = time.monotonic()
        if planned is not None:
            for action in planned:
                self.step(action)
        while planned is None and time.monotonic() < deadline:
            self.step(actions.choose(rng, self.situation(), self))
            if time.monotonic() - last_report > 30:
                last_report = time.monotonic()
                rss = self.program.rss[-1][1] if self.program.rss else 0
                print(f"{self.counts['actions']} actions, {rss} kB resident", flush=True)
        self.finish()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--convert", required=True, help="kolvane-convert, the worth's judge")
    parser.add_argument("--work", required=True)
    parser.add_argument("--out", default=".")
    parser.add_argument("--minutes", type=float, default=2)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--replay")
    # How long a state may take to come: only a guard against a hung program. A test waits
    # for the state it needs, never for a time; a loaded machine takes its time.
    parser.add_argument("--guard-seconds", type=float, default=120)
    parser.add_argument("--memory-kb", type=int, default=5 * 1024)
    parser.add_argument("--min-life", type=float, default=180,
                        help="seconds a run lasts before the driver may close it")
    o = parser.parse_args()
    planned = None
    if o.replay:
        with open(o.replay) as f:
            planned = [tuple(a) for a in json.load(f)]
        print(f"replaying {len(planned)} actions from {o.replay}", flush=True)
    else:
        print(f"monkey: seed {o.seed}, {o.minutes:g} minutes", flush=True)
    monkey = Monkey(o)
    began = time.monotonic()
    try:
        monkey.run(planned)
    except (Fault, Gone) as fault:
        if monkey.program is not None:
            monkey.program.kill()
        kept = os.path.join(o.out, f"monkey-{o.seed if not o.replay else 'replay'}.json")
        with open(kept, "w") as f:
            json.dump(list(monkey.history), f)
        with open(kept.replace(".json", "-all.json"), "w") as f:
            json.dump(monkey.all_actions, f)
        print(f"FAULT: {fault}")
        print(f"seed {o.seed}, after {monkey.counts['actions']} actions; the last "
              f"{len(monkey.history)}:")
        for action in monkey.history:
            print("  ", json.dumps(action))
        print(f"replay the last ones:  monkey_test.sh <kolvane> <assets> replay {kept}")
        print(f"replay all of them:    monkey_test.sh <kolvane> <assets> replay "
              f"{kept.replace('.json', '-all.json')}")
        return 1
    c = monkey.counts
    run = "replay" if o.replay else f"seed {o.seed}"
    print(f"ok: {run}, {c['actions']} actions in {time.monotonic() - began:.0f} s, "
          f"{c['judged']} results judged ({c['unjudged']} beyond range), {c['starts']} starts, "
          f"{c['closes']} closes, {c['links']} links; « {TITLE} »: {c['power opens']} opens, "
          f"{c['power judged']} answers judged ({c['power answers']} worths, "
          f"{c['power refusals']} refusals, {c['power unjudged']} beyond what kolvane-convert "
          f"takes), {c['power back with the main window']} times back with the main window, "
          f"{c['power brought forward']} brought forward, {c['power moved aside']} moved "
          f"aside, {c['power dragged on screen']} dragged inside the screen; "
          f"longest answer "
          f"{monkey.longest_answer:.2f} s; actions taken in each window: "
          f"{ {k[3:]: v for k, v in c.items() if k.startswith('in ')} }; growth of the resident "
          f"memory in each run of 2 minutes or more: "
          f"{[g for _, g in monkey.memory] or 'not measured'} kB")
    return 0


if __name__ == "__main__":
    sys.exit(main())

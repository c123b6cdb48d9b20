"""Two programs on one settings file, asked to close at the same moment, round after round:
the file must then hold exactly what one of the two wrote, never a mix, and no temporary
file may be left beside it.

  settings_race.py --program BIN --work DIR --rounds N
"""
import argparse
import os
import subprocess
import sys
import time

from xserver import XServer

LOCALE = "fr_FR.UTF-8"
# How long a window or an end may take to come: only a guard against a hung program (a
# loaded machine takes its time).
GUARD_SECONDS = 120

# Two states that differ in every key. The opening animation is off in both, for speed.
FIRST = ("[Parametres]\nTaux=166,386\nMonnaie=Peseta\nValeur=1€=166.386 ESP\n"
         "ValeurArrondie=0\nPremierPlan=0\nTVA=5,5\n"
         "[Paramètres]\nEuro=0\nOuverture=1\nFermeture=1\nPoint=1\n")
SECOND = ("[Parametres]\nTaux=1936,27\nMonnaie=Lire Italienne\nValeur=1€=1936.27 ITL\n"
          "ValeurArrondie=1\nPremierPlan=1\nTVA=19,6\n"
          "[Paramètres]\nEuro=1\nOuverture=1\nFermeture=0\nPoint=0\n")


def fail(message):
    print("FAIL:", message, flush=True)
    sys.exit(1)


class Race:
    def __init__(self, program, work):
        self.program, self.work = program, work
        self.path = os.path.join(os.path.dirname(program), "kolvane.ini")
        self.x = XServer()
        self.env = dict(os.environ, HOME=os.path.join(work, "home"),
                        XDG_RUNTIME_DIR=os.path.join(work, "home"), QT_QPA_PLATFORM="xcb",
                        LANG=LOCALE, LC_ALL=LOCALE)

    def write(self, data):
        with open(self.path, "wb") as f:
            f.write(data)

    def read(self):
        with open(self.path, "rb") as f:
            return f.read()

    def start(self):
        """Starts a program and returns it with its window, once shown: its settings are
        read by then."""
        process = subprocess.Popen([self.program], cwd=os.path.join(self.work, "elsewhere"),
                                   env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        found = subprocess.run(["timeout", str(GUARD_SECONDS), "xdotool", "search", "--all",
                                "--sync", "--onlyvisible", "--pid", str(process.pid), "--name",
                                "^kolvane$"],
                               capture_output=True, text=True)
        if not found.stdout.split():
            code = process.poll()
            process.kill()
            fail(f"a program showed no window within {GUARD_SECONDS} s" +
                 (f"; it ended with code {code}" if code is not None else ""))
        return process, int(found.stdout.split()[0])

    def close_all(self, *started, when=""):
        self.x.close_request(*(window for _, window in started))
        for number, (process, _) in enumerate(started, 1):
            try:
                code = process.wait(GUARD_SECONDS)
            except subprocess.TimeoutExpired:
                process.kill()
                fail(f"{when}: program {number} of {len(started)} did not end when asked to "
                     "close")
            if code != 0:
                fail(f"a program ended with code {code}")

    def leftovers(self):
        folder = os.path.dirname(self.path)
        return [n for n in os.listdir(folder) if n.startswith("kolvane.ini.")]

    def whole(self, state):
        """What a program writes back after reading `state`."""
        self.write(state.encode("cp1252"))
        self.close_all(self.start(), when="alone")
        return self.read()

    def run(self, rounds):
        first, second = self.whole(FIRST), self.whole(SECOND)
        if first == second:
            fail("the two states were written alike")
        wins = {first: 0, second: 0}
        began = time.monotonic()
        for round_number in range(1, rounds + 1):
            self.write(first)
            a = self.start()
            self.write(second)
            b = self.start()
            self.close_all(a, b, when=f"round {round_number}")
            found = self.read()
            if found not in wins:
                fail(f"round {round_number}: the file is neither whole:\n"
                     f"{found.decode('cp1252', 'replace')}")
            if self.leftovers():
                fail(f"round {round_number}: temporary files left: {self.leftovers()}")
            wins[found] += 1
        print(f"ok: {rounds} rounds in {time.monotonic() - began:.0f} s; the first program's "
              f"file {wins[first]} times, the second's {wins[second]} times", flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--rounds", type=int, default=200)
    o = parser.parse_args()
    Race(o.program, o.work).run(o.rounds)


if __name__ == "__main__":
    main()

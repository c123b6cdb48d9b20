"""The « Pouvoir d'achat » window as the monkey meets it: its fields and lists read through
AT-SPI, as a screen reader reads them, and the worth it must show, asked of kolvane-convert
for the same amount, years, country and moneys, under the same locale."""
import os
import subprocess

import pyatspi

from expected import Unjudged
from reader import Gone, _descendants

TITLE = "Pouvoir d'achat"
FIELDS = {"Montant": "amount", "Année du montant": "from_year",
          "Année de comparaison": "to_year", "Valeur": "value"}
# The window's countries, by the flag's name, with kolvane-convert's --country and the main
# window's currency; and each country's moneys in the lists' order, by the name
# kolvane-convert takes for it alone, by its currency code, and by its last year.
COUNTRIES = {"France": ("FR", "FRF"), "Autriche": ("AT", "ATS"), "Finlande": ("FI", "FIM"),
             "Pays-Bas": ("NL", "NLG"), "Allemagne": ("DE", "DEM")}
MONEYS = {
    "FR": [("ancien-FRF", "FRF", 1959), ("nouveau-FRF", "FRF", 2001), ("EUR", "EUR", 9999)],
    "AT": [("ATS", "ATS", 2001), ("EUR", "EUR", 9999)],
    "FI": [("ancien-FIM", "FIM", 1962), ("nouveau-FIM", "FIM", 2001), ("EUR", "EUR", 9999)],
    "NL": [("NLG", "NLG", 2001), ("EUR", "EUR", 9999)],
    "DE": [("DEM", "DEM", 2001), ("EUR", "EUR", 9999)],
}
BLANKS = " \t"


class PowerView:
    """The window's controls, found again whenever the program made them anew."""

    def __init__(self, app):
        self.app = app
        self.window = None
        self.nodes = {}

    def _find(self):
        for window in self.app:
            if window is not None and window.name == TITLE:
                nodes, lists = {}, []
                for node in _descendants(window):
                    role = node.getRole()
                    if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and node.name in FIELDS:
                        nodes[FIELDS[node.name]] = node
                    elif role == pyatspi.ROLE_COMBO_BOX:
                        lists.append(node)
                    elif role == pyatspi.ROLE_PUSH_BUTTON and node.name == "Fermer":
                        nodes["close"] = node
                # In the Tab order: the amount's money, the country, the result's money.
                if len(nodes) == len(FIELDS) + 1 and len(lists) == 3:
                    nodes.update(amount_money=lists[0], country=lists[1], value_money=lists[2])
                    self.window, self.nodes = window, nodes
                return
        self.window, self.nodes = None, {}

    def showing(self):
        try:
            if self.window is None:
                self._find()
            if self.window is None:
                return False
            state = self.window.getState()
            return state.contains(pyatspi.STATE_SHOWING) or state.contains(pyatspi.STATE_VISIBLE)
        except Exception:
            self.window = None
            return False

    def node(self, name):
        if not self.nodes:
            self._find()
        if name not in self.nodes:
            raise Gone(f"the « {TITLE} » window has no {name}")
        return self.nodes[name]

    def text(self, name):
        try:
            return self.node(name).queryText().getText(0, -1)
        except Gone:
            raise
        except Exception as error:
            raise Gone(str(error))

    def place(self, name):
        """(x, y, width, height) of a control on the screen."""
        try:
            e = self.node(name).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return e.x, e.y, e.width, e.height
        except Gone:
            raise
        except Exception as error:
            raise Gone(str(error))

    def focused(self, name):
        try:
            return self.node(name).getState().contains(pyatspi.STATE_FOCUSED)
        except Exception as error:
            raise Gone(str(error))

    def chosen(self, name):
        """The position of a list's shown item, None when it shows none: Qt names a list by
        its item on Linux."""
        try:
            combo = self.node(name)
            items = [item.name for item in _descendants(combo)
                     if item.getRole() == pyatspi.ROLE_LIST_ITEM]
            return items.index(combo.name) if combo.name in items else None
        except Gone:
            raise
        except Exception as error:
            raise Gone(str(error))

    def state(self):
        state = {key: self.text(key) for key in FIELDS.values()}
        try:
            state["country"] = self.node("country").name
        except Exception as error:
            raise Gone(str(error))
        if state["country"] not in COUNTRIES:
            raise Gone(f"the country list shows {state['country']!r}")
        state["amount_money"] = self.chosen("amount_money")
        state["value_money"] = self.chosen("value_money")
        return state


def _year(text):
    """The year as a command line is given it: the field's blanks left out."""
    return text.strip(BLANKS)


class Worth:
    """kolvane-convert's answer for the window's fields."""

    def __init__(self, convert, env):
        self.convert, self.env = convert, env
        self.answers = {}
        # Whether DE and VERS may name any money of the country ("ancien-FRF" in 1975).
        self.any_money = self._run(["--country", "FR", "--year", "1975", "--to-year", "1975",
                                    "--", "1", "ancien-FRF", "EUR"])[0] == 0

    def _run(self, args):
        done = subprocess.run([self.convert, *args], capture_output=True, text=True,
                              env=self.env, timeout=60)
        return done.returncode, done.stdout.rstrip("\n"), done.stderr.strip()

    def _money(self, country, index, year):
        key, code, _ = MONEYS[country][index]
        if self.any_money:
            return key
        # Only the money of its year, named by its code.
        try:
            year = int(year)
        except ValueError:
            return code  # a year refused, whatever the money
        of_year = next((i for i, money in enumerate(MONEYS[country]) if year <= money[2]), None)
        if of_year is not None and of_year != index:
            raise Unjudged(f"{key} in {year}")
        return code

    def expected(self, state):
        """(« Valeur » as it must read, kolvane-convert's words): empty where it refuses."""
        if not state["amount"].strip(BLANKS):
            return "", "no amount"
        country, _ = COUNTRIES[state["country"]]
        args = ["--country", country, "--year", _year(state["from_year"]), "--to-year",
                _year(state["to_year"]), "--", state["amount"]]
        if state["amount_money"] is not None and state["value_money"] is not None:
            args += [self._money(country, state["amount_money"], _year(state["from_year"])),
                     self._money(country, state["value_money"], _year(state["to_year"]))]
        key = tuple(args)
        if key not in self.answers:
            code, out, err = self._run(args)
            self.answers[key] = (out if code == 0 else "", " ".join(args) + " -> " +
                                 (repr(out) if code == 0 else f"exit {code}: {err}"))
        return self.answers[key]


def convert_env(locale):
    env = dict(os.environ)
    env.update({"LANG": locale, "LC_ALL": locale})
    return env

"""The program as a screen reader sees it (pyatspi): the texts of its fields, the states of
its boxes and flags, and which of its windows are showing."""
import os
import time

import pyatspi

from expected import RATES


FIELD_ROLES = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY}
CHOICE_ROLES = {pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON,
                pyatspi.ROLE_PUSH_BUTTON}
# The controls the checks read, by name, and the roles they may have (any, when empty).
WANTED_ROLES = {"Montant": FIELD_ROLES, "Résultat": FIELD_ROLES, "euro": set(),
                "Valeur arrondie": {pyatspi.ROLE_CHECK_BOX},
                "Fenêtre en 1er plan": {pyatspi.ROLE_CHECK_BOX}}

DIALOG_BOXES = {"ouverture": "Désactiver l'ouverture", "fermeture": "Désactiver la fermeture",
                "point": "Si votre touche point est égale à la virgule"}


class Gone(Exception):
    """The program is no longer on the accessibility bus."""


def _descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from _descendants(child)


class Reader:
    def __init__(self, pid):
        self.pid = pid
        self.app = None
        self.nodes = {}

    def connect(self, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for app in pyatspi.Registry.getDesktop(0):
                try:
                    if app is not None and app.get_process_id() == self.pid:
                        self.app = app
                        if self._find_main_controls():
                            return
                except Exception:
                    pass
            time.sleep(0.2)
        raise Gone("the program never showed its controls on the accessibility bus")

    def _find_main_controls(self):
        found = {}
        for node in _descendants(self.app):
            name, role = node.name, node.getRole()
            if os.environ.get("KOLVANE_MONKEY_DUMP"):
                print(f"{node.getRoleName()} {name!r}", flush=True)
            wanted = WANTED_ROLES.get(name)
            if wanted is not None and (not wanted or role in wanted) and name not in found:
                found[name] = node
            country = name.split(",")[0]
            if country in RATES and role in CHOICE_ROLES and "flag:" + country not in found:
                found["flag:" + country] = node
        if len(found) < 5 + len(RATES):
            return False
        self.nodes = found
        return True

    def text(self, name):
        try:
            return self.nodes[name].queryText().getText(0, -1)
        except Exception as error:
            raise Gone(str(error))

    def checked(self, name):
        try:
            return self.nodes[name].getState().contains(pyatspi.STATE_CHECKED)
        except Exception as error:
            raise Gone(str(error))

    def top(self, name):
        try:
            return self.nodes[name].queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y
        except Exception as error:
            raise Gone(str(error))

    def selected_country(self):
        chosen = [c for c in RATES if self.checked("flag:" + c)]
        return chosen[0] if len(chosen) == 1 else None

    def to_currency(self):
        """True when the amount is typed in euros: the "€uro" label (read "euro") stands by
        the amount."""
        euro = self.top("euro")
        return abs(euro - self.top("Montant")) < abs(euro - self.top("Résultat"))

    def windows(self):
        """(role name, name) of each top-level window of the program that is showing."""
        shown = []
        try:
            for window in self.app:
                if window is None:
                    continue
                state = window.getState()
                if state.contains(pyatspi.STATE_SHOWING) or state.contains(
                        pyatspi.STATE_VISIBLE):
                    shown.append((window.getRoleName(), window.name))
        except Exception as error:
            raise Gone(str(error))
        return shown

    def _find_in(self, window_name, name):
        for window in self.app:
            if window is not None and window.name == window_name:
                for node in _descendants(window):
                    if node.name == name:
                        return node
        return None

    def dialog(self):
        """The configuration dialog's boxes, by setting, and the text of its VAT field."""
        boxes = {}
        try:
            for key, name in DIALOG_BOXES.items():
                node = self._find_in("Configuration", name)
                if node is not None:
                    boxes[key] = node.getState().contains(pyatspi.STATE_CHECKED)
            field = self._find_in("Configuration", "Valeur TVA dans votre ancienne monnaie")
            return boxes, field.queryText().getText(0, -1) if field is not None else None
        except Exception as error:
            raise Gone(str(error))

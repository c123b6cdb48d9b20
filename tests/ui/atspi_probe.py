"""Looks at the running program as a screen reader does, through AT-SPI (pyatspi).

  atspi_probe.py nameless           lists every control a user acts on that has no name
                                    (exit 1 when there is one); prints the tree first
  atspi_probe.py press NAME         does the press action of the control named NAME
  atspi_probe.py checked NAME       exit 0 when the control named NAME is checked
  atspi_probe.py focused NAME       exit 0 when the control named NAME has the focus
  atspi_probe.py name-of-focus      prints the name of the control that has the focus
  atspi_probe.py windows            prints the role and name of each window that shows
  atspi_probe.py text-in WINDOW NAME
                                    prints the text of the field named NAME in the window
                                    named WINDOW, its blanks (U+00A0, U+202F) as spaces
  atspi_probe.py focused-in WINDOW NAME
                                    exit 0 when the control named NAME in WINDOW has the focus
  atspi_probe.py named-in WINDOW PATTERN
                                    prints the first name in WINDOW that matches PATTERN (a
                                    regular expression, blanks as spaces); exit 1 when none

It needs Debian's python3 (/usr/bin/python3) and python3-pyatspi, and the program started
with the accessibility bus of the same D-Bus session.
"""
import re
import sys

import pyatspi

APPLICATION = "kolvane"

# Roles of what a user acts on or reads a value from.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_LINK, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SLIDER, pyatspi.ROLE_IMAGE, pyatspi.ROLE_LABEL,
    pyatspi.ROLE_STATIC,
}


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APPLICATION:
            return app
    sys.exit(f"no application named {APPLICATION} on the accessibility bus")


def descendants(node, depth=0):
    for child in node:
        if child is None:
            continue
        yield child, depth
        yield from descendants(child, depth + 1)


def states(node):
    return node.getState()


def is_control(node):
    state = states(node)
    return node.getRole() in CONTROL_ROLES or state.contains(pyatspi.STATE_FOCUSABLE)


def find(name):
    for node, _ in descendants(application()):
        if node.name == name:
            return node
    sys.exit(f"no control named {name!r}")


def nameless():
    missing = []
    for node, depth in descendants(application()):
        print("  " * depth + f"{node.getRoleName()} {node.name!r}")
        if is_control(node) and not node.name.strip():
            missing.append(f"{node.getRoleName()} at index {node.getIndexInParent()} "
                           f"of {node.parent.getRoleName()} {node.parent.name!r}")
    for line in missing:
        print("nameless:", line)
    return 1 if missing else 0


def press(name):
    action = find(name).queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            return 0 if action.doAction(i) else 1
    sys.exit(f"{name!r} has no press action")


def plain(text):
    return text.replace("\u00a0", " ").replace("\u202f", " ")


def showing_windows():
    for window in application():
        if window is None:
            continue
        state = states(window)
        if state.contains(pyatspi.STATE_SHOWING) or state.contains(pyatspi.STATE_VISIBLE):
            yield window


def labelled(node, name):
    """Whether a caption named `name` labels `node`: Qt names a list box on Linux by its
    chosen item, and its caption by a relation."""
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                if relation.getTarget(i).name == name:
                    return True
    return False


def find_in(window_name, name, roles=None):
    """The control named `name` (or labelled so) of the showing window named `window_name`,
    of one of `roles`."""
    for window in showing_windows():
        if window.name != window_name:
            continue
        found = [node for node, _ in descendants(window)
                 if (roles is None or node.getRole() in roles) and
                 (node.name == name or labelled(node, name))]
        if found:
            return found[0]
    sys.exit(f"no control named {name!r} in a window named {window_name!r}")


FIELD_ROLES = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_COMBO_BOX}


def main(argv):
    command = argv[1] if len(argv) > 1 else ""
    if command == "nameless":
        return nameless()
    if command == "press" and len(argv) == 3:
        return press(argv[2])
    if command == "checked" and len(argv) == 3:
        return 0 if states(find(argv[2])).contains(pyatspi.STATE_CHECKED) else 1
    if command == "focused" and len(argv) == 3:
        return 0 if states(find(argv[2])).contains(pyatspi.STATE_FOCUSED) else 1
    if command == "name-of-focus":
        for node, _ in descendants(application()):
            if states(node).contains(pyatspi.STATE_FOCUSED):
                print(node.name)
                return 0
        return 1
    if command == "windows":
        for window in showing_windows():
            print(f"{window.getRoleName()}\t{window.name}")
        return 0
    if command == "text-in" and len(argv) == 4:
        text = find_in(argv[2], argv[3], FIELD_ROLES).queryText()
        print(plain(text.getText(0, -1)))
        return 0
    if command == "focused-in" and len(argv) == 4:
        node = find_in(argv[2], argv[3], FIELD_ROLES | {pyatspi.ROLE_PUSH_BUTTON})
        return 0 if states(node).contains(pyatspi.STATE_FOCUSED) else 1
    if command == "named-in" and len(argv) == 4:
        pattern = re.compile(argv[3])
        for window in showing_windows():
            if window.name != argv[2]:
                continue
            for node, _ in descendants(window):
                if pattern.search(plain(node.name)):
                    print(plain(node.name))
                    return 0
        return 1
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/python3
"""Another program's clipboard, as a user's spreadsheet or terminal offers it (GTK).

  clipboard_probe.py offer TEXT     owns the clipboard with TEXT (\\n, \\t read as escapes),
                                    says "offered" and serves it until it is ended
  clipboard_probe.py read [primary] prints the clipboard's text (or X11's selection, PRIMARY)
"""
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, GLib, Gtk  # noqa: E402


def offer(text):
    clipboard = Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD)
    clipboard.set_text(text, -1)
    # Said once the clipboard is ours: the caller waits for it.
    print("offered", flush=True)
    Gtk.main()


def read(selection):
    clipboard = Gtk.Clipboard.get(selection)
    text = clipboard.wait_for_text()
    if text is None:
        return 1
    sys.stdout.write(text)
    return 0


def main(argv):
    if len(argv) == 3 and argv[1] == "offer":
        offer(argv[2].encode().decode("unicode_escape").encode("latin-1").decode("utf-8"))
        return 0
    if len(argv) in (2, 3) and argv[1] == "read":
        primary = len(argv) == 3 and argv[2] == "primary"
        return read(Gdk.SELECTION_PRIMARY if primary else Gdk.SELECTION_CLIPBOARD)
    sys.exit(__doc__)


if __name__ == "__main__":
    GLib.set_prgname("clipboard_probe")
    sys.exit(main(sys.argv))

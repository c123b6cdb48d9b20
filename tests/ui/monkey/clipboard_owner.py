#!/usr/bin/python3
"""Another program owning the clipboard, as a spreadsheet or a terminal does (GTK): it says
"offered" once the clipboard is its own, and serves TEXT until it is ended.

  clipboard_owner.py TEXT
"""
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, GLib, Gtk  # noqa: E402

if __name__ == "__main__":
    GLib.set_prgname("clipboard_owner")
    Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD).set_text(sys.argv[1], -1)
    print("offered", flush=True)
    Gtk.main()

"""Walks the open window menu with the Down key and checks what a screen reader hears: each
entry, in order, announced as a menu item as it takes the focus. (Qt lists no popup among
the application's windows, so a screen reader knows a menu by these events alone.)"""
import subprocess
import sys

import pyatspi
from gi.repository import GLib


def main():
    expected = sys.argv[1:]
    heard = []

    def on_focus(event):
        if event.detail1 and event.source.getRoleName() == "menu item":
            heard.append(event.source.name)

    def walk_menu():
        for _ in expected:
            subprocess.run(["xdotool", "key", "Down"], check=True)
            subprocess.run(["sleep", "0.2"], check=True)
        GLib.timeout_add(1000, pyatspi.Registry.stop)
        return False

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    GLib.timeout_add(500, walk_menu)
    pyatspi.Registry.start()
    passed = heard == expected
    print(("PASS   : " if passed else "FAIL!  : ") + "the menu's entries are read as menu items")
    if not passed:
        print("   heard:", heard)
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())

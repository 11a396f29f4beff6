"""Reads the running program's ticker strip as a screen reader does, and drives its menu by
the keyboard as a screen reader's user would.
Usage: tickerreader.py text ENTRY...      the strip reads as these entries, in this order
       tickerreader.py chosen ROW         the window's details show this row's match
       tickerreader.py menu X Y ENTRY...  right-click at X Y, then choose ENTRY, each one a
                                          level deeper (a submenu's entry, then its entry)"""
import sys
import time

import pyatspi
from gi.repository import GLib

from menureader import menu_showing, xdotool
from screenreader import open_window, walk

STRIP = "Stumpticker Ticker"


def strip_text(application):
    for node in walk(application):
        if node.description == STRIP:
            return node.name
    return None


def read_text(expected):
    """Every entry, in order, separated as the strip separates them."""
    application = open_window()
    if application is None:
        return 1
    deadline = time.time() + 15
    while True:
        text = strip_text(application)
        entries = [entry.split(":")[0].strip() for entry in (text or "").split("; ")]
        if entries == expected or time.time() > deadline:
            break
        time.sleep(0.2)
    passed = entries == expected
    print(("PASS   : " if passed else "FAIL!  : ") + "the strip reads every match, in order")
    if not passed:
        print("   read:", repr(text))
    return 0 if passed else 1


def read_chosen(row):
    application = open_window()
    if application is None:
        return 1
    expected = "MATCH : " + row.upper()
    deadline = time.time() + 15
    labels = []
    while time.time() < deadline:
        labels = [node.name for node in walk(application) if node.getRoleName() == "label"]
        if any(label.startswith(expected) for label in labels):
            print("PASS   : the window shows the match chosen on the strip")
            return 0
        time.sleep(0.2)
    print("FAIL!  : the window shows the match chosen on the strip")
    print("   labels:", labels)
    return 1


def choose(x, y, path):
    """Opens the menu and walks it with the keyboard, each entry announced as it takes the
    focus: Down to the entry wanted, Right into a submenu, Return on the last."""
    wanted = list(path)
    chosen = []
    shown = False
    attempts = 0

    def stop():
        pyatspi.Registry.stop()
        return False

    def first_down():
        xdotool("key", "Down")
        return False

    def on_state(event):
        nonlocal shown
        if not event.detail1:
            return
        role = event.source.getRoleName()
        if menu_showing(event):
            # The menu is on the screen and has the keyboard: walk it.
            if not shown:
                shown = True
                GLib.timeout_add(50, first_down)
        elif event.type == "object:state-changed:focused" and role == "menu item" and wanted:
            if event.source.name != wanted[0]:
                xdotool("key", "Down")
                return
            chosen.append(wanted.pop(0))
            if wanted:
                xdotool("key", "Right")
            else:
                xdotool("key", "Return")
                GLib.timeout_add(500, stop)

    def open_menu():
        # The program hears of a new listener in its own time: a menu that opened before it
        # heard went unannounced, and is opened again.
        nonlocal attempts
        if shown:
            return False
        if attempts:
            xdotool("key", "Escape")
        xdotool("mousemove", "--sync", x, y, "click", "3")
        attempts += 1
        return attempts < 5

    pyatspi.Registry.registerEventListener(on_state, "object:state-changed")
    open_menu()
    GLib.timeout_add(2000, open_menu)
    GLib.timeout_add(30_000, stop)
    pyatspi.Registry.start()
    passed = chosen == list(path)
    print(("PASS   : " if passed else "FAIL!  : ") + "chose " + " > ".join(path))
    if not passed:
        print("   chose:", chosen)
    return 0 if passed else 1


def main():
    command, arguments = sys.argv[1], sys.argv[2:]
    if command == "text":
        return read_text(arguments)
    if command == "chosen":
        return read_chosen(arguments[0])
    return choose(arguments[0], arguments[1], arguments[2:])


if __name__ == "__main__":
    sys.exit(main())

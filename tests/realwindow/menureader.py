"""Opens the window menu of a running program with a right click at a point of the screen,
walks it with the Down key and checks what a screen reader hears: each entry, in order,
announced as a menu item as it takes the focus. (Qt lists no popup among the application's
windows, so a screen reader knows a menu by these events alone.)
Usage: menureader.py PID X Y ENTRY..."""
import subprocess
import sys

import pyatspi
from gi.repository import GLib


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=False, capture_output=True, text=True)


def menu_showing(event):
    """The event says that a menu (not one of its entries) has come on the screen."""
    role = event.source.getRoleName()
    return event.type == "object:state-changed:showing" and "menu" in role and role != "menu item"


def main():
    pid, x, y = sys.argv[1:4]
    expected = sys.argv[4:]
    heard = []
    announced = False
    attempts = 0

    def menu_on_show():
        """The program's window and its menu are both on the screen."""
        return len(xdotool("search", "--onlyvisible", "--pid", pid).stdout.split()) == 2

    def walk_once_on_show():
        if not menu_on_show():
            return True  # asked again shortly
        xdotool("key", "Down")
        return False

    def stop():
        pyatspi.Registry.stop()
        return False

    def on_state(event):
        nonlocal announced
        if not event.detail1:
            return
        role = event.source.getRoleName()
        if menu_showing(event):
            # The window tells us of its menu, so it will tell us of the entries: walk it
            # once the menu is on the screen and has the keyboard.
            if not announced:
                announced = True
                GLib.timeout_add(50, walk_once_on_show)
        elif event.type == "object:state-changed:focused" and role == "menu item":
            heard.append(event.source.name)
            if len(heard) < len(expected):
                xdotool("key", "Down")
            else:
                # Proves that no entry is announced beyond the last in that time.
                GLib.timeout_add(1000, stop)

    def open_menu():
        # The window hears of a new listener from the registry in its own time: a menu that
        # opened before it heard went unannounced, and is opened again.
        nonlocal attempts
        if announced:
            return False
        if attempts:
            xdotool("key", "Escape")
            xdotool("click", "3")
        else:
            xdotool("mousemove", "--sync", x, y, "click", "3")
        attempts += 1
        return attempts < 5

    pyatspi.Registry.registerEventListener(on_state, "object:state-changed")
    open_menu()
    GLib.timeout_add(2000, open_menu)
    GLib.timeout_add(20_000, stop)
    pyatspi.Registry.start()
    passed = heard == expected
    print(("PASS   : " if passed else "FAIL!  : ") + "the menu's entries are read as menu items")
    if not passed:
        print("   heard:", heard)
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())

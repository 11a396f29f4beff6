"""Reads the window that runs on Wayland through the accessibility bus: its size and its
rows, then presses its close hot-spot as a screen-reader user would."""
import sys
import time

from screenreader import find_application, walk


def main():
    application = find_application("Stumpticker", 15)
    if application is None:
        print("FAIL!  : the window is not on the accessibility bus")
        return 1
    expected_rows = sys.argv[1:]
    deadline = time.time() + 15
    while True:
        nodes = list(walk(application))
        rows = [node.name for node in nodes if node.getRoleName() == "list item"]
        if rows == expected_rows or time.time() > deadline:
            break
        time.sleep(0.2)

    window = application.getChildAtIndex(0)
    size = tuple(window.queryComponent().getSize()) if window is not None else None
    close = [node for node in nodes if node.description == "Terminate Stumpticker"]
    checks = [
        ("the window maps at 548 x 193", size == (548, 193)),
        ("the first load fills the list", rows == expected_rows),
        ("the close hot-spot can be pressed",
         len(close) == 1 and "Press" in [close[0].queryAction().getName(i)
                                          for i in range(close[0].queryAction().nActions)]),
    ]
    failures = 0
    for description, passed in checks:
        print(("PASS   : " if passed else "FAIL!  : ") + description)
        failures += not passed
    if failures:
        print(f"   window size {size}, rows {rows}")
        for node in nodes:
            print("  ", node.getRoleName(), repr(node.name), repr(node.description))
    elif close:
        action = close[0].queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        try:
            action.doAction(names.index("Press"))
        except Exception:  # the program may end before it answers
            pass
    print(f"Totals: {len(checks) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

"""Reads the window that runs on Wayland through the accessibility bus: its size and its
rows, then presses its close hot-spot as a screen-reader user would."""
import sys

from screenreader import open_window, read_until, report


def press_actions(node):
    action = node.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def checks_of(nodes, expected_rows):
    window = nodes[1] if len(nodes) > 1 else None
    size = tuple(window.queryComponent().getSize()) if window is not None else None
    rows = [node.name for node in nodes if node.getRoleName() == "list item"]
    close = [node for node in nodes if node.description == "Terminate Stumpticker"]
    return [
        (f"the window maps at 548 x 193 (read {size})", size == (548, 193)),
        ("the first load fills the list", rows == expected_rows),
        ("the close hot-spot can be pressed",
         len(close) == 1 and "Press" in press_actions(close[0])),
    ]


def main():
    application = open_window()
    if application is None:
        return 1
    expected_rows = sys.argv[1:]
    nodes, checks = read_until(application, lambda nodes: checks_of(nodes, expected_rows))
    if report(checks, nodes):
        return 1
    close = next(node for node in nodes if node.description == "Terminate Stumpticker")
    try:
        close.queryAction().doAction(press_actions(close).index("Press"))
    except Exception:  # the program may end before it answers
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())

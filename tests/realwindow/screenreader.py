"""Reads the running window as a screen reader does, through the accessibility bus, and
checks what it would announce: the window's texts, hints and the list's rows."""
import sys
import time

import pyatspi


def find_application(name, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == name:
                return application
        time.sleep(0.2)
    return None


def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def announced(nodes, expected_rows):
    rows = [name for role, name, _ in nodes if role == "list item"]
    labels = {name for role, name, _ in nodes if role == "label"}
    descriptions = {(role, description) for role, _, description in nodes if description}
    lists = [(name, description) for role, name, description in nodes if role == "list"]
    return [
        ("the list's rows are read in feed order", rows == expected_rows),
        ("the list is named by its heading", lists == [("Today's Live Matches",
                                                        "Watch Live Score of a Selected Match")]),
        ("the title is read", "Stumpticker 1.1" in labels),
        ("the count is read", f"{len(expected_rows)} Matches" in labels),
        ("the progress line is read", "Done. " in labels),
        ("the selected match's score is read",
         any(label.startswith("MATCH : " + expected_rows[0].upper()) for label in labels)),
        ("the close hot-spot's hint is read", ("label", "Terminate Stumpticker") in descriptions),
        ("the logo's hint is read", ("image", "Visit Delvelopers Website") in descriptions),
        ("the count's hint is read",
         ("label", "Total Number of Matches available Today") in descriptions),
    ]


def read_until(application, checks_of, seconds=15):
    """The window fills in as its first load ends: reads it again until every check passes,
    or the time is up. Returns the nodes last read and their checks."""
    deadline = time.time() + seconds
    while True:
        nodes = list(walk(application))
        checks = checks_of(nodes)
        if all(passed for _, passed in checks) or time.time() > deadline:
            return nodes, checks
        time.sleep(0.2)


def report(checks, nodes):
    """Prints each check as QtTest does; on a failure, everything that was read too."""
    failures = 0
    for description, passed in checks:
        print(("PASS   : " if passed else "FAIL!  : ") + description)
        failures += not passed
    if failures:
        for node in nodes:
            print("  ", node.getRoleName(), repr(node.name), repr(node.description))
    print(f"Totals: {len(checks) - failures} passed, {failures} failed")
    return failures


def open_window():
    """The running program on the accessibility bus, or None, said as a failure."""
    application = find_application("Stumpticker", 15)
    if application is None:
        print("FAIL!  : the window is not on the accessibility bus")
    return application


def main():
    application = open_window()
    if application is None:
        return 1
    expected_rows = sys.argv[1:]
    nodes, checks = read_until(application, lambda nodes: announced(
        [(node.getRoleName(), node.name, node.description) for node in nodes], expected_rows))
    return 1 if report(checks, nodes) else 0


if __name__ == "__main__":
    sys.exit(main())

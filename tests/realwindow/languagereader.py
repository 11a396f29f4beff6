"""Reads the running window, or one of its dialogs, through the accessibility bus in the
language it was started in, as a screen reader does; under a language read from the right,
also where the close spot, the list and the count are.
Usage: languagereader.py LANGUAGE window
       languagereader.py LANGUAGE feed-dialog|about-box
       languagereader.py LANGUAGE menu PID X Y"""
import sys

import menureader
from screenreader import find_application, read_until, report, walk

import pyatspi

# What the window says in each language, as its translations have it; "xx" has none.
SAID = {
    "hi": {
        "heading": "आज के लाइव मैच", "count": "3 मैच", "done": "पूरा हुआ। ",
        "close": "बंद करें", "logo": "प्रकाशक का लोगो",
        "close hint": "स्टम्पटिकर बंद करें", "list hint": "चुने गए मैच का लाइव स्कोर देखें",
        "feed title": "फ़ीड का पता", "prompt": "लाइव स्कोर फ़ीड का पता (http, https या feed: लिंक):",
        "ok": "ठीक है", "cancel": "रद्द करें",
        "about title": "स्टम्पटिकर के बारे में", "about": "वेब फ़ीड (RSS, Atom या JSON Feed) से लाइव क्रिकेट स्कोर",
        "menu": [
            "फ़ीड का पता…",
            "अभी ताज़ा करें",
            "ताज़ा करने का अंतराल",
            "फ़ीड…",
            "प्रकाशक की साइट खोलें",
            "टीमें फ़ॉलो करें…",
            "स्कोर बदलने पर सूचना दें",
            "पैनल में दिखाएँ",
            "दूसरी विंडो के ऊपर रखें",
            "लॉगिन पर शुरू करें",
            "टिकर पट्टी",
            "स्टम्पटिकर के बारे में",
            "बंद करें",
        ],
    },
    "bn": {
        "heading": "আজকের লাইভ ম্যাচ", "count": "3টি ম্যাচ", "done": "সম্পন্ন। ",
        "close": "বন্ধ করুন", "logo": "প্রকাশকের লোগো",
        "close hint": "স্টাম্পটিকার বন্ধ করুন", "list hint": "বেছে নেওয়া ম্যাচের লাইভ স্কোর দেখুন",
        "feed title": "ফিডের ঠিকানা", "prompt": "লাইভ স্কোর ফিডের ঠিকানা (http, https বা feed: লিংক):",
        "ok": "ঠিক আছে", "cancel": "বাতিল",
        "about title": "স্টাম্পটিকার সম্পর্কে", "about": "ওয়েব ফিড (RSS, Atom বা JSON Feed) থেকে লাইভ ক্রিকেট স্কোর",
        "menu": [
            "ফিডের ঠিকানা…",
            "এখনই হালনাগাদ করুন",
            "হালনাগাদের ব্যবধান",
            "ফিডসমূহ…",
            "প্রকাশকের সাইট খুলুন",
            "দল অনুসরণ করুন…",
            "স্কোর বদলালে জানান",
            "প্যানেলে দেখান",
            "অন্য উইন্ডোর উপরে রাখুন",
            "লগইনের সময় চালু করুন",
            "টিকার স্ট্রিপ",
            "স্টাম্পটিকার সম্পর্কে",
            "বন্ধ করুন",
        ],
    },
    "ur": {
        "heading": "آج کے لائیو میچ", "count": "3 میچ", "done": "مکمل۔ ",
        "close": "بند کریں", "logo": "ناشر کا لوگو",
        "close hint": "اسٹمپ ٹکر بند کریں", "list hint": "منتخب میچ کا لائیو اسکور دیکھیں",
        "feed title": "فیڈ کا پتا", "prompt": "لائیو اسکور فیڈ کا پتا (http، https یا feed: لنک):",
        "ok": "ٹھیک ہے", "cancel": "منسوخ کریں",
        "about title": "اسٹمپ ٹکر کے بارے میں", "about": "ویب فیڈ (RSS، Atom یا JSON Feed) سے لائیو کرکٹ اسکور",
        "menu": [
            "فیڈ کا پتا…",
            "ابھی تازہ کریں",
            "تازہ کرنے کا وقفہ",
            "فیڈز…",
            "ناشر کی سائٹ کھولیں",
            "ٹیمیں فالو کریں…",
            "اسکور بدلنے پر اطلاع دیں",
            "پینل میں دکھائیں",
            "دوسری ونڈوز کے اوپر رکھیں",
            "لاگ ان پر شروع کریں",
            "ٹکر پٹی",
            "اسٹمپ ٹکر کے بارے میں",
            "بند کریں",
        ],
    },
    "xx": {
        "heading": "Today's Live Matches", "count": "3 Matches", "done": "Done. ",
        "close": "Close", "logo": "Publisher's Logo",
        "close hint": "Terminate Stumpticker", "list hint": "Watch Live Score of a Selected Match",
        "feed title": "Feed Address",
        "prompt": "Address of the live-scores feed (http, https or feed: link):",
        "ok": "OK", "cancel": "Cancel",
        "about title": "About Stumpticker",
        "about": "Live cricket scores from a web feed (RSS, Atom or JSON Feed)",
        "menu": [
            "Feed Address…",
            "Refresh Now",
            "Refresh Every",
            "Feeds…",
            "Open Publisher's Site",
            "Follow Teams…",
            "Notify on Score Changes",
            "Show in Panel",
            "Keep Above Other Windows",
            "Start at Login",
            "Ticker Strip",
            "About Stumpticker",
            "Close",
        ],
    },
}
RIGHT_TO_LEFT = {"ur"}
WIDTH = 548


def left_in_window(node, window):
    """How far right of its window's left edge a node is, read on the screen, as Qt's
    bridge gives window coordinates as screen ones."""
    def left(of):
        return of.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x
    return left(node) - left(window)


def window_checks(language, nodes):
    said = SAID[language]
    read = [(node.getRoleName(), node.name, node.description) for node in nodes]
    labels = {name for role, name, _ in read if role == "label"}
    named = {(role, name): node for node, (role, name, _) in zip(nodes, read)}
    checks = [
        ("the list is named by its heading, in the language",
         ("list", said["heading"]) in named and said["heading"] in labels),
        ("the count is said in the language", said["count"] in labels),
        ("the progress line is said in the language", said["done"] in labels),
        ("the close spot is named", ("label", said["close"]) in named),
        ("the logo is named", ("image", said["logo"]) in named),
        ("the close spot's hint is said", ("label", said["close"], said["close hint"]) in read),
        ("the list's hint is said", ("list", said["heading"], said["list hint"]) in read),
    ]
    close = named.get(("label", said["close"]))
    listed = named.get(("list", said["heading"]))
    count = named.get(("label", said["count"]))
    if close is None or listed is None or count is None:
        return checks + [("the close spot, the list and the count are found", False)]
    # The window itself, named by its title, which stays the program's name.
    window = next(node for node in nodes[1:] if node.name == "Stumpticker")
    close_x, list_x, count_x = (left_in_window(node, window) for node in (close, listed, count))
    if language in RIGHT_TO_LEFT:
        checks += [
            (f"the close spot is at the window's left (x {close_x})", close_x == WIDTH - 525 - 20),
            (f"the list is mirrored (x {list_x})", list_x == WIDTH - 133 - 335),
            (f"the count is left of the list (x {count_x})", count_x == WIDTH - 472 - 74),
        ]
    else:
        checks += [
            (f"the close spot is at the window's right (x {close_x})", close_x == 525),
            (f"the list is where the design has it (x {list_x})", list_x == 133),
            (f"the count is right of the list (x {count_x})", count_x == 472),
        ]
    return checks


def dialog_checks(language, which, application):
    said = SAID[language]
    title = said["feed title" if which == "feed-dialog" else "about title"]
    windows = [application.getChildAtIndex(i) for i in range(application.childCount)]
    dialog = next((w for w in windows if w is not None and w.name == title), None)
    if dialog is None:
        return [(f"a window titled {title!r} is open", False)], windows
    nodes = list(walk(dialog))
    labels = [node.name for node in nodes if node.getRoleName() == "label"]
    buttons = {node.name for node in nodes if node.getRoleName() == "push button"}
    if which == "feed-dialog":
        checks = [
            ("the dialog's prompt is said in the language", said["prompt"] in labels),
            ("the field is named by the prompt",
             any(node.getRoleName() == "text" and node.name == said["prompt"] for node in nodes)),
            ("its buttons are said in the language",
             {said["ok"], said["cancel"]} <= buttons),
        ]
    else:
        checks = [
            ("the About box names the formats, in the language",
             any(said["about"] in label for label in labels)),
            ("its button is said in the language", said["ok"] in buttons),
        ]
    return checks, nodes


def main():
    language, what = sys.argv[1:3]
    if what == "menu":
        sys.argv = ["menureader.py", *sys.argv[3:6], *SAID[language]["menu"]]
        return menureader.main()
    application = find_application("Stumpticker", 15)
    if application is None:
        print("FAIL!  : the window is not on the accessibility bus")
        return 1
    if what == "window":
        nodes, checks = read_until(application, lambda nodes: window_checks(language, nodes))
    else:
        nodes, checks = read_until(application,
                                   lambda _: dialog_checks(language, what, application)[0])
    return 1 if report(checks, nodes) else 0


if __name__ == "__main__":
    sys.exit(main())

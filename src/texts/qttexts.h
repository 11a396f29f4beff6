#pragma once

// The texts of Qt's own that the program shows: the dialogs' standard buttons (as Qt's
// generic and GNOME platform themes name them), the text field's context menu, and the
// direction the language reads in. Debian's Qt translations lack some of the languages the
// program speaks, so the program's translations carry these too, under Qt's own contexts.
#include <QtGlobal>

namespace Texts {

struct QtText
{
    const char *context;
    const char *source;
};

inline constexpr QtText qtTexts[] = {
    //: "RTL" for a language that reads from right to left, else "LTR".
    { "QGuiApplication", QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION") },
    { "QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "OK") },
    { "QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel") },
    { "QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Close") },
    //: The letter after "&" is the button's access key.
    { "QGnomeTheme", QT_TRANSLATE_NOOP("QGnomeTheme", "&OK") },
    { "QGnomeTheme", QT_TRANSLATE_NOOP("QGnomeTheme", "&Cancel") },
    { "QGnomeTheme", QT_TRANSLATE_NOOP("QGnomeTheme", "&Close") },
    //: The letter after "&" is the entry's access key.
    { "QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Undo") },
    { "QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Redo") },
    { "QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "Cu&t") },
    { "QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Copy") },
    { "QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Paste") },
    { "QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "Delete") },
    { "QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "Select All") },
};

} // namespace Texts

#pragma once

#include <QString>
#include <QStringList>

class QApplication;
class QProcessEnvironment;

namespace App {

// The languages the desktop asks for, most wanted first, as other programs read them: the
// colon-separated list in LANGUAGE, then the first of LC_ALL, LC_MESSAGES and LANG that is
// set. Each as written, without its codeset or modifier ("ur_PK.UTF-8@x" is "ur_PK").
QStringList wantedLanguages(const QProcessEnvironment &environment);

// The first wanted language that has one of the available translations ("ur_PK" is served by
// "ur_PK", else by "ur"); empty for English, which is asked for by name, by the C or POSIX
// locale, or by nothing that has a translation.
QString chooseLanguage(const QStringList &wanted, const QStringList &available);

// The folder of the program's translations: beside the program in the build tree, else in
// the data directory it was installed with.
QString translationsFolder();

// The languages with a translation in a folder, by their files' names ("stumpticker_hi.qm").
QStringList translationsIn(const QString &folder);

// Speaks the desktop's language: installs that one translation, and Qt's own for it where
// Debian has one, and reads the window from the right where the language does. English, the
// program's own, needs none. Returns the language in use, empty for English.
QString useDesktopLanguage(QApplication &application);

} // namespace App

#include "app/language.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcessEnvironment>
#include <QTranslator>

#include <memory>

namespace App {

namespace {

const QString filePrefix = QStringLiteral("stumpticker_");

// "ur_PK.UTF-8@x" is "ur_PK": the codeset says how to write, not which language.
QString withoutCodeset(QString name)
{
    name.truncate(name.indexOf(u'@') < 0 ? name.size() : name.indexOf(u'@'));
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    return name;
}

bool isEnglish(const QString &name)
{
    return name == u"C" || name == u"POSIX" || name == u"en" || name.startsWith(u"en_");
}

// Installs a translation from a folder; the one installed last is asked first.
bool install(QApplication &application, const QString &file, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator.get()))
        return false;
    translator.release()->setParent(&application);
    return true;
}

} // namespace

QStringList wantedLanguages(const QProcessEnvironment &environment)
{
    QStringList wanted;
    for (const QString &entry :
        environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts))
        wanted << withoutCodeset(entry);
    for (const char *variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        if (const QString locale = environment.value(QLatin1String(variable)); !locale.isEmpty()) {
            wanted << withoutCodeset(locale);
            break;
        }
    }
    wanted.removeAll(QString());
    return wanted;
}

QString chooseLanguage(const QStringList &wanted, const QStringList &available)
{
    for (const QString &name : wanted) {
        if (isEnglish(name))
            return {};
        if (available.contains(name))
            return name;
        if (const QString language = name.section(u'_', 0, 0); available.contains(language))
            return language;
    }
    return {};
}

QString translationsFolder()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString built = programFolder.filePath(QStringLiteral("translations"));
    if (QFileInfo(built).isDir())
        return built;
    return QDir::cleanPath(
        programFolder.filePath(QStringLiteral("../share/stumpticker/translations")));
}

QStringList translationsIn(const QString &folder)
{
    QStringList languages;
    const QStringList files
        = QDir(folder).entryList({ filePrefix + QStringLiteral("*.qm") }, QDir::Files);
    for (const QString &file : files)
        languages << file.sliced(filePrefix.size()).chopped(3);
    return languages;
}

QString useDesktopLanguage(QApplication &application)
{
    const QString folder = translationsFolder();
    const QString language = chooseLanguage(
        wantedLanguages(QProcessEnvironment::systemEnvironment()), translationsIn(folder));
    if (language.isEmpty())
        return {};
    // Qt's own words first, so that the program's, installed after, are asked before them.
    install(application, QStringLiteral("qtbase_") + language,
        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!install(application, filePrefix + language, folder))
        return {};
    // Qt reads the direction from a translation of its own, which Debian lacks for some
    // languages that read from the right; the language itself says it.
    QGuiApplication::setLayoutDirection(QLocale(language).textDirection());
    return language;
}

} // namespace App

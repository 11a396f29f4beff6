#include "app/application.h"

#include "app/language.h"
#include "buildconfig.h"
#include "toolkit/accessibility.h"
#include "toolkit/image.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

namespace App {

void configure(QApplication &application)
{
    // First, so that every text made from here on is in the desktop's language.
    useDesktopLanguage(application);
    QApplication::setApplicationName(QStringLiteral("Stumpticker"));
    QApplication::setApplicationVersion(QString::fromLatin1(BuildConfig::version));
    // Docks and window lists find our desktop entry, and so our icon and name, by this.
    QGuiApplication::setDesktopFileName(QStringLiteral("stumpticker"));
    // Read as a pixmap, so that no image plugin is loaded for it (see pngPicture).
    QApplication::setWindowIcon(QIcon(Toolkit::pngPicture(QStringLiteral(":/assets/icon.png"))));
    // One flat style everywhere, so the list looks the same on every desktop.
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    Toolkit::installAccessibility();
}

} // namespace App

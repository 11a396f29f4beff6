/*
 * Finds the user's configuration folder, falling back to ~/.config when Qt gives no absolute path.
 */
#include "app/confighome.h"

#include <QDir>
#include <QStandardPaths>

namespace App {

QString configHome()
{
    const QString given = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir::isAbsolutePath(given) ? given : QDir::homePath() + QStringLiteral("/.config");
}

} // namespace App

#include "ui/fonts.h"

#include <cmath>

namespace Ui {

QFont designFont(const QString &designFamily, double points, bool bold)
{
    QString family = designFamily;
    // A family with no entry in the table is used as named.
    for (const FontStandIn &standIn : fontStandIns) {
        if (designFamily == QLatin1String(standIn.designFamily))
            family = QString::fromLatin1(standIn.family);
    }
    QFont font(family);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont defaultFont()
{
    return designFont(QStringLiteral("MS Sans Serif"), 8.25);
}

} // namespace Ui

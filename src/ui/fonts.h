#pragma once

#include <QFont>
#include <QString>

namespace Ui {

// The window was drawn for Windows fonts; these free fonts stand in for them with matching
// metrics where one exists (Liberation) and the closest shape where none does (DejaVu).
struct FontStandIn
{
    const char *designFamily;
    const char *family;
};

inline constexpr FontStandIn fontStandIns[] = {
    { "MS Sans Serif", "DejaVu Sans Condensed" },
    { "Arial", "Liberation Sans" },
    { "Times New Roman", "Liberation Serif" },
    { "Courier New", "Liberation Mono" },
    { "Verdana", "DejaVu Sans" },
    { "Trebuchet MS", "DejaVu Sans Condensed" },
};

// The design's point sizes were meant for 96 dots per inch; the font is sized in pixels so
// the layout stays pixel-exact whatever density the display reports.
QFont designFont(const QString &designFamily, double points, bool bold = false);

// The design's default font, for controls that name none.
QFont defaultFont();

} // namespace Ui

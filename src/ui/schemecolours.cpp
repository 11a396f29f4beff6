#include "ui/schemecolours.h"

#include <QApplication>
#include <QStyle>

namespace Ui {

namespace {

bool isDarkScheme(const QPalette &scheme)
{
    return scheme.color(QPalette::Base).lightness() < scheme.color(QPalette::Text).lightness();
}

} // namespace

SchemeColours::SchemeColours()
    : SchemeColours(QApplication::palette(), QApplication::style()->standardPalette())
{ }

SchemeColours::SchemeColours(const QPalette &desktop, const QPalette &usualLight)
    : m_dark(isDarkScheme(desktop))
    , m_scheme(m_dark ? usualLight : desktop)
{ }

QColor SchemeColours::colour(SystemColour which) const
{
    switch (which) {
    case SystemColour::WindowBackground:
        return m_scheme.color(QPalette::Base);
    case SystemColour::WindowText:
        return m_scheme.color(QPalette::Text);
    case SystemColour::ButtonText:
        return m_scheme.color(QPalette::ButtonText);
    }
    return {};
}

QPalette SchemeColours::listPalette() const
{
    // Box and rows alike in every state, enabled or not, as the labels are.
    QPalette palette = m_dark ? m_scheme : QPalette();
    palette.setColor(QPalette::Base, colour(SystemColour::WindowBackground));
    palette.setColor(QPalette::Text, colour(SystemColour::WindowText));
    return palette;
}

} // namespace Ui

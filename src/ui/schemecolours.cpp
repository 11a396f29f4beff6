#include "ui/schemecolours.h"

#include <QApplication>

namespace Ui {

namespace {

// The usual light scheme: the colours Qt draws with on a desktop that hands it none. The
// style's own palette will not do, as Qt gives it the desktop's colours.
QPalette usualLightScheme()
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor grey(0xef, 0xef, 0xef);
    // Shades worked out from the grey as Qt works them out, so that they match to the bit.
    const QColor mid = grey.darker(130);
    const QColor dark = grey.darker(150);
    const QColor shadow = dark.darker(135);
    QPalette palette(black, grey, grey.lighter(150), dark, mid, black, white, white, grey);
    palette.setColor(QPalette::Midlight, mid.lighter(110));
    palette.setColor(QPalette::Shadow, shadow);
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    palette.setColor(QPalette::HighlightedText, white);
    palette.setColor(QPalette::Link, QColor(0, 0, 0xff));
    palette.setColor(QPalette::LinkVisited, QColor(0xff, 0, 0xff));
    palette.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf7, 0xf7));
    palette.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
    palette.setColor(QPalette::ToolTipText, black);
    palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 0x80));
    const QColor disabledText(0xbe, 0xbe, 0xbe);
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Dark, QColor(0xd1, 0xd1, 0xd1).darker(110));
    palette.setColor(QPalette::Disabled, QPalette::Base, grey);
    palette.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
    return palette;
}

bool isDarkScheme(const QPalette &scheme)
{
    return scheme.color(QPalette::Base).lightness() < scheme.color(QPalette::Text).lightness();
}

} // namespace

SchemeColours::SchemeColours()
    : SchemeColours(QApplication::palette())
{ }

SchemeColours::SchemeColours(const QPalette &desktop)
    : m_dark(isDarkScheme(desktop))
    , m_scheme(m_dark ? usualLightScheme() : desktop)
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
    // Its scroll bar is drawn over the window's background, as the window has it.
    palette.setColor(QPalette::Window, colour(SystemColour::WindowBackground));
    return palette;
}

} // namespace Ui

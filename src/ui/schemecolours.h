#pragma once

#include <QColor>
#include <QPalette>

namespace Ui {

// The desktop's colours the window is drawn in, by the names its design gives them.
enum class SystemColour
{
    WindowBackground,
    WindowText,
    ButtonText
};

// Decides the window's system colours, and is the only reader of the desktop's. The
// background picture and the fixed colours are drawn for a light scheme: on a light scheme
// the system colours are the desktop's own; on a dark one (its window background darker than
// its window text) they are those of the usual light scheme, the one Qt draws with when the
// desktop hands it none.
class SchemeColours
{
public:
    // The scheme the desktop hands the program now.
    SchemeColours();
    explicit SchemeColours(const QPalette &desktop);

    QColor colour(SystemColour which) const;
    // The roles the list sets for itself. On a dark scheme that is every role, so its rows,
    // selection and scroll bar read and look as they do on the light scheme.
    QPalette listPalette() const;

private:
    bool m_dark;
    QPalette m_scheme;
};

} // namespace Ui

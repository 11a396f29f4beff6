#include "ui/schemefollower.h"

#include "ui/schemecolours.h"

#include <QEvent>
#include <QWidget>

namespace Ui {

SchemeFollower::SchemeFollower(QWidget &window)
    : QObject(&window)
{
    window.installEventFilter(this);
}

void SchemeFollower::follow(Painter painter)
{
    painter(SchemeColours());
    m_painters.push_back(std::move(painter));
}

bool SchemeFollower::eventFilter(QObject *watched, QEvent *event)
{
    // Qt tells every window when the application's palette changes, the desktop's scheme
    // included; the new palette is in place by then.
    if (event->type() == QEvent::ApplicationPaletteChange) {
        const SchemeColours scheme;
        for (const Painter &painter : m_painters)
            painter(scheme);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Ui

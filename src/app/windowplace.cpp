#include "app/windowplace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>
#include <QWindow>

namespace App {

WindowPlace::WindowPlace(QWidget &window, Feed::UserChoices &choices, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_choices(choices)
    , m_kept(!QGuiApplication::platformName().startsWith(u"wayland"))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, &WindowPlace::save);
    if (m_kept)
        m_window.installEventFilter(this);
}

std::optional<QPoint> WindowPlace::saved() const
{
    if (!m_kept)
        return std::nullopt;
    return m_choices.place();
}

bool WindowPlace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window) {
        // Presses reach the window's controls, not the window: they are seen where they come
        // in, at the window's handle, which exists once the window is shown.
        if (event->type() == QEvent::Show && !m_watchingPointer) {
            if (QWindow *handle = m_window.windowHandle()) {
                handle->installEventFilter(this);
                m_watchingPointer = true;
            }
        } else if (event->type() == QEvent::Move && m_dragging) {
            m_settle.start();
        }
    } else if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // Held until the window settles: when the window manager moves the window, the
        // button's release may come before the moves, or never.
        m_dragging = true;
    }
    return false;
}

void WindowPlace::save()
{
    m_dragging = false;
    const QPoint place = m_window.pos();
    // A place that cannot be saved costs only the next start's place: nothing to say.
    if (m_choices.place() != place)
        m_choices.choosePlace(place);
}

} // namespace App

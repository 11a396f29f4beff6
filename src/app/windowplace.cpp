#include "app/windowplace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>
#include <QWindow>

namespace App {

namespace {

const QString positionKey = QStringLiteral("position");

} // namespace

std::optional<QPoint> placeFrom(const QString &text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 2)
        return std::nullopt;
    bool xOk = false;
    bool yOk = false;
    const int x = parts.at(0).trimmed().toInt(&xOk);
    const int y = parts.at(1).trimmed().toInt(&yOk);
    if (!xOk || !yOk)
        return std::nullopt;
    return QPoint(x, y);
}

QString placeText(QPoint place)
{
    return QStringLiteral("%1,%2").arg(place.x()).arg(place.y());
}

WindowPlace::WindowPlace(QWidget &window, const QString &settingsPath, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_settings(settingsPath)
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
    return placeFrom(m_settings.value(positionKey).value_or(QString()));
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
    const QString place = placeText(m_window.pos());
    // A place that cannot be saved costs only the next start's place: nothing to say.
    if (m_settings.value(positionKey) != place)
        m_settings.setValue(positionKey, place);
}

} // namespace App

#include "toolkit/form.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace Toolkit {

Form::Form(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    // A ticker spends its day beside other work: its tooltips show whichever window has the
    // focus, not only while it is the active one.
    setAttribute(Qt::WA_AlwaysShowToolTips);
}

void Form::loadAndShow(std::optional<QPoint> topLeft)
{
    if (!m_loaded) {
        m_loaded = true;
        onLoad();
        emit loaded();
    }
    if (topLeft && isOnAScreenAt(*topLeft))
        move(*topLeft);
    else
        centreOnScreen();
    show();
}

bool Form::isOnAScreenAt(QPoint topLeft) const
{
    // The middle on a screen: enough of the window shows to see it and drag it back, and a
    // place on a monitor since unplugged or beyond a smaller resolution does not count.
    return QGuiApplication::screenAt(QRect(topLeft, frameGeometry().size()).center()) != nullptr;
}

void Form::centreOnScreen()
{
    // Placed by hand so the window is centred also where no window manager places it.
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = geometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void Form::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void Form::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor background = palette().color(QPalette::Window);
    // One plain rectangle at a time: clipped to a rectangle, Qt's raster engine copies the
    // picture line by line; clipped to the region the window's controls leave, it blends it
    // span by span and starts a pool of threads for that, which then stays for the run.
    for (const QRect &part : event->region()) {
        painter.setClipRect(part);
        painter.fillRect(part, background);
        if (!m_picture.isNull())
            painter.drawPixmap(0, 0, m_picture);
    }
}

void Form::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMove(event->buttons(), event->modifiers(), event->position().toPoint());
}

void Form::closeEvent(QCloseEvent *event)
{
    if (!m_unloaded) {
        m_unloaded = true;
        emit unloaded();
    }
    QWidget::closeEvent(event);
}

void processPendingEvents()
{
    QCoreApplication::processEvents();
}

void unload(Form &form)
{
    form.close();
}

void passContextMenuToWindow(QWidget &control, QContextMenuEvent *event)
{
    QWidget *window = control.window();
    if (window == &control) {
        event->ignore();
        return;
    }
    QContextMenuEvent forWindow(event->reason(), control.mapTo(window, event->pos()),
        event->globalPos(), event->modifiers());
    QCoreApplication::sendEvent(window, &forWindow);
    event->setAccepted(forWindow.isAccepted());
}

} // namespace Toolkit

#include "toolkit/control.h"

#include "toolkit/form.h"

#include <QMetaMethod>
#include <QMouseEvent>

namespace Toolkit {

Control::Control(QWidget *parent)
    : QLabel(parent)
{
    setAttribute(Qt::WA_NoMousePropagation);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

bool Control::isClickable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&Control::click));
}

void Control::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    emit mouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void Control::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit mouseMove(event->buttons(), event->modifiers(), event->position().toPoint());
}

void Control::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !m_leftPressed)
        return;
    m_leftPressed = false;
    // A click is a left press and release on the same control, as on any button.
    if (rect().contains(event->position().toPoint()))
        emit click();
}

void Control::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is the double click itself, which no control
    // answers: a double click is one click, not two, and no second press either.
    event->accept();
    m_leftPressed = false;
}

void Control::contextMenuEvent(QContextMenuEvent *event)
{
    passContextMenuToWindow(*this, event);
}

} // namespace Toolkit

#include "toolkit/label.h"

#include "toolkit/operationerror.h"

#include <QPainter>

namespace Toolkit {

Label::Label(QWidget *parent)
    : Control(parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setCaption(const QString &caption)
{
    m_caption = caption;
    // Feed text is shown literally: plain text only, line breaks as the caption has them.
    QString shown = caption;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setText(shown);
}

void Label::setBorderStyle(int style)
{
    if (style != NoBorder && style != FixedSingle)
        throw OperationError("invalid border style");
    if (style == m_borderStyle)
        return;
    m_borderStyle = style;
    // The frame takes one pixel on every side, so the text moves in by one.
    const int margin = style == FixedSingle ? 1 : 0;
    setContentsMargins(margin, margin, margin, margin);
    update();
}

void Label::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (m_borderStyle != FixedSingle)
        return;
    // The frame is black whatever colour the text has, so it is drawn here rather than by
    // QFrame, which would draw it in the text colour.
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace Toolkit

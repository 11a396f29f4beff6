#include "toolkit/label.h"

#include "toolkit/operationerror.h"

#include <QPainter>

namespace Toolkit {

namespace {

// More characters than any box of the window can show, at a pixel or more each; Qt lays out
// every character it is given at each paint, so a megabyte-long caption would stall the window.
constexpr qsizetype maxShownCharacters = 16 * 1024;

} // namespace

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
    QString shown = caption.left(maxShownCharacters);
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
    // QFrame, which would draw it in the text colour. Filled rather than stroked, it stays one
    // logical pixel wide on dense screens too.
    QPainter painter(this);
    const QRect box = rect();
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), Qt::black);
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), Qt::black);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), Qt::black);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), Qt::black);
}

} // namespace Toolkit

#pragma once

#include <QLabel>

namespace Toolkit {

// Base of the windowless controls (labels and pictures): each reports the pointer over its
// whole box, transparent or not, and keeps it from reaching the window underneath, so the
// window only hears about pointer moves where no control lies.
// A double click raises one click and nothing for its second press.
class Control : public QLabel
{
    Q_OBJECT

public:
    explicit Control(QWidget *parent);

    // Something acts on this control's click.
    bool isClickable() const;

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint position);
    void click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool m_leftPressed = false;
};

} // namespace Toolkit

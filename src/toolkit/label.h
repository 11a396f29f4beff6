#pragma once

#include "toolkit/control.h"

namespace Toolkit {

// A label as the window's code sees it: a caption that reads back exactly as it was set,
// shown as plain text (CR LF starts a line), wrapped at word boundaries inside the fixed
// box and cut off below; and a border that is either none (0) or a thin black line (1).
class Label : public Control
{
    Q_OBJECT

public:
    enum BorderStyle : int
    {
        NoBorder = 0,
        FixedSingle = 1
    };

    explicit Label(QWidget *parent);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    int m_borderStyle = NoBorder;
};

} // namespace Toolkit

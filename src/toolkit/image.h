#pragma once

#include "toolkit/control.h"

#include <QPixmap>

namespace Toolkit {

// A picture control: shows its picture stretched to its box, proportions not kept.
class Image : public Control
{
    Q_OBJECT

public:
    explicit Image(QWidget *parent);

    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);

private:
    QPixmap m_picture;
};

} // namespace Toolkit

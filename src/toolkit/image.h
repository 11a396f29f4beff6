#pragma once

#include "toolkit/control.h"

#include <QPixmap>
#include <QString>

namespace Toolkit {

// A PNG picture (a file, or a resource's path), read by the reader built into Qt and no
// other; a null pixmap when it cannot be read. Read as QPixmap(path) reads it, Qt first asks
// every image plugin whether it reads PNG, and so loads each of them, with the libraries
// they need, for the rest of the run.
QPixmap pngPicture(const QString &path);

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

#include "toolkit/image.h"

namespace Toolkit {

Image::Image(QWidget *parent)
    : Control(parent)
{
    setScaledContents(true);
}

void Image::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    setPixmap(picture);
}

} // namespace Toolkit

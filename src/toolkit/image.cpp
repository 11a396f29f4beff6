#include "toolkit/image.h"

#include <QImageReader>

namespace Toolkit {

QPixmap pngPicture(const QString &path)
{
    QImageReader reader(path, "png");
    // Only the named format: a plugin is looked up by the name in its metadata, which Qt
    // reads without loading the plugin, and none is named png.
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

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

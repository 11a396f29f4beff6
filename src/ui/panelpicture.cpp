#include "ui/panelpicture.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace Ui {

namespace {

const QColor tile(0x2e, 0x9b, 0x4e);
const QColor tileEdge(0x1b, 0x5e, 0x30);
const QColor stump(0xf6, 0xec, 0xc0);
const QColor bail(0xc8, 0x78, 0x2a);
const QColor ball(0xc6, 0x28, 0x28);
const QColor seam(0xf5, 0xd0, 0xc8);
const QColor changedDot(0x1e, 0x7f, 0xe8);
const QColor failedCross(0xd3, 0x1f, 0x1f);
const QColor badgeRing(0xff, 0xff, 0xff);

// The design is drawn on a 16-unit square; lengths that make edges are whole pixels at
// every size.
int wholePixels(double units, int pixels)
{
    return std::max(1, static_cast<int>(std::lround(units * pixels / 16.0)));
}

void drawTile(QPainter &painter, int pixels)
{
    const double edge = wholePixels(1, pixels);
    const QRectF outer(0, 0, pixels, pixels);
    const double radius = pixels * 3.0 / 16.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(tileEdge);
    painter.drawRoundedRect(outer, radius, radius);
    painter.setBrush(tile);
    painter.drawRoundedRect(
        outer.adjusted(edge, edge, -edge, -edge), radius - edge / 2, radius - edge / 2);
}

// Three stumps under two bails, as filled whole-pixel rectangles: no edge falls between
// pixels, so they stay sharp at 16 px.
void drawStumps(QPainter &painter, int pixels)
{
    const int width = wholePixels(2, pixels);
    const int gap = wholePixels(1, pixels);
    const int left = wholePixels(2, pixels);
    const int bailHeight = wholePixels(1, pixels);
    const int top = wholePixels(3, pixels) + bailHeight;
    const int bottom = pixels - wholePixels(2, pixels);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < 3; ++i)
        painter.fillRect(left + i * (width + gap), top, width, bottom - top, stump);
    // Each bail rests on two neighbouring stumps.
    const int half = (3 * width + 2 * gap) / 2;
    painter.fillRect(left, top - bailHeight, half, bailHeight, bail);
    painter.fillRect(left + half + (pixels >= 32 ? 1 : 0), top - bailHeight,
        3 * width + 2 * gap - half - (pixels >= 32 ? 1 : 0), bailHeight, bail);
    painter.setRenderHint(QPainter::Antialiasing, true);
}

// The ball, at the stumps' foot on the right; its seam where there is room for one.
void drawBall(QPainter &painter, int pixels)
{
    const double unit = pixels / 16.0;
    const QPointF centre(12 * unit, 11.5 * unit);
    const double radius = 3 * unit;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ball);
    painter.drawEllipse(centre, radius, radius);
    if (pixels < 32)
        return;
    QPen seamPen(seam, unit * 0.5);
    seamPen.setCapStyle(Qt::FlatCap);
    painter.setPen(seamPen);
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(centre.x() - radius * 0.45, centre.y() - radius, radius * 2, radius * 2),
        110 * 16, 140 * 16);
}

// Grey, and lighter: the picture of a feed that does not load.
void greyOut(QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha == 0)
                continue;
            // Premultiplied: the grey of the colour, lifted toward a mid grey.
            const int grey = qGray(line[x]);
            const int lifted = (grey * 3 + 140 * alpha / 255 * 2) / 5;
            line[x] = qRgba(lifted, lifted, lifted, alpha);
        }
    }
}

// A white-ringed disc in the top right-hand corner, over the bails' end: clear of the ball.
QRectF badgeDisc(int pixels)
{
    const double diameter = pixels * 6.5 / 16.0;
    return QRectF(pixels - diameter, 0, diameter, diameter);
}

void drawBadgeDisc(QPainter &painter, int pixels, const QColor &fill)
{
    const QRectF disc = badgeDisc(pixels);
    const double ring = std::max(1.0, pixels / 16.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(badgeRing);
    painter.drawEllipse(disc);
    painter.setBrush(fill);
    painter.drawEllipse(disc.adjusted(ring, ring, -ring, -ring));
}

// A red cross on a white disc, in the same corner.
void drawCross(QPainter &painter, int pixels)
{
    drawBadgeDisc(painter, pixels, badgeRing);
    const QRectF disc = badgeDisc(pixels);
    const double arm = disc.width() * 0.24;
    QPen pen(failedCross, std::max(1.5, disc.width() * 0.2));
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    const QPointF c = disc.center();
    painter.drawLine(c + QPointF(-arm, -arm), c + QPointF(arm, arm));
    painter.drawLine(c + QPointF(-arm, arm), c + QPointF(arm, -arm));
}

} // namespace

QImage panelPicture(PanelState state, int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        drawTile(painter, pixels);
        drawStumps(painter, pixels);
        drawBall(painter, pixels);
    }
    if (state == PanelState::FeedFailing)
        greyOut(image);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (state == PanelState::FeedFailing)
        drawCross(painter, pixels);
    else if (state == PanelState::ScoreChanged)
        drawBadgeDisc(painter, pixels, changedDot);
    return image;
}

QIcon panelIcon(PanelState state)
{
    QIcon icon;
    for (const int pixels : panelPixelSizes)
        icon.addPixmap(QPixmap::fromImage(panelPicture(state, pixels)));
    return icon;
}

} // namespace Ui

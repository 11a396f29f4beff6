/*
 * Lays one round of entries out left to right, measuring each in the plain font or, if it stands
 * out, the bold one, with a dotted gap after it. When the round is narrow enough, it is drawn once
 * into a pixmap at the screen's density. `paintRound` copies that pixmap each frame. Otherwise it
 * paints only the entries that fall in view.
 */
#include "ui/tickerstrippicture.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace Ui {

namespace {

// Wider than this, one round of the text is drawn at each frame rather than kept: a feed of
// thousands of matches must not cost a picture of hundreds of megabytes.
constexpr int keptRoundPixels = 16384;

} // namespace

void TickerStripPicture::draw(
    std::vector<TickerEntry> entries, const QFont &font, const QPalette &colours, qreal ratio)
{
    m_entries = std::move(entries);
    m_font = font;
    m_boldFont = font;
    m_boldFont.setBold(true);
    m_colours = colours;
    m_ratio = ratio;
    const QFontMetrics plain(m_font);
    const QFontMetrics bold(m_boldFont);
    m_padding = std::max(2, plain.height() / 5);
    m_lineHeight = plain.height() + 2 * m_padding;
    // Measured in the plain font; the dot is drawn centred in this gap after each entry.
    m_gap = plain.horizontalAdvance(QStringLiteral("\u2003\u2022\u2003"));
    m_spans.clear();
    int x = 0;
    for (const TickerEntry &entry : m_entries) {
        const int width
            = (entry.standsOut ? bold : plain).horizontalAdvance(entry.text) + 2 * m_padding;
        m_spans.push_back(Span { x, width });
        // Widths 100 and 80 with gap 20 give spans {0,100} and {120,80}, and a round of 220.
        x += width + m_gap;
    }
    m_round = x;

    // A null picture is what tells paintRound to paint entry by entry.
    m_drawn = QPixmap();
    // The limit is in device pixels: at ratio 2, a round wider than 8192 logical pixels is not
    // kept.
    if (m_entries.empty() || m_round * ratio > keptRoundPixels)
        return;
    m_drawn = QPixmap(QSize(std::lround(m_round * ratio), std::lround(m_lineHeight * ratio)));
    // The size is in device pixels, while painting into it uses logical coordinates.
    m_drawn.setDevicePixelRatio(ratio);
    // Entries that don't stand out paint no background of their own.
    m_drawn.fill(m_colours.color(QPalette::Window));
    QPainter painter(&m_drawn);
    paintEntries(painter, 0, 0, m_round);
}

void TickerStripPicture::paintRound(QPainter &painter, double origin, int left, int right) const
{
    // left and right only matter without a picture; a kept one is copied whole.
    if (m_drawn.isNull())
        paintEntries(painter, origin, left, right);
    else
        painter.drawPixmap(QPointF(origin, 0), m_drawn);
}

void TickerStripPicture::paintEntries(QPainter &painter, double origin, int left, int right) const
{
    for (qsizetype i = 0; i < qsizetype(m_entries.size()); ++i) {
        const double x = origin + m_spans[i].start;
        // An entry counts as in view if its box or its gap reaches into [left, right].
        if (x > right || x + m_spans[i].width + m_gap < left)
            continue;
        const QRectF box(x, 0, m_spans[i].width, m_lineHeight);
        paintEntry(painter, i, box);
        painter.setPen(m_colours.color(QPalette::PlaceholderText));
        painter.setFont(m_font);
        painter.drawText(
            QRectF(box.right(), 0, m_gap, m_lineHeight), Qt::AlignCenter, QStringLiteral("\u2022"));
    }
}

void TickerStripPicture::paintEntry(QPainter &painter, qsizetype index, const QRectF &box) const
{
    const TickerEntry &entry = m_entries[index];
    // The pen and font are set for every entry, since the dot painted before it leaves its own.
    if (entry.standsOut) {
        painter.fillRect(box, m_colours.color(QPalette::Highlight));
        painter.setPen(m_colours.color(QPalette::HighlightedText));
        painter.setFont(m_boldFont);
    } else {
        painter.setPen(m_colours.color(QPalette::WindowText));
        painter.setFont(m_font);
    }
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, entry.text);
}

} // namespace Ui

#pragma once

#include "ui/tickerstriptext.h"

#include <QFont>
#include <QPalette>
#include <QPixmap>
#include <QRectF>

#include <vector>

class QPainter;

namespace Ui {

// One round of the ticker strip's text, laid out in a font and drawn: where each entry
// stands from the round's left end, and a picture of the whole round, drawn once a load,
// for the frames to copy.
class TickerStripPicture
{
public:
    // Each entry's place in the round.
    struct Span
    {
        int start = 0;
        int width = 0;
    };

    // Lays the entries out and draws the round, in these colours, at this density.
    void draw(
        std::vector<TickerEntry> entries, const QFont &font, const QPalette &colours, qreal ratio);

    const std::vector<TickerEntry> &entries() const { return m_entries; }
    const std::vector<Span> &spans() const { return m_spans; }
    // The round's width, the gap after its last entry included.
    int round() const { return m_round; }
    // The strip's height: one line of the font with a little padding.
    int lineHeight() const { return m_lineHeight; }
    // Between two entries, where a dot stands.
    int gap() const { return m_gap; }
    qreal ratio() const { return m_ratio; }

    // The round with its left end at origin, as much of it as falls between left and right.
    void paintRound(QPainter &painter, double origin, int left, int right) const;
    // One entry alone, in a box of the strip.
    void paintEntry(QPainter &painter, qsizetype index, const QRectF &box) const;

private:
    void paintEntries(QPainter &painter, double origin, int left, int right) const;

    std::vector<TickerEntry> m_entries;
    std::vector<Span> m_spans;
    QFont m_font;
    QFont m_boldFont;
    QPalette m_colours;
    int m_padding = 0;
    int m_lineHeight = 0;
    int m_gap = 0;
    int m_round = 0;
    qreal m_ratio = 1;
    QPixmap m_drawn;
};

} // namespace Ui

#include "ui/tickerstrip.h"

#include "feed/feedmodel.h"
#include "feed/userchoices.h"
#include "texts/texts.h"
#include "ui/tickerstripdock.h"

#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <cmath>
#include <memory>

namespace Ui {

namespace {

// Wider than this, one round of the text is drawn at each frame rather than kept: a feed of
// thousands of matches must not cost a picture of hundreds of megabytes.
constexpr int keptRoundPixels = 16384;

QFont standingOut(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

TickerStrip::TickerStrip(const Feed::FeedModel &feed, const Feed::UserChoices &choices)
    // A window of its own, transient for none: it stays while the score window is hidden.
    : QWidget(nullptr,
        Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
            | Qt::WindowDoesNotAcceptFocus)
    , m_feed(feed)
{
    setObjectName(QStringLiteral("tickerStrip"));
    setWindowTitle(Texts::tickerStripTitle);
    // Read after the text itself, which is the strip's name: what the text is.
    setAccessibleDescription(Texts::tickerStripTitle);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The window's closing ends the program; the strip keeps nothing open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
    setClock(nullptr);
    measureFont();

    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, &TickerStrip::frame);
    m_stepTimer.setSingleShot(true);
    m_stepTimer.setInterval(stepMs);
    connect(&m_stepTimer, &QTimer::timeout, this, &TickerStrip::step);

    connect(&feed, &Feed::FeedModel::loaded, this, &TickerStrip::loaded);
    // The user's choice and the followed teams stand out at once; a load's own choice waits
    // for the load's end.
    connect(&feed, &Feed::FeedModel::selectedRowChanged, this, [this] {
        if (!m_feed.isLoading())
            readFeed();
    });
    readFeed();
    connect(&choices, &Feed::UserChoices::tickerMotionChanged, this, &TickerStrip::setMotion);
    connect(&choices, &Feed::UserChoices::tickerPlaceChanged, this, &TickerStrip::setPlace);
    setMotion(choices.tickerMotion());
    setPlace(choices.tickerPlace());
}

void TickerStrip::setClock(std::function<qint64()> clock)
{
    if (!clock) {
        auto started = std::make_shared<QElapsedTimer>();
        started->start();
        clock = [started] { return started->elapsed(); };
    }
    m_clock = std::move(clock);
    if (m_movedAt)
        m_movedAt = m_clock();
}

void TickerStrip::setPlace(Feed::TickerPlace place)
{
    m_place = place;
    placeOnScreen();
}

void TickerStrip::setMotion(Feed::TickerMotion motion)
{
    if (std::exchange(m_motion, motion) == motion)
        return;
    update();
    followMotion();
}

void TickerStrip::followScreen(QScreen *screen)
{
    if (m_screen == screen)
        return;
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_screen = screen;
    if (screen)
        connect(screen, &QScreen::geometryChanged, this, &TickerStrip::placeOnScreen);
    placeOnScreen();
}

void TickerStrip::loaded(const Feed::LoadOutcome &)
{
    readFeed();
}

void TickerStrip::measureFont()
{
    const QFontMetrics metrics = fontMetrics();
    m_padding = std::max(2, metrics.height() / 5);
    m_lineHeight = metrics.height() + 2 * m_padding;
    m_gap = metrics.horizontalAdvance(QStringLiteral("\u2003\u2022\u2003"));
}

bool TickerStrip::fits() const
{
    return m_round - m_gap <= width();
}

void TickerStrip::readFeed()
{
    // The match being read: the first one wholly in view, else the one across the left edge;
    // in Step, the one shown.
    std::optional<std::pair<QString, double>> anchor;
    if (!m_entries.empty() && !fits()) {
        std::optional<qsizetype> across;
        double acrossX = 0;
        for (qsizetype i = 0; i < qsizetype(m_spans.size()); ++i) {
            double x = m_spans[i].start - m_offset;
            if (x + m_spans[i].width <= 0)
                x += m_round;
            if (x >= 0 && x < width() && (!anchor || x < anchor->second))
                anchor = { m_entries[i].name, x };
            else if (x < 0 && x + m_spans[i].width > 0) {
                across = i;
                acrossX = x;
            }
        }
        if (!anchor && across)
            anchor = { m_entries[*across].name, acrossX };
    }
    const QString stepped
        = m_stepIndex < qsizetype(m_entries.size()) ? m_entries[m_stepIndex].name : QString();

    std::vector<TickerEntry> entries = tickerEntries(m_feed);
    const bool same = entries == m_entries;
    m_entries = std::move(entries);
    if (!same) {
        layOut();
        m_stepIndex = 0;
        m_offset = 0;
        for (qsizetype i = 0; i < qsizetype(m_entries.size()); ++i) {
            if (anchor && m_entries[i].name == anchor->first)
                m_offset = std::fmod(m_spans[i].start - anchor->second + m_round, m_round);
            if (!stepped.isEmpty() && m_entries[i].name == stepped)
                m_stepIndex = i;
        }
        update();
    }
    if (const QString spoken = tickerSpokenText(m_entries); accessibleName() != spoken)
        setAccessibleName(spoken);
    followMotion();
}

void TickerStrip::layOut()
{
    const QFontMetrics plain = fontMetrics();
    const QFontMetrics bold(standingOut(font()));
    m_spans.clear();
    int x = 0;
    for (const TickerEntry &entry : m_entries) {
        const int width
            = (entry.standsOut ? bold : plain).horizontalAdvance(entry.text) + 2 * m_padding;
        m_spans.push_back(Span { x, width });
        x += width + m_gap;
    }
    m_round = x;
    drawRound();
}

void TickerStrip::drawRound()
{
    m_drawn = QPixmap();
    m_ratio = devicePixelRatioF();
    const qreal ratio = m_ratio;
    if (m_entries.empty() || m_round * ratio > keptRoundPixels)
        return;
    m_drawn = QPixmap(QSize(std::lround(m_round * ratio), std::lround(m_lineHeight * ratio)));
    m_drawn.setDevicePixelRatio(ratio);
    m_drawn.fill(palette().color(QPalette::Window));
    QPainter painter(&m_drawn);
    drawEntries(painter, 0, 0, m_round);
}

void TickerStrip::drawEntries(QPainter &painter, double origin, int left, int right) const
{
    const QPalette &colours = palette();
    const int height = m_lineHeight;
    for (qsizetype i = 0; i < qsizetype(m_entries.size()); ++i) {
        const TickerEntry &entry = m_entries[i];
        const double x = origin + m_spans[i].start;
        if (x > right || x + m_spans[i].width + m_gap < left)
            continue;
        const QRectF box(x, 0, m_spans[i].width, height);
        if (entry.standsOut) {
            painter.fillRect(box, colours.color(QPalette::Highlight));
            painter.setPen(colours.color(QPalette::HighlightedText));
            painter.setFont(standingOut(font()));
        } else {
            painter.setPen(colours.color(QPalette::WindowText));
            painter.setFont(font());
        }
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, entry.text);
        painter.setPen(colours.color(QPalette::PlaceholderText));
        painter.setFont(font());
        painter.drawText(
            QRectF(box.right(), 0, m_gap, height), Qt::AlignCenter, QStringLiteral("\u2022"));
    }
}

void TickerStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (m_entries.empty())
        return;
    if (m_motion == Feed::TickerMotion::Step) {
        const QRect box = entryRectAt(m_stepIndex).intersected(rect());
        const TickerEntry &entry = m_entries[m_stepIndex];
        if (entry.standsOut)
            painter.fillRect(box, palette().color(QPalette::Highlight));
        painter.setPen(
            palette().color(entry.standsOut ? QPalette::HighlightedText : QPalette::WindowText));
        painter.setFont(entry.standsOut ? standingOut(font()) : font());
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, entry.text);
        return;
    }
    for (double origin = roundStart(); origin < width(); origin += m_round) {
        if (m_drawn.isNull())
            drawEntries(painter, origin, 0, width());
        else
            painter.drawPixmap(QPointF(origin, 0), m_drawn);
        if (fits())
            break;
    }
}

double TickerStrip::roundStart() const
{
    if (fits())
        return 0;
    // Whole device pixels: the text is copied, never resampled, as it moves.
    return -std::floor(m_offset * m_ratio) / m_ratio;
}

void TickerStrip::frame()
{
    const qint64 now = m_clock();
    if (m_movedAt && m_round > 0) {
        const double before = roundStart();
        m_offset = std::fmod(m_offset + scrollPace * double(now - *m_movedAt) / 1000.0, m_round);
        // Moved, not drawn again: on X11 the server moves the pixels it has, and only the
        // column that comes into view is drawn and sent.
        const double moved = roundStart() - before;
        if (moved < 0 && moved > -width())
            scroll(int(std::lround(moved)), 0);
        else if (moved != 0)
            update();
    }
    m_movedAt = now;
}

void TickerStrip::step()
{
    if (m_entries.empty())
        return;
    m_stepIndex = (m_stepIndex + 1) % qsizetype(m_entries.size());
    update();
    followMotion();
}

void TickerStrip::followMotion()
{
    const bool live = isVisible() && !m_paused && !m_entries.empty();
    const bool scrolling = live && m_motion == Feed::TickerMotion::Scroll && !fits();
    const bool stepping = live && m_motion == Feed::TickerMotion::Step && m_entries.size() > 1;
    if (scrolling && !m_frameTimer.isActive()) {
        // A frame a refresh of the screen, as smooth as it can show.
        const qreal refresh = screen() ? screen()->refreshRate() : 60.0;
        m_frameTimer.setInterval(std::clamp(int(1000.0 / std::max(refresh, 1.0)), 4, 50));
        m_movedAt = m_clock();
        m_frameTimer.start();
    } else if (!scrolling && m_frameTimer.isActive()) {
        m_frameTimer.stop();
        m_movedAt.reset();
    }
    if (stepping && !m_stepTimer.isActive())
        m_stepTimer.start();
    else if (!stepping)
        m_stepTimer.stop();
}

QRect TickerStrip::entryRectAt(qsizetype index) const
{
    if (index < 0 || index >= qsizetype(m_entries.size()))
        return {};
    if (m_motion == Feed::TickerMotion::Step) {
        if (index != m_stepIndex)
            return {};
        return QRect(0, 0, m_spans[index].width, m_lineHeight);
    }
    double x = roundStart() + m_spans[index].start;
    if (!fits() && x + m_spans[index].width <= 0)
        x += m_round;
    const QRect box(int(std::floor(x)), 0, m_spans[index].width, m_lineHeight);
    return box.intersects(rect()) ? box : QRect();
}

QRect TickerStrip::entryRect(qsizetype row) const
{
    for (qsizetype i = 0; i < qsizetype(m_entries.size()); ++i) {
        if (m_entries[i].row == row)
            return entryRectAt(i);
    }
    return {};
}

qsizetype TickerStrip::rowAt(QPoint position) const
{
    if (!rect().contains(position))
        return -1;
    for (qsizetype i = 0; i < qsizetype(m_entries.size()); ++i) {
        if (m_motion == Feed::TickerMotion::Step || fits()) {
            if (entryRectAt(i).contains(position))
                return m_entries[i].row;
            continue;
        }
        // A round shorter than the strip shows a match twice over.
        double x = roundStart() + m_spans[i].start;
        if (x + m_spans[i].width <= 0)
            x += m_round;
        for (; x < width(); x += m_round) {
            if (position.x() >= x && position.x() < x + m_spans[i].width)
                return m_entries[i].row;
        }
    }
    return -1;
}

void TickerStrip::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    if (const qsizetype row = rowAt(event->position().toPoint()); row >= 0)
        emit matchChosen(row);
}

void TickerStrip::contextMenuEvent(QContextMenuEvent *event)
{
    emit menuRequested(event->globalPos());
}

void TickerStrip::enterEvent(QEnterEvent *)
{
    m_paused = true;
    followMotion();
}

void TickerStrip::leaveEvent(QEvent *)
{
    m_paused = false;
    followMotion();
}

void TickerStrip::showEvent(QShowEvent *)
{
    // Before the window is mapped, as window managers read a dock's kind only then.
    reserveScreenEdge(*this, m_place == Feed::TickerPlace::Bottom);
    m_paused = underMouse();
    followMotion();
}

void TickerStrip::hideEvent(QHideEvent *)
{
    followMotion();
}

void TickerStrip::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A screen of another density draws the text anew too.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange
        || event->type() == QEvent::ScreenChangeInternal) {
        measureFont();
        layOut();
        placeOnScreen();
        update();
    }
}

void TickerStrip::placeOnScreen()
{
    if (m_place == Feed::TickerPlace::Off) {
        hide();
        return;
    }
    const QScreen *const on = m_screen ? m_screen.data() : QGuiApplication::primaryScreen();
    if (!on)
        return;
    const QRect screen = on->geometry();
    const int height = m_lineHeight;
    const bool top = m_place == Feed::TickerPlace::Top;
    setGeometry(
        screen.left(), top ? screen.top() : screen.bottom() + 1 - height, screen.width(), height);
    if (isVisible())
        reserveScreenEdge(*this, !top);
    show();
    followMotion();
}

} // namespace Ui

/*
 * Shows the feed's matches as one line of drawn text in a frameless window against the top or
 * bottom of a screen, either scrolling or stepping through them one at a time. m_picture holds the
 * drawn entries, each one's span and the length of a whole round; m_offset is how far the round
 * has scrolled, and m_stepIndex is the match Step shows. readFeed draws again only when the
 * entries change, and keeps the match being read where it was. followMotion starts or stops the
 * frame and step timers from visibility, hover, motion and whether the round fits. Clicks are
 * mapped back to feed rows and sent out as matchChosen.
 */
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
#include <utility>

namespace Ui {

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
    // The clock is set before anything reads it; redraw then draws the entries in the strip's
    // font, before readFeed and setPlace read the picture's sizes.
    setClock(nullptr);
    redraw();

    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, &TickerStrip::frame);
    // Single shot: step starts it again through followMotion, so a strip that has stopped never
    // steps once more.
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
    // An empty clock falls back to milliseconds since this call, from a timer that the lambda
    // shares.
    if (!clock) {
        auto started = std::make_shared<QElapsedTimer>();
        started->start();
        clock = [started] { return started->elapsed(); };
    }
    m_clock = std::move(clock);
    // A scroll under way restarts its timing on the new clock, so no frame measures across two
    // clocks.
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
    // Only the old screen's connections to the strip are cut; a null screen leaves the strip on
    // the primary one.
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

bool TickerStrip::fits() const
{
    // The round less its trailing gap, against the width: a 900-pixel round with a 40-pixel gap
    // fits an 860-pixel strip, which then neither scrolls nor repeats.
    return m_picture.round() - m_picture.gap() <= width();
}

void TickerStrip::readFeed()
{
    // The match being read: the first one wholly in view, else the one across the left edge;
    // in Step, the one shown.
    std::optional<std::pair<QString, double>> anchor;
    // With everything in view nothing moves, so no anchor is needed.
    if (!entries().empty() && !fits()) {
        std::optional<qsizetype> across;
        double acrossX = 0;
        for (qsizetype i = 0; i < qsizetype(m_picture.spans().size()); ++i) {
            // A span wholly off the left edge is read in the next copy of the round: start 100,
            // offset 500 and width 80 in a 1000 round gives -400, then 600.
            double x = m_picture.spans()[i].start - m_offset;
            if (x + m_picture.spans()[i].width <= 0)
                x += m_picture.round();
            if (x >= 0 && x < width() && (!anchor || x < anchor->second))
                anchor = { entries()[i].name, x };
            else if (x < 0 && x + m_picture.spans()[i].width > 0) {
                across = i;
                acrossX = x;
            }
        }
        if (!anchor && across)
            anchor = { entries()[*across].name, acrossX };
    }
    // Kept by name across the redraw; an index past the old entries keeps none.
    const QString stepped
        = m_stepIndex < qsizetype(entries().size()) ? entries()[m_stepIndex].name : QString();

    // Unchanged entries keep offset and step just as they are.
    if (std::vector<TickerEntry> read = tickerEntries(m_feed); read != entries()) {
        redraw(std::move(read));
        m_stepIndex = 0;
        m_offset = 0;
        for (qsizetype i = 0; i < qsizetype(entries().size()); ++i) {
            // Puts the anchored match back at its old x: new start 300, old x 120, round 1000
            // gives fmod(1180, 1000) = 180, and 300 - 180 = 120.
            if (anchor && entries()[i].name == anchor->first)
                m_offset
                    = std::fmod(m_picture.spans()[i].start - anchor->second + m_picture.round(),
                        m_picture.round());
            if (!stepped.isEmpty() && entries()[i].name == stepped)
                m_stepIndex = i;
        }
        update();
    }
    if (const QString spoken = tickerSpokenText(entries()); accessibleName() != spoken)
        setAccessibleName(spoken);
    // The new entries may fit now, or no longer fit, or be only one: the timers follow.
    followMotion();
}

void TickerStrip::redraw(std::optional<std::vector<TickerEntry>> read)
{
    // An empty optional draws again what the picture holds, for a new font, palette or pixel
    // ratio.
    m_picture.draw(
        std::move(read).value_or(m_picture.entries()), font(), palette(), devicePixelRatioF());
}

void TickerStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The strip is marked opaque, so every pixel is filled before any text.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (entries().empty())
        return;
    if (m_motion == Feed::TickerMotion::Step) {
        m_picture.paintEntry(painter, m_stepIndex, entryRectAt(m_stepIndex).intersected(rect()));
        return;
    }
    // Copies of the round follow each other until the width is covered; a round that fits is
    // painted once at 0.
    for (double origin = roundStart(); origin < width(); origin += m_picture.round()) {
        m_picture.paintRound(painter, origin, 0, width());
        if (fits())
            break;
    }
}

double TickerStrip::roundStart() const
{
    if (fits())
        return 0;
    // Whole device pixels: the text is copied, never resampled, as it moves.
    return -std::floor(m_offset * m_picture.ratio()) / m_picture.ratio();
}

void TickerStrip::frame()
{
    const qint64 now = m_clock();
    // With no earlier time there is nothing to measure; this tick only records now.
    if (m_movedAt && m_picture.round() > 0) {
        const double before = roundStart();
        // Pace times the seconds since the last frame, wrapped into one round, so a late frame
        // moves further rather than slowing the text.
        m_offset = std::fmod(
            m_offset + scrollPace * double(now - *m_movedAt) / 1000.0, m_picture.round());
        // Moved, not drawn again: on X11 the server moves the pixels it has, and only the
        // column that comes into view is drawn and sent.
        const double moved = roundStart() - before;
        // A step back by less than the width is scrolled; a wrap makes moved positive, and that or
        // a jump past the whole width is painted anew.
        if (moved < 0 && moved > -width())
            scroll(int(std::lround(moved)), 0);
        else if (moved != 0)
            update();
    }
    m_movedAt = now;
}

void TickerStrip::step()
{
    if (entries().empty())
        return;
    // From the last entry back to the first.
    m_stepIndex = (m_stepIndex + 1) % qsizetype(entries().size());
    update();
    followMotion();
}

void TickerStrip::followMotion()
{
    // Hover pauses both motions, and a hidden or empty strip runs no timer.
    const bool live = isVisible() && !m_paused && !entries().empty();
    const bool scrolling = live && m_motion == Feed::TickerMotion::Scroll && !fits();
    // A single entry has nothing to step to.
    const bool stepping = live && m_motion == Feed::TickerMotion::Step && entries().size() > 1;
    if (scrolling && !m_frameTimer.isActive()) {
        // A frame a refresh of the screen, as smooth as it can show.
        const qreal refresh = screen() ? screen()->refreshRate() : 60.0;
        // 60 Hz gives 16 ms and 144 Hz gives 6 ms; the interval stays within 4 to 50 ms, and a
        // zero rate is read as 1 Hz, so 50.
        m_frameTimer.setInterval(std::clamp(int(1000.0 / std::max(refresh, 1.0)), 4, 50));
        // Timing starts now, so the first frame moves by its own interval only.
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
    if (index < 0 || index >= qsizetype(entries().size()))
        return {};
    if (m_motion == Feed::TickerMotion::Step) {
        // In Step only the match shown has a place.
        if (index != m_stepIndex)
            return {};
        return QRect(0, 0, m_picture.spans()[index].width, m_picture.lineHeight());
    }
    double x = roundStart() + m_picture.spans()[index].start;
    // The same wrap as readFeed's; a round that fits never wraps.
    if (!fits() && x + m_picture.spans()[index].width <= 0)
        x += m_picture.round();
    const QRect box(int(std::floor(x)), 0, m_picture.spans()[index].width, m_picture.lineHeight());
    return box.intersects(rect()) ? box : QRect();
}

// The first entry of that row; a row with no entry, or one out of view, gives an empty rect.
QRect TickerStrip::entryRect(qsizetype row) const
{
    for (qsizetype i = 0; i < qsizetype(entries().size()); ++i) {
        if (entries()[i].row == row)
            return entryRectAt(i);
    }
    return {};
}

qsizetype TickerStrip::rowAt(QPoint position) const
{
    if (!rect().contains(position))
        return -1;
    for (qsizetype i = 0; i < qsizetype(entries().size()); ++i) {
        if (m_motion == Feed::TickerMotion::Step || fits()) {
            if (entryRectAt(i).contains(position))
                return entries()[i].row;
            continue;
        }
        // A round shorter than the strip shows a match twice over.
        double x = roundStart() + m_picture.spans()[i].start;
        if (x + m_picture.spans()[i].width <= 0)
            x += m_picture.round();
        // Each copy of the round in view is tried in turn.
        for (; x < width(); x += m_picture.round()) {
            if (position.x() >= x && position.x() < x + m_picture.spans()[i].width)
                return entries()[i].row;
        }
    }
    return -1;
}

void TickerStrip::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a left release chooses a match.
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
    // Hovering pauses the motion, and leaving starts it again.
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
    // A strip shown under the pointer starts paused, as it would be after an enter.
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
        // Font, palette and density change the drawn text and its height; placeOnScreen then fits
        // the strip to the new height.
        redraw();
        placeOnScreen();
        update();
    }
}

void TickerStrip::placeOnScreen()
{
    if (m_place == Feed::TickerPlace::Off) {
        // hideEvent then stops the timers.
        hide();
        return;
    }
    // The screen followed, else the primary one; with neither, the strip stays as it is.
    const QScreen *const on = m_screen ? m_screen.data() : QGuiApplication::primaryScreen();
    if (!on)
        return;
    const QRect screen = on->geometry();
    const int height = m_picture.lineHeight();
    const bool top = m_place == Feed::TickerPlace::Top;
    // Full screen width, one line high: a screen from y 0 of height 1080 with a 24-pixel line puts
    // Bottom at y 1056.
    setGeometry(
        screen.left(), top ? screen.top() : screen.bottom() + 1 - height, screen.width(), height);
    // A visible strip is past showEvent, so its edge is reserved again here for the new place and
    // size.
    if (isVisible())
        reserveScreenEdge(*this, !top);
    show();
    // show does nothing for a strip already visible, so the timers follow the new width here.
    followMotion();
}

} // namespace Ui

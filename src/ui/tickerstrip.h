#pragma once

#include "feed/tickerchoices.h"
#include "ui/tickerstrippicture.h"
#include "ui/tickerstriptext.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QScreen;

namespace Feed {
class FeedModel;
class UserChoices;
struct LoadOutcome;
} // namespace Feed

namespace Ui {

// Every listed match in one line along the top or the bottom of a screen, the full width of
// it, above other windows and on every workspace; on X11 a dock that reserves its edge.
//
// It scrolls right to left at a reading pace, or steps from match to match, and stands still
// under the pointer. Its text changes at loads only, and the match being read stays where it
// is. Light: no timer runs while it is hidden, under the pointer, holding a text that fits,
// or waiting for its next step; while it scrolls, one timer at the screen's refresh.
class TickerStrip : public QWidget
{
    Q_OBJECT

public:
    // Logical pixels a second: a steady reading pace, one pixel a frame at 60 Hz.
    static constexpr double scrollPace = 60.0;
    // How long Step shows each match.
    static constexpr int stepMs = 4000;

    // Runs where the user's choices say, as they say, and follows their changes: Off hides
    // the strip, Top and Bottom show it along that edge of the screen.
    TickerStrip(const Feed::FeedModel &feed, const Feed::UserChoices &choices);

    Feed::TickerPlace place() const { return m_place; }
    Feed::TickerMotion motion() const { return m_motion; }
    // The screen the strip runs along: the window's. None: the primary screen.
    void followScreen(QScreen *screen);
    // A monotonic clock in milliseconds for the pace, in place of the system's.
    void setClock(std::function<qint64()> clock);

    // The frame timer's handler: moves the text as far as the time since the last frame says.
    void frame();
    // The step timer's handler: the next match.
    void step();

    const std::vector<TickerEntry> &entries() const { return m_picture.entries(); }
    // How far the text has scrolled, in logical pixels from its start.
    double offset() const { return m_offset; }
    // The entry Step shows.
    qsizetype stepIndex() const { return m_stepIndex; }
    // Where the match of a feed row stands in the strip now, whole, though it may reach past
    // the strip's ends; empty where none of it is shown.
    QRect entryRect(qsizetype row) const;
    // The feed row of the match at a point of the strip; -1 where there is none.
    qsizetype rowAt(QPoint position) const;
    bool fits() const;
    bool isScrolling() const { return m_frameTimer.isActive(); }
    bool isStepping() const { return m_stepTimer.isActive(); }
    bool isPaused() const { return m_paused; }
    // The strip's height on a screen: one line of its font with a little padding.
    int lineHeight() const { return m_picture.lineHeight(); }

signals:
    // A click on a match: the window shows it, as a click in its list does.
    void matchChosen(qsizetype row);
    // A right click: the window's menu, at a point of the screen.
    void menuRequested(QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void loaded(const Feed::LoadOutcome &outcome);
    void setPlace(Feed::TickerPlace place);
    void setMotion(Feed::TickerMotion motion);
    // Reads the feed's matches again; the match being read keeps its place.
    void readFeed();
    // Lays the text out and draws it anew: new entries, or the ones there in a new font,
    // colours or density.
    void redraw(std::optional<std::vector<TickerEntry>> read = std::nullopt);
    void placeOnScreen();
    // Starts or stops the timers as the motion, the text and the pointer ask.
    void followMotion();
    void holdOffset();
    // Where one round of the text starts, drawn from the strip's left edge.
    double roundStart() const;
    // The index of the entry at a point; -1 where there is none.
    qsizetype entryIndexAt(int x) const;
    QRect entryRectAt(qsizetype index) const;

    const Feed::FeedModel &m_feed;
    Feed::TickerPlace m_place = Feed::TickerPlace::Off;
    Feed::TickerMotion m_motion = Feed::TickerMotion::Scroll;
    QPointer<QScreen> m_screen;
    std::function<qint64()> m_clock;
    // The text, laid out and drawn once a load or a font: each frame only copies it.
    TickerStripPicture m_picture;
    double m_offset = 0;
    // The clock's time of the frame that set m_offset.
    std::optional<qint64> m_movedAt;
    qsizetype m_stepIndex = 0;
    bool m_paused = false;
    QTimer m_frameTimer;
    QTimer m_stepTimer;
};

} // namespace Ui

/*
 * Tests the ticker strip, a one-line window that shows the feed's matches at the top or bottom of
 * the screen. The tests cover the score line cut from a match's details, the order and emphasis of
 * entries, placement, scrolling by an injected clock, stepping, clicks, the screen-reader text,
 * and the menu and written forms of the ticker choices. Each test builds a Strip fixture, which
 * serves a fixture file from a loopback server into a FeedModel and advances frames by moving its
 * own clock. Nothing shows or moves until a test sets a place other than Off through UserChoices,
 * so most tests load first and place afterwards.
 */
#include "feed/feedmodel.h"
#include "feed/userchoices.h"
#include "texts/texts.h"
#include "ui/tickerstrip.h"
#include "ui/windowmenu.h"

#include "httptestserver.h"
#include "testdata.h"
#include "testmain.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Feed::TickerMotion;
using Feed::TickerPlace;
using Ui::TickerEntry;

// Registered so a vector of entries can be a QTest data column in entries_data and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(std::vector<TickerEntry>)

namespace QTest {
// Prints a vector of entries on a failed QCOMPARE as "row [name] text", with a marker on each
// entry that stands out, joined by " | ". The buffer comes from qstrdup because QTest frees it
// with delete[].
template <> char *toString(const std::vector<TickerEntry> &entries)
{
    QStringList texts;
    for (const TickerEntry &e : entries)
        texts.append(
            QStringLiteral("%1 [%2] %3%4")
                .arg(e.row)
                .arg(e.name, e.text, e.standsOut ? QStringLiteral(" (stands out)") : QString()));
    return qstrdup(texts.join(QStringLiteral(" | ")).toUtf8().constData());
}
} // namespace QTest

namespace {

// A strip over a feed on loopback, on a clock of the test's own, in a font too large for
// three matches to fit the screen.
struct Strip
{
    // Members are built in declaration order, so the server must come first: feed reads
    // server.url, and strip needs both feed and choices.
    HttpTestServer server;
    Feed::FeedModel feed { Feed::FeedAddress(server.url(feedPath)), nullptr };
    Feed::UserChoices choices;
    Ui::TickerStrip strip { feed, choices };
    // Milliseconds on the test's clock, which the strip reads through setClock. Time moves only
    // when a test changes it, so offsets are exact.
    qint64 now = 0;

    Strip()
    {
        QFont font = strip.font();
        // Set before any load, so every test starts with a text wider than the screen. Tests that
        // need it to fit set a smaller size afterwards.
        font.setPixelSize(40);
        strip.setFont(font);
        strip.setClock([this] { return now; });
        // The pointer stays away from the screen's edges unless a test moves it there.
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().center());
    }
    // Replaces what the server answers at feedPath with the fixture's bytes, then refreshes.
    bool load(const QString &fixture)
    {
        server.serve(feedPath, testData(fixture));
        return reload();
    }
    bool reload()
    {
        // The spy listens before refresh starts. A fetch that fails still reports loaded, which
        // readAsOneTextAtLoads relies on, so true means only that a load finished within ten
        // seconds.
        QSignalSpy loaded(&feed, &Feed::FeedModel::loaded);
        feed.refresh();
        return loaded.wait(10'000);
    }
    // Time passes, and the frame timer fires.
    void after(qint64 ms)
    {
        now += ms;
        // Calls the frame handler directly instead of waiting for the real timer, so a test fully
        // controls the elapsed time.
        strip.frame();
    }
    QString spoken()
    {
        QAccessibleInterface *const readable = QAccessible::queryAccessibleInterface(&strip);
        // Empty when the strip has no accessible interface, so a test comparing text fails rather
        // than crashing.
        return readable ? readable->text(QAccessible::Name) : QString();
    }
    void pointer(bool over)
    {
        if (over) {
            // Synthetic enter and leave events at local (5, 5) stand for the pointer resting on
            // the strip, without moving the real cursor the constructor centred.
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), strip.mapToGlobal(QPointF(5, 5)));
            QCoreApplication::sendEvent(&strip, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(&strip, &leave);
        }
    }
};

TickerEntry entry(qsizetype row, const QString &name, const QString &text, bool standsOut)
{
    return TickerEntry { row, name, text, standsOut };
}

// The rows as the feed's shape cuts them from the items' titles.
const QString australia = QStringLiteral("Australia v India ");
const QString england = QStringLiteral("england v Pakistan ");
const QString southAfrica = QStringLiteral("South Africa v New Zealand");

} // namespace

class TestTickerStrip : public QObject
{
    Q_OBJECT

private slots:
    void scoreLine_data();
    void scoreLine();
    void entries_data();
    void entries();
    void placeOnTheScreen_data();
    void placeOnTheScreen();
    void scrollsAtAPace();
    void timersOnlyWhileMoving_data();
    void timersOnlyWhileMoving();
    void loadKeepsTheMatchInPlace_data();
    void loadKeepsTheMatchInPlace();
    void stepsOneMatchAtATime();
    void clicks();
    void readAsOneTextAtLoads();
    void menuChoices();
    void choicesAsWritten_data();
    void choicesAsWritten();
};

void TestTickerStrip::scoreLine_data()
{
    QTest::addColumn<QString>("details");
    QTest::addColumn<QString>("line");
    // The "England v Pakistan - " heading is dropped and the " v " between the two scores becomes
    // ", ".
    QTest::newRow("both teams, overs of the innings at the crease")
        << "England v Pakistan - England 201/4 (38.2 ov) v Pakistan 287/9"
        << "England 201/4 (38.2 ov), Pakistan 287/9";
    // Score lines are joined with ", ", and the last line, the result, follows an en dash.
    QTest::newRow("a result after the scores")
        << "India 312 & 245/6d\nAustralia 198 all out & 201\nIndia won by 158 runs"
        << "India 312 & 245/6d, Australia 198 all out & 201 \u2013 India won by 158 runs";
    // With no score, the first non-blank line is kept whole and trimmed, including its own " - "
    // separators.
    QTest::newRow("no score: the first line")
        << "\n  South Africa v New Zealand - Stumps - Day 1\nSecond line"
        << "South Africa v New Zealand - Stumps - Day 1";
    QTest::newRow("nothing") << ""
                             << "";
}

void TestTickerStrip::scoreLine()
{
    QFETCH(QString, details);
    QFETCH(QString, line);
    QCOMPARE(Ui::tickerScoreLine(details), line);
}

void TestTickerStrip::entries_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("followed");
    QTest::addColumn<int>("chosenRow");
    QTest::addColumn<std::vector<TickerEntry>>("expected");

    // With nothing chosen and nobody followed, the first row stands out. The text is the name
    // trimmed, a colon, then the score line, so "Australia v India " becomes "Australia v India:
    // ...".
    const TickerEntry first
        = entry(0, australia, QStringLiteral("Australia v India: Australia 245/6 (67.2 ov)"), true);
    const TickerEntry second = entry(1, england,
        QStringLiteral("england v Pakistan: England 201/4 (38.2 ov), Pakistan 287/9"), false);
    const TickerEntry third = entry(2, southAfrica, southAfrica + ": Stumps - Day 1", false);
    // The same entry with only its emphasis changed, since reordering moves which entry stands out
    // while the row numbers stay the feed's.
    const auto standingOut = [](TickerEntry e) {
        e.standsOut = true;
        return e;
    };
    const auto plain = [](TickerEntry e) {
        e.standsOut = false;
        return e;
    };
    QTest::newRow("feed order, the chosen match standing out")
        << "three.xml" << QStringList() << -1 << std::vector { first, second, third };
    // Following New Zealand moves feed row 2 to the front. With no choice made, that leading entry
    // is the one that stands out.
    QTest::newRow("a followed team's match first, as chosen")
        << "three.xml" << QStringList { "New Zealand" } << -1
        << std::vector { standingOut(third), plain(first), second };
    // "india" in lower case still matches Australia v India, so matching ignores case. The chosen
    // row 1 leads and stands out, then the followed match, then the rest.
    QTest::newRow("chosen, then followed, then the rest")
        << "three.xml" << QStringList { "india" } << 1
        << std::vector { standingOut(second), first, third };
    // Ampersands and tags from the feed appear literally in both name and text.
    QTest::newRow("feed text stays text")
        << "ampersand.xml" << QStringList() << -1
        << std::vector { entry(0, "Trinidad & Tobago v Barbados",
                             "Trinidad & Tobago v Barbados: Trinidad & Tobago 187/3 (20 ov)", true),
               entry(1, "Jamaica v Guyana <b>live</b>",
                   "Jamaica v Guyana <b>live</b>: Guyana 95/2 (11.4 ov)", false) };
    // An empty feed or a failing one yields one entry with row -1 and no name, carrying the banner
    // with its whitespace simplified.
    QTest::newRow("no matches: the progress line")
        << "no-items.xml" << QStringList() << -1
        << std::vector { entry(-1, {}, QString(Texts::doneBanner).simplified(), false) };
    QTest::newRow("a failing feed: the progress line")
        << "not-rss.xml" << QStringList() << -1
        << std::vector { entry(-1, {}, QString(Texts::unavailableBanner).simplified(), false) };
}

void TestTickerStrip::entries()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, followed);
    QFETCH(int, chosenRow);
    QFETCH(std::vector<TickerEntry>, expected);

    Strip s;
    s.feed.setFollowedTeams(followed);
    QVERIFY(s.load(fixture));
    // The test chooses and then reloads, and checks the order only after that load.
    if (chosenRow >= 0) {
        s.feed.choose(chosenRow);
        QVERIFY(s.reload());
    }
    QCOMPARE(s.strip.entries(), expected);
}

void TestTickerStrip::placeOnTheScreen_data()
{
    QTest::addColumn<TickerPlace>("place");
    QTest::newRow("top") << TickerPlace::Top;
    QTest::newRow("bottom") << TickerPlace::Bottom;
}

void TestTickerStrip::placeOnTheScreen()
{
    QFETCH(TickerPlace, place);
    Strip s;
    QVERIFY(s.load(QStringLiteral("three.xml")));
    s.choices.setTickerPlace(place);
    // Setting the place alone makes the strip visible, with no explicit show.
    QVERIFY(s.strip.isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect strip = s.strip.geometry();
    QCOMPARE(strip.left(), screen.left());
    QCOMPARE(strip.width(), screen.width());
    // One line of its font, and a little padding.
    QVERIFY(strip.height() > s.strip.fontMetrics().height());
    QVERIFY(strip.height() < 2 * s.strip.fontMetrics().height());
    if (place == TickerPlace::Top)
        QCOMPARE(strip.top(), screen.top());
    else
        QCOMPARE(strip.bottom(), screen.bottom());
    QVERIFY(s.strip.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(s.strip.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    s.choices.setTickerPlace(TickerPlace::Off);
    QVERIFY(!s.strip.isVisible());
    // Turning it Off both hides it and stops the scrolling.
    QVERIFY(!s.strip.isScrolling());
}

void TestTickerStrip::scrollsAtAPace()
{
    Strip s;
    QVERIFY(s.load(QStringLiteral("three.xml")));
    s.choices.setTickerPlace(TickerPlace::Top);
    QVERIFY(s.strip.isScrolling());
    const QRect start = s.strip.entryRect(0);
    // Scrolling starts with the first entry at the strip's left edge.
    QCOMPARE(start.left(), 0);
    s.after(1000);
    // scrollPace is pixels per second: 1000 ms on the clock gives an offset of exactly one pace.
    QCOMPARE(s.strip.offset(), Ui::TickerStrip::scrollPace);
    // Right to left.
    QCOMPARE(s.strip.entryRect(0).left(), -int(Ui::TickerStrip::scrollPace));
    // Ticks that come late move it as far as the time says, not a frame's worth.
    s.after(250);
    s.after(250);
    // Two ticks of 250 ms add half a pace, giving 1.5 paces. The distance follows elapsed time,
    // not the number of frames.
    QCOMPARE(s.strip.offset(), 1.5 * Ui::TickerStrip::scrollPace);

    // Under the pointer it stands still, however long the user reads.
    s.pointer(true);
    QVERIFY(!s.strip.isScrolling());
    // A minute passes with no frame while the pointer is over the strip.
    s.now += 60'000;
    s.pointer(false);
    QVERIFY(s.strip.isScrolling());
    s.after(500);
    // 1.5 paces plus 500 ms is 2 paces. The hovered minute does not count, and resuming does not
    // jump by it.
    QCOMPARE(s.strip.offset(), 2 * Ui::TickerStrip::scrollPace);
}

void TestTickerStrip::timersOnlyWhileMoving_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<TickerMotion>("motion");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<bool>("scrolling");
    QTest::addColumn<bool>("stepping");
    QTest::newRow("scrolling a long text")
        << "three.xml" << TickerMotion::Scroll << 40 << true << false;
    // At 4 pixels the three matches fit the screen, so nothing scrolls.
    QTest::newRow("a text that fits") << "three.xml" << TickerMotion::Scroll << 4 << false << false;
    QTest::newRow("one line of progress")
        << "not-rss.xml" << TickerMotion::Scroll << 10 << false << false;
    // Stepping needs more than one match: one.xml in Step mode runs no timer.
    QTest::newRow("stepping") << "three.xml" << TickerMotion::Step << 40 << false << true;
    QTest::newRow("stepping through one match")
        << "one.xml" << TickerMotion::Step << 40 << false << false;
}

void TestTickerStrip::timersOnlyWhileMoving()
{
    QFETCH(QString, fixture);
    QFETCH(TickerMotion, motion);
    QFETCH(int, fontPixels);
    QFETCH(bool, scrolling);
    QFETCH(bool, stepping);

    Strip s;
    QFont font = s.strip.font();
    font.setPixelSize(fontPixels);
    s.strip.setFont(font);
    s.choices.setTickerMotion(motion);
    QVERIFY(s.load(fixture));
    // Off: nothing runs.
    QVERIFY(!s.strip.isScrolling());
    QVERIFY(!s.strip.isStepping());
    s.choices.setTickerPlace(TickerPlace::Bottom);
    QCOMPARE(s.strip.isScrolling(), scrolling);
    QCOMPARE(s.strip.isStepping(), stepping);
    // Under the pointer, and hidden: nothing runs.
    s.pointer(true);
    QVERIFY(!s.strip.isScrolling());
    QVERIFY(!s.strip.isStepping());
    s.pointer(false);
    // After the pointer leaves, only scrolling is checked to resume. Stepping is checked again
    // after show.
    QCOMPARE(s.strip.isScrolling(), scrolling);
    s.strip.hide();
    QVERIFY(!s.strip.isScrolling());
    QVERIFY(!s.strip.isStepping());
    s.strip.show();
    QCOMPARE(s.strip.isScrolling(), scrolling);
    QCOMPARE(s.strip.isStepping(), stepping);
}

void TestTickerStrip::loadKeepsTheMatchInPlace_data()
{
    QTest::addColumn<QString>("next");
    QTest::addColumn<qint64>("scrolledMs");
    QTest::newRow("the score changes") << "three-australia-260.xml" << qint64(3000);
    QTest::newRow("the feed reorders its matches") << "three-reordered.xml" << qint64(3000);
    QTest::newRow("a match across the left edge") << "three-reordered.xml" << qint64(9000);
    // Sixty seconds of scrolling goes past the end of one pass of the text, so the position has
    // wrapped.
    QTest::newRow("past the end of a round") << "three-reordered.xml" << qint64(60'000);
}

void TestTickerStrip::loadKeepsTheMatchInPlace()
{
    QFETCH(QString, next);
    QFETCH(qint64, scrolledMs);
    Strip s;
    QVERIFY(s.load(QStringLiteral("three-australia-251.xml")));
    s.choices.setTickerPlace(TickerPlace::Top);
    // Frames come in 500 ms steps, so 3000 ms is six frames.
    for (qint64 ms = 0; ms < scrolledMs; ms += 500)
        s.after(500);
    // The match the user reads: the first wholly in view, else the one across the left edge.
    std::optional<std::pair<QString, int>> read;
    std::optional<std::pair<QString, int>> across;
    for (const TickerEntry &e : s.strip.entries()) {
        const QRect box = s.strip.entryRect(e.row);
        // An empty rect is taken as an entry not laid out in view.
        if (box.isEmpty())
            continue;
        // An entry partly off the left edge counts only if no entry is wholly in view. If several
        // are, the last one seen wins.
        if (box.left() < 0)
            across = { e.name, box.left() };
        else if (!read || box.left() < read->second)
            read = { e.name, box.left() };
    }
    if (!read)
        read = across;
    QVERIFY(read);

    QVERIFY(s.load(next));
    const auto &entries = s.strip.entries();
    const auto same = std::find_if(entries.begin(), entries.end(),
        [&read](const TickerEntry &e) { return e.name == read->first; });
    QVERIFY(same != entries.end());
    // After the new load, the same match, found by name, sits at the same pixel position, even if
    // its text or place in the order changed.
    QCOMPARE(s.strip.entryRect(same->row).left(), read->second);
    QVERIFY(s.strip.isScrolling());
}

void TestTickerStrip::stepsOneMatchAtATime()
{
    Strip s;
    s.choices.setTickerMotion(TickerMotion::Step);
    QVERIFY(s.load(QStringLiteral("three.xml")));
    s.choices.setTickerPlace(TickerPlace::Top);
    QVERIFY(s.strip.isStepping());
    // In Step mode one entry is laid out at a time. stepIndex indexes entries(), and the others
    // have empty rects.
    QCOMPARE(s.strip.stepIndex(), 0);
    QVERIFY(!s.strip.entryRect(0).isEmpty());
    QVERIFY(s.strip.entryRect(1).isEmpty());
    s.strip.step();
    QCOMPARE(s.strip.stepIndex(), 1);
    QVERIFY(s.strip.entryRect(0).isEmpty());
    QCOMPARE(s.strip.entryRect(1).left(), 0);
    QVERIFY(s.strip.isStepping());

    // A load that moves the match shown keeps showing it.
    QVERIFY(s.load(QStringLiteral("three-reordered.xml")));
    // After the reordered load, stepIndex follows England to its new index instead of keeping the
    // old number.
    QCOMPARE(s.strip.entries().at(s.strip.stepIndex()).name, england);
    s.strip.step();
    s.strip.step();
    s.strip.step();
    // Three steps through three entries come back round to the same match.
    QCOMPARE(s.strip.entries().at(s.strip.stepIndex()).name, england);
}

void TestTickerStrip::clicks()
{
    Strip s;
    QFont font = s.strip.font();
    // At 20 pixels, and three seconds in, at least two matches are in the strip to click.
    font.setPixelSize(20);
    s.strip.setFont(font);
    QVERIFY(s.load(QStringLiteral("three.xml")));
    s.choices.setTickerPlace(TickerPlace::Top);
    s.after(3000);
    QVERIFY(s.strip.isScrolling());
    QSignalSpy chosen(&s.strip, &Ui::TickerStrip::matchChosen);
    QSignalSpy menu(&s.strip, &Ui::TickerStrip::menuRequested);
    int clicked = 0;
    for (const qsizetype row : { 0, 1, 2 }) {
        // Clipped to the widget, so the click lands on the visible part of an entry that is partly
        // off-screen.
        const QRect box = s.strip.entryRect(row).intersected(s.strip.rect());
        if (box.isEmpty())
            continue;
        QTest::mouseClick(&s.strip, Qt::LeftButton, {}, box.center());
        QCOMPARE(chosen.size(), 1);
        // matchChosen carries the entry's feed row, so the i-th click must report row i.
        QCOMPARE(chosen.takeFirst().at(0).value<qsizetype>(), row);
        ++clicked;
    }
    QVERIFY(clicked >= 2);
    // Between two matches.
    const QRect first = s.strip.entryRect(0);
    // Three pixels right of the first entry falls in the gap before the second, which chooses
    // nothing.
    QTest::mouseClick(&s.strip, Qt::LeftButton, {}, QPoint(first.right() + 3, 5));
    QCOMPARE(chosen.size(), 0);
    const QPoint at = s.strip.entryRect(1).intersected(s.strip.rect()).center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, s.strip.mapToGlobal(at));
    QCoreApplication::sendEvent(&s.strip, &rightClick);
    QCOMPARE(menu.size(), 1);
    // A right click requests the menu at the global position and chooses no match.
    QCOMPARE(menu.at(0).at(0).toPoint(), s.strip.mapToGlobal(at));
    QCOMPARE(chosen.size(), 0);
}

void TestTickerStrip::readAsOneTextAtLoads()
{
    Strip s;
    s.feed.setFollowedTeams({ QStringLiteral("Pakistan") });
    QVERIFY(s.load(QStringLiteral("three.xml")));
    s.choices.setTickerPlace(TickerPlace::Top);
    const QString spoken = s.spoken();
    // Following Pakistan puts England's match first in the spoken text, and the other entries keep
    // feed order.
    QVERIFY(spoken.startsWith(QStringLiteral("england v Pakistan:")));
    QVERIFY(spoken.indexOf(australia) < spoken.indexOf(southAfrica));
    QVERIFY(spoken.contains(u"Australia 245/6"));

    // Frames say nothing new to the screen reader.
    QAccessibleInterface *const readable = QAccessible::queryAccessibleInterface(&s.strip);
    // Checks that the interface exists before comparing texts after a frame.
    QVERIFY(readable);
    s.after(1000);
    QCOMPARE(s.spoken(), spoken);
    QVERIFY(s.load(QStringLiteral("three-reordered.xml")));
    QVERIFY(
        s.spoken().startsWith(QStringLiteral("england v Pakistan: England won by 3 wickets; ")));
    // A 500 answer makes the feed fail, and the spoken text becomes the simplified unavailable
    // banner.
    s.server.serve(feedPath, "down", 500, "text/plain");
    QVERIFY(s.reload());
    QCOMPARE(s.spoken(), QString(Texts::unavailableBanner).simplified());
}

void TestTickerStrip::menuChoices()
{
    QWidget window;
    Ui::WindowMenu menu(window);
    QSignalSpy places(&menu, &Ui::WindowMenu::tickerPlaceChosen);
    QSignalSpy motions(&menu, &Ui::WindowMenu::tickerMotionChosen);
    QMenu *ticker = nullptr;
    for (QAction *action : menu.menu().actions()) {
        // Finds the submenu by its title among the window menu's actions.
        if (action->text() == Texts::menuTickerStrip)
            ticker = action->menu();
    }
    QVERIFY(ticker);
    // The panel icon's menu holds the same submenu.
    QVERIFY(menu.panelMenu().actions().contains(ticker->menuAction()));
    const auto entries = [ticker] {
        QStringList texts;
        // Separators become "-" and checked actions get a leading "*", so ticks and order compare
        // as one list.
        for (const QAction *action : ticker->actions())
            texts.append(action->isSeparator() ? QStringLiteral("-")
                    : action->isChecked()      ? u'*' + action->text()
                                               : action->text());
        return texts;
    };
    QCOMPARE(entries(),
        QStringList({ "*Off", "Top of Screen", "Bottom of Screen", "-", "*Scroll", "Step" }));

    // Action 2 is Bottom of Screen and 5 is Step, counting the separator at 3.
    ticker->actions().at(2)->trigger();
    QCOMPARE(places.size(), 1);
    QCOMPARE(places.at(0).at(0).value<TickerPlace>(), TickerPlace::Bottom);
    ticker->actions().at(5)->trigger();
    QCOMPARE(motions.size(), 1);
    QCOMPARE(motions.at(0).at(0).value<TickerMotion>(), TickerMotion::Step);
    // What the program applies is what the menu ticks.
    menu.showTicker(TickerPlace::Top, TickerMotion::Scroll);
    QCOMPARE(entries(),
        QStringList({ "Off", "*Top of Screen", "Bottom of Screen", "-", "*Scroll", "Step" }));
}

void TestTickerStrip::choicesAsWritten_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<std::optional<TickerPlace>>("place");
    QTest::addColumn<std::optional<TickerMotion>>("motion");
    QTest::newRow("off") << "off" << std::optional(TickerPlace::Off)
                         << std::optional<TickerMotion>();
    // Parsing trims spaces and ignores case: " Top " reads as Top.
    QTest::newRow("top, in any case, spaces around")
        << " Top " << std::optional(TickerPlace::Top) << std::optional<TickerMotion>();
    QTest::newRow("bottom") << "bottom" << std::optional(TickerPlace::Bottom)
                            << std::optional<TickerMotion>();
    QTest::newRow("scroll") << "scroll" << std::optional<TickerPlace>()
                            << std::optional(TickerMotion::Scroll);
    QTest::newRow("step") << "STEP" << std::optional<TickerPlace>()
                          << std::optional(TickerMotion::Step);
    // An unknown word or an empty string gives neither a place nor a motion. No word here gives
    // both.
    QTest::newRow("neither") << "left" << std::optional<TickerPlace>()
                             << std::optional<TickerMotion>();
    QTest::newRow("empty") << "" << std::optional<TickerPlace>() << std::optional<TickerMotion>();
}

void TestTickerStrip::choicesAsWritten()
{
    QFETCH(QString, written);
    QFETCH(std::optional<TickerPlace>, place);
    QFETCH(std::optional<TickerMotion>, motion);
    QCOMPARE(Feed::tickerPlaceFrom(written), place);
    QCOMPARE(Feed::tickerMotionFrom(written), motion);
    // Written back as read, in lower case.
    if (place)
        QCOMPARE(Feed::tickerPlaceText(*place), written.trimmed().toLower());
    if (motion)
        QCOMPARE(Feed::tickerMotionText(*motion), written.trimmed().toLower());
}

STUMPTICKER_TEST_MAIN(TestTickerStrip)
#include "tst_tickerstrip.moc"

// The ticker strip's processor time: one minute of scrolling a screen-wide strip, then one
// minute of stepping, with a feed of 30 matches loaded. Run it on a screen 1920 px wide
// (scripts/bench runs it under Xvfb so) to measure the drawing and the copy to the display.

#include "feed/feedmodel.h"
#include "feed/userchoices.h"
#include "ui/tickerstrip.h"

#include "benchsupport.h"
#include "feedserver.h"
#include "testdata.h"

#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>

#include <cstdio>

using namespace Bench;

namespace {

// A shorter run, for a quick look, is asked for in seconds as the only argument.
int minuteMs = 60'000;

struct Figures
{
    double cpuMs = 0;
    double wallMs = 0;
    int frames = 0;
};

// A minute of the program's own loop with the strip shown, counting its paints.
Figures minuteOf(Ui::TickerStrip &strip, const FeedServer &server)
{
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    strip.installEventFilter(&counter);
    const double cpuBefore = processCpuMs() - server.cpuMs();
    const double wallBefore = monotonicMs();
    // The program's own loop, as it turns when nothing else runs.
    QEventLoop loop;
    QTimer::singleShot(minuteMs, &loop, &QEventLoop::quit);
    loop.exec();
    Figures figures { processCpuMs() - server.cpuMs() - cpuBefore, monotonicMs() - wallBefore,
        counter.paints };
    strip.removeEventFilter(&counter);
    return figures;
}

void reportMinute(const QString &title, const Figures &figures, double goalPercent)
{
    heading(title);
    const double percent = 100.0 * figures.cpuMs / figures.wallMs;
    report(QStringLiteral("frames painted"), figures.frames, "");
    report(QStringLiteral("process cpu"), figures.cpuMs, "ms");
    report(QStringLiteral("share of one core"), percent, "%",
        QStringLiteral("< %1 %").arg(goalPercent), verdict(percent < goalPercent));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc > 1)
        minuteMs = QByteArray(argv[1]).toInt() * 1000;
    FeedServer server;
    server.setBody(feedWithItems(30));
    Feed::FeedModel feed(Feed::FeedAddress(server.url()), nullptr);
    Feed::UserChoices choices;
    Ui::TickerStrip strip(feed, choices);
    if (!runUntil(
            &feed, &Feed::FeedModel::loaded, [&] { feed.refresh(); }, 20'000)
        || strip.entries().size() != 30)
        qFatal("the load failed");
    // The pointer is not over the strip: it would stop it.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().center());
    choices.setTickerPlace(Feed::TickerPlace::Bottom);
    waitUntil([&] { return strip.isScrolling(); }, 5000);
    const QString place = QStringLiteral("%1 x %2 px on %3, %4 Hz")
                              .arg(strip.width())
                              .arg(strip.height())
                              .arg(QGuiApplication::platformName())
                              .arg(strip.screen()->refreshRate());

    reportMinute(QStringLiteral("%1 s scrolling a strip of %2").arg(minuteMs / 1000).arg(place),
        minuteOf(strip, server), 1.0);
    choices.setTickerMotion(Feed::TickerMotion::Step);
    reportMinute(QStringLiteral("%1 s stepping the same strip").arg(minuteMs / 1000),
        minuteOf(strip, server), 0.1);
    return 0;
}

// Polite polling: the bytes a server sends to one window over 100 polls of a 30-item feed
// that changes every 10th poll, when the server gives validators (ETag, Last-Modified) that
// the window's conditional requests can name, and when it gives none; and the requests one
// window makes in an hour against a server that answers 503, with and without Retry-After,
// and against one that says how long its answer stays fresh (Cache-Control: max-age).
// The window loads through its own timers' handlers against a loopback server; the hour
// passes on a clock of the bench's own.

#include "app/application.h"
#include "app/program.h"
#include "feed/feedmodel.h"
#include "feed/feedshape.h"
#include "texts/texts.h"
#include "toolkit/label.h"
#include "ui/scorewindow.h"

#include "benchsupport.h"
#include "httptestserver.h"
#include "testdata.h"

#include <QApplication>

#include <algorithm>

using namespace Bench;

namespace {

constexpr int polls = 100;
constexpr int pollsPerChange = 10;
constexpr int items = 30;
constexpr int loadTimeoutMs = 20'000;

enum class Validator
{
    None,
    ETag,
    LastModified,
};

struct Run
{
    QString name;
    Validator validator;
    bool deflate;
};

struct Figures
{
    qint64 bytes = 0;
    int full = 0; // 200 answers
    int notModified = 0; // 304 answers
    std::vector<double> fullCpu; // window thread processor time of a poll answered 200
    std::vector<double> notModifiedCpu; // and of one answered 304
};

// The feed at its version'th change: the first match's score moves on.
QByteArray feedVersion(int version)
{
    QByteArray body = feedWithItems(items);
    body.insert(body.indexOf("</description></item>"), " +" + QByteArray::number(version));
    return body;
}

TestResponse responseFor(const Run &run, int version)
{
    TestResponse response;
    response.body = feedVersion(version);
    response.headers = { { "Content-Type", "application/rss+xml; charset=utf-8" } };
    if (run.deflate) {
        // qCompress gives a zlib stream after a 4-byte length: HTTP's "deflate".
        response.body = qCompress(response.body).mid(4);
        response.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("deflate")));
    }
    if (run.validator == Validator::ETag)
        response.headers.append(
            qMakePair(QByteArray("ETag"), "\"v" + QByteArray::number(version) + "\""));
    if (run.validator == Validator::LastModified)
        response.headers.append(qMakePair(QByteArray("Last-Modified"),
            "Sun, 13 Dec 2026 10:" + QByteArray::number(10 + version) + ":00 GMT"));
    response.answersConditions = true;
    return response;
}

Figures measure(const Run &run)
{
    HttpTestServer server;
    App::Program program(server.url(feedPath), QUrl(QStringLiteral("http://127.0.0.1:1/")));
    Ui::ScoreWindow &form = program.window();
    form.loadAndShow();
    Figures figures;
    for (int poll = 0; poll < polls; ++poll) {
        if (poll % pollsPerChange == 0)
            server.setResponse(feedPath, responseFor(run, poll / pollsPerChange));
        // The first poll is the start-up load, the others the refresh ticks.
        const auto tick = poll == 0 ? &App::Program::onStartupTimer : &App::Program::onRefreshTimer;
        const double cpu0 = threadCpuMs();
        if (!runUntil(
                &form, &Ui::ScoreWindow::loadFinished, [&] { (program.*tick)(); }, loadTimeoutMs))
            qFatal("a poll did not finish");
        const double cpu = threadCpuMs() - cpu0;
        const QString details = form.controls().scoreDetails->caption();
        if (form.controls().progressLine->caption() != Texts::doneBanner
            || !details.endsWith(" +" + QString::number(poll / pollsPerChange)))
            qFatal("poll %d does not show the feed's version: %s", poll, qPrintable(details));
        const bool full = server.statuses(feedPath).back() == 200;
        (full ? figures.fullCpu : figures.notModifiedCpu).push_back(cpu);
    }
    const QList<int> statuses = server.statuses(feedPath);
    figures.full = int(std::count(statuses.cbegin(), statuses.cend(), 200));
    figures.notModified = int(std::count(statuses.cbegin(), statuses.cend(), 304));
    figures.bytes = server.bytesSent();
    return figures;
}

// Requests in an hour against a server answering every one 503, with retryAfter (none when
// null): the start-up load at 1 s, then a refresh tick every 30 s, on the window's clock.
int requestsInAnHour(const QByteArray &retryAfter)
{
    HttpTestServer server;
    TestResponse busy;
    busy.status = 503;
    busy.body = "busy";
    if (!retryAfter.isNull())
        busy.headers = { { "Retry-After", retryAfter } };
    server.setResponse(feedPath, busy);
    const QDateTime start = QDateTime::currentDateTimeUtc();
    QDateTime now = start;
    App::Program program(server.url(feedPath), QUrl(QStringLiteral("http://127.0.0.1:1/")));
    Ui::ScoreWindow &form = program.window();
    program.setClock([&now] { return now; });
    form.loadAndShow();
    const auto at = [&](int second, void (App::Program::*handler)()) {
        now = start.addSecs(second);
        (program.*handler)();
        if (!waitUntil([&] { return !form.isLoading(); }, loadTimeoutMs))
            qFatal("a poll did not finish");
    };
    at(Texts::startDelayMs / 1000, &App::Program::onStartupTimer);
    for (int second = Texts::refreshSeconds; second < 3600; second += Texts::refreshSeconds)
        at(second, &App::Program::onRefreshTimer);
    return server.totalRequests();
}

// Requests in an hour of the feed model's refreshes (at 1 s, then every 30 s, on its own
// clock) against a server whose every answer carries this Cache-Control (none when null).
int requestsInAnHourFresh(const QByteArray &cacheControl)
{
    HttpTestServer server;
    TestResponse response;
    response.body = feedWithItems(items);
    response.headers = { { "Content-Type", "application/rss+xml" } };
    if (!cacheControl.isNull())
        response.headers.append(qMakePair(QByteArray("Cache-Control"), cacheControl));
    server.setResponse(feedPath, response);
    const QDateTime start = QDateTime::currentDateTimeUtc();
    QDateTime now = start;
    Feed::FeedModel model(Feed::FeedAddress(), nullptr);
    model.setClock([&now] { return now; });
    const auto at = [&](int second) {
        now = start.addSecs(second);
        model.refresh();
        if (!waitUntil([&] { return !model.isLoading(); }, loadTimeoutMs))
            qFatal("a poll did not finish");
    };
    model.refresh();
    model.setFeedAddresses({ server.url(feedPath) });
    if (!waitUntil([&] { return !model.isLoading(); }, loadTimeoutMs))
        qFatal("the first poll did not finish");
    for (int second = Texts::refreshSeconds; second < 3600; second += Texts::refreshSeconds)
        at(second);
    return server.totalRequests();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    App::configure(application);

    const std::vector<Run> runs {
        { QStringLiteral("no validators (every poll a full download)"), Validator::None, false },
        { QStringLiteral("ETag, If-None-Match"), Validator::ETag, false },
        { QStringLiteral("Last-Modified, If-Modified-Since"), Validator::LastModified, false },
        { QStringLiteral("no validators, deflate"), Validator::None, true },
        { QStringLiteral("ETag, deflate"), Validator::ETag, true },
    };
    heading(QStringLiteral("Polling: %1 polls of %2 items (%3 bytes), a change every %4th, "
                           "bytes the server sent")
                .arg(polls)
                .arg(items)
                .arg(feedVersion(0).size())
                .arg(pollsPerChange));
    double unconditional = 0;
    for (const Run &run : runs) {
        const Figures f = measure(run);
        if (run.validator == Validator::None)
            unconditional = double(f.bytes);
        report(run.name, double(f.bytes) / 1000, "kB");
        report(QStringLiteral("  answered 200 (full body)"), f.full, "polls");
        report(QStringLiteral("  answered 304 (no body)"), f.notModified, "polls");
        report(QStringLiteral("  share of the same run without validators"),
            double(f.bytes) / unconditional, "x");
        // A million windows polling every 30 seconds: bytes a poll, times a million, a 30th.
        report(QStringLiteral("  a million windows, every 30 s"), double(f.bytes) / polls / 30,
            "MB/s");
        report(QStringLiteral("  window thread cpu, poll answered 200 (median)"), median(f.fullCpu),
            "ms");
        if (!f.notModifiedCpu.empty())
            report(QStringLiteral("  window thread cpu, poll answered 304 (median)"),
                median(f.notModifiedCpu), "ms");
    }

    heading(
        QStringLiteral("Polling a server that answers 503 for an hour (the window's own clock)"));
    report(QStringLiteral("requests, no Retry-After"), requestsInAnHour({}), "requests");
    const int waiting = requestsInAnHour("600");
    report(QStringLiteral("requests, Retry-After: 600"), waiting, "requests",
        QStringLiteral("6 or 7"), verdict(waiting == 6 || waiting == 7));

    heading(QStringLiteral("Polling a server that says how long its answer stays fresh, for an "
                           "hour (the feed model's own clock)"));
    report(QStringLiteral("requests, no Cache-Control"), requestsInAnHourFresh({}), "requests");
    const int fresh = requestsInAnHourFresh("max-age=120");
    report(QStringLiteral("requests, Cache-Control: max-age=120"), fresh, "requests",
        QStringLiteral("30"), verdict(fresh == 30));
    return 0;
}

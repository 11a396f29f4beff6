/*
 * Runs one HTTP GET at a time through a QNetworkAccessManager. get() resets the per-fetch state
 * and starts the deadline, send() builds each request with conditional headers from what was kept,
 * readAvailable() collects the body under the size cap, and complete() either passes the reply to
 * redirect(), which sends again, or to answer(), which decides the result. Every completed or
 * failed fetch goes through finish(), directly or through fail(), which emits finished(); abort()
 * stops a fetch without emitting. Across fetches the object keeps per-address validators and
 * bodies, permanent moves, freshness times and the shared server waits.
 */
#include "net/httpfetch.h"

#include "buildconfig.h"
#include "net/freshness.h"
#include "net/netlog.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <utility>

namespace Net {

namespace {

bool isRedirect(int status)
{
    // 300 and 304 are not among these, so they reach answer().
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool isWeb(const QUrl &url)
{
    // A relative target, one with another scheme, or one with no host is refused.
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https")
        && !url.host().isEmpty();
}

QString duration(int ms)
{
    // 15000 gives "15 s"; 1500 gives "1500 ms".
    return ms % 1000 == 0 ? QStringLiteral("%1 s").arg(ms / 1000) : QStringLiteral("%1 ms").arg(ms);
}

} // namespace

HttpFetch::HttpFetch(QObject *parent, FetchLimits limits)
    : QObject(parent)
    , m_limits(limits)
    , m_network(new QNetworkAccessManager(this))
    , m_clock([] { return QDateTime::currentDateTimeUtc(); })
{
    // One deadline covers the whole fetch: get() starts it and send() does not restart it, so
    // redirects share the same time budget.
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        fail(QStringLiteral("no complete answer within %1").arg(duration(m_limits.timeoutMs)));
    });
}

HttpFetch::~HttpFetch()
{
    // abort() disconnects the reply before aborting it, so none of its signals reach this object
    // once it is gone.
    abort();
}

QUrl HttpFetch::addressFor(const QUrl &address) const
{
    // A chain of moves is followed as far as a fetch would follow redirects; a loop of moves
    // thus ends, and the fetch then fails on its redirects as it would have anyway.
    QUrl url = address;
    // At most maxRedirects + 1 lookups; with the default of 3, a loop a→b→a stops after four steps
    // on whichever address it has reached.
    for (int step = 0; step <= m_limits.maxRedirects; ++step) {
        const auto move = m_moves.constFind(url);
        if (move == m_moves.constEnd())
            break;
        url = *move;
    }
    return url;
}

std::optional<QDateTime> HttpFetch::waitUntil(const QUrl &address) const
{
    // The wait is looked up for the address this fetch would actually ask first, after the moves.
    const QDateTime until = m_waits->until(addressFor(address));
    // With a leeway of 2000 ms, a wait that ends 1500 ms from now already counts as over.
    if (!until.isValid() || m_clock().msecsTo(until) < m_limits.waits.leeway.count())
        return std::nullopt;
    return until;
}

std::optional<QDateTime> HttpFetch::freshUntil(const QUrl &address) const
{
    // Keyed by the address as given to get(), not after moves, matching what noteFreshness()
    // inserts.
    const QDateTime until = m_fresh.value(address);
    // The same leeway as a wait's: the answer's arrival comes a moment after the tick that
    // asked, and a lifetime of whole ticks would otherwise hold back one tick more.
    if (!until.isValid() || m_clock().msecsTo(until) < m_limits.waits.leeway.count())
        return std::nullopt;
    return until;
}

void HttpFetch::get(const QUrl &address)
{
    // Any fetch still running is dropped without a finished() for it.
    abort();
    m_address = address;
    m_redirects = 0;
    m_report = FetchReport();
    m_report.address = address;
    // The elapsed timer and the deadline start only here; the sends that follow redirects reuse
    // them.
    m_elapsed.start();
    m_deadline.start(m_limits.timeoutMs);
    send(addressFor(address));
}

void HttpFetch::send(const QUrl &url)
{
    // Whatever a redirect hop sent as its body is dropped.
    m_body.clear();
    m_current = url;
    QNetworkRequest request(url);
    // Redirects are ours to follow: each hop's status decides what is remembered of it.
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Qt's own cache is bypassed; the conditional headers below do the revalidation instead.
    request.setAttribute(
        QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader,
        QStringLiteral("Stumpticker/") + QString::fromLatin1(BuildConfig::version));
    request.setRawHeader(
        "Accept", "application/rss+xml, application/xml;q=0.9, text/xml;q=0.9, */*;q=0.5");
    // Accept-Encoding is left to Qt, which then also undoes the compression.
    m_conditional = false;
    // Looked up by m_address rather than url, so a moved or redirected request still carries the
    // validators of that address's last 200.
    if (const auto known = m_known.constFind(m_address); known != m_known.constEnd()) {
        if (!known->etag.isEmpty())
            request.setRawHeader("If-None-Match", known->etag);
        if (!known->lastModified.isEmpty())
            request.setRawHeader("If-Modified-Since", known->lastModified);
        // An entry is only kept when it has at least one validator, so at least one header was
        // set; this flag lets answer() accept a 304.
        m_conditional = true;
    }
    // Our own size cap guards decompression; Qt's ratio check would refuse good feeds.
    request.setDecompressedSafetyCheckThreshold(m_limits.maxBodyBytes);

    // m_reply is replaced here; get() and redirect() have already let go of the previous reply.
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpFetch::readAvailable);
    connect(m_reply, &QNetworkReply::finished, this, &HttpFetch::complete);
}

void HttpFetch::abort()
{
    m_deadline.stop();
    // The reply is detached first, so the finished signal that abort() may emit never reaches
    // complete().
    if (QNetworkReply *reply = detachReply())
        reply->abort();
}

QNetworkReply *HttpFetch::detachReply()
{
    QNetworkReply *reply = m_reply;
    m_reply.clear();
    if (reply) {
        // Deletion is deferred because this can run inside one of the reply's own signals.
        reply->disconnect(this);
        reply->deleteLater();
    }
    return reply;
}

void HttpFetch::readAvailable()
{
    if (!m_reply)
        return;
    // Read as it arrives and count what the body really holds, whatever Content-Length says.
    const qint64 available = m_reply->bytesAvailable();
    // With the 8 MiB cap, a body that reaches exactly 8 MiB passes; one byte more fails the fetch.
    if (m_body.size() + available > m_limits.maxBodyBytes) {
        fail(
            QStringLiteral("body larger than the size cap of %1 bytes").arg(m_limits.maxBodyBytes));
        return;
    }
    if (m_body.isEmpty()) {
        // Room for the announced length at once (never past the cap), so a long feed is
        // not copied again each time the buffer grows; a wrong announcement only costs room.
        const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > 0 && announced <= m_limits.maxBodyBytes)
            m_body.reserve(announced);
    }
    // Straight into the body: no buffer in between.
    const qsizetype had = m_body.size();
    m_body.resize(had + available);
    const qint64 read = m_reply->read(m_body.data() + had, available);
    // Shrinks to what read() actually returned; a negative result leaves the body as it was
    // before.
    m_body.resize(had + std::max<qint64>(read, 0));
}

void HttpFetch::complete()
{
    if (!m_reply)
        return;
    // Takes in whatever arrived with the final signal, then checks m_reply again because that read
    // may have failed the fetch.
    readAvailable();
    if (!m_reply)
        return; // the last read passed the cap
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A redirect status without a target goes to answer(), which treats it as a failure because
    // its status is 300 or above.
    if (isRedirect(status)
        && m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid()) {
        redirect(*m_reply, status);
        return;
    }
    const std::optional<ServedBody> body = answer(*m_reply);
    finish(body);
}

void HttpFetch::redirect(const QNetworkReply &reply, int status)
{
    // Resolved against the current hop, so a relative target such as "/feed" keeps its scheme and
    // host.
    const QUrl target
        = m_current.resolved(reply.attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
    // Counts hops: with maxRedirects at 3, the fourth redirect fails.
    if (++m_redirects > m_limits.maxRedirects) {
        fail(QStringLiteral("more than %1 redirects").arg(m_limits.maxRedirects));
        return;
    }
    // http to https is allowed; https to http is refused.
    if (!isWeb(target) || (m_current.scheme() == u"https" && target.scheme() == u"http")) {
        fail(QStringLiteral("redirect from %1 to %2 refused")
                 .arg(loggedAddress(m_current), loggedAddress(target)));
        return;
    }
    // Only the permanent statuses are remembered, and a move to the same address would add
    // nothing.
    if ((status == 301 || status == 308) && target != m_current) {
        m_moves.insert(m_current, target);
        qCInfo(netLog).noquote() << QStringLiteral("%1: moved permanently to %2; asked there "
                                                   "from now on")
                                        .arg(loggedAddress(m_current), loggedAddress(target));
    }
    // The target itself may have moved before.
    const QUrl next = addressFor(target);
    // A server that is in a Retry-After wait is not asked; the report carries the wait's end for
    // the caller.
    if (const std::optional<QDateTime> until = waitUntil(next)) {
        m_report.retryAt = until;
        fail(QStringLiteral("redirected to %1, whose server asked to wait until %2")
                 .arg(loggedAddress(next), until->toString(Qt::ISODate)));
        return;
    }
    // The old reply is released before send() replaces m_reply.
    detachReply();
    send(next);
}

std::optional<ServedBody> HttpFetch::answer(const QNetworkReply &reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // For a 304 this counts the network body that came, not the kept body that is handed on.
    m_report.status = status;
    m_report.bytes = m_body.size();
    // The wait is stored under the current hop's address and shared through m_waits.
    if (status == 429 || status == 503) {
        if (const std::optional<QDateTime> until
            = retryTime(reply.rawHeader("Retry-After"), m_clock(), m_limits.waits)) {
            m_waits->wait(m_current, *until);
            m_report.retryAt = until;
        }
    }
    m_report.gone = status == 410;
    // Cleared for every outcome; only noteFreshness() on a 200 or 304 sets it again.
    m_fresh.remove(m_address);
    // A trailing space is trimmed when the reason phrase is empty: "HTTP 404 " becomes "HTTP 404".
    if (status >= 300 && status != 304) {
        QString reason
            = QStringLiteral("HTTP %1 %2")
                  .arg(status)
                  .arg(reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
        if (m_report.retryAt)
            reason += QStringLiteral(", Retry-After: ")
                + QString::fromLatin1(reply.rawHeader("Retry-After"));
        m_report.failure = reason.trimmed();
        return std::nullopt;
    }
    if (reply.error() != QNetworkReply::NoError) {
        // Qt's text, less the empty detail some of them end with ("Decompression failed: ").
        QString text = reply.errorString().trimmed();
        // "Decompression failed: " becomes "Decompression failed".
        while (text.endsWith(u':'))
            text.chop(1);
        // Some of Qt's texts name the address, password and all; the report is for the log.
        if (!m_current.password().isEmpty())
            text.replace(m_current.toString(), loggedAddress(m_current));
        m_report.failure = text;
        return std::nullopt;
    }
    if (status == 304) {
        if (!m_conditional) {
            m_report.failure = QStringLiteral("HTTP 304 to a request that named no condition");
            return std::nullopt;
        }
        m_report.notModified = true;
        // m_conditional implies an entry exists; its validators stay in m_known unchanged.
        const KnownAnswer kept = m_known.value(m_address);
        // Passing the kept answer lets a 304 that sends no Cache-Control or Expires renew
        // freshness from the 200's headers.
        noteFreshness(reply, &kept);
        return kept.body;
    }
    // A 1xx as the final status counts as a failure.
    if (status < 200) {
        m_report.failure = QStringLiteral("HTTP %1").arg(status);
        return std::nullopt;
    }
    // m_body is moved out and left empty.
    ServedBody body { std::exchange(m_body, {}), reply.rawHeader("Content-Type"), m_current };
    KnownAnswer known { reply.rawHeader("ETag"), reply.rawHeader("Last-Modified"), body,
        reply.rawHeader("Cache-Control"), reply.rawHeader("Expires") };
    // Only a 200 notes freshness; other 2xx statuses, such as 204, do not.
    if (status == 200)
        noteFreshness(reply, nullptr);
    // Kept only for a 200 with at least one validator; any other success, or a 200 without
    // validators, drops what was kept, so the next request is unconditional.
    if (status == 200 && !(known.etag.isEmpty() && known.lastModified.isEmpty()))
        m_known.insert(m_address, std::move(known));
    else
        m_known.remove(m_address);
    return body;
}

void HttpFetch::noteFreshness(const QNetworkReply &reply, const KnownAnswer *kept)
{
    // The kept headers are used only when the reply sends neither one; if it sends either, both
    // values come from the reply.
    const bool saysNothing = !reply.hasRawHeader("Cache-Control") && !reply.hasRawHeader("Expires");
    const QByteArray cacheControl
        = saysNothing && kept ? kept->cacheControl : reply.rawHeader("Cache-Control");
    const QByteArray expires = saysNothing && kept ? kept->expires : reply.rawHeader("Expires");
    const QByteArray date = reply.rawHeader("Date");
    const QByteArray age = reply.rawHeader("Age");
    const QDateTime now = m_clock();
    const std::optional<std::chrono::seconds> lifetime
        = freshFor({ cacheControl, expires, date, age }, now, m_limits.longestFresh);
    if (!lifetime)
        return;
    // Counted from now, when the answer arrived: max-age 300 with an Age of 60 gives now plus 240
    // s.
    const QDateTime until = now.addSecs(lifetime->count());
    m_fresh.insert(m_address, until);
    m_report.freshUntil = until;
}

void HttpFetch::fail(const QString &reason)
{
    // The reply may still be there, for example on a timeout or an over-size body, and its status
    // is then reported.
    if (m_reply)
        m_report.status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_report.failure = reason;
    // A failed fetch leaves no freshness for the address.
    m_fresh.remove(m_address);
    abort();
    finish(std::nullopt);
}

void HttpFetch::finish(const std::optional<ServedBody> &body)
{
    // Stopping and detaching again do nothing when fail() has already done them.
    m_deadline.stop();
    detachReply();
    m_body = {};
    m_report.elapsedMs = m_elapsed.elapsed();
    const FetchReport &r = m_report;
    if (!body)
        qCInfo(netLog).noquote() << QStringLiteral("%1: failed after %2 ms: %3")
                                        .arg(loggedAddress(r.address))
                                        .arg(r.elapsedMs)
                                        .arg(r.failure);
    else if (r.notModified)
        qCInfo(netLog).noquote() << QStringLiteral(
            "%1: HTTP 304 Not Modified in %2 ms; the kept body of %3 bytes "
            "is read again")
                                        .arg(loggedAddress(r.address))
                                        .arg(r.elapsedMs)
                                        .arg(body->bytes.size());
    else
        qCInfo(netLog).noquote() << QStringLiteral("%1: HTTP %2, %3 bytes in %4 ms")
                                        .arg(loggedAddress(r.address))
                                        .arg(r.status)
                                        .arg(r.bytes)
                                        .arg(r.elapsedMs);
    // On failure an empty ServedBody is emitted with ok false; the report holds the reason.
    emit finished(body.value_or(ServedBody()), body.has_value(), m_report);
}

} // namespace Net

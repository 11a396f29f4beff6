#include "net/httpfetch.h"

#include "buildconfig.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <utility>

namespace Net {

HttpFetch::HttpFetch(QObject *parent, FetchLimits limits)
    : QObject(parent)
    , m_limits(limits)
    , m_network(new QNetworkAccessManager(this))
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &HttpFetch::fail);
}

HttpFetch::~HttpFetch()
{
    abort();
}

void HttpFetch::get(const QUrl &address)
{
    abort();
    m_body.clear();
    m_address = address;

    QNetworkRequest request(address);
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(m_limits.maxRedirects);
    request.setAttribute(
        QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader,
        QStringLiteral("Stumpticker/") + QString::fromLatin1(BuildConfig::version));
    request.setRawHeader(
        "Accept", "application/rss+xml, application/xml;q=0.9, text/xml;q=0.9, */*;q=0.5");
    // Accept-Encoding is left to Qt, which then also undoes the compression.
    m_conditional = false;
    if (const auto known = m_known.constFind(address); known != m_known.constEnd()) {
        if (!known->etag.isEmpty())
            request.setRawHeader("If-None-Match", known->etag);
        if (!known->lastModified.isEmpty())
            request.setRawHeader("If-Modified-Since", known->lastModified);
        m_conditional = true;
    }
    // Our own size cap guards decompression; Qt's ratio check would refuse good feeds.
    request.setDecompressedSafetyCheckThreshold(m_limits.maxBodyBytes);

    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpFetch::readAvailable);
    connect(m_reply, &QNetworkReply::finished, this, &HttpFetch::complete);
    m_deadline.start(m_limits.timeoutMs);
}

void HttpFetch::abort()
{
    if (QNetworkReply *reply = detachReply())
        reply->abort();
}

QNetworkReply *HttpFetch::detachReply()
{
    m_deadline.stop();
    QNetworkReply *reply = m_reply;
    m_reply.clear();
    if (reply) {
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
    if (m_body.size() + available > m_limits.maxBodyBytes) {
        fail();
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
    m_body.resize(had + std::max<qint64>(read, 0));
}

void HttpFetch::complete()
{
    if (!m_reply)
        return;
    readAvailable();
    if (!m_reply)
        return; // the last read passed the cap
    const std::optional<ServedBody> body = answer(*m_reply);
    detachReply();
    m_body = {};
    emit finished(body.value_or(ServedBody()), body.has_value());
}

std::optional<ServedBody> HttpFetch::answer(const QNetworkReply &reply)
{
    if (reply.error() != QNetworkReply::NoError)
        return std::nullopt;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 304) {
        if (!m_conditional)
            return std::nullopt;
        return m_known.value(m_address).body;
    }
    if (status < 200 || status >= 300)
        return std::nullopt;
    ServedBody body { std::exchange(m_body, {}), reply.rawHeader("Content-Type") };
    KnownAnswer known { reply.rawHeader("ETag"), reply.rawHeader("Last-Modified"), body };
    if (status == 200 && !(known.etag.isEmpty() && known.lastModified.isEmpty()))
        m_known.insert(m_address, std::move(known));
    else
        m_known.remove(m_address);
    return body;
}

void HttpFetch::fail()
{
    abort();
    m_body = {};
    emit finished({}, false);
}

} // namespace Net

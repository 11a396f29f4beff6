#include "httptestserver.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

HttpTestServer::HttpTestServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &HttpTestServer::accept);
    // Listens on a port the system chooses; a test cannot run without it, so failure is fatal.
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("test server cannot listen on 127.0.0.1");
    // Kept so resumeListening can bind the same port again and earlier URLs stay valid.
    m_port = m_server.serverPort();
}

void HttpTestServer::stopListening()
{
    m_server.close();
}

bool HttpTestServer::resumeListening()
{
    // Already listening counts as success; otherwise rebinding can fail if something else took the
    // port meanwhile.
    return m_server.isListening() || m_server.listen(QHostAddress::LocalHost, m_port);
}

QUrl HttpTestServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

void HttpTestServer::setResponse(const QString &path, const TestResponse &response)
{
    // Replaces any earlier answer for path; it applies from the next request on.
    m_responses.insert(path, response);
}

void HttpTestServer::serve(
    const QString &path, const QByteArray &body, int status, const QByteArray &contentType)
{
    TestResponse response = TestResponse::whole(body, status);
    response.headers = { { "Content-Type", contentType } };
    setResponse(path, response);
}

void HttpTestServer::redirect(const QString &path, const QUrl &to, int status)
{
    TestResponse response;
    response.status = status;
    // No body, so the answer carries Content-Length: 0.
    response.headers = { { "Location", to.toEncoded() } };
    setResponse(path, response);
}

int HttpTestServer::totalRequests() const
{
    int total = 0;
    for (const int count : m_requests)
        total += count;
    return total;
}

int HttpTestServer::openConnections() const
{
    int open = 0;
    // Only accepted sockets are children of the server, and disconnected ones are deleted later,
    // so this counts client connections still connected.
    for (const QTcpSocket *socket : findChildren<QTcpSocket *>()) {
        if (socket->state() == QAbstractSocket::ConnectedState)
            ++open;
    }
    return open;
}

void HttpTestServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // Reparenting lets openConnections find the socket and ties its lifetime to the server.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Drops any partial request so the buffer map does not keep a dangling key.
            m_pending.remove(socket);
            socket->deleteLater();
        });
    }
}

void HttpTestServer::readRequest(QTcpSocket *socket)
{
    // The first read on a socket creates its empty buffer.
    QByteArray &buffer = m_pending[socket];
    buffer += socket->readAll();
    // Waits for the whole header block; a request body is never read.
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    // Lines end in \r\n; splitting on \n leaves a trailing \r that trimmed() removes below.
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    buffer.remove(0, end + 4);
    const QList<QByteArray> requestLine = lines.front().trimmed().split(' ');
    // The second word of the request line is the target as sent, query and percent-encoding
    // included. For example, "GET /live.xml?team=Sri%20Lanka HTTP/1.1" yields
    // "/live.xml?team=Sri%20Lanka", so setResponse must use the encoded form.
    const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine.at(1)) : "/";
    QList<QPair<QByteArray, QByteArray>> headers;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        // A colon at 0 or none means no header name, and the line is skipped.
        if (colon > 0)
            headers.append(
                { lines.at(i).left(colon).trimmed(), lines.at(i).mid(colon + 1).trimmed() });
    }
    // Only the latest request's headers are kept per path.
    m_requestHeaders.insert(path, headers);
    ++m_requests[path];
    m_requestTimes[path].append(m_clock());
    answer(socket, path);
}

// The value of the header name among headers (names compare without case); empty without one.
static QByteArray headerValue(
    const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &name)
{
    // The first header with a matching name wins.
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QByteArray HttpTestServer::requestHeader(const QString &path, const QByteArray &name) const
{
    return headerValue(m_requestHeaders.value(path), name);
}

bool HttpTestServer::notModified(const QString &path, const TestResponse &response) const
{
    if (!response.answersConditions)
        return false;
    const QByteArray etag = headerValue(response.headers, "ETag");
    const QByteArray lastModified = headerValue(response.headers, "Last-Modified");
    const QByteArray ifNoneMatch = requestHeader(path, "If-None-Match");
    // If-None-Match takes precedence: when present, If-Modified-Since is never consulted. "*"
    // matches only when the response has an ETag.
    if (!ifNoneMatch.isEmpty()) {
        for (const QByteArray &tag : ifNoneMatch.split(',')) {
            if (!etag.isEmpty() && (tag.trimmed() == etag || tag.trimmed() == "*"))
                return true;
        }
        return false;
    }
    const QByteArray ifModifiedSince = requestHeader(path, "If-Modified-Since");
    // This is an exact byte comparison of the two dates, not a date order.
    return !ifModifiedSince.isEmpty() && ifModifiedSince == lastModified;
}

static QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 304:
        return "Not Modified";
    case 307:
        return "Temporary Redirect";
    case 308:
        return "Permanent Redirect";
    case 404:
        return "Not Found";
    case 410:
        return "Gone";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        // Any status not listed gets the generic phrase "Status".
        return "Status";
    }
}

void HttpTestServer::answer(QTcpSocket *socket, const QString &path)
{
    const auto found = m_responses.constFind(path);
    TestResponse response;
    // A path with no answer set gets 404 with a body and no headers.
    if (found == m_responses.constEnd()) {
        response.status = 404;
        response.body = "no such path";
    } else {
        response = *found;
    }
    // The request was already counted, but nothing is written and the connection stays open until
    // the client closes it.
    if (response.delivery == TestResponse::Delivery::Silent)
        return;
    // A 304 is always sent whole, with no body and no Content-Length, and it is what statuses()
    // records.
    if (notModified(path, response)) {
        response.status = 304;
        response.body.clear();
        response.generatedBodySize = 0;
        response.sendContentLength = false;
        response.delivery = TestResponse::Delivery::Whole;
    }
    m_statuses[path].append(response.status);

    // A generated size overrides any stored body.
    const qint64 bodySize
        = response.generatedBodySize > 0 ? response.generatedBodySize : response.body.size();
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
        + reasonPhrase(response.status) + "\r\n";
    for (const auto &[name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    // Chunked answers never carry Content-Length; other answers carry it unless sendContentLength
    // is off.
    if (response.delivery == TestResponse::Delivery::Chunked)
        head += "Transfer-Encoding: chunked\r\n";
    else if (response.sendContentLength)
        head += "Content-Length: " + QByteArray::number(bodySize) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    m_bytesSent += head.size();

    switch (response.delivery) {
    case TestResponse::Delivery::Whole:
        // writeGenerated closes the connection itself once every block is written.
        if (response.generatedBodySize > 0) {
            writeGenerated(socket, response.generatedBodySize);
            return;
        }
        socket->write(response.body);
        m_bytesSent += response.body.size();
        socket->disconnectFromHost();
        return;
    case TestResponse::Delivery::Chunked: {
        QByteArray chunked;
        // Pieces are 1000 bytes with hex sizes. For example, a 2500-byte body goes as 3e8, 3e8 and
        // 1f4, then the 0 terminator.
        for (qsizetype at = 0; at < response.body.size(); at += 1000) {
            const QByteArray part = response.body.mid(at, 1000);
            chunked += QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
        }
        chunked += "0\r\n\r\n";
        socket->write(chunked);
        m_bytesSent += chunked.size();
        socket->disconnectFromHost();
        return;
    }
    case TestResponse::Delivery::CutOff:
        // The head promised the full length, so the client sees an early close. For example, a
        // 1001-byte body sends 500 bytes.
        socket->write(response.body.left(response.body.size() / 2));
        m_bytesSent += response.body.size() / 2;
        socket->disconnectFromHost();
        return;
    case TestResponse::Delivery::Trickle:
        trickle(socket, response.body, 0, response.trickleIntervalMs);
        return;
    // Never reached, since Silent returned before anything was written.
    case TestResponse::Delivery::Silent:
        return;
    }
}

void HttpTestServer::writeGenerated(QTcpSocket *socket, qint64 remaining)
{
    // Keeps a few blocks in flight and writes more as the client reads, so a huge body costs
    // the test no memory and stops as soon as the client hangs up.
    static const QByteArray block(64 * 1024, 'x');
    QPointer<QTcpSocket> guarded(socket);
    // Shared so each bytesWritten call continues from the same remaining count.
    auto pump = std::make_shared<qint64>(remaining);
    auto writeMore = [this, guarded, pump] {
        if (!guarded)
            return;
        // Keeps under four blocks (256 KiB) queued, refilling as the client reads.
        while (*pump > 0 && guarded->bytesToWrite() < 4 * block.size()) {
            const qint64 size = std::min<qint64>(*pump, block.size());
            guarded->write(block.constData(), size);
            m_bytesSent += size;
            *pump -= size;
        }
        // Closes only when nothing is left to produce and nothing is queued.
        if (*pump == 0 && guarded->bytesToWrite() == 0)
            guarded->disconnectFromHost();
    };
    // Each bytesWritten signal refills the queue, for as long as the socket lives.
    connect(socket, &QTcpSocket::bytesWritten, this, writeMore);
    writeMore();
}

void HttpTestServer::trickle(
    QTcpSocket *socket, QByteArray body, qsizetype position, int intervalMs)
{
    // Guards against the socket being deleted before a later timer tick.
    QPointer<QTcpSocket> guarded(socket);
    // Past the last byte the connection closes; an empty body closes at once.
    if (position >= body.size()) {
        socket->disconnectFromHost();
        return;
    }
    socket->write(body.mid(position, 1));
    ++m_bytesSent;
    QTimer::singleShot(intervalMs, this, [=, this] {
        // Stops without closing once the client has disconnected or the socket is gone.
        if (guarded && guarded->state() == QAbstractSocket::ConnectedState)
            trickle(guarded, body, position + 1, intervalMs);
    });
}

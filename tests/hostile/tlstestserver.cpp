#include "tlstestserver.h"

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QStandardPaths>

TlsTestServer::TlsTestServer(QObject *parent)
    : QObject(parent)
{
    if (!QSslSocket::supportsSsl()) {
        m_unavailable = QStringLiteral("Qt has no TLS backend here");
        return;
    }
    // makeCertificate has already stored the reason; the server is then never started.
    if (!makeCertificate())
        return;
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, &TlsTestServer::accept);
    // No port is given, so the system picks a free one, and url() reads it back.
    if (!m_server.listen(QHostAddress::LocalHost))
        m_unavailable = QStringLiteral("cannot listen on 127.0.0.1");
}

bool TlsTestServer::makeCertificate()
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty() || !m_dir.isValid()) {
        m_unavailable = QStringLiteral("no openssl command");
        return false;
    }
    const QString keyPath = m_dir.filePath(QStringLiteral("key.pem"));
    const QString certificatePath = m_dir.filePath(QStringLiteral("cert.pem"));
    QProcess process;
    process.start(openssl,
        { "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
            "-keyout", keyPath, "-out", certificatePath, "-days", "1", "-subj", "/CN=127.0.0.1",
            "-addext", "subjectAltName=IP:127.0.0.1" });
    if (!process.waitForFinished(20'000) || process.exitCode() != 0) {
        m_unavailable = QStringLiteral("openssl could not make a certificate: ")
            + QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    QFile keyFile(keyPath);
    QFile certificateFile(certificatePath);
    if (!keyFile.open(QIODevice::ReadOnly) || !certificateFile.open(QIODevice::ReadOnly)) {
        m_unavailable = QStringLiteral("cannot read the new certificate");
        return false;
    }
    const QSslKey key(&keyFile, QSsl::Ec);
    m_certificate = QSslCertificate(&certificateFile);
    if (key.isNull() || m_certificate.isNull()) {
        m_unavailable = QStringLiteral("Qt cannot read the new certificate");
        return false;
    }
    // Starts from the process defaults. VerifyNone means the server never asks clients for a
    // certificate of their own.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(m_certificate);
    configuration.setPrivateKey(key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(configuration);
    return true;
}

void TlsTestServer::trustInThisProcess() const
{
    // Sockets created after this call start from the changed default, so it must come before the
    // clients connect.
    QSslConfiguration defaults = QSslConfiguration::defaultConfiguration();
    defaults.addCaCertificate(m_certificate);
    QSslConfiguration::setDefaultConfiguration(defaults);
}

QUrl TlsTestServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

void TlsTestServer::serve(const QString &path, const QByteArray &body)
{
    // Only the status line and headers are stored; answer() adds Connection: close and the blank
    // line. Serving the same path again replaces its earlier answer.
    m_answers.insert(path,
        { "HTTP/1.1 200 OK\r\nContent-Type: application/rss+xml\r\nContent-Length: "
                + QByteArray::number(body.size()) + "\r\n",
            body });
}

void TlsTestServer::redirect(const QString &path, const QUrl &to)
{
    m_answers.insert(path,
        { "HTTP/1.1 302 Found\r\nLocation: " + to.toEncoded() + "\r\nContent-Length: 0\r\n", {} });
}

void TlsTestServer::accept()
{
    while (QTcpSocket *connection = m_server.nextPendingConnection()) {
        auto *socket = qobject_cast<QSslSocket *>(connection);
        if (!socket) {
            connection->deleteLater();
            continue;
        }
        socket->setParent(this);
        connect(socket, &QSslSocket::readyRead, this, [this, socket] { answer(socket); });
        connect(socket, &QSslSocket::disconnected, this, [this, socket] {
            m_pending.remove(socket);
            socket->deleteLater();
        });
        // Bytes that arrived before readyRead was connected raise no new signal, so they are
        // answered here.
        if (socket->bytesAvailable() > 0)
            answer(socket);
    }
}

void TlsTestServer::answer(QSslSocket *socket)
{
    // operator[] makes an empty buffer for a new socket. A request may arrive over several reads,
    // and only its header is awaited; any body is ignored.
    QByteArray &buffer = m_pending[socket];
    buffer += socket->readAll();
    if (!buffer.contains("\r\n\r\n"))
        return;
    // For example, "GET /moved HTTP/1.1" splits into three parts, and part 1 is the path. A query
    // string stays in it, so "/a?x" does not match "/a"; a line with no space falls back to "/".
    const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
    buffer.clear();
    // Counted before the lookup, so 404 answers count as well.
    ++m_requests;
    const QString path = QString::fromLatin1(requestLine.value(1, "/"));
    const Answer found
        = m_answers.value(path, { "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n", {} });
    socket->write(found.head + "Connection: close\r\n\r\n" + found.body);
    // The reply is flushed before the close; the resulting disconnected signal removes the buffer
    // and frees the socket.
    socket->disconnectFromHost();
}

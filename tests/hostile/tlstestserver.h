#pragma once

#include <QHash>
#include <QObject>
#include <QSslCertificate>
#include <QSslServer>
#include <QTemporaryDir>
#include <QUrl>

class QSslSocket;

// An HTTPS server on 127.0.0.1, run on the test's thread, with a self-signed certificate that
// the openssl command makes at start. trustInThisProcess() lets this process's clients accept
// it, so a test can reach what happens after the handshake (a redirect, say).
class TlsTestServer : public QObject
{
    Q_OBJECT

public:
    explicit TlsTestServer(QObject *parent = nullptr);

    // Empty when the server listens; otherwise why it cannot (no openssl, no TLS backend).
    QString unavailableReason() const { return m_unavailable; }
    void trustInThisProcess() const;

    QUrl url(const QString &path) const;
    void serve(const QString &path, const QByteArray &body);
    void redirect(const QString &path, const QUrl &to);
    int totalRequests() const { return m_requests; }

private:
    bool makeCertificate();
    void accept();
    void answer(QSslSocket *socket);

    struct Answer
    {
        QByteArray head;
        QByteArray body;
    };

    QTemporaryDir m_dir;
    QSslCertificate m_certificate;
    QSslServer m_server;
    QHash<QString, Answer> m_answers;
    QHash<QSslSocket *, QByteArray> m_pending;
    int m_requests = 0;
    QString m_unavailable;
};

#pragma once

#include "support/TestCertificate.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <memory>

// nginx on 127.0.0.2 (the loopback network, apart from the test servers'
// 127.0.0.1, so that each has its own pinned certificate) serving fixed bodies over HTTPS with a certificate
// made for this run: a real web server beside the benchmark's own test
// server, to compare the program's reads with curl's from both. One process
// (no workers, no daemon), its files in a folder of its own that goes with
// it. nginx is looked for on PATH and in /usr/sbin; without it start() says
// so and gives false.
class NginxServer
{
public:
    NginxServer() = default;
    NginxServer(const NginxServer &) = delete;
    NginxServer &operator=(const NginxServer &) = delete;
    ~NginxServer()
    {
        if (m_process) {
            m_process->terminate();
            if (!m_process->waitForFinished(5000))
                m_process->kill();
            m_process->waitForFinished(5000);
        }
    }

    static QString program()
    {
        const QString found = QStandardPaths::findExecutable(QStringLiteral("nginx"));
        if (!found.isEmpty())
            return found;
        return QStandardPaths::findExecutable(QStringLiteral("nginx"), {QStringLiteral("/usr/sbin")});
    }

    // Serves each body at its target ("/rest/ip/firewall/address-list") as
    // application/json, with a Content-Length, on a kept connection.
    bool start(const QList<QPair<QByteArray, QByteArray>> &bodies)
    {
        const QString nginx = program();
        if (nginx.isEmpty()) {
            std::printf("  nginx is not installed (not on PATH, not in /usr/sbin): its reference is left out\n");
            return false;
        }
        if (!m_folder.isValid())
            return false;
        const QDir root(m_folder.path());
        const QString files = root.filePath(QStringLiteral("files"));
        QString locations;
        for (const auto &[target, body] : bodies) {
            const QString file = files + QString::fromLatin1(target);
            QDir().mkpath(QFileInfo(file).path());
            if (!write(file, body))
                return false;
            locations += QStringLiteral("        location = %1 { default_type application/json; }\n")
                             .arg(QString::fromLatin1(target));
        }
        if (!write(root.filePath(QStringLiteral("server.crt")), m_identity.certificate.toPem())
            || !write(root.filePath(QStringLiteral("server.key")), m_identity.privateKey.toPem()))
            return false;
        m_port = freePort();
        const QString configuration =
            QStringLiteral("daemon off;\n"
                           "master_process off;\n"
                           "worker_processes 1;\n"
                           "pid %1/nginx.pid;\n"
                           "error_log %1/error.log warn;\n"
                           "events { worker_connections 64; }\n"
                           "http {\n"
                           "    access_log off;\n"
                           "    client_body_temp_path %1/body;\n"
                           "    proxy_temp_path %1/proxy;\n"
                           "    fastcgi_temp_path %1/fastcgi;\n"
                           "    uwsgi_temp_path %1/uwsgi;\n"
                           "    scgi_temp_path %1/scgi;\n"
                           "    keepalive_timeout 300s;\n"
                           "    keepalive_requests 100000;\n"
                           "    server {\n"
                           "        listen %5:%2 ssl;\n"
                           "        ssl_certificate %1/server.crt;\n"
                           "        ssl_certificate_key %1/server.key;\n"
                           "        root %3;\n"
                           "%4"
                           "    }\n"
                           "}\n")
                .arg(root.path())
                .arg(m_port)
                .arg(files, locations, host());
        const QString configurationFile = root.filePath(QStringLiteral("nginx.conf"));
        if (!write(configurationFile, configuration.toUtf8()))
            return false;
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process->start(nginx, {QStringLiteral("-p"), root.path(), QStringLiteral("-c"), configurationFile});
        if (!m_process->waitForStarted(10000)) {
            std::printf("  nginx did not start: its reference is left out\n");
            return false;
        }
        // Listening once a connection is taken.
        for (int attempt = 0; attempt < 200; ++attempt) {
            QTcpSocket probe;
            probe.connectToHost(host(), m_port);
            if (probe.waitForConnected(100))
                return true;
            if (m_process->state() != QProcess::Running)
                break;
            QThread::msleep(25);
        }
        std::printf("  nginx did not listen: its reference is left out\n");
        return false;
    }

    static QString host() { return QStringLiteral("127.0.0.2"); }
    quint16 port() const { return m_port; }
    QString fingerprint() const { return m_identity.fingerprint(); }

private:
    static bool write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // A port the system hands out now; nginx takes it a moment later.
    static quint16 freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress(host()), 0);
        return probe.serverPort();
    }

    TestCertificate m_identity = TestCertificate::selfSigned();
    QTemporaryDir m_folder;
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
};

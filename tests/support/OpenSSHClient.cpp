#include "support/OpenSSHClient.h"

#include "support/SSHTestServer.h"

#include <QFile>
#include <QProcess>

OpenSSHClient::OpenSSHClient(const SSHTestServer &server) : m_server(server)
{
    const QString askPass = m_folder.filePath(QStringLiteral("askpass"));
    QFile script(askPass);
    if (script.open(QIODevice::WriteOnly)) {
        script.write("#!/bin/sh\nprintf '%s\\n' '" + server.password().toUtf8() + "'\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    QFile knownHosts(m_folder.filePath(QStringLiteral("known_hosts")));
    if (knownHosts.open(QIODevice::WriteOnly))
        knownHosts.write(server.knownHostsLine());
    knownHosts.close();

    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("SSH_ASKPASS"), askPass);
    m_environment.insert(QStringLiteral("SSH_ASKPASS_REQUIRE"), QStringLiteral("force"));
    m_environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0"));
}

OpenSSHClient::~OpenSSHClient()
{
    if (m_masterStarted)
        ssh({QStringLiteral("-O"), QStringLiteral("exit")});
}

QStringList OpenSSHClient::arguments(const QString &user) const
{
    return {QStringLiteral("-F"), QStringLiteral("/dev/null"),
            QStringLiteral("-o"), QStringLiteral("UserKnownHostsFile=") + m_folder.filePath(QStringLiteral("known_hosts")),
            QStringLiteral("-o"), QStringLiteral("GlobalKnownHostsFile=/dev/null"),
            QStringLiteral("-o"), QStringLiteral("StrictHostKeyChecking=yes"),
            QStringLiteral("-o"), QStringLiteral("PreferredAuthentications=password"),
            QStringLiteral("-o"), QStringLiteral("BatchMode=no"),
            QStringLiteral("-p"), QString::number(m_server.port()),
            QStringLiteral("-l"), user, m_server.host()};
}

QStringList OpenSSHClient::masterArguments() const
{
    return QStringList{QStringLiteral("-o"),
                       QStringLiteral("ControlPath=") + m_folder.filePath(QStringLiteral("control"))}
           + arguments(m_server.userName());
}

bool OpenSSHClient::startMaster()
{
    m_masterStarted = ssh({QStringLiteral("-o"), QStringLiteral("ControlMaster=yes"), QStringLiteral("-o"),
                           QStringLiteral("ControlPersist=yes"), QStringLiteral("-fN")})
                      == 0;
    return m_masterStarted;
}

QByteArray OpenSSHClient::run(const QString &commandLine)
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.start(QStringLiteral("ssh"), masterArguments() << commandLine);
    process.waitForFinished(30000);
    return process.readAllStandardOutput();
}

int OpenSSHClient::ssh(const QStringList &extra)
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.start(QStringLiteral("ssh"), extra + masterArguments());
    process.waitForFinished(30000);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

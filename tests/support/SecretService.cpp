#include "support/SecretService.h"

#include <QProcess>
#include <QUuid>

QByteArray runTool(const QString &program, const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(5000))
        return {};
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(10000);
    return process.readAllStandardOutput();
}

QByteArray dbusCall(const QString &destination, const QString &path, const QString &method,
                    const QStringList &arguments)
{
    return runTool(QStringLiteral("dbus-send"),
                   QStringList{"--session", "--print-reply", "--dest=" + destination, path, method} + arguments);
}

bool secretServiceAnswers()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return false;
    const QByteArray reply = dbusCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                      "org.freedesktop.DBus.NameHasOwner", {"string:org.freedesktop.secrets"});
    return reply.contains("boolean true");
}

bool secretServiceRequired()
{
    const QByteArray ci = qgetenv("CI").trimmed().toLower();
    const bool isCI = !ci.isEmpty() && ci != "0" && ci != "false";
    return isCI || qgetenv("KESTRUNE_SECRET_SERVICE_REQUIRED") == "1";
}

const KeychainService &testRunKeychain()
{
    static const KeychainService keychain(QStringLiteral("org.kestrune.Kestrune.test.")
                                          + QUuid::createUuid().toString(QUuid::WithoutBraces));
    return keychain;
}

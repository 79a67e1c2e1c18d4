#include "Core/Models/RouterHostCheck.h"

#include "Core/Models/InputValidation.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

namespace {

bool isAsciiLabelCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-'
           || u == u'_';
}

bool onlyDigitsAndDots(const QString &text)
{
    for (const QChar c : text) {
        if (c != u'.' && !c.isDigit())
            return false;
    }
    return true;
}

} // namespace

bool RouterHostCheck::isHostName(const QString &text)
{
    // International names are checked in their ASCII form ("xn--…").
    QString name = QString::fromLatin1(QUrl::toAce(text));
    if (name.isEmpty())
        return false;
    if (name.endsWith(u'.'))
        name.chop(1);
    if (name.isEmpty() || name.size() > 253)
        return false;
    const QStringList labels = name.split(u'.');
    for (const QString &label : labels) {
        if (label.isEmpty() || label.size() > 63 || label.startsWith(u'-') || label.endsWith(u'-'))
            return false;
        for (const QChar c : label) {
            if (!isAsciiLabelCharacter(c))
                return false;
        }
    }
    return true;
}

RouterHostCheck::Problem RouterHostCheck::problemOf(const QString &host)
{
    const QString text = host.trimmed();
    if (text.isEmpty())
        return Problem::none;
    static const QRegularExpression scheme(QStringLiteral("\\A[A-Za-z][A-Za-z0-9+.-]*://"));
    if (scheme.match(text).hasMatch())
        return Problem::webAddress;
    if (text.contains(u':')) {
        // A bare IPv6 address is fine; "[…]:port" and "name:port" are not.
        QHostAddress address;
        if (!text.startsWith(u'[') && address.setAddress(text)
            && address.protocol() == QAbstractSocket::IPv6Protocol)
            return Problem::none;
        static const QRegularExpression withPort(QStringLiteral("\\A(\\[[^\\]]*\\]|[^:\\[\\]]+):[0-9]+\\z"));
        return withPort.match(text).hasMatch() ? Problem::hasPort : Problem::notAnAddress;
    }
    if (onlyDigitsAndDots(text))
        return InputValidation::isIPv4(text) ? Problem::none : Problem::notAnAddress;
    return isHostName(text) ? Problem::none : Problem::notAnAddress;
}

std::optional<QString> RouterHostCheck::message(Problem problem)
{
    switch (problem) {
    case Problem::none:
        return std::nullopt;
    case Problem::hasPort:
        return QStringLiteral("Gib die Adresse ohne Port ein. Die App verbindet sich immer über HTTPS "
                              "(Port 443) oder SSH (Port 22).");
    case Problem::webAddress:
        return QStringLiteral("Gib nur die Adresse des Routers ein, ohne \"https://\", zum Beispiel "
                              "192.168.88.1.");
    case Problem::notAnAddress:
        return QStringLiteral("Das ist weder eine IP-Adresse noch ein Hostname. Gültig sind zum Beispiel "
                              "192.168.88.1 oder router.local.");
    }
    return std::nullopt;
}

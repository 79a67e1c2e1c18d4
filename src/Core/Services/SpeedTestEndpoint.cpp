#include "Core/Services/SpeedTestEndpoint.h"

#include <QRegularExpression>
#include <QUrlQuery>

SpeedTestEndpoint SpeedTestEndpoint::standard() { return SpeedTestEndpoint(QStringLiteral("speed.cloudflare.com"), {}); }

std::optional<SpeedTestEndpoint> SpeedTestEndpoint::fromText(const QString &text)
{
    // Labels of letters, digits and inner hyphens, joined by single dots.
    static const QRegularExpression pattern(QStringLiteral(
        "\\A([A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*)"
        "(?::([0-9]{1,5}))?\\z"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch() || match.captured(1).size() > 253)
        return std::nullopt;
    std::optional<quint16> port;
    if (match.hasCaptured(2)) {
        const int number = match.captured(2).toInt();
        if (number < 1 || number > 65535)
            return std::nullopt;
        port = quint16(number);
    }
    return SpeedTestEndpoint(match.captured(1), port);
}

QString SpeedTestEndpoint::authority() const
{
    return m_port ? m_host + QLatin1Char(':') + QString::number(*m_port) : m_host;
}

QUrl SpeedTestEndpoint::url(const QString &scheme, const QString &path, const QString &queryName,
                            const QString &queryValue) const
{
    QUrl url;
    url.setScheme(scheme);
    url.setHost(m_host);
    if (m_port)
        url.setPort(*m_port);
    url.setPath(path);
    if (!queryName.isEmpty()) {
        QUrlQuery query;
        query.addQueryItem(queryName, queryValue);
        url.setQuery(query);
    }
    return url;
}

#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The public speed-test service: a host name (letters, digits, "." and "-")
// with an optional port. Its host also goes into a router command, so no
// other character can get in.
class SpeedTestEndpoint
{
public:
    // The public service the program measures against.
    static SpeedTestEndpoint standard();
    // "host" or "host:port"; nothing for anything else.
    static std::optional<SpeedTestEndpoint> fromText(const QString &text);

    const QString &host() const { return m_host; }
    std::optional<quint16> port() const { return m_port; }
    // "host" or "host:port".
    QString authority() const;

    // `path` on the service, with one query item "name=value" when a name is
    // given; scheme "https" or "http".
    QUrl url(const QString &scheme, const QString &path, const QString &queryName = {},
             const QString &queryValue = {}) const;

    bool operator==(const SpeedTestEndpoint &other) const = default;

private:
    SpeedTestEndpoint(const QString &host, std::optional<quint16> port) : m_host(host), m_port(port) {}

    QString m_host;
    std::optional<quint16> m_port;
};

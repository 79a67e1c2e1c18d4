#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// A failure outside the router (a file, the keychain, the system) that
// carries a German description for the user, shown like a RouterOSError.
class PlatformError : public std::exception
{
public:
    explicit PlatformError(const QString &description);

    const QString &errorDescription() const { return m_description; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_description;
    QByteArray m_what;
};

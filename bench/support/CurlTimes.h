#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <vector>

// curl fetching `url` `transfers` times in one process, the bodies thrown
// away: its time_total of each transfer, in seconds. From the second
// transfer on curl reuses the first one's connection, as the program keeps
// its connection between reads. The certificate is not checked (the
// servers are the benchmark's own, on loopback); `headers` go with every
// request. Empty when curl is missing or fails.
inline std::vector<double> curlTimes(const QString &url, int transfers, const QStringList &headers = {})
{
    QStringList arguments{QStringLiteral("-s"), QStringLiteral("-k"), QStringLiteral("-w"),
                          QStringLiteral("%{time_total}\\n")};
    for (const QString &header : headers)
        arguments << QStringLiteral("-H") << header;
    for (int i = 0; i < transfers; ++i)
        arguments << QStringLiteral("-o") << QStringLiteral("/dev/null") << url;
    QProcess curl;
    curl.start(QStringLiteral("curl"), arguments);
    if (!curl.waitForFinished(120000) || curl.exitCode() != 0)
        return {};
    std::vector<double> totals;
    for (const QByteArray &line : curl.readAllStandardOutput().split('\n')) {
        if (!line.trimmed().isEmpty())
            totals.push_back(line.toDouble());
    }
    return totals;
}

// curl's time for `url` on a kept connection: the second of two transfers.
inline double curlKeptSeconds(const QString &url, const QStringList &headers = {})
{
    const std::vector<double> totals = curlTimes(url, 2, headers);
    return totals.size() == 2 ? totals[1] : 0;
}

#pragma once

#include <QString>

#include <optional>

// Readers of the router's answers in the router-side speed test. Pure; what
// cannot be read gives nothing.
class RouterSpeedTest
{
public:
    RouterSpeedTest() = delete;

    // The interface of an immediate gateway ("192.168.88.1%ether1"): the
    // text after the last "%", only when it is safe to put into the next
    // router command.
    static std::optional<QString> interface(const QString &gateway);
    // The link rate of "/interface ethernet monitor ... once": the first
    // "rate:" line, "1Gbps" giving 1000 and "100Mbps" 100; other units give
    // nothing.
    static std::optional<double> linkRateMbps(const QString &monitor);
    // The bytes of a finished "/tool fetch ... as-value"
    // ("status=finished;downloaded=1953" gives 1953 KiB as bytes).
    static std::optional<qint64> downloadedBytes(const QString &fetch);
};

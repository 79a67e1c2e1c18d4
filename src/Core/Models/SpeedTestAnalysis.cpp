#include "Core/Models/SpeedTestAnalysis.h"

#include "Core/Localization/L10n.h"
#include "Core/Models/SpeedText.h"

#include <QStringList>

#include <cmath>

QString SpeedTestAnalysis::rawValue(Limit limit)
{
    switch (limit) {
    case Limit::plan:
        return QStringLiteral("Tarif");
    case Limit::wanPort:
        return QStringLiteral("Internet-Port des Routers");
    case Limit::macLink:
        return QStringLiteral("Netzwerkanschluss des Macs");
    }
    return {};
}

std::optional<SpeedTestAnalysis::Limit> SpeedTestAnalysis::limit(const QString &rawValue)
{
    for (const Limit candidate : {Limit::plan, Limit::wanPort, Limit::macLink}) {
        if (SpeedTestAnalysis::rawValue(candidate) == rawValue)
            return candidate;
    }
    return std::nullopt;
}

SpeedTestAnalysis::SpeedTestAnalysis(const SpeedTestResult &result)
{
    const std::pair<Limit, std::optional<double>> candidates[] = {
        {Limit::plan, result.planDownloadMbps},
        {Limit::wanPort, result.wanPortMbps},
        {Limit::macLink, result.macLinkMbps},
    };
    for (const auto &[which, value] : candidates) {
        if (!value || !(*value > 0))
            continue;
        // On equal values the earlier ceiling stays.
        if (!m_possibleMbps || *value < *m_possibleMbps) {
            m_possibleMbps = *value;
            m_limit = which;
        }
    }
    if (m_possibleMbps)
        m_share = result.downloadMbps / *m_possibleMbps;
    m_macPathSlower = result.routerDownloadMbps && *result.routerDownloadMbps > result.downloadMbps * 1.3;
}

QString SpeedTestAnalysis::verdict(const SpeedTestResult &result, const QString &language)
{
    const auto t = [&language](const QString &text) { return L10n::t(text, language); };
    const SpeedTestAnalysis analysis(result);
    QStringList sentences;
    if (!analysis.possibleMbps()) {
        sentences.append(t(QStringLiteral("Trag deinen Tarif ein, dann zeigt der Vergleich, wie viel davon ankommt.")));
    } else {
        // std::round rounds halves away from zero.
        const double percent = std::round(*analysis.share() * 100.0);
        sentences.append(t(QStringLiteral("Du bekommst")) + QLatin1Char(' ') + SpeedText::fixed(percent, 0)
                         + QStringLiteral(" % ") + t(QStringLiteral("von möglichen")) + QLatin1Char(' ')
                         + SpeedText::value(*analysis.possibleMbps()) + QStringLiteral(" Mbit/s."));
        sentences.append(t(QStringLiteral("Begrenzung:")) + QLatin1Char(' ') + t(rawValue(*analysis.limit()))
                         + QLatin1Char('.'));
        if (analysis.limit() == Limit::wanPort && result.planDownloadMbps && result.wanPortMbps
            && *result.planDownloadMbps > *result.wanPortMbps)
            sentences.append(t(QStringLiteral("Der Internet-Port des Routers ist langsamer als dein Tarif; "
                                              "mehr kommt über diesen Router nicht an.")));
    }
    if (analysis.macPathSlower())
        sentences.append(t(QStringLiteral("Der Router selbst misst deutlich mehr als der Mac: Die Strecke "
                                          "zwischen Router und Mac (oft das WLAN) bremst.")));
    return sentences.join(QLatin1Char(' '));
}

QList<SpeedTestAnalysis::Bar> SpeedTestAnalysis::comparisonBars(const SpeedTestResult &result,
                                                                 const QString &language)
{
    const auto t = [&language](const QString &text) { return L10n::t(text, language); };
    QList<Bar> bars;
    if (result.planDownloadMbps)
        bars.append(Bar{t(QStringLiteral("Tarif")), *result.planDownloadMbps, Bar::Tone::grey});
    if (result.wanPortMbps) {
        QString title = t(QStringLiteral("Internet-Port des Routers"));
        if (result.wanInterface)
            title += QStringLiteral(" (") + *result.wanInterface + QLatin1Char(')');
        bars.append(Bar{title, *result.wanPortMbps, Bar::Tone::grey});
    }
    if (result.macLinkMbps) {
        bars.append(Bar{t(QStringLiteral("Netzwerkanschluss des Macs")) + QStringLiteral(" (")
                            + t(result.macLink.value_or(QString())) + QLatin1Char(')'),
                        *result.macLinkMbps, Bar::Tone::grey});
    }
    if (result.routerDownloadMbps)
        bars.append(Bar{t(QStringLiteral("Gemessen am Router")), *result.routerDownloadMbps, Bar::Tone::teal});
    bars.append(Bar{t(QStringLiteral("Gemessen am Mac")), result.downloadMbps, Bar::Tone::blue});
    return bars;
}

#include "Core/Services/SpeedTestStore.h"

#include "Core/Models/SpeedText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QVariantList>
#include <QVariantMap>

#include <cmath>

namespace {

// The stored array, if the stored value is one.
std::optional<QJsonArray> readableHistory(const QVariant &value)
{
    if (value.typeId() != QMetaType::QByteArray && value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(value.toByteArray());
    if (!document.isArray())
        return std::nullopt;
    return document.array();
}

// The stored array, or an empty one when there is none or it is unreadable.
QJsonArray storedHistory()
{
    return readableHistory(QSettings().value(QLatin1String(SpeedTestStore::historyKey))).value_or(QJsonArray());
}

// Before the history is written: a stored value that is no history this
// version can read moves, unchanged, to the first free key beside it.
SpeedTestStore::Outcome keepUnreadableHistoryAside(QSettings &settings)
{
    const QString key = QLatin1String(SpeedTestStore::historyKey);
    const QVariant value = settings.value(key);
    const bool isText = value.typeId() == QMetaType::QByteArray || value.typeId() == QMetaType::QString;
    if (!value.isValid() || (isText && value.toByteArray().isEmpty()) || readableHistory(value))
        return SpeedTestStore::Outcome::nothingElse;
    const QString aside = QLatin1String(SpeedTestStore::unreadableHistoryKey);
    QString target = aside;
    for (int number = 2; settings.contains(target); ++number)
        target = aside + QString::number(number);
    settings.setValue(target, value);
    return SpeedTestStore::Outcome::unreadableHistoryKeptAside;
}

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// The numbers of one stored plan, or nothing when the entry has another form.
std::optional<QList<double>> planNumbers(const QVariant &entry)
{
    if (entry.typeId() != QMetaType::QVariantList && entry.typeId() != QMetaType::QStringList)
        return std::nullopt;
    QList<double> numbers;
    for (const QVariant &element : entry.toList()) {
        if (!isNumber(element))
            return std::nullopt;
        numbers.append(element.toDouble());
    }
    return numbers;
}

std::optional<double> positive(const QList<double> &numbers, qsizetype index)
{
    if (index >= numbers.size() || !(numbers.at(index) > 0) || !std::isfinite(numbers.at(index)))
        return std::nullopt;
    return numbers.at(index);
}

double storedPlanValue(const std::optional<double> &value)
{
    return value && *value > 0 && std::isfinite(*value) ? *value : 0.0;
}

// A cell that came from outside (router name, server): commas become blanks
// as the column layout expects, a leading formula character is defused, and
// quotes or line breaks are quoted as RFC 4180 says.
QString outsideCell(QString text)
{
    text.replace(QLatin1Char(','), QLatin1Char(' '));
    if (!text.isEmpty()) {
        const QChar first = text.front();
        if (first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-')
            || first == QLatin1Char('@'))
            text.prepend(QLatin1Char('\''));
    }
    if (text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
        text.replace(QLatin1String("\""), QLatin1String("\"\""));
        text = QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

QString number(double value) { return SpeedText::fixed(value, 1); }

QString number(const std::optional<double> &value) { return value ? number(*value) : QString(); }

} // namespace

QList<SpeedTestResult> SpeedTestStore::history() const
{
    QList<SpeedTestResult> results;
    for (const QJsonValue &stored : storedHistory()) {
        if (!stored.isObject())
            continue;
        if (std::optional<SpeedTestResult> result = SpeedTestResult::fromJson(stored.toObject()))
            results.append(std::move(*result));
    }
    return results;
}

SpeedTestStore::Outcome SpeedTestStore::add(const SpeedTestResult &result) const
{
    const std::optional<QJsonObject> object = result.toJson();
    if (!object)
        return Outcome::nothingElse;
    QSettings settings;
    const Outcome outcome = keepUnreadableHistoryAside(settings);
    QJsonArray entries = storedHistory();
    entries.prepend(*object);
    while (entries.size() > historyLimit)
        entries.removeLast();
    settings.setValue(QLatin1String(historyKey), QJsonDocument(entries).toJson(QJsonDocument::Compact));
    return outcome;
}

void SpeedTestStore::clearHistory() const
{
    QSettings settings;
    keepUnreadableHistoryAside(settings);
    settings.remove(QLatin1String(historyKey));
}

void SpeedTestStore::removeHistory(const QString &routerHost) const
{
    const QJsonArray stored = storedHistory();
    QJsonArray kept;
    for (const QJsonValue &entry : stored) {
        const std::optional<SpeedTestResult> result =
            entry.isObject() ? SpeedTestResult::fromJson(entry.toObject()) : std::nullopt;
        if (!result || result->routerHost.value_or(QString()) != routerHost)
            kept.append(entry);
    }
    if (kept.size() == stored.size())
        return;
    QSettings().setValue(QLatin1String(historyKey), QJsonDocument(kept).toJson(QJsonDocument::Compact));
}

SpeedTestStore::Plan SpeedTestStore::plan(const QString &routerKey) const
{
    const QVariantMap plans = QSettings().value(QLatin1String(plansKey)).toMap();
    const std::optional<QList<double>> numbers = planNumbers(plans.value(routerKey));
    if (!numbers)
        return {};
    return Plan{positive(*numbers, 0), positive(*numbers, 1)};
}

void SpeedTestStore::setPlan(const std::optional<double> &down, const std::optional<double> &up,
                             const QString &routerKey) const
{
    QSettings settings;
    QVariantMap plans = settings.value(QLatin1String(plansKey)).toMap();
    plans.insert(routerKey, QVariantList{storedPlanValue(down), storedPlanValue(up)});
    settings.setValue(QLatin1String(plansKey), plans);
}

QString SpeedTestStore::csv(const QList<SpeedTestResult> &results)
{
    QString text = QStringLiteral("date,router,server,ping_ms,jitter_ms,download_mbps,upload_mbps,"
                                  "router_download_mbps,wan_port_mbps,mac_link,mac_link_mbps,"
                                  "plan_download_mbps,plan_upload_mbps\n");
    for (const SpeedTestResult &result : results) {
        const QString router = result.routerName.value_or(result.routerHost.value_or(QString()));
        const QStringList cells{
            result.date.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")),
            outsideCell(router),
            outsideCell(result.server),
            number(result.pingMs),
            number(result.jitterMs),
            number(result.downloadMbps),
            number(result.uploadMbps),
            number(result.routerDownloadMbps),
            number(result.wanPortMbps),
            outsideCell(result.macLink.value_or(QString())),
            number(result.macLinkMbps),
            number(result.planDownloadMbps),
            number(result.planUploadMbps),
        };
        text += cells.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return text;
}

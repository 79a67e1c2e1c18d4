#include "Features/Manual/ManualNavigator.h"

#include <QTimer>

ManualNavigator::ManualNavigator(QObject *parent) : QObject(parent) {}

void ManualNavigator::go(const QString &anchor)
{
    setPendingAnchor(std::nullopt);
    QTimer::singleShot(0, this, [this, anchor] { setPendingAnchor(anchor); });
}

void ManualNavigator::setPendingAnchor(std::optional<QString> anchor)
{
    m_pendingAnchor = std::move(anchor);
    Q_EMIT pendingAnchorChanged();
}

QString ManualNavigator::schemaAnchor(const QString &menuPath)
{
    qsizetype start = 0;
    qsizetype end = menuPath.size();
    while (start < end && menuPath.at(start) == QLatin1Char('/'))
        ++start;
    while (end > start && menuPath.at(end - 1) == QLatin1Char('/'))
        --end;
    QString anchor = menuPath.mid(start, end - start);
    anchor.replace(QLatin1Char(' '), QLatin1Char('-'));
    return QStringLiteral("schema-") + anchor;
}

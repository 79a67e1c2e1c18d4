#include "Features/Expert/ExpertItemRows.h"

#include "Core/Models/RouterOSCommand.h"
#include "Core/Models/TextParsing.h"

namespace {

const QString separator = QStringLiteral("  \u00b7  ");

} // namespace

bool ExpertItemRows::isSet(const RouterOSMenuItem &item, const QString &field)
{
    const std::optional<QString> value = item.field(field);
    return value && (*value == QLatin1String("yes") || *value == QLatin1String("true"));
}

bool ExpertItemRows::isSetOnAny(const RouterOSMenuItemList &items, const QString &field)
{
    return items.anyFieldIn(field, {QByteArrayView("yes"), QByteArrayView("true")});
}

QString ExpertItemRows::rowLabel(const RouterOSMenuSchema &schema, const RouterOSMenuItem &item)
{
    const QStringList columns = schema.listColumns.isEmpty() ? item.keys() : schema.listColumns;
    QString label;
    for (const QString &column : columns) {
        const std::optional<QString> value = item.field(column);
        if (!value)
            continue;
        if (!label.isEmpty())
            label += separator;
        // A secret (password, passphrase, key) is masked here as in the command
        // preview: the row, its tooltip and the removal question all show this.
        label += column + QLatin1Char('=') + RouterOSCommand::displayValue(column, *value);
    }
    return label.isEmpty() ? item.id : label;
}

bool ExpertItemRows::offersNewItem(const RouterOSMenuSchema &schema)
{
    return !schema.isSingleton && !schema.isFixedList && !schema.isReadOnlyList;
}

bool ExpertItemRows::opensForm(const RouterOSMenuSchema &schema)
{
    return !schema.isReadOnlyList;
}

bool ExpertItemRows::offersRemoval(const RouterOSMenuSchema &schema, const RouterOSMenuItem &item)
{
    return !schema.isSingleton && !schema.isFixedList && !isSet(item, QStringLiteral("dynamic"))
           && !isSet(item, QStringLiteral("default"));
}

QString ExpertItemRows::receivedNeedle(const QString &filter) { return TextParsing::trimmedBlanks(filter); }

QStringList ExpertItemRows::brokerNames(const RouterOSMenuItemList &items)
{
    QStringList names;
    static const QString name = QStringLiteral("name");
    for (const RouterOSMenuItem &item : items) {
        if (const std::optional<QString> value = item.field(name))
            names << *value;
    }
    return names;
}

#include "Features/Expert/ExpertItemCommand.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const RouterOSFieldSchema *fieldOf(const RouterOSMenuSchema &schema, const QString &key)
{
    for (const RouterOSFieldSchema &field : schema.fields) {
        if (field.key == key)
            return &field;
    }
    return nullptr;
}

bool isNew(const RouterOSMenuItem &item)
{
    return item.id.isEmpty();
}

} // namespace

QMap<QString, QString> ExpertItemCommand::defaultValues(const RouterOSMenuSchema &schema)
{
    QMap<QString, QString> values;
    for (const RouterOSFieldSchema &field : schema.fields) {
        if (field.defaultValue)
            values.insert(field.key, *field.defaultValue);
    }
    return values;
}

QMap<QString, QString> ExpertItemCommand::formValues(const RouterOSMenuSchema &schema, const RouterOSMenuItem &item)
{
    QMap<QString, QString> values;
    for (const RouterOSFieldSchema &field : schema.fields) {
        if (const std::optional<QString> value = item.field(field.key))
            values.insert(field.key, *value);
    }
    return values;
}

QList<ExpertExtraField> ExpertItemCommand::extraFields(const RouterOSMenuSchema &schema, const RouterOSMenuItem &item)
{
    // The item's keys come sorted by code point, upper case first.
    QList<ExpertExtraField> rows;
    const QStringList keys = item.keys();
    const QStringList values = item.values();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys.at(i).contains(QLatin1Char(' ')) || fieldOf(schema, keys.at(i)))
            continue;
        rows.append(ExpertExtraField::make(keys.at(i), values.at(i)));
    }
    return rows;
}

std::optional<RouterOSCommand> ExpertItemCommand::pending(const RouterOSMenuSchema &schema,
                                                          const RouterOSMenuItem &item,
                                                          const QMap<QString, QString> &formValues,
                                                          const QList<ExpertExtraField> &extraFields)
{
    const bool creates = isNew(item);
    if (!creates && identityProblem(schema, item))
        return std::nullopt;

    QMap<QString, QString> arguments;
    for (auto it = formValues.cbegin(); it != formValues.cend(); ++it) {
        const bool differs = creates ? !it.value().isEmpty() : it.value() != item.value(it.key());
        if (differs)
            arguments.insert(it.key(), it.value());
    }
    for (const RouterOSFieldSchema &field : schema.fields) {
        const auto argument = arguments.find(field.key);
        if (argument == arguments.end())
            continue;
        if (!field.clearable && argument.value().isEmpty()) {
            arguments.erase(argument);
            continue;
        }
        if (field.kind.type() == RouterOSFieldSchema::Kind::Type::boolean) {
            if (argument.value() == QLatin1String("true"))
                argument.value() = QStringLiteral("yes");
            else if (argument.value() == QLatin1String("false"))
                argument.value() = QStringLiteral("no");
        }
    }
    for (const ExpertExtraField &row : extraFields) {
        if (!isUnchangedRow(item, row))
            arguments.insert(row.key, row.value);
    }

    if (creates)
        return RouterOSCommand(schema.menuPath, RouterOSCommand::Operation::add(), arguments,
                               QStringLiteral("Neu anlegen unter ") + schema.menuPath);
    if (arguments.isEmpty())
        return std::nullopt;
    const RouterOSCommand::Operation operation = schema.isSingleton
                                                     ? RouterOSCommand::Operation::set(QString(), QString())
                                                     : RouterOSCommand::Operation::set(QStringLiteral(".id"), item.id);
    return RouterOSCommand(schema.menuPath, operation, arguments, QStringLiteral("Ändern unter ") + schema.menuPath);
}

RouterOSCommand ExpertItemCommand::removal(const RouterOSMenuSchema &schema, const RouterOSMenuItem &item)
{
    return RouterOSCommand(schema.menuPath, RouterOSCommand::Operation::remove(QStringLiteral(".id"), item.id), {},
                           QStringLiteral("Löschen unter ") + schema.menuPath);
}

std::optional<QString> ExpertItemCommand::identityProblem(const RouterOSMenuSchema &schema,
                                                          const RouterOSMenuItem &item)
{
    if (schema.isSingleton)
        return std::nullopt;
    static const QRegularExpression standIn(QStringLiteral("\\A(?:row-[0-9]+|singleton)\\z"));
    if (!standIn.match(item.id).hasMatch())
        return std::nullopt;
    return QStringLiteral("Der Router hat für diesen Eintrag keine ID (.id) gemeldet. Ohne sie lässt er sich "
                          "hier weder sicher ändern noch löschen.");
}

QList<QUuid> ExpertItemCommand::rowsWithInvalidKeys(const RouterOSMenuItem &item,
                                                    const QList<ExpertExtraField> &extraFields)
{
    QList<QUuid> invalid;
    for (const ExpertExtraField &row : extraFields) {
        if (!isUnchangedRow(item, row) && !ExpertExtraField::isValidKey(row.key))
            invalid.append(row.id);
    }
    return invalid;
}

bool ExpertItemCommand::isUnchangedRow(const RouterOSMenuItem &item, const ExpertExtraField &row)
{
    if (row.key.isEmpty())
        return true;
    return item.field(row.key) == row.value;
}

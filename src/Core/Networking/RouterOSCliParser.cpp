#include "Core/Networking/RouterOSCliParser.h"

#include "Core/Models/TextLines.h"
#include "Core/Models/UnknownValue.h"

#include <QRegularExpression>

namespace {

bool isKeyToken(const QString &token)
{
    static const QRegularExpression keyToken(QStringLiteral("\\A[.a-zA-Z0-9-]+="));
    return keyToken.match(token).hasMatch();
}

// What RouterOS prints before the first key: the item number and the flags.
QString flagPrefix(const QString &line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return line;
    qsizetype start = equals;
    while (start > 0 && !line.at(start - 1).isSpace())
        --start;
    return line.left(start);
}

// "key: value" lines; the value keeps any further colons.
QMap<QString, QString> colonPairs(const QString &output)
{
    QMap<QString, QString> pairs;
    for (const QString &line : TextLines::nonEmptyLines(output)) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        pairs.insert(TextLines::trimmedBlanks(line.left(colon)),
                     TextLines::trimmedBlanks(line.mid(colon + 1)));
    }
    return pairs;
}

} // namespace

QMap<QString, QString> RouterOSCliParser::keyValues(const QString &line)
{
    QMap<QString, QString> result;
    QString currentKey;
    bool hasKey = false;
    QStringList valueParts;

    const auto commit = [&] {
        if (!hasKey)
            return;
        QString value = valueParts.join(QLatin1Char(' '));
        if (value.size() > 1 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        result.insert(currentKey, value);
    };

    for (const QString &token : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (isKeyToken(token)) {
            commit();
            const qsizetype equals = token.indexOf(QLatin1Char('='));
            currentKey = token.left(equals);
            hasKey = true;
            valueParts = QStringList{token.mid(equals + 1)};
        } else if (hasKey) {
            valueParts << token;
        }
    }
    commit();
    return result;
}

RouterDeviceInfo RouterOSCliParser::parseDeviceInfo(const QString &output)
{
    const QMap<QString, QString> pairs = colonPairs(output);
    return RouterDeviceInfo{pairs.value(QStringLiteral("board-name"), unknownValue()),
                            pairs.value(QStringLiteral("version"), unknownValue()),
                            pairs.value(QStringLiteral("architecture-name"), unknownValue()),
                            pairs.value(QStringLiteral("uptime"), QStringLiteral("-"))};
}

QList<NetworkInterface> RouterOSCliParser::parseInterfaces(const QString &output)
{
    QList<NetworkInterface> interfaces;
    for (const QString &line : TextLines::nonEmptyLines(output)) {
        const QMap<QString, QString> map = keyValues(line);
        if (!map.contains(QStringLiteral("name")))
            continue;
        const QString flags = flagPrefix(line);
        NetworkInterface interface;
        interface.name = map.value(QStringLiteral("name"));
        interface.type = map.value(QStringLiteral("type"), unknownValue());
        if (map.contains(QStringLiteral("mac-address")))
            interface.macAddress = map.value(QStringLiteral("mac-address"));
        interface.running = flags.contains(QLatin1Char('R'));
        interface.disabled = flags.contains(QLatin1Char('X'));
        interfaces.append(interface);
    }
    return interfaces;
}

QList<RouterOSMenuItem> RouterOSCliParser::parseGenericItems(const QString &output)
{
    QList<RouterOSMenuItem> items;
    const QStringList lines = TextLines::nonEmptyLines(output);
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString &line = lines.at(index);
        QString prefixId;
        QString rest = line;
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        if (line.startsWith(QLatin1Char('*')) && space >= 0) {
            prefixId = line.left(space);
            rest = line.mid(space);
        }

        QMap<QString, QString> map = keyValues(rest);
        if (map.isEmpty())
            continue;

        const QString flags = flagPrefix(rest);
        const auto flag = [&](const char *key, QChar letter) {
            const QString name = QString::fromLatin1(key);
            if (!map.contains(name) && flags.contains(letter))
                map.insert(name, QStringLiteral("yes"));
        };
        flag("disabled", QLatin1Char('X'));
        flag("dynamic", QLatin1Char('D'));
        flag("invalid", QLatin1Char('I'));
        flag("default", QLatin1Char('*'));

        QString id = map.take(QStringLiteral(".id"));
        if (id.isEmpty())
            id = prefixId;
        if (id.isEmpty())
            id = QStringLiteral("row-") + QString::number(index);
        items.append(RouterOSMenuItem{id, map});
    }
    return items;
}

RouterOSMenuItem RouterOSCliParser::parseSingletonItem(const QString &output)
{
    QMap<QString, QString> fields = colonPairs(output);
    fields.remove(QString());
    return RouterOSMenuItem{QStringLiteral("singleton"), fields};
}

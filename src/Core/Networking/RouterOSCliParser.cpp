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

bool isKeyCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
           || u == u'.' || u == u'-';
}

bool isUpperHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F');
}

// Undoes RouterOSCommand::quoted, reading from just after the opening quote;
// `pos` ends after the closing quote, or at the end of an unterminated value.
QString unquotedValue(const QString &line, qsizetype &pos)
{
    QString value;
    const qsizetype size = line.size();
    while (pos < size) {
        const QChar c = line.at(pos++);
        if (c == QLatin1Char('"'))
            return value;
        if (c != QLatin1Char('\\') || pos >= size) {
            value += c;
            continue;
        }
        const QChar escaped = line.at(pos);
        if (pos + 1 < size && isUpperHexDigit(escaped) && isUpperHexDigit(line.at(pos + 1))) {
            value += QChar(line.mid(pos, 2).toUShort(nullptr, 16));
            pos += 2;
            continue;
        }
        ++pos;
        switch (escaped.unicode()) {
        case u'n': value += QLatin1Char('\n'); break;
        case u'r': value += QLatin1Char('\r'); break;
        case u't': value += QLatin1Char('\t'); break;
        case u'a': value += QLatin1Char('\a'); break;
        case u'b': value += QLatin1Char('\b'); break;
        case u'f': value += QLatin1Char('\f'); break;
        case u'v': value += QLatin1Char('\v'); break;
        case u'_': value += QLatin1Char(' '); break;
        default: value += escaped; // \\, \", \$, \? and anything unknown
        }
    }
    return value;
}

qsizetype wordEnd(const QString &line, qsizetype from)
{
    const qsizetype blank = line.indexOf(QLatin1Char(' '), from);
    return blank < 0 ? line.size() : blank;
}

} // namespace

QMap<QString, QString> RouterOSCliParser::scriptArguments(const QString &line)
{
    QMap<QString, QString> result;
    QString openKey; // an unquoted value, which the following plain words extend
    const qsizetype size = line.size();
    qsizetype pos = 0;
    while (pos < size) {
        if (line.at(pos) == QLatin1Char(' ')) {
            ++pos;
            continue;
        }
        qsizetype keyEnd = pos;
        while (keyEnd < size && isKeyCharacter(line.at(keyEnd)))
            ++keyEnd;
        if (keyEnd > pos && keyEnd < size && line.at(keyEnd) == QLatin1Char('=')) {
            const QString key = line.mid(pos, keyEnd - pos);
            pos = keyEnd + 1;
            if (pos < size && line.at(pos) == QLatin1Char('"')) {
                ++pos;
                result.insert(key, unquotedValue(line, pos));
                openKey.clear();
            } else {
                const qsizetype end = wordEnd(line, pos);
                result.insert(key, line.mid(pos, end - pos));
                openKey = key;
                pos = end;
            }
            continue;
        }
        const qsizetype end = wordEnd(line, pos);
        if (!openKey.isEmpty())
            result[openKey] += QLatin1Char(' ') + line.mid(pos, end - pos);
        pos = end;
    }
    return result;
}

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

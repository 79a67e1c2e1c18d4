#include "Core/Models/RouterOSCommand.h"

#include "Core/Models/RouterOSError.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>

RouterOSCommand::Operation::Operation(Kind kind, const QString &name, const QString &matchField,
                                      const QString &matchValue)
    : m_kind(kind), m_name(name), m_matchField(matchField), m_matchValue(matchValue)
{
}

RouterOSCommand::Operation RouterOSCommand::Operation::set(const QString &matchField,
                                                           const QString &matchValue)
{
    return Operation(Kind::set, {}, matchField, matchValue);
}

RouterOSCommand::Operation RouterOSCommand::Operation::remove(const QString &matchField,
                                                              const QString &matchValue)
{
    return Operation(Kind::remove, {}, matchField, matchValue);
}

RouterOSCommand::Operation RouterOSCommand::Operation::action(const QString &name,
                                                              const QString &matchField,
                                                              const QString &matchValue)
{
    return Operation(Kind::action, name, matchField, matchValue);
}

RouterOSCommand::Operation RouterOSCommand::Operation::run(const QString &name)
{
    return Operation(Kind::run, name, {}, {});
}

RouterOSCommand::Operation RouterOSCommand::Operation::add()
{
    return Operation(Kind::add, {}, {}, {});
}

RouterOSCommand::RouterOSCommand(const QString &menuPath, const Operation &operation,
                                 const QMap<QString, QString> &arguments, const QString &summary)
    : m_menuPath(menuPath), m_operation(operation), m_arguments(arguments), m_summary(summary)
{
}

namespace {

void appendHexEscape(QString &text, unsigned char byte)
{
    static const char digits[] = "0123456789ABCDEF";
    text += QLatin1Char('\\');
    text += QLatin1Char(digits[byte >> 4]);
    text += QLatin1Char(digits[byte & 0x0f]);
}

// Secret properties by their whole name, and the words a secret property's
// name ends in ("wpa2-pre-shared-key", "mschapv2-password").
const QSet<QString> &secretNames()
{
    static const QSet<QString> names{
        QStringLiteral("auth-key"),         QStringLiteral("tcp-md5-key"),
        QStringLiteral("static-key-0"),     QStringLiteral("static-key-1"),
        QStringLiteral("static-key-2"),     QStringLiteral("static-key-3"),
        QStringLiteral("management-protection-key"),
    };
    return names;
}

const QStringList &secretWords()
{
    static const QStringList words{
        QStringLiteral("password"),       QStringLiteral("passphrase"),
        QStringLiteral("secret"),         QStringLiteral("pre-shared-key"),
        QStringLiteral("preshared-key"),  QStringLiteral("private-key"),
        QStringLiteral("psk"),
    };
    return words;
}

bool isKeyCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
           || u == u'.' || u == u'-';
}

// The end of a value that starts at `from`: after its closing quote for a
// quoted value, else at the next blank, bracket, semicolon or line break.
qsizetype valueEnd(const QString &text, qsizetype from)
{
    const qsizetype size = text.size();
    qsizetype pos = from;
    if (pos < size && text.at(pos) == QLatin1Char('"')) {
        ++pos;
        while (pos < size) {
            const QChar c = text.at(pos++);
            if (c == QLatin1Char('\\') && pos < size)
                ++pos;
            else if (c == QLatin1Char('"'))
                break;
        }
        return pos;
    }
    static const QString ends = QStringLiteral(" \t\r\n[]{};");
    while (pos < size && !ends.contains(text.at(pos)))
        ++pos;
    return pos;
}

} // namespace

QString RouterOSCommand::quoted(const QString &value)
{
    QString result;
    result.reserve(value.size() + 2);
    result += QLatin1Char('"');
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'\\': result += QLatin1String("\\\\"); break;
        case u'"': result += QLatin1String("\\\""); break;
        case u'$': result += QLatin1String("\\$"); break;
        case u'\n': result += QLatin1String("\\n"); break;
        case u'\r': result += QLatin1String("\\r"); break;
        case u'\t': result += QLatin1String("\\t"); break;
        default:
            // Any other control character, and the Unicode line and paragraph
            // separators, as RouterOS's hex escapes of their UTF-8 bytes.
            if (u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029) {
                for (const char byte : QString(c).toUtf8())
                    appendHexEscape(result, static_cast<unsigned char>(byte));
            } else {
                result += c;
            }
        }
    }
    result += QLatin1Char('"');
    return result;
}

const QString &RouterOSCommand::secretMask()
{
    static const QString mask = QStringLiteral("********");
    return mask;
}

bool RouterOSCommand::isSecretArgument(const QString &name)
{
    const QString property = name.mid(name.lastIndexOf(QLatin1Char('.')) + 1).toLower();
    if (secretNames().contains(property))
        return true;
    return std::any_of(secretWords().cbegin(), secretWords().cend(), [&property](const QString &word) {
        return property == word
               || (property.endsWith(word) && property.at(property.size() - word.size() - 1) == u'-');
    });
}

QString RouterOSCommand::displayValue(const QString &name, const QString &value)
{
    return isSecretArgument(name) && !value.isEmpty() ? secretMask() : value;
}

QString RouterOSCommand::maskedCommandText(const QString &text)
{
    QString result;
    const qsizetype size = text.size();
    qsizetype copied = 0;
    qsizetype pos = 0;
    while (pos < size) {
        if (!isKeyCharacter(text.at(pos)) || (pos > 0 && isKeyCharacter(text.at(pos - 1)))) {
            ++pos;
            continue;
        }
        qsizetype keyEnd = pos;
        while (keyEnd < size && isKeyCharacter(text.at(keyEnd)))
            ++keyEnd;
        if (keyEnd >= size || text.at(keyEnd) != QLatin1Char('=')) {
            pos = keyEnd;
            continue;
        }
        const qsizetype valueStart = keyEnd + 1;
        const qsizetype end = valueEnd(text, valueStart);
        // Another property's value is passed over whole: a quoted comment
        // may hold "password=" without being one.
        if (!isSecretArgument(text.mid(pos, keyEnd - pos))) {
            pos = end;
            continue;
        }
        const QStringView value = QStringView(text).mid(valueStart, end - valueStart);
        if (!value.isEmpty() && value != u"\"\"") {
            result += QStringView(text).mid(copied, valueStart - copied);
            result += secretMask();
            copied = end;
        }
        pos = end;
    }
    result += QStringView(text).mid(copied);
    return result;
}

QString RouterOSCommand::renderedArguments(bool masked) const
{
    QStringList parts;
    for (auto it = m_arguments.cbegin(); it != m_arguments.cend(); ++it) {
        const bool hidden = masked && isSecretArgument(it.key()) && !it.value().isEmpty();
        parts << it.key() + QLatin1Char('=') + (hidden ? secretMask() : quoted(it.value()));
    }
    return parts.join(QLatin1Char(' '));
}

QString RouterOSCommand::findClause(bool masked) const
{
    const QString &field = m_operation.matchField();
    const QString &value = m_operation.matchValue();
    const bool hidden = masked && isSecretArgument(field) && !value.isEmpty();
    return QStringLiteral("[find ") + field + QLatin1Char('=') + (hidden ? secretMask() : quoted(value))
           + QLatin1Char(']');
}

QString RouterOSCommand::cliLine() const { return line(false); }

QString RouterOSCommand::displayLine() const { return line(true); }

QString RouterOSCommand::line(bool masked) const
{
    const QString arguments = renderedArguments(masked);
    const auto withArguments = [&arguments](QString line) {
        if (!arguments.isEmpty())
            line += QLatin1Char(' ') + arguments;
        return line;
    };
    switch (m_operation.kind()) {
    case Operation::Kind::set:
        if (m_operation.matchField().isEmpty())
            return withArguments(m_menuPath + QStringLiteral(" set"));
        return withArguments(m_menuPath + QStringLiteral(" set ") + findClause(masked));
    case Operation::Kind::remove:
        return m_menuPath + QStringLiteral(" remove ") + findClause(masked);
    case Operation::Kind::action:
        return m_menuPath + QLatin1Char(' ') + m_operation.name() + QLatin1Char(' ') + findClause(masked);
    case Operation::Kind::run:
        return withArguments(m_menuPath + QLatin1Char(' ') + m_operation.name());
    case Operation::Kind::add:
        return withArguments(m_menuPath + QStringLiteral(" add"));
    }
    return {};
}

QString RouterOSCommand::id() const
{
    const QString match = m_operation.matchField() + QLatin1Char('=') + m_operation.matchValue();
    const QChar colon(QLatin1Char(':'));
    switch (m_operation.kind()) {
    case Operation::Kind::set:
        return QStringLiteral("set:") + m_menuPath + colon + match + colon + m_summary;
    case Operation::Kind::remove:
        return QStringLiteral("remove:") + m_menuPath + colon + match + colon + m_summary;
    case Operation::Kind::action:
        return QStringLiteral("action:") + m_menuPath + colon + m_operation.name() + colon + match
               + colon + m_summary;
    case Operation::Kind::run:
        return QStringLiteral("run:") + m_menuPath + colon + m_operation.name() + colon
               + renderedArguments();
    case Operation::Kind::add:
        return QStringLiteral("add:") + m_menuPath + colon + m_summary;
    }
    return {};
}

QString RouterOSCommand::restPath(const QString &menuPath)
{
    static const QRegularExpression separators(QStringLiteral("[ /]+"));
    return menuPath.split(separators, Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

namespace {

const QRegularExpression &pathWordPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\A[a-z0-9-]+\\z"));
    return pattern;
}

} // namespace

bool RouterOSCommand::isPlainMenuPath(const QString &menuPath)
{
    const QStringList words = restPath(menuPath).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return false;
    for (const QString &word : words) {
        if (!pathWordPattern().match(word).hasMatch())
            return false;
    }
    return true;
}

bool RouterOSCommand::isPropertyName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("\\A[.a-zA-Z0-9-]+\\z"));
    return pattern.match(name).hasMatch();
}

void RouterOSCommand::validateMenuPath(const QString &menuPath)
{
    if (!isPlainMenuPath(menuPath))
        throw RouterOSError::invalidResponse(QStringLiteral("Kein gültiges RouterOS-Wort: ") + quoted(menuPath));
}

void RouterOSCommand::validate() const
{
    const auto refuse = [](const QString &word) {
        throw RouterOSError::invalidResponse(QStringLiteral("Kein gültiges RouterOS-Wort: ")
                                             + quoted(word));
    };

    validateMenuPath(m_menuPath);
    for (auto it = m_arguments.cbegin(); it != m_arguments.cend(); ++it) {
        if (!isPropertyName(it.key()))
            refuse(it.key());
    }

    const Operation::Kind kind = m_operation.kind();
    const bool needsMatch = kind == Operation::Kind::remove || kind == Operation::Kind::action;
    const bool mayMatch = needsMatch || kind == Operation::Kind::set;
    if (mayMatch && (needsMatch || !m_operation.matchField().isEmpty())
        && !isPropertyName(m_operation.matchField()))
        refuse(m_operation.matchField());
    if ((kind == Operation::Kind::action || kind == Operation::Kind::run)
        && !pathWordPattern().match(m_operation.name()).hasMatch())
        refuse(m_operation.name());
}

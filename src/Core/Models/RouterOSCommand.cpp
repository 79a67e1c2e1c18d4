#include "Core/Models/RouterOSCommand.h"

#include "Core/Models/RouterOSError.h"

#include <QRegularExpression>
#include <QStringList>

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
            if (u < 0x20 || u == 0x7f) {
                // Any other control character as RouterOS's two-digit hex escape.
                result += QLatin1Char('\\');
                result += QStringLiteral("%1").arg(uint(u), 2, 16, QLatin1Char('0')).toUpper();
            } else {
                result += c;
            }
        }
    }
    result += QLatin1Char('"');
    return result;
}

QString RouterOSCommand::renderedArguments() const
{
    QStringList parts;
    for (auto it = m_arguments.cbegin(); it != m_arguments.cend(); ++it)
        parts << it.key() + QLatin1Char('=') + quoted(it.value());
    return parts.join(QLatin1Char(' '));
}

QString RouterOSCommand::findClause() const
{
    return QStringLiteral("[find ") + m_operation.matchField() + QLatin1Char('=')
           + quoted(m_operation.matchValue()) + QLatin1Char(']');
}

QString RouterOSCommand::cliLine() const
{
    const QString arguments = renderedArguments();
    const auto withArguments = [&arguments](QString line) {
        if (!arguments.isEmpty())
            line += QLatin1Char(' ') + arguments;
        return line;
    };
    switch (m_operation.kind()) {
    case Operation::Kind::set:
        if (m_operation.matchField().isEmpty())
            return withArguments(m_menuPath + QStringLiteral(" set"));
        return withArguments(m_menuPath + QStringLiteral(" set ") + findClause());
    case Operation::Kind::remove:
        return m_menuPath + QStringLiteral(" remove ") + findClause();
    case Operation::Kind::action:
        return m_menuPath + QLatin1Char(' ') + m_operation.name() + QLatin1Char(' ') + findClause();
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

void RouterOSCommand::validate() const
{
    const auto refuse = [](const QString &word) {
        throw RouterOSError::invalidResponse(QStringLiteral("Kein gültiges RouterOS-Wort: ")
                                             + quoted(word));
    };

    if (!isPlainMenuPath(m_menuPath))
        refuse(m_menuPath);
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

#include "Core/Models/InputValidation.h"

#include "Core/Models/TextParsing.h"

#include <QStringList>

namespace {

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool isAsciiNumber(QStringView text, qsizetype maxDigits, int &value)
{
    if (text.isEmpty() || text.size() > maxDigits)
        return false;
    value = 0;
    for (const QChar c : text) {
        if (!isAsciiDigit(c))
            return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    return true;
}

bool isDnsServerCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F')
           || u == u'.' || u == u':';
}

} // namespace

bool InputValidation::isOctet(QStringView part)
{
    int value = 0;
    return isAsciiNumber(part, 3, value) && value <= 255;
}

bool InputValidation::isIPv4(const QString &text)
{
    const QList<QStringView> parts = QStringView(text).split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QStringView part : parts) {
        if (!isOctet(part))
            return false;
    }
    return true;
}

bool InputValidation::isIPv4WithPrefix(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 2 || !isIPv4(parts.at(0)))
        return false;
    int prefix = 0;
    return isAsciiNumber(parts.at(1), 2, prefix) && prefix >= 1 && prefix <= 32;
}

bool InputValidation::isDnsServerList(const QString &text)
{
    const QString list = TextParsing::trimmedBlanks(text);
    if (list.isEmpty())
        return true;
    for (const QString &piece : list.split(QLatin1Char(','))) {
        const QString server = TextParsing::trimmedBlanks(piece);
        if (server.isEmpty() || server.startsWith(QLatin1Char('.')) || server.endsWith(QLatin1Char('.')))
            return false;
        for (const QChar c : server) {
            if (!isDnsServerCharacter(c))
                return false;
        }
    }
    return true;
}

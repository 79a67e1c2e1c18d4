#include "Core/Networking/RestMenuReader.h"

#include <QStringDecoder>

#include <utility>
#include <vector>

namespace {

class Reader
{
public:
    explicit Reader(const QByteArray &json)
        : m_position(json.constData()), m_end(json.constData() + json.size())
    {
    }

    std::optional<QList<RouterOSMenuItem>> document()
    {
        QList<RouterOSMenuItem> items;
        skipBlanks();
        if (take('[')) {
            skipBlanks();
            if (!take(']')) {
                do {
                    skipBlanks();
                    if (!object(items))
                        return std::nullopt;
                    skipBlanks();
                } while (take(','));
                if (!take(']'))
                    return std::nullopt;
            }
        } else if (!object(items)) {
            return std::nullopt;
        }
        skipBlanks();
        if (m_position != m_end)
            return std::nullopt;
        return items;
    }

private:
    bool take(char c)
    {
        if (m_position == m_end || *m_position != c)
            return false;
        ++m_position;
        return true;
    }

    bool takeWord(QLatin1String word)
    {
        if (m_end - m_position < word.size() || QLatin1String(m_position, word.size()) != word)
            return false;
        m_position += word.size();
        return true;
    }

    void skipBlanks()
    {
        while (m_position != m_end
               && (*m_position == ' ' || *m_position == '\n' || *m_position == '\r' || *m_position == '\t'))
            ++m_position;
    }

    bool object(QList<RouterOSMenuItem> &items)
    {
        if (!take('{'))
            return false;
        RouterOSMenuItem item;
        bool hasId = false;
        skipBlanks();
        if (!take('}')) {
            do {
                skipBlanks();
                std::optional<QString> key = propertyName();
                skipBlanks();
                if (!key || !take(':'))
                    return false;
                skipBlanks();
                std::optional<QString> value = text();
                if (!value)
                    return false;
                if (*key == QLatin1String(".id")) {
                    if (std::exchange(hasId, true))
                        return false;
                    item.id = *value;
                } else {
                    const qsizetype before = item.fields.size();
                    item.fields.insert(*key, *value);
                    if (item.fields.size() == before)
                        return false; // a name given twice
                }
                skipBlanks();
            } while (take(','));
            if (!take('}'))
                return false;
        }
        if (item.id.isEmpty())
            item.id = QStringLiteral("singleton");
        items.append(std::move(item));
        return true;
    }

    // A plain property name; one shared copy of each, as names repeat in
    // every item.
    std::optional<QString> propertyName()
    {
        if (!take('"'))
            return std::nullopt;
        const char *start = m_position;
        while (m_position != m_end && *m_position != '"') {
            const auto byte = static_cast<unsigned char>(*m_position);
            if (byte == '\\' || byte < 0x20 || byte >= 0x80)
                return std::nullopt;
            ++m_position;
        }
        if (m_position == m_end)
            return std::nullopt;
        const QByteArrayView raw(start, m_position - start);
        ++m_position;
        for (const auto &known : m_names) {
            if (known.first == raw)
                return known.second;
        }
        QString name = QString::fromLatin1(raw.data(), raw.size());
        m_names.emplace_back(raw.toByteArray(), name);
        return name;
    }

    // A text value, or true and false as RouterOS prints them.
    std::optional<QString> text()
    {
        if (takeWord(QLatin1String("true")))
            return QStringLiteral("true");
        if (takeWord(QLatin1String("false")))
            return QStringLiteral("false");
        if (!take('"'))
            return std::nullopt;
        const char *start = m_position;
        bool plain = true; // ASCII without escapes
        while (m_position != m_end && *m_position != '"') {
            const auto byte = static_cast<unsigned char>(*m_position);
            if (byte < 0x20)
                return std::nullopt;
            if (byte == '\\') {
                plain = false;
                if (++m_position == m_end)
                    return std::nullopt;
            } else if (byte >= 0x80) {
                plain = false;
            }
            ++m_position;
        }
        if (m_position == m_end)
            return std::nullopt;
        const QByteArrayView raw(start, m_position - start);
        ++m_position;
        if (plain)
            return QString::fromLatin1(raw.data(), raw.size());
        return unescaped(raw);
    }

    static int hexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    static std::optional<char16_t> codeUnit(QByteArrayView raw, qsizetype at)
    {
        if (at + 4 > raw.size())
            return std::nullopt;
        int unit = 0;
        for (qsizetype i = at; i < at + 4; ++i) {
            const int digit = hexDigit(raw[i]);
            if (digit < 0)
                return std::nullopt;
            unit = unit * 16 + digit;
        }
        return char16_t(unit);
    }

    static std::optional<QString> unescaped(QByteArrayView raw)
    {
        QByteArray utf8;
        QString result;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const auto flush = [&]() -> bool {
            if (utf8.isEmpty())
                return true;
            result += decoder.decode(utf8);
            utf8.clear();
            return !decoder.hasError();
        };
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (raw[i] != '\\') {
                utf8 += raw[i];
                continue;
            }
            if (!flush())
                return std::nullopt;
            const char escape = raw[++i];
            switch (escape) {
            case '"': result += QLatin1Char('"'); break;
            case '\\': result += QLatin1Char('\\'); break;
            case '/': result += QLatin1Char('/'); break;
            case 'b': result += QLatin1Char('\b'); break;
            case 'f': result += QLatin1Char('\f'); break;
            case 'n': result += QLatin1Char('\n'); break;
            case 'r': result += QLatin1Char('\r'); break;
            case 't': result += QLatin1Char('\t'); break;
            case 'u': {
                const auto unit = codeUnit(raw, i + 1);
                if (!unit)
                    return std::nullopt;
                i += 4;
                if (QChar::isLowSurrogate(*unit))
                    return std::nullopt;
                if (QChar::isHighSurrogate(*unit)) {
                    const auto low = raw.size() > i + 2 && raw[i + 1] == '\\' && raw[i + 2] == 'u'
                                         ? codeUnit(raw, i + 3)
                                         : std::nullopt;
                    if (!low || !QChar::isLowSurrogate(*low))
                        return std::nullopt;
                    result += QChar(*unit);
                    result += QChar(*low);
                    i += 6;
                } else {
                    result += QChar(*unit);
                }
                break;
            }
            default:
                return std::nullopt;
            }
        }
        if (!flush())
            return std::nullopt;
        return result;
    }

    const char *m_position;
    const char *m_end;
    std::vector<std::pair<QByteArray, QString>> m_names;
};

} // namespace

std::optional<QList<RouterOSMenuItem>> RestMenuReader::read(const QByteArray &json)
{
    return Reader(json).document();
}

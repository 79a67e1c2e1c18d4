#pragma once

#include <QString>

#include <optional>

// Strict readers for numbers typed by the user or printed by the router:
// the whole text must be the number, in the C locale, whatever the machine's
// locale is.
class TextParsing
{
public:
    TextParsing() = delete;

    // The text without spaces and tabs at either end (line breaks stay).
    static QString trimmedBlanks(const QString &text);

    // An optional "+" or "-" and ASCII digits, within signed 64 bits.
    static std::optional<qint64> integer(const QString &text);

    // A finite decimal number with a dot as decimal point, an optional sign
    // and exponent. Nothing for infinity, NaN, hexadecimal notation and
    // numbers beyond the range of a double.
    static std::optional<double> decimal(const QString &text);
};

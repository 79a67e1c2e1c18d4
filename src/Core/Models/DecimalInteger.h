#pragma once

#include <QString>

#include <optional>

// A number as RouterOS prints it: an optional "+" or "-", then only the
// digits 0 to 9, within 64 bits. Anything else (blanks, units, a decimal
// point, an empty text) is none.
std::optional<qint64> parseDecimalInteger(const QString &text);

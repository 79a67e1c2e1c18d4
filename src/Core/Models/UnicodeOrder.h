#pragma once

#include <QStringView>

// Text order by Unicode scalar values, which QString's own comparison (by
// UTF-16 code units) only differs from where a character beyond U+FFFF
// meets one from U+E000 to U+FFFF. So "ether10" comes before "ether2".
namespace UnicodeOrder {

// Negative, zero or positive.
int compare(QStringView left, QStringView right);
inline bool less(QStringView left, QStringView right) { return compare(left, right) < 0; }

} // namespace UnicodeOrder

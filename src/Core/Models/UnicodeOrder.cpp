#include "Core/Models/UnicodeOrder.h"

#include <algorithm>

namespace {

// Surrogates (D800-DFFF) moved above E000-FFFF, the order of the scalars
// they stand for.
int scalarRank(char16_t unit)
{
    if (unit >= 0xE000)
        return int(unit) - 0x800;
    if (unit >= 0xD800)
        return int(unit) + 0x2000;
    return int(unit);
}

} // namespace

int UnicodeOrder::compare(QStringView left, QStringView right)
{
    const qsizetype shared = std::min(left.size(), right.size());
    for (qsizetype i = 0; i < shared; ++i) {
        const char16_t a = left[i].unicode();
        const char16_t b = right[i].unicode();
        if (a != b)
            return scalarRank(a) < scalarRank(b) ? -1 : 1;
    }
    if (left.size() == right.size())
        return 0;
    return left.size() < right.size() ? -1 : 1;
}

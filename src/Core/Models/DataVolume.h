#pragma once

#include "Core/Models/Checked.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

// A RouterOS byte count shown as an amount in MB or GB. Decimal units: one
// MB is 1,000,000 bytes, one GB 1,000,000,000.
class DataVolume
{
public:
    DataVolume() = delete;

    enum class Unit { mb, gb };

    // "MB" or "GB".
    static QString rawValue(Unit unit);
    static std::optional<Unit> unitFromRawValue(const QString &rawValue);
    // mb, gb.
    static const QList<Unit> &allUnits();

    struct Amount
    {
        QString amount;
        Unit unit = Unit::gb;

        bool operator==(const Amount &other) const = default;
    };

    // The router's byte count as an amount: GB for whole multiples of 10^9,
    // MB otherwise. Nothing for an empty, unreadable, zero or negative text,
    // and for counts beyond signed 64 bits; the editor then keeps its own
    // starting amount and unit.
    static std::optional<Amount> split(const QString &byteCount);

    // The byte count to send for an amount typed in `unit` ("1,5" reads as
    // 1.5), rounded to whole bytes. An empty amount is the empty text
    // (unlimited). Anything else that is not a positive number of at least
    // one byte within signed 64 bits is refused: it must never turn into an
    // empty value or "0", both of which lift the limit.
    static Checked<QString> bytes(const QString &amount, Unit unit);
};

inline size_t qHash(DataVolume::Unit unit, size_t seed = 0) noexcept
{
    return qHash(DataVolume::rawValue(unit), seed);
}

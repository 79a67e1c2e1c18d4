#pragma once

#include <QList>

#include <optional>

// How one list of rows turns into another, as the runs an item model tells
// its views: rows kept, rows whose content changed, rows removed and rows
// inserted, from the top down. An item edited, added or removed, or a list
// that lost rows at one end and gained some at the other, is a few runs;
// lists with nothing in common, or too far apart to be worth it, get none
// (the model resets).
//
// Rows are compared by identity (an id, a name) and, where that is the
// same, by content. The runs always turn the old list into the new one,
// also where an identity repeats.
class RowDiff
{
public:
    RowDiff() = delete;

    enum class Kind { keep, change, remove, insert };

    struct Run
    {
        Kind kind;
        qsizetype count;

        bool operator==(const Run &other) const = default;
    };

    // The runs from `oldCount` rows to `newCount` rows: `sameRow(i, j)`
    // tells whether old row i and new row j are the same row,
    // `sameContent(i, j)`, asked only then, whether it shows the same. None
    // when the old list was empty and the new one is not, when no row is
    // in both, or when finding them takes more than a few passes over the
    // lists.
    template<typename SameRow, typename SameContent>
    static std::optional<QList<Run>> between(qsizetype oldCount, qsizetype newCount, SameRow sameRow,
                                             SameContent sameContent);

    // Whether the runs keep every row as it was.
    static bool changesNothing(const QList<Run> &runs);

private:
    static void append(QList<Run> &runs, Kind kind, qsizetype count);
};

template<typename SameRow, typename SameContent>
std::optional<QList<RowDiff::Run>> RowDiff::between(qsizetype oldCount, qsizetype newCount, SameRow sameRow,
                                                    SameContent sameContent)
{
    QList<Run> runs;
    if (oldCount == 0) {
        if (newCount > 0)
            return std::nullopt;
        return runs;
    }
    qsizetype common = 0;
    const auto same = [&](qsizetype oldRow, qsizetype newRow) {
        append(runs, sameContent(oldRow, newRow) ? Kind::keep : Kind::change, 1);
        ++common;
    };
    // The rows both lists begin and end with.
    qsizetype oldRow = 0;
    qsizetype newRow = 0;
    while (oldRow < oldCount && newRow < newCount && sameRow(oldRow, newRow))
        same(oldRow++, newRow++);
    qsizetype oldEnd = oldCount;
    qsizetype newEnd = newCount;
    while (oldEnd > oldRow && newEnd > newRow && sameRow(oldEnd - 1, newEnd - 1)) {
        --oldEnd;
        --newEnd;
    }
    // Between them, each row that differs is looked for a little further on
    // in the other list, in both lists at once, so that a short run removed
    // or inserted is found after as many steps as it is long.
    qsizetype budget = 2 * (oldCount + newCount) + 64;
    while (oldRow < oldEnd || newRow < newEnd) {
        if (oldRow == oldEnd) {
            append(runs, Kind::insert, newEnd - newRow);
            break;
        }
        if (newRow == newEnd) {
            append(runs, Kind::remove, oldEnd - oldRow);
            break;
        }
        if (sameRow(oldRow, newRow)) {
            same(oldRow++, newRow++);
            continue;
        }
        bool found = false;
        for (qsizetype distance = 1; oldRow + distance < oldEnd || newRow + distance < newEnd; ++distance) {
            if (--budget < 0)
                return std::nullopt;
            if (oldRow + distance < oldEnd && sameRow(oldRow + distance, newRow)) {
                append(runs, Kind::remove, distance);
                oldRow += distance;
                found = true;
                break;
            }
            if (newRow + distance < newEnd && sameRow(oldRow, newRow + distance)) {
                append(runs, Kind::insert, distance);
                newRow += distance;
                found = true;
                break;
            }
        }
        if (!found) {
            // Neither row is in the other list: one goes, the other comes.
            append(runs, Kind::remove, 1);
            append(runs, Kind::insert, 1);
            ++oldRow;
            ++newRow;
        }
    }
    for (; oldEnd < oldCount; ++oldEnd, ++newEnd)
        same(oldEnd, newEnd);
    if (common == 0 && newCount > 0)
        return std::nullopt;
    return runs;
}

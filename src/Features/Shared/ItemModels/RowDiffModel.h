#pragma once

#include "Features/Shared/ItemModels/RowDiff.h"

#include <QAbstractItemModel>
#include <QList>
#include <QModelIndex>

#include <limits>
#include <optional>
#include <utility>

// The base of an item model (a QAbstractListModel or QAbstractTableModel)
// whose rows are replaced by a new list and that tells its views only what
// changed: rows kept say nothing, changed rows their dataChanged, removed
// and inserted rows their removal and insertion, a wholly new list a reset,
// and an equal list nothing.
//
// A model over a QList of rows calls replaceRows(). A model over rows it
// cannot change one by one (a packed list) keeps the old list beside the
// new one while tell() runs and reads row `row` where sourceOf(row) says;
// a model uses one of the two.
template<typename Base>
class RowDiffModel : public Base
{
public:
    using Base::Base;

protected:
    // Where a row shown now is: in the old list, during tell(), or else in
    // the new one.
    struct Source
    {
        bool inOldList = false;
        qsizetype position = 0;
    };
    Source sourceOf(int row) const
    {
        return row < m_taken ? Source{false, row} : Source{true, row - m_taken + m_skipped};
    }
    // The rows shown now: `newCount` outside tell(), else the new list's
    // rows taken so far and the old list's rows not passed yet.
    int shownCount(qsizetype newCount) const
    {
        return int(m_telling ? m_taken + (m_oldCount - m_skipped) : newCount);
    }

    // Tells the views each run, from the top, for a model that holds the
    // new list already and the old one (of `oldCount` rows) beside it:
    // while a run is told, the model shows the new list's first rows up to
    // it and the old list's rows after it (sourceOf()).
    void tell(const QList<RowDiff::Run> &runs, qsizetype oldCount)
    {
        m_telling = true;
        m_taken = 0;
        m_skipped = 0;
        m_oldCount = oldCount;
        tellRuns(runs, [](const RowDiff::Run &, int, qsizetype) {});
        m_telling = false;
        m_taken = std::numeric_limits<qsizetype>::max();
    }

    // Turns `rows` into `next`, telling the views what changed; rows are the
    // same row when `sameRow(old, new)`, and the same content when equal.
    // Whether anything changed.
    template<typename Row, typename SameRow>
    bool replaceRows(QList<Row> &rows, const QList<Row> &next, SameRow sameRow)
    {
        const std::optional<QList<RowDiff::Run>> runs = RowDiff::between(
            rows.size(), next.size(), [&](qsizetype i, qsizetype j) { return sameRow(rows.at(i), next.at(j)); },
            [&](qsizetype i, qsizetype j) { return rows.at(i) == next.at(j); });
        if (!runs) {
            Base::beginResetModel();
            rows = next;
            Base::endResetModel();
            return true;
        }
        if (RowDiff::changesNothing(*runs))
            return false;
        m_taken = 0;
        tellRuns(*runs, [&rows, &next](const RowDiff::Run &run, int position, qsizetype taken) {
            switch (run.kind) {
            case RowDiff::Kind::keep:
                break;
            case RowDiff::Kind::change:
                for (qsizetype i = 0; i < run.count; ++i)
                    rows[position + i] = next.at(taken + i);
                break;
            case RowDiff::Kind::remove:
                rows.remove(position, run.count);
                break;
            case RowDiff::Kind::insert:
                for (qsizetype i = 0; i < run.count; ++i)
                    rows.insert(position + i, next.at(taken + i));
                break;
            }
        });
        m_taken = std::numeric_limits<qsizetype>::max();
        return true;
    }

private:
    // `change(run, position, taken)` changes the rows the model holds for
    // one run, between the announcements before and after it; `taken` is
    // how many rows of the new list came before it.
    template<typename Change>
    void tellRuns(const QList<RowDiff::Run> &runs, Change &&change)
    {
        for (const RowDiff::Run &run : runs) {
            const int first = int(m_taken);
            const int last = first + int(run.count) - 1;
            switch (run.kind) {
            case RowDiff::Kind::keep:
                change(run, first, m_taken);
                m_taken += run.count;
                m_skipped += run.count;
                break;
            case RowDiff::Kind::change:
                change(run, first, m_taken);
                m_taken += run.count;
                m_skipped += run.count;
                // QAbstractListModel hides columnCount(): asked as an item model.
                Q_EMIT this->dataChanged(this->index(first, 0),
                                         this->index(last, static_cast<const QAbstractItemModel *>(this)->columnCount() - 1));
                break;
            case RowDiff::Kind::remove:
                Base::beginRemoveRows(QModelIndex(), first, last);
                change(run, first, m_taken);
                m_skipped += run.count;
                Base::endRemoveRows();
                break;
            case RowDiff::Kind::insert:
                Base::beginInsertRows(QModelIndex(), first, last);
                change(run, first, m_taken);
                m_taken += run.count;
                Base::endInsertRows();
                break;
            }
        }
    }

    bool m_telling = false;
    qsizetype m_taken = std::numeric_limits<qsizetype>::max();
    qsizetype m_skipped = 0;
    qsizetype m_oldCount = 0;
};

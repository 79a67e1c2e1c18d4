#pragma once

#include <QObject>
#include <QStringList>

class QAbstractItemModel;

// What an item model told its views, one line per announcement: "reset",
// "layout", "inserted 3-4", "removed 0-0", "changed 1-2" (rows, first and
// last). For checking that a model updates in part.
class ModelChangeLog : public QObject
{
    Q_OBJECT

public:
    explicit ModelChangeLog(QAbstractItemModel *model);

    const QStringList &lines() const { return m_lines; }
    void clear() { m_lines.clear(); }

private:
    QStringList m_lines;
};

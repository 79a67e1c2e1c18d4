#pragma once

#include <QList>
#include <QPointer>
#include <QUuid>
#include <QWidget>

class ExpertViewModel;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;

// The free key/value rows of the item form, two pairs to a grid row, bound
// to the view model's extra fields. A key RouterOS would not take is marked
// and explained below the grid.
class ExpertExtraFieldsGrid : public QWidget
{
    Q_OBJECT

public:
    explicit ExpertExtraFieldsGrid(ExpertViewModel *viewModel, QWidget *parent = nullptr);

    // Follows the view model: rebuilds when rows came or went, else marks keys.
    void refresh();

    // For tests: the cells in row order.
    QList<QLineEdit *> keyFields() const;
    QList<QLineEdit *> valueFields() const;
    QList<QToolButton *> removeButtons() const;
    // Grid rows below the headings (pairs of free rows).
    int pairRowCount() const;
    // Separators between the two pairs of a grid row.
    int separatorCount() const { return m_separators; }
    QLabel *keyHint() const { return m_hint; }

private:
    struct Cells
    {
        QUuid id;
        QLineEdit *key;
        QLineEdit *value;
        QToolButton *remove;
    };

    void rebuild();
    void markKeys();

    QPointer<ExpertViewModel> m_viewModel;
    QGridLayout *m_grid;
    QLabel *m_hint;
    QList<Cells> m_cells;
    QList<QUuid> m_shownIds;
    int m_separators = 0;
    bool m_built = false;
};

#pragma once

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

// Draws one row of the expert item list (stripe, label, "deaktiviert" badge,
// the line of an item RouterOS does not use, the broker button and the
// delete button) and turns clicks on it into the row's actions. Router text
// is drawn as plain text, elided to the row's width.
class ExpertItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum class Part { none, row, broker, remove };

    explicit ExpertItemDelegate(QObject *parent = nullptr);

    // Rows of a read-only list do not open the form.
    void setOpensForm(bool opens) { m_opensForm = opens; }
    // "Gerät abmelden" instead of "Eintrag löschen".
    void setRemovalLogsOut(bool logsOut) { m_removalLogsOut = logsOut; }
    // While a write runs the broker buttons are disabled.
    void setBusy(bool busy) { m_busy = busy; }
    bool isBusy() const { return m_busy; }

    // Where the buttons of a row lie; empty when the row has none.
    QRect removeRect(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    QRect brokerRect(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    Part partAt(const QStyleOptionViewItem &option, const QModelIndex &index, const QPoint &point) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

Q_SIGNALS:
    void rowPressed(const QModelIndex &index);
    void brokerPressed(const QModelIndex &index);
    void removePressed(const QModelIndex &index);

private:
    QFont captionFont(const QStyleOptionViewItem &option) const;
    QString brokerTitle(const QModelIndex &index) const;

    bool m_opensForm = true;
    bool m_removalLogsOut = false;
    bool m_busy = false;
    QPersistentModelIndex m_hovered;
    Part m_hoveredPart = Part::none;
};

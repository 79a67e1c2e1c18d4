#pragma once

#include "Features/Shared/Style/ColorTheme.h"

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

// Draws the rows of the device list as the cards of the port groups: the
// header above each card, the tinted card (tint by the group's position),
// the column header, the striped device rows with status symbol, name,
// addresses, status and actions button, and the note of an empty port.
// Device rows use the same slot widths in every card, so that the columns
// line up; fonts and widths follow the program's text size.
// Text from the router or a device is drawn as plain text, elided.
class DeviceListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The widths of the row's slots, left to right, at the standard text
    // size; they grow with it.
    static constexpr int symbolWidth = 16;
    static constexpr int nameWidth = 130;
    static constexpr int addressWidth = 110;
    static constexpr int macWidth = 140;
    static constexpr int statusWidth = 80;
    static constexpr int slotSpacing = 8;
    static constexpr int buttonSide = 22;

    explicit DeviceListDelegate(QObject *parent = nullptr);

    // The nine categories whose tints the cards take in turn.
    static const QList<RouterOSMenuCategory> &portColors();

    void setTheme(ColorTheme theme) { m_theme = theme; }
    ColorTheme theme() const { return m_theme; }
    void setLanguage(const QString &language) { m_language = language; }

    // The actions button of a device row; empty for other rows.
    QRect actionsRect(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // The status symbol's slot of a device row.
    QRect symbolRect(const QStyleOptionViewItem &option, const QModelIndex &index) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

Q_SIGNALS:
    // The actions button of the row was pressed; `button` in the view's
    // viewport coordinates.
    void actionsPressed(const QModelIndex &index, const QRect &button);

private:
    QRect panelRect(const QStyleOptionViewItem &option) const;
    QRect contentRect(const QStyleOptionViewItem &option) const;
    void paintPanelSlice(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintDevice(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintColumnHeader(QPainter *painter, const QStyleOptionViewItem &option) const;

    ColorTheme m_theme = ColorTheme::pastel;
    QString m_language = QStringLiteral("de");
    QPersistentModelIndex m_hovered;
};

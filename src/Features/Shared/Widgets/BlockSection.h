#pragma once

#include "Core/Models/RouterOSMenuCategory.h"

#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

// The card that frames one group of controls: a small header line above a
// rounded panel tinted by the colour theme and the card's menu category
// (grey without one). The panel fills the width of its column.
class BlockSection : public QWidget
{
    Q_OBJECT

public:
    // `header` may be null for a card without header; the card takes it over.
    BlockSection(std::optional<RouterOSMenuCategory> category, QWidget *header,
                 QWidget *parent = nullptr);
    // A card whose header is a text, shown as given (callers translate it).
    BlockSection(std::optional<RouterOSMenuCategory> category, const QString &headerText,
                 QWidget *parent = nullptr);

    std::optional<RouterOSMenuCategory> category() const { return m_category; }
    // The panel's fill, for the stored colour theme and the current appearance.
    QColor blockColor() const;

    QWidget *header() const { return m_header; }
    // The header label of a card built from a text, else null.
    QLabel *headerLabel() const { return m_headerLabel; }
    QWidget *panel() const { return m_panel; }

    QVBoxLayout *contentLayout() const { return m_content; }
    void addWidget(QWidget *widget);
    // A labelled row: the label at the left, the value at the right edge.
    QWidget *addRow(QWidget *label, QWidget *value);

private:
    void build(QWidget *header);

    std::optional<RouterOSMenuCategory> m_category;
    QWidget *m_header = nullptr;
    QLabel *m_headerLabel = nullptr;
    QWidget *m_panel = nullptr;
    QVBoxLayout *m_content = nullptr;
};

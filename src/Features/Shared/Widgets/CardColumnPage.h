#pragma once

#include "Core/Models/RouterOSMenuCategory.h"

#include <QString>
#include <QWidget>

class BlockSection;
class QScrollArea;
class QVBoxLayout;
class TranslatedTexts;

// A page of cards: a vertically scrolling column of cards tinted for the
// page's menu category, 14 points apart, 16 from the edges. The column ends
// in a stretch, so that short pages stand at the top.
class CardColumnPage : public QWidget
{
    Q_OBJECT

public:
    explicit CardColumnPage(RouterOSMenuCategory category, QWidget *parent = nullptr);

    RouterOSMenuCategory category() const { return m_category; }
    QScrollArea *scrollArea() const { return m_scroll; }

protected:
    TranslatedTexts &texts() const { return *m_texts; }
    QVBoxLayout *column() const { return m_column; }
    // A card of the page's category, added at the end of the column.
    BlockSection *addCard(QWidget *header = nullptr);
    BlockSection *addCard(const QString &headerSource);
    // Adds `widget` at the end of the column.
    void addToColumn(QWidget *widget);

private:
    RouterOSMenuCategory m_category;
    TranslatedTexts *m_texts;
    QScrollArea *m_scroll;
    QVBoxLayout *m_column;
};

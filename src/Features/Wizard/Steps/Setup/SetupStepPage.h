#pragma once

#include "Core/Models/RouterOSMenuCategory.h"

#include <QString>
#include <QWidget>

#include <optional>

class BlockSection;
class QScrollArea;
class QVBoxLayout;
class SetupViewModel;
class StepNavigationRow;
class TranslatedTexts;

// One page of the setup wizard: a vertically scrolling column of cards
// tinted for the page's menu category, 14 points apart, 16 from the edges.
// The setup tab shows the page's title and help button above it. A page
// reads the view model on every change (refresh) and writes its answers
// straight into it.
class SetupStepPage : public QWidget
{
    Q_OBJECT

public:
    SetupStepPage(SetupViewModel *viewModel, RouterOSMenuCategory category, QWidget *parent = nullptr);

    // German; the setup tab translates it.
    virtual QString titleSource() const = 0;
    // The manual's anchor of the page, or empty for none.
    virtual QString helpAnchor() const { return {}; }

    SetupViewModel *viewModel() const { return m_viewModel; }
    RouterOSMenuCategory category() const { return m_category; }
    QScrollArea *scrollArea() const { return m_scroll; }
    StepNavigationRow *navigationRow() const { return m_navigation; }

Q_SIGNALS:
    // The title depends on the view model on some pages.
    void titleChanged();

protected:
    // Shows the view model's state; called after every change.
    virtual void refresh() = 0;

    TranslatedTexts &texts() const { return *m_texts; }
    QVBoxLayout *column() const { return m_column; }
    // A card of the page's category, added at the end of the column.
    BlockSection *addCard(QWidget *header = nullptr);
    BlockSection *addCard(const QString &headerSource);
    // Adds `widget` at the end of the column.
    void addToColumn(QWidget *widget);
    // The row of "Zurück" and "Weiter" at the end; both call the view model.
    StepNavigationRow *addNavigationRow(bool showsBack = true);
    // Connects refresh() to the view model; call at the end of the constructor.
    void startRefreshing();

private:
    SetupViewModel *m_viewModel;
    RouterOSMenuCategory m_category;
    TranslatedTexts *m_texts;
    QScrollArea *m_scroll;
    QVBoxLayout *m_column;
    StepNavigationRow *m_navigation = nullptr;
};

#pragma once

#include "Features/Expert/LanTools/LanToolOutcomeView.h"
#include "Features/Shared/Widgets/CardColumnPage.h"

#include <QString>

class ActivityButton;
class BlockSection;
class LanToolViewModel;
class QLabel;

// The page of a guided LAN tool in expert mode's detail column: the card
// that says what the tool does, the tool's own cards, then the run and its
// outcome and the card of the action button. The tool's view model belongs
// to expert mode and outlives the page; the page redraws the part that shows
// a group of the tool's state when that group changes, and reads the router
// again each time it is shown.
class LanToolPage : public CardColumnPage
{
    Q_OBJECT

public:
    LanToolOutcomeView *outcome() const { return m_outcome; }
    ActivityButton *actionButton() const { return m_action; }
    BlockSection *actionCard() const { return m_actionCard; }
    // The line under the button while a change runs; null when the page has none.
    QLabel *patienceNote() const { return m_patience; }

protected:
    LanToolPage(LanToolViewModel *tool, RouterOSMenuCategory category, QWidget *parent);

    // The first card: the tool's title, its category's name and what it does.
    BlockSection *addIntroCard(const QString &title, const QString &description);
    // The outcome and the action card, after the tool's own cards. The
    // button runs pressAction(); `patience` (may be empty) shows under it
    // while a change runs.
    void addOutcomeAndAction(const LanToolOutcomeView::Texts &texts, const QString &symbol,
                             const QString &buttonTitle, const QString &patience);
    // Follows every change of the tool and of the language; call at the
    // end of the subclass's constructor.
    void startRefreshing();

    // The parts of a tool's own cards, one per group of its view model's
    // state (LanToolViewModel's signals).
    enum class Part { change, choices, plan, check };
    // Shows the part of the tool's own cards in `language`.
    virtual void refreshTool(Part part, const QString &language) = 0;
    // Whether the action button may be pressed now (it never may while a change runs).
    virtual bool canPressAction() const = 0;
    virtual void pressAction() = 0;
    // Reads the router, each time the page is shown.
    virtual void startLoading() = 0;

    void showEvent(QShowEvent *event) override;

private:
    void refresh(Part part);
    void refreshAll();
    // The button follows every part: what it may do depends on all of them.
    void refreshAction(const QString &language);

    LanToolViewModel *m_tool;
    LanToolOutcomeView *m_outcome = nullptr;
    BlockSection *m_actionCard = nullptr;
    ActivityButton *m_action = nullptr;
    QString m_buttonSymbol;
    QString m_buttonTitle;
    QLabel *m_patience = nullptr;
};

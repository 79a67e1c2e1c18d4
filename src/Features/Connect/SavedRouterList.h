#pragma once

#include "Core/Models/SavedRouter.h"
#include "Core/Models/SavedRouterStatus.h"
#include "Features/Connect/SavedRouterRow.h"

#include <QList>
#include <QWidget>

#include <functional>

class QScrollArea;
class QVBoxLayout;

// The rows of the saved routers, divided by lines, in a scrolling area that
// grows with them up to 240 points.
class SavedRouterList : public QWidget
{
    Q_OBJECT

public:
    static constexpr int maximumHeight = 240;

    using ActionsFor = std::function<SavedRouterRow::Actions(const SavedRouter &)>;

    SavedRouterList(ActionsFor actionsFor, QWidget *parent = nullptr);

    // Rebuilds the rows when the routers or the language changed, otherwise
    // only sets their statuses (a row being edited stays as it is).
    void show(const QList<SavedRouter> &routers, const QList<SavedRouterStatus> &statuses,
              const QString &language);

    QList<SavedRouterRow *> rows() const { return m_rows; }
    QScrollArea *scrollArea() const { return m_scroll; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild(const QList<SavedRouter> &routers, const QList<SavedRouterStatus> &statuses);
    void fitHeight();

    ActionsFor m_actionsFor;
    QScrollArea *m_scroll;
    QWidget *m_content;
    QVBoxLayout *m_layout;
    QList<SavedRouter> m_routers;
    QString m_language;
    QList<SavedRouterRow *> m_rows;
    QList<QWidget *> m_dividers;
};

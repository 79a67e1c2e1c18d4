#include "Features/Connect/SavedRouterList.h"

#include <QFrame>
#include <QScrollArea>
#include <QEvent>
#include <QVBoxLayout>

SavedRouterList::SavedRouterList(ActionsFor actionsFor, QWidget *parent)
    : QWidget(parent), m_actionsFor(std::move(actionsFor))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea;
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_content = new QWidget;
    m_layout = new QVBoxLayout(m_content);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addStretch(1);
    m_scroll->setWidget(m_content);
    // The rows lie on the card's tint (setWidget turns the filling on).
    m_content->setAutoFillBackground(false);
    layout->addWidget(m_scroll);
    // A row that starts or ends editing changes its height.
    m_content->installEventFilter(this);
}

bool SavedRouterList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_content && event->type() == QEvent::LayoutRequest)
        fitHeight();
    return QWidget::eventFilter(watched, event);
}

void SavedRouterList::show(const QList<SavedRouter> &routers, const QList<SavedRouterStatus> &statuses,
                           const QString &language)
{
    if (routers != m_routers || language != m_language) {
        m_routers = routers;
        m_language = language;
        rebuild(routers, statuses);
        return;
    }
    for (qsizetype index = 0; index < m_rows.size() && index < statuses.size(); ++index)
        m_rows.at(index)->setStatus(statuses.at(index));
}

void SavedRouterList::rebuild(const QList<SavedRouter> &routers, const QList<SavedRouterStatus> &statuses)
{
    // The old rows may be inside one of their own signals (a saved edit):
    // they go once it has returned.
    for (QWidget *old : std::as_const(m_rows)) {
        old->hide();
        m_layout->removeWidget(old);
        old->deleteLater();
    }
    for (QWidget *old : std::as_const(m_dividers)) {
        m_layout->removeWidget(old);
        old->deleteLater();
    }
    m_rows.clear();
    m_dividers.clear();

    for (qsizetype index = 0; index < routers.size(); ++index) {
        const SavedRouter &router = routers.at(index);
        if (index > 0) {
            auto *divider = new QFrame;
            divider->setFrameShape(QFrame::HLine);
            divider->setFrameShadow(QFrame::Plain);
            divider->setForegroundRole(QPalette::Mid);
            m_layout->insertWidget(m_layout->count() - 1, divider);
            m_dividers.append(divider);
        }
        const SavedRouterStatus status = index < statuses.size() ? statuses.at(index) : SavedRouterStatus::none;
        auto *row = new SavedRouterRow(router, status, m_language, m_actionsFor(router));
        m_layout->insertWidget(m_layout->count() - 1, row);
        m_rows.append(row);
    }
    fitHeight();
}

void SavedRouterList::fitHeight()
{
    const int wanted = m_layout->sizeHint().height();
    m_scroll->setFixedHeight(qMin(wanted, maximumHeight));
    m_scroll->setVerticalScrollBarPolicy(wanted > maximumHeight ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
}

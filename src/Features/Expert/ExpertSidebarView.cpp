#include "Features/Expert/ExpertSidebarView.h"

#include "Features/Expert/ExpertCategoryBlock.h"
#include "Features/Expert/ExpertCustomPathBlock.h"
#include "Features/Expert/ExpertSidebar.h"
#include "Features/Expert/ExpertSidebarRow.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QVBoxLayout>

ExpertSidebarView::ExpertSidebarView(ExpertViewModel *viewModel, const ExpertToolRegistry &tools, QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(10);
    auto *texts = new TranslatedTexts(this);
    for (const QList<RouterOSMenuCategory> &group : ExpertSidebar::categoryGroups()) {
        auto *block = new ExpertCategoryBlock(group, tools);
        connect(block, &ExpertCategoryBlock::toggled, block, [block] { block->setCollapsed(!block->isCollapsed()); });
        connect(block, &ExpertCategoryBlock::rowPressed, this, [this](ExpertSidebarRow *row) {
            if (row->entry().toolId)
                Q_EMIT toolChosen(*row->entry().toolId);
            else if (row->entry().schema)
                Q_EMIT menuChosen(*row->entry().schema);
        });
        column->addWidget(block);
        m_blocks.append(block);
    }
    m_customPath = new ExpertCustomPathBlock(viewModel);
    connect(m_customPath, &ExpertCustomPathBlock::opened, this, &ExpertSidebarView::customPathOpened);
    column->addWidget(m_customPath);
    column->addStretch(1);
    // As wide as the area, never wider: it cannot scroll sideways, so the
    // blocks' right edges were cut off under the scroll bar. Titles wrap.
    content->setMinimumWidth(1);
    setWidget(content);
    texts->onRetranslate([this](const QString &language) {
        for (ExpertCategoryBlock *block : std::as_const(m_blocks))
            block->retranslate(language);
    });
}

ExpertCategoryBlock *ExpertSidebarView::blockOf(RouterOSMenuCategory category) const
{
    for (ExpertCategoryBlock *block : m_blocks) {
        if (block->group().contains(category))
            return block;
    }
    return nullptr;
}

void ExpertSidebarView::expand(RouterOSMenuCategory category)
{
    if (ExpertCategoryBlock *block = blockOf(category))
        block->setCollapsed(false);
}

void ExpertSidebarView::showSelection(const std::optional<QString> &menuPath,
                                      const std::optional<QString> &toolId)
{
    for (ExpertCategoryBlock *block : std::as_const(m_blocks))
        block->showSelection(menuPath, toolId);
}

#pragma once

#include "Core/Models/RouterOSMenuCategory.h"
#include "Core/Models/RouterOSMenuSchema.h"

#include <QList>
#include <QScrollArea>

#include <optional>

class ExpertCategoryBlock;
class ExpertCustomPathBlock;
class ExpertToolRegistry;
class ExpertViewModel;

// The sidebar of the expert tab: one tinted block per category group, every
// block collapsed at first, then the block for a typed menu path.
class ExpertSidebarView : public QScrollArea
{
    Q_OBJECT

public:
    ExpertSidebarView(ExpertViewModel *viewModel, const ExpertToolRegistry &tools, QWidget *parent = nullptr);

    const QList<ExpertCategoryBlock *> &blocks() const { return m_blocks; }
    ExpertCategoryBlock *blockOf(RouterOSMenuCategory category) const;
    ExpertCustomPathBlock *customPathBlock() const { return m_customPath; }
    void expand(RouterOSMenuCategory category);
    void showSelection(const std::optional<QString> &menuPath, const std::optional<QString> &toolId);

Q_SIGNALS:
    void menuChosen(const RouterOSMenuSchema &schema);
    void toolChosen(const QString &toolId);
    void customPathOpened();

private:
    QList<ExpertCategoryBlock *> m_blocks;
    ExpertCustomPathBlock *m_customPath;
};

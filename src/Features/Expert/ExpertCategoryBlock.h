#pragma once

#include "Core/Models/RouterOSMenuCategory.h"

#include <QList>
#include <QWidget>

#include <optional>

class ExpertSectionHeader;
class ExpertToolRegistry;
class ExpertSidebarRow;
class QVBoxLayout;

// One block of the sidebar: a group of categories on their tint, with the
// header that opens and closes it and, while open, the rows of its menus and
// tools.
class ExpertCategoryBlock : public QWidget
{
    Q_OBJECT

public:
    ExpertCategoryBlock(const QList<RouterOSMenuCategory> &group, const ExpertToolRegistry &tools,
                        QWidget *parent = nullptr);

    const QList<RouterOSMenuCategory> &group() const { return m_group; }
    ExpertSectionHeader *header() const { return m_header; }
    const QList<ExpertSidebarRow *> &rows() const { return m_rows; }
    bool isCollapsed() const;
    void setCollapsed(bool collapsed);
    void showSelection(const std::optional<QString> &menuPath, const std::optional<QString> &toolId);
    void retranslate(const QString &language);

Q_SIGNALS:
    void toggled();
    void rowPressed(ExpertSidebarRow *row);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<RouterOSMenuCategory> m_group;
    ExpertSectionHeader *m_header;
    QWidget *m_content;
    QList<ExpertSidebarRow *> m_rows;
};

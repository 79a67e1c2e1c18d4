#pragma once

#include "Features/Expert/ExpertSidebarEntry.h"

#include <QAbstractButton>

class QLabel;

// One row of the sidebar tree: its connectors and its title, which wraps
// over several lines when needed; the whole row is the button.
class ExpertSidebarRow : public QAbstractButton
{
    Q_OBJECT

public:
    explicit ExpertSidebarRow(const ExpertSidebarEntry &entry, QWidget *parent = nullptr);

    const ExpertSidebarEntry &entry() const { return m_entry; }
    QLabel *titleLabel() const { return m_title; }
    bool isSelected() const { return m_entry.isSelected; }
    void setSelected(bool selected);
    void retranslate(const QString &language);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ExpertSidebarEntry m_entry;
    QLabel *m_title;
};

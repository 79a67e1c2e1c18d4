#pragma once

#include <QAbstractButton>

class QLabel;

// The header button of a sidebar block: a chevron, turned down while the
// block is open, and the block's title.
class ExpertSectionHeader : public QAbstractButton
{
    Q_OBJECT

public:
    explicit ExpertSectionHeader(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_title; }
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    void setTitle(const QString &title);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void paintChevron();

    QLabel *m_chevron;
    QLabel *m_title;
    bool m_expanded = false;
};

#pragma once

#include <QPointer>
#include <QWidget>

class ExpertSectionHeader;
class ExpertViewModel;
class QLabel;
class QLineEdit;
class QPushButton;

// The sidebar block for a menu path the catalogue does not list: a field
// bound to the view model's custom path and "Öffnen". A text that is no
// RouterOS menu path shows a hint and cannot be opened.
class ExpertCustomPathBlock : public QWidget
{
    Q_OBJECT

public:
    explicit ExpertCustomPathBlock(ExpertViewModel *viewModel, QWidget *parent = nullptr);

    ExpertSectionHeader *header() const { return m_header; }
    QLineEdit *pathField() const { return m_path; }
    QPushButton *openButton() const { return m_open; }
    QLabel *hintLabel() const { return m_hint; }
    bool isExpanded() const;

Q_SIGNALS:
    // The user opened the typed path.
    void opened();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();
    void open();

    QPointer<ExpertViewModel> m_viewModel;
    ExpertSectionHeader *m_header;
    QWidget *m_content;
    QLineEdit *m_path;
    QLabel *m_hint;
    QPushButton *m_open;
};

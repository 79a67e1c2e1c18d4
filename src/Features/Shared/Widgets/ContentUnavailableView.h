#pragma once

#include <QWidget>

class QLabel;

// What a pane shows while it has nothing to show: a large symbol, a title
// and a description below it, centred. Texts are shown as given.
class ContentUnavailableView : public QWidget
{
    Q_OBJECT

public:
    ContentUnavailableView(const QString &symbol, QWidget *parent = nullptr);

    QLabel *title() const { return m_title; }
    QLabel *description() const { return m_description; }

private:
    QLabel *m_title;
    QLabel *m_description;
};

#pragma once

#include <QWidget>

// The quiet empty state of a tab or window whose screen is not built yet:
// the screen's symbol and its title, centred.
class PendingScreenView : public QWidget
{
    Q_OBJECT

public:
    PendingScreenView(const QString &symbol, const QString &titleSource, QWidget *parent = nullptr);
};

#pragma once

#include "Core/Models/SavedRouterStatus.h"

#include <QWidget>

// The capsule after a saved router's name that tells it is filled in, connected
// or reconnecting; nothing for the status `none`.
class SavedRouterBadge : public QWidget
{
    Q_OBJECT

public:
    explicit SavedRouterBadge(QWidget *parent = nullptr);

    void setStatus(SavedRouterStatus status, const QString &language);
    SavedRouterStatus status() const { return m_status; }
    // The translated title, empty for `none`.
    QString text() const { return m_text; }

    // The status colour (accent, green, orange); invalid for `none`.
    static QColor color(SavedRouterStatus status, const QPalette &palette);
    // German title, symbol and tooltip of a status.
    static QString title(SavedRouterStatus status);
    static QString symbol(SavedRouterStatus status);
    static QString toolTipSource(SavedRouterStatus status);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SavedRouterStatus m_status = SavedRouterStatus::none;
    QString m_text;
};

#pragma once

#include <QObject>

// Turns the appearance preferences into what every window draws with: the
// light or dark palette, the base font of the text size, the control size of
// the density. A change takes effect in every open window at once.
class AppearanceController : public QObject
{
    Q_OBJECT

public:
    explicit AppearanceController(QObject *parent = nullptr);

    void applyAll();
    bool systemIsDark() const { return m_systemIsDark; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyPalette();
    void applyFont();
    void applyStyle();
    static void refreshWidgets();

    bool m_systemIsDark;
    bool m_applying = false;
};

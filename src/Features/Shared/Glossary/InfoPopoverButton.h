#pragma once

#include <QAbstractButton>

class InfoPopover;

// The small "info.circle" button in the accent colour that toggles an
// explanation popover below itself. With a title it is drawn as a tinted
// capsule holding the icon and the title.
class InfoPopoverButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit InfoPopoverButton(bool showsTitle, QWidget *parent = nullptr);

    bool showsTitle() const { return m_showsTitle; }
    bool isPresented() const;
    InfoPopover *popover() const { return m_popover; }

    QSize sizeHint() const override;

protected:
    // Texts for the current language; called again after every change.
    virtual QString labelTitle() const = 0;
    virtual QString popoverTitle() const = 0;
    virtual QString popoverText() const = 0;
    virtual void retranslate();

    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

    // Call at the end of a subclass constructor.
    void finishSetup();

private:
    void toggle();
    int iconSize() const;

    bool m_showsTitle;
    InfoPopover *m_popover = nullptr;
};

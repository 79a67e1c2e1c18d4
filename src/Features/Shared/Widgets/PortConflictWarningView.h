#pragma once

#include "Core/Models/PortConflict.h"

#include <QPointer>
#include <QWidget>

class IconLabel;
class QLabel;
#include <QMessageBox>
class QPushButton;
class QVBoxLayout;

// The warning that a port is not free: why, and a two-step confirmation to
// clear it. It only asks; the host records the acknowledgement when
// `confirmed` arrives and passes it back with setAcknowledged. Shown by the
// setup wizard's LAN page (clearing at the end of the wizard), the new-LAN
// tool and the expert editor (clearing on their own save).
class PortConflictWarningView : public QWidget
{
    Q_OBJECT

public:
    PortConflictWarningView(const PortConflict &conflict, bool isAcknowledged, bool immediateApply,
                            QWidget *parent = nullptr);

    const PortConflict &conflict() const { return m_conflict; }
    void setConflict(const PortConflict &conflict);
    bool isAcknowledged() const { return m_isAcknowledged; }
    void setAcknowledged(bool acknowledged);
    bool immediateApply() const { return m_immediateApply; }

    // What the first dialog says will be removed, in `language`; the port
    // name is never translated.
    static QString consequenceText(const PortConflict &conflict, const QString &language);
    // The second dialog's message for hosts that clear at once or at the end.
    static QString finalMessage(bool immediateApply, const QString &language);

    QPushButton *clearButton() const { return m_clearButton; }
    // The dialog open now, if any.
    QMessageBox *openDialog() const { return m_dialog.data(); }

Q_SIGNALS:
    // The user confirmed the final dialog.
    void confirmed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();
    void askConsequences();
    void askFinal();

    PortConflict m_conflict;
    bool m_isAcknowledged;
    bool m_immediateApply;
    QVBoxLayout *m_layout;
    QPushButton *m_clearButton = nullptr;
    QPointer<QMessageBox> m_dialog;
};

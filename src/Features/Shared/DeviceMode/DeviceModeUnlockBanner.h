#pragma once

#include <QPointer>
#include <QWidget>

class DeviceModeUnlock;
class QLabel;
class QMessageBox;
class QPushButton;
class QVBoxLayout;

// Puts one device-mode unlock in front of the user: while the feature is
// blocked a red box with the title, the help text and the controls of the
// flow (the button that asks for confirmation, the progress, a cancel
// button); during the restart the progress alone; otherwise nothing, not
// even space. The texts are German sources, shown in the "appLanguage"
// language; the router's own line is shown as it arrives.
class DeviceModeUnlockBanner : public QWidget
{
    Q_OBJECT

public:
    DeviceModeUnlockBanner(DeviceModeUnlock *unlock, const QString &title, const QString &help,
                           const QString &buttonTitle, const QString &confirmTitle,
                           QWidget *parent = nullptr);

    // For tests: the parts of the current rendering.
    bool isBoxed() const { return m_boxed; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *helpLabel() const { return m_help; }
    QPushButton *unlockButton() const { return m_unlockButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QMessageBox *confirmation() const;
    // The texts the controls show, in order.
    QStringList controlTexts() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void render();
    // The box, shown while the feature is blocked (isBlocked()).
    void renderBox();
    // The controls of the flow (state()).
    void renderFlow();
    // Shown while blocked or while the router restarts.
    void showWhenNeeded();
    void buildControls(const QString &language);
    void askForConfirmation();
    QLabel *addLabel(QLayout *layout, const QString &text, Qt::TextFormat format = Qt::PlainText);

    QPointer<DeviceModeUnlock> m_unlock;
    QString m_titleSource;
    QString m_helpSource;
    QString m_buttonTitleSource;
    QString m_confirmTitleSource;

    bool m_boxed = false;
    QWidget *m_header = nullptr;
    QLabel *m_lock = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_help = nullptr;
    QWidget *m_controls = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QPushButton *m_unlockButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPointer<QMessageBox> m_confirmation;
};

#pragma once

#include "Features/Shared/Widgets/BlockSection.h"

class ConnectViewModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class ToggleSwitch;
class TranslatedTexts;

// The card "Verbindung": address, user name and password of the router,
// whether to remember the password, and "Verbinden". Every field writes the
// view model at once and shows what the view model holds.
class ConnectLoginForm : public BlockSection
{
    Q_OBJECT

public:
    explicit ConnectLoginForm(ConnectViewModel *viewModel, QWidget *parent = nullptr);

    // Shows the view model's fields.
    void refresh();

    QLineEdit *hostField() const { return m_host; }
    QLineEdit *usernameField() const { return m_username; }
    QLineEdit *passwordField() const { return m_password; }
    QToolButton *passwordVisibilityButton() const { return m_eye; }
    ToggleSwitch *rememberSwitch() const { return m_remember; }
    QLabel *saveFailedWarning() const { return m_saveFailed; }
    QLabel *noSecretServiceWarning() const { return m_noSecretService; }
    QLabel *hostProblemLabel() const { return m_hostProblem; }
    QPushButton *connectButton() const { return m_connect; }
    bool isPasswordVisible() const { return m_passwordVisible; }

private:
    void showPasswordVisibility();
    static void showText(QLineEdit *field, const QString &text);

    ConnectViewModel *m_viewModel;
    TranslatedTexts *m_texts;
    QLineEdit *m_host;
    QLineEdit *m_username;
    QLineEdit *m_password;
    QToolButton *m_eye;
    ToggleSwitch *m_remember;
    QLabel *m_saveFailed;
    QLabel *m_noSecretService;
    QLabel *m_hostProblem;
    QPushButton *m_connect;
    bool m_passwordVisible = false;
};

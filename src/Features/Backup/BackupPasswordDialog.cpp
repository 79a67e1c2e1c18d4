#include "Features/Backup/BackupPasswordDialog.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Style/TextTone.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *wrappingLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

BackupPasswordDialog::BackupPasswordDialog(const QString &explanation, const QString &backupName, QWidget *parent)
    : QDialog(parent ? parent->window() : nullptr)
{
    const QString language = AppPreferences::instance().language();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    const QString title = L10n::t(QStringLiteral("Passwort dieser Sicherung"), language);
    setWindowTitle(title);
    setMinimumWidth(440);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->setSpacing(10);

    QLabel *heading = wrappingLabel(title);
    appFont(heading, AppFontStyle::headline);
    layout->addWidget(heading);

    QLabel *file = wrappingLabel(backupName);
    appFont(file, AppFontStyle::caption);
    TextTone::set(file, TextTone::secondary);
    layout->addWidget(file);

    m_explanation = wrappingLabel(explanation);
    layout->addWidget(m_explanation);

    QLabel *hint = wrappingLabel(L10n::t(QStringLiteral("Gib das Backup-Passwort ein, mit dem diese Sicherung erstellt "
                                                        "wurde. Es wird nur für diese Wiederherstellung verwendet und "
                                                        "nicht gespeichert."),
                                         language));
    appFont(hint, AppFontStyle::caption);
    TextTone::set(hint, TextTone::secondary);
    layout->addWidget(hint);

    m_password = new QLineEdit;
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setPlaceholderText(title);
    m_password->setAccessibleName(title);
    layout->addWidget(m_password);

    auto *buttons = new QDialogButtonBox;
    m_confirm = buttons->addButton(L10n::t(QStringLiteral("Wiederherstellen"), language), QDialogButtonBox::AcceptRole);
    m_cancel = buttons->addButton(L10n::t(QStringLiteral("Abbrechen"), language), QDialogButtonBox::RejectRole);
    m_confirm->setDefault(true);
    m_confirm->setEnabled(false);
    connect(m_password, &QLineEdit::textChanged, m_confirm,
            [this](const QString &text) { m_confirm->setEnabled(!text.isEmpty()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addSpacing(4);
    layout->addWidget(buttons);
    m_password->setFocus();
}

QString BackupPasswordDialog::password() const { return m_password->text(); }

void BackupPasswordDialog::done(int result)
{
    if (result == Accepted && m_password->text().isEmpty())
        return;
    const QString typed = result == Accepted ? m_password->text() : QString();
    m_password->clear();
    QDialog::done(result);
    if (result == Accepted)
        Q_EMIT passwordEntered(typed);
}

#include "Features/Backup/BackupRow.h"

#include "Core/Localization/L10n.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Widgets/SymbolIcon.h"
#include "Features/Shared/Style/TextTone.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel *plainLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

BackupRow::BackupRow(const BackupRecord &record, const std::optional<QString> &model, const QString &language,
                     QWidget *parent)
    : QWidget(parent), m_record(record)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    auto *hostLine = new QHBoxLayout;
    hostLine->setContentsMargins(0, 0, 0, 0);
    hostLine->setSpacing(4);
    m_host = plainLabel(record.host);
    appFont(m_host, AppFontStyle::body, QFont::Bold);
    hostLine->addWidget(m_host, 0, Qt::AlignVCenter);
    if (isEncrypted(record)) {
        m_lock = new IconLabel(QStringLiteral("lock.fill"));
        appFont(m_lock->textLabel(), AppFontStyle::caption);
        m_lock->setTone(TextTone::secondary);
        m_lock->textLabel()->hide();
        m_lock->setToolTip(L10n::t(QStringLiteral("Verschlüsselt"), language));
        hostLine->addWidget(m_lock, 0, Qt::AlignVCenter);
    }
    hostLine->addStretch(1);
    column->addLayout(hostLine);

    m_time = plainLabel(L10n::time(record.createdAt, language));
    appFont(m_time, AppFontStyle::caption);
    TextTone::set(m_time, TextTone::secondary);
    column->addWidget(m_time);

    if (model) {
        m_model = plainLabel(*model);
        appFont(m_model, AppFontStyle::caption2);
        TextTone::set(m_model, TextTone::secondary);
        column->addWidget(m_model);
    }
    row->addLayout(column, 1);

    m_restore = new QToolButton;
    m_restore->setAutoRaise(true);
    m_restore->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_restore->setIcon(SymbolIcon::icon(QStringLiteral("tray.and.arrow.up"), QPalette::Link));
    m_restore->setText(L10n::t(QStringLiteral("Wiederherstellen"), language));
    m_restore->setToolTip(L10n::t(
        QStringLiteral("Diese Sicherung auf den verbundenen Router zurückspielen — nur für exakt dasselbe Routermodell."),
        language));
    showAccent();
    connect(m_restore, &QToolButton::clicked, this, &BackupRow::restoreRequested);
    row->addWidget(m_restore, 0, Qt::AlignVCenter);

    m_delete = new QToolButton;
    m_delete->setAutoRaise(true);
    m_delete->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_delete->setIcon(SymbolIcon::icon(QStringLiteral("trash")));
    m_delete->setToolTip(L10n::t(QStringLiteral("Löschen"), language));
    m_delete->setAccessibleName(m_delete->toolTip());
    connect(m_delete, &QToolButton::clicked, this, &BackupRow::deleteRequested);
    row->addWidget(m_delete, 0, Qt::AlignVCenter);
}

bool BackupRow::isEncrypted(const BackupRecord &record)
{
    return QFileInfo(record.filePath).suffix() == QLatin1String("enc");
}

void BackupRow::setRestoreEnabled(bool enabled) { m_restore->setEnabled(enabled); }

void BackupRow::setDeleteEnabled(bool enabled) { m_delete->setEnabled(enabled); }

void BackupRow::showAccent()
{
    // A borderless button: its title in the accent colour of the current
    // appearance (disabled: the palette's own grey).
    const QPalette application = QApplication::palette();
    QPalette accent;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        accent.setBrush(group, QPalette::ButtonText, application.brush(group, QPalette::Link));
    m_restore->setPalette(accent);
}

void BackupRow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange)
        showAccent();
}

#include "Features/Devices/DeviceSheet.h"

#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Widgets/SymbolIcon.h"
#include "Features/Shared/Glossary/TermInfoButton.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QAbstractScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

DeviceSheet::DeviceSheet(const QString &explanationSource, std::optional<GlossaryTerm> term, QSize minimum,
                         std::function<void()> onClose, QWidget *parent)
    : QDialog(parent), m_onClose(std::move(onClose))
{
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(minimum);
    m_texts = new TranslatedTexts(this);
    TranslatedTexts *texts = m_texts;
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(10, 10, 10, 10);
    m_title = new QLabel;
    m_title->setTextFormat(Qt::PlainText);
    appFont(m_title, AppFontStyle::headline);
    header->setSpacing(6);
    header->addWidget(m_title);
    if (term)
        header->addWidget(new TermInfoButton(*term, false));
    header->addStretch(1);
    m_close = new QToolButton;
    m_close->setAutoRaise(true);
    m_close->setIcon(SymbolIcon::icon(QStringLiteral("xmark.circle.fill"), QPalette::PlaceholderText));
    m_close->setIconSize(QSize(18, 18));
    texts->bindToolTip(m_close, QStringLiteral("Schließen"));
    connect(m_close, &QToolButton::clicked, this, &QDialog::reject);
    header->addWidget(m_close);
    outer->addLayout(header);

    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setForegroundRole(QPalette::Mid);
    outer->addWidget(divider);

    m_body = new QVBoxLayout;
    QVBoxLayout *body = m_body;
    body->setContentsMargins(12, 12, 12, 12);
    body->setSpacing(12);
    m_explanation = helpLine(*texts, explanationSource);
    body->addWidget(m_explanation);
    outer->addLayout(body, 1);
}

void DeviceSheet::setTitle(const QString &title)
{
    m_title->setText(title);
    setWindowTitle(title);
}

void DeviceSheet::setContent(QAbstractScrollArea *content)
{
    m_content = content;
    content->setFrameShape(QFrame::NoFrame);
    content->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    content->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Opens tall enough for its rows (a port scan's 19 fit); the window
    // system caps a first size at the screen, beyond that it scrolls.
    content->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_body->addWidget(content, 1);
}

void DeviceSheet::done(int result)
{
    QDialog::done(result);
    if (const std::function<void()> onClose = std::exchange(m_onClose, {}))
        onClose();
}

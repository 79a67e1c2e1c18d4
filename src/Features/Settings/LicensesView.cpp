#include "Features/Settings/LicensesView.h"

#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>

LicensesView::LicensesView(QWidget *parent)
    : QDialog(parent), m_text(new QPlainTextEdit), m_close(new QPushButton)
{
    setWindowModality(Qt::WindowModal);
    setFixedSize(640, 520);
    auto *texts = new TranslatedTexts(this);
    texts->bindWindowTitle(this, QStringLiteral("Lizenzen"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_text->setReadOnly(true);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->document()->setDocumentMargin(16);
    appFont(m_text, AppFontStyle::caption, std::nullopt, FontDesign::monospaced);
    m_text->setPlainText(readLicenses());
    layout->addWidget(m_text, 1);

    texts->bind(m_close, QStringLiteral("Schließen"));
    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(16, 12, 16, 12);
    footer->addStretch(1);
    footer->addWidget(m_close);
    layout->addLayout(footer);
}

QString LicensesView::text() const { return m_text->toPlainText(); }

QString LicensesView::readLicenses(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(file.readAll());
    return decoder.hasError() ? QString() : text;
}

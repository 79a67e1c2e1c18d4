#include "Features/Expert/ExpertCustomPathBlock.h"

#include "Core/Localization/L10n.h"
#include "Features/Expert/ExpertMenuPath.h"
#include "Features/Expert/ExpertSectionHeader.h"
#include "Features/Expert/ExpertViewModel.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

ExpertCustomPathBlock::ExpertCustomPathBlock(ExpertViewModel *viewModel, QWidget *parent)
    : QWidget(parent), m_viewModel(viewModel), m_header(new ExpertSectionHeader), m_content(new QWidget),
      m_path(new QLineEdit), m_hint(captionLabel(TextTone::warning)), m_open(new QPushButton)
{
    auto *texts = new TranslatedTexts(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(6);
    column->addWidget(m_header);
    column->addWidget(m_content);
    auto *content = new QVBoxLayout(m_content);
    content->setContentsMargins(8, 0, 8, 6);
    content->setSpacing(6);

    QLabel *explanation = helpLine(*texts, QStringLiteral(
        "Jeder RouterOS-Menüpfad ist erreichbar, auch wenn er oben nicht gelistet ist — die Felder erscheinen "
        "dann generisch (Schlüssel/Wert), ohne kuratierte Erklärung."));
    content->addWidget(explanation);

    m_path->setClearButtonEnabled(true);
    texts->bindToolTip(m_path, QStringLiteral(
        "Der RouterOS-CLI-Pfad, z.B. \"/interface wireguard\" oder \"/routing ospf instance\"."));
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(m_path, 1);
    texts->bind(m_open, QStringLiteral("Öffnen"));
    row->addWidget(m_open);
    content->addLayout(row);

    content->addWidget(m_hint);

    texts->onRetranslate([this](const QString &language) {
        m_header->setTitle(L10n::t(QStringLiteral("Eigener Menüpfad"), language));
        m_path->setPlaceholderText(L10n::t(QStringLiteral("Menüpfad, z.B. /ip firewall filter"), language));
        m_hint->setText(L10n::t(ExpertMenuPath::invalidPathHint(), language));
    });

    connect(m_header, &QAbstractButton::clicked, this, [this] {
        m_header->setExpanded(!m_header->isExpanded());
        m_content->setVisible(m_header->isExpanded());
    });
    connect(m_path, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (m_viewModel)
            m_viewModel->setCustomMenuPath(text);
        refresh();
    });
    connect(m_path, &QLineEdit::returnPressed, this, &ExpertCustomPathBlock::open);
    connect(m_open, &QPushButton::clicked, this, &ExpertCustomPathBlock::open);
    if (m_viewModel)
        m_path->setText(m_viewModel->customMenuPath());
    m_header->setExpanded(false);
    m_content->setVisible(false);
    refresh();
}

bool ExpertCustomPathBlock::isExpanded() const { return m_header->isExpanded(); }

void ExpertCustomPathBlock::refresh()
{
    const bool valid = m_viewModel && m_viewModel->customMenuPathToOpen().has_value();
    m_open->setEnabled(valid);
    m_hint->setVisible(!valid && !m_path->text().trimmed().isEmpty());
}

void ExpertCustomPathBlock::open()
{
    if (!m_viewModel || !m_viewModel->customMenuPathToOpen())
        return;
    Q_EMIT opened();
}

void ExpertCustomPathBlock::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 12, 12);
    QColor fill = palette().color(QPalette::PlaceholderText);
    fill.setAlphaF(0.12);
    painter.fillPath(shape, fill);
}

#include "Features/Expert/MQTTPublishView.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Expert/ExpertViewModel.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/BusyIndicator.h"
#include "Features/Shared/Widgets/SegmentedControl.h"
#include "Features/Shared/Widgets/SymbolIcon.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/ToggleSwitch.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

MQTTPublishView::MQTTPublishView(ExpertViewModel *viewModel, const QStringList &brokers, QWidget *parent)
    : QDialog(parent), m_viewModel(viewModel)
{
    setWindowModality(Qt::WindowModal);
    auto *texts = new TranslatedTexts(this);
    texts->bindWindowTitle(this, QStringLiteral("MQTT-Nachricht senden"));
    setFixedWidth(sheetWidth);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(10, 10, 10, 10);
    QLabel *title = texts->label(QStringLiteral("MQTT-Nachricht senden"));
    appFont(title, AppFontStyle::headline);
    header->addWidget(title, 1);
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

    auto *column = new QVBoxLayout;
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(14);
    outer->addLayout(column);

    auto *card = new BlockSection(RouterOSMenuCategory::iot, static_cast<QWidget *>(nullptr));
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setLabelAlignment(Qt::AlignLeft);
    m_broker = new QComboBox;
    m_broker->setAccessibleName(QStringLiteral("broker"));
    form->addRow(texts->label(QStringLiteral("Broker")), m_broker);
    m_topic = new QLineEdit;
    m_topic->setAccessibleName(QStringLiteral("topic"));
    form->addRow(texts->label(QStringLiteral("Topic, z.B. haus/licht")), m_topic);
    m_message = new QLineEdit;
    m_message->setAccessibleName(QStringLiteral("message"));
    form->addRow(texts->label(QStringLiteral("Nachricht")), m_message);
    m_qos = new SegmentedControl;
    QList<SegmentedControl::Option> choices;
    for (const QString &qos : MQTTPublishForm::qosChoices())
        choices.append({qos, qos});
    m_qos->setOptions(choices);
    m_qos->setCurrentValue(m_form.qos);
    texts->bindToolTip(m_qos, QStringLiteral("Zustellgarantie: 0 = höchstens einmal, 1 = mindestens einmal, 2 = genau einmal."));
    auto *qosRow = new QHBoxLayout;
    qosRow->addWidget(m_qos);
    qosRow->addStretch(1);
    form->addRow(texts->label(QStringLiteral("QoS")), qosRow);
    auto *retain = new ToggleSwitch;
    retain->setCheckable(true);
    m_retain = retain;
    QLabel *retainLabel = texts->label(QStringLiteral("Beim Broker behalten (retain)"));
    texts->bindToolTip(retain, QStringLiteral("Der Broker hebt die Nachricht auf und gibt sie jedem neuen Abonnenten."));
    texts->bindToolTip(retainLabel, QStringLiteral("Der Broker hebt die Nachricht auf und gibt sie jedem neuen Abonnenten."));
    auto *retainRow = new QHBoxLayout;
    retainRow->addWidget(retain);
    retainRow->addStretch(1);
    form->addRow(retainLabel, retainRow);
    card->contentLayout()->addLayout(form);
    column->addWidget(card);

    m_preview = new QLabel;
    m_preview->setTextFormat(Qt::PlainText);
    m_preview->setWordWrap(true);
    m_preview->setTextInteractionFlags(Qt::TextSelectableByMouse);
    appFont(m_preview, AppFontStyle::caption, std::nullopt, FontDesign::monospaced);
    TextTone::set(m_preview, TextTone::secondary);
    column->addWidget(m_preview);

    m_error = new QLabel;
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    TextTone::set(m_error, TextTone::error);
    column->addWidget(m_error);

    auto *buttons = new QHBoxLayout;
    m_spinner = new BusyIndicator(BusyIndicator::Size::small);
    buttons->addWidget(m_spinner);
    buttons->addStretch(1);
    m_send = new QPushButton;
    m_send->setDefault(true);
    m_send->setAutoDefault(true);
    texts->bind(m_send, QStringLiteral("Senden"));
    buttons->addWidget(m_send);
    column->addLayout(buttons);

    // The first broker is chosen whenever the sheet appears.
    setBrokers(brokers);
    connect(m_broker, &QComboBox::activated, this, [this](int index) {
        m_form.broker = m_broker->itemText(index);
        refresh();
    });
    connect(m_topic, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_form.topic = text;
        refresh();
    });
    connect(m_message, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_form.message = text;
        refresh();
    });
    connect(m_qos, &SegmentedControl::activated, this, [this](const QString &value) {
        m_form.qos = value;
        refresh();
    });
    connect(retain, &QAbstractButton::toggled, this, [this](bool on) {
        m_form.retain = on;
        refresh();
    });
    connect(m_send, &QPushButton::clicked, this, &MQTTPublishView::send);
    // Its error is the MQTT actions'; a write running holds the button.
    connect(viewModel, &ExpertViewModel::mqttChanged, this, &MQTTPublishView::refreshError);
    connect(viewModel, &ExpertViewModel::changeStateChanged, this, &MQTTPublishView::refreshSending);
    texts->onRetranslate([this](const QString &) { refresh(); });
    refresh();
}

void MQTTPublishView::setBrokers(const QStringList &brokers)
{
    QStringList shown;
    for (int i = 0; i < m_broker->count(); ++i)
        shown << m_broker->itemText(i);
    if (shown == brokers)
        return;
    const QString chosen = brokers.contains(m_form.broker) ? m_form.broker : brokers.value(0);
    {
        const QSignalBlocker blocker(m_broker);
        m_broker->clear();
        m_broker->addItems(brokers);
        m_broker->setCurrentIndex(int(brokers.indexOf(chosen)));
    }
    m_form.broker = chosen;
    refresh();
}

void MQTTPublishView::refresh()
{
    m_preview->setText(m_form.command().displayLine());
    refreshError();
    refreshSending();
}

void MQTTPublishView::refreshError()
{
    if (!m_viewModel)
        return;
    const std::optional<QString> &error = m_viewModel->actionError();
    m_error->setVisible(error.has_value());
    m_error->setText(L10n::t(error.value_or(QString()), AppPreferences::instance().language()));
}

void MQTTPublishView::refreshSending()
{
    if (!m_viewModel)
        return;
    m_spinner->setVisible(m_viewModel->isApplying());
    m_send->setEnabled(m_form.canSend() && !m_viewModel->isApplying());
}

void MQTTPublishView::send()
{
    if (!m_viewModel || !m_form.canSend() || m_viewModel->isApplying())
        return;
    const QPointer<MQTTPublishView> self(this);
    [](QPointer<MQTTPublishView> sheet, QPointer<ExpertViewModel> model, MQTTPublishForm form) -> QCoro::Task<void> {
        if (!model)
            co_return;
        const bool accepted = co_await model->runMQTT(QStringLiteral("publish"), form.arguments(),
                                                      QString::fromLatin1("/iot mqtt"));
        if (accepted && sheet) {
            Q_EMIT sheet->sent(form.topic);
            if (sheet)
                sheet->accept();
        }
    }(self, m_viewModel, m_form);
}

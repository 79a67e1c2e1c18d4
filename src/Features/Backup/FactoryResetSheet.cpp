#include "Features/Backup/FactoryResetSheet.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Backup/FactoryResetScriptsViewModel.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Glossary/InfoButton.h"
#include "Features/Shared/Style/NamedColor.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr int sheetMargin = 20;
constexpr int sheetSpacing = 14;
constexpr int optionsInset = 12;
constexpr int optionsSpacing = 8;
constexpr int toggleSpacing = 6;
constexpr int warningSpacing = 6;
constexpr int commandSpacing = 4;
constexpr qreal optionsRadius = 10;
constexpr qreal buttonRadius = 5;

const QString titleText = QStringLiteral("Werkseinstellungen wiederherstellen");
const QString introductionText = QStringLiteral(
    "Setzt die Konfiguration des Routers zurück. Ohne weitere Optionen lädt er die Werkskonfiguration "
    "des Herstellers, alle bisherigen Einstellungen gehen verloren. Vorher legt die App eine Sicherung "
    "auf dem Mac an.");
const QString scriptTitle = QStringLiteral("Skript nach dem Zurücksetzen");
const QString scriptHelp = QStringLiteral(
    "Führt nach dem Zurücksetzen ein Skript (.rsc) aus, das schon auf dem Router liegt, statt die "
    "Werkskonfiguration zu laden.");
const QString noScriptText = QStringLiteral("Keins");

// The options on a faint grey card, as the platform groups settings.
class OptionsPanel : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = NamedColor::secondary.resolved(AppPalette::currentIsDark());
        fill.setAlphaF(0.08);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), optionsRadius, optionsRadius);
        painter.fillPath(path, fill);
    }
};

// A push button filled with red and titled in white, as the platform draws
// a prominent destructive button; the style's own bevel would pale the red.
class ProminentButton : public QPushButton
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The deeper red of the light appearance in both: white on it stays legible.
        QColor fill = NamedColor::red.resolved(false);
        if (!isEnabled())
            fill = palette().color(QPalette::Disabled, QPalette::Button);
        else if (isDown())
            fill = fill.darker(120);
        else if (underMouse())
            fill = fill.lighter(108);
        const QRectF frame = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        QPainterPath path;
        path.addRoundedRect(frame, buttonRadius, buttonRadius);
        painter.fillPath(path, fill);
        if (hasFocus()) {
            QColor ring = palette().color(QPalette::Highlight);
            ring.setAlphaF(0.6);
            painter.setPen(QPen(ring, 2));
            painter.drawRoundedRect(frame.adjusted(-0.5, -0.5, 0.5, 0.5), buttonRadius, buttonRadius);
        }
        painter.setPen(isEnabled() ? QColor(Qt::white) : palette().color(QPalette::Disabled, QPalette::ButtonText));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
    }
};

QHBoxLayout *rowLayout(QVBoxLayout *parent, int spacing)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    if (spacing >= 0)
        row->setSpacing(spacing);
    parent->addLayout(row);
    return row;
}

} // namespace

const QList<FactoryResetSheet::Option> &FactoryResetSheet::optionRows()
{
    static const QList<Option> rows{
        {&FactoryResetOptions::keepUsers, QStringLiteral("Benutzer behalten"),
         QStringLiteral("Benutzer und Passwörter bleiben erhalten. Den SSH-Schlüssel erzeugt der Router "
                        "trotzdem neu.")},
        {&FactoryResetOptions::keepApps, QStringLiteral("Apps behalten"),
         QStringLiteral("Behält installierte RouterOS-Apps (Container). Nur auf Routern von Bedeutung, die "
                        "Apps unterstützen; MikroTik beschreibt die Option nicht näher.")},
        {&FactoryResetOptions::capsMode, QStringLiteral("CAPs-Modus"),
         QStringLiteral("Setzt den Router als CAP auf: Sein WLAN wird von einem CAPsMAN-Controller im "
                        "Netzwerk verwaltet. Für Access Points in größeren WLAN-Netzen.")},
        {&FactoryResetOptions::noDefaults, QStringLiteral("Ohne Standardkonfiguration"),
         QStringLiteral("Lädt nicht die Werkskonfiguration, sondern lässt den Router leer: keine "
                        "IP-Adresse, kein DHCP, keine Firewall.")},
        {&FactoryResetOptions::skipBackup, QStringLiteral("Ohne Sicherung"),
         QStringLiteral("RouterOS legt vor dem Zurücksetzen keine eigene Sicherungsdatei auf dem Router an.")},
        {&FactoryResetOptions::shutdown, QStringLiteral("Danach ausschalten"),
         QStringLiteral("Schaltet den Router nach dem Zurücksetzen aus, statt ihn neu zu starten.")},
    };
    return rows;
}

FactoryResetSheet::FactoryResetSheet(ConnectionService *connectionService,
                                     std::function<void(FactoryResetOptions)> onConfirm, QWidget *parent)
    : QDialog(parent), m_scriptsModel(new FactoryResetScriptsViewModel(connectionService, this)),
      m_onConfirm(std::move(onConfirm)),
      m_texts(new TranslatedTexts(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_texts->bindWindowTitle(this, titleText);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(sheetMargin, sheetMargin, sheetMargin, sheetMargin);
    m_layout->setSpacing(sheetSpacing);

    QLabel *title = m_texts->label(titleText);
    title->setWordWrap(true);
    appFont(title, AppFontStyle::title2, QFont::Bold);
    m_layout->addWidget(title);

    QLabel *introduction = m_texts->label(introductionText);
    introduction->setWordWrap(true);
    appFont(introduction, AppFontStyle::body);
    m_layout->addWidget(introduction);

    m_layout->addWidget(buildOptions());

    auto *warnings = new QWidget;
    m_warnings = new QVBoxLayout(warnings);
    m_warnings->setContentsMargins(0, 0, 0, 0);
    m_warnings->setSpacing(warningSpacing);
    m_layout->addWidget(warnings);

    m_layout->addWidget(buildCommand());
    m_layout->addWidget(buildButtons());

    m_texts->onRetranslate([this](const QString &language) { retranslate(language); });
    connect(m_scriptsModel, &FactoryResetScriptsViewModel::scriptsChanged, this,
            [this] { setScripts(m_scriptsModel->scripts()); });
}

QWidget *FactoryResetSheet::buildOptions()
{
    auto *panel = new OptionsPanel;
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(optionsInset, optionsInset, optionsInset, optionsInset);
    layout->setSpacing(optionsSpacing);

    for (const Option &option : optionRows()) {
        QHBoxLayout *row = rowLayout(layout, toggleSpacing);
        auto *toggle = new QCheckBox;
        m_texts->bind(toggle, option.title);
        appFont(toggle, AppFontStyle::body);
        auto *info = new InfoButton(option.title, option.help);
        row->addWidget(toggle, 0, Qt::AlignVCenter);
        row->addWidget(info, 0, Qt::AlignVCenter);
        row->addStretch(1);
        const auto field = option.field;
        connect(toggle, &QCheckBox::toggled, this, [this, field](bool on) {
            m_options.*field = on;
            render();
        });
        m_toggles.append(toggle);
        m_infoButtons.append(info);
    }

    QHBoxLayout *row = rowLayout(layout, -1);
    QLabel *label = m_texts->label(scriptTitle);
    appFont(label, AppFontStyle::body);
    m_scriptPicker = new QComboBox;
    m_scriptPicker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_scriptPicker->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    appFont(m_scriptPicker, AppFontStyle::body);
    label->setBuddy(m_scriptPicker);
    auto *info = new InfoButton(scriptTitle, scriptHelp);
    row->addWidget(label, 0, Qt::AlignVCenter);
    row->addWidget(m_scriptPicker, 0, Qt::AlignVCenter);
    row->addWidget(info, 0, Qt::AlignVCenter);
    row->addStretch(1);
    m_infoButtons.append(info);
    // Filling the picker selects its first entry; only the user's choice
    // counts.
    connect(m_scriptPicker, &QComboBox::activated, this, &FactoryResetSheet::scriptChosen);
    fillScriptPicker();
    return panel;
}

QWidget *FactoryResetSheet::buildCommand()
{
    auto *block = new QWidget;
    auto *layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(commandSpacing);
    QLabel *caption = m_texts->label(QStringLiteral("Befehl"));
    appFont(caption, AppFontStyle::caption);
    TextTone::set(caption, TextTone::secondary);
    layout->addWidget(caption);

    m_command = new QLabel;
    m_command->setTextFormat(Qt::PlainText);
    m_command->setWordWrap(true);
    m_command->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_command->setCursor(Qt::IBeamCursor);
    // The command is shown as RouterOS gets it, at the caption size whatever
    // the chosen text size.
    m_command->setFont(appFontFor(AppFontStyle::caption, 1.0, std::nullopt, FontDesign::monospaced));
    layout->addWidget(m_command);
    return block;
}

QWidget *FactoryResetSheet::buildButtons()
{
    auto *buttons = new QWidget;
    auto *layout = new QHBoxLayout(buttons);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    m_cancel = new QPushButton;
    m_texts->bind(m_cancel, QStringLiteral("Abbrechen"));
    m_reset = new ProminentButton;
    m_texts->bind(m_reset, QStringLiteral("Zurücksetzen"));
    // Neither answers the Return key: resetting the router takes a click.
    for (QPushButton *button : {m_cancel, m_reset}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        layout->addWidget(button);
    }
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_reset, &QPushButton::clicked, this, &FactoryResetSheet::confirm);
    return buttons;
}

void FactoryResetSheet::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        start();
}

void FactoryResetSheet::hideEvent(QHideEvent *event)
{
    // A read of this opening that ends later changes nothing.
    if (!event->spontaneous())
        m_scriptsModel->cancel();
    QDialog::hideEvent(event);
}

void FactoryResetSheet::start()
{
    m_options = FactoryResetOptions();
    for (QCheckBox *toggle : std::as_const(m_toggles)) {
        const QSignalBlocker blocker(toggle);
        toggle->setChecked(false);
    }
    setScripts({});
    render();
    m_scriptsModel->load();
}

void FactoryResetSheet::setScripts(const QStringList &scripts)
{
    m_scripts = scripts;
    fillScriptPicker();
}

void FactoryResetSheet::fillScriptPicker()
{
    const QSignalBlocker blocker(m_scriptPicker);
    m_scriptPicker->clear();
    m_scriptPicker->addItem(L10n::t(noScriptText, AppPreferences::instance().language()));
    for (const QString &name : std::as_const(m_scripts))
        m_scriptPicker->addItem(name, name);
    int selected = 0;
    if (m_options.runAfterReset) {
        selected = m_scriptPicker->findData(*m_options.runAfterReset);
        // A chosen script stays visible even when the router no longer lists it.
        if (selected < 0) {
            m_scriptPicker->addItem(*m_options.runAfterReset, *m_options.runAfterReset);
            selected = m_scriptPicker->count() - 1;
        }
    }
    m_scriptPicker->setCurrentIndex(selected);
}

void FactoryResetSheet::scriptChosen(int index)
{
    const QVariant name = m_scriptPicker->itemData(index);
    if (name.isValid())
        m_options.runAfterReset = name.toString();
    else
        m_options.runAfterReset.reset();
    render();
}

void FactoryResetSheet::render()
{
    const QString language = AppPreferences::instance().language();
    while (QLayoutItem *item = m_warnings->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QString &warning : m_options.warnings()) {
        auto *row = new IconLabel(QStringLiteral("exclamationmark.triangle"), L10n::t(warning, language));
        row->setObjectName(warning);
        row->setWordWrap(true);
        appFont(row->textLabel(), AppFontStyle::caption);
        row->setTone(TextTone::warning);
        m_warnings->addWidget(row);
    }
    // Only names that pass the script rule are offered, so the command
    // always carries the chosen script.
    m_command->setText(m_options.command());
    fitHeight();
}

void FactoryResetSheet::retranslate(const QString &language)
{
    const QList<Option> &rows = optionRows();
    for (qsizetype i = 0; i < rows.size(); ++i)
        m_infoButtons.at(i)->setContent(L10n::t(rows.at(i).title, language), L10n::t(rows.at(i).help, language));
    m_infoButtons.constLast()->setContent(L10n::t(scriptTitle, language), L10n::t(scriptHelp, language));
    m_scriptPicker->setItemText(0, L10n::t(noScriptText, language));
    render();
}

QStringList FactoryResetSheet::warningTexts() const
{
    QStringList texts;
    for (int i = 0; i < m_warnings->count(); ++i) {
        if (auto *row = qobject_cast<IconLabel *>(m_warnings->itemAt(i)->widget()))
            texts.append(row->text());
    }
    return texts;
}

void FactoryResetSheet::fitHeight()
{
    int height = m_layout->totalHeightForWidth(sheetWidth);
    if (height < 0)
        height = m_layout->totalSizeHint().height();
    if (size() != QSize(sheetWidth, height))
        setFixedSize(sheetWidth, height);
}

bool FactoryResetSheet::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // A new text size or language changes the height the texts need.
    if (event->type() == QEvent::LayoutRequest && m_layout)
        fitHeight();
    return handled;
}

void FactoryResetSheet::confirm()
{
    const QPointer<FactoryResetSheet> self(this);
    const FactoryResetOptions chosen = m_options;
    if (m_onConfirm)
        m_onConfirm(chosen);
    if (self)
        accept();
}

#include "Features/Settings/GeneralSettingsView.h"

#include "Core/Services/AppPreferences.h"
#include "Features/Settings/BackupSettingsCard.h"
#include "Features/Settings/LanguagePicker.h"
#include "Features/Settings/LicensesView.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Widgets/PreferenceBinding.h"
#include "Features/Shared/Widgets/ToggleSwitch.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

GeneralSettingsView::GeneralSettingsView(BackupStore *backups, QWidget *parent)
    : QWidget(parent), m_texts(new TranslatedTexts(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(14);
    layout->setContentsMargins(20, 20, 20, 20);

    BlockSection *language = addCard(RouterOSMenuCategory::vpn, "Sprache");
    language->addWidget(new LanguagePicker);
    language->addWidget(helpLine(*m_texts,
        QStringLiteral("Entspricht dem Flaggen-Menü in der Toolbar — beide steuern dieselbe Einstellung.")));

    BlockSection *updates = addCard(RouterOSMenuCategory::queues, "RouterOS-Updates");
    m_autoCheckUpdates = addSwitchRow(updates, "Beim Verbinden automatisch nach Updates suchen",
                                      AppPreferences::autoCheckUpdatesOnConnect);
    updates->addWidget(helpLine(*m_texts,
        QStringLiteral("Prüft nach jedem erfolgreichen Verbinden automatisch, ob eine neuere "
                       "RouterOS-Version verfügbar ist — entspricht dem Button \"Jetzt prüfen\" "
                       "im Tab \"Verbinden\".")));

    m_backups = new BackupSettingsCard(backups);
    layout->addWidget(m_backups);

    BlockSection *introduction = addCard(RouterOSMenuCategory::wireless, "Einführung");
    m_restartIntroduction = new QPushButton;
    m_texts->bind(m_restartIntroduction, QStringLiteral("Einführung erneut starten"));
    connect(m_restartIntroduction, &QPushButton::clicked, this, [] {
        AppPreferences::instance().set(AppPreferences::firstRunSetupCompleted, false);
    });
    introduction->contentLayout()->addWidget(m_restartIntroduction, 0, Qt::AlignLeft);
    introduction->addWidget(helpLine(*m_texts,
        QStringLiteral("Zeigt die geführte Einrichtung durch die Einstellungen noch einmal im "
                       "Hauptfenster. Bereits gesetzte Einstellungen bleiben erhalten.")));

    BlockSection *professional = addCard(RouterOSMenuCategory::firewallFilter, "Professioneller Netzwerker");
    m_professional = addSwitchRow(professional, "Experten-Funktionen aktivieren",
                                  AppPreferences::professionalNetworkerEnabled);
    professional->addWidget(helpLine(*m_texts,
        QStringLiteral("Schaltet den Tab \"Experte\", den Modus \"Experte\" im Einrichten-Assistenten "
                       "und das Bearbeiten in der Übersicht frei. Diese Funktionen greifen direkt in "
                       "die Router-Konfiguration ein und können bei falscher Anwendung den Zugriff "
                       "auf den Router sperren. Ohne Haken sind sie ausgeblendet.")));

    BlockSection *testEnvironment = addCard(RouterOSMenuCategory::tools, "Testumgebung");
    m_testEnvironment = addSwitchRow(testEnvironment, "Virtuellen Router anzeigen",
                                     AppPreferences::testEnvironmentEnabled);
    testEnvironment->addWidget(helpLine(*m_texts,
        QStringLiteral("Ein in die App eingebauter, simulierter hAP lite zum Ausprobieren ohne "
                       "eigenen Router. Erscheint im Tab \"Verbinden\". Änderungen bleiben nur bis "
                       "zum Beenden der App erhalten, am echten Netzwerk ändert sich nichts.")));

    BlockSection *licenses = addCard(RouterOSMenuCategory::vpn, "Lizenzen");
    m_showLicenses = new QPushButton;
    m_texts->bind(m_showLicenses, QStringLiteral("Lizenzen anzeigen"));
    connect(m_showLicenses, &QPushButton::clicked, this, &GeneralSettingsView::showLicenses);
    licenses->contentLayout()->addWidget(m_showLicenses, 0, Qt::AlignLeft);
    // The libraries' real licences; see resources/Licenses.txt.
    licenses->addWidget(helpLine(*m_texts,
        QStringLiteral("Die App nutzt Open-Source-Bibliotheken (LGPL-, MIT-, BSD- und "
                       "Apache-2.0-Lizenzen). Ihre Lizenztexte gehören zu jeder Kopie der App.")));
    layout->addStretch(1);
}

BlockSection *GeneralSettingsView::addCard(RouterOSMenuCategory category, const char *header)
{
    auto *card = new BlockSection(category, QString());
    m_texts->bind(card->headerLabel(), QString::fromUtf8(header));
    layout()->addWidget(card);
    return card;
}

ToggleSwitch *GeneralSettingsView::addSwitchRow(BlockSection *card, const char *label,
                                               const Preference<bool> &preference)
{
    auto *toggle = new ToggleSwitch;
    QLabel *text = m_texts->label(QString::fromUtf8(label));
    toggle->setAccessibleName(text->text());
    PreferenceBinding::bindToggle(toggle, preference);
    card->addRow(text, toggle);
    return toggle;
}

void GeneralSettingsView::showLicenses()
{
    auto *sheet = new LicensesView(window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

#pragma once

#include "Core/Models/RouterOSMenuCategory.h"
#include "Core/Services/Preference.h"

#include <QWidget>

class BackupSettingsCard;
class BackupStore;
class BlockSection;
class QPushButton;
class ToggleSwitch;
class TranslatedTexts;

// The settings window's first tab: language, update check, backups,
// introduction, expert functions, test environment and licences.
class GeneralSettingsView : public QWidget
{
    Q_OBJECT

public:
    // `backups`: the program's backup state, shown by the backup card.
    explicit GeneralSettingsView(BackupStore *backups, QWidget *parent = nullptr);

    ToggleSwitch *autoCheckUpdatesSwitch() const { return m_autoCheckUpdates; }
    ToggleSwitch *professionalSwitch() const { return m_professional; }
    ToggleSwitch *testEnvironmentSwitch() const { return m_testEnvironment; }
    BackupSettingsCard *backupCard() const { return m_backups; }
    QPushButton *restartIntroductionButton() const { return m_restartIntroduction; }
    QPushButton *showLicensesButton() const { return m_showLicenses; }

private:
    BlockSection *addCard(RouterOSMenuCategory category, const char *header);
    ToggleSwitch *addSwitchRow(BlockSection *card, const char *label, const Preference<bool> &preference);
    void showLicenses();

    TranslatedTexts *m_texts;
    ToggleSwitch *m_autoCheckUpdates = nullptr;
    BackupSettingsCard *m_backups = nullptr;
    ToggleSwitch *m_professional = nullptr;
    ToggleSwitch *m_testEnvironment = nullptr;
    QPushButton *m_restartIntroduction = nullptr;
    QPushButton *m_showLicenses = nullptr;
};

#pragma once

#include "Core/Models/FactoryResetOptions.h"

#include <QCoroTask>
#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <functional>

class ConnectionService;
class FactoryResetScriptsViewModel;
class InfoButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TranslatedTexts;

// The sheet in which the user chooses how the router is reset to factory
// settings: six options and a script to run afterwards, the warnings for
// the chosen combination and the exact command. It changes nothing on the
// router itself; "Zurücksetzen" hands the options to `onConfirm` and closes
// the sheet, "Abbrechen" and Escape only close it. Its one router access is
// the read of the file list when it comes on screen, for the scripts it
// offers. Every opening starts from new options; the sheet deletes itself
// when it is closed.
class FactoryResetSheet : public QDialog
{
    Q_OBJECT

public:
    static constexpr int sheetWidth = 560;

    FactoryResetSheet(ConnectionService *connectionService,
                      std::function<void(FactoryResetOptions)> onConfirm, QWidget *parent = nullptr);

    const FactoryResetOptions &options() const { return m_options; }
    // The script names offered after "Keins".
    const QStringList &scripts() const { return m_scripts; }

    // For tests: the controls, the options in the order keep users, keep
    // apps, CAPs mode, no defaults, skip backup, shut down.
    QList<QCheckBox *> toggles() const { return m_toggles; }
    QList<InfoButton *> infoButtons() const { return m_infoButtons; }
    QComboBox *scriptPicker() const { return m_scriptPicker; }
    QLabel *commandLabel() const { return m_command; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *resetButton() const { return m_reset; }
    // The warnings as shown, in order.
    QStringList warningTexts() const;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Option
    {
        bool FactoryResetOptions::*field;
        QString title;
        QString help;
    };
    static const QList<Option> &optionRows();

    QWidget *buildOptions();
    QWidget *buildCommand();
    QWidget *buildButtons();
    void start();
    void setScripts(const QStringList &scripts);
    void fillScriptPicker();
    void scriptChosen(int index);
    void render();
    void retranslate(const QString &language);
    void fitHeight();
    void confirm();

    FactoryResetScriptsViewModel *m_scriptsModel;
    std::function<void(FactoryResetOptions)> m_onConfirm;
    FactoryResetOptions m_options;
    QStringList m_scripts;

    TranslatedTexts *m_texts;
    QVBoxLayout *m_layout = nullptr;
    QList<QCheckBox *> m_toggles;
    QList<InfoButton *> m_infoButtons;
    QComboBox *m_scriptPicker = nullptr;
    QVBoxLayout *m_warnings = nullptr;
    QLabel *m_command = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_reset = nullptr;
};

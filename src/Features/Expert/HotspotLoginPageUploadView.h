#pragma once

#include "Core/Models/RouterOSMenuCategory.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class BusyIndicator;
class ExpertViewModel;
class IconLabel;
class QLabel;
class QLineEdit;
class QPushButton;
class SegmentedControl;

// The block of the hotspot profile form that uploads a login page over SFTP
// (the built-in template in the program's language, or a folder of this
// computer) and puts the router's folder into the profile's
// "html-directory". The upload changes no configuration by itself.
class HotspotLoginPageUploadView : public QWidget
{
    Q_OBJECT

public:
    enum class Source { appTemplate, computerFolder };

    HotspotLoginPageUploadView(ExpertViewModel *viewModel, RouterOSMenuCategory category, QWidget *parent = nullptr);

    // The folder proposed from the profile's "html-directory" or its name.
    static QString defaultTargetName(const QString &htmlDirectory, const QString &profileName);

    Source source() const { return m_source; }
    void setSource(Source source);
    const std::optional<QString> &folder() const { return m_folder; }
    // Sets the folder as the chooser would.
    void setFolder(const std::optional<QString> &folder);
    bool canUpload() const;
    bool isUploading() const { return m_isUploading; }

    // For tests: the controls.
    SegmentedControl *sourcePicker() const { return m_sourcePicker; }
    QPushButton *chooseButton() const { return m_choose; }
    QLabel *folderLabel() const { return m_folderName; }
    QLineEdit *targetField() const { return m_target; }
    QLabel *targetHint() const { return m_hint; }
    QPushButton *uploadButton() const { return m_upload; }
    IconLabel *resultLabel() const { return m_result; }
    QLabel *errorLabel() const { return m_error; }

Q_SIGNALS:
    void uploadFinished();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void chooseFolder();
    void upload();

    QPointer<ExpertViewModel> m_viewModel;
    Source m_source = Source::appTemplate;
    std::optional<QString> m_folder;
    bool m_isUploading = false;
    std::optional<QString> m_resultMessage;
    std::optional<QString> m_errorMessage;
    SegmentedControl *m_sourcePicker = nullptr;
    QWidget *m_folderRow = nullptr;
    QPushButton *m_choose = nullptr;
    QLabel *m_folderName = nullptr;
    QLineEdit *m_target = nullptr;
    QLabel *m_hint = nullptr;
    QPushButton *m_upload = nullptr;
    BusyIndicator *m_spinner = nullptr;
    IconLabel *m_result = nullptr;
    QLabel *m_error = nullptr;
};

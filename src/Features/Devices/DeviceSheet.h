#pragma once

#include "Features/Shared/Glossary/GlossaryTerm.h"

#include <QDialog>

#include <functional>
#include <optional>

class QAbstractScrollArea;
class QLabel;
class QVBoxLayout;
class QToolButton;
class TranslatedTexts;

// The frame of the device list's sheets: a header with the title (and a
// glossary button where the sheet has one) and a close button, a divider,
// then a short explanation above the sheet's scrolling content (a table or
// a text that scrolls itself). The title
// is shown as given; the explanation is translated. Window-modal over the
// device list; closing it by any means runs `onClose` once.
class DeviceSheet : public QDialog
{
    Q_OBJECT

public:
    DeviceSheet(const QString &explanationSource, std::optional<GlossaryTerm> term, QSize minimum,
                std::function<void()> onClose, QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_title; }
    QLabel *explanationLabel() const { return m_explanation; }
    QToolButton *closeButton() const { return m_close; }
    QAbstractScrollArea *content() const { return m_content; }

protected:
    // The sheet's texts; a sheet registers its own retranslation there.
    TranslatedTexts *texts() const { return m_texts; }
    void setTitle(const QString &title);
    // The content scrolls itself, with its scroll bar shown when needed.
    void setContent(QAbstractScrollArea *content);
    void done(int result) override;

private:
    TranslatedTexts *m_texts;
    QLabel *m_title;
    QLabel *m_explanation;
    QToolButton *m_close;
    QVBoxLayout *m_body;
    QAbstractScrollArea *m_content = nullptr;
    std::function<void()> m_onClose;
};

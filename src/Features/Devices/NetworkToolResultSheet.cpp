#include "Features/Devices/NetworkToolResultSheet.h"

#include "Core/Localization/L10n.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QPlainTextEdit>

NetworkToolResultSheet::NetworkToolResultSheet(const NetworkToolResult &result, std::function<void()> onClose,
                                               QWidget *parent)
    : DeviceSheet(QStringLiteral("Ausgeführt vom Router aus (eigene SSH-Verbindung) — testet die Erreichbarkeit vom "
                                 "Router zu diesem Gerät, nicht von diesem Mac."),
                  std::nullopt, minimumSheetSize, std::move(onClose), parent),
      m_result(result)
{
    m_output = new QPlainTextEdit;
    m_output->setReadOnly(true);
    m_output->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_output->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_output->setFont(appFontFor(AppFontStyle::caption, AppFont::currentScale(), std::nullopt, FontDesign::monospaced));
    // The sheet's background, not a text field's.
    m_output->viewport()->setAutoFillBackground(false);
    m_output->setBackgroundRole(QPalette::Window);
    setContent(m_output);
    setTitle(result.title);
    texts()->onRetranslate([this](const QString &language) {
        m_output->setPlainText(m_result.output.isEmpty() ? L10n::t(QStringLiteral("(keine Ausgabe)"), language)
                                                         : m_result.output);
    });
}

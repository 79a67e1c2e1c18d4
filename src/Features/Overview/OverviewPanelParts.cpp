#include "Features/Overview/OverviewPanelParts.h"

#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Style/TextTone.h"

#include <QFrame>
#include <QLabel>

QLabel *OverviewPanelParts::text(const QString &text, const AppFontStyle &style, std::optional<QFont::Weight> weight)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    appFont(label, style, weight);
    return label;
}

QLabel *OverviewPanelParts::secondary(const QString &text)
{
    QLabel *label = captionLabel(TextTone::secondary);
    label->setText(text);
    return label;
}

QFrame *OverviewPanelParts::divider()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

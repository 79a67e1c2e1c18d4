#include "Features/Shared/Widgets/HelpLine.h"

#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QLabel>

QLabel *captionLabel(TextTone::Tone tone)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    appFont(label, AppFontStyle::caption);
    TextTone::set(label, tone);
    return label;
}

QLabel *helpLine(TranslatedTexts &texts, const QString &source, TextTone::Tone tone)
{
    QLabel *label = captionLabel(tone);
    texts.bind(label, source);
    return label;
}

#include "Features/Shared/HelpLine.h"

#include "Features/Shared/AppFontStyle.h"
#include "Features/Shared/TranslatedTexts.h"

#include <QLabel>

QLabel *helpLine(TranslatedTexts &texts, const QString &source, TextTone::Tone tone)
{
    QLabel *label = texts.label(source);
    label->setWordWrap(true);
    appFont(label, AppFontStyle::caption);
    TextTone::set(label, tone);
    return label;
}

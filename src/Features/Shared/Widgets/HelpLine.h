#pragma once

#include "Features/Shared/Style/TextTone.h"

#include <QString>

class QLabel;
class TranslatedTexts;

// A caption line whose text the view sets: wrapping, in the caption font and
// `tone`, plain text (it may show the router's or the user's words).
QLabel *captionLabel(TextTone::Tone tone);

// A help line under a control: a wrapping caption text in the secondary
// colour (or in the orange of warnings, the red of errors).
QLabel *helpLine(TranslatedTexts &texts, const QString &source,
                 TextTone::Tone tone = TextTone::secondary);

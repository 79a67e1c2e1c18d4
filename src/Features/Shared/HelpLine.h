#pragma once

#include "Features/Shared/TextTone.h"

#include <QString>

class QLabel;
class TranslatedTexts;

// A help line under a control: a wrapping caption text in the secondary
// colour (or in the orange of warnings, the red of errors).
QLabel *helpLine(TranslatedTexts &texts, const QString &source,
                 TextTone::Tone tone = TextTone::secondary);

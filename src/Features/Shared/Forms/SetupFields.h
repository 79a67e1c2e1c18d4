#pragma once

#include "Features/Shared/Glossary/GlossaryTerm.h"

#include <QString>

#include <optional>

class InvalidFieldHint;
class QLineEdit;
class QWidget;
class TranslatedTexts;

// The pieces the wizard's pages build their cards from.
namespace SetupFields {

// A single-line field at most 260 points wide, without placeholder.
QLineEdit *textField();

// Writes `text` only when it differs, so typing keeps its cursor.
void showText(QLineEdit *field, const QString &text);

// A labelled row: the label at the left, `control` at the right edge and
// the glossary button of `term` after it. `toolTip` (German) goes on label
// and control.
QWidget *row(TranslatedTexts &texts, const QString &label, QWidget *control, const QString &toolTip = {},
             std::optional<GlossaryTerm> term = std::nullopt);

// `row` with `hint` close under it: the pair stands in a card as one row.
QWidget *withHint(QWidget *row, InvalidFieldHint *hint);

} // namespace SetupFields

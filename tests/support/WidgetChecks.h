#pragma once

#include <QStringList>

class QWidget;

// Looks for visible texts in `root` that do not fit their widget: single
// line labels narrower than their text, wrapping labels shorter than their
// lines, buttons smaller than their text. Returns one line per problem.
QStringList clippedTexts(QWidget *root);

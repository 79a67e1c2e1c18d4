#pragma once

#include <QStringList>

class QMessageBox;
class QWidget;

// Lets every pending layout, resize and window-system event of the open
// windows run, until their geometry no longer changes. Counts rounds of the
// event loop, not time, so that it gives the same result on a busy machine.
void waitForLayout();

// Looks for visible texts in `root` that do not fit their widget: single
// line labels narrower than their text, wrapping labels shorter than their
// lines, buttons smaller than their text. Returns one line per problem.
QStringList clippedTexts(QWidget *root);

// Visible texts of `root` (labels, buttons, tabs, group titles, tooltips,
// menu entries, placeholders, the window title) that still read as German:
// umlauts, "ß" or common German words. Meant for windows shown in English or
// Portuguese, to catch texts that are not keys of the translation tables.
QStringList germanLookingTexts(QWidget *root);

// What keeps `box` from showing its texts as plain text: a label of the box
// that may read rich text or follow links. Empty when every text is plain.
QStringList richTextProblems(const QMessageBox *box);

#pragma once

#include "Features/Expert/Terminal/TerminalCell.h"

#include <QMap>
#include <QString>

#include <vector>

// One line of the terminal: its cells, without the blank ones at its end,
// and the combining marks that follow a cell's character.
class TerminalLine
{
public:
    std::vector<TerminalCell> cells;
    QMap<int, QString> marks;

    // The cell in `column`; a blank cell past the end.
    TerminalCell cell(int column) const;
    int length() const { return int(cells.size()); }
    // The text of columns [from, to), without trailing blanks; the right
    // half of a wide character adds nothing.
    QString text(int from = 0, int to = -1) const;
    // Drops blank cells in the terminal's own colours from the end.
    void trim();

    bool operator==(const TerminalLine &other) const = default;
};

#include "Features/Expert/Terminal/TerminalLine.h"

namespace {

bool isBlank(const TerminalCell &cell)
{
    return (cell.character == 0 || cell.character == U' ') && cell.width == 1 && cell.attributes == 0
           && cell.background.kind == TerminalCell::ColorKind::standard;
}

} // namespace

TerminalCell TerminalLine::cell(int column) const
{
    if (column >= 0 && column < length())
        return cells[size_t(column)];
    return {};
}

QString TerminalLine::text(int from, int to) const
{
    const int end = to < 0 ? length() : qMin(to, length());
    QString result;
    for (int column = qMax(from, 0); column < end; ++column) {
        const TerminalCell &cell = cells[size_t(column)];
        if (cell.width == 0)
            continue;
        if (cell.character == 0) {
            result += QLatin1Char(' ');
            continue;
        }
        const char32_t character = cell.character;
        result += QString::fromUcs4(&character, 1);
        if (const auto mark = marks.constFind(column); mark != marks.cend())
            result += *mark;
    }
    qsizetype kept = result.size();
    while (kept > 0 && result.at(kept - 1) == QLatin1Char(' '))
        --kept;
    result.truncate(kept);
    return result;
}

void TerminalLine::trim()
{
    while (!cells.empty() && isBlank(cells.back()) && !marks.contains(length() - 1))
        cells.pop_back();
}

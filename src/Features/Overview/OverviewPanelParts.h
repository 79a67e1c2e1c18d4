#pragma once

#include "Features/Shared/Style/AppFontStyle.h"

#include <optional>

class QFrame;
class QLabel;

// The small pieces the overview's panels are made of.
namespace OverviewPanelParts {

// A wrapping plain-text label in an application font style.
QLabel *text(const QString &text, const AppFontStyle &style, std::optional<QFont::Weight> weight = std::nullopt);
// A caption in the secondary colour.
QLabel *secondary(const QString &text);
QFrame *divider();

} // namespace OverviewPanelParts

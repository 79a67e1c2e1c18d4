#pragma once

#include "Features/Shared/Glossary/GlossaryTerm.h"

#include <QString>

#include <optional>

class QLabel;
class QWidget;

// A labelled row of a card (label left, value at the right edge), followed
// by the information button of `term` when one is given.
QWidget *detailRow(QLabel *label, QWidget *value, std::optional<GlossaryTerm> term = std::nullopt);

// A row of the router details: as detailRow(), with the label on one line
// (a wrapping label makes the card reserve height for a second line).
QWidget *valueRow(QLabel *label, QLabel *value, std::optional<GlossaryTerm> term = std::nullopt);

// A label for a value as the router reported it: plain text, never markup.
QLabel *routerValueLabel();

// A router's value as it is, except the program's own "unbekannt" for a
// value the router did not report, which is translated.
QString shownRouterValue(const QString &value, const QString &language);

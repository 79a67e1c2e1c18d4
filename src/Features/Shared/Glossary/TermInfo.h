#pragma once

#include "Features/Shared/Glossary/GlossaryTerm.h"

class QWidget;

// `view` followed by the icon-only information button of `term`, centred
// on one line. Returns the new row, which takes `view` over.
QWidget *termInfo(QWidget *view, GlossaryTerm term);

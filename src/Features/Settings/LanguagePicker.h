#pragma once

#include "Features/Shared/Widgets/SegmentedControl.h"

// The segmented language choice of the settings window and the first-run
// introduction: one segment per offered language, its name untranslated,
// bound to "appLanguage".
class LanguagePicker : public SegmentedControl
{
    Q_OBJECT

public:
    explicit LanguagePicker(QWidget *parent = nullptr);
};

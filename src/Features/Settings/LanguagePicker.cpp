#include "Features/Settings/LanguagePicker.h"

#include "Core/Localization/LanguageTable.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Widgets/PreferenceBinding.h"

LanguagePicker::LanguagePicker(QWidget *parent) : SegmentedControl(parent)
{
    QList<Option> options;
    for (const LanguageRow &row : LanguageTable::rows())
        options.append({row.name, row.code});
    setOptions(options);
    PreferenceBinding::bindSegments(this, AppPreferences::appLanguage);
}

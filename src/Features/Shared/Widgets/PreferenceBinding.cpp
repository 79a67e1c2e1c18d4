#include "Features/Shared/Widgets/PreferenceBinding.h"

#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Widgets/SegmentedControl.h"

#include <QAbstractButton>

void PreferenceBinding::bindToggle(QAbstractButton *toggle, const Preference<bool> &preference)
{
    AppPreferences &preferences = AppPreferences::instance();
    toggle->setChecked(preferences.get(preference));
    QObject::connect(toggle, &QAbstractButton::toggled, toggle,
                     [preference](bool checked) { AppPreferences::instance().set(preference, checked); });
    preferences.onChange(preference, toggle,
                         [toggle, preference] { toggle->setChecked(AppPreferences::instance().get(preference)); });
}

void PreferenceBinding::bindSegments(SegmentedControl *control, const Preference<QString> &preference,
                                     std::function<QString(const QString &)> shown)
{
    auto refresh = [control, preference, shown] {
        const QString stored = AppPreferences::instance().get(preference);
        control->setCurrentValue(shown ? shown(stored) : stored);
    };
    refresh();
    QObject::connect(control, &SegmentedControl::activated, control,
                     [preference](const QString &value) { AppPreferences::instance().set(preference, value); });
    AppPreferences::instance().onChange(preference, control, refresh);
}

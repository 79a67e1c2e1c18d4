#include "Features/Shared/PreferenceBinding.h"

#include "Core/Services/AppPreferences.h"
#include "Features/Shared/SegmentedControl.h"

#include <QAbstractButton>

void PreferenceBinding::bindToggle(QAbstractButton *toggle, const QString &key, bool initial)
{
    AppPreferences &preferences = AppPreferences::instance();
    toggle->setChecked(preferences.flag(key, initial));
    QObject::connect(toggle, &QAbstractButton::toggled, toggle, [key](bool checked) {
        AppPreferences::instance().setValue(key, checked);
    });
    QObject::connect(&preferences, &AppPreferences::changed, toggle, [toggle, key, initial](const QString &changed) {
        if (changed == key)
            toggle->setChecked(AppPreferences::instance().flag(key, initial));
    });
}

void PreferenceBinding::bindSegments(SegmentedControl *control, const QString &key,
                                     const QString &initial,
                                     std::function<QString(const QString &)> shown)
{
    auto refresh = [control, key, initial, shown] {
        const QString stored = AppPreferences::instance().text(key, initial);
        control->setCurrentValue(shown ? shown(stored) : stored);
    };
    refresh();
    QObject::connect(control, &SegmentedControl::activated, control, [key](const QString &value) {
        AppPreferences::instance().setValue(key, value);
    });
    QObject::connect(&AppPreferences::instance(), &AppPreferences::changed, control,
                     [refresh, key](const QString &changed) {
                         if (changed == key)
                             refresh();
                     });
}

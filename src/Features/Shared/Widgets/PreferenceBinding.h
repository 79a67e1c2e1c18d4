#pragma once

#include "Core/Services/Preference.h"

#include <QString>

#include <functional>

class QAbstractButton;
class SegmentedControl;

// Ties controls to preferences: a control shows the stored value (or the
// initial one), writes every change at once, and follows changes made
// anywhere else.
namespace PreferenceBinding {

void bindToggle(QAbstractButton *toggle, const Preference<bool> &preference);

// `shown` maps the stored text to the value to select (the identity when
// not given); a value that names no segment selects none.
void bindSegments(SegmentedControl *control, const Preference<QString> &preference,
                  std::function<QString(const QString &)> shown = {});

} // namespace PreferenceBinding

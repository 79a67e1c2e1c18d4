#pragma once

#include <QString>

// What a record shows for a property the router did not report.
inline QString unknownValue() { return QStringLiteral("unbekannt"); }

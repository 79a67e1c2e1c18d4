#pragma once

#include <QString>

// One language the interface can be shown in.
struct Language
{
    QString code; // "de", "en", "pt": also the locale used for dates
    QString name; // in the language itself
    QString flag; // an emoji flag

    bool operator==(const Language &other) const = default;
};

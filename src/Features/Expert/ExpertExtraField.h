#pragma once

#include <QString>
#include <QUuid>

// One free key/value row of the item form: a RouterOS property the menu's
// schema does not describe. Every row gets an id of its own, also when two
// rows hold the same key and value.
struct ExpertExtraField
{
    QUuid id;
    QString key;
    QString value;

    // A row with a new id.
    static ExpertExtraField make(const QString &key = {}, const QString &value = {});

    // What a free row may send as a key: a RouterOS property name of lower
    // case letters, digits, "." and "-", beginning with a letter or digit.
    static bool isValidKey(const QString &key);
    // German hint under a row whose key is refused.
    static QString invalidKeyHint();

    bool operator==(const ExpertExtraField &other) const = default;
};

#pragma once

#include <QList>
#include <QString>

// A German sentence the program assembles at run time, with "%@" where a value
// is inserted, and its English and Portuguese forms holding as many "%@" in the
// same order.
struct PlaceholderTemplate
{
    QString german;
    QString english;
    QString portuguese;

    bool operator==(const PlaceholderTemplate &other) const = default;

    static inline const QString placeholder = QStringLiteral("%@");

    // Every template in the order in which they are tried: the shared list
    // first, then the program's own additions.
    static const QList<PlaceholderTemplate> &all();

    // The templates of the command summaries and router errors.
    static const QList<PlaceholderTemplate> &standard();
    // Sentences assembled elsewhere in the program (errors and notices).
    static const QList<PlaceholderTemplate> &additions();
};

#pragma once

#include "Core/Models/RouterOSMenuItem.h"

#include <QByteArray>
#include <QList>

#include <optional>

// Reads a menu listing as RouterOS sends it — a JSON array of flat objects
// whose values are texts (or true/false), or one such object — straight
// into menu items, without building a JSON document first.
//
// It only knows that common form: anything else (numbers, nested values,
// escaped or repeated property names, text that is not JSON or not UTF-8)
// gives none, and the caller reads the reply with the general JSON parser.
class RestMenuReader
{
public:
    static std::optional<QList<RouterOSMenuItem>> read(const QByteArray &json);
};

#pragma once

#include "Core/Models/RouterOSMenuItemList.h"

#include <QByteArray>

#include <optional>

// Reads a menu listing as RouterOS sends it — a JSON array of flat objects
// whose values are texts (or true/false), or one such object — straight
// into a packed item list in one pass, without a JSON document or a map per
// item.
//
// It only knows that common form: anything else (numbers, nested values,
// escaped or repeated property names, text that is not JSON or not UTF-8)
// gives none, and the caller reads the reply with the general JSON parser.
class RestMenuReader
{
public:
    static std::optional<RouterOSMenuItemList> read(const QByteArray &json);
};

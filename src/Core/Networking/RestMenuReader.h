#pragma once

#include "Core/Models/RouterOSMenuItemList.h"
#include "Core/Models/RouterOSMenuItemListBuilder.h"

#include <QByteArray>

#include <memory>
#include <optional>

// Reads a menu listing as RouterOS sends it — a JSON array of flat objects
// whose values are texts (or true/false), or one such object — straight
// into a packed item list in one pass, without a JSON document or a map per
// item.
//
// It only knows that common form: anything else (numbers, nested values,
// escaped or repeated property names, text that is not JSON or not UTF-8)
// gives none, and the caller reads the reply with the general JSON parser.
//
// A reply can be read as it arrives: feed() takes the text that has come and
// not been dropped yet, reads every item that is whole in it and returns how
// many of its first bytes are read; the caller drops them before the next
// call. finish() takes the rest and gives the list, or none as read() would.
// Then, if text was dropped, the rest continues the array behind the items
// takeDroppedItems() gives, for the general parser to add to them.
class RestMenuReader
{
public:
    RestMenuReader();
    ~RestMenuReader();
    RestMenuReader(const RestMenuReader &) = delete;
    RestMenuReader &operator=(const RestMenuReader &) = delete;

    // `announced` is the length the whole reply is said to have, or -1.
    qsizetype feed(const QByteArray &body, qint64 announced = -1);
    std::optional<RouterOSMenuItemList> finish(const QByteArray &body);
    bool dropped() const;
    RouterOSMenuItemListBuilder takeDroppedItems();

    static std::optional<RouterOSMenuItemList> read(const QByteArray &json);

private:
    struct Parser;
    std::unique_ptr<Parser> m_parser;
};

// A REST menu listing. When the fast reader takes a reply, the general JSON
// reading must give the same items.
#include "Core/Networking/RestMenuReader.h"
#include "FuzzInput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The reading of the transport's JSON path for the values the fast reader
// accepts (texts, true and false).
std::optional<RouterOSMenuItem> itemOf(const QJsonObject &object)
{
    RouterOSMenuItem item;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        QString value;
        if (it.value().isString())
            value = it.value().toString();
        else if (it.value().isBool())
            value = it.value().toBool() ? QStringLiteral("true") : QStringLiteral("false");
        else
            return std::nullopt;
        if (it.key() == QLatin1String(".id"))
            item.id = value;
        else
            item.insert(it.key(), value);
    }
    if (item.id.isEmpty())
        item.id = QStringLiteral("singleton");
    return item;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = FuzzInput::bytes(data, size);
    const std::optional<RouterOSMenuItemList> fast = RestMenuReader::read(reply);
    if (!fast)
        return 0;
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    QList<RouterOSMenuItem> expected;
    if (document.isObject()) {
        expected.append(*itemOf(document.object()));
    } else {
        FUZZ_CHECK(document.isArray());
        for (const QJsonValue &value : document.array()) {
            FUZZ_CHECK(value.isObject());
            const std::optional<RouterOSMenuItem> item = itemOf(value.toObject());
            FUZZ_CHECK(item);
            expected.append(*item);
        }
    }
    FUZZ_CHECK(fast->toList() == expected);
    return 0;
}

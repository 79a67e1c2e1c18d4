// The readers of command-line output: any text, no crash, and every item
// they make has an id.
#include "Core/Models/RouterPackage.h"
#include "Core/Networking/RouterOSCliParser.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString output = FuzzInput::utf8(data, size);
    RouterOSCliParser::keyValues(output);
    RouterOSCliParser::scriptArguments(output);
    RouterOSCliParser::parseDeviceInfo(output);
    RouterOSCliParser::parseInterfaces(output);
    for (const RouterOSMenuItem &item : RouterOSCliParser::parseGenericItems(output))
        FUZZ_CHECK(!item.id.isEmpty());
    // With the bare yes/no words of a menu that has some.
    static const QStringList routeWords = RouterOSCliParser::bareBooleans(QStringLiteral("/ip route"));
    for (const RouterOSMenuItem &item : RouterOSCliParser::parseGenericItems(output, {}, routeWords))
        FUZZ_CHECK(!item.id.isEmpty());
    RouterOSCliParser::parseSingletonItem(output);
    RouterPackage::parseList(output);
    return 0;
}

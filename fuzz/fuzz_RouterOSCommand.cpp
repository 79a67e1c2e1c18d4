// The command renderer: values of any UTF-16 text never break the line,
// read back unchanged, and secrets never show in the display form.
#include "Core/Models/RouterOSCommand.h"
#include "Core/Networking/RouterOSCliParser.h"
#include "FuzzInput.h"

namespace {

const QStringList keys{QStringLiteral("comment"), QStringLiteral("name"), QStringLiteral("password"),
                       QStringLiteral("wpa2-pre-shared-key"), QStringLiteral("address"),
                       QStringLiteral("security.passphrase")};

bool breaksOrControls(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = FuzzInput::utf16(data, size);
    // The text split at U+0001 into one value per key.
    const QStringList values = text.split(QChar(1));
    QMap<QString, QString> arguments;
    for (qsizetype index = 0; index < values.size() && index < keys.size(); ++index)
        arguments.insert(keys.at(index), values.at(index));

    const RouterOSCommand add(QStringLiteral("/ppp secret"), RouterOSCommand::Operation::add(), arguments,
                              QStringLiteral("Fuzz"));
    const QString line = add.cliLine();
    for (const QChar c : line)
        FUZZ_CHECK(!breaksOrControls(c));
    FUZZ_CHECK(RouterOSCliParser::scriptArguments(line) == arguments);

    const QString shown = add.displayLine();
    FUZZ_CHECK(RouterOSCommand::maskedCommandText(line) == shown);
    QMap<QString, QString> masked = arguments;
    for (auto it = masked.begin(); it != masked.end(); ++it)
        it.value() = RouterOSCommand::displayValue(it.key(), it.value());
    FUZZ_CHECK(RouterOSCliParser::scriptArguments(shown) == masked);

    const RouterOSCommand set(QStringLiteral("/system identity"),
                              RouterOSCommand::Operation::set(QStringLiteral("name"), values.value(0)), {},
                              QStringLiteral("Fuzz"));
    for (const QChar c : set.cliLine())
        FUZZ_CHECK(!breaksOrControls(c));
    return 0;
}

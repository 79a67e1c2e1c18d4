#include "Core/Localization/PlatformWording.h"

namespace {

struct Phrase
{
    const char16_t *mac;
    const char16_t *platform;
};

// Longer phrases first: "auf einem anderen Mac" before "Mac" alone can match.
constexpr Phrase german[] = {
    {u"in der macOS-Schlüsselbundverwaltung", u"im Schlüsselbund des Systems"},
    {u"auf einem anderen Mac", u"auf einem anderen Computer"},
    {u"auf dem Mac", u"auf diesem Computer"},
    {u"diesem Mac", u"diesem Computer"},
    {u"dieses Macs", u"dieses Computers"},
    {u"des Macs", u"dieses Computers"},
    {u"als der Mac", u"als dieser Computer"},
    {u"zwischen Router und Mac", u"zwischen Router und Computer"},
    {u"am Mac", u"an diesem Computer"},
};

constexpr Phrase english[] = {
    {u"in the macOS keychain", u"in the system keyring"},
    {u"in the keychain", u"in the keyring"},
    {u"another Mac", u"another computer"},
    {u"on the Mac", u"on this computer"},
    {u"this Mac", u"this computer"},
    {u"than the Mac", u"than this computer"},
    {u"between router and Mac", u"between router and computer"},
    {u"Mac's network connection", u"This computer's network connection"},
};

constexpr Phrase portuguese[] = {
    {u"no Acesso às Chaves do macOS", u"no chaveiro do sistema"},
    {u"em outro Mac", u"em outro computador"},
    {u"deste Mac", u"deste computador"},
    {u"neste Mac", u"neste computador"},
    {u"do que o Mac", u"do que este computador"},
    {u"o roteador e o Mac", u"o roteador e o computador"},
    {u"Conexão de rede do Mac", u"Conexão de rede deste computador"},
    {u"no Mac", u"neste computador"},
};

template<std::size_t N>
QString replaced(QString text, const Phrase (&phrases)[N])
{
    for (const Phrase &phrase : phrases)
        text.replace(QString::fromUtf16(phrase.mac), QString::fromUtf16(phrase.platform));
    return text;
}

} // namespace

QString PlatformWording::apply(const QString &text, const QString &language)
{
    // Most texts name no computer at all.
    if (!text.contains(QLatin1String("Mac")) && !text.contains(QLatin1String("macOS"))
        && !text.contains(QLatin1String("keychain")))
        return text;
    if (language == QLatin1String("en"))
        return replaced(text, english);
    if (language == QLatin1String("pt"))
        return replaced(text, portuguese);
    return replaced(text, german);
}

#pragma once

#include <QString>

#include <optional>

// Whether what the user typed into the connect form can name a router: an
// IPv4 or IPv6 address or a host name. The ports are fixed (HTTPS 443, SSH
// 22), so an address with a port is refused, as are web addresses and texts
// that are neither. Pure; blanks at both ends do not count.
class RouterHostCheck
{
public:
    enum class Problem { none, hasPort, webAddress, notAnAddress };

    RouterHostCheck() = delete;

    // An empty text has no problem here: the form asks for a host anyway.
    static Problem problemOf(const QString &host);
    // The German text that says what is wrong and what to type instead;
    // none for Problem::none.
    static std::optional<QString> message(Problem problem);
    static std::optional<QString> messageFor(const QString &host) { return message(problemOf(host)); }

private:
    static bool isHostName(const QString &text);
};

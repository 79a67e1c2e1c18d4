#pragma once

#include <QString>

// The three text tests behind every address field of the setup wizard and
// the new-network tool. Pure; callers pass the field's text as typed.
class InputValidation
{
public:
    InputValidation() = delete;

    // Four dot-separated parts of one to three ASCII digits, each at most
    // 255 (leading zeros allowed: "007" is 7). Nothing is trimmed.
    static bool isIPv4(const QString &text);

    // isIPv4, "/" and a prefix length of one or two ASCII digits from 1 to
    // 32. Host bits may be set: 192.168.88.1/24 passes like 192.168.88.0/24.
    static bool isIPv4WithPrefix(const QString &text);

    // Comma-separated servers of hexadecimal digits, "." and ":", none
    // beginning or ending with "."; blanks around the list and its parts do
    // not count, and an empty list passes. Ranges are not checked.
    static bool isDnsServerList(const QString &text);

private:
    static bool isOctet(QStringView part);
};

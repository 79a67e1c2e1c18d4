#pragma once

#include <QByteArray>

// One thing the terminal window sends to a running terminal session: bytes
// the user typed (already encoded by the terminal view, sent unchanged) or the
// view's new size in character cells.
struct SSHTerminalInput
{
    enum class Kind { data, resize };

    Kind kind = Kind::data;
    QByteArray bytes;
    int columns = 0;
    int rows = 0;

    static SSHTerminalInput data(const QByteArray &bytes) { return {Kind::data, bytes, 0, 0}; }
    static SSHTerminalInput resize(int columns, int rows) { return {Kind::resize, {}, columns, rows}; }

    bool operator==(const SSHTerminalInput &other) const = default;
};

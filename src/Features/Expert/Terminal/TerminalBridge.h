#pragma once

#include "Core/Networking/SSHTransport.h"

#include <QObject>

#include <optional>

// Between the terminal view and the running session: typed bytes and size
// changes become terminal input of the session, the bell rings. Without a
// session, or after it ended, input goes nowhere.
class TerminalBridge : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The write end of the current session's input; none before the first start.
    const std::optional<SSHTransport::TerminalInputStream> &input() const { return m_input; }
    void setInput(SSHTransport::TerminalInputStream input) { m_input = std::move(input); }

    void bytesTyped(const QByteArray &bytes);
    void sizeChanged(int columns, int rows);
    void bell();

private:
    std::optional<SSHTransport::TerminalInputStream> m_input;
};

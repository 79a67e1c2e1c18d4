#include "Features/Expert/Terminal/TerminalBridge.h"

#include <QApplication>

void TerminalBridge::bytesTyped(const QByteArray &bytes)
{
    if (m_input)
        m_input->push(SSHTransport::TerminalInput::data(bytes));
}

void TerminalBridge::sizeChanged(int columns, int rows)
{
    if (m_input)
        m_input->push(SSHTransport::TerminalInput::resize(columns, rows));
}

void TerminalBridge::bell() { QApplication::beep(); }

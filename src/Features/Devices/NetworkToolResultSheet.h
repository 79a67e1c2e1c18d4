#pragma once

#include "Core/Models/NetworkToolResult.h"
#include "Features/Devices/DeviceSheet.h"

class QPlainTextEdit;

// What the router printed for a ping, traceroute or DNS lookup, as
// selectable text; "(keine Ausgabe)" when it printed nothing. The title is
// the one the result carries.
class NetworkToolResultSheet : public DeviceSheet
{
    Q_OBJECT

public:
    static constexpr QSize minimumSheetSize{420, 320};

    NetworkToolResultSheet(const NetworkToolResult &result, std::function<void()> onClose, QWidget *parent = nullptr);

    QPlainTextEdit *output() const { return m_output; }

private:
    NetworkToolResult m_result;
    QPlainTextEdit *m_output;
};

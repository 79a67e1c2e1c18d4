#pragma once

#include "Core/Models/LanDevice.h"
#include "Features/Devices/DeviceSheet.h"

class QTableWidget;

// Every field RouterOS returned for one device, key and value, in the
// order the device list keeps them. Nothing here can be selected.
class RawFieldsSheet : public DeviceSheet
{
    Q_OBJECT

public:
    static constexpr QSize minimumSheetSize{380, 300};

    RawFieldsSheet(const LanDevice &device, std::function<void()> onClose, QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }

private:
    LanDevice m_device;
    QTableWidget *m_table;
};

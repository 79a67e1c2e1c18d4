#pragma once

#include "Core/Models/PortScanTable.h"

// TCP port scan of a device on the local network. So far: the table of
// ports it probes and the result of one probe (PortInfo, PortStatus,
// commonPorts()).
class PortScanner : public PortScanTable
{
public:
    PortScanner() = delete;
};

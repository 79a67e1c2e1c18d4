#pragma once

#include "Core/Models/LanDevice.h"

#include <QList>
#include <QString>

// The devices seen behind one router port, in the order of the device list.
struct DevicePortGroup
{
    // The id and title of the group of devices whose port is not known.
    static constexpr QLatin1String unknownId{"unbekannt"};
    static constexpr QLatin1String unknownTitle{"Unbekannter Port"};

    QString id;    // the port's interface name, or unknownId
    QString title; // the port's interface name, or unknownTitle
    QList<LanDevice> devices;
};

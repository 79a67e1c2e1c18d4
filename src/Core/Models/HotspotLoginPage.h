#pragma once

#include <QByteArray>
#include <QString>

// A hotspot login page for the router. So far: one file of it to upload.
struct HotspotLoginPage
{
    struct File
    {
        QString path;    // relative to the page folder, levels separated by "/"
        QByteArray data;

        bool operator==(const File &other) const = default;
    };
};

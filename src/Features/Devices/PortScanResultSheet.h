#pragma once

#include "Core/Models/PortScanResult.h"
#include "Features/Devices/DeviceSheet.h"
#include "Features/Shared/Style/ColorTheme.h"

class QTableWidget;

// The ports of one scan in ascending order, each with a dot and status in
// the status colour of the theme; dividers between rows.
class PortScanResultSheet : public DeviceSheet
{
    Q_OBJECT

public:
    static constexpr QSize minimumSheetSize{420, 420};

    PortScanResultSheet(const PortScanResult &result, ColorTheme theme, std::function<void()> onClose,
                        QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }

private:
    void fill(const QString &language);

    PortScanResult m_result;
    ColorTheme m_theme;
    QTableWidget *m_table;
};

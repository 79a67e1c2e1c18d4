#include "Features/Expert/DataVolumeFieldEditorModel.h"

#include "Core/Models/TextParsing.h"

QString DataVolumeFieldEditorModel::Preset::title() const
{
    return QString::number(amount) + QLatin1Char(' ') + DataVolume::rawValue(unit);
}

const QList<DataVolumeFieldEditorModel::Preset> &DataVolumeFieldEditorModel::presets()
{
    using Unit = DataVolume::Unit;
    static const QList<Preset> all{{500, Unit::mb}, {1, Unit::gb}, {10, Unit::gb}, {50, Unit::gb}, {100, Unit::gb}};
    return all;
}

DataVolumeFieldEditorModel::DataVolumeFieldEditorModel(const QString &value)
    : m_value(value)
{
    if (const std::optional<DataVolume::Amount> split = DataVolume::split(value)) {
        m_amount = split->amount;
        m_unit = split->unit;
        return;
    }
    // Empty and 0 both mean no limit; anything else is kept until changed.
    const QString trimmed = value.trimmed();
    m_keepsUnreadableValue = !trimmed.isEmpty() && TextParsing::integer(trimmed) != std::optional<qint64>(0);
}

bool DataVolumeFieldEditorModel::setAmount(const QString &amount)
{
    return change(amount, m_unit);
}

bool DataVolumeFieldEditorModel::setUnit(DataVolume::Unit unit)
{
    return change(m_amount, unit);
}

bool DataVolumeFieldEditorModel::choosePreset(const Preset &preset)
{
    return change(QString::number(preset.amount), preset.unit);
}

bool DataVolumeFieldEditorModel::chooseUnlimited()
{
    return change(QString(), m_unit);
}

bool DataVolumeFieldEditorModel::change(const QString &amount, DataVolume::Unit unit)
{
    if (amount == m_amount && unit == m_unit)
        return false;
    m_amount = amount;
    m_unit = unit;
    m_keepsUnreadableValue = false;
    const Checked<QString> bytes = DataVolume::bytes(amount, unit);
    m_refusal = bytes.refusal();
    if (!bytes.isAccepted() || bytes.value() == m_value)
        return false;
    m_value = bytes.value();
    return true;
}

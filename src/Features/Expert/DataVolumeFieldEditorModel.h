#pragma once

#include "Core/Models/DataVolume.h"

#include <QList>
#include <QString>

// What the data-volume editor of the item form shows and writes: a byte
// count as an amount in MB or GB, empty for unlimited. It reads the field's
// text once and writes nothing back until the user changes the amount or the
// unit, so an untouched item stays as the router reported it. An amount that
// is no positive number is not written; refusal() says why, and the form
// keeps its save button disabled meanwhile.
class DataVolumeFieldEditorModel
{
public:
    struct Preset
    {
        qint64 amount;
        DataVolume::Unit unit;

        // "500 MB": shown verbatim.
        QString title() const;
    };

    // 500 MB, 1 GB, 10 GB, 50 GB, 100 GB.
    static const QList<Preset> &presets();

    explicit DataVolumeFieldEditorModel(const QString &value = {});

    // The field's text as it stands.
    const QString &value() const { return m_value; }
    const QString &amount() const { return m_amount; }
    DataVolume::Unit unit() const { return m_unit; }
    // German; empty while the amount is written.
    const QString &refusal() const { return m_refusal; }
    // The text read at the start is neither a byte count nor unlimited.
    bool keepsUnreadableValue() const { return m_keepsUnreadableValue; }

    // Each returns true when the field's text changed.
    bool setAmount(const QString &amount);
    bool setUnit(DataVolume::Unit unit);
    bool choosePreset(const Preset &preset);
    // The empty text: no limit.
    bool chooseUnlimited();

private:
    bool change(const QString &amount, DataVolume::Unit unit);

    QString m_value;
    QString m_amount;
    DataVolume::Unit m_unit = DataVolume::Unit::gb;
    QString m_refusal;
    bool m_keepsUnreadableValue = false;
};

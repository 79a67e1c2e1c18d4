#pragma once

#include "Core/Models/RouterOSFieldSchema.h"

#include <QString>
#include <QStringList>

#include <optional>

// Shorthands for the catalogue tables, so that each field is one row:
// key, label, kind, default, flags, help.
namespace RouterOSSchemaRows {

using Kind = RouterOSFieldSchema::Kind;

constexpr Kind::Type text = Kind::Type::text;
constexpr Kind::Type boolean = Kind::Type::boolean;
constexpr Kind::Type integer = Kind::Type::integer;
constexpr Kind::Type interfacePick = Kind::Type::interfacePick;
constexpr Kind::Type duration = Kind::Type::duration;
constexpr Kind::Type dataVolume = Kind::Type::dataVolume;

inline Kind enumPick(const QStringList &options)
{
    return Kind::enumPick(options);
}

inline Kind menuItemPick(const QString &menuPath, const QString &valueField)
{
    return Kind::menuItemPick(menuPath, valueField);
}

// `plain`: optional and clearable.
enum Flags { plain, required, notClearable };

constexpr std::nullopt_t noDefault = std::nullopt;

inline RouterOSFieldSchema field(const QString &key, const QString &label, const Kind &kind,
                                 const std::optional<QString> &defaultValue, Flags flags,
                                 const QString &help)
{
    return RouterOSFieldSchema{key, label, kind, help, defaultValue, flags == required,
                               flags != notClearable};
}

inline RouterOSFieldSchema field(const QString &key, const QString &label, Kind::Type kind,
                                 const std::optional<QString> &defaultValue, Flags flags,
                                 const QString &help)
{
    return field(key, label, Kind::plain(kind), defaultValue, flags, help);
}

} // namespace RouterOSSchemaRows

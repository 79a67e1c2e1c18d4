#include "Core/Models/RouterOSFieldSchema.h"

RouterOSFieldSchema::Kind RouterOSFieldSchema::Kind::enumPick(const QStringList &options)
{
    Kind kind(Type::enumPick);
    kind.m_options = options;
    return kind;
}

RouterOSFieldSchema::Kind RouterOSFieldSchema::Kind::menuItemPick(const QString &menuPath,
                                                                  const QString &valueField)
{
    Kind kind(Type::menuItemPick);
    kind.m_menuPath = menuPath;
    kind.m_valueField = valueField;
    return kind;
}

RouterOSFieldSchema::Kind RouterOSFieldSchema::Kind::plain(Type type)
{
    Q_ASSERT(type != Type::enumPick && type != Type::menuItemPick);
    return Kind(type);
}

QString RouterOSFieldSchema::Kind::name() const
{
    switch (m_type) {
    case Type::enumPick: return QStringLiteral("enumPick");
    case Type::menuItemPick: return QStringLiteral("menuItemPick");
    case Type::text: return QStringLiteral("text");
    case Type::boolean: return QStringLiteral("bool");
    case Type::integer: return QStringLiteral("int");
    case Type::interfacePick: return QStringLiteral("interfacePick");
    case Type::duration: return QStringLiteral("duration");
    case Type::dataVolume: return QStringLiteral("dataVolume");
    }
    return {};
}

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// One editable property of a RouterOS menu: how the expert form offers it
// and what a new entry starts with. The label and help are German source
// texts, shown through L10n.
struct RouterOSFieldSchema
{
    // How the value is edited. Only enumPick and menuItemPick carry a payload.
    class Kind
    {
    public:
        enum class Type { enumPick, menuItemPick, text, boolean, integer, interfacePick, duration, dataVolume };

        // One of fixed RouterOS values, offered in this order; an option may
        // be a comma-separated combination RouterOS takes as one value.
        static Kind enumPick(const QStringList &options);
        // The `valueField` of one entry of the menu `menuPath`.
        static Kind menuItemPick(const QString &menuPath, const QString &valueField);
        // A kind without payload; `type` must not be one of the picks.
        static Kind plain(Type type);

        Type type() const { return m_type; }
        // The kind's name as the catalogue writes it ("enumPick", "bool", "int"...).
        QString name() const;

        // enumPick only: the choices in order.
        const QStringList &options() const { return m_options; }
        // menuItemPick only: the menu offering the values and the property taken.
        const QString &menuPath() const { return m_menuPath; }
        const QString &valueField() const { return m_valueField; }

        bool operator==(const Kind &other) const = default;

    private:
        explicit Kind(Type type) : m_type(type) {}

        Type m_type;
        QStringList m_options;
        QString m_menuPath;
        QString m_valueField;
    };

    // Every member has a default, so designated initializers name only what
    // they set.

    // The RouterOS property name exactly as the API uses it ("vlan-id",
    // "security.passphrase"); unique within its menu.
    QString key = {};
    QString label = {};
    Kind kind = Kind::plain(Kind::Type::text);
    QString help = {};
    // What a new entry's form starts with, in RouterOS notation.
    std::optional<QString> defaultValue = {};
    // RouterOS needs it to create an entry. Recorded, not enforced on save.
    bool required = false;
    // Whether an emptied value is sent to clear the property. Where false an
    // empty value is left out, so the router keeps what it has (RouterOS
    // refuses empty time windows and limits).
    bool clearable = true;

    const QString &id() const { return key; }

    bool operator==(const RouterOSFieldSchema &other) const = default;
};

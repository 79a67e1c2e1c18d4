#pragma once

#include "Core/Models/RouterOSCommand.h"
#include "Core/Models/RouterOSMenuItemList.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// The firewall lists as they stand while one apply run adds its rules. The
// plan places rules by position ("place-before"="3"); RouterOS wants the
// .id of the rule to go before. The mirror follows every add of the run, so
// a position always counts the list as it is at that moment (a skipped
// duplicate moves nothing) without reading the list again; a rule moved
// up counts where it went.
class FirewallPositionMirror
{
public:
    void setItems(const QString &menuPath, const RouterOSMenuItemList &items);
    bool holds(const QString &menuPath) const { return m_ids.contains(menuPath); }

    // Whether the position of `command` points at a rule added in this run,
    // whose id is only known after reading the list again.
    bool needsReread(const RouterOSCommand &command) const;

    // `command` as it is sent: a numeric "place-before" becomes the .id at
    // that index, or is left out when the list is shorter (the rule then
    // goes to the end). Any other command is returned unchanged.
    RouterOSCommand resolved(const RouterOSCommand &command) const;

    // `command` (as planned) was added.
    void noteAdded(const RouterOSCommand &command);
    // The rule at index `from` was moved before the one at `to`.
    void noteMoved(const QString &menuPath, qsizetype from, qsizetype to);

    // The ids of a list; an empty text for a rule added in this run.
    QStringList ids(const QString &menuPath) const { return m_ids.value(menuPath); }

    // The position of an add as a number, or nothing when it has none or
    // names a rule by its id.
    static std::optional<qint64> numericPosition(const RouterOSCommand &command);

private:
    QMap<QString, QStringList> m_ids;
};

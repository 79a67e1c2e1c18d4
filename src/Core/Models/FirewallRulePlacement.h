#pragma once

#include "Core/Models/FirewallPositionMirror.h"
#include "Core/Models/FirewallRuleLookup.h"
#include "Core/Models/RouterOSCommand.h"
#include "Core/Models/RouterOSMenuItemList.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

// Where each rule of a run that adds firewall rules goes, so that after the
// run the planned rules stand in the planned order. A rule placed by
// position ("place-before"="3", counting the list as it stands at that
// moment) is there already only when a rule of the list read before the run
// with the same fields (FirewallRuleLookup's sense) stands at that very
// place; an equal rule further down is moved up to it, and otherwise the
// rule is added there. Skipping an equal rule that stands lower would leave
// it below the rules of the run that follow it: a new "drop input from the
// internet" above an old "accept established". A rule without a position
// goes to the end, where no order is asked: any equal rule counts (so does
// one whose position names a rule by its id; it is sent as it is).
//
// Pure logic: the caller reads the lists, sends what each step says and
// reads a list again when needsReread() asks for it.
class FirewallRulePlacement
{
public:
    struct Step
    {
        enum class Kind {
            present, // nothing to send
            add,     // `command` adds the rule at its place
            move,    // `command` moves the equal rule up to the place
            other,   // not a rule this places: `command` is the one given
        };
        Kind kind;
        RouterOSCommand command;
    };

    // The lists it places rules in, in the order a run reads them.
    static const QStringList &menuPaths();

    // The list as read before the run: its rules are the ones that may
    // count as present.
    void setItems(const QString &menuPath, const RouterOSMenuItemList &items);
    // The list read again during the run: only the ids of its rules count.
    void reread(const QString &menuPath, const RouterOSMenuItemList &items);
    bool holds(const QString &menuPath) const { return m_lists.contains(menuPath); }

    // Whether `command` is an add on a list it holds.
    bool places(const RouterOSCommand &command) const;
    // Whether the place of `command` is a rule added in this run, whose id
    // only a new read of the list tells.
    bool needsReread(const RouterOSCommand &command) const;

    // What to send for `command`; the list as followed here then counts the
    // step as done.
    Step place(const RouterOSCommand &command);

    // The ids of a list as it stands; an empty text for a rule added in
    // this run.
    QStringList ids(const QString &menuPath) const { return m_positions.ids(menuPath); }

private:
    struct List
    {
        FirewallRuleLookup lookup;
        RouterOSMenuItemList items;
        QHash<QString, qsizetype> indexById;
    };

    // Whether the rule of `id` was in the list before the run and has the
    // fields of `command`.
    bool isEqualRuleBefore(const List &list, const QString &id, const RouterOSCommand &command) const;
    Step added(const RouterOSCommand &command);

    QMap<QString, List> m_lists;
    FirewallPositionMirror m_positions;
};

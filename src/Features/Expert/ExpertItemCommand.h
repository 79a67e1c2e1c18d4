#pragma once

#include "Core/Models/RouterOSCommand.h"
#include "Core/Models/RouterOSMenuItem.h"
#include "Core/Models/RouterOSMenuSchema.h"
#include "Features/Expert/ExpertExtraField.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>

#include <optional>

// The one command an expert-mode form produces, and what the form starts
// with. Pure functions of the menu's schema, the item as read from the
// router and the form's state.
class ExpertItemCommand
{
public:
    ExpertItemCommand() = delete;

    // The form of a new item: the schema's default values.
    static QMap<QString, QString> defaultValues(const RouterOSMenuSchema &schema);
    // The form of an existing item: its values of the schema's fields...
    static QMap<QString, QString> formValues(const RouterOSMenuSchema &schema, const RouterOSMenuItem &item);
    // ...and a free row, sorted by key, for every other property whose name
    // holds no blank.
    static QList<ExpertExtraField> extraFields(const RouterOSMenuSchema &schema, const RouterOSMenuItem &item);

    // The add (an item with an empty id) or the set of the changed values;
    // none when an existing item is unchanged or cannot be changed
    // (identityProblem()).
    static std::optional<RouterOSCommand> pending(const RouterOSMenuSchema &schema, const RouterOSMenuItem &item,
                                                  const QMap<QString, QString> &formValues,
                                                  const QList<ExpertExtraField> &extraFields);
    static RouterOSCommand removal(const RouterOSMenuSchema &schema, const RouterOSMenuItem &item);

    // Why an existing item can be neither changed nor removed (German), or
    // none: a list item needs the id the router gave it, not the stand-in
    // of a listing without ids ("row-3", "singleton").
    static std::optional<QString> identityProblem(const RouterOSMenuSchema &schema, const RouterOSMenuItem &item);
    // The free rows the command would send with a key RouterOS does not take.
    static QList<QUuid> rowsWithInvalidKeys(const RouterOSMenuItem &item, const QList<ExpertExtraField> &extraFields);

private:
    // Whether the row changes nothing: no key, or the item's own value.
    static bool isUnchangedRow(const RouterOSMenuItem &item, const ExpertExtraField &row);
};

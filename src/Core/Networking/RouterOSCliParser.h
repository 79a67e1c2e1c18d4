#pragma once

#include "Core/Models/NetworkInterface.h"
#include "Core/Models/RouterDeviceInfo.h"
#include "Core/Models/RouterOSMenuItemList.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Readers of what the RouterOS command line prints. They never fail: what
// cannot be read is skipped or takes a default.
namespace RouterOSCliParser {

// One line of key=value pairs; the item number and flags in front of the
// first key are ignored, a later equal key replaces the earlier value.
QMap<QString, QString> keyValues(const QString &line);

// The key=value pairs of one script line as RouterOSCommand writes them
// (add comment="say \"hi\" x=1" name=a): a quoted value may hold blanks,
// equal signs and escapes, which are undone; an unquoted value reads as in
// keyValues. Words before the first key ("add") are ignored.
QMap<QString, QString> scriptArguments(const QString &line);

// "key: value" lines of "/system resource print".
RouterDeviceInfo parseDeviceInfo(const QString &output);

// The terse interface listing; "R" and "X" flags give running and disabled.
QList<NetworkInterface> parseInterfaces(const QString &output);

// The terse listing of any menu, with ids from ".id", a "*" prefix or the
// line index ("row-<n>"); the n-th item takes the n-th of `ids` instead
// where one is given. Built in one pass, straight into the packed list.
// `bareBooleans` names the menu's yes/no properties, which RouterOS prints
// as a bare word when set ("routing-table=main blackhole"): such words at
// the end of an unquoted value are those properties set to "yes" (any other
// word there belongs to the value, which may hold blanks: "name=br lan").
// The flags of the flag column are not among them.
RouterOSMenuItemList parseGenericItems(const QString &output, const QStringList &ids = {},
                                       const QStringList &bareBooleans = {});

// The yes/no properties the schema of `menuPath` knows, for parseGenericItems.
QStringList bareBooleans(const QString &menuPath);

// The plain listing of a menu without items: one item "singleton".
RouterOSMenuItem parseSingletonItem(const QString &output);

} // namespace RouterOSCliParser

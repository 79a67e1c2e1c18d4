#pragma once

#include "Core/Models/OverviewNode.h"
#include "Core/Models/RouterOSMenuItem.h"
#include "Core/Models/RouterOSMenuSchema.h"
#include "Features/Expert/ExpertViewModel.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <optional>

class RouterAccess;

// Editing the router item behind an overview node in expert mode's item
// form, with an expert view model of the overview's own. A node's detail
// rows stand for its item, except where they cannot: a VLAN interface (its
// node shows the "/interface" item, the form needs the "/interface vlan"
// item) and an item with secrets (the rows show them masked). Those items
// are read by id from their menu first, through the expert view model.
//
// Every close of the form, saved or not, is announced once by
// `editingClosed`; the read of an item and the error each have a signal.
class OverviewEditor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool readingItem READ isReadingItem NOTIFY readingChanged)

public:
    OverviewEditor(RouterAccess *connectionService, BackupService backupService, QObject *parent = nullptr);
    ~OverviewEditor() override;

    ExpertViewModel *expertViewModel() const { return m_expert.get(); }

    // The catalogue's schema of the menu (exact path), else a schema with
    // no fields, whose properties all show as free rows.
    static RouterOSMenuSchema schema(const OverviewNode::EditTarget &target);
    // The item the form edits, made from the node's rows; none when they
    // do not stand for the item and it must be read from the router.
    static std::optional<RouterOSMenuItem> itemFromDetail(const OverviewNode &node);

    // Opens the form for the node's item; returns at once. Nothing for a
    // node without an edit target.
    void edit(const OverviewNode &node);

    bool isReadingItem() const { return m_isReadingItem; }
    // Why the form could not open (German), until the next edit.
    const std::optional<QString> &error() const { return m_error; }

Q_SIGNALS:
    void editingClosed();
    // isReadingItem().
    void readingChanged();
    // error().
    void errorChanged();

private:
    QCoro::Task<void> readAndEdit(OverviewNode node, RouterOSMenuSchema schema, quint64 generation);
    void startEditing(const RouterOSMenuSchema &schema, const RouterOSMenuItem &item);
    void followExpert();

    ExpertViewModel::Owner m_expert;
    bool m_wasEditing = false;
    bool m_isReadingItem = false;
    std::optional<QString> m_error;
    quint64 m_generation = 0;
};

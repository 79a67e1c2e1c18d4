#include "Features/Overview/OverviewEditor.h"

#include "Core/Models/ErrorDescription.h"
#include "Core/Models/RouterOSCommand.h"
#include "Core/Models/RouterOSSchemaCatalog.h"

#include <QMap>

OverviewEditor::OverviewEditor(RouterAccess *connectionService, BackupService backupService, QObject *parent)
    : QObject(parent), m_expert(ExpertViewModel::make(connectionService, std::move(backupService)))
{
    connect(m_expert.get(), &ExpertViewModel::formChanged, this, &OverviewEditor::followExpert);
}

OverviewEditor::~OverviewEditor() = default;

RouterOSMenuSchema OverviewEditor::schema(const OverviewNode::EditTarget &target)
{
    if (const RouterOSMenuSchema *catalogued = RouterOSSchemaCatalog::schema(target.menuPath))
        return *catalogued;
    RouterOSMenuSchema generic;
    generic.menuPath = target.menuPath;
    generic.category = RouterOSMenuCategory::system;
    generic.displayName = target.menuPath;
    generic.summary = QStringLiteral("Generischer Zugriff ohne kuratierte Felder.");
    generic.explanation = QStringLiteral("Alle Felder erscheinen unten als freie Schlüssel/Wert-Paare.");
    return generic;
}

std::optional<RouterOSMenuItem> OverviewEditor::itemFromDetail(const OverviewNode &node)
{
    if (!node.editTarget)
        return std::nullopt;
    // A VLAN interface's rows are those of its "/interface" item.
    if (node.category == OverviewNode::Category::interface
        && node.editTarget->menuPath == QLatin1String("/interface vlan"))
        return std::nullopt;
    QMap<QString, QString> fields;
    for (const OverviewNode::DetailRow &row : node.detail) {
        // A masked secret would go back to the router as the mask.
        if (RouterOSCommand::isSecretArgument(row.key) && row.value == RouterOSCommand::secretMask())
            return std::nullopt;
        fields.insert(row.key, row.value);
    }
    return RouterOSMenuItem(node.editTarget->itemID, fields);
}

void OverviewEditor::edit(const OverviewNode &node)
{
    if (!node.editTarget)
        return;
    const quint64 generation = ++m_generation;
    if (m_error) {
        m_error.reset();
        Q_EMIT errorChanged();
    }
    const RouterOSMenuSchema menu = schema(*node.editTarget);
    if (const std::optional<RouterOSMenuItem> item = itemFromDetail(node)) {
        m_isReadingItem = false;
        Q_EMIT readingChanged();
        startEditing(menu, *item);
        return;
    }
    m_isReadingItem = true;
    Q_EMIT readingChanged();
    auto task = readAndEdit(node, menu, generation);
    Q_UNUSED(task);
}

QCoro::Task<void> OverviewEditor::readAndEdit(OverviewNode node, RouterOSMenuSchema schema, quint64 generation)
{
    const QPointer<OverviewEditor> self(this);
    std::optional<RouterOSMenuItem> found;
    std::optional<QString> failure;
    try {
        found = co_await m_expert->fetchItem(node.editTarget->menuPath, node.editTarget->itemID);
        if (!found)
            failure = QStringLiteral("Diesen Eintrag gibt es auf dem Router nicht mehr. Aktualisiere die Übersicht.");
    } catch (...) {
        failure = describeError(std::current_exception());
    }
    if (!self || generation != m_generation)
        co_return;
    m_isReadingItem = false;
    Q_EMIT readingChanged();
    // edit() has cleared the error of the edit before.
    if (failure) {
        m_error = failure;
        Q_EMIT errorChanged();
    }
    if (found)
        startEditing(schema, *found);
}

void OverviewEditor::startEditing(const RouterOSMenuSchema &schema, const RouterOSMenuItem &item)
{
    m_expert->open(schema);
    m_expert->startEditing(item);
}

void OverviewEditor::followExpert()
{
    const bool editing = m_expert->editingItem().has_value();
    const bool closed = m_wasEditing && !editing;
    m_wasEditing = editing;
    if (closed)
        Q_EMIT editingClosed();
}

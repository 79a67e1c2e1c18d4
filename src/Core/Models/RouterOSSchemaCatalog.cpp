#include "Core/Models/RouterOSSchemaCatalog.h"

const QList<RouterOSMenuSchema> &RouterOSSchemaCatalog::all()
{
    // A function-local static: built exactly once, also under concurrent first use.
    static const QList<RouterOSMenuSchema> schemas = [] {
        QList<RouterOSMenuSchema> list;
        for (const QList<RouterOSMenuSchema> *family : {
                 &firewallFamily(), &interfaceFamily(), &ipFamily(), &routingFamily(), &vpnFamily(),
                 &wirelessFamily(), &queueFamily(), &systemFamily(), &toolFamily(),
                 &extraPackageFamily(), &dudeFamily(), &userManagerFamily(), &iotFamily()}) {
            list += *family;
        }
        return list;
    }();
    return schemas;
}

QList<RouterOSMenuSchema> RouterOSSchemaCatalog::schemas(RouterOSMenuCategory category)
{
    QList<RouterOSMenuSchema> result;
    for (const RouterOSMenuSchema &schema : all()) {
        if (schema.category == category)
            result.append(schema);
    }
    return result;
}

const RouterOSMenuSchema *RouterOSSchemaCatalog::schema(const QString &menuPath)
{
    for (const RouterOSMenuSchema &schema : all()) {
        if (schema.menuPath == menuPath)
            return &schema;
    }
    return nullptr;
}

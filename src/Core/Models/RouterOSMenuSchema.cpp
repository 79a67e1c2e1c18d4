#include "Core/Models/RouterOSMenuSchema.h"

RouterOSMenuSchema RouterOSMenuSchema::genericAccess(const QString &menuPath,
                                                     RouterOSMenuCategory category,
                                                     const QString &displayName,
                                                     const QString &summary,
                                                     const std::optional<QString> &explanation,
                                                     const std::optional<QString> &warning)
{
    RouterOSMenuSchema schema;
    schema.menuPath = menuPath;
    schema.category = category;
    schema.displayName = displayName;
    schema.summary = summary;
    schema.explanation = explanation.value_or(summary);
    schema.warning = warning;
    return schema;
}

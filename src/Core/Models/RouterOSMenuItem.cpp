#include "Core/Models/RouterOSMenuItem.h"

std::optional<QString> RouterOSMenuItem::invalidReason() const
{
    for (const QString &field : {QStringLiteral(".about"), QStringLiteral("comment")}) {
        const QString text = fields.value(field);
        if (!text.isEmpty())
            return text;
    }
    return std::nullopt;
}

#include "Features/Expert/ExpertExtraField.h"

#include <QRegularExpression>

ExpertExtraField ExpertExtraField::make(const QString &key, const QString &value)
{
    return ExpertExtraField{QUuid::createUuid(), key, value};
}

bool ExpertExtraField::isValidKey(const QString &key)
{
    static const QRegularExpression pattern(QStringLiteral("\\A[a-z0-9][a-z0-9.-]*\\z"));
    return pattern.match(key).hasMatch();
}

QString ExpertExtraField::invalidKeyHint()
{
    return QStringLiteral("Parameternamen bestehen aus Kleinbuchstaben, Ziffern, Punkt und Bindestrich, z.B. mac-address.");
}

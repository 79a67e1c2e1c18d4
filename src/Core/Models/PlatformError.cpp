#include "Core/Models/PlatformError.h"

PlatformError::PlatformError(const QString &description)
    : m_description(description), m_what(description.toUtf8())
{
}

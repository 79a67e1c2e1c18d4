#include "Core/Networking/SSHError.h"

SSHError::SSHError(Kind kind, const QString &description) : PlatformError(description), m_kind(kind)
{
}

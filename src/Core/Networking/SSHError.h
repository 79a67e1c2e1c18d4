#pragma once

#include "Core/Models/PlatformError.h"

// A failure of the SSH client itself (not an answer of the router): the
// connection could not be made or was lost, a channel or SFTP request was
// refused. Its description is German and shown like any platform error.
class SSHError : public PlatformError
{
public:
    enum class Kind {
        connectionFailed,      // no TCP connection or no SSH handshake
        authenticationRefused, // the server refused the password
        sessionLost,           // the session is gone (closed, cut off, aborted)
        requestFailed,         // a channel, command or SFTP request was refused
    };

    SSHError(Kind kind, const QString &description);

    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

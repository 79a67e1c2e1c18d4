#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

// Turns the chunks of a command's standard output and standard error into
// valid UTF-8 text in arrival order. Each stream keeps the unfinished UTF-8
// sequence at the end of a chunk until the next chunk of that stream
// completes it, so a character split between two reads stays one character;
// each malformed byte becomes U+FFFD.
//
// (QStringDecoder's own state is not used: in Qt 6.4 it swallows the byte
// that follows an unfinished sequence when the next chunk does not continue
// it.)
class SSHOutputDecoder
{
public:
    SSHOutputDecoder();

    // The text that this chunk completes (possibly empty), as UTF-8.
    QByteArray append(QByteArrayView bytes, bool isStandardError);

    // Ends both streams: returns what the unfinished sequences at their
    // ends become (U+FFFD for each of their bytes).
    QByteArray finish();

    // The text of what append() and finish() return; a byte order mark
    // stays a character (QString::fromUtf8 drops one at the start).
    static QString text(QByteArrayView utf8);

private:
    QByteArray validated(QByteArrayView bytes);

    QStringDecoder m_decoder;
    QByteArray m_pendingOutput;
    QByteArray m_pendingError;
};

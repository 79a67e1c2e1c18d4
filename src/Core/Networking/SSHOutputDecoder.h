#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

// Turns the chunks of a command's standard output and standard error into
// one text in arrival order. Each stream keeps the unfinished UTF-8 sequence
// at the end of a chunk until the next chunk of that stream completes it, so
// a character split between two reads stays one character; malformed bytes
// become U+FFFD.
//
// (QStringDecoder's own state is not used: in Qt 6.4 it swallows the byte
// that follows an unfinished sequence when the next chunk does not continue
// it.)
class SSHOutputDecoder
{
public:
    SSHOutputDecoder();

    // The text that this chunk completes (possibly empty), also appended to
    // the whole text.
    QString append(QByteArrayView bytes, bool isStandardError);

    // Ends both streams: an unfinished sequence at the end becomes U+FFFD.
    // Returns the whole text.
    QString finish();

private:
    QString decodeWhole(QByteArrayView bytes);

    QStringDecoder m_decoder;
    QByteArray m_pendingOutput;
    QByteArray m_pendingError;
    QString m_text;
};

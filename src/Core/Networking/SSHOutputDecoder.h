#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

// Turns the chunks of a command's standard output and standard error into
// one text in arrival order. Each stream has its own stateful UTF-8 decoder,
// so a character split between two chunks stays one character; malformed
// bytes become U+FFFD.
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
    QStringDecoder m_standardOutput;
    QStringDecoder m_standardError;
    QString m_text;
};

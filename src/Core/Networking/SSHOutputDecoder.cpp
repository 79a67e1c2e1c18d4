#include "Core/Networking/SSHOutputDecoder.h"

namespace {

// QStringDecoder has no flush: one ASCII byte after the end turns a pending
// partial sequence into U+FFFD and is then dropped again.
QString flushed(QStringDecoder &decoder)
{
    QString tail = decoder.decode(QByteArrayView("\n", 1));
    tail.chop(1);
    return tail;
}

} // namespace

SSHOutputDecoder::SSHOutputDecoder()
    // A leading byte order mark is output like any other character.
    : m_standardOutput(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom),
      m_standardError(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)
{
}

QString SSHOutputDecoder::append(QByteArrayView bytes, bool isStandardError)
{
    const QString text = (isStandardError ? m_standardError : m_standardOutput).decode(bytes);
    m_text += text;
    return text;
}

QString SSHOutputDecoder::finish()
{
    m_text += flushed(m_standardOutput);
    m_text += flushed(m_standardError);
    return m_text;
}

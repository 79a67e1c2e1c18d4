#include "Core/Networking/SSHOutputDecoder.h"

namespace {

// Where an unfinished UTF-8 sequence at the end of `bytes` begins; the size
// when the bytes end on a whole character (or on malformed bytes, which the
// decoder replaces right away).
qsizetype unfinishedTail(QByteArrayView bytes)
{
    const qsizetype size = bytes.size();
    for (qsizetype back = 1; back <= 3 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(bytes[size - back]);
        if ((byte & 0xC0) == 0x80)
            continue; // continuation byte: look further back for the lead
        const qsizetype length = byte >= 0xF0 && byte <= 0xF4   ? 4
                                 : byte >= 0xE0 && byte <= 0xEF ? 3
                                 : byte >= 0xC2 && byte <= 0xDF ? 2
                                                                : 0;
        return length > back ? size - back : size;
    }
    return size;
}

} // namespace

// Stateless: each call decodes whole characters only. A leading byte order
// mark is output like any other character.
SSHOutputDecoder::SSHOutputDecoder()
    : m_decoder(QStringDecoder::Utf8,
                QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom)
{
}

QString SSHOutputDecoder::decodeWhole(QByteArrayView bytes)
{
    return bytes.isEmpty() ? QString() : QString(m_decoder.decode(bytes));
}

QString SSHOutputDecoder::append(QByteArrayView bytes, bool isStandardError)
{
    QByteArray &pending = isStandardError ? m_pendingError : m_pendingOutput;
    QString text;
    if (pending.isEmpty()) {
        const qsizetype whole = unfinishedTail(bytes);
        text = decodeWhole(bytes.first(whole));
        pending = bytes.sliced(whole).toByteArray();
    } else {
        const QByteArray joined = pending + bytes.toByteArray();
        const qsizetype whole = unfinishedTail(joined);
        text = decodeWhole(QByteArrayView(joined).first(whole));
        pending = joined.sliced(whole);
    }
    m_text += text;
    return text;
}

QString SSHOutputDecoder::finish()
{
    m_text += decodeWhole(m_pendingOutput) + decodeWhole(m_pendingError);
    m_pendingOutput.clear();
    m_pendingError.clear();
    return m_text;
}

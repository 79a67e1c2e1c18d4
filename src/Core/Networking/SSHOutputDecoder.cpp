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

QByteArray SSHOutputDecoder::validated(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {};
    // Valid text passes as it is; the decoder replaces what is malformed.
    if (bytes.isValidUtf8())
        return bytes.toByteArray();
    return QString(m_decoder.decode(bytes)).toUtf8();
}

QByteArray SSHOutputDecoder::append(QByteArrayView bytes, bool isStandardError)
{
    QByteArray &pending = isStandardError ? m_pendingError : m_pendingOutput;
    if (pending.isEmpty()) {
        const qsizetype whole = unfinishedTail(bytes);
        pending = bytes.sliced(whole).toByteArray();
        return validated(bytes.first(whole));
    }
    const QByteArray joined = pending + bytes.toByteArray();
    const qsizetype whole = unfinishedTail(joined);
    pending = joined.sliced(whole);
    return validated(QByteArrayView(joined).first(whole));
}

QString SSHOutputDecoder::text(QByteArrayView utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

QByteArray SSHOutputDecoder::finish()
{
    const QByteArray rest = validated(m_pendingOutput) + validated(m_pendingError);
    m_pendingOutput.clear();
    m_pendingError.clear();
    return rest;
}

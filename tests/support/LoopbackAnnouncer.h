#pragma once

#include "Core/Networking/MNDP.h"

#include <QByteArray>
#include <QList>
#include <QUdpSocket>

#include <initializer_list>

// One type-length-value field of an MNDP announcement.
QByteArray mndpField(quint16 type, const QByteArray &value);
QByteArray byteValues(std::initializer_list<int> values);

// A fake router on loopback: answers the discovery request with the given
// datagrams, sent back to the asking socket. Discovery pointed at its
// endpoint() never broadcasts.
class LoopbackAnnouncer
{
public:
    explicit LoopbackAnnouncer(QList<QByteArray> datagrams);

    MNDP::Endpoint endpoint() const;
    const QList<QByteArray> &requests() const { return m_requests; }

private:
    QList<QByteArray> m_datagrams;
    QUdpSocket m_socket;
    QList<QByteArray> m_requests;
};

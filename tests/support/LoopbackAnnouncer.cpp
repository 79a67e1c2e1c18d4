#include "support/LoopbackAnnouncer.h"

QByteArray mndpField(quint16 type, const QByteArray &value)
{
    QByteArray bytes;
    bytes.append(char(type >> 8)).append(char(type & 0xff));
    bytes.append(char(value.size() >> 8)).append(char(value.size() & 0xff));
    return bytes + value;
}

QByteArray byteValues(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(char(value));
    return result;
}

LoopbackAnnouncer::LoopbackAnnouncer(QList<QByteArray> datagrams) : m_datagrams(std::move(datagrams))
{
    m_socket.bind(QHostAddress::LocalHost, 0);
    QObject::connect(&m_socket, &QUdpSocket::readyRead, [this] {
        while (m_socket.hasPendingDatagrams()) {
            QByteArray request(int(m_socket.pendingDatagramSize()), Qt::Uninitialized);
            QHostAddress sender;
            quint16 senderPort = 0;
            m_socket.readDatagram(request.data(), request.size(), &sender, &senderPort);
            m_requests.append(request);
            for (const QByteArray &datagram : std::as_const(m_datagrams))
                m_socket.writeDatagram(datagram, sender, senderPort);
        }
    });
}

MNDP::Endpoint LoopbackAnnouncer::endpoint() const
{
    return MNDP::Endpoint{QHostAddress(QHostAddress::LocalHost), m_socket.localPort(), 0};
}

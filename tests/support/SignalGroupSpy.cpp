#include "support/SignalGroupSpy.h"

#include <QMetaMethod>
#include <QSignalSpy>

SignalGroupSpy::SignalGroupSpy(const QObject *object, const QStringList &signatures) : m_signatures(signatures)
{
    const QMetaObject *meta = object->metaObject();
    for (const QString &signature : signatures) {
        const int index = meta->indexOfSignal(QMetaObject::normalizedSignature(signature.toLatin1().constData()));
        if (index < 0) {
            m_missing.append(signature);
            m_spies.push_back(nullptr);
            continue;
        }
        m_spies.push_back(std::make_unique<QSignalSpy>(object, meta->method(index)));
    }
}

SignalGroupSpy::~SignalGroupSpy() = default;

QStringList SignalGroupSpy::emitted() const
{
    QStringList result;
    for (qsizetype i = 0; i < m_signatures.size(); ++i) {
        if (m_spies.at(size_t(i)) && !m_spies.at(size_t(i))->isEmpty())
            result.append(m_signatures.at(i));
    }
    return result;
}

qsizetype SignalGroupSpy::count(const QString &signature) const
{
    const qsizetype index = m_signatures.indexOf(signature);
    if (index < 0 || !m_spies.at(size_t(index)))
        return 0;
    return m_spies.at(size_t(index))->size();
}

void SignalGroupSpy::clear()
{
    for (const std::unique_ptr<QSignalSpy> &spy : m_spies) {
        if (spy)
            spy->clear();
    }
}

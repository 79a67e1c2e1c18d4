#pragma once

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class QSignalSpy;

// Spies on the signals of one object's groups at once, by signature
// ("stateChanged()", "routerChanged(quint64)"): which of them were emitted
// since it was made or cleared. A signature the object does not declare
// fails the test where it is used (isValid()).
class SignalGroupSpy
{
public:
    SignalGroupSpy(const QObject *object, const QStringList &signatures);
    ~SignalGroupSpy();
    SignalGroupSpy(const SignalGroupSpy &) = delete;
    SignalGroupSpy &operator=(const SignalGroupSpy &) = delete;

    // Every signature names a signal of the object.
    bool isValid() const { return m_missing.isEmpty(); }
    const QStringList &missing() const { return m_missing; }
    // The signatures of the signals emitted at least once, in the order given.
    QStringList emitted() const;
    // How often the signal of `signature` was emitted.
    qsizetype count(const QString &signature) const;
    void clear();

private:
    QStringList m_signatures;
    QStringList m_missing;
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

#include "support/SSHTestAnswer.h"

SSHTestAnswer SSHTestAnswer::output(const QByteArray &bytes, int exitCode)
{
    SSHTestAnswer answer;
    answer.out(bytes).exitCode(exitCode);
    return answer;
}

SSHTestAnswer &SSHTestAnswer::out(const QByteArray &bytes)
{
    m_steps.append({Step::Kind::standardOutput, bytes, 0});
    return *this;
}

SSHTestAnswer &SSHTestAnswer::err(const QByteArray &bytes)
{
    m_steps.append({Step::Kind::standardError, bytes, 0});
    return *this;
}

SSHTestAnswer &SSHTestAnswer::pause(int milliseconds)
{
    m_steps.append({Step::Kind::pause, {}, milliseconds});
    return *this;
}

SSHTestAnswer &SSHTestAnswer::waitForGate(const QString &name)
{
    m_steps.append({Step::Kind::gate, name.toUtf8(), 0});
    return *this;
}

SSHTestAnswer &SSHTestAnswer::dropSession()
{
    m_steps.append({Step::Kind::dropSession, {}, 0});
    return *this;
}

SSHTestAnswer &SSHTestAnswer::setPhase(const QString &phase)
{
    m_steps.append({Step::Kind::phase, phase.toUtf8(), 0});
    return *this;
}

SSHTestAnswer &SSHTestAnswer::exitCode(int code)
{
    m_exitCode = code;
    return *this;
}

#include "Features/Expert/LanTools/LanToolRun.h"

#include "Core/Models/ErrorDescription.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Services/ConnectionService.h"
#include "Features/Expert/LanTools/LanToolViewModel.h"

LanToolRun::LanToolRun(LanToolViewModel &tool, qint64 steps)
    : m_tool(&tool), m_connection(tool.connectionService()), m_backupService(tool.backupService()),
      m_routerGeneration(tool.routerGeneration())
{
    m_backupIsDue = m_connection && m_connection->sessionBackup().sessionBackupIsDue();
    tool.m_isApplying = true;
    tool.m_applyError.reset();
    tool.m_didApplySuccessfully = false;
    tool.m_progress = ApplyProgress{steps + (m_backupIsDue ? 1 : 0), 0, std::nullopt, std::nullopt, {}};
    tool.notify();
    if (m_connection) {
        m_connection->beginWrite();
        m_bracketOpen = true;
    }
}

LanToolRun::~LanToolRun() { closeBracket(); }

void LanToolRun::closeBracket()
{
    if (!m_bracketOpen)
        return;
    m_bracketOpen = false;
    if (m_connection)
        m_connection->endWrite();
}

void LanToolRun::check() const
{
    if (!m_tool)
        throw Abandoned{};
    if (!m_connection)
        throw RouterOSError::notConnected();
    if (m_tool->routerGeneration() != m_routerGeneration)
        throw RouterOSError::transportUnavailable(LanToolViewModel::routerChangedMessage());
}

QCoro::Task<void> LanToolRun::backUp()
{
    if (!m_backupIsDue)
        co_return;
    check();
    setCurrentStep(LanToolViewModel::backupStep());
    BackupService backups = m_backupService;
    co_await backups.ensureSessionBackup(m_connection.data());
    check();
    completeStep(LanToolViewModel::backupDoneStep());
}

void LanToolRun::setCurrentStep(const QString &step)
{
    if (!m_tool)
        return;
    m_tool->m_progress.currentStep = step;
    m_tool->notify();
}

void LanToolRun::completeStep(const std::optional<QString> &label)
{
    if (!m_tool)
        return;
    m_tool->m_progress.complete(label);
    m_tool->notify();
}

void LanToolRun::appendDoneSteps(const QStringList &lines)
{
    if (!m_tool || lines.isEmpty())
        return;
    m_tool->m_progress.doneSteps.append(lines);
    m_tool->notify();
}

bool LanToolRun::finish(std::exception_ptr failure)
{
    closeBracket();
    if (!m_tool)
        return false;
    LanToolViewModel &tool = *m_tool;
    if (failure) {
        if (m_connection)
            m_connection->noteIfUntrustedSSHHostKey(failure);
        tool.m_progress.fail();
        tool.m_applyError = describeError(failure);
    } else {
        tool.m_didApplySuccessfully = true;
    }
    tool.m_isApplying = false;
    tool.notify();
    return true;
}

#include "Features/Expert/LanTools/LanToolPages.h"

#include "Core/Services/BackupService.h"
#include "Features/Expert/ExpertView.h"
#include "Features/Expert/LanTools/NetworkIsolationView.h"
#include "Features/Expert/LanTools/NetworkIsolationViewModel.h"
#include "Features/Expert/LanTools/NewLanView.h"
#include "Features/Expert/LanTools/NewLanViewModel.h"
#include "Features/Expert/LanTools/RejoinBridgeView.h"
#include "Features/Expert/LanTools/RejoinBridgeViewModel.h"
#include "Features/Shared/ConnectionViewModel.h"

void LanToolPages::install(ExpertView &expert, ConnectionService *connectionService, const BackupService &backups)
{
    RouterAccess *connection = ConnectionViewModel::routerAccess(connectionService);
    // Each view model is its page's child: it lives as long as the page.
    auto *rejoin = new RejoinBridgeView(new RejoinBridgeViewModel(connection, backups));
    rejoin->viewModel()->setParent(rejoin);
    expert.setToolPage(ExpertGuidedTool::rejoinBridge, rejoin);

    auto *newLan = new NewLanView(new NewLanViewModel(connection, backups));
    newLan->viewModel()->setParent(newLan);
    expert.setToolPage(ExpertGuidedTool::newLan, newLan);

    auto *isolation = new NetworkIsolationView(new NetworkIsolationViewModel(connection, backups));
    isolation->viewModel()->setParent(isolation);
    expert.setToolPage(ExpertGuidedTool::networkIsolation, isolation);
}

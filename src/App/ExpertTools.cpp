#include "App/ExpertTools.h"

#include "Core/Services/BackupService.h"
#include "Features/Expert/ExpertView.h"
#include "Features/Expert/LanTools/NetworkIsolationView.h"
#include "Features/Expert/LanTools/NetworkIsolationViewModel.h"
#include "Features/Expert/LanTools/NewLanView.h"
#include "Features/Expert/LanTools/NewLanViewModel.h"
#include "Features/Expert/LanTools/RejoinBridgeView.h"
#include "Features/Expert/LanTools/RejoinBridgeViewModel.h"
#include "Features/Expert/Packages/PackagesView.h"
#include "Features/Expert/Packages/PackagesViewModel.h"
#include "Features/Expert/Terminal/RouterTerminalWindowController.h"
#include "Features/Shared/Connection/ConnectionViewModel.h"

namespace {

// A LAN tool's page with its view model as its child: they go together.
template <typename View, typename ViewModel>
std::function<QWidget *(ExpertView &)> lanToolPage(ConnectionService *connection, const BackupService &backups)
{
    return [connection, backups](ExpertView &) -> QWidget * {
        auto *page = new View(new ViewModel(ConnectionViewModel::routerAccess(connection), backups));
        page->viewModel()->setParent(page);
        return page;
    };
}

} // namespace

ExpertToolRegistry ExpertTools::all(ConnectionService *connection, const BackupService &backups)
{
    ExpertToolRegistry tools;
    tools.add({ExpertToolId::rejoinBridge, QStringLiteral("Port in Bridge einfügen"),
               QStringLiteral("arrow.triangle.merge"), RouterOSMenuCategory::interfaces,
               lanToolPage<RejoinBridgeView, RejoinBridgeViewModel>(connection, backups)});
    tools.add({ExpertToolId::newLan, QStringLiteral("Neues LAN anlegen"),
               QStringLiteral("plus.rectangle.on.rectangle"), RouterOSMenuCategory::ipAddressing,
               lanToolPage<NewLanView, NewLanViewModel>(connection, backups)});
    tools.add({ExpertToolId::packages, QStringLiteral("Pakete"), QStringLiteral("shippingbox"),
               RouterOSMenuCategory::system, [connection, backups](ExpertView &expert) -> QWidget * {
                   auto *page = new PackagesView(PackagesViewModel::create(connection, backups));
                   QObject::connect(&expert, &ExpertView::packageRequested, page, &PackagesView::highlight);
                   return page;
               }});
    tools.add({ExpertToolId::networkIsolation, QStringLiteral("Netzwerke isolieren"),
               QStringLiteral("shield.lefthalf.filled"), RouterOSMenuCategory::tools,
               lanToolPage<NetworkIsolationView, NetworkIsolationViewModel>(connection, backups)});
    tools.add({ExpertToolId::terminal, QStringLiteral("Terminal"), QStringLiteral("terminal"),
               RouterOSMenuCategory::tools, {}, [connection] { RouterTerminalWindowController::show(connection); }});
    return tools;
}

#pragma once

class BackupService;
class ConnectionService;
class ExpertView;

// The pages of the guided LAN tools in the expert tab.
namespace LanToolPages {

// Puts the pages of "Port in Bridge einfügen", "Neues LAN anlegen" and
// "Netzwerke isolieren" into `expert`, each with its view model, made for
// `connection` and backing up with `backups`; they live as long as the tab.
void install(ExpertView &expert, ConnectionService *connection, const BackupService &backups);

} // namespace LanToolPages

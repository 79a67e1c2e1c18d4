#pragma once

#include "Features/Expert/ExpertToolRegistry.h"

class BackupService;
class ConnectionService;

// The guided tools of the program's expert tab, wired to their features.
namespace ExpertTools {

// "Port in Bridge einfügen", "Neues LAN anlegen", "Pakete", "Netzwerke
// isolieren" and "Terminal": each page with its view model, made for
// `connection` and backing up with `backups`, living as long as the tab.
ExpertToolRegistry all(ConnectionService *connection, const BackupService &backups);

} // namespace ExpertTools

#include "Core/Models/FirewallConfig.h"

const QList<FirewallConfig::Layer2Menu> &FirewallConfig::layer2Menus()
{
    static const QList<Layer2Menu> menus{
        {QStringLiteral("/tool mac-server"), QStringLiteral("allowed-interface-list"),
         QStringLiteral("MAC-Telnet aus isolierten Netzen sperren")},
        {QStringLiteral("/tool mac-server mac-winbox"), QStringLiteral("allowed-interface-list"),
         QStringLiteral("MAC-Winbox aus isolierten Netzen sperren")},
        {QStringLiteral("/ip neighbor discovery-settings"), QStringLiteral("discover-interface-list"),
         QStringLiteral("Router-Erkennung in isolierten Netzen abschalten")},
    };
    return menus;
}

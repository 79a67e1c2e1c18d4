#include "Features/Shared/GlossaryTerm.h"

QString GlossaryTerm::rawValue() const
{
    switch (m_value) {
    case wan: return QStringLiteral("wan");
    case lan: return QStringLiteral("lan");
    case wlan: return QStringLiteral("wlan");
    case dhcp: return QStringLiteral("dhcp");
    case vlan: return QStringLiteral("vlan");
    case isolation: return QStringLiteral("isolation");
    case firewall: return QStringLiteral("firewall");
    case nat: return QStringLiteral("nat");
    case filterRules: return QStringLiteral("filterRules");
    case port: return QStringLiteral("port");
    case interface: return QStringLiteral("interface");
    case bridge: return QStringLiteral("bridge");
    case staticIP: return QStringLiteral("staticIP");
    case pppoe: return QStringLiteral("pppoe");
    case gateway: return QStringLiteral("gateway");
    case prefix: return QStringLiteral("prefix");
    case routerAddress: return QStringLiteral("routerAddress");
    case networkAddress: return QStringLiteral("networkAddress");
    case addressPool: return QStringLiteral("addressPool");
    case leaseTime: return QStringLiteral("leaseTime");
    case dns: return QStringLiteral("dns");
    case vlanID: return QStringLiteral("vlanID");
    case baseInterface: return QStringLiteral("baseInterface");
    case ssid: return QStringLiteral("ssid");
    case wpa2: return QStringLiteral("wpa2");
    case winbox: return QStringLiteral("winbox");
    case routerOSCommands: return QStringLiteral("routerOSCommands");
    case ipAddress: return QStringLiteral("ipAddress");
    case connectionMethod: return QStringLiteral("connectionMethod");
    case certificate: return QStringLiteral("certificate");
    case sshHostKey: return QStringLiteral("sshHostKey");
    case routerOS: return QStringLiteral("routerOS");
    case routerboard: return QStringLiteral("routerboard");
    case architecture: return QStringLiteral("architecture");
    case firmware: return QStringLiteral("firmware");
    case updateChannel: return QStringLiteral("updateChannel");
    case macAddress: return QStringLiteral("macAddress");
    case dhcpLease: return QStringLiteral("dhcpLease");
    case staticLease: return QStringLiteral("staticLease");
    case ping: return QStringLiteral("ping");
    case traceroute: return QStringLiteral("traceroute");
    case nslookup: return QStringLiteral("nslookup");
    case portScan: return QStringLiteral("portScan");
    case route: return QStringLiteral("route");
    case backup: return QStringLiteral("backup");
    case factoryReset: return QStringLiteral("factoryReset");
    case routerPackage: return QStringLiteral("routerPackage");
    case packageApply: return QStringLiteral("packageApply");
    case hotspot: return QStringLiteral("hotspot");
    }
    return {};
}

std::optional<GlossaryTerm> GlossaryTerm::fromRawValue(const QString &rawValue)
{
    for (const GlossaryTerm &term : allCases()) {
        if (term.rawValue() == rawValue)
            return term;
    }
    return std::nullopt;
}

const QList<GlossaryTerm> &GlossaryTerm::allCases()
{
    static const QList<GlossaryTerm> terms{
        wan,
        lan,
        wlan,
        dhcp,
        vlan,
        isolation,
        firewall,
        nat,
        filterRules,
        port,
        interface,
        bridge,
        staticIP,
        pppoe,
        gateway,
        prefix,
        routerAddress,
        networkAddress,
        addressPool,
        leaseTime,
        dns,
        vlanID,
        baseInterface,
        ssid,
        wpa2,
        winbox,
        routerOSCommands,
        ipAddress,
        connectionMethod,
        certificate,
        sshHostKey,
        routerOS,
        routerboard,
        architecture,
        firmware,
        updateChannel,
        macAddress,
        dhcpLease,
        staticLease,
        ping,
        traceroute,
        nslookup,
        portScan,
        route,
        backup,
        factoryReset,
        routerPackage,
        packageApply,
        hotspot,
    };
    return terms;
}

QString GlossaryTerm::title(const QString &language) const
{
    const Entry e = entry();
    if (language == QLatin1String("en"))
        return e.titleEN;
    if (language == QLatin1String("pt"))
        return e.titlePT;
    return e.titleDE;
}

QString GlossaryTerm::text(const QString &language) const
{
    const Entry e = entry();
    if (language == QLatin1String("en"))
        return e.textEN;
    if (language == QLatin1String("pt"))
        return e.textPT;
    return e.textDE;
}

// Fields in the order titleDE, titleEN, textDE, textEN, titlePT, textPT.
GlossaryTerm::Entry GlossaryTerm::entry() const
{
    switch (m_value) {
    case wan:
        return {QStringLiteral("WAN"),
                QStringLiteral("WAN"),
                QStringLiteral("WAN (\"Wide Area Network\") ist die Seite des Routers, die zum Internet zeigt: der Anschluss, an dem das Kabel zu deinem Modem oder deiner Glasfaser-Box steckt. Stell dir den Router wie ein Haus vor: WAN ist die Haustür nach draußen."),
                QStringLiteral("WAN (\"Wide Area Network\") is the side of the router that faces the internet: the port where the cable to your modem or fiber box is plugged in. Think of the router as a house: WAN is the front door to the outside."),
                QStringLiteral("WAN"),
                QStringLiteral("WAN (\"Wide Area Network\") é o lado do roteador voltado para a internet: a porta onde fica o cabo do seu modem ou da caixa de fibra. Imagine o roteador como uma casa: a WAN é a porta da frente que dá para fora.")};
    case lan:
        return {QStringLiteral("LAN"),
                QStringLiteral("LAN"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("LAN"),
                QStringLiteral("")};
    case wlan:
        return {QStringLiteral("WLAN"),
                QStringLiteral("Wi-Fi (WLAN)"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Wi-Fi"),
                QStringLiteral("")};
    case dhcp:
        return {QStringLiteral("DHCP"),
                QStringLiteral("DHCP"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("DHCP"),
                QStringLiteral("")};
    case vlan:
        return {QStringLiteral("VLAN"),
                QStringLiteral("VLAN"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("VLAN"),
                QStringLiteral("")};
    case isolation:
        return {QStringLiteral("Netzwerk-Isolation"),
                QStringLiteral("Network isolation"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Isolamento de rede"),
                QStringLiteral("")};
    case firewall:
        return {QStringLiteral("Firewall"),
                QStringLiteral("Firewall"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Firewall"),
                QStringLiteral("")};
    case nat:
        return {QStringLiteral("NAT"),
                QStringLiteral("NAT"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("NAT"),
                QStringLiteral("")};
    case filterRules:
        return {QStringLiteral("Filter- und NAT-Regeln"),
                QStringLiteral("Filter and NAT rules"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Regras de filtro e NAT"),
                QStringLiteral("")};
    case port:
        return {QStringLiteral("Port (Anschluss)"),
                QStringLiteral("Port"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Porta"),
                QStringLiteral("")};
    case interface:
        return {QStringLiteral("Interface"),
                QStringLiteral("Interface"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Interface"),
                QStringLiteral("")};
    case bridge:
        return {QStringLiteral("Bridge"),
                QStringLiteral("Bridge"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Bridge"),
                QStringLiteral("")};
    case staticIP:
        return {QStringLiteral("Statische Adresse"),
                QStringLiteral("Static address"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Endereço estático"),
                QStringLiteral("")};
    case pppoe:
        return {QStringLiteral("PPPoE"),
                QStringLiteral("PPPoE"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("PPPoE"),
                QStringLiteral("")};
    case gateway:
        return {QStringLiteral("Gateway"),
                QStringLiteral("Gateway"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Gateway"),
                QStringLiteral("")};
    case prefix:
        return {QStringLiteral("Schreibweise \"/24\""),
                QStringLiteral("The \"/24\" notation"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("A notação \"/24\""),
                QStringLiteral("")};
    case routerAddress:
        return {QStringLiteral("Router-Adresse"),
                QStringLiteral("Router address"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Endereço do roteador"),
                QStringLiteral("")};
    case networkAddress:
        return {QStringLiteral("Netzwerk (Adressbereich)"),
                QStringLiteral("Network (address range)"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Rede (faixa de endereços)"),
                QStringLiteral("")};
    case addressPool:
        return {QStringLiteral("Automatische Adressvergabe"),
                QStringLiteral("Automatic address assignment"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Distribuição automática de endereços"),
                QStringLiteral("")};
    case leaseTime:
        return {QStringLiteral("Adresse behalten für"),
                QStringLiteral("Keep address for"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Manter endereço por"),
                QStringLiteral("")};
    case dns:
        return {QStringLiteral("DNS-Server"),
                QStringLiteral("DNS server"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Servidor DNS"),
                QStringLiteral("")};
    case vlanID:
        return {QStringLiteral("VLAN-ID"),
                QStringLiteral("VLAN ID"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("VLAN ID"),
                QStringLiteral("")};
    case baseInterface:
        return {QStringLiteral("Basis-Anschluss"),
                QStringLiteral("Base interface"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Interface base"),
                QStringLiteral("")};
    case ssid:
        return {QStringLiteral("SSID (Netzwerkname)"),
                QStringLiteral("SSID (network name)"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("SSID (nome da rede)"),
                QStringLiteral("")};
    case wpa2:
        return {QStringLiteral("WPA2"),
                QStringLiteral("WPA2"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("WPA2"),
                QStringLiteral("")};
    case winbox:
        return {QStringLiteral("Winbox"),
                QStringLiteral("Winbox"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Winbox"),
                QStringLiteral("")};
    case routerOSCommands:
        return {QStringLiteral("RouterOS-Befehle"),
                QStringLiteral("RouterOS commands"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Comandos do RouterOS"),
                QStringLiteral("")};
    case ipAddress:
        return {QStringLiteral("IP-Adresse"),
                QStringLiteral("IP address"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Endereço IP"),
                QStringLiteral("")};
    case connectionMethod:
        return {QStringLiteral("REST-API und SSH"),
                QStringLiteral("REST API and SSH"),
                QStringLiteral("Das sind zwei Wege, auf denen die App mit deinem Router spricht, beide verschlüsselt. Die REST-API ist eine Web-Schnittstelle neuerer RouterOS-Versionen, SSH eine Text-Konsole, die jeder MikroTik-Router kann. Die App versucht zuerst die REST-API und nimmt SSH, wenn die nicht erreichbar ist. Für dich macht das keinen Unterschied."),
                QStringLiteral("These are two ways the app talks to your router, both encrypted. The REST API is a web interface in newer RouterOS versions; SSH is a text console every MikroTik router supports. The app tries the REST API first and falls back to SSH if it isn't reachable. It makes no difference to you."),
                QStringLiteral("API REST e SSH"),
                QStringLiteral("São duas formas de o app falar com o seu roteador, ambas criptografadas. A API REST é uma interface web das versões mais novas do RouterOS; o SSH é um console de texto que todo roteador MikroTik suporta. O app tenta primeiro a API REST e passa para o SSH se ela não estiver acessível. Para você não faz diferença.")};
    case certificate:
        return {QStringLiteral("Zertifikat"),
                QStringLiteral("Certificate"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Certificado"),
                QStringLiteral("")};
    case sshHostKey:
        return {QStringLiteral("SSH-Schlüssel"),
                QStringLiteral("SSH key"),
                QStringLiteral("Der SSH-Schlüssel ist der Ausweis des Routers für SSH-Verbindungen. Die App merkt ihn sich beim ersten Verbinden. Meldet sich der Router später mit einem anderen Schlüssel, warnt sie dich: Das ist nach einem Werksreset normal, könnte sonst aber heißen, dass sich ein anderes Gerät als dein Router ausgibt. Der Fingerabdruck ist eine kurze Prüfsumme des Schlüssels."),
                QStringLiteral("The SSH key is the router's ID card for SSH connections. The app remembers it on the first connection. If the router later shows up with a different key, the app warns you: that's normal after a factory reset, but otherwise could mean another device is pretending to be your router. The fingerprint is a short checksum of the key."),
                QStringLiteral("Chave SSH"),
                QStringLiteral("A chave SSH é a carteira de identidade do roteador nas conexões SSH. O app a memoriza na primeira conexão. Se depois o roteador aparecer com outra chave, o app avisa: isso é normal após uma restauração de fábrica, mas caso contrário pode significar que outro dispositivo está se passando pelo seu roteador. A impressão digital é uma soma de verificação curta da chave.")};
    case routerOS:
        return {QStringLiteral("RouterOS"),
                QStringLiteral("RouterOS"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("RouterOS"),
                QStringLiteral("")};
    case routerboard:
        return {QStringLiteral("Routerboard"),
                QStringLiteral("RouterBOARD"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("RouterBOARD"),
                QStringLiteral("")};
    case architecture:
        return {QStringLiteral("Architektur"),
                QStringLiteral("Architecture"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Arquitetura"),
                QStringLiteral("")};
    case firmware:
        return {QStringLiteral("Firmware"),
                QStringLiteral("Firmware"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Firmware"),
                QStringLiteral("")};
    case updateChannel:
        return {QStringLiteral("Update-Kanal"),
                QStringLiteral("Update channel"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Canal de atualização"),
                QStringLiteral("")};
    case macAddress:
        return {QStringLiteral("MAC-Adresse"),
                QStringLiteral("MAC address"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Endereço MAC"),
                QStringLiteral("")};
    case dhcpLease:
        return {QStringLiteral("DHCP-Lease"),
                QStringLiteral("DHCP lease"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Concessão DHCP"),
                QStringLiteral("")};
    case staticLease:
        return {QStringLiteral("Fest / Dynamisch"),
                QStringLiteral("Static / Dynamic"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Estático / Dinâmico"),
                QStringLiteral("")};
    case ping:
        return {QStringLiteral("Ping"),
                QStringLiteral("Ping"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Ping"),
                QStringLiteral("")};
    case traceroute:
        return {QStringLiteral("Traceroute"),
                QStringLiteral("Traceroute"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Traceroute"),
                QStringLiteral("")};
    case nslookup:
        return {QStringLiteral("DNS-Auflösung (nslookup)"),
                QStringLiteral("DNS lookup (nslookup)"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Consulta DNS (nslookup)"),
                QStringLiteral("")};
    case portScan:
        return {QStringLiteral("Port-Scan"),
                QStringLiteral("Port scan"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Varredura de portas"),
                QStringLiteral("")};
    case route:
        return {QStringLiteral("Route"),
                QStringLiteral("Route"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Rota"),
                QStringLiteral("")};
    case backup:
        return {QStringLiteral("Sicherung"),
                QStringLiteral("Backup"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Backup"),
                QStringLiteral("")};
    case factoryReset:
        return {QStringLiteral("Werkseinstellungen"),
                QStringLiteral("Factory defaults"),
                QStringLiteral("Werkseinstellungen sind der Zustand, in dem der Router ausgeliefert wurde. Zurücksetzen löscht alle eigenen Einstellungen. Danach ist der Router meist wieder unter 192.168.88.1 mit dem Benutzer \"admin\" erreichbar, bei neueren Modellen mit dem Passwort vom Aufkleber."),
                QStringLiteral("Factory defaults are the state the router was delivered in. Resetting erases all your own settings. Afterwards the router is usually reachable again at 192.168.88.1 with the user \"admin\", on newer models with the password from the sticker."),
                QStringLiteral("Configurações de fábrica"),
                QStringLiteral("As configurações de fábrica são o estado em que o roteador foi entregue. Restaurá-las apaga todas as suas próprias configurações. Depois o roteador normalmente fica acessível de novo em 192.168.88.1 com o usuário \"admin\", nos modelos mais novos com a senha da etiqueta.")};
    case routerPackage:
        return {QStringLiteral("RouterOS-Paket"),
                QStringLiteral("RouterOS package"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Pacote do RouterOS"),
                QStringLiteral("")};
    case packageApply:
        return {QStringLiteral("Pakete anwenden"),
                QStringLiteral("Applying packages"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Aplicar pacotes"),
                QStringLiteral("")};
    case hotspot:
        return {QStringLiteral("Hotspot"),
                QStringLiteral("Hotspot"),
                QStringLiteral(""),
                QStringLiteral(""),
                QStringLiteral("Hotspot"),
                QStringLiteral("")};
    }
    return {};
}

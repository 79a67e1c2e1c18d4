#include "Features/Shared/Glossary/GlossaryTerm.h"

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
                QStringLiteral("LAN (\"Local Area Network\") ist dein eigenes Netzwerk zu Hause oder im Büro: alle Geräte, die per Kabel oder WLAN am Router hängen. Im Bild vom Haus sind das die Zimmer hinter der Haustür. Bei MikroTik bilden ab Werk meist alle Anschlüsse außer ether1 zusammen die Bridge \"bridge\" mit dem Netzwerk 192.168.88.0/24; im Assistenten legst du hier Adressen und automatische Adressvergabe fest."),
                QStringLiteral("LAN (\"Local Area Network\") is your own network at home or in the office: all devices connected to the router by cable or Wi-Fi. In the picture of the house, these are the rooms behind the front door. On a MikroTik router all ports except ether1 usually form the bridge \"bridge\" with the network 192.168.88.0/24 from the factory; in the wizard you set its addresses and automatic address assignment here."),
                QStringLiteral("LAN"),
                QStringLiteral("LAN (\"Local Area Network\") é a sua própria rede em casa ou no escritório: todos os aparelhos ligados ao roteador por cabo ou Wi-Fi. Na imagem da casa, são os cômodos atrás da porta da frente. Num roteador MikroTik, todas as portas exceto a ether1 normalmente formam de fábrica a bridge \"bridge\" com a rede 192.168.88.0/24; no assistente você define aqui os endereços e a distribuição automática de endereços.")};
    case wlan:
        return {QStringLiteral("WLAN"),
                QStringLiteral("Wi-Fi (WLAN)"),
                QStringLiteral("WLAN ist das Funknetz deines Routers: Geräte verbinden sich ohne Kabel, mit einem Netzwerknamen und einem Passwort. Im Bild vom Haus ist es ein Zimmer ohne Wände, das bis auf die Straße reicht, deshalb gehört immer ein gutes Passwort dazu. Die App richtet WLAN auf Funkmodulen mit dem älteren RouterOS-Treiber ein (z.B. \"wlan1\"); beim neueren WiFi-Treiber sagt sie dir, dass das vorerst über Winbox geht."),
                QStringLiteral("Wi-Fi (WLAN in German) is your router's wireless network: devices connect without a cable, using a network name and a password. In the picture of the house it is a room without walls that reaches out into the street, which is why it always needs a good password. The app sets up Wi-Fi on radios with the older RouterOS driver (e.g. \"wlan1\"); for the newer WiFi driver it tells you that this is done in Winbox for now."),
                QStringLiteral("Wi-Fi"),
                QStringLiteral("Wi-Fi é a rede sem fio do seu roteador: os aparelhos se conectam sem cabo, com um nome de rede e uma senha. Na imagem da casa, é um cômodo sem paredes que chega até a rua, por isso sempre precisa de uma boa senha. O app configura o Wi-Fi em rádios com o driver antigo do RouterOS (por exemplo \"wlan1\"); no driver WiFi mais novo ele avisa que, por enquanto, isso é feito no Winbox.")};
    case dhcp:
        return {QStringLiteral("DHCP"),
                QStringLiteral("DHCP"),
                QStringLiteral("DHCP verteilt automatisch Adressen an die Geräte in deinem Netzwerk, damit du nichts von Hand eintragen musst. Stell es dir wie das Amt vor, das jedem neuen Haus in deiner Straße eine freie Hausnummer zuteilt. In deinem Heimnetz vergibt der Router als DHCP-Server die Adressen; am WAN-Anschluss bekommt er als DHCP-Client selbst eine Adresse von deinem Internetanbieter."),
                QStringLiteral("DHCP hands out addresses to the devices in your network automatically, so you don't have to enter anything by hand. Think of it as the town office that gives every new house on your street a free house number. In your home network the router is the DHCP server that assigns the addresses; on the WAN port it is a DHCP client and gets its own address from your internet provider."),
                QStringLiteral("DHCP"),
                QStringLiteral("O DHCP distribui endereços automaticamente aos aparelhos da sua rede, para você não precisar digitar nada à mão. Pense na prefeitura que dá a cada casa nova da sua rua um número livre. Na sua rede local, o roteador é o servidor DHCP que distribui os endereços; na porta WAN ele é cliente DHCP e recebe o próprio endereço do seu provedor de internet.")};
    case vlan:
        return {QStringLiteral("VLAN"),
                QStringLiteral("VLAN"),
                QStringLiteral("Ein VLAN (\"Virtual LAN\") ist ein zusätzliches, getrenntes Netzwerk, das über dieselben Kabel und Anschlüsse läuft wie dein Heimnetz. Wie eine zweite Wohnung im selben Haus mit eigener Klingel: dasselbe Treppenhaus, aber eigene Hausnummern. Die App legt dafür ein VLAN-Interface an (z.B. \"vlan20\" auf der Bridge \"bridge\"), mit eigenem Adressbereich und eigenem DHCP-Server, etwa für Gäste oder smarte Geräte."),
                QStringLiteral("A VLAN (\"Virtual LAN\") is an additional, separate network that runs over the same cables and ports as your home network. Like a second flat in the same house with its own doorbell: the same staircase, but its own house numbers. The app creates a VLAN interface for it (e.g. \"vlan20\" on the bridge \"bridge\"), with its own address range and its own DHCP server, for example for guests or smart devices."),
                QStringLiteral("VLAN"),
                QStringLiteral("Uma VLAN (\"Virtual LAN\") é uma rede adicional e separada que passa pelos mesmos cabos e portas da sua rede local. Como um segundo apartamento no mesmo prédio com campainha própria: a mesma escada, mas números próprios. O app cria para ela uma interface VLAN (por exemplo \"vlan20\" na bridge \"bridge\"), com faixa de endereços e servidor DHCP próprios, por exemplo para visitantes ou aparelhos inteligentes.")};
    case isolation:
        return {QStringLiteral("Netzwerk-Isolation"),
                QStringLiteral("Network isolation"),
                QStringLiteral("Netzwerk-Isolation trennt ein Netzwerk von deinen anderen Netzwerken: Die Geräte darin kommen ins Internet, aber nicht an die Geräte der anderen Netze. Wie eine Einliegerwohnung mit eigenem Eingang, aber ohne Tür zu den übrigen Zimmern. Die App setzt das mit Firewall-Regeln um, die den Verkehr zwischen den Netzen in beide Richtungen verwerfen; wäre die Verwaltung des Routers aus dem isolierten Netz erreichbar, sperrt sie auch diese."),
                QStringLiteral("Network isolation separates one network from your other networks: the devices in it reach the internet, but not the devices of the other networks. Like a granny flat with its own entrance but no door to the other rooms. The app does this with firewall rules that drop traffic between the networks in both directions; where the router's management would be reachable from the isolated network, it blocks that too."),
                QStringLiteral("Isolamento de rede"),
                QStringLiteral("O isolamento de rede separa uma rede das suas outras redes: os aparelhos nela chegam à internet, mas não aos aparelhos das outras redes. Como uma edícula com entrada própria, mas sem porta para os outros cômodos. O app faz isso com regras de firewall que descartam o tráfego entre as redes nos dois sentidos; quando a administração do roteador estiver acessível pela rede isolada, ele também a bloqueia.")};
    case firewall:
        return {QStringLiteral("Firewall"),
                QStringLiteral("Firewall"),
                QStringLiteral("Die Firewall entscheidet, welcher Datenverkehr durch den Router darf und welcher nicht. Sie ist der Türsteher an der Haustür: Wer von drinnen hinausgeht, darf wieder herein, Fremde von draußen bleiben vor der Tür. Der Grundschutz der App lässt deine Geräte ins Internet und blockiert unaufgeforderte Zugriffe aus dem Internet auf den Router und deine Geräte."),
                QStringLiteral("The firewall decides which traffic may pass through the router and which may not. It is the doorman at the front door: whoever goes out from inside may come back in, strangers from outside stay out. The app's basic protection lets your devices reach the internet and blocks unsolicited access from the internet to the router and your devices."),
                QStringLiteral("Firewall"),
                QStringLiteral("O firewall decide qual tráfego pode passar pelo roteador e qual não pode. Ele é o porteiro na porta da frente: quem sai de dentro pode voltar, estranhos de fora ficam do lado de fora. A proteção básica do app deixa seus aparelhos acessarem a internet e bloqueia acessos não solicitados da internet ao roteador e aos seus aparelhos.")};
    case nat:
        return {QStringLiteral("NAT"),
                QStringLiteral("NAT"),
                QStringLiteral("NAT (\"Network Address Translation\") lässt alle Geräte deines Heimnetzes über die eine Internetadresse des Routers ins Netz. Wie ein Haus mit einer einzigen Postanschrift: Der Router verschickt die Briefe aller Bewohner unter seiner Adresse und verteilt die Antworten wieder an die richtigen Zimmer. Ohne die NAT-Regel (\"masquerade\" auf dem WAN-Anschluss) kämen deine Geräte nicht ins Internet; der Firewall-Schritt richtet sie ein."),
                QStringLiteral("NAT (\"Network Address Translation\") lets all devices of your home network go online through the router's one internet address. Like a house with a single postal address: the router sends every resident's letters under its own address and hands the replies back to the right rooms. Without the NAT rule (\"masquerade\" on the WAN port) your devices could not reach the internet; the firewall step sets it up."),
                QStringLiteral("NAT"),
                QStringLiteral("NAT (\"Network Address Translation\") permite que todos os aparelhos da sua rede local usem o único endereço de internet do roteador. Como uma casa com um só endereço postal: o roteador envia as cartas de todos os moradores com o endereço dele e entrega as respostas aos cômodos certos. Sem a regra de NAT (\"masquerade\" na porta WAN) seus aparelhos não chegariam à internet; a etapa de firewall a configura.")};
    case filterRules:
        return {QStringLiteral("Filter- und NAT-Regeln"),
                QStringLiteral("Filter and NAT rules"),
                QStringLiteral("Filter-Regeln sind die Anweisungen des Türstehers, NAT-Regeln die der Adressübersetzung; RouterOS prüft sie von oben nach unten, und die erste passende Regel gilt. Der Firewall-Schritt zeigt dir, wie viele Filter- und NAT-Regeln dein Router schon hat. Die App stellt ihre neuen Regeln an den Anfang und lässt bestehende stehen; eine Regel, die es genau so schon gibt, legt sie nicht noch einmal an, sondern holt sie, wenn sie weiter unten steht, an ihre Stelle. Hat dein Router eigene Regeln, prüfe nach dem Anwenden ihre Reihenfolge."),
                QStringLiteral("Filter rules are the doorman's instructions, NAT rules those of address translation; RouterOS checks them from top to bottom, and the first rule that matches applies. The firewall step shows you how many filter and NAT rules your router already has. The app puts its new rules at the top and leaves existing ones in place; a rule that already exists exactly like that is not created again but, if it stands further down, moved up to its place. If your router has rules of its own, check their order after applying."),
                QStringLiteral("Regras de filtro e NAT"),
                QStringLiteral("As regras de filtro são as instruções do porteiro; as regras de NAT, as da tradução de endereços. O RouterOS as verifica de cima para baixo, e vale a primeira regra que combinar. A etapa de firewall mostra quantas regras de filtro e de NAT o seu roteador já tem. O app coloca as regras novas no início e mantém as existentes; uma regra que já existe exatamente igual não é criada de novo, mas, se estiver mais abaixo, é movida para o seu lugar. Se o seu roteador tiver regras próprias, confira a ordem delas depois de aplicar.")};
    case port:
        return {QStringLiteral("Port (Anschluss)"),
                QStringLiteral("Port"),
                QStringLiteral("Ein Port ist eine Netzwerkbuchse am Router, in die du ein Kabel steckst; RouterOS nennt sie \"ether1\", \"ether2\" und so weiter. Im Bild vom Haus sind die Ports die Türen: ether1 ist meist die Haustür zum Internet, die anderen führen in die Zimmer deines Heimnetzes. Die Nummern stehen auch auf dem Gehäuse neben den Buchsen, so findest du den richtigen Anschluss für das Kabel zu deinem Modem."),
                QStringLiteral("A port is a network socket on the router that you plug a cable into; RouterOS calls them \"ether1\", \"ether2\" and so on. In the picture of the house the ports are the doors: ether1 is usually the front door to the internet, the others lead into the rooms of your home network. The numbers are also printed on the case next to the sockets, so you can find the right one for the cable to your modem."),
                QStringLiteral("Porta"),
                QStringLiteral("Uma porta é uma tomada de rede no roteador onde você liga um cabo; o RouterOS as chama de \"ether1\", \"ether2\" e assim por diante. Na imagem da casa, as portas são as próprias portas da casa: a ether1 normalmente é a porta da frente para a internet, as outras levam aos cômodos da sua rede local. Os números também estão impressos na carcaça ao lado das tomadas; assim você acha a certa para o cabo do seu modem.")};
    case interface:
        return {QStringLiteral("Interface"),
                QStringLiteral("Interface"),
                QStringLiteral("Ein Interface ist alles, worüber der Router Daten senden und empfangen kann: ein Anschluss wie \"ether2\", ein WLAN-Funkmodul wie \"wlan1\" oder ein nur in der Software bestehender Anschluss wie die Bridge \"bridge\" oder ein VLAN. Im Bild vom Haus sind das alle Türen und Durchgänge, auch die, die nur auf dem Bauplan stehen. Im Tab \"Verbinden\" siehst du alle Interfaces deines Routers; ein grüner Punkt heißt, dass es gerade läuft."),
                QStringLiteral("An interface is anything the router can send and receive data through: a port such as \"ether2\", a Wi-Fi radio such as \"wlan1\", or one that exists only in software, such as the bridge \"bridge\" or a VLAN. In the picture of the house these are all the doors and passages, including those that exist only on the floor plan. The \"Connect\" tab lists all interfaces of your router; a green dot means it is running right now."),
                QStringLiteral("Interface"),
                QStringLiteral("Uma interface é tudo por onde o roteador pode enviar e receber dados: uma porta como \"ether2\", um rádio Wi-Fi como \"wlan1\" ou uma que existe só no software, como a bridge \"bridge\" ou uma VLAN. Na imagem da casa, são todas as portas e passagens, inclusive as que só existem na planta. A aba \"Conectar\" lista todas as interfaces do seu roteador; um ponto verde significa que ela está funcionando agora.")};
    case bridge:
        return {QStringLiteral("Bridge"),
                QStringLiteral("Bridge"),
                QStringLiteral("Eine Bridge verbindet mehrere Anschlüsse zu einem gemeinsamen Netzwerk, als hingen alle Geräte am selben Kabel. Wie ein Flur, von dem mehrere Zimmer abgehen: Aus jedem Zimmer erreichst du alle anderen. Bei MikroTik heißt sie ab Werk \"bridge\" und trägt die Adresse 192.168.88.1; wählst du sie als Anschluss, gilt dein Heimnetz für alle ihre Ports zugleich."),
                QStringLiteral("A bridge joins several ports into one common network, as if all devices were on the same cable. Like a hallway with several rooms off it: from any room you can reach all the others. On a MikroTik router it is called \"bridge\" from the factory and carries the address 192.168.88.1; if you choose it as the interface, your home network covers all of its ports at once."),
                QStringLiteral("Bridge"),
                QStringLiteral("Uma bridge junta várias portas numa rede comum, como se todos os aparelhos estivessem no mesmo cabo. Como um corredor com vários cômodos: de qualquer cômodo você chega a todos os outros. No MikroTik ela se chama \"bridge\" de fábrica e tem o endereço 192.168.88.1; se você a escolher como interface, sua rede local vale para todas as portas dela ao mesmo tempo.")};
    case staticIP:
        return {QStringLiteral("Statische Adresse"),
                QStringLiteral("Static address"),
                QStringLiteral("Eine statische Adresse ist eine feste Internetadresse, die dir dein Anbieter zugeteilt hat und die du selbst einträgst, statt sie automatisch zu bekommen. Wie eine Hausnummer, die im Grundbuch steht und sich nie ändert. Wähle das nur, wenn dein Vertrag oder die Unterlagen deines Anbieters eine feste Adresse mit Netzmaske und Gateway nennen; sonst ist \"Automatisch (DHCP)\" richtig."),
                QStringLiteral("A static address is a fixed internet address that your provider assigned to you and that you enter yourself instead of getting it automatically. Like a house number that is entered in the land register and never changes. Choose this only if your contract or your provider's documents name a fixed address with a netmask and a gateway; otherwise the automatic setting (DHCP) is right."),
                QStringLiteral("Endereço estático"),
                QStringLiteral("Um endereço estático é um endereço de internet fixo que o seu provedor atribuiu a você e que você mesmo digita, em vez de recebê-lo automaticamente. Como um número de casa registrado em cartório, que nunca muda. Escolha isso só se o seu contrato ou os documentos do provedor indicarem um endereço fixo com máscara de rede e gateway; caso contrário, a opção automática (DHCP) é a certa.")};
    case pppoe:
        return {QStringLiteral("PPPoE"),
                QStringLiteral("PPPoE"),
                QStringLiteral("PPPoE ist eine Einwahl mit Benutzername und Passwort, wie sie viele DSL-Anschlüsse verlangen. Wie ein Hausschlüssel mit Namensschild, den du am Tor deines Anbieters vorzeigst, bevor es sich öffnet. Die Zugangsdaten stehen in den Unterlagen deines Anbieters; die App richtet damit auf dem WAN-Anschluss einen PPPoE-Client ein."),
                QStringLiteral("PPPoE is a dial-in with a user name and a password, as many DSL lines require. Like a key with a name tag that you show at your provider's gate before it opens. You find the login details in your provider's documents; the app uses them to set up a PPPoE client on the WAN port."),
                QStringLiteral("PPPoE"),
                QStringLiteral("PPPoE é uma conexão com usuário e senha, como muitas linhas DSL exigem. Como uma chave com etiqueta de nome que você mostra no portão do seu provedor antes de ele abrir. Os dados de acesso estão nos documentos do seu provedor; o app os usa para configurar um cliente PPPoE na porta WAN.")};
    case gateway:
        return {QStringLiteral("Gateway"),
                QStringLiteral("Gateway"),
                QStringLiteral("Das Gateway ist das nächste Gerät auf dem Weg ins Internet: Dorthin schickt der Router alles, was nicht in deine eigenen Netze gehört. Wie der Briefkasten an der Ecke: Alles, was das Haus verlässt, wird dort eingeworfen. Bei einer statischen Adresse nennt dir dein Anbieter das Gateway; in deinem Heimnetz ist der Router selbst das Gateway deiner Geräte, z.B. 192.168.88.1."),
                QStringLiteral("The gateway is the next device on the way to the internet; the router sends it everything that does not belong to your own networks. Like the post box on the corner: everything that leaves the house goes in there. With a static address your provider tells you the gateway; in your home network the router itself is your devices' gateway, e.g. 192.168.88.1."),
                QStringLiteral("Gateway"),
                QStringLiteral("O gateway é o próximo aparelho no caminho para a internet; o roteador envia a ele tudo o que não pertence às suas próprias redes. Como a caixa de correio da esquina: tudo o que sai da casa é colocado lá. Com um endereço estático, o seu provedor informa o gateway; na sua rede local, o próprio roteador é o gateway dos seus aparelhos, por exemplo 192.168.88.1.")};
    case prefix:
        return {QStringLiteral("Schreibweise \"/24\""),
                QStringLiteral("The \"/24\" notation"),
                QStringLiteral("Die Zahl nach dem Schrägstrich sagt, wie groß ein Netzwerk ist: Bei 192.168.88.0/24 gehören die ersten drei Zahlen zum Netz, nur die letzte unterscheidet die Geräte (192.168.88.1 bis 192.168.88.254). Wie bei einer Anschrift, bei der Ort und Straße feststehen und nur die Hausnummer wechselt. Für ein Heimnetz ist /24 fast immer richtig; die App erwartet die Angabe bei Router-Adresse und Netzwerk."),
                QStringLiteral("The number after the slash tells how big a network is: in 192.168.88.0/24 the first three numbers belong to the network and only the last one tells the devices apart (192.168.88.1 to 192.168.88.254). Like an address where town and street are fixed and only the house number changes. For a home network /24 is almost always right; the app expects it with the router address and the network."),
                QStringLiteral("A notação \"/24\""),
                QStringLiteral("O número depois da barra diz o tamanho de uma rede: em 192.168.88.0/24 os três primeiros números pertencem à rede e só o último distingue os aparelhos (192.168.88.1 a 192.168.88.254). Como num endereço em que cidade e rua são fixas e só o número da casa muda. Para uma rede doméstica, /24 quase sempre é o certo; o app espera essa indicação no endereço do roteador e na rede.")};
    case routerAddress:
        return {QStringLiteral("Router-Adresse"),
                QStringLiteral("Router address"),
                QStringLiteral("Die Router-Adresse ist die Adresse, unter der der Router selbst in einem Netzwerk erreichbar ist, samt Netzmaske, z.B. 192.168.88.1/24. Sie ist die Hausnummer des Hausmeisters, die jeder Bewohner kennt. Deine Geräte nutzen sie als Gateway und oft auch als DNS-Server, und unter ihr erreichst du den Router später auch mit der App."),
                QStringLiteral("The router address is the address at which the router itself can be reached in a network, including the netmask, e.g. 192.168.88.1/24. It is the caretaker's house number that every resident knows. Your devices use it as their gateway and often as their DNS server, and it is also where you reach the router with the app later on."),
                QStringLiteral("Endereço do roteador"),
                QStringLiteral("O endereço do roteador é o endereço em que o próprio roteador pode ser acessado numa rede, com a máscara, por exemplo 192.168.88.1/24. É o número da casa do zelador, que todo morador conhece. Seus aparelhos o usam como gateway e muitas vezes também como servidor DNS, e é nele que você acessa o roteador depois com o app.")};
    case networkAddress:
        return {QStringLiteral("Netzwerk (Adressbereich)"),
                QStringLiteral("Network (address range)"),
                QStringLiteral("Das Netzwerk ist der ganze Adressbereich eines Netzes, geschrieben als erste Adresse mit Netzmaske, z.B. 192.168.88.0/24. Wie eine Straße mit all ihren Hausnummern. Router-Adresse und automatische Adressvergabe müssen in diesem Bereich liegen, und jedes Netzwerk deines Routers braucht einen eigenen Bereich, z.B. 192.168.88.0/24 fürs Heimnetz und 192.168.20.0/24 für Gäste."),
                QStringLiteral("The network is the whole address range of a network, written as its first address with a netmask, e.g. 192.168.88.0/24. Like a street with all its house numbers. The router address and the automatic address assignment must lie within this range, and every network of your router needs a range of its own, e.g. 192.168.88.0/24 for the home network and 192.168.20.0/24 for guests."),
                QStringLiteral("Rede (faixa de endereços)"),
                QStringLiteral("A rede é a faixa inteira de endereços de uma rede, escrita como o primeiro endereço com a máscara, por exemplo 192.168.88.0/24. Como uma rua com todos os seus números. O endereço do roteador e a distribuição automática precisam ficar dentro dessa faixa, e cada rede do seu roteador precisa de uma faixa própria, por exemplo 192.168.88.0/24 para a rede local e 192.168.20.0/24 para visitantes.")};
    case addressPool:
        return {QStringLiteral("Automatische Adressvergabe"),
                QStringLiteral("Automatic address assignment"),
                QStringLiteral("Die automatische Adressvergabe ist der Bereich, aus dem der DHCP-Server Adressen an die Geräte verteilt, z.B. von 192.168.88.10 bis 192.168.88.254. Wie der Vorrat an freien Hausnummern, den das Amt an Neubauten vergeben darf. Die Router-Adresse gehört nicht in diesen Bereich; lass auch Adressen frei, die du Geräten später selbst fest geben willst."),
                QStringLiteral("Automatic address assignment is the range from which the DHCP server hands out addresses to the devices, e.g. from 192.168.88.10 to 192.168.88.254. Like the stock of free house numbers the town office may give to new houses. The router address does not belong in this range; also leave out addresses that you want to give to devices yourself later."),
                QStringLiteral("Distribuição automática de endereços"),
                QStringLiteral("A distribuição automática de endereços é a faixa da qual o servidor DHCP entrega endereços aos aparelhos, por exemplo de 192.168.88.10 a 192.168.88.254. Como o estoque de números livres que a prefeitura pode dar a casas novas. O endereço do roteador não entra nessa faixa; deixe de fora também os endereços que você quiser dar depois, você mesmo, a algum aparelho.")};
    case leaseTime:
        return {QStringLiteral("Adresse behalten für"),
                QStringLiteral("Keep address for"),
                QStringLiteral("So lange darf ein Gerät die zugeteilte Adresse behalten, bevor es sie beim Router erneuern muss. Wie die Leihfrist in der Bibliothek: Ist sie um, bringst du das Buch zurück oder verlängerst. Geräte verlängern von selbst, solange sie im Netz sind; 24 Stunden passen für die meisten Heimnetze, weniger als 1 Stunde geht nicht."),
                QStringLiteral("This is how long a device may keep the address it was given before it has to renew it with the router. Like the loan period at the library: when it is over, you bring the book back or renew it. Devices renew on their own while they are in the network; 24 hours suit most home networks, and less than 1 hour is not possible."),
                QStringLiteral("Manter endereço por"),
                QStringLiteral("É por quanto tempo um aparelho pode manter o endereço recebido antes de precisar renová-lo com o roteador. Como o prazo de empréstimo na biblioteca: quando acaba, você devolve o livro ou renova. Os aparelhos renovam sozinhos enquanto estão na rede; 24 horas servem para a maioria das redes domésticas, e menos de 1 hora não é possível.")};
    case dns:
        return {QStringLiteral("DNS-Server"),
                QStringLiteral("DNS server"),
                QStringLiteral("Ein DNS-Server übersetzt Namen, etwa die einer Webseite, in die Zahlenadressen, die Geräte zum Verbinden brauchen. Er ist das Telefonbuch des Internets: Du suchst einen Namen und bekommst die Nummer. Meist trägst du hier den Router selbst ein (z.B. 192.168.88.1), der die Anfragen weiterreicht; mehrere Server trennst du mit Komma."),
                QStringLiteral("A DNS server translates names, such as those of websites, into the numeric addresses that devices need to connect. It is the telephone book of the internet: you look up a name and get the number. Usually you enter the router itself here (e.g. 192.168.88.1), which passes the questions on; separate several servers with commas."),
                QStringLiteral("Servidor DNS"),
                QStringLiteral("Um servidor DNS traduz nomes, como os de sites, nos endereços numéricos de que os aparelhos precisam para se conectar. Ele é a lista telefônica da internet: você procura um nome e recebe o número. Normalmente você coloca aqui o próprio roteador (por exemplo 192.168.88.1), que repassa as consultas; separe vários servidores com vírgula.")};
    case vlanID:
        return {QStringLiteral("VLAN-ID"),
                QStringLiteral("VLAN ID"),
                QStringLiteral("Die VLAN-ID ist die Nummer, an der Router und Switches die Daten eines VLANs erkennen, eine Zahl von 2 bis 4094. Wie die Wohnungsnummer am Briefkasten, damit die Post im richtigen Kasten landet. Sie muss nur auf deinem Router einmalig sein; die App benennt das VLAN-Interface danach, z.B. \"vlan20\" für die ID 20. Hängt ein Switch mit VLANs am Anschluss, muss er dieselbe Nummer verwenden."),
                QStringLiteral("The VLAN ID is the number by which routers and switches recognise the data of a VLAN, a number from 2 to 4094. Like the flat number on a letter box, so that the post lands in the right box. It only has to be unique on your router; the app names the VLAN interface after it, e.g. \"vlan20\" for ID 20. If a switch with VLANs is connected to the port, it must use the same number."),
                QStringLiteral("VLAN ID"),
                QStringLiteral("O VLAN ID é o número pelo qual roteadores e switches reconhecem os dados de uma VLAN, um número de 2 a 4094. Como o número do apartamento na caixa de correio, para a correspondência cair na caixa certa. Ele só precisa ser único no seu roteador; o app dá o nome da interface VLAN a partir dele, por exemplo \"vlan20\" para o ID 20. Se houver um switch com VLANs ligado à porta, ele precisa usar o mesmo número.")};
    case baseInterface:
        return {QStringLiteral("Basis-Anschluss"),
                QStringLiteral("Base interface"),
                QStringLiteral("Der Basis-Anschluss ist das Interface, auf dem ein VLAN aufbaut, meist die Bridge \"bridge\" oder ein einzelner Port wie \"ether2\". Wie das Treppenhaus, über das die zweite Wohnung erreichbar ist. Geräte im VLAN erreichen den Router nur über diesen Anschluss, und nur wenn sie selbst oder ein Switch dazwischen die VLAN-ID kennen."),
                QStringLiteral("The base interface is the interface a VLAN is built on, usually the bridge \"bridge\" or a single port such as \"ether2\". Like the staircase through which the second flat is reached. Devices in the VLAN reach the router only through this interface, and only if they or a switch in between know the VLAN ID."),
                QStringLiteral("Interface base"),
                QStringLiteral("A interface base é a interface sobre a qual uma VLAN é construída, normalmente a bridge \"bridge\" ou uma porta como \"ether2\". Como a escada pela qual se chega ao segundo apartamento. Os aparelhos da VLAN só chegam ao roteador por essa interface, e só se eles mesmos ou um switch no caminho conhecerem o VLAN ID.")};
    case ssid:
        return {QStringLiteral("SSID (Netzwerkname)"),
                QStringLiteral("SSID (network name)"),
                QStringLiteral("Die SSID ist der Name deines WLANs, den Handys und Laptops in ihrer Liste anzeigen. Wie das Namensschild an der Haustür, an dem Besucher erkennen, dass sie richtig sind. Wähle einen Namen, der nichts über dich verrät; er darf höchstens 32 Bytes lang sein, Umlaute zählen dabei doppelt."),
                QStringLiteral("The SSID is the name of your Wi-Fi network that phones and laptops show in their list. Like the name plate at the front door that tells visitors they have come to the right place. Choose a name that gives nothing away about you; it may be at most 32 bytes long, and letters such as ä or é count twice."),
                QStringLiteral("SSID (nome da rede)"),
                QStringLiteral("O SSID é o nome da sua rede Wi-Fi que celulares e notebooks mostram na lista. Como a placa com o nome na porta, pela qual as visitas sabem que chegaram ao lugar certo. Escolha um nome que não revele nada sobre você; ele pode ter no máximo 32 bytes, e letras com acento como ã ou é contam em dobro.")};
    case wpa2:
        return {QStringLiteral("WPA2"),
                QStringLiteral("WPA2"),
                QStringLiteral("WPA2 ist die Verschlüsselung, die dein WLAN vor Mithörern schützt: Wer das Passwort nicht kennt, kommt nicht hinein und kann nichts mitlesen. Wie das Schloss an der Haustür, dessen Schlüssel nur deine Mitbewohner haben. Die App richtet WPA2 mit einem gemeinsamen Passwort ein, das 8 bis 63 Zeichen lang sein muss; je länger und schwerer zu erraten, desto besser."),
                QStringLiteral("WPA2 is the encryption that protects your Wi-Fi from eavesdroppers: whoever doesn't know the password can't get in and can't read along. Like the lock on the front door, whose key only your housemates have. The app sets up WPA2 with a shared password that must be 8 to 63 characters long; the longer and harder to guess, the better."),
                QStringLiteral("WPA2"),
                QStringLiteral("WPA2 é a criptografia que protege o seu Wi-Fi de curiosos: quem não sabe a senha não entra e não consegue ler nada. Como a fechadura da porta da frente, cuja chave só os seus colegas de casa têm. O app configura o WPA2 com uma senha compartilhada de 8 a 63 caracteres; quanto mais longa e difícil de adivinhar, melhor.")};
    case winbox:
        return {QStringLiteral("Winbox"),
                QStringLiteral("Winbox"),
                QStringLiteral("Winbox ist das Verwaltungsprogramm von MikroTik selbst, mit dem sich jede Einstellung eines Routers ändern lässt. Wie der Werkzeugkasten des Handwerkers neben dem Hausschlüssel, den du jeden Tag benutzt. Diese App braucht Winbox für die üblichen Aufgaben nicht; sie verweist nur dort darauf, wo sie selbst nicht weiterhilft, etwa beim neueren WLAN-Treiber oder bei einem Router, der nur über seine MAC-Adresse erreichbar ist."),
                QStringLiteral("Winbox is MikroTik's own management program, which can change every setting of a router. Like the craftsman's toolbox next to the house key you use every day. This app does not need Winbox for the usual tasks; it only points to it where it cannot help you itself, such as with the newer Wi-Fi driver or with a router that can only be reached by its MAC address."),
                QStringLiteral("Winbox"),
                QStringLiteral("O Winbox é o programa de administração da própria MikroTik, com o qual se muda qualquer configuração de um roteador. Como a caixa de ferramentas do técnico ao lado da chave de casa que você usa todo dia. Este app não precisa do Winbox para as tarefas comuns; ele só o indica onde não consegue ajudar, por exemplo com o driver Wi-Fi mais novo ou com um roteador que só é acessível pelo endereço MAC.")};
    case routerOSCommands:
        return {QStringLiteral("RouterOS-Befehle"),
                QStringLiteral("RouterOS commands"),
                QStringLiteral("RouterOS-Befehle sind die Textzeilen, mit denen ein Router eingestellt wird, z.B. \"/ip address add address=192.168.88.1/24 interface=bridge\". Wie eine Bauanleitung, die du vor dem Umbau Zeile für Zeile lesen kannst. Jede Änderung der App ist genau ein solcher Befehl; mit \"Details anzeigen\" siehst du zu jedem geplanten Schritt den Befehl, den die App an den Router schickt."),
                QStringLiteral("RouterOS commands are the lines of text that set up a router, e.g. \"/ip address add address=192.168.88.1/24 interface=bridge\". Like building instructions that you can read line by line before the work starts. Every change the app makes is exactly one such command; with the details switch you see, for each planned step, the command the app sends to the router."),
                QStringLiteral("Comandos do RouterOS"),
                QStringLiteral("Comandos do RouterOS são as linhas de texto que configuram um roteador, por exemplo \"/ip address add address=192.168.88.1/24 interface=bridge\". Como instruções de obra que você pode ler linha por linha antes da reforma. Cada alteração do app é exatamente um desses comandos; com a chave de detalhes você vê, para cada passo planejado, o comando que o app envia ao roteador.")};
    case ipAddress:
        return {QStringLiteral("IP-Adresse"),
                QStringLiteral("IP address"),
                QStringLiteral("Eine IP-Adresse ist die Nummer, unter der ein Gerät im Netzwerk erreichbar ist, z.B. 192.168.88.1 bei einem MikroTik-Router ab Werk. Wie die Hausnummer, ohne die kein Brief ankommt. Zum Verbinden trägst du hier die Adresse deines Routers ein; kennst du sie nicht, findet \"Suchen\" unter \"Router im Netzwerk\" deinen Router."),
                QStringLiteral("An IP address is the number at which a device can be reached in the network, e.g. 192.168.88.1 on a MikroTik router from the factory. Like the house number without which no letter arrives. To connect, enter your router's address here; if you don't know it, the search under \"Routers in the network\" finds your router."),
                QStringLiteral("Endereço IP"),
                QStringLiteral("Um endereço IP é o número pelo qual um aparelho pode ser acessado na rede, por exemplo 192.168.88.1 num roteador MikroTik de fábrica. Como o número da casa, sem o qual nenhuma carta chega. Para se conectar, digite aqui o endereço do seu roteador; se você não souber, a busca em \"Roteadores na rede\" encontra o seu roteador.")};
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
                QStringLiteral("Ein Zertifikat ist der Ausweis, mit dem sich der Router bei verschlüsselten Web-Verbindungen (HTTPS, also der REST-API) zu erkennen gibt. Router stellen sich diesen Ausweis meist selbst aus, deshalb kann ihn keine Stelle beglaubigen, und die App fragt dich beim ersten Verbinden. Bestätigst du, merkt sie sich seinen Fingerabdruck für diesen Router; meldet er sich später mit einem anderen Zertifikat, fragt sie erneut."),
                QStringLiteral("A certificate is the ID card by which the router identifies itself on encrypted web connections (HTTPS, that is the REST API). Routers usually issue this ID card to themselves, so no authority can vouch for it, and the app asks you on the first connection. If you confirm, it remembers the certificate's fingerprint for this router; if the router later shows up with a different certificate, it asks again."),
                QStringLiteral("Certificado"),
                QStringLiteral("Um certificado é a carteira de identidade com que o roteador se apresenta nas conexões web criptografadas (HTTPS, ou seja, a API REST). Os roteadores costumam emitir essa identidade para si mesmos, por isso nenhuma autoridade a confirma, e o app pergunta a você na primeira conexão. Se você confirmar, ele memoriza a impressão digital do certificado para este roteador; se depois o roteador aparecer com outro certificado, ele pergunta de novo.")};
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
                QStringLiteral("RouterOS ist das Betriebssystem auf MikroTik-Routern, so wie Windows oder macOS auf einem Computer. Es ist die Haustechnik, die alles im Haus steuert: Netzwerke, WLAN, Firewall und mehr. Die installierte Version siehst du im Tab \"Verbinden\"; dort kannst du auch nach einer neueren Version suchen und sie installieren."),
                QStringLiteral("RouterOS is the operating system on MikroTik routers, just as Windows or macOS is on a computer. It is the building services that control everything in the house: networks, Wi-Fi, firewall and more. You see the installed version in the \"Connect\" tab; there you can also look for a newer version and install it."),
                QStringLiteral("RouterOS"),
                QStringLiteral("RouterOS é o sistema operacional dos roteadores MikroTik, assim como o Windows ou o macOS num computador. É a parte técnica da casa, que controla tudo: redes, Wi-Fi, firewall e mais. A versão instalada aparece na aba \"Conectar\"; lá você também pode procurar uma versão mais nova e instalá-la.")};
    case routerboard:
        return {QStringLiteral("Routerboard"),
                QStringLiteral("RouterBOARD"),
                QStringLiteral("RouterBOARD ist der Name der Router-Hardware von MikroTik: die Platine mit Anschlüssen, Prozessor und Speicher. Sie ist das Haus selbst, RouterOS die Einrichtung darin. Im Tab \"Verbinden\" stehen Modell (z.B. RB941-2nD beim hAP lite), Seriennummer und Firmware; eine Sicherung spielt die App nur auf dasselbe Modell zurück."),
                QStringLiteral("RouterBOARD is the name of MikroTik's router hardware: the board with the ports, the processor and the memory. It is the house itself, and RouterOS is the furniture inside. The \"Connect\" tab shows the model (e.g. RB941-2nD for the hAP lite), the serial number and the firmware; the app restores a backup only onto the same model."),
                QStringLiteral("RouterBOARD"),
                QStringLiteral("RouterBOARD é o nome do hardware de roteador da MikroTik: a placa com as portas, o processador e a memória. Ela é a casa em si, e o RouterOS é a mobília dentro dela. A aba \"Conectar\" mostra o modelo (por exemplo RB941-2nD no hAP lite), o número de série e o firmware; o app só restaura um backup no mesmo modelo.")};
    case architecture:
        return {QStringLiteral("Architektur"),
                QStringLiteral("Architecture"),
                QStringLiteral("Die Architektur ist die Bauart des Prozessors in deinem Router, z.B. \"arm\", \"arm64\", \"mipsbe\" oder \"smips\". Wie die Spurweite bei der Eisenbahn: Ein Zug fährt nur auf Gleisen seiner Spur. RouterOS und seine Pakete gibt es für jede Architektur eigens, der Router lädt die passenden selbst; schwächere Prozessoren brauchen beim Anwenden von Änderungen länger."),
                QStringLiteral("The architecture is the type of processor in your router, e.g. \"arm\", \"arm64\", \"mipsbe\" or \"smips\". Like the gauge of a railway: a train only runs on tracks of its own gauge. RouterOS and its packages exist separately for each architecture, and the router fetches the right ones itself; weaker processors take longer when changes are applied."),
                QStringLiteral("Arquitetura"),
                QStringLiteral("A arquitetura é o tipo de processador do seu roteador, por exemplo \"arm\", \"arm64\", \"mipsbe\" ou \"smips\". Como a bitola de uma ferrovia: um trem só anda nos trilhos da sua bitola. O RouterOS e seus pacotes existem separadamente para cada arquitetura, e o roteador baixa sozinho os certos; processadores mais fracos demoram mais para aplicar alterações.")};
    case firmware:
        return {QStringLiteral("Firmware"),
                QStringLiteral("Firmware"),
                QStringLiteral("Die Firmware (bei MikroTik \"RouterBOOT\") ist das kleine Startprogramm des Routers, das vor RouterOS läuft. Wie der Hausanschluss im Keller, der da sein muss, bevor im Haus das Licht angeht. Die App zeigt dir, ob eine neuere Firmware bereitliegt, und schreibt sie auf Wunsch; wirksam wird sie erst nach einem Neustart, den du selbst auslöst."),
                QStringLiteral("The firmware (on MikroTik routers \"RouterBOOT\") is the router's small start-up program that runs before RouterOS. Like the mains connection in the basement, which has to be there before any light in the house comes on. The app shows you whether newer firmware is ready and writes it if you want; it only takes effect after a restart that you start yourself."),
                QStringLiteral("Firmware"),
                QStringLiteral("O firmware (nos roteadores MikroTik, \"RouterBOOT\") é o pequeno programa de inicialização do roteador, que roda antes do RouterOS. Como a entrada de energia da casa, que precisa existir antes de qualquer luz acender. O app mostra se há um firmware mais novo pronto e o grava se você quiser; ele só passa a valer depois de uma reinicialização que você mesmo dispara.")};
    case updateChannel:
        return {QStringLiteral("Update-Kanal"),
                QStringLiteral("Update channel"),
                QStringLiteral("Der Update-Kanal legt fest, welche RouterOS-Versionen dein Router angeboten bekommt, z.B. \"stable\" für erprobte oder \"testing\" für neue Versionen. Wie bei einem Buch die Wahl zwischen der fertigen Ausgabe und dem Vorabdruck. Für ein Heimnetz ist \"stable\" richtig; die App fragt über diesen Kanal bei MikroTik nach, ob es eine neuere Version gibt."),
                QStringLiteral("The update channel decides which RouterOS versions your router is offered, e.g. \"stable\" for proven versions or \"testing\" for new ones. Like choosing between the finished edition of a book and the advance copy. For a home network \"stable\" is right; the app asks MikroTik through this channel whether there is a newer version."),
                QStringLiteral("Canal de atualização"),
                QStringLiteral("O canal de atualização define quais versões do RouterOS são oferecidas ao seu roteador, por exemplo \"stable\" para versões testadas ou \"testing\" para versões novas. Como escolher entre a edição final de um livro e a prova antecipada. Para uma rede doméstica, \"stable\" é o certo; o app consulta a MikroTik por esse canal para saber se há uma versão mais nova.")};
    case macAddress:
        return {QStringLiteral("MAC-Adresse"),
                QStringLiteral("MAC address"),
                QStringLiteral("Die MAC-Adresse ist die feste Kennung eines Netzwerkanschlusses, vom Hersteller vergeben, z.B. \"AA:BB:CC:DD:EE:01\"; sie gilt nur im lokalen Netzwerk. Wie die Fahrgestellnummer eines Autos, die bleibt, auch wenn das Kennzeichen wechselt. Der LAN-Scanner erkennt Geräte an ihr, und feste IP-Adressen werden an sie gebunden; manche Handys nutzen pro WLAN eine eigene, zufällige MAC-Adresse."),
                QStringLiteral("The MAC address is the fixed identifier of a network connection, assigned by the manufacturer, e.g. \"AA:BB:CC:DD:EE:01\"; it only counts within the local network. Like the chassis number of a car, which stays the same even when the number plate changes. The LAN scanner recognises devices by it, and fixed IP addresses are tied to it; some phones use a separate, random MAC address for each Wi-Fi network."),
                QStringLiteral("Endereço MAC"),
                QStringLiteral("O endereço MAC é o identificador fixo de uma conexão de rede, definido pelo fabricante, por exemplo \"AA:BB:CC:DD:EE:01\"; ele só vale dentro da rede local. Como o número do chassi de um carro, que continua o mesmo quando a placa muda. O scanner de LAN reconhece os aparelhos por ele, e os IPs fixos ficam ligados a ele; alguns celulares usam um endereço MAC próprio e aleatório para cada rede Wi-Fi.")};
    case dhcpLease:
        return {QStringLiteral("DHCP-Lease"),
                QStringLiteral("DHCP lease"),
                QStringLiteral("Ein DHCP-Lease ist die Zuteilung einer Adresse an ein bestimmtes Gerät für eine bestimmte Zeit. Wie ein ausgeliehenes Buch in der Bibliothek: Es ist auf deinen Namen ausgeliehen, bis die Leihfrist um ist oder du verlängerst. Der LAN-Scanner liest die Leases deines Routers und zeigt so, welches Gerät welche Adresse hat und wie es heißt."),
                QStringLiteral("A DHCP lease is the assignment of an address to one particular device for a certain time. Like a book borrowed from the library: it is lent in your name until the loan period is over or you renew it. The LAN scanner reads your router's leases and so shows which device has which address and what it is called."),
                QStringLiteral("Concessão DHCP"),
                QStringLiteral("Uma concessão DHCP é a atribuição de um endereço a um aparelho específico por um certo tempo. Como um livro emprestado da biblioteca: ele fica no seu nome até acabar o prazo ou você renovar. O scanner de LAN lê as concessões do seu roteador e mostra assim qual aparelho tem qual endereço e como ele se chama.")};
    case staticLease:
        return {QStringLiteral("Fest / Dynamisch"),
                QStringLiteral("Static / Dynamic"),
                QStringLiteral("\"Dynamisch\" heißt, das Gerät bekommt eine Adresse aus dem Vorrat, die sich ändern kann; \"Fest\" heißt, der Router gibt diesem Gerät immer dieselbe Adresse. Wie ein reservierter Stammplatz im Restaurant statt irgendeines freien Tisches. Mit \"Feste IP zuweisen\" machst du im LAN-Scanner aus einer dynamischen eine feste Zuteilung, sinnvoll z.B. für einen Drucker; nach dem Entfernen muss das Gerät seine Verbindung neu aufbauen."),
                QStringLiteral("\"Dynamic\" means the device gets an address from the pool that may change; \"Static\" means the router always gives this device the same address. Like a reserved regular table at a restaurant instead of any free one. In the LAN scanner you can turn a dynamic assignment into a static one, useful for a printer, for example; after removing it, the device has to reconnect."),
                QStringLiteral("Estático / Dinâmico"),
                QStringLiteral("\"Dinâmico\" quer dizer que o aparelho recebe um endereço do estoque, que pode mudar; \"Estático\" quer dizer que o roteador dá sempre o mesmo endereço a esse aparelho. Como uma mesa cativa reservada no restaurante em vez de qualquer mesa livre. No scanner de LAN você transforma uma atribuição dinâmica em estática, útil por exemplo para uma impressora; depois de removê-la, o aparelho precisa se reconectar.")};
    case ping:
        return {QStringLiteral("Ping"),
                QStringLiteral("Ping"),
                QStringLiteral("Ping schickt ein kurzes Signal an ein Gerät und misst, wie schnell die Antwort zurückkommt. Wie ein Ruf in den Flur: Kommt ein \"Hier!\" zurück, ist jemand da. Im LAN-Scanner schickt der Router selbst den Ping; bleibt die Antwort aus, muss das Gerät nicht aus sein, denn manche Geräte antworten absichtlich nicht."),
                QStringLiteral("Ping sends a short signal to a device and measures how fast the answer comes back. Like calling out into the hallway: if a \"Here!\" comes back, someone is there. In the LAN scanner the router itself sends the ping; if no answer comes, the device is not necessarily off, because some devices deliberately don't answer."),
                QStringLiteral("Ping"),
                QStringLiteral("O ping envia um sinal curto a um aparelho e mede a rapidez com que a resposta volta. Como chamar alguém no corredor: se voltar um \"Aqui!\", tem alguém lá. No scanner de LAN, quem envia o ping é o próprio roteador; se não houver resposta, o aparelho não está necessariamente desligado, porque alguns aparelhos não respondem de propósito.")};
    case traceroute:
        return {QStringLiteral("Traceroute"),
                QStringLiteral("Traceroute"),
                QStringLiteral("Traceroute zeigt den Weg, den Daten zu einem Ziel nehmen, Station für Station. Wie eine Sendungsverfolgung, die jedes Verteilzentrum eines Pakets auflistet. Im LAN-Scanner führt der Router den Traceroute aus; zu Geräten im eigenen Netz ist der Weg meist nur eine Station lang."),
                QStringLiteral("Traceroute shows the path that data takes to a destination, stop by stop. Like parcel tracking that lists every sorting centre a parcel passes. In the LAN scanner the router runs the traceroute; to devices in your own network the path is usually just one stop long."),
                QStringLiteral("Traceroute"),
                QStringLiteral("O traceroute mostra o caminho que os dados fazem até um destino, parada por parada. Como o rastreamento de uma encomenda, que lista cada centro de distribuição por onde ela passa. No scanner de LAN, quem executa o traceroute é o roteador; para aparelhos da sua própria rede, o caminho costuma ter uma parada só.")};
    case nslookup:
        return {QStringLiteral("DNS-Auflösung (nslookup)"),
                QStringLiteral("DNS lookup (nslookup)"),
                QStringLiteral("Eine DNS-Auflösung fragt, welche IP-Adresse zu einem Namen gehört. Wie ein Blick ins Telefonbuch, um die Nummer zu einem Namen zu finden. Im LAN-Scanner fragt der Router nach dem Gerätenamen, den er aus dem DHCP-Lease kennt; so siehst du, ob der Name im Netz auf die richtige Adresse zeigt."),
                QStringLiteral("A DNS lookup asks which IP address belongs to a name. Like looking in the telephone book to find the number for a name. In the LAN scanner the router looks up the device name it knows from the DHCP lease; so you see whether the name points to the right address in your network."),
                QStringLiteral("Consulta DNS (nslookup)"),
                QStringLiteral("Uma consulta DNS pergunta qual endereço IP pertence a um nome. Como procurar na lista telefônica o número de um nome. No scanner de LAN, o roteador consulta o nome do aparelho que ele conhece da concessão DHCP; assim você vê se o nome aponta para o endereço certo na sua rede.")};
    case portScan:
        return {QStringLiteral("Port-Scan"),
                QStringLiteral("Port scan"),
                QStringLiteral("Ein Port-Scan prüft, welche Dienste ein Gerät anbietet, z.B. eine Weboberfläche oder einen Druckdienst. Wie ein Rundgang ums Haus, bei dem du an jeder Tür prüfst, ob sie offen ist. Die App prüft von deinem Computer aus 19 bekannte Ports des Geräts; scanne nur Geräte, die dir gehören oder für die du die Erlaubnis hast."),
                QStringLiteral("A port scan checks which services a device offers, e.g. a web interface or a print service. Like walking around a house and trying every door to see whether it is open. The app checks 19 well-known ports of the device from your computer; only scan devices that belong to you or that you have permission to scan."),
                QStringLiteral("Varredura de portas"),
                QStringLiteral("Uma varredura de portas verifica quais serviços um aparelho oferece, por exemplo uma interface web ou um serviço de impressão. Como dar a volta numa casa testando cada porta para ver se está aberta. O app testa, a partir do seu computador, 19 portas conhecidas do aparelho; só faça a varredura em aparelhos que sejam seus ou para os quais você tenha permissão.")};
    case route:
        return {QStringLiteral("Route"),
                QStringLiteral("Route"),
                QStringLiteral("Eine Route sagt dem Router, über welchen Weg er ein bestimmtes Netz erreicht. Wie ein Wegweiser an der Kreuzung: \"Alle anderen Richtungen über die Hauptstraße\". Die wichtigste ist die Standard-Route (0.0.0.0/0) ins Internet, die der DHCP-Client oder die PPPoE-Einwahl meist von selbst anlegt; die Übersicht zeigt alle Routen mit ihren Interfaces."),
                QStringLiteral("A route tells the router which way to take to reach a certain network. Like a signpost at a crossroads: \"All other directions via the main road\". The most important one is the default route (0.0.0.0/0) to the internet, which the DHCP client or the PPPoE dial-in usually creates on its own; the Topology tab shows all routes with their interfaces."),
                QStringLiteral("Rota"),
                QStringLiteral("Uma rota diz ao roteador por qual caminho ele chega a uma determinada rede. Como uma placa num cruzamento: \"Todas as outras direções pela avenida principal\". A mais importante é a rota padrão (0.0.0.0/0) para a internet, que o cliente DHCP ou a conexão PPPoE normalmente criam sozinhos; a aba Topologia mostra todas as rotas com suas interfaces.")};
    case backup:
        return {QStringLiteral("Sicherung"),
                QStringLiteral("Backup"),
                QStringLiteral("Eine Sicherung ist eine Kopie der ganzen Router-Konfiguration, gespeichert als Datei auf deinem Computer, nicht auf dem Router. Wie ein Foto von jedem Zimmer, bevor die Handwerker kommen. Vor Änderungen legt die App selbst eine an, außer du hast in den letzten zehn Minuten selbst gesichert; mit einem Backup-Passwort in den Einstellungen werden die Dateien verschlüsselt, sonst stehen WLAN-Passwörter darin lesbar. Zurückspielen lässt sich eine Sicherung nur auf dasselbe Routermodell."),
                QStringLiteral("A backup is a copy of the router's whole configuration, stored as a file on your computer, not on the router. Like a photo of every room before the builders arrive. Before changes the app makes one itself, unless you made one yourself in the last ten minutes; with a backup password in the settings the files are encrypted, otherwise Wi-Fi passwords can be read in them. A backup can only be restored onto the same router model."),
                QStringLiteral("Backup"),
                QStringLiteral("Um backup é uma cópia de toda a configuração do roteador, guardada como arquivo no seu computador, não no roteador. Como uma foto de cada cômodo antes de os pedreiros chegarem. Antes de alterações o app faz um sozinho, a não ser que você mesmo tenha feito um nos últimos dez minutos; com uma senha de backup nas configurações os arquivos são criptografados, senão as senhas do Wi-Fi ficam legíveis neles. Um backup só pode ser restaurado no mesmo modelo de roteador.")};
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
                QStringLiteral("Ein RouterOS-Paket ist ein Baustein von RouterOS: Das Grundpaket \"routeros\" bringt das Wichtigste mit, Zusatzpakete wie \"container\" oder \"iot\" weitere Funktionen. Wie Anbauten an ein Haus, die du nach Bedarf dazunimmst. Unter Experte > Pakete siehst du, was installiert ist, und kannst Pakete hinzufügen oder entfernen; jedes Paket braucht Platz im Speicher des Routers."),
                QStringLiteral("A RouterOS package is a building block of RouterOS: the base package \"routeros\" brings the essentials, extra packages such as \"container\" or \"iot\" add further functions. Like extensions to a house that you add as you need them. Under Expert > Packages you see what is installed and can add or remove packages; every package needs space in the router's storage."),
                QStringLiteral("Pacote do RouterOS"),
                QStringLiteral("Um pacote do RouterOS é um bloco do RouterOS: o pacote base \"routeros\" traz o essencial, e pacotes extras como \"container\" ou \"iot\" trazem outras funções. Como ampliações de uma casa que você acrescenta conforme precisa. Em Especialista > Pacotes você vê o que está instalado e pode adicionar ou remover pacotes; cada pacote precisa de espaço na memória do roteador.")};
    case packageApply:
        return {QStringLiteral("Pakete anwenden"),
                QStringLiteral("Applying packages"),
                QStringLiteral("Pakete anwenden heißt: Der Router lädt die vorgemerkten Pakete bei MikroTik herunter, installiert oder entfernt sie und startet dafür neu. Wie ein Umbau, für den das Haus kurz geschlossen wird. Vor der ersten Änderung legt die App eine Sicherung an; während des Neustarts ist die Verbindung ein bis drei Minuten weg, danach verbindet sich die App von selbst wieder und zeigt dir, was geklappt hat."),
                QStringLiteral("Applying packages means: the router downloads the marked packages from MikroTik, installs or removes them and restarts for it. Like building work for which the house is closed for a short while. Before the first change the app makes a backup; during the restart the connection is gone for one to three minutes, then the app reconnects on its own and shows you what worked."),
                QStringLiteral("Aplicar pacotes"),
                QStringLiteral("Aplicar pacotes significa: o roteador baixa da MikroTik os pacotes marcados, instala ou remove esses pacotes e reinicia para isso. Como uma reforma para a qual a casa fica fechada por pouco tempo. Antes da primeira alteração o app faz um backup; durante a reinicialização a conexão fica fora por um a três minutos, depois o app se reconecta sozinho e mostra o que deu certo.")};
    case hotspot:
        return {QStringLiteral("Hotspot"),
                QStringLiteral("Hotspot"),
                QStringLiteral("Ein Hotspot ist ein Gastzugang mit Anmeldeseite: Wer sich verbindet, sieht zuerst eine Login-Seite und kommt erst nach der Anmeldung ins Internet. Wie die Rezeption eines Hotels, an der sich Gäste melden, bevor sie ihr Zimmer bekommen. Richte ihn nur auf einem eigenen, isolierten Gästenetz ein, nie auf deinem normalen Heimnetz; auf manchen Routern muss er vorher am Gerät freigeschaltet werden (Device-Mode)."),
                QStringLiteral("A hotspot is guest access with a login page: whoever connects first sees a login page and only reaches the internet after logging in. Like a hotel reception where guests check in before they get their room. Set it up only on a separate, isolated guest network, never on your normal home network; on some routers it first has to be unlocked at the device (device mode)."),
                QStringLiteral("Hotspot"),
                QStringLiteral("Um hotspot é um acesso de visitantes com página de login: quem se conecta vê primeiro uma página de login e só chega à internet depois de entrar. Como a recepção de um hotel, onde os hóspedes se registram antes de receber o quarto. Configure-o só numa rede de visitantes separada e isolada, nunca na sua rede doméstica normal; em alguns roteadores ele precisa ser liberado antes no próprio aparelho (device mode).")};
    }
    return {};
}

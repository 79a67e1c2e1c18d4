<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="de_DE">
<context>
    <name>Kestrune</name>
    <message>
        <source>

Befehl:</source>
        <translation>

Comando:</translation>
    </message>
    <message>
        <source>

Rückgängig machen: hier im LAN-Scanner-Tab über das Menü &quot;⋯&quot; rechts beim Gerät</source>
        <translation>

Para desfazer: aqui na aba Scanner de LAN, pelo menu &quot;⋯&quot; à direita do dispositivo</translation>
    </message>
    <message>
        <source> automatisch eine neue Adresse — dafür muss es die Verbindung kurz trennen und</source>
        <translation> um novo endereço automaticamente — para isso, ele precisa se desconectar por um instante e</translation>
    </message>
    <message>
        <source> gebunden — die Adresse ändert sich für dieses Gerät nicht mehr automatisch.</source>
        <translation> — o endereço deste dispositivo não mudará mais automaticamente.</translation>
    </message>
    <message>
        <source> herunter, installiert es und startet den Router danach automatisch neu. Die Verbindung geht dabei kurz verloren, die App verbindet sich danach automatisch wieder. Vorher am besten eine Sicherung erstellen (&quot;Sicherung jetzt erstellen&quot; oben).</source>
        <translation> e o instala; em seguida, o roteador reinicia automaticamente. A conexão cai por um instante, e o app se reconecta sozinho depois. Antes, é recomendável criar um backup (&quot;Criar backup agora&quot;, acima).</translation>
    </message>
    <message>
        <source> neu aufbauen (Netzwerkkabel kurz ziehen/stecken, WLAN aus/an, oder neu starten).</source>
        <translation> se reconectar (desconectar e reconectar o cabo de rede, desligar e ligar o Wi-Fi, ou reiniciar).</translation>
    </message>
    <message>
        <source> wird entfernt. RouterOS kennt keine direkte Umkehrung von &quot;Make Static&quot;.</source>
        <translation> será removida. O RouterOS não tem uma operação inversa direta para &quot;Make Static&quot;.</translation>
    </message>
    <message>
        <source> → &quot;Feste Zuweisung entfernen&quot;. Das Gerät bekommt danach aber nicht sofort</source>
        <translation> → &quot;Remover atribuição estática&quot;. Porém, depois disso o dispositivo não recebe de imediato</translation>
    </message>
    <message>
        <source>&quot;servers&quot; ist bei RouterOS 7.x kein Feld am NTP-Client selbst, sondern eine eigene Liste — jeder Server ist ein eigener Eintrag hier (statt kommagetrennt in einem Textfeld).</source>
        <translation>&quot;servers&quot;, no RouterOS 7.x, não é um campo do próprio cliente NTP, mas uma lista à parte — cada servidor é uma entrada própria aqui (em vez de separados por vírgula em um campo de texto).</translation>
    </message>
    <message>
        <source>(keine Ausgabe)</source>
        <translation>(sem saída)</translation>
    </message>
    <message>
        <source>), den diese App noch nicht unterstützt. WLAN muss dafür vorerst manuell über Winbox eingerichtet werden.</source>
        <translation>), que este app ainda não suporta. Por enquanto, o Wi-Fi precisa ser configurado manualmente pelo Winbox.</translation>
    </message>
    <message>
        <source>, der verbundene Router meldet sich als</source>
        <translation>, mas o roteador conectado se identifica como</translation>
    </message>
    <message>
        <source>. Verbundener Router:</source>
        <translation>. Roteador conectado:</translation>
    </message>
    <message>
        <source>. Wiederherstellen abgebrochen, um das Gerät nicht unbrauchbar zu machen (&quot;brick&quot;).</source>
        <translation>. Restauração cancelada para não inutilizar o dispositivo (&quot;brick&quot;).</translation>
    </message>
    <message>
        <source>802.3ad (LACP) braucht einen kompatiblen, entsprechend konfigurierten Switch.</source>
        <translation>802.3ad (LACP) exige um switch compatível e configurado de acordo.</translation>
    </message>
    <message>
        <source>ACS-Adresse</source>
        <translation>Endereço do ACS</translation>
    </message>
    <message>
        <source>Ab RouterOS 7.1rc4 muss jede Aktivierung oder Änderung dieser Einstellung zusätzlich durch einen physischen Tastendruck (Reset- oder Mode-Taste) innerhalb von 60 Sekunden am Gerät selbst bestätigt werden — eine Änderung über diese App allein reicht nicht.</source>
        <translation>A partir do RouterOS 7.1rc4, toda ativação ou alteração desta configuração precisa, além disso, ser confirmada no próprio dispositivo com o pressionamento de um botão físico (Reset ou Mode) em até 60 segundos — uma alteração feita apenas por este app não basta.</translation>
    </message>
    <message>
        <source>Ab Uhrzeit</source>
        <translation>Horário inicial</translation>
    </message>
    <message>
        <source>Ab Werk deaktiviert. Nein = Gateway läuft.</source>
        <translation>Desativado de fábrica. Não = o gateway está funcionando.</translation>
    </message>
    <message>
        <source>Ab welcher Adresse Geräte in diesem Netzwerk automatisch eine Adresse bekommen.</source>
        <translation>A partir de qual endereço os dispositivos desta rede recebem um endereço automaticamente.</translation>
    </message>
    <message>
        <source>Ab welcher Adresse der Router automatisch Adressen an Geräte in diesem Netzwerk vergibt.</source>
        <translation>A partir de qual endereço o roteador distribui endereços automaticamente aos dispositivos desta rede.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ablauf</source>
        <translation>Andamento</translation>
    </message>
    <message>
        <source>Ablaufzeit</source>
        <translation>Tempo de expiração</translation>
    </message>
    <message>
        <source>Abmelden</source>
        <translation>Fazer logout</translation>
    </message>
    <message>
        <source>Abmelden bei Inaktivität</source>
        <translation>Logout por inatividade</translation>
    </message>
    <message>
        <source>Absenderadresse</source>
        <translation>Endereço do remetente</translation>
    </message>
    <message>
        <source>Absenderadresse, z.B. router@example.com.</source>
        <translation>Endereço do remetente, p. ex. roteador@example.com.</translation>
    </message>
    <message>
        <source>Achtung: Deine aktuelle Verbindung zum Router läuft womöglich über das Netzwerk dieses Ports. Nach dem Entfernen der IP-Adresse kann die Verbindung abbrechen.</source>
        <translation>Atenção: a sua conexão atual com o roteador talvez passe pela rede desta porta. Depois que o endereço IP for removido, a conexão pode cair.</translation>
    </message>
    <message>
        <source>Achtung: Ohne WLAN-Treiber ist das WLAN des Routers danach aus. Bist du per WLAN verbunden, bricht die Verbindung ab und kommt nicht wieder.</source>
        <translation>Atenção: sem o driver Wi-Fi, o Wi-Fi do roteador fica desligado depois. Se você estiver conectado por Wi-Fi, a conexão cai e não volta.</translation>
    </message>
    <message>
        <source>Adress-Liste</source>
        <translation>Lista de endereços</translation>
    </message>
    <message>
        <source>Adress-Liste → Regel</source>
        <translation>Lista de endereços → regra</translation>
    </message>
    <message>
        <source>Adress-Listen</source>
        <translation>Listas de endereços</translation>
    </message>
    <message>
        <source>Adress-Pool</source>
        <translation>Pool de endereços</translation>
    </message>
    <message>
        <source>Adress-Pool für Clients</source>
        <translation>Pool de endereços para clientes</translation>
    </message>
    <message>
        <source>Adress-Pools</source>
        <translation>Pools de endereços</translation>
    </message>
    <message>
        <source>Adressbereich</source>
        <translation>Faixa de endereços</translation>
    </message>
    <message>
        <source>Adressbereiche, aus denen DHCP-Server oder PPP-Profile Adressen vergeben.</source>
        <translation>Faixas de endereços das quais os servidores DHCP ou os perfis PPP distribuem endereços.</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Adresse behalten für</source>
        <translation>Manter o endereço por</translation>
    </message>
    <message>
        <source>Adresse des Routers im Gästenetz, ohne Präfix, z.B. 192.168.50.1.</source>
        <translation>Endereço do roteador na rede de convidados, sem prefixo, p. ex. 192.168.50.1.</translation>
    </message>
    <message>
        <source>Adresse des Verwaltungsservers mit https und Port, z.B. https://acs.example.com:7548.</source>
        <translation>Endereço do servidor de administração com https e porta, p. ex. https://acs.example.com:7548.</translation>
    </message>
    <message>
        <source>Adresse für den Client</source>
        <translation>Endereço para o cliente</translation>
    </message>
    <message>
        <source>Adresse inaktiv schalten, ohne sie zu löschen.</source>
        <translation>Desativa o endereço sem excluí-lo.</translation>
    </message>
    <message>
        <source>Adresse nicht gefunden.</source>
        <translation>Endereço não encontrado.</translation>
    </message>
    <message>
        <source>Adressen je Gerät</source>
        <translation>Endereços por dispositivo</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Aktionen</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Aktivieren</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Aktiviert</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Aktiviert echte VLAN-Trennung über diese Bridge — nötig, wenn mehrere VLANs über dieselben Bridge-Ports laufen sollen.</source>
        <translation>Ativa a separação real de VLANs nesta bridge — necessária quando várias VLANs devem passar pelas mesmas portas da bridge.</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Aktualisiere…</source>
        <translation>Atualizando…</translation>
    </message>
    <message>
        <source>Aktuell ausgefüllt</source>
        <translation>Preenchido no formulário agora</translation>
    </message>
    <message>
        <source>Aktuelle Konfiguration gesichert</source>
        <translation>Backup da configuração atual concluído</translation>
    </message>
    <message>
        <source>Alle Einstellungen findest du später im Menü &quot;Einstellungen…&quot; (⌘,). Dort kannst du diese Einführung auch erneut starten.</source>
        <translation>Você encontra todas as configurações depois no menu &quot;Ajustes…&quot; (⌘,). Lá você também pode iniciar esta introdução novamente.</translation>
    </message>
    <message>
        <source>Alle Felder erscheinen unten als freie Schlüssel/Wert-Paare.</source>
        <translation>Todos os campos aparecem abaixo como pares livres de chave/valor.</translation>
    </message>
    <message>
        <source>Alle Felder, die RouterOS für diesen Eintrag zurückgegeben hat — hilfreich, falls Status/Port hier falsch aussieht.</source>
        <translation>Todos os campos que o RouterOS retornou para esta entrada — útil caso o status/a porta pareça errado aqui.</translation>
    </message>
    <message>
        <source>Alle Felder, die der Router für diesen Pfad zurückgibt, erscheinen unten als freie Schlüssel/Wert-Paare. Prüfe die RouterOS-Dokumentation für die genaue Bedeutung.</source>
        <translation>Todos os campos que o roteador retorna para este caminho aparecem abaixo como pares livres de chave/valor. Consulte a documentação do RouterOS para o significado exato.</translation>
    </message>
    <message>
        <source>Alle Interfaces (generisch)</source>
        <translation>Todas as interfaces (genérico)</translation>
    </message>
    <message>
        <source>Alle in diesem Assistenten eingegebenen Werte gehen verloren.</source>
        <translation>Todos os valores digitados neste assistente serão perdidos.</translation>
    </message>
    <message>
        <source>Alles bereit</source>
        <translation>Tudo pronto</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Als DNS-Server fürs LAN erlauben</source>
        <translation>Permitir como servidor DNS para a LAN</translation>
    </message>
    <message>
        <source>Am Port hängt nichts, es wird nur die Bridge-Mitgliedschaft angelegt.</source>
        <translation>Não há nada ligado à porta; apenas a associação à bridge será criada.</translation>
    </message>
    <message>
        <source>Am Router nicht rechtzeitig bestätigt. Es wurde nichts geändert.</source>
        <translation>A confirmação no roteador não foi feita a tempo. Nada foi alterado.</translation>
    </message>
    <message>
        <source>An diesem Gerät wurde kein WLAN erkannt. Dieser Schritt wird übersprungen.</source>
        <translation>Nenhum Wi-Fi foi detectado neste dispositivo. Esta etapa será pulada.</translation>
    </message>
    <message>
        <source>Anderes, verschachteltes Konfigurationsschema als der Legacy-Treiber (Punkt-Notation wie &quot;security.passphrase&quot;) — nicht mit &quot;/interface wireless&quot; mischen. Nur auf Geräten mit entsprechend neuem WLAN-Chip vorhanden.</source>
        <translation>Esquema de configuração aninhado e diferente do driver legado (notação com ponto, como &quot;security.passphrase&quot;) — não misture com &quot;/interface wireless&quot;. Disponível apenas em dispositivos com um chip Wi-Fi novo o suficiente.</translation>
    </message>
    <message>
        <source>Anlegen</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Anmeldeart</source>
        <translation>Tipo de login</translation>
    </message>
    <message>
        <source>Anmeldeart und Login-Seite, siehe &quot;Hotspot: Server-Profile&quot;.</source>
        <translation>Tipo de login e página de login; veja &quot;Hotspot: perfis de servidor&quot;.</translation>
    </message>
    <message>
        <source>Anmeldung beim Broker. Leer = ohne Anmeldung.</source>
        <translation>Autenticação no broker. Vazio = sem autenticação.</translation>
    </message>
    <message>
        <source>Anmeldung des Routers beim ACS. Leer = ohne Anmeldung.</source>
        <translation>Usuário com o qual o roteador se autentica no ACS. Vazio = sem autenticação.</translation>
    </message>
    <message>
        <source>Anmeldung fehlgeschlagen. Bitte Zugangsdaten prüfen.</source>
        <translation>Falha no login. Verifique os dados de acesso.</translation>
    </message>
    <message>
        <source>Anmeldung gescheitert.</source>
        <translation>Falha no login.</translation>
    </message>
    <message>
        <source>Anordnung zurücksetzen — setzt manuell verschobene Kästchen auf die ursprüngliche Anordnung zurück.</source>
        <translation>Redefinir disposição — devolve as caixas movidas manualmente à disposição original.</translation>
    </message>
    <message>
        <source>Anschluss (Port)</source>
        <translation>Porta de conexão</translation>
    </message>
    <message>
        <source>Anschluss wählen…</source>
        <translation>Escolha uma porta…</translation>
    </message>
    <message>
        <source>Anschluss/Bridge</source>
        <translation>Porta/bridge</translation>
    </message>
    <message>
        <source>Ansicht zurücksetzen</source>
        <translation>Redefinir visualização</translation>
    </message>
    <message>
        <source>Anwenden</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Anwenden (Router startet neu)</source>
        <translation>Aplicar (o roteador reinicia)</translation>
    </message>
    <message>
        <source>Anwenden fehlgeschlagen</source>
        <translation>Falha ao aplicar</translation>
    </message>
    <message>
        <source>Anwenden läuft</source>
        <translation>Aplicando</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Anzeigename</source>
        <translation>Nome de exibição</translation>
    </message>
    <message>
        <source>Apps behalten</source>
        <translation>Manter apps</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Arquitetura</translation>
    </message>
    <message>
        <source>Auf dem Router schon vorgemerkt</source>
        <translation>Já agendado no roteador</translation>
    </message>
    <message>
        <source>Auf diesem Anschluss liegt schon ein anderes Netzwerk dieses Assistenten. Wähle für jedes Netzwerk einen eigenen Anschluss.</source>
        <translation>Outra rede deste assistente já está nesta porta. Escolha uma porta própria para cada rede.</translation>
    </message>
    <message>
        <source>Auf diesem TCP-Port nimmt der Router Weckrufe vom ACS an (Standard 7547). Aus dem Internet nur erreichbar, wenn die Firewall ihn freigibt.</source>
        <translation>Nesta porta TCP, o roteador aceita chamadas de despertar do ACS (padrão 7547). Pela internet, ela só é acessível se o firewall a liberar.</translation>
    </message>
    <message>
        <source>Auf ein Feld klicken zeigt hier rechts Details und alle Verbindungen.</source>
        <translation>Clicar em um campo mostra aqui, à direita, os detalhes e todas as conexões.</translation>
    </message>
    <message>
        <source>Auf welchem Port der Dienst lauscht, z.B. 22 für ssh.</source>
        <translation>Porta em que o serviço aguarda conexões, p. ex. 22 para ssh.</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Ausgangs-Interface</source>
        <translation>Interface de saída</translation>
    </message>
    <message>
        <source>Ausgeführt vom Router aus (eigene SSH-Verbindung) — testet die Erreichbarkeit vom Router zu diesem Gerät, nicht von diesem Mac.</source>
        <translation>Executado a partir do roteador (conexão SSH própria) — testa a acessibilidade do roteador até este dispositivo, não a partir deste Mac.</translation>
    </message>
    <message>
        <source>Ausgewählt</source>
        <translation>Selecionado</translation>
    </message>
    <message>
        <source>Ausreichend lang und zufällig wählen.</source>
        <translation>Escolha uma senha suficientemente longa e aleatória.</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Auszuführendes Skript</source>
        <translation>Script a executar</translation>
    </message>
    <message>
        <source>Authentifizierung</source>
        <translation>Autenticação</translation>
    </message>
    <message>
        <source>Automatisch (DHCP)</source>
        <translation>Automático (DHCP)</translation>
    </message>
    <message>
        <source>Automatisch verbinden</source>
        <translation>Conectar automaticamente</translation>
    </message>
    <message>
        <source>Automatische Adressvergabe von</source>
        <translation>Distribuição automática de endereços de</translation>
    </message>
    <message>
        <source>BGP-Verbindungen</source>
        <translation>Conexões BGP</translation>
    </message>
    <message>
        <source>Backup-Passwort</source>
        <translation>Senha de backup</translation>
    </message>
    <message>
        <source>Bandbreite</source>
        <translation>Largura de banda</translation>
    </message>
    <message>
        <source>Basis-Anschluss</source>
        <translation>Porta base</translation>
    </message>
    <message>
        <source>Basis-Interface</source>
        <translation>Interface base</translation>
    </message>
    <message>
        <source>Baut die Verbindung immer wieder auf, wenn sie abreißt.</source>
        <translation>Restabelece a conexão sempre que ela cair.</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Bedienelemente</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Beendet die Einführung. Alle Einstellungen bleiben, wie sie jetzt sind, und lassen sich später im Einstellungen-Fenster ändern.</source>
        <translation>Encerra a introdução. Todas as configurações ficam como estão agora e podem ser alteradas depois na janela Ajustes.</translation>
    </message>
    <message>
        <source>Beendet die Verbindung zum Router. Zugangsdaten bleiben erhalten (falls gemerkt).</source>
        <translation>Encerra a conexão com o roteador. Os dados de acesso são mantidos (se tiverem sido lembrados).</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Befehl gesendet — der Router setzt zurück und schaltet sich danach aus. Zum Einschalten kurz den Strom trennen.</source>
        <translation>Comando enviado — o roteador é redefinido e depois se desliga. Para ligá-lo, desconecte a energia por um instante.</translation>
    </message>
    <message>
        <source>Befehl gesendet — der Router startet jetzt neu (kann 1-2 Minuten dauern). Verbinde dich danach im Tab &quot;Verbinden&quot; erneut.</source>
        <translation>Comando enviado — o roteador está reiniciando agora (pode levar 1-2 minutos). Depois, conecte-se novamente na aba &quot;Conectar&quot;.</translation>
    </message>
    <message>
        <source>Befehl lief ohne Fehlermeldung, aber der Lease-Eintrag ist weiterhin vorhanden. Bitte manuell mit &quot;/ip dhcp-server lease print&quot; kontrollieren.</source>
        <translation>O comando foi executado sem mensagem de erro, mas a entrada de concessão ainda existe. Verifique manualmente com &quot;/ip dhcp-server lease print&quot;.</translation>
    </message>
    <message>
        <source>Befehl lief ohne Fehlermeldung, aber der Router zeigt den Eintrag weiterhin als dynamisch (geprüft über &quot;find dynamic=no&quot;). Bitte manuell mit &quot;/ip dhcp-server lease print&quot; kontrollieren.</source>
        <translation>O comando foi executado sem mensagem de erro, mas o roteador ainda mostra a entrada como dinâmica (verificado com &quot;find dynamic=no&quot;). Verifique manualmente com &quot;/ip dhcp-server lease print&quot;.</translation>
    </message>
    <message>
        <source>Befehle hier wirken sofort und ohne Rückfrage, die App legt vorher keine Sicherung an. Bei größeren Änderungen vorher im Tab &quot;Sicherungen&quot; sichern.</source>
        <translation>Os comandos aqui têm efeito imediato e sem confirmação; o app não faz backup antes. Antes de mudanças maiores, faça um backup na aba &quot;Backups&quot;.</translation>
    </message>
    <message>
        <source>Befehle:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Beginn des Zeitfensters, z.B. 08:00:00.</source>
        <translation>Início da janela de tempo, p. ex. 08:00:00.</translation>
    </message>
    <message>
        <source>Beginnt</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Begrenzt Up-/Download einer IP-Adresse oder eines Netzes.</source>
        <translation>Limita o upload/download de um endereço IP ou de uma rede.</translation>
    </message>
    <message>
        <source>Begrenzung inaktiv schalten, ohne sie zu löschen.</source>
        <translation>Desativa a limitação sem excluí-la.</translation>
    </message>
    <message>
        <source>Begrenzung:</source>
        <translation>Fator limitante:</translation>
    </message>
    <message>
        <source>Begriffe erklärt:</source>
        <translation>Termos explicados:</translation>
    </message>
    <message>
        <source>Behält installierte RouterOS-Apps (Container). Nur auf Routern von Bedeutung, die Apps unterstützen; MikroTik beschreibt die Option nicht näher.</source>
        <translation>Mantém os apps do RouterOS instalados (contêineres). Só faz diferença em roteadores que suportam apps; a MikroTik não descreve a opção em detalhes.</translation>
    </message>
    <message>
        <source>Bei Stromausfall läuft der Router auf Batterie weiter. Er geht in den Ruhezustand, wenn die Zeit ohne Netzstrom abgelaufen ist oder die Restlaufzeit unter die Grenze fällt, und startet wieder, wenn der Strom zurück ist. So geht keine Konfiguration durch eine leere Batterie kaputt.</source>
        <translation>Em uma queda de energia, o roteador continua funcionando com a bateria. Ele entra em hibernação quando o tempo sem energia da rede se esgota ou a autonomia restante cai abaixo do limite, e volta a ligar quando a energia retorna. Assim, nenhuma configuração é danificada por uma bateria descarregada.</translation>
    </message>
    <message>
        <source>Bei dstnat meist der WAN-Port (woher die Anfrage aus dem Internet kommt), z.B. ether1.</source>
        <translation>Com dstnat, geralmente a porta WAN (por onde chega a solicitação da internet), p. ex. ether1.</translation>
    </message>
    <message>
        <source>Bei srcnat/masquerade meist der WAN-Port, z.B. ether1.</source>
        <translation>Com srcnat/masquerade, geralmente a porta WAN, p. ex. ether1.</translation>
    </message>
    <message>
        <source>Bei welchem Broker abonniert wird.</source>
        <translation>Em qual broker a assinatura é feita.</translation>
    </message>
    <message>
        <source>Bei welchem RADIUS-Server dieser Router Anmeldungen prüft.</source>
        <translation>Em qual servidor RADIUS este roteador verifica os logins.</translation>
    </message>
    <message>
        <source>Beim Broker behalten (retain)</source>
        <translation>Reter no broker (retain)</translation>
    </message>
    <message>
        <source>Beim Verbinden automatisch nach Updates suchen</source>
        <translation>Procurar atualizações automaticamente ao conectar</translation>
    </message>
    <message>
        <source>Bekannte Router</source>
        <translation>Roteadores conhecidos</translation>
    </message>
    <message>
        <source>Benannte Gruppen von IP-Adressen/Netzen, die Filter/NAT/Mangle-Regeln als Bedingung referenzieren können.</source>
        <translation>Grupos nomeados de endereços/redes IP que as regras de filtro/NAT/Mangle podem usar como condição.</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Benutzer behalten</source>
        <translation>Manter usuários</translation>
    </message>
    <message>
        <source>Benutzer für Verbindungsanfragen</source>
        <translation>Usuário para solicitações de conexão</translation>
    </message>
    <message>
        <source>Benutzer inaktiv schalten, ohne ihn zu löschen.</source>
        <translation>Desativa o usuário sem excluí-lo.</translation>
    </message>
    <message>
        <source>Benutzer und Passwörter bleiben erhalten. Den SSH-Schlüssel erzeugt der Router trotzdem neu.</source>
        <translation>Usuários e senhas são mantidos. Mesmo assim, o roteador gera uma nova chave SSH.</translation>
    </message>
    <message>
        <source>Benutzer und Passwörter werden zurückgesetzt: admin mit dem Werkspasswort (leer oder vom Aufkleber am Gerät).</source>
        <translation>Usuários e senhas são redefinidos: admin com a senha de fábrica (vazia ou a da etiqueta do dispositivo).</translation>
    </message>
    <message>
        <source>Benutzer über einen externen RADIUS-Server prüfen statt über die Benutzerliste des Routers.</source>
        <translation>Verificar os usuários em um servidor RADIUS externo em vez da lista de usuários do roteador.</translation>
    </message>
    <message>
        <source>Benutzer-Profil</source>
        <translation>Perfil de usuário</translation>
    </message>
    <message>
        <source>Benutzerkonten</source>
        <translation>Contas de usuário</translation>
    </message>
    <message>
        <source>Benutzername</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Benötigter Speicher:</source>
        <translation>Memória necessária:</translation>
    </message>
    <message>
        <source>Bereich(e)</source>
        <translation>Faixa(s)</translation>
    </message>
    <message>
        <source>Bereit</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Bereits vorhandene Regeln</source>
        <translation>Regras já existentes</translation>
    </message>
    <message>
        <source>Bestehende Verbindungen durch den Router erlauben</source>
        <translation>Permitir conexões existentes através do roteador</translation>
    </message>
    <message>
        <source>Bestehende Verbindungen zum Router erlauben</source>
        <translation>Permitir conexões existentes com o roteador</translation>
    </message>
    <message>
        <source>Bestehender Datenverkehr über diesen Port (z.B. eine laufende Internetverbindung oder Geräte im bisherigen Netz) wird dadurch unterbrochen.</source>
        <translation>O tráfego de dados existente por esta porta (p. ex. uma conexão de internet ativa ou dispositivos na rede anterior) será interrompido.</translation>
    </message>
    <message>
        <source>Besteht aus &quot;rules&quot; (was protokolliert wird) und &quot;actions&quot; (wohin) — hier generischer Zugriff, verwandte Teile über &quot;Eigener Menüpfad&quot; (z.B. &quot;/system logging action&quot;).</source>
        <translation>Consiste em &quot;rules&quot; (o que é registrado) e &quot;actions&quot; (para onde) — aqui há acesso genérico; as partes relacionadas ficam em &quot;Caminho de menu personalizado&quot; (p. ex. &quot;/system logging action&quot;).</translation>
    </message>
    <message>
        <source>Bezieht automatisch eine IP-Adresse vom Internetanbieter.</source>
        <translation>Obtém automaticamente um endereço IP do provedor de internet.</translation>
    </message>
    <message>
        <source>Bild (PNG)</source>
        <translation>Imagem (PNG)</translation>
    </message>
    <message>
        <source>Bis Uhrzeit</source>
        <translation>Horário final</translation>
    </message>
    <message>
        <source>Bis zu welcher Adresse Geräte in diesem Netzwerk automatisch eine Adresse bekommen.</source>
        <translation>Até qual endereço os dispositivos desta rede recebem um endereço automaticamente.</translation>
    </message>
    <message>
        <source>Bis zu welcher Adresse der Router automatisch Adressen an Geräte in diesem Netzwerk vergibt.</source>
        <translation>Até qual endereço o roteador distribui endereços automaticamente aos dispositivos desta rede.</translation>
    </message>
    <message>
        <source>Bis zum Fehler ausgeführt</source>
        <translation>Executado até o erro</translation>
    </message>
    <message>
        <source>Bisher vertraut:</source>
        <translation>Confiável até agora:</translation>
    </message>
    <message>
        <source>Bitte eine Zahl über 0 eingeben, z.B. 250 oder 5,5.</source>
        <translation>Digite um número acima de 0, por ex. 250 ou 5,5.</translation>
    </message>
    <message>
        <source>Blackhole</source>
        <translation>Blackhole</translation>
    </message>
    <message>
        <source>Bleibt so, bis du hier etwas änderst. Wert vom Router:</source>
        <translation>Fica assim até você mudar algo aqui. Valor do roteador:</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth-LE-Scanner und -Sender, z.B. für Beacons und Temperatur-Tags.</source>
        <translation>Scanner e transmissor Bluetooth LE, p. ex. para beacons e etiquetas de temperatura.</translation>
    </message>
    <message>
        <source>Bonding</source>
        <translation>Bonding</translation>
    </message>
    <message>
        <source>Braucht Bluetooth-Hardware im Router (z.B. RB924i-BT5) oder einen USB-Adapter mit dem Paket iot-bt-extra. Ohne sie bleibt die Liste leer.</source>
        <translation>Requer hardware Bluetooth no roteador (p. ex. RB924i-BT5) ou um adaptador USB com o pacote iot-bt-extra. Sem isso, a lista fica vazia.</translation>
    </message>
    <message>
        <source>Braucht eine LoRa-Karte im Router (z.B. R11e-LR8). Ohne sie bleibt die Liste leer.</source>
        <translation>Requer uma placa LoRa no roteador (p. ex. R11e-LR8). Sem ela, a lista fica vazia.</translation>
    </message>
    <message>
        <source>Braucht eine USV mit USB-Anschluss am Router. Ohne sie bleibt der Eintrag wirkungslos.</source>
        <translation>Requer um nobreak com conexão USB no roteador. Sem ele, a entrada não tem efeito.</translation>
    </message>
    <message>
        <source>Braucht einen GPS-Empfänger am Router. Ohne ihn gibt es keinen Port zur Auswahl (nur none).</source>
        <translation>Requer um receptor GPS no roteador. Sem ele, não há porta para escolher (só none).</translation>
    </message>
    <message>
        <source>Braucht einen RS485-Anschluss (z.B. RB924i). Geräte ohne seriellen Anschluss wie der hEX können das Gateway nicht nutzen.</source>
        <translation>Requer uma porta RS485 (p. ex. RB924i). Dispositivos sem porta serial, como o hEX, não podem usar o gateway.</translation>
    </message>
    <message>
        <source>Braucht zusätzlich ein Zertifikat (&quot;/certificate&quot;) — Benutzer selbst kommen von &quot;PPP-Benutzer&quot;.</source>
        <translation>Também requer um certificado (&quot;/certificate&quot;) — os próprios usuários vêm de &quot;Usuários PPP&quot;.</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Bridge</translation>
    </message>
    <message>
        <source>Bridge inaktiv schalten, ohne sie zu löschen.</source>
        <translation>Desativa a bridge sem excluí-la.</translation>
    </message>
    <message>
        <source>Bridge-Port</source>
        <translation>Porta da bridge</translation>
    </message>
    <message>
        <source>Bridge-Ports</source>
        <translation>Portas da bridge</translation>
    </message>
    <message>
        <source>Bridge-Ports gelesen:</source>
        <translation>Portas da bridge lidas:</translation>
    </message>
    <message>
        <source>Bridge-Ports konnten nicht gelesen werden:</source>
        <translation>Não foi possível ler as portas da bridge:</translation>
    </message>
    <message>
        <source>Broker</source>
        <translation>Broker</translation>
    </message>
    <message>
        <source>Burst-Bandbreite</source>
        <translation>Banda de burst</translation>
    </message>
    <message>
        <source>Bündelt mehrere physische Ports zu einer logischen, ausfalltoleranten/schnelleren Verbindung.</source>
        <translation>Agrega várias portas físicas em uma única conexão lógica, tolerante a falhas/mais rápida.</translation>
    </message>
    <message>
        <source>CALEA (Mitschnitt)</source>
        <translation>CALEA (interceptação)</translation>
    </message>
    <message>
        <source>CAPs-Modus</source>
        <translation>Modo CAPs</translation>
    </message>
    <message>
        <source>CAPsMAN-Zentrale</source>
        <translation>Central CAPsMAN</translation>
    </message>
    <message>
        <source>Chain</source>
        <translation>Chain</translation>
    </message>
    <message>
        <source>Client-ID</source>
        <translation>ID do cliente</translation>
    </message>
    <message>
        <source>Client-Zertifikat</source>
        <translation>Certificado do cliente</translation>
    </message>
    <message>
        <source>Cloudflare ist nicht erreichbar. Besteht eine Internetverbindung?</source>
        <translation>A Cloudflare não está acessível. Há conexão com a internet?</translation>
    </message>
    <message>
        <source>CoA-Port</source>
        <translation>Porta CoA</translation>
    </message>
    <message>
        <source>Cookie gültig</source>
        <translation>Validade do cookie</translation>
    </message>
    <message>
        <source>DHCP / Pool</source>
        <translation>DHCP / pool</translation>
    </message>
    <message>
        <source>DHCP-Client</source>
        <translation>Cliente DHCP</translation>
    </message>
    <message>
        <source>DHCP-Client (WAN)</source>
        <translation>Cliente DHCP (WAN)</translation>
    </message>
    <message>
        <source>DHCP-Client inaktiv schalten, ohne ihn zu löschen.</source>
        <translation>Desativa o cliente DHCP sem excluí-lo.</translation>
    </message>
    <message>
        <source>DHCP-Netzwerke</source>
        <translation>Redes DHCP</translation>
    </message>
    <message>
        <source>DHCP-Optionen</source>
        <translation>Opções DHCP</translation>
    </message>
    <message>
        <source>DHCP-Server</source>
        <translation>Servidor DHCP</translation>
    </message>
    <message>
        <source>DHCP-Server inaktiv schalten, ohne ihn zu löschen.</source>
        <translation>Desativa o servidor DHCP sem excluí-lo.</translation>
    </message>
    <message>
        <source>DNS-Auflösung (nslookup)</source>
        <translation>Resolução DNS (nslookup)</translation>
    </message>
    <message>
        <source>DNS-Einstellungen</source>
        <translation>Configurações de DNS</translation>
    </message>
    <message>
        <source>DNS-Name</source>
        <translation>Nome DNS</translation>
    </message>
    <message>
        <source>DNS-Server</source>
        <translation>Servidor DNS</translation>
    </message>
    <message>
        <source>DNS-Server für Clients</source>
        <translation>Servidor DNS para clientes</translation>
    </message>
    <message>
        <source>DNS-Server übernehmen</source>
        <translation>Usar os servidores DNS</translation>
    </message>
    <message>
        <source>DNS-Server: ungültige Eingabe (z.B. Punkt am Ende). Mehrere Adressen mit Komma trennen.</source>
        <translation>Servidor DNS: entrada inválida (p. ex. ponto no final). Separe vários endereços com vírgula.</translation>
    </message>
    <message>
        <source>DSL-Einwahl-Client, meist auf dem WAN-Port.</source>
        <translation>Cliente de discagem DSL, geralmente na porta WAN.</translation>
    </message>
    <message>
        <source>Danach ausschalten</source>
        <translation>Desligar depois</translation>
    </message>
    <message>
        <source>Danach musst du innerhalb von 5 Minuten am Router bestätigen: Reset-Knopf kurz antippen (nicht gedrückt halten) oder Strom kurz trennen. Der Router startet dann neu, die Verbindung bricht kurz ab.</source>
        <translation>Depois disso, você precisa confirmar no roteador em até 5 minutos: toque rapidamente no botão Reset (sem segurar) ou desconecte a energia por um instante. O roteador então reinicia, e a conexão cai por um instante.</translation>
    </message>
    <message>
        <source>Dann SSH (Port 22):</source>
        <translation>Depois SSH (porta 22):</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>Das Anlegen kann bei schwacher Router-Hardware länger dauern. Bitte einen Moment Geduld.</source>
        <translation>A criação pode demorar mais em roteadores com hardware fraco. Aguarde um momento, por favor.</translation>
    </message>
    <message>
        <source>Das Backup-Passwort konnte nicht im Schlüsselbund gespeichert werden.</source>
        <translation>Não foi possível salvar a senha de backup no chaveiro.</translation>
    </message>
    <message>
        <source>Das Backup-Passwort lässt sich nicht speichern: Es läuft kein Schlüsselbund-Dienst. Installiere einen Schlüsselbund wie GNOME Keyring oder KWallet und melde dich neu an.</source>
        <translation>Não é possível salvar a senha de backup: nenhum serviço de chaveiro está em execução. Instale um chaveiro como o GNOME Keyring ou o KWallet e entre novamente na sessão.</translation>
    </message>
    <message>
        <source>Das Backup-Passwort passt nicht zu dieser Sicherung (vielleicht wurde sie mit einem früheren Passwort erstellt).</source>
        <translation>A senha de backup não corresponde a este backup (talvez ele tenha sido criado com uma senha anterior).</translation>
    </message>
    <message>
        <source>Das Betriebssystem des Routers selbst. Kann nicht entfernt werden.</source>
        <translation>O sistema operacional do próprio roteador. Não pode ser removido.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht geschrieben werden.</source>
        <translation>Não foi possível gravar a imagem.</translation>
    </message>
    <message>
        <source>Das Ende des Adressbereichs liegt vor seinem Anfang.</source>
        <translation>O fim do intervalo de endereços fica antes do seu início.</translation>
    </message>
    <message>
        <source>Das Gateway liegt nicht im Netz der IP-Adresse oben. Das ist ungewöhnlich — prüfe die Angaben deines Anbieters.</source>
        <translation>O gateway não está na rede do endereço IP acima. Isso é incomum — confira os dados do seu provedor.</translation>
    </message>
    <message>
        <source>Das Grundpaket kann nicht entfernt werden, ohne den Router unbrauchbar zu machen.</source>
        <translation>O pacote básico não pode ser removido sem inutilizar o roteador.</translation>
    </message>
    <message>
        <source>Das Gästenetz, in dem sich Geräte anmelden müssen, z.B. wlan-gast. Nicht die normale LAN-Bridge.</source>
        <translation>A rede de convidados na qual os dispositivos precisam fazer login, p. ex. wlan-convidados. Não a bridge normal da LAN.</translation>
    </message>
    <message>
        <source>Das Netzwerk auf diesem Port (Adresse, DHCP, Isolations-Regeln) wird entfernt. Vorher wird eine Sicherung angelegt, falls noch keine existiert.</source>
        <translation>A rede nesta porta (endereço, DHCP, regras de isolamento) será removida. Antes, é criado um backup, caso ainda não exista nenhum.</translation>
    </message>
    <message>
        <source>Das Netzwerk ist nicht erreichbar.</source>
        <translation>A rede não está acessível.</translation>
    </message>
    <message>
        <source>Das PDF konnte nicht angelegt werden.</source>
        <translation>Não foi possível criar o PDF.</translation>
    </message>
    <message>
        <source>Das Passwort darf nur Buchstaben ohne Umlaute, Ziffern, Leer- und Satzzeichen enthalten.</source>
        <translation>A senha só pode conter letras sem acentos, dígitos, espaços e sinais de pontuação.</translation>
    </message>
    <message>
        <source>Das Passwort für diesen Benutzer. Bei unverändertem Werkszustand oft leer.</source>
        <translation>A senha desse usuário. Se o roteador ainda estiver como veio de fábrica, muitas vezes ela é vazia.</translation>
    </message>
    <message>
        <source>Das Passwort ist zu kurz: Es braucht mindestens 8 Zeichen.</source>
        <translation>A senha é curta demais: ela precisa de pelo menos 8 caracteres.</translation>
    </message>
    <message>
        <source>Das Passwort konnte nicht im Schlüsselbund gespeichert werden.</source>
        <translation>Não foi possível salvar a senha no chaveiro.</translation>
    </message>
    <message>
        <source>Das Passwort muss 8 bis 63 Zeichen lang sein.</source>
        <translation>A senha precisa ter de 8 a 63 caracteres.</translation>
    </message>
    <message>
        <source>Das Profil, das er bekommt.</source>
        <translation>O perfil que ele recebe.</translation>
    </message>
    <message>
        <source>Das Profil, für das die Grenze gilt.</source>
        <translation>O perfil ao qual o limite se aplica.</translation>
    </message>
    <message>
        <source>Das Skript ersetzt die Standardkonfiguration (&quot;Ohne Standardkonfiguration&quot; wird dabei ignoriert). Enthält es einen Fehler, bricht RouterOS es an dieser Stelle ab.</source>
        <translation>O script substitui a configuração padrão (&quot;Sem configuração padrão&quot; é ignorado nesse caso). Se ele contiver um erro, o RouterOS o interrompe nesse ponto.</translation>
    </message>
    <message>
        <source>Das Terminal braucht macOS 15 oder neuer.</source>
        <translation>O terminal requer o macOS 15 ou posterior.</translation>
    </message>
    <message>
        <source>Das VLAN-Interface baut auf dem Basis-Interface auf — es ist ein eigenes, per VLAN-Kennung getrenntes Netzwerk auf demselben physischen Anschluss.</source>
        <translation>A interface VLAN é construída sobre a interface base — ela é uma rede própria, separada por uma identificação de VLAN, na mesma porta física.</translation>
    </message>
    <message>
        <source>Das WLAN-Passwort (WPA2). Muss mindestens 8 Zeichen lang sein.</source>
        <translation>A senha do Wi-Fi (WPA2). Precisa ter no mínimo 8 caracteres.</translation>
    </message>
    <message>
        <source>Das Zertifikat dieses Routers unterscheidet sich von dem, dem du früher vertraut hast.</source>
        <translation>O certificado deste roteador é diferente daquele em que você confiou antes.</translation>
    </message>
    <message>
        <source>Das ist weder eine IP-Adresse noch ein Hostname. Gültig sind zum Beispiel 192.168.88.1 oder router.local.</source>
        <translation>Isso não é um endereço IP nem um nome de host. Válidos são, por exemplo, 192.168.88.1 ou router.local.</translation>
    </message>
    <message>
        <source>Das kann bei schwacher Router-Hardware länger dauern. Bitte einen Moment Geduld.</source>
        <translation>Isso pode demorar mais em roteadores com hardware fraco. Aguarde um momento, por favor.</translation>
    </message>
    <message>
        <source>Das wird vorher entfernt</source>
        <translation>Isto será removido antes</translation>
    </message>
    <message>
        <source>Das wurde angelegt</source>
        <translation>Isto foi criado</translation>
    </message>
    <message>
        <source>Das wurde angewendet</source>
        <translation>Isto foi aplicado</translation>
    </message>
    <message>
        <source>Das wurde ausgeführt</source>
        <translation>Isto foi executado</translation>
    </message>
    <message>
        <source>Das zum Benutzernamen gehörende Passwort von deinem Internetanbieter.</source>
        <translation>A senha do seu provedor de internet que corresponde ao nome de usuário.</translation>
    </message>
    <message>
        <source>Das zum Verbinden genutzte eigene Konto hier nicht versehentlich löschen oder herabstufen.</source>
        <translation>Não exclua nem rebaixe por engano aqui a conta que você usa para se conectar.</translation>
    </message>
    <message>
        <source>Datei oder Ordner nicht vorhanden</source>
        <translation>arquivo ou pasta inexistente</translation>
    </message>
    <message>
        <source>Dateien hochgeladen nach</source>
        <translation>arquivos enviados para</translation>
    </message>
    <message>
        <source>Datenerfassung für US-Behörden (Gesetz CALEA). Im Heimnetz nicht nötig.</source>
        <translation>Coleta de dados para autoridades dos EUA (lei CALEA). Não é necessário em redes domésticas.</translation>
    </message>
    <message>
        <source>Datenmenge gesamt</source>
        <translation>Volume total de dados</translation>
    </message>
    <message>
        <source>Datenordner</source>
        <translation>Pasta de dados</translation>
    </message>
    <message>
        <source>Datenvolumen</source>
        <translation>Volume de dados</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Deaktiviert</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Dein Gerät nutzt den neueren RouterOS-WiFi-Treiber (</source>
        <translation>O seu dispositivo usa o driver Wi-Fi mais novo do RouterOS (</translation>
    </message>
    <message>
        <source>Dein Router hat bereits eigene Firewall-Regeln. Die neuen Regeln werden vorangestellt, bestehende bleiben erhalten — prüfe nach dem Anwenden trotzdem die Reihenfolge, z.B. über Winbox oder &quot;/ip firewall filter print&quot;.</source>
        <translation>O seu roteador já tem regras de firewall próprias. As novas regras são colocadas antes, e as existentes são mantidas — mesmo assim, confira a ordem depois de aplicar, p. ex. pelo Winbox ou com &quot;/ip firewall filter print&quot;.</translation>
    </message>
    <message>
        <source>Dein Tarif</source>
        <translation>Seu plano</translation>
    </message>
    <message>
        <source>Den Hotspot nicht auf das normale LAN legen, sonst muss sich jedes eigene Gerät anmelden. Besser ein eigenes, isoliertes Gästenetz anlegen (eigenes WLAN-Interface oder VLAN, z.B. mit &quot;Neues LAN anlegen&quot;) und den Hotspot dort einrichten.</source>
        <translation>Não coloque o Hotspot na LAN normal; caso contrário, todos os seus dispositivos precisarão fazer login. É melhor criar uma rede de convidados própria e isolada (interface Wi-Fi própria ou VLAN, p. ex. com &quot;Criar nova LAN&quot;) e configurar o Hotspot nela.</translation>
    </message>
    <message>
        <source>Den gerade genutzten Zugriffsweg hier abzuschalten oder umzuportieren kann die eigene Verbindung sofort kappen — Vorsicht bei www-ssl (REST-API dieser App) und ssh.</source>
        <translation>Desativar aqui ou mudar a porta do acesso que você está usando agora pode cortar imediatamente a sua própria conexão — cuidado com www-ssl (a API REST deste app) e ssh.</translation>
    </message>
    <message>
        <source>Der Admin-Benutzername deines Routers. Werkseinstellung ist meist &quot;admin&quot;.</source>
        <translation>O nome do usuário administrador do seu roteador. De fábrica, geralmente é &quot;admin&quot;.</translation>
    </message>
    <message>
        <source>Der Befehl endete ohne Exit-Code</source>
        <translation>O comando terminou sem código de saída</translation>
    </message>
    <message>
        <source>Der Befehl endete ohne Exit-Code.</source>
        <translation>O comando terminou sem código de saída.</translation>
    </message>
    <message>
        <source>Der Benutzer.</source>
        <translation>O usuário.</translation>
    </message>
    <message>
        <source>Der Broker hebt die Nachricht auf und gibt sie jedem neuen Abonnenten.</source>
        <translation>O broker guarda a mensagem e a entrega a cada novo assinante.</translation>
    </message>
    <message>
        <source>Der Eintrag &quot;default-trial&quot; gehört RouterOS (Zähler für die Anmeldeart trial) und bleibt am besten unverändert.</source>
        <translation>A entrada &quot;default-trial&quot; pertence ao RouterOS (contador para o tipo de login trial) e é melhor deixá-la inalterada.</translation>
    </message>
    <message>
        <source>Der Host-Schlüssel des Routers ist nicht lesbar.</source>
        <translation>Não é possível ler a chave de host do roteador.</translation>
    </message>
    <message>
        <source>Der Internet-Anschluss konnte nicht bestimmt werden; die Liste kann auch Geräte an ihm zeigen.</source>
        <translation>Não foi possível determinar a porta de internet; a lista pode mostrar também dispositivos ligados a ela.</translation>
    </message>
    <message>
        <source>Der Internet-Port des Routers ist langsamer als dein Tarif; mehr kommt über diesen Router nicht an.</source>
        <translation>A porta de internet do roteador é mais lenta que o seu plano; mais do que isso não chega por este roteador.</translation>
    </message>
    <message>
        <source>Der Name, den Geräte in ihrer WLAN-Liste sehen und mit dem sie sich verbinden.</source>
        <translation>O nome que os dispositivos veem na lista de redes Wi-Fi e ao qual se conectam.</translation>
    </message>
    <message>
        <source>Der Name, den WLAN-Geräte in der Netzwerkliste sehen, z.B. MeinWLAN.</source>
        <translation>O nome que os dispositivos Wi-Fi veem na lista de redes, p. ex. MinhaRede.</translation>
    </message>
    <message>
        <source>Der Name, unter dem sich der Router meldet (z.B. in Winbox/Terminal-Prompt).</source>
        <translation>O nome com que o roteador se identifica (p. ex. no Winbox/no prompt do terminal).</translation>
    </message>
    <message>
        <source>Der Netzwerkname darf höchstens 32 Bytes lang sein.</source>
        <translation>O nome da rede pode ter no máximo 32 bytes.</translation>
    </message>
    <message>
        <source>Der Netzwerkport, über den dein Router mit dem Internet verbunden ist (z.B. das Kabel zu deinem Modem oder deiner Anschlussdose).</source>
        <translation>A porta de rede pela qual o seu roteador está ligado à internet (p. ex. o cabo que vai para o seu modem ou para o ponto de acesso da operadora).</translation>
    </message>
    <message>
        <source>Der Ordner ist zu groß für den Speicher des Routers (höchstens 2 MB und 100 Dateien).</source>
        <translation>A pasta é grande demais para a memória do roteador (no máximo 2 MB e 100 arquivos).</translation>
    </message>
    <message>
        <source>Der Ordner konnte nicht gelesen werden.</source>
        <translation>Não foi possível ler a pasta.</translation>
    </message>
    <message>
        <source>Der Port, auf den die Anfrage von außen ankommt, z.B. 8080.</source>
        <translation>A porta em que a solicitação vinda de fora chega, p. ex. 8080.</translation>
    </message>
    <message>
        <source>Der Port, der der Bridge hinzugefügt wird, z.B. ether2.</source>
        <translation>A porta que é adicionada à bridge, p. ex. ether2.</translation>
    </message>
    <message>
        <source>Der Port, über den die Einwahl läuft, meist der WAN-Port, z.B. ether1.</source>
        <translation>A porta pela qual a discagem é feita, geralmente a porta WAN, p. ex. ether1.</translation>
    </message>
    <message>
        <source>Der RADIUS-Server des Routers: ein- und ausschalten, Ports.</source>
        <translation>O servidor RADIUS do roteador: ligar e desligar, portas.</translation>
    </message>
    <message>
        <source>Der Router antwortet nicht. Versucht wurde zuerst REST, dann SSH.</source>
        <translation>O roteador não responde. Foi tentado primeiro REST, depois SSH.</translation>
    </message>
    <message>
        <source>Der Router bezieht seine Internetadresse automatisch von deinem Anbieter. Für die meisten Kabel-/Glasfaser-Anschlüsse die richtige Wahl.</source>
        <translation>O roteador obtém o seu endereço de internet automaticamente do seu provedor. A escolha certa para a maioria das conexões a cabo/fibra.</translation>
    </message>
    <message>
        <source>Der Router erzeugt einen neuen SSH-Schlüssel. Beim nächsten Verbinden meldet die App &quot;SSH-Schlüssel geändert&quot;; das ist dann zu erwarten.</source>
        <translation>O roteador gera uma nova chave SSH. Na próxima conexão, o app avisará &quot;Chave SSH alterada&quot;; nesse caso, isso é esperado.</translation>
    </message>
    <message>
        <source>Der Router fragt bei MikroTik nach, welche Pakete es für seine RouterOS-Version gibt. Braucht eine Internetverbindung am Router.</source>
        <translation>O roteador consulta a MikroTik sobre quais pacotes existem para a versão do RouterOS dele. Requer conexão com a internet no roteador.</translation>
    </message>
    <message>
        <source>Der Router hat das Passwort abgelehnt.</source>
        <translation>O roteador recusou a senha.</translation>
    </message>
    <message>
        <source>Der Router hat den Befehl nicht angenommen</source>
        <translation>O roteador não aceitou o comando</translation>
    </message>
    <message>
        <source>Der Router hat den Befehl nicht angenommen.</source>
        <translation>O roteador não aceitou o comando.</translation>
    </message>
    <message>
        <source>Der Router hat die Sicherung nur bis zu einem fehlerhaften Befehl eingespielt, alles danach fehlt. Meldung des Routers:</source>
        <translation>O roteador aplicou o backup só até um comando com erro; tudo o que vinha depois está faltando. Mensagem do roteador:</translation>
    </message>
    <message>
        <source>Der Router hat die Verbindung geschlossen.</source>
        <translation>O roteador encerrou a conexão.</translation>
    </message>
    <message>
        <source>Der Router hat die Vormerkung nicht übernommen. Bitte die Paketliste neu laden und es erneut versuchen.</source>
        <translation>O roteador não aceitou o agendamento. Recarregue a lista de pacotes e tente de novo.</translation>
    </message>
    <message>
        <source>Der Router hat für diesen Eintrag keine ID (.id) gemeldet. Ohne sie lässt er sich hier weder sicher ändern noch löschen.</source>
        <translation>O roteador não informou um ID (.id) para esta entrada. Sem ele, a entrada não pode ser alterada nem excluída com segurança aqui.</translation>
    </message>
    <message>
        <source>Der Router hat kein Terminal geöffnet</source>
        <translation>O roteador não abriu um terminal</translation>
    </message>
    <message>
        <source>Der Router hat kein Terminal geöffnet.</source>
        <translation>O roteador não abriu um terminal.</translation>
    </message>
    <message>
        <source>Der Router hat keinen Host-Schlüssel gezeigt.</source>
        <translation>O roteador não apresentou uma chave de host.</translation>
    </message>
    <message>
        <source>Der Router hat keinen SSH-Kanal geöffnet</source>
        <translation>O roteador não abriu um canal SSH</translation>
    </message>
    <message>
        <source>Der Router hat keinen SSH-Kanal geöffnet.</source>
        <translation>O roteador não abriu um canal SSH.</translation>
    </message>
    <message>
        <source>Der Router hat nicht neu gestartet, die Änderungen wurden nicht ausgeführt. Prüfe die Internetverbindung des Routers und das Router-Log (System &gt; Log) und versuche es dann erneut.</source>
        <translation>O roteador não reiniciou, e as alterações não foram executadas. Verifique a conexão com a internet do roteador e o log do roteador (Sistema &gt; Log) e tente de novo.</translation>
    </message>
    <message>
        <source>Der Router hat sich mit einem unbekannten SSH-Schlüssel gemeldet.</source>
        <translation>O roteador se apresentou com uma chave SSH desconhecida.</translation>
    </message>
    <message>
        <source>Der Router hat sich mit einem unbekannten Zertifikat gemeldet.</source>
        <translation>O roteador se apresentou com um certificado desconhecido.</translation>
    </message>
    <message>
        <source>Der Router installiert andere MikroTik-Geräte über das Netz neu.</source>
        <translation>O roteador reinstala outros dispositivos MikroTik pela rede.</translation>
    </message>
    <message>
        <source>Der Router ist nach dem Neustart nicht wieder erreichbar.</source>
        <translation>O roteador não ficou acessível de novo após a reinicialização.</translation>
    </message>
    <message>
        <source>Der Router ist wieder erreichbar, die Funktion ist aber weiterhin gesperrt. Wurde am Router bestätigt?</source>
        <translation>O roteador está acessível de novo, mas a função continua bloqueada. A confirmação foi feita no roteador?</translation>
    </message>
    <message>
        <source>Der Router ist während des Neustarts kurz nicht erreichbar. Je nach Internetverbindung und Hardware dauert das ein bis drei Minuten.</source>
        <translation>O roteador fica inacessível por um instante durante a reinicialização. Dependendo da conexão com a internet e do hardware, isso leva de um a três minutos.</translation>
    </message>
    <message>
        <source>Der Router konnte keinen Download messen. Hat er selbst Internetzugang?</source>
        <translation>O roteador não conseguiu medir o download. Ele tem acesso à internet?</translation>
    </message>
    <message>
        <source>Der Router meldet aktuell keine Interfaces/Adressen.</source>
        <translation>O roteador não informa nenhuma interface/endereço no momento.</translation>
    </message>
    <message>
        <source>Der Router meldet aktuell keine physischen Interfaces.</source>
        <translation>O roteador não informa nenhuma interface física no momento.</translation>
    </message>
    <message>
        <source>Der Router meldet sich von selbst in festen Abständen beim ACS.</source>
        <translation>O roteador entra em contato com o ACS por conta própria, em intervalos fixos.</translation>
    </message>
    <message>
        <source>Der Router schaltet sich nach dem Zurücksetzen aus und startet erst wieder, wenn der Strom kurz getrennt wird.</source>
        <translation>Após a redefinição, o roteador se desliga e só volta a ligar quando a energia for desconectada por um instante.</translation>
    </message>
    <message>
        <source>Der Router selbst misst deutlich mehr als der Mac: Die Strecke zwischen Router und Mac (oft das WLAN) bremst.</source>
        <translation>O próprio roteador mede bem mais do que o Mac: o trecho entre o roteador e o Mac (muitas vezes o Wi-Fi) está limitando a velocidade.</translation>
    </message>
    <message>
        <source>Der RouterOS-CLI-Pfad, z.B. &quot;/interface wireguard&quot; oder &quot;/routing ospf instance&quot;.</source>
        <translation>O caminho de CLI do RouterOS, p. ex. &quot;/interface wireguard&quot; ou &quot;/routing ospf instance&quot;.</translation>
    </message>
    <message>
        <source>Der SSH-Schlüssel dieses Routers unterscheidet sich von dem, dem du früher vertraut hast.</source>
        <translation>A chave SSH deste roteador é diferente daquela em que você confiou antes.</translation>
    </message>
    <message>
        <source>Der Speedtest misst Ping, Download und Upload wie die bekannten Speedtest-Webseiten und vergleicht das Ergebnis mit deinem gebuchten Tarif und mit dem, was der Router liefert.</source>
        <translation>O teste de velocidade mede ping, download e upload como os sites de teste de velocidade conhecidos e compara o resultado com o plano que você contratou e com o que o roteador entrega.</translation>
    </message>
    <message>
        <source>Der Speedtest-Dienst hat keine Daten angenommen.</source>
        <translation>O serviço de teste de velocidade não aceitou dados.</translation>
    </message>
    <message>
        <source>Der Speedtest-Dienst hat keine Daten geliefert.</source>
        <translation>O serviço de teste de velocidade não entregou dados.</translation>
    </message>
    <message>
        <source>Der aktuelle Name dieses Interfaces, z.B. ether5 oder vlan20 — nicht zu verwechseln mit &quot;default-name&quot; (Werksname, weiter unten bei &quot;Weitere Parameter&quot;, nicht änderbar).</source>
        <translation>O nome atual desta interface, p. ex. ether5 ou vlan20 — não confundir com &quot;default-name&quot; (nome de fábrica, mais abaixo em &quot;Outros parâmetros&quot;, não pode ser alterado).</translation>
    </message>
    <message>
        <source>Der bisherige Verlauf ließ sich nicht lesen (vielleicht stammt er von einer neueren Version). Er wurde unverändert aufbewahrt, der Verlauf beginnt neu.</source>
        <translation>Não foi possível ler o histórico anterior (talvez seja de uma versão mais recente). Ele foi guardado sem alterações e o histórico recomeça.</translation>
    </message>
    <message>
        <source>Der gewählte Ordner ist nicht beschreibbar.</source>
        <translation>Não é possível gravar na pasta escolhida.</translation>
    </message>
    <message>
        <source>Der gewählte Ordner ist nicht erreichbar (fehlt oder Datenträger nicht angeschlossen).</source>
        <translation>A pasta escolhida não está acessível (não existe ou o disco não está conectado).</translation>
    </message>
    <message>
        <source>Der interne Netzwerk-Anschluss, an dem deine Geräte hängen (dein lokales Netzwerk, LAN).</source>
        <translation>A porta de rede interna à qual os seus dispositivos estão ligados (a sua rede local, LAN).</translation>
    </message>
    <message>
        <source>Der komplette Adressbereich dieses Netzwerks (z.B. /24 erlaubt bis zu 254 Geräte).</source>
        <translation>A faixa de endereços completa desta rede (p. ex. /24 permite até 254 dispositivos).</translation>
    </message>
    <message>
        <source>Der komplette Adressbereich dieses zusätzlichen Netzwerks.</source>
        <translation>A faixa de endereços completa desta rede adicional.</translation>
    </message>
    <message>
        <source>Der physische Anschluss, auf dem dieses zusätzliche Netzwerk aufbaut.</source>
        <translation>A porta física sobre a qual esta rede adicional é construída.</translation>
    </message>
    <message>
        <source>Der verbundene Router hat gewechselt. Das Anwenden wurde abgebrochen.</source>
        <translation>O roteador conectado mudou. A aplicação foi interrompida.</translation>
    </message>
    <message>
        <source>Details anzeigen (RouterOS-Befehle)</source>
        <translation>Mostrar detalhes (comandos do RouterOS)</translation>
    </message>
    <message>
        <source>Die Adresse deines Routers im Netzwerk. Werkseinstellung bei Mikrotik ist meist 192.168.88.1.</source>
        <translation>O endereço do seu roteador na rede. De fábrica, na MikroTik, geralmente é 192.168.88.1.</translation>
    </message>
    <message>
        <source>Die Adresse des Routers innerhalb dieses zusätzlichen Netzwerks.</source>
        <translation>O endereço do roteador dentro desta rede adicional.</translation>
    </message>
    <message>
        <source>Die Adresse des Routers ist ungültig.</source>
        <translation>O endereço do roteador é inválido.</translation>
    </message>
    <message>
        <source>Die Adresse des nächsten Geräts Richtung Internet — steht meist in den Unterlagen deines Anbieters.</source>
        <translation>O endereço do próximo equipamento em direção à internet — geralmente consta na documentação do seu provedor.</translation>
    </message>
    <message>
        <source>Die Adresse, unter der der Router selbst in diesem Netzwerk erreichbar ist.</source>
        <translation>O endereço pelo qual o próprio roteador pode ser acessado nesta rede.</translation>
    </message>
    <message>
        <source>Die Antwort des Routers ist größer als 64 MB; das Lesen wurde abgebrochen.</source>
        <translation>A resposta do roteador é maior que 64 MB; a leitura foi interrompida.</translation>
    </message>
    <message>
        <source>Die App ist gerade über den Internet-Anschluss mit dem Router verbunden:</source>
        <translation>O app está conectado ao roteador pela porta de internet neste momento:</translation>
    </message>
    <message>
        <source>Die App nutzt Open-Source-Bibliotheken (LGPL-, MIT-, BSD- und Apache-2.0-Lizenzen). Ihre Lizenztexte gehören zu jeder Kopie der App.</source>
        <translation>O app usa bibliotecas de código aberto (licenças LGPL, MIT, BSD e Apache 2.0). Os textos das licenças acompanham toda cópia do app.</translation>
    </message>
    <message>
        <source>Die App nutzt Open-Source-Bibliotheken (MIT- und Apache-2.0-Lizenz). Ihre Lizenztexte gehören zu jeder Kopie der App.</source>
        <translation>O app usa bibliotecas de código aberto (licenças MIT e Apache 2.0). Os textos dessas licenças acompanham cada cópia do app.</translation>
    </message>
    <message>
        <source>Die Bridge, in die der Port eingefügt wird. Meist &quot;bridge&quot;.</source>
        <translation>A bridge à qual a porta será adicionada. Geralmente &quot;bridge&quot;.</translation>
    </message>
    <message>
        <source>Die Datei ist nicht mehr vorhanden.</source>
        <translation>O arquivo não existe mais.</translation>
    </message>
    <message>
        <source>Die Datei wird in den Papierkorb verschoben.</source>
        <translation>O arquivo será movido para a lixeira.</translation>
    </message>
    <message>
        <source>Die Dude-Datenbank wächst mit jedem überwachten Gerät und schreibt laufend. Auf Routern mit kleinem Flash (z.B. hEX, 16 MB) den Datenordner auf einen USB-Stick oder eine SD-Karte legen.</source>
        <translation>O banco de dados do Dude cresce a cada dispositivo monitorado e grava continuamente. Em roteadores com pouca memória flash (p. ex. hEX, 16 MB), coloque a pasta de dados em um pen drive USB ou em um cartão SD.</translation>
    </message>
    <message>
        <source>Die Einrichtung ist abgeschlossen. Als Nächstes verbindest du dich im Tab &quot;Verbinden&quot; mit deinem Router.</source>
        <translation>A configuração inicial está concluída. Agora, conecte-se ao seu roteador na aba &quot;Conectar&quot;.</translation>
    </message>
    <message>
        <source>Die Grenze aus &quot;Limits&quot;.</source>
        <translation>O limite definido em &quot;Limites&quot;.</translation>
    </message>
    <message>
        <source>Die Gruppen default und default-anonymous legt RouterOS selbst an. Für Hotspot und VPN reicht default.</source>
        <translation>Os grupos default e default-anonymous são criados pelo próprio RouterOS. Para Hotspot e VPN, default basta.</translation>
    </message>
    <message>
        <source>Die Liste füllt der Dude-Client (Netz durchsuchen, Gerät hinzufügen). Nur zum Ansehen.</source>
        <translation>A lista é preenchida pelo cliente Dude (varrer a rede, adicionar dispositivo). Somente para visualização.</translation>
    </message>
    <message>
        <source>Die Liste füllt der Dude-Client. Nur zum Ansehen.</source>
        <translation>A lista é preenchida pelo cliente Dude. Somente para visualização.</translation>
    </message>
    <message>
        <source>Die Messung am Router nutzt eine einzelne Verbindung und die CPU des Routers; auf schwachen Routern liegt sie unter der echten Leitung.</source>
        <translation>A medição no roteador usa uma única conexão e a CPU do roteador; em roteadores fracos, ela fica abaixo da velocidade real da linha.</translation>
    </message>
    <message>
        <source>Die Regel, die Zugriffe aus dem Internet auf den Router blockiert, trennt diese Verbindung beim Anwenden. Verbinde dich besser über einen LAN-Anschluss.</source>
        <translation>A regra que bloqueia o acesso da internet ao roteador corta esta conexão ao ser aplicada. É melhor conectar por uma porta LAN.</translation>
    </message>
    <message>
        <source>Die SSH-Verbindung zum Router wurde unterbrochen.</source>
        <translation>A conexão SSH com o roteador foi interrompida.</translation>
    </message>
    <message>
        <source>Die Server-Liste selbst liegt in einem eigenen Menü (&quot;NTP-Zeitserver-Liste&quot;) — hier nur Ein/Aus und Modus.</source>
        <translation>A lista de servidores fica em um menu próprio (&quot;Lista de servidores de horário NTP&quot;) — aqui há só liga/desliga e modo.</translation>
    </message>
    <message>
        <source>Die Sicherung ist keine gültige UTF-8-Textdatei.</source>
        <translation>O backup não é um arquivo de texto UTF-8 válido.</translation>
    </message>
    <message>
        <source>Die Sicherung konnte nicht verschlüsselt werden.</source>
        <translation>Não foi possível criptografar o backup.</translation>
    </message>
    <message>
        <source>Die Sicherung wurde erfolgreich erstellt.</source>
        <translation>O backup foi criado com sucesso.</translation>
    </message>
    <message>
        <source>Die Sprache gilt sofort für die ganze App, auch für den Menüeintrag &quot;Einstellungen…&quot;.</source>
        <translation>O idioma vale imediatamente para o app inteiro, inclusive para o item de menu &quot;Ajustes…&quot;.</translation>
    </message>
    <message>
        <source>Die TLS-Verbindung konnte nicht aufgebaut werden.</source>
        <translation>Não foi possível estabelecer a conexão TLS.</translation>
    </message>
    <message>
        <source>Die Testumgebung hat kein Terminal: Sie spielt einen Router nur nach und hat keine Befehlszeile. Das Terminal gibt es mit einem echten Router.</source>
        <translation>O ambiente de teste não tem terminal: ele apenas simula um roteador e não tem linha de comando. O terminal existe com um roteador real.</translation>
    </message>
    <message>
        <source>Die Verbindung gilt inzwischen einem anderen Router; die Änderung wurde nicht fortgesetzt.</source>
        <translation>A conexão agora pertence a outro roteador; a alteração não foi continuada.</translation>
    </message>
    <message>
        <source>Die Zeitserver, die der Client abfragt.</source>
        <translation>Os servidores de horário que o cliente consulta.</translation>
    </message>
    <message>
        <source>Die Zugangsdaten, mit denen sich Gäste und Geräte anmelden.</source>
        <translation>Os dados de acesso com os quais convidados e dispositivos fazem login.</translation>
    </message>
    <message>
        <source>Die angezeigten Messungen werden aus dem Verlauf entfernt. Die Messungen anderer Router bleiben erhalten.</source>
        <translation>As medições exibidas são removidas do histórico. As medições de outros roteadores são mantidas.</translation>
    </message>
    <message>
        <source>Die beiden Passwörter stimmen nicht überein.</source>
        <translation>As duas senhas não coincidem.</translation>
    </message>
    <message>
        <source>Die feste IP-Adresse, die dir dein Anbieter zugewiesen hat, inklusive Netzmaske (die Zahl nach dem /, z.B. /24).</source>
        <translation>O endereço IP fixo que o seu provedor atribuiu a você, incluindo a máscara de rede (o número depois da /, p. ex. /24).</translation>
    </message>
    <message>
        <source>Die feste Zuweisung für</source>
        <translation>A atribuição estática de</translation>
    </message>
    <message>
        <source>Die zuletzt empfangenen Nachrichten aller Abos.</source>
        <translation>As mensagens recebidas mais recentemente, de todas as assinaturas.</translation>
    </message>
    <message>
        <source>Dienst</source>
        <translation>Serviço</translation>
    </message>
    <message>
        <source>Dienst inaktiv schalten, ohne den Eintrag zu löschen.</source>
        <translation>Desativa o serviço sem excluir a entrada.</translation>
    </message>
    <message>
        <source>Dienste</source>
        <translation>Serviços</translation>
    </message>
    <message>
        <source>Dies löscht ALLE aktuellen Einstellungen restlos (auch die Werks-Grundkonfiguration, nicht nur deine eigenen Änderungen) und ersetzt sie durch den Inhalt der Sicherung. Der Router startet neu, diese App verliert danach die Verbindung.</source>
        <translation>Isso apaga TODAS as configurações atuais por completo (inclusive a configuração básica de fábrica, não só as suas próprias alterações) e as substitui pelo conteúdo do backup. O roteador reinicia, e este app perde a conexão depois.</translation>
    </message>
    <message>
        <source>Diese App hat den .set-Pfad für den neuen Treiber noch nie gegen echte Hardware getestet — nach dem Anwenden unbedingt prüfen.</source>
        <translation>Este app nunca testou o caminho .set do novo driver em hardware real — depois de aplicar, confira sem falta.</translation>
    </message>
    <message>
        <source>Diese DHCP-Komponente (Server, Pool oder Netzwerk-Optionen) gehört zu diesem Interface bzw. dieser Adresse.</source>
        <translation>Este componente DHCP (servidor, pool ou opções de rede) pertence a esta interface ou a este endereço.</translation>
    </message>
    <message>
        <source>Diese Firewall- oder NAT-Regel bezieht sich auf dieses Interface (als Eingang oder Ausgang).</source>
        <translation>Esta regra de firewall ou de NAT se refere a esta interface (como entrada ou saída).</translation>
    </message>
    <message>
        <source>Diese Interfaces existieren bereits ab Werk (ein WLAN-Chip = ein Interface) — hier werden sie nur konfiguriert, nicht neu angelegt. Ein Sicherheitsprofil (siehe &quot;WLAN-Sicherheitsprofile&quot;) muss vorher angelegt sein.</source>
        <translation>Estas interfaces já existem de fábrica (um chip Wi-Fi = uma interface) — aqui elas são apenas configuradas, não criadas. Um perfil de segurança (veja &quot;Perfis de segurança Wi-Fi&quot;) precisa ter sido criado antes.</translation>
    </message>
    <message>
        <source>Diese Netzwerke werden vom Datenverkehr aller anderen konfigurierten Netzwerke abgeschottet, sobald der Firewall-Grundschutz aktiv ist.</source>
        <translation>Estas redes ficam isoladas do tráfego de todas as outras redes configuradas assim que a proteção básica de firewall estiver ativa.</translation>
    </message>
    <message>
        <source>Diese Regel prüft, ob eine Adresse in dieser Adress-Liste steht.</source>
        <translation>Esta regra verifica se um endereço está nesta lista de endereços.</translation>
    </message>
    <message>
        <source>Diese Route führt über dieses Interface bzw. dieses Gateway.</source>
        <translation>Esta rota passa por esta interface ou por este gateway.</translation>
    </message>
    <message>
        <source>Diese Seite folgt in einer späteren Version.</source>
        <translation>Esta página virá em uma versão futura.</translation>
    </message>
    <message>
        <source>Diese Sicherung auf den verbundenen Router zurückspielen — nur für exakt dasselbe Routermodell.</source>
        <translation>Restaurar este backup no roteador conectado — somente para exatamente o mesmo modelo de roteador.</translation>
    </message>
    <message>
        <source>Diese Sicherung ist verschlüsselt. Bitte in den Einstellungen das Backup-Passwort eintragen, mit dem sie erstellt wurde.</source>
        <translation>Este backup está criptografado. Informe nos Ajustes a senha de backup com a qual ele foi criado.</translation>
    </message>
    <message>
        <source>Diese Sicherung stammt von einem</source>
        <translation>Este backup vem de um</translation>
    </message>
    <message>
        <source>Diese VLAN-ID hat schon ein anderes Netzwerk. Jedes VLAN braucht eine eigene ID.</source>
        <translation>Outra rede já tem este ID de VLAN. Cada VLAN precisa de um ID próprio.</translation>
    </message>
    <message>
        <source>Diese Zugangsdaten bekommst du von deinem Internetanbieter (z.B. Telekom, Vodafone).</source>
        <translation>Você recebe esses dados de acesso do seu provedor de internet (p. ex. Vivo, Claro).</translation>
    </message>
    <message>
        <source>Diese Änderungen warten auf dem Router auf den nächsten Neustart, zum Beispiel aus WinBox oder einem abgebrochenen Lauf. Sie werden beim nächsten &quot;Anwenden&quot; mit ausgeführt.</source>
        <translation>Estas alterações aguardam no roteador a próxima reinicialização; vêm, por exemplo, do WinBox ou de uma execução interrompida. Elas serão executadas junto no próximo &quot;Aplicar&quot;.</translation>
    </message>
    <message>
        <source>Diesem Interface ist diese IP-Adresse zugewiesen.</source>
        <translation>Este endereço IP está atribuído a esta interface.</translation>
    </message>
    <message>
        <source>Diesen Bereich gibt es auf deinem Router nicht. Meist fehlt ein RouterOS-Paket (z.B. hotspot): &quot;/system package print&quot; zeigt verfügbare, nicht installierte Pakete mit Flag A.</source>
        <translation>Esta seção não existe no seu roteador. Geralmente falta um pacote do RouterOS (p. ex. hotspot): &quot;/system package print&quot; mostra os pacotes disponíveis e não instalados com a flag A.</translation>
    </message>
    <message>
        <source>Diesen Eintrag gibt es auf dem Router nicht mehr. Aktualisiere die Übersicht.</source>
        <translation>Esta entrada já não existe no roteador. Atualize a topologia.</translation>
    </message>
    <message>
        <source>Diesen Server deaktivieren, ohne ihn zu löschen.</source>
        <translation>Desativar este servidor sem excluí-lo.</translation>
    </message>
    <message>
        <source>Dieser Computer ist über diesen Port mit dem Router verbunden. Wird der Port aus der Bridge gelöst, bricht die Verbindung ab, und der Router ist nur noch über einen anderen Port erreichbar.</source>
        <translation>Este computador está conectado ao roteador por esta porta. Quando a porta sair da bridge, a conexão cai e o roteador só poderá ser acessado por outra porta.</translation>
    </message>
    <message>
        <source>Dieser WireGuard-VPN-Tunnel läuft über dieses Interface.</source>
        <translation>Este túnel VPN WireGuard passa por esta interface.</translation>
    </message>
    <message>
        <source>Dieser physische Port ist Mitglied dieser Bridge — Geräte an diesem Port verhalten sich, als hingen sie am selben Kabel wie alle anderen Bridge-Ports.</source>
        <translation>Esta porta física é membro desta bridge — os dispositivos nesta porta se comportam como se estivessem no mesmo cabo que todas as outras portas da bridge.</translation>
    </message>
    <message>
        <source>Distanz</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Download und Upload zusammen.</source>
        <translation>Download e upload somados.</translation>
    </message>
    <message>
        <source>Download-Menge</source>
        <translation>Volume de download</translation>
    </message>
    <message>
        <source>Du bekommst</source>
        <translation>Você recebe</translation>
    </message>
    <message>
        <source>Dunkel</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Dynamisch</source>
        <translation>Dinâmico</translation>
    </message>
    <message>
        <source>Dynamisches Innennetz-Routing-Protokoll — tauscht Routen automatisch mit anderen OSPF-Routern aus.</source>
        <translation>Protocolo de roteamento dinâmico para redes internas — troca rotas automaticamente com outros roteadores OSPF.</translation>
    </message>
    <message>
        <source>E-Mail-Versand</source>
        <translation>Envio de e-mail</translation>
    </message>
    <message>
        <source>Eigener Menüpfad</source>
        <translation>Caminho de menu personalizado</translation>
    </message>
    <message>
        <source>Eigener Menüpfad — generischer Zugriff ohne kuratierte Felder.</source>
        <translation>Caminho de menu próprio — acesso genérico sem campos selecionados.</translation>
    </message>
    <message>
        <source>Ein Abo empfängt alle Nachrichten auf einem Topic. Ein neues Abo greift erst, wenn der Broker neu verbunden wird (unter &quot;MQTT-Broker&quot; Trennen und Verbinden). Die letzten Nachrichten stehen unter &quot;MQTT: empfangene Nachrichten&quot;. Optional startet jede Nachricht ein Skript, das sie in $msgTopic und $msgData bekommt.</source>
        <translation>Uma assinatura recebe todas as mensagens de um tópico. Uma nova assinatura só passa a valer quando o broker é reconectado (em &quot;Brokers MQTT&quot;, Desconectar e Conectar). As últimas mensagens ficam em &quot;MQTT: mensagens recebidas&quot;. Opcionalmente, cada mensagem inicia um script, que a recebe em $msgTopic e $msgData.</translation>
    </message>
    <message>
        <source>Ein Benutzer meldet sich mit Name und Passwort am Hotspot oder per VPN an. Mit &quot;Profile verwenden&quot; in den Einstellungen braucht er zusätzlich ein Profil (unter &quot;Benutzer-Profile&quot; zuweisen).</source>
        <translation>Um usuário faz login com nome e senha no Hotspot ou via VPN. Com &quot;Usar perfis&quot; ativado nas configurações, ele precisa também de um perfil (atribuído em &quot;Perfis de usuário&quot;).</translation>
    </message>
    <message>
        <source>Ein Interface (z.B. der WAN-Port, etwa ether1) oder der Name eines anderen Queue-Baum-Eintrags.</source>
        <translation>Uma interface (p. ex. a porta WAN, como ether1) ou o nome de outra entrada da árvore de filas.</translation>
    </message>
    <message>
        <source>Ein Limit wirkt erst, wenn es unter &quot;Profil-Limits&quot; einem Profil zugeordnet ist. Leer = keine Grenze.</source>
        <translation>Um limite só tem efeito quando está associado a um perfil em &quot;Limites de perfil&quot;. Vazio = sem limite.</translation>
    </message>
    <message>
        <source>Ein Menüpfad beginnt mit / und besteht aus Wörtern aus Kleinbuchstaben, Ziffern und -, z.B. /interface wireguard.</source>
        <translation>Um caminho de menu começa com / e consiste em palavras de letras minúsculas, dígitos e -, p.ex. /interface wireguard.</translation>
    </message>
    <message>
        <source>Ein Name zur Wiedererkennung, z.B. &quot;Gäste&quot; oder &quot;Smart Home&quot;.</source>
        <translation>Um nome para identificação, p. ex. &quot;Convidados&quot; ou &quot;Casa inteligente&quot;.</translation>
    </message>
    <message>
        <source>Ein Profil bündelt Laufzeit und Limits. Es wirkt nur, wenn in den Einstellungen &quot;Profile verwenden&quot; an ist. Welche Limits zu einem Profil gehören, legt &quot;Profil-Limits&quot; fest.</source>
        <translation>Um perfil reúne validade e limites. Ele só tem efeito se &quot;Usar perfis&quot; estiver ativado nas configurações. Quais limites pertencem a um perfil é definido em &quot;Limites de perfil&quot;.</translation>
    </message>
    <message>
        <source>Ein Profil kann mehrere Limits haben, z.B. tagsüber langsam und nachts schnell.</source>
        <translation>Um perfil pode ter vários limites, p. ex. lento durante o dia e rápido à noite.</translation>
    </message>
    <message>
        <source>Ein Profil wird angelegt und dann bei einem WLAN-Interface als &quot;security-profile&quot; eingetragen.</source>
        <translation>Um perfil é criado e depois informado em uma interface Wi-Fi como &quot;security-profile&quot;.</translation>
    </message>
    <message>
        <source>Ein Server-Profil kann von mehreren Hotspot-Servern genutzt werden. Das Profil &quot;default&quot; legt RouterOS selbst an. Eine eigene Anmeldeseite lädt man beim Bearbeiten eines Profils unten mit &quot;Login-Seite hochladen&quot; hoch.</source>
        <translation>Um perfil de servidor pode ser usado por vários servidores Hotspot. O perfil &quot;default&quot; é criado pelo próprio RouterOS. Para usar uma página de login própria, envie-a ao editar um perfil, embaixo, com &quot;Enviar página de login&quot;.</translation>
    </message>
    <message>
        <source>Ein VLAN ist ein zusätzliches Netzwerk mit eigenem Adressbereich — z.B. für Gäste oder smarte Geräte. Ob es vom Hauptnetzwerk abgeschottet ist, legst du unten pro Netzwerk über &quot;Von anderen Netzwerken isolieren&quot; fest. Wenn du unsicher bist, ob du das brauchst, überspring diesen Schritt einfach.</source>
        <translation>Uma VLAN é uma rede adicional com faixa de endereços própria — p. ex. para convidados ou dispositivos inteligentes. Se ela fica separada da rede principal, você define abaixo, para cada rede, em &quot;Isolar de outras redes&quot;. Se não tiver certeza de que precisa disso, simplesmente pule esta etapa.</translation>
    </message>
    <message>
        <source>Ein WireGuard-Interface allein stellt noch keine Verbindung her — dazu gehören Gegenstellen (siehe &quot;WireGuard-Peers&quot;) mit öffentlichem Schlüssel und erlaubten Adressen.</source>
        <translation>Uma interface WireGuard sozinha ainda não estabelece conexão nenhuma — para isso são necessários peers (veja &quot;Peers WireGuard&quot;) com chave pública e endereços permitidos.</translation>
    </message>
    <message>
        <source>Ein eigenes logisches Netzwerk auf demselben Kabel, unterschieden durch eine VLAN-Kennung im Ethernet-Rahmen.</source>
        <translation>Uma rede lógica própria no mesmo cabo, diferenciada por uma identificação de VLAN no quadro Ethernet.</translation>
    </message>
    <message>
        <source>Ein eingeschalteter Client gibt dem ACS praktisch vollen Zugriff auf den Router. Nur einen Server eintragen, dem du vertraust, und nur per https mit Zertifikatsprüfung.</source>
        <translation>Um cliente ativado dá ao ACS acesso praticamente total ao roteador. Cadastre somente um servidor em que você confia, e somente via https com verificação de certificado.</translation>
    </message>
    <message>
        <source>Ein einzelner, geräteweiter Satz Einstellungen — kein Menü mit mehreren Einträgen.</source>
        <translation>Um único conjunto de configurações para o dispositivo inteiro — não é um menu com várias entradas.</translation>
    </message>
    <message>
        <source>Ein einzelnes Server-weites An/Aus mit gemeinsamen Verschlüsselungs-Einstellungen — Benutzer selbst kommen von &quot;PPP-Benutzer&quot;.</source>
        <translation>Uma única chave liga/desliga para todo o servidor, com configurações de criptografia comuns — os próprios usuários vêm de &quot;Usuários PPP&quot;.</translation>
    </message>
    <message>
        <source>Ein fehlerhaftes geplantes Skript kann unbeaufsichtigt wiederholt Änderungen vornehmen — vor dem Einplanen einmal manuell testen.</source>
        <translation>Um script agendado com erro pode fazer alterações repetidamente sem supervisão — teste-o uma vez manualmente antes de agendá-lo.</translation>
    </message>
    <message>
        <source>Ein in die App eingebauter, simulierter hAP lite zum Ausprobieren ohne eigenen Router. Erscheint im Tab &quot;Verbinden&quot;. Änderungen bleiben nur bis zum Beenden der App erhalten, am echten Netzwerk ändert sich nichts.</source>
        <translation>Um hAP lite simulado, integrado ao app, para experimentar sem ter um roteador próprio. Aparece na aba &quot;Conectar&quot;. As alterações só duram até o app ser fechado; nada muda na rede real.</translation>
    </message>
    <message>
        <source>Ein kurzes oder geratenes Geheimnis lässt fremde Geräte Anmeldungen prüfen. Lang und zufällig wählen.</source>
        <translation>Um segredo curto ou fácil de adivinhar permite que dispositivos estranhos verifiquem logins. Escolha um longo e aleatório.</translation>
    </message>
    <message>
        <source>Ein markiertes Netzwerk (Interface) wird von jedem anderen hier gelisteten Netzwerk getrennt (beide Richtungen). Die WAN-Schnittstelle (Internetzugang) wird nie mit isoliert und erscheint deshalb nicht in der Liste.</source>
        <translation>Uma rede (interface) marcada é separada de todas as outras redes listadas aqui (nos dois sentidos). A interface WAN (acesso à internet) nunca é isolada junto e, por isso, não aparece na lista.</translation>
    </message>
    <message>
        <source>Ein oder mehrere Server, kommagetrennt, z.B. 1.1.1.1,8.8.8.8.</source>
        <translation>Um ou mais servidores, separados por vírgula, p. ex. 1.1.1.1,8.8.8.8.</translation>
    </message>
    <message>
        <source>Ein simulierter hAP lite in der App, zum Ausprobieren ohne eigenen Router. Änderungen bleiben nur bis zum Beenden der App erhalten.</source>
        <translation>Um hAP lite simulado no app, para experimentar sem ter um roteador próprio. As alterações só duram até o app ser fechado.</translation>
    </message>
    <message>
        <source>Eindeutige Kennung, 2–4094, z.B. 20.</source>
        <translation>Identificação única, 2–4094, p. ex. 20.</translation>
    </message>
    <message>
        <source>Eindeutiger Name, unter dem der Broker den Router kennt. Leer = RouterOS wählt einen.</source>
        <translation>Nome único pelo qual o broker conhece o roteador. Vazio = o RouterOS escolhe um.</translation>
    </message>
    <message>
        <source>Eine Markierung ohne etwas, das sie auswertet (z.B. keine passende Queue), hat keinerlei sichtbaren Effekt — das ist der häufigste Verwirrungspunkt bei Mangle.</source>
        <translation>Uma marcação sem nada que a avalie (p. ex. nenhuma fila correspondente) não tem nenhum efeito visível — esse é o motivo de confusão mais comum no Mangle.</translation>
    </message>
    <message>
        <source>Eine dstnat-Regel (Portweiterleitung) macht ein internes Gerät direkt aus dem Internet erreichbar — nur für Dienste einrichten, die das wirklich sein sollen, und danach den entsprechenden Port in der Filter-Tabelle nicht blockieren.</source>
        <translation>Uma regra dstnat (redirecionamento de portas) torna um dispositivo interno acessível diretamente pela internet — configure-a somente para serviços que realmente devam ser acessíveis e, depois, não bloqueie a porta correspondente na tabela de filtro.</translation>
    </message>
    <message>
        <source>Eine eindeutige Nummer zur technischen Unterscheidung dieses Netzwerks. Muss nur innerhalb deines Routers einmalig sein.</source>
        <translation>Um número único para diferenciar tecnicamente esta rede. Só precisa ser único dentro do seu roteador.</translation>
    </message>
    <message>
        <source>Einfach</source>
        <translation>Simples</translation>
    </message>
    <message>
        <source>Einfache Bandbreiten-Begrenzung</source>
        <translation>Limitação de banda simples</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Einführung</source>
        <translation>Introdução</translation>
    </message>
    <message>
        <source>Einführung erneut starten</source>
        <translation>Iniciar a introdução novamente</translation>
    </message>
    <message>
        <source>Eingaben verwerfen?</source>
        <translation>Descartar o que foi digitado?</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Eingangs-Interface</source>
        <translation>Interface de entrada</translation>
    </message>
    <message>
        <source>Eingeschaltet</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Einrichten</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Einrichten abbrechen?</source>
        <translation>Cancelar a configuração?</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Einstellungen, die zu einem entfernten Paket gehören, können dabei verloren gehen. Die Sicherung enthält sie.</source>
        <translation>Configurações que pertencem a um pacote removido podem se perder nesse processo. O backup as contém.</translation>
    </message>
    <message>
        <source>Eintrag beim Router bestätigt</source>
        <translation>Entrada confirmada pelo roteador</translation>
    </message>
    <message>
        <source>Eintrag beim Router entfernt</source>
        <translation>Entrada removida no roteador</translation>
    </message>
    <message>
        <source>Eintrag inaktiv schalten, ohne ihn zu löschen.</source>
        <translation>Desativa a entrada sem excluí-la.</translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation>Excluir entrada</translation>
    </message>
    <message>
        <source>Eintrag vorübergehend abschalten.</source>
        <translation>Desativa a entrada temporariamente.</translation>
    </message>
    <message>
        <source>Eintrag wirklich löschen?</source>
        <translation>Excluir mesmo esta entrada?</translation>
    </message>
    <message>
        <source>Einträge</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Einwahl inaktiv schalten, ohne sie zu löschen.</source>
        <translation>Desativa a discagem sem excluí-la.</translation>
    </message>
    <message>
        <source>Einzel-IP oder Netz mit Präfix, z.B. 192.168.88.0/24. Leer = beliebig.</source>
        <translation>IP único ou rede com prefixo, p. ex. 192.168.88.0/24. Vazio = qualquer.</translation>
    </message>
    <message>
        <source>Einzel-IP oder Netz mit Präfix, z.B. 192.168.88.5 oder 10.0.0.0/24.</source>
        <translation>IP único ou rede com prefixo, p. ex. 192.168.88.5 ou 10.0.0.0/24.</translation>
    </message>
    <message>
        <source>Einzel-IP oder Netz mit Präfix, z.B. 192.168.88.5 oder 192.168.88.0/24. Leer = beliebig.</source>
        <translation>IP único ou rede com prefixo, p. ex. 192.168.88.5 ou 192.168.88.0/24. Vazio = qualquer.</translation>
    </message>
    <message>
        <source>Einzelwert, z.B. 20M.</source>
        <translation>Valor único, p. ex. 20M.</translation>
    </message>
    <message>
        <source>Ende des Zeitfensters, z.B. 18:00:00.</source>
        <translation>Fim da janela de tempo, p. ex. 18:00:00.</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Entfernen und einfügen</source>
        <translation>Remover e adicionar</translation>
    </message>
    <message>
        <source>Entfernen:</source>
        <translation>Remover:</translation>
    </message>
    <message>
        <source>Entscheidet, ob Pakete durchgelassen (accept), verworfen (drop/reject) oder weiter geprüft werden.</source>
        <translation>Decide se os pacotes passam (accept), são descartados (drop/reject) ou continuam sendo verificados.</translation>
    </message>
    <message>
        <source>Entspricht dem Flaggen-Menü in der Toolbar — beide steuern dieselbe Einstellung.</source>
        <translation>Corresponde ao menu de bandeiras na barra de ferramentas — ambos controlam a mesma configuração.</translation>
    </message>
    <message>
        <source>Ergebnis geprüft</source>
        <translation>Resultado verificado</translation>
    </message>
    <message>
        <source>Erklärung:</source>
        <translation>Explicação:</translation>
    </message>
    <message>
        <source>Erlaubt von</source>
        <translation>Permitido a partir de</translation>
    </message>
    <message>
        <source>Erlaubte Adressen</source>
        <translation>Endereços permitidos</translation>
    </message>
    <message>
        <source>Erlaubte Funktionscodes</source>
        <translation>Códigos de função permitidos</translation>
    </message>
    <message>
        <source>Erneut messen</source>
        <translation>Medir novamente</translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation>Verificar novamente</translation>
    </message>
    <message>
        <source>Erscheinungsbild</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Ersetzt eine feste/DHCP-WAN-Adresse durch eine PPPoE-Einwahl beim Provider.</source>
        <translation>Substitui um endereço WAN fixo/por DHCP por uma discagem PPPoE no provedor.</translation>
    </message>
    <message>
        <source>Erst danach ist der Port Teil des Bridge-Netzwerks.</source>
        <translation>Só então a porta passa a fazer parte da rede da bridge.</translation>
    </message>
    <message>
        <source>Erst die Zuweisung gibt einem Benutzer Laufzeit und Limits. Der Zustand zeigt, ob das Profil läuft oder verbraucht ist.</source>
        <translation>Só a atribuição dá a um usuário validade e limites. O estado mostra se o perfil está em uso ou esgotado.</translation>
    </message>
    <message>
        <source>Erst hier das Interface anlegen (mit Listen-Port), danach unter WireGuard-Peers die Gegenstellen eintragen. Der private Schlüssel wird beim Anlegen automatisch erzeugt, falls nicht angegeben.</source>
        <translation>Primeiro crie aqui a interface (com a porta de escuta); depois, em Peers WireGuard, cadastre os peers. Se não for informada, a chave privada é gerada automaticamente ao criar a interface.</translation>
    </message>
    <message>
        <source>Erstelle Sicherung…</source>
        <translation>Criando backup…</translation>
    </message>
    <message>
        <source>Erstelle eine Sicherung, bevor du Änderungen am Router vornimmst.</source>
        <translation>Crie um backup antes de fazer alterações no roteador.</translation>
    </message>
    <message>
        <source>Erstellt ein zusätzliches Netzwerk mit eigenem Adressbereich und eigenem DHCP-Server.</source>
        <translation>Cria uma rede adicional com faixa de endereços e servidor DHCP próprios.</translation>
    </message>
    <message>
        <source>Erweiterte, hierarchische Bandbreiten-Steuerung basierend auf Mangle-Markierungen.</source>
        <translation>Controle de banda avançado e hierárquico, baseado em marcações Mangle.</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Ethernet- und WLAN-Ports, die in keiner Bridge sind. Der Internet-Port (WAN) wird nicht angeboten.</source>
        <translation>Portas Ethernet e Wi-Fi que não estão em nenhuma bridge. A porta de internet (WAN) não é oferecida.</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Especialista</translation>
    </message>
    <message>
        <source>Experten-Funktionen aktivieren</source>
        <translation>Ativar funções de especialista</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Falls die Wiederherstellung fehlschlägt, bleibt der Router leer stehen, nicht auf Werkseinstellungen zurückgefallen.</source>
        <translation>Se a restauração falhar, o roteador fica vazio, e não volta às configurações de fábrica.</translation>
    </message>
    <message>
        <source>Falsche Systemzeit kann Zertifikatsprüfungen (HTTPS/REST) und Log-Zeitstempel durcheinanderbringen.</source>
        <translation>Uma hora do sistema errada pode atrapalhar verificações de certificado (HTTPS/REST) e os horários registrados no log.</translation>
    </message>
    <message>
        <source>Falsches Routermodell</source>
        <translation>Modelo de roteador errado</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Esquema de cores</translation>
    </message>
    <message>
        <source>Fasst mehrere physische Ports zu einem gemeinsamen Layer-2-Netzwerk zusammen.</source>
        <translation>Reúne várias portas físicas em uma rede comum de camada 2.</translation>
    </message>
    <message>
        <source>Fast immer &quot;unicast&quot; (direkte Anfrage an feste Server).</source>
        <translation>Quase sempre &quot;unicast&quot; (consulta direta a servidores fixos).</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Fehlgeschlagen bei:</source>
        <translation>Falhou em:</translation>
    </message>
    <message>
        <source>Fehlkonfiguriertes OSPF kann Routen zu bestehenden Netzen überschreiben. Nur mit Netzwerkplan einsetzen.</source>
        <translation>Um OSPF mal configurado pode sobrescrever rotas para redes existentes. Use somente com um plano de rede.</translation>
    </message>
    <message>
        <source>Fernverwaltung durch einen ACS-Server (meist der des Internetanbieters).</source>
        <translation>Administração remota por um servidor ACS (geralmente o do provedor de internet).</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Fest</source>
        <translation>Estático</translation>
    </message>
    <message>
        <source>Feste Adresse der Gegenstelle</source>
        <translation>Endereço fixo do peer</translation>
    </message>
    <message>
        <source>Feste IP für diesen Benutzer (z.B. 10.10.10.2), oder Name eines Adress-Pools.</source>
        <translation>IP fixo para este usuário (p. ex. 10.10.10.2) ou nome de um pool de endereços.</translation>
    </message>
    <message>
        <source>Feste IP zuweisen</source>
        <translation>Atribuir IP estático</translation>
    </message>
    <message>
        <source>Feste IP-Adresse zuweisen?</source>
        <translation>Atribuir endereço IP estático?</translation>
    </message>
    <message>
        <source>Feste Zuweisung entfernen</source>
        <translation>Remover atribuição estática</translation>
    </message>
    <message>
        <source>Feste Zuweisung entfernen?</source>
        <translation>Remover atribuição estática?</translation>
    </message>
    <message>
        <source>Feste, manuell eingetragene Wegewahl zu Netzen, die nicht direkt angeschlossen sind.</source>
        <translation>Caminhos fixos, cadastrados manualmente, para redes que não estão conectadas diretamente.</translation>
    </message>
    <message>
        <source>Filter nach Topic oder Inhalt, z.B. tele/</source>
        <translation>Filtrar por tópico ou conteúdo, p. ex. tele/</translation>
    </message>
    <message>
        <source>Filter-Regeln</source>
        <translation>Regras de filtro</translation>
    </message>
    <message>
        <source>Findet MikroTik-Router in diesem Netzwerk über ihre MAC-Adresse, auch solche ohne passende IP-Adresse.</source>
        <translation>Encontra roteadores MikroTik nesta rede pelo endereço MAC, inclusive os que não têm um endereço IP compatível.</translation>
    </message>
    <message>
        <source>Fingerabdruck:</source>
        <translation>Impressão digital:</translation>
    </message>
    <message>
        <source>Firewall</source>
        <translation>Firewall</translation>
    </message>
    <message>
        <source>Firewall &amp; NAT</source>
        <translation>Firewall e NAT</translation>
    </message>
    <message>
        <source>Firewall (optional)</source>
        <translation>Firewall (opcional)</translation>
    </message>
    <message>
        <source>Firewall-Grundschutz einrichten (empfohlen)</source>
        <translation>Configurar a proteção básica de firewall (recomendado)</translation>
    </message>
    <message>
        <source>Firewall-Grundschutz ist im einfachen Modus immer aktiv.</source>
        <translation>No modo simples, a proteção básica de firewall está sempre ativa.</translation>
    </message>
    <message>
        <source>Firewall/NAT → Interface</source>
        <translation>Firewall/NAT → interface</translation>
    </message>
    <message>
        <source>Firewall: Adress-Listen</source>
        <translation>Firewall: listas de endereços</translation>
    </message>
    <message>
        <source>Firewall: Filter-Regeln</source>
        <translation>Firewall: regras de filtro</translation>
    </message>
    <message>
        <source>Firewall: Mangle (Markierung/QoS-Vorbereitung)</source>
        <translation>Firewall: Mangle (marcação/preparação de QoS)</translation>
    </message>
    <message>
        <source>Firewall: Mangle- und Raw-Regeln</source>
        <translation>Firewall: regras Mangle e Raw</translation>
    </message>
    <message>
        <source>Firewall: NAT (Portweiterleitung etc.)</source>
        <translation>Firewall: NAT (redirecionamento de portas etc.)</translation>
    </message>
    <message>
        <source>Firewall: Raw (vor Connection-Tracking)</source>
        <translation>Firewall: Raw (antes do rastreamento de conexões)</translation>
    </message>
    <message>
        <source>Firmware (aktuell)</source>
        <translation>Firmware (atual)</translation>
    </message>
    <message>
        <source>Firmware (minimal)</source>
        <translation>Firmware (mínimo)</translation>
    </message>
    <message>
        <source>Firmware (verfügbar)</source>
        <translation>Firmware (disponível)</translation>
    </message>
    <message>
        <source>Firmware aktualisieren</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>Firmware aktuell</source>
        <translation>Firmware em dia</translation>
    </message>
    <message>
        <source>Firmware-Aktualisierung fehlgeschlagen</source>
        <translation>Falha na atualização do firmware</translation>
    </message>
    <message>
        <source>Firmware-Typ</source>
        <translation>Tipo de firmware</translation>
    </message>
    <message>
        <source>Firmware-Update verfügbar</source>
        <translation>Atualização de firmware disponível</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Fokus-Ansicht schließen</source>
        <translation>Fechar a visualização em foco</translation>
    </message>
    <message>
        <source>Folgendes wird entfernt, bevor</source>
        <translation>O seguinte será removido antes que</translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. MeinRouter.</source>
        <translation>De livre escolha, p. ex. MeuRoteador.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. admin2.</source>
        <translation>De livre escolha, p. ex. admin2.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. backup-taeglich.</source>
        <translation>De livre escolha, p. ex. backup-diario.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. bond1.</source>
        <translation>De livre escolha, p. ex. bond1.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. bridge-lan.</source>
        <translation>De livre escolha, p. ex. bridge-lan.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. dhcp_lan.</source>
        <translation>De livre escolha, p. ex. dhcp_lan.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. dhcp_pool_lan.</source>
        <translation>De livre escolha, p. ex. dhcp_pool_lan.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. gast-tag.</source>
        <translation>De livre escolha, p. ex. convidado-dia.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. gast.</source>
        <translation>De livre escolha, p. ex. convidado.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. gast1.</source>
        <translation>De livre escolha, p. ex. convidado1.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. heimnetz-wpa2.</source>
        <translation>De livre escolha, p. ex. casa-wpa2.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. homeassistant. Damit wird der Broker beim Senden und Abonnieren ausgewählt.</source>
        <translation>De livre escolha, p. ex. homeassistant. Com ele, o broker é selecionado ao enviar e ao assinar.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. hotspot-gast.</source>
        <translation>De livre escolha, p. ex. hotspot-convidados.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. limit-gast.</source>
        <translation>De livre escolha, p. ex. limite-convidados.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. lokal.</source>
        <translation>De livre escolha, p. ex. local.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. pppoe-wan.</source>
        <translation>De livre escolha, p. ex. pppoe-wan.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. queue-gast.</source>
        <translation>De livre escolha, p. ex. fila-convidados.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. taeglicher-neustart.</source>
        <translation>De livre escolha, p. ex. reinicio-diario.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. usv.</source>
        <translation>De livre escolha, p. ex. nobreak.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. vlan20-gaeste.</source>
        <translation>De livre escolha, p. ex. vlan20-convidados.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. vpn-clients.</source>
        <translation>De livre escolha, p. ex. clientes-vpn.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. wg-heim.</source>
        <translation>De livre escolha, p. ex. wg-casa.</translation>
    </message>
    <message>
        <source>Frei wählbare Notiz.</source>
        <translation>Anotação livre.</translation>
    </message>
    <message>
        <source>Frei wählbarer Name für die Paketmarkierung.</source>
        <translation>Nome de livre escolha para a marcação de pacote.</translation>
    </message>
    <message>
        <source>Frei wählbarer Name, den z.B. eine Queue später wiedererkennt.</source>
        <translation>Nome de livre escolha, que depois é reconhecido, p. ex., por uma fila.</translation>
    </message>
    <message>
        <source>Frei wählbarer Name, wird in anderen Regeln referenziert, z.B. gesperrt.</source>
        <translation>Nome de livre escolha, referenciado em outras regras, p. ex. bloqueados.</translation>
    </message>
    <message>
        <source>Freier Speicher auf dem Router</source>
        <translation>Memória livre no roteador</translation>
    </message>
    <message>
        <source>Freischalten</source>
        <translation>Liberar</translation>
    </message>
    <message>
        <source>Freitext, z.B. für wen der Zugang ist.</source>
        <translation>Texto livre, p. ex. para quem é o acesso.</translation>
    </message>
    <message>
        <source>Freitext.</source>
        <translation>Texto livre.</translation>
    </message>
    <message>
        <source>Fremden Datenverkehr mitzuschneiden ist in Deutschland ohne Rechtsgrundlage strafbar. Nur mit klarer Erlaubnis und nur für den eigenen Verkehr nutzen; pcap-Dateien füllen außerdem schnell den Flash.</source>
        <translation>Interceptar o tráfego de dados de terceiros sem base legal é crime na Alemanha. Use somente com autorização clara e somente para o seu próprio tráfego; além disso, os arquivos pcap enchem a memória flash rapidamente.</translation>
    </message>
    <message>
        <source>Fällt die Restlaufzeit der Batterie darunter, geht der Router in den Ruhezustand, z.B. 5m. never = erst bei Batterie fast leer.</source>
        <translation>Se a autonomia restante da bateria cair abaixo deste valor, o roteador entra em hibernação, p. ex. 5m. never = só quando a bateria estiver quase vazia.</translation>
    </message>
    <message>
        <source>Führe Netzwerk-Test aus…</source>
        <translation>Executando teste de rede…</translation>
    </message>
    <message>
        <source>Führt ein hinterlegtes Skript zu festen Zeiten/Intervallen aus.</source>
        <translation>Executa um script armazenado em horários/intervalos fixos.</translation>
    </message>
    <message>
        <source>Führt nach dem Zurücksetzen ein Skript (.rsc) aus, das schon auf dem Router liegt, statt die Werkskonfiguration zu laden.</source>
        <translation>Executa, após a redefinição, um script (.rsc) que já está no roteador, em vez de carregar a configuração de fábrica.</translation>
    </message>
    <message>
        <source>Für Dienste, die keine Webseiten sind, oder Ziele ohne Hostnamen. Für Webseiten reicht meist &quot;Hotspot: Walled Garden&quot;.</source>
        <translation>Para serviços que não são páginas da web ou para destinos sem nome de host. Para páginas da web, geralmente basta &quot;Hotspot: Walled Garden&quot;.</translation>
    </message>
    <message>
        <source>Für Privat-/Kleinnetz i.d.R. nicht nötig — relevant bei eigenem Provider-unabhängigem Adressraum (Multihoming).</source>
        <translation>Em redes domésticas/pequenas, em geral não é necessário — relevante quando há um espaço de endereços próprio, independente de provedor (multihoming).</translation>
    </message>
    <message>
        <source>Für alles außer &quot;Standard-Internet über eine WAN-Schnittstelle&quot; (das übernimmt bereits die DHCP-Client-/PPPoE-Route automatisch).</source>
        <translation>Para tudo, exceto a &quot;internet padrão por uma interface WAN&quot; (isso a rota do cliente DHCP/PPPoE já faz automaticamente).</translation>
    </message>
    <message>
        <source>Für alles, was oben nicht als eigenes Feld aufgeführt ist — RouterOS-Parametername genau wie in der Dokumentation.</source>
        <translation>Para tudo o que não aparece acima como campo próprio — nome do parâmetro do RouterOS exatamente como na documentação.</translation>
    </message>
    <message>
        <source>Für das Entfernen vormerken. Erst &quot;Anwenden&quot; unten führt es aus.</source>
        <translation>Agendar para remoção. Só &quot;Aplicar&quot;, abaixo, a executa de fato.</translation>
    </message>
    <message>
        <source>Für den eigenen Router: Adresse 127.0.0.1. Das gemeinsame Geheimnis muss genau so auch unter /radius auf dem fragenden Router stehen.</source>
        <translation>Para o próprio roteador: endereço 127.0.0.1. O segredo compartilhado precisa constar exatamente igual também em /radius, no roteador que faz as consultas.</translation>
    </message>
    <message>
        <source>Für die Installation vormerken. Erst &quot;Anwenden&quot; unten führt sie aus.</source>
        <translation>Agendar para instalação. Só &quot;Aplicar&quot;, abaixo, a executa de fato.</translation>
    </message>
    <message>
        <source>Für die üblichen Fälle deckt das bereits der Einrichten-Assistent (LAN-/VLAN-Schritt) ab — hier direkter Zugriff für Sonderfälle.</source>
        <translation>Para os casos habituais, o assistente de configuração (etapa LAN/VLAN) já cobre isso — aqui há acesso direto para casos especiais.</translation>
    </message>
    <message>
        <source>Für dieses Netz gelten die folgenden Optionen — die Netzadresse mit Präfix, z.B. 192.168.88.0/24.</source>
        <translation>As opções a seguir valem para esta rede — o endereço de rede com prefixo, p. ex. 192.168.88.0/24.</translation>
    </message>
    <message>
        <source>Für welche Einwahl-Art dieser Benutzer gilt.</source>
        <translation>Para qual tipo de conexão este usuário vale.</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Gateway (z.B. 203.0.113.1)</source>
        <translation>Gateway (p. ex. 203.0.113.1)</translation>
    </message>
    <message>
        <source>Gateway/DNS/Optionen, die ein DHCP-Server an seine Klienten verteilt.</source>
        <translation>Gateway/DNS/opções que um servidor DHCP distribui aos seus clientes.</translation>
    </message>
    <message>
        <source>Gebuchte Geschwindigkeit laut Vertrag, für den Vergleich. Wird pro Router gespeichert.</source>
        <translation>Velocidade contratada no seu plano, para a comparação. É salva para cada roteador.</translation>
    </message>
    <message>
        <source>Gebündelte Ports</source>
        <translation>Portas agregadas</translation>
    </message>
    <message>
        <source>Gefahrenzone</source>
        <translation>Zona de perigo</translation>
    </message>
    <message>
        <source>Gegenstellen (Clients/andere Router) eines WireGuard-Tunnels.</source>
        <translation>Peers (clientes/outros roteadores) de um túnel WireGuard.</translation>
    </message>
    <message>
        <source>Gegenstück zu &quot;User Manager: Router&quot;: Hier trägt der fragende Router den Server ein. Für User Manager auf demselben Router: Adresse 127.0.0.1, gleiches Geheimnis, Dienst z.B. hotspot. Danach im Hotspot-Profil &quot;RADIUS verwenden&quot; einschalten.</source>
        <translation>Contrapartida de &quot;User Manager: roteadores&quot;: aqui o roteador que faz as consultas cadastra o servidor. Para o User Manager no mesmo roteador: endereço 127.0.0.1, o mesmo segredo, serviço p. ex. hotspot. Depois, ative &quot;Usar RADIUS&quot; no perfil do Hotspot.</translation>
    </message>
    <message>
        <source>Geheim halten. Leer lassen, damit RouterOS automatisch einen erzeugt.</source>
        <translation>Mantenha em segredo. Deixe vazio para que o RouterOS gere uma automaticamente.</translation>
    </message>
    <message>
        <source>Gemeinsame Felder, die für jedes Interface gelten, unabhängig vom Typ (Ethernet, Bridge, WLAN, WireGuard, VLAN, ...).</source>
        <translation>Campos comuns que valem para toda interface, independentemente do tipo (Ethernet, bridge, Wi-Fi, WireGuard, VLAN, ...).</translation>
    </message>
    <message>
        <source>Gemeinsame Grenzen für Gruppen von Hotspot-Benutzern: Bandbreite, Zeit, Geräte.</source>
        <translation>Limites comuns para grupos de usuários do Hotspot: banda, tempo, dispositivos.</translation>
    </message>
    <message>
        <source>Gemeinsames Geheimnis</source>
        <translation>Segredo compartilhado</translation>
    </message>
    <message>
        <source>Gemessen am Mac</source>
        <translation>Medido no Mac</translation>
    </message>
    <message>
        <source>Gemessen am Router</source>
        <translation>Medido no roteador</translation>
    </message>
    <message>
        <source>Generischer Zugriff ohne kuratierte Felder.</source>
        <translation>Acesso genérico sem campos selecionados.</translation>
    </message>
    <message>
        <source>Geplante Änderungen</source>
        <translation>Alterações planejadas</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Gerät abmelden</source>
        <translation>Fazer logout do dispositivo</translation>
    </message>
    <message>
        <source>Gerät wirklich abmelden?</source>
        <translation>Fazer mesmo o logout do dispositivo?</translation>
    </message>
    <message>
        <source>Geräte an gebrückten Ports verhalten sich, als hingen sie am selben Netzwerk-Kabel. Eine IP-Adresse wird meist auf die Bridge selbst gelegt, nicht auf die einzelnen Ports.</source>
        <translation>Dispositivos em portas de uma mesma bridge se comportam como se estivessem no mesmo cabo de rede. Em geral, o endereço IP fica na própria bridge, e não nas portas individuais.</translation>
    </message>
    <message>
        <source>Geräte je Benutzer</source>
        <translation>Dispositivos por usuário</translation>
    </message>
    <message>
        <source>Geräte, die der Dude-Server überwacht.</source>
        <translation>Dispositivos que o servidor Dude monitora.</translation>
    </message>
    <message>
        <source>Gesamte Online-Zeit, danach ist keine Anmeldung mehr möglich. Leer = unbegrenzt.</source>
        <translation>Tempo online total; depois dele, não é mais possível fazer login. Vazio = ilimitado.</translation>
    </message>
    <message>
        <source>Gesamtes Datenvolumen (Download und Upload), danach ist keine Anmeldung mehr möglich. In MB oder GB, oder eine Vorgabe wählen. Leer = unbegrenzt.</source>
        <translation>Volume total de dados (download e upload); depois dele, não é mais possível fazer login. Em MB ou GB, ou escolha uma predefinição. Vazio = ilimitado.</translation>
    </message>
    <message>
        <source>Geschlossen</source>
        <translation>Fechada</translation>
    </message>
    <message>
        <source>Geschwindigkeit Download</source>
        <translation>Velocidade de download</translation>
    </message>
    <message>
        <source>Geschwindigkeit Upload</source>
        <translation>Velocidade de upload</translation>
    </message>
    <message>
        <source>Gespeichert:</source>
        <translation>Salvo:</translation>
    </message>
    <message>
        <source>Gespeicherte RouterOS-Befehlsfolgen, die manuell oder per Scheduler ausgeführt werden.</source>
        <translation>Sequências de comandos do RouterOS salvas, executadas manualmente ou pelo agendador.</translation>
    </message>
    <message>
        <source>Getrennt vom DHCP-Server selbst, weil dieselben Netzwerk-Optionen für mehrere DHCP-Server gelten können.</source>
        <translation>Separadas do próprio servidor DHCP, porque as mesmas opções de rede podem valer para vários servidores DHCP.</translation>
    </message>
    <message>
        <source>Gib das Backup-Passwort ein, mit dem diese Sicherung erstellt wurde. Es wird nur für diese Wiederherstellung verwendet und nicht gespeichert.</source>
        <translation>Digite a senha de backup com a qual este backup foi criado. Ela é usada apenas nesta restauração e não é armazenada.</translation>
    </message>
    <message>
        <source>Gib das Passwort zur Bestätigung ein zweites Mal ein.</source>
        <translation>Digite a senha uma segunda vez para confirmá-la.</translation>
    </message>
    <message>
        <source>Gib die Adresse ohne Port ein. Die App verbindet sich immer über HTTPS (Port 443) oder SSH (Port 22).</source>
        <translation>Digite o endereço sem porta. O app sempre se conecta por HTTPS (porta 443) ou SSH (porta 22).</translation>
    </message>
    <message>
        <source>Gib nur die Adresse des Routers ein, ohne &quot;https://&quot;, zum Beispiel 192.168.88.1.</source>
        <translation>Digite apenas o endereço do roteador, sem &quot;https://&quot;, por exemplo 192.168.88.1.</translation>
    </message>
    <message>
        <source>Gibt einen belegten Port (Ethernet oder WLAN) an eine Bridge zurück, zum Beispiel einen Port, der ein eigenes Netzwerk bekommen hat. Vorher wird alles entfernt, was noch an dem Port hängt (IP-Adresse, DHCP-Server, Isolations-Regeln).</source>
        <translation>Devolve uma porta ocupada (Ethernet ou Wi-Fi) a uma bridge, por exemplo uma porta que recebeu uma rede própria. Antes, é removido tudo o que ainda está ligado à porta (endereço IP, servidor DHCP, regras de isolamento).</translation>
    </message>
    <message>
        <source>Gilt für Webzugriffe (HTTP), geprüft wird der Hostname. Für andere Dienste oder reine IP-Adressen gibt es &quot;Hotspot: Walled Garden (IP)&quot;.</source>
        <translation>Vale para acessos web (HTTP); o que é verificado é o nome do host. Para outros serviços ou endereços IP puros, existe &quot;Hotspot: Walled Garden (IP)&quot;.</translation>
    </message>
    <message>
        <source>Gilt für die Bereiche im Experte-Tab, die Diagrammfarben in der Übersicht und die Status-Farben im LAN-Scanner (Fest/Dynamisch, offener/geschlossener Port). Pastell passt sich hell und dunkel an.</source>
        <translation>Vale para as seções da aba Especialista, as cores do diagrama na Topologia e as cores de status no Scanner de LAN (estático/dinâmico, porta aberta/fechada). Pastel se adapta ao modo claro e ao escuro.</translation>
    </message>
    <message>
        <source>Gleichzeitige Anmeldungen</source>
        <translation>Logins simultâneos</translation>
    </message>
    <message>
        <source>Greift nur, wenn unter &quot;Modbus&quot; die Sicherheitsregeln eingeschaltet sind, und nur für Modbus-TCP. Alles, was keine Regel erlaubt, wird blockiert.</source>
        <translation>Só vale quando as regras de segurança estão ligadas em &quot;Modbus&quot;, e apenas para Modbus TCP. Tudo o que nenhuma regra permitir é bloqueado.</translation>
    </message>
    <message>
        <source>Grenzen für Bandbreite und Zeit, siehe &quot;Hotspot: Benutzer-Profile&quot;.</source>
        <translation>Limites de banda e de tempo; veja &quot;Hotspot: perfis de usuário&quot;.</translation>
    </message>
    <message>
        <source>Grenzen für Datenmenge, Online-Zeit und Geschwindigkeit.</source>
        <translation>Limites de volume de dados, tempo online e velocidade.</translation>
    </message>
    <message>
        <source>Groß</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Grundeinrichtung: Internetverbindung (WAN), ein Heimnetzwerk (LAN) mit DHCP, WLAN und ein fest aktivierter Firewall-Grundschutz.</source>
        <translation>Configuração básica: conexão com a internet (WAN), uma rede doméstica (LAN) com DHCP, Wi-Fi e uma proteção básica de firewall sempre ativada.</translation>
    </message>
    <message>
        <source>Grundsystem</source>
        <translation>Sistema básico</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Größe von Buttons, Feldern und Abständen in der ganzen App (&quot;Responsiveness&quot;).</source>
        <translation>Tamanho de botões, campos e espaçamentos em todo o app (&quot;Responsiveness&quot;).</translation>
    </message>
    <message>
        <source>Gültigkeit</source>
        <translation>Validade</translation>
    </message>
    <message>
        <source>Hake oben an, was installiert oder entfernt werden soll.</source>
        <translation>Marque acima o que deve ser instalado ou removido.</translation>
    </message>
    <message>
        <source>Haltedauer (Min..Max)</source>
        <translation>Tempo pressionado (mín..máx)</translation>
    </message>
    <message>
        <source>Handbuch</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Heimnetzwerk einrichten</source>
        <translation>Configurar a rede doméstica</translation>
    </message>
    <message>
        <source>Hell</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Hilfe zu diesem Bereich im Handbuch öffnen</source>
        <translation>Abrir a ajuda desta seção no manual</translation>
    </message>
    <message>
        <source>Hochladen</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Hostname oder Adresse des Postausgangsservers, z.B. smtp.example.com.</source>
        <translation>Nome de host ou endereço do servidor de saída de e-mails, p. ex. smtp.example.com.</translation>
    </message>
    <message>
        <source>Hostname oder Adresse eines Zeitservers, z.B. pool.ntp.org.</source>
        <translation>Nome de host ou endereço de um servidor de horário, p. ex. pool.ntp.org.</translation>
    </message>
    <message>
        <source>Hostname, * steht für einen beliebigen Teil, z.B. *.example.com für alle Subdomains.</source>
        <translation>Nome de host; * representa uma parte qualquer, p. ex. *.example.com para todos os subdomínios.</translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation>Hotspot</translation>
    </message>
    <message>
        <source>Hotspot freischalten?</source>
        <translation>Liberar Hotspot?</translation>
    </message>
    <message>
        <source>Hotspot freischalten…</source>
        <translation>Liberar Hotspot…</translation>
    </message>
    <message>
        <source>Hotspot ist auf diesem Router gesperrt (Device-Mode)</source>
        <translation>O Hotspot está bloqueado neste roteador (Device-Mode)</translation>
    </message>
    <message>
        <source>Hotspot-Adresse</source>
        <translation>Endereço do Hotspot</translation>
    </message>
    <message>
        <source>Hotspot-Server</source>
        <translation>Servidor Hotspot</translation>
    </message>
    <message>
        <source>Hotspot-Server inaktiv schalten, ohne ihn zu löschen.</source>
        <translation>Desativa o servidor Hotspot sem excluí-lo.</translation>
    </message>
    <message>
        <source>Hotspot: Angemeldete Geräte</source>
        <translation>Hotspot: dispositivos conectados</translation>
    </message>
    <message>
        <source>Hotspot: Anmeldeseite (Login-Portal) für Gäste-WLAN oder Gäste-LAN.</source>
        <translation>Hotspot: página de login (portal de login) para Wi-Fi ou LAN de convidados.</translation>
    </message>
    <message>
        <source>Hotspot: Benutzer</source>
        <translation>Hotspot: usuários</translation>
    </message>
    <message>
        <source>Hotspot: Benutzer-Profile</source>
        <translation>Hotspot: perfis de usuário</translation>
    </message>
    <message>
        <source>Hotspot: Server-Profile</source>
        <translation>Hotspot: perfis de servidor</translation>
    </message>
    <message>
        <source>Hotspot: Walled Garden</source>
        <translation>Hotspot: Walled Garden</translation>
    </message>
    <message>
        <source>Hotspot: Walled Garden (IP)</source>
        <translation>Hotspot: Walled Garden (IP)</translation>
    </message>
    <message>
        <source>Hält die Router-Uhr über einen Zeitserver synchron.</source>
        <translation>Mantém o relógio do roteador sincronizado com um servidor de horário.</translation>
    </message>
    <message>
        <source>Hält die Verbindung durch NAT/Firewalls am Leben. Wichtig bei Clients hinter NAT.</source>
        <translation>Mantém a conexão viva através de NAT/firewalls. Importante para clientes atrás de NAT.</translation>
    </message>
    <message>
        <source>Höchstgeschwindigkeit vom Gerät zum Router, z.B. 2M (2 Mbit/s).</source>
        <translation>Velocidade máxima do dispositivo para o roteador, p. ex. 2M (2 Mbit/s).</translation>
    </message>
    <message>
        <source>Höchstgeschwindigkeit vom Router zum Gerät, z.B. 10M (10 Mbit/s).</source>
        <translation>Velocidade máxima do roteador para o dispositivo, p. ex. 10M (10 Mbit/s).</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>IP-Adresse (z.B. 203.0.113.5/24)</source>
        <translation>Endereço IP (p. ex. 203.0.113.5/24)</translation>
    </message>
    <message>
        <source>IP-Adresse des RADIUS-Servers, für User Manager auf diesem Router 127.0.0.1.</source>
        <translation>Endereço IP do servidor RADIUS; para o User Manager neste roteador, 127.0.0.1.</translation>
    </message>
    <message>
        <source>IP-Adresse des Routers innerhalb dieser Verbindung, ohne Präfix, z.B. 10.10.10.1.</source>
        <translation>Endereço IP do roteador dentro desta conexão, sem prefixo, p. ex. 10.10.10.1.</translation>
    </message>
    <message>
        <source>IP-Adresse des Routers, ohne Präfix, z.B. 10.10.10.1.</source>
        <translation>Endereço IP do roteador, sem prefixo, p. ex. 10.10.10.1.</translation>
    </message>
    <message>
        <source>IP-Adresse des fragenden Routers, für sich selbst 127.0.0.1.</source>
        <translation>Endereço IP do roteador que faz as consultas; para ele mesmo, 127.0.0.1.</translation>
    </message>
    <message>
        <source>IP-Adresse mit Netzmaske als Präfix (Router-Adresse in diesem Netz), z.B. 192.168.88.1/24 oder 10.10.10.1/24. Das /24 legt fest, wie viele Geräte in dieses Netz passen (/24 = bis zu 254).</source>
        <translation>Endereço IP com a máscara de rede como prefixo (endereço do roteador nesta rede), p. ex. 192.168.88.1/24 ou 10.10.10.1/24. O /24 define quantos dispositivos cabem nesta rede (/24 = até 254).</translation>
    </message>
    <message>
        <source>IP-Adresse oder Hostname</source>
        <translation>Endereço IP ou nome de host</translation>
    </message>
    <message>
        <source>IP-Adresse oder Hostname des Brokers, z.B. 192.168.88.10.</source>
        <translation>Endereço IP ou nome de host do broker, p. ex. 192.168.88.10.</translation>
    </message>
    <message>
        <source>IP-Adresse oder Hostname, ohne Präfix, z.B. 192.168.88.1 oder 8.8.8.8.</source>
        <translation>Endereço IP ou nome de host, sem prefixo, p. ex. 192.168.88.1 ou 8.8.8.8.</translation>
    </message>
    <message>
        <source>IP-Adresse oder Netz, das begrenzt wird, mit Präfix, z.B. 192.168.88.50/32.</source>
        <translation>Endereço IP ou rede a ser limitada, com prefixo, p. ex. 192.168.88.50/32.</translation>
    </message>
    <message>
        <source>IP-Adresse oder Netz, z.B. 192.0.2.10 oder 192.0.2.0/24.</source>
        <translation>Endereço IP ou rede, p. ex. 192.0.2.10 ou 192.0.2.0/24.</translation>
    </message>
    <message>
        <source>IP-Adressen</source>
        <translation>Endereços IP</translation>
    </message>
    <message>
        <source>IP-Adressen und Ports, die Gäste schon vor der Anmeldung erreichen.</source>
        <translation>Endereços IP e portas que os convidados podem acessar antes mesmo do login.</translation>
    </message>
    <message>
        <source>IP-Adressierung &amp; Dienste</source>
        <translation>Endereçamento IP e serviços</translation>
    </message>
    <message>
        <source>IP-Protokoll. Leer = alle.</source>
        <translation>Protocolo IP. Vazio = todos.</translation>
    </message>
    <message>
        <source>Ich habe den neuen Fingerabdruck am Router geprüft.</source>
        <translation>Verifiquei a nova impressão digital no roteador.</translation>
    </message>
    <message>
        <source>Im CAPs-Modus wird das WLAN von einem CAPsMAN-Controller im Netzwerk verwaltet; ohne Controller bleibt es aus.</source>
        <translation>No modo CAPs, o Wi-Fi é gerenciado por um controlador CAPsMAN na rede; sem controlador, ele fica desligado.</translation>
    </message>
    <message>
        <source>Im gewählten Ordner fehlt die Datei login.html.</source>
        <translation>Falta o arquivo login.html na pasta escolhida.</translation>
    </message>
    <message>
        <source>In der Regel die Router-Adresse in diesem Netz, ohne Präfix, z.B. 192.168.88.1.</source>
        <translation>Em geral, o endereço do roteador nesta rede, sem prefixo, p. ex. 192.168.88.1.</translation>
    </message>
    <message>
        <source>Installieren</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Installieren:</source>
        <translation>Instalar:</translation>
    </message>
    <message>
        <source>Installiere…</source>
        <translation>Instalando…</translation>
    </message>
    <message>
        <source>Installiert</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>Installierte Pakete</source>
        <translation>Pacotes instalados</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Interface inaktiv schalten, ohne es zu löschen.</source>
        <translation>Desativa a interface sem excluí-la.</translation>
    </message>
    <message>
        <source>Interface → IP-Adresse</source>
        <translation>Interface → endereço IP</translation>
    </message>
    <message>
        <source>Interface, dem diese Adresse zugewiesen wird, z.B. bridge oder ether4.</source>
        <translation>Interface à qual este endereço é atribuído, p. ex. bridge ou ether4.</translation>
    </message>
    <message>
        <source>Interface-Liste &quot;ISOLATED&quot; sicherstellen</source>
        <translation>Garantir que a lista de interfaces &quot;ISOLATED&quot; exista</translation>
    </message>
    <message>
        <source>Interface-Liste &quot;LAN&quot; sicherstellen</source>
        <translation>Garantir que a lista de interfaces &quot;LAN&quot; exista</translation>
    </message>
    <message>
        <source>Interface-Liste &quot;MANAGEMENT&quot; (LAN ohne isolierte Netze) sicherstellen</source>
        <translation>Garantir que a lista de interfaces &quot;MANAGEMENT&quot; (LAN sem as redes isoladas) exista</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>Interfaces</translation>
    </message>
    <message>
        <source>Interfaces (Bridge, VLAN, VPN-Tunnel...)</source>
        <translation>Interfaces (bridge, VLAN, túneis VPN...)</translation>
    </message>
    <message>
        <source>Internet der Dinge: MQTT, LoRa, Bluetooth, GPIO und Modbus (je nach Hardware).</source>
        <translation>Internet das Coisas: MQTT, LoRa, Bluetooth, GPIO e Modbus (dependendo do hardware).</translation>
    </message>
    <message>
        <source>Internet einrichten</source>
        <translation>Configurar internet</translation>
    </message>
    <message>
        <source>Internet-Anschluss</source>
        <translation>Conexão com a internet</translation>
    </message>
    <message>
        <source>Internet-Port des Routers</source>
        <translation>Porta de internet do roteador</translation>
    </message>
    <message>
        <source>Intervall</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>IoT (MQTT, Modbus, LoRa, Bluetooth)</source>
        <translation>IoT (MQTT, Modbus, LoRa, Bluetooth)</translation>
    </message>
    <message>
        <source>Isolation angewendet.</source>
        <translation>Isolamento aplicado.</translation>
    </message>
    <message>
        <source>Isolation läuft</source>
        <translation>Isolamento em andamento</translation>
    </message>
    <message>
        <source>Isolierte Netzwerke</source>
        <translation>Redes isoladas</translation>
    </message>
    <message>
        <source>Isolierung wird nicht angewendet: Der Firewall-Schritt ist ausgeschaltet. Diese Netzwerke bleiben mit den anderen verbunden:</source>
        <translation>O isolamento não será aplicado: a etapa de firewall está desligada. Estas redes continuam conectadas às outras:</translation>
    </message>
    <message>
        <source>Ist als WAN-DHCP-Client konfiguriert (bezieht selbst eine Adresse aus dem Internet)</source>
        <translation>Está configurada como cliente DHCP da WAN (obtém por conta própria um endereço da internet)</translation>
    </message>
    <message>
        <source>Ja (Standard) lässt nachfolgende Mangle-Regeln diese Verbindung noch zusätzlich prüfen.</source>
        <translation>Sim (padrão) deixa que as regras Mangle seguintes também verifiquem esta conexão.</translation>
    </message>
    <message>
        <source>Ja = Benutzer brauchen ein Profil mit Limits (z.B. 1 Tag, 5 GB). Nein = Benutzer und Passwort reichen.</source>
        <translation>Sim = os usuários precisam de um perfil com limites (p. ex. 1 dia, 5 GB). Não = usuário e senha bastam.</translation>
    </message>
    <message>
        <source>Ja = jede Adresse darf alle Funktionen nutzen. Nein = nur was unter &quot;Modbus: Sicherheitsregeln&quot; erlaubt ist.</source>
        <translation>Sim = qualquer endereço pode usar todas as funções. Não = apenas o que estiver permitido em &quot;Modbus: regras de segurança&quot;.</translation>
    </message>
    <message>
        <source>Ja, endgültig freimachen</source>
        <translation>Sim, liberar definitivamente</translation>
    </message>
    <message>
        <source>Jahre</source>
        <translation>Anos</translation>
    </message>
    <message>
        <source>Jede Gegenstelle braucht ihren eigenen öffentlichen Schlüssel und eine Angabe, welche Adressen über sie geroutet werden.</source>
        <translation>Cada peer precisa da sua própria chave pública e da indicação de quais endereços são roteados por ele.</translation>
    </message>
    <message>
        <source>Jede IP-Adresse hängt an genau einem Interface (physischer Port, Bridge oder VLAN).</source>
        <translation>Cada endereço IP pertence a exatamente uma interface (porta física, bridge ou VLAN).</translation>
    </message>
    <message>
        <source>Jede Regel legt fest, welches Gerät (Port, MAC-Adresse) welche RouterOS-Version und welche Zusatzpakete bekommt, optional mit Skript. Das Zielgerät muss im Netinstall-Modus starten (Reset-Taste beim Einschalten gedrückt halten). Gefundene Geräte stehen unter /tool netinstall devices, der Ordner für Downloads unter /tool netinstall settings.</source>
        <translation>Cada regra define qual dispositivo (porta, endereço MAC) recebe qual versão do RouterOS e quais pacotes adicionais, opcionalmente com script. O dispositivo de destino precisa iniciar no modo Netinstall (segure o botão Reset ao ligá-lo). Os dispositivos encontrados ficam em /tool netinstall devices, e a pasta de downloads, em /tool netinstall settings.</translation>
    </message>
    <message>
        <source>Jede Regel nennt Fall-ID und Fallname, die Zieladresse oder den Port und schreibt den Verkehr als pcap-Datei auf den Router. Für Heimnetze nicht gedacht.</source>
        <translation>Cada regra indica o ID e o nome do caso, o endereço de destino ou a porta, e grava o tráfego como arquivo pcap no roteador. Não se destina a redes domésticas.</translation>
    </message>
    <message>
        <source>Jeder Benutzer kann optional einem Profil zugeordnet werden, das IP-Pool/DNS/Verschlüsselung vorgibt.</source>
        <translation>Cada usuário pode, opcionalmente, ser associado a um perfil que define pool de IPs/DNS/criptografia.</translation>
    </message>
    <message>
        <source>Jeder Hotspot-Benutzer bekommt genau ein Profil. Das Profil &quot;default&quot; legt RouterOS selbst an.</source>
        <translation>Cada usuário do Hotspot recebe exatamente um perfil. O perfil &quot;default&quot; é criado pelo próprio RouterOS.</translation>
    </message>
    <message>
        <source>Jeder RouterOS-Menüpfad ist erreichbar, auch wenn er oben nicht gelistet ist — die Felder erscheinen dann generisch (Schlüssel/Wert), ohne kuratierte Erklärung.</source>
        <translation>Qualquer caminho de menu do RouterOS pode ser acessado, mesmo que não esteja listado acima — os campos aparecem então de forma genérica (chave/valor), sem as explicações preparadas para cada campo.</translation>
    </message>
    <message>
        <source>Jeder aktive Dienst ist ein potenzieller Angriffspunkt aus dem jeweils erreichbaren Netz — nicht benötigte Dienste deaktivieren.</source>
        <translation>Cada serviço ativo é um possível ponto de ataque a partir da rede de onde ele pode ser acessado — desative os serviços que não forem necessários.</translation>
    </message>
    <message>
        <source>Jetzt am Router anwenden?</source>
        <translation>Aplicar no roteador agora?</translation>
    </message>
    <message>
        <source>Jetzt am Router den Reset-Knopf kurz antippen (nicht gedrückt halten) oder den Strom kurz trennen.</source>
        <translation>Agora toque rapidamente no botão Reset do roteador (sem segurar) ou desconecte a energia por um instante.</translation>
    </message>
    <message>
        <source>Jetzt anwenden</source>
        <translation>Aplicar agora</translation>
    </message>
    <message>
        <source>Jetzt gemeldet:</source>
        <translation>Apresentado agora:</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Keep-Alive (Sekunden)</source>
        <translation>Keep-alive (segundos)</translation>
    </message>
    <message>
        <source>Keepalive</source>
        <translation>Keepalive</translation>
    </message>
    <message>
        <source>Kein DHCP</source>
        <translation>Sem DHCP</translation>
    </message>
    <message>
        <source>Kein DHCP-Lease — feste Zuweisung hier nicht möglich</source>
        <translation>Sem concessão DHCP — atribuição estática não é possível aqui</translation>
    </message>
    <message>
        <source>Kein Ereignis für den SSH-Kanal</source>
        <translation>Nenhum evento para o canal SSH</translation>
    </message>
    <message>
        <source>Kein Ereignis für den SSH-Kanal.</source>
        <translation>Nenhum evento para o canal SSH.</translation>
    </message>
    <message>
        <source>Kein Menü ausgewählt</source>
        <translation>Nenhum menu selecionado</translation>
    </message>
    <message>
        <source>Kein Ordner gewählt</source>
        <translation>Nenhuma pasta escolhida</translation>
    </message>
    <message>
        <source>Kein Port gefunden, der nicht schon in einer Bridge ist.</source>
        <translation>Nenhuma porta encontrada que já não esteja em uma bridge.</translation>
    </message>
    <message>
        <source>Kein VLAN, keine mehreren getrennten Netzwerke, keine Netzwerk-Isolation — für später jederzeit über den Expertenmodus nachrüstbar.</source>
        <translation>Sem VLAN, sem várias redes separadas, sem isolamento de rede — tudo isso pode ser adicionado depois, a qualquer momento, pelo modo especialista.</translation>
    </message>
    <message>
        <source>Keine Antwort</source>
        <translation>Sem resposta</translation>
    </message>
    <message>
        <source>Keine Beschreibung bekannt.</source>
        <translation>Nenhuma descrição conhecida.</translation>
    </message>
    <message>
        <source>Keine Einträge unter</source>
        <translation>Nenhuma entrada em</translation>
    </message>
    <message>
        <source>Keine Geräte</source>
        <translation>Nenhum dispositivo</translation>
    </message>
    <message>
        <source>Keine IP: mit Winbox über die MAC-Adresse verbinden, siehe Handbuch &quot;Router nicht erreichbar&quot;.</source>
        <translation>Sem IP: conecte-se com o Winbox pelo endereço MAC; veja no manual &quot;Roteador inacessível&quot;.</translation>
    </message>
    <message>
        <source>Keine Konfiguration gefunden</source>
        <translation>Nenhuma configuração encontrada</translation>
    </message>
    <message>
        <source>Keine Ports gefunden</source>
        <translation>Nenhuma porta encontrada</translation>
    </message>
    <message>
        <source>Keine Sicherungen</source>
        <translation>Nenhum backup</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Router.</source>
        <translation>Sem conexão com o roteador.</translation>
    </message>
    <message>
        <source>Keine weiteren Pakete verfügbar. Mit &quot;Liste aktualisieren&quot; fragt der Router bei MikroTik nach.</source>
        <translation>Não há outros pacotes disponíveis. Com &quot;Atualizar lista&quot;, o roteador consulta a MikroTik.</translation>
    </message>
    <message>
        <source>Keins</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Kette</source>
        <translation>Cadeia</translation>
    </message>
    <message>
        <source>Klein</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Komfortabel</source>
        <translation>Confortável</translation>
    </message>
    <message>
        <source>Kommagetrennt auf Englisch, z.B. monday,tuesday. Leer = alle Tage.</source>
        <translation>Separados por vírgula, em inglês, p. ex. monday,tuesday. Vazio = todos os dias.</translation>
    </message>
    <message>
        <source>Kommagetrennt, z.B. 3,6 (3 = Register lesen, 6 = ein Register schreiben).</source>
        <translation>Separados por vírgula, p. ex. 3,6 (3 = ler registradores, 6 = gravar um registrador).</translation>
    </message>
    <message>
        <source>Kommagetrennt: http-chap, http-pap, https, cookie, mac, trial, mac-cookie. Üblich: http-chap,cookie.</source>
        <translation>Separados por vírgula: http-chap, http-pap, https, cookie, mac, trial, mac-cookie. Habitual: http-chap,cookie.</translation>
    </message>
    <message>
        <source>Kommagetrennte Liste physischer Ports, z.B. ether2,ether3.</source>
        <translation>Lista de portas físicas separadas por vírgula, p. ex. ether2,ether3.</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Kompakt</source>
        <translation>Compacto</translation>
    </message>
    <message>
        <source>Konnte Geräte nicht laden</source>
        <translation>Não foi possível carregar os dispositivos</translation>
    </message>
    <message>
        <source>Konnte Konfiguration nicht laden</source>
        <translation>Não foi possível carregar a configuração</translation>
    </message>
    <message>
        <source>Konnte die Anschlüsse des Routers nicht lesen:</source>
        <translation>Não foi possível ler as portas do roteador:</translation>
    </message>
    <message>
        <source>Konnte nicht lesen, was am Port hängt:</source>
        <translation>Não foi possível ler o que está na porta:</translation>
    </message>
    <message>
        <source>Konnte nicht prüfen, ob der Port frei ist.</source>
        <translation>Não foi possível verificar se a porta está livre.</translation>
    </message>
    <message>
        <source>Konnte nicht prüfen, ob dieser Computer über diesen Port verbunden ist:</source>
        <translation>Não foi possível verificar se este computador está conectado por esta porta:</translation>
    </message>
    <message>
        <source>Konto inaktiv schalten, ohne es zu löschen.</source>
        <translation>Desativa a conta sem excluí-la.</translation>
    </message>
    <message>
        <source>Kontrastreich</source>
        <translation>Alto contraste</translation>
    </message>
    <message>
        <source>Koordinatenformat</source>
        <translation>Formato das coordenadas</translation>
    </message>
    <message>
        <source>L2TP-VPN-Server</source>
        <translation>Servidor VPN L2TP</translation>
    </message>
    <message>
        <source>LAN-Scanner</source>
        <translation>Scanner de LAN</translation>
    </message>
    <message>
        <source>Lade Pakete…</source>
        <translation>Carregando pacotes…</translation>
    </message>
    <message>
        <source>Lade Router-Konfiguration…</source>
        <translation>Carregando a configuração do roteador…</translation>
    </message>
    <message>
        <source>Laufende und beendete Anmeldungen mit Zeit und Datenmenge.</source>
        <translation>Logins em andamento e encerrados, com tempo e volume de dados.</translation>
    </message>
    <message>
        <source>Laufzeit</source>
        <translation>Tempo ativo</translation>
    </message>
    <message>
        <source>Layer7-Protokoll</source>
        <translation>Protocolo Layer7</translation>
    </message>
    <message>
        <source>Lease-Zeit</source>
        <translation>Tempo de concessão</translation>
    </message>
    <message>
        <source>Leeren</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Legt die erlaubten Anmeldeverfahren fest. Meist default.</source>
        <translation>Define os métodos de autenticação permitidos. Geralmente default.</translation>
    </message>
    <message>
        <source>Letzter Wille: Nachricht</source>
        <translation>Last Will: mensagem</translation>
    </message>
    <message>
        <source>Letzter Wille: QoS</source>
        <translation>Last Will: QoS</translation>
    </message>
    <message>
        <source>Letzter Wille: Topic</source>
        <translation>Last Will: tópico</translation>
    </message>
    <message>
        <source>Letzter Wille: behalten</source>
        <translation>Last Will: reter</translation>
    </message>
    <message>
        <source>Liegt nicht im Netzwerk darunter. Router-Adresse und Netzwerk müssen zusammenpassen, z.B. 192.168.88.1/24 und 192.168.88.0/24.</source>
        <translation>Não está na rede abaixo. O endereço do roteador e a rede precisam combinar, por ex. 192.168.88.1/24 e 192.168.88.0/24.</translation>
    </message>
    <message>
        <source>Liegt nicht im Netzwerk oben. Der Adressbereich muss im Netzwerk liegen, z.B. 192.168.88.10 im Netzwerk 192.168.88.0/24.</source>
        <translation>Não está na rede acima. O intervalo de endereços precisa estar na rede, por ex. 192.168.88.10 na rede 192.168.88.0/24.</translation>
    </message>
    <message>
        <source>Liest den GPS-Empfänger aus.</source>
        <translation>Lê o receptor GPS.</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Atualizar lista</translation>
    </message>
    <message>
        <source>Liste nicht aktuell — Neu scannen fehlgeschlagen:</source>
        <translation>Lista desatualizada — a nova busca falhou:</translation>
    </message>
    <message>
        <source>Listen-Name</source>
        <translation>Nome da lista</translation>
    </message>
    <message>
        <source>Listen-Port (UDP)</source>
        <translation>Porta de escuta (UDP)</translation>
    </message>
    <message>
        <source>Lizenzen</source>
        <translation>Licenças</translation>
    </message>
    <message>
        <source>Lizenzen anzeigen</source>
        <translation>Mostrar licenças</translation>
    </message>
    <message>
        <source>LoRa</source>
        <translation>LoRa</translation>
    </message>
    <message>
        <source>LoRaWAN-Gateway: Funk-Sensoren über große Entfernung.</source>
        <translation>Gateway LoRaWAN: sensores sem fio a longas distâncias.</translation>
    </message>
    <message>
        <source>Login-Portal für Gäste-WLAN/-LAN mit Umleitung auf eine Anmeldeseite.</source>
        <translation>Portal de login para Wi-Fi/LAN de convidados, com redirecionamento para uma página de login.</translation>
    </message>
    <message>
        <source>Login-Seite hochladen</source>
        <translation>Enviar página de login</translation>
    </message>
    <message>
        <source>Lokale Adresse</source>
        <translation>Endereço local</translation>
    </message>
    <message>
        <source>Lädt RouterOS</source>
        <translation>Baixa o RouterOS</translation>
    </message>
    <message>
        <source>Lädt die Dateien der Anmeldeseite per SFTP auf den Router und trägt den Ordner oben bei „Ordner der Login-Seite“ ein. Die Vorlage der App ist eine schlichte Anmeldeseite in der eingestellten Sprache. Ein eigener Ordner braucht eine login.html; RouterOS-Platzhalter wie $(link-login-only) müssen darin erhalten bleiben.</source>
        <translation>Envia os arquivos da página de login ao roteador via SFTP e preenche a pasta acima, em “Pasta da página de login”. O modelo do app é uma página de login simples, no idioma configurado. Uma pasta própria precisa conter um login.html; os marcadores do RouterOS, como $(link-login-only), precisam ser mantidos nele.</translation>
    </message>
    <message>
        <source>Lädt nicht die Werkskonfiguration, sondern lässt den Router leer: keine IP-Adresse, kein DHCP, keine Firewall.</source>
        <translation>Não carrega a configuração de fábrica, mas deixa o roteador vazio: sem endereço IP, sem DHCP, sem firewall.</translation>
    </message>
    <message>
        <source>Lässt Geräte im LAN den Router selbst als DNS-Server nutzen. Ohne das schlagen DNS-Anfragen von Geräten an den Router fehl, selbst wenn sie ihn als DNS-Server eingetragen haben.</source>
        <translation>Permite que os dispositivos da LAN usem o próprio roteador como servidor DNS. Sem isso, as consultas DNS dos dispositivos ao roteador falham, mesmo que ele esteja configurado neles como servidor DNS.</translation>
    </message>
    <message>
        <source>Lässt Linux-Container direkt auf dem Router laufen.</source>
        <translation>Permite executar contêineres Linux diretamente no roteador.</translation>
    </message>
    <message>
        <source>Lässt einen SDN-Controller die Switch-Ports des Routers steuern.</source>
        <translation>Permite que um controlador SDN controle as portas de switch do roteador.</translation>
    </message>
    <message>
        <source>Läuft gerade</source>
        <translation>Em andamento</translation>
    </message>
    <message>
        <source>Läuft vor jeder Connection-Tracking-Verarbeitung — meist zur Entlastung oder für DDoS-Grobfilter.</source>
        <translation>É executado antes de qualquer processamento do rastreamento de conexões — geralmente para aliviar a carga ou como filtro grosso contra DDoS.</translation>
    </message>
    <message>
        <source>Lösche Eintrag…</source>
        <translation>Excluindo entrada…</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Löschen fehlgeschlagen</source>
        <translation>Falha ao excluir</translation>
    </message>
    <message>
        <source>MAC kopieren</source>
        <translation>Copiar MAC</translation>
    </message>
    <message>
        <source>MAC-Adresse</source>
        <translation>Endereço MAC</translation>
    </message>
    <message>
        <source>MAC-Telnet aus isolierten Netzen sperren</source>
        <translation>Bloquear MAC-Telnet a partir de redes isoladas</translation>
    </message>
    <message>
        <source>MAC-Winbox aus isolierten Netzen sperren</source>
        <translation>Bloquear MAC-Winbox a partir de redes isoladas</translation>
    </message>
    <message>
        <source>MQTT ist ein schlankes Nachrichtenprotokoll für Sensoren und Smart Home (z.B. Home Assistant, Node-RED, ThingsBoard). Der Broker ist der zentrale Server, über den alle Nachrichten laufen. Hier trägst du ihn ein; &quot;Verbinden&quot; und &quot;Nachricht senden…&quot; stehen in der Liste. Ob die Verbindung steht, zeigt &quot;connected&quot;.</source>
        <translation>O MQTT é um protocolo de mensagens enxuto para sensores e casa inteligente (p. ex. Home Assistant, Node-RED, ThingsBoard). O broker é o servidor central pelo qual passam todas as mensagens. Aqui você o cadastra; &quot;Conectar&quot; e &quot;Enviar mensagem…&quot; ficam na lista. O campo &quot;connected&quot; mostra se a conexão está estabelecida.</translation>
    </message>
    <message>
        <source>MQTT-Abos</source>
        <translation>Assinaturas MQTT</translation>
    </message>
    <message>
        <source>MQTT-Broker</source>
        <translation>Brokers MQTT</translation>
    </message>
    <message>
        <source>MQTT-Nachricht senden</source>
        <translation>Enviar mensagem MQTT</translation>
    </message>
    <message>
        <source>MQTT: empfangene Nachrichten</source>
        <translation>MQTT: mensagens recebidas</translation>
    </message>
    <message>
        <source>Mailserver-Adresse</source>
        <translation>Endereço do servidor de e-mail</translation>
    </message>
    <message>
        <source>Manche RouterBOARD-Geräte (z.B. hEX, cAP, hAP ac², LtAP mini, einige CCR/CRS) haben eine physische Mode-Taste an der Seite. Hier lässt sich festlegen, ob und wie lange sie gedrückt werden muss, damit ein zuvor unter &quot;Skripte&quot; angelegtes Skript ausgeführt wird.</source>
        <translation>Alguns dispositivos RouterBOARD (p. ex. hEX, cAP, hAP ac², LtAP mini, alguns CCR/CRS) têm um botão físico Mode na lateral. Aqui é possível definir se e por quanto tempo ele precisa ser pressionado para executar um script criado anteriormente em &quot;Scripts&quot;.</translation>
    </message>
    <message>
        <source>Mangle selbst verändert nicht, wie ein Paket behandelt wird — es klebt nur eine Markierung darauf. Erst eine andere Regel (typischerweise eine Queue oder eine Routing-Regel), die genau diese Markierung als Bedingung abfragt, wird dadurch wirksam.</source>
        <translation>O Mangle em si não altera a forma como um pacote é tratado — ele apenas cola uma marcação no pacote. Só outra regra (normalmente uma fila ou uma regra de roteamento) que use exatamente essa marcação como condição faz com que ela tenha efeito.</translation>
    </message>
    <message>
        <source>Mangle-Regeln</source>
        <translation>Regras Mangle</translation>
    </message>
    <message>
        <source>Markiert Verbindungen/Pakete zur späteren Weiterverarbeitung (z.B. durch Queues).</source>
        <translation>Marca conexões/pacotes para processamento posterior (p. ex. por filas).</translation>
    </message>
    <message>
        <source>Max. Bandbreite</source>
        <translation>Banda máx.</translation>
    </message>
    <message>
        <source>Max. Bandbreite (Upload/Download)</source>
        <translation>Banda máx. (upload/download)</translation>
    </message>
    <message>
        <source>Max. Sitzungsdauer</source>
        <translation>Duração máx. da sessão</translation>
    </message>
    <message>
        <source>Meist 587 (STARTTLS) oder 465 (SSL).</source>
        <translation>Geralmente 587 (STARTTLS) ou 465 (SSL).</translation>
    </message>
    <message>
        <source>Meist der Router selbst, z.B. 192.168.88.1. Mehrere Server kommagetrennt möglich.</source>
        <translation>Geralmente o próprio roteador, p. ex. 192.168.88.1. É possível informar vários servidores, separados por vírgula.</translation>
    </message>
    <message>
        <source>Meist der WAN-Port, z.B. ether1.</source>
        <translation>Geralmente a porta WAN, p. ex. ether1.</translation>
    </message>
    <message>
        <source>Meist derselbe Port wie der Listen-Port der Gegenstelle, z.B. 51820.</source>
        <translation>Geralmente a mesma que a porta de escuta do peer, p. ex. 51820.</translation>
    </message>
    <message>
        <source>Meldeabstand</source>
        <translation>Intervalo de contato</translation>
    </message>
    <message>
        <source>Menüpfad, z.B. /ip firewall filter</source>
        <translation>Caminho de menu, p. ex. /ip firewall filter</translation>
    </message>
    <message>
        <source>Messung am Router freischalten?</source>
        <translation>Liberar medição no roteador?</translation>
    </message>
    <message>
        <source>Messung am Router freischalten…</source>
        <translation>Liberar medição no roteador…</translation>
    </message>
    <message>
        <source>Messung am Router ist gesperrt (Device-Mode)</source>
        <translation>A medição no roteador está bloqueada (Device-Mode)</translation>
    </message>
    <message>
        <source>Messung am Router:</source>
        <translation>Medição no roteador:</translation>
    </message>
    <message>
        <source>Messung am Router…</source>
        <translation>Medindo no roteador…</translation>
    </message>
    <message>
        <source>Mindest-Restlaufzeit</source>
        <translation>Autonomia mínima restante</translation>
    </message>
    <message>
        <source>Mindestens 8 Zeichen.</source>
        <translation>No mínimo 8 caracteres.</translation>
    </message>
    <message>
        <source>Mindestens ein Netzwerk markieren, um es von allen anderen zu trennen.</source>
        <translation>Marque pelo menos uma rede para separá-la de todas as outras.</translation>
    </message>
    <message>
        <source>Misst Ping, Download und Upload dieses Macs über den Router gegen den nächsten Cloudflare-Standort, danach den Download direkt am Router. Der Vergleich zeigt, was deine Leitung hergeben könnte und was ankommt.</source>
        <translation>Mede o ping, o download e o upload deste Mac através do roteador até o ponto da Cloudflare mais próximo e, depois, o download diretamente no roteador. A comparação mostra o que a sua linha poderia oferecer e o que realmente chega.</translation>
    </message>
    <message>
        <source>Mit OpenFlow entscheidet ein externer Controller (z.B. ONOS oder Ryu), wie Pakete zwischen den Ports weitergeleitet werden. Unterpunkte wie flow, group, meter und port erreichst du über &quot;Eigener Menüpfad&quot;, z.B. /openflow port.</source>
        <translation>Com o OpenFlow, um controlador externo (p. ex. ONOS ou Ryu) decide como os pacotes são encaminhados entre as portas. Subitens como flow, group, meter e port podem ser acessados por &quot;Caminho de menu personalizado&quot;, p. ex. /openflow port.</translation>
    </message>
    <message>
        <source>Mit Skript blieben Benutzer und Passwort im Test erhalten (RouterOS 7.24.5). Wer sicher gehen will, schaltet &quot;Benutzer behalten&quot; ein.</source>
        <translation>Com um script, usuários e senhas foram mantidos no teste (RouterOS 7.24.5). Se quiser ter certeza, ative &quot;Manter usuários&quot;.</translation>
    </message>
    <message>
        <source>Mit Testumgebung verbinden</source>
        <translation>Conectar ao ambiente de teste</translation>
    </message>
    <message>
        <source>Mit diesem Namen weckt der ACS den Router. Leer = ohne Anmeldung, dann kann jeder, der den Port erreicht, eine Sitzung auslösen.</source>
        <translation>Com esse nome, o ACS desperta o roteador. Vazio = sem autenticação; nesse caso, qualquer um que alcance a porta pode iniciar uma sessão.</translation>
    </message>
    <message>
        <source>Mit einem GPS-Empfänger kennt der Router seine Position und kann seine Uhr ohne Internet stellen. Den Empfänger wählst du über den seriellen Port, den er am Router bekommt.</source>
        <translation>Com um receptor GPS, o roteador conhece a sua posição e pode acertar o relógio sem internet. Você escolhe o receptor pela porta serial que ele recebe no roteador.</translation>
    </message>
    <message>
        <source>Mit „Anlegen“ bzw. „Speichern“ unten übernimmt das Profil den Ordner.</source>
        <translation>Com “Criar” ou “Salvar”, abaixo, o perfil passa a usar a pasta.</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>Modbus ist ein Protokoll für Industrie- und Haustechnik (Zähler, Wechselrichter, Steuerungen). Der Router nimmt Anfragen auf dem TCP-Port an und gibt sie über RS485 an die Geräte weiter. Aus dem LAN geht das ohne weitere Regeln, aus dem Internet blockiert die Firewall den Port.</source>
        <translation>O Modbus é um protocolo para automação industrial e predial (medidores, inversores, controladores). O roteador aceita solicitações na porta TCP e as repassa pela RS485 aos dispositivos. A partir da LAN, isso funciona sem outras regras; a partir da internet, o firewall bloqueia a porta.</translation>
    </message>
    <message>
        <source>Modbus-Gateway: reicht Modbus-TCP aus dem Netz an Geräte am seriellen RS485-Anschluss weiter.</source>
        <translation>Gateway Modbus: repassa o Modbus TCP vindo da rede para dispositivos na porta serial RS485.</translation>
    </message>
    <message>
        <source>Modbus: Sicherheitsregeln</source>
        <translation>Modbus: regras de segurança</translation>
    </message>
    <message>
        <source>Mode-Taste</source>
        <translation>Botão Mode</translation>
    </message>
    <message>
        <source>Mode-Taste ein-/ausschalten.</source>
        <translation>Ligar/desligar o botão Mode.</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Modell (RB-Code)</source>
        <translation>Modelo (código RB)</translation>
    </message>
    <message>
        <source>Moderner, schlanker VPN-Tunnel-Typ.</source>
        <translation>Tipo de túnel VPN moderno e enxuto.</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Modus wählen</source>
        <translation>Escolher o modo</translation>
    </message>
    <message>
        <source>Muss mit dem Geheimnis unter &quot;User Manager: Router&quot; übereinstimmen.</source>
        <translation>Precisa coincidir com o segredo em &quot;User Manager: roteadores&quot;.</translation>
    </message>
    <message>
        <source>Möglich und tatsächlich (Download)</source>
        <translation>Possível e real (download)</translation>
    </message>
    <message>
        <source>NAT-Regeln</source>
        <translation>Regras NAT</translation>
    </message>
    <message>
        <source>NTP-Zeitserver-Liste</source>
        <translation>Lista de servidores de horário NTP</translation>
    </message>
    <message>
        <source>Nach</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Nach dieser Zeit wird ein Gerät abgemeldet und muss sich neu anmelden. Leer = unbegrenzt.</source>
        <translation>Após esse tempo, o dispositivo é desconectado e precisa fazer login de novo. Vazio = ilimitado.</translation>
    </message>
    <message>
        <source>Nach einem Werksreset oder einer neuen RouterOS-Installation ist das normal. Sonst könnte jemand im Netzwerk den Router nachahmen — dann nicht bestätigen.</source>
        <translation>Após uma redefinição de fábrica ou uma nova instalação do RouterOS, isso é normal. Caso contrário, alguém na rede pode estar se passando pelo roteador — nesse caso, não confirme.</translation>
    </message>
    <message>
        <source>Nach einem Werksreset, einer neuen RouterOS-Installation oder einem neu erstellten Zertifikat ist das normal. Sonst könnte jemand im Netzwerk den Router nachahmen — dann nicht bestätigen.</source>
        <translation>Após uma redefinição de fábrica, uma nova instalação do RouterOS ou um certificado recém-criado, isso é normal. Caso contrário, alguém na rede pode estar se passando pelo roteador — nesse caso, não confirme.</translation>
    </message>
    <message>
        <source>Nach so langer Zeit ohne Datenverkehr wird ein Gerät abgemeldet, z.B. 10m. none = nie.</source>
        <translation>Após esse tempo sem tráfego de dados, o dispositivo é desconectado, p. ex. 10m. none = nunca.</translation>
    </message>
    <message>
        <source>Nach so langer Zeit ohne Datenverkehr wird ein Gerät abgemeldet, z.B. 5m. none = nie.</source>
        <translation>Após esse tempo sem tráfego de dados, o dispositivo é desconectado, p. ex. 5m. none = nunca.</translation>
    </message>
    <message>
        <source>Nachricht</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Nachricht gesendet, Topic:</source>
        <translation>Mensagem enviada, tópico:</translation>
    </message>
    <message>
        <source>Nachricht senden…</source>
        <translation>Enviar mensagem…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Name der Bridge, der dieses WLAN-Netz zugeordnet wird (üblicherweise dieselbe wie das kabelgebundene LAN), z.B. bridge.</source>
        <translation>Nome da bridge à qual esta rede Wi-Fi é atribuída (normalmente a mesma da LAN cabeada), p. ex. bridge.</translation>
    </message>
    <message>
        <source>Name der Bridge, z.B. bridge-lan.</source>
        <translation>Nome da bridge, p. ex. bridge-lan.</translation>
    </message>
    <message>
        <source>Name der Login-Seite, z.B. login.gast. Leer = Anmeldung über die IP-Adresse.</source>
        <translation>Nome da página de login, p. ex. login.convidado. Vazio = login pelo endereço IP.</translation>
    </message>
    <message>
        <source>Name der Mangle-Markierung, auf die dieser Eintrag wirkt.</source>
        <translation>Nome da marcação Mangle sobre a qual esta entrada atua.</translation>
    </message>
    <message>
        <source>Name der Paketmarkierung</source>
        <translation>Nome da marcação de pacote</translation>
    </message>
    <message>
        <source>Name der Verbindungsmarkierung</source>
        <translation>Nome da marcação de conexão</translation>
    </message>
    <message>
        <source>Name des Hotspot-Servers, an dem dieser Benutzer gilt. all = an allen.</source>
        <translation>Nome do servidor Hotspot no qual este usuário vale. all = em todos.</translation>
    </message>
    <message>
        <source>Name des zuvor angelegten WireGuard-Interfaces.</source>
        <translation>Nome da interface WireGuard criada anteriormente.</translation>
    </message>
    <message>
        <source>Name eines Skripts unter &quot;Skripte&quot;.</source>
        <translation>Nome de um script em &quot;Scripts&quot;.</translation>
    </message>
    <message>
        <source>Name eines vorher unter &quot;/ip firewall layer7-protocol&quot; angelegten Musters (z.B. Erkennung bestimmter Apps). Kostet spürbar CPU, mit Bedacht einsetzen.</source>
        <translation>Nome de um padrão criado antes em &quot;/ip firewall layer7-protocol&quot; (p. ex. para reconhecer determinados apps). Consome bastante CPU; use com cautela.</translation>
    </message>
    <message>
        <source>Name eines zuvor angelegten Adress-Pools.</source>
        <translation>Nome de um pool de endereços criado anteriormente.</translation>
    </message>
    <message>
        <source>Name eines zuvor angelegten PPP-Profils.</source>
        <translation>Nome de um perfil PPP criado anteriormente.</translation>
    </message>
    <message>
        <source>Name eines zuvor unter &quot;Skripte&quot; angelegten Skripts.</source>
        <translation>Nome de um script criado anteriormente em &quot;Scripts&quot;.</translation>
    </message>
    <message>
        <source>Name eines zuvor unter &quot;WLAN-Sicherheitsprofile&quot; angelegten Profils.</source>
        <translation>Nome de um perfil criado anteriormente em &quot;Perfis de segurança Wi-Fi&quot;.</translation>
    </message>
    <message>
        <source>Name für die Anmeldung.</source>
        <translation>Nome para o login.</translation>
    </message>
    <message>
        <source>Name, den Benutzer auf der Webseite von User Manager sehen.</source>
        <translation>Nome que os usuários veem na página web do User Manager.</translation>
    </message>
    <message>
        <source>Namensauflösung des Routers selbst (und optional als DNS-Server fürs LAN).</source>
        <translation>Resolução de nomes do próprio roteador (e, opcionalmente, como servidor DNS para a LAN).</translation>
    </message>
    <message>
        <source>Netinstall</source>
        <translation>Netinstall</translation>
    </message>
    <message>
        <source>Netinstall löscht auf dem Zielgerät alles, je nach Regel auch die Konfiguration. Die Regel nur an den Port binden, an dem das Zielgerät hängt.</source>
        <translation>O Netinstall apaga tudo no dispositivo de destino, dependendo da regra inclusive a configuração. Vincule a regra somente à porta à qual o dispositivo de destino está ligado.</translation>
    </message>
    <message>
        <source>Netinstall-Server: spielt RouterOS über das Netzwerk auf andere MikroTik-Geräte.</source>
        <translation>Servidor Netinstall: instala o RouterOS pela rede em outros dispositivos MikroTik.</translation>
    </message>
    <message>
        <source>Netwatch</source>
        <translation>Netwatch</translation>
    </message>
    <message>
        <source>Netz</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Netz mit Präfix, z.B. 10.0.0.0/24, oder 0.0.0.0/0 für eine Standardroute.</source>
        <translation>Rede com prefixo, p. ex. 10.0.0.0/24, ou 0.0.0.0/0 para uma rota padrão.</translation>
    </message>
    <message>
        <source>Netz oder Bereich, z.B. 192.168.88.0/24.</source>
        <translation>Rede ou faixa, p. ex. 192.168.88.0/24.</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Netzwerk (z.B. 192.168.20.0/24)</source>
        <translation>Rede (p. ex. 192.168.20.0/24)</translation>
    </message>
    <message>
        <source>Netzwerk (z.B. 192.168.88.0/24)</source>
        <translation>Rede (p. ex. 192.168.88.0/24)</translation>
    </message>
    <message>
        <source>Netzwerk angelegt.</source>
        <translation>Rede criada.</translation>
    </message>
    <message>
        <source>Netzwerk auf</source>
        <translation>Rede em</translation>
    </message>
    <message>
        <source>Netzwerk entfernen</source>
        <translation>Remover rede</translation>
    </message>
    <message>
        <source>Netzwerk isolieren</source>
        <translation>Isolar rede</translation>
    </message>
    <message>
        <source>Netzwerk, in dem dieser Server Adressen vergibt, z.B. bridge.</source>
        <translation>Rede na qual este servidor distribui endereços, p. ex. bridge.</translation>
    </message>
    <message>
        <source>Netzwerk-Test fehlgeschlagen</source>
        <translation>Falha no teste de rede</translation>
    </message>
    <message>
        <source>Netzwerk-Tools</source>
        <translation>Ferramentas de rede</translation>
    </message>
    <message>
        <source>Netzwerk-Überwachung von MikroTik: der Server läuft auf dem Router.</source>
        <translation>Monitoramento de rede da MikroTik: o servidor roda no roteador.</translation>
    </message>
    <message>
        <source>Netzwerkanschluss des Macs</source>
        <translation>Conexão de rede do Mac</translation>
    </message>
    <message>
        <source>Netzwerke</source>
        <translation>Redes</translation>
    </message>
    <message>
        <source>Netzwerke isolieren</source>
        <translation>Isolar redes</translation>
    </message>
    <message>
        <source>Netzwerkname (SSID)</source>
        <translation>Nome da rede (SSID)</translation>
    </message>
    <message>
        <source>Neu hinzufügen</source>
        <translation>Adicionar entrada</translation>
    </message>
    <message>
        <source>Neu scannen</source>
        <translation>Escanear novamente</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Neu verbinden</source>
        <translation>Reconectar</translation>
    </message>
    <message>
        <source>Neue Regeln landen am Ende der Filter-Liste — eine bereits vorhandene, weiter oben stehende &quot;accept&quot;-Regel kann eine Isolations-Regel unerreichbar machen. Bei Bedarf danach unter &quot;Filter-Regeln&quot; die Reihenfolge prüfen.</source>
        <translation>Novas regras vão para o fim da lista de filtro — uma regra &quot;accept&quot; já existente, posicionada mais acima, pode tornar uma regra de isolamento inalcançável. Se necessário, confira depois a ordem em &quot;Regras de filtro&quot;.</translation>
    </message>
    <message>
        <source>Neue Sicherungen werden mit diesem Passwort verschlüsselt. Ohne das Passwort lassen sie sich nicht wiederherstellen, auch nicht auf einem anderen Mac. Sicherungen, die mit einem früheren Passwort erstellt wurden, brauchen weiterhin dieses frühere Passwort.</source>
        <translation>Os novos backups serão criptografados com esta senha. Sem ela, não será possível restaurá-los, nem mesmo em outro Mac. Backups criados com uma senha anterior continuam precisando dessa senha anterior.</translation>
    </message>
    <message>
        <source>Neuem Zertifikat vertrauen</source>
        <translation>Confiar no novo certificado</translation>
    </message>
    <message>
        <source>Neues Backup-Passwort</source>
        <translation>Nova senha de backup</translation>
    </message>
    <message>
        <source>Neues LAN anlegen</source>
        <translation>Criar nova LAN</translation>
    </message>
    <message>
        <source>Neues Netzwerk</source>
        <translation>Nova rede</translation>
    </message>
    <message>
        <source>Neueste 100 von</source>
        <translation>As 100 mais recentes de</translation>
    </message>
    <message>
        <source>Neueste Version</source>
        <translation>Versão mais recente</translation>
    </message>
    <message>
        <source>Neustart fehlgeschlagen</source>
        <translation>Falha na reinicialização</translation>
    </message>
    <message>
        <source>Nicht genug freier Speicher auf dem Router. Entferne zuerst ein anderes Paket oder wähle weniger aus.</source>
        <translation>Não há memória livre suficiente no roteador. Remova primeiro outro pacote ou selecione menos.</translation>
    </message>
    <message>
        <source>Nicht im Diagramm (aber im Experte-Tab erreichbar):</source>
        <translation>Fora do diagrama (mas acessível na aba Especialista):</translation>
    </message>
    <message>
        <source>Nicht verbunden</source>
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>Nimmt die Vormerkung auf dem Router zurück. Kein Neustart.</source>
        <translation>Cancela o agendamento no roteador. Sem reinicialização.</translation>
    </message>
    <message>
        <source>Nimmt eingehende L2TP-VPN-Einwahlen entgegen.</source>
        <translation>Aceita conexões VPN L2TP de entrada.</translation>
    </message>
    <message>
        <source>Nimmt eingehende OpenVPN-Einwahlen entgegen.</source>
        <translation>Aceita conexões OpenVPN de entrada.</translation>
    </message>
    <message>
        <source>Noch keine Messungen mit diesem Router.</source>
        <translation>Ainda não há medições com este roteador.</translation>
    </message>
    <message>
        <source>Noch nicht gesucht oder nichts gefunden.</source>
        <translation>Nenhuma busca feita ainda, ou nada encontrado.</translation>
    </message>
    <message>
        <source>Nur Buchstaben, Ziffern, - und _ (keine Umlaute, keine Leerzeichen).</source>
        <translation>Apenas letras, números, - e _ (sem acentos, sem espaços).</translation>
    </message>
    <message>
        <source>Nur Download.</source>
        <translation>Somente download.</translation>
    </message>
    <message>
        <source>Nur Pakete, deren Absender in dieser zuvor angelegten Adress-Liste steht.</source>
        <translation>Somente pacotes cujo remetente está nesta lista de endereços, criada anteriormente.</translation>
    </message>
    <message>
        <source>Nur Pakete, deren Ziel in dieser zuvor angelegten Adress-Liste steht.</source>
        <translation>Somente pacotes cujo destino está nesta lista de endereços, criada anteriormente.</translation>
    </message>
    <message>
        <source>Nur Pakete, die über dieses Interface hereinkommen, z.B. ether1 oder bridge.</source>
        <translation>Somente pacotes que entram por esta interface, p. ex. ether1 ou bridge.</translation>
    </message>
    <message>
        <source>Nur Pakete, die über dieses Interface hereinkommen, z.B. ether1.</source>
        <translation>Somente pacotes que entram por esta interface, p. ex. ether1.</translation>
    </message>
    <message>
        <source>Nur Pakete, die über dieses Interface hinausgehen, z.B. ether1 oder bridge.</source>
        <translation>Somente pacotes que saem por esta interface, p. ex. ether1 ou bridge.</translation>
    </message>
    <message>
        <source>Nur Upload.</source>
        <translation>Somente upload.</translation>
    </message>
    <message>
        <source>Nur bei dst-nat: die interne IP-Adresse, an die weitergeleitet wird, z.B. 192.168.88.10.</source>
        <translation>Só com dst-nat: o endereço IP interno para o qual o tráfego é redirecionado, p. ex. 192.168.88.10.</translation>
    </message>
    <message>
        <source>Nur bei dst-nat: interner Port, falls abweichend vom Ziel-Port (z.B. extern 8080 → intern 80).</source>
        <translation>Só com dst-nat: porta interna, caso seja diferente da porta de destino (p. ex. externa 8080 → interna 80).</translation>
    </message>
    <message>
        <source>Nur bei tcp/udp sinnvoll. Einzelner Port (z.B. 80) oder Bereich (z.B. 8000-8100).</source>
        <translation>Só faz sentido com tcp/udp. Porta única (p. ex. 80) ou faixa (p. ex. 8000-8100).</translation>
    </message>
    <message>
        <source>Nur bestätigen, wenn dies dein eigenes Gerät im lokalen Netzwerk ist.</source>
        <translation>Confirme somente se este for o seu próprio dispositivo na rede local.</translation>
    </message>
    <message>
        <source>Nur mit aktivierter VLAN-Filterung relevant: VLAN, dem untagged ankommender Verkehr an diesem Port zugeordnet wird, z.B. 20.</source>
        <translation>Só é relevante com a filtragem de VLAN ativada: a VLAN à qual é atribuído o tráfego sem tag (untagged) que chega nesta porta, p. ex. 20.</translation>
    </message>
    <message>
        <source>Nur nötig, wenn diese Gegenstelle selbst erreichbar sein muss (Site-to-Site), z.B. eine feste öffentliche IP oder ein DNS-Name. Bei Roadwarrior-Clients, die sich selbst melden, leer lassen.</source>
        <translation>Só é necessário se este peer precisar ser acessível por conta própria (site-to-site), p. ex. um IP público fixo ou um nome DNS. Para clientes roadwarrior, que se conectam por conta própria, deixe vazio.</translation>
    </message>
    <message>
        <source>Nur relevant mit mehreren WLAN-Access-Points, die zentral verwaltet werden sollen — eigenes, umfangreiches Konfigurationsschema (Konfigurationen/Kanäle/Datapaths).</source>
        <translation>Só é relevante com vários access points Wi-Fi que devem ser gerenciados de forma centralizada — esquema de configuração próprio e extenso (configurações/canais/datapaths).</translation>
    </message>
    <message>
        <source>Nur relevant, wenn mehrere Router im selben Netz eigenständig Routen lernen sollen.</source>
        <translation>Só é relevante quando vários roteadores na mesma rede devem aprender rotas por conta própria.</translation>
    </message>
    <message>
        <source>Nur von Gerät</source>
        <translation>Somente do dispositivo</translation>
    </message>
    <message>
        <source>Nur wenn der Router einen Schritt ablehnt oder nicht vormerkt, werden die schon gesendeten zurückgenommen:</source>
        <translation>Só se o roteador recusar um passo ou não o agendar, os passos já enviados são desfeitos:</translation>
    </message>
    <message>
        <source>Nur wenn der Router nicht innerhalb von 30 Sekunden neu startet, noch einmal:</source>
        <translation>Só se o roteador não reiniciar em 30 segundos, mais uma vez:</translation>
    </message>
    <message>
        <source>Nur zur Wiedererkennung.</source>
        <translation>Apenas para identificação.</translation>
    </message>
    <message>
        <source>Nur zur eigenen Wiedererkennung, ohne technische Wirkung.</source>
        <translation>Apenas para sua própria identificação, sem efeito técnico.</translation>
    </message>
    <message>
        <source>Nur zur eigenen Wiedererkennung.</source>
        <translation>Apenas para sua própria identificação.</translation>
    </message>
    <message>
        <source>Nächster Hop — IP-Adresse ohne Präfix (z.B. 192.168.88.254) oder Name eines Interfaces (z.B. ether1).</source>
        <translation>Próximo salto — endereço IP sem prefixo (p. ex. 192.168.88.254) ou nome de uma interface (p. ex. ether1).</translation>
    </message>
    <message>
        <source>Nötig, damit Ports geprüft werden können.</source>
        <translation>Necessário para que as portas possam ser verificadas.</translation>
    </message>
    <message>
        <source>Nötig, damit die neu geschriebene Firmware aktiv wird — passiert nicht automatisch.</source>
        <translation>Necessário para que o firmware recém-gravado entre em vigor — não acontece automaticamente.</translation>
    </message>
    <message>
        <source>OSPF-Instanzen</source>
        <translation>Instâncias OSPF</translation>
    </message>
    <message>
        <source>Offen</source>
        <translation>Aberta</translation>
    </message>
    <message>
        <source>Ohne Controller im Netz hat das keine Wirkung. Ein falsch eingestellter Controller kann den Datenverkehr an den eingebundenen Ports stoppen.</source>
        <translation>Sem um controlador na rede, isso não tem efeito. Um controlador mal configurado pode interromper o tráfego de dados nas portas vinculadas.</translation>
    </message>
    <message>
        <source>Ohne SSL gehen Benutzername, Passwort und Nachrichten im Klartext durchs Netz. Bei Brokern im Internet SSL einschalten (meist Port 8883).</source>
        <translation>Sem SSL, o nome de usuário, a senha e as mensagens trafegam pela rede em texto puro. Para brokers na internet, ative o SSL (geralmente porta 8883).</translation>
    </message>
    <message>
        <source>Ohne Sicherung</source>
        <translation>Sem backup</translation>
    </message>
    <message>
        <source>Ohne Standardkonfiguration</source>
        <translation>Sem configuração padrão</translation>
    </message>
    <message>
        <source>Ohne Standardkonfiguration hat der Router danach keine IP-Adresse und keinen DHCP-Server. Die App erreicht ihn nicht mehr über das Netzwerk, nur noch per Kabel und MAC-Winbox.</source>
        <translation>Sem a configuração padrão, o roteador fica depois sem endereço IP e sem servidor DHCP. O app não consegue mais alcançá-lo pela rede, somente por cabo e MAC-Winbox.</translation>
    </message>
    <message>
        <source>Ohne Standardkonfiguration und ohne Benutzer behalten ist der Router danach leer: keine IP-Adresse, kein DHCP-Server, Benutzer admin ohne Passwort. Erreichbar nur noch per Kabel und MAC-Winbox.</source>
        <translation>Sem a configuração padrão e sem manter os usuários, o roteador fica vazio depois: sem endereço IP, sem servidor DHCP, usuário admin sem senha. Acessível somente por cabo e MAC-Winbox.</translation>
    </message>
    <message>
        <source>Online-Zeit</source>
        <translation>Tempo online</translation>
    </message>
    <message>
        <source>OpenFlow</source>
        <translation>OpenFlow</translation>
    </message>
    <message>
        <source>OpenFlow: Steuerung durch einen externen SDN-Controller.</source>
        <translation>OpenFlow: controle por um controlador SDN externo.</translation>
    </message>
    <message>
        <source>OpenVPN-Server</source>
        <translation>Servidor OpenVPN</translation>
    </message>
    <message>
        <source>Optional, nur mit Protokoll tcp oder udp, z.B. 53.</source>
        <translation>Opcional, somente com o protocolo tcp ou udp, p. ex. 53.</translation>
    </message>
    <message>
        <source>Optional, z.B. 443.</source>
        <translation>Opcional, p. ex. 443.</translation>
    </message>
    <message>
        <source>Optional, z.B. tcp oder udp.</source>
        <translation>Opcional, p. ex. tcp ou udp.</translation>
    </message>
    <message>
        <source>Optional. Nach dieser Zeit wird der Eintrag automatisch entfernt. Alles auf 0 lassen = bleibt dauerhaft, bis manuell entfernt.</source>
        <translation>Opcional. Após esse tempo, a entrada é removida automaticamente. Deixar tudo em 0 = permanece até ser removida manualmente.</translation>
    </message>
    <message>
        <source>Optional: Adressen für Geräte mit fest eingestellter, unpassender IP. Meist derselbe Pool wie der DHCP-Server des Gästenetzes.</source>
        <translation>Opcional: endereços para dispositivos com um IP fixo configurado que não combina com a rede. Geralmente o mesmo pool do servidor DHCP da rede de convidados.</translation>
    </message>
    <message>
        <source>Optional: Angemeldete Geräte kommen in diese Firewall-Adress-Liste, z.B. für eigene Regeln.</source>
        <translation>Opcional: os dispositivos conectados entram nesta lista de endereços do firewall, p. ex. para regras próprias.</translation>
    </message>
    <message>
        <source>Optional: Benutzer nur an diesem einen Gerät erlauben.</source>
        <translation>Opcional: permitir o usuário somente neste dispositivo.</translation>
    </message>
    <message>
        <source>Optional: Kennung, die der Router dem ACS mitschickt, damit dieser die passende Konfiguration wählt.</source>
        <translation>Opcional: identificação que o roteador envia ao ACS para que ele escolha a configuração adequada.</translation>
    </message>
    <message>
        <source>Optional: Nachricht für diesen Fall, z.B. offline.</source>
        <translation>Opcional: mensagem para esse caso, p. ex. offline.</translation>
    </message>
    <message>
        <source>Optional: Name eines Zertifikats unter /certificate, mit dem sich der Router beim ACS ausweist. none = keins.</source>
        <translation>Opcional: nome de um certificado em /certificate com o qual o roteador se identifica no ACS. none = nenhum.</translation>
    </message>
    <message>
        <source>Optional: RouterOS-Skript, das bei jeder Nachricht läuft, z.B. :log info $msgData. $msgTopic und $msgData gibt es nur hier, nicht in Skripten unter System &gt; Skripte.</source>
        <translation>Opcional: script do RouterOS executado a cada mensagem, p. ex. :log info $msgData. $msgTopic e $msgData só existem aqui, não em scripts de Sistema &gt; Scripts.</translation>
    </message>
    <message>
        <source>Optional: Topic, auf dem der Broker die Nachricht unten veröffentlicht, wenn der Router unerwartet wegfällt (z.B. router/status).</source>
        <translation>Opcional: tópico no qual o broker publica a mensagem abaixo se o roteador sair do ar inesperadamente (p. ex. router/status).</translation>
    </message>
    <message>
        <source>Optional: Zertifikat unter /certificate für die SSL-Verbindung, z.B. das eines selbst signierten Brokers.</source>
        <translation>Opcional: certificado em /certificate para a conexão SSL, p. ex. o de um broker autoassinado.</translation>
    </message>
    <message>
        <source>Optional: erlaubt die Anmeldung nur von dieser MAC-Adresse (Hotspot) oder Anrufer-ID.</source>
        <translation>Opcional: permite o login somente a partir deste endereço MAC (Hotspot) ou ID de chamador.</translation>
    </message>
    <message>
        <source>Optional: kurzzeitig erlaubte höhere Bandbreite, z.B. 15M/60M.</source>
        <translation>Opcional: banda maior permitida por pouco tempo, p. ex. 15M/60M.</translation>
    </message>
    <message>
        <source>Optional: nur diese Unterseite, z.B. /agb.</source>
        <translation>Opcional: somente esta subpágina, p. ex. /termos.</translation>
    </message>
    <message>
        <source>Optional: nur für diesen Hotspot-Server.</source>
        <translation>Opcional: somente para este servidor Hotspot.</translation>
    </message>
    <message>
        <source>Optional: nur von dieser Adresse/diesem Netz aus erreichbar, mit Präfix, z.B. 192.168.88.0/24.</source>
        <translation>Opcional: acessível somente a partir deste endereço/desta rede, com prefixo, p. ex. 192.168.88.0/24.</translation>
    </message>
    <message>
        <source>Optionaler WLAN-Treiber für passende 802.11ac-Funkchips.</source>
        <translation>Driver Wi-Fi opcional para chips de rádio 802.11ac compatíveis.</translation>
    </message>
    <message>
        <source>Ordner auf dem Mac</source>
        <translation>Pasta no Mac</translation>
    </message>
    <message>
        <source>Ordner der Login-Seite</source>
        <translation>Pasta da página de login</translation>
    </message>
    <message>
        <source>Ordner für Sicherungen wählen</source>
        <translation>Escolher pasta para backups</translation>
    </message>
    <message>
        <source>Ordner im Dateisystem des Routers mit den HTML-Seiten.</source>
        <translation>Pasta no sistema de arquivos do roteador com as páginas HTML.</translation>
    </message>
    <message>
        <source>Ordner wählen…</source>
        <translation>Escolher pasta…</translation>
    </message>
    <message>
        <source>Ordnet Limits einem Profil zu, optional nur zu bestimmten Zeiten.</source>
        <translation>Associa limites a um perfil, opcionalmente só em determinados horários.</translation>
    </message>
    <message>
        <source>Ordnet einen physischen Port einer Bridge zu.</source>
        <translation>Atribui uma porta física a uma bridge.</translation>
    </message>
    <message>
        <source>PDF-Bericht</source>
        <translation>Relatório em PDF</translation>
    </message>
    <message>
        <source>PPP-Benutzer</source>
        <translation>Usuários PPP</translation>
    </message>
    <message>
        <source>PPP-Profile</source>
        <translation>Perfis PPP</translation>
    </message>
    <message>
        <source>PPPoE (DSL-Zugangsdaten)</source>
        <translation>PPPoE (dados de acesso DSL)</translation>
    </message>
    <message>
        <source>PPPoE-Client</source>
        <translation>Cliente PPPoE</translation>
    </message>
    <message>
        <source>PPPoE-Zugangsdaten</source>
        <translation>Dados de acesso PPPoE</translation>
    </message>
    <message>
        <source>Paket installieren:</source>
        <translation>Instalar pacote:</translation>
    </message>
    <message>
        <source>Paket-/Verbindungsmarkierung</source>
        <translation>Marcação de pacote/conexão</translation>
    </message>
    <message>
        <source>Pakete</source>
        <translation>Pacotes</translation>
    </message>
    <message>
        <source>Pakete an dieses Zielnetz verwerfen, statt sie weiterzuleiten; braucht kein Gateway.</source>
        <translation>Descartar os pacotes para esta rede de destino em vez de encaminhá-los; não precisa de gateway.</translation>
    </message>
    <message>
        <source>Pakete ändern und Router neu starten?</source>
        <translation>Alterar os pacotes e reiniciar o roteador?</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Parameter entfernen</source>
        <translation>Remover parâmetro</translation>
    </message>
    <message>
        <source>Parameter hinzufügen</source>
        <translation>Adicionar parâmetro</translation>
    </message>
    <message>
        <source>Parameternamen bestehen aus Kleinbuchstaben, Ziffern, Punkt und Bindestrich, z.B. mac-address.</source>
        <translation>Nomes de parâmetros consistem em letras minúsculas, dígitos, ponto e hífen, p.ex. mac-address.</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Passwort (mind. 8 Zeichen)</source>
        <translation>Senha (mín. 8 caracteres)</translation>
    </message>
    <message>
        <source>Passwort anzeigen</source>
        <translation>Mostrar senha</translation>
    </message>
    <message>
        <source>Passwort dieser Sicherung</source>
        <translation>Senha deste backup</translation>
    </message>
    <message>
        <source>Passwort entfernen</source>
        <translation>Remover senha</translation>
    </message>
    <message>
        <source>Passwort für Verbindungsanfragen</source>
        <translation>Senha para solicitações de conexão</translation>
    </message>
    <message>
        <source>Passwort für die Anmeldung beim ACS.</source>
        <translation>Senha para a autenticação no ACS.</translation>
    </message>
    <message>
        <source>Passwort für die Anmeldung beim Broker.</source>
        <translation>Senha para a autenticação no broker.</translation>
    </message>
    <message>
        <source>Passwort für die Anmeldung.</source>
        <translation>Senha para o login.</translation>
    </message>
    <message>
        <source>Passwort merken</source>
        <translation>Lembrar senha</translation>
    </message>
    <message>
        <source>Passwort speichern</source>
        <translation>Salvar senha</translation>
    </message>
    <message>
        <source>Passwort verbergen</source>
        <translation>Ocultar senha</translation>
    </message>
    <message>
        <source>Passwort wiederholen</source>
        <translation>Repetir senha</translation>
    </message>
    <message>
        <source>Passwort zwischen User Manager und dem fragenden Router.</source>
        <translation>Senha entre o User Manager e o roteador que faz as consultas.</translation>
    </message>
    <message>
        <source>Passwort, mit dem der ACS den Router weckt.</source>
        <translation>Senha com a qual o ACS desperta o roteador.</translation>
    </message>
    <message>
        <source>Passwörter lassen sich nicht merken: Es läuft kein Schlüsselbund-Dienst. Installiere einen Schlüsselbund wie GNOME Keyring oder KWallet und melde dich neu an.</source>
        <translation>Não é possível memorizar senhas: nenhum serviço de chaveiro está em execução. Instale um chaveiro como o GNOME Keyring ou o KWallet e entre novamente na sessão.</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Pfad nicht vorhanden</source>
        <translation>caminho inexistente</translation>
    </message>
    <message>
        <source>Pflicht-Treiber für Switches der Serie CRS8xx.</source>
        <translation>Driver obrigatório para switches da série CRS8xx.</translation>
    </message>
    <message>
        <source>Pflicht-Treiber für WLAN nach 802.11ax (Wi-Fi 6).</source>
        <translation>Driver obrigatório para Wi-Fi 802.11ax (Wi-Fi 6).</translation>
    </message>
    <message>
        <source>Physischer Port</source>
        <translation>Porta física</translation>
    </message>
    <message>
        <source>Physischer Port oder Bridge, auf dem dieses VLAN aufsetzt, z.B. bridge.</source>
        <translation>Porta física ou bridge sobre a qual esta VLAN funciona, p. ex. bridge.</translation>
    </message>
    <message>
        <source>Piepton der USV</source>
        <translation>Bipe do nobreak</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Ping (ICMP) vom Internet zum Router erlauben</source>
        <translation>Permitir ping (ICMP) da internet para o roteador</translation>
    </message>
    <message>
        <source>Platz im Flash-Speicher des Routers. Neue Pakete brauchen etwa ihre angezeigte Größe, dazu etwas Reserve.</source>
        <translation>Espaço na memória flash do roteador. Novos pacotes ocupam mais ou menos o tamanho exibido, mais uma pequena reserva.</translation>
    </message>
    <message>
        <source>Platzhalter für alte LoRa-Einstellungen. LoRa steckt heute im Paket iot.</source>
        <translation>Espaço reservado para configurações antigas de LoRa. Hoje, o LoRa está no pacote iot.</translation>
    </message>
    <message>
        <source>Pools &amp; DHCP</source>
        <translation>Pools e DHCP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Port Abrechnung</source>
        <translation>Porta de contabilização</translation>
    </message>
    <message>
        <source>Port Anmeldung</source>
        <translation>Porta de autenticação</translation>
    </message>
    <message>
        <source>Port der Gegenstelle</source>
        <translation>Porta do peer</translation>
    </message>
    <message>
        <source>Port der USV, z.B. usbhid1.</source>
        <translation>Porta do nobreak, p. ex. usbhid1.</translation>
    </message>
    <message>
        <source>Port des Empfängers, z.B. usb1 oder serial0. none = keiner.</source>
        <translation>Porta do receptor, p. ex. usb1 ou serial0. none = nenhuma.</translation>
    </message>
    <message>
        <source>Port für Modbus-TCP, Standard 502.</source>
        <translation>Porta para Modbus TCP, padrão 502.</translation>
    </message>
    <message>
        <source>Port für Verbindungsanfragen</source>
        <translation>Porta para solicitações de conexão</translation>
    </message>
    <message>
        <source>Port in Bridge einfügen</source>
        <translation>Adicionar porta à bridge</translation>
    </message>
    <message>
        <source>Port in Bridge einfügen?</source>
        <translation>Adicionar porta à bridge?</translation>
    </message>
    <message>
        <source>Port in Bridge eingefügt.</source>
        <translation>Porta adicionada à bridge.</translation>
    </message>
    <message>
        <source>Port jetzt freimachen…</source>
        <translation>Liberar a porta agora…</translation>
    </message>
    <message>
        <source>Port, auf dem dieser Tunnel auf eingehende Verbindungen lauscht, z.B. 51820.</source>
        <translation>Porta na qual este túnel aguarda conexões de entrada, p. ex. 51820.</translation>
    </message>
    <message>
        <source>Port, über den User Manager laufende Sitzungen ändern oder beenden kann, Standard 3799.</source>
        <translation>Porta pela qual o User Manager pode alterar ou encerrar sessões em andamento, padrão 3799.</translation>
    </message>
    <message>
        <source>Port-Scan</source>
        <translation>Varredura de portas</translation>
    </message>
    <message>
        <source>Port-Scan:</source>
        <translation>Varredura de portas:</translation>
    </message>
    <message>
        <source>Port-VLAN-ID (PVID)</source>
        <translation>ID de VLAN da porta (PVID)</translation>
    </message>
    <message>
        <source>Position und genaue Uhrzeit von einem GPS-Empfänger (USB oder eingebaut).</source>
        <translation>Posição e hora exata a partir de um receptor GPS (USB ou integrado).</translation>
    </message>
    <message>
        <source>Postausgangs-Server, den Scheduler/Netwatch/Skripte für Benachrichtigungen nutzen.</source>
        <translation>Servidor de saída de e-mails que o agendador, o Netwatch e os scripts usam para notificações.</translation>
    </message>
    <message>
        <source>Priorität bei mehreren passenden Routen zum selben Ziel — kleinere Zahl wird bevorzugt, z.B. 1.</source>
        <translation>Prioridade quando há várias rotas para o mesmo destino — o número menor tem preferência, p. ex. 1.</translation>
    </message>
    <message>
        <source>Privater Schlüssel</source>
        <translation>Chave privada</translation>
    </message>
    <message>
        <source>Professioneller Netzwerker</source>
        <translation>Profissional de redes</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Profile verwenden</source>
        <translation>Usar perfis</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Protokollierung</source>
        <translation>Registro de eventos</translation>
    </message>
    <message>
        <source>Provisionierungscode</source>
        <translation>Código de provisionamento</translation>
    </message>
    <message>
        <source>Prüf-Intervall</source>
        <translation>Intervalo de verificação</translation>
    </message>
    <message>
        <source>Prüfe die Adresse, ob der Router eingeschaltet und per Kabel oder WLAN erreichbar ist und ob auf ihm der Dienst &quot;www-ssl&quot; oder &quot;ssh&quot; eingeschaltet ist (IP &gt; Services).</source>
        <translation>Verifique o endereço, se o roteador está ligado e acessível por cabo ou Wi-Fi e se o serviço &quot;www-ssl&quot; ou &quot;ssh&quot; está ativado nele (IP &gt; Services).</translation>
    </message>
    <message>
        <source>Prüfe die Konfiguration, zum Beispiel im Tab Experte, oder spiele eine andere Sicherung ein.</source>
        <translation>Verifique a configuração, por exemplo na aba Especialista, ou restaure outro backup.</translation>
    </message>
    <message>
        <source>Prüfe, ob der Port frei ist…</source>
        <translation>Verificando se a porta está livre…</translation>
    </message>
    <message>
        <source>Prüfe, ob der Router den Eintrag entfernt hat…</source>
        <translation>Verificando se o roteador removeu a entrada…</translation>
    </message>
    <message>
        <source>Prüfe, ob der Router den Eintrag übernommen hat…</source>
        <translation>Verificando se o roteador aceitou a entrada…</translation>
    </message>
    <message>
        <source>Prüfe, ob die Änderungen angekommen sind…</source>
        <translation>Verificando se as alterações foram aplicadas…</translation>
    </message>
    <message>
        <source>Prüfe, ob hier schon ein Netzwerk eingerichtet ist…</source>
        <translation>Verificando se já há uma rede configurada aqui…</translation>
    </message>
    <message>
        <source>Prüfe, was am Port hängt…</source>
        <translation>Verificando o que está na porta…</translation>
    </message>
    <message>
        <source>Prüfe…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Prüft bei MikroTik, ob eine neuere RouterOS-Version verfügbar ist. Braucht Internetzugang auf dem Router.</source>
        <translation>Verifica com a MikroTik se há uma versão mais recente do RouterOS disponível. Requer acesso à internet no roteador.</translation>
    </message>
    <message>
        <source>Prüft bei https das Zertifikat des ACS. Aus nur zum Testen, sonst kann sich ein fremder Server als ACS ausgeben.</source>
        <translation>Com https, verifica o certificado do ACS. Desligue só para testes; caso contrário, um servidor estranho pode se passar pelo ACS.</translation>
    </message>
    <message>
        <source>Prüft nach jedem erfolgreichen Verbinden automatisch, ob eine neuere RouterOS-Version verfügbar ist — entspricht dem Button &quot;Jetzt prüfen&quot; im Tab &quot;Verbinden&quot;.</source>
        <translation>Após cada conexão bem-sucedida, verifica automaticamente se há uma versão mais recente do RouterOS disponível — corresponde ao botão &quot;Verificar agora&quot; na aba &quot;Conectar&quot;.</translation>
    </message>
    <message>
        <source>QoS</source>
        <translation>QoS</translation>
    </message>
    <message>
        <source>Quell-Adresse</source>
        <translation>Endereço de origem</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Quelle in Adress-Liste</source>
        <translation>Origem na lista de endereços</translation>
    </message>
    <message>
        <source>Queue-Baum</source>
        <translation>Árvore de filas</translation>
    </message>
    <message>
        <source>Queues / Bandbreiten-Steuerung</source>
        <translation>Filas / controle de banda</translation>
    </message>
    <message>
        <source>Queues/Bandbreiten-Steuerung</source>
        <translation>Filas/controle de banda</translation>
    </message>
    <message>
        <source>RADIUS verwenden</source>
        <translation>Usar RADIUS</translation>
    </message>
    <message>
        <source>RADIUS-Server (für Hotspot, VPN)</source>
        <translation>Servidor RADIUS (para Hotspot, VPN)</translation>
    </message>
    <message>
        <source>Raw-Regeln</source>
        <translation>Regras Raw</translation>
    </message>
    <message>
        <source>Rechenzentrums-Funktionen für Datenträger: RAID, rsync, iSCSI, NFS, SMB und mehr.</source>
        <translation>Funções de data center para armazenamento: RAID, rsync, iSCSI, NFS, SMB e mais.</translation>
    </message>
    <message>
        <source>Rechte-Gruppe</source>
        <translation>Grupo de permissões</translation>
    </message>
    <message>
        <source>Regel inaktiv schalten, ohne sie zu löschen.</source>
        <translation>Desativa a regra sem excluí-la.</translation>
    </message>
    <message>
        <source>Regel vorübergehend abschalten.</source>
        <translation>Desativa a regra temporariamente.</translation>
    </message>
    <message>
        <source>Regelmäßig melden</source>
        <translation>Contato periódico</translation>
    </message>
    <message>
        <source>Regeln hier greifen, bevor RouterOS eine Verbindung überhaupt &quot;kennt&quot; (Connection-Tracking). Damit lässt sich z.B. bekannt uninteressanter Verkehr sehr günstig verwerfen, oder gezielt vom Tracking ausnehmen (notrack).</source>
        <translation>As regras aqui atuam antes que o RouterOS sequer &quot;conheça&quot; uma conexão (rastreamento de conexões). Assim é possível, p. ex., descartar a custo muito baixo um tráfego sabidamente irrelevante, ou excluí-lo de propósito do rastreamento (notrack).</translation>
    </message>
    <message>
        <source>Reicht für die meisten Heim-/Kleinnetz-Fälle ohne Mangle-Markierungen aus.</source>
        <translation>Basta para a maioria dos casos de redes domésticas/pequenas, sem marcações Mangle.</translation>
    </message>
    <message>
        <source>Reihenfolge zählt. Neue Regeln landen am Ende der Liste — eine bereits vorhandene, weiter oben stehende Regel kann eine neue Regel unerreichbar machen. Position danach mit &quot;/ip firewall filter print&quot; kontrollieren, notfalls mit &quot;move&quot; verschieben.</source>
        <translation>A ordem importa. Novas regras vão para o fim da lista — uma regra já existente, posicionada mais acima, pode tornar uma nova regra inalcançável. Depois, confira a posição com &quot;/ip firewall filter print&quot; e, se necessário, mude-a com &quot;move&quot;.</translation>
    </message>
    <message>
        <source>Restlichen Zugriff vom Internet auf den Router blockieren</source>
        <translation>Bloquear o restante do acesso da internet ao roteador</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisão</translation>
    </message>
    <message>
        <source>Richtet ein eigenes Netzwerk (IP-Adresse, Adressbereich, DHCP-Server) auf einem Anschluss ein — dieselbe Führung wie der Einrichten-Assistent im Experten-Modus, ohne den ganzen Assistenten erneut durchlaufen zu müssen.</source>
        <translation>Configura uma rede própria (endereço IP, faixa de endereços, servidor DHCP) em uma porta — com a mesma orientação do assistente de configuração no modo especialista, sem precisar percorrer o assistente inteiro de novo.</translation>
    </message>
    <message>
        <source>Richtet einen Standard-Schutz ein: Internetfreigabe (NAT) für dein Heimnetz, und blockiert unaufgeforderte Zugriffe aus dem Internet auf deinen Router und deine Geräte. Bestehende, selbst eingerichtete Regeln bleiben erhalten — die neuen Regeln werden vorangestellt.</source>
        <translation>Configura uma proteção padrão: compartilhamento de internet (NAT) para a sua rede doméstica e bloqueio de acessos não solicitados da internet ao seu roteador e aos seus dispositivos. As regras existentes, configuradas por você, são mantidas — as novas regras são colocadas antes delas.</translation>
    </message>
    <message>
        <source>Rohdaten anzeigen</source>
        <translation>Mostrar dados brutos</translation>
    </message>
    <message>
        <source>Rohdaten:</source>
        <translation>Dados brutos:</translation>
    </message>
    <message>
        <source>Route inaktiv schalten, ohne sie zu löschen.</source>
        <translation>Desativa a rota sem excluí-la.</translation>
    </message>
    <message>
        <source>Route → Interface</source>
        <translation>Rota → interface</translation>
    </message>
    <message>
        <source>Routen</source>
        <translation>Rotas</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Roteador</translation>
    </message>
    <message>
        <source>Router fragt bei MikroTik nach verfügbaren Paketen…</source>
        <translation>O roteador está consultando a MikroTik sobre os pacotes disponíveis…</translation>
    </message>
    <message>
        <source>Router im Netzwerk</source>
        <translation>Roteadores na rede</translation>
    </message>
    <message>
        <source>Router jetzt neu starten?</source>
        <translation>Reiniciar o roteador agora?</translation>
    </message>
    <message>
        <source>Router nicht erreichbar</source>
        <translation>Roteador não acessível</translation>
    </message>
    <message>
        <source>Router spielt die Sicherung ein und startet neu…</source>
        <translation>O roteador está restaurando o backup e reiniciando…</translation>
    </message>
    <message>
        <source>Router startet neu</source>
        <translation>O roteador está reiniciando</translation>
    </message>
    <message>
        <source>Router startet neu, warte auf die Verbindung…</source>
        <translation>O roteador está reiniciando; aguardando a conexão…</translation>
    </message>
    <message>
        <source>Router und Access Points, die bei User Manager anfragen dürfen (RADIUS-Clients).</source>
        <translation>Roteadores e access points que podem consultar o User Manager (clientes RADIUS).</translation>
    </message>
    <message>
        <source>Router-Adresse (z.B. 192.168.20.1/24)</source>
        <translation>Endereço do roteador (p. ex. 192.168.20.1/24)</translation>
    </message>
    <message>
        <source>Router-Adresse (z.B. 192.168.88.1/24)</source>
        <translation>Endereço do roteador (p. ex. 192.168.88.1/24)</translation>
    </message>
    <message>
        <source>Router-Erkennung in isolierten Netzen abschalten</source>
        <translation>Desativar a descoberta do roteador em redes isoladas</translation>
    </message>
    <message>
        <source>Router-Name</source>
        <translation>Nome do roteador</translation>
    </message>
    <message>
        <source>RouterOS besteht aus einem Grundpaket und Zusatzpaketen. Hier siehst du, welche installiert sind, und kannst weitere nachinstallieren oder entfernen. Der Router lädt die Pakete selbst von MikroTik herunter und startet danach neu.</source>
        <translation>O RouterOS consiste em um pacote básico e em pacotes adicionais. Aqui você vê quais estão instalados e pode instalar outros ou removê-los. O próprio roteador baixa os pacotes da MikroTik e depois reinicia.</translation>
    </message>
    <message>
        <source>RouterOS erlaubt auf diesem Router keine Downloads durch den Router selbst (/tool fetch), ab Werk auf Heimroutern wie dem hAP lite. Freischalten geht nur mit einer Bestätigung am Gerät: Nach &quot;Messung am Router freischalten…&quot; innerhalb von 5 Minuten den Reset-Knopf kurz antippen (nicht gedrückt halten) oder den Strom kurz trennen. Der Router startet danach neu, die übrige Konfiguration bleibt unverändert.</source>
        <translation>Neste roteador, o RouterOS não permite downloads feitos pelo próprio roteador (/tool fetch), o que vem de fábrica em roteadores domésticos como o hAP lite. Só é possível liberar com uma confirmação no dispositivo: depois de &quot;Liberar medição no roteador…&quot;, toque rapidamente no botão Reset em até 5 minutos (sem segurar) ou desconecte a energia por um instante. Em seguida, o roteador reinicia; o restante da configuração permanece inalterado.</translation>
    </message>
    <message>
        <source>RouterOS füllt diese Liste selbst, Einträge lassen sich nicht anlegen oder ändern. Der Papierkorb meldet ein Gerät ab, es muss sich danach neu anmelden. Zugänge selbst (Benutzername, Passwort, Grenzen) stehen unter &quot;Hotspot: Benutzer&quot;.</source>
        <translation>O próprio RouterOS preenche esta lista; não é possível criar nem alterar entradas. A lixeira faz o logout de um dispositivo, que depois precisa fazer login de novo. Os acessos em si (nome de usuário, senha, limites) ficam em &quot;Hotspot: usuários&quot;.</translation>
    </message>
    <message>
        <source>RouterOS hebt bis zu 1024 Nachrichten auf, ältere werden überschrieben. Nur zum Ansehen.</source>
        <translation>O RouterOS guarda até 1024 mensagens; as mais antigas são sobrescritas. Somente para visualização.</translation>
    </message>
    <message>
        <source>RouterOS legt vor dem Zurücksetzen keine eigene Sicherungsdatei auf dem Router an.</source>
        <translation>O RouterOS não cria um arquivo de backup próprio no roteador antes da redefinição.</translation>
    </message>
    <message>
        <source>RouterOS legt vorher keine eigene Sicherung auf dem Router an (die Sicherung der App auf dem Mac gibt es trotzdem).</source>
        <translation>O RouterOS não cria antes um backup próprio no roteador (o backup do app no Mac é feito mesmo assim).</translation>
    </message>
    <message>
        <source>RouterOS liefert hier zusätzlich einen &quot;default-name&quot; (Werksname des Ports) mit — der erscheint unten bei &quot;Weitere Parameter&quot;, ist aber nicht änderbar (&quot;bad parameter default-name&quot;, live bestätigt). Zum Umbenennen nur das Feld &quot;Name&quot; oben verwenden.</source>
        <translation>Aqui o RouterOS também envia um &quot;default-name&quot; (nome de fábrica da porta) — ele aparece abaixo em &quot;Outros parâmetros&quot;, mas não pode ser alterado (&quot;bad parameter default-name&quot;, confirmado em um roteador real). Para renomear, use apenas o campo &quot;Nome&quot; acima.</translation>
    </message>
    <message>
        <source>RouterOS listet hier alle Interfaces zusammen. Typ-spezifische Felder (z.B. die VLAN-ID eines VLAN-Interfaces) liegen in den jeweils eigenen Menüs (z.B. &quot;VLAN-Interfaces&quot;) — hier nur das, was für jeden Interface-Typ gleich funktioniert.</source>
        <translation>O RouterOS lista aqui todas as interfaces juntas. Os campos específicos de cada tipo (p. ex. o ID da VLAN de uma interface VLAN) ficam no menu próprio de cada tipo (p. ex. &quot;Interfaces VLAN&quot;) — aqui está só o que funciona igual para todos os tipos de interface.</translation>
    </message>
    <message>
        <source>RouterOS startet Hotspot-Server hier nicht, weil der Device-Mode des Routers Hotspot ausschließt (ab Werk auf Heimroutern wie dem hAP lite). Freischalten geht nur mit einer Bestätigung am Gerät: Nach &quot;Hotspot freischalten…&quot; innerhalb von 5 Minuten den Reset-Knopf kurz antippen (nicht gedrückt halten) oder den Strom kurz trennen. Der Router startet danach neu, die übrige Konfiguration bleibt unverändert.</source>
        <translation>O RouterOS não inicia servidores Hotspot aqui, porque o Device-Mode do roteador exclui o Hotspot (de fábrica em roteadores domésticos como o hAP lite). Só é possível liberar com uma confirmação no dispositivo: depois de &quot;Liberar Hotspot…&quot;, toque rapidamente no botão Reset em até 5 minutos (sem segurar) ou desconecte a energia por um instante. Em seguida, o roteador reinicia; o restante da configuração permanece inalterado.</translation>
    </message>
    <message>
        <source>RouterOS-Befehle, z.B. &quot;:log info \&quot;Test\&quot;&quot;.</source>
        <translation>Comandos do RouterOS, p. ex. &quot;:log info \&quot;Teste\&quot;&quot;.</translation>
    </message>
    <message>
        <source>RouterOS-Update installieren?</source>
        <translation>Instalar atualização do RouterOS?</translation>
    </message>
    <message>
        <source>RouterOS-Updates</source>
        <translation>Atualizações do RouterOS</translation>
    </message>
    <message>
        <source>RouterOS-Version</source>
        <translation>Versão do RouterOS</translation>
    </message>
    <message>
        <source>Routerboard-Firmware aktualisieren?</source>
        <translation>Atualizar o firmware da RouterBOARD?</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Roteamento</translation>
    </message>
    <message>
        <source>Routing-Protokoll für Verbindungen zwischen unabhängigen Netzen/Providern.</source>
        <translation>Protocolo de roteamento para conexões entre redes/provedores independentes.</translation>
    </message>
    <message>
        <source>Ruhezustand nach</source>
        <translation>Hibernar após</translation>
    </message>
    <message>
        <source>SFTP ließ sich nicht öffnen</source>
        <translation>Não foi possível abrir o SFTP</translation>
    </message>
    <message>
        <source>SFTP ließ sich nicht öffnen.</source>
        <translation>Não foi possível abrir o SFTP.</translation>
    </message>
    <message>
        <source>SSH-Anmeldung abgelehnt: Passwort falsch, oder der Router lässt für diesen Benutzer nur noch SSH-Schlüssel zu. Abhilfe am Router: /ip ssh set password-authentication=yes</source>
        <translation>Login SSH recusado: senha incorreta, ou o roteador só aceita chaves SSH para este usuário. Solução no roteador: /ip ssh set password-authentication=yes</translation>
    </message>
    <message>
        <source>SSH-Aushandlung gescheitert.</source>
        <translation>Falha na negociação SSH.</translation>
    </message>
    <message>
        <source>SSH-Einstellungen abgelehnt.</source>
        <translation>Configurações SSH recusadas.</translation>
    </message>
    <message>
        <source>SSH-Schlüssel geändert</source>
        <translation>Chave SSH alterada</translation>
    </message>
    <message>
        <source>SSL</source>
        <translation>SSL</translation>
    </message>
    <message>
        <source>Schaltet WLAN auf diesem Funkmodul ein und vergibt Netzwerkname und Passwort.</source>
        <translation>Liga o Wi-Fi neste módulo de rádio e define o nome da rede e a senha.</translation>
    </message>
    <message>
        <source>Schaltet Zugriffswege auf den Router (Winbox, API, SSH, WWW/REST, Telnet, FTP) an/aus und ändert deren Port.</source>
        <translation>Liga/desliga as formas de acesso ao roteador (Winbox, API, SSH, WWW/REST, Telnet, FTP) e altera suas portas.</translation>
    </message>
    <message>
        <source>Schaltet den Router nach dem Zurücksetzen aus, statt ihn neu zu starten.</source>
        <translation>Desliga o roteador após a redefinição, em vez de reiniciá-lo.</translation>
    </message>
    <message>
        <source>Schaltet den Tab &quot;Experte&quot;, den Modus &quot;Experte&quot; im Einrichten-Assistenten und das Bearbeiten in der Übersicht frei. Diese Funktionen greifen direkt in die Router-Konfiguration ein und können bei falscher Anwendung den Zugriff auf den Router sperren. Ohne Haken sind sie ausgeblendet.</source>
        <translation>Libera a aba &quot;Especialista&quot;, o modo &quot;Especialista&quot; no assistente de configuração e a edição na Topologia. Essas funções mexem diretamente na configuração do roteador e, se usadas de forma errada, podem bloquear o acesso ao roteador. Sem a marcação, elas ficam ocultas.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Schließen, ohne zu speichern</source>
        <translation>Fechar sem salvar</translation>
    </message>
    <message>
        <source>Schneidet Datenverkehr bestimmter Adressen mit, für Behörden nach US-Recht (CALEA).</source>
        <translation>Intercepta o tráfego de dados de determinados endereços, para autoridades, segundo a lei dos EUA (CALEA).</translation>
    </message>
    <message>
        <source>Schon auf dem Router vorgemerkt:</source>
        <translation>Já agendado no roteador:</translation>
    </message>
    <message>
        <source>Schreibt die neue Bootloader-Firmware auf den Router. Danach ist ein manueller Neustart nötig — passiert nicht automatisch. Dieser Befehl fragt in einer interaktiven Sitzung normalerweise erst nach Bestätigung; ob das über diese App genauso abläuft, ist nicht abschließend getestet (ähnlich interaktive Befehle liefen bisher aber problemlos). Falls die App hier ungewöhnlich lange ohne Rückmeldung bleibt, bitte melden.</source>
        <translation>Grava o novo firmware do bootloader no roteador. Depois disso, é necessária uma reinicialização manual — ela não acontece automaticamente. Numa sessão interativa, este comando normalmente pede confirmação antes; se isso funciona da mesma forma por este app ainda não foi testado de forma conclusiva (mas comandos interativos parecidos funcionaram sem problemas até agora). Se o app ficar aqui por um tempo incomumente longo sem resposta, por favor, avise.</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Etapa</translation>
    </message>
    <message>
        <source>Schützt deinen Router und deine Geräte vor unaufgeforderten Zugriffen aus dem Internet und ermöglicht deinen Geräten den Internetzugriff (NAT).</source>
        <translation>Protege o seu roteador e os seus dispositivos contra acessos não solicitados vindos da internet e permite que os seus dispositivos acessem a internet (NAT).</translation>
    </message>
    <message>
        <source>Sehr groß</source>
        <translation>Muito grande</translation>
    </message>
    <message>
        <source>Sende Befehl an den Router…</source>
        <translation>Enviando comando ao roteador…</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Serieller Port</source>
        <translation>Porta serial</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Seriennummer kopieren</source>
        <translation>Copiar número de série</translation>
    </message>
    <message>
        <source>Server, an die der Router MQTT-Nachrichten schickt oder von denen er sie abonniert.</source>
        <translation>Servidores para os quais o roteador envia mensagens MQTT ou dos quais ele as recebe por assinatura.</translation>
    </message>
    <message>
        <source>Server-Adresse</source>
        <translation>Endereço do servidor</translation>
    </message>
    <message>
        <source>Server-Profil</source>
        <translation>Perfil de servidor</translation>
    </message>
    <message>
        <source>Setze Router auf Werkseinstellungen zurück…</source>
        <translation>Redefinindo o roteador para as configurações de fábrica…</translation>
    </message>
    <message>
        <source>Setze zurück…</source>
        <translation>Redefinindo…</translation>
    </message>
    <message>
        <source>Setzt Datenmenge und Online-Zeit regelmäßig auf null, z.B. daily = jeden Tag neues Kontingent.</source>
        <translation>Zera regularmente o volume de dados e o tempo online, p. ex. daily = nova cota todos os dias.</translation>
    </message>
    <message>
        <source>Setzt den Router als CAP auf: Sein WLAN wird von einem CAPsMAN-Controller im Netzwerk verwaltet. Für Access Points in größeren WLAN-Netzen.</source>
        <translation>Configura o roteador como CAP: o Wi-Fi dele passa a ser gerenciado por um controlador CAPsMAN na rede. Para access points em redes Wi-Fi maiores.</translation>
    </message>
    <message>
        <source>Setzt den Router komplett auf die vom Hersteller mitgelieferte Standardkonfiguration zurück — alle bisherigen Änderungen (Internet, Heimnetz, VLANs, WLAN, Firewall) gehen verloren. Der Router startet danach neu.</source>
        <translation>Redefine o roteador completamente para a configuração padrão fornecida pelo fabricante — todas as alterações feitas até agora (internet, rede doméstica, VLANs, Wi-Fi, firewall) são perdidas. Em seguida, o roteador reinicia.</translation>
    </message>
    <message>
        <source>Setzt den Speicherort zurück auf den App-eigenen Standardordner.</source>
        <translation>Volta o local de armazenamento para a pasta padrão do próprio app.</translation>
    </message>
    <message>
        <source>Setzt die Konfiguration des Routers zurück. Ohne weitere Optionen lädt er die Werkskonfiguration des Herstellers, alle bisherigen Einstellungen gehen verloren. Vorher legt die App eine Sicherung auf dem Mac an.</source>
        <translation>Redefine a configuração do roteador. Sem outras opções, ele carrega a configuração de fábrica do fabricante, e todas as configurações anteriores são perdidas. Antes disso, o app cria um backup no Mac.</translation>
    </message>
    <message>
        <source>Setzt eine passende Mangle-Regel voraus, die genau diese Markierung setzt (siehe Firewall: Mangle) — ohne die greift ein Queue-Baum-Eintrag ins Leere.</source>
        <translation>Requer uma regra Mangle correspondente que defina exatamente essa marcação (veja Firewall: Mangle) — sem ela, uma entrada da árvore de filas não tem efeito.</translation>
    </message>
    <message>
        <source>Sichere aktuelle Konfiguration…</source>
        <translation>Fazendo backup da configuração atual…</translation>
    </message>
    <message>
        <source>Sichere die Konfiguration und sende den Befehl an den Router. Den Knopf noch nicht drücken.</source>
        <translation>Fazendo backup da configuração e enviando o comando ao roteador. Não aperte o botão ainda.</translation>
    </message>
    <message>
        <source>Sichere…</source>
        <translation>Fazendo backup…</translation>
    </message>
    <message>
        <source>Sicherheitsprofil</source>
        <translation>Perfil de segurança</translation>
    </message>
    <message>
        <source>Sicherheitsregeln aus</source>
        <translation>Regras de segurança desligadas</translation>
    </message>
    <message>
        <source>Sichert die aktuelle Router-Konfiguration — sinnvoll direkt nach dem Verbinden, bevor du im Einrichten-Tab etwas änderst.</source>
        <translation>Faz backup da configuração atual do roteador — recomendado logo após conectar, antes de você alterar algo na aba Configuração.</translation>
    </message>
    <message>
        <source>Sicherung erstellt</source>
        <translation>Backup criado</translation>
    </message>
    <message>
        <source>Sicherung fehlgeschlagen</source>
        <translation>Falha no backup</translation>
    </message>
    <message>
        <source>Sicherung jetzt erstellen</source>
        <translation>Criar backup agora</translation>
    </message>
    <message>
        <source>Sicherung löschen?</source>
        <translation>Excluir backup?</translation>
    </message>
    <message>
        <source>Sicherung wirklich wiederherstellen?</source>
        <translation>Restaurar mesmo o backup?</translation>
    </message>
    <message>
        <source>Sicherung übersprungen (fehlgeschlagen)</source>
        <translation>Backup ignorado (falhou)</translation>
    </message>
    <message>
        <source>Sicherung übersprungen (manuelle Sicherung von eben)</source>
        <translation>Backup ignorado (backup manual feito há pouco)</translation>
    </message>
    <message>
        <source>Sicherung übertragen</source>
        <translation>Backup transferido</translation>
    </message>
    <message>
        <source>Sicherungen</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Sicherungen enthalten WLAN-Schlüssel und andere Geheimnisse des Routers. Ohne Backup-Passwort werden sie unverschlüsselt gespeichert. Mindestens 8 Zeichen.</source>
        <translation>Os backups contêm chaves Wi-Fi e outros segredos do roteador. Sem senha de backup, eles são salvos sem criptografia. No mínimo 8 caracteres.</translation>
    </message>
    <message>
        <source>Sicherungen werden unverschlüsselt gespeichert und enthalten WLAN-Schlüssel. Backup-Passwort in den Einstellungen festlegen.</source>
        <translation>Os backups são salvos sem criptografia e contêm chaves Wi-Fi. Defina uma senha de backup nos Ajustes.</translation>
    </message>
    <message>
        <source>Sitzung beendet.</source>
        <translation>Sessão encerrada.</translation>
    </message>
    <message>
        <source>Sitzungen erscheinen nur, wenn der fragende Router Abrechnungsdaten schickt (im Hotspot-Profil radius-accounting=yes).</source>
        <translation>As sessões só aparecem se o roteador que faz as consultas enviar dados de contabilização (no perfil do Hotspot, radius-accounting=yes).</translation>
    </message>
    <message>
        <source>Skript bei Erreichbarkeit</source>
        <translation>Script quando acessível</translation>
    </message>
    <message>
        <source>Skript bei Nachricht</source>
        <translation>Script ao receber mensagem</translation>
    </message>
    <message>
        <source>Skript bei Nichterreichbarkeit</source>
        <translation>Script quando inacessível</translation>
    </message>
    <message>
        <source>Skript nach dem Zurücksetzen</source>
        <translation>Script após a redefinição</translation>
    </message>
    <message>
        <source>Skript-Inhalt</source>
        <translation>Conteúdo do script</translation>
    </message>
    <message>
        <source>Skripte</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Skripte laufen mit den Rechten des Routers selbst — kein Unterschied zu manuell eingegebenen Befehlen.</source>
        <translation>Os scripts são executados com as permissões do próprio roteador — não há diferença em relação a comandos digitados manualmente.</translation>
    </message>
    <message>
        <source>So funktioniert es: Ein Gerät verbindet sich mit dem Hotspot-Netz und bekommt per DHCP eine Adresse. Beim ersten Aufruf einer Webseite leitet der Router auf seine Anmeldeseite um, erst nach der Anmeldung geht es ins Internet. Bausteine: Server (hier, auf welchem Interface), Server-Profile (Anmeldeart, Login-Seite), Benutzer und Benutzer-Profile (Zugangsdaten, Grenzen für Zeit, Daten, Bandbreite) und Walled Garden (Seiten, die ohne Anmeldung erreichbar sind), jeweils ein eigenes Menü in diesem Bereich. Reihenfolge beim Einrichten: Gästenetz mit DHCP-Server, Server-Profil, Hotspot-Server, Benutzer-Profil, Benutzer. Auf manchen Routern (z.B. hAP lite) ist Hotspot ein eigenes Paket, siehe System &gt; Pakete.</source>
        <translation>Como funciona: um dispositivo se conecta à rede do Hotspot e recebe um endereço via DHCP. Ao abrir uma página da web pela primeira vez, o roteador redireciona para a sua página de login; só depois do login há acesso à internet. Componentes: servidor (aqui; em qual interface), perfis de servidor (tipo de login, página de login), usuários e perfis de usuário (dados de acesso, limites de tempo, dados e banda) e Walled Garden (páginas acessíveis sem login), cada um com um menu próprio nesta seção. Ordem da configuração: rede de convidados com servidor DHCP, perfil de servidor, servidor Hotspot, perfil de usuário, usuário. Em alguns roteadores (p. ex. hAP lite), o Hotspot é um pacote à parte; veja Sistema &gt; Pacotes.</translation>
    </message>
    <message>
        <source>So lange bleibt ein Gerät nach der Anmeldung per Cookie angemeldet (nur mit Anmeldeart cookie).</source>
        <translation>Por quanto tempo um dispositivo continua conectado via cookie após o login (somente com o tipo de login cookie).</translation>
    </message>
    <message>
        <source>So lange ohne Netzstrom, dann Ruhezustand. 0 = stattdessen nach Restlaufzeit entscheiden.</source>
        <translation>Tempo sem energia da rede antes da hibernação. 0 = em vez disso, decidir pela autonomia restante.</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>Spalten</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Speedtest</source>
        <translation>Teste de velocidade</translation>
    </message>
    <message>
        <source>Speedtest starten</source>
        <translation>Iniciar teste de velocidade</translation>
    </message>
    <message>
        <source>Speedtest öffnen</source>
        <translation>Abrir teste de velocidade</translation>
    </message>
    <message>
        <source>Speedtest-Bericht</source>
        <translation>Relatório do teste de velocidade</translation>
    </message>
    <message>
        <source>Speicher und Liste</source>
        <translation>Memória e lista</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Speicherort</source>
        <translation>Local de armazenamento</translation>
    </message>
    <message>
        <source>Speichert das Passwort verschlüsselt in der macOS-Schlüsselbundverwaltung, damit du es nicht jedes Mal neu eingeben musst.</source>
        <translation>Salva a senha criptografada no Acesso às Chaves do macOS, para que você não precise digitá-la toda vez.</translation>
    </message>
    <message>
        <source>Sperrt den Benutzer, ohne ihn zu löschen.</source>
        <translation>Bloqueia o usuário sem excluí-lo.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Standard 1883, mit SSL meist 8883.</source>
        <translation>Padrão 1883; com SSL, geralmente 8883.</translation>
    </message>
    <message>
        <source>Standard verwenden</source>
        <translation>Usar o padrão</translation>
    </message>
    <message>
        <source>Standardroute übernehmen</source>
        <translation>Usar a rota padrão</translation>
    </message>
    <message>
        <source>Standort (optional, z.B. Keller, 1. OG)</source>
        <translation>Local (opcional, p. ex. porão, 1º andar)</translation>
    </message>
    <message>
        <source>Starte neu…</source>
        <translation>Reiniciando…</translation>
    </message>
    <message>
        <source>Startet den Dude-Server.</source>
        <translation>Inicia o servidor Dude.</translation>
    </message>
    <message>
        <source>Startet den RADIUS-Server.</source>
        <translation>Inicia o servidor RADIUS.</translation>
    </message>
    <message>
        <source>Startet den Router sofort neu. Die Verbindung geht dabei kurz verloren, die App verbindet sich danach automatisch wieder.</source>
        <translation>Reinicia o roteador imediatamente. A conexão cai por um instante, e o app se reconecta automaticamente depois.</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>Statische Adresse</source>
        <translation>Endereço estático</translation>
    </message>
    <message>
        <source>Statische IP-Adresse</source>
        <translation>Endereço IP estático</translation>
    </message>
    <message>
        <source>Statische Routen</source>
        <translation>Rotas estáticas</translation>
    </message>
    <message>
        <source>Statt einer festen Adresse wirkt ein Queue-Baum-Eintrag auf Verkehr mit einer bestimmten Mangle-Markierung.</source>
        <translation>Em vez de um endereço fixo, uma entrada da árvore de filas atua sobre o tráfego que tem uma determinada marcação Mangle.</translation>
    </message>
    <message>
        <source>Statt in jeder Regel einzelne IPs aufzuzählen, legst du hier eine benannte Liste an (z.B. &quot;gesperrt&quot; oder &quot;vertraut&quot;) und verweist in Filter-/NAT-/Mangle-Regeln per &quot;src-address-list&quot;/&quot;dst-address-list&quot; darauf. Einträge können dauerhaft oder mit Ablaufzeit (timeout) sein.</source>
        <translation>Em vez de enumerar IPs individuais em cada regra, você cria aqui uma lista nomeada (p. ex. &quot;bloqueados&quot; ou &quot;liberados&quot;) e a referencia nas regras de filtro/NAT/Mangle via &quot;src-address-list&quot;/&quot;dst-address-list&quot;. As entradas podem ser permanentes ou ter um tempo de expiração (timeout).</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Status laut Connection-Tracking. &quot;established,related&quot; ist die übliche &quot;schon erlaubte Verbindung&quot;-Regel.</source>
        <translation>Estado segundo o rastreamento de conexões. &quot;established,related&quot; é a regra habitual de &quot;conexão já permitida&quot;.</translation>
    </message>
    <message>
        <source>Stellt die Router-Uhr nach der GPS-Zeit, praktisch ohne Internet oder NTP.</source>
        <translation>Acerta o relógio do roteador pela hora do GPS, útil sem internet ou NTP.</translation>
    </message>
    <message>
        <source>Stellt die vom Hersteller vorinstallierte Standardkonfiguration des Routers wieder her. Nur für den Notfall, falls etwas schiefgelaufen ist.</source>
        <translation>Restaura a configuração padrão do roteador, pré-instalada pelo fabricante. Só para emergências, caso algo tenha dado errado.</translation>
    </message>
    <message>
        <source>Steuert, welches Skript beim Drücken der physischen Mode-Taste am Router ausgeführt wird.</source>
        <translation>Define qual script é executado ao pressionar o botão físico Mode do roteador.</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Suche Geräte im Netz…</source>
        <translation>Procurando dispositivos na rede…</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>System (Name/Uhrzeit/Scheduler/Skripte/Benutzerkonten)</source>
        <translation>Sistema (nome/horário/agendador/scripts/contas de usuário)</translation>
    </message>
    <message>
        <source>Systemzeit setzen</source>
        <translation>Acertar a hora do sistema</translation>
    </message>
    <message>
        <source>TCP-Port</source>
        <translation>Porta TCP</translation>
    </message>
    <message>
        <source>TCP-Verbindungsversuch auf gängige Ports, ausgeführt von diesem Mac aus (nicht vom Router) — rot = offen, grün = geschlossen (Gerät antwortet, aber nichts lauscht dort), grau = keine Antwort (Firewall, Gerät aus, oder Port gefiltert).</source>
        <translation>Tentativa de conexão TCP nas portas mais comuns, executada a partir deste Mac (não do roteador) — vermelho = aberta, verde = fechada (o dispositivo responde, mas nada está escutando ali), cinza = sem resposta (firewall, dispositivo desligado ou porta filtrada).</translation>
    </message>
    <message>
        <source>TR-069</source>
        <translation>TR-069</translation>
    </message>
    <message>
        <source>TR-069 (CWMP) lässt einen Verwaltungsserver (ACS) den Router aus der Ferne einrichten: Einstellungen setzen, Firmware einspielen, Werte auslesen. Der Router meldet sich in festen Abständen beim ACS; der ACS kann ihn zusätzlich über den Port für Verbindungsanfragen wecken. Ohne ACS-Server (z.B. vom Anbieter oder ein eigener wie GenieACS) hat das keinen Nutzen. Den Zustand der letzten Verbindung zeigen Status und letzter Fehler in der Liste.</source>
        <translation>O TR-069 (CWMP) permite que um servidor de administração (ACS) configure o roteador remotamente: definir configurações, instalar firmware, ler valores. O roteador entra em contato com o ACS em intervalos fixos; além disso, o ACS pode despertá-lo pela porta de solicitações de conexão. Sem um servidor ACS (p. ex. do provedor ou um próprio, como o GenieACS), isso não tem utilidade. O estado da última conexão aparece nas colunas de status e de último erro da lista.</translation>
    </message>
    <message>
        <source>TR-069: Fernverwaltung durch einen Internetanbieter.</source>
        <translation>TR-069: administração remota por um provedor de internet.</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>Tarif</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Tatsächlich ausgeführt wird das erst mit &quot;Jetzt anwenden&quot; am Ende des Assistenten — bis dahin kannst du das rückgängig machen, indem du hier oben einen anderen Port wählst.</source>
        <translation>Isso só é executado de fato com &quot;Aplicar agora&quot;, no final do assistente — até lá, você pode desfazer escolhendo outra porta aqui acima.</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Testumgebung</source>
        <translation>Ambiente de teste</translation>
    </message>
    <message>
        <source>Textgröße</source>
        <translation>Tamanho do texto</translation>
    </message>
    <message>
        <source>The Dude zeichnet eine Karte des Netzes, prüft Geräte und Dienste regelmäßig und meldet Ausfälle. Hier schaltest du nur den Server ein. Eingerichtet wird alles mit dem Dude-Client (Windows; auf dem Mac nur über Wine oder eine VM), der sich mit Router-Adresse, Benutzer und Passwort verbindet.</source>
        <translation>O The Dude desenha um mapa da rede, verifica dispositivos e serviços regularmente e avisa sobre falhas. Aqui você só liga o servidor. Toda a configuração é feita com o cliente Dude (Windows; no Mac, só via Wine ou uma VM), que se conecta com o endereço do roteador, o usuário e a senha.</translation>
    </message>
    <message>
        <source>The Dude: Dienste</source>
        <translation>The Dude: serviços</translation>
    </message>
    <message>
        <source>The Dude: Geräte</source>
        <translation>The Dude: dispositivos</translation>
    </message>
    <message>
        <source>The Dude: Server</source>
        <translation>The Dude: servidor</translation>
    </message>
    <message>
        <source>The Dude: Überwachung des ganzen Netzwerks mit Netzwerkkarte.</source>
        <translation>The Dude: monitoramento da rede inteira, com mapa da rede.</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tópico</translation>
    </message>
    <message>
        <source>Topic, z.B. haus/licht</source>
        <translation>Tópico, p. ex. casa/luz</translation>
    </message>
    <message>
        <source>Topics, die der Router bei einem Broker abonniert.</source>
        <translation>Tópicos que o roteador assina em um broker.</translation>
    </message>
    <message>
        <source>Trag deinen Tarif ein, dann zeigt der Vergleich, wie viel davon ankommt.</source>
        <translation>Informe o seu plano; assim, a comparação mostra quanto dele realmente chega.</translation>
    </message>
    <message>
        <source>Treiber für das eingebaute LTE-Modem, nur beim SXT LTE nötig.</source>
        <translation>Driver para o modem LTE integrado; só é necessário no SXT LTE.</translation>
    </message>
    <message>
        <source>Treiber und Werkzeuge für WLAN (bis 802.11ac) und 60-GHz-Funk.</source>
        <translation>Drivers e ferramentas para Wi-Fi (até 802.11ac) e rádio de 60 GHz.</translation>
    </message>
    <message>
        <source>Trennen</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>UDP-Port für Anmeldeanfragen, Standard 1812.</source>
        <translation>Porta UDP para solicitações de autenticação, padrão 1812.</translation>
    </message>
    <message>
        <source>UDP-Port für Sitzungsdaten (Zeit, Datenmenge), Standard 1813.</source>
        <translation>Porta UDP para dados de sessão (tempo, volume de dados), padrão 1813.</translation>
    </message>
    <message>
        <source>USV (UPS)</source>
        <translation>Nobreak (UPS)</translation>
    </message>
    <message>
        <source>Uhrzeit/Zeitzone</source>
        <translation>Horário/fuso horário</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Unaufgeforderte Verbindungen aus dem Internet zu Geräten im Heimnetz blockieren</source>
        <translation>Bloquear conexões não solicitadas da internet para dispositivos da rede doméstica</translation>
    </message>
    <message>
        <source>Unbegrenzt</source>
        <translation>Ilimitado</translation>
    </message>
    <message>
        <source>Unbekannter Fehler.</source>
        <translation>Erro desconhecido.</translation>
    </message>
    <message>
        <source>Unbekannter Port</source>
        <translation>Porta desconhecida</translation>
    </message>
    <message>
        <source>Unbekannter SSH-Schlüssel</source>
        <translation>Chave SSH desconhecida</translation>
    </message>
    <message>
        <source>Unbekanntes Zertifikat</source>
        <translation>Certificado desconhecido</translation>
    </message>
    <message>
        <source>Ungültig. Die Menge ist kleiner als ein Byte.</source>
        <translation>Inválido. A quantidade é menor que um byte.</translation>
    </message>
    <message>
        <source>Ungültig. Die Menge ist zu groß.</source>
        <translation>Inválido. A quantidade é grande demais.</translation>
    </message>
    <message>
        <source>Ungültig. Die Zeitspanne ist zu groß.</source>
        <translation>Inválido. A duração é grande demais.</translation>
    </message>
    <message>
        <source>Ungültig. Eine Zeitspanne kann nicht negativ sein.</source>
        <translation>Inválido. Uma duração não pode ser negativa.</translation>
    </message>
    <message>
        <source>Ungültig. Erwartet: IPv4-Adresse mit Netzmaske, z.B. 192.168.88.0/24 (Zahl nach dem / von 1 bis 32).</source>
        <translation>Inválido. Esperado: endereço IPv4 com máscara de rede, p. ex. 192.168.88.0/24 (número depois da / de 1 a 32).</translation>
    </message>
    <message>
        <source>Ungültig. Erwartet: IPv4-Adresse, z.B. 192.168.88.10.</source>
        <translation>Inválido. Esperado: endereço IPv4, p. ex. 192.168.88.10.</translation>
    </message>
    <message>
        <source>Ungültig. Erwartet: eine Menge größer als 0.</source>
        <translation>Inválido. Esperado: uma quantidade maior que 0.</translation>
    </message>
    <message>
        <source>Ungültig. Erwartet: eine Zahl, z.B. 500 oder 1,5.</source>
        <translation>Inválido. Esperado: um número, p. ex. 500 ou 1,5.</translation>
    </message>
    <message>
        <source>Ungültig. Erwartet: eine Zeitspanne wie 1d2h30m10s oder eine Zahl von Sekunden, z.B. 90.</source>
        <translation>Inválido. Esperado: uma duração como 1d2h30m10s ou um número de segundos, p. ex. 90.</translation>
    </message>
    <message>
        <source>Ungültig. Jede Einheit (d, h, m, s) darf nur einmal vorkommen.</source>
        <translation>Inválido. Cada unidade (d, h, m, s) pode aparecer apenas uma vez.</translation>
    </message>
    <message>
        <source>Ungültige Pakete verwerfen</source>
        <translation>Descartar pacotes inválidos</translation>
    </message>
    <message>
        <source>Ungültige Pakete zum Router verwerfen</source>
        <translation>Descartar pacotes inválidos para o roteador</translation>
    </message>
    <message>
        <source>Unterstützung für GPS-Empfänger.</source>
        <translation>Suporte a receptores GPS.</translation>
    </message>
    <message>
        <source>Unterstützung für USB-Bluetooth-Adapter (ab Bluetooth LE 4.0).</source>
        <translation>Suporte a adaptadores Bluetooth USB (a partir do Bluetooth LE 4.0).</translation>
    </message>
    <message>
        <source>Update installieren</source>
        <translation>Instalar atualização</translation>
    </message>
    <message>
        <source>Update-Befehl gesendet — der Router lädt herunter, installiert und startet danach automatisch neu.</source>
        <translation>Comando de atualização enviado — o roteador baixa, instala e depois reinicia automaticamente.</translation>
    </message>
    <message>
        <source>Update-Installation fehlgeschlagen</source>
        <translation>Falha na instalação da atualização</translation>
    </message>
    <message>
        <source>Update-Prüfung fehlgeschlagen</source>
        <translation>Falha na verificação de atualizações</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Upload-Menge</source>
        <translation>Volume de upload</translation>
    </message>
    <message>
        <source>Upload/Download je Benutzer, z.B. 2M/10M. Leer = unbegrenzt.</source>
        <translation>Upload/download por usuário, p. ex. 2M/10M. Vazio = ilimitado.</translation>
    </message>
    <message>
        <source>User Manager (RADIUS)</source>
        <translation>User Manager (RADIUS)</translation>
    </message>
    <message>
        <source>User Manager prüft Anmeldungen für Hotspot, VPN (PPP) und WLAN zentral und kann Zeit-, Daten- und Bandbreitenlimits vergeben. Die Dienste fragen ihn per RADIUS. Damit das passiert, muss jeder fragende Router unter &quot;User Manager: Router&quot; stehen und selbst einen RADIUS-Server eingetragen haben (/radius); läuft beides auf demselben Router, ist das 127.0.0.1.</source>
        <translation>O User Manager verifica de forma centralizada os logins de Hotspot, VPN (PPP) e Wi-Fi e pode atribuir limites de tempo, de dados e de banda. Os serviços o consultam via RADIUS. Para isso, cada roteador que faz consultas precisa estar em &quot;User Manager: roteadores&quot; e ter ele mesmo um servidor RADIUS cadastrado (/radius); se ambos rodam no mesmo roteador, esse endereço é 127.0.0.1.</translation>
    </message>
    <message>
        <source>User Manager: Benutzer</source>
        <translation>User Manager: usuários</translation>
    </message>
    <message>
        <source>User Manager: Benutzer-Profile</source>
        <translation>User Manager: perfis de usuário</translation>
    </message>
    <message>
        <source>User Manager: Benutzerverwaltung für Hotspot und andere Dienste.</source>
        <translation>User Manager: gerenciamento de usuários para Hotspot e outros serviços.</translation>
    </message>
    <message>
        <source>User Manager: Einstellungen</source>
        <translation>User Manager: configurações</translation>
    </message>
    <message>
        <source>User Manager: Gruppen</source>
        <translation>User Manager: grupos</translation>
    </message>
    <message>
        <source>User Manager: Limits</source>
        <translation>User Manager: limites</translation>
    </message>
    <message>
        <source>User Manager: Profil-Limits</source>
        <translation>User Manager: limites de perfil</translation>
    </message>
    <message>
        <source>User Manager: Profile</source>
        <translation>User Manager: perfis</translation>
    </message>
    <message>
        <source>User Manager: Router</source>
        <translation>User Manager: roteadores</translation>
    </message>
    <message>
        <source>User Manager: Sitzungen</source>
        <translation>User Manager: sessões</translation>
    </message>
    <message>
        <source>VLAN → Basis-Interface</source>
        <translation>VLAN → interface base</translation>
    </message>
    <message>
        <source>VLAN-Filterung (802.1Q)</source>
        <translation>Filtragem de VLAN (802.1Q)</translation>
    </message>
    <message>
        <source>VLAN-ID</source>
        <translation>ID da VLAN</translation>
    </message>
    <message>
        <source>VLAN-Interface inaktiv schalten, ohne es zu löschen.</source>
        <translation>Desativa a interface VLAN sem excluí-la.</translation>
    </message>
    <message>
        <source>VLAN-Interfaces</source>
        <translation>Interfaces VLAN</translation>
    </message>
    <message>
        <source>VPN-Server/Clients</source>
        <translation>Servidores/clientes VPN</translation>
    </message>
    <message>
        <source>VPN: PPP-Benutzer/-Profile</source>
        <translation>VPN: usuários/perfis PPP</translation>
    </message>
    <message>
        <source>Verarbeitungspunkt im Router-internen Paketfluss.</source>
        <translation>Ponto de processamento no fluxo interno de pacotes do roteador.</translation>
    </message>
    <message>
        <source>Verbergen</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Verbinde dich mit deinem Router, um Geräteinformationen zu sehen.</source>
        <translation>Conecte-se ao seu roteador para ver as informações do dispositivo.</translation>
    </message>
    <message>
        <source>Verbinde dich zuerst im Tab &quot;Verbinden&quot; mit deinem Router.</source>
        <translation>Conecte-se primeiro ao seu roteador na aba &quot;Conectar&quot;.</translation>
    </message>
    <message>
        <source>Verbinde neu, sobald der Router wieder da ist…</source>
        <translation>Reconectando assim que o roteador voltar…</translation>
    </message>
    <message>
        <source>Verbinde neu…</source>
        <translation>Reconectando…</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Verbindet sich mit dem ACS-Server. Aus = TR-069 tut nichts.</source>
        <translation>Conecta-se ao servidor ACS. Desligado = o TR-069 não faz nada.</translation>
    </message>
    <message>
        <source>Verbinde…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Verbindung abgelehnt</source>
        <translation>Conexão recusada</translation>
    </message>
    <message>
        <source>Verbindung abgelehnt.</source>
        <translation>Conexão recusada.</translation>
    </message>
    <message>
        <source>Verbindung unterbrochen — versuche automatisch, erneut zu verbinden…</source>
        <translation>Conexão interrompida — tentando reconectar automaticamente…</translation>
    </message>
    <message>
        <source>Verbindungen</source>
        <translation>Conexões</translation>
    </message>
    <message>
        <source>Verbindungsart</source>
        <translation>Tipo de conexão</translation>
    </message>
    <message>
        <source>Verbindungsarten</source>
        <translation>Tipos de conexão</translation>
    </message>
    <message>
        <source>Verbindungsstatus</source>
        <translation>Estado da conexão</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Verfügbar, nicht installiert</source>
        <translation>Disponíveis, não instalados</translation>
    </message>
    <message>
        <source>Vergibt automatisch IP-Adressen an Geräte in einem Netzwerk.</source>
        <translation>Distribui endereços IP automaticamente aos dispositivos de uma rede.</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Verhindert Datenverkehr zwischen diesem und allen anderen konfigurierten LAN-/VLAN-Netzwerken. Der Internetzugriff bleibt erhalten. Wird im Firewall-Schritt umgesetzt.</source>
        <translation>Impede o tráfego de dados entre esta rede e todas as outras redes LAN/VLAN configuradas. O acesso à internet continua funcionando. É aplicado na etapa de firewall.</translation>
    </message>
    <message>
        <source>Verhindert Datenverkehr zwischen diesem und jedem anderen Netzwerk (Interface) auf dem Router. Der Internetzugriff bleibt erhalten.</source>
        <translation>Impede o tráfego de dados entre esta rede e qualquer outra rede (interface) do roteador. O acesso à internet continua funcionando.</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Verlauf als CSV</source>
        <translation>Histórico em CSV</translation>
    </message>
    <message>
        <source>Verlauf löschen</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Verlauf löschen?</source>
        <translation>Limpar o histórico?</translation>
    </message>
    <message>
        <source>Verschlüsselt</source>
        <translation>Criptografado</translation>
    </message>
    <message>
        <source>Verschlüsselte Verbindung zum Broker.</source>
        <translation>Conexão criptografada com o broker.</translation>
    </message>
    <message>
        <source>Verschlüsselung/Passwort-Vorlagen für WLAN-Interfaces (Legacy-Treiber).</source>
        <translation>Modelos de criptografia/senha para interfaces Wi-Fi (driver legado).</translation>
    </message>
    <message>
        <source>Versuch</source>
        <translation>Tentativa</translation>
    </message>
    <message>
        <source>Vertrauen und verbinden</source>
        <translation>Confiar e conectar</translation>
    </message>
    <message>
        <source>Verwaltungsdienste</source>
        <translation>Serviços de administração</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Virtuelle, getaggte Sub-Interfaces auf einem physischen Port oder einer Bridge.</source>
        <translation>Subinterfaces virtuais com tag sobre uma porta física ou uma bridge.</translation>
    </message>
    <message>
        <source>Virtuellen Router anzeigen</source>
        <translation>Mostrar roteador virtual</translation>
    </message>
    <message>
        <source>Voller Zugriff: mehrere LAN-Interfaces mit je eigenem DHCP-Server, VLANs, Netzwerk-Isolation zwischen Netzwerken, und alle Firewall-Optionen.</source>
        <translation>Acesso total: várias interfaces LAN, cada uma com o seu próprio servidor DHCP, VLANs, isolamento entre redes e todas as opções de firewall.</translation>
    </message>
    <message>
        <source>Vom Gerät der Gegenstelle kopieren (z.B. per &quot;wg show &lt;interface&gt; public-key&quot;).</source>
        <translation>Copie do dispositivo do peer (p. ex. com &quot;wg show &lt;interface&gt; public-key&quot;).</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Von RouterOS nicht aktiv</source>
        <translation>Marcado como inativo pelo RouterOS</translation>
    </message>
    <message>
        <source>Von anderen Netzwerken isolieren</source>
        <translation>Isolar de outras redes</translation>
    </message>
    <message>
        <source>Von-bis-Adresse ohne Präfix, z.B. 192.168.88.10-192.168.88.254. Mehrere Bereiche kommagetrennt.</source>
        <translation>Endereço inicial-final sem prefixo, p. ex. 192.168.88.10-192.168.88.254. Várias faixas separadas por vírgula.</translation>
    </message>
    <message>
        <source>Vor dem Anwenden wird automatisch eine Sicherung der aktuellen Konfiguration erstellt (Tab &quot;Sicherungen&quot;). Ein garantiertes automatisches Zurückrollen bei Verbindungsabbruch gibt es nicht — bei Problemen die Sicherung im Tab &quot;Sicherungen&quot; verwenden oder den Router lokal (Ethernet/Konsole) wiederherstellen.</source>
        <translation>Antes de aplicar, é criado automaticamente um backup da configuração atual (aba &quot;Backups&quot;). Não há garantia de reversão automática se a conexão cair — em caso de problemas, use o backup na aba &quot;Backups&quot; ou restaure o roteador localmente (Ethernet/console).</translation>
    </message>
    <message>
        <source>Vor dem ersten Ändern legt die App eine Sicherung an. Dann lädt der Router die Pakete, startet neu, und die App verbindet sich wieder.</source>
        <translation>Antes da primeira alteração, o app cria um backup. Em seguida, o roteador baixa os pacotes e reinicia, e o app se reconecta.</translation>
    </message>
    <message>
        <source>Vorgaben</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen.</source>
        <translation>Operação cancelada.</translation>
    </message>
    <message>
        <source>Vorhandenes Netzwerk erkannt und geladen — Felder unten zeigen die echten, bereits aktiven Werte.</source>
        <translation>Rede existente detectada e carregada — os campos abaixo mostram os valores reais, já ativos.</translation>
    </message>
    <message>
        <source>Vorher wird eine Sicherung angelegt, falls noch keine existiert. Der Router lädt die Pakete von MikroTik herunter (braucht Internet) und startet neu. Die Verbindung ist dabei kurz weg, die App verbindet sich danach selbst wieder.</source>
        <translation>Antes, é criado um backup, caso ainda não exista nenhum. O roteador baixa os pacotes da MikroTik (requer internet) e reinicia. A conexão cai por um instante, e o app se reconecta sozinho depois.</translation>
    </message>
    <message>
        <source>Vorlage der App</source>
        <translation>Modelo do app</translation>
    </message>
    <message>
        <source>Vorlagen (IP-Pool, DNS, Verschlüsselung) für PPP-Benutzer.</source>
        <translation>Modelos (pool de IPs, DNS, criptografia) para usuários PPP.</translation>
    </message>
    <message>
        <source>WICHTIG: Diese Sicherung darf nur auf genau das Routermodell zurückgespielt werden, von dem sie stammt — sonst kann der Router unbrauchbar werden (&quot;brick&quot;). Sicherung:</source>
        <translation>IMPORTANTE: este backup só pode ser restaurado exatamente no modelo de roteador de onde ele veio — caso contrário, o roteador pode ficar inutilizado (&quot;brick&quot;). Backup:</translation>
    </message>
    <message>
        <source>WLAN</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>WLAN (Legacy-Treiber)</source>
        <translation>Wi-Fi (driver legado)</translation>
    </message>
    <message>
        <source>WLAN (falls vorhanden)</source>
        <translation>Wi-Fi (se houver)</translation>
    </message>
    <message>
        <source>WLAN (neuer wifiwave2/802.11ax-Treiber)</source>
        <translation>Wi-Fi (novo driver wifiwave2/802.11ax)</translation>
    </message>
    <message>
        <source>WLAN / CAPsMAN</source>
        <translation>Wi-Fi / CAPsMAN</translation>
    </message>
    <message>
        <source>WLAN auf</source>
        <translation>Wi-Fi em</translation>
    </message>
    <message>
        <source>WLAN-Interface inaktiv schalten, ohne es zu löschen.</source>
        <translation>Desativa a interface Wi-Fi sem excluí-la.</translation>
    </message>
    <message>
        <source>WLAN-Interfaces auf neueren Wireless-Chips.</source>
        <translation>Interfaces Wi-Fi em chips wireless mais novos.</translation>
    </message>
    <message>
        <source>WLAN-Interfaces auf älteren/Standard-Wireless-Chips.</source>
        <translation>Interfaces Wi-Fi em chips wireless mais antigos/padrão.</translation>
    </message>
    <message>
        <source>WLAN-Sicherheitsprofile</source>
        <translation>Perfis de segurança Wi-Fi</translation>
    </message>
    <message>
        <source>WPA2-Passwort</source>
        <translation>Senha WPA2</translation>
    </message>
    <message>
        <source>Warte auf den Neustart des Routers…</source>
        <translation>Aguardando a reinicialização do roteador…</translation>
    </message>
    <message>
        <source>Was bedeutet</source>
        <translation>O que significa</translation>
    </message>
    <message>
        <source>Was der Router mitschreibt und wohin (Speicher, Datei, Remote-Syslog, E-Mail).</source>
        <translation>O que o roteador registra e para onde (memória, arquivo, syslog remoto, e-mail).</translation>
    </message>
    <message>
        <source>Was du in diesem Formular eingegeben hast, wird nicht gespeichert.</source>
        <translation>O que você digitou neste formulário não será salvo.</translation>
    </message>
    <message>
        <source>Was mit passenden Paketen geschieht. reject schickt zusätzlich eine Fehlermeldung zurück, drop verwirft stillschweigend.</source>
        <translation>O que acontece com os pacotes correspondentes. reject também devolve uma mensagem de erro; drop descarta sem avisar.</translation>
    </message>
    <message>
        <source>Webseiten, die Gäste schon vor der Anmeldung erreichen (z.B. Impressum, Bezahlseite).</source>
        <translation>Páginas da web que os convidados podem acessar antes mesmo do login (p. ex. aviso legal, página de pagamento).</translation>
    </message>
    <message>
        <source>Weist Interfaces IP-Adressen zu.</source>
        <translation>Atribui endereços IP a interfaces.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Weiter ausfüllen</source>
        <translation>Continuar preenchendo</translation>
    </message>
    <message>
        <source>Weiter bearbeiten</source>
        <translation>Continuar editando</translation>
    </message>
    <message>
        <source>Weitere Mangle-Regeln noch prüfen</source>
        <translation>Continuar verificando outras regras Mangle</translation>
    </message>
    <message>
        <source>Weitere Parameter (frei)</source>
        <translation>Outros parâmetros (livres)</translation>
    </message>
    <message>
        <source>Weiteres LAN-Netzwerk hinzufügen</source>
        <translation>Adicionar outra rede LAN</translation>
    </message>
    <message>
        <source>Weiteres Netzwerk hinzufügen</source>
        <translation>Adicionar outra rede</translation>
    </message>
    <message>
        <source>Weiterleiten an (interne IP)</source>
        <translation>Redirecionar para (IP interno)</translation>
    </message>
    <message>
        <source>Weiterleiten an (interner Port)</source>
        <translation>Redirecionar para (porta interna)</translation>
    </message>
    <message>
        <source>Welche Adressen welche Modbus-Funktionen nutzen dürfen.</source>
        <translation>Quais endereços podem usar quais funções Modbus.</translation>
    </message>
    <message>
        <source>Welche Anmeldeverfahren (PAP, CHAP, EAP...) Benutzer einer Gruppe nutzen dürfen.</source>
        <translation>Quais métodos de autenticação (PAP, CHAP, EAP...) os usuários de um grupo podem usar.</translation>
    </message>
    <message>
        <source>Welche Dienste hier fragen, kommagetrennt: hotspot, ppp, login, wireless, dhcp, ipsec, dot1x.</source>
        <translation>Quais serviços fazem consultas aqui, separados por vírgula: hotspot, ppp, login, wireless, dhcp, ipsec, dot1x.</translation>
    </message>
    <message>
        <source>Welche IP-Adressen/Netze über diesen Peer laufen dürfen, mit Präfix, z.B. 10.10.10.2/32.</source>
        <translation>Quais endereços/redes IP podem passar por este peer, com prefixo, p. ex. 10.10.10.2/32.</translation>
    </message>
    <message>
        <source>Welcher Benutzer welches Profil hat.</source>
        <translation>Qual usuário tem qual perfil.</translation>
    </message>
    <message>
        <source>Welcher Server Geräten in diesem Netzwerk Internetadressen in Namen übersetzt (z.B. www.example.com). Meist der Router selbst.</source>
        <translation>Qual servidor traduz nomes da internet (p. ex. www.example.com) em endereços para os dispositivos desta rede. Geralmente o próprio roteador.</translation>
    </message>
    <message>
        <source>Welcher Server Geräten in diesem Netzwerk Internetadressen in Namen übersetzt (z.B. www.example.org in eine Adresse). Meist der Router selbst.</source>
        <translation>Qual servidor traduz nomes da internet em endereços para os dispositivos desta rede (p. ex. www.example.org em um endereço). Normalmente o próprio roteador.</translation>
    </message>
    <message>
        <source>Welcher Verwaltungsdienst geändert wird.</source>
        <translation>Qual serviço de administração será alterado.</translation>
    </message>
    <message>
        <source>Wenn du dir unsicher bist, lass den Haken weg. Du kannst ihn später jederzeit setzen.</source>
        <translation>Se não tiver certeza, deixe a caixa desmarcada. Você pode marcá-la depois, a qualquer momento.</translation>
    </message>
    <message>
        <source>Wer gerade über den Hotspot online ist, mit Adresse, Online-Zeit und Restzeit.</source>
        <translation>Quem está online pelo Hotspot no momento, com endereço, tempo online e tempo restante.</translation>
    </message>
    <message>
        <source>Werkseinstellungen wiederherstellen</source>
        <translation>Restaurar configurações de fábrica</translation>
    </message>
    <message>
        <source>Werkzeuge &amp; Überwachung</source>
        <translation>Ferramentas e monitoramento</translation>
    </message>
    <message>
        <source>Werkzeuge (Netwatch/E-Mail)</source>
        <translation>Ferramentas (Netwatch/e-mail)</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Wichtig: Das Gerät muss die Verbindung jetzt selbst neu aufbauen (Netzwerkkabel kurz ziehen und stecken, WLAN aus und an, oder neu starten). Erst dann bekommt es automatisch wieder eine Adresse per DHCP, eventuell eine andere als bisher.</source>
        <translation>Importante: agora o dispositivo precisa restabelecer a conexão por conta própria (desconectar e reconectar o cabo de rede, desligar e ligar o Wi-Fi, ou reiniciar). Só então ele volta a receber automaticamente um endereço via DHCP, possivelmente diferente do anterior.</translation>
    </message>
    <message>
        <source>Wie System</source>
        <translation>Como o sistema</translation>
    </message>
    <message>
        <source>Wie lange auf die Antwort eines Geräts gewartet wird, z.B. 1000ms.</source>
        <translation>Quanto tempo se espera pela resposta de um dispositivo, p. ex. 1000ms.</translation>
    </message>
    <message>
        <source>Wie lange das Anwenden dauert, hängt stark von der Hardware des Routers ab — schwächere Modelle können deutlich länger brauchen. Modell und Architektur des verbundenen Routers stehen im Tab &quot;Verbinden&quot;.</source>
        <translation>O tempo para aplicar depende muito do hardware do roteador — modelos mais fracos podem levar bem mais tempo. O modelo e a arquitetura do roteador conectado aparecem na aba &quot;Conectar&quot;.</translation>
    </message>
    <message>
        <source>Wie lange das Profil insgesamt gilt, z.B. 1d oder 30d. unlimited = unbegrenzt.</source>
        <translation>Por quanto tempo o perfil vale no total, p. ex. 1d ou 30d. unlimited = ilimitado.</translation>
    </message>
    <message>
        <source>Wie lange der Benutzer insgesamt online sein darf.</source>
        <translation>Por quanto tempo, no total, o usuário pode ficar online.</translation>
    </message>
    <message>
        <source>Wie lange die Taste gedrückt gehalten werden muss, als Zeitspanne Min..Max, z.B. &quot;3s..5s&quot;. Verfügbar ab RouterOS 6.47beta60.</source>
        <translation>Por quanto tempo o botão precisa ficar pressionado, como intervalo mín..máx, p. ex. &quot;3s..5s&quot;. Disponível a partir do RouterOS 6.47beta60.</translation>
    </message>
    <message>
        <source>Wie lange ein Gerät seine Adresse behält, bevor sie erneuert werden muss, z.B. 1d oder 12h.</source>
        <translation>Por quanto tempo um dispositivo mantém seu endereço antes de precisar renová-lo, p. ex. 1d ou 12h.</translation>
    </message>
    <message>
        <source>Wie lange ein Gerät seine zugewiesene Adresse behält, bevor sie erneuert werden muss.</source>
        <translation>Por quanto tempo um dispositivo mantém o endereço atribuído antes de precisar renová-lo.</translation>
    </message>
    <message>
        <source>Wie lange ein Gerät seine zugewiesene Adresse behält, bevor sie erneuert werden muss. Jahr = 365 Tage, mindestens 1 Stunde.</source>
        <translation>Por quanto tempo um dispositivo mantém o endereço atribuído antes de precisar renová-lo. Ano = 365 dias; no mínimo 1 hora.</translation>
    </message>
    <message>
        <source>Wie oft der Router dem Broker ein Lebenszeichen schickt, 30 bis 64800 Sekunden.</source>
        <translation>Com que frequência o roteador envia ao broker um sinal de vida, de 30 a 64800 segundos.</translation>
    </message>
    <message>
        <source>Wie oft die Erreichbarkeit geprüft wird.</source>
        <translation>Com que frequência a acessibilidade é verificada.</translation>
    </message>
    <message>
        <source>Wie oft sich der Router beim ACS meldet, z.B. 1d = einmal am Tag.</source>
        <translation>Com que frequência o roteador entra em contato com o ACS, p. ex. 1d = uma vez por dia.</translation>
    </message>
    <message>
        <source>Wie oft wiederholt wird. Alles auf 0 lassen = nur einmal zur Startzeit.</source>
        <translation>Com que frequência é repetido. Deixar tudo em 0 = só uma vez, na hora de início.</translation>
    </message>
    <message>
        <source>Wie sich Gäste anmelden und unter welcher Adresse die Login-Seite erreichbar ist.</source>
        <translation>Como os convidados fazem login e em qual endereço a página de login pode ser acessada.</translation>
    </message>
    <message>
        <source>Wie sich der Router beim Internetanbieter anmeldet. &quot;Automatisch (DHCP)&quot; passt für die meisten Kabel-/Glasfaseranschlüsse.</source>
        <translation>Como o roteador se autentica no provedor de internet. &quot;Automático (DHCP)&quot; serve para a maioria das conexões a cabo/fibra.</translation>
    </message>
    <message>
        <source>Wie viele Geräte gleichzeitig mit diesem Zugang online sein dürfen, z.B. 1 oder unlimited.</source>
        <translation>Quantos dispositivos podem estar online ao mesmo tempo com este acesso, p. ex. 1 ou unlimited.</translation>
    </message>
    <message>
        <source>Wie viele Geräte sich gleichzeitig mit denselben Zugangsdaten anmelden dürfen.</source>
        <translation>Quantos dispositivos podem fazer login ao mesmo tempo com os mesmos dados de acesso.</translation>
    </message>
    <message>
        <source>Wie viele IP-Adressen ein Gerät (MAC-Adresse) gleichzeitig nutzen darf.</source>
        <translation>Quantos endereços IP um dispositivo (endereço MAC) pode usar ao mesmo tempo.</translation>
    </message>
    <message>
        <source>Wieder verbunden</source>
        <translation>Reconectado</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Wiederherstellung</source>
        <translation>Restauração</translation>
    </message>
    <message>
        <source>Wiederherstellung an den Router gesendet</source>
        <translation>Restauração enviada ao roteador</translation>
    </message>
    <message>
        <source>Wiederherstellung fehlgeschlagen</source>
        <translation>Falha na restauração</translation>
    </message>
    <message>
        <source>Wiederherstellung gesendet — der Router startet jetzt neu (kann 1-2 Minuten dauern). Verbinde dich danach im Tab &quot;Verbinden&quot; erneut.</source>
        <translation>Restauração enviada — o roteador está reiniciando agora (pode levar 1-2 minutos). Depois, conecte-se novamente na aba &quot;Conectar&quot;.</translation>
    </message>
    <message>
        <source>Wiederherstellung unvollständig</source>
        <translation>Restauração incompleta</translation>
    </message>
    <message>
        <source>Wiederherstellungsskript entfernen</source>
        <translation>Remover o script de restauração</translation>
    </message>
    <message>
        <source>Willkommen bei Kestrune. Diese kurze Einführung führt dich durch die wichtigsten Einstellungen. Du kannst sie jederzeit überspringen.</source>
        <translation>Boas-vindas ao Kestrune. Esta breve introdução guia você pelas configurações mais importantes. Você pode pulá-la a qualquer momento.</translation>
    </message>
    <message>
        <source>Willkommen: Sprache</source>
        <translation>Boas-vindas: idioma</translation>
    </message>
    <message>
        <source>Wird angelegt</source>
        <translation>Criando</translation>
    </message>
    <message>
        <source>Wird angewendet</source>
        <translation>Aplicando</translation>
    </message>
    <message>
        <source>Wird auf der Anmeldeseite eingegeben.</source>
        <translation>É digitado na página de login.</translation>
    </message>
    <message>
        <source>Wird ausgeführt</source>
        <translation>Executando</translation>
    </message>
    <message>
        <source>Wird eingefügt</source>
        <translation>Adicionando</translation>
    </message>
    <message>
        <source>Wird sofort ausgeführt, sobald du unten auf &quot;Anlegen&quot;/&quot;Speichern&quot; klickst.</source>
        <translation>É executado imediatamente assim que você clicar em &quot;Criar&quot;/&quot;Salvar&quot; abaixo.</translation>
    </message>
    <message>
        <source>Wird von einer PPPoE-Einwahl verwendet</source>
        <translation>É usada por uma discagem PPPoE</translation>
    </message>
    <message>
        <source>WireGuard-Interface</source>
        <translation>Interface WireGuard</translation>
    </message>
    <message>
        <source>WireGuard-Interfaces</source>
        <translation>Interfaces WireGuard</translation>
    </message>
    <message>
        <source>WireGuard-Peer</source>
        <translation>Peer WireGuard</translation>
    </message>
    <message>
        <source>WireGuard-Peers</source>
        <translation>Peers WireGuard</translation>
    </message>
    <message>
        <source>Wirklich sicher?</source>
        <translation>Tem certeza mesmo?</translation>
    </message>
    <message>
        <source>Wo die Datenbank liegt, z.B. dude (interner Flash) oder usb1/dude (USB-Stick).</source>
        <translation>Onde fica o banco de dados, p. ex. dude (flash interna) ou usb1/dude (pen drive USB).</translation>
    </message>
    <message>
        <source>Wochentage</source>
        <translation>Dias da semana</translation>
    </message>
    <message>
        <source>Wähle einen eigenen Ordner für neue Sicherungen, z.B. auf einer externen Festplatte oder in iCloud Drive.</source>
        <translation>Escolha uma pasta própria para os novos backups, p. ex. em um disco externo ou no iCloud Drive.</translation>
    </message>
    <message>
        <source>Wähle links einen RouterOS-Bereich aus.</source>
        <translation>Selecione à esquerda uma seção do RouterOS.</translation>
    </message>
    <message>
        <source>Wähle oben einen anderen, freien Port — oder mache diesen jetzt frei. Die bestehende Konfiguration wird dabei entfernt.</source>
        <translation>Escolha acima outra porta, que esteja livre — ou libere esta agora. A configuração existente será removida nesse processo.</translation>
    </message>
    <message>
        <source>Z.B. 00:00:00 oder &quot;startup&quot;.</source>
        <translation>P. ex. 00:00:00 ou &quot;startup&quot;.</translation>
    </message>
    <message>
        <source>Z.B. 5gb-10mbit.</source>
        <translation>P. ex. 5gb-10mbit.</translation>
    </message>
    <message>
        <source>Z.B. Europe/Berlin.</source>
        <translation>P. ex. America/Sao_Paulo.</translation>
    </message>
    <message>
        <source>Z.B. haus/wohnzimmer/temperatur. + steht für eine Ebene, # für alle darunter (haus/#).</source>
        <translation>P. ex. casa/sala/temperatura. + representa um nível, # todos os níveis abaixo (casa/#).</translation>
    </message>
    <message>
        <source>Z.B. tagespass.</source>
        <translation>P. ex. passe-diario.</translation>
    </message>
    <message>
        <source>Zeigt den kompletten IST-Zustand des verbundenen Routers als Diagramm: Interfaces links, darauf aufbauend IP-Adressen, DHCP/Pools, Routen und rechts die Firewall/NAT-Regeln, die auf sie zugreifen. Linien zeigen echte Abhängigkeiten (z.B. &quot;DHCP-Server nutzt diesen Pool&quot;), keine Vermutungen.</source>
        <translation>Mostra o estado REAL e completo do roteador conectado como diagrama: interfaces à esquerda; sobre elas, endereços IP, DHCP/pools, rotas e, à direita, as regras de firewall/NAT que se referem a elas. As linhas mostram dependências reais (p. ex. &quot;servidor DHCP usa este pool&quot;), não suposições.</translation>
    </message>
    <message>
        <source>Zeigt die geführte Einrichtung durch die Einstellungen noch einmal im Hauptfenster. Bereits gesetzte Einstellungen bleiben erhalten.</source>
        <translation>Mostra novamente, na janela principal, a introdução guiada pelos ajustes. As configurações já definidas são mantidas.</translation>
    </message>
    <message>
        <source>Zeitguthaben</source>
        <translation>Crédito de tempo</translation>
    </message>
    <message>
        <source>Zeitlimit</source>
        <translation>Tempo limite</translation>
    </message>
    <message>
        <source>Zeitplan inaktiv schalten, ohne ihn zu löschen.</source>
        <translation>Desativa o agendamento sem excluí-lo.</translation>
    </message>
    <message>
        <source>Zeitplaner</source>
        <translation>Agendador</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Servidor de horário</translation>
    </message>
    <message>
        <source>Zeitserver (NTP)</source>
        <translation>Servidor de horário (NTP)</translation>
    </message>
    <message>
        <source>Zeitsynchronisation ein-/ausschalten.</source>
        <translation>Ligar/desligar a sincronização de horário.</translation>
    </message>
    <message>
        <source>Zeitzone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>Zeitüberschreitung der Verbindung.</source>
        <translation>Tempo de conexão esgotado.</translation>
    </message>
    <message>
        <source>Zeitüberschreitung — Router antwortet nicht.</source>
        <translation>Tempo esgotado — o roteador não está respondendo.</translation>
    </message>
    <message>
        <source>Zentrale Verwaltung mehrerer WLAN-Access-Points von einem Router aus.</source>
        <translation>Gerenciamento centralizado de vários access points Wi-Fi a partir de um roteador.</translation>
    </message>
    <message>
        <source>ZeroTier: virtuelles Netzwerk über das Internet.</source>
        <translation>ZeroTier: rede virtual pela internet.</translation>
    </message>
    <message>
        <source>Zertifikat</source>
        <translation>Certificado</translation>
    </message>
    <message>
        <source>Zertifikat geändert</source>
        <translation>Certificado alterado</translation>
    </message>
    <message>
        <source>Zertifikat prüfen</source>
        <translation>Verificar certificado</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Ziel in Adress-Liste</source>
        <translation>Destino na lista de endereços</translation>
    </message>
    <message>
        <source>Ziel-Adresse</source>
        <translation>Endereço de destino</translation>
    </message>
    <message>
        <source>Ziel-Bridge</source>
        <translation>Bridge de destino</translation>
    </message>
    <message>
        <source>Ziel-Host</source>
        <translation>Host de destino</translation>
    </message>
    <message>
        <source>Ziel-Port</source>
        <translation>Porta de destino</translation>
    </message>
    <message>
        <source>Ziel-Port der Anfrage</source>
        <translation>Porta de destino da solicitação</translation>
    </message>
    <message>
        <source>Ziel-Port(s)</source>
        <translation>Porta(s) de destino</translation>
    </message>
    <message>
        <source>Zielnetz</source>
        <translation>Rede de destino</translation>
    </message>
    <message>
        <source>Zielordner auf dem Router</source>
        <translation>Pasta de destino no roteador</translation>
    </message>
    <message>
        <source>Zu isolierende Netzwerke</source>
        <translation>Redes a isolar</translation>
    </message>
    <message>
        <source>Zu überwachende Adresse</source>
        <translation>Endereço a monitorar</translation>
    </message>
    <message>
        <source>Zuerst REST (HTTPS, Port 443):</source>
        <translation>Primeiro REST (HTTPS, porta 443):</translation>
    </message>
    <message>
        <source>Zuerst im Tab 'Verbinden' mit dem Router verbinden.</source>
        <translation>Primeiro conecte-se ao roteador na aba 'Conectar'.</translation>
    </message>
    <message>
        <source>Zufallszahlen nicht verfügbar</source>
        <translation>Números aleatórios indisponíveis</translation>
    </message>
    <message>
        <source>Zugang sperren, ohne ihn zu löschen.</source>
        <translation>Bloqueia o acesso sem excluí-lo.</translation>
    </message>
    <message>
        <source>Zugangsdaten des Mailservers.</source>
        <translation>Dados de acesso do servidor de e-mail.</translation>
    </message>
    <message>
        <source>Zugangsdaten des Providers.</source>
        <translation>Dados de acesso do provedor.</translation>
    </message>
    <message>
        <source>Zugangsdaten für PPPoE-/L2TP-/PPTP-/OpenVPN-Einwahl in den Router.</source>
        <translation>Dados de acesso para conexões PPPoE/L2TP/PPTP/OpenVPN de entrada no roteador.</translation>
    </message>
    <message>
        <source>Zugangsdaten für die Anmeldeseite, optional mit eigenen Grenzen.</source>
        <translation>Dados de acesso para a página de login, opcionalmente com limites próprios.</translation>
    </message>
    <message>
        <source>Zugangsdaten von deinem Internetanbieter für die Einwahl (z.B. bei DSL-Anschlüssen).</source>
        <translation>Dados de acesso fornecidos pelo seu provedor de internet para a discagem (p. ex. em conexões DSL).</translation>
    </message>
    <message>
        <source>Zugangskonten für den Router (Winbox/SSH/REST/Terminal).</source>
        <translation>Contas de acesso ao roteador (Winbox/SSH/REST/terminal).</translation>
    </message>
    <message>
        <source>Zugangspakete, z.B. &quot;1 Tag&quot; oder &quot;10 GB&quot;. Die Grenzen selbst stehen unter &quot;Limits&quot;.</source>
        <translation>Pacotes de acesso, p. ex. &quot;1 dia&quot; ou &quot;10 GB&quot;. Os limites em si ficam em &quot;Limites&quot;.</translation>
    </message>
    <message>
        <source>Zuletzt gesichert:</source>
        <translation>Último backup:</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Zurück auf 100%</source>
        <translation>Voltar a 100%</translation>
    </message>
    <message>
        <source>Zurücknehmen</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Zurücksetzen an den Router gesendet</source>
        <translation>Redefinição enviada ao roteador</translation>
    </message>
    <message>
        <source>Zurücksetzen fehlgeschlagen</source>
        <translation>Falha na redefinição</translation>
    </message>
    <message>
        <source>Zustellgarantie: 0 = höchstens einmal, 1 = mindestens einmal, 2 = genau einmal.</source>
        <translation>Garantia de entrega: 0 = no máximo uma vez, 1 = pelo menos uma vez, 2 = exatamente uma vez.</translation>
    </message>
    <message>
        <source>Zusätzliche Netzwerke (VLAN)</source>
        <translation>Redes adicionais (VLAN)</translation>
    </message>
    <message>
        <source>Zusätzliche Netzwerkkarten-Treiber für Nicht-MikroTik-Hardware.</source>
        <translation>Drivers adicionais de placas de rede para hardware que não é da MikroTik.</translation>
    </message>
    <message>
        <source>Zusätzliches Netzwerk einrichten (VLAN, optional)</source>
        <translation>Configurar rede adicional (VLAN, opcional)</translation>
    </message>
    <message>
        <source>Zuweisen</source>
        <translation>Atribuir</translation>
    </message>
    <message>
        <source>Zwei Werte getrennt durch &quot;/&quot;, z.B. 10M/50M (Upload/Download).</source>
        <translation>Dois valores separados por &quot;/&quot;, p. ex. 10M/50M (upload/download).</translation>
    </message>
    <message>
        <source>Zähler zurücksetzen</source>
        <translation>Zerar contadores</translation>
    </message>
    <message>
        <source>accept = ohne Anmeldung erreichbar, drop/reject = gesperrt.</source>
        <translation>accept = acessível sem login, drop/reject = bloqueado.</translation>
    </message>
    <message>
        <source>allow = ohne Anmeldung erreichbar, deny = auch nach der Anmeldung gesperrt.</source>
        <translation>allow = acessível sem login, deny = bloqueado mesmo após o login.</translation>
    </message>
    <message>
        <source>als neues Netzwerk eingerichtet wird:</source>
        <translation>seja configurada como nova rede:</translation>
    </message>
    <message>
        <source>ap-bridge = Access Point (Normalfall), station = als Client mit einem anderen AP verbinden.</source>
        <translation>ap-bridge = access point (caso normal), station = conectar-se como cliente a outro AP.</translation>
    </message>
    <message>
        <source>assigned = ab Zuweisung, first-auth = ab der ersten Anmeldung (gut für Gutscheine).</source>
        <translation>assigned = a partir da atribuição, first-auth = a partir do primeiro login (bom para vouchers).</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>até</translation>
    </message>
    <message>
        <source>dd = Grad mit Dezimalstellen, ddmm = Grad und Minuten, dms = Grad, Minuten, Sekunden.</source>
        <translation>dd = graus com casas decimais, ddmm = graus e minutos, dms = graus, minutos, segundos.</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>desativado</translation>
    </message>
    <message>
        <source>die neueste Version</source>
        <translation>na versão mais recente</translation>
    </message>
    <message>
        <source>dynamic-keys ist der übliche WPA/WPA2-Modus.</source>
        <translation>dynamic-keys é o modo WPA/WPA2 habitual.</translation>
    </message>
    <message>
        <source>entfernt</source>
        <translation>removido</translation>
    </message>
    <message>
        <source>freimachen?</source>
        <translation>— liberar?</translation>
    </message>
    <message>
        <source>full = Vollzugriff, write = ohne Benutzerverwaltung, read = nur lesen.</source>
        <translation>full = acesso total, write = sem gerenciamento de usuários, read = somente leitura.</translation>
    </message>
    <message>
        <source>immediate = sofort bei Stromausfall, delayed = verzögert, low-battery = erst bei schwacher Batterie, none = nie.</source>
        <translation>immediate = imediatamente na queda de energia, delayed = com atraso, low-battery = só com bateria fraca, none = nunca.</translation>
    </message>
    <message>
        <source>input = Zugriffe auf den Router selbst, forward = Verkehr, der durch den Router hindurchgeht (z.B. LAN↔Internet oder zwischen zwei Netzen), output = vom Router ausgehender Verkehr. Regeln werden von oben nach unten geprüft; die erste passende Regel entscheidet.</source>
        <translation>input = acessos ao próprio roteador, forward = tráfego que atravessa o roteador (p. ex. LAN↔internet ou entre duas redes), output = tráfego que sai do próprio roteador. As regras são verificadas de cima para baixo; a primeira regra que corresponder decide.</translation>
    </message>
    <message>
        <source>input = an den Router, forward = durch den Router, output = vom Router aus. Eigene Chains (Sprungziele über &quot;jump&quot;) sind ebenfalls möglich. Beispiel: forward</source>
        <translation>input = para o roteador, forward = através do roteador, output = a partir do roteador. Chains próprias (destinos de salto via &quot;jump&quot;) também são possíveis. Exemplo: forward</translation>
    </message>
    <message>
        <source>installiert</source>
        <translation>instalado</translation>
    </message>
    <message>
        <source>ist nicht frei</source>
        <translation>não está livre</translation>
    </message>
    <message>
        <source>keine Antwort beim Verbindungsaufbau</source>
        <translation>sem resposta ao estabelecer a conexão</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>sem permissão</translation>
    </message>
    <message>
        <source>keine IP</source>
        <translation>sem IP</translation>
    </message>
    <message>
        <source>libssh ist nicht verfügbar.</source>
        <translation>A libssh não está disponível.</translation>
    </message>
    <message>
        <source>libssh lehnt die Verbindung ab.</source>
        <translation>A libssh recusa a conexão.</translation>
    </message>
    <message>
        <source>mark-connection markiert die ganze Verbindung (wirkt auf alle ihre Pakete), mark-packet nur einzelne Pakete.</source>
        <translation>mark-connection marca a conexão inteira (vale para todos os seus pacotes), mark-packet só pacotes individuais.</translation>
    </message>
    <message>
        <source>masquerade = automatisches NAT über die aktuelle WAN-IP (empfohlen bei wechselnder IP). src-nat = feste NAT-Adresse. dst-nat = Ziel umschreiben (Portweiterleitung). redirect = auf den Router selbst umlenken.</source>
        <translation>masquerade = NAT automático pelo IP atual da WAN (recomendado quando o IP muda). src-nat = endereço de NAT fixo. dst-nat = reescrever o destino (redirecionamento de portas). redirect = desviar para o próprio roteador.</translation>
    </message>
    <message>
        <source>nicht entfernt. Details im Router-Log (System &gt; Log).</source>
        <translation>não removido. Detalhes no log do roteador (Sistema &gt; Log).</translation>
    </message>
    <message>
        <source>nicht installiert. Häufige Ursachen: keine Internetverbindung am Router oder zu wenig Speicher. Details im Router-Log (System &gt; Log).</source>
        <translation>não instalado. Causas comuns: roteador sem conexão com a internet ou com pouca memória. Detalhes no log do roteador (Sistema &gt; Log).</translation>
    </message>
    <message>
        <source>notrack = von der Connection-Tracking-Verfolgung ausnehmen (siehe Warnhinweis oben).</source>
        <translation>notrack = excluir do rastreamento de conexões (veja o aviso acima).</translation>
    </message>
    <message>
        <source>notrack nimmt den betroffenen Verkehr aus dem Connection-Tracking heraus — danach greifen dafür keine Filter-/NAT-Regeln mehr, die sich auf connection-state oder NAT verlassen. Nur gezielt einsetzen.</source>
        <translation>notrack retira o tráfego afetado do rastreamento de conexões — a partir daí, as regras de filtro/NAT que dependem de connection-state ou de NAT deixam de valer para ele. Use apenas de forma direcionada.</translation>
    </message>
    <message>
        <source>nutzt Pool</source>
        <translation>usa pool</translation>
    </message>
    <message>
        <source>nächster in</source>
        <translation>próxima em</translation>
    </message>
    <message>
        <source>ohne Bridge-/Interface-Feld übersprungen</source>
        <translation>ignorados por não terem campo de bridge/interface</translation>
    </message>
    <message>
        <source>ohne Kommentar</source>
        <translation>sem comentário</translation>
    </message>
    <message>
        <source>prerouting = eingehende Pakete, bevor der Router sie verarbeitet. output = vom Router selbst erzeugte Pakete.</source>
        <translation>prerouting = pacotes que chegam, antes de o roteador processá-los. output = pacotes gerados pelo próprio roteador.</translation>
    </message>
    <message>
        <source>schreibgeschützt</source>
        <translation>protegido contra gravação</translation>
    </message>
    <message>
        <source>srcnat = Absenderadresse ändern (Internetfreigabe). dstnat = Zieladresse ändern (Portweiterleitung).</source>
        <translation>srcnat = alterar o endereço de origem (compartilhamento de internet). dstnat = alterar o endereço de destino (redirecionamento de portas).</translation>
    </message>
    <message>
        <source>srcnat ändert die Absenderadresse ausgehender Pakete (z.B. private LAN-IP → öffentliche WAN-IP). dstnat ändert die Zieladresse eingehender Pakete (z.B. Anfrage an die WAN-IP auf Port 80 → internen Server auf 192.168.88.10:80 umleiten).</source>
        <translation>srcnat altera o endereço de origem dos pacotes que saem (p. ex. IP privado da LAN → IP público da WAN). dstnat altera o endereço de destino dos pacotes que chegam (p. ex. solicitação ao IP da WAN na porta 80 → redirecionar para o servidor interno em 192.168.88.10:80).</translation>
    </message>
    <message>
        <source>unbegrenzt</source>
        <translation>ilimitado</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>vom Router abgelehnt</source>
        <translation>recusado pelo roteador</translation>
    </message>
    <message>
        <source>von</source>
        <translation>de</translation>
    </message>
    <message>
        <source>von möglichen</source>
        <translation>de um máximo possível de</translation>
    </message>
    <message>
        <source>wird beim Anwenden freigemacht</source>
        <translation>será liberada ao aplicar</translation>
    </message>
    <message>
        <source>wird dauerhaft an</source>
        <translation>será vinculado permanentemente a</translation>
    </message>
    <message>
        <source>wird entfernt</source>
        <translation>será removido</translation>
    </message>
    <message>
        <source>wird installiert</source>
        <translation>será instalado</translation>
    </message>
    <message>
        <source>wpa2-psk = WPA2 mit gemeinsamem Passwort (Heimnetz-Standard).</source>
        <translation>wpa2-psk = WPA2 com senha compartilhada (padrão em redes domésticas).</translation>
    </message>
    <message>
        <source>wpa2-psk,wpa3-psk deckt sowohl ältere als auch neuere Geräte ab.</source>
        <translation>wpa2-psk,wpa3-psk atende tanto dispositivos mais antigos quanto mais novos.</translation>
    </message>
    <message>
        <source>Ändern und neu starten</source>
        <translation>Alterar e reiniciar</translation>
    </message>
    <message>
        <source>Änderungen an den Router senden…</source>
        <translation>Enviando as alterações ao roteador…</translation>
    </message>
    <message>
        <source>Änderungen erfolgreich angewendet</source>
        <translation>Alterações aplicadas com sucesso</translation>
    </message>
    <message>
        <source>Änderungen gesendet, Router lädt die Pakete und startet neu</source>
        <translation>Alterações enviadas; o roteador está baixando os pacotes e reiniciando</translation>
    </message>
    <message>
        <source>Öffentlicher Schlüssel der Gegenstelle</source>
        <translation>Chave pública do peer</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Öffnet Experte &gt; Pakete mit diesem Paket vorgemerkt. Installiert wird erst nach deiner Bestätigung.</source>
        <translation>Abre Especialista &gt; Pacotes com este pacote agendado. A instalação só acontece depois da sua confirmação.</translation>
    </message>
    <message>
        <source>Öffnet dasselbe Bearbeiten-Formular wie im Experte-Tab und schreibt Änderungen direkt an den Router.</source>
        <translation>Abre o mesmo formulário de edição da aba Especialista e grava as alterações diretamente no roteador.</translation>
    </message>
    <message>
        <source>Über diese Adresse ist die App gerade mit dem Router verbunden. Nach dem Freimachen bricht die Verbindung ab, und der Router ist nur noch über einen anderen Port oder eine andere Adresse erreichbar.</source>
        <translation>O app está conectado ao roteador por este endereço neste momento. Depois da liberação, a conexão cai, e o roteador só fica acessível por outra porta ou outro endereço.</translation>
    </message>
    <message>
        <source>Übergeordnet</source>
        <translation>Pai</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Übernimmt die vom Provider mitgeteilte Standardroute ins Internet.</source>
        <translation>Adota a rota padrão para a internet informada pelo provedor.</translation>
    </message>
    <message>
        <source>Übernimmt die vom Provider mitgeteilten DNS-Server.</source>
        <translation>Adota os servidores DNS informados pelo provedor.</translation>
    </message>
    <message>
        <source>Übersetzt Adressen — Internetfreigabe (srcnat/masquerade) und Portweiterleitung (dstnat).</source>
        <translation>Traduz endereços — compartilhamento de internet (srcnat/masquerade) e redirecionamento de portas (dstnat).</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Topologia</translation>
    </message>
    <message>
        <source>Übersicht &amp; Anwenden</source>
        <translation>Revisar e aplicar</translation>
    </message>
    <message>
        <source>Überspringen</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Übertrage Sicherung an den Router…</source>
        <translation>Transferindo o backup para o roteador…</translation>
    </message>
    <message>
        <source>Überwacht eine USV am USB-Port und fährt den Router bei Stromausfall geordnet herunter.</source>
        <translation>Monitora um nobreak na porta USB e desliga o roteador de forma ordenada em caso de queda de energia.</translation>
    </message>
    <message>
        <source>Überwacht laufend, ob eine Adresse erreichbar ist, und kann bei Statuswechsel ein Skript auslösen.</source>
        <translation>Monitora continuamente se um endereço está acessível e pode disparar um script quando o status muda.</translation>
    </message>
    <message>
        <source>Überwachte Dienste der Geräte (z.B. ping, http, dns).</source>
        <translation>Serviços monitorados dos dispositivos (p. ex. ping, http, dns).</translation>
    </message>
    <message>
        <source>Überwachung einer angeschlossenen APC-USV (unterbrechungsfreie Stromversorgung).</source>
        <translation>Monitoramento de um nobreak APC conectado (fonte de alimentação ininterrupta).</translation>
    </message>
    <message>
        <source>Überwachung inaktiv schalten, ohne sie zu löschen.</source>
        <translation>Desativa o monitoramento sem excluí-lo.</translation>
    </message>
    <message>
        <source>– Ergebnis unbekannt: Die Paketliste ließ sich danach nicht lesen. &quot;Liste aktualisieren&quot; zeigt, was der Router jetzt hat.</source>
        <translation>– resultado desconhecido: não foi possível ler a lista de pacotes depois. &quot;Atualizar lista&quot; mostra o que o roteador tem agora.</translation>
    </message>
</context>
</TS>

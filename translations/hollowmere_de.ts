<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de_DE">
<context>
    <name>AppDelegate</name>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="79" />
        <source>SSHFS</source>
        <comment>Accessible name of the tray icon and its menu</comment>
        <translation>SSHFS</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="175" />
        <source>Add Share…</source>
        <comment>Menu item when no share exists yet</comment>
        <translation>Freigabe hinzufügen…</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="177" />
        <source>Add from SSH Configuration…</source>
        <translation>Aus SSH-Konfiguration hinzufügen…</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="182" />
        <source>Preferences…</source>
        <comment>Preferences menu item</comment>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="187" />
        <location filename="../src/app/AppDelegate.cpp" line="463" />
        <source>About Hollowmere</source>
        <translation>Über Hollowmere</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="188" />
        <location filename="../src/app/AppDelegate.cpp" line="207" />
        <source>Quit</source>
        <comment>Quit menu item</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="196" />
        <source>macFUSE is missing</source>
        <comment>Warning when macFUSE is missing</comment>
        <translation>macFUSE fehlt</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="197" />
        <source>FUSE is missing</source>
        <comment>Warning when FUSE is missing</comment>
        <translation>FUSE fehlt</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="200" />
        <source>Install it with: sudo apt install fuse3</source>
        <translation>Installieren mit: sudo apt install fuse3</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="202" />
        <source>Download macFUSE…</source>
        <comment>Download macFUSE menu item</comment>
        <translation>macFUSE herunterladen…</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="203" />
        <source>Download FUSE…</source>
        <comment>Download FUSE menu item</comment>
        <translation>FUSE herunterladen…</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="213" />
        <source>Check for Updates…</source>
        <comment>Check for Updates menu item</comment>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="299" />
        <source>%1 (%2)</source>
        <comment>Share item in the tray menu: its name (its state)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>connecting</source>
        <comment>State of a share</comment>
        <translation>wird verbunden</translation>
    </message>
    <message>
        <source>not mounted</source>
        <comment>State of a share</comment>
        <translation>nicht eingehängt</translation>
    </message>
    <message>
        <source>connection lost</source>
        <comment>State of a share</comment>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <source>not responding</source>
        <comment>State of a share</comment>
        <translation>reagiert nicht</translation>
    </message>
    <message>
        <source>mounted</source>
        <comment>State of a share</comment>
        <translation>eingehängt</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="332" />
        <source>Hollowmere: no shares yet</source>
        <comment>Tooltip of the tray icon</comment>
        <translation>Hollowmere: noch keine Freigaben</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="340" />
        <source>%1: %2</source>
        <comment>Share name: its state</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="344" />
        <source>Hollowmere: %1 of %2 shares mounted</source>
        <comment>Tooltip of the tray icon</comment>
        <translation>Hollowmere: %1 von %2 Freigaben eingehängt</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="355" />
        <source>The connection of %1 was lost. Choose it in the menu to reconnect.</source>
        <translation>Die Verbindung von %1 ist verloren. Im Menü auswählen, um neu zu verbinden.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="356" />
        <source>%1 is not responding. Choose it in the menu to reconnect.</source>
        <translation>%1 reagiert nicht. Im Menü auswählen, um neu zu verbinden.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="357" />
        <source>Hollowmere</source>
        <translation>Hollowmere</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="462" />
        <source>Made by the Hollowmere developers.</source>
        <translation>Von den Hollowmere-Entwicklern.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="466" />
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>ConnectionHealth</name>
    <message>
        <location filename="../src/mount/ConnectionHealth.cpp" line="66" />
        <source>no answer within %1 s</source>
        <translation>keine Antwort innerhalb von %1 s</translation>
    </message>
</context>
<context>
    <name>MessageBoxAlertPresenter</name>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="9" />
        <source>Share: %1</source>
        <translation>Freigabe: %1</translation>
    </message>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="11" />
        <source>Reason: %1</source>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="21" />
        <source>Hollowmere</source>
        <translation>Hollowmere</translation>
    </message>
</context>
<context>
    <name>MountOutcome</name>
    <message numerus="yes">
        <location filename="../src/mount/MountOutcome.cpp" line="13" />
        <source>%n s</source>
        <translation>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="20" />
        <source>succeeded</source>
        <translation>erfolgreich</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="22" />
        <source>authentication refused</source>
        <translation>Anmeldung abgelehnt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="24" />
        <source>connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="26" />
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="28" />
        <source>connection dropped by the server</source>
        <translation>Verbindung vom Server getrennt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="30" />
        <source>host unknown</source>
        <translation>Host unbekannt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="32" />
        <source>host key not known</source>
        <translation>Host-Schlüssel unbekannt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="34" />
        <source>host key changed</source>
        <translation>Host-Schlüssel geändert</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="36" />
        <source>remote folder missing</source>
        <translation>entfernter Ordner fehlt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="38" />
        <source>a line break cannot be sent to the server's file service</source>
        <translation>ein Zeilenumbruch kann nicht an den Dateidienst des Servers gesendet werden</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="40" />
        <source>mount point in use</source>
        <translation>Einhängepunkt belegt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="42" />
        <source>mount point not usable</source>
        <translation>Einhängepunkt nicht nutzbar</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="44" />
        <source>option refused</source>
        <translation>Option abgelehnt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="46" />
        <source>program missing</source>
        <translation>Programm fehlt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="48" />
        <source>the check of the server failed</source>
        <translation>die Prüfung des Servers ist fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="50" />
        <source>sshfs failed</source>
        <translation>sshfs fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="52" />
        <source>unmount failed</source>
        <translation>Aushängen fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="54" />
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="63" />
        <source>no answer within %1</source>
        <translation>keine Antwort innerhalb von %1</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="64" />
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="71" />
        <source>The host key of %1 has changed</source>
        <translation>Der Host-Schlüssel von %1 hat sich geändert</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="72" />
        <source>The server sent a key other than the one remembered for it, so nothing was mounted. Someone may be listening in on the connection. If the server's key really was replaced, remove the old key and connect again. %1</source>
        <translation>Der Server hat einen anderen Schlüssel gesendet als den für ihn gespeicherten, daher wurde nichts eingehängt. Möglicherweise hört jemand die Verbindung ab. Wenn der Schlüssel des Servers wirklich ersetzt wurde, den alten Schlüssel entfernen und erneut verbinden. %1</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="76" />
        <location filename="../src/mount/MountOutcome.cpp" line="81" />
        <location filename="../src/mount/MountOutcome.cpp" line="87" />
        <location filename="../src/mount/MountOutcome.cpp" line="94" />
        <source>OK</source>
        <comment>OK button title</comment>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="78" />
        <source>The remote folder's name holds a line break</source>
        <translation>Der Name des entfernten Ordners enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="79" />
        <source>A line break cannot be sent to the server's file service, so nothing was mounted. Rename the folder on the server, or choose another one.</source>
        <translation>Ein Zeilenumbruch kann nicht an den Dateidienst des Servers gesendet werden, daher wurde nichts eingehängt. Bitte den Ordner auf dem Server umbenennen oder einen anderen wählen.</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="83" />
        <source>Options refused</source>
        <translation>Optionen abgelehnt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="84" />
        <source>The share's options %1 would keep sshfs running in the foreground, so the mount would never finish. Remove them from the share's options.</source>
        <translation>Die Optionen %1 der Freigabe würden sshfs im Vordergrund laufen lassen, sodass das Einhängen nie abgeschlossen würde. Bitte sie aus den Optionen der Freigabe entfernen.</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="89" />
        <source>Mount point already in use</source>
        <comment>Title when trying to mount a share to a local path that is already used</comment>
        <translation>Einhängepunkt bereits belegt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="91" />
        <source>Another share is already mounted at this local path. Please choose a different mount point.</source>
        <comment>Message when trying to mount a share to a local path that is already used</comment>
        <translation>An diesem lokalen Pfad ist bereits eine andere Freigabe eingehängt. Bitte einen anderen Einhängepunkt wählen.</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="96" />
        <source>SSH-Verbindung oder Verzeichnis ungültig.</source>
        <comment>Fehler SSH Preflight</comment>
        <translation>SSH-Verbindung oder Verzeichnis ungültig.</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="97" />
        <source>Der Remote-Host oder das Verzeichnis ist nicht erreichbar bzw. existiert nicht. Bitte überprüfe die Einstellungen.</source>
        <comment>SSH Preflight Problem</comment>
        <translation>Der Remote-Host oder das Verzeichnis ist nicht erreichbar bzw. existiert nicht. Bitte überprüfe die Einstellungen.</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="100" />
        <source>OK</source>
        <comment>OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/mount/SshDiagnosis.cpp" line="82" />
        <source>%1, new key %2, old key in %3</source>
        <translation>%1, neuer Schlüssel %2, alter Schlüssel in %3</translation>
    </message>
    <message>
        <location filename="../src/mount/SshDiagnosis.cpp" line="119" />
        <source>exit code %1</source>
        <translation>Exit-Code %1</translation>
    </message>
</context>
<context>
    <name>MountStateText</name>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="13" />
        <source>connecting</source>
        <translation>wird verbunden</translation>
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="14" />
        <source>Mounting…</source>
        <translation>Wird eingehängt…</translation>
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="15" />
        <source>Unmounting…</source>
        <translation>Wird ausgehängt…</translation>
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="17" />
        <source>not mounted</source>
        <translation>nicht eingehängt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="18" />
        <source>Not mounted</source>
        <translation>Nicht eingehängt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="19" />
        <source>connection lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="20" />
        <source>Connection lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="21" />
        <source>not responding</source>
        <translation>reagiert nicht</translation>
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="22" />
        <source>Not responding</source>
        <translation>Reagiert nicht</translation>
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="23" />
        <source>mounted</source>
        <translation>eingehängt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="24" />
        <source>Mounted</source>
        <translation>Eingehängt</translation>
    </message>
</context>
<context>
    <name>PreferencesViewController</name>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="17" />
        <source>Shares</source>
        <translation>Freigaben</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="59" />
        <source>Add a share</source>
        <translation>Freigabe hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="62" />
        <source>Add Share</source>
        <translation>Freigabe hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="65" />
        <source>&amp;Add…</source>
        <translation>&amp;Hinzufügen…</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="78" />
        <source>&amp;Remove…</source>
        <translation>Entfe&amp;rnen…</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="88" />
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="329" />
        <source>&amp;Edit…</source>
        <translation>&amp;Bearbeiten…</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="91" />
        <source>Edit Share</source>
        <translation>Freigabe bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="98" />
        <source>Mount or unmount the selected share</source>
        <translation>Ausgewählte Freigabe einhängen oder aushängen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="101" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="230" />
        <source>&amp;Mount</source>
        <translation>&amp;Einhängen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="108" />
        <source>Open the mounted share's folder</source>
        <translation>Ordner der eingehängten Freigabe öffnen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="111" />
        <source>&amp;Open Folder</source>
        <translation>&amp;Ordner öffnen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="131" />
        <source>Unmount A&amp;ll</source>
        <translation>A&amp;lle aushängen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="142" />
        <source>Add shares of hosts in the SSH configuration</source>
        <translation>Freigaben für Hosts der SSH-Konfiguration hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="145" />
        <source>Add from SSH Configuration</source>
        <translation>Aus SSH-Konfiguration hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="148" />
        <source>Add from SSH &amp;Configuration…</source>
        <translation>Aus SSH-&amp;Konfiguration hinzufügen…</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="176" />
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="189" />
        <source>Check co&amp;nnections every:</source>
        <translation>&amp;Verbindungen prüfen alle:</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="249" />
        <source>(0: connections are not checked)</source>
        <translation>(0: Verbindungen werden nicht geprüft)</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="271" />
        <source>Hide the &amp;Dock icon</source>
        <translation>&amp;Dock-Symbol ausblenden</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="278" />
        <source>Unmount all shares on &amp;quit</source>
        <translation>Beim Bee&amp;nden alle Freigaben aushängen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="285" />
        <source>Start Hollowmere at lo&amp;gin</source>
        <translation>Hollowmere bei der Anmeldun&amp;g starten</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="316" />
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="334" />
        <source>&amp;Delete…</source>
        <translation>&amp;Löschen…</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="72" />
        <source>Delete the selected share</source>
        <translation>Ausgewählte Freigabe löschen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="75" />
        <source>Delete Share</source>
        <translation>Freigabe löschen</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="85" />
        <source>Edit the selected share</source>
        <translation>Ausgewählte Freigabe bearbeiten</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>Unmount All</source>
        <translation>Alle aushängen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="183" />
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Check connections every:</source>
        <translation>Verbindungen prüfen alle:</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="226" />
        <source>Interval stepper</source>
        <translation>Intervall einstellen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="242" />
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Hide the Dock icon</source>
        <translation>Dock-Symbol ausblenden</translation>
    </message>
    <message>
        <source>Unmount all shares on quit</source>
        <translation>Beim Beenden alle Freigaben aushängen</translation>
    </message>
    <message>
        <source>Start Hollowmere at login</source>
        <translation>Hollowmere bei der Anmeldung starten</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="292" />
        <source>Last update check:</source>
        <translation>Letzte Update-Suche:</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="299" />
        <source>Last update check</source>
        <translation>Letzte Update-Suche</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="309" />
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="352" />
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="339" />
        <source>Save Share</source>
        <translation>Freigabe sichern</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="342" />
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Please unmount share first before editing.</source>
        <translation>Bitte die Freigabe vor dem Bearbeiten aushängen.</translation>
    </message>
    <message>
        <source>Delete share?</source>
        <translation>Freigabe löschen?</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="350" />
        <source>Do you really want to delete the selected share? This action cannot be undone.</source>
        <translation>Soll die ausgewählte Freigabe wirklich gelöscht werden? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="275" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="230" />
        <source>&amp;Unmount</source>
        <translation>&amp;Aushängen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="231" />
        <source>Unmount Share</source>
        <translation>Freigabe aushängen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="231" />
        <source>Mount Share</source>
        <translation>Freigabe einhängen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="297" />
        <source>The new share could not be added.</source>
        <translation>Die neue Freigabe konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="328" />
        <source>“%1” could not be added.</source>
        <translation>„%1“ konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="337" />
        <source>Already in the list: %1</source>
        <translation>Schon in der Liste: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="338" />
        <source>A share of these hosts exists; edit it, or add another by hand.</source>
        <translation>Für diese Hosts gibt es schon eine Freigabe; bearbeite sie oder füge eine weitere von Hand hinzu.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="348" />
        <source>“%1” is mounted at %2 and is unmounted first. This action cannot be undone.</source>
        <translation>“%1” ist unter %2 eingehängt und wird zuerst ausgehängt. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="351" />
        <source>Delete the share “%1”?</source>
        <translation>Die Freigabe “%1” löschen?</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="352" />
        <source>Unmount and Delete</source>
        <translation>Aushängen und löschen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="370" />
        <source>“%1” could not be deleted.</source>
        <translation>“%1” konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="376" />
        <source>Unmounting “%1”…</source>
        <translation>“%1” wird ausgehängt…</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="380" />
        <source>“%1” could not be unmounted: %2</source>
        <translation>“%1” konnte nicht ausgehängt werden: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="392" />
        <source>No selection</source>
        <translation>Keine Auswahl</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="393" />
        <source>Please add or select a share</source>
        <translation>Bitte eine Freigabe hinzufügen oder auswählen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="435" />
        <source>“%1” is mounted at %2. It is unmounted before the changed connection is saved.</source>
        <translation>“%1” ist unter %2 eingehängt. Die Freigabe wird ausgehängt, bevor die geänderte Verbindung gesichert wird.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="439" />
        <source>Unmount “%1”?</source>
        <translation>“%1” aushängen?</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="433" />
        <source>“%1” is mounted at %2. It is unmounted before its mount point becomes %3.</source>
        <translation>“%1” ist unter %2 eingehängt. Die Freigabe wird ausgehängt, bevor %3 ihr Einhängepunkt wird.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="439" />
        <source>Unmount and Save</source>
        <translation>Aushängen und sichern</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="451" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="491" />
        <source>“%1” could not be saved.</source>
        <translation>“%1” konnte nicht gesichert werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="452" />
        <source>It is no longer in the share list.</source>
        <translation>Die Freigabe ist nicht mehr in der Liste der Freigaben.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="504" />
        <source>Mounting “%1”…</source>
        <translation>“%1” wird eingehängt…</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="507" />
        <source>“%1” could not be mounted: %2</source>
        <translation>“%1” konnte nicht eingehängt werden: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="517" />
        <source>The folder %1 could not be opened.</source>
        <translation>Der Ordner %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="251" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="394" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="525" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Share is mounted</source>
        <translation>Freigabe ist eingehängt</translation>
    </message>
    <message>
        <source>Please unmount this share before you can edit its settings.</source>
        <translation>Bitte diese Freigabe aushängen, bevor ihre Einstellungen bearbeitet werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="523" />
        <source>Unmounting done</source>
        <translation>Aushängen erledigt</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="524" />
        <source>All shares should be unmounted now.</source>
        <translation>Alle Freigaben sollten jetzt ausgehängt sein.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="580" />
        <source>Never</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>PreferencesWindowController</name>
    <message>
        <location filename="../src/ui/preferences/PreferencesWindowController.cpp" line="15" />
        <source>Hollowmere Preferences</source>
        <translation>Hollowmere-Einstellungen</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <location filename="../src/app/DialogPromptPresenter.cpp" line="39" />
        <source>%1 asks</source>
        <translation>%1 fragt</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <location filename="../src/app/DialogPromptPresenter.cpp" line="14" />
        <source>New server for %1</source>
        <translation>Neuer Server für %1</translation>
    </message>
    <message>
        <location filename="../src/app/DialogPromptPresenter.cpp" line="17" />
        <source>Accept and Remember</source>
        <translation>Annehmen und merken</translation>
    </message>
    <message>
        <location filename="../src/app/DialogPromptPresenter.cpp" line="18" />
        <source>Accept Once</source>
        <translation>Einmal annehmen</translation>
    </message>
</context>
<context>
    <name>SSHFSController</name>
    <message>
        <location filename="../src/mount/SSHFSController.cpp" line="55" />
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/mount/SSHFSController.cpp" line="67" />
        <location filename="../src/mount/SSHFSController.cpp" line="79" />
        <source>not a folder</source>
        <translation>kein Ordner</translation>
    </message>
    <message>
        <location filename="../src/mount/SSHFSController.cpp" line="69" />
        <source>not an absolute path</source>
        <translation>kein absoluter Pfad</translation>
    </message>
    <message>
        <source>the path holds a line break</source>
        <translation>der Pfad enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>The host key of %1 has changed</source>
        <translation>Der Host-Schlüssel von %1 hat sich geändert</translation>
    </message>
    <message>
        <source>The server sent a key other than the one remembered for it, so nothing was mounted. Someone may be listening in on the connection. If the server's key really was replaced, remove the old key and connect again. %1</source>
        <translation>Der Server hat einen anderen Schlüssel gesendet als den für ihn gespeicherten, daher wurde nichts eingehängt. Möglicherweise hört jemand die Verbindung ab. Wenn der Schlüssel des Servers wirklich ersetzt wurde, den alten Schlüssel entfernen und erneut verbinden. %1</translation>
    </message>
    <message>
        <source>The remote folder's name holds a line break</source>
        <translation>Der Name des entfernten Ordners enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>A line break cannot be sent to the server's file service, so nothing was mounted. Rename the folder on the server, or choose another one.</source>
        <translation>Ein Zeilenumbruch kann nicht an den Dateidienst des Servers gesendet werden, daher wurde nichts eingehängt. Bitte den Ordner auf dem Server umbenennen oder einen anderen wählen.</translation>
    </message>
    <message>
        <source>Options refused</source>
        <translation>Optionen abgelehnt</translation>
    </message>
    <message>
        <source>The share's options %1 would keep sshfs running in the foreground, so the mount would never finish. Remove them from the share's options.</source>
        <translation>Die Optionen %1 der Freigabe würden sshfs im Vordergrund laufen lassen, sodass das Einhängen nie abgeschlossen würde. Bitte sie aus den Optionen der Freigabe entfernen.</translation>
    </message>
    <message>
        <source>SSH-Verbindung oder Verzeichnis ungültig.</source>
        <comment>Fehler SSH Preflight</comment>
        <translation>SSH-Verbindung oder Verzeichnis ungültig.</translation>
    </message>
    <message>
        <source>Der Remote-Host oder das Verzeichnis ist nicht erreichbar bzw. existiert nicht. Bitte überprüfe die Einstellungen.</source>
        <comment>SSH Preflight Problem</comment>
        <translation>Der Remote-Host oder das Verzeichnis ist nicht erreichbar bzw. existiert nicht. Bitte überprüfe die Einstellungen.</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mount point already in use</source>
        <comment>Title when trying to mount a share to a local path that is already used</comment>
        <translation>Einhängepunkt bereits belegt</translation>
    </message>
    <message>
        <source>Another share is already mounted at this local path. Please choose a different mount point.</source>
        <comment>Message when trying to mount a share to a local path that is already used</comment>
        <translation>An diesem lokalen Pfad ist bereits eine andere Freigabe eingehängt. Bitte einen anderen Einhängepunkt wählen.</translation>
    </message>
    <message>
        <location filename="../src/mount/SSHFSController.cpp" line="378" />
        <source>a login or host that starts with "-"</source>
        <translation>ein Login oder Host, der mit "-" beginnt</translation>
    </message>
    <message>
        <location filename="../src/mount/SSHFSController.cpp" line="395" />
        <source>the mount table does not list %1</source>
        <translation>%1 steht nicht in der Einhängetabelle</translation>
    </message>
    <message>
        <location filename="../src/mount/SSHFSController.cpp" line="432" />
        <source>the mount table cannot be read</source>
        <translation>die Einhängetabelle ist nicht lesbar</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>OK button title</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ShareDetailWindowController</name>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="6" />
        <source>Edit Share</source>
        <translation>Freigabe bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="14" />
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="23" />
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="46" />
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="69" />
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="97" />
        <source>Port in Use</source>
        <translation>Verwendeter Port</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="106" />
        <source>&amp;Login:</source>
        <translation>&amp;Login:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="129" />
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;wort:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="152" />
        <source>Identity &amp;file:</source>
        <translation>Schl&amp;üsseldatei:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="174" />
        <source>Ch&amp;oose…</source>
        <translation>&amp;Auswählen…</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="252" />
        <source>Vol&amp;ume name:</source>
        <translation>Volu&amp;mename:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="284" />
        <source>Reconnec&amp;t</source>
        <translation>Neu ver&amp;binden</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="291" />
        <source>&amp;Auto cache</source>
        <translation>A&amp;utomatischer Cache</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="298" />
        <source>No read-a&amp;head</source>
        <translation>Kein V&amp;orauslesen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="305" />
        <source>&amp;Direct I/O</source>
        <translation>&amp;Direkte Ein-/Ausgabe</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="312" />
        <source>Follow s&amp;ymlinks</source>
        <translation>S&amp;ymbolischen Links folgen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="319" />
        <source>Disa&amp;ble hard links</source>
        <translation>Ha&amp;rte Links abschalten</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="326" />
        <source>Strict host key checkin&amp;g</source>
        <translation>Strenge Prüfun&amp;g des Host-Schlüssels</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="340" />
        <source>&amp;Kernel cache</source>
        <translation>&amp;Kernel-Cache</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="347" />
        <source>Defer &amp;permissions</source>
        <translation>Rechteprü&amp;fung dem Server überlassen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="354" />
        <source>Server alive &amp;interval:</source>
        <translation>Keep-alive-&amp;Intervall:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="364" />
        <source>Server alive interval in seconds</source>
        <translation>Keep-alive-Intervall in Sekunden</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="380" />
        <source>Server alive count ma&amp;x:</source>
        <translation>Keep-alive-&amp;Versuche:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="387" />
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="390" />
        <source>Server alive count max</source>
        <translation>Keep-alive-Versuche</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="406" />
        <source>&amp;Cache timeout:</source>
        <translation>Cache-&amp;Zeitlimit:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="416" />
        <source>Cache timeout in seconds</source>
        <translation>Cache-Zeitlimit in Sekunden</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="432" />
        <source>Mo&amp;unt when Hollowmere starts</source>
        <translation>Beim S&amp;tart von Hollowmere einhängen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="439" />
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="442" />
        <source>Show in the file manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="473" />
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>&amp;Identity file:</source>
        <translation>&amp;Schlüsseldatei:</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="177" />
        <source>Choose identity file</source>
        <translation>Schlüsseldatei auswählen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="189" />
        <source>&amp;Remote path:</source>
        <translation>&amp;Entfernter Pfad:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="212" />
        <source>&amp;Mount point:</source>
        <translation>Ein&amp;hängepunkt:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="237" />
        <source>Choos&amp;e…</source>
        <translation>Ausw&amp;ählen…</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="240" />
        <source>Choose mount point</source>
        <translation>Einhängepunkt auswählen</translation>
    </message>
    <message>
        <source>&amp;Volume name:</source>
        <translation>&amp;Volumename:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="278" />
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Neu verbinden</translation>
    </message>
    <message>
        <source>Auto cache</source>
        <translation>Automatischer Cache</translation>
    </message>
    <message>
        <source>No read-ahead</source>
        <translation>Kein Vorauslesen</translation>
    </message>
    <message>
        <source>Direct I/O</source>
        <translation>Direkte Ein-/Ausgabe</translation>
    </message>
    <message>
        <source>Follow symlinks</source>
        <translation>Symbolischen Links folgen</translation>
    </message>
    <message>
        <source>Disable hard links</source>
        <translation>Harte Links abschalten</translation>
    </message>
    <message>
        <source>Strict host key checking</source>
        <translation>Strenge Prüfung des Host-Schlüssels</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="333" />
        <source>No AppleDouble files</source>
        <translation>Keine AppleDouble-Dateien</translation>
    </message>
    <message>
        <source>Kernel cache</source>
        <translation>Kernel-Cache</translation>
    </message>
    <message>
        <source>Defer permissions</source>
        <translation>Rechteprüfung dem Server überlassen</translation>
    </message>
    <message>
        <source>Server alive interval:</source>
        <translation>Keep-alive-Intervall:</translation>
    </message>
    <message>
        <source>Server alive count max:</source>
        <translation>Keep-alive-Versuche:</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Cache-Zeitlimit:</translation>
    </message>
    <message>
        <source>Mount when Hollowmere starts</source>
        <translation>Beim Start von Hollowmere einhängen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="33" />
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="56" />
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="116" />
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="199" />
        <source>Remote path</source>
        <translation>Entfernter Pfad</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="224" />
        <source>Mount point</source>
        <translation>Einhängepunkt</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="262" />
        <source>Volume name</source>
        <translation>Volumename</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="81" />
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="361" />
        <source>Server alive interval</source>
        <translation>Keep-alive-Intervall</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="413" />
        <source>Cache timeout</source>
        <translation>Cache-Zeitlimit</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="77" />
        <source>Sa&amp;ve</source>
        <translation>Si&amp;chern</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="223" />
        <source>Ordner auswählen</source>
        <comment>Titel des Open Panels</comment>
        <translation>Ordner auswählen</translation>
    </message>
</context>
<context>
    <name>ShareTableModel</name>
    <message>
        <source>Not mounted</source>
        <translation>Nicht eingehängt</translation>
    </message>
    <message>
        <source>Unmounting…</source>
        <translation>Wird ausgehängt…</translation>
    </message>
    <message>
        <source>Mounting…</source>
        <translation>Wird eingehängt…</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>Reagiert nicht</translation>
    </message>
    <message>
        <source>Mounted</source>
        <translation>Eingehängt</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="99" />
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="101" />
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="103" />
        <source>Volume Name</source>
        <translation>Volumename</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="105" />
        <source>Mount Point</source>
        <translation>Einhängepunkt</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="106" />
        <source>State</source>
        <translation>Zustand</translation>
    </message>
</context>
<context>
    <name>SshHostsDialog</name>
    <message>
        <location filename="../src/ui/preferences/SshHostsDialog.cpp" line="22" />
        <source>Add from SSH Configuration</source>
        <translation>Aus SSH-Konfiguration hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/SshHostsDialog.cpp" line="24" />
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/SshHostsDialog.cpp" line="27" />
        <source>Search Hosts</source>
        <translation>Hosts durchsuchen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/SshHostsDialog.cpp" line="35" />
        <source>SSH Hosts</source>
        <translation>SSH-Hosts</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/SshHostsDialog.cpp" line="36" />
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/SshHostsDialog.cpp" line="36" />
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/SshHostsDialog.cpp" line="36" />
        <source>In the List</source>
        <translation>In der Liste</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/SshHostsDialog.cpp" line="45" />
        <source>%1, via %2</source>
        <translation>%1, über %2</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/SshHostsDialog.cpp" line="46" />
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/SshHostsDialog.cpp" line="50" />
        <source>The SSH configuration names no hosts.</source>
        <translation>Die SSH-Konfiguration nennt keine Hosts.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/SshHostsDialog.cpp" line="54" />
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/SshHostsDialog.cpp" line="55" />
        <source>Add Chosen Hosts</source>
        <translation>Gewählte Hosts hinzufügen</translation>
    </message>
</context>
<context>
    <name>SshResolution</name>
    <message>
        <location filename="../src/mount/SshResolution.cpp" line="117" />
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <location filename="../src/mount/SshResolution.cpp" line="119" />
        <source>%1, via %2</source>
        <translation>%1, über %2</translation>
    </message>
    <message>
        <location filename="../src/mount/SshResolution.cpp" line="127" />
        <source>%1 → %2 from SSH configuration</source>
        <translation>%1 → %2 aus der SSH-Konfiguration</translation>
    </message>
</context>
<context>
    <name>UpdaterController</name>
    <message>
        <location filename="../src/app/UpdaterController.cpp" line="71" />
        <location filename="../src/app/UpdaterController.cpp" line="79" />
        <source>The update information could not be read.</source>
        <translation>Die Update-Informationen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../src/app/UpdaterController.cpp" line="94" />
        <source>Hollowmere %1 is available.</source>
        <translation>Hollowmere %1 ist verfügbar.</translation>
    </message>
    <message>
        <location filename="../src/app/UpdaterController.cpp" line="95" />
        <source>You have version %1.</source>
        <translation>Sie haben Version %1.</translation>
    </message>
    <message>
        <location filename="../src/app/UpdaterController.cpp" line="96" />
        <source>Open Download Page</source>
        <translation>Download-Seite öffnen</translation>
    </message>
    <message>
        <location filename="../src/app/UpdaterController.cpp" line="97" />
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <location filename="../src/app/UpdaterController.cpp" line="103" />
        <source>Hollowmere is up to date.</source>
        <translation>Hollowmere ist aktuell.</translation>
    </message>
    <message>
        <location filename="../src/app/UpdaterController.cpp" line="105" />
        <source>Version %1 is the newest version available.</source>
        <translation>Version %1 ist die neueste verfügbare Version.</translation>
    </message>
    <message>
        <location filename="../src/app/UpdaterController.cpp" line="109" />
        <source>Checking for updates failed.</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen.</translation>
    </message>
</context>
</TS>
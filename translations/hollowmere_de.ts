<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de_DE">
<context>
    <name>AppDelegate</name>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="83" />
        <source>SSHFS</source>
        <comment>Accessible name of the tray icon and its menu</comment>
        <translation>SSHFS</translation>
    </message>
    <message>
        <source>Add Share…</source>
        <comment>Menu item when no share exists yet</comment>
        <translation>Freigabe hinzufügen…</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="188" />
        <source>The Share List Cannot Be Read: Details…</source>
        <translation>Die Freigabeliste ist nicht lesbar: Details…</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="191" />
        <source>Add Share…</source>
        <comment>Menu item that opens the editor on a new share</comment>
        <translation>Freigabe hinzufügen…</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="194" />
        <source>Preferences…</source>
        <comment>Preferences menu item</comment>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="199" />
        <location filename="../src/app/AppDelegate.cpp" line="554" />
        <source>About Hollowmere</source>
        <translation>Über Hollowmere</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="200" />
        <location filename="../src/app/AppDelegate.cpp" line="219" />
        <source>Quit</source>
        <comment>Quit menu item</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="208" />
        <source>macFUSE is missing</source>
        <comment>Warning when macFUSE is missing</comment>
        <translation>macFUSE fehlt</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="209" />
        <source>FUSE is missing</source>
        <comment>Warning when FUSE is missing</comment>
        <translation>FUSE fehlt</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="212" />
        <source>Install it with: sudo apt install fuse3</source>
        <translation>Installieren mit: sudo apt install fuse3</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="214" />
        <source>Download macFUSE…</source>
        <comment>Download macFUSE menu item</comment>
        <translation>macFUSE herunterladen…</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="215" />
        <source>Download FUSE…</source>
        <comment>Download FUSE menu item</comment>
        <translation>FUSE herunterladen…</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="227" />
        <source>Check for Updates…</source>
        <comment>Check for Updates menu item</comment>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="303" />
        <source>Open “%1” Folder</source>
        <comment>Menu item of a mounted share</comment>
        <translation>Ordner von „%1“ öffnen</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="304" />
        <source>Refresh “%1”</source>
        <comment>Menu item of a mounted share: mounts it again</comment>
        <translation>„%1“ aktualisieren</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="370" />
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
        <location filename="../src/app/AppDelegate.cpp" line="403" />
        <source>Hollowmere: no shares yet</source>
        <comment>Tooltip of the tray icon</comment>
        <translation>Hollowmere: noch keine Freigaben</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="411" />
        <source>%1: %2</source>
        <comment>Share name: its state</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="415" />
        <source>Hollowmere: %1 of %2 shares mounted</source>
        <comment>Tooltip of the tray icon</comment>
        <translation>Hollowmere: %1 von %2 Freigaben eingehängt</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="426" />
        <source>The connection of %1 was lost. Choose it in the menu to reconnect.</source>
        <translation>Die Verbindung von %1 ist verloren. Im Menü auswählen, um neu zu verbinden.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="427" />
        <source>%1 is not responding. Choose it in the menu to reconnect.</source>
        <translation>%1 reagiert nicht. Im Menü auswählen, um neu zu verbinden.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="428" />
        <source>Hollowmere</source>
        <translation>Hollowmere</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="553" />
        <source>Made by the Hollowmere developers.</source>
        <translation>Von den Hollowmere-Entwicklern.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="557" />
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
    <name>MountPointFolder</name>
    <message>
        <location filename="../src/mount/MountPointFolder.cpp" line="23" />
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/mount/MountPointFolder.cpp" line="45" />
        <location filename="../src/mount/MountPointFolder.cpp" line="66" />
        <source>not a folder</source>
        <translation>kein Ordner</translation>
    </message>
    <message>
        <location filename="../src/mount/MountPointFolder.cpp" line="47" />
        <source>not an absolute path</source>
        <translation>kein absoluter Pfad</translation>
    </message>
    <message>
        <location filename="../src/mount/MountPointFolder.cpp" line="60" />
        <source>the folder %1 does not exist</source>
        <translation>den Ordner %1 gibt es nicht</translation>
    </message>
</context>
<context>
    <name>MountRun</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>kein Ordner</translation>
    </message>
    <message>
        <source>not an absolute path</source>
        <translation>kein absoluter Pfad</translation>
    </message>
    <message>
        <location filename="../src/mount/MountRun.cpp" line="268" />
        <source>a login or host that starts with "-"</source>
        <translation>ein Login oder Host, der mit "-" beginnt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountRun.cpp" line="288" />
        <source>the mount table does not list %1</source>
        <translation>%1 steht nicht in der Einhängetabelle</translation>
    </message>
</context>
<context>
    <name>MountStateText</name>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="17" />
        <source>connecting</source>
        <translation>wird verbunden</translation>
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="18" />
        <source>Mounting…</source>
        <translation>Wird eingehängt…</translation>
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="19" />
        <source>Unmounting…</source>
        <translation>Wird ausgehängt…</translation>
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="21" />
        <source>not mounted</source>
        <translation>nicht eingehängt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="22" />
        <source>Not mounted</source>
        <translation>Nicht eingehängt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="23" />
        <source>connection lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="24" />
        <source>Connection lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="25" />
        <source>not responding</source>
        <translation>reagiert nicht</translation>
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="26" />
        <source>Not responding</source>
        <translation>Reagiert nicht</translation>
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="27" />
        <source>mounted</source>
        <translation>eingehängt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="28" />
        <source>Mounted</source>
        <translation>Eingehängt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="30" />
        <source>waiting for the network</source>
        <translation>wartet auf das Netzwerk</translation>
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="31" />
        <source>Waiting for the network</source>
        <translation>Wartet auf das Netzwerk</translation>
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="33" />
        <source>needs you</source>
        <translation>braucht Sie</translation>
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="34" />
        <source>Needs you</source>
        <translation>Braucht Sie</translation>
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="35" />
        <source>reconnecting (next try in %1 s)</source>
        <translation>verbindet neu (nächster Versuch in %1 s)</translation>
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="36" />
        <source>Reconnecting (next try in %1 s)</source>
        <translation>Verbindet neu (nächster Versuch in %1 s)</translation>
    </message>
</context>
<context>
    <name>PreferencesViewController</name>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="26" />
        <source>Share list problem</source>
        <translation>Problem mit der Freigabeliste</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="33" />
        <source>Shares</source>
        <translation>Freigaben</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="75" />
        <source>Add a share</source>
        <translation>Freigabe hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="78" />
        <source>Add Share</source>
        <translation>Freigabe hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="81" />
        <source>&amp;Add…</source>
        <translation>&amp;Hinzufügen…</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="91" />
        <source>Remove Share</source>
        <translation>Freigabe entfernen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="97" />
        <source>&amp;Remove…</source>
        <translation>Entfe&amp;rnen…</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="107" />
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="381" />
        <source>&amp;Edit…</source>
        <translation>&amp;Bearbeiten…</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="110" />
        <source>Edit Share</source>
        <translation>Freigabe bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="117" />
        <source>Mount or unmount the selected share</source>
        <translation>Ausgewählte Freigabe einhängen oder aushängen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="120" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="271" />
        <source>&amp;Mount</source>
        <translation>&amp;Einhängen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="127" />
        <source>Open the mounted share's folder</source>
        <translation>Ordner der eingehängten Freigabe öffnen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="130" />
        <source>&amp;Open Folder</source>
        <translation>&amp;Ordner öffnen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="150" />
        <source>Unmount A&amp;ll</source>
        <translation>A&amp;lle aushängen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="162" />
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="175" />
        <source>Check co&amp;nnections every:</source>
        <translation>&amp;Verbindungen prüfen alle:</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="235" />
        <source>(0: connections are not checked)</source>
        <translation>(0: Verbindungen werden nicht geprüft)</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="257" />
        <source>Hide the &amp;Dock icon</source>
        <translation>&amp;Dock-Symbol ausblenden</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="264" />
        <source>Unmount all shares on &amp;quit</source>
        <translation>Beim Bee&amp;nden alle Freigaben aushängen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="271" />
        <source>Open the &amp;folder after mounting</source>
        <translation>Nach dem Einhängen den &amp;Ordner öffnen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="280" />
        <source>Unmount shares before sleep</source>
        <translation>Freigaben vor dem Ruhezustand aushängen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="283" />
        <source>Unmount shares before &amp;sleep</source>
        <translation>Freigaben vor dem &amp;Ruhezustand aushängen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="290" />
        <source>Reconnect automatically</source>
        <translation>Automatisch neu verbinden</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="293" />
        <source>Reconnect au&amp;tomatically</source>
        <translation>Au&amp;tomatisch neu verbinden</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="302" />
        <source>Start Hollowmere at lo&amp;gin</source>
        <translation>Hollowmere bei der Anmeldun&amp;g starten</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="309" />
        <source>Read ahead on &amp;big files:</source>
        <translation>Vorauslesen bei großen Da&amp;teien:</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="319" />
        <source>How far ahead Hollowmere's mounts read a file; more makes big files come faster over a slow link. Takes effect at the next mount, where the system allows it.</source>
        <translation>Wie weit Hollowmeres Einhängungen eine Datei vorauslesen; mehr bringt große Dateien über eine langsame Verbindung schneller. Gilt ab dem nächsten Einhängen, wo das System es erlaubt.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="322" />
        <source>Read-ahead window</source>
        <translation>Vorauslesefenster</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="328" />
        <source>the kernel's</source>
        <translation>das des Kernels</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="331" />
        <source> MiB</source>
        <translation> MiB</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="368" />
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="386" />
        <source>&amp;Delete…</source>
        <translation>&amp;Löschen…</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="391" />
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="394" />
        <source>Mount the selected share again, so that changes on the server show at once</source>
        <translation>Die gewählte Freigabe neu einhängen, damit Änderungen auf dem Server sofort sichtbar werden</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="397" />
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="88" />
        <source>Delete the selected share</source>
        <translation>Ausgewählte Freigabe löschen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="94" />
        <source>Delete Share</source>
        <translation>Freigabe löschen</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="104" />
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
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="169" />
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Check connections every:</source>
        <translation>Verbindungen prüfen alle:</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="212" />
        <source>Interval stepper</source>
        <translation>Intervall einstellen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="228" />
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
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="344" />
        <source>Last update check:</source>
        <translation>Letzte Update-Suche:</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="351" />
        <source>Last update check</source>
        <translation>Letzte Update-Suche</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="361" />
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="366" />
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="405" />
        <source>Save Share</source>
        <translation>Freigabe sichern</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="408" />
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
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="364" />
        <source>Do you really want to delete the selected share? This action cannot be undone.</source>
        <translation>Soll die ausgewählte Freigabe wirklich gelöscht werden? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="317" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="271" />
        <source>&amp;Unmount</source>
        <translation>&amp;Aushängen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="272" />
        <source>Unmount Share</source>
        <translation>Freigabe aushängen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="272" />
        <source>Mount Share</source>
        <translation>Freigabe einhängen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="471" />
        <source>The new share could not be added.</source>
        <translation>Die neue Freigabe konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="362" />
        <source>“%1” is mounted at %2 and is unmounted first. This action cannot be undone.</source>
        <translation>“%1” ist unter %2 eingehängt und wird zuerst ausgehängt. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="223" />
        <source>Shares cannot be shown: %1.

The file is kept as it is, and nothing is written over it until it can be read again.</source>
        <translation>Die Freigaben können nicht angezeigt werden: %1.

Die Datei bleibt, wie sie ist; nichts wird darüber geschrieben, bis sie wieder lesbar ist.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="365" />
        <source>Delete the share “%1”?</source>
        <translation>Die Freigabe “%1” löschen?</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="366" />
        <source>Unmount and Delete</source>
        <translation>Aushängen und löschen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="384" />
        <source>“%1” could not be deleted.</source>
        <translation>“%1” konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="390" />
        <source>Unmounting “%1”…</source>
        <translation>“%1” wird ausgehängt…</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="394" />
        <source>“%1” could not be unmounted: %2</source>
        <translation>“%1” konnte nicht ausgehängt werden: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="406" />
        <source>No selection</source>
        <translation>Keine Auswahl</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="407" />
        <source>Please add or select a share</source>
        <translation>Bitte eine Freigabe hinzufügen oder auswählen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="454" />
        <source>“%1” is mounted at %2. It is unmounted before the changed connection is saved.</source>
        <translation>“%1” ist unter %2 eingehängt. Die Freigabe wird ausgehängt, bevor die geänderte Verbindung gesichert wird.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="458" />
        <source>Unmount “%1”?</source>
        <translation>“%1” aushängen?</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="452" />
        <source>“%1” is mounted at %2. It is unmounted before its mount point becomes %3.</source>
        <translation>“%1” ist unter %2 eingehängt. Die Freigabe wird ausgehängt, bevor %3 ihr Einhängepunkt wird.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="458" />
        <source>Unmount and Save</source>
        <translation>Aushängen und sichern</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="480" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="520" />
        <source>“%1” could not be saved.</source>
        <translation>“%1” konnte nicht gesichert werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="481" />
        <source>It is no longer in the share list.</source>
        <translation>Die Freigabe ist nicht mehr in der Liste der Freigaben.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="533" />
        <source>Mounting “%1”…</source>
        <translation>“%1” wird eingehängt…</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="537" />
        <source>“%1” could not be mounted: %2</source>
        <translation>“%1” konnte nicht eingehängt werden: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="549" />
        <source>Refreshing “%1”…</source>
        <translation>„%1“ wird aktualisiert…</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="553" />
        <source>“%1” could not be refreshed: %2</source>
        <translation>„%1“ konnte nicht aktualisiert werden: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="567" />
        <source>The folder %1 could not be opened.</source>
        <translation>Der Ordner %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="293" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="408" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="576" />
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
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="574" />
        <source>Unmounting done</source>
        <translation>Aushängen erledigt</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="575" />
        <source>All shares should be unmounted now.</source>
        <translation>Alle Freigaben sollten jetzt ausgehängt sein.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="631" />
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
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>not a folder</source>
        <translation>kein Ordner</translation>
    </message>
    <message>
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
        <source>a login or host that starts with "-"</source>
        <translation>ein Login oder Host, der mit "-" beginnt</translation>
    </message>
    <message>
        <source>the mount table does not list %1</source>
        <translation>%1 steht nicht in der Einhängetabelle</translation>
    </message>
    <message>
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
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="59" />
        <source>Server name or address</source>
        <translation>Servername oder Adresse</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="72" />
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="98" />
        <source>&amp;Login:</source>
        <translation>&amp;Login:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="121" />
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;wort:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="144" />
        <source>Identity &amp;file:</source>
        <translation>Schl&amp;üsseldatei:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="166" />
        <source>Ch&amp;oose…</source>
        <translation>&amp;Auswählen…</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="244" />
        <source>Vol&amp;ume name:</source>
        <translation>Volu&amp;mename:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="276" />
        <source>Reconnec&amp;t</source>
        <translation>Neu ver&amp;binden</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="283" />
        <source>&amp;Auto cache</source>
        <translation>A&amp;utomatischer Cache</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="290" />
        <source>No read-a&amp;head</source>
        <translation>Kein V&amp;orauslesen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="297" />
        <source>&amp;Direct I/O</source>
        <translation>&amp;Direkte Ein-/Ausgabe</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="304" />
        <source>Show links as the folders they point to: deleting through them deletes the target</source>
        <translation>Links als die Ordner zeigen, auf die sie verweisen: Löschen durch sie löscht das Ziel</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="307" />
        <source>Follow s&amp;ymlinks</source>
        <translation>S&amp;ymbolischen Links folgen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="314" />
        <source>Disa&amp;ble hard links</source>
        <translation>Ha&amp;rte Links abschalten</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="321" />
        <source>Strict host key checkin&amp;g</source>
        <translation>Strenge Prüfun&amp;g des Host-Schlüssels</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="335" />
        <source>Keep file contents between opens: a file rewritten on the server can show its old bytes</source>
        <translation>Dateiinhalte zwischen dem Öffnen behalten: eine auf dem Server neu geschriebene Datei kann ihren alten Inhalt zeigen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="338" />
        <source>&amp;Kernel cache</source>
        <translation>&amp;Kernel-Cache</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="345" />
        <source>Defer &amp;permissions</source>
        <translation>Rechteprü&amp;fung dem Server überlassen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="352" />
        <source>Server alive &amp;interval:</source>
        <translation>Keep-alive-&amp;Intervall:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="362" />
        <source>Server alive interval in seconds</source>
        <translation>Keep-alive-Intervall in Sekunden</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="378" />
        <source>Server alive count ma&amp;x:</source>
        <translation>Keep-alive-&amp;Versuche:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="385" />
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="388" />
        <source>Server alive count max</source>
        <translation>Keep-alive-Versuche</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="404" />
        <source>&amp;Cache timeout:</source>
        <translation>Cache-&amp;Zeitlimit:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="414" />
        <source>Cache timeout in seconds</source>
        <translation>Cache-Zeitlimit in Sekunden</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="430" />
        <source>Mo&amp;unt when Hollowmere starts</source>
        <translation>Beim S&amp;tart von Hollowmere einhängen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="437" />
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="440" />
        <source>Show in the file manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="471" />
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
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="169" />
        <source>Choose identity file</source>
        <translation>Schlüsseldatei auswählen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="181" />
        <source>&amp;Remote path:</source>
        <translation>&amp;Entfernter Pfad:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="204" />
        <source>&amp;Mount point:</source>
        <translation>Ein&amp;hängepunkt:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="229" />
        <source>Choos&amp;e…</source>
        <translation>Ausw&amp;ählen…</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="232" />
        <source>Choose mount point</source>
        <translation>Einhängepunkt auswählen</translation>
    </message>
    <message>
        <source>&amp;Volume name:</source>
        <translation>&amp;Volumename:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="270" />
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
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="328" />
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
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="108" />
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="191" />
        <source>Remote path</source>
        <translation>Entfernter Pfad</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="216" />
        <source>Mount point</source>
        <translation>Einhängepunkt</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="254" />
        <source>Volume name</source>
        <translation>Volumename</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="82" />
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="359" />
        <source>Server alive interval</source>
        <translation>Keep-alive-Intervall</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="411" />
        <source>Cache timeout</source>
        <translation>Cache-Zeitlimit</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="76" />
        <source>Sa&amp;ve</source>
        <translation>Si&amp;chern</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="92" />
        <source>Cache listings for %1 s: changes on the server show up to %1 s late</source>
        <translation>Ordnerinhalte %1 s zwischenspeichern: Änderungen auf dem Server erscheinen bis zu %1 s später</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="159" />
        <source>New Share</source>
        <translation>Neue Freigabe</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="232" />
        <source>Ordner auswählen</source>
        <comment>Titel des Open Panels</comment>
        <translation>Ordner auswählen</translation>
    </message>
</context>
<context>
    <name>ShareNotices</name>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="31" />
        <source>“%1” is mounted again</source>
        <translation>„%1“ ist wieder eingehängt</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="32" />
        <source>The connection to %1 is back.</source>
        <translation>Die Verbindung zu %1 steht wieder.</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="36" />
        <source>“%1” is not mounted</source>
        <translation>„%1“ ist nicht eingehängt</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="37" />
        <source>%1
Hollowmere keeps trying in the background.</source>
        <translation>%1
Hollowmere versucht es im Hintergrund weiter.</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="42" />
        <source>“%1” needs you</source>
        <translation>„%1“ braucht Sie</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="43" />
        <source>%1
It is not tried again until you mount it.</source>
        <translation>%1
Es wird erst wieder versucht, wenn Sie es einhängen.</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="50" />
        <source>Try Now</source>
        <translation>Jetzt versuchen</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="50" />
        <source>Mount…</source>
        <translation>Einhängen…</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="50" />
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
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
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="101" />
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="103" />
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="105" />
        <source>Volume Name</source>
        <translation>Volumename</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="107" />
        <source>Mount Point</source>
        <translation>Einhängepunkt</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="108" />
        <source>State</source>
        <translation>Zustand</translation>
    </message>
</context>
<context>
    <name>TrayCommandLine</name>
    <message>
        <location filename="../src/app/TrayCommandLine.cpp" line="13" />
        <source>Show this help and quit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <location filename="../src/app/TrayCommandLine.cpp" line="14" />
        <source>Show the version and quit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <location filename="../src/app/TrayCommandLine.cpp" line="16" />
        <source>Show the preferences window: the running Hollowmere's, or start with it open.</source>
        <translation>Das Einstellungsfenster zeigen: das des laufenden Hollowmere, oder mit offenem Fenster starten.</translation>
    </message>
    <message>
        <location filename="../src/app/TrayCommandLine.cpp" line="24" />
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <location filename="../src/app/TrayCommandLine.cpp" line="25" />
        <source>Mounts folders of SSH servers from the system tray.</source>
        <translation>Hängt Ordner von SSH-Servern über die Taskleiste ein.</translation>
    </message>
    <message>
        <location filename="../src/app/TrayCommandLine.cpp" line="26" />
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <location filename="../src/app/TrayCommandLine.cpp" line="64" />
        <source>Unexpected argument '%1'.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <location filename="../src/app/TrayCommandLine.cpp" line="67" />
        <source>Try '%1 --help' for the options.</source>
        <translation>„%1 --help“ zeigt die Optionen.</translation>
    </message>
</context>
<context>
    <name>UnmountRun</name>
    <message>
        <location filename="../src/mount/UnmountRun.cpp" line="34" />
        <source>the mount table cannot be read</source>
        <translation>die Einhängetabelle ist nicht lesbar</translation>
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
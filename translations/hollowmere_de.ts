<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de_DE">
<context>
    <name>AppDelegate</name>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="84" />
        <source>SSHFS</source>
        <comment>Accessible name of the tray icon and its menu</comment>
        <translation>SSHFS</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="192" />
        <source>Add Share…</source>
        <comment>Menu item when no share exists yet</comment>
        <translation>Freigabe hinzufügen…</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="195" />
        <source>Preferences…</source>
        <comment>Preferences menu item</comment>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="200" />
        <location filename="../src/app/AppDelegate.cpp" line="490" />
        <source>About Hollowmere</source>
        <translation>Über Hollowmere</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="201" />
        <location filename="../src/app/AppDelegate.cpp" line="220" />
        <source>Quit</source>
        <comment>Quit menu item</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="209" />
        <source>macFUSE is missing</source>
        <comment>Warning when macFUSE is missing</comment>
        <translation>macFUSE fehlt</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="210" />
        <source>FUSE is missing</source>
        <comment>Warning when FUSE is missing</comment>
        <translation>FUSE fehlt</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="213" />
        <source>Install it with: sudo apt install fuse3</source>
        <translation>Installieren mit: sudo apt install fuse3</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="215" />
        <source>Download macFUSE…</source>
        <comment>Download macFUSE menu item</comment>
        <translation>macFUSE herunterladen…</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="216" />
        <source>Download FUSE…</source>
        <comment>Download FUSE menu item</comment>
        <translation>FUSE herunterladen…</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="226" />
        <source>Check for Updates…</source>
        <comment>Check for Updates menu item</comment>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="319" />
        <source>connecting</source>
        <comment>State of a share</comment>
        <translation>wird verbunden</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="321" />
        <source>not mounted</source>
        <comment>State of a share</comment>
        <translation>nicht eingehängt</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="327" />
        <source>connection lost</source>
        <comment>State of a share</comment>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="329" />
        <source>not responding</source>
        <comment>State of a share</comment>
        <translation>reagiert nicht</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="333" />
        <source>mounted</source>
        <comment>State of a share</comment>
        <translation>eingehängt</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="363" />
        <source>Hollowmere: no shares yet</source>
        <comment>Tooltip of the tray icon</comment>
        <translation>Hollowmere: noch keine Freigaben</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="371" />
        <source>%1: %2</source>
        <comment>Share name: its state</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="374" />
        <source>Hollowmere: %1 of %2 shares mounted</source>
        <comment>Tooltip of the tray icon</comment>
        <translation>Hollowmere: %1 von %2 Freigaben eingehängt</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="385" />
        <source>The connection of %1 was lost. Choose it in the menu to reconnect.</source>
        <translation>Die Verbindung von %1 ist verloren. Im Menü auswählen, um neu zu verbinden.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="386" />
        <source>%1 is not responding. Choose it in the menu to reconnect.</source>
        <translation>%1 reagiert nicht. Im Menü auswählen, um neu zu verbinden.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="387" />
        <source>Hollowmere</source>
        <translation>Hollowmere</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="488" />
        <source>Made by the Hollowmere developers.</source>
        <translation>Von den Hollowmere-Entwicklern.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="493" />
        <source>Version %1</source>
        <translation>Version %1</translation>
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
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="15" />
        <source>succeeded</source>
        <translation>erfolgreich</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="17" />
        <source>authentication refused</source>
        <translation>Anmeldung abgelehnt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="19" />
        <source>connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="21" />
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="23" />
        <source>host unknown</source>
        <translation>Host unbekannt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="25" />
        <source>host key not known</source>
        <translation>Host-Schlüssel unbekannt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="27" />
        <source>host key changed</source>
        <translation>Host-Schlüssel geändert</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="29" />
        <source>remote folder missing</source>
        <translation>entfernter Ordner fehlt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="31" />
        <source>mount point in use</source>
        <translation>Einhängepunkt belegt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="33" />
        <source>mount point not usable</source>
        <translation>Einhängepunkt nicht nutzbar</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="35" />
        <source>option refused</source>
        <translation>Option abgelehnt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="37" />
        <source>program missing</source>
        <translation>Programm fehlt</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="39" />
        <source>sshfs failed</source>
        <translation>sshfs fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="41" />
        <source>unmount failed</source>
        <translation>Aushängen fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="43" />
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="51" />
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>PreferencesViewController</name>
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
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="78" />
        <source>Delete the selected share</source>
        <translation>Ausgewählte Freigabe löschen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="81" />
        <source>Delete Share</source>
        <translation>Freigabe löschen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="84" />
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="91" />
        <source>Edit the selected share</source>
        <translation>Ausgewählte Freigabe bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="94" />
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="260" />
        <source>Edit…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="121" />
        <source>Unmount All</source>
        <translation>Alle aushängen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="130" />
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="136" />
        <source>Check connections every:</source>
        <translation>Verbindungen prüfen alle:</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="170" />
        <source>Interval stepper</source>
        <translation>Intervall einstellen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="186" />
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="208" />
        <source>Hide the Dock icon</source>
        <translation>Dock-Symbol ausblenden</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="215" />
        <source>Unmount all shares on quit</source>
        <translation>Beim Beenden alle Freigaben aushängen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="222" />
        <source>Start Hollowmere at login</source>
        <translation>Hollowmere bei der Anmeldung starten</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="229" />
        <source>Last update check:</source>
        <translation>Letzte Update-Suche:</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="243" />
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="265" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="234" />
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="270" />
        <source>Save Share</source>
        <translation>Freigabe sichern</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="273" />
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="208" />
        <source>Please unmount share first before editing.</source>
        <translation>Bitte die Freigabe vor dem Bearbeiten aushängen.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="231" />
        <source>Delete share?</source>
        <translation>Freigabe löschen?</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="232" />
        <source>Do you really want to delete the selected share? This action cannot be undone.</source>
        <translation>Soll die ausgewählte Freigabe wirklich gelöscht werden? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="235" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="252" />
        <source>No selection</source>
        <translation>Keine Auswahl</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="253" />
        <source>Please add or select a share</source>
        <translation>Bitte eine Freigabe hinzufügen oder auswählen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="254" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="289" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="331" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="287" />
        <source>Share is mounted</source>
        <translation>Freigabe ist eingehängt</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="288" />
        <source>Please unmount this share before you can edit its settings.</source>
        <translation>Bitte diese Freigabe aushängen, bevor ihre Einstellungen bearbeitet werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="329" />
        <source>Unmounting done</source>
        <translation>Aushängen erledigt</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="330" />
        <source>All shares should be unmounted now.</source>
        <translation>Alle Freigaben sollten jetzt ausgehängt sein.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="380" />
        <source>Never</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>PreferencesWindowController</name>
    <message>
        <location filename="../src/ui/preferences/PreferencesWindowController.cpp" line="14" />
        <source>Hollowmere Preferences</source>
        <translation>Hollowmere-Einstellungen</translation>
    </message>
</context>
<context>
    <name>SSHFSController</name>
    <message>
        <location filename="../src/mount/SSHFSController.cpp" line="232" />
        <source>SSH-Verbindung oder Verzeichnis ungültig.</source>
        <comment>Fehler SSH Preflight</comment>
        <translation>SSH-Verbindung oder Verzeichnis ungültig.</translation>
    </message>
    <message>
        <location filename="../src/mount/SSHFSController.cpp" line="233" />
        <source>Der Remote-Host oder das Verzeichnis ist nicht erreichbar bzw. existiert nicht. Bitte überprüfe die Einstellungen.</source>
        <comment>SSH Preflight Problem</comment>
        <translation>Der Remote-Host oder das Verzeichnis ist nicht erreichbar bzw. existiert nicht. Bitte überprüfe die Einstellungen.</translation>
    </message>
    <message>
        <location filename="../src/mount/SSHFSController.cpp" line="236" />
        <source>OK</source>
        <comment>OK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/mount/SSHFSController.cpp" line="246" />
        <source>Mount point already in use</source>
        <comment>Title when trying to mount a share to a local path that is already used</comment>
        <translation>Einhängepunkt bereits belegt</translation>
    </message>
    <message>
        <location filename="../src/mount/SSHFSController.cpp" line="248" />
        <source>Another share is already mounted at this local path. Please choose a different mount point.</source>
        <comment>Message when trying to mount a share to a local path that is already used</comment>
        <translation>An diesem lokalen Pfad ist bereits eine andere Freigabe eingehängt. Bitte einen anderen Einhängepunkt wählen.</translation>
    </message>
    <message>
        <location filename="../src/mount/SSHFSController.cpp" line="251" />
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
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="43" />
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="63" />
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="86" />
        <source>&amp;Login:</source>
        <translation>&amp;Login:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="106" />
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;wort:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="129" />
        <source>&amp;Identity file:</source>
        <translation>&amp;Schlüsseldatei:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="151" />
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="208" />
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="154" />
        <source>Choose identity file</source>
        <translation>Schlüsseldatei auswählen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="166" />
        <source>&amp;Remote path:</source>
        <translation>&amp;Entfernter Pfad:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="186" />
        <source>&amp;Mount point:</source>
        <translation>Ein&amp;hängepunkt:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="211" />
        <source>Choose mount point</source>
        <translation>Einhängepunkt auswählen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="223" />
        <source>&amp;Volume name:</source>
        <translation>&amp;Volumename:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="246" />
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="252" />
        <source>Reconnect</source>
        <translation>Neu verbinden</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="259" />
        <source>Auto cache</source>
        <translation>Automatischer Cache</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="266" />
        <source>No read-ahead</source>
        <translation>Kein Vorauslesen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="273" />
        <source>Direct I/O</source>
        <translation>Direkte Ein-/Ausgabe</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="280" />
        <source>Follow symlinks</source>
        <translation>Symbolischen Links folgen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="287" />
        <source>Disable hard links</source>
        <translation>Harte Links abschalten</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="294" />
        <source>Strict host key checking</source>
        <translation>Strenge Prüfung des Host-Schlüssels</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="301" />
        <source>No AppleDouble files</source>
        <translation>Keine AppleDouble-Dateien</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="308" />
        <source>Kernel cache</source>
        <translation>Kernel-Cache</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="315" />
        <source>Defer permissions</source>
        <translation>Rechteprüfung dem Server überlassen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="322" />
        <source>Server alive interval:</source>
        <translation>Keep-alive-Intervall:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="342" />
        <source>Server alive count max:</source>
        <translation>Keep-alive-Versuche:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="362" />
        <source>Cache timeout:</source>
        <translation>Cache-Zeitlimit:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="382" />
        <source>Mount when Hollowmere starts</source>
        <translation>Beim Start von Hollowmere einhängen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="125" />
        <source>Ordner auswählen</source>
        <comment>Titel des Open Panels</comment>
        <translation>Ordner auswählen</translation>
    </message>
</context>
<context>
    <name>ShareTableModel</name>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="52" />
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="52" />
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="52" />
        <source>Volume Name</source>
        <translation>Volumename</translation>
    </message>
</context>
<context>
    <name>UpdaterController</name>
    <message>
        <location filename="../src/app/UpdaterController.cpp" line="72" />
        <location filename="../src/app/UpdaterController.cpp" line="80" />
        <source>The update information could not be read.</source>
        <translation>Die Update-Informationen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../src/app/UpdaterController.cpp" line="95" />
        <source>Hollowmere %1 is available.</source>
        <translation>Hollowmere %1 ist verfügbar.</translation>
    </message>
    <message>
        <location filename="../src/app/UpdaterController.cpp" line="96" />
        <source>You have version %1.</source>
        <translation>Sie haben Version %1.</translation>
    </message>
    <message>
        <location filename="../src/app/UpdaterController.cpp" line="97" />
        <source>Open Download Page</source>
        <translation>Download-Seite öffnen</translation>
    </message>
    <message>
        <location filename="../src/app/UpdaterController.cpp" line="98" />
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <location filename="../src/app/UpdaterController.cpp" line="104" />
        <source>Hollowmere is up to date.</source>
        <translation>Hollowmere ist aktuell.</translation>
    </message>
    <message>
        <location filename="../src/app/UpdaterController.cpp" line="106" />
        <source>Version %1 is the newest version available.</source>
        <translation>Version %1 ist die neueste verfügbare Version.</translation>
    </message>
    <message>
        <location filename="../src/app/UpdaterController.cpp" line="110" />
        <source>Checking for updates failed.</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen.</translation>
    </message>
</context>
</TS>
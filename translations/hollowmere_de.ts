<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de_DE">
<context>
    <name>AppDelegate</name>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="137" />
        <source>SSHFS</source>
        <comment>Accessible name of the tray icon and its menu</comment>
        <translation>SSHFS</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="269" />
        <source>The Share List Cannot Be Read: Details…</source>
        <translation>Die Freigabeliste ist nicht lesbar: Details…</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="272" />
        <source>Add Share…</source>
        <comment>Menu item that opens the editor on a new share</comment>
        <translation>Freigabe hinzufügen…</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="274" />
        <source>Add from SSH Configuration…</source>
        <translation>Aus SSH-Konfiguration hinzufügen…</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="279" />
        <source>Preferences…</source>
        <comment>Preferences menu item</comment>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="284" />
        <location filename="../src/app/AppDelegate.cpp" line="700" />
        <source>About Hollowmere</source>
        <translation>Über Hollowmere</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="285" />
        <location filename="../src/app/AppDelegate.cpp" line="311" />
        <source>Quit</source>
        <comment>Quit menu item</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="294" />
        <source>macFUSE is missing</source>
        <comment>Warning when macFUSE is missing</comment>
        <translation>macFUSE fehlt</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="295" />
        <source>FUSE is missing</source>
        <comment>Warning when FUSE is missing</comment>
        <translation>FUSE fehlt</translation>
    </message>
    <message>
        <source>Install it with: sudo apt install fuse3</source>
        <translation>Installieren mit: sudo apt install fuse3</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="305" />
        <source>Download macFUSE…</source>
        <comment>Download macFUSE menu item</comment>
        <translation>macFUSE herunterladen…</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="306" />
        <source>Download FUSE…</source>
        <comment>Download FUSE menu item</comment>
        <translation>FUSE herunterladen…</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="319" />
        <source>Check for Updates…</source>
        <comment>Check for Updates menu item</comment>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="465" />
        <source>Open “%1” Folder</source>
        <comment>Menu item of a mounted share</comment>
        <translation>Ordner von „%1“ öffnen</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="466" />
        <source>Refresh “%1”</source>
        <comment>Menu item of a mounted share: mounts it again</comment>
        <translation>„%1“ aktualisieren</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="510" />
        <source>%1 (%2)</source>
        <comment>Share item in the tray menu: its name (its state)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/app/AppDelegate.cpp" line="557" />
        <source>Hollowmere: %1 of %n share(s) mounted</source>
        <comment>Tooltip of the tray icon</comment>
        <translation>
            <numerusform>Hollowmere: %1 von %n Freigabe eingehängt</numerusform>
            <numerusform>Hollowmere: %1 von %n Freigaben eingehängt</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="546" />
        <source>Hollowmere: no shares yet</source>
        <comment>Tooltip of the tray icon</comment>
        <translation>Hollowmere: noch keine Freigaben</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="90" />
        <source>Mounts “%1” again when chosen</source>
        <translation>Hängt „%1“ beim Auswählen neu ein</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="92" />
        <source>Unmounts “%1” when chosen</source>
        <translation>Hängt „%1“ beim Auswählen aus</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="93" />
        <source>Mounts “%1” when chosen</source>
        <translation>Hängt „%1“ beim Auswählen ein</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="127" />
        <source>More Shares</source>
        <comment>Submenu with the shares that do not fit in the tray menu</comment>
        <translation>Weitere Freigaben</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="301" />
        <source>Install FUSE: %1</source>
        <translation>FUSE installieren: %1</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="303" />
        <source>Copies the command: run it in a terminal, and the shares appear here.</source>
        <translation>Kopiert den Befehl: führe ihn in einem Terminal aus, dann erscheinen die Freigaben hier.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="553" />
        <source>%1: %2</source>
        <comment>Share name: its state</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="682" />
        <source>Hollowmere</source>
        <translation>Hollowmere</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="699" />
        <source>Made by the Hollowmere developers.</source>
        <translation>Von den Hollowmere-Entwicklern.</translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="703" />
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>ConnectionHealth</name>
    <message>
        <location filename="../src/mount/state/ConnectionHealth.cpp" line="63" />
        <source>no answer within %1 s</source>
        <translation>keine Antwort innerhalb von %1 s</translation>
    </message>
</context>
<context>
    <name>MessageBoxAlertPresenter</name>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="13" />
        <source>Share: %1</source>
        <translation>Freigabe: %1</translation>
    </message>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="16" />
        <source>Reason: %1</source>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="10" />
        <source>Hollowmere</source>
        <translation>Hollowmere</translation>
    </message>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="20" />
        <source>Enter Password…</source>
        <translation>Passwort eingeben…</translation>
    </message>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="21" />
        <source>Edit Share…</source>
        <translation>Freigabe bearbeiten…</translation>
    </message>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="24" />
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="25" />
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>MountOutcome</name>
    <message numerus="yes">
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="20" />
        <source>%n s</source>
        <translation>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="27" />
        <source>succeeded</source>
        <translation>erfolgreich</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="29" />
        <source>authentication refused</source>
        <translation>Anmeldung abgelehnt</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="31" />
        <source>no password is stored</source>
        <translation>kein Passwort gespeichert</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="33" />
        <source>no passphrase is stored for the key file</source>
        <translation>keine Passphrase für die Schlüsseldatei gespeichert</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="35" />
        <source>connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="37" />
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="39" />
        <source>connection dropped by the server</source>
        <translation>Verbindung vom Server getrennt</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="41" />
        <source>host unknown</source>
        <translation>Host unbekannt</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="43" />
        <source>host key not known</source>
        <translation>Host-Schlüssel unbekannt</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="45" />
        <source>host key changed</source>
        <translation>Host-Schlüssel geändert</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="47" />
        <source>remote folder missing</source>
        <translation>entfernter Ordner fehlt</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="49" />
        <source>the remote path is a file, not a folder</source>
        <translation>der entfernte Pfad ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="51" />
        <source>a line break cannot be sent to the server's file service</source>
        <translation>ein Zeilenumbruch kann nicht an den Dateidienst des Servers gesendet werden</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="53" />
        <source>mount point in use</source>
        <translation>Einhängepunkt belegt</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="55" />
        <source>mount point not usable</source>
        <translation>Einhängepunkt nicht nutzbar</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="57" />
        <source>the mount point's folder is missing</source>
        <translation>der Ordner des Einhängepunkts fehlt</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="59" />
        <source>option refused</source>
        <translation>Option abgelehnt</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="61" />
        <source>program missing</source>
        <translation>Programm fehlt</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="63" />
        <source>the check of the server failed</source>
        <translation>die Prüfung des Servers ist fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="65" />
        <source>sshfs failed</source>
        <translation>sshfs fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="67" />
        <source>unmount failed</source>
        <translation>Aushängen fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="69" />
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="71" />
        <source>sshfs ended while the share was being mounted</source>
        <translation>sshfs endete, während die Freigabe eingehängt wurde</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="73" />
        <source>another mount or unmount of the share did not end in time</source>
        <translation>ein anderes Ein- oder Aushängen der Freigabe endete nicht rechtzeitig</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="82" />
        <source>no answer within %1</source>
        <translation>keine Antwort innerhalb von %1</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="83" />
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="105" />
        <source>%1 did not let %2 in with the key file</source>
        <translation>%1 hat %2 mit der Schlüsseldatei nicht eingelassen</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="106" />
        <source>Check the share's key file, or enter the password of %1.</source>
        <translation>Prüfe die Schlüsseldatei der Freigabe, oder gib das Passwort von %1 ein.</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="109" />
        <source>Wrong password for %1 on %2</source>
        <translation>Falsches Passwort für %1 auf %2</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="110" />
        <source>Enter the password of %1 on %2 again.</source>
        <translation>Gib das Passwort von %1 auf %2 noch einmal ein.</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="112" />
        <source>No password is stored for %1 on %2</source>
        <translation>Für %1 auf %2 ist kein Passwort gespeichert</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="113" />
        <source>The server asks for the password of %1, and none was sent. Enter it, or give the share a key file.</source>
        <translation>Der Server fragt nach dem Passwort von %1, und es wurde keines gesendet. Gib es ein, oder gib der Freigabe eine Schlüsseldatei.</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="119" />
        <source>No passphrase is stored for the key file %1</source>
        <translation>Für die Schlüsseldatei %1 ist keine Passphrase gespeichert</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="120" />
        <source>The key file asks for its passphrase, and none was sent. Enter it as the share's password.</source>
        <translation>Die Schlüsseldatei fragt nach ihrer Passphrase, und es wurde keine gesendet. Gib sie als Passwort der Freigabe ein.</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="124" />
        <source>%1 refused the connection on port %2</source>
        <translation>%1 hat die Verbindung auf Port %2 abgelehnt</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="125" />
        <source>Check that the server runs SSH on port %1, or change the share's port.</source>
        <translation>Prüfe, ob auf dem Server SSH an Port %1 läuft, oder ändere den Port der Freigabe.</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="128" />
        <source>%1 did not answer</source>
        <translation>%1 hat nicht geantwortet</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="130" />
        <source>Check the server's name and your network, or try again later.</source>
        <translation>Prüfe den Namen des Servers und dein Netzwerk, oder versuche es später noch einmal.</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="131" />
        <source>No answer came within %1. Check the server's name and your network, or try again later.</source>
        <translation>Innerhalb von %1 kam keine Antwort. Prüfe den Namen des Servers und dein Netzwerk, oder versuche es später noch einmal.</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="136" />
        <source>%1 closed the connection</source>
        <translation>%1 hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="137" />
        <source>The server ended the connection before the share was mounted. Try again in a moment.</source>
        <translation>Der Server hat die Verbindung beendet, bevor die Freigabe eingehängt war. Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="141" />
        <source>The server %1 was not found</source>
        <translation>Der Server %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="142" />
        <source>Check the spelling of the server's name, and your network.</source>
        <translation>Prüfe die Schreibweise des Servernamens und dein Netzwerk.</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="144" />
        <source>The host key of %1 is not known</source>
        <translation>Der Hostschlüssel von %1 ist nicht bekannt</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="199" />
        <source>Install Hollowmere and sshfs again (Debian and Ubuntu: sudo apt install hollowmere sshfs), then try again. The details name the missing program.</source>
        <translation>Installiere Hollowmere und sshfs neu (Debian und Ubuntu: sudo apt install hollowmere sshfs) und versuche es dann noch einmal. Die Details nennen das fehlende Programm.</translation>
    </message>
    <message>
        <source>Nobody confirmed the key of the server, so nothing was mounted. Mount the share from the tray to be asked, or confirm the key with hollowmere-cli trust.</source>
        <translation>Niemand hat den Schlüssel des Servers bestätigt, daher wurde nichts eingehängt. Hänge die Freigabe über das Menü ein, um gefragt zu werden, oder bestätige den Schlüssel mit hollowmere-cli trust.</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="150" />
        <source>The folder %1 does not exist on %2</source>
        <translation>Der Ordner %1 existiert nicht auf %2</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="152" />
        <source>Check the share's remote folder, or create the folder on the server.</source>
        <translation>Prüfe den entfernten Ordner der Freigabe, oder lege den Ordner auf dem Server an.</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="155" />
        <source>%1 on %2 is a file, not a folder</source>
        <translation>%1 auf %2 ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="156" />
        <source>Choose a folder as the share's remote folder.</source>
        <translation>Wähle einen Ordner als entfernten Ordner der Freigabe.</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="158" />
        <source>%1 could not be reached</source>
        <translation>%1 ist nicht erreichbar</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="160" />
        <source>The host key of %1 has changed</source>
        <translation>Der Host-Schlüssel von %1 hat sich geändert</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="161" />
        <source>The server sent a key other than the one remembered for it, so nothing was mounted. Someone may be listening in on the connection. If the server's key really was replaced, remove the old key and connect again. %1</source>
        <translation>Der Server hat einen anderen Schlüssel gesendet als den für ihn gespeicherten, daher wurde nichts eingehängt. Möglicherweise hört jemand die Verbindung ab. Wenn der Schlüssel des Servers wirklich ersetzt wurde, den alten Schlüssel entfernen und erneut verbinden. %1</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="186" />
        <source>The mount point %1 cannot be used</source>
        <translation>Der Einhängepunkt %1 ist nicht verwendbar</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="187" />
        <source>The mount point %1 cannot be used: %2</source>
        <translation>Der Einhängepunkt %1 ist nicht verwendbar: %2</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="188" />
        <source>Choose a folder of your own as the share's mount point, or clear the way to this one.</source>
        <translation>Wähle einen eigenen Ordner als Einhängepunkt der Freigabe, oder mache diesen frei.</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="192" />
        <source>The folder %1 does not exist</source>
        <translation>Den Ordner %1 gibt es nicht</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="193" />
        <source>The mount point %1 is to be made in it. Create the folder, or choose another mount point.</source>
        <translation>Darin soll der Einhängepunkt %1 entstehen. Lege den Ordner an, oder wähle einen anderen Einhängepunkt.</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="198" />
        <source>A program Hollowmere needs is missing</source>
        <translation>Ein Programm, das Hollowmere braucht, fehlt</translation>
    </message>
    <message>
        <source>Install the program named below again (Debian and Ubuntu: sudo apt install hollowmere sshfs), then try again.</source>
        <translation>Installiere das unten genannte Programm erneut (Debian und Ubuntu: sudo apt install hollowmere sshfs) und versuche es dann noch einmal.</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="210" />
        <source>%1 could not be mounted</source>
        <translation>%1 konnte nicht eingehängt werden</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="167" />
        <source>The remote folder's name holds a line break</source>
        <translation>Der Name des entfernten Ordners enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="145" />
        <source>Nobody confirmed the key of the server, so nothing was mounted. Mount the share from the tray to be asked, or confirm the key with hollowmere-cli trust %1.</source>
        <translation>Niemand hat den Schlüssel des Servers bestätigt, daher wurde nichts eingehängt. Hänge die Freigabe über die Taskleiste ein, um gefragt zu werden, oder bestätige den Schlüssel mit hollowmere-cli trust %1.</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="168" />
        <source>A line break cannot be sent to the server's file service, so nothing was mounted. Rename the folder on the server, or choose another one.</source>
        <translation>Ein Zeilenumbruch kann nicht an den Dateidienst des Servers gesendet werden, daher wurde nichts eingehängt. Bitte den Ordner auf dem Server umbenennen oder einen anderen wählen.</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="172" />
        <source>Options refused</source>
        <translation>Optionen abgelehnt</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="173" />
        <source>The share's options %1 would keep sshfs running in the foreground, so the mount would never finish. Remove them from the share's options.</source>
        <translation>Die Optionen %1 der Freigabe würden sshfs im Vordergrund laufen lassen, sodass das Einhängen nie abgeschlossen würde. Bitte sie aus den Optionen der Freigabe entfernen.</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="178" />
        <source>Mount point already in use</source>
        <comment>Title when trying to mount a share to a local path that is already used</comment>
        <translation>Einhängepunkt bereits belegt</translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="180" />
        <source>Another share is already mounted at this local path. Please choose a different mount point.</source>
        <comment>Message when trying to mount a share to a local path that is already used</comment>
        <translation>An diesem lokalen Pfad ist bereits eine andere Freigabe eingehängt. Bitte einen anderen Einhängepunkt wählen.</translation>
    </message>
    <message>
        <source>Der Remote-Host oder das Verzeichnis ist nicht erreichbar bzw. existiert nicht. Bitte überprüfe die Einstellungen.</source>
        <comment>SSH Preflight Problem</comment>
        <translation>Der Remote-Host oder das Verzeichnis ist nicht erreichbar bzw. existiert nicht. Bitte überprüfe die Einstellungen.</translation>
    </message>
    <message>
        <location filename="../src/mount/ssh/SshDiagnosis.cpp" line="92" />
        <source>%1, new key %2, old key in %3</source>
        <translation>%1, neuer Schlüssel %2, alter Schlüssel in %3</translation>
    </message>
    <message>
        <location filename="../src/mount/ssh/SshDiagnosis.cpp" line="140" />
        <source>exit code %1</source>
        <translation>Exit-Code %1</translation>
    </message>
</context>
<context>
    <name>MountPointFolder</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/mount/runs/MountPointFolder.cpp" line="44" />
        <location filename="../src/mount/runs/MountPointFolder.cpp" line="63" />
        <source>not a folder</source>
        <translation>kein Ordner</translation>
    </message>
    <message>
        <location filename="../src/mount/runs/MountPointFolder.cpp" line="46" />
        <source>not an absolute path</source>
        <translation>kein absoluter Pfad</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>den Ordner %1 gibt es nicht</translation>
    </message>
</context>
<context>
    <name>MountRun</name>
    <message>
        <location filename="../src/mount/runs/MountRun.cpp" line="197" />
        <source>the server's key needs your answer</source>
        <translation>der Schlüssel des Servers braucht Ihre Antwort</translation>
    </message>
    <message>
        <location filename="../src/mount/runs/MountRun.cpp" line="199" />
        <source>the server asks a question only you can answer</source>
        <translation>der Server stellt eine Frage, die nur Sie beantworten können</translation>
    </message>
    <message>
        <location filename="../src/mount/runs/MountRun_sshfs.cpp" line="87" />
        <source>a login or host that starts with "-"</source>
        <translation>ein Login oder Host, der mit "-" beginnt</translation>
    </message>
    <message>
        <location filename="../src/mount/runs/MountRun_sshfs.cpp" line="192" />
        <source>the mount table does not list %1</source>
        <translation>%1 steht nicht in der Einhängetabelle</translation>
    </message>
</context>
<context>
    <name>MountStateText</name>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="17" />
        <source>connecting</source>
        <translation>wird verbunden</translation>
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="18" />
        <source>Mounting…</source>
        <translation>Wird eingehängt…</translation>
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="19" />
        <source>Unmounting…</source>
        <translation>Wird ausgehängt…</translation>
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="22" />
        <source>reconnecting</source>
        <translation>verbindet neu</translation>
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="23" />
        <source>Reconnecting…</source>
        <translation>Verbindet neu…</translation>
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="24" />
        <source>not mounted</source>
        <translation>nicht eingehängt</translation>
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="25" />
        <source>Not mounted</source>
        <translation>Nicht eingehängt</translation>
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="26" />
        <source>connection lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="27" />
        <source>Connection lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="28" />
        <source>not responding</source>
        <translation>reagiert nicht</translation>
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="29" />
        <source>Not responding</source>
        <translation>Reagiert nicht</translation>
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="30" />
        <source>mounted</source>
        <translation>eingehängt</translation>
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="31" />
        <source>Mounted</source>
        <translation>Eingehängt</translation>
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="33" />
        <source>waiting for the network</source>
        <translation>wartet auf das Netzwerk</translation>
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="34" />
        <source>Waiting for the network</source>
        <translation>Wartet auf das Netzwerk</translation>
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="36" />
        <source>needs you</source>
        <translation>braucht Sie</translation>
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="37" />
        <source>Needs you</source>
        <translation>Braucht Sie</translation>
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="38" />
        <source>reconnecting (next try in %1 s)</source>
        <translation>verbindet neu (nächster Versuch in %1 s)</translation>
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="39" />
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
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="489" />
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
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="298" />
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
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="161" />
        <source>Add shares of hosts in the SSH configuration</source>
        <translation>Freigaben für Hosts der SSH-Konfiguration hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="164" />
        <source>Add from SSH Configuration</source>
        <translation>Aus SSH-Konfiguration hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="167" />
        <source>Add from SSH &amp;Configuration…</source>
        <translation>Aus SSH-&amp;Konfiguration hinzufügen…</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="174" />
        <source>Write your shares to a file, without passwords</source>
        <translation>Ihre Freigaben in eine Datei schreiben, ohne Passwörter</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="177" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="452" />
        <source>Export Shares</source>
        <translation>Freigaben exportieren</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="180" />
        <source>E&amp;xport…</source>
        <translation>E&amp;xportieren…</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="187" />
        <source>Add the shares of an exported file</source>
        <translation>Die Freigaben einer exportierten Datei hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="190" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="470" />
        <source>Import Shares</source>
        <translation>Freigaben importieren</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="193" />
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="218" />
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="231" />
        <source>Check co&amp;nnections every:</source>
        <translation>&amp;Verbindungen prüfen alle:</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="291" />
        <source>(0: connections are not checked)</source>
        <translation>(0: Verbindungen werden nicht geprüft)</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="313" />
        <source>Hide the &amp;Dock icon</source>
        <translation>&amp;Dock-Symbol ausblenden</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="349" />
        <source>Unmount all shares on &amp;quit</source>
        <translation>Beim Bee&amp;nden alle Freigaben aushängen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="322" />
        <source>Open the &amp;folder after mounting</source>
        <translation>Nach dem Einhängen den &amp;Ordner öffnen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="329" />
        <source>Unmount shares before sleep</source>
        <translation>Freigaben vor dem Ruhezustand aushängen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="332" />
        <source>Unmount shares before &amp;sleep</source>
        <translation>Freigaben vor dem &amp;Ruhezustand aushängen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="339" />
        <source>Reconnect automatically</source>
        <translation>Automatisch neu verbinden</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="342" />
        <source>Reconnect au&amp;tomatically</source>
        <translation>Au&amp;tomatisch neu verbinden</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="356" />
        <source>Start Hollowmere at lo&amp;gin</source>
        <translation>Hollowmere bei der Anmeldun&amp;g starten</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="365" />
        <source>Read ahead on &amp;big files:</source>
        <translation>Vorauslesen bei großen Da&amp;teien:</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="377" />
        <source>How far ahead Hollowmere's mounts read a file; more makes big files come faster over a slow link. Takes effect at the next mount, where the system allows it.</source>
        <translation>Wie weit Hollowmeres Einhängungen eine Datei vorauslesen; mehr bringt große Dateien über eine langsame Verbindung schneller. Gilt ab dem nächsten Einhängen, wo das System es erlaubt.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="380" />
        <source>Read-ahead window</source>
        <translation>Vorauslesefenster</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="386" />
        <source>the kernel's</source>
        <translation>das des Kernels</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="389" />
        <source> MiB</source>
        <translation> MiB</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="402" />
        <source>&amp;Keep connections open:</source>
        <translation>Verbindungen offen &amp;halten:</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="412" />
        <source>How long the connection to a server stays open once its last share is unmounted, so that mounting again needs no new login. Sleep, a change of network and quitting close it sooner.</source>
        <translation>Wie lange die Verbindung zu einem Server offen bleibt, nachdem seine letzte Freigabe ausgehängt wurde, sodass erneutes Einhängen keine neue Anmeldung braucht. Ruhezustand, ein Wechsel des Netzwerks und Beenden schließen sie früher.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="415" />
        <source>Keep connections open after unmounting</source>
        <translation>Verbindungen nach dem Aushängen offen halten</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="421" />
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="424" />
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="476" />
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="494" />
        <source>&amp;Delete…</source>
        <translation>&amp;Löschen…</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="499" />
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="502" />
        <source>Mount the selected share again, so that changes on the server show at once</source>
        <translation>Die gewählte Freigabe neu einhängen, damit Änderungen auf dem Server sofort sichtbar werden</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="505" />
        <source>F5</source>
        <translation>F5</translation>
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
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="104" />
        <source>Edit the selected share</source>
        <translation>Ausgewählte Freigabe bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="225" />
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="268" />
        <source>Interval stepper</source>
        <translation>Intervall einstellen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="284" />
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="452" />
        <source>Last update check:</source>
        <translation>Letzte Update-Suche:</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="459" />
        <source>Last update check</source>
        <translation>Letzte Update-Suche</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="469" />
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="433" />
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="513" />
        <source>Save Share</source>
        <translation>Freigabe sichern</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="516" />
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="431" />
        <source>Do you really want to delete the selected share? This action cannot be undone.</source>
        <translation>Soll die ausgewählte Freigabe wirklich gelöscht werden? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="345" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="298" />
        <source>&amp;Unmount</source>
        <translation>&amp;Aushängen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="299" />
        <source>Unmount Share</source>
        <translation>Freigabe aushängen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="299" />
        <source>Mount Share</source>
        <translation>Freigabe einhängen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="608" />
        <source>The new share could not be added.</source>
        <translation>Die neue Freigabe konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="429" />
        <source>“%1” is mounted at %2 and is unmounted first. This action cannot be undone.</source>
        <translation>“%1” ist unter %2 eingehängt und wird zuerst ausgehängt. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="246" />
        <source>Shares cannot be shown: %1.

The file is kept as it is, and nothing is written over it until it can be read again.</source>
        <translation>Die Freigaben können nicht angezeigt werden: %1.

Die Datei bleibt, wie sie ist; nichts wird darüber geschrieben, bis sie wieder lesbar ist.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="405" />
        <source>“%1” could not be added.</source>
        <translation>„%1“ konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="414" />
        <source>Already in the list: %1</source>
        <translation>Schon in der Liste: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="415" />
        <source>A share of these hosts exists; edit it, or add another by hand.</source>
        <translation>Für diese Hosts gibt es schon eine Freigabe; bearbeite sie oder füge eine weitere von Hand hinzu.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="424" />
        <source>“%1” cannot be deleted.</source>
        <translation>„%1“ kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="432" />
        <source>Delete the share “%1”?</source>
        <translation>Die Freigabe “%1” löschen?</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="433" />
        <source>Unmount and Delete</source>
        <translation>Aushängen und löschen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="444" />
        <source>Share lists (*.json)</source>
        <translation>Freigabelisten (*.json)</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="444" />
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="463" />
        <source>Your shares were exported to %1, without passwords.</source>
        <translation>Ihre Freigaben wurden nach %1 exportiert, ohne Passwörter.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="465" />
        <source>The shares could not be exported.</source>
        <translation>Die Freigaben konnten nicht exportiert werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="481" />
        <source>Imported from %1: %2 added, %3 skipped as already there.</source>
        <translation>Aus %1 importiert: %2 hinzugefügt, %3 übersprungen, da schon vorhanden.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="487" />
        <source>No shares were imported.</source>
        <translation>Es wurden keine Freigaben importiert.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="506" />
        <source>“%1” could not be deleted.</source>
        <translation>“%1” konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="512" />
        <source>Unmounting “%1”…</source>
        <translation>“%1” wird ausgehängt…</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="516" />
        <source>“%1” could not be unmounted: %2</source>
        <translation>“%1” konnte nicht ausgehängt werden: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="528" />
        <source>No selection</source>
        <translation>Keine Auswahl</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="529" />
        <source>Please add or select a share</source>
        <translation>Bitte eine Freigabe hinzufügen oder auswählen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="591" />
        <source>“%1” is mounted at %2. It is unmounted before the changed connection is saved.</source>
        <translation>“%1” ist unter %2 eingehängt. Die Freigabe wird ausgehängt, bevor die geänderte Verbindung gesichert wird.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="595" />
        <source>Unmount “%1”?</source>
        <translation>“%1” aushängen?</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="589" />
        <source>“%1” is mounted at %2. It is unmounted before its mount point becomes %3.</source>
        <translation>“%1” ist unter %2 eingehängt. Die Freigabe wird ausgehängt, bevor %3 ihr Einhängepunkt wird.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="595" />
        <source>Unmount and Save</source>
        <translation>Aushängen und sichern</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="622" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="664" />
        <source>“%1” could not be saved.</source>
        <translation>“%1” konnte nicht gesichert werden.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="623" />
        <source>It is no longer in the share list.</source>
        <translation>Die Freigabe ist nicht mehr in der Liste der Freigaben.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="682" />
        <source>Mounting “%1”…</source>
        <translation>“%1” wird eingehängt…</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="686" />
        <source>“%1” could not be mounted: %2</source>
        <translation>“%1” konnte nicht eingehängt werden: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="698" />
        <source>Refreshing “%1”…</source>
        <translation>„%1“ wird aktualisiert…</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="702" />
        <source>“%1” could not be refreshed: %2</source>
        <translation>„%1“ konnte nicht aktualisiert werden: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="321" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="530" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="727" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="725" />
        <source>Unmounting done</source>
        <translation>Aushängen erledigt</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="726" />
        <source>All shares should be unmounted now.</source>
        <translation>Alle Freigaben sollten jetzt ausgehängt sein.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="776" />
        <source>Never</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>PreferencesWindowController</name>
    <message>
        <location filename="../src/ui/preferences/PreferencesWindowController.cpp" line="20" />
        <source>Hollowmere Preferences</source>
        <translation>Hollowmere-Einstellungen</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesWindowController.cpp" line="23" />
        <source>This desktop shows no tray icon, so Hollowmere is here in this window. On GNOME, the AppIndicator extension (package gnome-shell-extension-appindicator) adds one.</source>
        <translation>Diese Arbeitsumgebung zeigt kein Symbol in der Taskleiste, darum ist Hollowmere hier in diesem Fenster. Unter GNOME fügt die Erweiterung AppIndicator (Paket gnome-shell-extension-appindicator) eines hinzu.</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesWindowController.cpp" line="25" />
        <source>No tray icon</source>
        <translation>Kein Taskleistensymbol</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <location filename="../src/app/DialogPromptPresenter.cpp" line="43" />
        <location filename="../src/app/DialogPromptPresenter.cpp" line="61" />
        <source>%1 asks</source>
        <translation>%1 fragt</translation>
    </message>
    <message>
        <location filename="../src/app/DialogPromptPresenter.cpp" line="66" />
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location filename="../src/app/DialogPromptPresenter.cpp" line="68" />
        <source>&amp;Remember in the keyring</source>
        <translation>Im Schlüsselbund &amp;merken</translation>
    </message>
    <message>
        <location filename="../src/app/DialogPromptPresenter.cpp" line="70" />
        <source>Remember in the keyring</source>
        <translation>Im Schlüsselbund merken</translation>
    </message>
    <message>
        <location filename="../src/app/DialogPromptPresenter.cpp" line="72" />
        <source>Kept once the server has taken it, so the next mount asks nothing</source>
        <translation>Wird gespeichert, sobald der Server es angenommen hat, damit das nächste Einhängen nicht fragt</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <location filename="../src/app/DialogPromptPresenter.cpp" line="18" />
        <source>New server for %1</source>
        <translation>Neuer Server für %1</translation>
    </message>
    <message>
        <location filename="../src/app/DialogPromptPresenter.cpp" line="21" />
        <source>Accept and Remember</source>
        <translation>Annehmen und merken</translation>
    </message>
    <message>
        <location filename="../src/app/DialogPromptPresenter.cpp" line="22" />
        <source>Accept Once</source>
        <translation>Einmal annehmen</translation>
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
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="100" />
        <source>Port in Use</source>
        <translation>Verwendeter Port</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="109" />
        <source>&amp;Login:</source>
        <translation>&amp;Login:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="132" />
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;wort:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="155" />
        <source>Identity &amp;file:</source>
        <translation>Schl&amp;üsseldatei:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="167" />
        <source>Identity file</source>
        <translation>Schlüsseldatei</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="180" />
        <source>Ch&amp;oose…</source>
        <translation>&amp;Auswählen…</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="258" />
        <source>Vol&amp;ume name:</source>
        <translation>Volu&amp;mename:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="290" />
        <source>Reconnec&amp;t</source>
        <translation>Neu ver&amp;binden</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="297" />
        <source>Keeps what was read while the file's size and time on the server stay the same: an unchanged file is read again from memory, but a file rewritten within the same second to the same size can show its old content</source>
        <translation>Behält Gelesenes, solange Größe und Zeit der Datei auf dem Server gleich bleiben: eine unveränderte Datei wird erneut aus dem Speicher gelesen, aber eine in derselben Sekunde auf dieselbe Größe neu geschriebene Datei kann ihren alten Inhalt zeigen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="300" />
        <source>&amp;Auto cache</source>
        <translation>A&amp;utomatischer Cache</translation>
    </message>
    <message>
        <source>No read-a&amp;head</source>
        <translation>Kein V&amp;orauslesen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="317" />
        <source>&amp;Direct I/O</source>
        <translation>&amp;Direkte Ein-/Ausgabe</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="324" />
        <source>Show links as the folders they point to: deleting through them deletes the target</source>
        <translation>Links als die Ordner zeigen, auf die sie verweisen: Löschen durch sie löscht das Ziel</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="327" />
        <source>Follow s&amp;ymlinks</source>
        <translation>S&amp;ymbolischen Links folgen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="334" />
        <source>Disa&amp;ble hard links</source>
        <translation>Ha&amp;rte Links abschalten</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="341" />
        <source>Strict host key checkin&amp;g</source>
        <translation>Strenge Prüfun&amp;g des Host-Schlüssels</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="355" />
        <source>Keep file contents between opens: a file rewritten on the server can show its old bytes</source>
        <translation>Dateiinhalte zwischen dem Öffnen behalten: eine auf dem Server neu geschriebene Datei kann ihren alten Inhalt zeigen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="358" />
        <source>&amp;Kernel cache</source>
        <translation>&amp;Kernel-Cache</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="365" />
        <source>Defer &amp;permissions</source>
        <translation>Rechteprü&amp;fung dem Server überlassen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="372" />
        <source>Server alive &amp;interval:</source>
        <translation>Keep-alive-&amp;Intervall:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="382" />
        <source>Server alive interval in seconds</source>
        <translation>Keep-alive-Intervall in Sekunden</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="398" />
        <source>Server alive count ma&amp;x:</source>
        <translation>Keep-alive-&amp;Versuche:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="405" />
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="408" />
        <source>Server alive count max</source>
        <translation>Keep-alive-Versuche</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="424" />
        <source>&amp;Cache timeout:</source>
        <translation>Cache-&amp;Zeitlimit:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="434" />
        <source>Cache timeout in seconds</source>
        <translation>Cache-Zeitlimit in Sekunden</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="450" />
        <source>Mo&amp;unt when Hollowmere starts</source>
        <translation>Beim S&amp;tart von Hollowmere einhängen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="457" />
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="460" />
        <source>Show in the file manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="491" />
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="183" />
        <source>Choose identity file</source>
        <translation>Schlüsseldatei auswählen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="195" />
        <source>&amp;Remote path:</source>
        <translation>&amp;Entfernter Pfad:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="218" />
        <source>&amp;Mount point:</source>
        <translation>Ein&amp;hängepunkt:</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="243" />
        <source>Choos&amp;e…</source>
        <translation>Ausw&amp;ählen…</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="246" />
        <source>Choose mount point</source>
        <translation>Einhängepunkt auswählen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="284" />
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="307" />
        <source>sshfs fetches only what is read; the kernel still reads ahead on big files, as the preferences set</source>
        <translation>sshfs holt nur, was gelesen wird; der Kernel liest bei großen Dateien trotzdem voraus, wie in den Einstellungen festgelegt</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="310" />
        <source>No sshfs prefetc&amp;h</source>
        <translation>Kein Vorabholen durch ss&amp;hfs</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="348" />
        <source>No AppleDouble files</source>
        <translation>Keine AppleDouble-Dateien</translation>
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
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="119" />
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="205" />
        <source>Remote path</source>
        <translation>Entfernter Pfad</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="230" />
        <source>Mount point</source>
        <translation>Einhängepunkt</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="268" />
        <source>Volume name</source>
        <translation>Volumename</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="84" />
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="379" />
        <source>Server alive interval</source>
        <translation>Keep-alive-Intervall</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="431" />
        <source>Cache timeout</source>
        <translation>Cache-Zeitlimit</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="94" />
        <source>Sa&amp;ve</source>
        <translation>Si&amp;chern</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="112" />
        <source>Cache listings for %1 s: changes on the server show up to %1 s late</source>
        <translation>Ordnerinhalte %1 s zwischenspeichern: Änderungen auf dem Server erscheinen bis zu %1 s später</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="198" />
        <source>SSH uses port %1, from the SSH configuration</source>
        <translation>SSH verwendet Port %1, aus der SSH-Konfiguration</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="214" />
        <source>New Share</source>
        <translation>Neue Freigabe</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="286" />
        <source>Only its password is yours to set.</source>
        <translation>Nur ihr Passwort legen Sie selbst fest.</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="288" />
        <source>Managed Share</source>
        <translation>Verwaltete Freigabe</translation>
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="335" />
        <source>Ordner auswählen</source>
        <comment>Titel des Open Panels</comment>
        <translation>Ordner auswählen</translation>
    </message>
</context>
<context>
    <name>ShareNotices</name>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="134" />
        <source>“%1” is mounted again</source>
        <translation>„%1“ ist wieder eingehängt</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="135" />
        <location filename="../src/app/ShareNotices.cpp" line="160" />
        <source>The connection to %1 is back.</source>
        <translation>Die Verbindung zu %1 steht wieder.</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="137" />
        <source>“%1” is not mounted</source>
        <translation>„%1“ ist nicht eingehängt</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="138" />
        <location filename="../src/app/ShareNotices.cpp" line="163" />
        <source>%1
Hollowmere keeps trying in the background.</source>
        <translation>%1
Hollowmere versucht es im Hintergrund weiter.</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="116" />
        <source>“%1” needs you</source>
        <translation>„%1“ braucht Sie</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="122" />
        <source>It is not tried again until you change the share.</source>
        <translation>Es wird erst wieder versucht, wenn Sie die Freigabe ändern.</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="125" />
        <source>%1
It is not tried again until you mount it.</source>
        <translation>%1
Es wird erst wieder versucht, wenn Sie es einhängen.</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="143" />
        <location filename="../src/app/ShareNotices.cpp" line="149" />
        <source>Hollowmere</source>
        <translation>Hollowmere</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="144" />
        <source>The connection of %1 was lost. Choose it in the menu to reconnect.</source>
        <translation>Die Verbindung von %1 ist verloren. Im Menü auswählen, um neu zu verbinden.</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="149" />
        <source>%1 is not responding. Choose it in the menu to reconnect.</source>
        <translation>%1 reagiert nicht. Im Menü auswählen, um neu zu verbinden.</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="159" />
        <source>%1: %2 shares are back</source>
        <translation>%1: %2 Freigaben sind wieder da</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="162" />
        <source>%1: %2 shares are away</source>
        <translation>%1: %2 Freigaben sind weg</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="166" />
        <source>%1: %2 shares need you</source>
        <translation>%1: %2 Freigaben brauchen Sie</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="168" />
        <source>%1
They are not tried again until you mount them.</source>
        <translation>%1
Sie werden erst wieder versucht, wenn Sie sie einhängen.</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="171" />
        <source>%1: %2 shares lost their connection</source>
        <translation>%1: %2 Freigaben haben die Verbindung verloren</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="175" />
        <source>%1: %2 shares are not responding</source>
        <translation>%1: %2 Freigaben reagieren nicht</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="182" />
        <source>Try Now</source>
        <translation>Jetzt versuchen</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="182" />
        <source>Mount…</source>
        <translation>Einhängen…</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="182" />
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="182" />
        <source>Edit Share…</source>
        <translation>Freigabe bearbeiten…</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="183" />
        <source>Reconnect</source>
        <translation>Neu verbinden</translation>
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="190" />
        <source>Enter Password…</source>
        <translation>Passwort eingeben…</translation>
    </message>
</context>
<context>
    <name>ShareTableModel</name>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="94" />
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="96" />
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="98" />
        <source>Volume Name</source>
        <translation>Volumename</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="100" />
        <source>Mount Point</source>
        <translation>Einhängepunkt</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="101" />
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="107" />
        <source>%1 (managed)</source>
        <translation>%1 (verwaltet)</translation>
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
        <location filename="../src/mount/ssh/SshResolution.cpp" line="118" />
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <location filename="../src/mount/ssh/SshResolution.cpp" line="120" />
        <source>%1, via %2</source>
        <translation>%1, über %2</translation>
    </message>
    <message>
        <location filename="../src/mount/ssh/SshResolution.cpp" line="128" />
        <source>%1 → %2 from SSH configuration</source>
        <translation>%1 → %2 aus der SSH-Konfiguration</translation>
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
        <location filename="../src/app/TrayCommandLine.cpp" line="100" />
        <source>Unexpected argument '%1'.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <location filename="../src/app/TrayCommandLine.cpp" line="103" />
        <source>Try '%1 --help' for the options.</source>
        <translation>„%1 --help“ zeigt die Optionen.</translation>
    </message>
</context>
<context>
    <name>UnmountRun</name>
    <message>
        <location filename="../src/mount/runs/UnmountRun.cpp" line="58" />
        <source>the mount table cannot be read</source>
        <translation>die Einhängetabelle ist nicht lesbar</translation>
    </message>
</context>
<context>
    <name>UnopenedFolder</name>
    <message>
        <location filename="../src/ui/UnopenedFolder.cpp" line="11" />
        <source>The folder %1 could not be opened: no file manager answered, and xdg-open (package xdg-utils) is not installed.</source>
        <translation>Der Ordner %1 konnte nicht geöffnet werden: Kein Dateimanager hat geantwortet, und xdg-open (Paket xdg-utils) ist nicht installiert.</translation>
    </message>
    <message>
        <location filename="../src/ui/UnopenedFolder.cpp" line="15" />
        <source>The folder %1 could not be opened: no program is set up to open folders.</source>
        <translation>Der Ordner %1 konnte nicht geöffnet werden: Kein Programm ist zum Öffnen von Ordnern eingerichtet.</translation>
    </message>
    <message>
        <location filename="../src/ui/UnopenedFolder.cpp" line="17" />
        <source>The folder %1 could not be opened: no program is set up to open folders (%2).</source>
        <translation>Der Ordner %1 konnte nicht geöffnet werden: Kein Programm ist zum Öffnen von Ordnern eingerichtet (%2).</translation>
    </message>
    <message>
        <location filename="../src/ui/UnopenedFolder.cpp" line="26" />
        <source>Its path is on the clipboard.</source>
        <translation>Sein Pfad liegt in der Zwischenablage.</translation>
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
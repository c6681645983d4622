#!/usr/bin/env python3
"""Fills the translation catalogues from the tables below after lupdate has refreshed them:
German for every text, English for the texts whose source is German. A text with %n has a
tuple: its German for each plural form."""
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

GERMAN = {
    "Write your shares to a file, without passwords": "Ihre Freigaben in eine Datei schreiben, ohne Passwörter",
    "Export Shares": "Freigaben exportieren",
    "E&xport…": "E&xportieren…",
    "Add the shares of an exported file": "Die Freigaben einer exportierten Datei hinzufügen",
    "Import Shares": "Freigaben importieren",
    "&Import…": "&Importieren…",
    "“%1” cannot be deleted.": "„%1“ kann nicht gelöscht werden.",
    "Share lists (*.json)": "Freigabelisten (*.json)",
    "All files (*)": "Alle Dateien (*)",
    "Your shares were exported to %1, without passwords.": "Ihre Freigaben wurden nach %1 exportiert, ohne Passwörter.",
    "The shares could not be exported.": "Die Freigaben konnten nicht exportiert werden.",
    "Imported from %1: %2 added, %3 skipped as already there.": "Aus %1 importiert: %2 hinzugefügt, %3 übersprungen, da schon vorhanden.",
    "No shares were imported.": "Es wurden keine Freigaben importiert.",
    "Only its password is yours to set.": "Nur ihr Passwort legen Sie selbst fest.",
    "Managed Share": "Verwaltete Freigabe",
    "%1 (managed)": "%1 (verwaltet)",
    "sshfs ended while the share was being mounted": "sshfs endete, während die Freigabe eingehängt wurde",
    "another mount or unmount of the share did not end in time": "ein anderes Ein- oder Aushängen der Freigabe endete nicht rechtzeitig",
    "The Share List Cannot Be Read: Details…": "Die Freigabeliste ist nicht lesbar: Details…",
    "Open “%1” Folder": "Ordner von „%1“ öffnen",
    "Refresh “%1”": "„%1“ aktualisieren",
    "the folder %1 does not exist": "den Ordner %1 gibt es nicht",
    "Share list problem": "Problem mit der Freigabeliste",
    "Remove Share": "Freigabe entfernen",
    "Open the &folder after mounting": "Nach dem Einhängen den &Ordner öffnen",
    "&Refresh": "&Aktualisieren",
    "Mount the selected share again, so that changes on the server show at once": "Die gewählte Freigabe neu einhängen, damit Änderungen auf dem Server sofort sichtbar werden",
    "F5": "F5",
    "Shares cannot be shown: %1.\n\nThe file is kept as it is, and nothing is written over it until it can be read again.": "Die Freigaben können nicht angezeigt werden: %1.\n\nDie Datei bleibt, wie sie ist; nichts wird darüber geschrieben, bis sie wieder lesbar ist.",
    "Refreshing “%1”…": "„%1“ wird aktualisiert…",
    "“%1” could not be refreshed: %2": "„%1“ konnte nicht aktualisiert werden: %2",
    "Server name or address": "Servername oder Adresse",
    "New Share": "Neue Freigabe",
    "Show this help and quit.": "Diese Hilfe zeigen und beenden.",
    "Show the version and quit.": "Die Version zeigen und beenden.",
    "Show the preferences window: the running Hollowmere's, or start with it open.": "Das Einstellungsfenster zeigen: das des laufenden Hollowmere, oder mit offenem Fenster starten.",
    "Usage: %1 [options]": "Aufruf: %1 [Optionen]",
    "Mounts folders of SSH servers from the system tray.": "Hängt Ordner von SSH-Servern über die Taskleiste ein.",
    "Options:": "Optionen:",
    "Unexpected argument '%1'.": "Unerwartetes Argument „%1“.",
    "Try '%1 --help' for the options.": "„%1 --help“ zeigt die Optionen.",
    "Preferences…": "Einstellungen…",
    "About Hollowmere": "Über Hollowmere",
    "Quit": "Beenden",
    "macFUSE is missing": "macFUSE fehlt",
    "FUSE is missing": "FUSE fehlt",
    "Install it with: sudo apt install fuse3": "Installieren mit: sudo apt install fuse3",
    "Download macFUSE…": "macFUSE herunterladen…",
    "Download FUSE…": "FUSE herunterladen…",
    "Check for Updates…": "Nach Updates suchen…",
    "Add Share…": "Freigabe hinzufügen…",
    "SSHFS": "SSHFS",
    "connecting": "wird verbunden",
    "not mounted": "nicht eingehängt",
    "mounted": "eingehängt",
    "connection lost": "Verbindung verloren",
    "waiting for the network": "wartet auf das Netzwerk",
    "Waiting for the network": "Wartet auf das Netzwerk",
    "needs you": "braucht Sie",
    "Needs you": "Braucht Sie",
    "reconnecting (next try in %1 s)": "verbindet neu (nächster Versuch in %1 s)",
    "Reconnecting (next try in %1 s)": "Verbindet neu (nächster Versuch in %1 s)",
    "Unmount shares before sleep": "Freigaben vor dem Ruhezustand aushängen",
    "Unmount shares before &sleep": "Freigaben vor dem &Ruhezustand aushängen",
    "Reconnect automatically": "Automatisch neu verbinden",
    "Reconnect au&tomatically": "Au&tomatisch neu verbinden",
    "“%1” is mounted again": "„%1“ ist wieder eingehängt",
    "The connection to %1 is back.": "Die Verbindung zu %1 steht wieder.",
    "“%1” is not mounted": "„%1“ ist nicht eingehängt",
    "%1\nHollowmere keeps trying in the background.": "%1\nHollowmere versucht es im Hintergrund weiter.",
    "“%1” needs you": "„%1“ braucht Sie",
    "%1\nIt is not tried again until you mount it.": "%1\nEs wird erst wieder versucht, wenn Sie es einhängen.",
    "It is not tried again until you change the share.": "Es wird erst wieder versucht, wenn Sie die Freigabe ändern.",
    "Try Now": "Jetzt versuchen",
    "Mount…": "Einhängen…",
    "Open Folder": "Ordner öffnen",
    "not responding": "reagiert nicht",
    "%1: %2": "%1: %2",
    "%1 (%2)": "%1 (%2)",
    "Hollowmere: %1 of %2 shares mounted": "Hollowmere: %1 von %2 Freigaben eingehängt",
    "Hollowmere: no shares yet": "Hollowmere: noch keine Freigaben",
    "Share: %1": "Freigabe: %1",
    "succeeded": "erfolgreich",
    "authentication refused": "Anmeldung abgelehnt",
    "connection refused": "Verbindung abgelehnt",
    "no answer": "keine Antwort",
    "host unknown": "Host unbekannt",
    "host key not known": "Host-Schlüssel unbekannt",
    "host key changed": "Host-Schlüssel geändert",
    "remote folder missing": "entfernter Ordner fehlt",
    "mount point in use": "Einhängepunkt belegt",
    "mount point not usable": "Einhängepunkt nicht nutzbar",
    "option refused": "Option abgelehnt",
    "program missing": "Programm fehlt",
    "sshfs failed": "sshfs fehlgeschlagen",
    "unmount failed": "Aushängen fehlgeschlagen",
    "cancelled": "abgebrochen",
    "Reason: %1": "Grund: %1",
    "The connection of %1 was lost. Choose it in the menu to reconnect.":
        "Die Verbindung von %1 ist verloren. Im Menü auswählen, um neu zu verbinden.",
    "%1 is not responding. Choose it in the menu to reconnect.":
        "%1 reagiert nicht. Im Menü auswählen, um neu zu verbinden.",
    "Hollowmere": "Hollowmere",
    "Made by the Hollowmere developers.": "Von den Hollowmere-Entwicklern.",
    "Version %1": "Version %1",
    "The update information could not be read.": "Die Update-Informationen konnten nicht gelesen werden.",
    "Hollowmere %1 is available.": "Hollowmere %1 ist verfügbar.",
    "You have version %1.": "Sie haben Version %1.",
    "Open Download Page": "Download-Seite öffnen",
    "Later": "Später",
    "Hollowmere is up to date.": "Hollowmere ist aktuell.",
    "Version %1 is the newest version available.": "Version %1 ist die neueste verfügbare Version.",
    "Checking for updates failed.": "Die Suche nach Updates ist fehlgeschlagen.",
    "Add a share": "Freigabe hinzufügen",
    "Add Share": "Freigabe hinzufügen",
    "+": "+",
    "Delete the selected share": "Ausgewählte Freigabe löschen",
    "Delete Share": "Freigabe löschen",
    "−": "−",
    "Edit the selected share": "Ausgewählte Freigabe bearbeiten",
    "Edit…": "Bearbeiten…",
    "Unmount All": "Alle aushängen",
    "General": "Allgemein",
    "Check connections every:": "Verbindungen prüfen alle:",
    "Interval stepper": "Intervall einstellen",
    "seconds": "Sekunden",
    "Hide the Dock icon": "Dock-Symbol ausblenden",
    "Unmount all shares on quit": "Beim Beenden alle Freigaben aushängen",
    "Start Hollowmere at login": "Hollowmere bei der Anmeldung starten",
    "Last update check:": "Letzte Update-Suche:",
    "Version:": "Version:",
    "Delete": "Löschen",
    "Save Share": "Freigabe sichern",
    "Ctrl+S": "Ctrl+S",
    "Please unmount share first before editing.": "Bitte die Freigabe vor dem Bearbeiten aushängen.",
    "Delete share?": "Freigabe löschen?",
    "Do you really want to delete the selected share? This action cannot be undone.":
        "Soll die ausgewählte Freigabe wirklich gelöscht werden? Das lässt sich nicht rückgängig machen.",
    "Cancel": "Abbrechen",
    "No selection": "Keine Auswahl",
    "Please add or select a share": "Bitte eine Freigabe hinzufügen oder auswählen",
    "OK": "OK",
    "Share is mounted": "Freigabe ist eingehängt",
    "Please unmount this share before you can edit its settings.":
        "Bitte diese Freigabe aushängen, bevor ihre Einstellungen bearbeitet werden.",
    "Unmounting done": "Aushängen erledigt",
    "All shares should be unmounted now.": "Alle Freigaben sollten jetzt ausgehängt sein.",
    "Never": "Nie",
    "Hollowmere Preferences": "Hollowmere-Einstellungen",
    "SSH-Verbindung oder Verzeichnis ungültig.": "SSH-Verbindung oder Verzeichnis ungültig.",
    "Der Remote-Host oder das Verzeichnis ist nicht erreichbar bzw. existiert nicht. Bitte überprüfe die Einstellungen.":
        "Der Remote-Host oder das Verzeichnis ist nicht erreichbar bzw. existiert nicht. Bitte überprüfe die Einstellungen.",
    "Mount point already in use": "Einhängepunkt bereits belegt",
    "Another share is already mounted at this local path. Please choose a different mount point.":
        "An diesem lokalen Pfad ist bereits eine andere Freigabe eingehängt. Bitte einen anderen Einhängepunkt wählen.",
    "Edit Share": "Freigabe bearbeiten",
    "Connection": "Verbindung",
    "&Name:": "&Name:",
    "&Server:": "&Server:",
    "&Port:": "&Port:",
    "&Login:": "&Login:",
    "Pass&word:": "Pass&wort:",
    "&Identity file:": "&Schlüsseldatei:",
    "Choose…": "Auswählen…",
    "Choose identity file": "Schlüsseldatei auswählen",
    "&Remote path:": "&Entfernter Pfad:",
    "&Mount point:": "Ein&hängepunkt:",
    "Choose mount point": "Einhängepunkt auswählen",
    "&Volume name:": "&Volumename:",
    "Options": "Optionen",
    "Reconnect": "Neu verbinden",
    "Auto cache": "Automatischer Cache",
    "No read-ahead": "Kein Vorauslesen",
    "Direct I/O": "Direkte Ein-/Ausgabe",
    "Follow symlinks": "Symbolischen Links folgen",
    "Disable hard links": "Harte Links abschalten",
    "Strict host key checking": "Strenge Prüfung des Host-Schlüssels",
    "No AppleDouble files": "Keine AppleDouble-Dateien",
    "Kernel cache": "Kernel-Cache",
    "Defer permissions": "Rechteprüfung dem Server überlassen",
    "Server alive interval:": "Keep-alive-Intervall:",
    "Server alive count max:": "Keep-alive-Versuche:",
    "Cache timeout:": "Cache-Zeitlimit:",
    "Mount when Hollowmere starts": "Beim Start von Hollowmere einhängen",
    "Show in the file manager": "Im Dateimanager zeigen",
    "Ordner auswählen": "Ordner auswählen",
    "Name": "Name",
    "Server": "Server",
    "Volume Name": "Volumename",
    # The mount checks and the connection layer
    "no answer within %1 s": "keine Antwort innerhalb von %1 s",
    "%n s": ("%n s", "%n s"),
    "connection dropped by the server": "Verbindung vom Server getrennt",
    "no answer within %1": "keine Antwort innerhalb von %1",
    "%1, new key %2, old key in %3": "%1, neuer Schlüssel %2, alter Schlüssel in %3",
    "%1 (%2)": "%1 (%2)",
    "not a folder": "kein Ordner",
    "not an absolute path": "kein absoluter Pfad",
    "the path holds a line break": "der Pfad enthält einen Zeilenumbruch",
    "a line break cannot be sent to the server's file service":
        "ein Zeilenumbruch kann nicht an den Dateidienst des Servers gesendet werden",
    "the check of the server failed": "die Prüfung des Servers ist fehlgeschlagen",
    "exit code %1": "Exit-Code %1",
    "The remote folder's name holds a line break": "Der Name des entfernten Ordners enthält einen Zeilenumbruch",
    "A line break cannot be sent to the server's file service, so nothing was mounted. Rename the folder on the server, or choose another one.":
        "Ein Zeilenumbruch kann nicht an den Dateidienst des Servers gesendet werden, daher wurde nichts eingehängt. Bitte den Ordner auf dem Server umbenennen oder einen anderen wählen.",
    "The host key of %1 has changed": "Der Host-Schlüssel von %1 hat sich geändert",
    "The server sent a key other than the one remembered for it, so nothing was mounted. Someone may be listening in on the connection. If the server's key really was replaced, remove the old key and connect again. %1":
        "Der Server hat einen anderen Schlüssel gesendet als den für ihn gespeicherten, daher wurde nichts eingehängt. Möglicherweise hört jemand die Verbindung ab. Wenn der Schlüssel des Servers wirklich ersetzt wurde, den alten Schlüssel entfernen und erneut verbinden. %1",
    "Options refused": "Optionen abgelehnt",
    "The share's options %1 would keep sshfs running in the foreground, so the mount would never finish. Remove them from the share's options.":
        "Die Optionen %1 der Freigabe würden sshfs im Vordergrund laufen lassen, sodass das Einhängen nie abgeschlossen würde. Bitte sie aus den Optionen der Freigabe entfernen.",
    "a login or host that starts with \"-\"": "ein Login oder Host, der mit \"-\" beginnt",
    "the mount table does not list %1": "%1 steht nicht in der Einhängetabelle",
    "the server's key needs your answer": "der Schlüssel des Servers braucht Ihre Antwort",
    "the server asks a question only you can answer": "der Server stellt eine Frage, die nur Sie beantworten können",
    "the mount table cannot be read": "die Einhängetabelle ist nicht lesbar",
    "%1 asks": "%1 fragt",
    "New server for %1": "Neuer Server für %1",
    "Accept and Remember": "Annehmen und merken",
    "Accept Once": "Einmal annehmen",
    # The preferences window
    "Shares": "Freigaben",
    "&Add…": "&Hinzufügen…",
    "&Remove…": "Entfe&rnen…",
    "&Edit…": "&Bearbeiten…",
    "&Delete…": "&Löschen…",
    "Mount or unmount the selected share": "Ausgewählte Freigabe einhängen oder aushängen",
    "&Mount": "&Einhängen",
    "&Unmount": "&Aushängen",
    "Mount Share": "Freigabe einhängen",
    "Unmount Share": "Freigabe aushängen",
    "Open the mounted share's folder": "Ordner der eingehängten Freigabe öffnen",
    "&Open Folder": "&Ordner öffnen",
    "Unmount A&ll": "A&lle aushängen",
    "Status": "Status",
    "Check co&nnections every:": "&Verbindungen prüfen alle:",
    "(0: connections are not checked)": "(0: Verbindungen werden nicht geprüft)",
    "Hide the &Dock icon": "&Dock-Symbol ausblenden",
    "Unmount all shares on &quit": "Beim Bee&nden alle Freigaben aushängen",
    "Start Hollowmere at lo&gin": "Hollowmere bei der Anmeldun&g starten",
    "Last update check": "Letzte Update-Suche",
    "Version": "Version",
    "The new share could not be added.": "Die neue Freigabe konnte nicht hinzugefügt werden.",
    "“%1” is mounted at %2 and is unmounted first. This action cannot be undone.":
        "“%1” ist unter %2 eingehängt und wird zuerst ausgehängt. Das lässt sich nicht rückgängig machen.",
    "Delete the share “%1”?": "Die Freigabe “%1” löschen?",
    "Unmount and Delete": "Aushängen und löschen",
    "“%1” could not be deleted.": "“%1” konnte nicht gelöscht werden.",
    "Unmounting “%1”…": "“%1” wird ausgehängt…",
    "“%1” could not be unmounted: %2": "“%1” konnte nicht ausgehängt werden: %2",
    "Unmount “%1”?": "“%1” aushängen?",
    "“%1” is mounted at %2. It is unmounted before its mount point becomes %3.":
        "“%1” ist unter %2 eingehängt. Die Freigabe wird ausgehängt, bevor %3 ihr Einhängepunkt wird.",
    "“%1” is mounted at %2. It is unmounted before the changed connection is saved.":
        "“%1” ist unter %2 eingehängt. Die Freigabe wird ausgehängt, bevor die geänderte Verbindung gesichert wird.",
    "Unmount and Save": "Aushängen und sichern",
    "“%1” could not be saved.": "“%1” konnte nicht gesichert werden.",
    "It is no longer in the share list.": "Die Freigabe ist nicht mehr in der Liste der Freigaben.",
    "Mounting “%1”…": "“%1” wird eingehängt…",
    "“%1” could not be mounted: %2": "“%1” konnte nicht eingehängt werden: %2",
    "The folder %1 could not be opened: no file manager answered, and xdg-open (package xdg-utils) is not installed.": "Der Ordner %1 konnte nicht geöffnet werden: Kein Dateimanager hat geantwortet, und xdg-open (Paket xdg-utils) ist nicht installiert.",
    "The folder %1 could not be opened: no program is set up to open folders.": "Der Ordner %1 konnte nicht geöffnet werden: Kein Programm ist zum Öffnen von Ordnern eingerichtet.",
    "The folder %1 could not be opened: no program is set up to open folders (%2).": "Der Ordner %1 konnte nicht geöffnet werden: Kein Programm ist zum Öffnen von Ordnern eingerichtet (%2).",
    "Its path is on the clipboard.": "Sein Pfad liegt in der Zwischenablage.",
    "More Shares": "Weitere Freigaben",
    "This desktop shows no tray icon, so Hollowmere is here in this window. On GNOME, the AppIndicator extension (package gnome-shell-extension-appindicator) adds one.": "Diese Arbeitsumgebung zeigt kein Symbol in der Taskleiste, darum ist Hollowmere hier in diesem Fenster. Unter GNOME fügt die Erweiterung AppIndicator (Paket gnome-shell-extension-appindicator) eines hinzu.",
    "No tray icon": "Kein Taskleistensymbol",
    "Not mounted": "Nicht eingehängt",
    "Unmounting…": "Wird ausgehängt…",
    "Mounting…": "Wird eingehängt…",
    "Connection lost": "Verbindung verloren",
    "Not responding": "Reagiert nicht",
    "Mounted": "Eingehängt",
    "Mount Point": "Einhängepunkt",
    "State": "Zustand",
    # The share editor
    "Identity &file:": "Schl&üsseldatei:",
    "Ch&oose…": "&Auswählen…",
    "Choos&e…": "Ausw&ählen…",
    "Vol&ume name:": "Volu&mename:",
    "Reconnec&t": "Neu ver&binden",
    "&Auto cache": "A&utomatischer Cache",
    "No read-a&head": "Kein V&orauslesen",
    "&Direct I/O": "&Direkte Ein-/Ausgabe",
    "Follow s&ymlinks": "S&ymbolischen Links folgen",
    "Disa&ble hard links": "Ha&rte Links abschalten",
    "Strict host key checkin&g": "Strenge Prüfun&g des Host-Schlüssels",
    "&Kernel cache": "&Kernel-Cache",
    "Defer &permissions": "Rechteprü&fung dem Server überlassen",
    "Server alive &interval:": "Keep-alive-&Intervall:",
    "Server alive interval in seconds": "Keep-alive-Intervall in Sekunden",
    "Server alive count ma&x:": "Keep-alive-&Versuche:",
    "Server alive count max": "Keep-alive-Versuche",
    "&Cache timeout:": "Cache-&Zeitlimit:",
    "Cache timeout in seconds": "Cache-Zeitlimit in Sekunden",
    "Mo&unt when Hollowmere starts": "Beim S&tart von Hollowmere einhängen",
    "Problems": "Probleme",
    "Port": "Port",
    "Login": "Login",
    "Remote path": "Entfernter Pfad",
    "Identity file": "Schlüsseldatei",
    "Mount point": "Einhängepunkt",
    "Volume name": "Volumename",
    "Server alive interval": "Keep-alive-Intervall",
    "Cache timeout": "Cache-Zeitlimit",
    "Sa&ve": "Si&chern",
    "Show links as the folders they point to: deleting through them deletes the target":
        "Links als die Ordner zeigen, auf die sie verweisen: Löschen durch sie löscht das Ziel",
    "Keep file contents between opens: a file rewritten on the server can show its old bytes":
        "Dateiinhalte zwischen dem Öffnen behalten: eine auf dem Server neu geschriebene Datei kann "
        "ihren alten Inhalt zeigen",
    "Cache listings for %1 s: changes on the server show up to %1 s late":
        "Ordnerinhalte %1 s zwischenspeichern: Änderungen auf dem Server erscheinen bis zu %1 s später",
    "Read ahead on &big files:": "Vorauslesen bei großen Da&teien:",
    "How far ahead Hollowmere's mounts read a file; more makes big files come faster over a slow "
    "link. Takes effect at the next mount, where the system allows it.":
        "Wie weit Hollowmeres Einhängungen eine Datei vorauslesen; mehr bringt große Dateien über eine "
        "langsame Verbindung schneller. Gilt ab dem nächsten Einhängen, wo das System es erlaubt.",
    "Read-ahead window": "Vorauslesefenster",
    "the kernel's": "das des Kernels",
    " MiB": " MiB",
    "&Keep connections open:": "Verbindungen offen &halten:",
    "How long the connection to a server stays open once its last share is unmounted, so that "
    "mounting again needs no new login. Sleep, a change of network and quitting close it sooner.":
        "Wie lange die Verbindung zu einem Server offen bleibt, nachdem seine letzte Freigabe ausgehängt "
        "wurde, sodass erneutes Einhängen keine neue Anmeldung braucht. Ruhezustand, ein Wechsel des "
        "Netzwerks und Beenden schließen sie früher.",
    "Keep connections open after unmounting": "Verbindungen nach dem Aushängen offen halten",
    "no": "nein",
    " min": " min",
    "Add from SSH Configuration…": "Aus SSH-Konfiguration hinzufügen…",
    "Add shares of hosts in the SSH configuration": "Freigaben für Hosts der SSH-Konfiguration hinzufügen",
    "Add from SSH Configuration": "Aus SSH-Konfiguration hinzufügen",
    "Add from SSH &Configuration…": "Aus SSH-&Konfiguration hinzufügen…",
    "“%1” could not be added.": "„%1“ konnte nicht hinzugefügt werden.",
    "Already in the list: %1": "Schon in der Liste: %1",
    "A share of these hosts exists; edit it, or add another by hand.":
        "Für diese Hosts gibt es schon eine Freigabe; bearbeite sie oder füge eine weitere von Hand hinzu.",
    "Port in Use": "Verwendeter Port",
    "&Search:": "&Suchen:",
    "Search Hosts": "Hosts durchsuchen",
    "SSH Hosts": "SSH-Hosts",
    "Host": "Host",
    "In the List": "In der Liste",
    "%1, via %2": "%1, über %2",
    "yes": "ja",
    "The SSH configuration names no hosts.": "Die SSH-Konfiguration nennt keine Hosts.",
    "&Add": "&Hinzufügen",
    "Add Chosen Hosts": "Gewählte Hosts hinzufügen",
    "%1 → %2": "%1 → %2",
    "%1 → %2 from SSH configuration": "%1 → %2 aus der SSH-Konfiguration",
    # Failed mounts: what happened, then what to do
    "answered only after %1 s": "antwortete erst nach %1 s",
    "reconnecting": "verbindet neu",
    "Reconnecting…": "Verbindet neu…",
    "%1: %2 shares are back": "%1: %2 Freigaben sind wieder da",
    "%1: %2 shares are away": "%1: %2 Freigaben sind weg",
    "%1: %2 shares need you": "%1: %2 Freigaben brauchen Sie",
    "%1\nThey are not tried again until you mount them.": "%1\nSie werden erst wieder versucht, wenn Sie sie einhängen.",
    "%1: %2 shares lost their connection": "%1: %2 Freigaben haben die Verbindung verloren",
    "%1: %2 shares are not responding": "%1: %2 Freigaben reagieren nicht",
    "Hollowmere: %1 of %n share(s) mounted": ("Hollowmere: %1 von %n Freigabe eingehängt",
                                              "Hollowmere: %1 von %n Freigaben eingehängt"),
    "Enter Password…": "Passwort eingeben…",
    "Edit Share…": "Freigabe bearbeiten…",
    "Try Again": "Erneut versuchen",
    "Close": "Schließen",
    "%1 did not let %2 in with the key file": "%1 hat %2 mit der Schlüsseldatei nicht eingelassen",
    "Check the share's key file, or enter the password of %1.":
        "Prüfe die Schlüsseldatei der Freigabe, oder gib das Passwort von %1 ein.",
    "Wrong password for %1 on %2": "Falsches Passwort für %1 auf %2",
    "No password is stored for %1 on %2": "Für %1 auf %2 ist kein Passwort gespeichert",
    "The server asks for the password of %1, and none was sent. Enter it, or give the share a key file.":
        "Der Server fragt nach dem Passwort von %1, und es wurde keines gesendet. Gib es ein, oder gib der Freigabe eine Schlüsseldatei.",
    "No passphrase is stored for the key file %1": "Für die Schlüsseldatei %1 ist keine Passphrase gespeichert",
    "The key file asks for its passphrase, and none was sent. Enter it as the share's password.":
        "Die Schlüsseldatei fragt nach ihrer Passphrase, und es wurde keine gesendet. Gib sie als Passwort der Freigabe ein.",
    "no password is stored": "kein Passwort gespeichert",
    "no passphrase is stored for the key file": "keine Passphrase für die Schlüsseldatei gespeichert",
    "the remote path is a file, not a folder": "der entfernte Pfad ist eine Datei, kein Ordner",
    "the mount point's folder is missing": "der Ordner des Einhängepunkts fehlt",
    "%1 on %2 is a file, not a folder": "%1 auf %2 ist eine Datei, kein Ordner",
    "Choose a folder as the share's remote folder.": "Wähle einen Ordner als entfernten Ordner der Freigabe.",
    "The mount point %1 cannot be used: %2": "Der Einhängepunkt %1 ist nicht verwendbar: %2",
    "The folder %1 does not exist": "Den Ordner %1 gibt es nicht",
    "The mount point %1 is to be made in it. Create the folder, or choose another mount point.":
        "Darin soll der Einhängepunkt %1 entstehen. Lege den Ordner an, oder wähle einen anderen Einhängepunkt.",
    "Install Hollowmere and sshfs again (Debian and Ubuntu: sudo apt install hollowmere sshfs), then try again. The details name the missing program.":
        "Installiere Hollowmere und sshfs neu (Debian und Ubuntu: sudo apt install hollowmere sshfs) und versuche es dann noch einmal. Die Details nennen das fehlende Programm.",
    "Nobody confirmed the key of the server, so nothing was mounted. Mount the share from the tray to be asked, or confirm the key with hollowmere-cli trust %1.":
        "Niemand hat den Schlüssel des Servers bestätigt, daher wurde nichts eingehängt. Hänge die Freigabe über die Taskleiste ein, um gefragt zu werden, oder bestätige den Schlüssel mit hollowmere-cli trust %1.",
    "Install FUSE: %1": "FUSE installieren: %1",
    "Copies the command: run it in a terminal, and the shares appear here.":
        "Kopiert den Befehl: führe ihn in einem Terminal aus, dann erscheinen die Freigaben hier.",
    "Password": "Passwort",
    "Mounts “%1” again when chosen": "Hängt „%1“ beim Auswählen neu ein",
    "Unmounts “%1” when chosen": "Hängt „%1“ beim Auswählen aus",
    "Mounts “%1” when chosen": "Hängt „%1“ beim Auswählen ein",
    "sshfs fetches only what is read; the kernel still reads ahead on big files, as the preferences set":
        "sshfs holt nur, was gelesen wird; der Kernel liest bei großen Dateien trotzdem voraus, wie in den Einstellungen festgelegt",
    "No sshfs prefetc&h": "Kein Vorabholen durch ss&hfs",
    "Keeps what was read while the file's size and time on the server stay the same: an unchanged file is read again from memory, but a file rewritten within the same second to the same size can show its old content":
        "Behält Gelesenes, solange Größe und Zeit der Datei auf dem Server gleich bleiben: eine unveränderte Datei wird erneut aus dem Speicher gelesen, aber eine in derselben Sekunde auf dieselbe Größe neu geschriebene Datei kann ihren alten Inhalt zeigen",
    "SSH uses port %1, from the SSH configuration": "SSH verwendet Port %1, aus der SSH-Konfiguration",
    "&Remember in the keyring": "Im Schlüsselbund &merken",
    "Remember in the keyring": "Im Schlüsselbund merken",
    "Kept once the server has taken it, so the next mount asks nothing":
        "Wird gespeichert, sobald der Server es angenommen hat, damit das nächste Einhängen nicht fragt",
    "Enter the password of %1 on %2 again.": "Gib das Passwort von %1 auf %2 noch einmal ein.",
    "%1 refused the connection on port %2": "%1 hat die Verbindung auf Port %2 abgelehnt",
    "Check that the server runs SSH on port %1, or change the share's port.":
        "Prüfe, ob auf dem Server SSH an Port %1 läuft, oder ändere den Port der Freigabe.",
    "%1 did not answer": "%1 hat nicht geantwortet",
    "Check the server's name and your network, or try again later.":
        "Prüfe den Namen des Servers und dein Netzwerk, oder versuche es später noch einmal.",
    "No answer came within %1. Check the server's name and your network, or try again later.":
        "Innerhalb von %1 kam keine Antwort. Prüfe den Namen des Servers und dein Netzwerk, oder versuche "
        "es später noch einmal.",
    "%1 closed the connection": "%1 hat die Verbindung geschlossen",
    "The server ended the connection before the share was mounted. Try again in a moment.":
        "Der Server hat die Verbindung beendet, bevor die Freigabe eingehängt war. Versuche es gleich noch "
        "einmal.",
    "The server %1 was not found": "Der Server %1 wurde nicht gefunden",
    "Check the spelling of the server's name, and your network.":
        "Prüfe die Schreibweise des Servernamens und dein Netzwerk.",
    "The host key of %1 is not known": "Der Hostschlüssel von %1 ist nicht bekannt",
    "Nobody confirmed the key of the server, so nothing was mounted. Mount the share from the tray to be asked, or confirm the key with hollowmere-cli trust.":
        "Niemand hat den Schlüssel des Servers bestätigt, daher wurde nichts eingehängt. Hänge die Freigabe "
        "über das Menü ein, um gefragt zu werden, oder bestätige den Schlüssel mit hollowmere-cli trust.",
    "The folder %1 does not exist on %2": "Der Ordner %1 existiert nicht auf %2",
    "Check the share's remote folder, or create the folder on the server.":
        "Prüfe den entfernten Ordner der Freigabe, oder lege den Ordner auf dem Server an.",
    "%1 could not be reached": "%1 ist nicht erreichbar",
    "The mount point %1 cannot be used": "Der Einhängepunkt %1 ist nicht verwendbar",
    "Choose a folder of your own as the share's mount point, or clear the way to this one.":
        "Wähle einen eigenen Ordner als Einhängepunkt der Freigabe, oder mache diesen frei.",
    "A program Hollowmere needs is missing": "Ein Programm, das Hollowmere braucht, fehlt",
    "Install the program named below again (Debian and Ubuntu: sudo apt install hollowmere sshfs), then try again.":
        "Installiere das unten genannte Programm erneut (Debian und Ubuntu: sudo apt install hollowmere "
        "sshfs) und versuche es dann noch einmal.",
    "%1 could not be mounted": "%1 konnte nicht eingehängt werden",
}

# The texts whose source is German, for desktops in English.
ENGLISH = {
    "SSH-Verbindung oder Verzeichnis ungültig.": "SSH connection or directory invalid.",
    "Der Remote-Host oder das Verzeichnis ist nicht erreichbar bzw. existiert nicht. Bitte überprüfe die Einstellungen.":
        "The remote host or the directory cannot be reached or does not exist. Please check the settings.",
    "Ordner auswählen": "Choose Folder",
    "Hollowmere: %1 of %n share(s) mounted": ("Hollowmere: %1 of %n share mounted",
                                              "Hollowmere: %1 of %n shares mounted"),
}


def fill(path, table, everything):
    tree = ET.parse(path)
    missing = []
    for message in tree.getroot().iter("message"):
        source = message.find("source").text
        translation = message.find("translation")
        if source in table:
            text = table[source]
            if isinstance(text, tuple):
                # A text with %n: one German form for each plural form.
                for form, plural in zip(translation.findall("numerusform"), text):
                    form.text = plural
            else:
                translation.text = text
            translation.attrib.pop("type", None)
        elif everything:
            missing.append(source)
        else:
            # Left untranslated: the English source text is shown as it is.
            translation.attrib["type"] = "unfinished"
    tree.write(path, encoding="utf-8", xml_declaration=True)
    return missing


def main():
    folder = Path(__file__).resolve().parent
    missing = fill(folder / "hollowmere_de.ts", GERMAN, True)
    fill(folder / "hollowmere_en.ts", ENGLISH, False)
    if missing:
        print("no German text for:", *missing, sep="\n  ", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

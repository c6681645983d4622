<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US">
<context>
    <name>AppDelegate</name>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="83" />
        <source>SSHFS</source>
        <comment>Accessible name of the tray icon and its menu</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="186" />
        <source>The Share List Cannot Be Read: Details…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="189" />
        <source>Add Share…</source>
        <comment>Menu item that opens the editor on a new share</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="191" />
        <source>Add from SSH Configuration…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="196" />
        <source>Preferences…</source>
        <comment>Preferences menu item</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="201" />
        <location filename="../src/app/AppDelegate.cpp" line="554" />
        <source>About Hollowmere</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="202" />
        <location filename="../src/app/AppDelegate.cpp" line="221" />
        <source>Quit</source>
        <comment>Quit menu item</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="210" />
        <source>macFUSE is missing</source>
        <comment>Warning when macFUSE is missing</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="211" />
        <source>FUSE is missing</source>
        <comment>Warning when FUSE is missing</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="214" />
        <source>Install it with: sudo apt install fuse3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="216" />
        <source>Download macFUSE…</source>
        <comment>Download macFUSE menu item</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="217" />
        <source>Download FUSE…</source>
        <comment>Download FUSE menu item</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="229" />
        <source>Check for Updates…</source>
        <comment>Check for Updates menu item</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="307" />
        <source>Open “%1” Folder</source>
        <comment>Menu item of a mounted share</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="308" />
        <source>Refresh “%1”</source>
        <comment>Menu item of a mounted share: mounts it again</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="374" />
        <source>%1 (%2)</source>
        <comment>Share item in the tray menu: its name (its state)</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="407" />
        <source>Hollowmere: no shares yet</source>
        <comment>Tooltip of the tray icon</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="415" />
        <source>%1: %2</source>
        <comment>Share name: its state</comment>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <location filename="../src/app/AppDelegate.cpp" line="420" />
        <source>Hollowmere: %1 of %n share(s) mounted</source>
        <comment>Tooltip of the tray icon</comment>
        <translation>
            <numerusform>Hollowmere: %1 of %n share mounted</numerusform>
            <numerusform>Hollowmere: %1 of %n shares mounted</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="553" />
        <source>Made by the Hollowmere developers.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="557" />
        <source>Version %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ConnectionHealth</name>
    <message>
        <location filename="../src/mount/ConnectionHealth.cpp" line="63" />
        <source>no answer within %1 s</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MessageBoxAlertPresenter</name>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="10" />
        <source>Share: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="12" />
        <source>Reason: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="22" />
        <source>Hollowmere</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="28" />
        <source>Enter Password…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="29" />
        <source>Edit Share…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="32" />
        <source>Try Again</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="33" />
        <source>Close</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MountOutcome</name>
    <message numerus="yes">
        <location filename="../src/mount/MountOutcome.cpp" line="13" />
        <source>%n s</source>
        <translation type="unfinished">
            <numerusform />
            <numerusform />
        </translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="20" />
        <source>succeeded</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="22" />
        <source>authentication refused</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="24" />
        <source>connection refused</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="26" />
        <source>no answer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="28" />
        <source>connection dropped by the server</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="30" />
        <source>host unknown</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="32" />
        <source>host key not known</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="34" />
        <source>host key changed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="36" />
        <source>remote folder missing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="38" />
        <source>a line break cannot be sent to the server's file service</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="40" />
        <source>mount point in use</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="42" />
        <source>mount point not usable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="44" />
        <source>option refused</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="46" />
        <source>program missing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="48" />
        <source>the check of the server failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="50" />
        <source>sshfs failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="52" />
        <source>unmount failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="54" />
        <source>cancelled</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="63" />
        <source>no answer within %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="64" />
        <source>%1: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="91" />
        <source>%1 did not let %2 in with the key file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="92" />
        <source>Check the share's key file, or enter the password of %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="94" />
        <source>Wrong password for %1 on %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="95" />
        <source>Enter the password of %1 on %2 again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="98" />
        <source>%1 refused the connection on port %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="99" />
        <source>Check that the server runs SSH on port %1, or change the share's port.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="102" />
        <source>%1 did not answer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="104" />
        <source>Check the server's name and your network, or try again later.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="105" />
        <source>No answer came within %1. Check the server's name and your network, or try again later.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="110" />
        <source>%1 closed the connection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="111" />
        <source>The server ended the connection before the share was mounted. Try again in a moment.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="115" />
        <source>The server %1 was not found</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="116" />
        <source>Check the spelling of the server's name, and your network.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="118" />
        <source>The host key of %1 is not known</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="119" />
        <source>Nobody confirmed the key of the server, so nothing was mounted. Mount the share from the tray to be asked, or confirm the key with hollowmere-cli trust.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="123" />
        <source>The folder %1 does not exist on %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="125" />
        <source>Check the share's remote folder, or create the folder on the server.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="128" />
        <source>%1 could not be reached</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="130" />
        <source>The host key of %1 has changed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="131" />
        <source>The server sent a key other than the one remembered for it, so nothing was mounted. Someone may be listening in on the connection. If the server's key really was replaced, remove the old key and connect again. %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="155" />
        <source>The mount point %1 cannot be used</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="156" />
        <source>Choose a folder of your own as the share's mount point, or clear the way to this one.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="159" />
        <source>A program Hollowmere needs is missing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="160" />
        <source>Install the program named below again (Debian and Ubuntu: sudo apt install hollowmere sshfs), then try again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="169" />
        <source>%1 could not be mounted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="137" />
        <source>The remote folder's name holds a line break</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="138" />
        <source>A line break cannot be sent to the server's file service, so nothing was mounted. Rename the folder on the server, or choose another one.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="142" />
        <source>Options refused</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="143" />
        <source>The share's options %1 would keep sshfs running in the foreground, so the mount would never finish. Remove them from the share's options.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="148" />
        <source>Mount point already in use</source>
        <comment>Title when trying to mount a share to a local path that is already used</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="150" />
        <source>Another share is already mounted at this local path. Please choose a different mount point.</source>
        <comment>Message when trying to mount a share to a local path that is already used</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="72" />
        <source>Der Remote-Host oder das Verzeichnis ist nicht erreichbar bzw. existiert nicht. Bitte überprüfe die Einstellungen.</source>
        <comment>SSH Preflight Problem</comment>
        <translation>The remote host or the directory cannot be reached or does not exist. Please check the settings.</translation>
    </message>
    <message>
        <location filename="../src/mount/SshDiagnosis.cpp" line="91" />
        <source>%1, new key %2, old key in %3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/SshDiagnosis.cpp" line="133" />
        <source>exit code %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MountPointFolder</name>
    <message>
        <location filename="../src/mount/MountPointFolder.cpp" line="23" />
        <source>%1 (%2)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountPointFolder.cpp" line="45" />
        <location filename="../src/mount/MountPointFolder.cpp" line="66" />
        <source>not a folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountPointFolder.cpp" line="47" />
        <source>not an absolute path</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountPointFolder.cpp" line="60" />
        <source>the folder %1 does not exist</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MountRun</name>
    <message>
        <location filename="../src/mount/MountRun.cpp" line="163" />
        <source>the server's key needs your answer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountRun.cpp" line="165" />
        <source>the server asks a question only you can answer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountRun.cpp" line="493" />
        <source>a login or host that starts with "-"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountRun.cpp" line="513" />
        <source>the mount table does not list %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MountStateText</name>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="17" />
        <source>connecting</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="18" />
        <source>Mounting…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="19" />
        <source>Unmounting…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="22" />
        <source>reconnecting</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="23" />
        <source>Reconnecting…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="24" />
        <source>not mounted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="25" />
        <source>Not mounted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="26" />
        <source>connection lost</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="27" />
        <source>Connection lost</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="28" />
        <source>not responding</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="29" />
        <source>Not responding</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="30" />
        <source>mounted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="31" />
        <source>Mounted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="33" />
        <source>waiting for the network</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="34" />
        <source>Waiting for the network</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="36" />
        <source>needs you</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="37" />
        <source>Needs you</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="38" />
        <source>reconnecting (next try in %1 s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="39" />
        <source>Reconnecting (next try in %1 s)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PreferencesViewController</name>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="33" />
        <source>Shares</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="75" />
        <source>Add a share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="78" />
        <source>Add Share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="81" />
        <source>&amp;Add…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="91" />
        <source>Remove Share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="97" />
        <source>&amp;Remove…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="107" />
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="411" />
        <source>&amp;Edit…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="110" />
        <source>Edit Share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="117" />
        <source>Mount or unmount the selected share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="120" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="276" />
        <source>&amp;Mount</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="127" />
        <source>Open the mounted share's folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="130" />
        <source>&amp;Open Folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="150" />
        <source>Unmount A&amp;ll</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="161" />
        <source>Add shares of hosts in the SSH configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="164" />
        <source>Add from SSH Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="167" />
        <source>Add from SSH &amp;Configuration…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="192" />
        <source>Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="205" />
        <source>Check co&amp;nnections every:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="265" />
        <source>(0: connections are not checked)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="287" />
        <source>Hide the &amp;Dock icon</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="323" />
        <source>Unmount all shares on &amp;quit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="296" />
        <source>Open the &amp;folder after mounting</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="303" />
        <source>Unmount shares before sleep</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="306" />
        <source>Unmount shares before &amp;sleep</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="313" />
        <source>Reconnect automatically</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="316" />
        <source>Reconnect au&amp;tomatically</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="330" />
        <source>Start Hollowmere at lo&amp;gin</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="339" />
        <source>Read ahead on &amp;big files:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="349" />
        <source>How far ahead Hollowmere's mounts read a file; more makes big files come faster over a slow link. Takes effect at the next mount, where the system allows it.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="352" />
        <source>Read-ahead window</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="358" />
        <source>the kernel's</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="361" />
        <source> MiB</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="398" />
        <source>Version</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="416" />
        <source>&amp;Delete…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="421" />
        <source>&amp;Refresh</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="424" />
        <source>Mount the selected share again, so that changes on the server show at once</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="427" />
        <source>F5</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="88" />
        <source>Delete the selected share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="26" />
        <source>Share list problem</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="94" />
        <source>Delete Share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="104" />
        <source>Edit the selected share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="199" />
        <source>General</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="242" />
        <source>Interval stepper</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="258" />
        <source>seconds</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="374" />
        <source>Last update check:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="381" />
        <source>Last update check</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="391" />
        <source>Version:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="406" />
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="435" />
        <source>Save Share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="438" />
        <source>Ctrl+S</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="404" />
        <source>Do you really want to delete the selected share? This action cannot be undone.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="322" />
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="276" />
        <source>&amp;Unmount</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="277" />
        <source>Unmount Share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="277" />
        <source>Mount Share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="521" />
        <source>The new share could not be added.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="402" />
        <source>“%1” is mounted at %2 and is unmounted first. This action cannot be undone.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="228" />
        <source>Shares cannot be shown: %1.

The file is kept as it is, and nothing is written over it until it can be read again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="382" />
        <source>“%1” could not be added.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="391" />
        <source>Already in the list: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="392" />
        <source>A share of these hosts exists; edit it, or add another by hand.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="405" />
        <source>Delete the share “%1”?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="406" />
        <source>Unmount and Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="424" />
        <source>“%1” could not be deleted.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="430" />
        <source>Unmounting “%1”…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="434" />
        <source>“%1” could not be unmounted: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="446" />
        <source>No selection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="447" />
        <source>Please add or select a share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="504" />
        <source>“%1” is mounted at %2. It is unmounted before the changed connection is saved.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="508" />
        <source>Unmount “%1”?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="502" />
        <source>“%1” is mounted at %2. It is unmounted before its mount point becomes %3.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="508" />
        <source>Unmount and Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="531" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="572" />
        <source>“%1” could not be saved.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="532" />
        <source>It is no longer in the share list.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="585" />
        <source>Mounting “%1”…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="589" />
        <source>“%1” could not be mounted: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="601" />
        <source>Refreshing “%1”…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="605" />
        <source>“%1” could not be refreshed: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="619" />
        <source>The folder %1 could not be opened.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="298" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="448" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="628" />
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="626" />
        <source>Unmounting done</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="627" />
        <source>All shares should be unmounted now.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="683" />
        <source>Never</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PreferencesWindowController</name>
    <message>
        <location filename="../src/ui/preferences/PreferencesWindowController.cpp" line="15" />
        <source>Hollowmere Preferences</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <location filename="../src/app/DialogPromptPresenter.cpp" line="39" />
        <source>%1 asks</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <location filename="../src/app/DialogPromptPresenter.cpp" line="14" />
        <source>New server for %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/DialogPromptPresenter.cpp" line="17" />
        <source>Accept and Remember</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/DialogPromptPresenter.cpp" line="18" />
        <source>Accept Once</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ShareDetailWindowController</name>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="6" />
        <source>Edit Share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="14" />
        <source>Connection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="23" />
        <source>&amp;Name:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="46" />
        <source>&amp;Server:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="59" />
        <source>Server name or address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="72" />
        <source>&amp;Port:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="100" />
        <source>Port in Use</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="109" />
        <source>&amp;Login:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="132" />
        <source>Pass&amp;word:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="155" />
        <source>Identity &amp;file:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="177" />
        <source>Ch&amp;oose…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="255" />
        <source>Vol&amp;ume name:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="287" />
        <source>Reconnec&amp;t</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="294" />
        <source>&amp;Auto cache</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="301" />
        <source>No read-a&amp;head</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="308" />
        <source>&amp;Direct I/O</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="315" />
        <source>Show links as the folders they point to: deleting through them deletes the target</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="318" />
        <source>Follow s&amp;ymlinks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="325" />
        <source>Disa&amp;ble hard links</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="332" />
        <source>Strict host key checkin&amp;g</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="346" />
        <source>Keep file contents between opens: a file rewritten on the server can show its old bytes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="349" />
        <source>&amp;Kernel cache</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="356" />
        <source>Defer &amp;permissions</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="363" />
        <source>Server alive &amp;interval:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="373" />
        <source>Server alive interval in seconds</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="389" />
        <source>Server alive count ma&amp;x:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="396" />
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="399" />
        <source>Server alive count max</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="415" />
        <source>&amp;Cache timeout:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="425" />
        <source>Cache timeout in seconds</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="441" />
        <source>Mo&amp;unt when Hollowmere starts</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="448" />
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="451" />
        <source>Show in the file manager</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="482" />
        <source>Problems</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="180" />
        <source>Choose identity file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="192" />
        <source>&amp;Remote path:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="215" />
        <source>&amp;Mount point:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="240" />
        <source>Choos&amp;e…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="243" />
        <source>Choose mount point</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="281" />
        <source>Options</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="339" />
        <source>No AppleDouble files</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="33" />
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="56" />
        <source>Server</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="119" />
        <source>Login</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="202" />
        <source>Remote path</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="227" />
        <source>Mount point</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="265" />
        <source>Volume name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="84" />
        <source>Port</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="370" />
        <source>Server alive interval</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="422" />
        <source>Cache timeout</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="77" />
        <source>Sa&amp;ve</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="93" />
        <source>Cache listings for %1 s: changes on the server show up to %1 s late</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="172" />
        <source>New Share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="256" />
        <source>Ordner auswählen</source>
        <comment>Titel des Open Panels</comment>
        <translation>Choose Folder</translation>
    </message>
</context>
<context>
    <name>ShareNotices</name>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="124" />
        <source>“%1” is mounted again</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="125" />
        <location filename="../src/app/ShareNotices.cpp" line="150" />
        <source>The connection to %1 is back.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="127" />
        <source>“%1” is not mounted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="128" />
        <location filename="../src/app/ShareNotices.cpp" line="153" />
        <source>%1
Hollowmere keeps trying in the background.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="108" />
        <source>“%1” needs you</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="112" />
        <source>It is not tried again until you change the share.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="115" />
        <source>%1
It is not tried again until you mount it.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="133" />
        <location filename="../src/app/ShareNotices.cpp" line="139" />
        <source>Hollowmere</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="134" />
        <source>The connection of %1 was lost. Choose it in the menu to reconnect.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="139" />
        <source>%1 is not responding. Choose it in the menu to reconnect.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="149" />
        <source>%1: %2 shares are back</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="152" />
        <source>%1: %2 shares are away</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="156" />
        <source>%1: %2 shares need you</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="158" />
        <source>%1
They are not tried again until you mount them.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="161" />
        <source>%1: %2 shares lost their connection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="165" />
        <source>%1: %2 shares are not responding</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="172" />
        <source>Try Now</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="172" />
        <source>Mount…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="172" />
        <source>Open Folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="172" />
        <source>Edit Share…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="173" />
        <source>Reconnect</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="180" />
        <source>Enter Password…</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ShareTableModel</name>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="91" />
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="93" />
        <source>Server</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="95" />
        <source>Volume Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="97" />
        <source>Mount Point</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="98" />
        <source>State</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SshHostsDialog</name>
    <message>
        <location filename="../src/ui/preferences/SshHostsDialog.cpp" line="22" />
        <source>Add from SSH Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/SshHostsDialog.cpp" line="24" />
        <source>&amp;Search:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/SshHostsDialog.cpp" line="27" />
        <source>Search Hosts</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/SshHostsDialog.cpp" line="35" />
        <source>SSH Hosts</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/SshHostsDialog.cpp" line="36" />
        <source>Host</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/SshHostsDialog.cpp" line="36" />
        <source>Server</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/SshHostsDialog.cpp" line="36" />
        <source>In the List</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/SshHostsDialog.cpp" line="45" />
        <source>%1, via %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/SshHostsDialog.cpp" line="46" />
        <source>yes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/SshHostsDialog.cpp" line="50" />
        <source>The SSH configuration names no hosts.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/SshHostsDialog.cpp" line="54" />
        <source>&amp;Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/SshHostsDialog.cpp" line="55" />
        <source>Add Chosen Hosts</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SshResolution</name>
    <message>
        <location filename="../src/mount/SshResolution.cpp" line="126" />
        <source>%1 → %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/SshResolution.cpp" line="128" />
        <source>%1, via %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/SshResolution.cpp" line="136" />
        <source>%1 → %2 from SSH configuration</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TrayCommandLine</name>
    <message>
        <location filename="../src/app/TrayCommandLine.cpp" line="13" />
        <source>Show this help and quit.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/TrayCommandLine.cpp" line="14" />
        <source>Show the version and quit.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/TrayCommandLine.cpp" line="16" />
        <source>Show the preferences window: the running Hollowmere's, or start with it open.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/TrayCommandLine.cpp" line="24" />
        <source>Usage: %1 [options]</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/TrayCommandLine.cpp" line="25" />
        <source>Mounts folders of SSH servers from the system tray.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/TrayCommandLine.cpp" line="26" />
        <source>Options:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/TrayCommandLine.cpp" line="64" />
        <source>Unexpected argument '%1'.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/TrayCommandLine.cpp" line="67" />
        <source>Try '%1 --help' for the options.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>UnmountRun</name>
    <message>
        <location filename="../src/mount/UnmountRun.cpp" line="34" />
        <source>the mount table cannot be read</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>UpdaterController</name>
    <message>
        <location filename="../src/app/UpdaterController.cpp" line="71" />
        <location filename="../src/app/UpdaterController.cpp" line="79" />
        <source>The update information could not be read.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/UpdaterController.cpp" line="94" />
        <source>Hollowmere %1 is available.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/UpdaterController.cpp" line="95" />
        <source>You have version %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/UpdaterController.cpp" line="96" />
        <source>Open Download Page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/UpdaterController.cpp" line="97" />
        <source>Later</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/UpdaterController.cpp" line="103" />
        <source>Hollowmere is up to date.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/UpdaterController.cpp" line="105" />
        <source>Version %1 is the newest version available.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/UpdaterController.cpp" line="109" />
        <source>Checking for updates failed.</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>
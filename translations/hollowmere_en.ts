<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US">
<context>
    <name>AppDelegate</name>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="79" />
        <source>SSHFS</source>
        <comment>Accessible name of the tray icon and its menu</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="175" />
        <source>Add Share…</source>
        <comment>Menu item when no share exists yet</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="177" />
        <source>Add from SSH Configuration…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="182" />
        <source>Preferences…</source>
        <comment>Preferences menu item</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="187" />
        <location filename="../src/app/AppDelegate.cpp" line="463" />
        <source>About Hollowmere</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="188" />
        <location filename="../src/app/AppDelegate.cpp" line="207" />
        <source>Quit</source>
        <comment>Quit menu item</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="196" />
        <source>macFUSE is missing</source>
        <comment>Warning when macFUSE is missing</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="197" />
        <source>FUSE is missing</source>
        <comment>Warning when FUSE is missing</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="200" />
        <source>Install it with: sudo apt install fuse3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="202" />
        <source>Download macFUSE…</source>
        <comment>Download macFUSE menu item</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="203" />
        <source>Download FUSE…</source>
        <comment>Download FUSE menu item</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="213" />
        <source>Check for Updates…</source>
        <comment>Check for Updates menu item</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="299" />
        <source>%1 (%2)</source>
        <comment>Share item in the tray menu: its name (its state)</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="332" />
        <source>Hollowmere: no shares yet</source>
        <comment>Tooltip of the tray icon</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="340" />
        <source>%1: %2</source>
        <comment>Share name: its state</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="344" />
        <source>Hollowmere: %1 of %2 shares mounted</source>
        <comment>Tooltip of the tray icon</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="355" />
        <source>The connection of %1 was lost. Choose it in the menu to reconnect.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="356" />
        <source>%1 is not responding. Choose it in the menu to reconnect.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="357" />
        <source>Hollowmere</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="462" />
        <source>Made by the Hollowmere developers.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="466" />
        <source>Version %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ConnectionHealth</name>
    <message>
        <location filename="../src/mount/ConnectionHealth.cpp" line="66" />
        <source>no answer within %1 s</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MessageBoxAlertPresenter</name>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="9" />
        <source>Share: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="11" />
        <source>Reason: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="21" />
        <source>Hollowmere</source>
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
        <location filename="../src/mount/MountOutcome.cpp" line="71" />
        <source>The host key of %1 has changed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="72" />
        <source>The server sent a key other than the one remembered for it, so nothing was mounted. Someone may be listening in on the connection. If the server's key really was replaced, remove the old key and connect again. %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="76" />
        <location filename="../src/mount/MountOutcome.cpp" line="81" />
        <location filename="../src/mount/MountOutcome.cpp" line="87" />
        <location filename="../src/mount/MountOutcome.cpp" line="94" />
        <source>OK</source>
        <comment>OK button title</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="78" />
        <source>The remote folder's name holds a line break</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="79" />
        <source>A line break cannot be sent to the server's file service, so nothing was mounted. Rename the folder on the server, or choose another one.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="83" />
        <source>Options refused</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="84" />
        <source>The share's options %1 would keep sshfs running in the foreground, so the mount would never finish. Remove them from the share's options.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="89" />
        <source>Mount point already in use</source>
        <comment>Title when trying to mount a share to a local path that is already used</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="91" />
        <source>Another share is already mounted at this local path. Please choose a different mount point.</source>
        <comment>Message when trying to mount a share to a local path that is already used</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="96" />
        <source>SSH-Verbindung oder Verzeichnis ungültig.</source>
        <comment>Fehler SSH Preflight</comment>
        <translation>SSH connection or directory invalid.</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="97" />
        <source>Der Remote-Host oder das Verzeichnis ist nicht erreichbar bzw. existiert nicht. Bitte überprüfe die Einstellungen.</source>
        <comment>SSH Preflight Problem</comment>
        <translation>The remote host or the directory cannot be reached or does not exist. Please check the settings.</translation>
    </message>
    <message>
        <location filename="../src/mount/MountOutcome.cpp" line="100" />
        <source>OK</source>
        <comment>OK</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/SshDiagnosis.cpp" line="82" />
        <source>%1, new key %2, old key in %3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/SshDiagnosis.cpp" line="119" />
        <source>exit code %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MountStateText</name>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="13" />
        <source>connecting</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="14" />
        <source>Mounting…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="15" />
        <source>Unmounting…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="17" />
        <source>not mounted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="18" />
        <source>Not mounted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="19" />
        <source>connection lost</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="20" />
        <source>Connection lost</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="21" />
        <source>not responding</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="22" />
        <source>Not responding</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="23" />
        <source>mounted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/MountStateText.cpp" line="24" />
        <source>Mounted</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PreferencesViewController</name>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="17" />
        <source>Shares</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="59" />
        <source>Add a share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="62" />
        <source>Add Share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="65" />
        <source>&amp;Add…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="78" />
        <source>&amp;Remove…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="88" />
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="329" />
        <source>&amp;Edit…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="91" />
        <source>Edit Share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="98" />
        <source>Mount or unmount the selected share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="101" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="230" />
        <source>&amp;Mount</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="108" />
        <source>Open the mounted share's folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="111" />
        <source>&amp;Open Folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="131" />
        <source>Unmount A&amp;ll</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="142" />
        <source>Add shares of hosts in the SSH configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="145" />
        <source>Add from SSH Configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="148" />
        <source>Add from SSH &amp;Configuration…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="176" />
        <source>Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="189" />
        <source>Check co&amp;nnections every:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="249" />
        <source>(0: connections are not checked)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="271" />
        <source>Hide the &amp;Dock icon</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="278" />
        <source>Unmount all shares on &amp;quit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="285" />
        <source>Start Hollowmere at lo&amp;gin</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="316" />
        <source>Version</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="334" />
        <source>&amp;Delete…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="72" />
        <source>Delete the selected share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="75" />
        <source>Delete Share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="85" />
        <source>Edit the selected share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="183" />
        <source>General</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="226" />
        <source>Interval stepper</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="242" />
        <source>seconds</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="292" />
        <source>Last update check:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="299" />
        <source>Last update check</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="309" />
        <source>Version:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="352" />
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="339" />
        <source>Save Share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="342" />
        <source>Ctrl+S</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="350" />
        <source>Do you really want to delete the selected share? This action cannot be undone.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="275" />
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="230" />
        <source>&amp;Unmount</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="231" />
        <source>Unmount Share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="231" />
        <source>Mount Share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="297" />
        <source>The new share could not be added.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="328" />
        <source>“%1” could not be added.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="337" />
        <source>Already in the list: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="338" />
        <source>A share of these hosts exists; edit it, or add another by hand.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="348" />
        <source>“%1” is mounted at %2 and is unmounted first. This action cannot be undone.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="351" />
        <source>Delete the share “%1”?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="352" />
        <source>Unmount and Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="370" />
        <source>“%1” could not be deleted.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="376" />
        <source>Unmounting “%1”…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="380" />
        <source>“%1” could not be unmounted: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="392" />
        <source>No selection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="393" />
        <source>Please add or select a share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="435" />
        <source>“%1” is mounted at %2. It is unmounted before the changed connection is saved.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="439" />
        <source>Unmount “%1”?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="433" />
        <source>“%1” is mounted at %2. It is unmounted before its mount point becomes %3.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="439" />
        <source>Unmount and Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="451" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="491" />
        <source>“%1” could not be saved.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="452" />
        <source>It is no longer in the share list.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="504" />
        <source>Mounting “%1”…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="507" />
        <source>“%1” could not be mounted: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="517" />
        <source>The folder %1 could not be opened.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="251" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="394" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="525" />
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="523" />
        <source>Unmounting done</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="524" />
        <source>All shares should be unmounted now.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="580" />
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
    <name>SSHFSController</name>
    <message>
        <location filename="../src/mount/SSHFSController.cpp" line="55" />
        <source>%1 (%2)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/SSHFSController.cpp" line="67" />
        <location filename="../src/mount/SSHFSController.cpp" line="79" />
        <source>not a folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/SSHFSController.cpp" line="69" />
        <source>not an absolute path</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SSH-Verbindung oder Verzeichnis ungültig.</source>
        <comment>Fehler SSH Preflight</comment>
        <translation>SSH connection or directory invalid.</translation>
    </message>
    <message>
        <source>Der Remote-Host oder das Verzeichnis ist nicht erreichbar bzw. existiert nicht. Bitte überprüfe die Einstellungen.</source>
        <comment>SSH Preflight Problem</comment>
        <translation>The remote host or the directory cannot be reached or does not exist. Please check the settings.</translation>
    </message>
    <message>
        <location filename="../src/mount/SSHFSController.cpp" line="378" />
        <source>a login or host that starts with "-"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/SSHFSController.cpp" line="395" />
        <source>the mount table does not list %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/SSHFSController.cpp" line="432" />
        <source>the mount table cannot be read</source>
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
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="69" />
        <source>&amp;Port:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="97" />
        <source>Port in Use</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="106" />
        <source>&amp;Login:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="129" />
        <source>Pass&amp;word:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="152" />
        <source>Identity &amp;file:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="174" />
        <source>Ch&amp;oose…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="252" />
        <source>Vol&amp;ume name:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="284" />
        <source>Reconnec&amp;t</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="291" />
        <source>&amp;Auto cache</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="298" />
        <source>No read-a&amp;head</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="305" />
        <source>&amp;Direct I/O</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="312" />
        <source>Follow s&amp;ymlinks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="319" />
        <source>Disa&amp;ble hard links</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="326" />
        <source>Strict host key checkin&amp;g</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="340" />
        <source>&amp;Kernel cache</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="347" />
        <source>Defer &amp;permissions</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="354" />
        <source>Server alive &amp;interval:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="364" />
        <source>Server alive interval in seconds</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="380" />
        <source>Server alive count ma&amp;x:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="387" />
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="390" />
        <source>Server alive count max</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="406" />
        <source>&amp;Cache timeout:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="416" />
        <source>Cache timeout in seconds</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="432" />
        <source>Mo&amp;unt when Hollowmere starts</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="439" />
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="442" />
        <source>Show in the file manager</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="473" />
        <source>Problems</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="177" />
        <source>Choose identity file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="189" />
        <source>&amp;Remote path:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="212" />
        <source>&amp;Mount point:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="237" />
        <source>Choos&amp;e…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="240" />
        <source>Choose mount point</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="278" />
        <source>Options</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="333" />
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
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="116" />
        <source>Login</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="199" />
        <source>Remote path</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="224" />
        <source>Mount point</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="262" />
        <source>Volume name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="81" />
        <source>Port</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="361" />
        <source>Server alive interval</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="413" />
        <source>Cache timeout</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="77" />
        <source>Sa&amp;ve</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="223" />
        <source>Ordner auswählen</source>
        <comment>Titel des Open Panels</comment>
        <translation>Choose Folder</translation>
    </message>
</context>
<context>
    <name>ShareTableModel</name>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="99" />
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="101" />
        <source>Server</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="103" />
        <source>Volume Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="105" />
        <source>Mount Point</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="106" />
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
        <location filename="../src/mount/SshResolution.cpp" line="117" />
        <source>%1 → %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/SshResolution.cpp" line="119" />
        <source>%1, via %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/SshResolution.cpp" line="127" />
        <source>%1 → %2 from SSH configuration</source>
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
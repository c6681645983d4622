<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US">
<context>
    <name>AppDelegate</name>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="127" />
        <source>More Shares</source>
        <comment>Submenu with the shares that do not fit in the tray menu</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="137" />
        <source>SSHFS</source>
        <comment>Accessible name of the tray icon and its menu</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="269" />
        <source>The Share List Cannot Be Read: Details…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="272" />
        <source>Add Share…</source>
        <comment>Menu item that opens the editor on a new share</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="274" />
        <source>Add from SSH Configuration…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="279" />
        <source>Preferences…</source>
        <comment>Preferences menu item</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="284" />
        <location filename="../src/app/AppDelegate.cpp" line="700" />
        <source>About Hollowmere</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="285" />
        <location filename="../src/app/AppDelegate.cpp" line="311" />
        <source>Quit</source>
        <comment>Quit menu item</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="294" />
        <source>macFUSE is missing</source>
        <comment>Warning when macFUSE is missing</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="295" />
        <source>FUSE is missing</source>
        <comment>Warning when FUSE is missing</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="90" />
        <source>Mounts “%1” again when chosen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="92" />
        <source>Unmounts “%1” when chosen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="93" />
        <source>Mounts “%1” when chosen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="301" />
        <source>Install FUSE: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="303" />
        <source>Copies the command: run it in a terminal, and the shares appear here.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="305" />
        <source>Download macFUSE…</source>
        <comment>Download macFUSE menu item</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="306" />
        <source>Download FUSE…</source>
        <comment>Download FUSE menu item</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="319" />
        <source>Check for Updates…</source>
        <comment>Check for Updates menu item</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="465" />
        <source>Open “%1” Folder</source>
        <comment>Menu item of a mounted share</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="466" />
        <source>Refresh “%1”</source>
        <comment>Menu item of a mounted share: mounts it again</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="510" />
        <source>%1 (%2)</source>
        <comment>Share item in the tray menu: its name (its state)</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="546" />
        <source>Hollowmere: no shares yet</source>
        <comment>Tooltip of the tray icon</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="553" />
        <source>%1: %2</source>
        <comment>Share name: its state</comment>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <location filename="../src/app/AppDelegate.cpp" line="557" />
        <source>Hollowmere: %1 of %n share(s) mounted</source>
        <comment>Tooltip of the tray icon</comment>
        <translation>
            <numerusform>Hollowmere: %1 of %n share mounted</numerusform>
            <numerusform>Hollowmere: %1 of %n shares mounted</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="682" />
        <source>Hollowmere</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="699" />
        <source>Made by the Hollowmere developers.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/AppDelegate.cpp" line="703" />
        <source>Version %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ConnectionHealth</name>
    <message>
        <location filename="../src/mount/state/ConnectionHealth.cpp" line="63" />
        <source>no answer within %1 s</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MessageBoxAlertPresenter</name>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="13" />
        <source>Share: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="16" />
        <source>Reason: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="10" />
        <source>Hollowmere</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="20" />
        <source>Enter Password…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="21" />
        <source>Edit Share…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="24" />
        <source>Try Again</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/MessageBoxAlertPresenter.cpp" line="25" />
        <source>Close</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MountOutcome</name>
    <message numerus="yes">
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="20" />
        <source>%n s</source>
        <translation type="unfinished">
            <numerusform />
            <numerusform />
        </translation>
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="27" />
        <source>succeeded</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="29" />
        <source>authentication refused</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="31" />
        <source>no password is stored</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="33" />
        <source>no passphrase is stored for the key file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="35" />
        <source>connection refused</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="37" />
        <source>no answer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="39" />
        <source>connection dropped by the server</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="41" />
        <source>host unknown</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="43" />
        <source>host key not known</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="45" />
        <source>host key changed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="47" />
        <source>remote folder missing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="49" />
        <source>the remote path is a file, not a folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="51" />
        <source>a line break cannot be sent to the server's file service</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="53" />
        <source>mount point in use</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="55" />
        <source>mount point not usable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="57" />
        <source>the mount point's folder is missing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="59" />
        <source>option refused</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="61" />
        <source>program missing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="63" />
        <source>the check of the server failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="65" />
        <source>sshfs failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="67" />
        <source>unmount failed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="69" />
        <source>cancelled</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="71" />
        <source>sshfs ended while the share was being mounted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="73" />
        <source>another mount or unmount of the share did not end in time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="82" />
        <source>no answer within %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="83" />
        <source>%1: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="105" />
        <source>%1 did not let %2 in with the key file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="106" />
        <source>Check the share's key file, or enter the password of %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="109" />
        <source>Wrong password for %1 on %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="110" />
        <source>Enter the password of %1 on %2 again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="112" />
        <source>No password is stored for %1 on %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="113" />
        <source>The server asks for the password of %1, and none was sent. Enter it, or give the share a key file.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="119" />
        <source>No passphrase is stored for the key file %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="120" />
        <source>The key file asks for its passphrase, and none was sent. Enter it as the share's password.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="124" />
        <source>%1 refused the connection on port %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="125" />
        <source>Check that the server runs SSH on port %1, or change the share's port.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="128" />
        <source>%1 did not answer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="130" />
        <source>Check the server's name and your network, or try again later.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="131" />
        <source>No answer came within %1. Check the server's name and your network, or try again later.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="136" />
        <source>%1 closed the connection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="137" />
        <source>The server ended the connection before the share was mounted. Try again in a moment.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="141" />
        <source>The server %1 was not found</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="142" />
        <source>Check the spelling of the server's name, and your network.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="144" />
        <source>The host key of %1 is not known</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="199" />
        <source>Install Hollowmere and sshfs again (Debian and Ubuntu: sudo apt install hollowmere sshfs), then try again. The details name the missing program.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="150" />
        <source>The folder %1 does not exist on %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="152" />
        <source>Check the share's remote folder, or create the folder on the server.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="155" />
        <source>%1 on %2 is a file, not a folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="156" />
        <source>Choose a folder as the share's remote folder.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="158" />
        <source>%1 could not be reached</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="160" />
        <source>The host key of %1 has changed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="161" />
        <source>The server sent a key other than the one remembered for it, so nothing was mounted. Someone may be listening in on the connection. If the server's key really was replaced, remove the old key and connect again. %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="186" />
        <source>The mount point %1 cannot be used</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="187" />
        <source>The mount point %1 cannot be used: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="188" />
        <source>Choose a folder of your own as the share's mount point, or clear the way to this one.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="192" />
        <source>The folder %1 does not exist</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="193" />
        <source>The mount point %1 is to be made in it. Create the folder, or choose another mount point.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="198" />
        <source>A program Hollowmere needs is missing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="210" />
        <source>%1 could not be mounted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="167" />
        <source>The remote folder's name holds a line break</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="145" />
        <source>Nobody confirmed the key of the server, so nothing was mounted. Mount the share from the tray to be asked, or confirm the key with hollowmere-cli trust %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="168" />
        <source>A line break cannot be sent to the server's file service, so nothing was mounted. Rename the folder on the server, or choose another one.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="172" />
        <source>Options refused</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="173" />
        <source>The share's options %1 would keep sshfs running in the foreground, so the mount would never finish. Remove them from the share's options.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="178" />
        <source>Mount point already in use</source>
        <comment>Title when trying to mount a share to a local path that is already used</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/outcome/MountOutcome.cpp" line="180" />
        <source>Another share is already mounted at this local path. Please choose a different mount point.</source>
        <comment>Message when trying to mount a share to a local path that is already used</comment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Der Remote-Host oder das Verzeichnis ist nicht erreichbar bzw. existiert nicht. Bitte überprüfe die Einstellungen.</source>
        <comment>SSH Preflight Problem</comment>
        <translation>The remote host or the directory cannot be reached or does not exist. Please check the settings.</translation>
    </message>
    <message>
        <location filename="../src/mount/ssh/SshDiagnosis.cpp" line="92" />
        <source>%1, new key %2, old key in %3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/ssh/SshDiagnosis.cpp" line="140" />
        <source>exit code %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MountPointFolder</name>
    <message>
        <location filename="../src/mount/runs/MountPointFolder.cpp" line="44" />
        <location filename="../src/mount/runs/MountPointFolder.cpp" line="63" />
        <source>not a folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/runs/MountPointFolder.cpp" line="46" />
        <source>not an absolute path</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MountRun</name>
    <message>
        <location filename="../src/mount/runs/MountRun.cpp" line="197" />
        <source>the server's key needs your answer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/runs/MountRun.cpp" line="199" />
        <source>the server asks a question only you can answer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/runs/MountRun_sshfs.cpp" line="87" />
        <source>a login or host that starts with "-"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/runs/MountRun_sshfs.cpp" line="192" />
        <source>the mount table does not list %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MountStateText</name>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="17" />
        <source>connecting</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="18" />
        <source>Mounting…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="19" />
        <source>Unmounting…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="22" />
        <source>reconnecting</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="23" />
        <source>Reconnecting…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="24" />
        <source>not mounted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="25" />
        <source>Not mounted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="26" />
        <source>connection lost</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="27" />
        <source>Connection lost</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="28" />
        <source>not responding</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="29" />
        <source>Not responding</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="30" />
        <source>mounted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="31" />
        <source>Mounted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="33" />
        <source>waiting for the network</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="34" />
        <source>Waiting for the network</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="36" />
        <source>needs you</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="37" />
        <source>Needs you</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="38" />
        <source>reconnecting (next try in %1 s)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/state/MountStateText.cpp" line="39" />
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
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="489" />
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
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="298" />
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
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="174" />
        <source>Write your shares to a file, without passwords</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="177" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="452" />
        <source>Export Shares</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="180" />
        <source>E&amp;xport…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="187" />
        <source>Add the shares of an exported file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="190" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="470" />
        <source>Import Shares</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="193" />
        <source>&amp;Import…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="218" />
        <source>Status</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="231" />
        <source>Check co&amp;nnections every:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="291" />
        <source>(0: connections are not checked)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="313" />
        <source>Hide the &amp;Dock icon</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="349" />
        <source>Unmount all shares on &amp;quit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="322" />
        <source>Open the &amp;folder after mounting</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="329" />
        <source>Unmount shares before sleep</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="332" />
        <source>Unmount shares before &amp;sleep</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="339" />
        <source>Reconnect automatically</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="342" />
        <source>Reconnect au&amp;tomatically</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="356" />
        <source>Start Hollowmere at lo&amp;gin</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="365" />
        <source>Read ahead on &amp;big files:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="377" />
        <source>How far ahead Hollowmere's mounts read a file; more makes big files come faster over a slow link. Takes effect at the next mount, where the system allows it.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="380" />
        <source>Read-ahead window</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="386" />
        <source>the kernel's</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="389" />
        <source> MiB</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="402" />
        <source>&amp;Keep connections open:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="412" />
        <source>How long the connection to a server stays open once its last share is unmounted, so that mounting again needs no new login. Sleep, a change of network and quitting close it sooner.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="415" />
        <source>Keep connections open after unmounting</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="421" />
        <source>no</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="424" />
        <source> min</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="476" />
        <source>Version</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="494" />
        <source>&amp;Delete…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="499" />
        <source>&amp;Refresh</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="502" />
        <source>Mount the selected share again, so that changes on the server show at once</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="505" />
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
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="225" />
        <source>General</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="268" />
        <source>Interval stepper</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="284" />
        <source>seconds</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="452" />
        <source>Last update check:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="459" />
        <source>Last update check</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="469" />
        <source>Version:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="433" />
        <source>Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="513" />
        <source>Save Share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.ui" line="516" />
        <source>Ctrl+S</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="431" />
        <source>Do you really want to delete the selected share? This action cannot be undone.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="345" />
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="298" />
        <source>&amp;Unmount</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="299" />
        <source>Unmount Share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="299" />
        <source>Mount Share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="608" />
        <source>The new share could not be added.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="429" />
        <source>“%1” is mounted at %2 and is unmounted first. This action cannot be undone.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="246" />
        <source>Shares cannot be shown: %1.

The file is kept as it is, and nothing is written over it until it can be read again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="405" />
        <source>“%1” could not be added.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="414" />
        <source>Already in the list: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="415" />
        <source>A share of these hosts exists; edit it, or add another by hand.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="424" />
        <source>“%1” cannot be deleted.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="432" />
        <source>Delete the share “%1”?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="433" />
        <source>Unmount and Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="444" />
        <source>Share lists (*.json)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="444" />
        <source>All files (*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="463" />
        <source>Your shares were exported to %1, without passwords.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="465" />
        <source>The shares could not be exported.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="481" />
        <source>Imported from %1: %2 added, %3 skipped as already there.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="487" />
        <source>No shares were imported.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="506" />
        <source>“%1” could not be deleted.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="512" />
        <source>Unmounting “%1”…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="516" />
        <source>“%1” could not be unmounted: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="528" />
        <source>No selection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="529" />
        <source>Please add or select a share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="591" />
        <source>“%1” is mounted at %2. It is unmounted before the changed connection is saved.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="595" />
        <source>Unmount “%1”?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="589" />
        <source>“%1” is mounted at %2. It is unmounted before its mount point becomes %3.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="595" />
        <source>Unmount and Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="622" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="664" />
        <source>“%1” could not be saved.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="623" />
        <source>It is no longer in the share list.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="682" />
        <source>Mounting “%1”…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="686" />
        <source>“%1” could not be mounted: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="698" />
        <source>Refreshing “%1”…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="702" />
        <source>“%1” could not be refreshed: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="321" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="530" />
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="727" />
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="725" />
        <source>Unmounting done</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="726" />
        <source>All shares should be unmounted now.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesViewController.cpp" line="776" />
        <source>Never</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PreferencesWindowController</name>
    <message>
        <location filename="../src/ui/preferences/PreferencesWindowController.cpp" line="20" />
        <source>Hollowmere Preferences</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesWindowController.cpp" line="23" />
        <source>This desktop shows no tray icon, so Hollowmere is here in this window. On GNOME, the AppIndicator extension (package gnome-shell-extension-appindicator) adds one.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/PreferencesWindowController.cpp" line="25" />
        <source>No tray icon</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <location filename="../src/app/DialogPromptPresenter.cpp" line="43" />
        <location filename="../src/app/DialogPromptPresenter.cpp" line="61" />
        <source>%1 asks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/DialogPromptPresenter.cpp" line="66" />
        <source>Password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/DialogPromptPresenter.cpp" line="68" />
        <source>&amp;Remember in the keyring</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/DialogPromptPresenter.cpp" line="70" />
        <source>Remember in the keyring</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/DialogPromptPresenter.cpp" line="72" />
        <source>Kept once the server has taken it, so the next mount asks nothing</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <location filename="../src/app/DialogPromptPresenter.cpp" line="18" />
        <source>New server for %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/DialogPromptPresenter.cpp" line="21" />
        <source>Accept and Remember</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/DialogPromptPresenter.cpp" line="22" />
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
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="167" />
        <source>Identity file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="180" />
        <source>Ch&amp;oose…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="258" />
        <source>Vol&amp;ume name:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="290" />
        <source>Reconnec&amp;t</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="297" />
        <source>Keeps what was read while the file's size and time on the server stay the same: an unchanged file is read again from memory, but a file rewritten within the same second to the same size can show its old content</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="300" />
        <source>&amp;Auto cache</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="317" />
        <source>&amp;Direct I/O</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="324" />
        <source>Show links as the folders they point to: deleting through them deletes the target</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="327" />
        <source>Follow s&amp;ymlinks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="334" />
        <source>Disa&amp;ble hard links</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="341" />
        <source>Strict host key checkin&amp;g</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="355" />
        <source>Keep file contents between opens: a file rewritten on the server can show its old bytes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="358" />
        <source>&amp;Kernel cache</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="365" />
        <source>Defer &amp;permissions</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="372" />
        <source>Server alive &amp;interval:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="382" />
        <source>Server alive interval in seconds</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="398" />
        <source>Server alive count ma&amp;x:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="405" />
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="408" />
        <source>Server alive count max</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="424" />
        <source>&amp;Cache timeout:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="434" />
        <source>Cache timeout in seconds</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="450" />
        <source>Mo&amp;unt when Hollowmere starts</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="457" />
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="460" />
        <source>Show in the file manager</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="491" />
        <source>Problems</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="183" />
        <source>Choose identity file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="195" />
        <source>&amp;Remote path:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="218" />
        <source>&amp;Mount point:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="243" />
        <source>Choos&amp;e…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="246" />
        <source>Choose mount point</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="284" />
        <source>Options</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="307" />
        <source>sshfs fetches only what is read; the kernel still reads ahead on big files, as the preferences set</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="310" />
        <source>No sshfs prefetc&amp;h</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="348" />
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
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="205" />
        <source>Remote path</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="230" />
        <source>Mount point</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="268" />
        <source>Volume name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="84" />
        <source>Port</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="379" />
        <source>Server alive interval</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.ui" line="431" />
        <source>Cache timeout</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="94" />
        <source>Sa&amp;ve</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="112" />
        <source>Cache listings for %1 s: changes on the server show up to %1 s late</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="198" />
        <source>SSH uses port %1, from the SSH configuration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="214" />
        <source>New Share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="286" />
        <source>Only its password is yours to set.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="288" />
        <source>Managed Share</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/editor/ShareDetailWindowController.cpp" line="335" />
        <source>Ordner auswählen</source>
        <comment>Titel des Open Panels</comment>
        <translation>Choose Folder</translation>
    </message>
</context>
<context>
    <name>ShareNotices</name>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="134" />
        <source>“%1” is mounted again</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="135" />
        <location filename="../src/app/ShareNotices.cpp" line="160" />
        <source>The connection to %1 is back.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="137" />
        <source>“%1” is not mounted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="138" />
        <location filename="../src/app/ShareNotices.cpp" line="163" />
        <source>%1
Hollowmere keeps trying in the background.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="116" />
        <source>“%1” needs you</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="122" />
        <source>It is not tried again until you change the share.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="125" />
        <source>%1
It is not tried again until you mount it.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="143" />
        <location filename="../src/app/ShareNotices.cpp" line="149" />
        <source>Hollowmere</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="144" />
        <source>The connection of %1 was lost. Choose it in the menu to reconnect.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="149" />
        <source>%1 is not responding. Choose it in the menu to reconnect.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="159" />
        <source>%1: %2 shares are back</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="162" />
        <source>%1: %2 shares are away</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="166" />
        <source>%1: %2 shares need you</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="168" />
        <source>%1
They are not tried again until you mount them.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="171" />
        <source>%1: %2 shares lost their connection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="175" />
        <source>%1: %2 shares are not responding</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="182" />
        <source>Try Now</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="182" />
        <source>Mount…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="182" />
        <source>Open Folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="182" />
        <source>Edit Share…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="183" />
        <source>Reconnect</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/ShareNotices.cpp" line="190" />
        <source>Enter Password…</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ShareTableModel</name>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="94" />
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="96" />
        <source>Server</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="98" />
        <source>Volume Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="100" />
        <source>Mount Point</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="101" />
        <source>State</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/preferences/ShareTableModel.cpp" line="107" />
        <source>%1 (managed)</source>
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
        <location filename="../src/mount/ssh/SshResolution.cpp" line="118" />
        <source>%1 → %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/ssh/SshResolution.cpp" line="120" />
        <source>%1, via %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/mount/ssh/SshResolution.cpp" line="128" />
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
        <location filename="../src/app/TrayCommandLine.cpp" line="100" />
        <source>Unexpected argument '%1'.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/app/TrayCommandLine.cpp" line="103" />
        <source>Try '%1 --help' for the options.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>UnmountRun</name>
    <message>
        <location filename="../src/mount/runs/UnmountRun.cpp" line="58" />
        <source>the mount table cannot be read</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>UnopenedFolder</name>
    <message>
        <location filename="../src/ui/UnopenedFolder.cpp" line="11" />
        <source>The folder %1 could not be opened: no file manager answered, and xdg-open (package xdg-utils) is not installed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/UnopenedFolder.cpp" line="15" />
        <source>The folder %1 could not be opened: no program is set up to open folders.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/UnopenedFolder.cpp" line="17" />
        <source>The folder %1 could not be opened: no program is set up to open folders (%2).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <location filename="../src/ui/UnopenedFolder.cpp" line="26" />
        <source>Its path is on the clipboard.</source>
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
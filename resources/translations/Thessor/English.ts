<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Release Date:</source>
        <translation>Release Date:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>HomePage:</source>
        <translation>HomePage:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CBottomWidget</name>
    <message>
        <source>CBottomWidget</source>
        <translation>CBottomWidget</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>2014/12/20  12:00:00</source>
        <translation>2014/12/20  12:00:00</translation>
    </message>
</context>
<context>
    <name>CDesktopInfoTipWidget</name>
    <message>
        <source>Double click to see the messages</source>
        <translation>Double click to see the messages</translation>
    </message>
    <message>
        <source>Show alarm tip</source>
        <translation>Show alarm tip</translation>
    </message>
    <message>
        <source>Hide alarm tip</source>
        <translation>Hide alarm tip</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
</context>
<context>
    <name>CDialogTitle</name>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>CFuncWidgetManager</name>
    <message>
        <source>load picture failed</source>
        <translation>load picture failed</translation>
    </message>
    <message>
        <source>Hide alarm tip</source>
        <translation>Hide alarm tip</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Device Manager</source>
        <translation>Device Manager</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>Record Settings</source>
        <translation>Record Settings</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Tour Config</source>
        <translation>Tour Config</translation>
    </message>
    <message>
        <source>System Config</source>
        <translation>System Config</translation>
    </message>
    <message>
        <source>Alarm Info</source>
        <translation>Alarm Info</translation>
    </message>
    <message>
        <source>Device Config</source>
        <translation>Device Config</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>Alarm Config</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>User Manager</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>Decoder</translation>
    </message>
    <message>
        <source>Batch Upgrade</source>
        <translation>Batch Upgrade</translation>
    </message>
    <message>
        <source>Record Plan</source>
        <translation>Record Plan</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Map</translation>
    </message>
</context>
<context>
    <name>CGlobalLogic</name>
    <message>
        <source>Local Playback</source>
        <translation>Local Playback</translation>
    </message>
    <message>
        <source>Device Playback</source>
        <translation>Device Playback</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unknow</translation>
    </message>
    <message>
        <source>View Name</source>
        <translation>View Name</translation>
    </message>
    <message>
        <source>Capture Failed!</source>
        <translation>Capture Failed!</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>Stream Type:</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Main Stream</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Sub Stream</translation>
    </message>
    <message>
        <source>Reboot device success</source>
        <translation>Reboot device success</translation>
    </message>
    <message>
        <source>Reboot error</source>
        <translation>Reboot error</translation>
    </message>
    <message>
        <source>Device limit of 1,000 reached</source>
        <translation>Device limit of 1,000 reached</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Take effect affter reboot device</source>
        <translation>Take effect affter reboot device</translation>
    </message>
    <message>
        <source>The file %1 was damaged. It is kept as %2, and the program goes on with a new, empty one.</source>
        <translation>The file %1 was damaged. It is kept as %2, and the program goes on with a new, empty one.</translation>
    </message>
    <message>
        <source>Invalid Param</source>
        <translation>Invalid Param</translation>
    </message>
    <message>
        <source>Device Not Exist</source>
        <translation>Device Not Exist</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Connect Server Error!</source>
        <translation>Connect Server Error!</translation>
    </message>
    <message>
        <source>Group Not Exist</source>
        <translation>Group Not Exist</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Invalid Password</translation>
    </message>
    <message>
        <source>User Not Exist</source>
        <translation>User Not Exist</translation>
    </message>
    <message>
        <source>Connect Device Failed</source>
        <translation>Connect Device Failed</translation>
    </message>
    <message>
        <source>Device Name Is Exist</source>
        <translation>Device Name Is Exist</translation>
    </message>
    <message>
        <source>Device IP Is Exist</source>
        <translation>Device IP Is Exist</translation>
    </message>
    <message>
        <source>Group Is Exist</source>
        <translation>Group Is Exist</translation>
    </message>
    <message>
        <source>No power</source>
        <translation>No power</translation>
    </message>
    <message>
        <source>Function is not supported</source>
        <translation>Function is not supported</translation>
    </message>
    <message>
        <source>User is Locked</source>
        <translation>User is Locked</translation>
    </message>
    <message>
        <source>In BlackList</source>
        <translation>In BlackList</translation>
    </message>
    <message>
        <source>Damaged store</source>
        <translation>Damaged store</translation>
    </message>
    <message>
        <source>Unknow Error</source>
        <translation>Unknow Error</translation>
    </message>
    <message>
        <source>Device is not connected</source>
        <translation>Device is not connected</translation>
    </message>
    <message>
        <source>Device is not existing</source>
        <translation>Device is not existing</translation>
    </message>
    <message>
        <source>Open file error</source>
        <translation>Open file error</translation>
    </message>
    <message>
        <source>No enough Memory</source>
        <translation>No enough Memory</translation>
    </message>
    <message>
        <source>Invalid Format</source>
        <translation>Invalid Format</translation>
    </message>
    <message>
        <source>Update part fail</source>
        <translation>Update part fail</translation>
    </message>
    <message>
        <source>Invalid hardware</source>
        <translation>Invalid hardware</translation>
    </message>
    <message>
        <source>Invalid vendor</source>
        <translation>Invalid vendor</translation>
    </message>
    <message>
        <source>Invalid compalible</source>
        <translation>Invalid compalible</translation>
    </message>
    <message>
        <source>Invalid version</source>
        <translation>Invalid version</translation>
    </message>
    <message>
        <source>Invalid wifi drive</source>
        <translation>Invalid wifi drive</translation>
    </message>
    <message>
        <source>Unkown error</source>
        <translation>Unkown error</translation>
    </message>
    <message>
        <source>The fish-eye mode could not be read from the device; nothing was changed.</source>
        <translation>The fish-eye mode could not be read from the device; nothing was changed.</translation>
    </message>
    <message>
        <source>Log entries could not be written (%1); the log misses them.</source>
        <translation>Log entries could not be written (%1); the log misses them.</translation>
    </message>
    <message>
        <source>This group holds 512 devices, the most it can show. Make another group for more devices.</source>
        <translation>This group holds 512 devices, the most it can show. Make another group for more devices.</translation>
    </message>
    <message>
        <source>The group is kept: a device in it could not be removed. Remove the group again later.</source>
        <translation>The group is kept: a device in it could not be removed. Remove the group again later.</translation>
    </message>
    <message>
        <source>%1 into &quot;%2&quot;</source>
        <translation>%1 into &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 devices of the device list are not listed: their rows break the rules of a device (IDs %2).</source>
        <translation>%1 devices of the device list are not listed: their rows break the rules of a device (IDs %2).</translation>
    </message>
    <message>
        <source>Devices that were in no group list (their group was removed, or held more than 512 devices) were moved: %1.</source>
        <translation>Devices that were in no group list (their group was removed, or held more than 512 devices) were moved: %1.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>These files were damaged: %1. Each is kept beside with &quot;damaged&quot; and the time in its name, and the program goes on with new, empty ones.</source>
        <translation>These files were damaged: %1. Each is kept beside with &quot;damaged&quot; and the time in its name, and the program goes on with new, empty ones.</translation>
    </message>
    <message>
        <source>In %1 the stored passwords of %2 could not be read: they are left empty until entered again.</source>
        <translation>In %1 the stored passwords of %2 could not be read: they are left empty until entered again.</translation>
    </message>
    <message>
        <source>The file %1 holds no user, so nobody can log in. Without the file the program starts again with the built-in administrator.</source>
        <translation>The file %1 holds no user, so nobody can log in. Without the file the program starts again with the built-in administrator.</translation>
    </message>
    <message>
        <source>%1 devices of the device list break the rules of a device (IDs %2): edit or remove them in the Device Manager.</source>
        <translation>%1 devices of the device list break the rules of a device (IDs %2): edit or remove them in the Device Manager.</translation>
    </message>
</context>
<context>
    <name>CHomeWidget</name>
    <message>
        <source>General Functions</source>
        <translation>General Functions</translation>
    </message>
    <message>
        <source>Config Manager</source>
        <translation>Config Manager</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Extensions</translation>
    </message>
</context>
<context>
    <name>CLoadingWidget</name>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Device:</translation>
    </message>
    <message>
        <source>Upgrade Failed</source>
        <translation>Upgrade Failed</translation>
    </message>
    <message>
        <source>Upgrade Success</source>
        <translation>Upgrade Success</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>SendData</source>
        <translation>SendData</translation>
    </message>
    <message>
        <source>Upgrading</source>
        <translation>Upgrading</translation>
    </message>
</context>
<context>
    <name>CLoginDlg</name>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>Yelt</source>
        <translation>Yelt</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Account Type:</source>
        <translation>Account Type:</translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation>UserName:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>Remember Password</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Don&apos;t have an account?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Identification failed: user is empty!</source>
        <translation>Identification failed: user is empty!</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Logging in...</translation>
    </message>
    <message>
        <source>The password is not remembered: it holds a tab, a line break or another control character.</source>
        <translation>The password is not remembered: it holds a tab, a line break or another control character.</translation>
    </message>
</context>
<context>
    <name>CLunvikMainWidget</name>
    <message>
        <source>No Power!</source>
        <translation>No Power!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Do you want to close</source>
        <translation>Do you want to close</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CMainIni</name>
    <message>
        <source>CloudID</source>
        <translation>CloudID</translation>
    </message>
</context>
<context>
    <name>CMainTabBar</name>
    <message>
        <source>default</source>
        <translation>default</translation>
    </message>
    <message>
        <source>light</source>
        <translation>light</translation>
    </message>
    <message>
        <source>Application of a new version is released, click to download</source>
        <translation>Application of a new version is released, click to download</translation>
    </message>
    <message>
        <source>Change skin</source>
        <translation>Change skin</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Drag Out of the window</source>
        <translation>Drag Out of the window</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Do you want to restart this application immediately?</source>
        <translation>Do you want to restart this application immediately?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Lunvik help document</source>
        <translation>Lunvik help document</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>CPlaceholderPage</name>
    <message>
        <source>This page is not available in this version yet.</source>
        <translation>This page is not available in this version yet.</translation>
    </message>
</context>
<context>
    <name>CStartupSplash</name>
    <message>
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Logouting</source>
        <translation>Logouting</translation>
    </message>
</context>
<context>
    <name>CSystemState</name>
    <message>
        <source>CPU State: </source>
        <translation>CPU State: </translation>
    </message>
    <message>
        <source>ALL CPU State: </source>
        <translation>ALL CPU State: </translation>
    </message>
    <message>
        <source>Memory State: </source>
        <translation>Memory State: </translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CTrayMenu</name>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>CWaitingWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>Seconds</source>
        <translation>
            <numerusform>Second</numerusform>
            <numerusform>Seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CWizardDlg</name>
    <message>
        <source>Wizard</source>
        <translation>Wizard</translation>
    </message>
    <message>
        <source>Select a way to add some devices.</source>
        <translation>Select a way to add some devices.</translation>
    </message>
    <message>
        <source>Add devices automatically</source>
        <translation>Add devices automatically</translation>
    </message>
    <message>
        <source>Add devices manually</source>
        <translation>Add devices manually</translation>
    </message>
    <message>
        <source>Do not show next time</source>
        <translation>Do not show next time</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Please wait for the program to automatically add nearby devices</source>
        <translation>Please wait for the program to automatically add nearby devices</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>This operation may modify the device&apos;s IP address,whether to continue?</source>
        <translation>This operation may modify the device&apos;s IP address,whether to continue?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>FilterWidget</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>Clear text</translation>
    </message>
</context>
<context>
    <name>GroupNameText</name>
    <message>
        <source>Default Group</source>
        <translation>Default Group</translation>
    </message>
</context>
<context>
    <name>PasswordInput</name>
    <message>
        <source>Password can&apos;t contain a tab, a line break or another control character!</source>
        <translation>Password can&apos;t contain a tab, a line break or another control character!</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>is running</source>
        <translation>is running</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Thessor</name>
    <message>
        <source>is running</source>
        <translation>is running</translation>
    </message>
    <message>
        <source>Lunvik-Thessor</source>
        <translation>Lunvik-Thessor</translation>
    </message>
    <message>
        <source>Login Failed</source>
        <translation>Login Failed</translation>
    </message>
    <message>
        <source>Login Success</source>
        <translation>Login Success</translation>
    </message>
    <message>
        <source>No Power</source>
        <translation>No Power</translation>
    </message>
    <message>
        <source>Auto Run with Window Start</source>
        <translation>Auto Run with Window Start</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Switch account need to restart the software, do you want to restart?</source>
        <translation>Switch account need to restart the software, do you want to restart?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
</TS>

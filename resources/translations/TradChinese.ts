<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HomePage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAddGroupDlg</name>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input group name please</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group name exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBatchUpgradeWidget</name>
    <message>
        <source>Note:During the upgrade, do not modify the device, remove the device, or restart the device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All DVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All NVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(The default selection, online devices)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upgrade file path is too long!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one upgrade file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected devices are offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade %1 device(s) with this file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 offline device(s) will be skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SendData</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBottomWidget</name>
    <message>
        <source>CBottomWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2014/12/20  12:00:00</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDesktopInfoTipWidget</name>
    <message>
        <source>Double click to see the messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show alarm tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide alarm tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceEditDlg</name>
    <message>
        <source>Device Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP/Domain:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud ID(Serial NO):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPV6 Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Num</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save And Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPV6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onvif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Device Info Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is exist!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceManagerWidget</name>
    <message>
        <source>Device Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following devices have been found:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the devices had been added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPV4 Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPV6 Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following devices have been added:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In order to login device,modify ip automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk status unkown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record status unkown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DimenCode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Has been Added to My Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one item in the left!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device isn&apos;t support Modify IP!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually add device isn&apos;t support Modify IP!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name is Empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device name Maximum character limit is 64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one item in the right!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to remove the devices?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remove device failed, please try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceTree</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync all device System Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync The System Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenAll By Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenAll By Sub Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CloseAll Channels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeviceTreeWidget</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Some Channels Please!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogTitle</name>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFuncWidgetManager</name>
    <message>
        <source>Hide alarm tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tour Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGlobalLogic</name>
    <message>
        <source>Local Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot device success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device limit of 1,000 reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take effect affter reboot device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHomeWidget</name>
    <message>
        <source>General Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLoadingWidget</name>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SendData</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLoginDlg</name>
    <message>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identification failed: user is empty!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLunvikMainWidget</name>
    <message>
        <source>No Power!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainIni</name>
    <message>
        <source>CloudID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainTabBar</name>
    <message>
        <source>default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application of a new version is released, click to download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag Out of the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to restart this application immediately?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunvik help document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CModelManager</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP/Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CloudID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onvif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exteranl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VideoAnalyse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Blind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk  Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Happen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Happen </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unprocess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CModifyDeviceIP</name>
    <message>
        <source>Modify device IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetMask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto GetAddress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No information is available on the LAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get ip failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get ip success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please modify ip by hand!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name or password is too long!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify device&apos;s IP failed!The device isn&apos;t existing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify device&apos;s IP success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify device&apos;s IP failed!User name or Password error!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlaceholderPage</name>
    <message>
        <source>This page is not available in this version yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CShowDimenCode</name>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DimenCode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSystemState</name>
    <message>
        <source>CPU State: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL CPU State: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory State: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWaitingWidget</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWizardDlg</name>
    <message>
        <source>Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a way to add some devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add devices automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add devices manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show next time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait for the program to automatically add nearby devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This operation may modify the device&apos;s IP address,whether to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceManagerRules</name>
    <message>
        <source>Disk status unkown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record status unkown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remain Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unRecord</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>is running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

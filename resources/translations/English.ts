<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AlarmLinkage</name>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Cruise</source>
        <translation>Cruise</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>The time of alarmout delay must be more than the 10!</source>
        <translation>The time of alarmout delay must be more than the 10!</translation>
    </message>
    <message>
        <source>The time of alarmout delay must be less than the 3000!</source>
        <translation>The time of alarmout delay must be less than the 3000!</translation>
    </message>
    <message>
        <source>The time of record delay must be more than the 10!</source>
        <translation>The time of record delay must be more than the 10!</translation>
    </message>
    <message>
        <source>The time of record delay must be less than the 300!</source>
        <translation>The time of record delay must be less than the 300!</translation>
    </message>
</context>
<context>
    <name>CAIFaceTipWidget</name>
    <message>
        <source>FaceTip</source>
        <translation>FaceTip</translation>
    </message>
    <message>
        <source>Face Tip</source>
        <translation>Face Tip</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Age</translation>
    </message>
</context>
<context>
    <name>CALarmSetWidget</name>
    <message>
        <source>IO Alarm</source>
        <translation>IO Alarm</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>Blind</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>Video Analyze</source>
        <translation>Video Analyze</translation>
    </message>
</context>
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
    <name>CAddGroupDlg</name>
    <message>
        <source>Add Group</source>
        <translation>Add Group</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Input group name please</source>
        <translation>Input group name please</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save and Continue</source>
        <translation>Save and Continue</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Group name exist!</source>
        <translation>Group name exist!</translation>
    </message>
    <message>
        <source>Added Success!</source>
        <translation>Added Success!</translation>
    </message>
    <message>
        <source>Maximum character limit is</source>
        <translation>Maximum character limit is</translation>
    </message>
    <message>
        <source>Input group name!</source>
        <translation>Input group name!</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Group name can&apos;t contains American single quotes!</source>
        <translation>Group name can&apos;t contains American single quotes!</translation>
    </message>
</context>
<context>
    <name>CAddViewProjectDlg</name>
    <message>
        <source>Add View</source>
        <translation>Add View</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Input view name please</source>
        <translation>Input view name please</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Input view name!</source>
        <translation>Input view name!</translation>
    </message>
    <message>
        <source>View name</source>
        <translation>View name</translation>
    </message>
    <message>
        <source>Maximum character limit is</source>
        <translation>Maximum character limit is</translation>
    </message>
    <message>
        <source>View name can&apos;t contains American single quotes!</source>
        <translation>View name can&apos;t contains American single quotes!</translation>
    </message>
</context>
<context>
    <name>CAddedDeviceWatch</name>
    <message>
        <source>Nothing answers at %1: %2 cannot be reached. Check the address, the port and that the device is on.</source>
        <translation>Nothing answers at %1: %2 cannot be reached. Check the address, the port and that the device is on.</translation>
    </message>
    <message>
        <source>%1 at %2 cannot be connected: %3</source>
        <translation>%1 at %2 cannot be connected: %3</translation>
    </message>
</context>
<context>
    <name>CAiFaceRightInfoWidget</name>
    <message>
        <source>Female</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Male</translation>
    </message>
</context>
<context>
    <name>CAlarmConfigWidget</name>
    <message>
        <source>Global Config</source>
        <translation>Global Config</translation>
    </message>
</context>
<context>
    <name>CAlarmGlobalConfigWidget</name>
    <message>
        <source>Motion Detect</source>
        <translation>Motion Detect</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>Camera Masking</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Video Loss</translation>
    </message>
    <message>
        <source>IO Alarm</source>
        <translation>IO Alarm</translation>
    </message>
    <message>
        <source>Video Analyse</source>
        <translation>Video Analyse</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Disk Full</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>Disk Error</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Alarm occurs, start the video record</source>
        <translation>Alarm occurs, start the video record</translation>
    </message>
    <message>
        <source>PreRecord:</source>
        <translation>PreRecord:</translation>
    </message>
    <message>
        <source>AlarmAddress:</source>
        <translation>AlarmAddress:</translation>
    </message>
    <message>
        <source>AlarmID:</source>
        <translation>AlarmID:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Success!</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>Select Sound File</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Sound File</translation>
    </message>
    <message numerus="yes">
        <source>second(s)</source>
        <translation>
            <numerusform>second</numerusform>
            <numerusform>seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAlarmIOConfig</name>
    <message>
        <source>Alarm Input</source>
        <translation>Alarm Input</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarm Output</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CAlarmInfoWidget</name>
    <message>
        <source>Untreated</source>
        <translation>Untreated</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Clear List</translation>
    </message>
    <message>
        <source>Log Number</source>
        <translation>Log Number</translation>
    </message>
</context>
<context>
    <name>CAlarmInputConfig</name>
    <message>
        <source>CAlarmInputConfig</source>
        <translation>CAlarmInputConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>AlarmType</source>
        <translation>AlarmType</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>AlarmOut</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>PTZ Activation</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Write Log</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Show Message</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Send Email</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>MobileMsg</source>
        <translation>MobileMsg</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Phone Report</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>MultiMedia</translation>
    </message>
    <message>
        <source>Normal Close</source>
        <translation>Normal Close</translation>
    </message>
    <message>
        <source>Normal Open</source>
        <translation>Normal Open</translation>
    </message>
    <message>
        <source>Local Alarm</source>
        <translation>Local Alarm</translation>
    </message>
    <message>
        <source>IPC Alarm</source>
        <translation>IPC Alarm</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkChannelSetWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>VideoNumSet</source>
        <translation>VideoNumSet</translation>
    </message>
    <message>
        <source>VideoNum:</source>
        <translation>VideoNum:</translation>
    </message>
    <message>
        <source>AlarmVideoNum:</source>
        <translation>AlarmVideoNum:</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkNodeWidget</name>
    <message>
        <source>Alarm Link Project</source>
        <translation>Alarm Link Project</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkWidget</name>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Alam Sound</source>
        <translation>Alam Sound</translation>
    </message>
    <message>
        <source>Sound Path</source>
        <translation>Sound Path</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Auto Watch</source>
        <translation>Auto Watch</translation>
    </message>
    <message>
        <source>Ignored Time</source>
        <translation>Ignored Time</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Alarm Port</source>
        <translation>Alarm Port</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>Video Channel</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>Select Sound File</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Sound File</translation>
    </message>
</context>
<context>
    <name>CAlarmOutputConfig</name>
    <message>
        <source>CAlarmOutputConfig</source>
        <translation>CAlarmOutputConfig</translation>
    </message>
    <message>
        <source>AlarmMode</source>
        <translation>AlarmMode</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CAlarmPeriod</name>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>CAlarmPeriod</source>
        <translation>CAlarmPeriod</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>All days</translation>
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
        <source>begin time bigger than the end time</source>
        <translation>begin time bigger than the end time</translation>
    </message>
</context>
<context>
    <name>CAlarmPromptConfig</name>
    <message>
        <source>Camera Masking:</source>
        <translation>Camera Masking:</translation>
    </message>
    <message>
        <source>Camera Masking File</source>
        <translation>Camera Masking File</translation>
    </message>
    <message>
        <source>Motion Detect:</source>
        <translation>Motion Detect:</translation>
    </message>
    <message>
        <source>Motion Detect File</source>
        <translation>Motion Detect File</translation>
    </message>
    <message>
        <source>Video Loss:</source>
        <translation>Video Loss:</translation>
    </message>
    <message>
        <source>Video Loss File</source>
        <translation>Video Loss File</translation>
    </message>
    <message>
        <source>Disk Full:</source>
        <translation>Disk Full:</translation>
    </message>
    <message>
        <source>Disk Full File</source>
        <translation>Disk Full File</translation>
    </message>
    <message>
        <source>Disk Error:</source>
        <translation>Disk Error:</translation>
    </message>
    <message>
        <source>Disk Error File</source>
        <translation>Disk Error File</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>External:</translation>
    </message>
    <message>
        <source>External File</source>
        <translation>External File</translation>
    </message>
    <message>
        <source>Link video type:</source>
        <translation>Link video type:</translation>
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
        <source>Open Video</source>
        <translation>Open Video</translation>
    </message>
    <message>
        <source>Loop Play</source>
        <translation>Loop Play</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
</context>
<context>
    <name>CAreaSelect</name>
    <message>
        <source>Area Selection Setting</source>
        <translation>Area Selection Setting</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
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
        <source>UnSelect</source>
        <translation>UnSelect</translation>
    </message>
</context>
<context>
    <name>CBackupWidget</name>
    <message>
        <source>Database Backup</source>
        <translation>Database Backup</translation>
    </message>
    <message>
        <source>Backup data path:</source>
        <translation>Backup data path:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Recovery data path:</source>
        <translation>Recovery data path:</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Recovery</translation>
    </message>
    <message>
        <source>Record Backup</source>
        <translation>Record Backup</translation>
    </message>
    <message>
        <source>H264 Record file:</source>
        <translation>H264 Record file:</translation>
    </message>
    <message>
        <source>Save avi File path:</source>
        <translation>Save avi File path:</translation>
    </message>
    <message>
        <source>H264 to avi Convert</source>
        <translation>H264 to avi Convert</translation>
    </message>
    <message>
        <source>path name can&apos;t contains American single quotes!</source>
        <translation>path name can&apos;t contains American single quotes!</translation>
    </message>
    <message>
        <source>browse folder</source>
        <translation>browse folder</translation>
    </message>
    <message>
        <source>Look up File</source>
        <translation>Look up File</translation>
    </message>
    <message>
        <source>H264 Record File</source>
        <translation>H264 Record File</translation>
    </message>
    <message>
        <source>please select file path</source>
        <translation>please select file path</translation>
    </message>
    <message>
        <source>Backup data succeed</source>
        <translation>Backup data succeed</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Recovery data need reboot the application, do you reboot application now?</source>
        <translation>Recovery data need reboot the application, do you reboot application now?</translation>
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
        <source>The recovery program could not be started</source>
        <translation>The recovery program could not be started</translation>
    </message>
    <message>
        <source>Please select record file format in h264</source>
        <translation>Please select record file format in h264</translation>
    </message>
    <message>
        <source>Directory does not exist</source>
        <translation>Directory does not exist</translation>
    </message>
    <message>
        <source>Convert succeed</source>
        <translation>Convert succeed</translation>
    </message>
    <message>
        <source>Convert failed</source>
        <translation>Convert failed</translation>
    </message>
    <message>
        <source>The backup folder must not be the user&apos;s data folder or lie inside it</source>
        <translation>The backup folder must not be the user&apos;s data folder or lie inside it</translation>
    </message>
    <message>
        <source>The backup folder must not be the program&apos;s folder or lie inside it</source>
        <translation>The backup folder must not be the program&apos;s folder or lie inside it</translation>
    </message>
    <message>
        <source>The folder already holds a backup. Do you want to replace it?</source>
        <translation>The folder already holds a backup. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Backup data succeed; these entries are no plain files and were left out: %1</source>
        <translation>Backup data succeed; these entries are no plain files and were left out: %1</translation>
    </message>
    <message>
        <source>Backup data failed at %1; the backup folder holds what it held before</source>
        <translation>Backup data failed at %1; the backup folder holds what it held before</translation>
    </message>
    <message>
        <source>Another backup into this folder is under way; start this one when it has ended</source>
        <translation>Another backup into this folder is under way; start this one when it has ended</translation>
    </message>
    <message>
        <source>Backup data failed: a backup broken off earlier could not be finished at %1</source>
        <translation>Backup data failed: a backup broken off earlier could not be finished at %1</translation>
    </message>
    <message>
        <source>Backup data failed at %1: the disk is full; the backup folder holds what it held before</source>
        <translation>Backup data failed at %1: the disk is full; the backup folder holds what it held before</translation>
    </message>
    <message>
        <source>; the folder&apos;s disk holds no private modes, so other accounts may read the backup</source>
        <translation>; the folder&apos;s disk holds no private modes, so other accounts may read the backup</translation>
    </message>
    <message>
        <source>; other accounts may write into the folder (it has no sticky bit) and move what a backup leaves there</source>
        <translation>; other accounts may write into the folder (it has no sticky bit) and move what a backup leaves there</translation>
    </message>
</context>
<context>
    <name>CBallastChannelSet</name>
    <message>
        <source>RemoteC</source>
        <translation>RemoteC</translation>
    </message>
    <message>
        <source>TimeC</source>
        <translation>TimeC</translation>
    </message>
    <message>
        <source>+ TempC</source>
        <translation>+ TempC</translation>
    </message>
    <message>
        <source>+ illC</source>
        <translation>+ illC</translation>
    </message>
</context>
<context>
    <name>CBallastChannelSetWidget</name>
    <message>
        <source>Control bus</source>
        <translation>Control bus</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Power gear:</source>
        <translation>Power gear:</translation>
    </message>
    <message>
        <source>Power status:</source>
        <translation>Power status:</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>PowerAdj:</source>
        <translation>PowerAdj:</translation>
    </message>
    <message>
        <source>boot time:</source>
        <translation>boot time:</translation>
    </message>
    <message>
        <source>Shutdown time:</source>
        <translation>Shutdown time:</translation>
    </message>
    <message>
        <source>temp control:</source>
        <translation>temp control:</translation>
    </message>
    <message>
        <source>run status:</source>
        <translation>run status:</translation>
    </message>
    <message>
        <source>0 %</source>
        <translation>0 %</translation>
    </message>
    <message>
        <source>channelAbnormal</source>
        <translation>channelAbnormal</translation>
    </message>
    <message>
        <source>channelNormal</source>
        <translation>channelNormal</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>Lux</translation>
    </message>
    <message>
        <source>illumination control</source>
        <translation>illumination control</translation>
    </message>
    <message>
        <source>temp control</source>
        <translation>temp control</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
</context>
<context>
    <name>CBallastSetWidget</name>
    <message>
        <source>Brilvo Lighting control system</source>
        <translation>Brilvo Lighting control system</translation>
    </message>
    <message>
        <source>temperature1:</source>
        <translation>temperature1:</translation>
    </message>
    <message>
        <source>temperature2:</source>
        <translation>temperature2:</translation>
    </message>
    <message>
        <source>humidity:</source>
        <translation>humidity:</translation>
    </message>
    <message>
        <source>Illumination1:</source>
        <translation>Illumination1:</translation>
    </message>
    <message>
        <source>Illumination2:</source>
        <translation>Illumination2:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Device Disconnected</source>
        <translation>Device Disconnected</translation>
    </message>
    <message>
        <source>Get Fail</source>
        <translation>Get Fail</translation>
    </message>
    <message>
        <source>Save Success !</source>
        <translation>Save Success !</translation>
    </message>
    <message>
        <source>Save Fail</source>
        <translation>Save Fail</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>Lux</translation>
    </message>
    <message>
        <source>485Normal</source>
        <translation>485Normal</translation>
    </message>
    <message>
        <source>485Abnormal</source>
        <translation>485Abnormal</translation>
    </message>
</context>
<context>
    <name>CBatchUpgradeWidget</name>
    <message>
        <source>Note:During the upgrade, do not modify the device, remove the device, or restart the device!</source>
        <translation>Note:During the upgrade, do not modify the device, remove the device, or restart the device!</translation>
    </message>
    <message>
        <source>Upgrade File</source>
        <translation>Upgrade File</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Select All IPC</source>
        <translation>Select All IPC</translation>
    </message>
    <message>
        <source>Select All DVR</source>
        <translation>Select All DVR</translation>
    </message>
    <message>
        <source>Select All NVR</source>
        <translation>Select All NVR</translation>
    </message>
    <message>
        <source>(The default selection, online devices)</source>
        <translation>(The default selection, online devices)</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>The upgrade file path is too long!</source>
        <translation>The upgrade file path is too long!</translation>
    </message>
    <message>
        <source>Please select one upgrade file</source>
        <translation>Please select one upgrade file</translation>
    </message>
    <message>
        <source>The selected devices are offline</source>
        <translation>The selected devices are offline</translation>
    </message>
    <message>
        <source>Please select one device</source>
        <translation>Please select one device</translation>
    </message>
    <message>
        <source>Upgrade %1 device(s) with this file?</source>
        <translation>Upgrade %1 device(s) with this file?</translation>
    </message>
    <message>
        <source>%1 offline device(s) will be skipped.</source>
        <translation>%1 offline device(s) will be skipped.</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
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
        <source>Upgrade Failed</source>
        <translation>Upgrade Failed</translation>
    </message>
    <message>
        <source>Upgrade Success</source>
        <translation>Upgrade Success</translation>
    </message>
    <message>
        <source>Start Upgrade</source>
        <translation>Start Upgrade</translation>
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
    <message>
        <source>Device:</source>
        <translation>Device:</translation>
    </message>
</context>
<context>
    <name>CBlurCheckAlarmConfig</name>
    <message>
        <source>Check Frequency</source>
        <translation>Check Frequency</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>AlarmOut</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>PTZ Activation</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Phone Report</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Send Email</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Show Message</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Write Log</translation>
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
    <name>CCameraParamConfig</name>
    <message>
        <source>StarlightInfrared</source>
        <translation>StarlightInfrared</translation>
    </message>
    <message>
        <source>WiteFullColor</source>
        <translation>WiteFullColor</translation>
    </message>
    <message>
        <source>BlackWhite</source>
        <translation>BlackWhite</translation>
    </message>
    <message>
        <source>Smart alert</source>
        <translation>Smart alert</translation>
    </message>
    <message>
        <source>IntelligentVariableLight</source>
        <translation>IntelligentVariableLight</translation>
    </message>
    <message>
        <source>IntelligentInfrared</source>
        <translation>IntelligentInfrared</translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation>Exposure Mode</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Day/Night Mode</source>
        <translation>Day/Night Mode</translation>
    </message>
    <message>
        <source>Dayandnightadjustment</source>
        <translation>Dayandnightadjustment</translation>
    </message>
    <message>
        <source>DNC Threshold</source>
        <translation>DNC Threshold</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Scene Mode</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Indoor</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Outdoor</translation>
    </message>
    <message>
        <source>Video Profile</source>
        <translation>Video Profile</translation>
    </message>
    <message>
        <source>Style1</source>
        <translation>Style1</translation>
    </message>
    <message>
        <source>Style2</source>
        <translation>Style2</translation>
    </message>
    <message>
        <source>Style3</source>
        <translation>Style3</translation>
    </message>
    <message>
        <source>Slow shutter</source>
        <translation>Slow shutter</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>Day NT Level</source>
        <translation>Day NT Level</translation>
    </message>
    <message>
        <source>Night NT Level</source>
        <translation>Night NT Level</translation>
    </message>
    <message>
        <source>AGC</source>
        <translation>AGC</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Upper</translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation>Wide Dynamic</translation>
    </message>
    <message>
        <source>AE Reference</source>
        <translation>AE Reference</translation>
    </message>
    <message>
        <source>IR_CUT</source>
        <translation>IR_CUT</translation>
    </message>
    <message>
        <source>SyncSwitch</source>
        <translation>SyncSwitch</translation>
    </message>
    <message>
        <source>AutoSwitch</source>
        <translation>AutoSwitch</translation>
    </message>
    <message>
        <source>Clear Fog</source>
        <translation>Clear Fog</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Fisheye Secene</source>
        <translation>Fisheye Secene</translation>
    </message>
    <message>
        <source>Fisheye App</source>
        <translation>Fisheye App</translation>
    </message>
    <message>
        <source>Ceil</source>
        <translation>Ceil</translation>
    </message>
    <message>
        <source>Tabl</source>
        <translation>Tabl</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>(Default 50)</source>
        <translation>(Default 50)</translation>
    </message>
    <message>
        <source>AE Sensitivity</source>
        <translation>AE Sensitivity</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>Backlight</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>Anti flashing</source>
        <translation>Anti flashing</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>Auto Iris</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>IR Swap</source>
        <translation>IR Swap</translation>
    </message>
    <message>
        <source>HandOper</source>
        <translation>HandOper</translation>
    </message>
    <message>
        <source>The exposure time must be more than 0.1 ms and less than 80 ms</source>
        <translation>The exposure time must be more than 0.1 ms and less than 80 ms</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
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
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
</context>
<context>
    <name>CCaptureDialog</name>
    <message>
        <source>Capture Infomation</source>
        <translation>Capture Infomation</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Device:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Reason:</translation>
    </message>
    <message>
        <source>Daily maintenance</source>
        <translation>Daily maintenance</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Save Path:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
</context>
<context>
    <name>CChannelModeConfig</name>
    <message>
        <source>CChannelModeConfig</source>
        <translation>CChannelModeConfig</translation>
    </message>
    <message>
        <source>VirtualChannel</source>
        <translation>VirtualChannel</translation>
    </message>
    <message>
        <source>NetChannel</source>
        <translation>NetChannel</translation>
    </message>
    <message>
        <source>PlayBackMaxSupport</source>
        <translation>PlayBackMaxSupport</translation>
    </message>
    <message>
        <source>PlaybackDefault</source>
        <translation>PlaybackDefault</translation>
    </message>
    <message>
        <source>AHDH</source>
        <translation>AHDH</translation>
    </message>
    <message>
        <source>AHDNH</source>
        <translation>AHDNH</translation>
    </message>
    <message>
        <source>AHDM</source>
        <translation>AHDM</translation>
    </message>
    <message>
        <source>AHDL</source>
        <translation>AHDL</translation>
    </message>
    <message>
        <source>D1</source>
        <translation>D1</translation>
    </message>
    <message>
        <source>HD1</source>
        <translation>HD1</translation>
    </message>
    <message>
        <source>CIF</source>
        <translation>CIF</translation>
    </message>
    <message>
        <source>4M</source>
        <translation>4M</translation>
    </message>
    <message>
        <source>720N</source>
        <translation>720N</translation>
    </message>
    <message>
        <source>3M</source>
        <translation>3M</translation>
    </message>
    <message>
        <source>5M</source>
        <translation>5M</translation>
    </message>
    <message>
        <source>4K</source>
        <translation>4K</translation>
    </message>
    <message>
        <source>3M_N</source>
        <translation>3M_N</translation>
    </message>
    <message>
        <source>4M_N</source>
        <translation>4M_N</translation>
    </message>
    <message>
        <source>5M_N</source>
        <translation>5M_N</translation>
    </message>
    <message>
        <source>4K_N</source>
        <translation>4K_N</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CColorControlWidget</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>VideoColor</source>
        <translation>VideoColor</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
</context>
<context>
    <name>CConfigPageBase</name>
    <message>
        <source>Get Config</source>
        <translation>Get Config</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Save Config</translation>
    </message>
    <message>
        <source>this time  must be greater than 0 seconds</source>
        <translation>this time  must be greater than 0 seconds</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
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
        <source>TCP/IP</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>DAS</source>
        <translation>DAS</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>PPPoE</source>
        <translation>PPPoE</translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>Record Config</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Encode</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>Motion Detect</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>Camera Masking</translation>
    </message>
    <message>
        <source>Video Loss Detect</source>
        <translation>Video Loss Detect</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>User Manager</translation>
    </message>
    <message>
        <source>UART</source>
        <translation>UART</translation>
    </message>
    <message>
        <source>Auto Maintain</source>
        <translation>Auto Maintain</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Import Config</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Export Config</translation>
    </message>
</context>
<context>
    <name>CConfigTabContainer</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CDSTSettingDlg</name>
    <message>
        <source>January</source>
        <translation>January</translation>
    </message>
    <message>
        <source>February</source>
        <translation>February</translation>
    </message>
    <message>
        <source>March</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>June</source>
        <translation>June</translation>
    </message>
    <message>
        <source>July</source>
        <translation>July</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>First</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Third</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Fourth</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>DST Setting</source>
        <translation>DST Setting</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CDecCofingPanel</name>
    <message>
        <source>Decoder</source>
        <translation>Decoder</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Cameras</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Scheme</translation>
    </message>
    <message>
        <source>save</source>
        <translation>save</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>New Scheme</source>
        <translation>New Scheme</translation>
    </message>
    <message>
        <source>Scheme Name:</source>
        <translation>Scheme Name:</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Current Scheme has not been saved, do you want to save it or not?</source>
        <translation>Current Scheme has not been saved, do you want to save it or not?</translation>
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
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>CDecoderDisplayBox</name>
    <message>
        <source>The device&apos;s id is not existing!Please delete this PreProgram and add the device again!</source>
        <translation>The device&apos;s id is not existing!Please delete this PreProgram and add the device again!</translation>
    </message>
    <message>
        <source>Get digital channel config failed.</source>
        <translation>Get digital channel config failed.</translation>
    </message>
    <message>
        <source>The configuration failed! May the device not support this split.</source>
        <translation>The configuration failed! May the device not support this split.</translation>
    </message>
    <message>
        <source>Set channel failed, check channel is exist.</source>
        <translation>Set channel failed, check channel is exist.</translation>
    </message>
    <message>
        <source>This channel is an analog channel.</source>
        <translation>This channel is an analog channel.</translation>
    </message>
    <message>
        <source>set channel failed</source>
        <translation>set channel failed</translation>
    </message>
    <message>
        <source>The device is not Online.</source>
        <translation>The device is not Online.</translation>
    </message>
    <message>
        <source>Digital channel can not set.</source>
        <translation>Digital channel can not set.</translation>
    </message>
    <message>
        <source>Analog Channel</source>
        <translation>Analog Channel</translation>
    </message>
    <message>
        <source>UnEnable</source>
        <translation>UnEnable</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>Not Configured</translation>
    </message>
    <message>
        <source>Tour Configured</source>
        <translation>Tour Configured</translation>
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
    <name>CDeviceConfigPanel</name>
    <message>
        <source>System Config</source>
        <translation>System Config</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Encode Config</source>
        <translation>Encode Config</translation>
    </message>
    <message>
        <source>Camera Param</source>
        <translation>Camera Param</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>PTZ Config</source>
        <translation>PTZ Config</translation>
    </message>
    <message>
        <source>Version Info</source>
        <translation>Version Info</translation>
    </message>
    <message>
        <source>Video Detect</source>
        <translation>Video Detect</translation>
    </message>
    <message>
        <source>Smart alert</source>
        <translation>Smart alert</translation>
    </message>
    <message>
        <source>Abnormality</source>
        <translation>Abnormality</translation>
    </message>
    <message>
        <source>Exception Handling</source>
        <translation>Exception Handling</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarm Input</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarm Output</translation>
    </message>
    <message>
        <source>IntelligentAlarm</source>
        <translation>IntelligentAlarm</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>Disk Manager</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>Record Config</translation>
    </message>
    <message>
        <source>Snap Config</source>
        <translation>Snap Config</translation>
    </message>
    <message>
        <source>Digital Channel</source>
        <translation>Digital Channel</translation>
    </message>
    <message>
        <source>Channel Mode</source>
        <translation>Channel Mode</translation>
    </message>
    <message>
        <source>Channel Status</source>
        <translation>Channel Status</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>User Manager</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>General Config</source>
        <translation>General Config</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>Alarm Config</translation>
    </message>
    <message>
        <source>Storage Config</source>
        <translation>Storage Config</translation>
    </message>
    <message>
        <source>System Tool</source>
        <translation>System Tool</translation>
    </message>
</context>
<context>
    <name>CDeviceConfigWidget</name>
    <message>
        <source>channel name is too long</source>
        <translation>channel name is too long</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Save Config</translation>
    </message>
    <message>
        <source>Whether to restart immediately?</source>
        <translation>Whether to restart immediately?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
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
    <name>CDeviceEditDlg</name>
    <message>
        <source>Device Name:</source>
        <translation>Device Name:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Login Type:</source>
        <translation>Login Type:</translation>
    </message>
    <message>
        <source>IP/Domain:</source>
        <translation>IP/Domain:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Cloud ID(Serial NO):</source>
        <translation>Cloud ID(Serial NO):</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>IPV6 Address</source>
        <translation>IPV6 Address</translation>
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
        <source>Vendor:</source>
        <translation>Vendor:</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <source>Channel Num</source>
        <translation>Channel Num</translation>
    </message>
    <message>
        <source>Save And Continue</source>
        <translation>Save And Continue</translation>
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
        <source>IP/Domain</source>
        <translation>IP/Domain</translation>
    </message>
    <message>
        <source>IPV6</source>
        <translation>IPV6</translation>
    </message>
    <message>
        <source>Marlo</source>
        <translation>Marlo</translation>
    </message>
    <message>
        <source>HK</source>
        <translation>HK</translation>
    </message>
    <message>
        <source>DH</source>
        <translation>DH</translation>
    </message>
    <message>
        <source>Onvif</source>
        <translation>Onvif</translation>
    </message>
    <message>
        <source>JC</source>
        <translation>JC</translation>
    </message>
    <message>
        <source>iCatch</source>
        <translation>iCatch</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Add Device</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>Edit Device</translation>
    </message>
    <message>
        <source>Read Device Info Error!</source>
        <translation>Read Device Info Error!</translation>
    </message>
    <message>
        <source>Device is exist!</source>
        <translation>Device is exist!</translation>
    </message>
    <message>
        <source>Maximum character limit is</source>
        <translation>Maximum character limit is</translation>
    </message>
    <message>
        <source>Device name can&apos;t contains ?\/*&quot;&lt;&gt;|&apos;</source>
        <translation>Device name can&apos;t contains ?\/*&quot;&lt;&gt;|&apos;</translation>
    </message>
    <message>
        <source>Device name is Empty!</source>
        <translation>Device name is Empty!</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>Wrong serial format!</source>
        <translation>Wrong serial format!</translation>
    </message>
    <message>
        <source>Input UUID!</source>
        <translation>Input UUID!</translation>
    </message>
    <message>
        <source>UID is too long!</source>
        <translation>UID is too long!</translation>
    </message>
    <message>
        <source>Input ipv6 address!</source>
        <translation>Input ipv6 address!</translation>
    </message>
    <message>
        <source>IPV6 address is too long!</source>
        <translation>IPV6 address is too long!</translation>
    </message>
    <message>
        <source>Input IP or Domain!</source>
        <translation>Input IP or Domain!</translation>
    </message>
    <message>
        <source>IP or Domain is too long!</source>
        <translation>IP or Domain is too long!</translation>
    </message>
    <message>
        <source>Port must be a number from 1 to 65535!</source>
        <translation>Port must be a number from 1 to 65535!</translation>
    </message>
    <message>
        <source>User name is Empty!</source>
        <translation>User name is Empty!</translation>
    </message>
    <message>
        <source>User name is too long!</source>
        <translation>User name is too long!</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>Password is too long!</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Saving...</translation>
    </message>
</context>
<context>
    <name>CDeviceManagerWidget</name>
    <message>
        <source>Device Manage</source>
        <translation>Device Manage</translation>
    </message>
    <message>
        <source>The following devices have been found:</source>
        <translation>The following devices have been found:</translation>
    </message>
    <message>
        <source>Show the devices had been added</source>
        <translation>Show the devices had been added</translation>
    </message>
    <message>
        <source>IPV4 Search</source>
        <translation>IPV4 Search</translation>
    </message>
    <message>
        <source>IPV6 Search</source>
        <translation>IPV6 Search</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Refresh Signal</source>
        <translation>Refresh Signal</translation>
    </message>
    <message>
        <source>The following devices have been added:</source>
        <translation>The following devices have been added:</translation>
    </message>
    <message>
        <source>In order to login device,modify ip automatically</source>
        <translation>In order to login device,modify ip automatically</translation>
    </message>
    <message>
        <source>Manual Add</source>
        <translation>Manual Add</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Add Group</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Disk status unkown</source>
        <translation>Disk status unkown</translation>
    </message>
    <message>
        <source>Record status unkown</source>
        <translation>Record status unkown</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>DimenCode</source>
        <translation>DimenCode</translation>
    </message>
    <message>
        <source>Modify IP</source>
        <translation>Modify IP</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Device Has been Added to My Cloud</source>
        <translation>Device Has been Added to My Cloud</translation>
    </message>
    <message>
        <source>Please select one item in the left!</source>
        <translation>Please select one item in the left!</translation>
    </message>
    <message>
        <source>This device isn&apos;t support Modify IP!</source>
        <translation>This device isn&apos;t support Modify IP!</translation>
    </message>
    <message>
        <source>Manually add device isn&apos;t support Modify IP!</source>
        <translation>Manually add device isn&apos;t support Modify IP!</translation>
    </message>
    <message>
        <source>Device name is Empty!</source>
        <translation>Device name is Empty!</translation>
    </message>
    <message>
        <source>Device name Maximum character limit is 64</source>
        <translation>Device name Maximum character limit is 64</translation>
    </message>
    <message>
        <source>Please select one item in the right!</source>
        <translation>Please select one item in the right!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Are you sure to remove the devices?</source>
        <translation>Are you sure to remove the devices?</translation>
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
        <source>remove device failed, please try again</source>
        <translation>remove device failed, please try again</translation>
    </message>
    <message>
        <source>Total Space</source>
        <translation>Total Space</translation>
    </message>
    <message>
        <source>Remain Space</source>
        <translation>Remain Space</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>unRecord</source>
        <translation>unRecord</translation>
    </message>
    <message>
        <source>Removing the device...</source>
        <translation>Removing the device...</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
</context>
<context>
    <name>CDeviceTree</name>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Sync all device System Time</source>
        <translation>Sync all device System Time</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Main Stream</translation>
    </message>
    <message>
        <source>Extra Stream</source>
        <translation>Extra Stream</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Reboot Device</source>
        <translation>Reboot Device</translation>
    </message>
    <message>
        <source>Sync The System Time</source>
        <translation>Sync The System Time</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Talk</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>OpenAll By Main Stream</source>
        <translation>OpenAll By Main Stream</translation>
    </message>
    <message>
        <source>OpenAll By Sub Stream</source>
        <translation>OpenAll By Sub Stream</translation>
    </message>
    <message>
        <source>CloseAll Channels</source>
        <translation>CloseAll Channels</translation>
    </message>
</context>
<context>
    <name>CDeviceTreeWidget</name>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Select Some Channels Please!</source>
        <translation>Select Some Channels Please!</translation>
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
    <name>CDigiChannelCfgPanel</name>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>TimeSyn</source>
        <translation>TimeSyn</translation>
    </message>
    <message>
        <source>LinkMode</source>
        <translation>LinkMode</translation>
    </message>
    <message>
        <source>StayTime</source>
        <translation>StayTime</translation>
    </message>
    <message>
        <source>ConfigureList</source>
        <translation>ConfigureList</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>ConfigureName</source>
        <translation>ConfigureName</translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation>RemoteChannel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>save</source>
        <translation>save</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Multiple</translation>
    </message>
    <message numerus="yes">
        <source>second(s)</source>
        <translation>
            <numerusform>second</numerusform>
            <numerusform>seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CDigitalChannelConfig</name>
    <message>
        <source>CDigitalChannelConfig</source>
        <translation>CDigitalChannelConfig</translation>
    </message>
    <message>
        <source>AuxOff</source>
        <translation>AuxOff</translation>
    </message>
    <message>
        <source>UTC Date</source>
        <translation>UTC Date</translation>
    </message>
    <message>
        <source>Local Time</source>
        <translation>Local Time</translation>
    </message>
    <message>
        <source>Zone Time</source>
        <translation>Zone Time</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>Decode</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>SingleLink</source>
        <translation>SingleLink</translation>
    </message>
    <message>
        <source>MulLink</source>
        <translation>MulLink</translation>
    </message>
    <message>
        <source>TourTime</source>
        <translation>TourTime</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>NetConfigList</source>
        <translation>NetConfigList</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Config Name</source>
        <translation>Config Name</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Remote Channel</source>
        <translation>Remote Channel</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>RealPriority</source>
        <translation>RealPriority</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>FlowPriority</source>
        <translation>FlowPriority</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>HVR</source>
        <translation>HVR</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CDigitalChannelStatusConfig</name>
    <message>
        <source>CDigitalChannelStatusConfig</source>
        <translation>CDigitalChannelStatusConfig</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Max Resolution</source>
        <translation>Max Resolution</translation>
    </message>
    <message>
        <source>Current Resolution</source>
        <translation>Current Resolution</translation>
    </message>
    <message>
        <source>Connect Status</source>
        <translation>Connect Status</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>ExceedMaxLink</source>
        <translation>ExceedMaxLink</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>NoConfig</source>
        <translation>NoConfig</translation>
    </message>
    <message>
        <source>NoLogin</source>
        <translation>NoLogin</translation>
    </message>
    <message>
        <source>NoConnect</source>
        <translation>NoConnect</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>UnKnown</source>
        <translation>UnKnown</translation>
    </message>
    <message>
        <source>ForbitLocalIP</source>
        <translation>ForbitLocalIP</translation>
    </message>
    <message>
        <source>LoginFailed</source>
        <translation>LoginFailed</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CDiskConfig</name>
    <message>
        <source>R/W Disk</source>
        <translation>R/W Disk</translation>
    </message>
    <message>
        <source>Snapshot Disk</source>
        <translation>Snapshot Disk</translation>
    </message>
    <message>
        <source>Read Only Disk</source>
        <translation>Read Only Disk</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>Redundant Disk</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Total Size</translation>
    </message>
    <message>
        <source>Free Size</source>
        <translation>Free Size</translation>
    </message>
    <message>
        <source>Record StartTime</source>
        <translation>Record StartTime</translation>
    </message>
    <message>
        <source>Record EndTime</source>
        <translation>Record EndTime</translation>
    </message>
    <message>
        <source>CDiskConfig</source>
        <translation>CDiskConfig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Please select a storage!</source>
        <translation>Please select a storage!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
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
        <source>This Operation will Set the Storage Equipment As Work Disk ,can be read or written</source>
        <translation>This Operation will Set the Storage Equipment As Work Disk ,can be read or written</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment As Snapshot Disk, and Store Snapshot Only, Are You Sure to Execute?</source>
        <translation>This Operation will Set the Storage Equipment As Snapshot Disk, and Store Snapshot Only, Are You Sure to Execute?</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment Read Only, All the Video Record will not be Covered, Are You Sure to Execute?</source>
        <translation>This Operation will Set the Storage Equipment Read Only, All the Video Record will not be Covered, Are You Sure to Execute?</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment As Redundant Disk, and Store Redundancy Only, Are You Sure to Execute?</source>
        <translation>This Operation will Set the Storage Equipment As Redundant Disk, and Store Redundancy Only, Are You Sure to Execute?</translation>
    </message>
    <message>
        <source>This Operation Will Clear All Video Record In the Storage Equipment, Click Yes to Continue, Click No to Suspend</source>
        <translation>This Operation Will Clear All Video Record In the Storage Equipment, Click Yes to Continue, Click No to Suspend</translation>
    </message>
    <message>
        <source>Are You Sure to Execute?</source>
        <translation>Are You Sure to Execute?</translation>
    </message>
    <message>
        <source>Just read the disk can not be partitioned</source>
        <translation>Just read the disk can not be partitioned</translation>
    </message>
    <message>
        <source>Read/Wirte</source>
        <translation>Read/Wirte</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Read Only</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>Redundant</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unknow</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Save success</source>
        <translation>Save success</translation>
    </message>
    <message>
        <source>Partition success,Need to reboot!</source>
        <translation>Partition success,Need to reboot!</translation>
    </message>
    <message>
        <source>Format has finished!</source>
        <translation>Format has finished!</translation>
    </message>
    <message>
        <source>Save success!</source>
        <translation>Save success!</translation>
    </message>
    <message>
        <source>No power</source>
        <translation>No power</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Save config failed!</source>
        <translation>Save config failed!</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
</context>
<context>
    <name>CDiskPartitionWidget</name>
    <message>
        <source>Partiton</source>
        <translation>Partiton</translation>
    </message>
    <message>
        <source>Record Partition</source>
        <translation>Record Partition</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Picture Partition</source>
        <translation>Picture Partition</translation>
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
        <source>Record partition size can not be less than 1G</source>
        <translation>Record partition size can not be less than 1G</translation>
    </message>
    <message>
        <source>Snap partition size can not be less than 1G</source>
        <translation>Snap partition size can not be less than 1G</translation>
    </message>
</context>
<context>
    <name>CDisplayWidget</name>
    <message>
        <source>Press the key &apos;ESC&apos; to exit the full screen</source>
        <translation>Press the key &apos;ESC&apos; to exit the full screen</translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation>No Power!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>No disk has been set yet, go to set?</source>
        <translation>No disk has been set yet, go to set?</translation>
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
        <source>Close All Video</source>
        <translation>Close All Video</translation>
    </message>
    <message>
        <source>Close Video</source>
        <translation>Close Video</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digital Zoom</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>CDownloadByTimeDialog</name>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>begin time:</source>
        <translation>begin time:</translation>
    </message>
    <message>
        <source>end time:</source>
        <translation>end time:</translation>
    </message>
    <message>
        <source>Begin time must be earlier end time.</source>
        <translation>Begin time must be earlier end time.</translation>
    </message>
</context>
<context>
    <name>CDownloadByTimeFinishedDialog</name>
    <message>
        <source>Open file path</source>
        <translation>Open file path</translation>
    </message>
    <message>
        <source>Continue download</source>
        <translation>Continue download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CEMapView</name>
    <message>
        <source>Enter the edit mode</source>
        <translation>Enter the edit mode</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Add Map</translation>
    </message>
    <message>
        <source>Cancel the editor</source>
        <translation>Cancel the editor</translation>
    </message>
    <message>
        <source>Saving the map file failed!</source>
        <translation>Saving the map file failed!</translation>
    </message>
    <message>
        <source>Not edit mode are not allowed to drag and drop the device</source>
        <translation>Not edit mode are not allowed to drag and drop the device</translation>
    </message>
    <message>
        <source>Channel has been placed!</source>
        <translation>Channel has been placed!</translation>
    </message>
</context>
<context>
    <name>CEMapWidget</name>
    <message>
        <source>Show Priview When Alarm</source>
        <translation>Show Priview When Alarm</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Maps</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>All Channels</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Add Map</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Saving the map file failed!</source>
        <translation>Saving the map file failed!</translation>
    </message>
    <message>
        <source>The map file cannot be read!</source>
        <translation>The map file cannot be read!</translation>
    </message>
    <message>
        <source>Map name is exist!</source>
        <translation>Map name is exist!</translation>
    </message>
    <message>
        <source>FileName Error or File is Exist!</source>
        <translation>FileName Error or File is Exist!</translation>
    </message>
</context>
<context>
    <name>CEditMapSources</name>
    <message>
        <source>Add Map</source>
        <translation>Add Map</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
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
        <source>The path of picture is empty!</source>
        <translation>The path of picture is empty!</translation>
    </message>
    <message>
        <source>The name of picture is empty!</source>
        <translation>The name of picture is empty!</translation>
    </message>
</context>
<context>
    <name>CEncodeConfig</name>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CEncodeMediaConfig</name>
    <message>
        <source>Worst</source>
        <translation>Worst</translation>
    </message>
    <message>
        <source>Worse</source>
        <translation>Worse</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>Better</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>CEncodeMediaConfig</source>
        <translation>CEncodeMediaConfig</translation>
    </message>
    <message>
        <source>CBR</source>
        <translation>CBR</translation>
    </message>
    <message>
        <source>VBR</source>
        <translation>VBR</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Main Stream</translation>
    </message>
    <message>
        <source>Extra Stream</source>
        <translation>Extra Stream</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Stream Control</source>
        <translation>Stream Control</translation>
    </message>
    <message>
        <source>BitRate(Kb/s)</source>
        <translation>BitRate(Kb/s)</translation>
    </message>
    <message>
        <source>I Frame Interval</source>
        <translation>I Frame Interval</translation>
    </message>
    <message>
        <source>Video/Audio</source>
        <translation>Video/Audio</translation>
    </message>
    <message>
        <source>Static Encode Config</source>
        <translation>Static Encode Config</translation>
    </message>
    <message>
        <source>Smart Encode</source>
        <translation>Smart Encode</translation>
    </message>
    <message>
        <source>DIVX MPEG4</source>
        <translation>DIVX MPEG4</translation>
    </message>
    <message>
        <source>MS MPEG4</source>
        <translation>MS MPEG4</translation>
    </message>
    <message>
        <source>MPEG2</source>
        <translation>MPEG2</translation>
    </message>
    <message>
        <source>MPEG1</source>
        <translation>MPEG1</translation>
    </message>
    <message>
        <source>H.263</source>
        <translation>H.263</translation>
    </message>
    <message>
        <source>MJPG</source>
        <translation>MJPG</translation>
    </message>
    <message>
        <source>FCC MPEG4</source>
        <translation>FCC MPEG4</translation>
    </message>
    <message>
        <source>H.264</source>
        <translation>H.264</translation>
    </message>
    <message>
        <source>H.265</source>
        <translation>H.265</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CExceptionHandling</name>
    <message>
        <source>Storage Device Not Exist</source>
        <translation>Storage Device Not Exist</translation>
    </message>
    <message>
        <source>Storage Space Lack Alarm</source>
        <translation>Storage Space Lack Alarm</translation>
    </message>
    <message>
        <source>Storage Failure</source>
        <translation>Storage Failure</translation>
    </message>
    <message>
        <source>IP Conflict</source>
        <translation>IP Conflict</translation>
    </message>
    <message>
        <source>Network Abort</source>
        <translation>Network Abort</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>CExceptionHandling</source>
        <translation>CExceptionHandling</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Lower Limit</source>
        <translation>Lower Limit</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Screen Tip</source>
        <translation>Screen Tip</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>WriteLog</source>
        <translation>WriteLog</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Send Email</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Phone Report</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CFaceDetectConfig</name>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>AlarmOut</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>PTZ Activation</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Phone Report</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Send Email</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Show Message</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Write Log</translation>
    </message>
    <message>
        <source>Detect Area</source>
        <translation>Detect Area</translation>
    </message>
</context>
<context>
    <name>CFaceDetectSelectAreaConfig</name>
    <message>
        <source>CFaceDetectSelectAreaConfig</source>
        <translation>Face Detection Area</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CFuncWidgetManager</name>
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
    <message>
        <source>load picture failed</source>
        <translation>load picture failed</translation>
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
    <name>CInputDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>New Scheme</source>
        <translation>New Scheme</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Scheme name can&apos;t be empty</source>
        <translation>Scheme name can&apos;t be empty</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Scheme name has existing</source>
        <translation>Scheme name has existing</translation>
    </message>
</context>
<context>
    <name>CIntelligentAlarmConfig</name>
    <message>
        <source>Blur Detect</source>
        <translation>Blur Detect</translation>
    </message>
    <message>
        <source>Plate Detect</source>
        <translation>Plate Detect</translation>
    </message>
    <message>
        <source>Face Detect</source>
        <translation>Face Detect</translation>
    </message>
</context>
<context>
    <name>CLPRAutoConrolGateWidget</name>
    <message>
        <source>Get Auto Control Gate Config Success</source>
        <translation>Get Auto Control Gate Config Success</translation>
    </message>
    <message>
        <source>Get Auto Control Gate Config Failed</source>
        <translation>Get Auto Control Gate Config Failed</translation>
    </message>
    <message>
        <source>Set Auto Control Gate Config Success</source>
        <translation>Set Auto Control Gate Config Success</translation>
    </message>
    <message>
        <source>Set Auto Control Gate Config Failed</source>
        <translation>Set Auto Control Gate Config Failed</translation>
    </message>
    <message>
        <source>Entry Enable</source>
        <translation>Entry Enable</translation>
    </message>
    <message>
        <source>Exit Enable</source>
        <translation>Exit Enable</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>CLPRBlackListOpertionWidget</name>
    <message>
        <source>Black Or White List</source>
        <translation>Black Or White List</translation>
    </message>
    <message>
        <source>Seek Mode</source>
        <translation>Seek Mode</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Seek</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>Begin Time</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>End Time</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>White List</source>
        <translation>White List</translation>
    </message>
    <message>
        <source>Black List</source>
        <translation>Black List</translation>
    </message>
    <message>
        <source>Empty Plate Code</source>
        <translation>Empty Plate Code</translation>
    </message>
</context>
<context>
    <name>CLPRBlackWhiteListImportOrExportWidget</name>
    <message>
        <source>White List</source>
        <translation>White List</translation>
    </message>
    <message>
        <source>Black List</source>
        <translation>Black List</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Export White Model</source>
        <translation>Export White Model</translation>
    </message>
    <message>
        <source>Export Black Model</source>
        <translation>Export Black Model</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
    <message>
        <source>Please select a file.</source>
        <translation>Please select a file.</translation>
    </message>
    <message>
        <source>Please select a path.</source>
        <translation>Please select a path.</translation>
    </message>
    <message>
        <source>The path is too long.</source>
        <translation>The path is too long.</translation>
    </message>
    <message>
        <source>Export model success.</source>
        <translation>Export model success.</translation>
    </message>
    <message>
        <source>Export model failed.</source>
        <translation>Export model failed.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Seek</translation>
    </message>
    <message>
        <source>Import </source>
        <translation>Import </translation>
    </message>
    <message>
        <source>Export </source>
        <translation>Export </translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Not Supported</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
</context>
<context>
    <name>CLPRConfig</name>
    <message>
        <source>Plate Area and Config</source>
        <translation>Plate Area and Config</translation>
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
        <source>Province Name</source>
        <translation>Province Name</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>City Name</translation>
    </message>
    <message>
        <source>License plate prefix</source>
        <translation>License plate prefix</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>Max Width</translation>
    </message>
    <message>
        <source>Min Width</source>
        <translation>Min Width</translation>
    </message>
    <message>
        <source>MaxWidth or MinWidth error.</source>
        <translation>MaxWidth or MinWidth error.</translation>
    </message>
</context>
<context>
    <name>CLPRDetectConfig</name>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>AlarmOut</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>PTZ Activation</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Phone Report</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Send Email</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Show Message</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Write Log</translation>
    </message>
    <message>
        <source>Lpr Info</source>
        <translation>Lpr Info</translation>
    </message>
</context>
<context>
    <name>CLPREntryExitSetWidget</name>
    <message>
        <source>Get Entry Exit Set Config Success</source>
        <translation>Get Entry Exit Set Config Success</translation>
    </message>
    <message>
        <source>Get Entry Exit Set Config Failed</source>
        <translation>Get Entry Exit Set Config Failed</translation>
    </message>
    <message>
        <source>Set Entry Exit Set Config Success</source>
        <translation>Set Entry Exit Set Config Success</translation>
    </message>
    <message>
        <source>Set Entry Exit Set Config Failed</source>
        <translation>Set Entry Exit Set Config Failed</translation>
    </message>
    <message>
        <source>Camera Mode</source>
        <translation>Camera Mode</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Camera Name</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>CLPRLedShowConfigWidget</name>
    <message>
        <source>Get Led Set Config Success</source>
        <translation>Get Led Set Config Success</translation>
    </message>
    <message>
        <source>Get Led Set Config Failed</source>
        <translation>Get Led Set Config Failed</translation>
    </message>
    <message>
        <source>Set Led Set Config Success</source>
        <translation>Set Led Set Config Success</translation>
    </message>
    <message>
        <source>Set Led Set Config Failed</source>
        <translation>Set Led Set Config Failed</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Veh Left</source>
        <translation>Veh Left</translation>
    </message>
    <message>
        <source>Plate Code</source>
        <translation>Plate Code</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Veh Pay</source>
        <translation>Veh Pay</translation>
    </message>
    <message>
        <source>Veh Time</source>
        <translation>Veh Time</translation>
    </message>
    <message>
        <source>Veh Period</source>
        <translation>Veh Period</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Audio Enable</source>
        <translation>Audio Enable</translation>
    </message>
    <message>
        <source>Led Show</source>
        <translation>Led Show</translation>
    </message>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Busy</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>First Line</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>Second Line</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Free parking </source>
        <translation>Free parking </translation>
    </message>
    <message>
        <source>Show Plate Code</source>
        <translation>Show Plate Code</translation>
    </message>
    <message>
        <source>Welcome to Corvane</source>
        <translation>Welcome to Corvane</translation>
    </message>
    <message>
        <source>Please Pay </source>
        <translation>Please Pay </translation>
    </message>
    <message>
        <source> yuan</source>
        <translation> yuan</translation>
    </message>
    <message>
        <source>Stop Car for</source>
        <translation>Stop Car for</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> hours</translation>
    </message>
    <message>
        <source>Valid for </source>
        <translation>Valid for </translation>
    </message>
    <message>
        <source> days</source>
        <translation> days</translation>
    </message>
</context>
<context>
    <name>CLPRLedShowWidget</name>
    <message>
        <source>Get Led Show Config Success</source>
        <translation>Get Led Show Config Success</translation>
    </message>
    <message>
        <source>Get Led Show Config Failed</source>
        <translation>Get Led Show Config Failed</translation>
    </message>
    <message>
        <source>Set Led Show Config Success</source>
        <translation>Set Led Show Config Success</translation>
    </message>
    <message>
        <source>Set Led Show Config Failed</source>
        <translation>Set Led Show Config Failed</translation>
    </message>
    <message>
        <source>Show Type</source>
        <translation>Show Type</translation>
    </message>
    <message>
        <source>Free parking</source>
        <translation>Free parking</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Line No</source>
        <translation>Line No</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>ge</source>
        <translation>ge</translation>
    </message>
    <message>
        <source>yuan</source>
        <translation>yuan</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>CLPRPlateAreaSetDialog</name>
    <message>
        <source>Plate Unknown</source>
        <translation>Plate Unknown</translation>
    </message>
    <message>
        <source>Plate Blue</source>
        <translation>Plate Blue</translation>
    </message>
    <message>
        <source>Plate Black</source>
        <translation>Plate Black</translation>
    </message>
    <message>
        <source>Plate Yellow</source>
        <translation>Plate Yellow</translation>
    </message>
    <message>
        <source>Plate Yellow2</source>
        <translation>Plate Yellow2</translation>
    </message>
    <message>
        <source>Plate Police</source>
        <translation>Plate Police</translation>
    </message>
    <message>
        <source>Plate Army Police</source>
        <translation>Plate Army Police</translation>
    </message>
    <message>
        <source>Plate Individuality</source>
        <translation>Plate Individuality</translation>
    </message>
    <message>
        <source>Plate Army</source>
        <translation>Plate Army</translation>
    </message>
    <message>
        <source>Plate Army2</source>
        <translation>Plate Army2</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Toyota</source>
        <translation>Toyota</translation>
    </message>
    <message>
        <source>Volkswagen</source>
        <translation>Volkswagen</translation>
    </message>
    <message>
        <source>Honda</source>
        <translation>Honda</translation>
    </message>
    <message>
        <source>Peugeot</source>
        <translation>Peugeot</translation>
    </message>
    <message>
        <source>Hyundai</source>
        <translation>Hyundai</translation>
    </message>
    <message>
        <source>Buick</source>
        <translation>Buick</translation>
    </message>
    <message>
        <source>Audi</source>
        <translation>Audi</translation>
    </message>
    <message>
        <source>Kia</source>
        <translation>Kia</translation>
    </message>
    <message>
        <source>Jeep</source>
        <translation>Jeep</translation>
    </message>
    <message>
        <source>Tord</source>
        <translation>Tord</translation>
    </message>
    <message>
        <source>Benz</source>
        <translation>Benz</translation>
    </message>
    <message>
        <source>BMW</source>
        <translation>BMW</translation>
    </message>
    <message>
        <source>Mazda</source>
        <translation>Mazda</translation>
    </message>
    <message>
        <source>Suzuki</source>
        <translation>Suzuki</translation>
    </message>
    <message>
        <source>Citroen</source>
        <translation>Citroen</translation>
    </message>
    <message>
        <source>Nissan</source>
        <translation>Nissan</translation>
    </message>
    <message>
        <source>Mitsubishi</source>
        <translation>Mitsubishi</translation>
    </message>
    <message>
        <source>Lexus</source>
        <translation>Lexus</translation>
    </message>
    <message>
        <source>Chevrolet</source>
        <translation>Chevrolet</translation>
    </message>
    <message>
        <source>Volvo</source>
        <translation>Volvo</translation>
    </message>
    <message>
        <source>Fiat</source>
        <translation>Fiat</translation>
    </message>
    <message>
        <source>BYD</source>
        <translation>BYD</translation>
    </message>
    <message>
        <source>Chery</source>
        <translation>Chery</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Car</translation>
    </message>
    <message>
        <source>Minibus</source>
        <translation>Minibus</translation>
    </message>
    <message>
        <source>Bule</source>
        <translation>Bule</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Plate Area and Config</source>
        <translation>Plate Area and Config</translation>
    </message>
    <message>
        <source>Province Name</source>
        <translation>Province Name</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>City Name</translation>
    </message>
    <message>
        <source>License plate prefix</source>
        <translation>License plate prefix</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>Plate Type</translation>
    </message>
    <message>
        <source>Vehicle Brond Type</source>
        <translation>Vehicle Brond Type</translation>
    </message>
    <message>
        <source>Vehicle Size Type</source>
        <translation>Vehicle Size Type</translation>
    </message>
    <message>
        <source>Vehicle Color Type</source>
        <translation>Vehicle Color Type</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>Max Width</translation>
    </message>
    <message>
        <source>Min Width</source>
        <translation>Min Width</translation>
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
        <source>Get Area Set Config Failed</source>
        <translation>Get Area Set Config Failed</translation>
    </message>
    <message>
        <source>Get Area Set Config Success</source>
        <translation>Get Area Set Config Success</translation>
    </message>
    <message>
        <source>Set Area Set Config Failed</source>
        <translation>Set Area Set Config Failed</translation>
    </message>
    <message>
        <source>Set Area Set Config Success</source>
        <translation>Set Area Set Config Success</translation>
    </message>
    <message>
        <source>MaxWidth or MinWidth error.</source>
        <translation>MaxWidth or MinWidth error.</translation>
    </message>
</context>
<context>
    <name>CLPRRealPlayConfigWidget</name>
    <message>
        <source>Unkown</source>
        <translation>Unkown</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Device Name</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Light Mode</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Auto Adjust</source>
        <translation>Auto Adjust</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>RC Mode</source>
        <translation>RC Mode</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Group Coil</source>
        <translation>Group Coil</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Recognize</translation>
    </message>
    <message>
        <source>Open Gate</source>
        <translation>Open Gate</translation>
    </message>
    <message>
        <source>Set Area</source>
        <translation>Set Area</translation>
    </message>
    <message>
        <source>LPR Config</source>
        <translation>LPR Config</translation>
    </message>
    <message>
        <source>Led Show</source>
        <translation>Led Show</translation>
    </message>
    <message>
        <source>Free parking</source>
        <translation>Free parking</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>First Line</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>Second Line</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>ge</source>
        <translation>ge</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Set Light Control Config Failed</source>
        <translation>Set Light Control Config Failed</translation>
    </message>
    <message>
        <source>Get Light Control Config Failed</source>
        <translation>Get Light Control Config Failed</translation>
    </message>
    <message>
        <source>Set Recognize Mode Config Failed</source>
        <translation>Set Recognize Mode Config Failed</translation>
    </message>
    <message>
        <source>Get Recognize Mode Config Failed</source>
        <translation>Get Recognize Mode Config Failed</translation>
    </message>
    <message>
        <source>Set Led Show Config Success</source>
        <translation>Set Led Show Config Success</translation>
    </message>
    <message>
        <source>Set Led Show Config Failed</source>
        <translation>Set Led Show Config Failed</translation>
    </message>
    <message>
        <source>Open Gate Config Success</source>
        <translation>Open Gate Config Success</translation>
    </message>
    <message>
        <source>Open Gate Config Failed</source>
        <translation>Open Gate Config Failed</translation>
    </message>
    <message>
        <source>yuan</source>
        <translation>yuan</translation>
    </message>
    <message>
        <source>This client does not reach the camera&apos;s fill light, recognition mode, gate and LED screen: these controls change nothing on the camera. Set Area works.</source>
        <translation>This client does not reach the camera&apos;s fill light, recognition mode, gate and LED screen: these controls change nothing on the camera. Set Area works.</translation>
    </message>
</context>
<context>
    <name>CLightControlDialog</name>
    <message>
        <source>Light Control Config</source>
        <translation>Light Control Config</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>SystemTimeSet：</source>
        <translation>SystemTimeSet：</translation>
    </message>
    <message>
        <source>TempModel：</source>
        <translation>TempModel：</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>Control display name：</source>
        <translation>Control display name：</translation>
    </message>
    <message>
        <source>RemoteC</source>
        <translation>RemoteC</translation>
    </message>
    <message>
        <source>TimeC</source>
        <translation>TimeC</translation>
    </message>
    <message>
        <source>TempC</source>
        <translation>TempC</translation>
    </message>
    <message>
        <source>illC（Multiple choice）</source>
        <translation>illC（Multiple choice）</translation>
    </message>
    <message>
        <source>Operating mode    ：</source>
        <translation>Operating mode    ：</translation>
    </message>
    <message>
        <source>Power gear：</source>
        <translation>Power gear：</translation>
    </message>
    <message>
        <source> % ；</source>
        <translation> % ；</translation>
    </message>
    <message>
        <source> % </source>
        <translation> % </translation>
    </message>
    <message>
        <source>Boot time：</source>
        <translation>Boot time：</translation>
    </message>
    <message>
        <source>Protect  temperature：</source>
        <translation>Protect  temperature：</translation>
    </message>
    <message>
        <source>illSet  ：</source>
        <translation>illSet  ：</translation>
    </message>
    <message>
        <source>ShutDownTIme：</source>
        <translation>ShutDownTIme：</translation>
    </message>
    <message>
        <source>Protect  temperature model：</source>
        <translation>Protect  temperature model：</translation>
    </message>
    <message>
        <source>illModel：</source>
        <translation>illModel：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>parameter settings</source>
        <translation>parameter settings</translation>
    </message>
</context>
<context>
    <name>CLinkProjectConfig</name>
    <message>
        <source>Unbinding Channel</source>
        <translation>Unbinding Channel</translation>
    </message>
    <message>
        <source>WndNum</source>
        <translation>WndNum</translation>
    </message>
    <message>
        <source>VideoNum</source>
        <translation>VideoNum</translation>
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
        <source>Alarm Link Config</source>
        <translation>Alarm Link Config</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>StayTime:</source>
        <translation>StayTime:</translation>
    </message>
    <message>
        <source>(Seconds)</source>
        <translation>(Seconds)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Channel has been binded!</source>
        <translation>Channel has been binded!</translation>
    </message>
    <message>
        <source>Max Window Num is</source>
        <translation>Max Window Num is</translation>
    </message>
    <message>
        <source>Bind at least one camera !</source>
        <translation>Bind at least one camera !</translation>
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
    <name>CLogInfoClient</name>
    <message>
        <source>BeginTime:</source>
        <translation>BeginTime:</translation>
    </message>
    <message>
        <source>EndTime:</source>
        <translation>EndTime:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Previous Page</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Next Page</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>Operation Log</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Begin time more than end time</source>
        <translation>Begin time more than end time</translation>
    </message>
    <message>
        <source>No logs</source>
        <translation>No logs</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Start Preview</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Stop Preview</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Start Record</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>Stop Record</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Start Playback</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Stop Playback</translation>
    </message>
    <message>
        <source>Download Record</source>
        <translation>Download Record</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Open Sound</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Close Sound</translation>
    </message>
    <message>
        <source>Start Talk</source>
        <translation>Start Talk</translation>
    </message>
    <message>
        <source>Stop Talk</source>
        <translation>Stop Talk</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ Control</translation>
    </message>
    <message>
        <source>Change Video Color</source>
        <translation>Change Video Color</translation>
    </message>
    <message>
        <source>Save View</source>
        <translation>Save View</translation>
    </message>
    <message>
        <source>Remove View</source>
        <translation>Remove View</translation>
    </message>
    <message>
        <source>Call View</source>
        <translation>Call View</translation>
    </message>
    <message>
        <source>Save Tour Node</source>
        <translation>Save Tour Node</translation>
    </message>
    <message>
        <source>Remove Tour Node</source>
        <translation>Remove Tour Node</translation>
    </message>
    <message>
        <source>Call Tour</source>
        <translation>Call Tour</translation>
    </message>
</context>
<context>
    <name>CLogInfoDevice</name>
    <message>
        <source>Begin Time:</source>
        <translation>Begin Time:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>End Time:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Device Name:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Previous Page</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Next Page</translation>
    </message>
    <message>
        <source>Begin time more than end time</source>
        <translation>Begin time more than end time</translation>
    </message>
    <message>
        <source>There is no device!</source>
        <translation>There is no device!</translation>
    </message>
    <message>
        <source>No logs</source>
        <translation>No logs</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Shut Down</translation>
    </message>
    <message>
        <source>Time Changed</source>
        <translation>Time Changed</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>Modify Time</translation>
    </message>
    <message>
        <source>Recover Time</source>
        <translation>Recover Time</translation>
    </message>
    <message>
        <source>NTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Clear Log</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Set Time</translation>
    </message>
    <message>
        <source>Nat Server</source>
        <translation>Nat Server</translation>
    </message>
    <message>
        <source>Save System State</source>
        <translation>Save System State</translation>
    </message>
    <message>
        <source>Set Driver</source>
        <translation>Set Driver</translation>
    </message>
    <message>
        <source>ClearDriver</source>
        <translation>ClearDriver</translation>
    </message>
    <message>
        <source>Disk Over</source>
        <translation>Disk Over</translation>
    </message>
    <message>
        <source>Disk Changed</source>
        <translation>Disk Changed</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>Disk Error</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Manual Record</translation>
    </message>
    <message>
        <source>Timing Record</source>
        <translation>Timing Record</translation>
    </message>
    <message>
        <source>Close Record</source>
        <translation>Close Record</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unknow</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Add User</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Modify User</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Delete User</translation>
    </message>
    <message>
        <source>Modify Password</source>
        <translation>Modify Password</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Add Group</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Delete Group</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Modify Group</translation>
    </message>
    <message>
        <source>File Access Error</source>
        <translation>File Access Error</translation>
    </message>
    <message>
        <source>File Search</source>
        <translation>File Search</translation>
    </message>
    <message>
        <source>File Access</source>
        <translation>File Access</translation>
    </message>
    <message>
        <source>Local Alarm</source>
        <translation>Local Alarm</translation>
    </message>
    <message>
        <source>Alarm Net</source>
        <translation>Alarm Net</translation>
    </message>
    <message>
        <source>Alarm Manual</source>
        <translation>Alarm Manual</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>Motion Detect</translation>
    </message>
    <message>
        <source>Loss Detect</source>
        <translation>Loss Detect</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>Camera Masking</translation>
    </message>
    <message>
        <source>Video Split</source>
        <translation>Video Split</translation>
    </message>
    <message>
        <source>Storage Failure</source>
        <translation>Storage Failure</translation>
    </message>
    <message>
        <source>Storage Low Space</source>
        <translation>Storage Low Space</translation>
    </message>
    <message>
        <source>Net Abort</source>
        <translation>Net Abort</translation>
    </message>
    <message>
        <source>Storage Not Exist</source>
        <translation>Storage Not Exist</translation>
    </message>
    <message>
        <source>IP Conflict</source>
        <translation>IP Conflict</translation>
    </message>
    <message>
        <source>Event Start</source>
        <translation>Event Start</translation>
    </message>
    <message>
        <source>Event Stop</source>
        <translation>Event Stop</translation>
    </message>
    <message>
        <source>Event Latch</source>
        <translation>Event Latch</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>GUI</translation>
    </message>
    <message>
        <source>Play Back</source>
        <translation>Play Back</translation>
    </message>
    <message>
        <source>Video Widget</source>
        <translation>Video Widget</translation>
    </message>
    <message>
        <source>Video Color</source>
        <translation>Video Color</translation>
    </message>
    <message>
        <source>OSD Info</source>
        <translation>OSD Info</translation>
    </message>
    <message>
        <source>Alarm Out</source>
        <translation>Alarm Out</translation>
    </message>
    <message>
        <source>Clear Driver</source>
        <translation>Clear Driver</translation>
    </message>
    <message>
        <source>NetIP Conflict</source>
        <translation>NetIP Conflict</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>Check Time</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Server Error</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Save Config</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>SystemManager</source>
        <translation>SystemManager</translation>
    </message>
    <message>
        <source>ConfigOperation</source>
        <translation>ConfigOperation</translation>
    </message>
    <message>
        <source>StorageManager</source>
        <translation>StorageManager</translation>
    </message>
    <message>
        <source>AlarmEvent</source>
        <translation>AlarmEvent</translation>
    </message>
    <message>
        <source>RecordOperation</source>
        <translation>RecordOperation</translation>
    </message>
    <message>
        <source>UserManager</source>
        <translation>UserManager</translation>
    </message>
    <message>
        <source>FileAccess</source>
        <translation>FileAccess</translation>
    </message>
</context>
<context>
    <name>CLogInfoWidget</name>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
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
    <name>CLprBlackWhiteListConfigWidget</name>
    <message>
        <source>Get Black White List Mode Config Success</source>
        <translation>Get Black White List Mode Config Success</translation>
    </message>
    <message>
        <source>Get Black White List Mode Config Failed</source>
        <translation>Get Black White List Mode Config Failed</translation>
    </message>
    <message>
        <source>Set Black White List Mode Config Success</source>
        <translation>Set Black White List Mode Config Success</translation>
    </message>
    <message>
        <source>White List</source>
        <translation>White List</translation>
    </message>
    <message>
        <source>Black List</source>
        <translation>Black List</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>Work Mode</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>OffLine Work</source>
        <translation>OffLine Work</translation>
    </message>
    <message>
        <source>Always Work</source>
        <translation>Always Work</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>Iganre Chinese</source>
        <translation>Iganre Chinese</translation>
    </message>
    <message>
        <source>Similar Char</source>
        <translation>Similar Char</translation>
    </message>
    <message>
        <source>Plain Char</source>
        <translation>Plain Char</translation>
    </message>
    <message>
        <source>Misunderstanding length</source>
        <translation>Misunderstanding length</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>CLprConfigDialog</name>
    <message>
        <source>Plate Config</source>
        <translation>Plate Config</translation>
    </message>
    <message>
        <source>Entry Exit Set</source>
        <translation>Entry Exit Set</translation>
    </message>
    <message>
        <source>Auto Control Gate</source>
        <translation>Auto Control Gate</translation>
    </message>
    <message>
        <source>Led Config</source>
        <translation>Led Config</translation>
    </message>
    <message>
        <source>Black and White List Mode</source>
        <translation>Black and White List Mode</translation>
    </message>
    <message>
        <source>Import and Export</source>
        <translation>Import and Export</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>This client does not reach these settings of the camera: the tabs read nothing from it and save nothing to it.</source>
        <translation>This client does not reach these settings of the camera: the tabs read nothing from it and save nothing to it.</translation>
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
    <name>CMapImageItem</name>
    <message>
        <source>Map</source>
        <translation>Map</translation>
    </message>
</context>
<context>
    <name>CMapLabelItem</name>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
</context>
<context>
    <name>CMapScene</name>
    <message>
        <source>Load picture from %1 false!</source>
        <translation>Load picture from %1 false!</translation>
    </message>
</context>
<context>
    <name>CModelManager</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>IP/Port</source>
        <translation>IP/Port</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Vendor</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Disk Status</source>
        <translation>Disk Status</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>Record Status</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connections</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Processing Status</source>
        <translation>Processing Status</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>Alarm Type</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>Plan Name</translation>
    </message>
    <message>
        <source>Plan Description</source>
        <translation>Plan Description</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Device Name</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Device Status</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <source>Upgrade Progress</source>
        <translation>Upgrade Progress</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>CloudID</source>
        <translation>CloudID</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Not Connected</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Not Available</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Onvif</source>
        <translation>Onvif</translation>
    </message>
    <message>
        <source>DH</source>
        <translation>DH</translation>
    </message>
    <message>
        <source>JC</source>
        <translation>JC</translation>
    </message>
    <message>
        <source>Marlo</source>
        <translation>Marlo</translation>
    </message>
    <message>
        <source>Talmora</source>
        <translation>Talmora</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Video Loss</translation>
    </message>
    <message>
        <source>Exteranl</source>
        <translation>Exteranl</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>Motion Detect</translation>
    </message>
    <message>
        <source>VideoAnalyse</source>
        <translation>VideoAnalyse</translation>
    </message>
    <message>
        <source>Video Blind</source>
        <translation>Video Blind</translation>
    </message>
    <message>
        <source>Disk  Full</source>
        <translation>Disk  Full</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>Disk Error</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Alarm %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Happen</source>
        <translation>Happen</translation>
    </message>
    <message>
        <source>Happen </source>
        <translation>Happen </translation>
    </message>
    <message>
        <source>Unprocess</source>
        <translation>Unprocess</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Processed</translation>
    </message>
</context>
<context>
    <name>CModifyDeviceIP</name>
    <message>
        <source>Modify device IP</source>
        <translation>Modify device IP</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>NetMask</source>
        <translation>NetMask</translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation>DefaultGateWay</translation>
    </message>
    <message>
        <source>Auto GetAddress</source>
        <translation>Auto GetAddress</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>No information is available on the LAN</source>
        <translation>No information is available on the LAN</translation>
    </message>
    <message>
        <source>Get ip failed!</source>
        <translation>Get ip failed!</translation>
    </message>
    <message>
        <source>Get ip success!</source>
        <translation>Get ip success!</translation>
    </message>
    <message>
        <source>Please modify ip by hand!</source>
        <translation>Please modify ip by hand!</translation>
    </message>
    <message>
        <source>User name or password is too long!</source>
        <translation>User name or password is too long!</translation>
    </message>
    <message>
        <source>Modify device&apos;s IP failed!The device isn&apos;t existing!</source>
        <translation>Modify device&apos;s IP failed!The device isn&apos;t existing!</translation>
    </message>
    <message>
        <source>Modify device&apos;s IP success!</source>
        <translation>Modify device&apos;s IP success!</translation>
    </message>
    <message>
        <source>Modify device&apos;s IP failed!User name or Password error!</source>
        <translation>Modify device&apos;s IP failed!User name or Password error!</translation>
    </message>
    <message>
        <source>Invalid IP address!</source>
        <translation>Invalid IP address!</translation>
    </message>
    <message>
        <source>SetSubMarkFailed</source>
        <translation>SetSubMarkFailed</translation>
    </message>
    <message>
        <source>SetGatewayFailed</source>
        <translation>SetGatewayFailed</translation>
    </message>
</context>
<context>
    <name>CModifyIPWidget</name>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>Submask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>UserName</translation>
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
        <source>Success!</source>
        <translation>Success!</translation>
    </message>
    <message>
        <source>Port must be a number from 1 to 65535!</source>
        <translation>Port must be a number from 1 to 65535!</translation>
    </message>
</context>
<context>
    <name>CMonitorToolBar</name>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>CMonitorWidget</name>
    <message>
        <source>Fish Mode</source>
        <translation>Fish Mode</translation>
    </message>
    <message>
        <source>Video Proportion</source>
        <translation>Video Proportion</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>4:3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <source>16:9</source>
        <translation>16:9</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Video Color</source>
        <translation>Video Color</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ceil</source>
        <translation>Ceil</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Plate Camera</source>
        <translation>Plate Camera</translation>
    </message>
</context>
<context>
    <name>CNet3GConfig</name>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>AP</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>Dial Num</source>
        <translation>Dial Num</translation>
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
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>TD-SCDMA</source>
        <translation>TD-SCDMA</translation>
    </message>
    <message>
        <source>WCDMA</source>
        <translation>WCDMA</translation>
    </message>
    <message>
        <source>CDMA1X</source>
        <translation>CDMA1X</translation>
    </message>
    <message>
        <source>GPRS</source>
        <translation>GPRS</translation>
    </message>
    <message>
        <source>EVDO</source>
        <translation>EVDO</translation>
    </message>
</context>
<context>
    <name>CNetAlarmCenterConfig</name>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Server Address</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Server Port</translation>
    </message>
    <message>
        <source>Alarm Report</source>
        <translation>Alarm Report</translation>
    </message>
    <message>
        <source>Log Report</source>
        <translation>Log Report</translation>
    </message>
</context>
<context>
    <name>CNetDASConfig</name>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>SerialNO</source>
        <translation>SerialNO</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Server Address</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Server Port</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>UserName</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>CNetDDNSConfig</name>
    <message>
        <source>Notes:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>1. To add the domain name</source>
        <translation>1. To add the domain name</translation>
    </message>
    <message>
        <source>   - Check Enable</source>
        <translation>   - Check Enable</translation>
    </message>
    <message>
        <source>   - Input the domain name and press Apply button at first,then </source>
        <translation>   - Input the domain name and press Apply button at first,then </translation>
    </message>
    <message>
        <source>     press OK button</source>
        <translation>     press OK button</translation>
    </message>
    <message>
        <source>2. To remove the domain name </source>
        <translation>2. To remove the domain name </translation>
    </message>
    <message>
        <source>   - Uncheck the Enable and press Apply button at first,then press </source>
        <translation>   - Uncheck the Enable and press Apply button at first,then press </translation>
    </message>
    <message>
        <source>     OK button</source>
        <translation>     OK button</translation>
    </message>
    <message>
        <source>3. Domain name field accepts only alpha numeric characters(a-z,0-9)</source>
        <translation>3. Domain name field accepts only alpha numeric characters(a-z,0-9)</translation>
    </message>
    <message>
        <source>   are valid</source>
        <translation>   are valid</translation>
    </message>
    <message>
        <source>DDNS Type</source>
        <translation>DDNS Type</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>APPly</source>
        <translation>APPly</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>UserName</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>Mac</translation>
    </message>
    <message>
        <source>DDNS Status</source>
        <translation>DDNS Status</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (%1)</source>
        <translation>Domain name creation failed, please try again later or contact support (%1)</translation>
    </message>
    <message>
        <source>Domain name successfully removed(601)</source>
        <translation>Domain name successfully removed(601)</translation>
    </message>
    <message>
        <source>No record found(701)</source>
        <translation>No record found(701)</translation>
    </message>
    <message>
        <source>Flood Detected 30 second block(803)</source>
        <translation>Flood Detected 30 second block(803)</translation>
    </message>
    <message>
        <source>Please enter a valid domain name (901)</source>
        <translation>Please enter a valid domain name (901)</translation>
    </message>
    <message>
        <source>This device is not allowed to work with Talmora DDNS �C Free (903)</source>
        <translation>This device is not allowed to work with Talmora DDNS �C Free (903)</translation>
    </message>
    <message>
        <source>The Domain name is already in use, please choose a different Domain name (907)</source>
        <translation>The Domain name is already in use, please choose a different Domain name (907)</translation>
    </message>
    <message>
        <source>Domain name successfully updated (908)</source>
        <translation>Domain name successfully updated (908)</translation>
    </message>
    <message>
        <source>Domain name replaced successfully (909)</source>
        <translation>Domain name replaced successfully (909)</translation>
    </message>
    <message>
        <source>Domain name successfully created (910)</source>
        <translation>Domain name successfully created (910)</translation>
    </message>
    <message>
        <source>Server is temporarily down, please try again later or contact support (912)</source>
        <translation>Server is temporarily down, please try again later or contact support (912)</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Failed!</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>DisConnected</source>
        <translation>DisConnected</translation>
    </message>
    <message>
        <source>Get DDNS status failed.</source>
        <translation>Get DDNS status failed.</translation>
    </message>
</context>
<context>
    <name>CNetDomainServerSetConfig</name>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Server Name</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Server Port</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Heart</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>UserName</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>CNetEmailConfig</name>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation>SMTP Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>This Server Need Safe Connection</source>
        <translation>This Server Need Safe Connection</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>UserName</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Checking...</translation>
    </message>
    <message>
        <source>Checking Failed!</source>
        <translation>Checking Failed!</translation>
    </message>
    <message>
        <source>Test Success!</source>
        <translation>Test Success!</translation>
    </message>
    <message>
        <source>Connect Server Failed!</source>
        <translation>Connect Server Failed!</translation>
    </message>
</context>
<context>
    <name>CNetFTPConfig</name>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Server Address</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Server Port</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonymous</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>UserName</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Max File Len</source>
        <translation>Max File Len</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>Remote Path</translation>
    </message>
</context>
<context>
    <name>CNetIPFiliter</name>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Restrict Type</source>
        <translation>Restrict Type</translation>
    </message>
    <message>
        <source>Black list</source>
        <translation>Black list</translation>
    </message>
    <message>
        <source>White list</source>
        <translation>White list</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Please select one item!</source>
        <translation>Please select one item!</translation>
    </message>
    <message>
        <source>IP is HostIP!</source>
        <translation>IP is HostIP!</translation>
    </message>
    <message>
        <source>IP is existed in BannedList !</source>
        <translation>IP is existed in BannedList !</translation>
    </message>
    <message>
        <source>IP is existed in TrustList !</source>
        <translation>IP is existed in TrustList !</translation>
    </message>
</context>
<context>
    <name>CNetIpv6Config</name>
    <message>
        <source>LinkAddress</source>
        <translation>LinkAddress</translation>
    </message>
    <message>
        <source>IPv6 Address</source>
        <translation>IPv6 Address</translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation>DefaultGateWay</translation>
    </message>
    <message>
        <source>IPv6 invalid</source>
        <translation>IPv6 invalid</translation>
    </message>
    <message>
        <source>Gateway invalid</source>
        <translation>Gateway invalid</translation>
    </message>
    <message>
        <source>Set prefix error</source>
        <translation>Set prefix error</translation>
    </message>
</context>
<context>
    <name>CNetKeyBoardConfig</name>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>TransferPro</source>
        <translation>TransferPro</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
</context>
<context>
    <name>CNetLocalSDKPlatformConfig</name>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>NetISP</source>
        <translation>NetISP</translation>
    </message>
    <message>
        <source>DeviceName</source>
        <translation>DeviceName</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>DomionID</source>
        <translation>DomionID</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>UserName</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NetService</source>
        <translation>NetService</translation>
    </message>
    <message>
        <source>Media Mode</source>
        <translation>Media Mode</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>Playback Mode</source>
        <translation>Playback Mode</translation>
    </message>
    <message>
        <source>ISP_AUTO</source>
        <translation>ISP_AUTO</translation>
    </message>
    <message>
        <source>ISP_TELCOM</source>
        <translation>ISP_TELCOM</translation>
    </message>
    <message>
        <source>ISP_UNIONCOM</source>
        <translation>ISP_UNIONCOM</translation>
    </message>
    <message>
        <source>ISP_CNC</source>
        <translation>ISP_CNC</translation>
    </message>
    <message>
        <source>ISP_MOBILE</source>
        <translation>ISP_MOBILE</translation>
    </message>
    <message>
        <source>ISP_USER</source>
        <translation>ISP_USER</translation>
    </message>
</context>
<context>
    <name>CNetMobileConfig</name>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>CNetNTPConfig</name>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Time Zone</translation>
    </message>
    <message>
        <source>Update Interval</source>
        <translation>Update Interval</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>GMT+00:00</source>
        <translation>GMT+00:00</translation>
    </message>
    <message>
        <source>GMT+01:00</source>
        <translation>GMT+01:00</translation>
    </message>
    <message>
        <source>GMT+02:00</source>
        <translation>GMT+02:00</translation>
    </message>
    <message>
        <source>GMT+03:00</source>
        <translation>GMT+03:00</translation>
    </message>
    <message>
        <source>GMT+03:30</source>
        <translation>GMT+03:30</translation>
    </message>
    <message>
        <source>GMT+04:00</source>
        <translation>GMT+04:00</translation>
    </message>
    <message>
        <source>GMT+04:30</source>
        <translation>GMT+04:30</translation>
    </message>
    <message>
        <source>GMT+05:00</source>
        <translation>GMT+05:00</translation>
    </message>
    <message>
        <source>GMT+05:30</source>
        <translation>GMT+05:30</translation>
    </message>
    <message>
        <source>GMT+05:45</source>
        <translation>GMT+05:45</translation>
    </message>
    <message>
        <source>GMT+06:00</source>
        <translation>GMT+06:00</translation>
    </message>
    <message>
        <source>GMT+06:30</source>
        <translation>GMT+06:30</translation>
    </message>
    <message>
        <source>GMT+07:00</source>
        <translation>GMT+07:00</translation>
    </message>
    <message>
        <source>GMT+08:00</source>
        <translation>GMT+08:00</translation>
    </message>
    <message>
        <source>GMT+09:00</source>
        <translation>GMT+09:00</translation>
    </message>
    <message>
        <source>GMT+09:30</source>
        <translation>GMT+09:30</translation>
    </message>
    <message>
        <source>GMT+10:00</source>
        <translation>GMT+10:00</translation>
    </message>
    <message>
        <source>GMT+11:00</source>
        <translation>GMT+11:00</translation>
    </message>
    <message>
        <source>GMT+12:00</source>
        <translation>GMT+12:00</translation>
    </message>
    <message>
        <source>GMT+13:00</source>
        <translation>GMT+13:00</translation>
    </message>
    <message>
        <source>GMT-01:00</source>
        <translation>GMT-01:00</translation>
    </message>
    <message>
        <source>GMT-02:00</source>
        <translation>GMT-02:00</translation>
    </message>
    <message>
        <source>GMT-03:00</source>
        <translation>GMT-03:00</translation>
    </message>
    <message>
        <source>GMT-03:30</source>
        <translation>GMT-03:30</translation>
    </message>
    <message>
        <source>GMT-04:00</source>
        <translation>GMT-04:00</translation>
    </message>
    <message>
        <source>GMT-05:00</source>
        <translation>GMT-05:00</translation>
    </message>
    <message>
        <source>GMT-06:00</source>
        <translation>GMT-06:00</translation>
    </message>
    <message>
        <source>GMT-07:00</source>
        <translation>GMT-07:00</translation>
    </message>
    <message>
        <source>GMT-08:00</source>
        <translation>GMT-08:00</translation>
    </message>
    <message>
        <source>GMT-09:00</source>
        <translation>GMT-09:00</translation>
    </message>
    <message>
        <source>GMT-10:00</source>
        <translation>GMT-10:00</translation>
    </message>
    <message>
        <source>GMT-11:00</source>
        <translation>GMT-11:00</translation>
    </message>
    <message>
        <source>GMT-12:00</source>
        <translation>GMT-12:00</translation>
    </message>
</context>
<context>
    <name>CNetPMSConfig</name>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Server Address</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Server Port</translation>
    </message>
    <message>
        <source>BoxID</source>
        <translation>BoxID</translation>
    </message>
    <message>
        <source>MaxSub</source>
        <translation>MaxSub</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>CNetPPOEConfig</name>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>UserName</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
</context>
<context>
    <name>CNetPhoneConfig</name>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>PhoneNum1</source>
        <translation>PhoneNum1</translation>
    </message>
    <message>
        <source>PhoneNum2</source>
        <translation>PhoneNum2</translation>
    </message>
    <message>
        <source>PhoneNum3</source>
        <translation>PhoneNum3</translation>
    </message>
    <message>
        <source>SendTimes</source>
        <translation>SendTimes</translation>
    </message>
</context>
<context>
    <name>CNetPhoneMultiMediaMsgConfig</name>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>PhoneNum1</source>
        <translation>PhoneNum1</translation>
    </message>
    <message>
        <source>PhoneNum2</source>
        <translation>PhoneNum2</translation>
    </message>
    <message>
        <source>PhoneNum3</source>
        <translation>PhoneNum3</translation>
    </message>
    <message>
        <source>GateWayDomain</source>
        <translation>GateWayDomain</translation>
    </message>
    <message>
        <source>GateWayPort</source>
        <translation>GateWayPort</translation>
    </message>
    <message>
        <source>MmscDomain</source>
        <translation>MmscDomain</translation>
    </message>
    <message>
        <source>MmscPort</source>
        <translation>MmscPort</translation>
    </message>
</context>
<context>
    <name>CNetRTSPConfig</name>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>CNetSPVMNConfig</name>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>SerSerialNo</source>
        <translation>SerSerialNo</translation>
    </message>
    <message>
        <source>SerDNS</source>
        <translation>SerDNS</translation>
    </message>
    <message>
        <source>SerIP</source>
        <translation>SerIP</translation>
    </message>
    <message>
        <source>SerPort</source>
        <translation>SerPort</translation>
    </message>
    <message>
        <source>DevNo</source>
        <translation>DevNo</translation>
    </message>
    <message>
        <source>RegPasswd</source>
        <translation>RegPasswd</translation>
    </message>
    <message>
        <source>LocalSer</source>
        <translation>LocalSer</translation>
    </message>
    <message>
        <source>RegEffect</source>
        <translation>RegEffect</translation>
    </message>
    <message>
        <source>HeartBeat</source>
        <translation>HeartBeat</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>ChanSerialNo</source>
        <translation>ChanSerialNo</translation>
    </message>
    <message>
        <source>AlarmLevel</source>
        <translation>AlarmLevel</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>AlarmSerialNo</source>
        <translation>AlarmSerialNo</translation>
    </message>
</context>
<context>
    <name>CNetTCPIPConfig</name>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Enable DHCP</source>
        <translation>Enable DHCP</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>Submask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Primary DNS</source>
        <translation>Primary DNS</translation>
    </message>
    <message>
        <source>Secondary DNS</source>
        <translation>Secondary DNS</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP Port</translation>
    </message>
    <message>
        <source>Onvif Port</source>
        <translation>Onvif Port</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>Http Port</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC Address</translation>
    </message>
    <message>
        <source>Enable High Speed Download</source>
        <translation>Enable High Speed Download</translation>
    </message>
    <message>
        <source>Network Transmission Policy</source>
        <translation>Network Transmission Policy</translation>
    </message>
    <message>
        <source>Wired Interface</source>
        <translation>Wired Interface</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>Adaptive</translation>
    </message>
    <message>
        <source>QualityPre</source>
        <translation>QualityPre</translation>
    </message>
    <message>
        <source>FluencyPre</source>
        <translation>FluencyPre</translation>
    </message>
    <message>
        <source>TransMission</source>
        <translation>TransMission</translation>
    </message>
    <message>
        <source>IP address error</source>
        <translation>IP address error</translation>
    </message>
    <message>
        <source>Submask address error</source>
        <translation>Submask address error</translation>
    </message>
    <message>
        <source>Gateway address error</source>
        <translation>Gateway address error</translation>
    </message>
    <message>
        <source>DNS address error</source>
        <translation>DNS address error</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>RTSP Port</translation>
    </message>
    <message>
        <source>Port Conflict</source>
        <translation>Port Conflict</translation>
    </message>
    <message>
        <source> and </source>
        <translation> and </translation>
    </message>
    <message>
        <source> Conflict</source>
        <translation> Conflict</translation>
    </message>
</context>
<context>
    <name>CNetTernCloudConfig</name>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Quivera Status:</source>
        <translation>Quivera Status:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>iPhone APP</source>
        <translation>iPhone APP</translation>
    </message>
    <message>
        <source>Android APP</source>
        <translation>Android APP</translation>
    </message>
    <message>
        <source>Quivera ID</source>
        <translation>Quivera ID</translation>
    </message>
</context>
<context>
    <name>CNetTutkConfig</name>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
</context>
<context>
    <name>CNetUPNPConfig</name>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>Http Port</translation>
    </message>
    <message>
        <source>Tcp Port</source>
        <translation>Tcp Port</translation>
    </message>
    <message>
        <source>Mobile Port</source>
        <translation>Mobile Port</translation>
    </message>
    <message>
        <source>UPNP Tip</source>
        <translation>UPNP Tip</translation>
    </message>
    <message>
        <source>Make sure UPNP is running on rounter,before using this.</source>
        <translation>Make sure UPNP is running on rounter,before using this.</translation>
    </message>
</context>
<context>
    <name>CNetVPNConfig</name>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>UserName</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>ServerName</source>
        <translation>ServerName</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>CNetVossekConfig</name>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>MainAddress</source>
        <translation>MainAddress</translation>
    </message>
    <message>
        <source>AddressTips</source>
        <translation>AddressTips</translation>
    </message>
    <message>
        <source>MainPort</source>
        <translation>MainPort</translation>
    </message>
    <message>
        <source>PortTips</source>
        <translation>PortTips</translation>
    </message>
    <message>
        <source>ExtraAddress</source>
        <translation>ExtraAddress</translation>
    </message>
    <message>
        <source>ExtraPort</source>
        <translation>ExtraPort</translation>
    </message>
</context>
<context>
    <name>CNetWifiConfig</name>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>AuthMode</source>
        <translation>AuthMode</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Encryp Type</source>
        <translation>Encryp Type</translation>
    </message>
    <message>
        <source>Key Type</source>
        <translation>Key Type</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>PPPoE Password</source>
        <translation>PPPoE Password</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>SubMask</source>
        <translation>SubMask</translation>
    </message>
    <message>
        <source>Default GateWay</source>
        <translation>Default GateWay</translation>
    </message>
    <message>
        <source>NoSignal</source>
        <translation>NoSignal</translation>
    </message>
    <message>
        <source>VeryLow</source>
        <translation>VeryLow</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>VeryGood</source>
        <translation>VeryGood</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>SetGatewayFailed!</source>
        <translation>SetGatewayFailed!</translation>
    </message>
</context>
<context>
    <name>CNetYeltConfig</name>
    <message>
        <source>DDNS Type</source>
        <translation>DDNS Type</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Server Address</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Server Port</translation>
    </message>
    <message>
        <source>Update Interval</source>
        <translation>Update Interval</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>UserName</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
</context>
<context>
    <name>CNetworkConfig</name>
    <message>
        <source>TCP/IP</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>IPV6</source>
        <translation>IPV6</translation>
    </message>
    <message>
        <source>DAS</source>
        <translation>DAS</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>PPPoE</source>
        <translation>PPPoE</translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>IPFiliter</source>
        <translation>IPFiliter</translation>
    </message>
    <message>
        <source>NTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <source>3G</source>
        <translation>3G</translation>
    </message>
    <message>
        <source>Alarm Center</source>
        <translation>Alarm Center</translation>
    </message>
    <message>
        <source>Yelt</source>
        <translation>Yelt</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>UPNP</source>
        <translation>UPNP</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>Wifi</translation>
    </message>
    <message>
        <source>Domain Server</source>
        <translation>Domain Server</translation>
    </message>
    <message>
        <source>Vossek</source>
        <translation>Vossek</translation>
    </message>
    <message>
        <source>Key Board</source>
        <translation>Key Board</translation>
    </message>
    <message>
        <source>LocalSDKPlatForm</source>
        <translation>LocalSDKPlatForm</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>PhoneMultiMsg</source>
        <translation>PhoneMultiMsg</translation>
    </message>
    <message>
        <source>SPVMN</source>
        <translation>SPVMN</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>PMS</source>
        <translation>PMS</translation>
    </message>
</context>
<context>
    <name>COtherToolFunctionConfig</name>
    <message>
        <source>Online Failed</source>
        <translation>Online Failed</translation>
    </message>
    <message>
        <source>Online Version New</source>
        <translation>Online Version New</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Everyday</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>COtherToolFunctionConfig</source>
        <translation>COtherToolFunctionConfig</translation>
    </message>
    <message>
        <source>DeleteNever</source>
        <translation>DeleteNever</translation>
    </message>
    <message>
        <source>DeleteCustom</source>
        <translation>DeleteCustom</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Local Upgrade:</source>
        <translation>Local Upgrade:</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>FileName</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Online Upgrade:</source>
        <translation>Online Upgrade:</translation>
    </message>
    <message>
        <source>Auto Maintenance</source>
        <translation>Auto Maintenance</translation>
    </message>
    <message>
        <source>At</source>
        <translation>At</translation>
    </message>
    <message>
        <source>AutoReboot</source>
        <translation>AutoReboot</translation>
    </message>
    <message>
        <source>DaysAgo</source>
        <translation>DaysAgo</translation>
    </message>
    <message>
        <source>AutoDelete</source>
        <translation>AutoDelete</translation>
    </message>
    <message>
        <source>OnLineUpgrade</source>
        <translation>OnLineUpgrade</translation>
    </message>
    <message>
        <source>AutoUpgrade</source>
        <translation>AutoUpgrade</translation>
    </message>
    <message>
        <source>Import and Export</source>
        <translation>Import and Export</translation>
    </message>
    <message>
        <source>ImportConfig</source>
        <translation>ImportConfig</translation>
    </message>
    <message>
        <source>ExportConfig</source>
        <translation>ExportConfig</translation>
    </message>
    <message>
        <source>ImportLog</source>
        <translation>ImportLog</translation>
    </message>
    <message>
        <source>ExportLog</source>
        <translation>ExportLog</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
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
        <source>Export Config Failed!</source>
        <translation>Export Config Failed!</translation>
    </message>
    <message>
        <source>Export Config File</source>
        <translation>Export Config File</translation>
    </message>
    <message>
        <source>Export Config Success!</source>
        <translation>Export Config Success!</translation>
    </message>
    <message>
        <source>Import Config File</source>
        <translation>Import Config File</translation>
    </message>
    <message>
        <source>Cfg (*.cfg)</source>
        <translation>Cfg (*.cfg)</translation>
    </message>
    <message>
        <source>The config file can not be read!</source>
        <translation>The config file can not be read!</translation>
    </message>
    <message>
        <source>The config file is larger than 64 KB!</source>
        <translation>The config file is larger than 64 KB!</translation>
    </message>
    <message>
        <source>The config file is empty!</source>
        <translation>The config file is empty!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Import the config file %1 into the device?</source>
        <translation>Import the config file %1 into the device?</translation>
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
        <source>Import Config Success!</source>
        <translation>Import Config Success!</translation>
    </message>
    <message>
        <source>Import Config Failed!</source>
        <translation>Import Config Failed!</translation>
    </message>
    <message>
        <source>Upgrade File</source>
        <translation>Upgrade File</translation>
    </message>
    <message>
        <source>The upgrade filepath is too long!</source>
        <translation>The upgrade filepath is too long!</translation>
    </message>
    <message>
        <source>Please select a upgrade file!</source>
        <translation>Please select a upgrade file!</translation>
    </message>
</context>
<context>
    <name>COutputModeConfig</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Channel Name</translation>
    </message>
    <message>
        <source>Channel Display</source>
        <translation>Channel Display</translation>
    </message>
    <message>
        <source>Time Display</source>
        <translation>Time Display</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>Record Status</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>Alarm Status</translation>
    </message>
    <message>
        <source>Anti Shake</source>
        <translation>Anti Shake</translation>
    </message>
    <message>
        <source>Region Mask Overlay</source>
        <translation>Region Mask Overlay</translation>
    </message>
    <message>
        <source>Unsupport character</source>
        <translation>Unsupport character</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CPTZConfig</name>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baud Rate</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Data Bits</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stop Bits</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
    <name>CPlaybackRecordList</name>
    <message>
        <source>Device Name</source>
        <translation>Device Name</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Channel Name</translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation>Record Type</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>Begin Time</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>End Time</translation>
    </message>
    <message>
        <source>Record Length</source>
        <translation>Record Length</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>channel:</source>
        <translation>channel:</translation>
    </message>
    <message>
        <source>no record file</source>
        <translation>no record file</translation>
    </message>
    <message>
        <source>Function does not support</source>
        <translation>Function does not support</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Time Download</source>
        <translation>Time Download</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>Go to File</translation>
    </message>
    <message>
        <source>Please select a record file!</source>
        <translation>Please select a record file!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Sure to cancel download?</source>
        <translation>Sure to cancel download?</translation>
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
        <source>the record is downloading, please wait a moment</source>
        <translation>the record is downloading, please wait a moment</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>Cancel Download</translation>
    </message>
    <message>
        <source>The current channel is being downloaded, please waiting!</source>
        <translation>The current channel is being downloaded, please waiting!</translation>
    </message>
    <message>
        <source>The download did not finish</source>
        <translation>The download did not finish</translation>
    </message>
    <message>
        <source>The download did not start</source>
        <translation>The download did not start</translation>
    </message>
    <message>
        <source>The download stopped, the device sends no more data</source>
        <translation>The download stopped, the device sends no more data</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
</context>
<context>
    <name>CPlaybackRecordTime</name>
    <message>
        <source>This channel has not record!</source>
        <translation>This channel has not record!</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchDevice</name>
    <message>
        <source>the selected channel is too much, the selected channel cann&apos;t more the</source>
        <translation>the selected channel is too much, the selected channel cann&apos;t more the</translation>
    </message>
    <message>
        <source>Some record is downloading, please wait</source>
        <translation>Some record is downloading, please wait</translation>
    </message>
    <message>
        <source>The begin time should be earlier than the end time!</source>
        <translation>The begin time should be earlier than the end time!</translation>
    </message>
    <message>
        <source>Time mode can only search a day of record!</source>
        <translation>Time mode can only search a day of record!</translation>
    </message>
    <message>
        <source>Select Some Channels Please!</source>
        <translation>Select Some Channels Please!</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchLocal</name>
    <message>
        <source>The begin time should be earlier than the end time!</source>
        <translation>The begin time should be earlier than the end time!</translation>
    </message>
    <message>
        <source>Time mode can only search a day of record!</source>
        <translation>Time mode can only search a day of record!</translation>
    </message>
</context>
<context>
    <name>CPlaybackToolBtnPanel</name>
    <message>
        <source>Sync Play</source>
        <translation>Sync Play</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Split 1</source>
        <translation>Split 1</translation>
    </message>
    <message>
        <source>Split 4</source>
        <translation>Split 4</translation>
    </message>
    <message>
        <source>Split 9</source>
        <translation>Split 9</translation>
    </message>
    <message>
        <source>Split 16</source>
        <translation>Split 16</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>CPlaybackWidget</name>
    <message>
        <source>Toggle</source>
        <translation>Toggle</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Device %1 channel %2 is playing, close this channel first please</source>
        <translation>Device %1 channel %2 is playing, close this channel first please</translation>
    </message>
    <message>
        <source>this window is playing, please close video first</source>
        <translation>this window is playing, please close video first</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Record File</source>
        <translation>Record File</translation>
    </message>
    <message>
        <source>The record file %1 cannot be played</source>
        <translation>The record file %1 cannot be played</translation>
    </message>
    <message>
        <source>Open file failed, the record file path was too long</source>
        <translation>Open file failed, the record file path was too long</translation>
    </message>
    <message>
        <source>Open file failed, only local record files can be played</source>
        <translation>Open file failed, only local record files can be played</translation>
    </message>
</context>
<context>
    <name>CPointTourDialog</name>
    <message>
        <source>CPointTourDialog</source>
        <translation>CPointTourDialog</translation>
    </message>
    <message>
        <source>Cruise:</source>
        <translation>Cruise:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Stay Time</source>
        <translation>Stay Time</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Stay time must be more than 5 seconds</source>
        <translation>Stay time must be more than 5 seconds</translation>
    </message>
    <message>
        <source>Add preset succeed</source>
        <translation>Add preset succeed</translation>
    </message>
    <message>
        <source>Delete preset succeed</source>
        <translation>Delete preset succeed</translation>
    </message>
    <message>
        <source>Clear preset succeed</source>
        <translation>Clear preset succeed</translation>
    </message>
</context>
<context>
    <name>CPtzCtrlPanel</name>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Cruise:</source>
        <translation>Cruise:</translation>
    </message>
    <message>
        <source>ZoomReduce</source>
        <translation>ZoomReduce</translation>
    </message>
    <message>
        <source>ZoomAdd</source>
        <translation>ZoomAdd</translation>
    </message>
    <message>
        <source>IrisReduce</source>
        <translation>IrisReduce</translation>
    </message>
    <message>
        <source>IrisAdd</source>
        <translation>IrisAdd</translation>
    </message>
    <message>
        <source>FocusReduce</source>
        <translation>FocusReduce</translation>
    </message>
    <message>
        <source>FocusAdd</source>
        <translation>FocusAdd</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Iris</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
</context>
<context>
    <name>CRealPlayWidget</name>
    <message>
        <source>Toggle</source>
        <translation>Toggle</translation>
    </message>
    <message>
        <source>Device offline</source>
        <translation>Device offline</translation>
    </message>
    <message>
        <source>View is added success</source>
        <translation>View is added success</translation>
    </message>
    <message>
        <source>Edd view error,no video</source>
        <translation>Edd view error,no video</translation>
    </message>
    <message>
        <source>Edd view error,name is exist</source>
        <translation>Edd view error,name is exist</translation>
    </message>
    <message>
        <source>Read view info error</source>
        <translation>Read view info error</translation>
    </message>
    <message>
        <source>Are you sure to restart device:</source>
        <translation>Are you sure to restart device:</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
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
        <source>No tour projects</source>
        <translation>No tour projects</translation>
    </message>
</context>
<context>
    <name>CRebootDialog</name>
    <message>
        <source>Reboot Device</source>
        <translation>Reboot Device</translation>
    </message>
    <message>
        <source>Whether to restart immediately?</source>
        <translation>Whether to restart immediately?</translation>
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
    <name>CRecordConfig</name>
    <message>
        <source>Redundancy</source>
        <translation>Redundancy</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>RecordLen</source>
        <translation>RecordLen</translation>
    </message>
    <message>
        <source>PreRecord</source>
        <translation>PreRecord</translation>
    </message>
    <message>
        <source>record length can&apos;t empty</source>
        <translation>record length can&apos;t empty</translation>
    </message>
    <message>
        <source>record length can&apos;t equal zero</source>
        <translation>record length can&apos;t equal zero</translation>
    </message>
    <message>
        <source>begin time bigger than or equal to the end time</source>
        <translation>begin time bigger than or equal to the end time</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>All days</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Detect</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>TimeSection%1</source>
        <translation>TimeSection%1</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <translation>
            <numerusform>minute</numerusform>
            <numerusform>minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>second(s)</source>
        <translation>
            <numerusform>second</numerusform>
            <numerusform>seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRecordSettings</name>
    <message>
        <source>Storage Setting</source>
        <translation>Storage Setting</translation>
    </message>
    <message>
        <source>Record Path</source>
        <translation>Record Path</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Goto</translation>
    </message>
    <message>
        <source>Disk Reserve Space:</source>
        <translation>Disk Reserve Space:</translation>
    </message>
    <message>
        <source>File Packet Time:</source>
        <translation>File Packet Time:</translation>
    </message>
    <message>
        <source>When the storage space is full</source>
        <translation>When the storage space is full</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Record Planing</source>
        <translation>Record Planing</translation>
    </message>
    <message>
        <source>RePlanEveryday</source>
        <translation>RePlanEveryday</translation>
    </message>
    <message>
        <source>RePlanMonday</source>
        <translation>RePlanMonday</translation>
    </message>
    <message>
        <source>RePlanTuesday</source>
        <translation>RePlanTuesday</translation>
    </message>
    <message>
        <source>RePlanWednesday</source>
        <translation>RePlanWednesday</translation>
    </message>
    <message>
        <source>RePlanThursday</source>
        <translation>RePlanThursday</translation>
    </message>
    <message>
        <source>RePlanFriday</source>
        <translation>RePlanFriday</translation>
    </message>
    <message>
        <source>RePlanSaturday</source>
        <translation>RePlanSaturday</translation>
    </message>
    <message>
        <source>RePlanSunday</source>
        <translation>RePlanSunday</translation>
    </message>
    <message>
        <source>Record Setting</source>
        <translation>Record Setting</translation>
    </message>
    <message>
        <source>Enable Record</source>
        <translation>Enable Record</translation>
    </message>
    <message>
        <source>Time Span:</source>
        <translation>Time Span:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Copy Plan</source>
        <translation>Copy Plan</translation>
    </message>
    <message>
        <source>Paste Plan</source>
        <translation>Paste Plan</translation>
    </message>
    <message>
        <source>Copy To Others</source>
        <translation>Copy To Others</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Restore Default</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>the start time is larger than or equal to the end time,please select the right time!</source>
        <translation>the start time is larger than or equal to the end time,please select the right time!</translation>
    </message>
    <message>
        <source>disk %1 was not enough free space, the free space must be more than 5GB</source>
        <translation>disk %1 was not enough free space, the free space must be more than 5GB</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Success!</translation>
    </message>
    <message>
        <source>Please select a plan to copy first!</source>
        <translation>Please select a plan to copy first!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Do you want to delete the record plan?</source>
        <translation>Do you want to delete the record plan?</translation>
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
        <source>The disks did not answer; the stored record disks are kept</source>
        <translation>The disks did not answer; the stored record disks are kept</translation>
    </message>
    <message>
        <source>Looking for the record disks...</source>
        <translation>Looking for the record disks...</translation>
    </message>
    <message>
        <source>No disk can be recorded on</source>
        <translation>No disk can be recorded on</translation>
    </message>
    <message>
        <source>%1 (records into %2)</source>
        <translation>%1 (records into %2)</translation>
    </message>
    <message>
        <source>The record disks did not answer, nothing was stored</source>
        <translation>The record disks did not answer, nothing was stored</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message numerus="yes">
        <source>%1-%n(minutes)</source>
        <translation>
            <numerusform>%1-%n(minute)</numerusform>
            <numerusform>%1-%n(minutes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRemoteChannelCfgPanel</name>
    <message>
        <source>CofigureName</source>
        <translation>CofigureName</translation>
    </message>
    <message>
        <source>DeviceType</source>
        <translation>DeviceType</translation>
    </message>
    <message>
        <source>Protocal</source>
        <translation>Protocal</translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation>RemoteChannel</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Main Stream</translation>
    </message>
    <message>
        <source>Extern Stream</source>
        <translation>Extern Stream</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>UserName</translation>
    </message>
    <message>
        <source>PassWord</source>
        <translation>PassWord</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CRemoteChannelDlg</name>
    <message>
        <source>Remote Channel Config</source>
        <translation>Remote Channel Config</translation>
    </message>
    <message>
        <source>CfgName</source>
        <translation>CfgName</translation>
    </message>
    <message>
        <source>DevType</source>
        <translation>DevType</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation>RemoteChannel</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>IPAddress</translation>
    </message>
    <message>
        <source>NetConfig</source>
        <translation>NetConfig</translation>
    </message>
    <message>
        <source>PortNum</source>
        <translation>PortNum</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>UserName</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Device Name</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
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
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>HVR</source>
        <translation>HVR</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>MainStream</source>
        <translation>MainStream</translation>
    </message>
    <message>
        <source>ExtStream</source>
        <translation>ExtStream</translation>
    </message>
    <message>
        <source>SeriesID</source>
        <translation>SeriesID</translation>
    </message>
    <message>
        <source>MACAddress</source>
        <translation>MACAddress</translation>
    </message>
    <message>
        <source>Modify Device IP failed!</source>
        <translation>Modify Device IP failed!</translation>
    </message>
    <message>
        <source>Modify Device IP Success!</source>
        <translation>Modify Device IP Success!</translation>
    </message>
</context>
<context>
    <name>CRemoteNetSetDlg</name>
    <message>
        <source>Net Set</source>
        <translation>Net Set</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>IPAddress</translation>
    </message>
    <message>
        <source>NetMask</source>
        <translation>NetMask</translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation>DefaultGateWay</translation>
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
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CResumeDefaultConfig</name>
    <message>
        <source>General Config</source>
        <translation>General Config</translation>
    </message>
    <message>
        <source>Encode Config</source>
        <translation>Encode Config</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>Record Config</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>Alarm Config</translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation>Network Config</translation>
    </message>
    <message>
        <source>Network Service</source>
        <translation>Network Service</translation>
    </message>
    <message>
        <source>Display Config</source>
        <translation>Display Config</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>User Manager</translation>
    </message>
    <message>
        <source>Common Config</source>
        <translation>Common Config</translation>
    </message>
    <message>
        <source>Camera Parameter</source>
        <translation>Camera Parameter</translation>
    </message>
    <message>
        <source>CResumeDefaultConfig</source>
        <translation>CResumeDefaultConfig</translation>
    </message>
    <message>
        <source>Please select the items you want to restore default!</source>
        <translation>Please select the items you want to restore default!</translation>
    </message>
    <message>
        <source>All Default</source>
        <translation>All Default</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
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
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Restore the chosen settings to their defaults?</source>
        <translation>Restore the chosen settings to their defaults?</translation>
    </message>
</context>
<context>
    <name>CShowDimenCode</name>
    <message>
        <source>Device Name</source>
        <translation>Device Name</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>DimenCode</source>
        <translation>DimenCode</translation>
    </message>
</context>
<context>
    <name>CSnapConfig</name>
    <message>
        <source>Pre Snap</source>
        <translation>Pre Snap</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>begin time bigger than or equal to the end time</source>
        <translation>begin time bigger than or equal to the end time</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>All days</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Detect</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>TimeSection%1</source>
        <translation>TimeSection%1</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
    <name>CSysBaseConfig</name>
    <message>
        <source>SimpChinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>TradChinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Portugues(Br)</source>
        <translation>Português (Brasil)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Log Saved Time</source>
        <translation>Log Saved Time</translation>
    </message>
    <message>
        <source>30days</source>
        <translation>30days</translation>
    </message>
    <message>
        <source>60days</source>
        <translation>60days</translation>
    </message>
    <message>
        <source>90days</source>
        <translation>90days</translation>
    </message>
    <message>
        <source>Alarm infomation number</source>
        <translation>Alarm infomation number</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Fluency Level</source>
        <translation>Fluency Level</translation>
    </message>
    <message>
        <source>Most Fluency</source>
        <translation>Most Fluency</translation>
    </message>
    <message>
        <source>More Fluency</source>
        <translation>More Fluency</translation>
    </message>
    <message>
        <source>Fluency</source>
        <translation>Fluency</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Real Time</translation>
    </message>
    <message>
        <source>More Real Time</source>
        <translation>More Real Time</translation>
    </message>
    <message>
        <source>Most Real Time</source>
        <translation>Most Real Time</translation>
    </message>
    <message>
        <source>Auto capture</source>
        <translation>Auto capture</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Auto login</translation>
    </message>
    <message>
        <source>Remember login password</source>
        <translation>Remember login password</translation>
    </message>
    <message>
        <source>Auto start application</source>
        <translation>Auto start application</translation>
    </message>
    <message>
        <source>Auto Switching between Sub Stream and Main Stream</source>
        <translation>Auto Switching between Sub Stream and Main Stream</translation>
    </message>
    <message>
        <source>Resume the last preview status</source>
        <translation>Resume the last preview status</translation>
    </message>
    <message>
        <source>Auto Synchronised the System Time</source>
        <translation>Auto Synchronised the System Time</translation>
    </message>
    <message>
        <source>Show Start Up Wizard</source>
        <translation>Show Start Up Wizard</translation>
    </message>
    <message>
        <source>Show Wizard</source>
        <translation>Show Wizard</translation>
    </message>
    <message>
        <source>Picture Path</source>
        <translation>Picture Path</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Download Path</source>
        <translation>Download Path</translation>
    </message>
    <message>
        <source>Plate Picture Path</source>
        <translation>Plate Picture Path</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
    <message>
        <source>Download path is too long, please reset the download path</source>
        <translation>Download path is too long, please reset the download path</translation>
    </message>
    <message>
        <source>Plate path is too long, please reset the plate path</source>
        <translation>Plate path is too long, please reset the plate path</translation>
    </message>
    <message>
        <source>Auto capture time interval must be more than 30 seconds</source>
        <translation>Auto capture time interval must be more than 30 seconds</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Success!</translation>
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
    <message numerus="yes">
        <source>second(s)</source>
        <translation>
            <numerusform>second</numerusform>
            <numerusform>seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CSystemConfig</name>
    <message>
        <source>TimeZone</source>
        <translation>TimeZone</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>System Time</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>DST</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Date Format</translation>
    </message>
    <message>
        <source>Date Separator</source>
        <translation>Date Separator</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Time Format</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Operation When Disk Full</source>
        <translation>Operation When Disk Full</translation>
    </message>
    <message>
        <source>Video Standard</source>
        <translation>Video Standard</translation>
    </message>
    <message>
        <source>Standby Time</source>
        <translation>Standby Time</translation>
    </message>
    <message numerus="yes">
        <source>Minutes</source>
        <translation>
            <numerusform>Minute</numerusform>
            <numerusform>Minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>YYMMDD</source>
        <translation>YYMMDD</translation>
    </message>
    <message>
        <source>MMDDYY</source>
        <translation>MMDDYY</translation>
    </message>
    <message>
        <source>DDMMYY</source>
        <translation>DDMMYY</translation>
    </message>
    <message>
        <source>24H</source>
        <translation>24H</translation>
    </message>
    <message>
        <source>12H</source>
        <translation>12H</translation>
    </message>
    <message>
        <source>StopRecord</source>
        <translation>StopRecord</translation>
    </message>
    <message>
        <source>OverWrite</source>
        <translation>OverWrite</translation>
    </message>
    <message>
        <source>[UTC-12:00]</source>
        <translation>[UTC-12:00]</translation>
    </message>
    <message>
        <source>[UTC-11:00]</source>
        <translation>[UTC-11:00]</translation>
    </message>
    <message>
        <source>[UTC-10:00]</source>
        <translation>[UTC-10:00]</translation>
    </message>
    <message>
        <source>[UTC-09:00]</source>
        <translation>[UTC-09:00]</translation>
    </message>
    <message>
        <source>[UTC-08:00]</source>
        <translation>[UTC-08:00]</translation>
    </message>
    <message>
        <source>[UTC-07:00]</source>
        <translation>[UTC-07:00]</translation>
    </message>
    <message>
        <source>[UTC-06:00]</source>
        <translation>[UTC-06:00]</translation>
    </message>
    <message>
        <source>[UTC-05:00]</source>
        <translation>[UTC-05:00]</translation>
    </message>
    <message>
        <source>[UTC-04:00]</source>
        <translation>[UTC-04:00]</translation>
    </message>
    <message>
        <source>[UTC-03:30]</source>
        <translation>[UTC-03:30]</translation>
    </message>
    <message>
        <source>[UTC-03:00]</source>
        <translation>[UTC-03:00]</translation>
    </message>
    <message>
        <source>[UTC-02:00]</source>
        <translation>[UTC-02:00]</translation>
    </message>
    <message>
        <source>[UTC-01:00]</source>
        <translation>[UTC-01:00]</translation>
    </message>
    <message>
        <source>[UTC+00:00]</source>
        <translation>[UTC+00:00]</translation>
    </message>
    <message>
        <source>[UTC+01:00]</source>
        <translation>[UTC+01:00]</translation>
    </message>
    <message>
        <source>[UTC+02:00]</source>
        <translation>[UTC+02:00]</translation>
    </message>
    <message>
        <source>[UTC+03:00]</source>
        <translation>[UTC+03:00]</translation>
    </message>
    <message>
        <source>[UTC+03:30]</source>
        <translation>[UTC+03:30]</translation>
    </message>
    <message>
        <source>[UTC+04:00]</source>
        <translation>[UTC+04:00]</translation>
    </message>
    <message>
        <source>[UTC+04:30]</source>
        <translation>[UTC+04:30]</translation>
    </message>
    <message>
        <source>[UTC+05:00]</source>
        <translation>[UTC+05:00]</translation>
    </message>
    <message>
        <source>[UTC+05:30]</source>
        <translation>[UTC+05:30]</translation>
    </message>
    <message>
        <source>[UTC+05:45]</source>
        <translation>[UTC+05:45]</translation>
    </message>
    <message>
        <source>[UTC+06:00]</source>
        <translation>[UTC+06:00]</translation>
    </message>
    <message>
        <source>[UTC+06:30]</source>
        <translation>[UTC+06:30]</translation>
    </message>
    <message>
        <source>[UTC+07:00]</source>
        <translation>[UTC+07:00]</translation>
    </message>
    <message>
        <source>[UTC+08:00]</source>
        <translation>[UTC+08:00]</translation>
    </message>
    <message>
        <source>[UTC+09:00]</source>
        <translation>[UTC+09:00]</translation>
    </message>
    <message>
        <source>[UTC+09:30]</source>
        <translation>[UTC+09:30]</translation>
    </message>
    <message>
        <source>[UTC+10:00]</source>
        <translation>[UTC+10:00]</translation>
    </message>
    <message>
        <source>[UTC+11:00]</source>
        <translation>[UTC+11:00]</translation>
    </message>
    <message>
        <source>[UTC+12:00]</source>
        <translation>[UTC+12:00]</translation>
    </message>
    <message>
        <source>[UTC+13:00]</source>
        <translation>[UTC+13:00]</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>SimpChinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>TradChinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turkey</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Poland</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Romanian</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hungarian</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnish</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonian</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>Farsi</translation>
    </message>
    <message>
        <source>Dansk</source>
        <translation>Dansk</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamese</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainian</translation>
    </message>
    <message>
        <source>Brazilian</source>
        <translation>Brazilian</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrew</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesian</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Swedish</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Czech</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgarian</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovakia</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CSystemConfigWidget</name>
    <message>
        <source>Basic Config</source>
        <translation>Basic Config</translation>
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
    <name>CSystemVersion</name>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Device Name</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Cloud ID</source>
        <translation>Cloud ID</translation>
    </message>
    <message>
        <source>Build Time</source>
        <translation>Build Time</translation>
    </message>
    <message>
        <source>Run Status</source>
        <translation>Run Status</translation>
    </message>
    <message>
        <source>Record Channels</source>
        <translation>Record Channels</translation>
    </message>
    <message>
        <source>Alarm In Channels</source>
        <translation>Alarm In Channels</translation>
    </message>
    <message>
        <source>Alarm Out Channels</source>
        <translation>Alarm Out Channels</translation>
    </message>
    <message>
        <source>Nat Status</source>
        <translation>Nat Status</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Hardware Version</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Detecting DNS</source>
        <translation>Detecting DNS</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
</context>
<context>
    <name>CThessorDeviceSetWidget</name>
    <message>
        <source>Device is not existing.</source>
        <translation>Device is not existing.</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Do you want to add all channel of this device?</source>
        <translation>Do you want to add all channel of this device?</translation>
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
    <name>CThessorDiskSetWidget</name>
    <message>
        <source>Overwrite</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Disk Reserve Space:</source>
        <translation>Disk Reserve Space:</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>File Packet Time:</source>
        <translation>File Packet Time:</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Alarm Record Time</source>
        <translation>Alarm Record Time</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Disk No.</source>
        <translation>Disk No.</translation>
    </message>
    <message>
        <source>Total Capacity(GB)</source>
        <translation>Total Capacity(GB)</translation>
    </message>
    <message>
        <source>Used Capacity(GB)</source>
        <translation>Used Capacity(GB)</translation>
    </message>
    <message>
        <source>Remaining Capacity(GB)</source>
        <translation>Remaining Capacity(GB)</translation>
    </message>
    <message>
        <source>Remaining Percentage(%)</source>
        <translation>Remaining Percentage(%)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>The space is more than every disk space!Sure to Save?</source>
        <translation>The space is more than every disk space!Sure to Save?</translation>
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
        <source>Record Folder</source>
        <translation>Record Folder</translation>
    </message>
    <message>
        <source>The disks did not answer; the stored record disks are kept</source>
        <translation>The disks did not answer; the stored record disks are kept</translation>
    </message>
    <message>
        <source>Looking for the record disks...</source>
        <translation>Looking for the record disks...</translation>
    </message>
    <message>
        <source>No disk can be recorded on</source>
        <translation>No disk can be recorded on</translation>
    </message>
    <message>
        <source>The packet time must be more than 10 and less than 60 minutes</source>
        <translation>The packet time must be more than 10 and less than 60 minutes</translation>
    </message>
    <message>
        <source>The alarm record delay time must be more than 10 and less than 120 seconds</source>
        <translation>The alarm record delay time must be more than 10 and less than 120 seconds</translation>
    </message>
</context>
<context>
    <name>CThessorPeriodWidget</name>
    <message>
        <source>Record Plan Time</source>
        <translation>Record Plan Time</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Period%1</source>
        <translation>Period%1</translation>
    </message>
    <message>
        <source>Week Day</source>
        <translation>Week Day</translation>
    </message>
    <message>
        <source>All Week</source>
        <translation>All Week</translation>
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
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
</context>
<context>
    <name>CThessorTimeSetWidget</name>
    <message>
        <source>Record Channel</source>
        <translation>Record Channel</translation>
    </message>
    <message>
        <source>Week Plan</source>
        <translation>Week Plan</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Time config has changed!</source>
        <translation>Time config has changed!</translation>
    </message>
    <message>
        <source>Whether to save?</source>
        <translation>Whether to save?</translation>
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
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Save Success</source>
        <translation>Save Success</translation>
    </message>
    <message>
        <source>Default Success</source>
        <translation>Default Success</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
</context>
<context>
    <name>CThessorVersionWidget</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Thessor</source>
        <translation>Thessor</translation>
    </message>
    <message>
        <source>Max Support Channels</source>
        <translation>Max Support Channels</translation>
    </message>
    <message>
        <source>36</source>
        <translation>36</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>CThessorWidget</name>
    <message>
        <source>Device Set</source>
        <translation>Device Set</translation>
    </message>
    <message>
        <source>Disk Set</source>
        <translation>Disk Set</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>Time Set</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Record Plan</source>
        <translation>Record Plan</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>is not started</source>
        <translation>is not started</translation>
    </message>
    <message>
        <source>start</source>
        <translation>start</translation>
    </message>
    <message>
        <source>logging in</source>
        <translation>logging in</translation>
    </message>
    <message>
        <source>login failed</source>
        <translation>login failed</translation>
    </message>
    <message>
        <source>is running</source>
        <translation>is running</translation>
    </message>
    <message>
        <source>no power</source>
        <translation>no power</translation>
    </message>
    <message>
        <source>is stopping</source>
        <translation>is stopping</translation>
    </message>
    <message>
        <source>has stopped</source>
        <translation>has stopped</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>Run status</translation>
    </message>
    <message>
        <source>is starting</source>
        <translation>is starting</translation>
    </message>
    <message>
        <source>is recording</source>
        <translation>is recording</translation>
    </message>
    <message>
        <source>Record function</source>
        <translation>Record function</translation>
    </message>
</context>
<context>
    <name>CTimePanel</name>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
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
    <name>CToolManagerConfig</name>
    <message>
        <source>Resume Default</source>
        <translation>Resume Default</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>User Manager</translation>
    </message>
    <message>
        <source>Other Function</source>
        <translation>Other Function</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CTourConfigWidget</name>
    <message>
        <source>Config Tour List</source>
        <translation>Config Tour List</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>please stop tour first</source>
        <translation>please stop tour first</translation>
    </message>
</context>
<context>
    <name>CTourNodeWidget</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Stay</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
</context>
<context>
    <name>CTourProjectConfig</name>
    <message>
        <source>Tour Config</source>
        <translation>Tour Config</translation>
    </message>
    <message>
        <source>Save And Continue</source>
        <translation>Save And Continue</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>StayTime:</source>
        <translation>StayTime:</translation>
    </message>
    <message>
        <source>(Seconds)</source>
        <translation>(Seconds)</translation>
    </message>
    <message>
        <source>Unbinding Channel</source>
        <translation>Unbinding Channel</translation>
    </message>
    <message>
        <source>Channel has been binded!</source>
        <translation>Channel has been binded!</translation>
    </message>
    <message>
        <source>Max Window Num is</source>
        <translation>Max Window Num is</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Sub Stream</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Main Stream</translation>
    </message>
    <message>
        <source>Bind at least one camera !</source>
        <translation>Bind at least one camera !</translation>
    </message>
    <message>
        <source>stay time max more than</source>
        <translation>stay time max more than</translation>
    </message>
    <message>
        <source>Tour name already exist !</source>
        <translation>Tour name already exist !</translation>
    </message>
    <message>
        <source>name can&apos;t contains American single quotes!</source>
        <translation>name can&apos;t contains American single quotes!</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTourViewWidget</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CUserAuthorityWidget</name>
    <message>
        <source>User Rights</source>
        <translation>User Rights</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Authority</translation>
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
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>DeviceConfig</source>
        <translation>DeviceConfig</translation>
    </message>
    <message>
        <source>DeviceManger</source>
        <translation>DeviceManger</translation>
    </message>
    <message>
        <source>ClientLog</source>
        <translation>ClientLog</translation>
    </message>
    <message>
        <source>AlarmConfig</source>
        <translation>AlarmConfig</translation>
    </message>
    <message>
        <source>Emap</source>
        <translation>Emap</translation>
    </message>
    <message>
        <source>ClientConfig</source>
        <translation>ClientConfig</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
</context>
<context>
    <name>CUserInfoWidget</name>
    <message>
        <source>Click to Setup the User Rights.</source>
        <translation>Click to Setup the User Rights.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>Confirm:</translation>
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
        <source>Input username please!</source>
        <translation>Input username please!</translation>
    </message>
    <message>
        <source>Two input password inconsistency!</source>
        <translation>Two input password inconsistency!</translation>
    </message>
    <message>
        <source>user name an not begin with &amp;</source>
        <translation>user name an not begin with &amp;</translation>
    </message>
    <message>
        <source>User name can not contain </source>
        <translation>User name can not contain </translation>
    </message>
    <message>
        <source>the user was exist</source>
        <translation>the user was exist</translation>
    </message>
    <message>
        <source>User edit error!</source>
        <translation>User edit error!</translation>
    </message>
</context>
<context>
    <name>CUserListWidget</name>
    <message>
        <source>User List</source>
        <translation>User List</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>CUserManagerAddGroup</name>
    <message>
        <source>GroupName</source>
        <translation>GroupName</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>SelectAll</translation>
    </message>
    <message>
        <source>Group name can not contain .[ ] %\ can not begin with &amp;, also can not be empty</source>
        <translation>Group name can not contain .[ ] %\ can not begin with &amp;, also can not be empty</translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation>Empty Authority</translation>
    </message>
    <message>
        <source>Add Group Success!</source>
        <translation>Add Group Success!</translation>
    </message>
    <message>
        <source>Add Group Failed!</source>
        <translation>Add Group Failed!</translation>
    </message>
    <message>
        <source>Modify Group Success!</source>
        <translation>Modify Group Success!</translation>
    </message>
    <message>
        <source>Modify Group Failed!</source>
        <translation>Modify Group Failed!</translation>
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
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Authority</translation>
    </message>
</context>
<context>
    <name>CUserManagerAddUser</name>
    <message>
        <source>UserName</source>
        <translation>UserName</translation>
    </message>
    <message>
        <source>Sharable</source>
        <translation>Sharable</translation>
    </message>
    <message>
        <source>User Password</source>
        <translation>User Password</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Confirm Password</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>SelectAll</translation>
    </message>
    <message>
        <source>User name can not contain .[ ] %\ can not begin with &amp;, also can not be empty</source>
        <translation>User name can not contain .[ ] %\ can not begin with &amp;, also can not be empty</translation>
    </message>
    <message>
        <source>The Password is not the same with the Confirm Password !</source>
        <translation>The Password is not the same with the Confirm Password !</translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation>Empty Authority</translation>
    </message>
    <message>
        <source>Add User Success!</source>
        <translation>Add User Success!</translation>
    </message>
    <message>
        <source>Add User Failed!</source>
        <translation>Add User Failed!</translation>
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
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Authority</translation>
    </message>
</context>
<context>
    <name>CUserManagerConfig</name>
    <message>
        <source>Modify User</source>
        <translation>Modify User</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Modify Group</translation>
    </message>
    <message>
        <source>Modify Password</source>
        <translation>Modify Password</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Add User</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Add Group</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Delete User</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Delete Group</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Delete User Success!</source>
        <translation>Delete User Success!</translation>
    </message>
    <message>
        <source>Delete User Failed!</source>
        <translation>Delete User Failed!</translation>
    </message>
    <message>
        <source>The number of users isn&apos;t more than 60 !</source>
        <translation>The number of users isn&apos;t more than 60 !</translation>
    </message>
    <message>
        <source>Add User Dlg</source>
        <translation>Add User Dlg</translation>
    </message>
    <message>
        <source>The number of groups isn&apos;t more than 50 !</source>
        <translation>The number of groups isn&apos;t more than 50 !</translation>
    </message>
    <message>
        <source>Add Group Dlg</source>
        <translation>Add Group Dlg</translation>
    </message>
    <message>
        <source>Modify User Dlg</source>
        <translation>Modify User Dlg</translation>
    </message>
    <message>
        <source>Modify Group Dlg</source>
        <translation>Modify Group Dlg</translation>
    </message>
    <message>
        <source>Modify Password Dlg</source>
        <translation>Modify Password Dlg</translation>
    </message>
    <message>
        <source>Delete Group Dlg</source>
        <translation>Delete Group Dlg</translation>
    </message>
    <message>
        <source>Please Select One User!</source>
        <translation>Please Select One User!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Are you sure to delete this User?</source>
        <translation>Are you sure to delete this User?</translation>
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
        <source>Unknown Error!</source>
        <translation>Unknown Error!</translation>
    </message>
    <message>
        <source>The User is Existing!</source>
        <translation>The User is Existing!</translation>
    </message>
    <message>
        <source>This Group is Existing!</source>
        <translation>This Group is Existing!</translation>
    </message>
    <message>
        <source>The User is not Existing!</source>
        <translation>The User is not Existing!</translation>
    </message>
    <message>
        <source>The Password is Error!</source>
        <translation>The Password is Error!</translation>
    </message>
    <message>
        <source>The User is Reserved!</source>
        <translation>The User is Reserved!</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>AlarmConfig</source>
        <translation>AlarmConfig</translation>
    </message>
    <message>
        <source>AlarmIO</source>
        <translation>AlarmIO</translation>
    </message>
    <message>
        <source>AutoMaintain</source>
        <translation>AutoMaintain</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>ChannelTitle</source>
        <translation>ChannelTitle</translation>
    </message>
    <message>
        <source>CommConfig</source>
        <translation>CommConfig</translation>
    </message>
    <message>
        <source>CtrlPanel</source>
        <translation>CtrlPanel</translation>
    </message>
    <message>
        <source>DefaultConfig</source>
        <translation>DefaultConfig</translation>
    </message>
    <message>
        <source>DelLog</source>
        <translation>DelLog</translation>
    </message>
    <message>
        <source>EncodeConfig</source>
        <translation>EncodeConfig</translation>
    </message>
    <message>
        <source>GeneralConfig</source>
        <translation>GeneralConfig</translation>
    </message>
    <message>
        <source>ModifyLanguage</source>
        <translation>ModifyLanguage</translation>
    </message>
    <message>
        <source>ModifyVideoMode</source>
        <translation>ModifyVideoMode</translation>
    </message>
    <message>
        <source>Monitor_01</source>
        <translation>Monitor_01</translation>
    </message>
    <message>
        <source>Monitor_02</source>
        <translation>Monitor_02</translation>
    </message>
    <message>
        <source>Monitor_03</source>
        <translation>Monitor_03</translation>
    </message>
    <message>
        <source>Monitor_04</source>
        <translation>Monitor_04</translation>
    </message>
    <message>
        <source>Monitor_05</source>
        <translation>Monitor_05</translation>
    </message>
    <message>
        <source>Monitor_06</source>
        <translation>Monitor_06</translation>
    </message>
    <message>
        <source>Monitor_07</source>
        <translation>Monitor_07</translation>
    </message>
    <message>
        <source>Monitor_08</source>
        <translation>Monitor_08</translation>
    </message>
    <message>
        <source>Monitor_09</source>
        <translation>Monitor_09</translation>
    </message>
    <message>
        <source>Monitor_10</source>
        <translation>Monitor_10</translation>
    </message>
    <message>
        <source>Monitor_11</source>
        <translation>Monitor_11</translation>
    </message>
    <message>
        <source>Monitor_12</source>
        <translation>Monitor_12</translation>
    </message>
    <message>
        <source>Monitor_13</source>
        <translation>Monitor_13</translation>
    </message>
    <message>
        <source>Monitor_14</source>
        <translation>Monitor_14</translation>
    </message>
    <message>
        <source>Monitor_15</source>
        <translation>Monitor_15</translation>
    </message>
    <message>
        <source>Monitor_16</source>
        <translation>Monitor_16</translation>
    </message>
    <message>
        <source>Monitor_17</source>
        <translation>Monitor_17</translation>
    </message>
    <message>
        <source>Monitor_18</source>
        <translation>Monitor_18</translation>
    </message>
    <message>
        <source>Monitor_19</source>
        <translation>Monitor_19</translation>
    </message>
    <message>
        <source>Monitor_20</source>
        <translation>Monitor_20</translation>
    </message>
    <message>
        <source>Monitor_21</source>
        <translation>Monitor_21</translation>
    </message>
    <message>
        <source>Monitor_22</source>
        <translation>Monitor_22</translation>
    </message>
    <message>
        <source>Monitor_23</source>
        <translation>Monitor_23</translation>
    </message>
    <message>
        <source>Monitor_24</source>
        <translation>Monitor_24</translation>
    </message>
    <message>
        <source>Monitor_25</source>
        <translation>Monitor_25</translation>
    </message>
    <message>
        <source>Monitor_26</source>
        <translation>Monitor_26</translation>
    </message>
    <message>
        <source>Monitor_27</source>
        <translation>Monitor_27</translation>
    </message>
    <message>
        <source>Monitor_28</source>
        <translation>Monitor_28</translation>
    </message>
    <message>
        <source>Monitor_29</source>
        <translation>Monitor_29</translation>
    </message>
    <message>
        <source>Monitor_30</source>
        <translation>Monitor_30</translation>
    </message>
    <message>
        <source>Monitor_31</source>
        <translation>Monitor_31</translation>
    </message>
    <message>
        <source>Monitor_32</source>
        <translation>Monitor_32</translation>
    </message>
    <message>
        <source>NetConfig</source>
        <translation>NetConfig</translation>
    </message>
    <message>
        <source>OutputConfig</source>
        <translation>OutputConfig</translation>
    </message>
    <message>
        <source>PTZControl</source>
        <translation>PTZControl</translation>
    </message>
    <message>
        <source>PtzConfig</source>
        <translation>PtzConfig</translation>
    </message>
    <message>
        <source>QueryLog</source>
        <translation>QueryLog</translation>
    </message>
    <message>
        <source>TourConfig</source>
        <translation>TourConfig</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>RecordConfig</source>
        <translation>RecordConfig</translation>
    </message>
    <message>
        <source>Replay_01</source>
        <translation>Replay_01</translation>
    </message>
    <message>
        <source>Replay_02</source>
        <translation>Replay_02</translation>
    </message>
    <message>
        <source>Replay_03</source>
        <translation>Replay_03</translation>
    </message>
    <message>
        <source>Replay_04</source>
        <translation>Replay_04</translation>
    </message>
    <message>
        <source>Replay_05</source>
        <translation>Replay_05</translation>
    </message>
    <message>
        <source>Replay_06</source>
        <translation>Replay_06</translation>
    </message>
    <message>
        <source>Replay_07</source>
        <translation>Replay_07</translation>
    </message>
    <message>
        <source>Replay_08</source>
        <translation>Replay_08</translation>
    </message>
    <message>
        <source>Replay_09</source>
        <translation>Replay_09</translation>
    </message>
    <message>
        <source>Replay_10</source>
        <translation>Replay_10</translation>
    </message>
    <message>
        <source>Replay_11</source>
        <translation>Replay_11</translation>
    </message>
    <message>
        <source>Replay_12</source>
        <translation>Replay_12</translation>
    </message>
    <message>
        <source>Replay_13</source>
        <translation>Replay_13</translation>
    </message>
    <message>
        <source>Replay_14</source>
        <translation>Replay_14</translation>
    </message>
    <message>
        <source>Replay_15</source>
        <translation>Replay_15</translation>
    </message>
    <message>
        <source>Replay_16</source>
        <translation>Replay_16</translation>
    </message>
    <message>
        <source>Replay_17</source>
        <translation>Replay_17</translation>
    </message>
    <message>
        <source>Replay_18</source>
        <translation>Replay_18</translation>
    </message>
    <message>
        <source>Replay_19</source>
        <translation>Replay_19</translation>
    </message>
    <message>
        <source>Replay_20</source>
        <translation>Replay_20</translation>
    </message>
    <message>
        <source>Replay_21</source>
        <translation>Replay_21</translation>
    </message>
    <message>
        <source>Replay_22</source>
        <translation>Replay_22</translation>
    </message>
    <message>
        <source>Replay_23</source>
        <translation>Replay_23</translation>
    </message>
    <message>
        <source>Replay_24</source>
        <translation>Replay_24</translation>
    </message>
    <message>
        <source>Replay_25</source>
        <translation>Replay_25</translation>
    </message>
    <message>
        <source>Replay_26</source>
        <translation>Replay_26</translation>
    </message>
    <message>
        <source>Replay_27</source>
        <translation>Replay_27</translation>
    </message>
    <message>
        <source>Replay_28</source>
        <translation>Replay_28</translation>
    </message>
    <message>
        <source>Replay_29</source>
        <translation>Replay_29</translation>
    </message>
    <message>
        <source>Replay_30</source>
        <translation>Replay_30</translation>
    </message>
    <message>
        <source>Replay_31</source>
        <translation>Replay_31</translation>
    </message>
    <message>
        <source>Replay_32</source>
        <translation>Replay_32</translation>
    </message>
    <message>
        <source>ShutDown</source>
        <translation>ShutDown</translation>
    </message>
    <message>
        <source>StorageManager</source>
        <translation>StorageManager</translation>
    </message>
    <message>
        <source>SysInfo</source>
        <translation>SysInfo</translation>
    </message>
    <message>
        <source>SysUpgrade</source>
        <translation>SysUpgrade</translation>
    </message>
    <message>
        <source>Talk_01</source>
        <translation>Talk_01</translation>
    </message>
    <message>
        <source>VideoConfig</source>
        <translation>VideoConfig</translation>
    </message>
    <message>
        <source>IPCCamera</source>
        <translation>IPCCamera</translation>
    </message>
    <message>
        <source>DigitalManager</source>
        <translation>DigitalManager</translation>
    </message>
    <message>
        <source>ColorConfig</source>
        <translation>ColorConfig</translation>
    </message>
    <message>
        <source>TVadjustConfig</source>
        <translation>TVadjustConfig</translation>
    </message>
    <message>
        <source>AlarmOutConfig</source>
        <translation>AlarmOutConfig</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>ImExport</source>
        <translation>ImExport</translation>
    </message>
</context>
<context>
    <name>CUserManagerDeleteGroup</name>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>GroupName</source>
        <translation>GroupName</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Delete Group Success!</source>
        <translation>Delete Group Success!</translation>
    </message>
    <message>
        <source>It exists Users in this Group!</source>
        <translation>It exists Users in this Group!</translation>
    </message>
    <message>
        <source>This Group is not existing!</source>
        <translation>This Group is not existing!</translation>
    </message>
    <message>
        <source>Delete Group Failed!</source>
        <translation>Delete Group Failed!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CUserManagerModifyGroup</name>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Authority</translation>
    </message>
</context>
<context>
    <name>CUserManagerModifyPassword</name>
    <message>
        <source>UserName</source>
        <translation>UserName</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>Old Password</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>New Password</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Confirm Password</translation>
    </message>
    <message>
        <source>The New Password is not the same with the Confirm Password !</source>
        <translation>The New Password is not the same with the Confirm Password !</translation>
    </message>
    <message>
        <source>Modify Password Success!</source>
        <translation>Modify Password Success!</translation>
    </message>
    <message>
        <source>Modify Password Failed!</source>
        <translation>Modify Password Failed!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CUserManagerModifyUser</name>
    <message>
        <source>UserName</source>
        <translation>UserName</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Sharable</source>
        <translation>Sharable</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>SelectAll</translation>
    </message>
    <message>
        <source>User name can not contain .[ ] %\ can not begin with &amp;, also can not be empty</source>
        <translation>User name can not contain .[ ] %\ can not begin with &amp;, also can not be empty</translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation>Empty Authority</translation>
    </message>
    <message>
        <source>Modify User Success!</source>
        <translation>Modify User Success!</translation>
    </message>
    <message>
        <source>Modify User Failed!</source>
        <translation>Modify User Failed!</translation>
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
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Authority</translation>
    </message>
</context>
<context>
    <name>CVDBlindDetect</name>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>AlarmOut</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>PTZ Activation</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Show Message</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Send Email</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Write Log</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Phone Report</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Lowest</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Higher</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Very High</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Highest</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
</context>
<context>
    <name>CVDMotionDetect</name>
    <message>
        <source>Lowest</source>
        <translation>Lowest</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Higher</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Very High</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Highest</translation>
    </message>
    <message>
        <source>HumanoidDetect</source>
        <translation>HumanoidDetect</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>AlarmOut</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>PTZ Activation</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Phone Report</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Send Email</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Show Message</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Write Log</translation>
    </message>
</context>
<context>
    <name>CVDVideoLoss</name>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>AlarmOut</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>PTZ Activation</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Phone Report</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Send Email</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Show Message</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Write Log</translation>
    </message>
</context>
<context>
    <name>CVRToolWidget</name>
    <message>
        <source>Ball</source>
        <translation>Ball</translation>
    </message>
    <message>
        <source>Ball_Hat</source>
        <translation>Ball_Hat</translation>
    </message>
    <message>
        <source>Ball_Bowl</source>
        <translation>Ball_Bowl</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Cylinders</source>
        <translation>Cylinders</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Rectangle_2R</source>
        <translation>Rectangle_2R</translation>
    </message>
    <message>
        <source>Grid_4R</source>
        <translation>Grid_4R</translation>
    </message>
    <message>
        <source>Grid_1O_5R</source>
        <translation>Grid_1O_5R</translation>
    </message>
    <message>
        <source>Grid_1L_2R</source>
        <translation>Grid_1L_2R</translation>
    </message>
    <message>
        <source>Grid_3R</source>
        <translation>Grid_3R</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Ceiling</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wall</translation>
    </message>
</context>
<context>
    <name>CVToolBtnPanel</name>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Maximize Window</source>
        <translation>Maximize Window</translation>
    </message>
    <message>
        <source>Save View</source>
        <translation>Save View</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>CVideoDetectConfig</name>
    <message>
        <source>Motion Detect</source>
        <translation>Motion Detect</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>Camera Masking</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Video Loss</translation>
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
    <name>CWeekScheduleGrid</name>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>All days</translation>
    </message>
</context>
<context>
    <name>CWexAreaSelect</name>
    <message>
        <source>Area Selection Setting</source>
        <translation>Area Selection Setting</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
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
        <source>UnSelect</source>
        <translation>UnSelect</translation>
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
    <name>PlaybackSearchDevice</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
</context>
<context>
    <name>PlaybackSearchLocal</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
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
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QSubWidget</name>
    <message>
        <source>VR Tools</source>
        <translation>VR Tools</translation>
    </message>
</context>
<context>
    <name>QTVWallScene</name>
    <message>
        <source>Not Edit Status!</source>
        <translation>Not Edit Status!</translation>
    </message>
</context>
<context>
    <name>RecordType</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>IOAlarm</source>
        <translation>IOAlarm</translation>
    </message>
    <message>
        <source>MotionAlarm</source>
        <translation>MotionAlarm</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>UserDataBackup</name>
    <message>
        <source>link</source>
        <translation>link</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>socket</source>
        <translation>socket</translation>
    </message>
    <message>
        <source>device node</source>
        <translation>device node</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>missing</translation>
    </message>
</context>
<context>
    <name>cLightControlDialog</name>
    <message>
        <source>Shut down</source>
        <translation>Shut down</translation>
    </message>
    <message>
        <source>Adjust the brightness</source>
        <translation>Adjust the brightness</translation>
    </message>
</context>
<context>
    <name>cuartconfig</name>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Data Bits</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stop Bits</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Ranging</source>
        <translation>Ranging</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>

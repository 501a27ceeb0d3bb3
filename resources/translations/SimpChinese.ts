<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AlarmLinkage</name>
    <message>
        <source>Preset</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Cruise</source>
        <translation>巡航</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>轨迹</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>The time of alarmout delay must be more than the 10!</source>
        <translation>报警输出延时必须大于10！</translation>
    </message>
    <message>
        <source>The time of alarmout delay must be less than the 3000!</source>
        <translation>报警输出延时必须小于3000！</translation>
    </message>
    <message>
        <source>The time of record delay must be more than the 10!</source>
        <translation>录像延时必须大于10！</translation>
    </message>
    <message>
        <source>The time of record delay must be less than the 300!</source>
        <translation>录像延时必须小于300！</translation>
    </message>
</context>
<context>
    <name>CAIFaceTipWidget</name>
    <message>
        <source>FaceTip</source>
        <translation>人脸提示</translation>
    </message>
    <message>
        <source>Face Tip</source>
        <translation>人脸提示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>年龄</translation>
    </message>
</context>
<context>
    <name>CALarmSetWidget</name>
    <message>
        <source>IO Alarm</source>
        <translation>IO报警</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>遮挡</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Video Analyze</source>
        <translation>视频分析</translation>
    </message>
</context>
<context>
    <name>CAboutDialog</name>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Release Date:</source>
        <translation>发布日期：</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>邮箱：</translation>
    </message>
    <message>
        <source>HomePage:</source>
        <translation>主页：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CAddGroupDlg</name>
    <message>
        <source>Add Group</source>
        <translation>添加分组</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Input group name please</source>
        <translation>请输入分组名称</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save and Continue</source>
        <translation>保存并继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Group name exist!</source>
        <translation>分组名称已存在！</translation>
    </message>
    <message>
        <source>Added Success!</source>
        <translation>添加成功！</translation>
    </message>
    <message>
        <source>Maximum character limit is</source>
        <translation>最大字符数为</translation>
    </message>
    <message>
        <source>Input group name!</source>
        <translation>请输入分组名称！</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>分组名称</translation>
    </message>
    <message>
        <source>Group name can&apos;t contains American single quotes!</source>
        <translation>分组名称不能包含英文单引号！</translation>
    </message>
</context>
<context>
    <name>CAddViewProjectDlg</name>
    <message>
        <source>Add View</source>
        <translation>添加视图</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Input view name please</source>
        <translation>请输入视图名称</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Input view name!</source>
        <translation>请输入视图名称！</translation>
    </message>
    <message>
        <source>View name</source>
        <translation>视图名称</translation>
    </message>
    <message>
        <source>Maximum character limit is</source>
        <translation>最大字符数为</translation>
    </message>
    <message>
        <source>View name can&apos;t contains American single quotes!</source>
        <translation>视图名称不能包含英文单引号！</translation>
    </message>
</context>
<context>
    <name>CAddedDeviceWatch</name>
    <message>
        <source>Nothing answers at %1: %2 cannot be reached. Check the address, the port and that the device is on.</source>
        <translation>%1 无应答：无法连接到 %2。请检查地址、端口以及设备是否已开机。</translation>
    </message>
    <message>
        <source>%1 at %2 cannot be connected: %3</source>
        <translation>无法连接 %1（%2）：%3</translation>
    </message>
</context>
<context>
    <name>CAiFaceRightInfoWidget</name>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
</context>
<context>
    <name>CAlarmConfigWidget</name>
    <message>
        <source>Global Config</source>
        <translation>全局配置</translation>
    </message>
</context>
<context>
    <name>CAlarmGlobalConfigWidget</name>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>IO Alarm</source>
        <translation>IO报警</translation>
    </message>
    <message>
        <source>Video Analyse</source>
        <translation>视频分析</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>磁盘满</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>磁盘错误</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Alarm occurs, start the video record</source>
        <translation>报警发生时开始录像</translation>
    </message>
    <message>
        <source>PreRecord:</source>
        <translation>预录：</translation>
    </message>
    <message>
        <source>AlarmAddress:</source>
        <translation>报警地址：</translation>
    </message>
    <message>
        <source>AlarmID:</source>
        <translation>报警ID：</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>选择声音文件</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>声音文件</translation>
    </message>
    <message numerus="yes">
        <source>second(s)</source>
        <translation>
            <numerusform>秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAlarmIOConfig</name>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CAlarmInfoWidget</name>
    <message>
        <source>Untreated</source>
        <translation>未处理</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Log Number</source>
        <translation>日志数量</translation>
    </message>
</context>
<context>
    <name>CAlarmInputConfig</name>
    <message>
        <source>CAlarmInputConfig</source>
        <translation>报警输入配置</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>AlarmType</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>云台联动</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>写日志</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>显示信息</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鸣器</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>MobileMsg</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>电话报告</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>彩信</translation>
    </message>
    <message>
        <source>Normal Close</source>
        <translation>常闭</translation>
    </message>
    <message>
        <source>Normal Open</source>
        <translation>常开</translation>
    </message>
    <message>
        <source>Local Alarm</source>
        <translation>本地报警</translation>
    </message>
    <message>
        <source>IPC Alarm</source>
        <translation>IPC报警</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkChannelSetWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>VideoNumSet</source>
        <translation>视频号设置</translation>
    </message>
    <message>
        <source>VideoNum:</source>
        <translation>视频号：</translation>
    </message>
    <message>
        <source>AlarmVideoNum:</source>
        <translation>报警视频号：</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkNodeWidget</name>
    <message>
        <source>Alarm Link Project</source>
        <translation>报警联动方案</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkWidget</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Alam Sound</source>
        <translation>报警声音</translation>
    </message>
    <message>
        <source>Sound Path</source>
        <translation>声音路径</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Auto Watch</source>
        <translation>自动值守</translation>
    </message>
    <message>
        <source>Ignored Time</source>
        <translation>忽略时间</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Alarm Port</source>
        <translation>报警端口</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>选择声音文件</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>声音文件</translation>
    </message>
</context>
<context>
    <name>CAlarmOutputConfig</name>
    <message>
        <source>CAlarmOutputConfig</source>
        <translation>报警输出配置</translation>
    </message>
    <message>
        <source>AlarmMode</source>
        <translation>报警模式</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CAlarmPeriod</name>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>CAlarmPeriod</source>
        <translation>报警时间段</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>begin time bigger than the end time</source>
        <translation>开始时间大于结束时间</translation>
    </message>
</context>
<context>
    <name>CAlarmPromptConfig</name>
    <message>
        <source>Camera Masking:</source>
        <translation>视频遮挡：</translation>
    </message>
    <message>
        <source>Camera Masking File</source>
        <translation>视频遮挡文件</translation>
    </message>
    <message>
        <source>Motion Detect:</source>
        <translation>移动侦测：</translation>
    </message>
    <message>
        <source>Motion Detect File</source>
        <translation>移动侦测文件</translation>
    </message>
    <message>
        <source>Video Loss:</source>
        <translation>视频丢失：</translation>
    </message>
    <message>
        <source>Video Loss File</source>
        <translation>视频丢失文件</translation>
    </message>
    <message>
        <source>Disk Full:</source>
        <translation>磁盘满：</translation>
    </message>
    <message>
        <source>Disk Full File</source>
        <translation>磁盘满文件</translation>
    </message>
    <message>
        <source>Disk Error:</source>
        <translation>磁盘错误：</translation>
    </message>
    <message>
        <source>Disk Error File</source>
        <translation>磁盘错误文件</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>外部报警：</translation>
    </message>
    <message>
        <source>External File</source>
        <translation>外部报警文件</translation>
    </message>
    <message>
        <source>Link video type:</source>
        <translation>联动视频类型：</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>打开视频</translation>
    </message>
    <message>
        <source>Loop Play</source>
        <translation>循环播放</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>试听</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
</context>
<context>
    <name>CAreaSelect</name>
    <message>
        <source>Area Selection Setting</source>
        <translation>区域选择设置</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>UnSelect</source>
        <translation>未选择</translation>
    </message>
</context>
<context>
    <name>CBackupWidget</name>
    <message>
        <source>Database Backup</source>
        <translation>数据库备份</translation>
    </message>
    <message>
        <source>Backup data path:</source>
        <translation>备份数据路径：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Recovery data path:</source>
        <translation>恢复数据路径：</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Record Backup</source>
        <translation>录像备份</translation>
    </message>
    <message>
        <source>H264 Record file:</source>
        <translation>H264录像文件：</translation>
    </message>
    <message>
        <source>Save avi File path:</source>
        <translation>AVI文件保存路径：</translation>
    </message>
    <message>
        <source>H264 to avi Convert</source>
        <translation>H264转AVI</translation>
    </message>
    <message>
        <source>path name can&apos;t contains American single quotes!</source>
        <translation>路径名不能包含英文单引号！</translation>
    </message>
    <message>
        <source>browse folder</source>
        <translation>浏览文件夹</translation>
    </message>
    <message>
        <source>Look up File</source>
        <translation>查找文件</translation>
    </message>
    <message>
        <source>H264 Record File</source>
        <translation>H264录像文件</translation>
    </message>
    <message>
        <source>please select file path</source>
        <translation>请选择文件路径</translation>
    </message>
    <message>
        <source>Backup data succeed</source>
        <translation>备份数据成功</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Recovery data need reboot the application, do you reboot application now?</source>
        <translation>恢复数据需要重启应用程序，现在重启吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>The recovery program could not be started</source>
        <translation>无法启动恢复程序</translation>
    </message>
    <message>
        <source>Please select record file format in h264</source>
        <translation>请选择H264格式的录像文件</translation>
    </message>
    <message>
        <source>Directory does not exist</source>
        <translation>目录不存在</translation>
    </message>
    <message>
        <source>Convert succeed</source>
        <translation>转换成功</translation>
    </message>
    <message>
        <source>Convert failed</source>
        <translation>转换失败</translation>
    </message>
    <message>
        <source>The backup folder must not be the user&apos;s data folder or lie inside it</source>
        <translation>备份文件夹不能是用户数据文件夹或位于其中</translation>
    </message>
    <message>
        <source>The backup folder must not be the program&apos;s folder or lie inside it</source>
        <translation>备份文件夹不能是程序文件夹，也不能位于其中</translation>
    </message>
    <message>
        <source>The folder already holds a backup. Do you want to replace it?</source>
        <translation>该文件夹中已有备份。要替换它吗？</translation>
    </message>
    <message>
        <source>Backup data succeed; these entries are no plain files and were left out: %1</source>
        <translation>备份数据成功；以下条目不是普通文件，已略过：%1</translation>
    </message>
    <message>
        <source>Backup data failed at %1; the backup folder holds what it held before</source>
        <translation>备份数据在 %1 处失败；备份文件夹保持原样</translation>
    </message>
    <message>
        <source>Another backup into this folder is under way; start this one when it has ended</source>
        <translation>另一个备份正在写入此文件夹；请在它结束后再开始本次备份</translation>
    </message>
    <message>
        <source>Backup data failed: a backup broken off earlier could not be finished at %1</source>
        <translation>备份数据失败：之前中断的备份无法在 %1 处完成</translation>
    </message>
    <message>
        <source>Backup data failed at %1: the disk is full; the backup folder holds what it held before</source>
        <translation>备份数据在 %1 处失败：磁盘已满；备份文件夹保持原样</translation>
    </message>
    <message>
        <source>; the folder&apos;s disk holds no private modes, so other accounts may read the backup</source>
        <translation>；该文件夹所在的磁盘不支持私有权限，其他账户可能读取此备份</translation>
    </message>
    <message>
        <source>; other accounts may write into the folder (it has no sticky bit) and move what a backup leaves there</source>
        <translation>；其他账户可以写入该文件夹（它没有粘滞位），并可移动备份留在其中的内容</translation>
    </message>
</context>
<context>
    <name>CBallastChannelSet</name>
    <message>
        <source>RemoteC</source>
        <translation>遥控</translation>
    </message>
    <message>
        <source>TimeC</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>+ TempC</source>
        <translation>+ 温控</translation>
    </message>
    <message>
        <source>+ illC</source>
        <translation>+ 光控</translation>
    </message>
</context>
<context>
    <name>CBallastChannelSetWidget</name>
    <message>
        <source>Control bus</source>
        <translation>控制总线</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Power gear:</source>
        <translation>功率档位：</translation>
    </message>
    <message>
        <source>Power status:</source>
        <translation>电源状态：</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>PowerAdj:</source>
        <translation>功率调节：</translation>
    </message>
    <message>
        <source>boot time:</source>
        <translation>开机时间：</translation>
    </message>
    <message>
        <source>Shutdown time:</source>
        <translation>关机时间：</translation>
    </message>
    <message>
        <source>temp control:</source>
        <translation>温度控制：</translation>
    </message>
    <message>
        <source>run status:</source>
        <translation>运行状态：</translation>
    </message>
    <message>
        <source>0 %</source>
        <translation>0 %</translation>
    </message>
    <message>
        <source>channelAbnormal</source>
        <translation>通道异常</translation>
    </message>
    <message>
        <source>channelNormal</source>
        <translation>通道正常</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>勒克斯</translation>
    </message>
    <message>
        <source>illumination control</source>
        <translation>照度控制</translation>
    </message>
    <message>
        <source>temp control</source>
        <translation>温度控制</translation>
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
        <translation>Brilvo 照明控制系统</translation>
    </message>
    <message>
        <source>temperature1:</source>
        <translation>温度1：</translation>
    </message>
    <message>
        <source>temperature2:</source>
        <translation>温度2：</translation>
    </message>
    <message>
        <source>humidity:</source>
        <translation>湿度：</translation>
    </message>
    <message>
        <source>Illumination1:</source>
        <translation>照度1：</translation>
    </message>
    <message>
        <source>Illumination2:</source>
        <translation>照度2：</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Device Disconnected</source>
        <translation>设备已断开</translation>
    </message>
    <message>
        <source>Get Fail</source>
        <translation>获取失败</translation>
    </message>
    <message>
        <source>Save Success !</source>
        <translation>保存成功！</translation>
    </message>
    <message>
        <source>Save Fail</source>
        <translation>保存失败</translation>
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
        <translation>勒克斯</translation>
    </message>
    <message>
        <source>485Normal</source>
        <translation>485正常</translation>
    </message>
    <message>
        <source>485Abnormal</source>
        <translation>485异常</translation>
    </message>
</context>
<context>
    <name>CBatchUpgradeWidget</name>
    <message>
        <source>Note:During the upgrade, do not modify the device, remove the device, or restart the device!</source>
        <translation>注意：升级期间请勿修改、删除或重启设备！</translation>
    </message>
    <message>
        <source>Upgrade File</source>
        <translation>升级文件</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Select All IPC</source>
        <translation>选择全部IPC</translation>
    </message>
    <message>
        <source>Select All DVR</source>
        <translation>选择全部DVR</translation>
    </message>
    <message>
        <source>Select All NVR</source>
        <translation>选择全部NVR</translation>
    </message>
    <message>
        <source>(The default selection, online devices)</source>
        <translation>（默认选择在线设备）</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>The upgrade file path is too long!</source>
        <translation>升级文件路径太长！</translation>
    </message>
    <message>
        <source>Please select one upgrade file</source>
        <translation>请选择一个升级文件</translation>
    </message>
    <message>
        <source>The selected devices are offline</source>
        <translation>所选设备均不在线</translation>
    </message>
    <message>
        <source>Please select one device</source>
        <translation>请选择一个设备</translation>
    </message>
    <message>
        <source>Upgrade %1 device(s) with this file?</source>
        <translation>使用此文件升级%1台设备？</translation>
    </message>
    <message>
        <source>%1 offline device(s) will be skipped.</source>
        <translation>将跳过%1台离线设备。</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Upgrade Failed</source>
        <translation>升级失败</translation>
    </message>
    <message>
        <source>Upgrade Success</source>
        <translation>升级成功</translation>
    </message>
    <message>
        <source>Start Upgrade</source>
        <translation>开始升级</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>SendData</source>
        <translation>正在发送数据</translation>
    </message>
    <message>
        <source>Upgrading</source>
        <translation>正在升级</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>设备：</translation>
    </message>
</context>
<context>
    <name>CBlurCheckAlarmConfig</name>
    <message>
        <source>Check Frequency</source>
        <translation>检测频率</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>等级</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鸣器</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>云台联动</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>电话报告</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>显示信息</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>写日志</translation>
    </message>
</context>
<context>
    <name>CBottomWidget</name>
    <message>
        <source>CBottomWidget</source>
        <translation>底部栏</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>用户：</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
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
        <translation>星光红外</translation>
    </message>
    <message>
        <source>WiteFullColor</source>
        <translation>白光全彩</translation>
    </message>
    <message>
        <source>BlackWhite</source>
        <translation>黑白</translation>
    </message>
    <message>
        <source>Smart alert</source>
        <translation>智能警戒</translation>
    </message>
    <message>
        <source>IntelligentVariableLight</source>
        <translation>智能变光</translation>
    </message>
    <message>
        <source>IntelligentInfrared</source>
        <translation>智能红外</translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation>曝光模式</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Day/Night Mode</source>
        <translation>日夜模式</translation>
    </message>
    <message>
        <source>Dayandnightadjustment</source>
        <translation>日夜调节</translation>
    </message>
    <message>
        <source>DNC Threshold</source>
        <translation>日夜转换阈值</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>场景模式</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>室内</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>室外</translation>
    </message>
    <message>
        <source>Video Profile</source>
        <translation>图像风格</translation>
    </message>
    <message>
        <source>Style1</source>
        <translation>风格1</translation>
    </message>
    <message>
        <source>Style2</source>
        <translation>风格2</translation>
    </message>
    <message>
        <source>Style3</source>
        <translation>风格3</translation>
    </message>
    <message>
        <source>Slow shutter</source>
        <translation>慢快门</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>强</translation>
    </message>
    <message>
        <source>Day NT Level</source>
        <translation>白天降噪等级</translation>
    </message>
    <message>
        <source>Night NT Level</source>
        <translation>夜晚降噪等级</translation>
    </message>
    <message>
        <source>AGC</source>
        <translation>自动增益</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation>宽动态</translation>
    </message>
    <message>
        <source>AE Reference</source>
        <translation>曝光参考</translation>
    </message>
    <message>
        <source>IR_CUT</source>
        <translation>IR_CUT</translation>
    </message>
    <message>
        <source>SyncSwitch</source>
        <translation>同步切换</translation>
    </message>
    <message>
        <source>AutoSwitch</source>
        <translation>自动切换</translation>
    </message>
    <message>
        <source>Clear Fog</source>
        <translation>透雾</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>等级</translation>
    </message>
    <message>
        <source>Fisheye Secene</source>
        <translation>鱼眼场景</translation>
    </message>
    <message>
        <source>Fisheye App</source>
        <translation>鱼眼应用</translation>
    </message>
    <message>
        <source>Ceil</source>
        <translation>吸顶</translation>
    </message>
    <message>
        <source>Tabl</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁挂</translation>
    </message>
    <message>
        <source>(Default 50)</source>
        <translation>（默认50）</translation>
    </message>
    <message>
        <source>AE Sensitivity</source>
        <translation>曝光灵敏度</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>背光补偿</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Anti flashing</source>
        <translation>防闪烁</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>自动光圈</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻转</translation>
    </message>
    <message>
        <source>IR Swap</source>
        <translation>红外交换</translation>
    </message>
    <message>
        <source>HandOper</source>
        <translation>手动操作</translation>
    </message>
    <message>
        <source>The exposure time must be more than 0.1 ms and less than 80 ms</source>
        <translation>曝光时间必须大于0.1毫秒且小于80毫秒</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
</context>
<context>
    <name>CCaptureDialog</name>
    <message>
        <source>Capture Infomation</source>
        <translation>抓图信息</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>设备：</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>通道：</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>原因：</translation>
    </message>
    <message>
        <source>Daily maintenance</source>
        <translation>日常维护</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>保存路径：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
</context>
<context>
    <name>CChannelModeConfig</name>
    <message>
        <source>CChannelModeConfig</source>
        <translation>通道模式配置</translation>
    </message>
    <message>
        <source>VirtualChannel</source>
        <translation>虚拟通道</translation>
    </message>
    <message>
        <source>NetChannel</source>
        <translation>网络通道</translation>
    </message>
    <message>
        <source>PlayBackMaxSupport</source>
        <translation>最大回放支持</translation>
    </message>
    <message>
        <source>PlaybackDefault</source>
        <translation>默认回放</translation>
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
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CColorControlWidget</name>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>VideoColor</source>
        <translation>视频颜色</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
</context>
<context>
    <name>CConfigPageBase</name>
    <message>
        <source>Get Config</source>
        <translation>获取配置</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>this time  must be greater than 0 seconds</source>
        <translation>该时间必须大于0秒</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>云账号</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮件</translation>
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
        <translation>录像配置</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Video Loss Detect</source>
        <translation>视频丢失检测</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>UART</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Auto Maintain</source>
        <translation>自动维护</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>导入配置</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>导出配置</translation>
    </message>
</context>
<context>
    <name>CConfigTabContainer</name>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CDSTSettingDlg</name>
    <message>
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第一个</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>第二个</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第三个</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>第四个</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最后一个</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>DST Setting</source>
        <translation>夏令时设置</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CDecCofingPanel</name>
    <message>
        <source>Decoder</source>
        <translation>解码器</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>New Scheme</source>
        <translation>新建方案</translation>
    </message>
    <message>
        <source>Scheme Name:</source>
        <translation>方案名称：</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Current Scheme has not been saved, do you want to save it or not?</source>
        <translation>当前方案尚未保存，是否保存？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
</context>
<context>
    <name>CDecoderDisplayBox</name>
    <message>
        <source>The device&apos;s id is not existing!Please delete this PreProgram and add the device again!</source>
        <translation>设备ID不存在！请删除此预案并重新添加设备！</translation>
    </message>
    <message>
        <source>Get digital channel config failed.</source>
        <translation>获取数字通道配置失败。</translation>
    </message>
    <message>
        <source>The configuration failed! May the device not support this split.</source>
        <translation>配置失败！设备可能不支持此分割。</translation>
    </message>
    <message>
        <source>Set channel failed, check channel is exist.</source>
        <translation>设置通道失败，请检查通道是否存在。</translation>
    </message>
    <message>
        <source>This channel is an analog channel.</source>
        <translation>该通道为模拟通道。</translation>
    </message>
    <message>
        <source>set channel failed</source>
        <translation>设置通道失败</translation>
    </message>
    <message>
        <source>The device is not Online.</source>
        <translation>设备不在线。</translation>
    </message>
    <message>
        <source>Digital channel can not set.</source>
        <translation>数字通道不能设置。</translation>
    </message>
    <message>
        <source>Analog Channel</source>
        <translation>模拟通道</translation>
    </message>
    <message>
        <source>UnEnable</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>未配置</translation>
    </message>
    <message>
        <source>Tour Configured</source>
        <translation>已配置轮巡</translation>
    </message>
</context>
<context>
    <name>CDesktopInfoTipWidget</name>
    <message>
        <source>Double click to see the messages</source>
        <translation>双击查看消息</translation>
    </message>
    <message>
        <source>Show alarm tip</source>
        <translation>显示报警提示</translation>
    </message>
    <message>
        <source>Hide alarm tip</source>
        <translation>隐藏报警提示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
</context>
<context>
    <name>CDeviceConfigPanel</name>
    <message>
        <source>System Config</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Encode Config</source>
        <translation>编码配置</translation>
    </message>
    <message>
        <source>Camera Param</source>
        <translation>摄像机参数</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>叠加</translation>
    </message>
    <message>
        <source>PTZ Config</source>
        <translation>云台配置</translation>
    </message>
    <message>
        <source>Version Info</source>
        <translation>版本信息</translation>
    </message>
    <message>
        <source>Video Detect</source>
        <translation>视频侦测</translation>
    </message>
    <message>
        <source>Smart alert</source>
        <translation>智能警戒</translation>
    </message>
    <message>
        <source>Abnormality</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Exception Handling</source>
        <translation>异常处理</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>IntelligentAlarm</source>
        <translation>智能报警</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>磁盘管理</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>录像配置</translation>
    </message>
    <message>
        <source>Snap Config</source>
        <translation>抓图配置</translation>
    </message>
    <message>
        <source>Digital Channel</source>
        <translation>数字通道</translation>
    </message>
    <message>
        <source>Channel Mode</source>
        <translation>通道模式</translation>
    </message>
    <message>
        <source>Channel Status</source>
        <translation>通道状态</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>General Config</source>
        <translation>常规配置</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>报警配置</translation>
    </message>
    <message>
        <source>Storage Config</source>
        <translation>存储配置</translation>
    </message>
    <message>
        <source>System Tool</source>
        <translation>系统工具</translation>
    </message>
</context>
<context>
    <name>CDeviceConfigWidget</name>
    <message>
        <source>channel name is too long</source>
        <translation>通道名称太长</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>Whether to restart immediately?</source>
        <translation>是否立即重启？</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CDeviceEditDlg</name>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>分组：</translation>
    </message>
    <message>
        <source>Login Type:</source>
        <translation>登录类型：</translation>
    </message>
    <message>
        <source>IP/Domain:</source>
        <translation>IP/域名：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Cloud ID(Serial NO):</source>
        <translation>云ID（序列号）：</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>IPV6 Address</source>
        <translation>IPV6地址</translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Vendor:</source>
        <translation>厂商：</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Channel Num</source>
        <translation>通道数</translation>
    </message>
    <message>
        <source>Save And Continue</source>
        <translation>保存并继续</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>IP/Domain</source>
        <translation>IP/域名</translation>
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
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>编辑设备</translation>
    </message>
    <message>
        <source>Read Device Info Error!</source>
        <translation>读取设备信息错误！</translation>
    </message>
    <message>
        <source>Device is exist!</source>
        <translation>设备已存在！</translation>
    </message>
    <message>
        <source>Maximum character limit is</source>
        <translation>最大字符数为</translation>
    </message>
    <message>
        <source>Device name can&apos;t contains ?\/*&quot;&lt;&gt;|&apos;</source>
        <translation>设备名称不能包含 ?\/*&quot;&lt;&gt;|&apos;</translation>
    </message>
    <message>
        <source>Device name is Empty!</source>
        <translation>设备名称为空！</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Wrong serial format!</source>
        <translation>序列号格式错误！</translation>
    </message>
    <message>
        <source>Input UUID!</source>
        <translation>请输入UUID！</translation>
    </message>
    <message>
        <source>UID is too long!</source>
        <translation>UID太长！</translation>
    </message>
    <message>
        <source>Input ipv6 address!</source>
        <translation>请输入IPv6地址！</translation>
    </message>
    <message>
        <source>IPV6 address is too long!</source>
        <translation>IPv6地址太长！</translation>
    </message>
    <message>
        <source>Input IP or Domain!</source>
        <translation>请输入IP或域名！</translation>
    </message>
    <message>
        <source>IP or Domain is too long!</source>
        <translation>IP或域名太长！</translation>
    </message>
    <message>
        <source>Port must be a number from 1 to 65535!</source>
        <translation>端口必须是1到65535之间的数字！</translation>
    </message>
    <message>
        <source>User name is Empty!</source>
        <translation>用户名为空！</translation>
    </message>
    <message>
        <source>User name is too long!</source>
        <translation>用户名太长！</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>密码太长！</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>正在保存...</translation>
    </message>
</context>
<context>
    <name>CDeviceManagerWidget</name>
    <message>
        <source>Device Manage</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>The following devices have been found:</source>
        <translation>发现以下设备：</translation>
    </message>
    <message>
        <source>Show the devices had been added</source>
        <translation>显示已添加的设备</translation>
    </message>
    <message>
        <source>IPV4 Search</source>
        <translation>IPv4搜索</translation>
    </message>
    <message>
        <source>IPV6 Search</source>
        <translation>IPv6搜索</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Refresh Signal</source>
        <translation>刷新信号</translation>
    </message>
    <message>
        <source>The following devices have been added:</source>
        <translation>已添加以下设备：</translation>
    </message>
    <message>
        <source>In order to login device,modify ip automatically</source>
        <translation>为登录设备，自动修改IP</translation>
    </message>
    <message>
        <source>Manual Add</source>
        <translation>手动添加</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加分组</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Disk status unkown</source>
        <translation>磁盘状态未知</translation>
    </message>
    <message>
        <source>Record status unkown</source>
        <translation>录像状态未知</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>DimenCode</source>
        <translation>二维码</translation>
    </message>
    <message>
        <source>Modify IP</source>
        <translation>修改IP</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Device Has been Added to My Cloud</source>
        <translation>设备已添加到我的云</translation>
    </message>
    <message>
        <source>Please select one item in the left!</source>
        <translation>请在左侧选择一项！</translation>
    </message>
    <message>
        <source>This device isn&apos;t support Modify IP!</source>
        <translation>该设备不支持修改IP！</translation>
    </message>
    <message>
        <source>Manually add device isn&apos;t support Modify IP!</source>
        <translation>手动添加的设备不支持修改IP！</translation>
    </message>
    <message>
        <source>Device name is Empty!</source>
        <translation>设备名称为空！</translation>
    </message>
    <message>
        <source>Device name Maximum character limit is 64</source>
        <translation>设备名称最大字符数为64</translation>
    </message>
    <message>
        <source>Please select one item in the right!</source>
        <translation>请在右侧选择一项！</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure to remove the devices?</source>
        <translation>确定要删除这些设备吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>remove device failed, please try again</source>
        <translation>删除设备失败，请重试</translation>
    </message>
    <message>
        <source>Total Space</source>
        <translation>总空间</translation>
    </message>
    <message>
        <source>Remain Space</source>
        <translation>剩余空间</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录像中</translation>
    </message>
    <message>
        <source>unRecord</source>
        <translation>未录像</translation>
    </message>
    <message>
        <source>Removing the device...</source>
        <translation>正在删除设备...</translation>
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
        <translation>删除</translation>
    </message>
    <message>
        <source>Sync all device System Time</source>
        <translation>同步所有设备系统时间</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Extra Stream</source>
        <translation>辅码流</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Reboot Device</source>
        <translation>重启设备</translation>
    </message>
    <message>
        <source>Sync The System Time</source>
        <translation>同步系统时间</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>对讲</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>OpenAll By Main Stream</source>
        <translation>全部以主码流打开</translation>
    </message>
    <message>
        <source>OpenAll By Sub Stream</source>
        <translation>全部以子码流打开</translation>
    </message>
    <message>
        <source>CloseAll Channels</source>
        <translation>关闭所有通道</translation>
    </message>
</context>
<context>
    <name>CDeviceTreeWidget</name>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Select Some Channels Please!</source>
        <translation>请选择一些通道！</translation>
    </message>
</context>
<context>
    <name>CDialogTitle</name>
    <message>
        <source>Max</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>还原</translation>
    </message>
</context>
<context>
    <name>CDigiChannelCfgPanel</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>TimeSyn</source>
        <translation>时间同步</translation>
    </message>
    <message>
        <source>LinkMode</source>
        <translation>连接模式</translation>
    </message>
    <message>
        <source>StayTime</source>
        <translation>停留时间</translation>
    </message>
    <message>
        <source>ConfigureList</source>
        <translation>配置列表</translation>
    </message>
    <message>
        <source>No</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>ConfigureName</source>
        <translation>配置名称</translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation>远程通道</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>单连接</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>多连接</translation>
    </message>
    <message numerus="yes">
        <source>second(s)</source>
        <translation>
            <numerusform>秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CDigitalChannelConfig</name>
    <message>
        <source>CDigitalChannelConfig</source>
        <translation>数字通道配置</translation>
    </message>
    <message>
        <source>AuxOff</source>
        <translation>辅助关</translation>
    </message>
    <message>
        <source>UTC Date</source>
        <translation>UTC日期</translation>
    </message>
    <message>
        <source>Local Time</source>
        <translation>本地时间</translation>
    </message>
    <message>
        <source>Zone Time</source>
        <translation>时区时间</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>解码</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>SingleLink</source>
        <translation>单连接</translation>
    </message>
    <message>
        <source>MulLink</source>
        <translation>多连接</translation>
    </message>
    <message>
        <source>TourTime</source>
        <translation>轮巡时间</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>NetConfigList</source>
        <translation>网络配置列表</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Config Name</source>
        <translation>配置名称</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Remote Channel</source>
        <translation>远程通道</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>RealPriority</source>
        <translation>实时优先</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>FlowPriority</source>
        <translation>流畅优先</translation>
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
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CDigitalChannelStatusConfig</name>
    <message>
        <source>CDigitalChannelStatusConfig</source>
        <translation>数字通道状态配置</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Max Resolution</source>
        <translation>最大分辨率</translation>
    </message>
    <message>
        <source>Current Resolution</source>
        <translation>当前分辨率</translation>
    </message>
    <message>
        <source>Connect Status</source>
        <translation>连接状态</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>ExceedMaxLink</source>
        <translation>超出最大连接数</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>NoConfig</source>
        <translation>未配置</translation>
    </message>
    <message>
        <source>NoLogin</source>
        <translation>未登录</translation>
    </message>
    <message>
        <source>NoConnect</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>UnKnown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>ForbitLocalIP</source>
        <translation>禁止本机IP</translation>
    </message>
    <message>
        <source>LoginFailed</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CDiskConfig</name>
    <message>
        <source>R/W Disk</source>
        <translation>读写盘</translation>
    </message>
    <message>
        <source>Snapshot Disk</source>
        <translation>抓图盘</translation>
    </message>
    <message>
        <source>Read Only Disk</source>
        <translation>只读盘</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>冗余盘</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式化</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>分区</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>总容量</translation>
    </message>
    <message>
        <source>Free Size</source>
        <translation>剩余容量</translation>
    </message>
    <message>
        <source>Record StartTime</source>
        <translation>录像开始时间</translation>
    </message>
    <message>
        <source>Record EndTime</source>
        <translation>录像结束时间</translation>
    </message>
    <message>
        <source>CDiskConfig</source>
        <translation>磁盘配置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please select a storage!</source>
        <translation>请选择一个存储设备！</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment As Work Disk ,can be read or written</source>
        <translation>此操作将把存储设备设为工作盘，可读可写</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment As Snapshot Disk, and Store Snapshot Only, Are You Sure to Execute?</source>
        <translation>此操作将把存储设备设为抓图盘，只存储抓图，确定执行吗？</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment Read Only, All the Video Record will not be Covered, Are You Sure to Execute?</source>
        <translation>此操作将把存储设备设为只读，所有录像不会被覆盖，确定执行吗？</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment As Redundant Disk, and Store Redundancy Only, Are You Sure to Execute?</source>
        <translation>此操作将把存储设备设为冗余盘，只存储冗余录像，确定执行吗？</translation>
    </message>
    <message>
        <source>This Operation Will Clear All Video Record In the Storage Equipment, Click Yes to Continue, Click No to Suspend</source>
        <translation>此操作将清除存储设备中的所有录像，点击“是”继续，点击“否”中止</translation>
    </message>
    <message>
        <source>Are You Sure to Execute?</source>
        <translation>确定执行吗？</translation>
    </message>
    <message>
        <source>Just read the disk can not be partitioned</source>
        <translation>只读盘不能分区</translation>
    </message>
    <message>
        <source>Read/Wirte</source>
        <translation>读写</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>冗余</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Save success</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>Partition success,Need to reboot!</source>
        <translation>分区成功，需要重启！</translation>
    </message>
    <message>
        <source>Format has finished!</source>
        <translation>格式化完成！</translation>
    </message>
    <message>
        <source>Save success!</source>
        <translation>保存成功！</translation>
    </message>
    <message>
        <source>No power</source>
        <translation>无权限</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Save config failed!</source>
        <translation>保存配置失败！</translation>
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
        <translation>分区</translation>
    </message>
    <message>
        <source>Record Partition</source>
        <translation>录像分区</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Picture Partition</source>
        <translation>图片分区</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Record partition size can not be less than 1G</source>
        <translation>录像分区大小不能小于1G</translation>
    </message>
    <message>
        <source>Snap partition size can not be less than 1G</source>
        <translation>抓图分区大小不能小于1G</translation>
    </message>
</context>
<context>
    <name>CDisplayWidget</name>
    <message>
        <source>Press the key &apos;ESC&apos; to exit the full screen</source>
        <translation>按“ESC”键退出全屏</translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation>没有权限！</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No disk has been set yet, go to set?</source>
        <translation>尚未设置磁盘，是否前往设置？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Close All Video</source>
        <translation>关闭所有视频</translation>
    </message>
    <message>
        <source>Close Video</source>
        <translation>关闭视频</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>电子放大</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
</context>
<context>
    <name>CDownloadByTimeDialog</name>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>begin time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>end time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Begin time must be earlier end time.</source>
        <translation>开始时间必须早于结束时间。</translation>
    </message>
</context>
<context>
    <name>CDownloadByTimeFinishedDialog</name>
    <message>
        <source>Open file path</source>
        <translation>打开文件路径</translation>
    </message>
    <message>
        <source>Continue download</source>
        <translation>继续下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CEMapView</name>
    <message>
        <source>Enter the edit mode</source>
        <translation>进入编辑模式</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>添加地图</translation>
    </message>
    <message>
        <source>Cancel the editor</source>
        <translation>取消编辑</translation>
    </message>
    <message>
        <source>Saving the map file failed!</source>
        <translation>保存地图文件失败！</translation>
    </message>
    <message>
        <source>Not edit mode are not allowed to drag and drop the device</source>
        <translation>非编辑模式下不允许拖放设备</translation>
    </message>
    <message>
        <source>Channel has been placed!</source>
        <translation>通道已放置！</translation>
    </message>
</context>
<context>
    <name>CEMapWidget</name>
    <message>
        <source>Show Priview When Alarm</source>
        <translation>报警时显示预览</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>所有通道</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>添加地图</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Saving the map file failed!</source>
        <translation>保存地图文件失败！</translation>
    </message>
    <message>
        <source>The map file cannot be read!</source>
        <translation>无法读取地图文件！</translation>
    </message>
    <message>
        <source>Map name is exist!</source>
        <translation>地图名称已存在！</translation>
    </message>
    <message>
        <source>FileName Error or File is Exist!</source>
        <translation>文件名错误或文件已存在！</translation>
    </message>
</context>
<context>
    <name>CEditMapSources</name>
    <message>
        <source>Add Map</source>
        <translation>添加地图</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The path of picture is empty!</source>
        <translation>图片路径为空！</translation>
    </message>
    <message>
        <source>The name of picture is empty!</source>
        <translation>图片名称为空！</translation>
    </message>
</context>
<context>
    <name>CEncodeConfig</name>
    <message>
        <source>Media</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CEncodeMediaConfig</name>
    <message>
        <source>Worst</source>
        <translation>最差</translation>
    </message>
    <message>
        <source>Worse</source>
        <translation>较差</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>较好</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最好</translation>
    </message>
    <message>
        <source>CEncodeMediaConfig</source>
        <translation>编码配置</translation>
    </message>
    <message>
        <source>CBR</source>
        <translation>定码率</translation>
    </message>
    <message>
        <source>VBR</source>
        <translation>变码率</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Extra Stream</source>
        <translation>辅码流</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>编码方式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画质</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Stream Control</source>
        <translation>码流控制</translation>
    </message>
    <message>
        <source>BitRate(Kb/s)</source>
        <translation>码率(Kb/s)</translation>
    </message>
    <message>
        <source>I Frame Interval</source>
        <translation>I帧间隔</translation>
    </message>
    <message>
        <source>Video/Audio</source>
        <translation>视频/音频</translation>
    </message>
    <message>
        <source>Static Encode Config</source>
        <translation>静态编码配置</translation>
    </message>
    <message>
        <source>Smart Encode</source>
        <translation>智能编码</translation>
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
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CExceptionHandling</name>
    <message>
        <source>Storage Device Not Exist</source>
        <translation>存储设备不存在</translation>
    </message>
    <message>
        <source>Storage Space Lack Alarm</source>
        <translation>存储空间不足报警</translation>
    </message>
    <message>
        <source>Storage Failure</source>
        <translation>存储设备故障</translation>
    </message>
    <message>
        <source>IP Conflict</source>
        <translation>IP冲突</translation>
    </message>
    <message>
        <source>Network Abort</source>
        <translation>网络断开</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>CExceptionHandling</source>
        <translation>异常处理</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Lower Limit</source>
        <translation>下限</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Screen Tip</source>
        <translation>屏幕提示</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鸣器</translation>
    </message>
    <message>
        <source>WriteLog</source>
        <translation>写日志</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>电话报告</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CFaceDetectConfig</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鸣器</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>云台联动</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>电话报告</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>显示信息</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>写日志</translation>
    </message>
    <message>
        <source>Detect Area</source>
        <translation>检测区域</translation>
    </message>
</context>
<context>
    <name>CFaceDetectSelectAreaConfig</name>
    <message>
        <source>CFaceDetectSelectAreaConfig</source>
        <translation>人脸检测区域</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CFuncWidgetManager</name>
    <message>
        <source>Hide alarm tip</source>
        <translation>隐藏报警提示</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Device Manager</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Record Settings</source>
        <translation>录像设置</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Tour Config</source>
        <translation>轮巡配置</translation>
    </message>
    <message>
        <source>System Config</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>Alarm Info</source>
        <translation>报警信息</translation>
    </message>
    <message>
        <source>Device Config</source>
        <translation>设备配置</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>报警配置</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>解码器</translation>
    </message>
    <message>
        <source>Batch Upgrade</source>
        <translation>批量升级</translation>
    </message>
    <message>
        <source>Record Plan</source>
        <translation>录像计划</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>电子地图</translation>
    </message>
    <message>
        <source>load picture failed</source>
        <translation>加载图片失败</translation>
    </message>
</context>
<context>
    <name>CGlobalLogic</name>
    <message>
        <source>Local Playback</source>
        <translation>本地回放</translation>
    </message>
    <message>
        <source>Device Playback</source>
        <translation>设备回放</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>View Name</source>
        <translation>视图名称</translation>
    </message>
    <message>
        <source>Capture Failed!</source>
        <translation>抓图失败！</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>码流类型：</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Reboot device success</source>
        <translation>重启设备成功</translation>
    </message>
    <message>
        <source>Reboot error</source>
        <translation>重启失败</translation>
    </message>
    <message>
        <source>Device limit of 1,000 reached</source>
        <translation>设备数已达1000台上限</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Take effect affter reboot device</source>
        <translation>重启设备后生效</translation>
    </message>
    <message>
        <source>The file %1 was damaged. It is kept as %2, and the program goes on with a new, empty one.</source>
        <translation>文件 %1 已损坏。已将其保留为 %2，程序将使用一个新的空文件继续运行。</translation>
    </message>
    <message>
        <source>Invalid Param</source>
        <translation>参数无效</translation>
    </message>
    <message>
        <source>Device Not Exist</source>
        <translation>设备不存在</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Connect Server Error!</source>
        <translation>连接服务器出错！</translation>
    </message>
    <message>
        <source>Group Not Exist</source>
        <translation>分组不存在</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>User Not Exist</source>
        <translation>用户不存在</translation>
    </message>
    <message>
        <source>Connect Device Failed</source>
        <translation>连接设备失败</translation>
    </message>
    <message>
        <source>Device Name Is Exist</source>
        <translation>设备名称已存在</translation>
    </message>
    <message>
        <source>Device IP Is Exist</source>
        <translation>设备IP已存在</translation>
    </message>
    <message>
        <source>Group Is Exist</source>
        <translation>分组已存在</translation>
    </message>
    <message>
        <source>No power</source>
        <translation>无权限</translation>
    </message>
    <message>
        <source>Function is not supported</source>
        <translation>不支持该功能</translation>
    </message>
    <message>
        <source>User is Locked</source>
        <translation>用户已锁定</translation>
    </message>
    <message>
        <source>In BlackList</source>
        <translation>在黑名单中</translation>
    </message>
    <message>
        <source>Damaged store</source>
        <translation>存储已损坏</translation>
    </message>
    <message>
        <source>Unknow Error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Device is not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>Device is not existing</source>
        <translation>设备不存在</translation>
    </message>
    <message>
        <source>Open file error</source>
        <translation>打开文件出错</translation>
    </message>
    <message>
        <source>No enough Memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Invalid Format</source>
        <translation>格式无效</translation>
    </message>
    <message>
        <source>Update part fail</source>
        <translation>部分升级失败</translation>
    </message>
    <message>
        <source>Invalid hardware</source>
        <translation>硬件不匹配</translation>
    </message>
    <message>
        <source>Invalid vendor</source>
        <translation>厂商不匹配</translation>
    </message>
    <message>
        <source>Invalid compalible</source>
        <translation>兼容性不匹配</translation>
    </message>
    <message>
        <source>Invalid version</source>
        <translation>版本无效</translation>
    </message>
    <message>
        <source>Invalid wifi drive</source>
        <translation>无线驱动无效</translation>
    </message>
    <message>
        <source>Unkown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>The fish-eye mode could not be read from the device; nothing was changed.</source>
        <translation>无法从设备读取鱼眼模式，未做任何更改。</translation>
    </message>
    <message>
        <source>Log entries could not be written (%1); the log misses them.</source>
        <translation>无法写入日志条目（%1）；日志中缺少这些条目。</translation>
    </message>
    <message>
        <source>This group holds 512 devices, the most it can show. Make another group for more devices.</source>
        <translation>此分组已有 512 台设备，这是它能显示的最大数量。请新建一个分组来添加更多设备。</translation>
    </message>
    <message>
        <source>The group is kept: a device in it could not be removed. Remove the group again later.</source>
        <translation>分组已保留：其中有设备无法删除。请稍后再次删除该分组。</translation>
    </message>
    <message>
        <source>%1 into &quot;%2&quot;</source>
        <translation>%1 个移入“%2”</translation>
    </message>
    <message>
        <source>%1 devices of the device list are not listed: their rows break the rules of a device (IDs %2).</source>
        <translation>设备列表中有 %1 个设备未列出：其记录不符合设备规则（ID %2）。</translation>
    </message>
    <message>
        <source>Devices that were in no group list (their group was removed, or held more than 512 devices) were moved: %1.</source>
        <translation>不在任何分组列表中的设备（其分组已删除，或超过 512 个设备）已移动：%1。</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 等另外 %2 项</translation>
    </message>
    <message>
        <source>These files were damaged: %1. Each is kept beside with &quot;damaged&quot; and the time in its name, and the program goes on with new, empty ones.</source>
        <translation>以下文件已损坏：%1。每个文件已在原处保留，文件名中加上了“damaged”和时间，程序将使用新的空文件继续运行。</translation>
    </message>
    <message>
        <source>In %1 the stored passwords of %2 could not be read: they are left empty until entered again.</source>
        <translation>无法读取 %1 中 %2 的已保存密码：在重新输入之前，这些密码为空。</translation>
    </message>
    <message>
        <source>The file %1 holds no user, so nobody can log in. Without the file the program starts again with the built-in administrator.</source>
        <translation>文件 %1 中没有任何用户，因此无人能够登录。删除该文件后，程序将重新以内置管理员启动。</translation>
    </message>
    <message>
        <source>%1 devices of the device list break the rules of a device (IDs %2): edit or remove them in the Device Manager.</source>
        <translation>设备列表中有 %1 个设备不符合设备规则（ID %2）：请在设备管理中编辑或删除它们。</translation>
    </message>
</context>
<context>
    <name>CHomeWidget</name>
    <message>
        <source>General Functions</source>
        <translation>常用功能</translation>
    </message>
    <message>
        <source>Config Manager</source>
        <translation>配置管理</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>扩展功能</translation>
    </message>
</context>
<context>
    <name>CInputDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>New Scheme</source>
        <translation>新建方案</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Scheme name can&apos;t be empty</source>
        <translation>方案名称不能为空</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Scheme name has existing</source>
        <translation>方案名称已存在</translation>
    </message>
</context>
<context>
    <name>CIntelligentAlarmConfig</name>
    <message>
        <source>Blur Detect</source>
        <translation>模糊检测</translation>
    </message>
    <message>
        <source>Plate Detect</source>
        <translation>车牌检测</translation>
    </message>
    <message>
        <source>Face Detect</source>
        <translation>人脸检测</translation>
    </message>
</context>
<context>
    <name>CLPRAutoConrolGateWidget</name>
    <message>
        <source>Get Auto Control Gate Config Success</source>
        <translation>获取自动控制道闸配置成功</translation>
    </message>
    <message>
        <source>Get Auto Control Gate Config Failed</source>
        <translation>获取自动控制道闸配置失败</translation>
    </message>
    <message>
        <source>Set Auto Control Gate Config Success</source>
        <translation>设置自动控制道闸配置成功</translation>
    </message>
    <message>
        <source>Set Auto Control Gate Config Failed</source>
        <translation>设置自动控制道闸配置失败</translation>
    </message>
    <message>
        <source>Entry Enable</source>
        <translation>启用入口</translation>
    </message>
    <message>
        <source>Exit Enable</source>
        <translation>启用出口</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>CLPRBlackListOpertionWidget</name>
    <message>
        <source>Black Or White List</source>
        <translation>黑白名单</translation>
    </message>
    <message>
        <source>Seek Mode</source>
        <translation>查询方式</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>车牌</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>White List</source>
        <translation>白名单</translation>
    </message>
    <message>
        <source>Black List</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>Empty Plate Code</source>
        <translation>车牌号为空</translation>
    </message>
</context>
<context>
    <name>CLPRBlackWhiteListImportOrExportWidget</name>
    <message>
        <source>White List</source>
        <translation>白名单</translation>
    </message>
    <message>
        <source>Black List</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export White Model</source>
        <translation>导出白名单模板</translation>
    </message>
    <message>
        <source>Export Black Model</source>
        <translation>导出黑名单模板</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
    <message>
        <source>Please select a file.</source>
        <translation>请选择文件。</translation>
    </message>
    <message>
        <source>Please select a path.</source>
        <translation>请选择路径。</translation>
    </message>
    <message>
        <source>The path is too long.</source>
        <translation>路径太长。</translation>
    </message>
    <message>
        <source>Export model success.</source>
        <translation>导出模板成功。</translation>
    </message>
    <message>
        <source>Export model failed.</source>
        <translation>导出模板失败。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Import </source>
        <translation>导入 </translation>
    </message>
    <message>
        <source>Export </source>
        <translation>导出 </translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>不支持</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>CLPRConfig</name>
    <message>
        <source>Plate Area and Config</source>
        <translation>车牌区域与配置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Province Name</source>
        <translation>省份名称</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>城市名称</translation>
    </message>
    <message>
        <source>License plate prefix</source>
        <translation>车牌前缀</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>最大宽度</translation>
    </message>
    <message>
        <source>Min Width</source>
        <translation>最小宽度</translation>
    </message>
    <message>
        <source>MaxWidth or MinWidth error.</source>
        <translation>最大宽度或最小宽度错误。</translation>
    </message>
</context>
<context>
    <name>CLPRDetectConfig</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鸣器</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>云台联动</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>电话报告</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>显示信息</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>写日志</translation>
    </message>
    <message>
        <source>Lpr Info</source>
        <translation>车牌识别信息</translation>
    </message>
</context>
<context>
    <name>CLPREntryExitSetWidget</name>
    <message>
        <source>Get Entry Exit Set Config Success</source>
        <translation>获取出入口配置成功</translation>
    </message>
    <message>
        <source>Get Entry Exit Set Config Failed</source>
        <translation>获取出入口配置失败</translation>
    </message>
    <message>
        <source>Set Entry Exit Set Config Success</source>
        <translation>设置出入口配置成功</translation>
    </message>
    <message>
        <source>Set Entry Exit Set Config Failed</source>
        <translation>设置出入口配置失败</translation>
    </message>
    <message>
        <source>Camera Mode</source>
        <translation>相机模式</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>入口</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>出口</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>相机名称</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>CLPRLedShowConfigWidget</name>
    <message>
        <source>Get Led Set Config Success</source>
        <translation>获取LED屏配置成功</translation>
    </message>
    <message>
        <source>Get Led Set Config Failed</source>
        <translation>获取LED屏配置失败</translation>
    </message>
    <message>
        <source>Set Led Set Config Success</source>
        <translation>设置LED屏配置成功</translation>
    </message>
    <message>
        <source>Set Led Set Config Failed</source>
        <translation>设置LED屏配置失败</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Veh Left</source>
        <translation>余位</translation>
    </message>
    <message>
        <source>Plate Code</source>
        <translation>车牌号码</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>欢迎语</translation>
    </message>
    <message>
        <source>Veh Pay</source>
        <translation>缴费</translation>
    </message>
    <message>
        <source>Veh Time</source>
        <translation>停车时长</translation>
    </message>
    <message>
        <source>Veh Period</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Audio Enable</source>
        <translation>启用语音</translation>
    </message>
    <message>
        <source>Led Show</source>
        <translation>LED显示</translation>
    </message>
    <message>
        <source>In</source>
        <translation>入场</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>出场</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>忙碌</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>第一行</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>第二行</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>时</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Free parking </source>
        <translation>空余车位 </translation>
    </message>
    <message>
        <source>Show Plate Code</source>
        <translation>显示车牌号码</translation>
    </message>
    <message>
        <source>Welcome to Corvane</source>
        <translation>欢迎光临 Corvane</translation>
    </message>
    <message>
        <source>Please Pay </source>
        <translation>请缴费 </translation>
    </message>
    <message>
        <source> yuan</source>
        <translation>元</translation>
    </message>
    <message>
        <source>Stop Car for</source>
        <translation>停车</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 小时</translation>
    </message>
    <message>
        <source>Valid for </source>
        <translation>有效期 </translation>
    </message>
    <message>
        <source> days</source>
        <translation> 天</translation>
    </message>
</context>
<context>
    <name>CLPRLedShowWidget</name>
    <message>
        <source>Get Led Show Config Success</source>
        <translation>获取LED显示配置成功</translation>
    </message>
    <message>
        <source>Get Led Show Config Failed</source>
        <translation>获取LED显示配置失败</translation>
    </message>
    <message>
        <source>Set Led Show Config Success</source>
        <translation>设置LED显示配置成功</translation>
    </message>
    <message>
        <source>Set Led Show Config Failed</source>
        <translation>设置LED显示配置失败</translation>
    </message>
    <message>
        <source>Show Type</source>
        <translation>显示类型</translation>
    </message>
    <message>
        <source>Free parking</source>
        <translation>空余车位</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Line No</source>
        <translation>行号</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>ge</source>
        <translation>个</translation>
    </message>
    <message>
        <source>yuan</source>
        <translation>元</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>CLPRPlateAreaSetDialog</name>
    <message>
        <source>Plate Unknown</source>
        <translation>未知车牌</translation>
    </message>
    <message>
        <source>Plate Blue</source>
        <translation>蓝牌</translation>
    </message>
    <message>
        <source>Plate Black</source>
        <translation>黑牌</translation>
    </message>
    <message>
        <source>Plate Yellow</source>
        <translation>黄牌</translation>
    </message>
    <message>
        <source>Plate Yellow2</source>
        <translation>双层黄牌</translation>
    </message>
    <message>
        <source>Plate Police</source>
        <translation>警牌</translation>
    </message>
    <message>
        <source>Plate Army Police</source>
        <translation>武警车牌</translation>
    </message>
    <message>
        <source>Plate Individuality</source>
        <translation>个性化车牌</translation>
    </message>
    <message>
        <source>Plate Army</source>
        <translation>军牌</translation>
    </message>
    <message>
        <source>Plate Army2</source>
        <translation>双层军牌</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Toyota</source>
        <translation>丰田</translation>
    </message>
    <message>
        <source>Volkswagen</source>
        <translation>大众</translation>
    </message>
    <message>
        <source>Honda</source>
        <translation>本田</translation>
    </message>
    <message>
        <source>Peugeot</source>
        <translation>标致</translation>
    </message>
    <message>
        <source>Hyundai</source>
        <translation>现代</translation>
    </message>
    <message>
        <source>Buick</source>
        <translation>别克</translation>
    </message>
    <message>
        <source>Audi</source>
        <translation>奥迪</translation>
    </message>
    <message>
        <source>Kia</source>
        <translation>起亚</translation>
    </message>
    <message>
        <source>Jeep</source>
        <translation>吉普</translation>
    </message>
    <message>
        <source>Tord</source>
        <translation>福特</translation>
    </message>
    <message>
        <source>Benz</source>
        <translation>奔驰</translation>
    </message>
    <message>
        <source>BMW</source>
        <translation>宝马</translation>
    </message>
    <message>
        <source>Mazda</source>
        <translation>马自达</translation>
    </message>
    <message>
        <source>Suzuki</source>
        <translation>铃木</translation>
    </message>
    <message>
        <source>Citroen</source>
        <translation>雪铁龙</translation>
    </message>
    <message>
        <source>Nissan</source>
        <translation>日产</translation>
    </message>
    <message>
        <source>Mitsubishi</source>
        <translation>三菱</translation>
    </message>
    <message>
        <source>Lexus</source>
        <translation>雷克萨斯</translation>
    </message>
    <message>
        <source>Chevrolet</source>
        <translation>雪佛兰</translation>
    </message>
    <message>
        <source>Volvo</source>
        <translation>沃尔沃</translation>
    </message>
    <message>
        <source>Fiat</source>
        <translation>菲亚特</translation>
    </message>
    <message>
        <source>BYD</source>
        <translation>比亚迪</translation>
    </message>
    <message>
        <source>Chery</source>
        <translation>奇瑞</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>小型车</translation>
    </message>
    <message>
        <source>Minibus</source>
        <translation>面包车</translation>
    </message>
    <message>
        <source>Bule</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Plate Area and Config</source>
        <translation>车牌区域与配置</translation>
    </message>
    <message>
        <source>Province Name</source>
        <translation>省份名称</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>城市名称</translation>
    </message>
    <message>
        <source>License plate prefix</source>
        <translation>车牌前缀</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>车牌类型</translation>
    </message>
    <message>
        <source>Vehicle Brond Type</source>
        <translation>车辆品牌</translation>
    </message>
    <message>
        <source>Vehicle Size Type</source>
        <translation>车辆大小</translation>
    </message>
    <message>
        <source>Vehicle Color Type</source>
        <translation>车辆颜色</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>最大宽度</translation>
    </message>
    <message>
        <source>Min Width</source>
        <translation>最小宽度</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Get Area Set Config Failed</source>
        <translation>获取区域配置失败</translation>
    </message>
    <message>
        <source>Get Area Set Config Success</source>
        <translation>获取区域配置成功</translation>
    </message>
    <message>
        <source>Set Area Set Config Failed</source>
        <translation>设置区域配置失败</translation>
    </message>
    <message>
        <source>Set Area Set Config Success</source>
        <translation>设置区域配置成功</translation>
    </message>
    <message>
        <source>MaxWidth or MinWidth error.</source>
        <translation>最大宽度或最小宽度错误。</translation>
    </message>
</context>
<context>
    <name>CLPRRealPlayConfigWidget</name>
    <message>
        <source>Unkown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>补光模式</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Auto Adjust</source>
        <translation>自动调节</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>等级</translation>
    </message>
    <message>
        <source>RC Mode</source>
        <translation>识别模式</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Group Coil</source>
        <translation>地感线圈</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>识别</translation>
    </message>
    <message>
        <source>Open Gate</source>
        <translation>开闸</translation>
    </message>
    <message>
        <source>Set Area</source>
        <translation>设置区域</translation>
    </message>
    <message>
        <source>LPR Config</source>
        <translation>车牌识别配置</translation>
    </message>
    <message>
        <source>Led Show</source>
        <translation>LED显示</translation>
    </message>
    <message>
        <source>Free parking</source>
        <translation>空余车位</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>第一行</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>第二行</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>ge</source>
        <translation>个</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>车牌</translation>
    </message>
    <message>
        <source>Set Light Control Config Failed</source>
        <translation>设置补光控制配置失败</translation>
    </message>
    <message>
        <source>Get Light Control Config Failed</source>
        <translation>获取补光控制配置失败</translation>
    </message>
    <message>
        <source>Set Recognize Mode Config Failed</source>
        <translation>设置识别模式配置失败</translation>
    </message>
    <message>
        <source>Get Recognize Mode Config Failed</source>
        <translation>获取识别模式配置失败</translation>
    </message>
    <message>
        <source>Set Led Show Config Success</source>
        <translation>设置LED显示配置成功</translation>
    </message>
    <message>
        <source>Set Led Show Config Failed</source>
        <translation>设置LED显示配置失败</translation>
    </message>
    <message>
        <source>Open Gate Config Success</source>
        <translation>开闸成功</translation>
    </message>
    <message>
        <source>Open Gate Config Failed</source>
        <translation>开闸失败</translation>
    </message>
    <message>
        <source>yuan</source>
        <translation>元</translation>
    </message>
    <message>
        <source>This client does not reach the camera&apos;s fill light, recognition mode, gate and LED screen: these controls change nothing on the camera. Set Area works.</source>
        <translation>本客户端无法控制摄像机的补光灯、识别模式、道闸和 LED 屏：这些控件不会改变摄像机的任何设置。“设置区域”可以使用。</translation>
    </message>
</context>
<context>
    <name>CLightControlDialog</name>
    <message>
        <source>Light Control Config</source>
        <translation>灯光控制配置</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摄氏度</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>华氏度</translation>
    </message>
    <message>
        <source>SystemTimeSet：</source>
        <translation>系统时间设置：</translation>
    </message>
    <message>
        <source>TempModel：</source>
        <translation>温度模式：</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Control display name：</source>
        <translation>控制显示名称：</translation>
    </message>
    <message>
        <source>RemoteC</source>
        <translation>遥控</translation>
    </message>
    <message>
        <source>TimeC</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>TempC</source>
        <translation>温控</translation>
    </message>
    <message>
        <source>illC（Multiple choice）</source>
        <translation>光控（多选）</translation>
    </message>
    <message>
        <source>Operating mode    ：</source>
        <translation>工作模式    ：</translation>
    </message>
    <message>
        <source>Power gear：</source>
        <translation>功率档位：</translation>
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
        <translation>开机时间：</translation>
    </message>
    <message>
        <source>Protect  temperature：</source>
        <translation>保护  温度：</translation>
    </message>
    <message>
        <source>illSet  ：</source>
        <translation>光照设置  ：</translation>
    </message>
    <message>
        <source>ShutDownTIme：</source>
        <translation>关机时间：</translation>
    </message>
    <message>
        <source>Protect  temperature model：</source>
        <translation>保护  温度模式：</translation>
    </message>
    <message>
        <source>illModel：</source>
        <translation>光照模式：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>参数设置</translation>
    </message>
</context>
<context>
    <name>CLinkProjectConfig</name>
    <message>
        <source>Unbinding Channel</source>
        <translation>未绑定通道</translation>
    </message>
    <message>
        <source>WndNum</source>
        <translation>窗口号</translation>
    </message>
    <message>
        <source>VideoNum</source>
        <translation>视频号</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Alarm Link Config</source>
        <translation>报警联动配置</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>StayTime:</source>
        <translation>停留时间：</translation>
    </message>
    <message>
        <source>(Seconds)</source>
        <translation>（秒）</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>Channel has been binded!</source>
        <translation>通道已绑定！</translation>
    </message>
    <message>
        <source>Max Window Num is</source>
        <translation>最大窗口数为</translation>
    </message>
    <message>
        <source>Bind at least one camera !</source>
        <translation>请至少绑定一个摄像机！</translation>
    </message>
</context>
<context>
    <name>CLoadingWidget</name>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>设备：</translation>
    </message>
    <message>
        <source>Upgrade Failed</source>
        <translation>升级失败</translation>
    </message>
    <message>
        <source>Upgrade Success</source>
        <translation>升级成功</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>SendData</source>
        <translation>正在发送数据</translation>
    </message>
    <message>
        <source>Upgrading</source>
        <translation>正在升级</translation>
    </message>
</context>
<context>
    <name>CLogInfoClient</name>
    <message>
        <source>BeginTime:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>EndTime:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>操作日志</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Begin time more than end time</source>
        <translation>开始时间大于结束时间</translation>
    </message>
    <message>
        <source>No logs</source>
        <translation>无日志</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>开始预览</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>停止预览</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>开始回放</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>停止回放</translation>
    </message>
    <message>
        <source>Download Record</source>
        <translation>下载录像</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>打开声音</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Start Talk</source>
        <translation>开始对讲</translation>
    </message>
    <message>
        <source>Stop Talk</source>
        <translation>停止对讲</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>Change Video Color</source>
        <translation>修改视频颜色</translation>
    </message>
    <message>
        <source>Save View</source>
        <translation>保存视图</translation>
    </message>
    <message>
        <source>Remove View</source>
        <translation>删除视图</translation>
    </message>
    <message>
        <source>Call View</source>
        <translation>调用视图</translation>
    </message>
    <message>
        <source>Save Tour Node</source>
        <translation>保存轮巡节点</translation>
    </message>
    <message>
        <source>Remove Tour Node</source>
        <translation>删除轮巡节点</translation>
    </message>
    <message>
        <source>Call Tour</source>
        <translation>调用轮巡</translation>
    </message>
</context>
<context>
    <name>CLogInfoDevice</name>
    <message>
        <source>Begin Time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Begin time more than end time</source>
        <translation>开始时间大于结束时间</translation>
    </message>
    <message>
        <source>There is no device!</source>
        <translation>没有设备！</translation>
    </message>
    <message>
        <source>No logs</source>
        <translation>无日志</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Time Changed</source>
        <translation>时间已更改</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Recover Time</source>
        <translation>恢复时间</translation>
    </message>
    <message>
        <source>NTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>清除日志</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>设置时间</translation>
    </message>
    <message>
        <source>Nat Server</source>
        <translation>NAT服务器</translation>
    </message>
    <message>
        <source>Save System State</source>
        <translation>保存系统状态</translation>
    </message>
    <message>
        <source>Set Driver</source>
        <translation>设置驱动器</translation>
    </message>
    <message>
        <source>ClearDriver</source>
        <translation>清除驱动器</translation>
    </message>
    <message>
        <source>Disk Over</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>Disk Changed</source>
        <translation>磁盘已更换</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>磁盘错误</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>手动录像</translation>
    </message>
    <message>
        <source>Timing Record</source>
        <translation>定时录像</translation>
    </message>
    <message>
        <source>Close Record</source>
        <translation>关闭录像</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>修改用户</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>删除用户</translation>
    </message>
    <message>
        <source>Modify Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加分组</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>删除分组</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>修改分组</translation>
    </message>
    <message>
        <source>File Access Error</source>
        <translation>文件访问错误</translation>
    </message>
    <message>
        <source>File Search</source>
        <translation>文件搜索</translation>
    </message>
    <message>
        <source>File Access</source>
        <translation>文件访问</translation>
    </message>
    <message>
        <source>Local Alarm</source>
        <translation>本地报警</translation>
    </message>
    <message>
        <source>Alarm Net</source>
        <translation>网络报警</translation>
    </message>
    <message>
        <source>Alarm Manual</source>
        <translation>手动报警</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Loss Detect</source>
        <translation>丢失检测</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Video Split</source>
        <translation>视频分割</translation>
    </message>
    <message>
        <source>Storage Failure</source>
        <translation>存储设备故障</translation>
    </message>
    <message>
        <source>Storage Low Space</source>
        <translation>存储空间不足</translation>
    </message>
    <message>
        <source>Net Abort</source>
        <translation>网络断开</translation>
    </message>
    <message>
        <source>Storage Not Exist</source>
        <translation>存储设备不存在</translation>
    </message>
    <message>
        <source>IP Conflict</source>
        <translation>IP冲突</translation>
    </message>
    <message>
        <source>Event Start</source>
        <translation>事件开始</translation>
    </message>
    <message>
        <source>Event Stop</source>
        <translation>事件结束</translation>
    </message>
    <message>
        <source>Event Latch</source>
        <translation>事件锁存</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>界面</translation>
    </message>
    <message>
        <source>Play Back</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Video Widget</source>
        <translation>视频窗口</translation>
    </message>
    <message>
        <source>Video Color</source>
        <translation>视频颜色</translation>
    </message>
    <message>
        <source>OSD Info</source>
        <translation>OSD信息</translation>
    </message>
    <message>
        <source>Alarm Out</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Clear Driver</source>
        <translation>清除驱动器</translation>
    </message>
    <message>
        <source>NetIP Conflict</source>
        <translation>网络IP冲突</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>校时</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>服务器错误</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>SystemManager</source>
        <translation>系统管理</translation>
    </message>
    <message>
        <source>ConfigOperation</source>
        <translation>配置操作</translation>
    </message>
    <message>
        <source>StorageManager</source>
        <translation>存储管理</translation>
    </message>
    <message>
        <source>AlarmEvent</source>
        <translation>报警事件</translation>
    </message>
    <message>
        <source>RecordOperation</source>
        <translation>录像操作</translation>
    </message>
    <message>
        <source>UserManager</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>FileAccess</source>
        <translation>文件访问</translation>
    </message>
</context>
<context>
    <name>CLogInfoWidget</name>
    <message>
        <source>Client</source>
        <translation>客户端</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
</context>
<context>
    <name>CLoginDlg</name>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>云账号</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>Yelt</source>
        <translation>Yelt</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Account Type:</source>
        <translation>账号类型：</translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>记住密码</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>还没有账号？</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Identification failed: user is empty!</source>
        <translation>验证失败：用户名为空！</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>正在登录...</translation>
    </message>
    <message>
        <source>The password is not remembered: it holds a tab, a line break or another control character.</source>
        <translation>未记住密码：其中含有制表符、换行符或其他控制字符。</translation>
    </message>
</context>
<context>
    <name>CLprBlackWhiteListConfigWidget</name>
    <message>
        <source>Get Black White List Mode Config Success</source>
        <translation>获取黑白名单模式配置成功</translation>
    </message>
    <message>
        <source>Get Black White List Mode Config Failed</source>
        <translation>获取黑白名单模式配置失败</translation>
    </message>
    <message>
        <source>Set Black White List Mode Config Success</source>
        <translation>设置黑白名单模式配置成功</translation>
    </message>
    <message>
        <source>White List</source>
        <translation>白名单</translation>
    </message>
    <message>
        <source>Black List</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>OffLine Work</source>
        <translation>脱机工作</translation>
    </message>
    <message>
        <source>Always Work</source>
        <translation>始终工作</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>精确匹配</translation>
    </message>
    <message>
        <source>Iganre Chinese</source>
        <translation>忽略汉字</translation>
    </message>
    <message>
        <source>Similar Char</source>
        <translation>相似字符</translation>
    </message>
    <message>
        <source>Plain Char</source>
        <translation>普通字符</translation>
    </message>
    <message>
        <source>Misunderstanding length</source>
        <translation>容错长度</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>CLprConfigDialog</name>
    <message>
        <source>Plate Config</source>
        <translation>车牌配置</translation>
    </message>
    <message>
        <source>Entry Exit Set</source>
        <translation>出入口设置</translation>
    </message>
    <message>
        <source>Auto Control Gate</source>
        <translation>自动控制道闸</translation>
    </message>
    <message>
        <source>Led Config</source>
        <translation>LED屏配置</translation>
    </message>
    <message>
        <source>Black and White List Mode</source>
        <translation>黑白名单模式</translation>
    </message>
    <message>
        <source>Import and Export</source>
        <translation>导入导出</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>This client does not reach these settings of the camera: the tabs read nothing from it and save nothing to it.</source>
        <translation>此客户端无法访问摄像机的这些设置：各选项卡不会从摄像机读取任何内容，也不会向其保存任何内容。</translation>
    </message>
</context>
<context>
    <name>CLunvikMainWidget</name>
    <message>
        <source>No Power!</source>
        <translation>没有权限！</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to close</source>
        <translation>是否关闭</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CMainIni</name>
    <message>
        <source>CloudID</source>
        <translation>云ID</translation>
    </message>
</context>
<context>
    <name>CMainTabBar</name>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Application of a new version is released, click to download</source>
        <translation>程序有新版本发布，点击下载</translation>
    </message>
    <message>
        <source>Change skin</source>
        <translation>更换皮肤</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Drag Out of the window</source>
        <translation>拖出窗口</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to restart this application immediately?</source>
        <translation>是否立即重启程序？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Lunvik help document</source>
        <translation>Lunvik帮助文档</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>还原</translation>
    </message>
</context>
<context>
    <name>CMapImageItem</name>
    <message>
        <source>Map</source>
        <translation>电子地图</translation>
    </message>
</context>
<context>
    <name>CMapLabelItem</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
</context>
<context>
    <name>CMapScene</name>
    <message>
        <source>Load picture from %1 false!</source>
        <translation>从%1加载图片失败！</translation>
    </message>
</context>
<context>
    <name>CModelManager</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>IP/Port</source>
        <translation>IP/端口</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>厂商</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disk Status</source>
        <translation>磁盘状态</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>录像状态</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>连接数</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Processing Status</source>
        <translation>处理状态</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>计划名称</translation>
    </message>
    <message>
        <source>Plan Description</source>
        <translation>计划描述</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>设备状态</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Upgrade Progress</source>
        <translation>升级进度</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>CloudID</source>
        <translation>云ID</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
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
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Exteranl</source>
        <translation>外部报警</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>VideoAnalyse</source>
        <translation>视频分析</translation>
    </message>
    <message>
        <source>Video Blind</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Disk  Full</source>
        <translation>磁盘满</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>磁盘错误</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>报警 %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Happen</source>
        <translation>发生</translation>
    </message>
    <message>
        <source>Happen </source>
        <translation>发生 </translation>
    </message>
    <message>
        <source>Unprocess</source>
        <translation>未处理</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>已处理</translation>
    </message>
</context>
<context>
    <name>CModifyDeviceIP</name>
    <message>
        <source>Modify device IP</source>
        <translation>修改设备IP</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>NetMask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>Auto GetAddress</source>
        <translation>自动获取地址</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No information is available on the LAN</source>
        <translation>局域网中没有可用信息</translation>
    </message>
    <message>
        <source>Get ip failed!</source>
        <translation>获取IP失败！</translation>
    </message>
    <message>
        <source>Get ip success!</source>
        <translation>获取IP成功！</translation>
    </message>
    <message>
        <source>Please modify ip by hand!</source>
        <translation>请手动修改IP！</translation>
    </message>
    <message>
        <source>User name or password is too long!</source>
        <translation>用户名或密码太长！</translation>
    </message>
    <message>
        <source>Modify device&apos;s IP failed!The device isn&apos;t existing!</source>
        <translation>修改设备IP失败！设备不存在！</translation>
    </message>
    <message>
        <source>Modify device&apos;s IP success!</source>
        <translation>修改设备IP成功！</translation>
    </message>
    <message>
        <source>Modify device&apos;s IP failed!User name or Password error!</source>
        <translation>修改设备IP失败！用户名或密码错误！</translation>
    </message>
    <message>
        <source>Invalid IP address!</source>
        <translation>无效的IP地址！</translation>
    </message>
    <message>
        <source>SetSubMarkFailed</source>
        <translation>设置子网掩码失败</translation>
    </message>
    <message>
        <source>SetGatewayFailed</source>
        <translation>设置网关失败</translation>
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
        <translation>端口</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
    <message>
        <source>Port must be a number from 1 to 65535!</source>
        <translation>端口必须是1到65535之间的数字！</translation>
    </message>
</context>
<context>
    <name>CMonitorToolBar</name>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>CMonitorWidget</name>
    <message>
        <source>Fish Mode</source>
        <translation>鱼眼模式</translation>
    </message>
    <message>
        <source>Video Proportion</source>
        <translation>视频比例</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始</translation>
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
        <translation>录像</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Video Color</source>
        <translation>视频颜色</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Ceil</source>
        <translation>吸顶</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁挂</translation>
    </message>
    <message>
        <source>Plate Camera</source>
        <translation>车牌相机</translation>
    </message>
</context>
<context>
    <name>CNet3GConfig</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>AP</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>Dial Num</source>
        <translation>拨号号码</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>自动</translation>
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
        <translation>类型</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>Alarm Report</source>
        <translation>报警上报</translation>
    </message>
    <message>
        <source>Log Report</source>
        <translation>日志上报</translation>
    </message>
</context>
<context>
    <name>CNetDASConfig</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>SerialNO</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
</context>
<context>
    <name>CNetDDNSConfig</name>
    <message>
        <source>Notes:</source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>1. To add the domain name</source>
        <translation>1. 添加域名</translation>
    </message>
    <message>
        <source>   - Check Enable</source>
        <translation>   - 勾选启用</translation>
    </message>
    <message>
        <source>   - Input the domain name and press Apply button at first,then </source>
        <translation>   - 先输入域名并点击应用按钮，然后 </translation>
    </message>
    <message>
        <source>     press OK button</source>
        <translation>     点击确定按钮</translation>
    </message>
    <message>
        <source>2. To remove the domain name </source>
        <translation>2. 删除域名 </translation>
    </message>
    <message>
        <source>   - Uncheck the Enable and press Apply button at first,then press </source>
        <translation>   - 先取消勾选启用并点击应用按钮，然后点击 </translation>
    </message>
    <message>
        <source>     OK button</source>
        <translation>     确定按钮</translation>
    </message>
    <message>
        <source>3. Domain name field accepts only alpha numeric characters(a-z,0-9)</source>
        <translation>3. 域名只接受字母数字字符(a-z,0-9)</translation>
    </message>
    <message>
        <source>   are valid</source>
        <translation>   有效</translation>
    </message>
    <message>
        <source>DDNS Type</source>
        <translation>DDNS类型</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>域名</translation>
    </message>
    <message>
        <source>APPly</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>DDNS Status</source>
        <translation>DDNS状态</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>连接中...</translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (%1)</source>
        <translation>域名创建失败，请稍后重试或联系技术支持(%1)</translation>
    </message>
    <message>
        <source>Domain name successfully removed(601)</source>
        <translation>域名删除成功(601)</translation>
    </message>
    <message>
        <source>No record found(701)</source>
        <translation>未找到记录(701)</translation>
    </message>
    <message>
        <source>Flood Detected 30 second block(803)</source>
        <translation>检测到频繁请求，阻止30秒(803)</translation>
    </message>
    <message>
        <source>Please enter a valid domain name (901)</source>
        <translation>请输入有效的域名(901)</translation>
    </message>
    <message>
        <source>This device is not allowed to work with Talmora DDNS �C Free (903)</source>
        <translation>该设备不允许使用Talmora DDNS免费版(903)</translation>
    </message>
    <message>
        <source>The Domain name is already in use, please choose a different Domain name (907)</source>
        <translation>该域名已被使用，请选择其他域名(907)</translation>
    </message>
    <message>
        <source>Domain name successfully updated (908)</source>
        <translation>域名更新成功(908)</translation>
    </message>
    <message>
        <source>Domain name replaced successfully (909)</source>
        <translation>域名替换成功(909)</translation>
    </message>
    <message>
        <source>Domain name successfully created (910)</source>
        <translation>域名创建成功(910)</translation>
    </message>
    <message>
        <source>Server is temporarily down, please try again later or contact support (912)</source>
        <translation>服务器暂时不可用，请稍后重试或联系技术支持(912)</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>失败！</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>DisConnected</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>Get DDNS status failed.</source>
        <translation>获取DDNS状态失败。</translation>
    </message>
</context>
<context>
    <name>CNetDomainServerSetConfig</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>服务器名称</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心跳</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
</context>
<context>
    <name>CNetEmailConfig</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation>SMTP服务器</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>This Server Need Safe Connection</source>
        <translation>此服务器需要安全连接</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>发件人</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>收件人</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>检测中...</translation>
    </message>
    <message>
        <source>Checking Failed!</source>
        <translation>检测失败！</translation>
    </message>
    <message>
        <source>Test Success!</source>
        <translation>测试成功！</translation>
    </message>
    <message>
        <source>Connect Server Failed!</source>
        <translation>连接服务器失败！</translation>
    </message>
</context>
<context>
    <name>CNetFTPConfig</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Max File Len</source>
        <translation>最大文件长度</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>远程路径</translation>
    </message>
</context>
<context>
    <name>CNetIPFiliter</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Restrict Type</source>
        <translation>限制类型</translation>
    </message>
    <message>
        <source>Black list</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>White list</source>
        <translation>白名单</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Please select one item!</source>
        <translation>请选择一项！</translation>
    </message>
    <message>
        <source>IP is HostIP!</source>
        <translation>该IP为本机IP！</translation>
    </message>
    <message>
        <source>IP is existed in BannedList !</source>
        <translation>该IP已在黑名单中！</translation>
    </message>
    <message>
        <source>IP is existed in TrustList !</source>
        <translation>该IP已在白名单中！</translation>
    </message>
</context>
<context>
    <name>CNetIpv6Config</name>
    <message>
        <source>LinkAddress</source>
        <translation>链路地址</translation>
    </message>
    <message>
        <source>IPv6 Address</source>
        <translation>IPv6地址</translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>IPv6 invalid</source>
        <translation>IPv6无效</translation>
    </message>
    <message>
        <source>Gateway invalid</source>
        <translation>网关无效</translation>
    </message>
    <message>
        <source>Set prefix error</source>
        <translation>设置前缀错误</translation>
    </message>
</context>
<context>
    <name>CNetKeyBoardConfig</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>TransferPro</source>
        <translation>传输协议</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
</context>
<context>
    <name>CNetLocalSDKPlatformConfig</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>NetISP</source>
        <translation>网络运营商</translation>
    </message>
    <message>
        <source>DeviceName</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>DomionID</source>
        <translation>域ID</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NetService</source>
        <translation>网络服务</translation>
    </message>
    <message>
        <source>Media Mode</source>
        <translation>媒体模式</translation>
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
        <translation>回放模式</translation>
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
        <translation>启用</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
</context>
<context>
    <name>CNetNTPConfig</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Update Interval</source>
        <translation>更新间隔</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分钟</translation>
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
        <translation>启用</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>BoxID</source>
        <translation>盒子ID</translation>
    </message>
    <message>
        <source>MaxSub</source>
        <translation>最大子数</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>CNetPPOEConfig</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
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
        <translation>启用</translation>
    </message>
    <message>
        <source>PhoneNum1</source>
        <translation>电话号码1</translation>
    </message>
    <message>
        <source>PhoneNum2</source>
        <translation>电话号码2</translation>
    </message>
    <message>
        <source>PhoneNum3</source>
        <translation>电话号码3</translation>
    </message>
    <message>
        <source>SendTimes</source>
        <translation>发送次数</translation>
    </message>
</context>
<context>
    <name>CNetPhoneMultiMediaMsgConfig</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>PhoneNum1</source>
        <translation>电话号码1</translation>
    </message>
    <message>
        <source>PhoneNum2</source>
        <translation>电话号码2</translation>
    </message>
    <message>
        <source>PhoneNum3</source>
        <translation>电话号码3</translation>
    </message>
    <message>
        <source>GateWayDomain</source>
        <translation>网关域名</translation>
    </message>
    <message>
        <source>GateWayPort</source>
        <translation>网关端口</translation>
    </message>
    <message>
        <source>MmscDomain</source>
        <translation>彩信中心域名</translation>
    </message>
    <message>
        <source>MmscPort</source>
        <translation>彩信中心端口</translation>
    </message>
</context>
<context>
    <name>CNetRTSPConfig</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
</context>
<context>
    <name>CNetSPVMNConfig</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>SerSerialNo</source>
        <translation>服务器序列号</translation>
    </message>
    <message>
        <source>SerDNS</source>
        <translation>服务器DNS</translation>
    </message>
    <message>
        <source>SerIP</source>
        <translation>服务器IP</translation>
    </message>
    <message>
        <source>SerPort</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>DevNo</source>
        <translation>设备编号</translation>
    </message>
    <message>
        <source>RegPasswd</source>
        <translation>注册密码</translation>
    </message>
    <message>
        <source>LocalSer</source>
        <translation>本地服务</translation>
    </message>
    <message>
        <source>RegEffect</source>
        <translation>注册有效期</translation>
    </message>
    <message>
        <source>HeartBeat</source>
        <translation>心跳</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>ChanSerialNo</source>
        <translation>通道序列号</translation>
    </message>
    <message>
        <source>AlarmLevel</source>
        <translation>报警等级</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>AlarmSerialNo</source>
        <translation>报警序列号</translation>
    </message>
</context>
<context>
    <name>CNetTCPIPConfig</name>
    <message>
        <source>Interface</source>
        <translation>接口</translation>
    </message>
    <message>
        <source>Enable DHCP</source>
        <translation>启用DHCP</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Primary DNS</source>
        <translation>首选DNS</translation>
    </message>
    <message>
        <source>Secondary DNS</source>
        <translation>备用DNS</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP端口</translation>
    </message>
    <message>
        <source>Onvif Port</source>
        <translation>Onvif端口</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTP端口</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC地址</translation>
    </message>
    <message>
        <source>Enable High Speed Download</source>
        <translation>启用高速下载</translation>
    </message>
    <message>
        <source>Network Transmission Policy</source>
        <translation>网络传输策略</translation>
    </message>
    <message>
        <source>Wired Interface</source>
        <translation>有线接口</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>自适应</translation>
    </message>
    <message>
        <source>QualityPre</source>
        <translation>画质优先</translation>
    </message>
    <message>
        <source>FluencyPre</source>
        <translation>流畅优先</translation>
    </message>
    <message>
        <source>TransMission</source>
        <translation>传输</translation>
    </message>
    <message>
        <source>IP address error</source>
        <translation>IP地址错误</translation>
    </message>
    <message>
        <source>Submask address error</source>
        <translation>子网掩码错误</translation>
    </message>
    <message>
        <source>Gateway address error</source>
        <translation>网关地址错误</translation>
    </message>
    <message>
        <source>DNS address error</source>
        <translation>DNS地址错误</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>RTSP端口</translation>
    </message>
    <message>
        <source>Port Conflict</source>
        <translation>端口冲突</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 与 </translation>
    </message>
    <message>
        <source> Conflict</source>
        <translation> 冲突</translation>
    </message>
</context>
<context>
    <name>CNetTernCloudConfig</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>字节</translation>
    </message>
    <message>
        <source>Quivera Status:</source>
        <translation>Quivera状态：</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>iPhone APP</source>
        <translation>iPhone应用</translation>
    </message>
    <message>
        <source>Android APP</source>
        <translation>安卓应用</translation>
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
        <translation>启用</translation>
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
        <translation>启用</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTP端口</translation>
    </message>
    <message>
        <source>Tcp Port</source>
        <translation>TCP端口</translation>
    </message>
    <message>
        <source>Mobile Port</source>
        <translation>手机端口</translation>
    </message>
    <message>
        <source>UPNP Tip</source>
        <translation>UPNP提示</translation>
    </message>
    <message>
        <source>Make sure UPNP is running on rounter,before using this.</source>
        <translation>使用前请确保路由器上已启用UPNP。</translation>
    </message>
</context>
<context>
    <name>CNetVPNConfig</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>ServerName</source>
        <translation>服务器名称</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
</context>
<context>
    <name>CNetVossekConfig</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>MainAddress</source>
        <translation>主地址</translation>
    </message>
    <message>
        <source>AddressTips</source>
        <translation>地址提示</translation>
    </message>
    <message>
        <source>MainPort</source>
        <translation>主端口</translation>
    </message>
    <message>
        <source>PortTips</source>
        <translation>端口提示</translation>
    </message>
    <message>
        <source>ExtraAddress</source>
        <translation>备用地址</translation>
    </message>
    <message>
        <source>ExtraPort</source>
        <translation>备用端口</translation>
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
        <translation>认证模式</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Encryp Type</source>
        <translation>加密类型</translation>
    </message>
    <message>
        <source>Key Type</source>
        <translation>密钥类型</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>PPPoE Password</source>
        <translation>PPPoE密码</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>SubMask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Default GateWay</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>NoSignal</source>
        <translation>无信号</translation>
    </message>
    <message>
        <source>VeryLow</source>
        <translation>很弱</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>好</translation>
    </message>
    <message>
        <source>VeryGood</source>
        <translation>很好</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>极好</translation>
    </message>
    <message>
        <source>SetGatewayFailed!</source>
        <translation>设置网关失败！</translation>
    </message>
</context>
<context>
    <name>CNetYeltConfig</name>
    <message>
        <source>DDNS Type</source>
        <translation>DDNS类型</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>Update Interval</source>
        <translation>更新间隔</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>域名</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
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
        <translation>云账号</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮件</translation>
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
        <translation>IP过滤</translation>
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
        <translation>报警中心</translation>
    </message>
    <message>
        <source>Yelt</source>
        <translation>Yelt</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>手机</translation>
    </message>
    <message>
        <source>UPNP</source>
        <translation>UPNP</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>Domain Server</source>
        <translation>域名服务器</translation>
    </message>
    <message>
        <source>Vossek</source>
        <translation>Vossek</translation>
    </message>
    <message>
        <source>Key Board</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>LocalSDKPlatForm</source>
        <translation>本地SDK平台</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>PhoneMultiMsg</source>
        <translation>电话彩信</translation>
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
        <translation>在线检测失败</translation>
    </message>
    <message>
        <source>Online Version New</source>
        <translation>在线版本较新</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>COtherToolFunctionConfig</source>
        <translation>其他工具功能配置</translation>
    </message>
    <message>
        <source>DeleteNever</source>
        <translation>从不删除</translation>
    </message>
    <message>
        <source>DeleteCustom</source>
        <translation>自定义删除</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Local Upgrade:</source>
        <translation>本地升级：</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Online Upgrade:</source>
        <translation>在线升级：</translation>
    </message>
    <message>
        <source>Auto Maintenance</source>
        <translation>自动维护</translation>
    </message>
    <message>
        <source>At</source>
        <translation>于</translation>
    </message>
    <message>
        <source>AutoReboot</source>
        <translation>自动重启</translation>
    </message>
    <message>
        <source>DaysAgo</source>
        <translation>天前</translation>
    </message>
    <message>
        <source>AutoDelete</source>
        <translation>自动删除</translation>
    </message>
    <message>
        <source>OnLineUpgrade</source>
        <translation>在线升级</translation>
    </message>
    <message>
        <source>AutoUpgrade</source>
        <translation>自动升级</translation>
    </message>
    <message>
        <source>Import and Export</source>
        <translation>导入导出</translation>
    </message>
    <message>
        <source>ImportConfig</source>
        <translation>导入配置</translation>
    </message>
    <message>
        <source>ExportConfig</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <source>ImportLog</source>
        <translation>导入日志</translation>
    </message>
    <message>
        <source>ExportLog</source>
        <translation>导出日志</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export Config Failed!</source>
        <translation>导出配置失败！</translation>
    </message>
    <message>
        <source>Export Config File</source>
        <translation>导出配置文件</translation>
    </message>
    <message>
        <source>Export Config Success!</source>
        <translation>导出配置成功！</translation>
    </message>
    <message>
        <source>Import Config File</source>
        <translation>导入配置文件</translation>
    </message>
    <message>
        <source>Cfg (*.cfg)</source>
        <translation>配置文件 (*.cfg)</translation>
    </message>
    <message>
        <source>The config file can not be read!</source>
        <translation>无法读取配置文件！</translation>
    </message>
    <message>
        <source>The config file is larger than 64 KB!</source>
        <translation>配置文件大于64 KB！</translation>
    </message>
    <message>
        <source>The config file is empty!</source>
        <translation>配置文件为空！</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Import the config file %1 into the device?</source>
        <translation>将配置文件%1导入设备？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Import Config Success!</source>
        <translation>导入配置成功！</translation>
    </message>
    <message>
        <source>Import Config Failed!</source>
        <translation>导入配置失败！</translation>
    </message>
    <message>
        <source>Upgrade File</source>
        <translation>升级文件</translation>
    </message>
    <message>
        <source>The upgrade filepath is too long!</source>
        <translation>升级文件路径太长！</translation>
    </message>
    <message>
        <source>Please select a upgrade file!</source>
        <translation>请选择一个升级文件！</translation>
    </message>
</context>
<context>
    <name>COutputModeConfig</name>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Channel Display</source>
        <translation>通道显示</translation>
    </message>
    <message>
        <source>Time Display</source>
        <translation>时间显示</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>录像状态</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>报警状态</translation>
    </message>
    <message>
        <source>Anti Shake</source>
        <translation>防抖</translation>
    </message>
    <message>
        <source>Region Mask Overlay</source>
        <translation>区域遮挡叠加</translation>
    </message>
    <message>
        <source>Unsupport character</source>
        <translation>不支持的字符</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CPTZConfig</name>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CPlaceholderPage</name>
    <message>
        <source>This page is not available in this version yet.</source>
        <translation>本版本尚未提供此页面。</translation>
    </message>
</context>
<context>
    <name>CPlaybackRecordList</name>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation>录像类型</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Record Length</source>
        <translation>录像长度</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>channel:</source>
        <translation>通道：</translation>
    </message>
    <message>
        <source>no record file</source>
        <translation>没有录像文件</translation>
    </message>
    <message>
        <source>Function does not support</source>
        <translation>不支持该功能</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Time Download</source>
        <translation>按时间下载</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>转到文件</translation>
    </message>
    <message>
        <source>Please select a record file!</source>
        <translation>请选择一个录像文件！</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Sure to cancel download?</source>
        <translation>确定取消下载吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>the record is downloading, please wait a moment</source>
        <translation>录像正在下载，请稍候</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>取消下载</translation>
    </message>
    <message>
        <source>The current channel is being downloaded, please waiting!</source>
        <translation>当前通道正在下载，请稍候！</translation>
    </message>
    <message>
        <source>The download did not finish</source>
        <translation>下载未完成</translation>
    </message>
    <message>
        <source>The download did not start</source>
        <translation>下载未开始</translation>
    </message>
    <message>
        <source>The download stopped, the device sends no more data</source>
        <translation>下载已停止，设备不再发送数据</translation>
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
        <translation>该通道没有录像！</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchDevice</name>
    <message>
        <source>the selected channel is too much, the selected channel cann&apos;t more the</source>
        <translation>所选通道过多，所选通道不能超过</translation>
    </message>
    <message>
        <source>Some record is downloading, please wait</source>
        <translation>有录像正在下载，请稍候</translation>
    </message>
    <message>
        <source>The begin time should be earlier than the end time!</source>
        <translation>开始时间应早于结束时间！</translation>
    </message>
    <message>
        <source>Time mode can only search a day of record!</source>
        <translation>时间模式只能搜索一天的录像！</translation>
    </message>
    <message>
        <source>Select Some Channels Please!</source>
        <translation>请选择一些通道！</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchLocal</name>
    <message>
        <source>The begin time should be earlier than the end time!</source>
        <translation>开始时间应早于结束时间！</translation>
    </message>
    <message>
        <source>Time mode can only search a day of record!</source>
        <translation>时间模式只能搜索一天的录像！</translation>
    </message>
</context>
<context>
    <name>CPlaybackToolBtnPanel</name>
    <message>
        <source>Sync Play</source>
        <translation>同步播放</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢放</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Split 1</source>
        <translation>1分割</translation>
    </message>
    <message>
        <source>Split 4</source>
        <translation>4分割</translation>
    </message>
    <message>
        <source>Split 9</source>
        <translation>9分割</translation>
    </message>
    <message>
        <source>Split 16</source>
        <translation>16分割</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
</context>
<context>
    <name>CPlaybackWidget</name>
    <message>
        <source>Toggle</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Device %1 channel %2 is playing, close this channel first please</source>
        <translation>设备%1通道%2正在播放，请先关闭该通道</translation>
    </message>
    <message>
        <source>this window is playing, please close video first</source>
        <translation>该窗口正在播放，请先关闭视频</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Record File</source>
        <translation>录像文件</translation>
    </message>
    <message>
        <source>The record file %1 cannot be played</source>
        <translation>录像文件 %1 无法播放</translation>
    </message>
    <message>
        <source>Open file failed, the record file path was too long</source>
        <translation>打开文件失败，录像文件路径过长</translation>
    </message>
    <message>
        <source>Open file failed, only local record files can be played</source>
        <translation>打开文件失败，只能播放本地录像文件</translation>
    </message>
</context>
<context>
    <name>CPointTourDialog</name>
    <message>
        <source>CPointTourDialog</source>
        <translation>预置点巡航</translation>
    </message>
    <message>
        <source>Cruise:</source>
        <translation>巡航：</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>预置点：</translation>
    </message>
    <message>
        <source>Stay Time</source>
        <translation>停留时间</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Stay time must be more than 5 seconds</source>
        <translation>停留时间必须大于5秒</translation>
    </message>
    <message>
        <source>Add preset succeed</source>
        <translation>添加预置点成功</translation>
    </message>
    <message>
        <source>Delete preset succeed</source>
        <translation>删除预置点成功</translation>
    </message>
    <message>
        <source>Clear preset succeed</source>
        <translation>清除预置点成功</translation>
    </message>
</context>
<context>
    <name>CPtzCtrlPanel</name>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步长</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>预置点：</translation>
    </message>
    <message>
        <source>Cruise:</source>
        <translation>巡航：</translation>
    </message>
    <message>
        <source>ZoomReduce</source>
        <translation>变倍-</translation>
    </message>
    <message>
        <source>ZoomAdd</source>
        <translation>变倍+</translation>
    </message>
    <message>
        <source>IrisReduce</source>
        <translation>光圈-</translation>
    </message>
    <message>
        <source>IrisAdd</source>
        <translation>光圈+</translation>
    </message>
    <message>
        <source>FocusReduce</source>
        <translation>聚焦-</translation>
    </message>
    <message>
        <source>FocusAdd</source>
        <translation>聚焦+</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>变倍</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>光圈</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>聚焦</translation>
    </message>
</context>
<context>
    <name>CRealPlayWidget</name>
    <message>
        <source>Toggle</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>Device offline</source>
        <translation>设备离线</translation>
    </message>
    <message>
        <source>View is added success</source>
        <translation>视图添加成功</translation>
    </message>
    <message>
        <source>Edd view error,no video</source>
        <translation>添加视图错误，没有视频</translation>
    </message>
    <message>
        <source>Edd view error,name is exist</source>
        <translation>添加视图错误，名称已存在</translation>
    </message>
    <message>
        <source>Read view info error</source>
        <translation>读取视图信息错误</translation>
    </message>
    <message>
        <source>Are you sure to restart device:</source>
        <translation>确定要重启设备：</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>No tour projects</source>
        <translation>没有轮巡方案</translation>
    </message>
</context>
<context>
    <name>CRebootDialog</name>
    <message>
        <source>Reboot Device</source>
        <translation>重启设备</translation>
    </message>
    <message>
        <source>Whether to restart immediately?</source>
        <translation>是否立即重启？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CRecordConfig</name>
    <message>
        <source>Redundancy</source>
        <translation>冗余</translation>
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
        <translation>录像长度</translation>
    </message>
    <message>
        <source>PreRecord</source>
        <translation>预录</translation>
    </message>
    <message>
        <source>record length can&apos;t empty</source>
        <translation>录像长度不能为空</translation>
    </message>
    <message>
        <source>record length can&apos;t equal zero</source>
        <translation>录像长度不能为零</translation>
    </message>
    <message>
        <source>begin time bigger than or equal to the end time</source>
        <translation>开始时间大于或等于结束时间</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>侦测</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>General</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>TimeSection%1</source>
        <translation>时间段%1</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <translation>
            <numerusform>分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>second(s)</source>
        <translation>
            <numerusform>秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRecordSettings</name>
    <message>
        <source>Storage Setting</source>
        <translation>存储设置</translation>
    </message>
    <message>
        <source>Record Path</source>
        <translation>录像路径</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>Disk Reserve Space:</source>
        <translation>磁盘预留空间：</translation>
    </message>
    <message>
        <source>File Packet Time:</source>
        <translation>文件打包时间：</translation>
    </message>
    <message>
        <source>When the storage space is full</source>
        <translation>存储空间满时</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Record Planing</source>
        <translation>录像计划</translation>
    </message>
    <message>
        <source>RePlanEveryday</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>RePlanMonday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>RePlanTuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>RePlanWednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>RePlanThursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>RePlanFriday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>RePlanSaturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>RePlanSunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Record Setting</source>
        <translation>录像设置</translation>
    </message>
    <message>
        <source>Enable Record</source>
        <translation>启用录像</translation>
    </message>
    <message>
        <source>Time Span:</source>
        <translation>时间段：</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Copy Plan</source>
        <translation>复制计划</translation>
    </message>
    <message>
        <source>Paste Plan</source>
        <translation>粘贴计划</translation>
    </message>
    <message>
        <source>Copy To Others</source>
        <translation>复制到其他</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>the start time is larger than or equal to the end time,please select the right time!</source>
        <translation>开始时间大于或等于结束时间，请选择正确的时间！</translation>
    </message>
    <message>
        <source>disk %1 was not enough free space, the free space must be more than 5GB</source>
        <translation>磁盘%1剩余空间不足，剩余空间必须大于5GB</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
    <message>
        <source>Please select a plan to copy first!</source>
        <translation>请先选择要复制的计划！</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to delete the record plan?</source>
        <translation>是否删除该录像计划？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>The disks did not answer; the stored record disks are kept</source>
        <translation>磁盘未响应，保留已保存的录像磁盘</translation>
    </message>
    <message>
        <source>Looking for the record disks...</source>
        <translation>正在查找录像磁盘...</translation>
    </message>
    <message>
        <source>No disk can be recorded on</source>
        <translation>没有可用于录像的磁盘</translation>
    </message>
    <message>
        <source>%1 (records into %2)</source>
        <translation>%1（录像保存到%2）</translation>
    </message>
    <message>
        <source>The record disks did not answer, nothing was stored</source>
        <translation>录像磁盘未响应，未保存任何内容</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message numerus="yes">
        <source>%1-%n(minutes)</source>
        <translation>
            <numerusform>%1-%n(分钟)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRemoteChannelCfgPanel</name>
    <message>
        <source>CofigureName</source>
        <translation>配置名称</translation>
    </message>
    <message>
        <source>DeviceType</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Protocal</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation>远程通道</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>码流</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Extern Stream</source>
        <translation>辅码流</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>PassWord</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CRemoteChannelDlg</name>
    <message>
        <source>Remote Channel Config</source>
        <translation>远程通道配置</translation>
    </message>
    <message>
        <source>CfgName</source>
        <translation>配置名</translation>
    </message>
    <message>
        <source>DevType</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation>远程通道</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>码流</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>NetConfig</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <source>PortNum</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>主码流</translation>
    </message>
    <message>
        <source>ExtStream</source>
        <translation>辅码流</translation>
    </message>
    <message>
        <source>SeriesID</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>MACAddress</source>
        <translation>MAC地址</translation>
    </message>
    <message>
        <source>Modify Device IP failed!</source>
        <translation>修改设备IP失败！</translation>
    </message>
    <message>
        <source>Modify Device IP Success!</source>
        <translation>修改设备IP成功！</translation>
    </message>
</context>
<context>
    <name>CRemoteNetSetDlg</name>
    <message>
        <source>Net Set</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>NetMask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CResumeDefaultConfig</name>
    <message>
        <source>General Config</source>
        <translation>常规配置</translation>
    </message>
    <message>
        <source>Encode Config</source>
        <translation>编码配置</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>录像配置</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>报警配置</translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <source>Network Service</source>
        <translation>网络服务</translation>
    </message>
    <message>
        <source>Display Config</source>
        <translation>显示配置</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Common Config</source>
        <translation>通用配置</translation>
    </message>
    <message>
        <source>Camera Parameter</source>
        <translation>摄像机参数</translation>
    </message>
    <message>
        <source>CResumeDefaultConfig</source>
        <translation>恢复默认配置</translation>
    </message>
    <message>
        <source>Please select the items you want to restore default!</source>
        <translation>请选择要恢复默认的项目！</translation>
    </message>
    <message>
        <source>All Default</source>
        <translation>全部默认</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Restore the chosen settings to their defaults?</source>
        <translation>将所选设置恢复为默认值？</translation>
    </message>
</context>
<context>
    <name>CShowDimenCode</name>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>DimenCode</source>
        <translation>二维码</translation>
    </message>
</context>
<context>
    <name>CSnapConfig</name>
    <message>
        <source>Pre Snap</source>
        <translation>预抓图</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>begin time bigger than or equal to the end time</source>
        <translation>开始时间大于或等于结束时间</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>侦测</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>General</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>TimeSection%1</source>
        <translation>时间段%1</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CStartupSplash</name>
    <message>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
    <message>
        <source>Logouting</source>
        <translation>正在注销</translation>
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
        <translation>日志保存时间</translation>
    </message>
    <message>
        <source>30days</source>
        <translation>30天</translation>
    </message>
    <message>
        <source>60days</source>
        <translation>60天</translation>
    </message>
    <message>
        <source>90days</source>
        <translation>90天</translation>
    </message>
    <message>
        <source>Alarm infomation number</source>
        <translation>报警信息数量</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Fluency Level</source>
        <translation>流畅等级</translation>
    </message>
    <message>
        <source>Most Fluency</source>
        <translation>最流畅</translation>
    </message>
    <message>
        <source>More Fluency</source>
        <translation>较流畅</translation>
    </message>
    <message>
        <source>Fluency</source>
        <translation>流畅</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>More Real Time</source>
        <translation>较实时</translation>
    </message>
    <message>
        <source>Most Real Time</source>
        <translation>最实时</translation>
    </message>
    <message>
        <source>Auto capture</source>
        <translation>自动抓图</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>Remember login password</source>
        <translation>记住登录密码</translation>
    </message>
    <message>
        <source>Auto start application</source>
        <translation>开机自动启动</translation>
    </message>
    <message>
        <source>Auto Switching between Sub Stream and Main Stream</source>
        <translation>主子码流自动切换</translation>
    </message>
    <message>
        <source>Resume the last preview status</source>
        <translation>恢复上次预览状态</translation>
    </message>
    <message>
        <source>Auto Synchronised the System Time</source>
        <translation>自动同步系统时间</translation>
    </message>
    <message>
        <source>Show Start Up Wizard</source>
        <translation>显示开机向导</translation>
    </message>
    <message>
        <source>Show Wizard</source>
        <translation>显示向导</translation>
    </message>
    <message>
        <source>Picture Path</source>
        <translation>图片路径</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Download Path</source>
        <translation>下载路径</translation>
    </message>
    <message>
        <source>Plate Picture Path</source>
        <translation>车牌图片路径</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
    <message>
        <source>Download path is too long, please reset the download path</source>
        <translation>下载路径太长，请重新设置下载路径</translation>
    </message>
    <message>
        <source>Plate path is too long, please reset the plate path</source>
        <translation>车牌路径太长，请重新设置车牌路径</translation>
    </message>
    <message>
        <source>Auto capture time interval must be more than 30 seconds</source>
        <translation>自动抓图时间间隔必须大于30秒</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to restart this application immediately?</source>
        <translation>是否立即重启程序？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message numerus="yes">
        <source>second(s)</source>
        <translation>
            <numerusform>秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CSystemConfig</name>
    <message>
        <source>TimeZone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>系统时间</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>夏令时</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>日期格式</translation>
    </message>
    <message>
        <source>Date Separator</source>
        <translation>日期分隔符</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>时间格式</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Operation When Disk Full</source>
        <translation>磁盘满时操作</translation>
    </message>
    <message>
        <source>Video Standard</source>
        <translation>视频制式</translation>
    </message>
    <message>
        <source>Standby Time</source>
        <translation>待机时间</translation>
    </message>
    <message numerus="yes">
        <source>Minutes</source>
        <translation>
            <numerusform>分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>YYMMDD</source>
        <translation>年月日</translation>
    </message>
    <message>
        <source>MMDDYY</source>
        <translation>月日年</translation>
    </message>
    <message>
        <source>DDMMYY</source>
        <translation>日月年</translation>
    </message>
    <message>
        <source>24H</source>
        <translation>24小时</translation>
    </message>
    <message>
        <source>12H</source>
        <translation>12小时</translation>
    </message>
    <message>
        <source>StopRecord</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>OverWrite</source>
        <translation>覆盖</translation>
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
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>土耳其语</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>罗马尼亚语</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>匈牙利语</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>芬兰语</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>爱沙尼亚语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>波斯语</translation>
    </message>
    <message>
        <source>Dansk</source>
        <translation>丹麦语</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>泰语</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>希腊语</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>越南语</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>乌克兰语</translation>
    </message>
    <message>
        <source>Brazilian</source>
        <translation>巴西葡萄牙语</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>希伯来语</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>印尼语</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯语</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典语</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>捷克语</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>保加利亚语</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>斯洛伐克语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CSystemConfigWidget</name>
    <message>
        <source>Basic Config</source>
        <translation>基本配置</translation>
    </message>
</context>
<context>
    <name>CSystemState</name>
    <message>
        <source>CPU State: </source>
        <translation>CPU：</translation>
    </message>
    <message>
        <source>ALL CPU State: </source>
        <translation>整机CPU：</translation>
    </message>
    <message>
        <source>Memory State: </source>
        <translation>内存：</translation>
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
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Cloud ID</source>
        <translation>云ID</translation>
    </message>
    <message>
        <source>Build Time</source>
        <translation>编译时间</translation>
    </message>
    <message>
        <source>Run Status</source>
        <translation>运行状态</translation>
    </message>
    <message>
        <source>Record Channels</source>
        <translation>录像通道数</translation>
    </message>
    <message>
        <source>Alarm In Channels</source>
        <translation>报警输入通道数</translation>
    </message>
    <message>
        <source>Alarm Out Channels</source>
        <translation>报警输出通道数</translation>
    </message>
    <message>
        <source>Nat Status</source>
        <translation>NAT状态</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Detecting DNS</source>
        <translation>正在检测DNS</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>连接中</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
</context>
<context>
    <name>CThessorDeviceSetWidget</name>
    <message>
        <source>Device is not existing.</source>
        <translation>设备不存在。</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to add all channel of this device?</source>
        <translation>是否添加该设备的所有通道？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CThessorDiskSetWidget</name>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Disk Reserve Space:</source>
        <translation>磁盘预留空间：</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>File Packet Time:</source>
        <translation>文件打包时间：</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Alarm Record Time</source>
        <translation>报警录像时间</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Disk No.</source>
        <translation>磁盘号</translation>
    </message>
    <message>
        <source>Total Capacity(GB)</source>
        <translation>总容量(GB)</translation>
    </message>
    <message>
        <source>Used Capacity(GB)</source>
        <translation>已用容量(GB)</translation>
    </message>
    <message>
        <source>Remaining Capacity(GB)</source>
        <translation>剩余容量(GB)</translation>
    </message>
    <message>
        <source>Remaining Percentage(%)</source>
        <translation>剩余百分比(%)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The space is more than every disk space!Sure to Save?</source>
        <translation>该空间超过单个磁盘空间！确定保存吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Record Folder</source>
        <translation>录像文件夹</translation>
    </message>
    <message>
        <source>The disks did not answer; the stored record disks are kept</source>
        <translation>磁盘未响应，保留已保存的录像磁盘</translation>
    </message>
    <message>
        <source>Looking for the record disks...</source>
        <translation>正在查找录像磁盘...</translation>
    </message>
    <message>
        <source>No disk can be recorded on</source>
        <translation>没有可用于录像的磁盘</translation>
    </message>
    <message>
        <source>The packet time must be more than 10 and less than 60 minutes</source>
        <translation>文件打包时间必须在10到60分钟之间</translation>
    </message>
    <message>
        <source>The alarm record delay time must be more than 10 and less than 120 seconds</source>
        <translation>报警录像时间必须在10到120秒之间</translation>
    </message>
</context>
<context>
    <name>CThessorPeriodWidget</name>
    <message>
        <source>Record Plan Time</source>
        <translation>录像计划时间</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Period%1</source>
        <translation>时间段%1</translation>
    </message>
    <message>
        <source>Week Day</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>All Week</source>
        <translation>整周</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
</context>
<context>
    <name>CThessorTimeSetWidget</name>
    <message>
        <source>Record Channel</source>
        <translation>录像通道</translation>
    </message>
    <message>
        <source>Week Plan</source>
        <translation>周计划</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Time config has changed!</source>
        <translation>时间配置已更改！</translation>
    </message>
    <message>
        <source>Whether to save?</source>
        <translation>是否保存？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Save Success</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>Default Success</source>
        <translation>恢复默认成功</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
</context>
<context>
    <name>CThessorVersionWidget</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Thessor</source>
        <translation>Thessor</translation>
    </message>
    <message>
        <source>Max Support Channels</source>
        <translation>最大支持通道数</translation>
    </message>
    <message>
        <source>36</source>
        <translation>36</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
</context>
<context>
    <name>CThessorWidget</name>
    <message>
        <source>Device Set</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Disk Set</source>
        <translation>磁盘设置</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>时间设置</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Record Plan</source>
        <translation>录像计划</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录像中</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>is not started</source>
        <translation>未启动</translation>
    </message>
    <message>
        <source>start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>logging in</source>
        <translation>登录中</translation>
    </message>
    <message>
        <source>login failed</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>is running</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <source>no power</source>
        <translation>无权限</translation>
    </message>
    <message>
        <source>is stopping</source>
        <translation>正在停止</translation>
    </message>
    <message>
        <source>has stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>运行状态</translation>
    </message>
    <message>
        <source>is starting</source>
        <translation>正在启动</translation>
    </message>
    <message>
        <source>is recording</source>
        <translation>正在录像</translation>
    </message>
    <message>
        <source>Record function</source>
        <translation>录像功能</translation>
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
        <translation>最小化</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CToolManagerConfig</name>
    <message>
        <source>Resume Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Other Function</source>
        <translation>其他功能</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CTourConfigWidget</name>
    <message>
        <source>Config Tour List</source>
        <translation>轮巡列表配置</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>please stop tour first</source>
        <translation>请先停止轮巡</translation>
    </message>
</context>
<context>
    <name>CTourNodeWidget</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>停留</translation>
    </message>
    <message>
        <source>S</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>CTourProjectConfig</name>
    <message>
        <source>Tour Config</source>
        <translation>轮巡配置</translation>
    </message>
    <message>
        <source>Save And Continue</source>
        <translation>保存并继续</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>StayTime:</source>
        <translation>停留时间：</translation>
    </message>
    <message>
        <source>(Seconds)</source>
        <translation>（秒）</translation>
    </message>
    <message>
        <source>Unbinding Channel</source>
        <translation>未绑定通道</translation>
    </message>
    <message>
        <source>Channel has been binded!</source>
        <translation>通道已绑定！</translation>
    </message>
    <message>
        <source>Max Window Num is</source>
        <translation>最大窗口数为</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Bind at least one camera !</source>
        <translation>请至少绑定一个摄像机！</translation>
    </message>
    <message>
        <source>stay time max more than</source>
        <translation>停留时间最大不能超过</translation>
    </message>
    <message>
        <source>Tour name already exist !</source>
        <translation>轮巡名称已存在！</translation>
    </message>
    <message>
        <source>name can&apos;t contains American single quotes!</source>
        <translation>名称不能包含英文单引号！</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTourViewWidget</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CUserAuthorityWidget</name>
    <message>
        <source>User Rights</source>
        <translation>用户权限</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>DeviceConfig</source>
        <translation>设备配置</translation>
    </message>
    <message>
        <source>DeviceManger</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>ClientLog</source>
        <translation>客户端日志</translation>
    </message>
    <message>
        <source>AlarmConfig</source>
        <translation>报警配置</translation>
    </message>
    <message>
        <source>Emap</source>
        <translation>电子地图</translation>
    </message>
    <message>
        <source>ClientConfig</source>
        <translation>客户端配置</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
</context>
<context>
    <name>CUserInfoWidget</name>
    <message>
        <source>Click to Setup the User Rights.</source>
        <translation>点击设置用户权限。</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>确认：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Input username please!</source>
        <translation>请输入用户名！</translation>
    </message>
    <message>
        <source>Two input password inconsistency!</source>
        <translation>两次输入的密码不一致！</translation>
    </message>
    <message>
        <source>user name an not begin with &amp;</source>
        <translation>用户名不能以&amp;开头</translation>
    </message>
    <message>
        <source>User name can not contain </source>
        <translation>用户名不能包含 </translation>
    </message>
    <message>
        <source>the user was exist</source>
        <translation>该用户已存在</translation>
    </message>
    <message>
        <source>User edit error!</source>
        <translation>编辑用户错误！</translation>
    </message>
</context>
<context>
    <name>CUserListWidget</name>
    <message>
        <source>User List</source>
        <translation>用户列表</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>CUserManagerAddGroup</name>
    <message>
        <source>GroupName</source>
        <translation>组名</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Group name can not contain .[ ] %\ can not begin with &amp;, also can not be empty</source>
        <translation>组名不能包含 .[ ] %\ 不能以&amp;开头，也不能为空</translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation>权限为空</translation>
    </message>
    <message>
        <source>Add Group Success!</source>
        <translation>添加分组成功！</translation>
    </message>
    <message>
        <source>Add Group Failed!</source>
        <translation>添加分组失败！</translation>
    </message>
    <message>
        <source>Modify Group Success!</source>
        <translation>修改分组成功！</translation>
    </message>
    <message>
        <source>Modify Group Failed!</source>
        <translation>修改分组失败！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>权限</translation>
    </message>
</context>
<context>
    <name>CUserManagerAddUser</name>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Sharable</source>
        <translation>可复用</translation>
    </message>
    <message>
        <source>User Password</source>
        <translation>用户密码</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>User name can not contain .[ ] %\ can not begin with &amp;, also can not be empty</source>
        <translation>用户名不能包含 .[ ] %\ 不能以&amp;开头，也不能为空</translation>
    </message>
    <message>
        <source>The Password is not the same with the Confirm Password !</source>
        <translation>密码与确认密码不一致！</translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation>权限为空</translation>
    </message>
    <message>
        <source>Add User Success!</source>
        <translation>添加用户成功！</translation>
    </message>
    <message>
        <source>Add User Failed!</source>
        <translation>添加用户失败！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>权限</translation>
    </message>
</context>
<context>
    <name>CUserManagerConfig</name>
    <message>
        <source>Modify User</source>
        <translation>修改用户</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>修改分组</translation>
    </message>
    <message>
        <source>Modify Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加分组</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>删除用户</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>删除分组</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Delete User Success!</source>
        <translation>删除用户成功！</translation>
    </message>
    <message>
        <source>Delete User Failed!</source>
        <translation>删除用户失败！</translation>
    </message>
    <message>
        <source>The number of users isn&apos;t more than 60 !</source>
        <translation>用户数不能超过60个！</translation>
    </message>
    <message>
        <source>Add User Dlg</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>The number of groups isn&apos;t more than 50 !</source>
        <translation>分组数不能超过50个！</translation>
    </message>
    <message>
        <source>Add Group Dlg</source>
        <translation>添加分组</translation>
    </message>
    <message>
        <source>Modify User Dlg</source>
        <translation>修改用户</translation>
    </message>
    <message>
        <source>Modify Group Dlg</source>
        <translation>修改分组</translation>
    </message>
    <message>
        <source>Modify Password Dlg</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Delete Group Dlg</source>
        <translation>删除分组</translation>
    </message>
    <message>
        <source>Please Select One User!</source>
        <translation>请选择一个用户！</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure to delete this User?</source>
        <translation>确定要删除该用户吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Unknown Error!</source>
        <translation>未知错误！</translation>
    </message>
    <message>
        <source>The User is Existing!</source>
        <translation>该用户已存在！</translation>
    </message>
    <message>
        <source>This Group is Existing!</source>
        <translation>该分组已存在！</translation>
    </message>
    <message>
        <source>The User is not Existing!</source>
        <translation>该用户不存在！</translation>
    </message>
    <message>
        <source>The Password is Error!</source>
        <translation>密码错误！</translation>
    </message>
    <message>
        <source>The User is Reserved!</source>
        <translation>该用户为保留用户！</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>AlarmConfig</source>
        <translation>报警配置</translation>
    </message>
    <message>
        <source>AlarmIO</source>
        <translation>报警输入输出</translation>
    </message>
    <message>
        <source>AutoMaintain</source>
        <translation>自动维护</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>ChannelTitle</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>CommConfig</source>
        <translation>串口配置</translation>
    </message>
    <message>
        <source>CtrlPanel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>DefaultConfig</source>
        <translation>默认配置</translation>
    </message>
    <message>
        <source>DelLog</source>
        <translation>删除日志</translation>
    </message>
    <message>
        <source>EncodeConfig</source>
        <translation>编码配置</translation>
    </message>
    <message>
        <source>GeneralConfig</source>
        <translation>常规配置</translation>
    </message>
    <message>
        <source>ModifyLanguage</source>
        <translation>修改语言</translation>
    </message>
    <message>
        <source>ModifyVideoMode</source>
        <translation>修改视频制式</translation>
    </message>
    <message>
        <source>Monitor_01</source>
        <translation>预览_01</translation>
    </message>
    <message>
        <source>Monitor_02</source>
        <translation>预览_02</translation>
    </message>
    <message>
        <source>Monitor_03</source>
        <translation>预览_03</translation>
    </message>
    <message>
        <source>Monitor_04</source>
        <translation>预览_04</translation>
    </message>
    <message>
        <source>Monitor_05</source>
        <translation>预览_05</translation>
    </message>
    <message>
        <source>Monitor_06</source>
        <translation>预览_06</translation>
    </message>
    <message>
        <source>Monitor_07</source>
        <translation>预览_07</translation>
    </message>
    <message>
        <source>Monitor_08</source>
        <translation>预览_08</translation>
    </message>
    <message>
        <source>Monitor_09</source>
        <translation>预览_09</translation>
    </message>
    <message>
        <source>Monitor_10</source>
        <translation>预览_10</translation>
    </message>
    <message>
        <source>Monitor_11</source>
        <translation>预览_11</translation>
    </message>
    <message>
        <source>Monitor_12</source>
        <translation>预览_12</translation>
    </message>
    <message>
        <source>Monitor_13</source>
        <translation>预览_13</translation>
    </message>
    <message>
        <source>Monitor_14</source>
        <translation>预览_14</translation>
    </message>
    <message>
        <source>Monitor_15</source>
        <translation>预览_15</translation>
    </message>
    <message>
        <source>Monitor_16</source>
        <translation>预览_16</translation>
    </message>
    <message>
        <source>Monitor_17</source>
        <translation>预览_17</translation>
    </message>
    <message>
        <source>Monitor_18</source>
        <translation>预览_18</translation>
    </message>
    <message>
        <source>Monitor_19</source>
        <translation>预览_19</translation>
    </message>
    <message>
        <source>Monitor_20</source>
        <translation>预览_20</translation>
    </message>
    <message>
        <source>Monitor_21</source>
        <translation>预览_21</translation>
    </message>
    <message>
        <source>Monitor_22</source>
        <translation>预览_22</translation>
    </message>
    <message>
        <source>Monitor_23</source>
        <translation>预览_23</translation>
    </message>
    <message>
        <source>Monitor_24</source>
        <translation>预览_24</translation>
    </message>
    <message>
        <source>Monitor_25</source>
        <translation>预览_25</translation>
    </message>
    <message>
        <source>Monitor_26</source>
        <translation>预览_26</translation>
    </message>
    <message>
        <source>Monitor_27</source>
        <translation>预览_27</translation>
    </message>
    <message>
        <source>Monitor_28</source>
        <translation>预览_28</translation>
    </message>
    <message>
        <source>Monitor_29</source>
        <translation>预览_29</translation>
    </message>
    <message>
        <source>Monitor_30</source>
        <translation>预览_30</translation>
    </message>
    <message>
        <source>Monitor_31</source>
        <translation>预览_31</translation>
    </message>
    <message>
        <source>Monitor_32</source>
        <translation>预览_32</translation>
    </message>
    <message>
        <source>NetConfig</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <source>OutputConfig</source>
        <translation>输出配置</translation>
    </message>
    <message>
        <source>PTZControl</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>PtzConfig</source>
        <translation>云台配置</translation>
    </message>
    <message>
        <source>QueryLog</source>
        <translation>查询日志</translation>
    </message>
    <message>
        <source>TourConfig</source>
        <translation>轮巡配置</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>RecordConfig</source>
        <translation>录像配置</translation>
    </message>
    <message>
        <source>Replay_01</source>
        <translation>回放_01</translation>
    </message>
    <message>
        <source>Replay_02</source>
        <translation>回放_02</translation>
    </message>
    <message>
        <source>Replay_03</source>
        <translation>回放_03</translation>
    </message>
    <message>
        <source>Replay_04</source>
        <translation>回放_04</translation>
    </message>
    <message>
        <source>Replay_05</source>
        <translation>回放_05</translation>
    </message>
    <message>
        <source>Replay_06</source>
        <translation>回放_06</translation>
    </message>
    <message>
        <source>Replay_07</source>
        <translation>回放_07</translation>
    </message>
    <message>
        <source>Replay_08</source>
        <translation>回放_08</translation>
    </message>
    <message>
        <source>Replay_09</source>
        <translation>回放_09</translation>
    </message>
    <message>
        <source>Replay_10</source>
        <translation>回放_10</translation>
    </message>
    <message>
        <source>Replay_11</source>
        <translation>回放_11</translation>
    </message>
    <message>
        <source>Replay_12</source>
        <translation>回放_12</translation>
    </message>
    <message>
        <source>Replay_13</source>
        <translation>回放_13</translation>
    </message>
    <message>
        <source>Replay_14</source>
        <translation>回放_14</translation>
    </message>
    <message>
        <source>Replay_15</source>
        <translation>回放_15</translation>
    </message>
    <message>
        <source>Replay_16</source>
        <translation>回放_16</translation>
    </message>
    <message>
        <source>Replay_17</source>
        <translation>回放_17</translation>
    </message>
    <message>
        <source>Replay_18</source>
        <translation>回放_18</translation>
    </message>
    <message>
        <source>Replay_19</source>
        <translation>回放_19</translation>
    </message>
    <message>
        <source>Replay_20</source>
        <translation>回放_20</translation>
    </message>
    <message>
        <source>Replay_21</source>
        <translation>回放_21</translation>
    </message>
    <message>
        <source>Replay_22</source>
        <translation>回放_22</translation>
    </message>
    <message>
        <source>Replay_23</source>
        <translation>回放_23</translation>
    </message>
    <message>
        <source>Replay_24</source>
        <translation>回放_24</translation>
    </message>
    <message>
        <source>Replay_25</source>
        <translation>回放_25</translation>
    </message>
    <message>
        <source>Replay_26</source>
        <translation>回放_26</translation>
    </message>
    <message>
        <source>Replay_27</source>
        <translation>回放_27</translation>
    </message>
    <message>
        <source>Replay_28</source>
        <translation>回放_28</translation>
    </message>
    <message>
        <source>Replay_29</source>
        <translation>回放_29</translation>
    </message>
    <message>
        <source>Replay_30</source>
        <translation>回放_30</translation>
    </message>
    <message>
        <source>Replay_31</source>
        <translation>回放_31</translation>
    </message>
    <message>
        <source>Replay_32</source>
        <translation>回放_32</translation>
    </message>
    <message>
        <source>ShutDown</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>StorageManager</source>
        <translation>存储管理</translation>
    </message>
    <message>
        <source>SysInfo</source>
        <translation>系统信息</translation>
    </message>
    <message>
        <source>SysUpgrade</source>
        <translation>系统升级</translation>
    </message>
    <message>
        <source>Talk_01</source>
        <translation>对讲_01</translation>
    </message>
    <message>
        <source>VideoConfig</source>
        <translation>视频配置</translation>
    </message>
    <message>
        <source>IPCCamera</source>
        <translation>IPC摄像机</translation>
    </message>
    <message>
        <source>DigitalManager</source>
        <translation>数字通道管理</translation>
    </message>
    <message>
        <source>ColorConfig</source>
        <translation>颜色配置</translation>
    </message>
    <message>
        <source>TVadjustConfig</source>
        <translation>TV调节</translation>
    </message>
    <message>
        <source>AlarmOutConfig</source>
        <translation>报警输出配置</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>ImExport</source>
        <translation>导入导出</translation>
    </message>
</context>
<context>
    <name>CUserManagerDeleteGroup</name>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>GroupName</source>
        <translation>组名</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Delete Group Success!</source>
        <translation>删除分组成功！</translation>
    </message>
    <message>
        <source>It exists Users in this Group!</source>
        <translation>该分组中存在用户！</translation>
    </message>
    <message>
        <source>This Group is not existing!</source>
        <translation>该分组不存在！</translation>
    </message>
    <message>
        <source>Delete Group Failed!</source>
        <translation>删除分组失败！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CUserManagerModifyGroup</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>权限</translation>
    </message>
</context>
<context>
    <name>CUserManagerModifyPassword</name>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>旧密码</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>The New Password is not the same with the Confirm Password !</source>
        <translation>新密码与确认密码不一致！</translation>
    </message>
    <message>
        <source>Modify Password Success!</source>
        <translation>修改密码成功！</translation>
    </message>
    <message>
        <source>Modify Password Failed!</source>
        <translation>修改密码失败！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CUserManagerModifyUser</name>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Sharable</source>
        <translation>可复用</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>User name can not contain .[ ] %\ can not begin with &amp;, also can not be empty</source>
        <translation>用户名不能包含 .[ ] %\ 不能以&amp;开头，也不能为空</translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation>权限为空</translation>
    </message>
    <message>
        <source>Modify User Success!</source>
        <translation>修改用户成功！</translation>
    </message>
    <message>
        <source>Modify User Failed!</source>
        <translation>修改用户失败！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>权限</translation>
    </message>
</context>
<context>
    <name>CVDBlindDetect</name>
    <message>
        <source>Period</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>云台联动</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>显示信息</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>写日志</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鸣器</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>电话报告</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>较低</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>较高</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>很高</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
</context>
<context>
    <name>CVDMotionDetect</name>
    <message>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>较低</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>较高</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>很高</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>HumanoidDetect</source>
        <translation>人形检测</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鸣器</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>云台联动</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>电话报告</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>显示信息</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>写日志</translation>
    </message>
</context>
<context>
    <name>CVDVideoLoss</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鸣器</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>云台联动</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>电话报告</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>显示信息</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>写日志</translation>
    </message>
</context>
<context>
    <name>CVRToolWidget</name>
    <message>
        <source>Ball</source>
        <translation>球面</translation>
    </message>
    <message>
        <source>Ball_Hat</source>
        <translation>半球</translation>
    </message>
    <message>
        <source>Ball_Bowl</source>
        <translation>碗形</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>柱面</translation>
    </message>
    <message>
        <source>Cylinders</source>
        <translation>双柱面</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Rectangle_2R</source>
        <translation>矩形2R</translation>
    </message>
    <message>
        <source>Grid_4R</source>
        <translation>四画面</translation>
    </message>
    <message>
        <source>Grid_1O_5R</source>
        <translation>1O+5R</translation>
    </message>
    <message>
        <source>Grid_1L_2R</source>
        <translation>1L+2R</translation>
    </message>
    <message>
        <source>Grid_3R</source>
        <translation>三画面</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>吸顶</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁挂</translation>
    </message>
</context>
<context>
    <name>CVToolBtnPanel</name>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Maximize Window</source>
        <translation>窗口最大化</translation>
    </message>
    <message>
        <source>Save View</source>
        <translation>保存视图</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>CVideoDetectConfig</name>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>视频丢失</translation>
    </message>
</context>
<context>
    <name>CWaitingWidget</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message numerus="yes">
        <source>Seconds</source>
        <translation>
            <numerusform>秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CWeekScheduleGrid</name>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>每天</translation>
    </message>
</context>
<context>
    <name>CWexAreaSelect</name>
    <message>
        <source>Area Selection Setting</source>
        <translation>区域选择设置</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>UnSelect</source>
        <translation>未选择</translation>
    </message>
</context>
<context>
    <name>CWizardDlg</name>
    <message>
        <source>Wizard</source>
        <translation>向导</translation>
    </message>
    <message>
        <source>Select a way to add some devices.</source>
        <translation>选择添加设备的方式。</translation>
    </message>
    <message>
        <source>Add devices automatically</source>
        <translation>自动添加设备</translation>
    </message>
    <message>
        <source>Add devices manually</source>
        <translation>手动添加设备</translation>
    </message>
    <message>
        <source>Do not show next time</source>
        <translation>下次不再显示</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please wait for the program to automatically add nearby devices</source>
        <translation>请等待程序自动添加附近的设备</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>This operation may modify the device&apos;s IP address,whether to continue?</source>
        <translation>此操作可能会修改设备的IP地址，是否继续？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>FilterWidget</name>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>清除文本</translation>
    </message>
</context>
<context>
    <name>GroupNameText</name>
    <message>
        <source>Default Group</source>
        <translation>默认分组</translation>
    </message>
</context>
<context>
    <name>PasswordInput</name>
    <message>
        <source>Password can&apos;t contain a tab, a line break or another control character!</source>
        <translation>密码不能包含制表符、换行符或其他控制字符！</translation>
    </message>
</context>
<context>
    <name>PlaybackSearchDevice</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
</context>
<context>
    <name>PlaybackSearchLocal</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>is running</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>QSubWidget</name>
    <message>
        <source>VR Tools</source>
        <translation>VR工具</translation>
    </message>
</context>
<context>
    <name>QTVWallScene</name>
    <message>
        <source>Not Edit Status!</source>
        <translation>非编辑状态！</translation>
    </message>
</context>
<context>
    <name>RecordType</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>IOAlarm</source>
        <translation>IO报警</translation>
    </message>
    <message>
        <source>MotionAlarm</source>
        <translation>移动报警</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
</context>
<context>
    <name>UserDataBackup</name>
    <message>
        <source>link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>device node</source>
        <translation>设备节点</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>缺失</translation>
    </message>
</context>
<context>
    <name>cLightControlDialog</name>
    <message>
        <source>Shut down</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Adjust the brightness</source>
        <translation>调节亮度</translation>
    </message>
</context>
<context>
    <name>cuartconfig</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Ranging</source>
        <translation>测距</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明传输</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>

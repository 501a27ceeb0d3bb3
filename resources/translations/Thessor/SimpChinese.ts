<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
    <name>CFuncWidgetManager</name>
    <message>
        <source>load picture failed</source>
        <translation>加载图片失败</translation>
    </message>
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
    <name>CPlaceholderPage</name>
    <message>
        <source>This page is not available in this version yet.</source>
        <translation>本版本尚未提供此页面。</translation>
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
    <name>CTrayMenu</name>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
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
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Thessor</name>
    <message>
        <source>is running</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <source>Lunvik-Thessor</source>
        <translation>Lunvik-Thessor</translation>
    </message>
    <message>
        <source>Login Failed</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>Login Success</source>
        <translation>登录成功</translation>
    </message>
    <message>
        <source>No Power</source>
        <translation>无权限</translation>
    </message>
    <message>
        <source>Auto Run with Window Start</source>
        <translation>随Windows启动自动运行</translation>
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
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Switch account need to restart the software, do you want to restart?</source>
        <translation>切换账户需要重启软件，是否重启？</translation>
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
</TS>

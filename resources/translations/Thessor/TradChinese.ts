<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CAboutDialog</name>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Release Date:</source>
        <translation>釋出日期：</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>郵箱：</translation>
    </message>
    <message>
        <source>HomePage:</source>
        <translation>主頁：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>CBottomWidget</name>
    <message>
        <source>CBottomWidget</source>
        <translation>底部欄</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>使用者：</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時間：</translation>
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
        <translation>雙擊檢視訊息</translation>
    </message>
    <message>
        <source>Show alarm tip</source>
        <translation>顯示報警提示</translation>
    </message>
    <message>
        <source>Hide alarm tip</source>
        <translation>隱藏報警提示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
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
        <translation>還原</translation>
    </message>
</context>
<context>
    <name>CFuncWidgetManager</name>
    <message>
        <source>load picture failed</source>
        <translation>載入圖片失敗</translation>
    </message>
    <message>
        <source>Hide alarm tip</source>
        <translation>隱藏報警提示</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Device Manager</source>
        <translation>裝置管理</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Record Settings</source>
        <translation>錄影設定</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日誌</translation>
    </message>
    <message>
        <source>Tour Config</source>
        <translation>輪巡配置</translation>
    </message>
    <message>
        <source>System Config</source>
        <translation>系統配置</translation>
    </message>
    <message>
        <source>Alarm Info</source>
        <translation>報警資訊</translation>
    </message>
    <message>
        <source>Device Config</source>
        <translation>裝置配置</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>報警配置</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>使用者管理</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>解碼器</translation>
    </message>
    <message>
        <source>Batch Upgrade</source>
        <translation>批次升級</translation>
    </message>
    <message>
        <source>Record Plan</source>
        <translation>錄影計劃</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>電子地圖</translation>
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
        <translation>裝置回放</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>View Name</source>
        <translation>檢視名稱</translation>
    </message>
    <message>
        <source>Capture Failed!</source>
        <translation>抓圖失敗！</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>碼流型別：</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主碼流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子碼流</translation>
    </message>
    <message>
        <source>Reboot device success</source>
        <translation>重啟裝置成功</translation>
    </message>
    <message>
        <source>Reboot error</source>
        <translation>重啟失敗</translation>
    </message>
    <message>
        <source>Device limit of 1,000 reached</source>
        <translation>裝置數已達1000臺上限</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Take effect affter reboot device</source>
        <translation>重啟裝置後生效</translation>
    </message>
    <message>
        <source>The file %1 was damaged. It is kept as %2, and the program goes on with a new, empty one.</source>
        <translation>檔案 %1 已損壞。已將其保留為 %2，程式將使用一個新的空白檔案繼續執行。</translation>
    </message>
    <message>
        <source>Invalid Param</source>
        <translation>參數無效</translation>
    </message>
    <message>
        <source>Device Not Exist</source>
        <translation>設備不存在</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超時</translation>
    </message>
    <message>
        <source>Connect Server Error!</source>
        <translation>連接伺服器出錯！</translation>
    </message>
    <message>
        <source>Group Not Exist</source>
        <translation>群組不存在</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>密碼錯誤</translation>
    </message>
    <message>
        <source>User Not Exist</source>
        <translation>使用者不存在</translation>
    </message>
    <message>
        <source>Connect Device Failed</source>
        <translation>連接設備失敗</translation>
    </message>
    <message>
        <source>Device Name Is Exist</source>
        <translation>設備名稱已存在</translation>
    </message>
    <message>
        <source>Device IP Is Exist</source>
        <translation>設備IP已存在</translation>
    </message>
    <message>
        <source>Group Is Exist</source>
        <translation>群組已存在</translation>
    </message>
    <message>
        <source>No power</source>
        <translation>無許可權</translation>
    </message>
    <message>
        <source>Function is not supported</source>
        <translation>不支援該功能</translation>
    </message>
    <message>
        <source>User is Locked</source>
        <translation>使用者已鎖定</translation>
    </message>
    <message>
        <source>In BlackList</source>
        <translation>在黑名單中</translation>
    </message>
    <message>
        <source>Damaged store</source>
        <translation>儲存已損壞</translation>
    </message>
    <message>
        <source>Unknow Error</source>
        <translation>未知錯誤</translation>
    </message>
    <message>
        <source>Device is not connected</source>
        <translation>設備未連接</translation>
    </message>
    <message>
        <source>Device is not existing</source>
        <translation>設備不存在</translation>
    </message>
    <message>
        <source>Open file error</source>
        <translation>開啟檔案出錯</translation>
    </message>
    <message>
        <source>No enough Memory</source>
        <translation>記憶體不足</translation>
    </message>
    <message>
        <source>Invalid Format</source>
        <translation>格式無效</translation>
    </message>
    <message>
        <source>Update part fail</source>
        <translation>部分升級失敗</translation>
    </message>
    <message>
        <source>Invalid hardware</source>
        <translation>硬體不符</translation>
    </message>
    <message>
        <source>Invalid vendor</source>
        <translation>廠商不符</translation>
    </message>
    <message>
        <source>Invalid compalible</source>
        <translation>相容性不符</translation>
    </message>
    <message>
        <source>Invalid version</source>
        <translation>版本無效</translation>
    </message>
    <message>
        <source>Invalid wifi drive</source>
        <translation>無線驅動無效</translation>
    </message>
    <message>
        <source>Unkown error</source>
        <translation>未知錯誤</translation>
    </message>
    <message>
        <source>The fish-eye mode could not be read from the device; nothing was changed.</source>
        <translation>無法從裝置讀取魚眼模式，未做任何變更。</translation>
    </message>
    <message>
        <source>Log entries could not be written (%1); the log misses them.</source>
        <translation>無法寫入日誌項目（%1）；日誌中缺少這些項目。</translation>
    </message>
    <message>
        <source>This group holds 512 devices, the most it can show. Make another group for more devices.</source>
        <translation>此群組已有 512 台裝置，這是它能顯示的最大數量。請新增一個群組來加入更多裝置。</translation>
    </message>
    <message>
        <source>The group is kept: a device in it could not be removed. Remove the group again later.</source>
        <translation>群組已保留：其中有裝置無法刪除。請稍後再次刪除該群組。</translation>
    </message>
    <message>
        <source>%1 into &quot;%2&quot;</source>
        <translation>%1 個移入「%2」</translation>
    </message>
    <message>
        <source>%1 devices of the device list are not listed: their rows break the rules of a device (IDs %2).</source>
        <translation>裝置清單中有 %1 個裝置未列出：其記錄不符合裝置規則（ID %2）。</translation>
    </message>
    <message>
        <source>Devices that were in no group list (their group was removed, or held more than 512 devices) were moved: %1.</source>
        <translation>不在任何群組清單中的裝置（其群組已刪除，或超過 512 個裝置）已移動：%1。</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 等另外 %2 項</translation>
    </message>
    <message>
        <source>These files were damaged: %1. Each is kept beside with &quot;damaged&quot; and the time in its name, and the program goes on with new, empty ones.</source>
        <translation>以下檔案已損壞：%1。每個檔案已在原處保留，檔名中加上了「damaged」和時間，程式將使用新的空白檔案繼續執行。</translation>
    </message>
    <message>
        <source>In %1 the stored passwords of %2 could not be read: they are left empty until entered again.</source>
        <translation>無法讀取 %1 中 %2 的已儲存密碼：在重新輸入之前，這些密碼為空白。</translation>
    </message>
    <message>
        <source>The file %1 holds no user, so nobody can log in. Without the file the program starts again with the built-in administrator.</source>
        <translation>檔案 %1 中沒有任何使用者，因此無人能夠登入。刪除該檔案後，程式將重新以內建管理員啟動。</translation>
    </message>
    <message>
        <source>%1 devices of the device list break the rules of a device (IDs %2): edit or remove them in the Device Manager.</source>
        <translation>裝置清單中有 %1 個裝置不符合裝置規則（ID %2）：請在裝置管理中編輯或刪除它們。</translation>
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
        <translation>擴展功能</translation>
    </message>
</context>
<context>
    <name>CLoadingWidget</name>
    <message>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>裝置：</translation>
    </message>
    <message>
        <source>Upgrade Failed</source>
        <translation>升級失敗</translation>
    </message>
    <message>
        <source>Upgrade Success</source>
        <translation>升級成功</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下載</translation>
    </message>
    <message>
        <source>SendData</source>
        <translation>正在傳送資料</translation>
    </message>
    <message>
        <source>Upgrading</source>
        <translation>正在升級</translation>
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
        <translation>雲賬號</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>平臺</translation>
    </message>
    <message>
        <source>Yelt</source>
        <translation>Yelt</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>註冊</translation>
    </message>
    <message>
        <source>Account Type:</source>
        <translation>賬號型別：</translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>記住密碼</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>還沒有賬號？</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Identification failed: user is empty!</source>
        <translation>驗證失敗：使用者名稱為空！</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>正在登入...</translation>
    </message>
    <message>
        <source>The password is not remembered: it holds a tab, a line break or another control character.</source>
        <translation>未記住密碼：其中含有定位字元、換行字元或其他控制字元。</translation>
    </message>
</context>
<context>
    <name>CLunvikMainWidget</name>
    <message>
        <source>No Power!</source>
        <translation>沒有許可權！</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to close</source>
        <translation>是否關閉</translation>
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
        <translation>雲ID</translation>
    </message>
</context>
<context>
    <name>CMainTabBar</name>
    <message>
        <source>default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Application of a new version is released, click to download</source>
        <translation>程式有新版本釋出，點選下載</translation>
    </message>
    <message>
        <source>Change skin</source>
        <translation>更換皮膚</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>幫助</translation>
    </message>
    <message>
        <source>Drag Out of the window</source>
        <translation>拖出視窗</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to restart this application immediately?</source>
        <translation>是否立即重啟程式？</translation>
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
        <translation>Lunvik幫助文件</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>還原</translation>
    </message>
</context>
<context>
    <name>CPlaceholderPage</name>
    <message>
        <source>This page is not available in this version yet.</source>
        <translation>本版本尚未提供此頁面。</translation>
    </message>
</context>
<context>
    <name>CStartupSplash</name>
    <message>
        <source>Loading</source>
        <translation>正在載入</translation>
    </message>
    <message>
        <source>Logouting</source>
        <translation>正在登出</translation>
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
        <translation>整機CPU：</translation>
    </message>
    <message>
        <source>Memory State: </source>
        <translation>記憶體：</translation>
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
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>CTrayMenu</name>
    <message>
        <source>Set</source>
        <translation>設定</translation>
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
        <translation>嚮導</translation>
    </message>
    <message>
        <source>Select a way to add some devices.</source>
        <translation>選擇新增裝置的方式。</translation>
    </message>
    <message>
        <source>Add devices automatically</source>
        <translation>自動新增裝置</translation>
    </message>
    <message>
        <source>Add devices manually</source>
        <translation>手動新增裝置</translation>
    </message>
    <message>
        <source>Do not show next time</source>
        <translation>下次不再顯示</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please wait for the program to automatically add nearby devices</source>
        <translation>請等待程式自動新增附近的裝置</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>This operation may modify the device&apos;s IP address,whether to continue?</source>
        <translation>此操作可能會修改裝置的IP地址，是否繼續？</translation>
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
        <translation>篩選</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>清除文字</translation>
    </message>
</context>
<context>
    <name>GroupNameText</name>
    <message>
        <source>Default Group</source>
        <translation>預設分組</translation>
    </message>
</context>
<context>
    <name>PasswordInput</name>
    <message>
        <source>Password can&apos;t contain a tab, a line break or another control character!</source>
        <translation>密碼不能包含定位字元、換行字元或其他控制字元！</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>磁碟機</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>is running</source>
        <translation>正在執行</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>Thessor</name>
    <message>
        <source>is running</source>
        <translation>正在執行</translation>
    </message>
    <message>
        <source>Lunvik-Thessor</source>
        <translation>Lunvik-Thessor</translation>
    </message>
    <message>
        <source>Login Failed</source>
        <translation>登入失敗</translation>
    </message>
    <message>
        <source>Login Success</source>
        <translation>登入成功</translation>
    </message>
    <message>
        <source>No Power</source>
        <translation>無許可權</translation>
    </message>
    <message>
        <source>Auto Run with Window Start</source>
        <translation>隨Windows啟動自動執行</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>切換賬戶需要重啟軟體，是否重啟？</translation>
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

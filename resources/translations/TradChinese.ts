<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AlarmLinkage</name>
    <message>
        <source>Preset</source>
        <translation>預置點</translation>
    </message>
    <message>
        <source>Cruise</source>
        <translation>巡航</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>軌跡</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>The time of alarmout delay must be more than the 10!</source>
        <translation>報警輸出延時必須大於10！</translation>
    </message>
    <message>
        <source>The time of alarmout delay must be less than the 3000!</source>
        <translation>報警輸出延時必須小於3000！</translation>
    </message>
    <message>
        <source>The time of record delay must be more than the 10!</source>
        <translation>錄影延時必須大於10！</translation>
    </message>
    <message>
        <source>The time of record delay must be less than the 300!</source>
        <translation>錄影延時必須小於300！</translation>
    </message>
</context>
<context>
    <name>CAIFaceTipWidget</name>
    <message>
        <source>FaceTip</source>
        <translation>人臉提示</translation>
    </message>
    <message>
        <source>Face Tip</source>
        <translation>人臉提示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>年齡</translation>
    </message>
</context>
<context>
    <name>CALarmSetWidget</name>
    <message>
        <source>IO Alarm</source>
        <translation>IO報警</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>遮擋</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>視訊丟失</translation>
    </message>
    <message>
        <source>Video Analyze</source>
        <translation>視訊分析</translation>
    </message>
</context>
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
    <name>CAddGroupDlg</name>
    <message>
        <source>Add Group</source>
        <translation>新增分組</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Input group name please</source>
        <translation>請輸入分組名稱</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save and Continue</source>
        <translation>儲存並繼續</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Group name exist!</source>
        <translation>分組名稱已存在！</translation>
    </message>
    <message>
        <source>Added Success!</source>
        <translation>新增成功！</translation>
    </message>
    <message>
        <source>Maximum character limit is</source>
        <translation>最大字元數為</translation>
    </message>
    <message>
        <source>Input group name!</source>
        <translation>請輸入分組名稱！</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>分組名稱</translation>
    </message>
    <message>
        <source>Group name can&apos;t contains American single quotes!</source>
        <translation>分組名稱不能包含英文單引號！</translation>
    </message>
</context>
<context>
    <name>CAddViewProjectDlg</name>
    <message>
        <source>Add View</source>
        <translation>新增檢視</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Input view name please</source>
        <translation>請輸入檢視名稱</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Input view name!</source>
        <translation>請輸入檢視名稱！</translation>
    </message>
    <message>
        <source>View name</source>
        <translation>檢視名稱</translation>
    </message>
    <message>
        <source>Maximum character limit is</source>
        <translation>最大字元數為</translation>
    </message>
    <message>
        <source>View name can&apos;t contains American single quotes!</source>
        <translation>檢視名稱不能包含英文單引號！</translation>
    </message>
</context>
<context>
    <name>CAddedDeviceWatch</name>
    <message>
        <source>Nothing answers at %1: %2 cannot be reached. Check the address, the port and that the device is on.</source>
        <translation>%1 無回應：無法連線到 %2。請檢查位址、連接埠以及裝置是否已開機。</translation>
    </message>
    <message>
        <source>%1 at %2 cannot be connected: %3</source>
        <translation>無法連線 %1（%2）：%3</translation>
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
        <translation>全域性配置</translation>
    </message>
</context>
<context>
    <name>CAlarmGlobalConfigWidget</name>
    <message>
        <source>Motion Detect</source>
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>視訊遮擋</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>視訊丟失</translation>
    </message>
    <message>
        <source>IO Alarm</source>
        <translation>IO報警</translation>
    </message>
    <message>
        <source>Video Analyse</source>
        <translation>視訊分析</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>磁碟滿</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>磁碟錯誤</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>聲音</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Alarm occurs, start the video record</source>
        <translation>報警發生時開始錄影</translation>
    </message>
    <message>
        <source>PreRecord:</source>
        <translation>預錄：</translation>
    </message>
    <message>
        <source>AlarmAddress:</source>
        <translation>報警地址：</translation>
    </message>
    <message>
        <source>AlarmID:</source>
        <translation>報警ID：</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>選擇聲音檔案</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>聲音檔案</translation>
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
        <translation>報警輸入</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>報警輸出</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>未處理</translation>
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
        <translation>日誌數量</translation>
    </message>
</context>
<context>
    <name>CAlarmInputConfig</name>
    <message>
        <source>CAlarmInputConfig</source>
        <translation>報警輸入配置</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>AlarmType</source>
        <translation>報警型別</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>型別</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>時間段</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>報警輸出</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓圖</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>輪巡</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延時</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>雲臺聯動</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>寫日誌</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>顯示資訊</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>傳送郵件</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鳴器</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>MobileMsg</source>
        <translation>簡訊</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>電話報告</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>彩信</translation>
    </message>
    <message>
        <source>Normal Close</source>
        <translation>常閉</translation>
    </message>
    <message>
        <source>Normal Open</source>
        <translation>常開</translation>
    </message>
    <message>
        <source>Local Alarm</source>
        <translation>本地報警</translation>
    </message>
    <message>
        <source>IPC Alarm</source>
        <translation>IPC報警</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <source>VideoNumSet</source>
        <translation>視訊號設定</translation>
    </message>
    <message>
        <source>VideoNum:</source>
        <translation>視訊號：</translation>
    </message>
    <message>
        <source>AlarmVideoNum:</source>
        <translation>報警視訊號：</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkNodeWidget</name>
    <message>
        <source>Alarm Link Project</source>
        <translation>報警聯動方案</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkWidget</name>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Alam Sound</source>
        <translation>報警聲音</translation>
    </message>
    <message>
        <source>Sound Path</source>
        <translation>聲音路徑</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Auto Watch</source>
        <translation>自動值守</translation>
    </message>
    <message>
        <source>Ignored Time</source>
        <translation>忽略時間</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Alarm Port</source>
        <translation>報警埠</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>視訊通道</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>選擇聲音檔案</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>聲音檔案</translation>
    </message>
</context>
<context>
    <name>CAlarmOutputConfig</name>
    <message>
        <source>CAlarmOutputConfig</source>
        <translation>報警輸出配置</translation>
    </message>
    <message>
        <source>AlarmMode</source>
        <translation>報警模式</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>報警時間段</translation>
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
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>begin time bigger than the end time</source>
        <translation>開始時間大於結束時間</translation>
    </message>
</context>
<context>
    <name>CAlarmPromptConfig</name>
    <message>
        <source>Camera Masking:</source>
        <translation>視訊遮擋：</translation>
    </message>
    <message>
        <source>Camera Masking File</source>
        <translation>視訊遮擋檔案</translation>
    </message>
    <message>
        <source>Motion Detect:</source>
        <translation>移動偵測：</translation>
    </message>
    <message>
        <source>Motion Detect File</source>
        <translation>移動偵測檔案</translation>
    </message>
    <message>
        <source>Video Loss:</source>
        <translation>視訊丟失：</translation>
    </message>
    <message>
        <source>Video Loss File</source>
        <translation>視訊丟失檔案</translation>
    </message>
    <message>
        <source>Disk Full:</source>
        <translation>磁碟滿：</translation>
    </message>
    <message>
        <source>Disk Full File</source>
        <translation>磁碟滿檔案</translation>
    </message>
    <message>
        <source>Disk Error:</source>
        <translation>磁碟錯誤：</translation>
    </message>
    <message>
        <source>Disk Error File</source>
        <translation>磁碟錯誤檔案</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>外部報警：</translation>
    </message>
    <message>
        <source>External File</source>
        <translation>外部報警檔案</translation>
    </message>
    <message>
        <source>Link video type:</source>
        <translation>聯動視訊型別：</translation>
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
        <source>Open Video</source>
        <translation>開啟視訊</translation>
    </message>
    <message>
        <source>Loop Play</source>
        <translation>迴圈播放</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>試聽</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
</context>
<context>
    <name>CAreaSelect</name>
    <message>
        <source>Area Selection Setting</source>
        <translation>區域選擇設定</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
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
        <source>UnSelect</source>
        <translation>未選擇</translation>
    </message>
</context>
<context>
    <name>CBackupWidget</name>
    <message>
        <source>Database Backup</source>
        <translation>資料庫備份</translation>
    </message>
    <message>
        <source>Backup data path:</source>
        <translation>備份資料路徑：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>Recovery data path:</source>
        <translation>恢復資料路徑：</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>恢復</translation>
    </message>
    <message>
        <source>Record Backup</source>
        <translation>錄影備份</translation>
    </message>
    <message>
        <source>H264 Record file:</source>
        <translation>H264錄影檔案：</translation>
    </message>
    <message>
        <source>Save avi File path:</source>
        <translation>AVI檔案儲存路徑：</translation>
    </message>
    <message>
        <source>H264 to avi Convert</source>
        <translation>H264轉AVI</translation>
    </message>
    <message>
        <source>path name can&apos;t contains American single quotes!</source>
        <translation>路徑名不能包含英文單引號！</translation>
    </message>
    <message>
        <source>browse folder</source>
        <translation>瀏覽資料夾</translation>
    </message>
    <message>
        <source>Look up File</source>
        <translation>查詢檔案</translation>
    </message>
    <message>
        <source>H264 Record File</source>
        <translation>H264錄影檔案</translation>
    </message>
    <message>
        <source>please select file path</source>
        <translation>請選擇檔案路徑</translation>
    </message>
    <message>
        <source>Backup data succeed</source>
        <translation>備份資料成功</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Recovery data need reboot the application, do you reboot application now?</source>
        <translation>恢復資料需要重啟應用程式，現在重啟嗎？</translation>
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
        <translation>無法啟動恢復程式</translation>
    </message>
    <message>
        <source>Please select record file format in h264</source>
        <translation>請選擇H264格式的錄影檔案</translation>
    </message>
    <message>
        <source>Directory does not exist</source>
        <translation>目錄不存在</translation>
    </message>
    <message>
        <source>Convert succeed</source>
        <translation>轉換成功</translation>
    </message>
    <message>
        <source>Convert failed</source>
        <translation>轉換失敗</translation>
    </message>
    <message>
        <source>The backup folder must not be the user&apos;s data folder or lie inside it</source>
        <translation>備份資料夾不能是使用者資料資料夾或位於其中</translation>
    </message>
    <message>
        <source>The backup folder must not be the program&apos;s folder or lie inside it</source>
        <translation>備份資料夾不能是程式資料夾，也不能位於其中</translation>
    </message>
    <message>
        <source>The folder already holds a backup. Do you want to replace it?</source>
        <translation>該資料夾中已有備份。要取代它嗎？</translation>
    </message>
    <message>
        <source>Backup data succeed; these entries are no plain files and were left out: %1</source>
        <translation>備份資料成功；以下項目不是一般檔案，已略過：%1</translation>
    </message>
    <message>
        <source>Backup data failed at %1; the backup folder holds what it held before</source>
        <translation>備份資料在 %1 處失敗；備份資料夾保持原樣</translation>
    </message>
    <message>
        <source>Another backup into this folder is under way; start this one when it has ended</source>
        <translation>另一個備份正在寫入此資料夾；請在它結束後再開始本次備份</translation>
    </message>
    <message>
        <source>Backup data failed: a backup broken off earlier could not be finished at %1</source>
        <translation>備份資料失敗：先前中斷的備份無法在 %1 處完成</translation>
    </message>
    <message>
        <source>Backup data failed at %1: the disk is full; the backup folder holds what it held before</source>
        <translation>備份資料在 %1 處失敗：磁碟已滿；備份資料夾保持原樣</translation>
    </message>
    <message>
        <source>; the folder&apos;s disk holds no private modes, so other accounts may read the backup</source>
        <translation>；該資料夾所在的磁碟不支援私有權限，其他帳戶可能讀取此備份</translation>
    </message>
    <message>
        <source>; other accounts may write into the folder (it has no sticky bit) and move what a backup leaves there</source>
        <translation>；其他帳戶可以寫入該資料夾（它沒有黏滯位），並可移動備份留在其中的內容</translation>
    </message>
</context>
<context>
    <name>CBallastChannelSet</name>
    <message>
        <source>RemoteC</source>
        <translation>遙控</translation>
    </message>
    <message>
        <source>TimeC</source>
        <translation>定時</translation>
    </message>
    <message>
        <source>+ TempC</source>
        <translation>+ 溫控</translation>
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
        <translation>控制匯流排</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Power gear:</source>
        <translation>功率檔位：</translation>
    </message>
    <message>
        <source>Power status:</source>
        <translation>電源狀態：</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>PowerAdj:</source>
        <translation>功率調節：</translation>
    </message>
    <message>
        <source>boot time:</source>
        <translation>開機時間：</translation>
    </message>
    <message>
        <source>Shutdown time:</source>
        <translation>關機時間：</translation>
    </message>
    <message>
        <source>temp control:</source>
        <translation>溫度控制：</translation>
    </message>
    <message>
        <source>run status:</source>
        <translation>執行狀態：</translation>
    </message>
    <message>
        <source>0 %</source>
        <translation>0 %</translation>
    </message>
    <message>
        <source>channelAbnormal</source>
        <translation>通道異常</translation>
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
        <translation>溫度控制</translation>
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
        <translation>Brilvo 照明控制系統</translation>
    </message>
    <message>
        <source>temperature1:</source>
        <translation>溫度1：</translation>
    </message>
    <message>
        <source>temperature2:</source>
        <translation>溫度2：</translation>
    </message>
    <message>
        <source>humidity:</source>
        <translation>溼度：</translation>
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
        <translation>設定</translation>
    </message>
    <message>
        <source>Device Disconnected</source>
        <translation>裝置已斷開</translation>
    </message>
    <message>
        <source>Get Fail</source>
        <translation>獲取失敗</translation>
    </message>
    <message>
        <source>Save Success !</source>
        <translation>儲存成功！</translation>
    </message>
    <message>
        <source>Save Fail</source>
        <translation>儲存失敗</translation>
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
        <translation>485異常</translation>
    </message>
</context>
<context>
    <name>CBatchUpgradeWidget</name>
    <message>
        <source>Note:During the upgrade, do not modify the device, remove the device, or restart the device!</source>
        <translation>注意：升級期間請勿修改、刪除或重啟裝置！</translation>
    </message>
    <message>
        <source>Upgrade File</source>
        <translation>升級檔案</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Select All IPC</source>
        <translation>選擇全部IPC</translation>
    </message>
    <message>
        <source>Select All DVR</source>
        <translation>選擇全部DVR</translation>
    </message>
    <message>
        <source>Select All NVR</source>
        <translation>選擇全部NVR</translation>
    </message>
    <message>
        <source>(The default selection, online devices)</source>
        <translation>（預設選擇線上裝置）</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>The upgrade file path is too long!</source>
        <translation>升級檔案路徑太長！</translation>
    </message>
    <message>
        <source>Please select one upgrade file</source>
        <translation>請選擇一個升級檔案</translation>
    </message>
    <message>
        <source>The selected devices are offline</source>
        <translation>所選裝置均不線上</translation>
    </message>
    <message>
        <source>Please select one device</source>
        <translation>請選擇一個裝置</translation>
    </message>
    <message>
        <source>Upgrade %1 device(s) with this file?</source>
        <translation>使用此檔案升級%1臺裝置？</translation>
    </message>
    <message>
        <source>%1 offline device(s) will be skipped.</source>
        <translation>將跳過%1臺離線裝置。</translation>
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
        <translation>升級失敗</translation>
    </message>
    <message>
        <source>Upgrade Success</source>
        <translation>升級成功</translation>
    </message>
    <message>
        <source>Start Upgrade</source>
        <translation>開始升級</translation>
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
    <message>
        <source>Device:</source>
        <translation>裝置：</translation>
    </message>
</context>
<context>
    <name>CBlurCheckAlarmConfig</name>
    <message>
        <source>Check Frequency</source>
        <translation>檢測頻率</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>等級</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>開</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>報警輸出</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鳴器</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延時</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>雲臺聯動</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>時間段</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>電話報告</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>傳送郵件</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>顯示資訊</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓圖</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>輪巡</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>寫日誌</translation>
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
    <name>CCameraParamConfig</name>
    <message>
        <source>StarlightInfrared</source>
        <translation>星光紅外</translation>
    </message>
    <message>
        <source>WiteFullColor</source>
        <translation>白光全綵</translation>
    </message>
    <message>
        <source>BlackWhite</source>
        <translation>黑白</translation>
    </message>
    <message>
        <source>Smart alert</source>
        <translation>智慧警戒</translation>
    </message>
    <message>
        <source>IntelligentVariableLight</source>
        <translation>智慧變光</translation>
    </message>
    <message>
        <source>IntelligentInfrared</source>
        <translation>智慧紅外</translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation>曝光模式</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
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
        <translation>日夜調節</translation>
    </message>
    <message>
        <source>DNC Threshold</source>
        <translation>日夜轉換閾值</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>場景模式</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>室內</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>室外</translation>
    </message>
    <message>
        <source>Video Profile</source>
        <translation>影象風格</translation>
    </message>
    <message>
        <source>Style1</source>
        <translation>風格1</translation>
    </message>
    <message>
        <source>Style2</source>
        <translation>風格2</translation>
    </message>
    <message>
        <source>Style3</source>
        <translation>風格3</translation>
    </message>
    <message>
        <source>Slow shutter</source>
        <translation>慢快門</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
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
        <translation>強</translation>
    </message>
    <message>
        <source>Day NT Level</source>
        <translation>白天降噪等級</translation>
    </message>
    <message>
        <source>Night NT Level</source>
        <translation>夜晚降噪等級</translation>
    </message>
    <message>
        <source>AGC</source>
        <translation>自動增益</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation>寬動態</translation>
    </message>
    <message>
        <source>AE Reference</source>
        <translation>曝光參考</translation>
    </message>
    <message>
        <source>IR_CUT</source>
        <translation>IR_CUT</translation>
    </message>
    <message>
        <source>SyncSwitch</source>
        <translation>同步切換</translation>
    </message>
    <message>
        <source>AutoSwitch</source>
        <translation>自動切換</translation>
    </message>
    <message>
        <source>Clear Fog</source>
        <translation>透霧</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>等級</translation>
    </message>
    <message>
        <source>Fisheye Secene</source>
        <translation>魚眼場景</translation>
    </message>
    <message>
        <source>Fisheye App</source>
        <translation>魚眼應用</translation>
    </message>
    <message>
        <source>Ceil</source>
        <translation>吸頂</translation>
    </message>
    <message>
        <source>Tabl</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁掛</translation>
    </message>
    <message>
        <source>(Default 50)</source>
        <translation>（預設50）</translation>
    </message>
    <message>
        <source>AE Sensitivity</source>
        <translation>曝光靈敏度</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>背光補償</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>映象</translation>
    </message>
    <message>
        <source>Anti flashing</source>
        <translation>防閃爍</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>自動光圈</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻轉</translation>
    </message>
    <message>
        <source>IR Swap</source>
        <translation>紅外交換</translation>
    </message>
    <message>
        <source>HandOper</source>
        <translation>手動操作</translation>
    </message>
    <message>
        <source>The exposure time must be more than 0.1 ms and less than 80 ms</source>
        <translation>曝光時間必須大於0.1毫秒且小於80毫秒</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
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
        <source>OFF</source>
        <translation>關</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>開</translation>
    </message>
</context>
<context>
    <name>CCaptureDialog</name>
    <message>
        <source>Capture Infomation</source>
        <translation>抓圖資訊</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>裝置：</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>通道：</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時間：</translation>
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
        <translation>日常維護</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>儲存路徑：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>開啟目錄</translation>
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
        <translation>虛擬通道</translation>
    </message>
    <message>
        <source>NetChannel</source>
        <translation>網路通道</translation>
    </message>
    <message>
        <source>PlayBackMaxSupport</source>
        <translation>最大回放支援</translation>
    </message>
    <message>
        <source>PlaybackDefault</source>
        <translation>預設回放</translation>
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
        <translation>應用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>視訊顏色</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色調</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
</context>
<context>
    <name>CConfigPageBase</name>
    <message>
        <source>Get Config</source>
        <translation>獲取配置</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>儲存配置</translation>
    </message>
    <message>
        <source>this time  must be greater than 0 seconds</source>
        <translation>該時間必須大於0秒</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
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
        <source>TCP/IP</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>DAS</source>
        <translation>DAS</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>雲賬號</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>郵件</translation>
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
        <translation>錄影配置</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>編碼</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>雲臺</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>攝像機</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>異常</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>視訊遮擋</translation>
    </message>
    <message>
        <source>Video Loss Detect</source>
        <translation>視訊丟失檢測</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>使用者管理</translation>
    </message>
    <message>
        <source>UART</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Auto Maintain</source>
        <translation>自動維護</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>匯入配置</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>匯出配置</translation>
    </message>
</context>
<context>
    <name>CConfigTabContainer</name>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>第一個</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>第二個</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第三個</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>第四個</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最後一個</translation>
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
        <translation>夏令時設定</translation>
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
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>解碼器</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>攝像機</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>save</source>
        <translation>儲存</translation>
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
        <translation>刪除</translation>
    </message>
    <message>
        <source>New Scheme</source>
        <translation>新建方案</translation>
    </message>
    <message>
        <source>Scheme Name:</source>
        <translation>方案名稱：</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Current Scheme has not been saved, do you want to save it or not?</source>
        <translation>當前方案尚未儲存，是否儲存？</translation>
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
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
</context>
<context>
    <name>CDecoderDisplayBox</name>
    <message>
        <source>The device&apos;s id is not existing!Please delete this PreProgram and add the device again!</source>
        <translation>裝置ID不存在！請刪除此預案並重新新增裝置！</translation>
    </message>
    <message>
        <source>Get digital channel config failed.</source>
        <translation>獲取數字通道配置失敗。</translation>
    </message>
    <message>
        <source>The configuration failed! May the device not support this split.</source>
        <translation>配置失敗！裝置可能不支援此分割。</translation>
    </message>
    <message>
        <source>Set channel failed, check channel is exist.</source>
        <translation>設定通道失敗，請檢查通道是否存在。</translation>
    </message>
    <message>
        <source>This channel is an analog channel.</source>
        <translation>該通道為模擬通道。</translation>
    </message>
    <message>
        <source>set channel failed</source>
        <translation>設定通道失敗</translation>
    </message>
    <message>
        <source>The device is not Online.</source>
        <translation>裝置不線上。</translation>
    </message>
    <message>
        <source>Digital channel can not set.</source>
        <translation>數字通道不能設定。</translation>
    </message>
    <message>
        <source>Analog Channel</source>
        <translation>模擬通道</translation>
    </message>
    <message>
        <source>UnEnable</source>
        <translation>未啟用</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>未配置</translation>
    </message>
    <message>
        <source>Tour Configured</source>
        <translation>已配置輪巡</translation>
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
    <name>CDeviceConfigPanel</name>
    <message>
        <source>System Config</source>
        <translation>系統配置</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>Encode Config</source>
        <translation>編碼配置</translation>
    </message>
    <message>
        <source>Camera Param</source>
        <translation>攝像機引數</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>疊加</translation>
    </message>
    <message>
        <source>PTZ Config</source>
        <translation>雲臺配置</translation>
    </message>
    <message>
        <source>Version Info</source>
        <translation>版本資訊</translation>
    </message>
    <message>
        <source>Video Detect</source>
        <translation>視訊偵測</translation>
    </message>
    <message>
        <source>Smart alert</source>
        <translation>智慧警戒</translation>
    </message>
    <message>
        <source>Abnormality</source>
        <translation>異常</translation>
    </message>
    <message>
        <source>Exception Handling</source>
        <translation>異常處理</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>報警輸入</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>報警輸出</translation>
    </message>
    <message>
        <source>IntelligentAlarm</source>
        <translation>智慧報警</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>磁碟管理</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>錄影配置</translation>
    </message>
    <message>
        <source>Snap Config</source>
        <translation>抓圖配置</translation>
    </message>
    <message>
        <source>Digital Channel</source>
        <translation>數字通道</translation>
    </message>
    <message>
        <source>Channel Mode</source>
        <translation>通道模式</translation>
    </message>
    <message>
        <source>Channel Status</source>
        <translation>通道狀態</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>使用者管理</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>General Config</source>
        <translation>常規配置</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>報警配置</translation>
    </message>
    <message>
        <source>Storage Config</source>
        <translation>儲存配置</translation>
    </message>
    <message>
        <source>System Tool</source>
        <translation>系統工具</translation>
    </message>
</context>
<context>
    <name>CDeviceConfigWidget</name>
    <message>
        <source>channel name is too long</source>
        <translation>通道名稱太長</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>儲存配置</translation>
    </message>
    <message>
        <source>Whether to restart immediately?</source>
        <translation>是否立即重啟？</translation>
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
        <translation>裝置名稱：</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>分組：</translation>
    </message>
    <message>
        <source>Login Type:</source>
        <translation>登入型別：</translation>
    </message>
    <message>
        <source>IP/Domain:</source>
        <translation>IP/域名：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>埠：</translation>
    </message>
    <message>
        <source>Cloud ID(Serial NO):</source>
        <translation>雲ID（序列號）：</translation>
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
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Vendor:</source>
        <translation>廠商：</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>裝置型別</translation>
    </message>
    <message>
        <source>Channel Num</source>
        <translation>通道數</translation>
    </message>
    <message>
        <source>Save And Continue</source>
        <translation>儲存並繼續</translation>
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
        <translation>新增裝置</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>編輯裝置</translation>
    </message>
    <message>
        <source>Read Device Info Error!</source>
        <translation>讀取裝置資訊錯誤！</translation>
    </message>
    <message>
        <source>Device is exist!</source>
        <translation>裝置已存在！</translation>
    </message>
    <message>
        <source>Maximum character limit is</source>
        <translation>最大字元數為</translation>
    </message>
    <message>
        <source>Device name can&apos;t contains ?\/*&quot;&lt;&gt;|&apos;</source>
        <translation>裝置名稱不能包含 ?\/*&quot;&lt;&gt;|&apos;</translation>
    </message>
    <message>
        <source>Device name is Empty!</source>
        <translation>裝置名稱為空！</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>Wrong serial format!</source>
        <translation>序列號格式錯誤！</translation>
    </message>
    <message>
        <source>Input UUID!</source>
        <translation>請輸入UUID！</translation>
    </message>
    <message>
        <source>UID is too long!</source>
        <translation>UID太長！</translation>
    </message>
    <message>
        <source>Input ipv6 address!</source>
        <translation>請輸入IPv6地址！</translation>
    </message>
    <message>
        <source>IPV6 address is too long!</source>
        <translation>IPv6地址太長！</translation>
    </message>
    <message>
        <source>Input IP or Domain!</source>
        <translation>請輸入IP或域名！</translation>
    </message>
    <message>
        <source>IP or Domain is too long!</source>
        <translation>IP或域名太長！</translation>
    </message>
    <message>
        <source>Port must be a number from 1 to 65535!</source>
        <translation>埠必須是1到65535之間的數字！</translation>
    </message>
    <message>
        <source>User name is Empty!</source>
        <translation>使用者名稱為空！</translation>
    </message>
    <message>
        <source>User name is too long!</source>
        <translation>使用者名稱太長！</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>密碼太長！</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>正在儲存...</translation>
    </message>
</context>
<context>
    <name>CDeviceManagerWidget</name>
    <message>
        <source>Device Manage</source>
        <translation>裝置管理</translation>
    </message>
    <message>
        <source>The following devices have been found:</source>
        <translation>發現以下裝置：</translation>
    </message>
    <message>
        <source>Show the devices had been added</source>
        <translation>顯示已新增的裝置</translation>
    </message>
    <message>
        <source>IPV4 Search</source>
        <translation>IPv4搜尋</translation>
    </message>
    <message>
        <source>IPV6 Search</source>
        <translation>IPv6搜尋</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Refresh Signal</source>
        <translation>重新整理訊號</translation>
    </message>
    <message>
        <source>The following devices have been added:</source>
        <translation>已新增以下裝置：</translation>
    </message>
    <message>
        <source>In order to login device,modify ip automatically</source>
        <translation>為登入裝置，自動修改IP</translation>
    </message>
    <message>
        <source>Manual Add</source>
        <translation>手動新增</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>新增分組</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Disk status unkown</source>
        <translation>磁碟狀態未知</translation>
    </message>
    <message>
        <source>Record status unkown</source>
        <translation>錄影狀態未知</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>DimenCode</source>
        <translation>二維碼</translation>
    </message>
    <message>
        <source>Modify IP</source>
        <translation>修改IP</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Device Has been Added to My Cloud</source>
        <translation>裝置已新增到我的雲</translation>
    </message>
    <message>
        <source>Please select one item in the left!</source>
        <translation>請在左側選擇一項！</translation>
    </message>
    <message>
        <source>This device isn&apos;t support Modify IP!</source>
        <translation>該裝置不支援修改IP！</translation>
    </message>
    <message>
        <source>Manually add device isn&apos;t support Modify IP!</source>
        <translation>手動新增的裝置不支援修改IP！</translation>
    </message>
    <message>
        <source>Device name is Empty!</source>
        <translation>裝置名稱為空！</translation>
    </message>
    <message>
        <source>Device name Maximum character limit is 64</source>
        <translation>裝置名稱最大字元數為64</translation>
    </message>
    <message>
        <source>Please select one item in the right!</source>
        <translation>請在右側選擇一項！</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure to remove the devices?</source>
        <translation>確定要刪除這些裝置嗎？</translation>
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
        <translation>刪除裝置失敗，請重試</translation>
    </message>
    <message>
        <source>Total Space</source>
        <translation>總空間</translation>
    </message>
    <message>
        <source>Remain Space</source>
        <translation>剩餘空間</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>錄影中</translation>
    </message>
    <message>
        <source>unRecord</source>
        <translation>未錄影</translation>
    </message>
    <message>
        <source>Removing the device...</source>
        <translation>正在刪除裝置...</translation>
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
        <translation>刪除</translation>
    </message>
    <message>
        <source>Sync all device System Time</source>
        <translation>同步所有裝置系統時間</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主碼流</translation>
    </message>
    <message>
        <source>Extra Stream</source>
        <translation>輔碼流</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Reboot Device</source>
        <translation>重啟裝置</translation>
    </message>
    <message>
        <source>Sync The System Time</source>
        <translation>同步系統時間</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>對講</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>OpenAll By Main Stream</source>
        <translation>全部以主碼流開啟</translation>
    </message>
    <message>
        <source>OpenAll By Sub Stream</source>
        <translation>全部以子碼流開啟</translation>
    </message>
    <message>
        <source>CloseAll Channels</source>
        <translation>關閉所有通道</translation>
    </message>
</context>
<context>
    <name>CDeviceTreeWidget</name>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Select Some Channels Please!</source>
        <translation>請選擇一些通道！</translation>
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
    <name>CDigiChannelCfgPanel</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>TimeSyn</source>
        <translation>時間同步</translation>
    </message>
    <message>
        <source>LinkMode</source>
        <translation>連線模式</translation>
    </message>
    <message>
        <source>StayTime</source>
        <translation>停留時間</translation>
    </message>
    <message>
        <source>ConfigureList</source>
        <translation>配置列表</translation>
    </message>
    <message>
        <source>No</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>ConfigureName</source>
        <translation>配置名稱</translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation>遠端通道</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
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
        <translation>儲存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>單連線</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>多連線</translation>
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
        <translation>數字通道配置</translation>
    </message>
    <message>
        <source>AuxOff</source>
        <translation>輔助關</translation>
    </message>
    <message>
        <source>UTC Date</source>
        <translation>UTC日期</translation>
    </message>
    <message>
        <source>Local Time</source>
        <translation>本地時間</translation>
    </message>
    <message>
        <source>Zone Time</source>
        <translation>時區時間</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>解碼</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>SingleLink</source>
        <translation>單連線</translation>
    </message>
    <message>
        <source>MulLink</source>
        <translation>多連線</translation>
    </message>
    <message>
        <source>TourTime</source>
        <translation>輪巡時間</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>NetConfigList</source>
        <translation>網路配置列表</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Config Name</source>
        <translation>配置名稱</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>裝置型別</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Remote Channel</source>
        <translation>遠端通道</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>RealPriority</source>
        <translation>實時優先</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>FlowPriority</source>
        <translation>流暢優先</translation>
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
        <translation>應用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>數字通道狀態配置</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Max Resolution</source>
        <translation>最大解析度</translation>
    </message>
    <message>
        <source>Current Resolution</source>
        <translation>當前解析度</translation>
    </message>
    <message>
        <source>Connect Status</source>
        <translation>連線狀態</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>ExceedMaxLink</source>
        <translation>超出最大連線數</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>NoConfig</source>
        <translation>未配置</translation>
    </message>
    <message>
        <source>NoLogin</source>
        <translation>未登入</translation>
    </message>
    <message>
        <source>NoConnect</source>
        <translation>未連線</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>UnKnown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>ForbitLocalIP</source>
        <translation>禁止本機IP</translation>
    </message>
    <message>
        <source>LoginFailed</source>
        <translation>登入失敗</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>讀寫盤</translation>
    </message>
    <message>
        <source>Snapshot Disk</source>
        <translation>抓圖盤</translation>
    </message>
    <message>
        <source>Read Only Disk</source>
        <translation>只讀盤</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>冗餘盤</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式化</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>恢復</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>分割槽</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>型別</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>總容量</translation>
    </message>
    <message>
        <source>Free Size</source>
        <translation>剩餘容量</translation>
    </message>
    <message>
        <source>Record StartTime</source>
        <translation>錄影開始時間</translation>
    </message>
    <message>
        <source>Record EndTime</source>
        <translation>錄影結束時間</translation>
    </message>
    <message>
        <source>CDiskConfig</source>
        <translation>磁碟配置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please select a storage!</source>
        <translation>請選擇一個儲存裝置！</translation>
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
        <translation>此操作將把儲存裝置設為工作盤，可讀可寫</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment As Snapshot Disk, and Store Snapshot Only, Are You Sure to Execute?</source>
        <translation>此操作將把儲存裝置設為抓圖盤，只儲存抓圖，確定執行嗎？</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment Read Only, All the Video Record will not be Covered, Are You Sure to Execute?</source>
        <translation>此操作將把儲存裝置設為只讀，所有錄影不會被覆蓋，確定執行嗎？</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment As Redundant Disk, and Store Redundancy Only, Are You Sure to Execute?</source>
        <translation>此操作將把儲存裝置設為冗餘盤，只儲存冗餘錄影，確定執行嗎？</translation>
    </message>
    <message>
        <source>This Operation Will Clear All Video Record In the Storage Equipment, Click Yes to Continue, Click No to Suspend</source>
        <translation>此操作將清除儲存裝置中的所有錄影，點選“是”繼續，點選“否”中止</translation>
    </message>
    <message>
        <source>Are You Sure to Execute?</source>
        <translation>確定執行嗎？</translation>
    </message>
    <message>
        <source>Just read the disk can not be partitioned</source>
        <translation>只讀盤不能分割槽</translation>
    </message>
    <message>
        <source>Read/Wirte</source>
        <translation>讀寫</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>只讀</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>冗餘</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓圖</translation>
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
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Save success</source>
        <translation>儲存成功</translation>
    </message>
    <message>
        <source>Partition success,Need to reboot!</source>
        <translation>分割槽成功，需要重啟！</translation>
    </message>
    <message>
        <source>Format has finished!</source>
        <translation>格式化完成！</translation>
    </message>
    <message>
        <source>Save success!</source>
        <translation>儲存成功！</translation>
    </message>
    <message>
        <source>No power</source>
        <translation>無許可權</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超時</translation>
    </message>
    <message>
        <source>Save config failed!</source>
        <translation>儲存配置失敗！</translation>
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
        <translation>分割槽</translation>
    </message>
    <message>
        <source>Record Partition</source>
        <translation>錄影分割槽</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Picture Partition</source>
        <translation>圖片分割槽</translation>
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
        <source>Record partition size can not be less than 1G</source>
        <translation>錄影分割槽大小不能小於1G</translation>
    </message>
    <message>
        <source>Snap partition size can not be less than 1G</source>
        <translation>抓圖分割槽大小不能小於1G</translation>
    </message>
</context>
<context>
    <name>CDisplayWidget</name>
    <message>
        <source>Press the key &apos;ESC&apos; to exit the full screen</source>
        <translation>按“ESC”鍵退出全屏</translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation>沒有許可權！</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No disk has been set yet, go to set?</source>
        <translation>尚未設定磁碟，是否前往設定？</translation>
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
        <translation>關閉所有視訊</translation>
    </message>
    <message>
        <source>Close Video</source>
        <translation>關閉視訊</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>電子放大</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
</context>
<context>
    <name>CDownloadByTimeDialog</name>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>begin time:</source>
        <translation>開始時間：</translation>
    </message>
    <message>
        <source>end time:</source>
        <translation>結束時間：</translation>
    </message>
    <message>
        <source>Begin time must be earlier end time.</source>
        <translation>開始時間必須早於結束時間。</translation>
    </message>
</context>
<context>
    <name>CDownloadByTimeFinishedDialog</name>
    <message>
        <source>Open file path</source>
        <translation>開啟檔案路徑</translation>
    </message>
    <message>
        <source>Continue download</source>
        <translation>繼續下載</translation>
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
        <translation>進入編輯模式</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>新增地圖</translation>
    </message>
    <message>
        <source>Cancel the editor</source>
        <translation>取消編輯</translation>
    </message>
    <message>
        <source>Saving the map file failed!</source>
        <translation>儲存地圖檔案失敗！</translation>
    </message>
    <message>
        <source>Not edit mode are not allowed to drag and drop the device</source>
        <translation>非編輯模式下不允許拖放裝置</translation>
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
        <translation>報警時顯示預覽</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>地圖</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>所有通道</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>新增地圖</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Saving the map file failed!</source>
        <translation>儲存地圖檔案失敗！</translation>
    </message>
    <message>
        <source>The map file cannot be read!</source>
        <translation>無法讀取地圖檔案！</translation>
    </message>
    <message>
        <source>Map name is exist!</source>
        <translation>地圖名稱已存在！</translation>
    </message>
    <message>
        <source>FileName Error or File is Exist!</source>
        <translation>檔名錯誤或檔案已存在！</translation>
    </message>
</context>
<context>
    <name>CEditMapSources</name>
    <message>
        <source>Add Map</source>
        <translation>新增地圖</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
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
        <source>The path of picture is empty!</source>
        <translation>圖片路徑為空！</translation>
    </message>
    <message>
        <source>The name of picture is empty!</source>
        <translation>圖片名稱為空！</translation>
    </message>
</context>
<context>
    <name>CEncodeConfig</name>
    <message>
        <source>Media</source>
        <translation>媒體</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>較差</translation>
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
        <translation>較好</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最好</translation>
    </message>
    <message>
        <source>CEncodeMediaConfig</source>
        <translation>編碼配置</translation>
    </message>
    <message>
        <source>CBR</source>
        <translation>定位元速率</translation>
    </message>
    <message>
        <source>VBR</source>
        <translation>變位元速率</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主碼流</translation>
    </message>
    <message>
        <source>Extra Stream</source>
        <translation>輔碼流</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>編碼方式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>畫質</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>幀率</translation>
    </message>
    <message>
        <source>Stream Control</source>
        <translation>碼流控制</translation>
    </message>
    <message>
        <source>BitRate(Kb/s)</source>
        <translation>位元速率(Kb/s)</translation>
    </message>
    <message>
        <source>I Frame Interval</source>
        <translation>I幀間隔</translation>
    </message>
    <message>
        <source>Video/Audio</source>
        <translation>視訊/音訊</translation>
    </message>
    <message>
        <source>Static Encode Config</source>
        <translation>靜態編碼配置</translation>
    </message>
    <message>
        <source>Smart Encode</source>
        <translation>智慧編碼</translation>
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
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>CExceptionHandling</name>
    <message>
        <source>Storage Device Not Exist</source>
        <translation>儲存裝置不存在</translation>
    </message>
    <message>
        <source>Storage Space Lack Alarm</source>
        <translation>儲存空間不足報警</translation>
    </message>
    <message>
        <source>Storage Failure</source>
        <translation>儲存裝置故障</translation>
    </message>
    <message>
        <source>IP Conflict</source>
        <translation>IP衝突</translation>
    </message>
    <message>
        <source>Network Abort</source>
        <translation>網路斷開</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>CExceptionHandling</source>
        <translation>異常處理</translation>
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
        <translation>螢幕提示</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鳴器</translation>
    </message>
    <message>
        <source>WriteLog</source>
        <translation>寫日誌</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>傳送郵件</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>電話報告</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>啟用</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>開</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>報警輸出</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鳴器</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延時</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>雲臺聯動</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>時間段</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>電話報告</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>傳送郵件</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>顯示資訊</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓圖</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>輪巡</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>寫日誌</translation>
    </message>
    <message>
        <source>Detect Area</source>
        <translation>檢測區域</translation>
    </message>
</context>
<context>
    <name>CFaceDetectSelectAreaConfig</name>
    <message>
        <source>CFaceDetectSelectAreaConfig</source>
        <translation>人臉檢測區域</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
    <message>
        <source>load picture failed</source>
        <translation>載入圖片失敗</translation>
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
    <name>CInputDialog</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>方案名稱不能為空</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Scheme name has existing</source>
        <translation>方案名稱已存在</translation>
    </message>
</context>
<context>
    <name>CIntelligentAlarmConfig</name>
    <message>
        <source>Blur Detect</source>
        <translation>模糊檢測</translation>
    </message>
    <message>
        <source>Plate Detect</source>
        <translation>車牌檢測</translation>
    </message>
    <message>
        <source>Face Detect</source>
        <translation>人臉檢測</translation>
    </message>
</context>
<context>
    <name>CLPRAutoConrolGateWidget</name>
    <message>
        <source>Get Auto Control Gate Config Success</source>
        <translation>獲取自動控制道閘配置成功</translation>
    </message>
    <message>
        <source>Get Auto Control Gate Config Failed</source>
        <translation>獲取自動控制道閘配置失敗</translation>
    </message>
    <message>
        <source>Set Auto Control Gate Config Success</source>
        <translation>設定自動控制道閘配置成功</translation>
    </message>
    <message>
        <source>Set Auto Control Gate Config Failed</source>
        <translation>設定自動控制道閘配置失敗</translation>
    </message>
    <message>
        <source>Entry Enable</source>
        <translation>啟用入口</translation>
    </message>
    <message>
        <source>Exit Enable</source>
        <translation>啟用出口</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
</context>
<context>
    <name>CLPRBlackListOpertionWidget</name>
    <message>
        <source>Black Or White List</source>
        <translation>黑白名單</translation>
    </message>
    <message>
        <source>Seek Mode</source>
        <translation>查詢方式</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>查詢</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>車牌</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>結束時間</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>White List</source>
        <translation>白名單</translation>
    </message>
    <message>
        <source>Black List</source>
        <translation>黑名單</translation>
    </message>
    <message>
        <source>Empty Plate Code</source>
        <translation>車牌號為空</translation>
    </message>
</context>
<context>
    <name>CLPRBlackWhiteListImportOrExportWidget</name>
    <message>
        <source>White List</source>
        <translation>白名單</translation>
    </message>
    <message>
        <source>Black List</source>
        <translation>黑名單</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Export White Model</source>
        <translation>匯出白名單範本</translation>
    </message>
    <message>
        <source>Export Black Model</source>
        <translation>匯出黑名單範本</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>開啟目錄</translation>
    </message>
    <message>
        <source>Please select a file.</source>
        <translation>請選擇檔案。</translation>
    </message>
    <message>
        <source>Please select a path.</source>
        <translation>請選擇路徑。</translation>
    </message>
    <message>
        <source>The path is too long.</source>
        <translation>路徑太長。</translation>
    </message>
    <message>
        <source>Export model success.</source>
        <translation>匯出範本成功。</translation>
    </message>
    <message>
        <source>Export model failed.</source>
        <translation>匯出範本失敗。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>查詢</translation>
    </message>
    <message>
        <source>Import </source>
        <translation>匯入 </translation>
    </message>
    <message>
        <source>Export </source>
        <translation>匯出 </translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>不支援</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
</context>
<context>
    <name>CLPRConfig</name>
    <message>
        <source>Plate Area and Config</source>
        <translation>車牌區域與配置</translation>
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
        <source>Province Name</source>
        <translation>省份名稱</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>城市名稱</translation>
    </message>
    <message>
        <source>License plate prefix</source>
        <translation>車牌前綴</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>最大寬度</translation>
    </message>
    <message>
        <source>Min Width</source>
        <translation>最小寬度</translation>
    </message>
    <message>
        <source>MaxWidth or MinWidth error.</source>
        <translation>最大寬度或最小寬度錯誤。</translation>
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
        <translation>啟用</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>開</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>報警輸出</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鳴器</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延時</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>雲臺聯動</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>時間段</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>電話報告</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>傳送郵件</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>顯示資訊</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓圖</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>輪巡</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>寫日誌</translation>
    </message>
    <message>
        <source>Lpr Info</source>
        <translation>車牌識別資訊</translation>
    </message>
</context>
<context>
    <name>CLPREntryExitSetWidget</name>
    <message>
        <source>Get Entry Exit Set Config Success</source>
        <translation>獲取出入口配置成功</translation>
    </message>
    <message>
        <source>Get Entry Exit Set Config Failed</source>
        <translation>獲取出入口配置失敗</translation>
    </message>
    <message>
        <source>Set Entry Exit Set Config Success</source>
        <translation>設定出入口配置成功</translation>
    </message>
    <message>
        <source>Set Entry Exit Set Config Failed</source>
        <translation>設定出入口配置失敗</translation>
    </message>
    <message>
        <source>Camera Mode</source>
        <translation>攝像機模式</translation>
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
        <translation>攝像機名稱</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
</context>
<context>
    <name>CLPRLedShowConfigWidget</name>
    <message>
        <source>Get Led Set Config Success</source>
        <translation>獲取LED螢幕配置成功</translation>
    </message>
    <message>
        <source>Get Led Set Config Failed</source>
        <translation>獲取LED螢幕配置失敗</translation>
    </message>
    <message>
        <source>Set Led Set Config Success</source>
        <translation>設定LED螢幕配置成功</translation>
    </message>
    <message>
        <source>Set Led Set Config Failed</source>
        <translation>設定LED螢幕配置失敗</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Veh Left</source>
        <translation>剩餘車位</translation>
    </message>
    <message>
        <source>Plate Code</source>
        <translation>車牌號碼</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>歡迎詞</translation>
    </message>
    <message>
        <source>Veh Pay</source>
        <translation>繳費</translation>
    </message>
    <message>
        <source>Veh Time</source>
        <translation>停車時長</translation>
    </message>
    <message>
        <source>Veh Period</source>
        <translation>有效期限</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Audio Enable</source>
        <translation>啟用語音</translation>
    </message>
    <message>
        <source>Led Show</source>
        <translation>LED顯示</translation>
    </message>
    <message>
        <source>In</source>
        <translation>入場</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>出場</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>閒置</translation>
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
        <translation>應用</translation>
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
        <translation>時</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Free parking </source>
        <translation>剩餘車位 </translation>
    </message>
    <message>
        <source>Show Plate Code</source>
        <translation>顯示車牌號碼</translation>
    </message>
    <message>
        <source>Welcome to Corvane</source>
        <translation>歡迎光臨 Corvane</translation>
    </message>
    <message>
        <source>Please Pay </source>
        <translation>請繳費 </translation>
    </message>
    <message>
        <source> yuan</source>
        <translation>元</translation>
    </message>
    <message>
        <source>Stop Car for</source>
        <translation>停車</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 小時</translation>
    </message>
    <message>
        <source>Valid for </source>
        <translation>有效期限 </translation>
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
        <translation>獲取LED顯示配置成功</translation>
    </message>
    <message>
        <source>Get Led Show Config Failed</source>
        <translation>獲取LED顯示配置失敗</translation>
    </message>
    <message>
        <source>Set Led Show Config Success</source>
        <translation>設定LED顯示配置成功</translation>
    </message>
    <message>
        <source>Set Led Show Config Failed</source>
        <translation>設定LED顯示配置失敗</translation>
    </message>
    <message>
        <source>Show Type</source>
        <translation>顯示類型</translation>
    </message>
    <message>
        <source>Free parking</source>
        <translation>剩餘車位</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>Line No</source>
        <translation>行號</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <source>ge</source>
        <translation>個</translation>
    </message>
    <message>
        <source>yuan</source>
        <translation>元</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
</context>
<context>
    <name>CLPRPlateAreaSetDialog</name>
    <message>
        <source>Plate Unknown</source>
        <translation>未知車牌</translation>
    </message>
    <message>
        <source>Plate Blue</source>
        <translation>藍牌</translation>
    </message>
    <message>
        <source>Plate Black</source>
        <translation>黑牌</translation>
    </message>
    <message>
        <source>Plate Yellow</source>
        <translation>黃牌</translation>
    </message>
    <message>
        <source>Plate Yellow2</source>
        <translation>雙層黃牌</translation>
    </message>
    <message>
        <source>Plate Police</source>
        <translation>警牌</translation>
    </message>
    <message>
        <source>Plate Army Police</source>
        <translation>武警車牌</translation>
    </message>
    <message>
        <source>Plate Individuality</source>
        <translation>個性化車牌</translation>
    </message>
    <message>
        <source>Plate Army</source>
        <translation>軍牌</translation>
    </message>
    <message>
        <source>Plate Army2</source>
        <translation>雙層軍牌</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Toyota</source>
        <translation>豐田</translation>
    </message>
    <message>
        <source>Volkswagen</source>
        <translation>福斯</translation>
    </message>
    <message>
        <source>Honda</source>
        <translation>本田</translation>
    </message>
    <message>
        <source>Peugeot</source>
        <translation>標緻</translation>
    </message>
    <message>
        <source>Hyundai</source>
        <translation>現代</translation>
    </message>
    <message>
        <source>Buick</source>
        <translation>別克</translation>
    </message>
    <message>
        <source>Audi</source>
        <translation>奧迪</translation>
    </message>
    <message>
        <source>Kia</source>
        <translation>起亞</translation>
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
        <translation>賓士</translation>
    </message>
    <message>
        <source>BMW</source>
        <translation>BMW</translation>
    </message>
    <message>
        <source>Mazda</source>
        <translation>馬自達</translation>
    </message>
    <message>
        <source>Suzuki</source>
        <translation>鈴木</translation>
    </message>
    <message>
        <source>Citroen</source>
        <translation>雪鐵龍</translation>
    </message>
    <message>
        <source>Nissan</source>
        <translation>日產</translation>
    </message>
    <message>
        <source>Mitsubishi</source>
        <translation>三菱</translation>
    </message>
    <message>
        <source>Lexus</source>
        <translation>凌志</translation>
    </message>
    <message>
        <source>Chevrolet</source>
        <translation>雪佛蘭</translation>
    </message>
    <message>
        <source>Volvo</source>
        <translation>富豪</translation>
    </message>
    <message>
        <source>Fiat</source>
        <translation>飛雅特</translation>
    </message>
    <message>
        <source>BYD</source>
        <translation>比亞迪</translation>
    </message>
    <message>
        <source>Chery</source>
        <translation>奇瑞</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>小型車</translation>
    </message>
    <message>
        <source>Minibus</source>
        <translation>廂型車</translation>
    </message>
    <message>
        <source>Bule</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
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
        <translation>車牌區域與配置</translation>
    </message>
    <message>
        <source>Province Name</source>
        <translation>省份名稱</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>城市名稱</translation>
    </message>
    <message>
        <source>License plate prefix</source>
        <translation>車牌前綴</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>車牌類型</translation>
    </message>
    <message>
        <source>Vehicle Brond Type</source>
        <translation>車輛品牌</translation>
    </message>
    <message>
        <source>Vehicle Size Type</source>
        <translation>車輛大小</translation>
    </message>
    <message>
        <source>Vehicle Color Type</source>
        <translation>車輛顏色</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>最大寬度</translation>
    </message>
    <message>
        <source>Min Width</source>
        <translation>最小寬度</translation>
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
        <source>Get Area Set Config Failed</source>
        <translation>獲取區域配置失敗</translation>
    </message>
    <message>
        <source>Get Area Set Config Success</source>
        <translation>獲取區域配置成功</translation>
    </message>
    <message>
        <source>Set Area Set Config Failed</source>
        <translation>設定區域配置失敗</translation>
    </message>
    <message>
        <source>Set Area Set Config Success</source>
        <translation>設定區域配置成功</translation>
    </message>
    <message>
        <source>MaxWidth or MinWidth error.</source>
        <translation>最大寬度或最小寬度錯誤。</translation>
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
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>補光模式</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Auto Adjust</source>
        <translation>自動調節</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>等級</translation>
    </message>
    <message>
        <source>RC Mode</source>
        <translation>識別模式</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>視訊</translation>
    </message>
    <message>
        <source>Group Coil</source>
        <translation>地感線圈</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>識別</translation>
    </message>
    <message>
        <source>Open Gate</source>
        <translation>開閘</translation>
    </message>
    <message>
        <source>Set Area</source>
        <translation>設定區域</translation>
    </message>
    <message>
        <source>LPR Config</source>
        <translation>車牌識別設定</translation>
    </message>
    <message>
        <source>Led Show</source>
        <translation>LED顯示</translation>
    </message>
    <message>
        <source>Free parking</source>
        <translation>剩餘車位</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金額</translation>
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
        <translation>間隔</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <source>ge</source>
        <translation>個</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>車牌</translation>
    </message>
    <message>
        <source>Set Light Control Config Failed</source>
        <translation>設定補光控制配置失敗</translation>
    </message>
    <message>
        <source>Get Light Control Config Failed</source>
        <translation>獲取補光控制配置失敗</translation>
    </message>
    <message>
        <source>Set Recognize Mode Config Failed</source>
        <translation>設定識別模式配置失敗</translation>
    </message>
    <message>
        <source>Get Recognize Mode Config Failed</source>
        <translation>獲取識別模式配置失敗</translation>
    </message>
    <message>
        <source>Set Led Show Config Success</source>
        <translation>設定LED顯示配置成功</translation>
    </message>
    <message>
        <source>Set Led Show Config Failed</source>
        <translation>設定LED顯示配置失敗</translation>
    </message>
    <message>
        <source>Open Gate Config Success</source>
        <translation>開閘成功</translation>
    </message>
    <message>
        <source>Open Gate Config Failed</source>
        <translation>開閘失敗</translation>
    </message>
    <message>
        <source>yuan</source>
        <translation>元</translation>
    </message>
    <message>
        <source>This client does not reach the camera&apos;s fill light, recognition mode, gate and LED screen: these controls change nothing on the camera. Set Area works.</source>
        <translation>本用戶端無法控制攝影機的補光燈、辨識模式、道閘和 LED 螢幕：這些控制項不會改變攝影機的任何設定。「設定區域」可以使用。</translation>
    </message>
</context>
<context>
    <name>CLightControlDialog</name>
    <message>
        <source>Light Control Config</source>
        <translation>燈光控制配置</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>攝氏度</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏度</translation>
    </message>
    <message>
        <source>SystemTimeSet：</source>
        <translation>系統時間設定：</translation>
    </message>
    <message>
        <source>TempModel：</source>
        <translation>溫度模式：</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Control display name：</source>
        <translation>控制顯示名稱：</translation>
    </message>
    <message>
        <source>RemoteC</source>
        <translation>遙控</translation>
    </message>
    <message>
        <source>TimeC</source>
        <translation>定時</translation>
    </message>
    <message>
        <source>TempC</source>
        <translation>溫控</translation>
    </message>
    <message>
        <source>illC（Multiple choice）</source>
        <translation>光控（多選）</translation>
    </message>
    <message>
        <source>Operating mode    ：</source>
        <translation>工作模式    ：</translation>
    </message>
    <message>
        <source>Power gear：</source>
        <translation>功率檔位：</translation>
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
        <translation>開機時間：</translation>
    </message>
    <message>
        <source>Protect  temperature：</source>
        <translation>保護  溫度：</translation>
    </message>
    <message>
        <source>illSet  ：</source>
        <translation>光照設定  ：</translation>
    </message>
    <message>
        <source>ShutDownTIme：</source>
        <translation>關機時間：</translation>
    </message>
    <message>
        <source>Protect  temperature model：</source>
        <translation>保護  溫度模式：</translation>
    </message>
    <message>
        <source>illModel：</source>
        <translation>光照模式：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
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
        <translation>引數設定</translation>
    </message>
</context>
<context>
    <name>CLinkProjectConfig</name>
    <message>
        <source>Unbinding Channel</source>
        <translation>未繫結通道</translation>
    </message>
    <message>
        <source>WndNum</source>
        <translation>視窗號</translation>
    </message>
    <message>
        <source>VideoNum</source>
        <translation>視訊號</translation>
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
        <source>Alarm Link Config</source>
        <translation>報警聯動配置</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>StayTime:</source>
        <translation>停留時間：</translation>
    </message>
    <message>
        <source>(Seconds)</source>
        <translation>（秒）</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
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
        <translation>通道已繫結！</translation>
    </message>
    <message>
        <source>Max Window Num is</source>
        <translation>最大視窗數為</translation>
    </message>
    <message>
        <source>Bind at least one camera !</source>
        <translation>請至少繫結一個攝像機！</translation>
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
    <name>CLogInfoClient</name>
    <message>
        <source>BeginTime:</source>
        <translation>開始時間：</translation>
    </message>
    <message>
        <source>EndTime:</source>
        <translation>結束時間：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>型別：</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>型別</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>操作日誌</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Begin time more than end time</source>
        <translation>開始時間大於結束時間</translation>
    </message>
    <message>
        <source>No logs</source>
        <translation>無日誌</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>開始預覽</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>停止預覽</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>停止錄影</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>開始回放</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>停止回放</translation>
    </message>
    <message>
        <source>Download Record</source>
        <translation>下載錄影</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>開啟聲音</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>關閉聲音</translation>
    </message>
    <message>
        <source>Start Talk</source>
        <translation>開始對講</translation>
    </message>
    <message>
        <source>Stop Talk</source>
        <translation>停止對講</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>雲臺控制</translation>
    </message>
    <message>
        <source>Change Video Color</source>
        <translation>修改視訊顏色</translation>
    </message>
    <message>
        <source>Save View</source>
        <translation>儲存檢視</translation>
    </message>
    <message>
        <source>Remove View</source>
        <translation>刪除檢視</translation>
    </message>
    <message>
        <source>Call View</source>
        <translation>呼叫檢視</translation>
    </message>
    <message>
        <source>Save Tour Node</source>
        <translation>儲存輪巡節點</translation>
    </message>
    <message>
        <source>Remove Tour Node</source>
        <translation>刪除輪巡節點</translation>
    </message>
    <message>
        <source>Call Tour</source>
        <translation>呼叫輪巡</translation>
    </message>
</context>
<context>
    <name>CLogInfoDevice</name>
    <message>
        <source>Begin Time:</source>
        <translation>開始時間：</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>結束時間：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>型別：</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>裝置名稱：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>型別</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Begin time more than end time</source>
        <translation>開始時間大於結束時間</translation>
    </message>
    <message>
        <source>There is no device!</source>
        <translation>沒有裝置！</translation>
    </message>
    <message>
        <source>No logs</source>
        <translation>無日誌</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>關機</translation>
    </message>
    <message>
        <source>Time Changed</source>
        <translation>時間已更改</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>修改時間</translation>
    </message>
    <message>
        <source>Recover Time</source>
        <translation>恢復時間</translation>
    </message>
    <message>
        <source>NTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>清除日誌</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重啟</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>設定時間</translation>
    </message>
    <message>
        <source>Nat Server</source>
        <translation>NAT伺服器</translation>
    </message>
    <message>
        <source>Save System State</source>
        <translation>儲存系統狀態</translation>
    </message>
    <message>
        <source>Set Driver</source>
        <translation>設定驅動器</translation>
    </message>
    <message>
        <source>ClearDriver</source>
        <translation>清除驅動器</translation>
    </message>
    <message>
        <source>Disk Over</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>Disk Changed</source>
        <translation>磁碟已更換</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>磁碟錯誤</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>手動錄影</translation>
    </message>
    <message>
        <source>Timing Record</source>
        <translation>定時錄影</translation>
    </message>
    <message>
        <source>Close Record</source>
        <translation>關閉錄影</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢復</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>新增使用者</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>修改使用者</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>刪除使用者</translation>
    </message>
    <message>
        <source>Modify Password</source>
        <translation>修改密碼</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>新增分組</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>刪除分組</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>修改分組</translation>
    </message>
    <message>
        <source>File Access Error</source>
        <translation>檔案訪問錯誤</translation>
    </message>
    <message>
        <source>File Search</source>
        <translation>檔案搜尋</translation>
    </message>
    <message>
        <source>File Access</source>
        <translation>檔案訪問</translation>
    </message>
    <message>
        <source>Local Alarm</source>
        <translation>本地報警</translation>
    </message>
    <message>
        <source>Alarm Net</source>
        <translation>網路報警</translation>
    </message>
    <message>
        <source>Alarm Manual</source>
        <translation>手動報警</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>Loss Detect</source>
        <translation>丟失檢測</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>視訊遮擋</translation>
    </message>
    <message>
        <source>Video Split</source>
        <translation>視訊分割</translation>
    </message>
    <message>
        <source>Storage Failure</source>
        <translation>儲存裝置故障</translation>
    </message>
    <message>
        <source>Storage Low Space</source>
        <translation>儲存空間不足</translation>
    </message>
    <message>
        <source>Net Abort</source>
        <translation>網路斷開</translation>
    </message>
    <message>
        <source>Storage Not Exist</source>
        <translation>儲存裝置不存在</translation>
    </message>
    <message>
        <source>IP Conflict</source>
        <translation>IP衝突</translation>
    </message>
    <message>
        <source>Event Start</source>
        <translation>事件開始</translation>
    </message>
    <message>
        <source>Event Stop</source>
        <translation>事件結束</translation>
    </message>
    <message>
        <source>Event Latch</source>
        <translation>事件鎖存</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>介面</translation>
    </message>
    <message>
        <source>Play Back</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Video Widget</source>
        <translation>視訊視窗</translation>
    </message>
    <message>
        <source>Video Color</source>
        <translation>視訊顏色</translation>
    </message>
    <message>
        <source>OSD Info</source>
        <translation>OSD資訊</translation>
    </message>
    <message>
        <source>Alarm Out</source>
        <translation>報警輸出</translation>
    </message>
    <message>
        <source>Clear Driver</source>
        <translation>清除驅動器</translation>
    </message>
    <message>
        <source>NetIP Conflict</source>
        <translation>網路IP衝突</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>校時</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>伺服器錯誤</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>儲存配置</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>SystemManager</source>
        <translation>系統管理</translation>
    </message>
    <message>
        <source>ConfigOperation</source>
        <translation>配置操作</translation>
    </message>
    <message>
        <source>StorageManager</source>
        <translation>儲存管理</translation>
    </message>
    <message>
        <source>AlarmEvent</source>
        <translation>報警事件</translation>
    </message>
    <message>
        <source>RecordOperation</source>
        <translation>錄影操作</translation>
    </message>
    <message>
        <source>UserManager</source>
        <translation>使用者管理</translation>
    </message>
    <message>
        <source>FileAccess</source>
        <translation>檔案訪問</translation>
    </message>
</context>
<context>
    <name>CLogInfoWidget</name>
    <message>
        <source>Client</source>
        <translation>客戶端</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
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
    <name>CLprBlackWhiteListConfigWidget</name>
    <message>
        <source>Get Black White List Mode Config Success</source>
        <translation>獲取黑白名單模式配置成功</translation>
    </message>
    <message>
        <source>Get Black White List Mode Config Failed</source>
        <translation>獲取黑白名單模式配置失敗</translation>
    </message>
    <message>
        <source>Set Black White List Mode Config Success</source>
        <translation>設定黑白名單模式配置成功</translation>
    </message>
    <message>
        <source>White List</source>
        <translation>白名單</translation>
    </message>
    <message>
        <source>Black List</source>
        <translation>黑名單</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>OffLine Work</source>
        <translation>離線工作</translation>
    </message>
    <message>
        <source>Always Work</source>
        <translation>始終工作</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>精確比對</translation>
    </message>
    <message>
        <source>Iganre Chinese</source>
        <translation>忽略中文字</translation>
    </message>
    <message>
        <source>Similar Char</source>
        <translation>相似字元</translation>
    </message>
    <message>
        <source>Plain Char</source>
        <translation>一般字元</translation>
    </message>
    <message>
        <source>Misunderstanding length</source>
        <translation>容錯長度</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
</context>
<context>
    <name>CLprConfigDialog</name>
    <message>
        <source>Plate Config</source>
        <translation>車牌設定</translation>
    </message>
    <message>
        <source>Entry Exit Set</source>
        <translation>出入口設定</translation>
    </message>
    <message>
        <source>Auto Control Gate</source>
        <translation>自動控制道閘</translation>
    </message>
    <message>
        <source>Led Config</source>
        <translation>LED螢幕設定</translation>
    </message>
    <message>
        <source>Black and White List Mode</source>
        <translation>黑白名單模式</translation>
    </message>
    <message>
        <source>Import and Export</source>
        <translation>匯入匯出</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>This client does not reach these settings of the camera: the tabs read nothing from it and save nothing to it.</source>
        <translation>此用戶端無法存取攝影機的這些設定：各分頁不會從攝影機讀取任何內容，也不會向其儲存任何內容。</translation>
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
    <name>CMapImageItem</name>
    <message>
        <source>Map</source>
        <translation>電子地圖</translation>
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
        <translation>從%1載入圖片失敗！</translation>
    </message>
</context>
<context>
    <name>CModelManager</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>IP/Port</source>
        <translation>IP/埠</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>廠商</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分組</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Disk Status</source>
        <translation>磁碟狀態</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>錄影狀態</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>連線數</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Processing Status</source>
        <translation>處理狀態</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>報警型別</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>計劃名稱</translation>
    </message>
    <message>
        <source>Plan Description</source>
        <translation>計劃描述</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>裝置狀態</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>裝置型別</translation>
    </message>
    <message>
        <source>Upgrade Progress</source>
        <translation>升級進度</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>CloudID</source>
        <translation>雲ID</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未連線</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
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
        <translation>視訊丟失</translation>
    </message>
    <message>
        <source>Exteranl</source>
        <translation>外部報警</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>VideoAnalyse</source>
        <translation>視訊分析</translation>
    </message>
    <message>
        <source>Video Blind</source>
        <translation>視訊遮擋</translation>
    </message>
    <message>
        <source>Disk  Full</source>
        <translation>磁碟滿</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>磁碟錯誤</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>報警 %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Happen</source>
        <translation>發生</translation>
    </message>
    <message>
        <source>Happen </source>
        <translation>發生 </translation>
    </message>
    <message>
        <source>Unprocess</source>
        <translation>未處理</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>已處理</translation>
    </message>
</context>
<context>
    <name>CModifyDeviceIP</name>
    <message>
        <source>Modify device IP</source>
        <translation>修改裝置IP</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>NetMask</source>
        <translation>子網掩碼</translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation>預設閘道器</translation>
    </message>
    <message>
        <source>Auto GetAddress</source>
        <translation>自動獲取地址</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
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
        <translation>區域網中沒有可用資訊</translation>
    </message>
    <message>
        <source>Get ip failed!</source>
        <translation>獲取IP失敗！</translation>
    </message>
    <message>
        <source>Get ip success!</source>
        <translation>獲取IP成功！</translation>
    </message>
    <message>
        <source>Please modify ip by hand!</source>
        <translation>請手動修改IP！</translation>
    </message>
    <message>
        <source>User name or password is too long!</source>
        <translation>使用者名稱或密碼太長！</translation>
    </message>
    <message>
        <source>Modify device&apos;s IP failed!The device isn&apos;t existing!</source>
        <translation>修改裝置IP失敗！裝置不存在！</translation>
    </message>
    <message>
        <source>Modify device&apos;s IP success!</source>
        <translation>修改裝置IP成功！</translation>
    </message>
    <message>
        <source>Modify device&apos;s IP failed!User name or Password error!</source>
        <translation>修改裝置IP失敗！使用者名稱或密碼錯誤！</translation>
    </message>
    <message>
        <source>Invalid IP address!</source>
        <translation>無效的IP地址！</translation>
    </message>
    <message>
        <source>SetSubMarkFailed</source>
        <translation>設定子網掩碼失敗</translation>
    </message>
    <message>
        <source>SetGatewayFailed</source>
        <translation>設定閘道器失敗</translation>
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
        <translation>埠</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>子網掩碼</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>閘道器</translation>
    </message>
    <message>
        <source>UserName</source>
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
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
    <message>
        <source>Port must be a number from 1 to 65535!</source>
        <translation>埠必須是1到65535之間的數字！</translation>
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
        <translation>抓圖</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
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
        <translation>魚眼模式</translation>
    </message>
    <message>
        <source>Video Proportion</source>
        <translation>視訊比例</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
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
        <translation>錄影</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓圖</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>雲臺</translation>
    </message>
    <message>
        <source>Video Color</source>
        <translation>視訊顏色</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Ceil</source>
        <translation>吸頂</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁掛</translation>
    </message>
    <message>
        <source>Plate Camera</source>
        <translation>車牌攝像機</translation>
    </message>
</context>
<context>
    <name>CNet3GConfig</name>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>型別</translation>
    </message>
    <message>
        <source>AP</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>Dial Num</source>
        <translation>撥號號碼</translation>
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
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>自動</translation>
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
        <translation>型別</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>伺服器地址</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>伺服器埠</translation>
    </message>
    <message>
        <source>Alarm Report</source>
        <translation>報警上報</translation>
    </message>
    <message>
        <source>Log Report</source>
        <translation>日誌上報</translation>
    </message>
</context>
<context>
    <name>CNetDASConfig</name>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>SerialNO</source>
        <translation>序列號</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>伺服器地址</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>伺服器埠</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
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
        <translation>1. 新增域名</translation>
    </message>
    <message>
        <source>   - Check Enable</source>
        <translation>   - 勾選啟用</translation>
    </message>
    <message>
        <source>   - Input the domain name and press Apply button at first,then </source>
        <translation>   - 先輸入域名並點選應用按鈕，然後 </translation>
    </message>
    <message>
        <source>     press OK button</source>
        <translation>     點選確定按鈕</translation>
    </message>
    <message>
        <source>2. To remove the domain name </source>
        <translation>2. 刪除域名 </translation>
    </message>
    <message>
        <source>   - Uncheck the Enable and press Apply button at first,then press </source>
        <translation>   - 先取消勾選啟用並點選應用按鈕，然後點選 </translation>
    </message>
    <message>
        <source>     OK button</source>
        <translation>     確定按鈕</translation>
    </message>
    <message>
        <source>3. Domain name field accepts only alpha numeric characters(a-z,0-9)</source>
        <translation>3. 域名只接受字母數字字元(a-z,0-9)</translation>
    </message>
    <message>
        <source>   are valid</source>
        <translation>   有效</translation>
    </message>
    <message>
        <source>DDNS Type</source>
        <translation>DDNS型別</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>域名</translation>
    </message>
    <message>
        <source>APPly</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>DDNS Status</source>
        <translation>DDNS狀態</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>連線中...</translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (%1)</source>
        <translation>域名建立失敗，請稍後重試或聯絡技術支援(%1)</translation>
    </message>
    <message>
        <source>Domain name successfully removed(601)</source>
        <translation>域名刪除成功(601)</translation>
    </message>
    <message>
        <source>No record found(701)</source>
        <translation>未找到記錄(701)</translation>
    </message>
    <message>
        <source>Flood Detected 30 second block(803)</source>
        <translation>檢測到頻繁請求，阻止30秒(803)</translation>
    </message>
    <message>
        <source>Please enter a valid domain name (901)</source>
        <translation>請輸入有效的域名(901)</translation>
    </message>
    <message>
        <source>This device is not allowed to work with Talmora DDNS �C Free (903)</source>
        <translation>該裝置不允許使用Talmora DDNS免費版(903)</translation>
    </message>
    <message>
        <source>The Domain name is already in use, please choose a different Domain name (907)</source>
        <translation>該域名已被使用，請選擇其他域名(907)</translation>
    </message>
    <message>
        <source>Domain name successfully updated (908)</source>
        <translation>域名更新成功(908)</translation>
    </message>
    <message>
        <source>Domain name replaced successfully (909)</source>
        <translation>域名替換成功(909)</translation>
    </message>
    <message>
        <source>Domain name successfully created (910)</source>
        <translation>域名建立成功(910)</translation>
    </message>
    <message>
        <source>Server is temporarily down, please try again later or contact support (912)</source>
        <translation>伺服器暫時不可用，請稍後重試或聯絡技術支援(912)</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>失敗！</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>DisConnected</source>
        <translation>已斷開</translation>
    </message>
    <message>
        <source>Get DDNS status failed.</source>
        <translation>獲取DDNS狀態失敗。</translation>
    </message>
</context>
<context>
    <name>CNetDomainServerSetConfig</name>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>伺服器名稱</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>伺服器埠</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心跳</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
</context>
<context>
    <name>CNetEmailConfig</name>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>測試</translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation>SMTP伺服器</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>埠</translation>
    </message>
    <message>
        <source>This Server Need Safe Connection</source>
        <translation>此伺服器需要安全連線</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>發件人</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>收件人</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>檢測中...</translation>
    </message>
    <message>
        <source>Checking Failed!</source>
        <translation>檢測失敗！</translation>
    </message>
    <message>
        <source>Test Success!</source>
        <translation>測試成功！</translation>
    </message>
    <message>
        <source>Connect Server Failed!</source>
        <translation>連線伺服器失敗！</translation>
    </message>
</context>
<context>
    <name>CNetFTPConfig</name>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>伺服器地址</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>伺服器埠</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Max File Len</source>
        <translation>最大檔案長度</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>遠端路徑</translation>
    </message>
</context>
<context>
    <name>CNetIPFiliter</name>
    <message>
        <source>No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Restrict Type</source>
        <translation>限制類型</translation>
    </message>
    <message>
        <source>Black list</source>
        <translation>黑名單</translation>
    </message>
    <message>
        <source>White list</source>
        <translation>白名單</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Please select one item!</source>
        <translation>請選擇一項！</translation>
    </message>
    <message>
        <source>IP is HostIP!</source>
        <translation>該IP為本機IP！</translation>
    </message>
    <message>
        <source>IP is existed in BannedList !</source>
        <translation>該IP已在黑名單中！</translation>
    </message>
    <message>
        <source>IP is existed in TrustList !</source>
        <translation>該IP已在白名單中！</translation>
    </message>
</context>
<context>
    <name>CNetIpv6Config</name>
    <message>
        <source>LinkAddress</source>
        <translation>鏈路地址</translation>
    </message>
    <message>
        <source>IPv6 Address</source>
        <translation>IPv6地址</translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation>預設閘道器</translation>
    </message>
    <message>
        <source>IPv6 invalid</source>
        <translation>IPv6無效</translation>
    </message>
    <message>
        <source>Gateway invalid</source>
        <translation>閘道器無效</translation>
    </message>
    <message>
        <source>Set prefix error</source>
        <translation>設定前綴錯誤</translation>
    </message>
</context>
<context>
    <name>CNetKeyBoardConfig</name>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>TransferPro</source>
        <translation>傳輸協議</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>埠</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>協議</translation>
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
        <translation>啟用</translation>
    </message>
    <message>
        <source>NetISP</source>
        <translation>網路運營商</translation>
    </message>
    <message>
        <source>DeviceName</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>埠</translation>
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
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>NetService</source>
        <translation>網路服務</translation>
    </message>
    <message>
        <source>Media Mode</source>
        <translation>媒體模式</translation>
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
        <translation>啟用</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>埠</translation>
    </message>
</context>
<context>
    <name>CNetNTPConfig</name>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>埠</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>時區</translation>
    </message>
    <message>
        <source>Update Interval</source>
        <translation>更新間隔</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分鐘</translation>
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
        <translation>啟用</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>伺服器地址</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>伺服器埠</translation>
    </message>
    <message>
        <source>BoxID</source>
        <translation>盒子ID</translation>
    </message>
    <message>
        <source>MaxSub</source>
        <translation>最大子數</translation>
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
        <translation>啟用</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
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
        <translation>啟用</translation>
    </message>
    <message>
        <source>PhoneNum1</source>
        <translation>電話號碼1</translation>
    </message>
    <message>
        <source>PhoneNum2</source>
        <translation>電話號碼2</translation>
    </message>
    <message>
        <source>PhoneNum3</source>
        <translation>電話號碼3</translation>
    </message>
    <message>
        <source>SendTimes</source>
        <translation>傳送次數</translation>
    </message>
</context>
<context>
    <name>CNetPhoneMultiMediaMsgConfig</name>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>PhoneNum1</source>
        <translation>電話號碼1</translation>
    </message>
    <message>
        <source>PhoneNum2</source>
        <translation>電話號碼2</translation>
    </message>
    <message>
        <source>PhoneNum3</source>
        <translation>電話號碼3</translation>
    </message>
    <message>
        <source>GateWayDomain</source>
        <translation>閘道器域名</translation>
    </message>
    <message>
        <source>GateWayPort</source>
        <translation>閘道器埠</translation>
    </message>
    <message>
        <source>MmscDomain</source>
        <translation>彩信中心域名</translation>
    </message>
    <message>
        <source>MmscPort</source>
        <translation>彩信中心埠</translation>
    </message>
</context>
<context>
    <name>CNetRTSPConfig</name>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>埠</translation>
    </message>
</context>
<context>
    <name>CNetSPVMNConfig</name>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>SerSerialNo</source>
        <translation>伺服器序列號</translation>
    </message>
    <message>
        <source>SerDNS</source>
        <translation>伺服器DNS</translation>
    </message>
    <message>
        <source>SerIP</source>
        <translation>伺服器IP</translation>
    </message>
    <message>
        <source>SerPort</source>
        <translation>伺服器埠</translation>
    </message>
    <message>
        <source>DevNo</source>
        <translation>裝置編號</translation>
    </message>
    <message>
        <source>RegPasswd</source>
        <translation>註冊密碼</translation>
    </message>
    <message>
        <source>LocalSer</source>
        <translation>本地服務</translation>
    </message>
    <message>
        <source>RegEffect</source>
        <translation>註冊有效期</translation>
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
        <translation>通道序列號</translation>
    </message>
    <message>
        <source>AlarmLevel</source>
        <translation>報警等級</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>報警</translation>
    </message>
    <message>
        <source>AlarmSerialNo</source>
        <translation>報警序列號</translation>
    </message>
</context>
<context>
    <name>CNetTCPIPConfig</name>
    <message>
        <source>Interface</source>
        <translation>介面</translation>
    </message>
    <message>
        <source>Enable DHCP</source>
        <translation>啟用DHCP</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>子網掩碼</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>閘道器</translation>
    </message>
    <message>
        <source>Primary DNS</source>
        <translation>首選DNS</translation>
    </message>
    <message>
        <source>Secondary DNS</source>
        <translation>備用DNS</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP埠</translation>
    </message>
    <message>
        <source>Onvif Port</source>
        <translation>Onvif埠</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTP埠</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC地址</translation>
    </message>
    <message>
        <source>Enable High Speed Download</source>
        <translation>啟用高速下載</translation>
    </message>
    <message>
        <source>Network Transmission Policy</source>
        <translation>網路傳輸策略</translation>
    </message>
    <message>
        <source>Wired Interface</source>
        <translation>有線介面</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>自適應</translation>
    </message>
    <message>
        <source>QualityPre</source>
        <translation>畫質優先</translation>
    </message>
    <message>
        <source>FluencyPre</source>
        <translation>流暢優先</translation>
    </message>
    <message>
        <source>TransMission</source>
        <translation>傳輸</translation>
    </message>
    <message>
        <source>IP address error</source>
        <translation>IP地址錯誤</translation>
    </message>
    <message>
        <source>Submask address error</source>
        <translation>子網掩碼錯誤</translation>
    </message>
    <message>
        <source>Gateway address error</source>
        <translation>閘道器地址錯誤</translation>
    </message>
    <message>
        <source>DNS address error</source>
        <translation>DNS地址錯誤</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>RTSP埠</translation>
    </message>
    <message>
        <source>Port Conflict</source>
        <translation>埠衝突</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 與 </translation>
    </message>
    <message>
        <source> Conflict</source>
        <translation> 衝突</translation>
    </message>
</context>
<context>
    <name>CNetTernCloudConfig</name>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>位元組</translation>
    </message>
    <message>
        <source>Quivera Status:</source>
        <translation>Quivera狀態：</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>iPhone APP</source>
        <translation>iPhone應用</translation>
    </message>
    <message>
        <source>Android APP</source>
        <translation>安卓應用</translation>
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
        <translation>啟用</translation>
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
        <translation>啟用</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTP埠</translation>
    </message>
    <message>
        <source>Tcp Port</source>
        <translation>TCP埠</translation>
    </message>
    <message>
        <source>Mobile Port</source>
        <translation>手機埠</translation>
    </message>
    <message>
        <source>UPNP Tip</source>
        <translation>UPNP提示</translation>
    </message>
    <message>
        <source>Make sure UPNP is running on rounter,before using this.</source>
        <translation>使用前請確保路由器上已啟用UPNP。</translation>
    </message>
</context>
<context>
    <name>CNetVPNConfig</name>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>ServerName</source>
        <translation>伺服器名稱</translation>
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
        <translation>埠</translation>
    </message>
</context>
<context>
    <name>CNetVossekConfig</name>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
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
        <translation>主埠</translation>
    </message>
    <message>
        <source>PortTips</source>
        <translation>埠提示</translation>
    </message>
    <message>
        <source>ExtraAddress</source>
        <translation>備用地址</translation>
    </message>
    <message>
        <source>ExtraPort</source>
        <translation>備用埠</translation>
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
        <translation>認證模式</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>訊號</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Encryp Type</source>
        <translation>加密型別</translation>
    </message>
    <message>
        <source>Key Type</source>
        <translation>金鑰型別</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>十六進位制</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>PPPoE Password</source>
        <translation>PPPoE密碼</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>SubMask</source>
        <translation>子網掩碼</translation>
    </message>
    <message>
        <source>Default GateWay</source>
        <translation>預設閘道器</translation>
    </message>
    <message>
        <source>NoSignal</source>
        <translation>無訊號</translation>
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
        <translation>極好</translation>
    </message>
    <message>
        <source>SetGatewayFailed!</source>
        <translation>設定閘道器失敗！</translation>
    </message>
</context>
<context>
    <name>CNetYeltConfig</name>
    <message>
        <source>DDNS Type</source>
        <translation>DDNS型別</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>伺服器地址</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>伺服器埠</translation>
    </message>
    <message>
        <source>Update Interval</source>
        <translation>更新間隔</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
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
        <translation>雲賬號</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>郵件</translation>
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
        <translation>IP過濾</translation>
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
        <translation>報警中心</translation>
    </message>
    <message>
        <source>Yelt</source>
        <translation>Yelt</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>手機</translation>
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
        <translation>域名伺服器</translation>
    </message>
    <message>
        <source>Vossek</source>
        <translation>Vossek</translation>
    </message>
    <message>
        <source>Key Board</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <source>LocalSDKPlatForm</source>
        <translation>本地SDK平臺</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>PhoneMultiMsg</source>
        <translation>電話彩信</translation>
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
        <translation>線上檢測失敗</translation>
    </message>
    <message>
        <source>Online Version New</source>
        <translation>線上版本較新</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>從不</translation>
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
        <translation>從不刪除</translation>
    </message>
    <message>
        <source>DeleteCustom</source>
        <translation>自定義刪除</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>Local Upgrade:</source>
        <translation>本地升級：</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>檔名</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Online Upgrade:</source>
        <translation>線上升級：</translation>
    </message>
    <message>
        <source>Auto Maintenance</source>
        <translation>自動維護</translation>
    </message>
    <message>
        <source>At</source>
        <translation>於</translation>
    </message>
    <message>
        <source>AutoReboot</source>
        <translation>自動重啟</translation>
    </message>
    <message>
        <source>DaysAgo</source>
        <translation>天前</translation>
    </message>
    <message>
        <source>AutoDelete</source>
        <translation>自動刪除</translation>
    </message>
    <message>
        <source>OnLineUpgrade</source>
        <translation>線上升級</translation>
    </message>
    <message>
        <source>AutoUpgrade</source>
        <translation>自動升級</translation>
    </message>
    <message>
        <source>Import and Export</source>
        <translation>匯入匯出</translation>
    </message>
    <message>
        <source>ImportConfig</source>
        <translation>匯入配置</translation>
    </message>
    <message>
        <source>ExportConfig</source>
        <translation>匯出配置</translation>
    </message>
    <message>
        <source>ImportLog</source>
        <translation>匯入日誌</translation>
    </message>
    <message>
        <source>ExportLog</source>
        <translation>匯出日誌</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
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
        <source>Export Config Failed!</source>
        <translation>匯出配置失敗！</translation>
    </message>
    <message>
        <source>Export Config File</source>
        <translation>匯出配置檔案</translation>
    </message>
    <message>
        <source>Export Config Success!</source>
        <translation>匯出配置成功！</translation>
    </message>
    <message>
        <source>Import Config File</source>
        <translation>匯入配置檔案</translation>
    </message>
    <message>
        <source>Cfg (*.cfg)</source>
        <translation>配置檔案 (*.cfg)</translation>
    </message>
    <message>
        <source>The config file can not be read!</source>
        <translation>無法讀取配置檔案！</translation>
    </message>
    <message>
        <source>The config file is larger than 64 KB!</source>
        <translation>配置檔案大於64 KB！</translation>
    </message>
    <message>
        <source>The config file is empty!</source>
        <translation>配置檔案為空！</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Import the config file %1 into the device?</source>
        <translation>將配置檔案%1匯入裝置？</translation>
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
        <translation>匯入配置成功！</translation>
    </message>
    <message>
        <source>Import Config Failed!</source>
        <translation>匯入配置失敗！</translation>
    </message>
    <message>
        <source>Upgrade File</source>
        <translation>升級檔案</translation>
    </message>
    <message>
        <source>The upgrade filepath is too long!</source>
        <translation>升級檔案路徑太長！</translation>
    </message>
    <message>
        <source>Please select a upgrade file!</source>
        <translation>請選擇一個升級檔案！</translation>
    </message>
</context>
<context>
    <name>COutputModeConfig</name>
    <message>
        <source>Video</source>
        <translation>視訊</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名稱</translation>
    </message>
    <message>
        <source>Channel Display</source>
        <translation>通道顯示</translation>
    </message>
    <message>
        <source>Time Display</source>
        <translation>時間顯示</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>錄影狀態</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>報警狀態</translation>
    </message>
    <message>
        <source>Anti Shake</source>
        <translation>防抖</translation>
    </message>
    <message>
        <source>Region Mask Overlay</source>
        <translation>區域遮擋疊加</translation>
    </message>
    <message>
        <source>Unsupport character</source>
        <translation>不支援的字元</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>協議</translation>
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
        <translation>無</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇校驗</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶校驗</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>標記</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>資料位</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>校驗</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>本版本尚未提供此頁面。</translation>
    </message>
</context>
<context>
    <name>CPlaybackRecordList</name>
    <message>
        <source>Device Name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名稱</translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation>錄影型別</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>結束時間</translation>
    </message>
    <message>
        <source>Record Length</source>
        <translation>錄影長度</translation>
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
        <translation>沒有錄影檔案</translation>
    </message>
    <message>
        <source>Function does not support</source>
        <translation>不支援該功能</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Time Download</source>
        <translation>按時間下載</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>轉到檔案</translation>
    </message>
    <message>
        <source>Please select a record file!</source>
        <translation>請選擇一個錄影檔案！</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Sure to cancel download?</source>
        <translation>確定取消下載嗎？</translation>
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
        <translation>錄影正在下載，請稍候</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>取消下載</translation>
    </message>
    <message>
        <source>The current channel is being downloaded, please waiting!</source>
        <translation>當前通道正在下載，請稍候！</translation>
    </message>
    <message>
        <source>The download did not finish</source>
        <translation>下載未完成</translation>
    </message>
    <message>
        <source>The download did not start</source>
        <translation>下載未開始</translation>
    </message>
    <message>
        <source>The download stopped, the device sends no more data</source>
        <translation>下載已停止，裝置不再發送資料</translation>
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
        <translation>該通道沒有錄影！</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchDevice</name>
    <message>
        <source>the selected channel is too much, the selected channel cann&apos;t more the</source>
        <translation>所選通道過多，所選通道不能超過</translation>
    </message>
    <message>
        <source>Some record is downloading, please wait</source>
        <translation>有錄影正在下載，請稍候</translation>
    </message>
    <message>
        <source>The begin time should be earlier than the end time!</source>
        <translation>開始時間應早於結束時間！</translation>
    </message>
    <message>
        <source>Time mode can only search a day of record!</source>
        <translation>時間模式只能搜尋一天的錄影！</translation>
    </message>
    <message>
        <source>Select Some Channels Please!</source>
        <translation>請選擇一些通道！</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchLocal</name>
    <message>
        <source>The begin time should be earlier than the end time!</source>
        <translation>開始時間應早於結束時間！</translation>
    </message>
    <message>
        <source>Time mode can only search a day of record!</source>
        <translation>時間模式只能搜尋一天的錄影！</translation>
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
        <translation>檔案</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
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
        <translation>暫停</translation>
    </message>
</context>
<context>
    <name>CPlaybackWidget</name>
    <message>
        <source>Toggle</source>
        <translation>切換</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Device %1 channel %2 is playing, close this channel first please</source>
        <translation>裝置%1通道%2正在播放，請先關閉該通道</translation>
    </message>
    <message>
        <source>this window is playing, please close video first</source>
        <translation>該視窗正在播放，請先關閉視訊</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Record File</source>
        <translation>錄影檔案</translation>
    </message>
    <message>
        <source>The record file %1 cannot be played</source>
        <translation>錄影檔案 %1 無法播放</translation>
    </message>
    <message>
        <source>Open file failed, the record file path was too long</source>
        <translation>開啟檔案失敗，錄影檔案路徑過長</translation>
    </message>
    <message>
        <source>Open file failed, only local record files can be played</source>
        <translation>開啟檔案失敗，只能播放本機錄影檔案</translation>
    </message>
</context>
<context>
    <name>CPointTourDialog</name>
    <message>
        <source>CPointTourDialog</source>
        <translation>預置點巡航</translation>
    </message>
    <message>
        <source>Cruise:</source>
        <translation>巡航：</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>預置點：</translation>
    </message>
    <message>
        <source>Stay Time</source>
        <translation>停留時間</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Stay time must be more than 5 seconds</source>
        <translation>停留時間必須大於5秒</translation>
    </message>
    <message>
        <source>Add preset succeed</source>
        <translation>新增預置點成功</translation>
    </message>
    <message>
        <source>Delete preset succeed</source>
        <translation>刪除預置點成功</translation>
    </message>
    <message>
        <source>Clear preset succeed</source>
        <translation>清除預置點成功</translation>
    </message>
</context>
<context>
    <name>CPtzCtrlPanel</name>
    <message>
        <source>PTZ</source>
        <translation>雲臺</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步長</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>預置點：</translation>
    </message>
    <message>
        <source>Cruise:</source>
        <translation>巡航：</translation>
    </message>
    <message>
        <source>ZoomReduce</source>
        <translation>變倍-</translation>
    </message>
    <message>
        <source>ZoomAdd</source>
        <translation>變倍+</translation>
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
        <translation>變倍</translation>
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
        <translation>切換</translation>
    </message>
    <message>
        <source>Device offline</source>
        <translation>裝置離線</translation>
    </message>
    <message>
        <source>View is added success</source>
        <translation>檢視新增成功</translation>
    </message>
    <message>
        <source>Edd view error,no video</source>
        <translation>新增檢視錯誤，沒有視訊</translation>
    </message>
    <message>
        <source>Edd view error,name is exist</source>
        <translation>新增檢視錯誤，名稱已存在</translation>
    </message>
    <message>
        <source>Read view info error</source>
        <translation>讀取檢視資訊錯誤</translation>
    </message>
    <message>
        <source>Are you sure to restart device:</source>
        <translation>確定要重啟裝置：</translation>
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
        <translation>沒有輪巡方案</translation>
    </message>
</context>
<context>
    <name>CRebootDialog</name>
    <message>
        <source>Reboot Device</source>
        <translation>重啟裝置</translation>
    </message>
    <message>
        <source>Whether to restart immediately?</source>
        <translation>是否立即重啟？</translation>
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
        <translation>冗餘</translation>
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
        <translation>錄影長度</translation>
    </message>
    <message>
        <source>PreRecord</source>
        <translation>預錄</translation>
    </message>
    <message>
        <source>record length can&apos;t empty</source>
        <translation>錄影長度不能為空</translation>
    </message>
    <message>
        <source>record length can&apos;t equal zero</source>
        <translation>錄影長度不能為零</translation>
    </message>
    <message>
        <source>begin time bigger than or equal to the end time</source>
        <translation>開始時間大於或等於結束時間</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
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
        <translation>報警</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>偵測</translation>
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
        <translation>時間段%1</translation>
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
        <translation>應用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message numerus="yes">
        <source>minute(s)</source>
        <translation>
            <numerusform>分鐘</numerusform>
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
        <translation>儲存設定</translation>
    </message>
    <message>
        <source>Record Path</source>
        <translation>錄影路徑</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>轉到</translation>
    </message>
    <message>
        <source>Disk Reserve Space:</source>
        <translation>磁碟預留空間：</translation>
    </message>
    <message>
        <source>File Packet Time:</source>
        <translation>檔案打包時間：</translation>
    </message>
    <message>
        <source>When the storage space is full</source>
        <translation>儲存空間滿時</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止錄影</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆蓋</translation>
    </message>
    <message>
        <source>Record Planing</source>
        <translation>錄影計劃</translation>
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
        <translation>錄影設定</translation>
    </message>
    <message>
        <source>Enable Record</source>
        <translation>啟用錄影</translation>
    </message>
    <message>
        <source>Time Span:</source>
        <translation>時間段：</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Copy Plan</source>
        <translation>複製計劃</translation>
    </message>
    <message>
        <source>Paste Plan</source>
        <translation>貼上計劃</translation>
    </message>
    <message>
        <source>Copy To Others</source>
        <translation>複製到其他</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>恢復預設</translation>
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
        <translation>開始時間大於或等於結束時間，請選擇正確的時間！</translation>
    </message>
    <message>
        <source>disk %1 was not enough free space, the free space must be more than 5GB</source>
        <translation>磁碟%1剩餘空間不足，剩餘空間必須大於5GB</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
    <message>
        <source>Please select a plan to copy first!</source>
        <translation>請先選擇要複製的計劃！</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to delete the record plan?</source>
        <translation>是否刪除該錄影計劃？</translation>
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
        <translation>磁碟未響應，保留已儲存的錄影磁碟</translation>
    </message>
    <message>
        <source>Looking for the record disks...</source>
        <translation>正在查詢錄影磁碟...</translation>
    </message>
    <message>
        <source>No disk can be recorded on</source>
        <translation>沒有可用於錄影的磁碟</translation>
    </message>
    <message>
        <source>%1 (records into %2)</source>
        <translation>%1（錄影儲存到%2）</translation>
    </message>
    <message>
        <source>The record disks did not answer, nothing was stored</source>
        <translation>錄影磁碟未響應，未儲存任何內容</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message numerus="yes">
        <source>%1-%n(minutes)</source>
        <translation>
            <numerusform>%1-%n(分鐘)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRemoteChannelCfgPanel</name>
    <message>
        <source>CofigureName</source>
        <translation>配置名稱</translation>
    </message>
    <message>
        <source>DeviceType</source>
        <translation>裝置型別</translation>
    </message>
    <message>
        <source>Protocal</source>
        <translation>協議</translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation>遠端通道</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>碼流</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主碼流</translation>
    </message>
    <message>
        <source>Extern Stream</source>
        <translation>輔碼流</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>埠</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>PassWord</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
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
        <translation>遠端通道配置</translation>
    </message>
    <message>
        <source>CfgName</source>
        <translation>配置名</translation>
    </message>
    <message>
        <source>DevType</source>
        <translation>裝置型別</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>協議</translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation>遠端通道</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>碼流</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>NetConfig</source>
        <translation>網路配置</translation>
    </message>
    <message>
        <source>PortNum</source>
        <translation>埠號</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>裝置名稱</translation>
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
        <translation>確定</translation>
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
        <translation>主碼流</translation>
    </message>
    <message>
        <source>ExtStream</source>
        <translation>輔碼流</translation>
    </message>
    <message>
        <source>SeriesID</source>
        <translation>序列號</translation>
    </message>
    <message>
        <source>MACAddress</source>
        <translation>MAC地址</translation>
    </message>
    <message>
        <source>Modify Device IP failed!</source>
        <translation>修改裝置IP失敗！</translation>
    </message>
    <message>
        <source>Modify Device IP Success!</source>
        <translation>修改裝置IP成功！</translation>
    </message>
</context>
<context>
    <name>CRemoteNetSetDlg</name>
    <message>
        <source>Net Set</source>
        <translation>網路設定</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>NetMask</source>
        <translation>子網掩碼</translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation>預設閘道器</translation>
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
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>常規配置</translation>
    </message>
    <message>
        <source>Encode Config</source>
        <translation>編碼配置</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>錄影配置</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>報警配置</translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation>網路配置</translation>
    </message>
    <message>
        <source>Network Service</source>
        <translation>網路服務</translation>
    </message>
    <message>
        <source>Display Config</source>
        <translation>顯示配置</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>使用者管理</translation>
    </message>
    <message>
        <source>Common Config</source>
        <translation>通用配置</translation>
    </message>
    <message>
        <source>Camera Parameter</source>
        <translation>攝像機引數</translation>
    </message>
    <message>
        <source>CResumeDefaultConfig</source>
        <translation>恢復預設配置</translation>
    </message>
    <message>
        <source>Please select the items you want to restore default!</source>
        <translation>請選擇要恢復預設的專案！</translation>
    </message>
    <message>
        <source>All Default</source>
        <translation>全部預設</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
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
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Restore the chosen settings to their defaults?</source>
        <translation>將所選設定恢復為預設值？</translation>
    </message>
</context>
<context>
    <name>CShowDimenCode</name>
    <message>
        <source>Device Name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>DimenCode</source>
        <translation>二維碼</translation>
    </message>
</context>
<context>
    <name>CSnapConfig</name>
    <message>
        <source>Pre Snap</source>
        <translation>預抓圖</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>begin time bigger than or equal to the end time</source>
        <translation>開始時間大於或等於結束時間</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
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
        <translation>報警</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>偵測</translation>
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
        <translation>時間段%1</translation>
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
        <translation>應用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>正在載入</translation>
    </message>
    <message>
        <source>Logouting</source>
        <translation>正在登出</translation>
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
        <translation>日誌儲存時間</translation>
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
        <translation>報警資訊數量</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Fluency Level</source>
        <translation>流暢等級</translation>
    </message>
    <message>
        <source>Most Fluency</source>
        <translation>最流暢</translation>
    </message>
    <message>
        <source>More Fluency</source>
        <translation>較流暢</translation>
    </message>
    <message>
        <source>Fluency</source>
        <translation>流暢</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>實時</translation>
    </message>
    <message>
        <source>More Real Time</source>
        <translation>較實時</translation>
    </message>
    <message>
        <source>Most Real Time</source>
        <translation>最實時</translation>
    </message>
    <message>
        <source>Auto capture</source>
        <translation>自動抓圖</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>自動登入</translation>
    </message>
    <message>
        <source>Remember login password</source>
        <translation>記住登入密碼</translation>
    </message>
    <message>
        <source>Auto start application</source>
        <translation>開機自動啟動</translation>
    </message>
    <message>
        <source>Auto Switching between Sub Stream and Main Stream</source>
        <translation>主子碼流自動切換</translation>
    </message>
    <message>
        <source>Resume the last preview status</source>
        <translation>恢復上次預覽狀態</translation>
    </message>
    <message>
        <source>Auto Synchronised the System Time</source>
        <translation>自動同步系統時間</translation>
    </message>
    <message>
        <source>Show Start Up Wizard</source>
        <translation>顯示開機嚮導</translation>
    </message>
    <message>
        <source>Show Wizard</source>
        <translation>顯示嚮導</translation>
    </message>
    <message>
        <source>Picture Path</source>
        <translation>圖片路徑</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Download Path</source>
        <translation>下載路徑</translation>
    </message>
    <message>
        <source>Plate Picture Path</source>
        <translation>車牌圖片路徑</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>開啟目錄</translation>
    </message>
    <message>
        <source>Download path is too long, please reset the download path</source>
        <translation>下載路徑太長，請重新設定下載路徑</translation>
    </message>
    <message>
        <source>Plate path is too long, please reset the plate path</source>
        <translation>車牌路徑太長，請重新設定車牌路徑</translation>
    </message>
    <message>
        <source>Auto capture time interval must be more than 30 seconds</source>
        <translation>自動抓圖時間間隔必須大於30秒</translation>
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
        <translation>時區</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>系統時間</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>夏令時</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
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
        <translation>時間格式</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Operation When Disk Full</source>
        <translation>磁碟滿時操作</translation>
    </message>
    <message>
        <source>Video Standard</source>
        <translation>視訊制式</translation>
    </message>
    <message>
        <source>Standby Time</source>
        <translation>待機時間</translation>
    </message>
    <message numerus="yes">
        <source>Minutes</source>
        <translation>
            <numerusform>分鐘</numerusform>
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
        <translation>24小時</translation>
    </message>
    <message>
        <source>12H</source>
        <translation>12小時</translation>
    </message>
    <message>
        <source>StopRecord</source>
        <translation>停止錄影</translation>
    </message>
    <message>
        <source>OverWrite</source>
        <translation>覆蓋</translation>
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
        <translation>義大利語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德語</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>葡萄牙語</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>土耳其語</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>波蘭語</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>羅馬尼亞語</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>匈牙利語</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>芬蘭語</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>愛沙尼亞語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓語</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>波斯語</translation>
    </message>
    <message>
        <source>Dansk</source>
        <translation>丹麥語</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>泰語</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>希臘語</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>越南語</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>烏克蘭語</translation>
    </message>
    <message>
        <source>Brazilian</source>
        <translation>巴西葡萄牙語</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>希伯來語</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>印尼語</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯語</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典語</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>捷克語</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>保加利亞語</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>斯洛伐克語</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷蘭語</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
    <name>CSystemVersion</name>
    <message>
        <source>Firmware Version</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Cloud ID</source>
        <translation>雲ID</translation>
    </message>
    <message>
        <source>Build Time</source>
        <translation>編譯時間</translation>
    </message>
    <message>
        <source>Run Status</source>
        <translation>執行狀態</translation>
    </message>
    <message>
        <source>Record Channels</source>
        <translation>錄影通道數</translation>
    </message>
    <message>
        <source>Alarm In Channels</source>
        <translation>報警輸入通道數</translation>
    </message>
    <message>
        <source>Alarm Out Channels</source>
        <translation>報警輸出通道數</translation>
    </message>
    <message>
        <source>Nat Status</source>
        <translation>NAT狀態</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>硬體版本</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Detecting DNS</source>
        <translation>正在檢測DNS</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>連線中</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
</context>
<context>
    <name>CThessorDeviceSetWidget</name>
    <message>
        <source>Device is not existing.</source>
        <translation>裝置不存在。</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to add all channel of this device?</source>
        <translation>是否新增該裝置的所有通道？</translation>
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
        <translation>覆蓋</translation>
    </message>
    <message>
        <source>Disk Reserve Space:</source>
        <translation>磁碟預留空間：</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>File Packet Time:</source>
        <translation>檔案打包時間：</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Alarm Record Time</source>
        <translation>報警錄影時間</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Disk No.</source>
        <translation>磁碟號</translation>
    </message>
    <message>
        <source>Total Capacity(GB)</source>
        <translation>總容量(GB)</translation>
    </message>
    <message>
        <source>Used Capacity(GB)</source>
        <translation>已用容量(GB)</translation>
    </message>
    <message>
        <source>Remaining Capacity(GB)</source>
        <translation>剩餘容量(GB)</translation>
    </message>
    <message>
        <source>Remaining Percentage(%)</source>
        <translation>剩餘百分比(%)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The space is more than every disk space!Sure to Save?</source>
        <translation>該空間超過單個磁碟空間！確定儲存嗎？</translation>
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
        <translation>錄影資料夾</translation>
    </message>
    <message>
        <source>The disks did not answer; the stored record disks are kept</source>
        <translation>磁碟未響應，保留已儲存的錄影磁碟</translation>
    </message>
    <message>
        <source>Looking for the record disks...</source>
        <translation>正在查詢錄影磁碟...</translation>
    </message>
    <message>
        <source>No disk can be recorded on</source>
        <translation>沒有可用於錄影的磁碟</translation>
    </message>
    <message>
        <source>The packet time must be more than 10 and less than 60 minutes</source>
        <translation>檔案打包時間必須在10到60分鐘之間</translation>
    </message>
    <message>
        <source>The alarm record delay time must be more than 10 and less than 120 seconds</source>
        <translation>報警錄影時間必須在10到120秒之間</translation>
    </message>
</context>
<context>
    <name>CThessorPeriodWidget</name>
    <message>
        <source>Record Plan Time</source>
        <translation>錄影計劃時間</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>報警</translation>
    </message>
    <message>
        <source>Period%1</source>
        <translation>時間段%1</translation>
    </message>
    <message>
        <source>Week Day</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>All Week</source>
        <translation>整週</translation>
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
        <translation>錄影通道</translation>
    </message>
    <message>
        <source>Week Plan</source>
        <translation>周計劃</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Time config has changed!</source>
        <translation>時間配置已更改！</translation>
    </message>
    <message>
        <source>Whether to save?</source>
        <translation>是否儲存？</translation>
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
        <translation>儲存成功</translation>
    </message>
    <message>
        <source>Default Success</source>
        <translation>恢復預設成功</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>報警</translation>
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
        <translation>名稱</translation>
    </message>
    <message>
        <source>Thessor</source>
        <translation>Thessor</translation>
    </message>
    <message>
        <source>Max Support Channels</source>
        <translation>最大支援通道數</translation>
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
        <translation>裝置設定</translation>
    </message>
    <message>
        <source>Disk Set</source>
        <translation>磁碟設定</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>時間設定</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Record Plan</source>
        <translation>錄影計劃</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>錄影中</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>執行中</translation>
    </message>
    <message>
        <source>is not started</source>
        <translation>未啟動</translation>
    </message>
    <message>
        <source>start</source>
        <translation>啟動</translation>
    </message>
    <message>
        <source>logging in</source>
        <translation>登入中</translation>
    </message>
    <message>
        <source>login failed</source>
        <translation>登入失敗</translation>
    </message>
    <message>
        <source>is running</source>
        <translation>正在執行</translation>
    </message>
    <message>
        <source>no power</source>
        <translation>無許可權</translation>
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
        <translation>執行狀態</translation>
    </message>
    <message>
        <source>is starting</source>
        <translation>正在啟動</translation>
    </message>
    <message>
        <source>is recording</source>
        <translation>正在錄影</translation>
    </message>
    <message>
        <source>Record function</source>
        <translation>錄影功能</translation>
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
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>CToolManagerConfig</name>
    <message>
        <source>Resume Default</source>
        <translation>恢復預設</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>使用者管理</translation>
    </message>
    <message>
        <source>Other Function</source>
        <translation>其他功能</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>輪巡列表配置</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>please stop tour first</source>
        <translation>請先停止輪巡</translation>
    </message>
</context>
<context>
    <name>CTourNodeWidget</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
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
        <translation>輪巡配置</translation>
    </message>
    <message>
        <source>Save And Continue</source>
        <translation>儲存並繼續</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>StayTime:</source>
        <translation>停留時間：</translation>
    </message>
    <message>
        <source>(Seconds)</source>
        <translation>（秒）</translation>
    </message>
    <message>
        <source>Unbinding Channel</source>
        <translation>未繫結通道</translation>
    </message>
    <message>
        <source>Channel has been binded!</source>
        <translation>通道已繫結！</translation>
    </message>
    <message>
        <source>Max Window Num is</source>
        <translation>最大視窗數為</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子碼流</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主碼流</translation>
    </message>
    <message>
        <source>Bind at least one camera !</source>
        <translation>請至少繫結一個攝像機！</translation>
    </message>
    <message>
        <source>stay time max more than</source>
        <translation>停留時間最大不能超過</translation>
    </message>
    <message>
        <source>Tour name already exist !</source>
        <translation>輪巡名稱已存在！</translation>
    </message>
    <message>
        <source>name can&apos;t contains American single quotes!</source>
        <translation>名稱不能包含英文單引號！</translation>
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
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>CUserAuthorityWidget</name>
    <message>
        <source>User Rights</source>
        <translation>使用者許可權</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>許可權</translation>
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
        <source>Monitor</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>雲臺</translation>
    </message>
    <message>
        <source>DeviceConfig</source>
        <translation>裝置配置</translation>
    </message>
    <message>
        <source>DeviceManger</source>
        <translation>裝置管理</translation>
    </message>
    <message>
        <source>ClientLog</source>
        <translation>客戶端日誌</translation>
    </message>
    <message>
        <source>AlarmConfig</source>
        <translation>報警配置</translation>
    </message>
    <message>
        <source>Emap</source>
        <translation>電子地圖</translation>
    </message>
    <message>
        <source>ClientConfig</source>
        <translation>客戶端配置</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
</context>
<context>
    <name>CUserInfoWidget</name>
    <message>
        <source>Click to Setup the User Rights.</source>
        <translation>點選設定使用者許可權。</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>確認：</translation>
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
        <source>Input username please!</source>
        <translation>請輸入使用者名稱！</translation>
    </message>
    <message>
        <source>Two input password inconsistency!</source>
        <translation>兩次輸入的密碼不一致！</translation>
    </message>
    <message>
        <source>user name an not begin with &amp;</source>
        <translation>使用者名稱不能以&amp;開頭</translation>
    </message>
    <message>
        <source>User name can not contain </source>
        <translation>使用者名稱不能包含 </translation>
    </message>
    <message>
        <source>the user was exist</source>
        <translation>該使用者已存在</translation>
    </message>
    <message>
        <source>User edit error!</source>
        <translation>編輯使用者錯誤！</translation>
    </message>
</context>
<context>
    <name>CUserListWidget</name>
    <message>
        <source>User List</source>
        <translation>使用者列表</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
</context>
<context>
    <name>CUserManagerAddGroup</name>
    <message>
        <source>GroupName</source>
        <translation>組名</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分組</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Group name can not contain .[ ] %\ can not begin with &amp;, also can not be empty</source>
        <translation>組名不能包含 .[ ] %\ 不能以&amp;開頭，也不能為空</translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation>許可權為空</translation>
    </message>
    <message>
        <source>Add Group Success!</source>
        <translation>新增分組成功！</translation>
    </message>
    <message>
        <source>Add Group Failed!</source>
        <translation>新增分組失敗！</translation>
    </message>
    <message>
        <source>Modify Group Success!</source>
        <translation>修改分組成功！</translation>
    </message>
    <message>
        <source>Modify Group Failed!</source>
        <translation>修改分組失敗！</translation>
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
        <source>No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>許可權</translation>
    </message>
</context>
<context>
    <name>CUserManagerAddUser</name>
    <message>
        <source>UserName</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Sharable</source>
        <translation>可複用</translation>
    </message>
    <message>
        <source>User Password</source>
        <translation>使用者密碼</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>確認密碼</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分組</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>User name can not contain .[ ] %\ can not begin with &amp;, also can not be empty</source>
        <translation>使用者名稱不能包含 .[ ] %\ 不能以&amp;開頭，也不能為空</translation>
    </message>
    <message>
        <source>The Password is not the same with the Confirm Password !</source>
        <translation>密碼與確認密碼不一致！</translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation>許可權為空</translation>
    </message>
    <message>
        <source>Add User Success!</source>
        <translation>新增使用者成功！</translation>
    </message>
    <message>
        <source>Add User Failed!</source>
        <translation>新增使用者失敗！</translation>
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
        <source>No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>許可權</translation>
    </message>
</context>
<context>
    <name>CUserManagerConfig</name>
    <message>
        <source>Modify User</source>
        <translation>修改使用者</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>修改分組</translation>
    </message>
    <message>
        <source>Modify Password</source>
        <translation>修改密碼</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>新增使用者</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>新增分組</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>刪除使用者</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>刪除分組</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分組</translation>
    </message>
    <message>
        <source>Delete User Success!</source>
        <translation>刪除使用者成功！</translation>
    </message>
    <message>
        <source>Delete User Failed!</source>
        <translation>刪除使用者失敗！</translation>
    </message>
    <message>
        <source>The number of users isn&apos;t more than 60 !</source>
        <translation>使用者數不能超過60個！</translation>
    </message>
    <message>
        <source>Add User Dlg</source>
        <translation>新增使用者</translation>
    </message>
    <message>
        <source>The number of groups isn&apos;t more than 50 !</source>
        <translation>分組數不能超過50個！</translation>
    </message>
    <message>
        <source>Add Group Dlg</source>
        <translation>新增分組</translation>
    </message>
    <message>
        <source>Modify User Dlg</source>
        <translation>修改使用者</translation>
    </message>
    <message>
        <source>Modify Group Dlg</source>
        <translation>修改分組</translation>
    </message>
    <message>
        <source>Modify Password Dlg</source>
        <translation>修改密碼</translation>
    </message>
    <message>
        <source>Delete Group Dlg</source>
        <translation>刪除分組</translation>
    </message>
    <message>
        <source>Please Select One User!</source>
        <translation>請選擇一個使用者！</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure to delete this User?</source>
        <translation>確定要刪除該使用者嗎？</translation>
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
        <translation>未知錯誤！</translation>
    </message>
    <message>
        <source>The User is Existing!</source>
        <translation>該使用者已存在！</translation>
    </message>
    <message>
        <source>This Group is Existing!</source>
        <translation>該分組已存在！</translation>
    </message>
    <message>
        <source>The User is not Existing!</source>
        <translation>該使用者不存在！</translation>
    </message>
    <message>
        <source>The Password is Error!</source>
        <translation>密碼錯誤！</translation>
    </message>
    <message>
        <source>The User is Reserved!</source>
        <translation>該使用者為保留使用者！</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>賬戶</translation>
    </message>
    <message>
        <source>AlarmConfig</source>
        <translation>報警配置</translation>
    </message>
    <message>
        <source>AlarmIO</source>
        <translation>報警輸入輸出</translation>
    </message>
    <message>
        <source>AutoMaintain</source>
        <translation>自動維護</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>ChannelTitle</source>
        <translation>通道名稱</translation>
    </message>
    <message>
        <source>CommConfig</source>
        <translation>串列埠配置</translation>
    </message>
    <message>
        <source>CtrlPanel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>DefaultConfig</source>
        <translation>預設配置</translation>
    </message>
    <message>
        <source>DelLog</source>
        <translation>刪除日誌</translation>
    </message>
    <message>
        <source>EncodeConfig</source>
        <translation>編碼配置</translation>
    </message>
    <message>
        <source>GeneralConfig</source>
        <translation>常規配置</translation>
    </message>
    <message>
        <source>ModifyLanguage</source>
        <translation>修改語言</translation>
    </message>
    <message>
        <source>ModifyVideoMode</source>
        <translation>修改視訊制式</translation>
    </message>
    <message>
        <source>Monitor_01</source>
        <translation>預覽_01</translation>
    </message>
    <message>
        <source>Monitor_02</source>
        <translation>預覽_02</translation>
    </message>
    <message>
        <source>Monitor_03</source>
        <translation>預覽_03</translation>
    </message>
    <message>
        <source>Monitor_04</source>
        <translation>預覽_04</translation>
    </message>
    <message>
        <source>Monitor_05</source>
        <translation>預覽_05</translation>
    </message>
    <message>
        <source>Monitor_06</source>
        <translation>預覽_06</translation>
    </message>
    <message>
        <source>Monitor_07</source>
        <translation>預覽_07</translation>
    </message>
    <message>
        <source>Monitor_08</source>
        <translation>預覽_08</translation>
    </message>
    <message>
        <source>Monitor_09</source>
        <translation>預覽_09</translation>
    </message>
    <message>
        <source>Monitor_10</source>
        <translation>預覽_10</translation>
    </message>
    <message>
        <source>Monitor_11</source>
        <translation>預覽_11</translation>
    </message>
    <message>
        <source>Monitor_12</source>
        <translation>預覽_12</translation>
    </message>
    <message>
        <source>Monitor_13</source>
        <translation>預覽_13</translation>
    </message>
    <message>
        <source>Monitor_14</source>
        <translation>預覽_14</translation>
    </message>
    <message>
        <source>Monitor_15</source>
        <translation>預覽_15</translation>
    </message>
    <message>
        <source>Monitor_16</source>
        <translation>預覽_16</translation>
    </message>
    <message>
        <source>Monitor_17</source>
        <translation>預覽_17</translation>
    </message>
    <message>
        <source>Monitor_18</source>
        <translation>預覽_18</translation>
    </message>
    <message>
        <source>Monitor_19</source>
        <translation>預覽_19</translation>
    </message>
    <message>
        <source>Monitor_20</source>
        <translation>預覽_20</translation>
    </message>
    <message>
        <source>Monitor_21</source>
        <translation>預覽_21</translation>
    </message>
    <message>
        <source>Monitor_22</source>
        <translation>預覽_22</translation>
    </message>
    <message>
        <source>Monitor_23</source>
        <translation>預覽_23</translation>
    </message>
    <message>
        <source>Monitor_24</source>
        <translation>預覽_24</translation>
    </message>
    <message>
        <source>Monitor_25</source>
        <translation>預覽_25</translation>
    </message>
    <message>
        <source>Monitor_26</source>
        <translation>預覽_26</translation>
    </message>
    <message>
        <source>Monitor_27</source>
        <translation>預覽_27</translation>
    </message>
    <message>
        <source>Monitor_28</source>
        <translation>預覽_28</translation>
    </message>
    <message>
        <source>Monitor_29</source>
        <translation>預覽_29</translation>
    </message>
    <message>
        <source>Monitor_30</source>
        <translation>預覽_30</translation>
    </message>
    <message>
        <source>Monitor_31</source>
        <translation>預覽_31</translation>
    </message>
    <message>
        <source>Monitor_32</source>
        <translation>預覽_32</translation>
    </message>
    <message>
        <source>NetConfig</source>
        <translation>網路配置</translation>
    </message>
    <message>
        <source>OutputConfig</source>
        <translation>輸出配置</translation>
    </message>
    <message>
        <source>PTZControl</source>
        <translation>雲臺控制</translation>
    </message>
    <message>
        <source>PtzConfig</source>
        <translation>雲臺配置</translation>
    </message>
    <message>
        <source>QueryLog</source>
        <translation>查詢日誌</translation>
    </message>
    <message>
        <source>TourConfig</source>
        <translation>輪巡配置</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>RecordConfig</source>
        <translation>錄影配置</translation>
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
        <translation>關機</translation>
    </message>
    <message>
        <source>StorageManager</source>
        <translation>儲存管理</translation>
    </message>
    <message>
        <source>SysInfo</source>
        <translation>系統資訊</translation>
    </message>
    <message>
        <source>SysUpgrade</source>
        <translation>系統升級</translation>
    </message>
    <message>
        <source>Talk_01</source>
        <translation>對講_01</translation>
    </message>
    <message>
        <source>VideoConfig</source>
        <translation>視訊配置</translation>
    </message>
    <message>
        <source>IPCCamera</source>
        <translation>IPC攝像機</translation>
    </message>
    <message>
        <source>DigitalManager</source>
        <translation>數字通道管理</translation>
    </message>
    <message>
        <source>ColorConfig</source>
        <translation>顏色配置</translation>
    </message>
    <message>
        <source>TVadjustConfig</source>
        <translation>TV調節</translation>
    </message>
    <message>
        <source>AlarmOutConfig</source>
        <translation>報警輸出配置</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>ImExport</source>
        <translation>匯入匯出</translation>
    </message>
</context>
<context>
    <name>CUserManagerDeleteGroup</name>
    <message>
        <source>Group</source>
        <translation>分組</translation>
    </message>
    <message>
        <source>GroupName</source>
        <translation>組名</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Delete Group Success!</source>
        <translation>刪除分組成功！</translation>
    </message>
    <message>
        <source>It exists Users in this Group!</source>
        <translation>該分組中存在使用者！</translation>
    </message>
    <message>
        <source>This Group is not existing!</source>
        <translation>該分組不存在！</translation>
    </message>
    <message>
        <source>Delete Group Failed!</source>
        <translation>刪除分組失敗！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>序號</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>許可權</translation>
    </message>
</context>
<context>
    <name>CUserManagerModifyPassword</name>
    <message>
        <source>UserName</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>舊密碼</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密碼</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>確認密碼</translation>
    </message>
    <message>
        <source>The New Password is not the same with the Confirm Password !</source>
        <translation>新密碼與確認密碼不一致！</translation>
    </message>
    <message>
        <source>Modify Password Success!</source>
        <translation>修改密碼成功！</translation>
    </message>
    <message>
        <source>Modify Password Failed!</source>
        <translation>修改密碼失敗！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>User</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>Sharable</source>
        <translation>可複用</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分組</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>User name can not contain .[ ] %\ can not begin with &amp;, also can not be empty</source>
        <translation>使用者名稱不能包含 .[ ] %\ 不能以&amp;開頭，也不能為空</translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation>許可權為空</translation>
    </message>
    <message>
        <source>Modify User Success!</source>
        <translation>修改使用者成功！</translation>
    </message>
    <message>
        <source>Modify User Failed!</source>
        <translation>修改使用者失敗！</translation>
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
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>許可權</translation>
    </message>
</context>
<context>
    <name>CVDBlindDetect</name>
    <message>
        <source>Period</source>
        <translation>時間段</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>報警輸出</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓圖</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>輪巡</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延時</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>雲臺聯動</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>顯示資訊</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>傳送郵件</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>寫日誌</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鳴器</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>電話報告</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>較低</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>較高</translation>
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
        <translation>靈敏度</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>開</translation>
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
        <translation>較低</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>較高</translation>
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
        <translation>人形檢測</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>靈敏度</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>區域</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>開</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>報警輸出</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鳴器</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延時</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>雲臺聯動</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>時間段</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>電話報告</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>傳送郵件</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>顯示資訊</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓圖</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>輪巡</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>寫日誌</translation>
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
        <translation>啟用</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>開</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>報警輸出</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鳴器</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延時</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>雲臺聯動</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>時間段</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>電話報告</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄影</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>傳送郵件</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>顯示資訊</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓圖</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>輪巡</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>寫日誌</translation>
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
        <translation>雙柱面</translation>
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
        <translation>四畫面</translation>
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
        <translation>三畫面</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>吸頂</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁掛</translation>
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
        <translation>視窗最大化</translation>
    </message>
    <message>
        <source>Save View</source>
        <translation>儲存檢視</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>輪巡</translation>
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
        <translation>移動偵測</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>視訊遮擋</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>視訊丟失</translation>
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
        <translation>區域選擇設定</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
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
        <source>UnSelect</source>
        <translation>未選擇</translation>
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
    <name>PlaybackSearchDevice</name>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>型別</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>PlaybackSearchLocal</name>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>型別</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>結束</translation>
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
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>非編輯狀態！</translation>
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
        <translation>IO報警</translation>
    </message>
    <message>
        <source>MotionAlarm</source>
        <translation>移動報警</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>定時</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
</context>
<context>
    <name>UserDataBackup</name>
    <message>
        <source>link</source>
        <translation>連結</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>socket</source>
        <translation>通訊端</translation>
    </message>
    <message>
        <source>device node</source>
        <translation>裝置節點</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>缺少</translation>
    </message>
</context>
<context>
    <name>cLightControlDialog</name>
    <message>
        <source>Shut down</source>
        <translation>關機</translation>
    </message>
    <message>
        <source>Adjust the brightness</source>
        <translation>調節亮度</translation>
    </message>
</context>
<context>
    <name>cuartconfig</name>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇校驗</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶校驗</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>標記</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>資料位</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>校驗</translation>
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
        <translation>測距</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明傳輸</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>

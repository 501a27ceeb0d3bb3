<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CBackupThread</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>無法建立資料夾%1。</translation>
    </message>
</context>
<context>
    <name>CBrimvale</name>
    <message>
        <source>Lunvik Update</source>
        <translation>Lunvik更新</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下載</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下載失敗</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>無法建立資料夾%1。</translation>
    </message>
    <message>
        <source>Signature check failed</source>
        <translation>簽章校驗失敗</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The new application has been downloaded,Whether or not install it immediately?</source>
        <translation>新程式已下載完成，是否立即安裝？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Backup old version</source>
        <translation>備份舊版本</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>備份失敗</translation>
    </message>
    <message>
        <source>Update stopped</source>
        <translation>更新已停止</translation>
    </message>
    <message>
        <source>Whether %1 runs cannot be told: %2 cannot be read.</source>
        <translation>無法判斷%1是否在執行：無法讀取%2。</translation>
    </message>
    <message>
        <source>is runnig</source>
        <translation>正在執行，</translation>
    </message>
    <message>
        <source>quit it please.</source>
        <translation>請結束它。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>The backup was stopped.</source>
        <translation>備份已停止。</translation>
    </message>
    <message>
        <source>The installer %1 could not be started.</source>
        <translation>無法啟動安裝程式%1。</translation>
    </message>
    <message>
        <source>Nothing was installed.</source>
        <translation>未安裝任何內容。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>CDownloadThread</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>無法建立資料夾%1。</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>下載已停止。</translation>
    </message>
    <message>
        <source>The download of %1 broke off.</source>
        <translation>%1的下載中斷了。</translation>
    </message>
    <message>
        <source>The server answered with a range that was not asked for.</source>
        <translation>伺服器傳回了未要求的範圍。</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>伺服器傳回%1 %2。</translation>
    </message>
    <message>
        <source>The file on the server is larger than expected.</source>
        <translation>伺服器上的檔案比預期的大。</translation>
    </message>
    <message>
        <source>The server sent more than it announced.</source>
        <translation>伺服器傳送的資料多於宣告的大小。</translation>
    </message>
    <message>
        <source>The server did not tell the size of the file.</source>
        <translation>伺服器未告知檔案大小。</translation>
    </message>
    <message>
        <source>The download failed: %1</source>
        <translation>下載失敗：%1</translation>
    </message>
</context>
<context>
    <name>InstallerSignature</name>
    <message>
        <source>The public key %1 of the installation cannot be read.</source>
        <translation>無法讀取安裝的公開金鑰%1。</translation>
    </message>
    <message>
        <source>The public key %1 of the installation is not a valid key.</source>
        <translation>安裝的公開金鑰%1不是有效的金鑰。</translation>
    </message>
    <message>
        <source>The signature of the installer is missing.</source>
        <translation>缺少安裝程式的簽章。</translation>
    </message>
    <message>
        <source>The signature of the installer is not a signature.</source>
        <translation>安裝程式的簽章無效。</translation>
    </message>
    <message>
        <source>The downloaded installer cannot be read.</source>
        <translation>無法讀取已下載的安裝程式。</translation>
    </message>
    <message>
        <source>The signature check could not be prepared.</source>
        <translation>無法準備簽章校驗。</translation>
    </message>
    <message>
        <source>The signature check failed.</source>
        <translation>簽章校驗失敗。</translation>
    </message>
    <message>
        <source>The installer is not signed by the publisher of this program: its signature does not match.</source>
        <translation>安裝程式未由本程式的發行者簽章：簽章不相符。</translation>
    </message>
</context>
<context>
    <name>UpdateArguments</name>
    <message>
        <source>The updater needs four arguments: download address, updates folder, program name and program folder.</source>
        <translation>更新程式需要四個參數：下載位址、更新資料夾、程式名稱和程式資料夾。</translation>
    </message>
    <message>
        <source>The download address &quot;%1&quot; is not an HTTP address.</source>
        <translation>下載位址「%1」不是HTTP位址。</translation>
    </message>
    <message>
        <source>The updates folder &quot;%1&quot; is not an absolute path.</source>
        <translation>更新資料夾「%1」不是絕對路徑。</translation>
    </message>
    <message>
        <source>The updates folder &quot;%1&quot; does not exist.</source>
        <translation>更新資料夾「%1」不存在。</translation>
    </message>
    <message>
        <source>The program folder &quot;%1&quot; is not an absolute path.</source>
        <translation>程式資料夾「%1」不是絕對路徑。</translation>
    </message>
    <message>
        <source>The program folder &quot;%1&quot; does not exist.</source>
        <translation>程式資料夾「%1」不存在。</translation>
    </message>
    <message>
        <source>The program name &quot;%1&quot; is not a plain name.</source>
        <translation>程式名稱「%1」不是一般名稱。</translation>
    </message>
</context>
</TS>

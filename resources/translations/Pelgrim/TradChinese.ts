<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>BackupRestore</name>
    <message>
        <source>The folder %1 holds no backup of %2.</source>
        <translation>資料夾 %1 中沒有 %2 的備份。</translation>
    </message>
    <message>
        <source>The user&apos;s folder %1 cannot be made.</source>
        <translation>無法建立使用者資料夾 %1。</translation>
    </message>
    <message>
        <source>The backup folder %1 lies in the user&apos;s folder or holds it.</source>
        <translation>備份資料夾 %1 位於使用者資料夾中或包含使用者資料夾。</translation>
    </message>
    <message>
        <source>%1 could not be kept in %2; nothing was restored.</source>
        <translation>無法將 %1 保留到 %2；未還原任何內容。</translation>
    </message>
    <message>
        <source>%1 could not be written; nothing was restored.</source>
        <translation>無法寫入 %1；未還原任何內容。</translation>
    </message>
    <message>
        <source>%1 could not be restored; the user&apos;s folder is as it was.</source>
        <translation>無法還原 %1；使用者資料夾保持原樣。</translation>
    </message>
    <message>
        <source>%1 could not be restored, and %2 could not be put back. The files it replaced are kept in %3.</source>
        <translation>無法還原 %1，且無法放回 %2。被取代的檔案保留在 %3 中。</translation>
    </message>
    <message>
        <source>The backup&apos;s %1 is no plain file; nothing was restored.</source>
        <translation>備份中的 %1 不是一般檔案；未還原任何內容。</translation>
    </message>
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
    <message>
        <source>The user&apos;s folder %1 is a link; nothing was restored.</source>
        <translation>使用者資料夾 %1 是連結；未還原任何內容。</translation>
    </message>
    <message>
        <source>These files of the backup are missing or changed: %1; nothing was restored.</source>
        <translation>備份中的以下檔案遺失或已變更：%1；未還原任何內容。</translation>
    </message>
    <message>
        <source>The backup&apos;s stamp is damaged; nothing was restored.</source>
        <translation>備份的標記檔案已損壞；未還原任何內容。</translation>
    </message>
    <message>
        <source>A backup into %1 is under way; nothing was restored.</source>
        <translation>正在向 %1 寫入備份；未還原任何內容。</translation>
    </message>
    <message>
        <source>A backup into %1 was broken off and could not be finished (%2); nothing was restored.</source>
        <translation>向 %1 寫入的備份曾被中斷且無法完成（%2）；未還原任何內容。</translation>
    </message>
</context>
<context>
    <name>RestoreArguments</name>
    <message>
        <source>The restore program needs the backup folder, the user&apos;s folder and the program name.</source>
        <translation>還原程式需要備份資料夾、使用者資料夾和程式名稱。</translation>
    </message>
    <message>
        <source>The backup folder %1 does not exist.</source>
        <translation>備份資料夾 %1 不存在。</translation>
    </message>
    <message>
        <source>The user&apos;s folder %1 is not an absolute path.</source>
        <translation>使用者資料夾 %1 不是絕對路徑。</translation>
    </message>
    <message>
        <source>The program name %1 is not a plain name.</source>
        <translation>程式名稱 %1 不是簡單的名稱。</translation>
    </message>
    <message>
        <source>The backup folder</source>
        <translation>備份資料夾</translation>
    </message>
    <message>
        <source>The user&apos;s folder</source>
        <translation>使用者資料夾</translation>
    </message>
    <message>
        <source>The program</source>
        <translation>程式</translation>
    </message>
    <message>
        <source>%1 has a name that is not valid UTF-8 and cannot be opened: %2. Give it a name of UTF-8 characters and try again.</source>
        <translation>%1 的名稱不是有效的 UTF-8，無法開啟：%2。請改用 UTF-8 字元命名後重試。</translation>
    </message>
</context>
<context>
    <name>RestoreFlow</name>
    <message>
        <source>Recovery</source>
        <translation>恢復</translation>
    </message>
    <message>
        <source>%1 did not end; the backup was not restored.</source>
        <translation>%1 未結束；備份未還原。</translation>
    </message>
    <message>
        <source>Recovery failed: %1</source>
        <translation>還原失敗：%1</translation>
    </message>
    <message>
        <source>%1 could not be started again.</source>
        <translation>無法重新啟動 %1。</translation>
    </message>
    <message>
        <source>The passwords of these devices could not be read from the backup and are empty now; enter them again in the Device Manager: %1.</source>
        <translation>無法從備份中讀取以下裝置的密碼，現已清空；請在裝置管理中重新輸入：%1。</translation>
    </message>
    <message>
        <source>These entries are no plain files and were left out: %1.</source>
        <translation>以下項目不是一般檔案，已略過：%1。</translation>
    </message>
    <message>
        <source>These links in the user&apos;s folder were replaced by the backup&apos;s files and not kept: %1.</source>
        <translation>使用者資料夾中的以下連結已被備份的檔案取代，未予保留：%1。</translation>
    </message>
</context>
</TS>

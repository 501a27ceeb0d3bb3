<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BackupRestore</name>
    <message>
        <source>The folder %1 holds no backup of %2.</source>
        <translation>文件夹 %1 中没有 %2 的备份。</translation>
    </message>
    <message>
        <source>The user&apos;s folder %1 cannot be made.</source>
        <translation>无法创建用户文件夹 %1。</translation>
    </message>
    <message>
        <source>The backup folder %1 lies in the user&apos;s folder or holds it.</source>
        <translation>备份文件夹 %1 位于用户文件夹中或包含用户文件夹。</translation>
    </message>
    <message>
        <source>%1 could not be kept in %2; nothing was restored.</source>
        <translation>无法将 %1 保留到 %2；未恢复任何内容。</translation>
    </message>
    <message>
        <source>%1 could not be written; nothing was restored.</source>
        <translation>无法写入 %1；未恢复任何内容。</translation>
    </message>
    <message>
        <source>%1 could not be restored; the user&apos;s folder is as it was.</source>
        <translation>无法恢复 %1；用户文件夹保持原样。</translation>
    </message>
    <message>
        <source>%1 could not be restored, and %2 could not be put back. The files it replaced are kept in %3.</source>
        <translation>无法恢复 %1，且无法放回 %2。被替换的文件保留在 %3 中。</translation>
    </message>
    <message>
        <source>The backup&apos;s %1 is no plain file; nothing was restored.</source>
        <translation>备份中的 %1 不是普通文件；未恢复任何内容。</translation>
    </message>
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
    <message>
        <source>The user&apos;s folder %1 is a link; nothing was restored.</source>
        <translation>用户文件夹 %1 是链接；未恢复任何内容。</translation>
    </message>
    <message>
        <source>These files of the backup are missing or changed: %1; nothing was restored.</source>
        <translation>备份中的以下文件缺失或已更改：%1；未恢复任何内容。</translation>
    </message>
    <message>
        <source>The backup&apos;s stamp is damaged; nothing was restored.</source>
        <translation>备份的标记文件已损坏；未恢复任何内容。</translation>
    </message>
    <message>
        <source>A backup into %1 is under way; nothing was restored.</source>
        <translation>正在向 %1 写入备份；未恢复任何内容。</translation>
    </message>
    <message>
        <source>A backup into %1 was broken off and could not be finished (%2); nothing was restored.</source>
        <translation>向 %1 写入的备份曾被中断且无法完成（%2）；未恢复任何内容。</translation>
    </message>
</context>
<context>
    <name>RestoreArguments</name>
    <message>
        <source>The restore program needs the backup folder, the user&apos;s folder and the program name.</source>
        <translation>恢复程序需要备份文件夹、用户文件夹和程序名称。</translation>
    </message>
    <message>
        <source>The backup folder %1 does not exist.</source>
        <translation>备份文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>The user&apos;s folder %1 is not an absolute path.</source>
        <translation>用户文件夹 %1 不是绝对路径。</translation>
    </message>
    <message>
        <source>The program name %1 is not a plain name.</source>
        <translation>程序名称 %1 不是简单的名称。</translation>
    </message>
    <message>
        <source>The backup folder</source>
        <translation>备份文件夹</translation>
    </message>
    <message>
        <source>The user&apos;s folder</source>
        <translation>用户文件夹</translation>
    </message>
    <message>
        <source>The program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>%1 has a name that is not valid UTF-8 and cannot be opened: %2. Give it a name of UTF-8 characters and try again.</source>
        <translation>%1 的名称不是有效的 UTF-8，无法打开：%2。请改用 UTF-8 字符命名后重试。</translation>
    </message>
</context>
<context>
    <name>RestoreFlow</name>
    <message>
        <source>Recovery</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>%1 did not end; the backup was not restored.</source>
        <translation>%1 未结束；备份未恢复。</translation>
    </message>
    <message>
        <source>Recovery failed: %1</source>
        <translation>恢复失败：%1</translation>
    </message>
    <message>
        <source>%1 could not be started again.</source>
        <translation>无法重新启动 %1。</translation>
    </message>
    <message>
        <source>The passwords of these devices could not be read from the backup and are empty now; enter them again in the Device Manager: %1.</source>
        <translation>无法从备份中读取以下设备的密码，现已清空；请在设备管理中重新输入：%1。</translation>
    </message>
    <message>
        <source>These entries are no plain files and were left out: %1.</source>
        <translation>以下条目不是普通文件，已略过：%1。</translation>
    </message>
    <message>
        <source>These links in the user&apos;s folder were replaced by the backup&apos;s files and not kept: %1.</source>
        <translation>用户文件夹中的以下链接已被备份的文件替换，未予保留：%1。</translation>
    </message>
</context>
</TS>

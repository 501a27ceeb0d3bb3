<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CBackupThread</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>无法创建文件夹%1。</translation>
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
        <translation>正在下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>无法创建文件夹%1。</translation>
    </message>
    <message>
        <source>Signature check failed</source>
        <translation>签名校验失败</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The new application has been downloaded,Whether or not install it immediately?</source>
        <translation>新程序已下载完成，是否立即安装？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Backup old version</source>
        <translation>备份旧版本</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>备份失败</translation>
    </message>
    <message>
        <source>Update stopped</source>
        <translation>更新已停止</translation>
    </message>
    <message>
        <source>Whether %1 runs cannot be told: %2 cannot be read.</source>
        <translation>无法判断%1是否在运行：无法读取%2。</translation>
    </message>
    <message>
        <source>is runnig</source>
        <translation>正在运行，</translation>
    </message>
    <message>
        <source>quit it please.</source>
        <translation>请退出。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>The backup was stopped.</source>
        <translation>备份已停止。</translation>
    </message>
    <message>
        <source>The installer %1 could not be started.</source>
        <translation>无法启动安装程序%1。</translation>
    </message>
    <message>
        <source>Nothing was installed.</source>
        <translation>未安装任何内容。</translation>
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
        <translation>无法创建文件夹%1。</translation>
    </message>
    <message>
        <source>The download was stopped.</source>
        <translation>下载已停止。</translation>
    </message>
    <message>
        <source>The download of %1 broke off.</source>
        <translation>%1的下载中断了。</translation>
    </message>
    <message>
        <source>The server answered with a range that was not asked for.</source>
        <translation>服务器返回了未请求的范围。</translation>
    </message>
    <message>
        <source>The server answered %1 %2.</source>
        <translation>服务器返回%1 %2。</translation>
    </message>
    <message>
        <source>The file on the server is larger than expected.</source>
        <translation>服务器上的文件比预期的大。</translation>
    </message>
    <message>
        <source>The server sent more than it announced.</source>
        <translation>服务器发送的数据多于声明的大小。</translation>
    </message>
    <message>
        <source>The server did not tell the size of the file.</source>
        <translation>服务器未告知文件大小。</translation>
    </message>
    <message>
        <source>The download failed: %1</source>
        <translation>下载失败：%1</translation>
    </message>
</context>
<context>
    <name>InstallerSignature</name>
    <message>
        <source>The public key %1 of the installation cannot be read.</source>
        <translation>无法读取安装的公钥%1。</translation>
    </message>
    <message>
        <source>The public key %1 of the installation is not a valid key.</source>
        <translation>安装的公钥%1不是有效的密钥。</translation>
    </message>
    <message>
        <source>The signature of the installer is missing.</source>
        <translation>缺少安装程序的签名。</translation>
    </message>
    <message>
        <source>The signature of the installer is not a signature.</source>
        <translation>安装程序的签名无效。</translation>
    </message>
    <message>
        <source>The downloaded installer cannot be read.</source>
        <translation>无法读取已下载的安装程序。</translation>
    </message>
    <message>
        <source>The signature check could not be prepared.</source>
        <translation>无法准备签名校验。</translation>
    </message>
    <message>
        <source>The signature check failed.</source>
        <translation>签名校验失败。</translation>
    </message>
    <message>
        <source>The installer is not signed by the publisher of this program: its signature does not match.</source>
        <translation>安装程序未由本程序的发布者签名：签名不匹配。</translation>
    </message>
</context>
<context>
    <name>UpdateArguments</name>
    <message>
        <source>The updater needs four arguments: download address, updates folder, program name and program folder.</source>
        <translation>更新程序需要四个参数：下载地址、更新文件夹、程序名称和程序文件夹。</translation>
    </message>
    <message>
        <source>The download address &quot;%1&quot; is not an HTTP address.</source>
        <translation>下载地址“%1”不是HTTP地址。</translation>
    </message>
    <message>
        <source>The updates folder &quot;%1&quot; is not an absolute path.</source>
        <translation>更新文件夹“%1”不是绝对路径。</translation>
    </message>
    <message>
        <source>The updates folder &quot;%1&quot; does not exist.</source>
        <translation>更新文件夹“%1”不存在。</translation>
    </message>
    <message>
        <source>The program folder &quot;%1&quot; is not an absolute path.</source>
        <translation>程序文件夹“%1”不是绝对路径。</translation>
    </message>
    <message>
        <source>The program folder &quot;%1&quot; does not exist.</source>
        <translation>程序文件夹“%1”不存在。</translation>
    </message>
    <message>
        <source>The program name &quot;%1&quot; is not a plain name.</source>
        <translation>程序名称“%1”不是普通名称。</translation>
    </message>
</context>
</TS>

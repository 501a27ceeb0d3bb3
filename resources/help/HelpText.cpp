/*
 * Holds the help texts as data, built afresh on each call and returned by value. forLanguage()
 * picks the builder for a language name, and the empty title of a default Document is the sign
 * that no text exists. The order of the sections is the order of reading, and a section carries
 * the picture that belongs to it.
 */
#include "HelpText.h"

namespace HelpText {

namespace {
// The chapter numbers are part of the title strings and are not computed, so inserting or moving a
// section means renumbering by hand.
Document simplifiedChinese()
{
    Document d;
    d.title = QStringLiteral("Lunvik 使用帮助");
    // Adjacent literals are joined by the compiler without a gap, so the line breaks in the source
    // do not show in the text.
    d.intro = QStringLiteral("Lunvik 是视频监控客户端：登录后添加设备，在实时预览中观看视频，回放和下载录像，"
                             "按计划在本机录像，远程配置设备，并处理设备上报的报警。本文按操作顺序逐一说明。");
    // A section's place in the list also names its picture in the generated page: "3.1" is the
    // fourth entry, index 3, and is shown with "picture:3". Only "\n" in a body starts a new
    // paragraph. The bodies are plain text and are escaped later, so markup written here would
    // appear literally.
    d.sections = {
        {QStringLiteral("1. 登录"),
         QStringLiteral(
             "启动程序后出现登录窗口。选择账户类型（本地或云），输入用户名和密码，点击“登录”。\n"
             "首次安装时内置管理员为 admin。勾选“记住密码”后下次自动填入密码；在系统配置中还可设置自动登录。\n"
             "登录成功后进入主窗口的首页，首页的每个图块打开一个功能页。"),
         Picture::Login},
        {QStringLiteral("2. 首页与功能页"),
         QStringLiteral(
             "首页列出所有功能：监视、设备管理、回放、录像设置、日志、报警信息、设备配置、报警配置、轮巡配置、"
             "用户管理、系统配置、电子地图等。每个打开的功能页在标题栏上有一个标签，可以拖出标签在独立窗口中打开。\n"
             "标题栏右侧依次是更换皮肤、关于、帮助以及最小化、最大化和关闭按钮。"),
         Picture::Home},
        {QStringLiteral("3. 添加设备"),
         QStringLiteral("打开“设备管理”。上方列表显示在局域网中搜索到的设备，点击“IPV4 "
                        "搜索”可重新搜索；选中设备后点击“添加”即可加入下方的已添加列表。\n"
                        "也可以点击“手动添加”，输入设备名称、IP/域名、端口、用户名和密码，或按云 ID（序列号）添加。"
                        "已添加的设备可以编辑、修改 IP、分组或删除；行上的图标显示磁盘和录像状态。"),
         Picture::DeviceManager},
        {QStringLiteral("3.1 手动添加设备"),
         QStringLiteral("在手动添加窗口中选择登录类型（IP/域名、云 ID 等）和厂商，填好地址和账户后点击“保存”；"
                        "“保存并继续”保存后保留窗口，便于连续添加多台设备。"),
         Picture::AddDevice},
        {QStringLiteral("4. 实时预览"),
         QStringLiteral("打开“监视”。左侧设备树列出设备和通道，双击通道或把它拖到右侧的窗口即可播放。"
                        "下方工具栏选择分屏数（1、4、9、16…64），“窗口最大化”全屏显示视频区域，按 ESC "
                        "退出；“保存视图”把当前窗口布局保存为视图，“轮巡”启动或停止轮巡。\n"
                        "每个窗口的标题栏上有录像、抓图、声音、云台、颜色和关闭按钮。"),
         Picture::Live},
        {QStringLiteral("5. 回放与下载"),
         QStringLiteral("打开“回放”，选择设备回放或本地回放，勾选通道，选择日期和录像类型后点击“搜索”。"
                        "时间轴上用不同颜色标出手动、定时、移动侦测和报警录像；拖动时间轴或双击录像文件开始播放。\n"
                        "文件列表的每一行可以下载整个文件，或按时间段下载；下载进度以图标显示，完成后显示旗帜图标。"),
         Picture::Playback},
        {QStringLiteral("6. 录像"),
         QStringLiteral("在“录像设置”中为每个通道设置本地录像计划：选择星期几和时间段，选择定时、移动侦测或报警录像，并"
                        "设置录像路径和磁盘满时的操作。\n"
                        "“录像计划”页启动独立的录像计划程序，即使主窗口关闭也按计划持续录像。实时预览中每个窗口的录像按"
                        "钮可随时手动录像。"),
         Picture::RecordPlan},
        {QStringLiteral("7. 设备配置"),
         QStringLiteral(
             "打开“设备配置”，在左侧选择设备或通道，右侧的按钮面板分为常规配置、报警配置、存储配置和系统工具。"
             "点击按钮进入对应的配置页（系统、网络、编码、摄像机参数、云台、视频侦测、磁盘管理、用户管理等），"
             "修改后点击“应用”写入设备，“刷新”重新读取。"),
         Picture::DeviceConfig},
        {QStringLiteral("8. 报警处理"),
         QStringLiteral("在“报警配置”中选择客户端处理的报警类型（移动侦测、视频遮挡、视频丢失、IO "
                        "报警、视频分析、磁盘满、磁盘错误），"
                        "并为每种报警打开“声音”开关；“播放”按钮试听该报警的声音。"),
         Picture::AlarmConfig},
        {QStringLiteral("8.1 报警信息"),
         QStringLiteral("“报警信息”页列出收到的报警，包括时间、设备、通道和报警类型。双击报警打开该通道的视频并把报警标"
                        "记为已处理；"
                        "“清空列表”清除所有记录。桌面报警提示窗口显示未处理的报警数，双击它打开本页。\n"
                        "电子地图中发生报警的摄像机图标会闪烁。"),
         Picture::AlarmList},
    };
    return d;
}
} // namespace

Document forLanguage(const QString &language)
{
    // The comparison is exact and case-sensitive: "simpchinese" would get the empty document,
    // which makes the generator stop with an error.
    if (language == QLatin1String("SimpChinese"))
        return simplifiedChinese();
    return Document();
}

} // namespace HelpText

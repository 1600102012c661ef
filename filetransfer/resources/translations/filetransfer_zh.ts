<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AntivirusSettings</name>
    <message>
        <source>Antivirus Settings</source>
        <translation>防病毒设置</translation>
    </message>
    <message>
        <source>Automatically scan received files</source>
        <translation>自动扫描接收的文件</translation>
    </message>
    <message>
        <source>Use installed antivirus product</source>
        <translation>使用已安装的防病毒软件</translation>
    </message>
    <message>
        <source>Use custom tools</source>
        <translation>使用自定义工具</translation>
    </message>
    <message>
        <source>Executable path</source>
        <translation>可执行文件路径</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Command arguments</source>
        <translation>命令参数</translation>
    </message>
    <message>
        <source>Use $path for target path</source>
        <translation>用 $path 表示目标路径</translation>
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
        <source>No antivirus software detected</source>
        <translation>未检测到防病毒软件</translation>
    </message>
    <message>
        <source>Select executable</source>
        <translation>选择可执行文件</translation>
    </message>
    <message>
        <source>%1 was found, but it has no signature database: nothing is scanned. Run &quot;freshclam&quot; as administrator to get one</source>
        <translation>已找到 %1，但它没有病毒特征库：不会进行任何扫描。请以管理员身份运行 &quot;freshclam&quot; 获取特征库</translation>
    </message>
</context>
<context>
    <name>FTSession</name>
    <message>
        <source>Wants to send you files</source>
        <translation>想要向您发送文件</translation>
    </message>
    <message>
        <source>%1 accepted your file transfer request</source>
        <translation>%1 已接受您的文件传输请求</translation>
    </message>
    <message>
        <source>Your File transfer version is %1 but the version of your partner is %2.
These versions are incompatible.</source>
        <translation>您的文件传输版本为 %1，而对方的版本为 %2。
这两个版本不兼容。</translation>
    </message>
    <message>
        <source>Connection with %1 cannot be established</source>
        <translation>无法与 %1 建立连接</translation>
    </message>
    <message>
        <source>Communication error occurred with %1.</source>
        <translation>与 %1 通信时出错。</translation>
    </message>
    <message>
        <source>A file transfer with %1 has been established</source>
        <translation>已与 %1 建立文件传输</translation>
    </message>
    <message>
        <source>%1 has gone offline</source>
        <translation>%1 已离线</translation>
    </message>
</context>
<context>
    <name>FTUtility</name>
    <message>
        <source>%1.%2 %3</source>
        <translation>%1.%2 %3</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>字节</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>FileDirDialog</name>
    <message>
        <source>Select files</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择文件夹</translation>
    </message>
</context>
<context>
    <name>FileDirFrame</name>
    <message>
        <source>Send files or folder</source>
        <translation>发送文件或文件夹</translation>
    </message>
    <message>
        <source>Please select</source>
        <translation>请选择</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>发送文件</translation>
    </message>
    <message>
        <source>Send folder</source>
        <translation>发送文件夹</translation>
    </message>
</context>
<context>
    <name>FileDirMultipleDialog</name>
    <message>
        <source>Send files or folder</source>
        <translation>发送文件或文件夹</translation>
    </message>
    <message>
        <source>Target users</source>
        <translation>接收用户</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
</context>
<context>
    <name>FileDirSingleDialog</name>
    <message>
        <source>Open file manager</source>
        <translation>打开文件管理器</translation>
    </message>
    <message>
        <source>Send files or folder to %1</source>
        <translation>向 %1 发送文件或文件夹</translation>
    </message>
</context>
<context>
    <name>FileTransferPlugin</name>
    <message>
        <source>File Transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>Send Files</source>
        <translation>发送文件</translation>
    </message>
    <message>
        <source>File Transfer Plugin</source>
        <translation>文件传输插件</translation>
    </message>
    <message>
        <source>This plugin is disabled. Contact your administrator for more details.</source>
        <translation>此插件已被禁用。有关详细信息，请与管理员联系。</translation>
    </message>
</context>
<context>
    <name>FileTransferSettingsClass</name>
    <message>
        <source>File Transfer Settings</source>
        <translation>文件传输设置</translation>
    </message>
    <message>
        <source>Close Send File dialog when file transfer completes</source>
        <translation>文件传输完成后关闭发送文件对话框</translation>
    </message>
    <message>
        <source>Close Receive File dialog when file transfer completes</source>
        <translation>文件传输完成后关闭接收文件对话框</translation>
    </message>
    <message>
        <source>Allow sending files from the file manager</source>
        <translation>允许从文件管理器发送文件</translation>
    </message>
    <message>
        <source>Keep the last save path as default path</source>
        <translation>将上次的保存路径作为默认路径</translation>
    </message>
    <message>
        <source>Save received files in this folder</source>
        <translation>将接收的文件保存到此文件夹</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Antivirus settings</source>
        <translation>防病毒设置</translation>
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
        <source>Open Directory</source>
        <translation>选择文件夹</translation>
    </message>
</context>
<context>
    <name>ProcessingFilesDialog</name>
    <message>
        <source>Preparing files for send</source>
        <translation>正在准备要发送的文件</translation>
    </message>
    <message>
        <source>Processing files...</source>
        <translation>正在处理文件...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>Empty directories can not be sent!</source>
        <translation>无法发送空文件夹！</translation>
    </message>
    <message>
        <source>Links inside the chosen folders are not sent. Skipped:
%1</source>
        <translation>所选文件夹中的链接不会发送。已跳过：
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open the file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Open the directory</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>%1 has received your [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>%1 已接收您的 [b]%2[/b] 个文件 (%3)：[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has sent you [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>%1 向您发送了 [b]%2[/b] 个文件 (%3)：[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has received your file (%2):[br]%3[br]%4</source>
        <translation>%1 已接收您的文件 (%2)：[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 has sent you a file (%2):[br]%3[br]%4</source>
        <translation>%1 向您发送了一个文件 (%2)：[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 rejected the file transfer</source>
        <translation>%1 拒绝了文件传输</translation>
    </message>
    <message>
        <source>You rejected the file transfer</source>
        <translation>您拒绝了文件传输</translation>
    </message>
    <message>
        <source>%1 canceled the transfer</source>
        <translation>%1 取消了传输</translation>
    </message>
    <message>
        <source>You canceled the transfer</source>
        <translation>您取消了传输</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - 文件传输</translation>
    </message>
    <message>
        <source>%1 does not have the %2 plugin</source>
        <translation>%1 没有安装 %2 插件</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>忙碌</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save the files to default folder</source>
        <translation>将文件保存到默认文件夹</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Save the files to a custom folder</source>
        <translation>将文件保存到自定义文件夹</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Reject the file transfer</source>
        <translation>拒绝文件传输</translation>
    </message>
    <message>
        <source>These files or folders do not exist and are not sent:</source>
        <translation>以下文件或文件夹不存在，不会发送：</translation>
    </message>
</context>
<context>
    <name>RequestDialog</name>
    <message>
        <source>File transfer request</source>
        <translation>文件传输请求</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>保存到：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Wants to send you the following file:</source>
        <translation>想要向您发送以下文件：</translation>
    </message>
    <message>
        <source>Wants to send you the following files:</source>
        <translation>想要向您发送以下文件：</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>总大小：</translation>
    </message>
    <message>
        <source>More files pending...</source>
        <translation>还有更多文件...</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>此文件已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>Some files already exists. Do you want to replace them?</source>
        <translation>部分文件已存在。要替换它们吗？</translation>
    </message>
    <message>
        <source>Files cannot be saved in %1. Please choose another folder.</source>
        <translation>无法将文件保存到 %1。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>Already there from an interrupted transfer: %1 of %2</source>
        <translation>已从中断的传输中接收：%1 / %2</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - 文件传输</translation>
    </message>
    <message>
        <source>%1 transfer</source>
        <translation>%1 个传输</translation>
    </message>
    <message>
        <source>%1 transfers</source>
        <translation>%1 个传输</translation>
    </message>
    <message>
        <source>Cancel ALL file transfers?</source>
        <translation>要取消所有文件传输吗？</translation>
    </message>
</context>
<context>
    <name>TransferFrame</name>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>剩余时间：</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>总大小：</translation>
    </message>
    <message>
        <source>Received size:</source>
        <translation>已接收：</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>WARNING: Virus detected</source>
        <translation>警告：检测到病毒</translation>
    </message>
    <message>
        <source>Close when transfer completes</source>
        <translation>传输完成后关闭</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>left</source>
        <translation>剩余</translation>
    </message>
    <message>
        <source>Waiting to accept</source>
        <translation>正在等待接受</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>已由您暂停</translation>
    </message>
    <message>
        <source>Paused by partner</source>
        <translation>已由对方暂停</translation>
    </message>
    <message>
        <source>Some files paused</source>
        <translation>部分文件已暂停</translation>
    </message>
    <message>
        <source>Some files paused by partner</source>
        <translation>部分文件已由对方暂停</translation>
    </message>
    <message>
        <source>Some files paused by you</source>
        <translation>部分文件已由您暂停</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>Sending files canceled</source>
        <translation>文件发送已取消</translation>
    </message>
    <message>
        <source>Receiving files canceled</source>
        <translation>文件接收已取消</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>已中止</translation>
    </message>
    <message>
        <source>Sending files aborted</source>
        <translation>文件发送已中止</translation>
    </message>
    <message>
        <source>Receiving files aborted</source>
        <translation>文件接收已中止</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Partner has gone offline</source>
        <translation>对方已离线</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Completed with errors</source>
        <translation>已完成，但有错误</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Sending files completed</source>
        <translation>文件发送完成</translation>
    </message>
    <message>
        <source>Scanning for viruses...</source>
        <translation>正在扫描病毒...</translation>
    </message>
    <message>
        <source>Receiving files completed</source>
        <translation>文件接收完成</translation>
    </message>
    <message>
        <source>Viruses had been detected</source>
        <translation>检测到病毒</translation>
    </message>
    <message>
        <source>Virus scan completed</source>
        <translation>病毒扫描完成</translation>
    </message>
    <message>
        <source>Sending files to %1</source>
        <translation>向 %1 发送文件</translation>
    </message>
    <message>
        <source>Receiving files from %1</source>
        <translation>从 %1 接收文件</translation>
    </message>
    <message>
        <source>Not end-to-end encrypted</source>
        <translation>未端到端加密</translation>
    </message>
    <message>
        <source>End-to-end encrypted to the certificate %1</source>
        <translation>已端到端加密，证书 %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>打开所在位置</translation>
    </message>
    <message>
        <source>Cancel this file transfer?</source>
        <translation>要取消此文件传输吗？</translation>
    </message>
    <message>
        <source>Virus scan failed</source>
        <translation>病毒扫描失败</translation>
    </message>
    <message>
        <source>This item cannot be sent: its name contains &quot;\&quot; or it is no ordinary file or folder</source>
        <translation>无法发送此项：其名称包含 &quot;\&quot;，或者它不是普通文件或文件夹</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>重新发送</translation>
    </message>
    <message>
        <source>Verified: the content matches the sender&apos;s byte for byte</source>
        <translation>已验证：内容与发送方的逐字节一致</translation>
    </message>
    <message>
        <source>The content that arrived did not match the content sent; the file was not kept</source>
        <translation>收到的内容与发送的内容不一致；未保留该文件</translation>
    </message>
</context>
</TS>

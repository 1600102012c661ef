<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AntivirusSettings</name>
    <message>
        <source>Antivirus Settings</source>
        <translation>Antivirus Settings</translation>
    </message>
    <message>
        <source>Automatically scan received files</source>
        <translation>Automatically scan received files</translation>
    </message>
    <message>
        <source>Use installed antivirus product</source>
        <translation>Use installed antivirus product</translation>
    </message>
    <message>
        <source>Use custom tools</source>
        <translation>Use custom tools</translation>
    </message>
    <message>
        <source>Executable path</source>
        <translation>Executable path</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Command arguments</source>
        <translation>Command arguments</translation>
    </message>
    <message>
        <source>Use $path for target path</source>
        <translation>Use $path for target path</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>No antivirus software detected</source>
        <translation>No antivirus software detected</translation>
    </message>
    <message>
        <source>Select executable</source>
        <translation>Select executable</translation>
    </message>
    <message>
        <source>%1 was found, but it has no signature database: nothing is scanned. Run &quot;freshclam&quot; as administrator to get one</source>
        <translation>%1 was found, but it has no signature database: nothing is scanned. Run &quot;freshclam&quot; as administrator to get one</translation>
    </message>
</context>
<context>
    <name>FTSession</name>
    <message>
        <source>Wants to send you files</source>
        <translation>Wants to send you files</translation>
    </message>
    <message>
        <source>%1 accepted your file transfer request</source>
        <translation>%1 accepted your file transfer request</translation>
    </message>
    <message>
        <source>Your File transfer version is %1 but the version of your partner is %2.
These versions are incompatible.</source>
        <translation>Your File transfer version is %1 but the version of your partner is %2.
These versions are incompatible.</translation>
    </message>
    <message>
        <source>Connection with %1 cannot be established</source>
        <translation>Connection with %1 cannot be established</translation>
    </message>
    <message>
        <source>Communication error occurred with %1.</source>
        <translation>Communication error occurred with %1.</translation>
    </message>
    <message>
        <source>A file transfer with %1 has been established</source>
        <translation>A file transfer with %1 has been established</translation>
    </message>
    <message>
        <source>%1 has gone offline</source>
        <translation>%1 has gone offline</translation>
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
        <translation>bytes</translation>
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
        <translation>sec</translation>
    </message>
</context>
<context>
    <name>FileDirDialog</name>
    <message>
        <source>Select files</source>
        <translation>Select files</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
</context>
<context>
    <name>FileDirFrame</name>
    <message>
        <source>Send files or folder</source>
        <translation>Send files or folder</translation>
    </message>
    <message>
        <source>Please select</source>
        <translation>Please select</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Send files</translation>
    </message>
    <message>
        <source>Send folder</source>
        <translation>Send folder</translation>
    </message>
</context>
<context>
    <name>FileDirMultipleDialog</name>
    <message>
        <source>Send files or folder</source>
        <translation>Send files or folder</translation>
    </message>
    <message>
        <source>Target users</source>
        <translation>Target users</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
</context>
<context>
    <name>FileDirSingleDialog</name>
    <message>
        <source>Open file manager</source>
        <translation>Open file manager</translation>
    </message>
    <message>
        <source>Send files or folder to %1</source>
        <translation>Send files or folder to %1</translation>
    </message>
</context>
<context>
    <name>FileTransferPlugin</name>
    <message>
        <source>File Transfer</source>
        <translation>File Transfer</translation>
    </message>
    <message>
        <source>Send Files</source>
        <translation>Send Files</translation>
    </message>
    <message>
        <source>File Transfer Plugin</source>
        <translation>File Transfer Plugin</translation>
    </message>
    <message>
        <source>This plugin is disabled. Contact your administrator for more details.</source>
        <translation>This plugin is disabled. Contact your administrator for more details.</translation>
    </message>
</context>
<context>
    <name>FileTransferSettingsClass</name>
    <message>
        <source>File Transfer Settings</source>
        <translation>File Transfer Settings</translation>
    </message>
    <message>
        <source>Close Send File dialog when file transfer completes</source>
        <translation>Close Send File dialog when file transfer completes</translation>
    </message>
    <message>
        <source>Close Receive File dialog when file transfer completes</source>
        <translation>Close Receive File dialog when file transfer completes</translation>
    </message>
    <message>
        <source>Allow sending files from the file manager</source>
        <translation>Allow sending files from the file manager</translation>
    </message>
    <message>
        <source>Keep the last save path as default path</source>
        <translation>Keep the last save path as default path</translation>
    </message>
    <message>
        <source>Save received files in this folder</source>
        <translation>Save received files in this folder</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Antivirus settings</source>
        <translation>Antivirus settings</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
</context>
<context>
    <name>ProcessingFilesDialog</name>
    <message>
        <source>Preparing files for send</source>
        <translation>Preparing files for send</translation>
    </message>
    <message>
        <source>Processing files...</source>
        <translation>Processing files...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>File transfer</translation>
    </message>
    <message>
        <source>Empty directories can not be sent!</source>
        <translation>Empty directories can not be sent!</translation>
    </message>
    <message>
        <source>Links inside the chosen folders are not sent. Skipped:
%1</source>
        <translation>Links inside the chosen folders are not sent. Skipped:
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - File transfer</translation>
    </message>
    <message>
        <source>%1 does not have the %2 plugin</source>
        <translation>%1 does not have the %2 plugin</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Busy</translation>
    </message>
    <message>
        <source>Open the file</source>
        <translation>Open the file</translation>
    </message>
    <message>
        <source>Open the directory</source>
        <translation>Open the directory</translation>
    </message>
    <message>
        <source>%1 has received your [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>%1 has received your [b]%2[/b] files (%3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has sent you [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>%1 has sent you [b]%2[/b] files (%3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has received your file (%2):[br]%3[br]%4</source>
        <translation>%1 has received your file (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 has sent you a file (%2):[br]%3[br]%4</source>
        <translation>%1 has sent you a file (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 rejected the file transfer</source>
        <translation>%1 rejected the file transfer</translation>
    </message>
    <message>
        <source>You rejected the file transfer</source>
        <translation>You rejected the file transfer</translation>
    </message>
    <message>
        <source>%1 canceled the transfer</source>
        <translation>%1 canceled the transfer</translation>
    </message>
    <message>
        <source>You canceled the transfer</source>
        <translation>You canceled the transfer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save the files to default folder</source>
        <translation>Save the files to default folder</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Save the files to a custom folder</source>
        <translation>Save the files to a custom folder</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>Reject the file transfer</source>
        <translation>Reject the file transfer</translation>
    </message>
    <message>
        <source>These files or folders do not exist and are not sent:</source>
        <translation>These files or folders do not exist and are not sent:</translation>
    </message>
</context>
<context>
    <name>RequestDialog</name>
    <message>
        <source>File transfer request</source>
        <translation>File transfer request</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Save to:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>Wants to send you the following file:</source>
        <translation>Wants to send you the following file:</translation>
    </message>
    <message>
        <source>Wants to send you the following files:</source>
        <translation>Wants to send you the following files:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Total size:</translation>
    </message>
    <message>
        <source>More files pending...</source>
        <translation>More files pending...</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Choose directory</translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>This file already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Some files already exists. Do you want to replace them?</source>
        <translation>Some files already exists. Do you want to replace them?</translation>
    </message>
    <message>
        <source>Files cannot be saved in %1. Please choose another folder.</source>
        <translation>Files cannot be saved in %1. Please choose another folder.</translation>
    </message>
    <message>
        <source>Already there from an interrupted transfer: %1 of %2</source>
        <translation>Already there from an interrupted transfer: %1 of %2</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - File transfer</translation>
    </message>
    <message>
        <source>%1 transfer</source>
        <translation>%1 transfer</translation>
    </message>
    <message>
        <source>%1 transfers</source>
        <translation>%1 transfers</translation>
    </message>
    <message>
        <source>Cancel ALL file transfers?</source>
        <translation>Cancel ALL file transfers?</translation>
    </message>
</context>
<context>
    <name>TransferFrame</name>
    <message>
        <source>Speed:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Time left:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Total size:</translation>
    </message>
    <message>
        <source>Received size:</source>
        <translation>Received size:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>WARNING: Virus detected</source>
        <translation>WARNING: Virus detected</translation>
    </message>
    <message>
        <source>Close when transfer completes</source>
        <translation>Close when transfer completes</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>left</source>
        <translation>left</translation>
    </message>
    <message>
        <source>Waiting to accept</source>
        <translation>Waiting to accept</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>Paused by you</translation>
    </message>
    <message>
        <source>Paused by partner</source>
        <translation>Paused by partner</translation>
    </message>
    <message>
        <source>Some files paused</source>
        <translation>Some files paused</translation>
    </message>
    <message>
        <source>Some files paused by partner</source>
        <translation>Some files paused by partner</translation>
    </message>
    <message>
        <source>Some files paused by you</source>
        <translation>Some files paused by you</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>Sending files canceled</source>
        <translation>Sending files canceled</translation>
    </message>
    <message>
        <source>Receiving files canceled</source>
        <translation>Receiving files canceled</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Aborted</translation>
    </message>
    <message>
        <source>Sending files aborted</source>
        <translation>Sending files aborted</translation>
    </message>
    <message>
        <source>Receiving files aborted</source>
        <translation>Receiving files aborted</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Partner has gone offline</source>
        <translation>Partner has gone offline</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Completed with errors</source>
        <translation>Completed with errors</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Sending files completed</source>
        <translation>Sending files completed</translation>
    </message>
    <message>
        <source>Scanning for viruses...</source>
        <translation>Scanning for viruses...</translation>
    </message>
    <message>
        <source>Receiving files completed</source>
        <translation>Receiving files completed</translation>
    </message>
    <message>
        <source>Viruses had been detected</source>
        <translation>Viruses had been detected</translation>
    </message>
    <message>
        <source>Virus scan completed</source>
        <translation>Virus scan completed</translation>
    </message>
    <message>
        <source>Sending files to %1</source>
        <translation>Sending files to %1</translation>
    </message>
    <message>
        <source>Receiving files from %1</source>
        <translation>Receiving files from %1</translation>
    </message>
    <message>
        <source>Not end-to-end encrypted</source>
        <translation>Not end-to-end encrypted</translation>
    </message>
    <message>
        <source>End-to-end encrypted to the certificate %1</source>
        <translation>End-to-end encrypted to the certificate %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Locate</translation>
    </message>
    <message>
        <source>Cancel this file transfer?</source>
        <translation>Cancel this file transfer?</translation>
    </message>
    <message>
        <source>Virus scan failed</source>
        <translation>Virus scan failed</translation>
    </message>
    <message>
        <source>This item cannot be sent: its name contains &quot;\&quot; or it is no ordinary file or folder</source>
        <translation>This item cannot be sent: its name contains &quot;\&quot; or it is no ordinary file or folder</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Send again</translation>
    </message>
    <message>
        <source>Verified: the content matches the sender&apos;s byte for byte</source>
        <translation>Verified: the content matches the sender&apos;s byte for byte</translation>
    </message>
    <message>
        <source>The content that arrived did not match the content sent; the file was not kept</source>
        <translation>The content that arrived did not match the content sent; the file was not kept</translation>
    </message>
</context>
</TS>

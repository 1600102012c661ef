<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AntivirusSettings</name>
    <message>
        <source>Antivirus Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically scan received files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use installed antivirus product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use custom tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Executable path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use $path for target path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No antivirus software detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select executable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FTSession</name>
    <message>
        <source>Wants to send you files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 accepted your file transfer request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your File transfer version is %1 but the version of your partner is %2.
These versions are incompatible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection with %1 cannot be established</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication error occurred with %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file transfer with %1 has been established</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has gone offline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FTUtility</name>
    <message>
        <source>bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sec</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDirDialog</name>
    <message>
        <source>Select files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDirFrame</name>
    <message>
        <source>Send files or folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDirMultipleDialog</name>
    <message>
        <source>Send files or folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDirSingleDialog</name>
    <message>
        <source>Open file manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send files or folder to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileTransferPlugin</name>
    <message>
        <source>File Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Transfer Plugin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This plugin is disabled. Contact your administrator for more details.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileTransferSettingsClass</name>
    <message>
        <source>File Transfer Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Send File dialog when file transfer completes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Receive File dialog when file transfer completes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow to send files from Windows Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the last save path as default path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save received files in this folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antivirus settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcessingFilesDialog</name>
    <message>
        <source>Preparing files for send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty directories can not be sent!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has received your [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has sent you [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has received your file (%2):[br]%3[br]%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has sent you a file (%2):[br]%3[br]%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rejected the file transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You rejected the file transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 canceled the transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You canceled the transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not have the %2 plugin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RequestDialog</name>
    <message>
        <source>File transfer request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wants to send you the following file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wants to send you the following files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More files pending...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files already exists. Do you want to replace them?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 transfers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel ALL file transfers?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransferFrame</name>
    <message>
        <source>Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: Virus detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close when transfer completes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting to accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused by partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files paused by partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files paused by you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending files canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving files canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending files aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving files aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partner has gone offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed with errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending files completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning for viruses...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving files completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viruses had been detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virus scan completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending files to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving files from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel this file transfer?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

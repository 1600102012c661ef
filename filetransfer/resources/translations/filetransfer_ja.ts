<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AntivirusSettings</name>
    <message>
        <source>Antivirus Settings</source>
        <translation>ウイルス対策の設定</translation>
    </message>
    <message>
        <source>Automatically scan received files</source>
        <translation>受信したファイルを自動的にスキャンする</translation>
    </message>
    <message>
        <source>Use installed antivirus product</source>
        <translation>インストール済みのウイルス対策ソフトを使用する</translation>
    </message>
    <message>
        <source>Use custom tools</source>
        <translation>カスタム ツールを使用する</translation>
    </message>
    <message>
        <source>Executable path</source>
        <translation>実行ファイルのパス</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Command arguments</source>
        <translation>コマンド引数</translation>
    </message>
    <message>
        <source>Use $path for target path</source>
        <translation>対象のパスには $path を使用します</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>No antivirus software detected</source>
        <translation>ウイルス対策ソフトが見つかりません</translation>
    </message>
    <message>
        <source>Select executable</source>
        <translation>実行ファイルの選択</translation>
    </message>
    <message>
        <source>%1 was found, but it has no signature database: nothing is scanned. Run &quot;freshclam&quot; as administrator to get one</source>
        <translation>%1 が見つかりましたが、シグネチャ データベースがありません。スキャンは行われません。管理者として &quot;freshclam&quot; を実行して取得してください</translation>
    </message>
</context>
<context>
    <name>FTSession</name>
    <message>
        <source>Wants to send you files</source>
        <translation>ファイルを送信しようとしています</translation>
    </message>
    <message>
        <source>%1 accepted your file transfer request</source>
        <translation>%1 がファイル転送の要求を承諾しました</translation>
    </message>
    <message>
        <source>Your File transfer version is %1 but the version of your partner is %2.
These versions are incompatible.</source>
        <translation>お使いのファイル転送のバージョンは %1 ですが、相手のバージョンは %2 です。
これらのバージョンには互換性がありません。</translation>
    </message>
    <message>
        <source>Connection with %1 cannot be established</source>
        <translation>%1 との接続を確立できません</translation>
    </message>
    <message>
        <source>Communication error occurred with %1.</source>
        <translation>%1 との通信でエラーが発生しました。</translation>
    </message>
    <message>
        <source>A file transfer with %1 has been established</source>
        <translation>%1 とのファイル転送が確立されました</translation>
    </message>
    <message>
        <source>%1 has gone offline</source>
        <translation>%1 がオフラインになりました</translation>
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
        <translation>バイト</translation>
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
        <translation>ファイルの選択</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>フォルダーの選択</translation>
    </message>
</context>
<context>
    <name>FileDirFrame</name>
    <message>
        <source>Send files or folder</source>
        <translation>ファイルまたはフォルダーの送信</translation>
    </message>
    <message>
        <source>Please select</source>
        <translation>選択してください</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>ファイルを送信</translation>
    </message>
    <message>
        <source>Send folder</source>
        <translation>フォルダーを送信</translation>
    </message>
</context>
<context>
    <name>FileDirMultipleDialog</name>
    <message>
        <source>Send files or folder</source>
        <translation>ファイルまたはフォルダーの送信</translation>
    </message>
    <message>
        <source>Target users</source>
        <translation>送信先のユーザー</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
</context>
<context>
    <name>FileDirSingleDialog</name>
    <message>
        <source>Open file manager</source>
        <translation>ファイル マネージャーを開く</translation>
    </message>
    <message>
        <source>Send files or folder to %1</source>
        <translation>%1 にファイルまたはフォルダーを送信</translation>
    </message>
</context>
<context>
    <name>FileTransferPlugin</name>
    <message>
        <source>File Transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>Send Files</source>
        <translation>ファイルを送信</translation>
    </message>
    <message>
        <source>File Transfer Plugin</source>
        <translation>ファイル転送プラグイン</translation>
    </message>
    <message>
        <source>This plugin is disabled. Contact your administrator for more details.</source>
        <translation>このプラグインは無効になっています。詳しくは管理者にお問い合わせください。</translation>
    </message>
</context>
<context>
    <name>FileTransferSettingsClass</name>
    <message>
        <source>File Transfer Settings</source>
        <translation>ファイル転送の設定</translation>
    </message>
    <message>
        <source>Close Send File dialog when file transfer completes</source>
        <translation>ファイル転送の完了時に送信ダイアログを閉じる</translation>
    </message>
    <message>
        <source>Close Receive File dialog when file transfer completes</source>
        <translation>ファイル転送の完了時に受信ダイアログを閉じる</translation>
    </message>
    <message>
        <source>Allow sending files from the file manager</source>
        <translation>ファイルマネージャーからのファイル送信を許可する</translation>
    </message>
    <message>
        <source>Keep the last save path as default path</source>
        <translation>最後に使った保存先を既定にする</translation>
    </message>
    <message>
        <source>Save received files in this folder</source>
        <translation>受信したファイルの保存先フォルダー</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Antivirus settings</source>
        <translation>ウイルス対策の設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>フォルダーの選択</translation>
    </message>
</context>
<context>
    <name>ProcessingFilesDialog</name>
    <message>
        <source>Preparing files for send</source>
        <translation>送信するファイルを準備しています</translation>
    </message>
    <message>
        <source>Processing files...</source>
        <translation>ファイルを処理しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>Empty directories can not be sent!</source>
        <translation>空のフォルダーは送信できません。</translation>
    </message>
    <message>
        <source>Links inside the chosen folders are not sent. Skipped:
%1</source>
        <translation>選択したフォルダー内のリンクは送信されません。スキップ:
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open the file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Open the directory</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>%1 has received your [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>%1 があなたのファイル [b]%2[/b] 個 (%3) を受信しました:[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has sent you [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>%1 からファイル [b]%2[/b] 個 (%3) が届きました:[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has received your file (%2):[br]%3[br]%4</source>
        <translation>%1 があなたのファイル (%2) を受信しました:[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 has sent you a file (%2):[br]%3[br]%4</source>
        <translation>%1 からファイル (%2) が届きました:[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 rejected the file transfer</source>
        <translation>%1 がファイル転送を拒否しました</translation>
    </message>
    <message>
        <source>You rejected the file transfer</source>
        <translation>ファイル転送を拒否しました</translation>
    </message>
    <message>
        <source>%1 canceled the transfer</source>
        <translation>%1 が転送をキャンセルしました</translation>
    </message>
    <message>
        <source>You canceled the transfer</source>
        <translation>転送をキャンセルしました</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - ファイル転送</translation>
    </message>
    <message>
        <source>%1 does not have the %2 plugin</source>
        <translation>%1 には %2 プラグインがありません</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>退席中</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>取り込み中</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save the files to default folder</source>
        <translation>既定のフォルダーにファイルを保存します</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>保存先を指定</translation>
    </message>
    <message>
        <source>Save the files to a custom folder</source>
        <translation>ファイルを保存するフォルダーを指定します</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Reject the file transfer</source>
        <translation>ファイル転送を拒否します</translation>
    </message>
    <message>
        <source>These files or folders do not exist and are not sent:</source>
        <translation>次のファイルまたはフォルダーは存在しないため、送信されません:</translation>
    </message>
</context>
<context>
    <name>RequestDialog</name>
    <message>
        <source>File transfer request</source>
        <translation>ファイル転送の要求</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>保存先を指定</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Wants to send you the following file:</source>
        <translation>次のファイルを送信しようとしています:</translation>
    </message>
    <message>
        <source>Wants to send you the following files:</source>
        <translation>次のファイルを送信しようとしています:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>合計サイズ:</translation>
    </message>
    <message>
        <source>More files pending...</source>
        <translation>ほかにもファイルがあります...</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>このファイルは既に存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>Some files already exists. Do you want to replace them?</source>
        <translation>既に存在するファイルがあります。置き換えますか?</translation>
    </message>
    <message>
        <source>Files cannot be saved in %1. Please choose another folder.</source>
        <translation>%1 にファイルを保存できません。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Already there from an interrupted transfer: %1 of %2</source>
        <translation>中断された転送で受信済み: %2 中 %1</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - ファイル転送</translation>
    </message>
    <message>
        <source>%1 transfer</source>
        <translation>%1 件の転送</translation>
    </message>
    <message>
        <source>%1 transfers</source>
        <translation>%1 件の転送</translation>
    </message>
    <message>
        <source>Cancel ALL file transfers?</source>
        <translation>すべてのファイル転送をキャンセルしますか?</translation>
    </message>
</context>
<context>
    <name>TransferFrame</name>
    <message>
        <source>Speed:</source>
        <translation>速度:</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>残り時間:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>合計サイズ:</translation>
    </message>
    <message>
        <source>Received size:</source>
        <translation>受信済みサイズ:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>WARNING: Virus detected</source>
        <translation>警告: ウイルスが検出されました</translation>
    </message>
    <message>
        <source>Close when transfer completes</source>
        <translation>転送の完了時に閉じる</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>進捗</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>left</source>
        <translation>残り</translation>
    </message>
    <message>
        <source>Waiting to accept</source>
        <translation>承諾を待っています</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続しています...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>自分で一時停止</translation>
    </message>
    <message>
        <source>Paused by partner</source>
        <translation>相手が一時停止</translation>
    </message>
    <message>
        <source>Some files paused</source>
        <translation>一部のファイルが一時停止中</translation>
    </message>
    <message>
        <source>Some files paused by partner</source>
        <translation>相手が一部のファイルを一時停止</translation>
    </message>
    <message>
        <source>Some files paused by you</source>
        <translation>一部のファイルを自分で一時停止</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>拒否されました</translation>
    </message>
    <message>
        <source>Sending files canceled</source>
        <translation>ファイルの送信はキャンセルされました</translation>
    </message>
    <message>
        <source>Receiving files canceled</source>
        <translation>ファイルの受信はキャンセルされました</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>中止されました</translation>
    </message>
    <message>
        <source>Sending files aborted</source>
        <translation>ファイルの送信は中止されました</translation>
    </message>
    <message>
        <source>Receiving files aborted</source>
        <translation>ファイルの受信は中止されました</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Partner has gone offline</source>
        <translation>相手がオフラインになりました</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Completed with errors</source>
        <translation>エラーありで完了</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Sending files completed</source>
        <translation>ファイルの送信が完了しました</translation>
    </message>
    <message>
        <source>Scanning for viruses...</source>
        <translation>ウイルスをスキャンしています...</translation>
    </message>
    <message>
        <source>Receiving files completed</source>
        <translation>ファイルの受信が完了しました</translation>
    </message>
    <message>
        <source>Viruses had been detected</source>
        <translation>ウイルスが検出されました</translation>
    </message>
    <message>
        <source>Virus scan completed</source>
        <translation>ウイルス スキャンが完了しました</translation>
    </message>
    <message>
        <source>Sending files to %1</source>
        <translation>%1 へのファイル送信</translation>
    </message>
    <message>
        <source>Receiving files from %1</source>
        <translation>%1 からのファイル受信</translation>
    </message>
    <message>
        <source>Not end-to-end encrypted</source>
        <translation>エンドツーエンドで暗号化されていません</translation>
    </message>
    <message>
        <source>End-to-end encrypted to the certificate %1</source>
        <translation>証明書 %1 へエンドツーエンドで暗号化</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>場所を開く</translation>
    </message>
    <message>
        <source>Cancel this file transfer?</source>
        <translation>このファイル転送をキャンセルしますか?</translation>
    </message>
    <message>
        <source>Virus scan failed</source>
        <translation>ウイルス スキャンに失敗しました</translation>
    </message>
    <message>
        <source>This item cannot be sent: its name contains &quot;\&quot; or it is no ordinary file or folder</source>
        <translation>この項目は送信できません: 名前に &quot;\&quot; が含まれているか、通常のファイルまたはフォルダーではありません</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>再送信</translation>
    </message>
    <message>
        <source>Verified: the content matches the sender&apos;s byte for byte</source>
        <translation>検証済み: 内容は送信者のものとバイト単位で一致しています</translation>
    </message>
    <message>
        <source>The content that arrived did not match the content sent; the file was not kept</source>
        <translation>受信した内容が送信された内容と一致しませんでした。ファイルは保存されていません</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>HostWindow</name>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Tavrin - %1</source>
        <translation>Tavrin - %1</translation>
    </message>
    <message>
        <source>online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Choose contacts</source>
        <translation>連絡先を選択</translation>
    </message>
</context>
<context>
    <name>SendToLauncher</name>
    <message>
        <source>Send to contact</source>
        <translation>連絡先に送信</translation>
    </message>
    <message>
        <source>No ft-host is running. Start it, then send the files again.</source>
        <translation>ft-host が実行されていません。起動してから、もう一度ファイルを送信してください。</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>HostWindow</name>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Tavrin - %1</source>
        <translation>Tavrin - %1</translation>
    </message>
    <message>
        <source>online</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Choose contacts</source>
        <translation>اختيار جهات الاتصال</translation>
    </message>
</context>
<context>
    <name>SendToLauncher</name>
    <message>
        <source>Send to contact</source>
        <translation>إرسال إلى جهة اتصال</translation>
    </message>
    <message>
        <source>No ft-host is running. Start it, then send the files again.</source>
        <translation>لا يعمل أي ft-host. شغّله ثم أرسل الملفات مرة أخرى.</translation>
    </message>
</context>
</TS>

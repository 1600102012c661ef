<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
<context>
    <name>HostWindow</name>
    <message>
        <source>Settings…</source>
        <translation>تنظیمات…</translation>
    </message>
    <message>
        <source>Tavrin - %1</source>
        <translation>Tavrin - %1</translation>
    </message>
    <message>
        <source>online</source>
        <translation>برخط</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>برون‌خط</translation>
    </message>
    <message>
        <source>Choose contacts</source>
        <translation>انتخاب مخاطبان</translation>
    </message>
</context>
<context>
    <name>SendToLauncher</name>
    <message>
        <source>Send to contact</source>
        <translation>ارسال به مخاطب</translation>
    </message>
    <message>
        <source>No ft-host is running. Start it, then send the files again.</source>
        <translation>هیچ ft-host در حال اجرا نیست. آن را اجرا کنید و سپس فایل‌ها را دوباره بفرستید.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG">
<context>
    <name>HostWindow</name>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Tavrin - %1</source>
        <translation>Tavrin - %1</translation>
    </message>
    <message>
        <source>online</source>
        <translation>на линия</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>извън линия</translation>
    </message>
    <message>
        <source>Choose contacts</source>
        <translation>Избор на контакти</translation>
    </message>
</context>
<context>
    <name>SendToLauncher</name>
    <message>
        <source>Send to contact</source>
        <translation>Изпращане до контакт</translation>
    </message>
    <message>
        <source>No ft-host is running. Start it, then send the files again.</source>
        <translation>Няма стартиран ft-host. Стартирайте го и изпратете файловете отново.</translation>
    </message>
</context>
</TS>

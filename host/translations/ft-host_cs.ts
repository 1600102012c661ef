<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>HostWindow</name>
    <message>
        <source>Settings…</source>
        <translation>Nastavení…</translation>
    </message>
    <message>
        <source>Tavrin - %1</source>
        <translation>Tavrin - %1</translation>
    </message>
    <message>
        <source>online</source>
        <translation>online</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>offline</translation>
    </message>
    <message>
        <source>Choose contacts</source>
        <translation>Vybrat kontakty</translation>
    </message>
</context>
<context>
    <name>SendToLauncher</name>
    <message>
        <source>Send to contact</source>
        <translation>Odeslat kontaktu</translation>
    </message>
    <message>
        <source>No ft-host is running. Start it, then send the files again.</source>
        <translation>Neběží žádný ft-host. Spusťte jej a odešlete soubory znovu.</translation>
    </message>
</context>
</TS>

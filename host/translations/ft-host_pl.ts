<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>HostWindow</name>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Tavrin - %1</source>
        <translation>Tavrin - %1</translation>
    </message>
    <message>
        <source>online</source>
        <translation>dostępny</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>niedostępny</translation>
    </message>
    <message>
        <source>Choose contacts</source>
        <translation>Wybierz kontakty</translation>
    </message>
</context>
<context>
    <name>SendToLauncher</name>
    <message>
        <source>Send to contact</source>
        <translation>Wyślij do kontaktu</translation>
    </message>
    <message>
        <source>No ft-host is running. Start it, then send the files again.</source>
        <translation>Nie działa żaden ft-host. Uruchom go, a następnie wyślij pliki ponownie.</translation>
    </message>
</context>
</TS>

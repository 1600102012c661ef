<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>HostWindow</name>
    <message>
        <source>Settings…</source>
        <translation>הגדרות…</translation>
    </message>
    <message>
        <source>Tavrin - %1</source>
        <translation>Tavrin - %1</translation>
    </message>
    <message>
        <source>online</source>
        <translation>מחובר</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>לא מחובר</translation>
    </message>
    <message>
        <source>Choose contacts</source>
        <translation>בחירת אנשי קשר</translation>
    </message>
</context>
<context>
    <name>SendToLauncher</name>
    <message>
        <source>Send to contact</source>
        <translation>שליחה לאיש קשר</translation>
    </message>
    <message>
        <source>No ft-host is running. Start it, then send the files again.</source>
        <translation>אין ft-host פועל. הפעל אותו ושלח את הקבצים שוב.</translation>
    </message>
</context>
</TS>

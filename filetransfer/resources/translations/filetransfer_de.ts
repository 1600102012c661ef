<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AntivirusSettings</name>
    <message>
        <source>Antivirus Settings</source>
        <translation>Virenschutz-Einstellungen</translation>
    </message>
    <message>
        <source>Automatically scan received files</source>
        <translation>Empfangene Dateien automatisch prüfen</translation>
    </message>
    <message>
        <source>Use installed antivirus product</source>
        <translation>Installiertes Virenschutzprogramm verwenden</translation>
    </message>
    <message>
        <source>Use custom tools</source>
        <translation>Eigenes Programm verwenden</translation>
    </message>
    <message>
        <source>Executable path</source>
        <translation>Programmpfad</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Command arguments</source>
        <translation>Befehlsargumente</translation>
    </message>
    <message>
        <source>Use $path for target path</source>
        <translation>$path steht für den Zielpfad</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No antivirus software detected</source>
        <translation>Kein Virenschutzprogramm gefunden</translation>
    </message>
    <message>
        <source>Select executable</source>
        <translation>Programm auswählen</translation>
    </message>
    <message>
        <source>%1 was found, but it has no signature database: nothing is scanned. Run &quot;freshclam&quot; as administrator to get one</source>
        <translation>%1 wurde gefunden, hat aber keine Signaturdatenbank: Es wird nichts geprüft. Führen Sie „freshclam“ als Administrator aus, um eine zu erhalten</translation>
    </message>
</context>
<context>
    <name>FTSession</name>
    <message>
        <source>Wants to send you files</source>
        <translation>Möchte Ihnen Dateien senden</translation>
    </message>
    <message>
        <source>%1 accepted your file transfer request</source>
        <translation>%1 hat Ihre Dateiübertragung angenommen</translation>
    </message>
    <message>
        <source>Your File transfer version is %1 but the version of your partner is %2.
These versions are incompatible.</source>
        <translation>Ihre Dateiübertragung hat die Version %1, die Ihres Partners die Version %2.
Diese Versionen sind nicht kompatibel.</translation>
    </message>
    <message>
        <source>Connection with %1 cannot be established</source>
        <translation>Die Verbindung mit %1 kann nicht hergestellt werden</translation>
    </message>
    <message>
        <source>Communication error occurred with %1.</source>
        <translation>Kommunikationsfehler mit %1.</translation>
    </message>
    <message>
        <source>A file transfer with %1 has been established</source>
        <translation>Die Dateiübertragung mit %1 wurde aufgebaut</translation>
    </message>
    <message>
        <source>%1 has gone offline</source>
        <translation>%1 ist jetzt offline</translation>
    </message>
</context>
<context>
    <name>FTUtility</name>
    <message>
        <source>%1.%2 %3</source>
        <translation>%1,%2 %3</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>Bytes</translation>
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
        <translation>s</translation>
    </message>
</context>
<context>
    <name>FileDirDialog</name>
    <message>
        <source>Select files</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Ordner auswählen</translation>
    </message>
</context>
<context>
    <name>FileDirFrame</name>
    <message>
        <source>Send files or folder</source>
        <translation>Dateien oder Ordner senden</translation>
    </message>
    <message>
        <source>Please select</source>
        <translation>Bitte auswählen</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Dateien senden</translation>
    </message>
    <message>
        <source>Send folder</source>
        <translation>Ordner senden</translation>
    </message>
</context>
<context>
    <name>FileDirMultipleDialog</name>
    <message>
        <source>Send files or folder</source>
        <translation>Dateien oder Ordner senden</translation>
    </message>
    <message>
        <source>Target users</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
</context>
<context>
    <name>FileDirSingleDialog</name>
    <message>
        <source>Open file manager</source>
        <translation>Dateimanager öffnen</translation>
    </message>
    <message>
        <source>Send files or folder to %1</source>
        <translation>Dateien oder Ordner an %1 senden</translation>
    </message>
</context>
<context>
    <name>FileTransferPlugin</name>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Send Files</source>
        <translation>Dateien senden</translation>
    </message>
    <message>
        <source>File Transfer Plugin</source>
        <translation>Dateiübertragungs-Plugin</translation>
    </message>
    <message>
        <source>This plugin is disabled. Contact your administrator for more details.</source>
        <translation>Dieses Plugin ist deaktiviert. Weitere Informationen erhalten Sie von Ihrem Administrator.</translation>
    </message>
</context>
<context>
    <name>FileTransferSettingsClass</name>
    <message>
        <source>File Transfer Settings</source>
        <translation>Einstellungen der Dateiübertragung</translation>
    </message>
    <message>
        <source>Close Send File dialog when file transfer completes</source>
        <translation>Sendefenster nach Abschluss der Übertragung schließen</translation>
    </message>
    <message>
        <source>Close Receive File dialog when file transfer completes</source>
        <translation>Empfangsfenster nach Abschluss der Übertragung schließen</translation>
    </message>
    <message>
        <source>Allow sending files from the file manager</source>
        <translation>Senden von Dateien aus der Dateiverwaltung erlauben</translation>
    </message>
    <message>
        <source>Keep the last save path as default path</source>
        <translation>Zuletzt gewählten Speicherort als Standard verwenden</translation>
    </message>
    <message>
        <source>Save received files in this folder</source>
        <translation>Empfangene Dateien in diesem Ordner speichern</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Antivirus settings</source>
        <translation>Virenschutz-Einstellungen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>ProcessingFilesDialog</name>
    <message>
        <source>Preparing files for send</source>
        <translation>Dateien werden zum Senden vorbereitet</translation>
    </message>
    <message>
        <source>Processing files...</source>
        <translation>Dateien werden verarbeitet...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Empty directories can not be sent!</source>
        <translation>Leere Ordner können nicht gesendet werden!</translation>
    </message>
    <message>
        <source>Links inside the chosen folders are not sent. Skipped:
%1</source>
        <translation>Verknüpfungen in den gewählten Ordnern werden nicht gesendet. Übersprungen:
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open the file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open the directory</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>%1 has received your [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>%1 hat Ihre [b]%2[/b] Dateien empfangen (%3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has sent you [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>%1 hat Ihnen [b]%2[/b] Dateien gesendet (%3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has received your file (%2):[br]%3[br]%4</source>
        <translation>%1 hat Ihre Datei empfangen (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 has sent you a file (%2):[br]%3[br]%4</source>
        <translation>%1 hat Ihnen eine Datei gesendet (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 rejected the file transfer</source>
        <translation>%1 hat die Dateiübertragung abgelehnt</translation>
    </message>
    <message>
        <source>You rejected the file transfer</source>
        <translation>Sie haben die Dateiübertragung abgelehnt</translation>
    </message>
    <message>
        <source>%1 canceled the transfer</source>
        <translation>%1 hat die Übertragung abgebrochen</translation>
    </message>
    <message>
        <source>You canceled the transfer</source>
        <translation>Sie haben die Übertragung abgebrochen</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Dateiübertragung</translation>
    </message>
    <message>
        <source>%1 does not have the %2 plugin</source>
        <translation>%1 hat das Plugin %2 nicht</translation>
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
        <translation>Abwesend</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Beschäftigt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save the files to default folder</source>
        <translation>Dateien im Standardordner speichern</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save the files to a custom folder</source>
        <translation>Dateien in einem anderen Ordner speichern</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Reject the file transfer</source>
        <translation>Dateiübertragung ablehnen</translation>
    </message>
    <message>
        <source>These files or folders do not exist and are not sent:</source>
        <translation>Diese Dateien oder Ordner existieren nicht und werden nicht gesendet:</translation>
    </message>
</context>
<context>
    <name>RequestDialog</name>
    <message>
        <source>File transfer request</source>
        <translation>Anfrage zur Dateiübertragung</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Speichern in:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Wants to send you the following file:</source>
        <translation>Möchte Ihnen folgende Datei senden:</translation>
    </message>
    <message>
        <source>Wants to send you the following files:</source>
        <translation>Möchte Ihnen folgende Dateien senden:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Gesamtgröße:</translation>
    </message>
    <message>
        <source>More files pending...</source>
        <translation>Weitere Dateien folgen...</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>Diese Datei ist bereits vorhanden. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Some files already exists. Do you want to replace them?</source>
        <translation>Einige Dateien sind bereits vorhanden. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Files cannot be saved in %1. Please choose another folder.</source>
        <translation>In %1 können keine Dateien gespeichert werden. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Already there from an interrupted transfer: %1 of %2</source>
        <translation>Bereits von einer unterbrochenen Übertragung vorhanden: %1 von %2</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Dateiübertragung</translation>
    </message>
    <message>
        <source>%1 transfer</source>
        <translation>%1 Übertragung</translation>
    </message>
    <message>
        <source>%1 transfers</source>
        <translation>%1 Übertragungen</translation>
    </message>
    <message>
        <source>Cancel ALL file transfers?</source>
        <translation>ALLE Dateiübertragungen abbrechen?</translation>
    </message>
</context>
<context>
    <name>TransferFrame</name>
    <message>
        <source>Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Restzeit:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Gesamtgröße:</translation>
    </message>
    <message>
        <source>Received size:</source>
        <translation>Empfangen:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>WARNING: Virus detected</source>
        <translation>WARNUNG: Virus gefunden</translation>
    </message>
    <message>
        <source>Close when transfer completes</source>
        <translation>Nach Abschluss schließen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>left</source>
        <translation>verbleibend</translation>
    </message>
    <message>
        <source>Waiting to accept</source>
        <translation>Warten auf Annahme</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>Von Ihnen angehalten</translation>
    </message>
    <message>
        <source>Paused by partner</source>
        <translation>Vom Partner angehalten</translation>
    </message>
    <message>
        <source>Some files paused</source>
        <translation>Einige Dateien angehalten</translation>
    </message>
    <message>
        <source>Some files paused by partner</source>
        <translation>Einige Dateien vom Partner angehalten</translation>
    </message>
    <message>
        <source>Some files paused by you</source>
        <translation>Einige Dateien von Ihnen angehalten</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Sending files canceled</source>
        <translation>Senden abgebrochen</translation>
    </message>
    <message>
        <source>Receiving files canceled</source>
        <translation>Empfangen abgebrochen</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Unterbrochen</translation>
    </message>
    <message>
        <source>Sending files aborted</source>
        <translation>Senden unterbrochen</translation>
    </message>
    <message>
        <source>Receiving files aborted</source>
        <translation>Empfangen unterbrochen</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Partner has gone offline</source>
        <translation>Der Partner ist jetzt offline</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Completed with errors</source>
        <translation>Mit Fehlern abgeschlossen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Sending files completed</source>
        <translation>Senden abgeschlossen</translation>
    </message>
    <message>
        <source>Scanning for viruses...</source>
        <translation>Virenprüfung läuft...</translation>
    </message>
    <message>
        <source>Receiving files completed</source>
        <translation>Empfangen abgeschlossen</translation>
    </message>
    <message>
        <source>Viruses had been detected</source>
        <translation>Viren gefunden</translation>
    </message>
    <message>
        <source>Virus scan completed</source>
        <translation>Virenprüfung abgeschlossen</translation>
    </message>
    <message>
        <source>Sending files to %1</source>
        <translation>Senden an %1</translation>
    </message>
    <message>
        <source>Receiving files from %1</source>
        <translation>Empfangen von %1</translation>
    </message>
    <message>
        <source>Not end-to-end encrypted</source>
        <translation>Nicht Ende-zu-Ende-verschlüsselt</translation>
    </message>
    <message>
        <source>End-to-end encrypted to the certificate %1</source>
        <translation>Ende-zu-Ende-verschlüsselt für das Zertifikat %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Cancel this file transfer?</source>
        <translation>Diese Dateiübertragung abbrechen?</translation>
    </message>
    <message>
        <source>Virus scan failed</source>
        <translation>Virenprüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>This item cannot be sent: its name contains &quot;\&quot; or it is no ordinary file or folder</source>
        <translation>Dieses Element kann nicht gesendet werden: Sein Name enthält „\“ oder es ist keine gewöhnliche Datei und kein Ordner</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Erneut senden</translation>
    </message>
    <message>
        <source>Verified: the content matches the sender&apos;s byte for byte</source>
        <translation>Geprüft: Der Inhalt stimmt Byte für Byte mit dem des Absenders überein</translation>
    </message>
    <message>
        <source>The content that arrived did not match the content sent; the file was not kept</source>
        <translation>Der angekommene Inhalt stimmte nicht mit dem gesendeten überein; die Datei wurde nicht behalten</translation>
    </message>
</context>
</TS>

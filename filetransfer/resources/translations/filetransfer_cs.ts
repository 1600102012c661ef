<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AntivirusSettings</name>
    <message>
        <source>Antivirus Settings</source>
        <translation>Nastavení antiviru</translation>
    </message>
    <message>
        <source>Automatically scan received files</source>
        <translation>Automaticky kontrolovat přijaté soubory</translation>
    </message>
    <message>
        <source>Use installed antivirus product</source>
        <translation>Použít nainstalovaný antivirový program</translation>
    </message>
    <message>
        <source>Use custom tools</source>
        <translation>Použít vlastní nástroj</translation>
    </message>
    <message>
        <source>Executable path</source>
        <translation>Cesta ke spustitelnému souboru</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procházet</translation>
    </message>
    <message>
        <source>Command arguments</source>
        <translation>Argumenty příkazu</translation>
    </message>
    <message>
        <source>Use $path for target path</source>
        <translation>Místo cesty ke kontrolovanému objektu uveďte $path</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>No antivirus software detected</source>
        <translation>Nebyl nalezen žádný antivirový program</translation>
    </message>
    <message>
        <source>Select executable</source>
        <translation>Výběr spustitelného souboru</translation>
    </message>
    <message>
        <source>%1 was found, but it has no signature database: nothing is scanned. Run &quot;freshclam&quot; as administrator to get one</source>
        <translation>Byl nalezen %1, ale nemá databázi signatur: nic se nekontroluje. Databázi získáte spuštěním „freshclam“ jako správce</translation>
    </message>
</context>
<context>
    <name>FTSession</name>
    <message>
        <source>Wants to send you files</source>
        <translation>Chce vám poslat soubory</translation>
    </message>
    <message>
        <source>%1 accepted your file transfer request</source>
        <translation>%1 přijal(a) vaši žádost o přenos souborů</translation>
    </message>
    <message>
        <source>Your File transfer version is %1 but the version of your partner is %2.
These versions are incompatible.</source>
        <translation>Vaše verze přenosu souborů je %1, ale verze druhé strany je %2.
Tyto verze nejsou kompatibilní.</translation>
    </message>
    <message>
        <source>Connection with %1 cannot be established</source>
        <translation>Spojení s uživatelem %1 nelze navázat</translation>
    </message>
    <message>
        <source>Communication error occurred with %1.</source>
        <translation>Při komunikaci s uživatelem %1 došlo k chybě.</translation>
    </message>
    <message>
        <source>A file transfer with %1 has been established</source>
        <translation>Přenos souborů s uživatelem %1 byl navázán</translation>
    </message>
    <message>
        <source>%1 has gone offline</source>
        <translation>%1 je nyní offline</translation>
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
        <translation>B</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>kB</translation>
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
        <translation>Výběr souborů</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Výběr složky</translation>
    </message>
</context>
<context>
    <name>FileDirFrame</name>
    <message>
        <source>Send files or folder</source>
        <translation>Odeslat soubory nebo složku</translation>
    </message>
    <message>
        <source>Please select</source>
        <translation>Vyberte</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Odeslat soubory</translation>
    </message>
    <message>
        <source>Send folder</source>
        <translation>Odeslat složku</translation>
    </message>
</context>
<context>
    <name>FileDirMultipleDialog</name>
    <message>
        <source>Send files or folder</source>
        <translation>Odeslat soubory nebo složku</translation>
    </message>
    <message>
        <source>Target users</source>
        <translation>Příjemci</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
</context>
<context>
    <name>FileDirSingleDialog</name>
    <message>
        <source>Open file manager</source>
        <translation>Otevřít správce souborů</translation>
    </message>
    <message>
        <source>Send files or folder to %1</source>
        <translation>Odeslat soubory nebo složku uživateli %1</translation>
    </message>
</context>
<context>
    <name>FileTransferPlugin</name>
    <message>
        <source>File Transfer</source>
        <translation>Přenos souborů</translation>
    </message>
    <message>
        <source>Send Files</source>
        <translation>Odeslat soubory</translation>
    </message>
    <message>
        <source>File Transfer Plugin</source>
        <translation>Zásuvný modul pro přenos souborů</translation>
    </message>
    <message>
        <source>This plugin is disabled. Contact your administrator for more details.</source>
        <translation>Tento zásuvný modul je vypnutý. Další informace vám poskytne správce.</translation>
    </message>
</context>
<context>
    <name>FileTransferSettingsClass</name>
    <message>
        <source>File Transfer Settings</source>
        <translation>Nastavení přenosu souborů</translation>
    </message>
    <message>
        <source>Close Send File dialog when file transfer completes</source>
        <translation>Po dokončení přenosu zavřít okno odesílání souborů</translation>
    </message>
    <message>
        <source>Close Receive File dialog when file transfer completes</source>
        <translation>Po dokončení přenosu zavřít okno příjmu souborů</translation>
    </message>
    <message>
        <source>Allow sending files from the file manager</source>
        <translation>Povolit odesílání souborů ze správce souborů</translation>
    </message>
    <message>
        <source>Keep the last save path as default path</source>
        <translation>Používat poslední složku pro ukládání jako výchozí</translation>
    </message>
    <message>
        <source>Save received files in this folder</source>
        <translation>Ukládat přijaté soubory do této složky</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procházet</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Antivirus settings</source>
        <translation>Nastavení antiviru</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Výběr složky</translation>
    </message>
</context>
<context>
    <name>ProcessingFilesDialog</name>
    <message>
        <source>Preparing files for send</source>
        <translation>Příprava souborů k odeslání</translation>
    </message>
    <message>
        <source>Processing files...</source>
        <translation>Zpracování souborů...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Přenos souborů</translation>
    </message>
    <message>
        <source>Empty directories can not be sent!</source>
        <translation>Prázdné složky nelze odeslat!</translation>
    </message>
    <message>
        <source>Links inside the chosen folders are not sent. Skipped:
%1</source>
        <translation>Odkazy uvnitř vybraných složek se neodesílají. Přeskočeno:
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open the file</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>Open the directory</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>%1 has received your [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>%1 přijal(a) vaše soubory (počet: [b]%2[/b], %3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has sent you [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>%1 vám poslal(a) soubory (počet: [b]%2[/b], %3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has received your file (%2):[br]%3[br]%4</source>
        <translation>%1 přijal(a) váš soubor (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 has sent you a file (%2):[br]%3[br]%4</source>
        <translation>%1 vám poslal(a) soubor (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 rejected the file transfer</source>
        <translation>%1 odmítl(a) přenos souborů</translation>
    </message>
    <message>
        <source>You rejected the file transfer</source>
        <translation>Odmítli jste přenos souborů</translation>
    </message>
    <message>
        <source>%1 canceled the transfer</source>
        <translation>%1 zrušil(a) přenos</translation>
    </message>
    <message>
        <source>You canceled the transfer</source>
        <translation>Zrušili jste přenos</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Přenos souborů</translation>
    </message>
    <message>
        <source>%1 does not have the %2 plugin</source>
        <translation>Uživatel %1 nemá zásuvný modul „%2“</translation>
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
        <translation>Nepřítomen</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Zaneprázdněn</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save the files to default folder</source>
        <translation>Uložit soubory do výchozí složky</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Save the files to a custom folder</source>
        <translation>Uložit soubory do jiné složky</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odmítnout</translation>
    </message>
    <message>
        <source>Reject the file transfer</source>
        <translation>Odmítnout přenos souborů</translation>
    </message>
    <message>
        <source>These files or folders do not exist and are not sent:</source>
        <translation>Tyto soubory nebo složky neexistují a nebudou odeslány:</translation>
    </message>
</context>
<context>
    <name>RequestDialog</name>
    <message>
        <source>File transfer request</source>
        <translation>Žádost o přenos souborů</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Soubory</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Uložit do:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odmítnout</translation>
    </message>
    <message>
        <source>Wants to send you the following file:</source>
        <translation>Chce vám poslat tento soubor:</translation>
    </message>
    <message>
        <source>Wants to send you the following files:</source>
        <translation>Chce vám poslat tyto soubory:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Celková velikost:</translation>
    </message>
    <message>
        <source>More files pending...</source>
        <translation>Další soubory čekají...</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Výběr složky</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Uložení souboru</translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>Tento soubor již existuje. Chcete jej nahradit?</translation>
    </message>
    <message>
        <source>Some files already exists. Do you want to replace them?</source>
        <translation>Některé soubory již existují. Chcete je nahradit?</translation>
    </message>
    <message>
        <source>Files cannot be saved in %1. Please choose another folder.</source>
        <translation>Do %1 nelze ukládat soubory. Zvolte prosím jinou složku.</translation>
    </message>
    <message>
        <source>Already there from an interrupted transfer: %1 of %2</source>
        <translation>Již přijato z přerušeného přenosu: %1 z %2</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Přenos souborů</translation>
    </message>
    <message>
        <source>%1 transfer</source>
        <translation>%1 přenos</translation>
    </message>
    <message>
        <source>%1 transfers</source>
        <translation>Počet přenosů: %1</translation>
    </message>
    <message>
        <source>Cancel ALL file transfers?</source>
        <translation>Zrušit VŠECHNY přenosy souborů?</translation>
    </message>
</context>
<context>
    <name>TransferFrame</name>
    <message>
        <source>Speed:</source>
        <translation>Rychlost:</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Zbývající čas:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Celková velikost:</translation>
    </message>
    <message>
        <source>Received size:</source>
        <translation>Přijato:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Podrobnosti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>WARNING: Virus detected</source>
        <translation>UPOZORNĚNÍ: Byl nalezen virus</translation>
    </message>
    <message>
        <source>Close when transfer completes</source>
        <translation>Po dokončení přenosu zavřít</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Průběh</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>left</source>
        <translation>zbývá</translation>
    </message>
    <message>
        <source>Waiting to accept</source>
        <translation>Čeká se na přijetí</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Připojování...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pozastaveno</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>Pozastaveno vámi</translation>
    </message>
    <message>
        <source>Paused by partner</source>
        <translation>Pozastaveno druhou stranou</translation>
    </message>
    <message>
        <source>Some files paused</source>
        <translation>Některé soubory jsou pozastaveny</translation>
    </message>
    <message>
        <source>Some files paused by partner</source>
        <translation>Některé soubory pozastavila druhá strana</translation>
    </message>
    <message>
        <source>Some files paused by you</source>
        <translation>Některé soubory jste pozastavili</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Odmítnuto</translation>
    </message>
    <message>
        <source>Sending files canceled</source>
        <translation>Odesílání souborů bylo zrušeno</translation>
    </message>
    <message>
        <source>Receiving files canceled</source>
        <translation>Příjem souborů byl zrušen</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Přerušeno</translation>
    </message>
    <message>
        <source>Sending files aborted</source>
        <translation>Odesílání souborů bylo přerušeno</translation>
    </message>
    <message>
        <source>Receiving files aborted</source>
        <translation>Příjem souborů byl přerušen</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Partner has gone offline</source>
        <translation>Druhá strana je offline</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Completed with errors</source>
        <translation>Dokončeno s chybami</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Dokončeno</translation>
    </message>
    <message>
        <source>Sending files completed</source>
        <translation>Odesílání souborů bylo dokončeno</translation>
    </message>
    <message>
        <source>Scanning for viruses...</source>
        <translation>Probíhá kontrola virů...</translation>
    </message>
    <message>
        <source>Receiving files completed</source>
        <translation>Příjem souborů byl dokončen</translation>
    </message>
    <message>
        <source>Viruses had been detected</source>
        <translation>Byly nalezeny viry</translation>
    </message>
    <message>
        <source>Virus scan completed</source>
        <translation>Kontrola virů byla dokončena</translation>
    </message>
    <message>
        <source>Sending files to %1</source>
        <translation>Odesílání souborů uživateli %1</translation>
    </message>
    <message>
        <source>Receiving files from %1</source>
        <translation>Příjem souborů od uživatele %1</translation>
    </message>
    <message>
        <source>Not end-to-end encrypted</source>
        <translation>Není šifrováno end-to-end</translation>
    </message>
    <message>
        <source>End-to-end encrypted to the certificate %1</source>
        <translation>Šifrováno end-to-end pro certifikát %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Zobrazit ve složce</translation>
    </message>
    <message>
        <source>Cancel this file transfer?</source>
        <translation>Zrušit tento přenos souborů?</translation>
    </message>
    <message>
        <source>Virus scan failed</source>
        <translation>Kontrola virů selhala</translation>
    </message>
    <message>
        <source>This item cannot be sent: its name contains &quot;\&quot; or it is no ordinary file or folder</source>
        <translation>Tuto položku nelze odeslat: její název obsahuje „\“ nebo to není běžný soubor ani složka</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Odeslat znovu</translation>
    </message>
    <message>
        <source>Verified: the content matches the sender&apos;s byte for byte</source>
        <translation>Ověřeno: obsah se bajt po bajtu shoduje s obsahem odesílatele</translation>
    </message>
    <message>
        <source>The content that arrived did not match the content sent; the file was not kept</source>
        <translation>Přijatý obsah se neshodoval s odeslaným; soubor nebyl ponechán</translation>
    </message>
</context>
</TS>

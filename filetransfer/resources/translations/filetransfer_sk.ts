<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>AntivirusSettings</name>
    <message>
        <source>Antivirus Settings</source>
        <translation>Nastavenia antivírusu</translation>
    </message>
    <message>
        <source>Automatically scan received files</source>
        <translation>Automaticky kontrolovať prijaté súbory</translation>
    </message>
    <message>
        <source>Use installed antivirus product</source>
        <translation>Použiť nainštalovaný antivírusový program</translation>
    </message>
    <message>
        <source>Use custom tools</source>
        <translation>Použiť vlastný nástroj</translation>
    </message>
    <message>
        <source>Executable path</source>
        <translation>Cesta k programu</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Prehľadávať</translation>
    </message>
    <message>
        <source>Command arguments</source>
        <translation>Argumenty príkazu</translation>
    </message>
    <message>
        <source>Use $path for target path</source>
        <translation>Cestu k súboru zadajte ako $path</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>No antivirus software detected</source>
        <translation>Nenašiel sa žiadny antivírusový program</translation>
    </message>
    <message>
        <source>Select executable</source>
        <translation>Vyberte program</translation>
    </message>
    <message>
        <source>%1 was found, but it has no signature database: nothing is scanned. Run &quot;freshclam&quot; as administrator to get one</source>
        <translation>Našiel sa %1, ale nemá databázu signatúr: nič sa nekontroluje. Databázu získate spustením „freshclam“ ako správca</translation>
    </message>
</context>
<context>
    <name>FTSession</name>
    <message>
        <source>Wants to send you files</source>
        <translation>Chce vám poslať súbory</translation>
    </message>
    <message>
        <source>%1 accepted your file transfer request</source>
        <translation>Používateľ %1 prijal vašu žiadosť o prenos súborov</translation>
    </message>
    <message>
        <source>Your File transfer version is %1 but the version of your partner is %2.
These versions are incompatible.</source>
        <translation>Máte prenos súborov vo verzii %1, ale váš partner má verziu %2.
Tieto verzie nie sú kompatibilné.</translation>
    </message>
    <message>
        <source>Connection with %1 cannot be established</source>
        <translation>Nedá sa nadviazať spojenie s používateľom %1</translation>
    </message>
    <message>
        <source>Communication error occurred with %1.</source>
        <translation>Pri komunikácii s používateľom %1 sa vyskytla chyba.</translation>
    </message>
    <message>
        <source>A file transfer with %1 has been established</source>
        <translation>Prenos súborov s používateľom %1 sa začal</translation>
    </message>
    <message>
        <source>%1 has gone offline</source>
        <translation>Používateľ %1 je teraz offline</translation>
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
        <translation>Vyberte súbory</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Vyberte priečinok</translation>
    </message>
</context>
<context>
    <name>FileDirFrame</name>
    <message>
        <source>Send files or folder</source>
        <translation>Odoslať súbory alebo priečinok</translation>
    </message>
    <message>
        <source>Please select</source>
        <translation>Vyberte</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Odoslať súbory</translation>
    </message>
    <message>
        <source>Send folder</source>
        <translation>Odoslať priečinok</translation>
    </message>
</context>
<context>
    <name>FileDirMultipleDialog</name>
    <message>
        <source>Send files or folder</source>
        <translation>Odoslať súbory alebo priečinok</translation>
    </message>
    <message>
        <source>Target users</source>
        <translation>Príjemcovia</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Meno používateľa</translation>
    </message>
</context>
<context>
    <name>FileDirSingleDialog</name>
    <message>
        <source>Open file manager</source>
        <translation>Otvoriť správcu súborov</translation>
    </message>
    <message>
        <source>Send files or folder to %1</source>
        <translation>Odoslať súbory alebo priečinok používateľovi %1</translation>
    </message>
</context>
<context>
    <name>FileTransferPlugin</name>
    <message>
        <source>File Transfer</source>
        <translation>Prenos súborov</translation>
    </message>
    <message>
        <source>Send Files</source>
        <translation>Odoslať súbory</translation>
    </message>
    <message>
        <source>File Transfer Plugin</source>
        <translation>Doplnok na prenos súborov</translation>
    </message>
    <message>
        <source>This plugin is disabled. Contact your administrator for more details.</source>
        <translation>Tento doplnok je vypnutý. Podrobnosti vám poskytne správca.</translation>
    </message>
</context>
<context>
    <name>FileTransferSettingsClass</name>
    <message>
        <source>File Transfer Settings</source>
        <translation>Nastavenia prenosu súborov</translation>
    </message>
    <message>
        <source>Close Send File dialog when file transfer completes</source>
        <translation>Po dokončení prenosu zavrieť okno odosielania</translation>
    </message>
    <message>
        <source>Close Receive File dialog when file transfer completes</source>
        <translation>Po dokončení prenosu zavrieť okno prijímania</translation>
    </message>
    <message>
        <source>Allow sending files from the file manager</source>
        <translation>Povoliť odosielanie súborov zo správcu súborov</translation>
    </message>
    <message>
        <source>Keep the last save path as default path</source>
        <translation>Naposledy použitý priečinok nastaviť ako predvolený</translation>
    </message>
    <message>
        <source>Save received files in this folder</source>
        <translation>Prijaté súbory ukladať do tohto priečinka</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Prehľadávať</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Antivirus settings</source>
        <translation>Nastavenia antivírusu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Vyberte priečinok</translation>
    </message>
</context>
<context>
    <name>ProcessingFilesDialog</name>
    <message>
        <source>Preparing files for send</source>
        <translation>Príprava súborov na odoslanie</translation>
    </message>
    <message>
        <source>Processing files...</source>
        <translation>Spracúvajú sa súbory...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Prenos súborov</translation>
    </message>
    <message>
        <source>Empty directories can not be sent!</source>
        <translation>Prázdne priečinky sa nedajú odoslať!</translation>
    </message>
    <message>
        <source>Links inside the chosen folders are not sent. Skipped:
%1</source>
        <translation>Odkazy vo vybraných priečinkoch sa neodosielajú. Preskočené:
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open the file</source>
        <translation>Otvoriť súbor</translation>
    </message>
    <message>
        <source>Open the directory</source>
        <translation>Otvoriť priečinok</translation>
    </message>
    <message>
        <source>%1 has received your [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>Používateľ %1 prijal vaše súbory (počet: [b]%2[/b], %3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has sent you [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>Používateľ %1 vám poslal súbory (počet: [b]%2[/b], %3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has received your file (%2):[br]%3[br]%4</source>
        <translation>Používateľ %1 prijal váš súbor (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 has sent you a file (%2):[br]%3[br]%4</source>
        <translation>Používateľ %1 vám poslal súbor (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 rejected the file transfer</source>
        <translation>Používateľ %1 odmietol prenos súborov</translation>
    </message>
    <message>
        <source>You rejected the file transfer</source>
        <translation>Prenos súborov ste odmietli</translation>
    </message>
    <message>
        <source>%1 canceled the transfer</source>
        <translation>Používateľ %1 zrušil prenos</translation>
    </message>
    <message>
        <source>You canceled the transfer</source>
        <translation>Prenos ste zrušili</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Prenos súborov</translation>
    </message>
    <message>
        <source>%1 does not have the %2 plugin</source>
        <translation>Používateľ %1 nemá doplnok %2</translation>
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
        <translation>Neprítomný</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Zaneprázdnený</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Save the files to default folder</source>
        <translation>Uložiť súbory do predvoleného priečinka</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložiť ako</translation>
    </message>
    <message>
        <source>Save the files to a custom folder</source>
        <translation>Uložiť súbory do iného priečinka</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odmietnuť</translation>
    </message>
    <message>
        <source>Reject the file transfer</source>
        <translation>Odmietnuť prenos súborov</translation>
    </message>
    <message>
        <source>These files or folders do not exist and are not sent:</source>
        <translation>Tieto súbory alebo priečinky neexistujú a nebudú odoslané:</translation>
    </message>
</context>
<context>
    <name>RequestDialog</name>
    <message>
        <source>File transfer request</source>
        <translation>Žiadosť o prenos súborov</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Súbory</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veľkosť</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Uložiť do:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložiť ako</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odmietnuť</translation>
    </message>
    <message>
        <source>Wants to send you the following file:</source>
        <translation>Chce vám poslať tento súbor:</translation>
    </message>
    <message>
        <source>Wants to send you the following files:</source>
        <translation>Chce vám poslať tieto súbory:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Celková veľkosť:</translation>
    </message>
    <message>
        <source>More files pending...</source>
        <translation>Ďalšie súbory...</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Vyberte priečinok</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Uložiť súbor</translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>Tento súbor už existuje. Chcete ho nahradiť?</translation>
    </message>
    <message>
        <source>Some files already exists. Do you want to replace them?</source>
        <translation>Niektoré súbory už existujú. Chcete ich nahradiť?</translation>
    </message>
    <message>
        <source>Files cannot be saved in %1. Please choose another folder.</source>
        <translation>Do %1 nemožno ukladať súbory. Vyberte iný priečinok.</translation>
    </message>
    <message>
        <source>Already there from an interrupted transfer: %1 of %2</source>
        <translation>Už prijaté z prerušeného prenosu: %1 z %2</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Prenos súborov</translation>
    </message>
    <message>
        <source>%1 transfer</source>
        <translation>%1 prenos</translation>
    </message>
    <message>
        <source>%1 transfers</source>
        <translation>Počet prenosov: %1</translation>
    </message>
    <message>
        <source>Cancel ALL file transfers?</source>
        <translation>Zrušiť VŠETKY prenosy súborov?</translation>
    </message>
</context>
<context>
    <name>TransferFrame</name>
    <message>
        <source>Speed:</source>
        <translation>Rýchlosť:</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Zostáva:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Celková veľkosť:</translation>
    </message>
    <message>
        <source>Received size:</source>
        <translation>Prijaté:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Podrobnosti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>WARNING: Virus detected</source>
        <translation>UPOZORNENIE: zistil sa vírus</translation>
    </message>
    <message>
        <source>Close when transfer completes</source>
        <translation>Po dokončení prenosu zavrieť</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veľkosť</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>left</source>
        <translation>zostáva</translation>
    </message>
    <message>
        <source>Waiting to accept</source>
        <translation>Čaká sa na prijatie</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Pripája sa...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pozastavený</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>Pozastavili ste</translation>
    </message>
    <message>
        <source>Paused by partner</source>
        <translation>Pozastavil partner</translation>
    </message>
    <message>
        <source>Some files paused</source>
        <translation>Niektoré súbory sú pozastavené</translation>
    </message>
    <message>
        <source>Some files paused by partner</source>
        <translation>Niektoré súbory pozastavil partner</translation>
    </message>
    <message>
        <source>Some files paused by you</source>
        <translation>Niektoré súbory ste pozastavili</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Odmietnutý</translation>
    </message>
    <message>
        <source>Sending files canceled</source>
        <translation>Odosielanie súborov bolo zrušené</translation>
    </message>
    <message>
        <source>Receiving files canceled</source>
        <translation>Prijímanie súborov bolo zrušené</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Prerušený</translation>
    </message>
    <message>
        <source>Sending files aborted</source>
        <translation>Odosielanie súborov bolo prerušené</translation>
    </message>
    <message>
        <source>Receiving files aborted</source>
        <translation>Prijímanie súborov bolo prerušené</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Partner has gone offline</source>
        <translation>Partner je teraz offline</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Completed with errors</source>
        <translation>Dokončený s chybami</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Dokončený</translation>
    </message>
    <message>
        <source>Sending files completed</source>
        <translation>Odosielanie súborov je dokončené</translation>
    </message>
    <message>
        <source>Scanning for viruses...</source>
        <translation>Kontrola vírusov...</translation>
    </message>
    <message>
        <source>Receiving files completed</source>
        <translation>Prijímanie súborov je dokončené</translation>
    </message>
    <message>
        <source>Viruses had been detected</source>
        <translation>Zistili sa vírusy</translation>
    </message>
    <message>
        <source>Virus scan completed</source>
        <translation>Kontrola vírusov je dokončená</translation>
    </message>
    <message>
        <source>Sending files to %1</source>
        <translation>Odosielanie súborov používateľovi %1</translation>
    </message>
    <message>
        <source>Receiving files from %1</source>
        <translation>Prijímanie súborov od používateľa %1</translation>
    </message>
    <message>
        <source>Not end-to-end encrypted</source>
        <translation>Nie je šifrované end-to-end</translation>
    </message>
    <message>
        <source>End-to-end encrypted to the certificate %1</source>
        <translation>Šifrované end-to-end pre certifikát %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Zobraziť v priečinku</translation>
    </message>
    <message>
        <source>Cancel this file transfer?</source>
        <translation>Zrušiť tento prenos súborov?</translation>
    </message>
    <message>
        <source>Virus scan failed</source>
        <translation>Kontrola vírusov zlyhala</translation>
    </message>
    <message>
        <source>This item cannot be sent: its name contains &quot;\&quot; or it is no ordinary file or folder</source>
        <translation>Túto položku nemožno odoslať: jej názov obsahuje „\“ alebo to nie je bežný súbor ani priečinok</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Odoslať znova</translation>
    </message>
    <message>
        <source>Verified: the content matches the sender&apos;s byte for byte</source>
        <translation>Overené: obsah sa bajt po bajte zhoduje s obsahom odosielateľa</translation>
    </message>
    <message>
        <source>The content that arrived did not match the content sent; the file was not kept</source>
        <translation>Prijatý obsah sa nezhodoval s odoslaným; súbor nebol ponechaný</translation>
    </message>
</context>
</TS>

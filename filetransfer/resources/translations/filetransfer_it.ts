<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AntivirusSettings</name>
    <message>
        <source>Antivirus Settings</source>
        <translation>Impostazioni antivirus</translation>
    </message>
    <message>
        <source>Automatically scan received files</source>
        <translation>Analizza automaticamente i file ricevuti</translation>
    </message>
    <message>
        <source>Use installed antivirus product</source>
        <translation>Usa l&apos;antivirus installato</translation>
    </message>
    <message>
        <source>Use custom tools</source>
        <translation>Usa uno strumento personalizzato</translation>
    </message>
    <message>
        <source>Executable path</source>
        <translation>Percorso dell&apos;eseguibile</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Command arguments</source>
        <translation>Argomenti del comando</translation>
    </message>
    <message>
        <source>Use $path for target path</source>
        <translation>$path indica il percorso di destinazione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>No antivirus software detected</source>
        <translation>Nessun antivirus rilevato</translation>
    </message>
    <message>
        <source>Select executable</source>
        <translation>Seleziona eseguibile</translation>
    </message>
    <message>
        <source>%1 was found, but it has no signature database: nothing is scanned. Run &quot;freshclam&quot; as administrator to get one</source>
        <translation>%1 è stato trovato, ma non ha un database delle firme: non viene analizzato nulla. Eseguire &quot;freshclam&quot; come amministratore per ottenerne uno</translation>
    </message>
</context>
<context>
    <name>FTSession</name>
    <message>
        <source>Wants to send you files</source>
        <translation>Vuole inviarti dei file</translation>
    </message>
    <message>
        <source>%1 accepted your file transfer request</source>
        <translation>%1 ha accettato il tuo trasferimento di file</translation>
    </message>
    <message>
        <source>Your File transfer version is %1 but the version of your partner is %2.
These versions are incompatible.</source>
        <translation>La tua versione del trasferimento file è %1, quella del tuo contatto è %2.
Le due versioni non sono compatibili.</translation>
    </message>
    <message>
        <source>Connection with %1 cannot be established</source>
        <translation>Impossibile stabilire la connessione con %1</translation>
    </message>
    <message>
        <source>Communication error occurred with %1.</source>
        <translation>Errore di comunicazione con %1.</translation>
    </message>
    <message>
        <source>A file transfer with %1 has been established</source>
        <translation>Trasferimento di file con %1 avviato</translation>
    </message>
    <message>
        <source>%1 has gone offline</source>
        <translation>%1 è andato offline</translation>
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
        <translation>byte</translation>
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
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Seleziona cartella</translation>
    </message>
</context>
<context>
    <name>FileDirFrame</name>
    <message>
        <source>Send files or folder</source>
        <translation>Invia file o cartella</translation>
    </message>
    <message>
        <source>Please select</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Invia file</translation>
    </message>
    <message>
        <source>Send folder</source>
        <translation>Invia cartella</translation>
    </message>
</context>
<context>
    <name>FileDirMultipleDialog</name>
    <message>
        <source>Send files or folder</source>
        <translation>Invia file o cartella</translation>
    </message>
    <message>
        <source>Target users</source>
        <translation>Destinatari</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
</context>
<context>
    <name>FileDirSingleDialog</name>
    <message>
        <source>Open file manager</source>
        <translation>Apri il gestore file</translation>
    </message>
    <message>
        <source>Send files or folder to %1</source>
        <translation>Invia file o cartella a %1</translation>
    </message>
</context>
<context>
    <name>FileTransferPlugin</name>
    <message>
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Send Files</source>
        <translation>Invia file</translation>
    </message>
    <message>
        <source>File Transfer Plugin</source>
        <translation>Plugin di trasferimento file</translation>
    </message>
    <message>
        <source>This plugin is disabled. Contact your administrator for more details.</source>
        <translation>Questo plugin è disattivato. Per maggiori informazioni rivolgiti all&apos;amministratore.</translation>
    </message>
</context>
<context>
    <name>FileTransferSettingsClass</name>
    <message>
        <source>File Transfer Settings</source>
        <translation>Impostazioni trasferimento file</translation>
    </message>
    <message>
        <source>Close Send File dialog when file transfer completes</source>
        <translation>Chiudi la finestra di invio al termine del trasferimento</translation>
    </message>
    <message>
        <source>Close Receive File dialog when file transfer completes</source>
        <translation>Chiudi la finestra di ricezione al termine del trasferimento</translation>
    </message>
    <message>
        <source>Allow sending files from the file manager</source>
        <translation>Consenti l&apos;invio di file dal file manager</translation>
    </message>
    <message>
        <source>Keep the last save path as default path</source>
        <translation>Usa l&apos;ultima cartella di salvataggio come predefinita</translation>
    </message>
    <message>
        <source>Save received files in this folder</source>
        <translation>Salva i file ricevuti in questa cartella</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Antivirus settings</source>
        <translation>Impostazioni antivirus</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Apri cartella</translation>
    </message>
</context>
<context>
    <name>ProcessingFilesDialog</name>
    <message>
        <source>Preparing files for send</source>
        <translation>Preparazione dei file da inviare</translation>
    </message>
    <message>
        <source>Processing files...</source>
        <translation>Elaborazione dei file...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Empty directories can not be sent!</source>
        <translation>Impossibile inviare cartelle vuote.</translation>
    </message>
    <message>
        <source>Links inside the chosen folders are not sent. Skipped:
%1</source>
        <translation>I collegamenti nelle cartelle scelte non vengono inviati. Saltati:
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open the file</source>
        <translation>Apri il file</translation>
    </message>
    <message>
        <source>Open the directory</source>
        <translation>Apri la cartella</translation>
    </message>
    <message>
        <source>%1 has received your [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>%1 ha ricevuto i tuoi [b]%2[/b] file (%3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has sent you [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>%1 ti ha inviato [b]%2[/b] file (%3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has received your file (%2):[br]%3[br]%4</source>
        <translation>%1 ha ricevuto il tuo file (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 has sent you a file (%2):[br]%3[br]%4</source>
        <translation>%1 ti ha inviato un file (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 rejected the file transfer</source>
        <translation>%1 ha rifiutato il trasferimento di file</translation>
    </message>
    <message>
        <source>You rejected the file transfer</source>
        <translation>Hai rifiutato il trasferimento di file</translation>
    </message>
    <message>
        <source>%1 canceled the transfer</source>
        <translation>%1 ha annullato il trasferimento</translation>
    </message>
    <message>
        <source>You canceled the transfer</source>
        <translation>Hai annullato il trasferimento</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Trasferimento file</translation>
    </message>
    <message>
        <source>%1 does not have the %2 plugin</source>
        <translation>%1 non ha il plugin %2</translation>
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
        <translation>Assente</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupato</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save the files to default folder</source>
        <translation>Salva i file nella cartella predefinita</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Save the files to a custom folder</source>
        <translation>Salva i file in un'altra cartella</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Reject the file transfer</source>
        <translation>Rifiuta il trasferimento di file</translation>
    </message>
    <message>
        <source>These files or folders do not exist and are not sent:</source>
        <translation>Questi file o cartelle non esistono e non vengono inviati:</translation>
    </message>
</context>
<context>
    <name>RequestDialog</name>
    <message>
        <source>File transfer request</source>
        <translation>Richiesta di trasferimento file</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Wants to send you the following file:</source>
        <translation>Vuole inviarti il seguente file:</translation>
    </message>
    <message>
        <source>Wants to send you the following files:</source>
        <translation>Vuole inviarti i seguenti file:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Dimensione totale:</translation>
    </message>
    <message>
        <source>More files pending...</source>
        <translation>Altri file in arrivo...</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>Questo file esiste già. Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>Some files already exists. Do you want to replace them?</source>
        <translation>Alcuni file esistono già. Vuoi sostituirli?</translation>
    </message>
    <message>
        <source>Files cannot be saved in %1. Please choose another folder.</source>
        <translation>Impossibile salvare file in %1. Scegliere un'altra cartella.</translation>
    </message>
    <message>
        <source>Already there from an interrupted transfer: %1 of %2</source>
        <translation>Già presente da un trasferimento interrotto: %1 di %2</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Trasferimento file</translation>
    </message>
    <message>
        <source>%1 transfer</source>
        <translation>%1 trasferimento</translation>
    </message>
    <message>
        <source>%1 transfers</source>
        <translation>%1 trasferimenti</translation>
    </message>
    <message>
        <source>Cancel ALL file transfers?</source>
        <translation>Annullare TUTTI i trasferimenti di file?</translation>
    </message>
</context>
<context>
    <name>TransferFrame</name>
    <message>
        <source>Speed:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Tempo rimanente:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Dimensione totale:</translation>
    </message>
    <message>
        <source>Received size:</source>
        <translation>Ricevuto:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>WARNING: Virus detected</source>
        <translation>ATTENZIONE: virus rilevato</translation>
    </message>
    <message>
        <source>Close when transfer completes</source>
        <translation>Chiudi al termine del trasferimento</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>left</source>
        <translation>rimanenti</translation>
    </message>
    <message>
        <source>Waiting to accept</source>
        <translation>In attesa di accettazione</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione in corso...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>Messo in pausa da te</translation>
    </message>
    <message>
        <source>Paused by partner</source>
        <translation>Messo in pausa dal contatto</translation>
    </message>
    <message>
        <source>Some files paused</source>
        <translation>Alcuni file in pausa</translation>
    </message>
    <message>
        <source>Some files paused by partner</source>
        <translation>Alcuni file messi in pausa dal contatto</translation>
    </message>
    <message>
        <source>Some files paused by you</source>
        <translation>Alcuni file messi in pausa da te</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rifiutato</translation>
    </message>
    <message>
        <source>Sending files canceled</source>
        <translation>Invio annullato</translation>
    </message>
    <message>
        <source>Receiving files canceled</source>
        <translation>Ricezione annullata</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Sending files aborted</source>
        <translation>Invio interrotto</translation>
    </message>
    <message>
        <source>Receiving files aborted</source>
        <translation>Ricezione interrotta</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Partner has gone offline</source>
        <translation>Il contatto è andato offline</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Completed with errors</source>
        <translation>Completato con errori</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Sending files completed</source>
        <translation>Invio completato</translation>
    </message>
    <message>
        <source>Scanning for viruses...</source>
        <translation>Ricerca di virus...</translation>
    </message>
    <message>
        <source>Receiving files completed</source>
        <translation>Ricezione completata</translation>
    </message>
    <message>
        <source>Viruses had been detected</source>
        <translation>Sono stati rilevati virus</translation>
    </message>
    <message>
        <source>Virus scan completed</source>
        <translation>Scansione antivirus completata</translation>
    </message>
    <message>
        <source>Sending files to %1</source>
        <translation>Invio a %1</translation>
    </message>
    <message>
        <source>Receiving files from %1</source>
        <translation>Ricezione da %1</translation>
    </message>
    <message>
        <source>Not end-to-end encrypted</source>
        <translation>Non crittografato end-to-end</translation>
    </message>
    <message>
        <source>End-to-end encrypted to the certificate %1</source>
        <translation>Crittografato end-to-end per il certificato %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Cancel this file transfer?</source>
        <translation>Annullare questo trasferimento di file?</translation>
    </message>
    <message>
        <source>Virus scan failed</source>
        <translation>Scansione antivirus non riuscita</translation>
    </message>
    <message>
        <source>This item cannot be sent: its name contains &quot;\&quot; or it is no ordinary file or folder</source>
        <translation>Questo elemento non può essere inviato: il nome contiene &quot;\&quot; oppure non è un file o una cartella normale</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Invia di nuovo</translation>
    </message>
    <message>
        <source>Verified: the content matches the sender&apos;s byte for byte</source>
        <translation>Verificato: il contenuto corrisponde byte per byte a quello del mittente</translation>
    </message>
    <message>
        <source>The content that arrived did not match the content sent; the file was not kept</source>
        <translation>Il contenuto arrivato non corrispondeva a quello inviato; il file non è stato conservato</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AntivirusSettings</name>
    <message>
        <source>Antivirus Settings</source>
        <translation>Ustawienia antywirusa</translation>
    </message>
    <message>
        <source>Automatically scan received files</source>
        <translation>Automatycznie skanuj odebrane pliki</translation>
    </message>
    <message>
        <source>Use installed antivirus product</source>
        <translation>Użyj zainstalowanego programu antywirusowego</translation>
    </message>
    <message>
        <source>Use custom tools</source>
        <translation>Użyj własnego narzędzia</translation>
    </message>
    <message>
        <source>Executable path</source>
        <translation>Ścieżka programu</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Command arguments</source>
        <translation>Argumenty polecenia</translation>
    </message>
    <message>
        <source>Use $path for target path</source>
        <translation>Ścieżkę pliku wstaw jako $path</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>No antivirus software detected</source>
        <translation>Nie wykryto programu antywirusowego</translation>
    </message>
    <message>
        <source>Select executable</source>
        <translation>Wybierz program</translation>
    </message>
    <message>
        <source>%1 was found, but it has no signature database: nothing is scanned. Run &quot;freshclam&quot; as administrator to get one</source>
        <translation>Znaleziono %1, ale nie ma bazy sygnatur: nic nie jest skanowane. Uruchom „freshclam” jako administrator, aby ją pobrać</translation>
    </message>
</context>
<context>
    <name>FTSession</name>
    <message>
        <source>Wants to send you files</source>
        <translation>Chce wysłać Ci pliki</translation>
    </message>
    <message>
        <source>%1 accepted your file transfer request</source>
        <translation>Użytkownik %1 zaakceptował Twoją prośbę o transfer plików</translation>
    </message>
    <message>
        <source>Your File transfer version is %1 but the version of your partner is %2.
These versions are incompatible.</source>
        <translation>Masz wersję %1 transferu plików, a Twój rozmówca wersję %2.
Te wersje są niezgodne.</translation>
    </message>
    <message>
        <source>Connection with %1 cannot be established</source>
        <translation>Nie można nawiązać połączenia z użytkownikiem %1</translation>
    </message>
    <message>
        <source>Communication error occurred with %1.</source>
        <translation>Wystąpił błąd komunikacji z użytkownikiem %1.</translation>
    </message>
    <message>
        <source>A file transfer with %1 has been established</source>
        <translation>Rozpoczęto transfer plików z użytkownikiem %1</translation>
    </message>
    <message>
        <source>%1 has gone offline</source>
        <translation>Użytkownik %1 jest teraz niedostępny</translation>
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
        <translation>Wybierz pliki</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Wybierz folder</translation>
    </message>
</context>
<context>
    <name>FileDirFrame</name>
    <message>
        <source>Send files or folder</source>
        <translation>Wyślij pliki lub folder</translation>
    </message>
    <message>
        <source>Please select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Wyślij pliki</translation>
    </message>
    <message>
        <source>Send folder</source>
        <translation>Wyślij folder</translation>
    </message>
</context>
<context>
    <name>FileDirMultipleDialog</name>
    <message>
        <source>Send files or folder</source>
        <translation>Wyślij pliki lub folder</translation>
    </message>
    <message>
        <source>Target users</source>
        <translation>Odbiorcy</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
</context>
<context>
    <name>FileDirSingleDialog</name>
    <message>
        <source>Open file manager</source>
        <translation>Otwórz menedżer plików</translation>
    </message>
    <message>
        <source>Send files or folder to %1</source>
        <translation>Wyślij pliki lub folder do użytkownika %1</translation>
    </message>
</context>
<context>
    <name>FileTransferPlugin</name>
    <message>
        <source>File Transfer</source>
        <translation>Transfer plików</translation>
    </message>
    <message>
        <source>Send Files</source>
        <translation>Wyślij pliki</translation>
    </message>
    <message>
        <source>File Transfer Plugin</source>
        <translation>Wtyczka transferu plików</translation>
    </message>
    <message>
        <source>This plugin is disabled. Contact your administrator for more details.</source>
        <translation>Ta wtyczka jest wyłączona. Aby uzyskać więcej informacji, skontaktuj się z administratorem.</translation>
    </message>
</context>
<context>
    <name>FileTransferSettingsClass</name>
    <message>
        <source>File Transfer Settings</source>
        <translation>Ustawienia transferu plików</translation>
    </message>
    <message>
        <source>Close Send File dialog when file transfer completes</source>
        <translation>Zamykaj okno wysyłania po zakończeniu transferu</translation>
    </message>
    <message>
        <source>Close Receive File dialog when file transfer completes</source>
        <translation>Zamykaj okno odbierania po zakończeniu transferu</translation>
    </message>
    <message>
        <source>Allow sending files from the file manager</source>
        <translation>Zezwalaj na wysyłanie plików z menedżera plików</translation>
    </message>
    <message>
        <source>Keep the last save path as default path</source>
        <translation>Używaj ostatniego folderu zapisu jako domyślnego</translation>
    </message>
    <message>
        <source>Save received files in this folder</source>
        <translation>Zapisuj odebrane pliki w tym folderze</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Antivirus settings</source>
        <translation>Ustawienia antywirusa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Wybierz folder</translation>
    </message>
</context>
<context>
    <name>ProcessingFilesDialog</name>
    <message>
        <source>Preparing files for send</source>
        <translation>Przygotowywanie plików do wysłania</translation>
    </message>
    <message>
        <source>Processing files...</source>
        <translation>Przetwarzanie plików...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transfer plików</translation>
    </message>
    <message>
        <source>Empty directories can not be sent!</source>
        <translation>Nie można wysyłać pustych folderów!</translation>
    </message>
    <message>
        <source>Links inside the chosen folders are not sent. Skipped:
%1</source>
        <translation>Dowiązania w wybranych folderach nie są wysyłane. Pominięto:
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open the file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Open the directory</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>%1 has received your [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>Użytkownik %1 odebrał Twoje pliki (liczba: [b]%2[/b], %3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has sent you [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>Użytkownik %1 wysłał Ci pliki (liczba: [b]%2[/b], %3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has received your file (%2):[br]%3[br]%4</source>
        <translation>Użytkownik %1 odebrał Twój plik (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 has sent you a file (%2):[br]%3[br]%4</source>
        <translation>Użytkownik %1 wysłał Ci plik (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 rejected the file transfer</source>
        <translation>Użytkownik %1 odrzucił transfer plików</translation>
    </message>
    <message>
        <source>You rejected the file transfer</source>
        <translation>Odrzucono transfer plików</translation>
    </message>
    <message>
        <source>%1 canceled the transfer</source>
        <translation>Użytkownik %1 anulował transfer</translation>
    </message>
    <message>
        <source>You canceled the transfer</source>
        <translation>Anulowano transfer</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Transfer plików</translation>
    </message>
    <message>
        <source>%1 does not have the %2 plugin</source>
        <translation>Użytkownik %1 nie ma wtyczki %2</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Dostępny</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Niedostępny</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Zaraz wracam</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Zajęty</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save the files to default folder</source>
        <translation>Zapisz pliki w folderze domyślnym</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Save the files to a custom folder</source>
        <translation>Zapisz pliki w innym folderze</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Reject the file transfer</source>
        <translation>Odrzuć transfer plików</translation>
    </message>
    <message>
        <source>These files or folders do not exist and are not sent:</source>
        <translation>Te pliki lub foldery nie istnieją i nie zostaną wysłane:</translation>
    </message>
</context>
<context>
    <name>RequestDialog</name>
    <message>
        <source>File transfer request</source>
        <translation>Prośba o transfer plików</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Zapisz w:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Wants to send you the following file:</source>
        <translation>Chce wysłać Ci następujący plik:</translation>
    </message>
    <message>
        <source>Wants to send you the following files:</source>
        <translation>Chce wysłać Ci następujące pliki:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Rozmiar całkowity:</translation>
    </message>
    <message>
        <source>More files pending...</source>
        <translation>Jest więcej plików...</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>Ten plik już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Some files already exists. Do you want to replace them?</source>
        <translation>Niektóre pliki już istnieją. Czy chcesz je zastąpić?</translation>
    </message>
    <message>
        <source>Files cannot be saved in %1. Please choose another folder.</source>
        <translation>Nie można zapisać plików w %1. Wybierz inny folder.</translation>
    </message>
    <message>
        <source>Already there from an interrupted transfer: %1 of %2</source>
        <translation>Już odebrano z przerwanego przesyłania: %1 z %2</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Transfer plików</translation>
    </message>
    <message>
        <source>%1 transfer</source>
        <translation>%1 transfer</translation>
    </message>
    <message>
        <source>%1 transfers</source>
        <translation>Liczba transferów: %1</translation>
    </message>
    <message>
        <source>Cancel ALL file transfers?</source>
        <translation>Anulować WSZYSTKIE transfery plików?</translation>
    </message>
</context>
<context>
    <name>TransferFrame</name>
    <message>
        <source>Speed:</source>
        <translation>Szybkość:</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Pozostało:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Rozmiar całkowity:</translation>
    </message>
    <message>
        <source>Received size:</source>
        <translation>Odebrano:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>WARNING: Virus detected</source>
        <translation>OSTRZEŻENIE: wykryto wirusa</translation>
    </message>
    <message>
        <source>Close when transfer completes</source>
        <translation>Zamknij po zakończeniu transferu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>left</source>
        <translation>pozostało</translation>
    </message>
    <message>
        <source>Waiting to accept</source>
        <translation>Oczekiwanie na akceptację</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymany</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>Wstrzymany przez Ciebie</translation>
    </message>
    <message>
        <source>Paused by partner</source>
        <translation>Wstrzymany przez rozmówcę</translation>
    </message>
    <message>
        <source>Some files paused</source>
        <translation>Część plików wstrzymana</translation>
    </message>
    <message>
        <source>Some files paused by partner</source>
        <translation>Część plików wstrzymana przez rozmówcę</translation>
    </message>
    <message>
        <source>Some files paused by you</source>
        <translation>Część plików wstrzymana przez Ciebie</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Odrzucony</translation>
    </message>
    <message>
        <source>Sending files canceled</source>
        <translation>Anulowano wysyłanie plików</translation>
    </message>
    <message>
        <source>Receiving files canceled</source>
        <translation>Anulowano odbieranie plików</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Przerwany</translation>
    </message>
    <message>
        <source>Sending files aborted</source>
        <translation>Przerwano wysyłanie plików</translation>
    </message>
    <message>
        <source>Receiving files aborted</source>
        <translation>Przerwano odbieranie plików</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Niedostępny</translation>
    </message>
    <message>
        <source>Partner has gone offline</source>
        <translation>Rozmówca jest teraz niedostępny</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Completed with errors</source>
        <translation>Zakończony z błędami</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Zakończony</translation>
    </message>
    <message>
        <source>Sending files completed</source>
        <translation>Zakończono wysyłanie plików</translation>
    </message>
    <message>
        <source>Scanning for viruses...</source>
        <translation>Skanowanie antywirusowe...</translation>
    </message>
    <message>
        <source>Receiving files completed</source>
        <translation>Zakończono odbieranie plików</translation>
    </message>
    <message>
        <source>Viruses had been detected</source>
        <translation>Wykryto wirusy</translation>
    </message>
    <message>
        <source>Virus scan completed</source>
        <translation>Zakończono skanowanie antywirusowe</translation>
    </message>
    <message>
        <source>Sending files to %1</source>
        <translation>Wysyłanie plików do użytkownika %1</translation>
    </message>
    <message>
        <source>Receiving files from %1</source>
        <translation>Odbieranie plików od użytkownika %1</translation>
    </message>
    <message>
        <source>Not end-to-end encrypted</source>
        <translation>Bez szyfrowania end-to-end</translation>
    </message>
    <message>
        <source>End-to-end encrypted to the certificate %1</source>
        <translation>Szyfrowane end-to-end dla certyfikatu %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message>
        <source>Cancel this file transfer?</source>
        <translation>Anulować ten transfer plików?</translation>
    </message>
    <message>
        <source>Virus scan failed</source>
        <translation>Skanowanie antywirusowe nie powiodło się</translation>
    </message>
    <message>
        <source>This item cannot be sent: its name contains &quot;\&quot; or it is no ordinary file or folder</source>
        <translation>Tego elementu nie można wysłać: jego nazwa zawiera „\” lub nie jest to zwykły plik ani folder</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Wyślij ponownie</translation>
    </message>
    <message>
        <source>Verified: the content matches the sender&apos;s byte for byte</source>
        <translation>Zweryfikowano: zawartość zgadza się bajt po bajcie z zawartością nadawcy</translation>
    </message>
    <message>
        <source>The content that arrived did not match the content sent; the file was not kept</source>
        <translation>Otrzymana zawartość nie zgadzała się z wysłaną; plik nie został zachowany</translation>
    </message>
</context>
</TS>

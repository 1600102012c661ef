<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG">
<context>
    <name>AntivirusSettings</name>
    <message>
        <source>Antivirus Settings</source>
        <translation>Антивирусни настройки</translation>
    </message>
    <message>
        <source>Automatically scan received files</source>
        <translation>Автоматично сканиране на получените файлове</translation>
    </message>
    <message>
        <source>Use installed antivirus product</source>
        <translation>Използване на инсталираната антивирусна програма</translation>
    </message>
    <message>
        <source>Use custom tools</source>
        <translation>Използване на друга програма</translation>
    </message>
    <message>
        <source>Executable path</source>
        <translation>Път до изпълнимия файл</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>Command arguments</source>
        <translation>Аргументи на командата</translation>
    </message>
    <message>
        <source>Use $path for target path</source>
        <translation>Използвайте $path за пътя до проверявания обект</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>No antivirus software detected</source>
        <translation>Не е открита антивирусна програма</translation>
    </message>
    <message>
        <source>Select executable</source>
        <translation>Избор на изпълним файл</translation>
    </message>
    <message>
        <source>%1 was found, but it has no signature database: nothing is scanned. Run &quot;freshclam&quot; as administrator to get one</source>
        <translation>Открит е %1, но няма база данни със сигнатури: нищо не се проверява. Изпълнете „freshclam“ като администратор, за да получите такава</translation>
    </message>
</context>
<context>
    <name>FTSession</name>
    <message>
        <source>Wants to send you files</source>
        <translation>Иска да ви изпрати файлове</translation>
    </message>
    <message>
        <source>%1 accepted your file transfer request</source>
        <translation>%1 прие заявката ви за прехвърляне на файлове</translation>
    </message>
    <message>
        <source>Your File transfer version is %1 but the version of your partner is %2.
These versions are incompatible.</source>
        <translation>Вашата версия на прехвърлянето на файлове е %1, а версията на събеседника е %2.
Тези версии са несъвместими.</translation>
    </message>
    <message>
        <source>Connection with %1 cannot be established</source>
        <translation>Не може да се установи връзка с %1</translation>
    </message>
    <message>
        <source>Communication error occurred with %1.</source>
        <translation>Възникна грешка при връзката с %1.</translation>
    </message>
    <message>
        <source>A file transfer with %1 has been established</source>
        <translation>Установено е прехвърляне на файлове с %1</translation>
    </message>
    <message>
        <source>%1 has gone offline</source>
        <translation>%1 вече не е на линия</translation>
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
        <translation>байта</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>сек</translation>
    </message>
</context>
<context>
    <name>FileDirDialog</name>
    <message>
        <source>Select files</source>
        <translation>Избор на файлове</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Избор на папка</translation>
    </message>
</context>
<context>
    <name>FileDirFrame</name>
    <message>
        <source>Send files or folder</source>
        <translation>Изпращане на файлове или папка</translation>
    </message>
    <message>
        <source>Please select</source>
        <translation>Моля, изберете</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Изпрати файлове</translation>
    </message>
    <message>
        <source>Send folder</source>
        <translation>Изпрати папка</translation>
    </message>
</context>
<context>
    <name>FileDirMultipleDialog</name>
    <message>
        <source>Send files or folder</source>
        <translation>Изпращане на файлове или папка</translation>
    </message>
    <message>
        <source>Target users</source>
        <translation>Получатели</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Потребителско име</translation>
    </message>
</context>
<context>
    <name>FileDirSingleDialog</name>
    <message>
        <source>Open file manager</source>
        <translation>Отвори файловия мениджър</translation>
    </message>
    <message>
        <source>Send files or folder to %1</source>
        <translation>Изпращане на файлове или папка до %1</translation>
    </message>
</context>
<context>
    <name>FileTransferPlugin</name>
    <message>
        <source>File Transfer</source>
        <translation>Прехвърляне на файлове</translation>
    </message>
    <message>
        <source>Send Files</source>
        <translation>Изпрати файлове</translation>
    </message>
    <message>
        <source>File Transfer Plugin</source>
        <translation>Приставка за прехвърляне на файлове</translation>
    </message>
    <message>
        <source>This plugin is disabled. Contact your administrator for more details.</source>
        <translation>Тази приставка е изключена. За подробности се обърнете към администратора си.</translation>
    </message>
</context>
<context>
    <name>FileTransferSettingsClass</name>
    <message>
        <source>File Transfer Settings</source>
        <translation>Настройки на прехвърлянето на файлове</translation>
    </message>
    <message>
        <source>Close Send File dialog when file transfer completes</source>
        <translation>Затваряне на прозореца за изпращане след края на прехвърлянето</translation>
    </message>
    <message>
        <source>Close Receive File dialog when file transfer completes</source>
        <translation>Затваряне на прозореца за получаване след края на прехвърлянето</translation>
    </message>
    <message>
        <source>Allow sending files from the file manager</source>
        <translation>Разрешаване на изпращането на файлове от файловия мениджър</translation>
    </message>
    <message>
        <source>Keep the last save path as default path</source>
        <translation>Последната папка за записване да е папка по подразбиране</translation>
    </message>
    <message>
        <source>Save received files in this folder</source>
        <translation>Записване на получените файлове в тази папка</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Antivirus settings</source>
        <translation>Антивирусни настройки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Избор на папка</translation>
    </message>
</context>
<context>
    <name>ProcessingFilesDialog</name>
    <message>
        <source>Preparing files for send</source>
        <translation>Подготовка на файловете за изпращане</translation>
    </message>
    <message>
        <source>Processing files...</source>
        <translation>Обработка на файловете...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Прехвърляне на файлове</translation>
    </message>
    <message>
        <source>Empty directories can not be sent!</source>
        <translation>Празни папки не могат да се изпращат!</translation>
    </message>
    <message>
        <source>Links inside the chosen folders are not sent. Skipped:
%1</source>
        <translation>Връзките в избраните папки не се изпращат. Пропуснати:
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open the file</source>
        <translation>Отвори файла</translation>
    </message>
    <message>
        <source>Open the directory</source>
        <translation>Отвори папката</translation>
    </message>
    <message>
        <source>%1 has received your [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>%1 получи вашите [b]%2[/b] файла (%3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has sent you [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>%1 ви изпрати [b]%2[/b] файла (%3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has received your file (%2):[br]%3[br]%4</source>
        <translation>%1 получи вашия файл (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 has sent you a file (%2):[br]%3[br]%4</source>
        <translation>%1 ви изпрати файл (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 rejected the file transfer</source>
        <translation>%1 отхвърли прехвърлянето на файлове</translation>
    </message>
    <message>
        <source>You rejected the file transfer</source>
        <translation>Отхвърлихте прехвърлянето на файлове</translation>
    </message>
    <message>
        <source>%1 canceled the transfer</source>
        <translation>%1 отмени прехвърлянето</translation>
    </message>
    <message>
        <source>You canceled the transfer</source>
        <translation>Отменихте прехвърлянето</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Прехвърляне на файлове</translation>
    </message>
    <message>
        <source>%1 does not have the %2 plugin</source>
        <translation>%1 няма приставката „%2“</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>На линия</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Извън линия</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Отсъства</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Зает</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запиши</translation>
    </message>
    <message>
        <source>Save the files to default folder</source>
        <translation>Запазване на файловете в папката по подразбиране</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Запиши като</translation>
    </message>
    <message>
        <source>Save the files to a custom folder</source>
        <translation>Запазване на файловете в друга папка</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Отхвърли</translation>
    </message>
    <message>
        <source>Reject the file transfer</source>
        <translation>Отказване на прехвърлянето на файлове</translation>
    </message>
    <message>
        <source>These files or folders do not exist and are not sent:</source>
        <translation>Тези файлове или папки не съществуват и не се изпращат:</translation>
    </message>
</context>
<context>
    <name>RequestDialog</name>
    <message>
        <source>File transfer request</source>
        <translation>Заявка за прехвърляне на файлове</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлове</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Запиши в:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запиши</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Запиши като</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Отхвърли</translation>
    </message>
    <message>
        <source>Wants to send you the following file:</source>
        <translation>Иска да ви изпрати следния файл:</translation>
    </message>
    <message>
        <source>Wants to send you the following files:</source>
        <translation>Иска да ви изпрати следните файлове:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Общ размер:</translation>
    </message>
    <message>
        <source>More files pending...</source>
        <translation>Има още файлове...</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Избор на папка</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Записване на файл</translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>Този файл вече съществува. Искате ли да го замените?</translation>
    </message>
    <message>
        <source>Some files already exists. Do you want to replace them?</source>
        <translation>Някои файлове вече съществуват. Искате ли да ги замените?</translation>
    </message>
    <message>
        <source>Files cannot be saved in %1. Please choose another folder.</source>
        <translation>Файловете не могат да бъдат записани в %1. Моля, изберете друга папка.</translation>
    </message>
    <message>
        <source>Already there from an interrupted transfer: %1 of %2</source>
        <translation>Вече получено от прекъснат трансфер: %1 от %2</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Прехвърляне на файлове</translation>
    </message>
    <message>
        <source>%1 transfer</source>
        <translation>%1 прехвърляне</translation>
    </message>
    <message>
        <source>%1 transfers</source>
        <translation>%1 прехвърляния</translation>
    </message>
    <message>
        <source>Cancel ALL file transfers?</source>
        <translation>Да се отменят ли ВСИЧКИ прехвърляния на файлове?</translation>
    </message>
</context>
<context>
    <name>TransferFrame</name>
    <message>
        <source>Speed:</source>
        <translation>Скорост:</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Оставащо време:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Общ размер:</translation>
    </message>
    <message>
        <source>Received size:</source>
        <translation>Получено:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>WARNING: Virus detected</source>
        <translation>ВНИМАНИЕ: открит е вирус</translation>
    </message>
    <message>
        <source>Close when transfer completes</source>
        <translation>Затваряне след края на прехвърлянето</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Напредък</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>left</source>
        <translation>остават</translation>
    </message>
    <message>
        <source>Waiting to accept</source>
        <translation>Изчакване на приемане</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Свързване...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>На пауза</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>На пауза от вас</translation>
    </message>
    <message>
        <source>Paused by partner</source>
        <translation>На пауза от събеседника</translation>
    </message>
    <message>
        <source>Some files paused</source>
        <translation>Някои файлове са на пауза</translation>
    </message>
    <message>
        <source>Some files paused by partner</source>
        <translation>Някои файлове са на пауза от събеседника</translation>
    </message>
    <message>
        <source>Some files paused by you</source>
        <translation>Някои файлове са на пауза от вас</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Отхвърлено</translation>
    </message>
    <message>
        <source>Sending files canceled</source>
        <translation>Изпращането на файлове е отменено</translation>
    </message>
    <message>
        <source>Receiving files canceled</source>
        <translation>Получаването на файлове е отменено</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Прекъснато</translation>
    </message>
    <message>
        <source>Sending files aborted</source>
        <translation>Изпращането на файлове е прекъснато</translation>
    </message>
    <message>
        <source>Receiving files aborted</source>
        <translation>Получаването на файлове е прекъснато</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Извън линия</translation>
    </message>
    <message>
        <source>Partner has gone offline</source>
        <translation>Събеседникът вече не е на линия</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Completed with errors</source>
        <translation>Завършено с грешки</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Завършено</translation>
    </message>
    <message>
        <source>Sending files completed</source>
        <translation>Изпращането на файлове завърши</translation>
    </message>
    <message>
        <source>Scanning for viruses...</source>
        <translation>Сканиране за вируси...</translation>
    </message>
    <message>
        <source>Receiving files completed</source>
        <translation>Получаването на файлове завърши</translation>
    </message>
    <message>
        <source>Viruses had been detected</source>
        <translation>Открити са вируси</translation>
    </message>
    <message>
        <source>Virus scan completed</source>
        <translation>Сканирането за вируси завърши</translation>
    </message>
    <message>
        <source>Sending files to %1</source>
        <translation>Изпращане на файлове до %1</translation>
    </message>
    <message>
        <source>Receiving files from %1</source>
        <translation>Получаване на файлове от %1</translation>
    </message>
    <message>
        <source>Not end-to-end encrypted</source>
        <translation>Без шифроване от край до край</translation>
    </message>
    <message>
        <source>End-to-end encrypted to the certificate %1</source>
        <translation>Шифровано от край до край за сертификата %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продължи</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Покажи в папката</translation>
    </message>
    <message>
        <source>Cancel this file transfer?</source>
        <translation>Да се отмени ли това прехвърляне на файлове?</translation>
    </message>
    <message>
        <source>Virus scan failed</source>
        <translation>Сканирането за вируси не бе успешно</translation>
    </message>
    <message>
        <source>This item cannot be sent: its name contains &quot;\&quot; or it is no ordinary file or folder</source>
        <translation>Този елемент не може да бъде изпратен: името му съдържа „\“ или не е обикновен файл или папка</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Изпрати отново</translation>
    </message>
    <message>
        <source>Verified: the content matches the sender&apos;s byte for byte</source>
        <translation>Проверено: съдържанието съвпада байт по байт с това на подателя</translation>
    </message>
    <message>
        <source>The content that arrived did not match the content sent; the file was not kept</source>
        <translation>Полученото съдържание не съвпадна с изпратеното; файлът не е запазен</translation>
    </message>
</context>
</TS>

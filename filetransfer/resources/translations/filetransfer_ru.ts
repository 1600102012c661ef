<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AntivirusSettings</name>
    <message>
        <source>Antivirus Settings</source>
        <translation>Настройки антивируса</translation>
    </message>
    <message>
        <source>Automatically scan received files</source>
        <translation>Автоматически проверять полученные файлы</translation>
    </message>
    <message>
        <source>Use installed antivirus product</source>
        <translation>Использовать установленный антивирус</translation>
    </message>
    <message>
        <source>Use custom tools</source>
        <translation>Использовать другую программу</translation>
    </message>
    <message>
        <source>Executable path</source>
        <translation>Путь к программе</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Command arguments</source>
        <translation>Аргументы командной строки</translation>
    </message>
    <message>
        <source>Use $path for target path</source>
        <translation>Вместо пути к проверяемому объекту укажите $path</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>No antivirus software detected</source>
        <translation>Антивирус не обнаружен</translation>
    </message>
    <message>
        <source>Select executable</source>
        <translation>Выбор программы</translation>
    </message>
    <message>
        <source>%1 was found, but it has no signature database: nothing is scanned. Run &quot;freshclam&quot; as administrator to get one</source>
        <translation>Найден %1, но у него нет базы сигнатур: ничего не проверяется. Чтобы получить её, запустите «freshclam» от имени администратора</translation>
    </message>
</context>
<context>
    <name>FTSession</name>
    <message>
        <source>Wants to send you files</source>
        <translation>Хочет отправить вам файлы</translation>
    </message>
    <message>
        <source>%1 accepted your file transfer request</source>
        <translation>%1 принял(а) ваш запрос на передачу файлов</translation>
    </message>
    <message>
        <source>Your File transfer version is %1 but the version of your partner is %2.
These versions are incompatible.</source>
        <translation>Ваша версия передачи файлов — %1, а версия собеседника — %2.
Эти версии несовместимы.</translation>
    </message>
    <message>
        <source>Connection with %1 cannot be established</source>
        <translation>Не удаётся установить соединение с пользователем %1</translation>
    </message>
    <message>
        <source>Communication error occurred with %1.</source>
        <translation>Ошибка связи с пользователем %1.</translation>
    </message>
    <message>
        <source>A file transfer with %1 has been established</source>
        <translation>Соединение для передачи файлов с пользователем %1 установлено</translation>
    </message>
    <message>
        <source>%1 has gone offline</source>
        <translation>%1 теперь не в сети</translation>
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
        <translation>байт</translation>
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
        <translation>с</translation>
    </message>
</context>
<context>
    <name>FileDirDialog</name>
    <message>
        <source>Select files</source>
        <translation>Выбор файлов</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Выбор папки</translation>
    </message>
</context>
<context>
    <name>FileDirFrame</name>
    <message>
        <source>Send files or folder</source>
        <translation>Отправка файлов или папки</translation>
    </message>
    <message>
        <source>Please select</source>
        <translation>Выберите</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Отправить файлы</translation>
    </message>
    <message>
        <source>Send folder</source>
        <translation>Отправить папку</translation>
    </message>
</context>
<context>
    <name>FileDirMultipleDialog</name>
    <message>
        <source>Send files or folder</source>
        <translation>Отправка файлов или папки</translation>
    </message>
    <message>
        <source>Target users</source>
        <translation>Получатели</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
</context>
<context>
    <name>FileDirSingleDialog</name>
    <message>
        <source>Open file manager</source>
        <translation>Открыть файловый менеджер</translation>
    </message>
    <message>
        <source>Send files or folder to %1</source>
        <translation>Отправка файлов или папки пользователю %1</translation>
    </message>
</context>
<context>
    <name>FileTransferPlugin</name>
    <message>
        <source>File Transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>Send Files</source>
        <translation>Отправить файлы</translation>
    </message>
    <message>
        <source>File Transfer Plugin</source>
        <translation>Плагин передачи файлов</translation>
    </message>
    <message>
        <source>This plugin is disabled. Contact your administrator for more details.</source>
        <translation>Этот плагин отключён. За подробностями обратитесь к администратору.</translation>
    </message>
</context>
<context>
    <name>FileTransferSettingsClass</name>
    <message>
        <source>File Transfer Settings</source>
        <translation>Настройки передачи файлов</translation>
    </message>
    <message>
        <source>Close Send File dialog when file transfer completes</source>
        <translation>Закрывать окно отправки файлов по завершении передачи</translation>
    </message>
    <message>
        <source>Close Receive File dialog when file transfer completes</source>
        <translation>Закрывать окно получения файлов по завершении передачи</translation>
    </message>
    <message>
        <source>Allow sending files from the file manager</source>
        <translation>Разрешить отправку файлов из файлового менеджера</translation>
    </message>
    <message>
        <source>Keep the last save path as default path</source>
        <translation>Использовать последнюю папку сохранения как папку по умолчанию</translation>
    </message>
    <message>
        <source>Save received files in this folder</source>
        <translation>Сохранять полученные файлы в эту папку</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Antivirus settings</source>
        <translation>Настройки антивируса</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Выбор папки</translation>
    </message>
</context>
<context>
    <name>ProcessingFilesDialog</name>
    <message>
        <source>Preparing files for send</source>
        <translation>Подготовка файлов к отправке</translation>
    </message>
    <message>
        <source>Processing files...</source>
        <translation>Обработка файлов...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>Empty directories can not be sent!</source>
        <translation>Пустые папки отправить нельзя!</translation>
    </message>
    <message>
        <source>Links inside the chosen folders are not sent. Skipped:
%1</source>
        <translation>Ссылки внутри выбранных папок не отправляются. Пропущены:
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open the file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Open the directory</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>%1 has received your [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>%1 получил(а) ваши файлы ([b]%2[/b] шт., %3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has sent you [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>%1 отправил(а) вам файлы ([b]%2[/b] шт., %3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has received your file (%2):[br]%3[br]%4</source>
        <translation>%1 получил(а) ваш файл (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 has sent you a file (%2):[br]%3[br]%4</source>
        <translation>%1 отправил(а) вам файл (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 rejected the file transfer</source>
        <translation>%1 отклонил(а) передачу файлов</translation>
    </message>
    <message>
        <source>You rejected the file transfer</source>
        <translation>Вы отклонили передачу файлов</translation>
    </message>
    <message>
        <source>%1 canceled the transfer</source>
        <translation>%1 отменил(а) передачу</translation>
    </message>
    <message>
        <source>You canceled the transfer</source>
        <translation>Вы отменили передачу</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Передача файлов</translation>
    </message>
    <message>
        <source>%1 does not have the %2 plugin</source>
        <translation>У пользователя %1 нет плагина «%2»</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Нет на месте</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Занят</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save the files to default folder</source>
        <translation>Сохранить файлы в папку по умолчанию</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Save the files to a custom folder</source>
        <translation>Сохранить файлы в другую папку</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Reject the file transfer</source>
        <translation>Отклонить передачу файлов</translation>
    </message>
    <message>
        <source>These files or folders do not exist and are not sent:</source>
        <translation>Эти файлы или папки не существуют и не будут отправлены:</translation>
    </message>
</context>
<context>
    <name>RequestDialog</name>
    <message>
        <source>File transfer request</source>
        <translation>Запрос на передачу файлов</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Сохранить в:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Wants to send you the following file:</source>
        <translation>Хочет отправить вам следующий файл:</translation>
    </message>
    <message>
        <source>Wants to send you the following files:</source>
        <translation>Хочет отправить вам следующие файлы:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Общий размер:</translation>
    </message>
    <message>
        <source>More files pending...</source>
        <translation>Есть ещё файлы...</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Сохранение файла</translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>Этот файл уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>Some files already exists. Do you want to replace them?</source>
        <translation>Некоторые файлы уже существуют. Заменить их?</translation>
    </message>
    <message>
        <source>Files cannot be saved in %1. Please choose another folder.</source>
        <translation>Невозможно сохранить файлы в %1. Выберите другую папку.</translation>
    </message>
    <message>
        <source>Already there from an interrupted transfer: %1 of %2</source>
        <translation>Уже получено при прерванной передаче: %1 из %2</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Передача файлов</translation>
    </message>
    <message>
        <source>%1 transfer</source>
        <translation>%1 передача</translation>
    </message>
    <message>
        <source>%1 transfers</source>
        <translation>Передач: %1</translation>
    </message>
    <message>
        <source>Cancel ALL file transfers?</source>
        <translation>Отменить ВСЕ передачи файлов?</translation>
    </message>
</context>
<context>
    <name>TransferFrame</name>
    <message>
        <source>Speed:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Оставшееся время:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Общий размер:</translation>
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
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>WARNING: Virus detected</source>
        <translation>ВНИМАНИЕ: обнаружен вирус</translation>
    </message>
    <message>
        <source>Close when transfer completes</source>
        <translation>Закрыть по завершении передачи</translation>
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
        <translation>Выполнено</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>left</source>
        <translation>осталось</translation>
    </message>
    <message>
        <source>Waiting to accept</source>
        <translation>Ожидание подтверждения</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>Приостановлено вами</translation>
    </message>
    <message>
        <source>Paused by partner</source>
        <translation>Приостановлено собеседником</translation>
    </message>
    <message>
        <source>Some files paused</source>
        <translation>Некоторые файлы приостановлены</translation>
    </message>
    <message>
        <source>Some files paused by partner</source>
        <translation>Некоторые файлы приостановлены собеседником</translation>
    </message>
    <message>
        <source>Some files paused by you</source>
        <translation>Некоторые файлы приостановлены вами</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Отклонено</translation>
    </message>
    <message>
        <source>Sending files canceled</source>
        <translation>Отправка файлов отменена</translation>
    </message>
    <message>
        <source>Receiving files canceled</source>
        <translation>Получение файлов отменено</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>Sending files aborted</source>
        <translation>Отправка файлов прервана</translation>
    </message>
    <message>
        <source>Receiving files aborted</source>
        <translation>Получение файлов прервано</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Partner has gone offline</source>
        <translation>Собеседник не в сети</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Completed with errors</source>
        <translation>Завершено с ошибками</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Sending files completed</source>
        <translation>Отправка файлов завершена</translation>
    </message>
    <message>
        <source>Scanning for viruses...</source>
        <translation>Проверка на вирусы...</translation>
    </message>
    <message>
        <source>Receiving files completed</source>
        <translation>Получение файлов завершено</translation>
    </message>
    <message>
        <source>Viruses had been detected</source>
        <translation>Обнаружены вирусы</translation>
    </message>
    <message>
        <source>Virus scan completed</source>
        <translation>Проверка на вирусы завершена</translation>
    </message>
    <message>
        <source>Sending files to %1</source>
        <translation>Отправка файлов пользователю %1</translation>
    </message>
    <message>
        <source>Receiving files from %1</source>
        <translation>Получение файлов от пользователя %1</translation>
    </message>
    <message>
        <source>Not end-to-end encrypted</source>
        <translation>Без сквозного шифрования</translation>
    </message>
    <message>
        <source>End-to-end encrypted to the certificate %1</source>
        <translation>Сквозное шифрование для сертификата %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Cancel this file transfer?</source>
        <translation>Отменить эту передачу файлов?</translation>
    </message>
    <message>
        <source>Virus scan failed</source>
        <translation>Не удалось проверить на вирусы</translation>
    </message>
    <message>
        <source>This item cannot be sent: its name contains &quot;\&quot; or it is no ordinary file or folder</source>
        <translation>Этот элемент нельзя отправить: его имя содержит «\» или это не обычный файл или папка</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Отправить снова</translation>
    </message>
    <message>
        <source>Verified: the content matches the sender&apos;s byte for byte</source>
        <translation>Проверено: содержимое побайтно совпадает с содержимым отправителя</translation>
    </message>
    <message>
        <source>The content that arrived did not match the content sent; the file was not kept</source>
        <translation>Полученное содержимое не совпало с отправленным; файл не сохранён</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AntivirusSettings</name>
    <message>
        <source>Antivirus Settings</source>
        <translation>Configuración del antivirus</translation>
    </message>
    <message>
        <source>Automatically scan received files</source>
        <translation>Analizar automáticamente los archivos recibidos</translation>
    </message>
    <message>
        <source>Use installed antivirus product</source>
        <translation>Usar el antivirus instalado</translation>
    </message>
    <message>
        <source>Use custom tools</source>
        <translation>Usar una herramienta personalizada</translation>
    </message>
    <message>
        <source>Executable path</source>
        <translation>Ruta del ejecutable</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Command arguments</source>
        <translation>Argumentos del comando</translation>
    </message>
    <message>
        <source>Use $path for target path</source>
        <translation>$path representa la ruta de destino</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No antivirus software detected</source>
        <translation>No se ha detectado ningún antivirus</translation>
    </message>
    <message>
        <source>Select executable</source>
        <translation>Seleccionar ejecutable</translation>
    </message>
    <message>
        <source>%1 was found, but it has no signature database: nothing is scanned. Run &quot;freshclam&quot; as administrator to get one</source>
        <translation>Se encontró %1, pero no tiene base de datos de firmas: no se analiza nada. Ejecute &quot;freshclam&quot; como administrador para obtener una</translation>
    </message>
</context>
<context>
    <name>FTSession</name>
    <message>
        <source>Wants to send you files</source>
        <translation>Quiere enviarle archivos</translation>
    </message>
    <message>
        <source>%1 accepted your file transfer request</source>
        <translation>%1 ha aceptado su transferencia de archivos</translation>
    </message>
    <message>
        <source>Your File transfer version is %1 but the version of your partner is %2.
These versions are incompatible.</source>
        <translation>Su versión de la transferencia de archivos es %1, pero la de su contacto es %2.
Estas versiones no son compatibles.</translation>
    </message>
    <message>
        <source>Connection with %1 cannot be established</source>
        <translation>No se puede establecer la conexión con %1</translation>
    </message>
    <message>
        <source>Communication error occurred with %1.</source>
        <translation>Error de comunicación con %1.</translation>
    </message>
    <message>
        <source>A file transfer with %1 has been established</source>
        <translation>Se ha establecido la transferencia de archivos con %1</translation>
    </message>
    <message>
        <source>%1 has gone offline</source>
        <translation>%1 se ha desconectado</translation>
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
        <translation>bytes</translation>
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
        <translation>Seleccionar archivos</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Seleccionar carpeta</translation>
    </message>
</context>
<context>
    <name>FileDirFrame</name>
    <message>
        <source>Send files or folder</source>
        <translation>Enviar archivos o carpeta</translation>
    </message>
    <message>
        <source>Please select</source>
        <translation>Seleccione</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Enviar archivos</translation>
    </message>
    <message>
        <source>Send folder</source>
        <translation>Enviar carpeta</translation>
    </message>
</context>
<context>
    <name>FileDirMultipleDialog</name>
    <message>
        <source>Send files or folder</source>
        <translation>Enviar archivos o carpeta</translation>
    </message>
    <message>
        <source>Target users</source>
        <translation>Destinatarios</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
</context>
<context>
    <name>FileDirSingleDialog</name>
    <message>
        <source>Open file manager</source>
        <translation>Abrir el gestor de archivos</translation>
    </message>
    <message>
        <source>Send files or folder to %1</source>
        <translation>Enviar archivos o carpeta a %1</translation>
    </message>
</context>
<context>
    <name>FileTransferPlugin</name>
    <message>
        <source>File Transfer</source>
        <translation>Transferencia de archivos</translation>
    </message>
    <message>
        <source>Send Files</source>
        <translation>Enviar archivos</translation>
    </message>
    <message>
        <source>File Transfer Plugin</source>
        <translation>Complemento de transferencia de archivos</translation>
    </message>
    <message>
        <source>This plugin is disabled. Contact your administrator for more details.</source>
        <translation>Este complemento está desactivado. Póngase en contacto con su administrador para más información.</translation>
    </message>
</context>
<context>
    <name>FileTransferSettingsClass</name>
    <message>
        <source>File Transfer Settings</source>
        <translation>Configuración de la transferencia de archivos</translation>
    </message>
    <message>
        <source>Close Send File dialog when file transfer completes</source>
        <translation>Cerrar la ventana de envío al terminar la transferencia</translation>
    </message>
    <message>
        <source>Close Receive File dialog when file transfer completes</source>
        <translation>Cerrar la ventana de recepción al terminar la transferencia</translation>
    </message>
    <message>
        <source>Allow sending files from the file manager</source>
        <translation>Permitir el envío de archivos desde el gestor de archivos</translation>
    </message>
    <message>
        <source>Keep the last save path as default path</source>
        <translation>Usar la última carpeta de destino como predeterminada</translation>
    </message>
    <message>
        <source>Save received files in this folder</source>
        <translation>Guardar los archivos recibidos en esta carpeta</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Antivirus settings</source>
        <translation>Configuración del antivirus</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>ProcessingFilesDialog</name>
    <message>
        <source>Preparing files for send</source>
        <translation>Preparando archivos para enviar</translation>
    </message>
    <message>
        <source>Processing files...</source>
        <translation>Procesando archivos...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transferencia de archivos</translation>
    </message>
    <message>
        <source>Empty directories can not be sent!</source>
        <translation>No se pueden enviar carpetas vacías.</translation>
    </message>
    <message>
        <source>Links inside the chosen folders are not sent. Skipped:
%1</source>
        <translation>Los enlaces dentro de las carpetas elegidas no se envían. Omitidos:
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open the file</source>
        <translation>Abrir el archivo</translation>
    </message>
    <message>
        <source>Open the directory</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>%1 has received your [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>%1 ha recibido sus [b]%2[/b] archivos (%3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has sent you [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>%1 le ha enviado [b]%2[/b] archivos (%3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has received your file (%2):[br]%3[br]%4</source>
        <translation>%1 ha recibido su archivo (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 has sent you a file (%2):[br]%3[br]%4</source>
        <translation>%1 le ha enviado un archivo (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 rejected the file transfer</source>
        <translation>%1 ha rechazado la transferencia de archivos</translation>
    </message>
    <message>
        <source>You rejected the file transfer</source>
        <translation>Ha rechazado la transferencia de archivos</translation>
    </message>
    <message>
        <source>%1 canceled the transfer</source>
        <translation>%1 ha cancelado la transferencia</translation>
    </message>
    <message>
        <source>You canceled the transfer</source>
        <translation>Ha cancelado la transferencia</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Transferencia de archivos</translation>
    </message>
    <message>
        <source>%1 does not have the %2 plugin</source>
        <translation>%1 no tiene el complemento %2</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save the files to default folder</source>
        <translation>Guardar los archivos en la carpeta predeterminada</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save the files to a custom folder</source>
        <translation>Guardar los archivos en otra carpeta</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Reject the file transfer</source>
        <translation>Rechazar la transferencia de archivos</translation>
    </message>
    <message>
        <source>These files or folders do not exist and are not sent:</source>
        <translation>Estos archivos o carpetas no existen y no se envían:</translation>
    </message>
</context>
<context>
    <name>RequestDialog</name>
    <message>
        <source>File transfer request</source>
        <translation>Solicitud de transferencia de archivos</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Wants to send you the following file:</source>
        <translation>Quiere enviarle el siguiente archivo:</translation>
    </message>
    <message>
        <source>Wants to send you the following files:</source>
        <translation>Quiere enviarle los siguientes archivos:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Tamaño total:</translation>
    </message>
    <message>
        <source>More files pending...</source>
        <translation>Hay más archivos pendientes...</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>Este archivo ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Some files already exists. Do you want to replace them?</source>
        <translation>Algunos archivos ya existen. ¿Desea reemplazarlos?</translation>
    </message>
    <message>
        <source>Files cannot be saved in %1. Please choose another folder.</source>
        <translation>No se pueden guardar archivos en %1. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>Already there from an interrupted transfer: %1 of %2</source>
        <translation>Ya recibido de una transferencia interrumpida: %1 de %2</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Transferencia de archivos</translation>
    </message>
    <message>
        <source>%1 transfer</source>
        <translation>%1 transferencia</translation>
    </message>
    <message>
        <source>%1 transfers</source>
        <translation>%1 transferencias</translation>
    </message>
    <message>
        <source>Cancel ALL file transfers?</source>
        <translation>¿Cancelar TODAS las transferencias de archivos?</translation>
    </message>
</context>
<context>
    <name>TransferFrame</name>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Tiempo restante:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Tamaño total:</translation>
    </message>
    <message>
        <source>Received size:</source>
        <translation>Recibido:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>WARNING: Virus detected</source>
        <translation>ADVERTENCIA: virus detectado</translation>
    </message>
    <message>
        <source>Close when transfer completes</source>
        <translation>Cerrar al terminar la transferencia</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>left</source>
        <translation>restante</translation>
    </message>
    <message>
        <source>Waiting to accept</source>
        <translation>Esperando aceptación</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>Pausado por usted</translation>
    </message>
    <message>
        <source>Paused by partner</source>
        <translation>Pausado por el contacto</translation>
    </message>
    <message>
        <source>Some files paused</source>
        <translation>Algunos archivos en pausa</translation>
    </message>
    <message>
        <source>Some files paused by partner</source>
        <translation>Algunos archivos pausados por el contacto</translation>
    </message>
    <message>
        <source>Some files paused by you</source>
        <translation>Algunos archivos pausados por usted</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rechazado</translation>
    </message>
    <message>
        <source>Sending files canceled</source>
        <translation>Envío cancelado</translation>
    </message>
    <message>
        <source>Receiving files canceled</source>
        <translation>Recepción cancelada</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrumpido</translation>
    </message>
    <message>
        <source>Sending files aborted</source>
        <translation>Envío interrumpido</translation>
    </message>
    <message>
        <source>Receiving files aborted</source>
        <translation>Recepción interrumpida</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Partner has gone offline</source>
        <translation>El contacto se ha desconectado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Completed with errors</source>
        <translation>Completado con errores</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Sending files completed</source>
        <translation>Envío completado</translation>
    </message>
    <message>
        <source>Scanning for viruses...</source>
        <translation>Buscando virus...</translation>
    </message>
    <message>
        <source>Receiving files completed</source>
        <translation>Recepción completada</translation>
    </message>
    <message>
        <source>Viruses had been detected</source>
        <translation>Se han detectado virus</translation>
    </message>
    <message>
        <source>Virus scan completed</source>
        <translation>Análisis de virus completado</translation>
    </message>
    <message>
        <source>Sending files to %1</source>
        <translation>Enviando a %1</translation>
    </message>
    <message>
        <source>Receiving files from %1</source>
        <translation>Recibiendo de %1</translation>
    </message>
    <message>
        <source>Not end-to-end encrypted</source>
        <translation>Sin cifrado de extremo a extremo</translation>
    </message>
    <message>
        <source>End-to-end encrypted to the certificate %1</source>
        <translation>Cifrado de extremo a extremo para el certificado %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Mostrar en carpeta</translation>
    </message>
    <message>
        <source>Cancel this file transfer?</source>
        <translation>¿Cancelar esta transferencia de archivos?</translation>
    </message>
    <message>
        <source>Virus scan failed</source>
        <translation>Error en el análisis de virus</translation>
    </message>
    <message>
        <source>This item cannot be sent: its name contains &quot;\&quot; or it is no ordinary file or folder</source>
        <translation>Este elemento no se puede enviar: su nombre contiene &quot;\&quot; o no es un archivo ni una carpeta normal</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Enviar de nuevo</translation>
    </message>
    <message>
        <source>Verified: the content matches the sender&apos;s byte for byte</source>
        <translation>Verificado: el contenido coincide byte a byte con el del remitente</translation>
    </message>
    <message>
        <source>The content that arrived did not match the content sent; the file was not kept</source>
        <translation>El contenido recibido no coincidía con el enviado; el archivo no se ha conservado</translation>
    </message>
</context>
</TS>

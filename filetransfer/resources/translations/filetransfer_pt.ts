<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AntivirusSettings</name>
    <message>
        <source>Antivirus Settings</source>
        <translation>Configurações do antivírus</translation>
    </message>
    <message>
        <source>Automatically scan received files</source>
        <translation>Verificar automaticamente os arquivos recebidos</translation>
    </message>
    <message>
        <source>Use installed antivirus product</source>
        <translation>Usar o antivírus instalado</translation>
    </message>
    <message>
        <source>Use custom tools</source>
        <translation>Usar uma ferramenta personalizada</translation>
    </message>
    <message>
        <source>Executable path</source>
        <translation>Caminho do executável</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Command arguments</source>
        <translation>Argumentos do comando</translation>
    </message>
    <message>
        <source>Use $path for target path</source>
        <translation>$path indica o caminho de destino</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No antivirus software detected</source>
        <translation>Nenhum antivírus detectado</translation>
    </message>
    <message>
        <source>Select executable</source>
        <translation>Selecionar executável</translation>
    </message>
    <message>
        <source>%1 was found, but it has no signature database: nothing is scanned. Run &quot;freshclam&quot; as administrator to get one</source>
        <translation>%1 foi encontrado, mas não tem base de dados de assinaturas: nada é verificado. Execute &quot;freshclam&quot; como administrador para obter uma</translation>
    </message>
</context>
<context>
    <name>FTSession</name>
    <message>
        <source>Wants to send you files</source>
        <translation>Quer enviar arquivos para você</translation>
    </message>
    <message>
        <source>%1 accepted your file transfer request</source>
        <translation>%1 aceitou sua transferência de arquivos</translation>
    </message>
    <message>
        <source>Your File transfer version is %1 but the version of your partner is %2.
These versions are incompatible.</source>
        <translation>Sua versão da transferência de arquivos é %1, mas a do seu contato é %2.
Essas versões não são compatíveis.</translation>
    </message>
    <message>
        <source>Connection with %1 cannot be established</source>
        <translation>Não foi possível estabelecer a conexão com %1</translation>
    </message>
    <message>
        <source>Communication error occurred with %1.</source>
        <translation>Erro de comunicação com %1.</translation>
    </message>
    <message>
        <source>A file transfer with %1 has been established</source>
        <translation>A transferência de arquivos com %1 foi estabelecida</translation>
    </message>
    <message>
        <source>%1 has gone offline</source>
        <translation>%1 ficou offline</translation>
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
        <translation>Selecionar arquivos</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Selecionar pasta</translation>
    </message>
</context>
<context>
    <name>FileDirFrame</name>
    <message>
        <source>Send files or folder</source>
        <translation>Enviar arquivos ou pasta</translation>
    </message>
    <message>
        <source>Please select</source>
        <translation>Escolha</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Enviar arquivos</translation>
    </message>
    <message>
        <source>Send folder</source>
        <translation>Enviar pasta</translation>
    </message>
</context>
<context>
    <name>FileDirMultipleDialog</name>
    <message>
        <source>Send files or folder</source>
        <translation>Enviar arquivos ou pasta</translation>
    </message>
    <message>
        <source>Target users</source>
        <translation>Destinatários</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
</context>
<context>
    <name>FileDirSingleDialog</name>
    <message>
        <source>Open file manager</source>
        <translation>Abrir o gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Send files or folder to %1</source>
        <translation>Enviar arquivos ou pasta para %1</translation>
    </message>
</context>
<context>
    <name>FileTransferPlugin</name>
    <message>
        <source>File Transfer</source>
        <translation>Transferência de arquivos</translation>
    </message>
    <message>
        <source>Send Files</source>
        <translation>Enviar arquivos</translation>
    </message>
    <message>
        <source>File Transfer Plugin</source>
        <translation>Plugin de transferência de arquivos</translation>
    </message>
    <message>
        <source>This plugin is disabled. Contact your administrator for more details.</source>
        <translation>Este plugin está desativado. Entre em contato com o administrador para mais informações.</translation>
    </message>
</context>
<context>
    <name>FileTransferSettingsClass</name>
    <message>
        <source>File Transfer Settings</source>
        <translation>Configurações da transferência de arquivos</translation>
    </message>
    <message>
        <source>Close Send File dialog when file transfer completes</source>
        <translation>Fechar a janela de envio ao concluir a transferência</translation>
    </message>
    <message>
        <source>Close Receive File dialog when file transfer completes</source>
        <translation>Fechar a janela de recebimento ao concluir a transferência</translation>
    </message>
    <message>
        <source>Allow sending files from the file manager</source>
        <translation>Permitir o envio de arquivos pelo gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Keep the last save path as default path</source>
        <translation>Usar a última pasta de destino como padrão</translation>
    </message>
    <message>
        <source>Save received files in this folder</source>
        <translation>Salvar os arquivos recebidos nesta pasta</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Antivirus settings</source>
        <translation>Configurações do antivírus</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir pasta</translation>
    </message>
</context>
<context>
    <name>ProcessingFilesDialog</name>
    <message>
        <source>Preparing files for send</source>
        <translation>Preparando arquivos para envio</translation>
    </message>
    <message>
        <source>Processing files...</source>
        <translation>Processando arquivos...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transferência de arquivos</translation>
    </message>
    <message>
        <source>Empty directories can not be sent!</source>
        <translation>Não é possível enviar pastas vazias!</translation>
    </message>
    <message>
        <source>Links inside the chosen folders are not sent. Skipped:
%1</source>
        <translation>Os links dentro das pastas escolhidas não são enviados. Ignorados:
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open the file</source>
        <translation>Abrir o arquivo</translation>
    </message>
    <message>
        <source>Open the directory</source>
        <translation>Abrir a pasta</translation>
    </message>
    <message>
        <source>%1 has received your [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>%1 recebeu seus [b]%2[/b] arquivos (%3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has sent you [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>%1 enviou [b]%2[/b] arquivos para você (%3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has received your file (%2):[br]%3[br]%4</source>
        <translation>%1 recebeu seu arquivo (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 has sent you a file (%2):[br]%3[br]%4</source>
        <translation>%1 enviou um arquivo para você (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 rejected the file transfer</source>
        <translation>%1 recusou a transferência de arquivos</translation>
    </message>
    <message>
        <source>You rejected the file transfer</source>
        <translation>Você recusou a transferência de arquivos</translation>
    </message>
    <message>
        <source>%1 canceled the transfer</source>
        <translation>%1 cancelou a transferência</translation>
    </message>
    <message>
        <source>You canceled the transfer</source>
        <translation>Você cancelou a transferência</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Transferência de arquivos</translation>
    </message>
    <message>
        <source>%1 does not have the %2 plugin</source>
        <translation>%1 não tem o plugin %2</translation>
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
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save the files to default folder</source>
        <translation>Salvar os arquivos na pasta padrão</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Save the files to a custom folder</source>
        <translation>Salvar os arquivos em outra pasta</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Reject the file transfer</source>
        <translation>Recusar a transferência de arquivos</translation>
    </message>
    <message>
        <source>These files or folders do not exist and are not sent:</source>
        <translation>Estes arquivos ou pastas não existem e não são enviados:</translation>
    </message>
</context>
<context>
    <name>RequestDialog</name>
    <message>
        <source>File transfer request</source>
        <translation>Solicitação de transferência de arquivos</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Salvar em:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Wants to send you the following file:</source>
        <translation>Quer enviar o seguinte arquivo para você:</translation>
    </message>
    <message>
        <source>Wants to send you the following files:</source>
        <translation>Quer enviar os seguintes arquivos para você:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Tamanho total:</translation>
    </message>
    <message>
        <source>More files pending...</source>
        <translation>Mais arquivos pendentes...</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>Este arquivo já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Some files already exists. Do you want to replace them?</source>
        <translation>Alguns arquivos já existem. Deseja substituí-los?</translation>
    </message>
    <message>
        <source>Files cannot be saved in %1. Please choose another folder.</source>
        <translation>Não é possível salvar arquivos em %1. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>Already there from an interrupted transfer: %1 of %2</source>
        <translation>Já presente de uma transferência interrompida: %1 de %2</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Transferência de arquivos</translation>
    </message>
    <message>
        <source>%1 transfer</source>
        <translation>%1 transferência</translation>
    </message>
    <message>
        <source>%1 transfers</source>
        <translation>%1 transferências</translation>
    </message>
    <message>
        <source>Cancel ALL file transfers?</source>
        <translation>Cancelar TODAS as transferências de arquivos?</translation>
    </message>
</context>
<context>
    <name>TransferFrame</name>
    <message>
        <source>Speed:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Tempo restante:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Tamanho total:</translation>
    </message>
    <message>
        <source>Received size:</source>
        <translation>Recebido:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>WARNING: Virus detected</source>
        <translation>ATENÇÃO: vírus detectado</translation>
    </message>
    <message>
        <source>Close when transfer completes</source>
        <translation>Fechar ao concluir a transferência</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Progresso</translation>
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
        <translation>restantes</translation>
    </message>
    <message>
        <source>Waiting to accept</source>
        <translation>Aguardando aceitação</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>Pausado por você</translation>
    </message>
    <message>
        <source>Paused by partner</source>
        <translation>Pausado pelo contato</translation>
    </message>
    <message>
        <source>Some files paused</source>
        <translation>Alguns arquivos pausados</translation>
    </message>
    <message>
        <source>Some files paused by partner</source>
        <translation>Alguns arquivos pausados pelo contato</translation>
    </message>
    <message>
        <source>Some files paused by you</source>
        <translation>Alguns arquivos pausados por você</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Recusado</translation>
    </message>
    <message>
        <source>Sending files canceled</source>
        <translation>Envio cancelado</translation>
    </message>
    <message>
        <source>Receiving files canceled</source>
        <translation>Recebimento cancelado</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>Sending files aborted</source>
        <translation>Envio interrompido</translation>
    </message>
    <message>
        <source>Receiving files aborted</source>
        <translation>Recebimento interrompido</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Partner has gone offline</source>
        <translation>O contato ficou offline</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Completed with errors</source>
        <translation>Concluído com erros</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Sending files completed</source>
        <translation>Envio concluído</translation>
    </message>
    <message>
        <source>Scanning for viruses...</source>
        <translation>Verificando vírus...</translation>
    </message>
    <message>
        <source>Receiving files completed</source>
        <translation>Recebimento concluído</translation>
    </message>
    <message>
        <source>Viruses had been detected</source>
        <translation>Foram detectados vírus</translation>
    </message>
    <message>
        <source>Virus scan completed</source>
        <translation>Verificação de vírus concluída</translation>
    </message>
    <message>
        <source>Sending files to %1</source>
        <translation>Enviando para %1</translation>
    </message>
    <message>
        <source>Receiving files from %1</source>
        <translation>Recebendo de %1</translation>
    </message>
    <message>
        <source>Not end-to-end encrypted</source>
        <translation>Sem criptografia de ponta a ponta</translation>
    </message>
    <message>
        <source>End-to-end encrypted to the certificate %1</source>
        <translation>Criptografado de ponta a ponta para o certificado %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Cancel this file transfer?</source>
        <translation>Cancelar esta transferência de arquivos?</translation>
    </message>
    <message>
        <source>Virus scan failed</source>
        <translation>Falha na verificação de vírus</translation>
    </message>
    <message>
        <source>This item cannot be sent: its name contains &quot;\&quot; or it is no ordinary file or folder</source>
        <translation>Este item não pode ser enviado: o nome contém &quot;\&quot; ou não é um arquivo ou pasta comum</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Enviar novamente</translation>
    </message>
    <message>
        <source>Verified: the content matches the sender&apos;s byte for byte</source>
        <translation>Verificado: o conteúdo corresponde byte a byte ao do remetente</translation>
    </message>
    <message>
        <source>The content that arrived did not match the content sent; the file was not kept</source>
        <translation>O conteúdo recebido não correspondia ao conteúdo enviado; o ficheiro não foi mantido</translation>
    </message>
</context>
</TS>

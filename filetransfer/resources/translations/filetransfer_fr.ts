<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AntivirusSettings</name>
    <message>
        <source>Antivirus Settings</source>
        <translation>Paramètres de l&apos;antivirus</translation>
    </message>
    <message>
        <source>Automatically scan received files</source>
        <translation>Analyser automatiquement les fichiers reçus</translation>
    </message>
    <message>
        <source>Use installed antivirus product</source>
        <translation>Utiliser l&apos;antivirus installé</translation>
    </message>
    <message>
        <source>Use custom tools</source>
        <translation>Utiliser un outil personnalisé</translation>
    </message>
    <message>
        <source>Executable path</source>
        <translation>Chemin de l&apos;exécutable</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Command arguments</source>
        <translation>Arguments de la commande</translation>
    </message>
    <message>
        <source>Use $path for target path</source>
        <translation>$path désigne le chemin cible</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No antivirus software detected</source>
        <translation>Aucun antivirus détecté</translation>
    </message>
    <message>
        <source>Select executable</source>
        <translation>Choisir l&apos;exécutable</translation>
    </message>
    <message>
        <source>%1 was found, but it has no signature database: nothing is scanned. Run &quot;freshclam&quot; as administrator to get one</source>
        <translation>%1 a été trouvé, mais il n'a pas de base de signatures : rien n'est analysé. Exécutez « freshclam » en tant qu'administrateur pour en obtenir une</translation>
    </message>
</context>
<context>
    <name>FTSession</name>
    <message>
        <source>Wants to send you files</source>
        <translation>Souhaite vous envoyer des fichiers</translation>
    </message>
    <message>
        <source>%1 accepted your file transfer request</source>
        <translation>%1 a accepté votre transfert de fichiers</translation>
    </message>
    <message>
        <source>Your File transfer version is %1 but the version of your partner is %2.
These versions are incompatible.</source>
        <translation>Votre version du transfert de fichiers est %1, celle de votre correspondant est %2.
Ces versions sont incompatibles.</translation>
    </message>
    <message>
        <source>Connection with %1 cannot be established</source>
        <translation>Impossible d&apos;établir la connexion avec %1</translation>
    </message>
    <message>
        <source>Communication error occurred with %1.</source>
        <translation>Erreur de communication avec %1.</translation>
    </message>
    <message>
        <source>A file transfer with %1 has been established</source>
        <translation>Le transfert de fichiers avec %1 est établi</translation>
    </message>
    <message>
        <source>%1 has gone offline</source>
        <translation>%1 s&apos;est déconnecté</translation>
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
        <translation>octets</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>To</translation>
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
        <translation>Choisir des fichiers</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Choisir un dossier</translation>
    </message>
</context>
<context>
    <name>FileDirFrame</name>
    <message>
        <source>Send files or folder</source>
        <translation>Envoyer des fichiers ou un dossier</translation>
    </message>
    <message>
        <source>Please select</source>
        <translation>Veuillez choisir</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Envoyer des fichiers</translation>
    </message>
    <message>
        <source>Send folder</source>
        <translation>Envoyer un dossier</translation>
    </message>
</context>
<context>
    <name>FileDirMultipleDialog</name>
    <message>
        <source>Send files or folder</source>
        <translation>Envoyer des fichiers ou un dossier</translation>
    </message>
    <message>
        <source>Target users</source>
        <translation>Destinataires</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>FileDirSingleDialog</name>
    <message>
        <source>Open file manager</source>
        <translation>Ouvrir le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Send files or folder to %1</source>
        <translation>Envoyer des fichiers ou un dossier à %1</translation>
    </message>
</context>
<context>
    <name>FileTransferPlugin</name>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Send Files</source>
        <translation>Envoyer des fichiers</translation>
    </message>
    <message>
        <source>File Transfer Plugin</source>
        <translation>Module de transfert de fichiers</translation>
    </message>
    <message>
        <source>This plugin is disabled. Contact your administrator for more details.</source>
        <translation>Ce module est désactivé. Contactez votre administrateur pour en savoir plus.</translation>
    </message>
</context>
<context>
    <name>FileTransferSettingsClass</name>
    <message>
        <source>File Transfer Settings</source>
        <translation>Paramètres du transfert de fichiers</translation>
    </message>
    <message>
        <source>Close Send File dialog when file transfer completes</source>
        <translation>Fermer la fenêtre d&apos;envoi à la fin du transfert</translation>
    </message>
    <message>
        <source>Close Receive File dialog when file transfer completes</source>
        <translation>Fermer la fenêtre de réception à la fin du transfert</translation>
    </message>
    <message>
        <source>Allow sending files from the file manager</source>
        <translation>Autoriser l&apos;envoi de fichiers depuis le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Keep the last save path as default path</source>
        <translation>Utiliser le dernier dossier d&apos;enregistrement par défaut</translation>
    </message>
    <message>
        <source>Save received files in this folder</source>
        <translation>Enregistrer les fichiers reçus dans ce dossier</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Antivirus settings</source>
        <translation>Paramètres de l&apos;antivirus</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir un dossier</translation>
    </message>
</context>
<context>
    <name>ProcessingFilesDialog</name>
    <message>
        <source>Preparing files for send</source>
        <translation>Préparation des fichiers à envoyer</translation>
    </message>
    <message>
        <source>Processing files...</source>
        <translation>Traitement des fichiers...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Empty directories can not be sent!</source>
        <translation>Impossible d&apos;envoyer des dossiers vides !</translation>
    </message>
    <message>
        <source>Links inside the chosen folders are not sent. Skipped:
%1</source>
        <translation>Les liens dans les dossiers choisis ne sont pas envoyés. Ignorés :
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open the file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Open the directory</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>%1 has received your [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>%1 a reçu vos [b]%2[/b] fichiers (%3) :[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has sent you [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>%1 vous a envoyé [b]%2[/b] fichiers (%3) :[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has received your file (%2):[br]%3[br]%4</source>
        <translation>%1 a reçu votre fichier (%2) :[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 has sent you a file (%2):[br]%3[br]%4</source>
        <translation>%1 vous a envoyé un fichier (%2) :[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 rejected the file transfer</source>
        <translation>%1 a refusé le transfert de fichiers</translation>
    </message>
    <message>
        <source>You rejected the file transfer</source>
        <translation>Vous avez refusé le transfert de fichiers</translation>
    </message>
    <message>
        <source>%1 canceled the transfer</source>
        <translation>%1 a annulé le transfert</translation>
    </message>
    <message>
        <source>You canceled the transfer</source>
        <translation>Vous avez annulé le transfert</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Transfert de fichiers</translation>
    </message>
    <message>
        <source>%1 does not have the %2 plugin</source>
        <translation>%1 n&apos;a pas le module %2</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupé</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save the files to default folder</source>
        <translation>Enregistrer les fichiers dans le dossier par défaut</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save the files to a custom folder</source>
        <translation>Enregistrer les fichiers dans un autre dossier</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Reject the file transfer</source>
        <translation>Refuser le transfert de fichiers</translation>
    </message>
    <message>
        <source>These files or folders do not exist and are not sent:</source>
        <translation>Ces fichiers ou dossiers n'existent pas et ne sont pas envoyés :</translation>
    </message>
</context>
<context>
    <name>RequestDialog</name>
    <message>
        <source>File transfer request</source>
        <translation>Demande de transfert de fichiers</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Enregistrer dans :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Wants to send you the following file:</source>
        <translation>Souhaite vous envoyer le fichier suivant :</translation>
    </message>
    <message>
        <source>Wants to send you the following files:</source>
        <translation>Souhaite vous envoyer les fichiers suivants :</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Taille totale :</translation>
    </message>
    <message>
        <source>More files pending...</source>
        <translation>D&apos;autres fichiers suivent...</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>Ce fichier existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Some files already exists. Do you want to replace them?</source>
        <translation>Certains fichiers existent déjà. Voulez-vous les remplacer ?</translation>
    </message>
    <message>
        <source>Files cannot be saved in %1. Please choose another folder.</source>
        <translation>Impossible d'enregistrer des fichiers dans %1. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>Already there from an interrupted transfer: %1 of %2</source>
        <translation>Déjà présent suite à un transfert interrompu : %1 sur %2</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Transfert de fichiers</translation>
    </message>
    <message>
        <source>%1 transfer</source>
        <translation>%1 transfert</translation>
    </message>
    <message>
        <source>%1 transfers</source>
        <translation>%1 transferts</translation>
    </message>
    <message>
        <source>Cancel ALL file transfers?</source>
        <translation>Annuler TOUS les transferts de fichiers ?</translation>
    </message>
</context>
<context>
    <name>TransferFrame</name>
    <message>
        <source>Speed:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Temps restant :</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Taille totale :</translation>
    </message>
    <message>
        <source>Received size:</source>
        <translation>Reçu :</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>WARNING: Virus detected</source>
        <translation>ATTENTION : virus détecté</translation>
    </message>
    <message>
        <source>Close when transfer completes</source>
        <translation>Fermer à la fin du transfert</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>left</source>
        <translation>restant</translation>
    </message>
    <message>
        <source>Waiting to accept</source>
        <translation>En attente d&apos;acceptation</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>Mis en pause par vous</translation>
    </message>
    <message>
        <source>Paused by partner</source>
        <translation>Mis en pause par le correspondant</translation>
    </message>
    <message>
        <source>Some files paused</source>
        <translation>Certains fichiers en pause</translation>
    </message>
    <message>
        <source>Some files paused by partner</source>
        <translation>Certains fichiers mis en pause par le correspondant</translation>
    </message>
    <message>
        <source>Some files paused by you</source>
        <translation>Certains fichiers mis en pause par vous</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Refusé</translation>
    </message>
    <message>
        <source>Sending files canceled</source>
        <translation>Envoi annulé</translation>
    </message>
    <message>
        <source>Receiving files canceled</source>
        <translation>Réception annulée</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>Sending files aborted</source>
        <translation>Envoi interrompu</translation>
    </message>
    <message>
        <source>Receiving files aborted</source>
        <translation>Réception interrompue</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Partner has gone offline</source>
        <translation>Le correspondant s&apos;est déconnecté</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Completed with errors</source>
        <translation>Terminé avec des erreurs</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Sending files completed</source>
        <translation>Envoi terminé</translation>
    </message>
    <message>
        <source>Scanning for viruses...</source>
        <translation>Recherche de virus...</translation>
    </message>
    <message>
        <source>Receiving files completed</source>
        <translation>Réception terminée</translation>
    </message>
    <message>
        <source>Viruses had been detected</source>
        <translation>Des virus ont été détectés</translation>
    </message>
    <message>
        <source>Virus scan completed</source>
        <translation>Analyse antivirus terminée</translation>
    </message>
    <message>
        <source>Sending files to %1</source>
        <translation>Envoi à %1</translation>
    </message>
    <message>
        <source>Receiving files from %1</source>
        <translation>Réception de %1</translation>
    </message>
    <message>
        <source>Not end-to-end encrypted</source>
        <translation>Non chiffré de bout en bout</translation>
    </message>
    <message>
        <source>End-to-end encrypted to the certificate %1</source>
        <translation>Chiffré de bout en bout pour le certificat %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Cancel this file transfer?</source>
        <translation>Annuler ce transfert de fichiers ?</translation>
    </message>
    <message>
        <source>Virus scan failed</source>
        <translation>Échec de l&apos;analyse antivirus</translation>
    </message>
    <message>
        <source>This item cannot be sent: its name contains &quot;\&quot; or it is no ordinary file or folder</source>
        <translation>Cet élément ne peut pas être envoyé : son nom contient « \ » ou ce n'est ni un fichier ni un dossier ordinaire</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Renvoyer</translation>
    </message>
    <message>
        <source>Verified: the content matches the sender&apos;s byte for byte</source>
        <translation>Vérifié : le contenu correspond octet par octet à celui de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>The content that arrived did not match the content sent; the file was not kept</source>
        <translation>Le contenu reçu ne correspondait pas au contenu envoyé ; le fichier n&apos;a pas été conservé</translation>
    </message>
</context>
</TS>

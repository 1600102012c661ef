<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AntivirusSettings</name>
    <message>
        <source>Antivirus Settings</source>
        <translation>Antivirüs Ayarları</translation>
    </message>
    <message>
        <source>Automatically scan received files</source>
        <translation>Alınan dosyaları otomatik olarak tara</translation>
    </message>
    <message>
        <source>Use installed antivirus product</source>
        <translation>Yüklü antivirüs ürününü kullan</translation>
    </message>
    <message>
        <source>Use custom tools</source>
        <translation>Özel araç kullan</translation>
    </message>
    <message>
        <source>Executable path</source>
        <translation>Program yolu</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <source>Command arguments</source>
        <translation>Komut bağımsız değişkenleri</translation>
    </message>
    <message>
        <source>Use $path for target path</source>
        <translation>Hedef yol için $path kullanın</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>No antivirus software detected</source>
        <translation>Antivirüs yazılımı bulunamadı</translation>
    </message>
    <message>
        <source>Select executable</source>
        <translation>Program seçin</translation>
    </message>
    <message>
        <source>%1 was found, but it has no signature database: nothing is scanned. Run &quot;freshclam&quot; as administrator to get one</source>
        <translation>%1 bulundu, ancak imza veritabanı yok: hiçbir şey taranmıyor. Edinmek için &quot;freshclam&quot; komutunu yönetici olarak çalıştırın</translation>
    </message>
</context>
<context>
    <name>FTSession</name>
    <message>
        <source>Wants to send you files</source>
        <translation>Size dosya göndermek istiyor</translation>
    </message>
    <message>
        <source>%1 accepted your file transfer request</source>
        <translation>%1 dosya aktarımı isteğinizi kabul etti</translation>
    </message>
    <message>
        <source>Your File transfer version is %1 but the version of your partner is %2.
These versions are incompatible.</source>
        <translation>Dosya aktarımı sürümünüz %1, karşı tarafın sürümü ise %2.
Bu sürümler uyumsuz.</translation>
    </message>
    <message>
        <source>Connection with %1 cannot be established</source>
        <translation>%1 ile bağlantı kurulamıyor</translation>
    </message>
    <message>
        <source>Communication error occurred with %1.</source>
        <translation>%1 ile iletişim hatası oluştu.</translation>
    </message>
    <message>
        <source>A file transfer with %1 has been established</source>
        <translation>%1 ile dosya aktarımı başladı</translation>
    </message>
    <message>
        <source>%1 has gone offline</source>
        <translation>%1 çevrim dışı oldu</translation>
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
        <translation>bayt</translation>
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
        <translation>sn</translation>
    </message>
</context>
<context>
    <name>FileDirDialog</name>
    <message>
        <source>Select files</source>
        <translation>Dosya seçin</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Klasör seçin</translation>
    </message>
</context>
<context>
    <name>FileDirFrame</name>
    <message>
        <source>Send files or folder</source>
        <translation>Dosya veya klasör gönder</translation>
    </message>
    <message>
        <source>Please select</source>
        <translation>Lütfen seçin</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Dosya gönder</translation>
    </message>
    <message>
        <source>Send folder</source>
        <translation>Klasör gönder</translation>
    </message>
</context>
<context>
    <name>FileDirMultipleDialog</name>
    <message>
        <source>Send files or folder</source>
        <translation>Dosya veya klasör gönder</translation>
    </message>
    <message>
        <source>Target users</source>
        <translation>Alıcılar</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
</context>
<context>
    <name>FileDirSingleDialog</name>
    <message>
        <source>Open file manager</source>
        <translation>Dosya yöneticisini aç</translation>
    </message>
    <message>
        <source>Send files or folder to %1</source>
        <translation>%1 kişisine dosya veya klasör gönder</translation>
    </message>
</context>
<context>
    <name>FileTransferPlugin</name>
    <message>
        <source>File Transfer</source>
        <translation>Dosya Aktarımı</translation>
    </message>
    <message>
        <source>Send Files</source>
        <translation>Dosya Gönder</translation>
    </message>
    <message>
        <source>File Transfer Plugin</source>
        <translation>Dosya Aktarımı Eklentisi</translation>
    </message>
    <message>
        <source>This plugin is disabled. Contact your administrator for more details.</source>
        <translation>Bu eklenti devre dışı. Ayrıntılar için yöneticinize başvurun.</translation>
    </message>
</context>
<context>
    <name>FileTransferSettingsClass</name>
    <message>
        <source>File Transfer Settings</source>
        <translation>Dosya Aktarımı Ayarları</translation>
    </message>
    <message>
        <source>Close Send File dialog when file transfer completes</source>
        <translation>Dosya aktarımı bitince gönderme penceresini kapat</translation>
    </message>
    <message>
        <source>Close Receive File dialog when file transfer completes</source>
        <translation>Dosya aktarımı bitince alma penceresini kapat</translation>
    </message>
    <message>
        <source>Allow sending files from the file manager</source>
        <translation>Dosya yöneticisinden dosya göndermeye izin ver</translation>
    </message>
    <message>
        <source>Keep the last save path as default path</source>
        <translation>Son kayıt yerini varsayılan olarak kullan</translation>
    </message>
    <message>
        <source>Save received files in this folder</source>
        <translation>Alınan dosyaları bu klasöre kaydet</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Antivirus settings</source>
        <translation>Antivirüs ayarları</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Klasör Aç</translation>
    </message>
</context>
<context>
    <name>ProcessingFilesDialog</name>
    <message>
        <source>Preparing files for send</source>
        <translation>Dosyalar gönderime hazırlanıyor</translation>
    </message>
    <message>
        <source>Processing files...</source>
        <translation>Dosyalar işleniyor...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Dosya aktarımı</translation>
    </message>
    <message>
        <source>Empty directories can not be sent!</source>
        <translation>Boş klasörler gönderilemez!</translation>
    </message>
    <message>
        <source>Links inside the chosen folders are not sent. Skipped:
%1</source>
        <translation>Seçilen klasörlerdeki bağlantılar gönderilmez. Atlananlar:
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open the file</source>
        <translation>Dosyayı aç</translation>
    </message>
    <message>
        <source>Open the directory</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>%1 has received your [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>%1, [b]%2[/b] dosyanızı aldı (%3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has sent you [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>%1 size [b]%2[/b] dosya gönderdi (%3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has received your file (%2):[br]%3[br]%4</source>
        <translation>%1 dosyanızı aldı (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 has sent you a file (%2):[br]%3[br]%4</source>
        <translation>%1 size bir dosya gönderdi (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 rejected the file transfer</source>
        <translation>%1 dosya aktarımını reddetti</translation>
    </message>
    <message>
        <source>You rejected the file transfer</source>
        <translation>Dosya aktarımını reddettiniz</translation>
    </message>
    <message>
        <source>%1 canceled the transfer</source>
        <translation>%1 aktarımı iptal etti</translation>
    </message>
    <message>
        <source>You canceled the transfer</source>
        <translation>Aktarımı iptal ettiniz</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Dosya aktarımı</translation>
    </message>
    <message>
        <source>%1 does not have the %2 plugin</source>
        <translation>%1 kişisinde %2 eklentisi yok</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Çevrim içi</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrim dışı</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Uzakta</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Meşgul</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save the files to default folder</source>
        <translation>Dosyaları varsayılan klasöre kaydet</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>Save the files to a custom folder</source>
        <translation>Dosyaları başka bir klasöre kaydet</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Reddet</translation>
    </message>
    <message>
        <source>Reject the file transfer</source>
        <translation>Dosya aktarımını reddet</translation>
    </message>
    <message>
        <source>These files or folders do not exist and are not sent:</source>
        <translation>Bu dosyalar veya klasörler mevcut değil ve gönderilmiyor:</translation>
    </message>
</context>
<context>
    <name>RequestDialog</name>
    <message>
        <source>File transfer request</source>
        <translation>Dosya aktarımı isteği</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Kayıt yeri:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Reddet</translation>
    </message>
    <message>
        <source>Wants to send you the following file:</source>
        <translation>Size şu dosyayı göndermek istiyor:</translation>
    </message>
    <message>
        <source>Wants to send you the following files:</source>
        <translation>Size şu dosyaları göndermek istiyor:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Toplam boyut:</translation>
    </message>
    <message>
        <source>More files pending...</source>
        <translation>Başka dosyalar da var...</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Klasör seçin</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Dosyayı kaydet</translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>Bu dosya zaten var. Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Some files already exists. Do you want to replace them?</source>
        <translation>Bazı dosyalar zaten var. Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Files cannot be saved in %1. Please choose another folder.</source>
        <translation>Dosyalar %1 konumuna kaydedilemiyor. Lütfen başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>Already there from an interrupted transfer: %1 of %2</source>
        <translation>Yarıda kalan bir aktarımdan zaten alınmış: %1 / %2</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Dosya aktarımı</translation>
    </message>
    <message>
        <source>%1 transfer</source>
        <translation>%1 aktarım</translation>
    </message>
    <message>
        <source>%1 transfers</source>
        <translation>%1 aktarım</translation>
    </message>
    <message>
        <source>Cancel ALL file transfers?</source>
        <translation>TÜM dosya aktarımları iptal edilsin mi?</translation>
    </message>
</context>
<context>
    <name>TransferFrame</name>
    <message>
        <source>Speed:</source>
        <translation>Hız:</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>Kalan süre:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Toplam boyut:</translation>
    </message>
    <message>
        <source>Received size:</source>
        <translation>Alınan boyut:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>WARNING: Virus detected</source>
        <translation>UYARI: Virüs bulundu</translation>
    </message>
    <message>
        <source>Close when transfer completes</source>
        <translation>Aktarım bitince kapat</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tamamlanan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>left</source>
        <translation>kaldı</translation>
    </message>
    <message>
        <source>Waiting to accept</source>
        <translation>Kabul bekleniyor</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Bağlanılıyor...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>Siz duraklattınız</translation>
    </message>
    <message>
        <source>Paused by partner</source>
        <translation>Karşı taraf duraklattı</translation>
    </message>
    <message>
        <source>Some files paused</source>
        <translation>Bazı dosyalar duraklatıldı</translation>
    </message>
    <message>
        <source>Some files paused by partner</source>
        <translation>Karşı taraf bazı dosyaları duraklattı</translation>
    </message>
    <message>
        <source>Some files paused by you</source>
        <translation>Bazı dosyaları siz duraklattınız</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Reddedildi</translation>
    </message>
    <message>
        <source>Sending files canceled</source>
        <translation>Dosya gönderimi iptal edildi</translation>
    </message>
    <message>
        <source>Receiving files canceled</source>
        <translation>Dosya alımı iptal edildi</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Yarıda kesildi</translation>
    </message>
    <message>
        <source>Sending files aborted</source>
        <translation>Dosya gönderimi yarıda kesildi</translation>
    </message>
    <message>
        <source>Receiving files aborted</source>
        <translation>Dosya alımı yarıda kesildi</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrim dışı</translation>
    </message>
    <message>
        <source>Partner has gone offline</source>
        <translation>Karşı taraf çevrim dışı oldu</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Completed with errors</source>
        <translation>Hatalarla tamamlandı</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Sending files completed</source>
        <translation>Dosya gönderimi tamamlandı</translation>
    </message>
    <message>
        <source>Scanning for viruses...</source>
        <translation>Virüs taraması yapılıyor...</translation>
    </message>
    <message>
        <source>Receiving files completed</source>
        <translation>Dosya alımı tamamlandı</translation>
    </message>
    <message>
        <source>Viruses had been detected</source>
        <translation>Virüs bulundu</translation>
    </message>
    <message>
        <source>Virus scan completed</source>
        <translation>Virüs taraması tamamlandı</translation>
    </message>
    <message>
        <source>Sending files to %1</source>
        <translation>%1 kişisine dosya gönderiliyor</translation>
    </message>
    <message>
        <source>Receiving files from %1</source>
        <translation>%1 kişisinden dosya alınıyor</translation>
    </message>
    <message>
        <source>Not end-to-end encrypted</source>
        <translation>Uçtan uca şifreli değil</translation>
    </message>
    <message>
        <source>End-to-end encrypted to the certificate %1</source>
        <translation>%1 sertifikasına uçtan uca şifreli</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>Klasörde göster</translation>
    </message>
    <message>
        <source>Cancel this file transfer?</source>
        <translation>Bu dosya aktarımı iptal edilsin mi?</translation>
    </message>
    <message>
        <source>Virus scan failed</source>
        <translation>Virüs taraması başarısız oldu</translation>
    </message>
    <message>
        <source>This item cannot be sent: its name contains &quot;\&quot; or it is no ordinary file or folder</source>
        <translation>Bu öğe gönderilemez: adı &quot;\&quot; içeriyor veya sıradan bir dosya ya da klasör değil</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Yeniden gönder</translation>
    </message>
    <message>
        <source>Verified: the content matches the sender&apos;s byte for byte</source>
        <translation>Doğrulandı: içerik, gönderenin içeriğiyle bayt bayt aynı</translation>
    </message>
    <message>
        <source>The content that arrived did not match the content sent; the file was not kept</source>
        <translation>Gelen içerik gönderilen içerikle eşleşmedi; dosya saklanmadı</translation>
    </message>
</context>
</TS>

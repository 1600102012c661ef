<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>AntivirusSettings</name>
    <message>
        <source>Antivirus Settings</source>
        <translation>إعدادات مكافحة الفيروسات</translation>
    </message>
    <message>
        <source>Automatically scan received files</source>
        <translation>فحص الملفات المستلمة تلقائيًا</translation>
    </message>
    <message>
        <source>Use installed antivirus product</source>
        <translation>استخدام برنامج مكافحة الفيروسات المثبّت</translation>
    </message>
    <message>
        <source>Use custom tools</source>
        <translation>استخدام أداة مخصصة</translation>
    </message>
    <message>
        <source>Executable path</source>
        <translation>مسار البرنامج</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>استعراض</translation>
    </message>
    <message>
        <source>Command arguments</source>
        <translation>وسيطات الأمر</translation>
    </message>
    <message>
        <source>Use $path for target path</source>
        <translation>استخدم ‎$path مكان مسار الملف</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>No antivirus software detected</source>
        <translation>لم يُعثر على برنامج لمكافحة الفيروسات</translation>
    </message>
    <message>
        <source>Select executable</source>
        <translation>اختيار برنامج</translation>
    </message>
    <message>
        <source>%1 was found, but it has no signature database: nothing is scanned. Run &quot;freshclam&quot; as administrator to get one</source>
        <translation>تم العثور على %1، ولكن لا توجد لديه قاعدة بيانات للتواقيع: لن يتم فحص أي شيء. شغّل &quot;freshclam&quot; كمسؤول للحصول على واحدة</translation>
    </message>
</context>
<context>
    <name>FTSession</name>
    <message>
        <source>Wants to send you files</source>
        <translation>يريد إرسال ملفات إليك</translation>
    </message>
    <message>
        <source>%1 accepted your file transfer request</source>
        <translation>قبل %1 طلبك لنقل الملفات</translation>
    </message>
    <message>
        <source>Your File transfer version is %1 but the version of your partner is %2.
These versions are incompatible.</source>
        <translation>إصدار نقل الملفات لديك هو %1، أما إصدار الطرف الآخر فهو %2.
هذان الإصداران غير متوافقين.</translation>
    </message>
    <message>
        <source>Connection with %1 cannot be established</source>
        <translation>تعذّر إنشاء اتصال مع %1</translation>
    </message>
    <message>
        <source>Communication error occurred with %1.</source>
        <translation>حدث خطأ في الاتصال مع %1.</translation>
    </message>
    <message>
        <source>A file transfer with %1 has been established</source>
        <translation>بدأ نقل الملفات مع %1</translation>
    </message>
    <message>
        <source>%1 has gone offline</source>
        <translation>أصبح %1 غير متصل</translation>
    </message>
</context>
<context>
    <name>FTUtility</name>
    <message>
        <source>%1.%2 %3</source>
        <translation>%1.%2 %3</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>بايت</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>كيلوبايت</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>ميغابايت</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>غيغابايت</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>تيرابايت</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>ثانية</translation>
    </message>
</context>
<context>
    <name>FileDirDialog</name>
    <message>
        <source>Select files</source>
        <translation>اختيار ملفات</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>اختيار مجلد</translation>
    </message>
</context>
<context>
    <name>FileDirFrame</name>
    <message>
        <source>Send files or folder</source>
        <translation>إرسال ملفات أو مجلد</translation>
    </message>
    <message>
        <source>Please select</source>
        <translation>يرجى الاختيار</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>إرسال ملفات</translation>
    </message>
    <message>
        <source>Send folder</source>
        <translation>إرسال مجلد</translation>
    </message>
</context>
<context>
    <name>FileDirMultipleDialog</name>
    <message>
        <source>Send files or folder</source>
        <translation>إرسال ملفات أو مجلد</translation>
    </message>
    <message>
        <source>Target users</source>
        <translation>المستلمون</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>اسم المستخدم</translation>
    </message>
</context>
<context>
    <name>FileDirSingleDialog</name>
    <message>
        <source>Open file manager</source>
        <translation>فتح مدير الملفات</translation>
    </message>
    <message>
        <source>Send files or folder to %1</source>
        <translation>إرسال ملفات أو مجلد إلى %1</translation>
    </message>
</context>
<context>
    <name>FileTransferPlugin</name>
    <message>
        <source>File Transfer</source>
        <translation>نقل الملفات</translation>
    </message>
    <message>
        <source>Send Files</source>
        <translation>إرسال ملفات</translation>
    </message>
    <message>
        <source>File Transfer Plugin</source>
        <translation>المكوّن الإضافي لنقل الملفات</translation>
    </message>
    <message>
        <source>This plugin is disabled. Contact your administrator for more details.</source>
        <translation>هذا المكوّن الإضافي معطّل. لمزيد من التفاصيل اتصل بالمسؤول.</translation>
    </message>
</context>
<context>
    <name>FileTransferSettingsClass</name>
    <message>
        <source>File Transfer Settings</source>
        <translation>إعدادات نقل الملفات</translation>
    </message>
    <message>
        <source>Close Send File dialog when file transfer completes</source>
        <translation>إغلاق نافذة الإرسال عند اكتمال نقل الملفات</translation>
    </message>
    <message>
        <source>Close Receive File dialog when file transfer completes</source>
        <translation>إغلاق نافذة الاستلام عند اكتمال نقل الملفات</translation>
    </message>
    <message>
        <source>Allow sending files from the file manager</source>
        <translation>السماح بإرسال الملفات من مدير الملفات</translation>
    </message>
    <message>
        <source>Keep the last save path as default path</source>
        <translation>استخدام آخر مسار حفظ كمسار افتراضي</translation>
    </message>
    <message>
        <source>Save received files in this folder</source>
        <translation>حفظ الملفات المستلمة في هذا المجلد</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>استعراض</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Antivirus settings</source>
        <translation>إعدادات مكافحة الفيروسات</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>اختيار مجلد</translation>
    </message>
</context>
<context>
    <name>ProcessingFilesDialog</name>
    <message>
        <source>Preparing files for send</source>
        <translation>جارٍ تجهيز الملفات للإرسال</translation>
    </message>
    <message>
        <source>Processing files...</source>
        <translation>جارٍ معالجة الملفات...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>نقل الملفات</translation>
    </message>
    <message>
        <source>Empty directories can not be sent!</source>
        <translation>لا يمكن إرسال المجلدات الفارغة!</translation>
    </message>
    <message>
        <source>Links inside the chosen folders are not sent. Skipped:
%1</source>
        <translation>لا تُرسل الروابط الموجودة داخل المجلدات المختارة. تم تخطي:
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open the file</source>
        <translation>فتح الملف</translation>
    </message>
    <message>
        <source>Open the directory</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>%1 has received your [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>استلم %1 ملفاتك (العدد: [b]%2[/b]، %3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has sent you [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>أرسل إليك %1 ملفات (العدد: [b]%2[/b]، %3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has received your file (%2):[br]%3[br]%4</source>
        <translation>استلم %1 ملفك (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 has sent you a file (%2):[br]%3[br]%4</source>
        <translation>أرسل إليك %1 ملفًا (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 rejected the file transfer</source>
        <translation>رفض %1 نقل الملفات</translation>
    </message>
    <message>
        <source>You rejected the file transfer</source>
        <translation>لقد رفضت نقل الملفات</translation>
    </message>
    <message>
        <source>%1 canceled the transfer</source>
        <translation>ألغى %1 النقل</translation>
    </message>
    <message>
        <source>You canceled the transfer</source>
        <translation>لقد ألغيت النقل</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>‏%1 - نقل الملفات</translation>
    </message>
    <message>
        <source>%1 does not have the %2 plugin</source>
        <translation>لا يتوفر لدى %1 المكوّن الإضافي %2</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>بعيد</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>مشغول</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save the files to default folder</source>
        <translation>حفظ الملفات في المجلد الافتراضي</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Save the files to a custom folder</source>
        <translation>حفظ الملفات في مجلد آخر</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source>Reject the file transfer</source>
        <translation>رفض نقل الملفات</translation>
    </message>
    <message>
        <source>These files or folders do not exist and are not sent:</source>
        <translation>هذه الملفات أو المجلدات غير موجودة ولن يتم إرسالها:</translation>
    </message>
</context>
<context>
    <name>RequestDialog</name>
    <message>
        <source>File transfer request</source>
        <translation>طلب نقل ملفات</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ملفات</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>الحفظ في:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source>Wants to send you the following file:</source>
        <translation>يريد إرسال الملف التالي إليك:</translation>
    </message>
    <message>
        <source>Wants to send you the following files:</source>
        <translation>يريد إرسال الملفات التالية إليك:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>الحجم الكلي:</translation>
    </message>
    <message>
        <source>More files pending...</source>
        <translation>وملفات أخرى...</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>اختيار مجلد</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>حفظ الملف</translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>هذا الملف موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Some files already exists. Do you want to replace them?</source>
        <translation>بعض الملفات موجودة بالفعل. هل تريد استبدالها؟</translation>
    </message>
    <message>
        <source>Files cannot be saved in %1. Please choose another folder.</source>
        <translation>لا يمكن حفظ الملفات في %1. يرجى اختيار مجلد آخر.</translation>
    </message>
    <message>
        <source>Already there from an interrupted transfer: %1 of %2</source>
        <translation>موجود مسبقًا من نقل متقطع: %1 من %2</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>‏%1 - نقل الملفات</translation>
    </message>
    <message>
        <source>%1 transfer</source>
        <translation>‏%1 عملية نقل</translation>
    </message>
    <message>
        <source>%1 transfers</source>
        <translation>عمليات النقل: %1</translation>
    </message>
    <message>
        <source>Cancel ALL file transfers?</source>
        <translation>هل تريد إلغاء جميع عمليات نقل الملفات؟</translation>
    </message>
</context>
<context>
    <name>TransferFrame</name>
    <message>
        <source>Speed:</source>
        <translation>السرعة:</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>الوقت المتبقي:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>الحجم الكلي:</translation>
    </message>
    <message>
        <source>Received size:</source>
        <translation>الحجم المستلم:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>WARNING: Virus detected</source>
        <translation>تحذير: تم اكتشاف فيروس</translation>
    </message>
    <message>
        <source>Close when transfer completes</source>
        <translation>الإغلاق عند اكتمال النقل</translation>
    </message>
    <message>
        <source>File</source>
        <translation>الملف</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>left</source>
        <translation>متبقية</translation>
    </message>
    <message>
        <source>Waiting to accept</source>
        <translation>في انتظار القبول</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>أوقفته مؤقتًا</translation>
    </message>
    <message>
        <source>Paused by partner</source>
        <translation>أوقفه الطرف الآخر مؤقتًا</translation>
    </message>
    <message>
        <source>Some files paused</source>
        <translation>بعض الملفات متوقفة مؤقتًا</translation>
    </message>
    <message>
        <source>Some files paused by partner</source>
        <translation>أوقف الطرف الآخر بعض الملفات مؤقتًا</translation>
    </message>
    <message>
        <source>Some files paused by you</source>
        <translation>أوقفت بعض الملفات مؤقتًا</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>مرفوض</translation>
    </message>
    <message>
        <source>Sending files canceled</source>
        <translation>تم إلغاء إرسال الملفات</translation>
    </message>
    <message>
        <source>Receiving files canceled</source>
        <translation>تم إلغاء استلام الملفات</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>منقطع</translation>
    </message>
    <message>
        <source>Sending files aborted</source>
        <translation>انقطع إرسال الملفات</translation>
    </message>
    <message>
        <source>Receiving files aborted</source>
        <translation>انقطع استلام الملفات</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Partner has gone offline</source>
        <translation>أصبح الطرف الآخر غير متصل</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Completed with errors</source>
        <translation>اكتمل مع وجود أخطاء</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>مكتمل</translation>
    </message>
    <message>
        <source>Sending files completed</source>
        <translation>اكتمل إرسال الملفات</translation>
    </message>
    <message>
        <source>Scanning for viruses...</source>
        <translation>جارٍ فحص الفيروسات...</translation>
    </message>
    <message>
        <source>Receiving files completed</source>
        <translation>اكتمل استلام الملفات</translation>
    </message>
    <message>
        <source>Viruses had been detected</source>
        <translation>تم اكتشاف فيروسات</translation>
    </message>
    <message>
        <source>Virus scan completed</source>
        <translation>اكتمل فحص الفيروسات</translation>
    </message>
    <message>
        <source>Sending files to %1</source>
        <translation>إرسال الملفات إلى %1</translation>
    </message>
    <message>
        <source>Receiving files from %1</source>
        <translation>استلام الملفات من %1</translation>
    </message>
    <message>
        <source>Not end-to-end encrypted</source>
        <translation>غير مشفر من طرف إلى طرف</translation>
    </message>
    <message>
        <source>End-to-end encrypted to the certificate %1</source>
        <translation>مشفر من طرف إلى طرف للشهادة %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>إظهار في المجلد</translation>
    </message>
    <message>
        <source>Cancel this file transfer?</source>
        <translation>هل تريد إلغاء نقل الملفات هذا؟</translation>
    </message>
    <message>
        <source>Virus scan failed</source>
        <translation>فشل فحص الفيروسات</translation>
    </message>
    <message>
        <source>This item cannot be sent: its name contains &quot;\&quot; or it is no ordinary file or folder</source>
        <translation>لا يمكن إرسال هذا العنصر: اسمه يحتوي على &quot;\&quot; أو أنه ليس ملفًا أو مجلدًا عاديًا</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>إرسال مرة أخرى</translation>
    </message>
    <message>
        <source>Verified: the content matches the sender&apos;s byte for byte</source>
        <translation>تم التحقق: المحتوى يطابق محتوى المرسل بايتًا ببايت</translation>
    </message>
    <message>
        <source>The content that arrived did not match the content sent; the file was not kept</source>
        <translation>المحتوى الذي وصل لم يطابق المحتوى المرسل؛ لم يُحتفظ بالملف</translation>
    </message>
</context>
</TS>

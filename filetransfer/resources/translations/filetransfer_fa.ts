<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
<context>
    <name>AntivirusSettings</name>
    <message>
        <source>Antivirus Settings</source>
        <translation>تنظیمات ضدویروس</translation>
    </message>
    <message>
        <source>Automatically scan received files</source>
        <translation>اسکن خودکار فایل‌های دریافتی</translation>
    </message>
    <message>
        <source>Use installed antivirus product</source>
        <translation>استفاده از ضدویروس نصب‌شده</translation>
    </message>
    <message>
        <source>Use custom tools</source>
        <translation>استفاده از ابزار دلخواه</translation>
    </message>
    <message>
        <source>Executable path</source>
        <translation>مسیر برنامه</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>مرور</translation>
    </message>
    <message>
        <source>Command arguments</source>
        <translation>آرگومان‌های فرمان</translation>
    </message>
    <message>
        <source>Use $path for target path</source>
        <translation>برای مسیر فایل از ‎$path استفاده کنید</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>No antivirus software detected</source>
        <translation>هیچ ضدویروسی پیدا نشد</translation>
    </message>
    <message>
        <source>Select executable</source>
        <translation>انتخاب برنامه</translation>
    </message>
    <message>
        <source>%1 was found, but it has no signature database: nothing is scanned. Run &quot;freshclam&quot; as administrator to get one</source>
        <translation>%1 پیدا شد، اما پایگاه داده امضا ندارد: هیچ چیزی بررسی نمی‌شود. برای دریافت آن &quot;freshclam&quot; را به عنوان مدیر اجرا کنید</translation>
    </message>
</context>
<context>
    <name>FTSession</name>
    <message>
        <source>Wants to send you files</source>
        <translation>می‌خواهد برای شما فایل بفرستد</translation>
    </message>
    <message>
        <source>%1 accepted your file transfer request</source>
        <translation>‏%1 درخواست انتقال فایل شما را پذیرفت</translation>
    </message>
    <message>
        <source>Your File transfer version is %1 but the version of your partner is %2.
These versions are incompatible.</source>
        <translation>نسخهٔ انتقال فایل شما %1 است، اما نسخهٔ طرف مقابل %2 است.
این نسخه‌ها با هم سازگار نیستند.</translation>
    </message>
    <message>
        <source>Connection with %1 cannot be established</source>
        <translation>برقراری ارتباط با %1 ممکن نیست</translation>
    </message>
    <message>
        <source>Communication error occurred with %1.</source>
        <translation>در ارتباط با %1 خطایی رخ داد.</translation>
    </message>
    <message>
        <source>A file transfer with %1 has been established</source>
        <translation>انتقال فایل با %1 آغاز شد</translation>
    </message>
    <message>
        <source>%1 has gone offline</source>
        <translation>‏%1 آفلاین شد</translation>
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
        <translation>بایت</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>کیلوبایت</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>مگابایت</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>گیگابایت</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>ترابایت</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>ثانیه</translation>
    </message>
</context>
<context>
    <name>FileDirDialog</name>
    <message>
        <source>Select files</source>
        <translation>انتخاب فایل‌ها</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>انتخاب پوشه</translation>
    </message>
</context>
<context>
    <name>FileDirFrame</name>
    <message>
        <source>Send files or folder</source>
        <translation>ارسال فایل یا پوشه</translation>
    </message>
    <message>
        <source>Please select</source>
        <translation>لطفاً انتخاب کنید</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>ارسال فایل</translation>
    </message>
    <message>
        <source>Send folder</source>
        <translation>ارسال پوشه</translation>
    </message>
</context>
<context>
    <name>FileDirMultipleDialog</name>
    <message>
        <source>Send files or folder</source>
        <translation>ارسال فایل یا پوشه</translation>
    </message>
    <message>
        <source>Target users</source>
        <translation>گیرندگان</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>نام کاربری</translation>
    </message>
</context>
<context>
    <name>FileDirSingleDialog</name>
    <message>
        <source>Open file manager</source>
        <translation>باز کردن مدیر فایل</translation>
    </message>
    <message>
        <source>Send files or folder to %1</source>
        <translation>ارسال فایل یا پوشه به %1</translation>
    </message>
</context>
<context>
    <name>FileTransferPlugin</name>
    <message>
        <source>File Transfer</source>
        <translation>انتقال فایل</translation>
    </message>
    <message>
        <source>Send Files</source>
        <translation>ارسال فایل</translation>
    </message>
    <message>
        <source>File Transfer Plugin</source>
        <translation>افزونهٔ انتقال فایل</translation>
    </message>
    <message>
        <source>This plugin is disabled. Contact your administrator for more details.</source>
        <translation>این افزونه غیرفعال است. برای اطلاعات بیشتر با مدیر سیستم تماس بگیرید.</translation>
    </message>
</context>
<context>
    <name>FileTransferSettingsClass</name>
    <message>
        <source>File Transfer Settings</source>
        <translation>تنظیمات انتقال فایل</translation>
    </message>
    <message>
        <source>Close Send File dialog when file transfer completes</source>
        <translation>بستن پنجرهٔ ارسال پس از پایان انتقال فایل</translation>
    </message>
    <message>
        <source>Close Receive File dialog when file transfer completes</source>
        <translation>بستن پنجرهٔ دریافت پس از پایان انتقال فایل</translation>
    </message>
    <message>
        <source>Allow sending files from the file manager</source>
        <translation>اجازهٔ ارسال فایل از مدیر فایل</translation>
    </message>
    <message>
        <source>Keep the last save path as default path</source>
        <translation>استفاده از آخرین مسیر ذخیره به‌عنوان مسیر پیش‌فرض</translation>
    </message>
    <message>
        <source>Save received files in this folder</source>
        <translation>ذخیرهٔ فایل‌های دریافتی در این پوشه</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>مرور</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Antivirus settings</source>
        <translation>تنظیمات ضدویروس</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>انتخاب پوشه</translation>
    </message>
</context>
<context>
    <name>ProcessingFilesDialog</name>
    <message>
        <source>Preparing files for send</source>
        <translation>آماده‌سازی فایل‌ها برای ارسال</translation>
    </message>
    <message>
        <source>Processing files...</source>
        <translation>در حال پردازش فایل‌ها...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>انتقال فایل</translation>
    </message>
    <message>
        <source>Empty directories can not be sent!</source>
        <translation>پوشه‌های خالی را نمی‌توان ارسال کرد!</translation>
    </message>
    <message>
        <source>Links inside the chosen folders are not sent. Skipped:
%1</source>
        <translation>پیوندهای درون پوشه‌های انتخاب‌شده ارسال نمی‌شوند. نادیده گرفته شد:
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open the file</source>
        <translation>باز کردن فایل</translation>
    </message>
    <message>
        <source>Open the directory</source>
        <translation>باز کردن پوشه</translation>
    </message>
    <message>
        <source>%1 has received your [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>‏%1 [b]%2[/b] فایل شما را دریافت کرد (%3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has sent you [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>‏%1 برای شما [b]%2[/b] فایل فرستاد (%3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has received your file (%2):[br]%3[br]%4</source>
        <translation>‏%1 فایل شما را دریافت کرد (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 has sent you a file (%2):[br]%3[br]%4</source>
        <translation>‏%1 برای شما یک فایل فرستاد (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 rejected the file transfer</source>
        <translation>‏%1 انتقال فایل را رد کرد</translation>
    </message>
    <message>
        <source>You rejected the file transfer</source>
        <translation>شما انتقال فایل را رد کردید</translation>
    </message>
    <message>
        <source>%1 canceled the transfer</source>
        <translation>‏%1 انتقال را لغو کرد</translation>
    </message>
    <message>
        <source>You canceled the transfer</source>
        <translation>شما انتقال را لغو کردید</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>‏%1 - انتقال فایل</translation>
    </message>
    <message>
        <source>%1 does not have the %2 plugin</source>
        <translation>‏%1 افزونهٔ %2 را ندارد</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>آنلاین</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>آفلاین</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>دور از رایانه</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>مشغول</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>Save the files to default folder</source>
        <translation>ذخیرهٔ فایل‌ها در پوشهٔ پیش‌فرض</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>ذخیره به‌عنوان</translation>
    </message>
    <message>
        <source>Save the files to a custom folder</source>
        <translation>ذخیرهٔ فایل‌ها در پوشه‌ای دیگر</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>رد کردن</translation>
    </message>
    <message>
        <source>Reject the file transfer</source>
        <translation>رد کردن انتقال فایل</translation>
    </message>
    <message>
        <source>These files or folders do not exist and are not sent:</source>
        <translation>این فایل‌ها یا پوشه‌ها وجود ندارند و ارسال نمی‌شوند:</translation>
    </message>
</context>
<context>
    <name>RequestDialog</name>
    <message>
        <source>File transfer request</source>
        <translation>درخواست انتقال فایل</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>فایل‌ها</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>ذخیره در:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>ذخیره به‌عنوان</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>رد کردن</translation>
    </message>
    <message>
        <source>Wants to send you the following file:</source>
        <translation>می‌خواهد این فایل را برای شما بفرستد:</translation>
    </message>
    <message>
        <source>Wants to send you the following files:</source>
        <translation>می‌خواهد این فایل‌ها را برای شما بفرستد:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>اندازهٔ کل:</translation>
    </message>
    <message>
        <source>More files pending...</source>
        <translation>فایل‌های دیگری هم هست...</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>انتخاب پوشه</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>ذخیرهٔ فایل</translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>این فایل از قبل وجود دارد. می‌خواهید جایگزینش کنید؟</translation>
    </message>
    <message>
        <source>Some files already exists. Do you want to replace them?</source>
        <translation>برخی فایل‌ها از قبل وجود دارند. می‌خواهید جایگزینشان کنید؟</translation>
    </message>
    <message>
        <source>Files cannot be saved in %1. Please choose another folder.</source>
        <translation>فایل‌ها را نمی‌توان در %1 ذخیره کرد. لطفاً پوشه دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>Already there from an interrupted transfer: %1 of %2</source>
        <translation>از یک انتقال نیمه‌تمام موجود است: %1 از %2</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>‏%1 - انتقال فایل</translation>
    </message>
    <message>
        <source>%1 transfer</source>
        <translation>‏%1 انتقال</translation>
    </message>
    <message>
        <source>%1 transfers</source>
        <translation>‏%1 انتقال</translation>
    </message>
    <message>
        <source>Cancel ALL file transfers?</source>
        <translation>همهٔ انتقال‌های فایل لغو شود؟</translation>
    </message>
</context>
<context>
    <name>TransferFrame</name>
    <message>
        <source>Speed:</source>
        <translation>سرعت:</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>زمان باقی‌مانده:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>اندازهٔ کل:</translation>
    </message>
    <message>
        <source>Received size:</source>
        <translation>دریافت‌شده:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>جزئیات</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>WARNING: Virus detected</source>
        <translation>هشدار: ویروس پیدا شد</translation>
    </message>
    <message>
        <source>Close when transfer completes</source>
        <translation>بستن پس از پایان انتقال</translation>
    </message>
    <message>
        <source>File</source>
        <translation>فایل</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>پیشرفت</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>مکث</translation>
    </message>
    <message>
        <source>left</source>
        <translation>باقی‌مانده</translation>
    </message>
    <message>
        <source>Waiting to accept</source>
        <translation>در انتظار پذیرش</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>در حال اتصال...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>متوقف‌شده توسط شما</translation>
    </message>
    <message>
        <source>Paused by partner</source>
        <translation>متوقف‌شده توسط طرف مقابل</translation>
    </message>
    <message>
        <source>Some files paused</source>
        <translation>برخی فایل‌ها متوقف شده‌اند</translation>
    </message>
    <message>
        <source>Some files paused by partner</source>
        <translation>طرف مقابل برخی فایل‌ها را متوقف کرد</translation>
    </message>
    <message>
        <source>Some files paused by you</source>
        <translation>شما برخی فایل‌ها را متوقف کردید</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>رد شد</translation>
    </message>
    <message>
        <source>Sending files canceled</source>
        <translation>ارسال فایل‌ها لغو شد</translation>
    </message>
    <message>
        <source>Receiving files canceled</source>
        <translation>دریافت فایل‌ها لغو شد</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>قطع شد</translation>
    </message>
    <message>
        <source>Sending files aborted</source>
        <translation>ارسال فایل‌ها قطع شد</translation>
    </message>
    <message>
        <source>Receiving files aborted</source>
        <translation>دریافت فایل‌ها قطع شد</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>آفلاین</translation>
    </message>
    <message>
        <source>Partner has gone offline</source>
        <translation>طرف مقابل آفلاین شد</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>Completed with errors</source>
        <translation>با خطا کامل شد</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>کامل شد</translation>
    </message>
    <message>
        <source>Sending files completed</source>
        <translation>ارسال فایل‌ها کامل شد</translation>
    </message>
    <message>
        <source>Scanning for viruses...</source>
        <translation>در حال اسکن ویروس...</translation>
    </message>
    <message>
        <source>Receiving files completed</source>
        <translation>دریافت فایل‌ها کامل شد</translation>
    </message>
    <message>
        <source>Viruses had been detected</source>
        <translation>ویروس پیدا شد</translation>
    </message>
    <message>
        <source>Virus scan completed</source>
        <translation>اسکن ویروس کامل شد</translation>
    </message>
    <message>
        <source>Sending files to %1</source>
        <translation>ارسال فایل به %1</translation>
    </message>
    <message>
        <source>Receiving files from %1</source>
        <translation>دریافت فایل از %1</translation>
    </message>
    <message>
        <source>Not end-to-end encrypted</source>
        <translation>رمزگذاری سرتاسری ندارد</translation>
    </message>
    <message>
        <source>End-to-end encrypted to the certificate %1</source>
        <translation>رمزگذاری سرتاسری برای گواهی %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>ادامه</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>نمایش در پوشه</translation>
    </message>
    <message>
        <source>Cancel this file transfer?</source>
        <translation>این انتقال فایل لغو شود؟</translation>
    </message>
    <message>
        <source>Virus scan failed</source>
        <translation>اسکن ویروس ناموفق بود</translation>
    </message>
    <message>
        <source>This item cannot be sent: its name contains &quot;\&quot; or it is no ordinary file or folder</source>
        <translation>این مورد قابل ارسال نیست: نام آن شامل &quot;\&quot; است یا فایل یا پوشه عادی نیست</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>ارسال دوباره</translation>
    </message>
    <message>
        <source>Verified: the content matches the sender&apos;s byte for byte</source>
        <translation>تأیید شد: محتوا بایت به بایت با محتوای فرستنده یکسان است</translation>
    </message>
    <message>
        <source>The content that arrived did not match the content sent; the file was not kept</source>
        <translation>محتوای رسیده با محتوای ارسال‌شده مطابقت نداشت؛ فایل نگه داشته نشد</translation>
    </message>
</context>
</TS>

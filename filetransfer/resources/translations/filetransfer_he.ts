<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>AntivirusSettings</name>
    <message>
        <source>Antivirus Settings</source>
        <translation>הגדרות אנטי-וירוס</translation>
    </message>
    <message>
        <source>Automatically scan received files</source>
        <translation>סריקה אוטומטית של קבצים שהתקבלו</translation>
    </message>
    <message>
        <source>Use installed antivirus product</source>
        <translation>שימוש בתוכנת האנטי-וירוס המותקנת</translation>
    </message>
    <message>
        <source>Use custom tools</source>
        <translation>שימוש בכלי מותאם אישית</translation>
    </message>
    <message>
        <source>Executable path</source>
        <translation>נתיב התוכנה</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>עיון</translation>
    </message>
    <message>
        <source>Command arguments</source>
        <translation>ארגומנטים לפקודה</translation>
    </message>
    <message>
        <source>Use $path for target path</source>
        <translation>יש לכתוב ‎$path במקום נתיב הקובץ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>No antivirus software detected</source>
        <translation>לא נמצאה תוכנת אנטי-וירוס</translation>
    </message>
    <message>
        <source>Select executable</source>
        <translation>בחירת תוכנה</translation>
    </message>
    <message>
        <source>%1 was found, but it has no signature database: nothing is scanned. Run &quot;freshclam&quot; as administrator to get one</source>
        <translation>%1 נמצא, אך אין לו מסד נתוני חתימות: שום דבר לא נסרק. הפעל את &quot;freshclam&quot; כמנהל כדי להשיג אחד</translation>
    </message>
</context>
<context>
    <name>FTSession</name>
    <message>
        <source>Wants to send you files</source>
        <translation>רוצה לשלוח לך קבצים</translation>
    </message>
    <message>
        <source>%1 accepted your file transfer request</source>
        <translation>בקשת העברת הקבצים שלך אושרה על ידי %1</translation>
    </message>
    <message>
        <source>Your File transfer version is %1 but the version of your partner is %2.
These versions are incompatible.</source>
        <translation>גרסת העברת הקבצים שלך היא %1, אבל הגרסה של הצד השני היא %2.
הגרסאות אינן תואמות.</translation>
    </message>
    <message>
        <source>Connection with %1 cannot be established</source>
        <translation>לא ניתן ליצור חיבור עם %1</translation>
    </message>
    <message>
        <source>Communication error occurred with %1.</source>
        <translation>אירעה שגיאת תקשורת עם %1.</translation>
    </message>
    <message>
        <source>A file transfer with %1 has been established</source>
        <translation>העברת קבצים עם %1 החלה</translation>
    </message>
    <message>
        <source>%1 has gone offline</source>
        <translation>‏%1 במצב לא מחובר</translation>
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
        <translation>בתים</translation>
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
        <translation>שנ׳</translation>
    </message>
</context>
<context>
    <name>FileDirDialog</name>
    <message>
        <source>Select files</source>
        <translation>בחירת קבצים</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>בחירת תיקייה</translation>
    </message>
</context>
<context>
    <name>FileDirFrame</name>
    <message>
        <source>Send files or folder</source>
        <translation>שליחת קבצים או תיקייה</translation>
    </message>
    <message>
        <source>Please select</source>
        <translation>יש לבחור</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>שליחת קבצים</translation>
    </message>
    <message>
        <source>Send folder</source>
        <translation>שליחת תיקייה</translation>
    </message>
</context>
<context>
    <name>FileDirMultipleDialog</name>
    <message>
        <source>Send files or folder</source>
        <translation>שליחת קבצים או תיקייה</translation>
    </message>
    <message>
        <source>Target users</source>
        <translation>נמענים</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>שם משתמש</translation>
    </message>
</context>
<context>
    <name>FileDirSingleDialog</name>
    <message>
        <source>Open file manager</source>
        <translation>פתיחת מנהל הקבצים</translation>
    </message>
    <message>
        <source>Send files or folder to %1</source>
        <translation>שליחת קבצים או תיקייה אל %1</translation>
    </message>
</context>
<context>
    <name>FileTransferPlugin</name>
    <message>
        <source>File Transfer</source>
        <translation>העברת קבצים</translation>
    </message>
    <message>
        <source>Send Files</source>
        <translation>שליחת קבצים</translation>
    </message>
    <message>
        <source>File Transfer Plugin</source>
        <translation>תוסף העברת קבצים</translation>
    </message>
    <message>
        <source>This plugin is disabled. Contact your administrator for more details.</source>
        <translation>תוסף זה מושבת. לפרטים נוספים יש לפנות למנהל המערכת.</translation>
    </message>
</context>
<context>
    <name>FileTransferSettingsClass</name>
    <message>
        <source>File Transfer Settings</source>
        <translation>הגדרות העברת קבצים</translation>
    </message>
    <message>
        <source>Close Send File dialog when file transfer completes</source>
        <translation>סגירת חלון השליחה בסיום העברת הקבצים</translation>
    </message>
    <message>
        <source>Close Receive File dialog when file transfer completes</source>
        <translation>סגירת חלון הקבלה בסיום העברת הקבצים</translation>
    </message>
    <message>
        <source>Allow sending files from the file manager</source>
        <translation>לאפשר שליחת קבצים ממנהל הקבצים</translation>
    </message>
    <message>
        <source>Keep the last save path as default path</source>
        <translation>שימוש בנתיב השמירה האחרון כנתיב ברירת המחדל</translation>
    </message>
    <message>
        <source>Save received files in this folder</source>
        <translation>שמירת קבצים שהתקבלו בתיקייה זו</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>עיון</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Antivirus settings</source>
        <translation>הגדרות אנטי-וירוס</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>בחירת תיקייה</translation>
    </message>
</context>
<context>
    <name>ProcessingFilesDialog</name>
    <message>
        <source>Preparing files for send</source>
        <translation>הכנת הקבצים לשליחה</translation>
    </message>
    <message>
        <source>Processing files...</source>
        <translation>עיבוד קבצים...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>העברת קבצים</translation>
    </message>
    <message>
        <source>Empty directories can not be sent!</source>
        <translation>לא ניתן לשלוח תיקיות ריקות!</translation>
    </message>
    <message>
        <source>Links inside the chosen folders are not sent. Skipped:
%1</source>
        <translation>קישורים בתוך התיקיות שנבחרו אינם נשלחים. דולגו:
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open the file</source>
        <translation>פתיחת הקובץ</translation>
    </message>
    <message>
        <source>Open the directory</source>
        <translation>פתיחת התיקייה</translation>
    </message>
    <message>
        <source>%1 has received your [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>התקבלו אצל %1 [b]%2[/b] קבצים שלך (%3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has sent you [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>התקבלו מאת %1 [b]%2[/b] קבצים (%3):[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has received your file (%2):[br]%3[br]%4</source>
        <translation>הקובץ שלך התקבל אצל %1 (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 has sent you a file (%2):[br]%3[br]%4</source>
        <translation>התקבל קובץ מאת %1 (%2):[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 rejected the file transfer</source>
        <translation>העברת הקבצים נדחתה על ידי %1</translation>
    </message>
    <message>
        <source>You rejected the file transfer</source>
        <translation>דחית את העברת הקבצים</translation>
    </message>
    <message>
        <source>%1 canceled the transfer</source>
        <translation>ההעברה בוטלה על ידי %1</translation>
    </message>
    <message>
        <source>You canceled the transfer</source>
        <translation>ביטלת את ההעברה</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>‏%1 - העברת קבצים</translation>
    </message>
    <message>
        <source>%1 does not have the %2 plugin</source>
        <translation>התוסף %2 אינו מותקן אצל %1</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>מחובר</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>לא מחובר</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>לא ליד המחשב</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>עסוק</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Save the files to default folder</source>
        <translation>שמירת הקבצים בתיקיית ברירת המחדל</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>שמירה בשם</translation>
    </message>
    <message>
        <source>Save the files to a custom folder</source>
        <translation>שמירת הקבצים בתיקייה אחרת</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>דחייה</translation>
    </message>
    <message>
        <source>Reject the file transfer</source>
        <translation>דחיית העברת הקבצים</translation>
    </message>
    <message>
        <source>These files or folders do not exist and are not sent:</source>
        <translation>הקבצים או התיקיות האלה אינם קיימים ולא יישלחו:</translation>
    </message>
</context>
<context>
    <name>RequestDialog</name>
    <message>
        <source>File transfer request</source>
        <translation>בקשה להעברת קבצים</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>קבצים</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>שמירה אל:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>שמירה בשם</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>דחייה</translation>
    </message>
    <message>
        <source>Wants to send you the following file:</source>
        <translation>רוצה לשלוח לך את הקובץ הבא:</translation>
    </message>
    <message>
        <source>Wants to send you the following files:</source>
        <translation>רוצה לשלוח לך את הקבצים הבאים:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>גודל כולל:</translation>
    </message>
    <message>
        <source>More files pending...</source>
        <translation>ועוד קבצים...</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>בחירת תיקייה</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>שמירת קובץ</translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>הקובץ כבר קיים. להחליף אותו?</translation>
    </message>
    <message>
        <source>Some files already exists. Do you want to replace them?</source>
        <translation>חלק מהקבצים כבר קיימים. להחליף אותם?</translation>
    </message>
    <message>
        <source>Files cannot be saved in %1. Please choose another folder.</source>
        <translation>לא ניתן לשמור קבצים ב-%1. בחר תיקייה אחרת.</translation>
    </message>
    <message>
        <source>Already there from an interrupted transfer: %1 of %2</source>
        <translation>כבר קיים מהעברה שנקטעה: %1 מתוך %2</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>‏%1 - העברת קבצים</translation>
    </message>
    <message>
        <source>%1 transfer</source>
        <translation>העברות: %1</translation>
    </message>
    <message>
        <source>%1 transfers</source>
        <translation>העברות: %1</translation>
    </message>
    <message>
        <source>Cancel ALL file transfers?</source>
        <translation>לבטל את כל העברות הקבצים?</translation>
    </message>
</context>
<context>
    <name>TransferFrame</name>
    <message>
        <source>Speed:</source>
        <translation>מהירות:</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>זמן נותר:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>גודל כולל:</translation>
    </message>
    <message>
        <source>Received size:</source>
        <translation>התקבל:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>פרטים</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>WARNING: Virus detected</source>
        <translation>אזהרה: זוהה וירוס</translation>
    </message>
    <message>
        <source>Close when transfer completes</source>
        <translation>סגירה בסיום ההעברה</translation>
    </message>
    <message>
        <source>File</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>התקדמות</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>השהיה</translation>
    </message>
    <message>
        <source>left</source>
        <translation>נותרו</translation>
    </message>
    <message>
        <source>Waiting to accept</source>
        <translation>בהמתנה לאישור</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>התחברות...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>מושהה</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>הושהה על ידך</translation>
    </message>
    <message>
        <source>Paused by partner</source>
        <translation>הושהה על ידי הצד השני</translation>
    </message>
    <message>
        <source>Some files paused</source>
        <translation>חלק מהקבצים מושהים</translation>
    </message>
    <message>
        <source>Some files paused by partner</source>
        <translation>הצד השני השהה חלק מהקבצים</translation>
    </message>
    <message>
        <source>Some files paused by you</source>
        <translation>השהית חלק מהקבצים</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>נדחה</translation>
    </message>
    <message>
        <source>Sending files canceled</source>
        <translation>שליחת הקבצים בוטלה</translation>
    </message>
    <message>
        <source>Receiving files canceled</source>
        <translation>קבלת הקבצים בוטלה</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>הופסק</translation>
    </message>
    <message>
        <source>Sending files aborted</source>
        <translation>שליחת הקבצים הופסקה</translation>
    </message>
    <message>
        <source>Receiving files aborted</source>
        <translation>קבלת הקבצים הופסקה</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>לא מחובר</translation>
    </message>
    <message>
        <source>Partner has gone offline</source>
        <translation>הצד השני התנתק</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Completed with errors</source>
        <translation>הושלם עם שגיאות</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>הושלם</translation>
    </message>
    <message>
        <source>Sending files completed</source>
        <translation>שליחת הקבצים הושלמה</translation>
    </message>
    <message>
        <source>Scanning for viruses...</source>
        <translation>סריקת וירוסים...</translation>
    </message>
    <message>
        <source>Receiving files completed</source>
        <translation>קבלת הקבצים הושלמה</translation>
    </message>
    <message>
        <source>Viruses had been detected</source>
        <translation>זוהו וירוסים</translation>
    </message>
    <message>
        <source>Virus scan completed</source>
        <translation>סריקת הווירוסים הושלמה</translation>
    </message>
    <message>
        <source>Sending files to %1</source>
        <translation>שליחת קבצים אל %1</translation>
    </message>
    <message>
        <source>Receiving files from %1</source>
        <translation>קבלת קבצים מאת %1</translation>
    </message>
    <message>
        <source>Not end-to-end encrypted</source>
        <translation>לא מוצפן מקצה לקצה</translation>
    </message>
    <message>
        <source>End-to-end encrypted to the certificate %1</source>
        <translation>מוצפן מקצה לקצה לאישור %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>המשך</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתיחה</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>הצגה בתיקייה</translation>
    </message>
    <message>
        <source>Cancel this file transfer?</source>
        <translation>לבטל את העברת הקבצים הזו?</translation>
    </message>
    <message>
        <source>Virus scan failed</source>
        <translation>סריקת הווירוסים נכשלה</translation>
    </message>
    <message>
        <source>This item cannot be sent: its name contains &quot;\&quot; or it is no ordinary file or folder</source>
        <translation>לא ניתן לשלוח פריט זה: שמו מכיל &quot;\&quot; או שאינו קובץ או תיקייה רגילים</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>שלח שוב</translation>
    </message>
    <message>
        <source>Verified: the content matches the sender&apos;s byte for byte</source>
        <translation>אומת: התוכן זהה לזה של השולח בית אחר בית</translation>
    </message>
    <message>
        <source>The content that arrived did not match the content sent; the file was not kept</source>
        <translation>התוכן שהגיע לא תאם את התוכן שנשלח; הקובץ לא נשמר</translation>
    </message>
</context>
</TS>

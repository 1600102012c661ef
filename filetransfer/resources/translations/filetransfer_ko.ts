<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AntivirusSettings</name>
    <message>
        <source>Antivirus Settings</source>
        <translation>바이러스 백신 설정</translation>
    </message>
    <message>
        <source>Automatically scan received files</source>
        <translation>받은 파일 자동 검사</translation>
    </message>
    <message>
        <source>Use installed antivirus product</source>
        <translation>설치된 바이러스 백신 사용</translation>
    </message>
    <message>
        <source>Use custom tools</source>
        <translation>사용자 지정 도구 사용</translation>
    </message>
    <message>
        <source>Executable path</source>
        <translation>실행 파일 경로</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Command arguments</source>
        <translation>명령 인수</translation>
    </message>
    <message>
        <source>Use $path for target path</source>
        <translation>대상 경로에는 $path를 사용하십시오</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>No antivirus software detected</source>
        <translation>바이러스 백신 소프트웨어를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Select executable</source>
        <translation>실행 파일 선택</translation>
    </message>
    <message>
        <source>%1 was found, but it has no signature database: nothing is scanned. Run &quot;freshclam&quot; as administrator to get one</source>
        <translation>%1을(를) 찾았지만 서명 데이터베이스가 없습니다. 아무것도 검사하지 않습니다. 관리자 권한으로 &quot;freshclam&quot;을 실행하여 받으십시오</translation>
    </message>
</context>
<context>
    <name>FTSession</name>
    <message>
        <source>Wants to send you files</source>
        <translation>파일을 보내려고 합니다</translation>
    </message>
    <message>
        <source>%1 accepted your file transfer request</source>
        <translation>%1 님이 파일 전송 요청을 수락했습니다</translation>
    </message>
    <message>
        <source>Your File transfer version is %1 but the version of your partner is %2.
These versions are incompatible.</source>
        <translation>사용 중인 파일 전송 버전은 %1, 상대방의 버전은 %2입니다.
두 버전은 호환되지 않습니다.</translation>
    </message>
    <message>
        <source>Connection with %1 cannot be established</source>
        <translation>%1 님과 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>Communication error occurred with %1.</source>
        <translation>%1 님과 통신하는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>A file transfer with %1 has been established</source>
        <translation>%1 님과 파일 전송이 시작되었습니다</translation>
    </message>
    <message>
        <source>%1 has gone offline</source>
        <translation>%1 님이 오프라인 상태가 되었습니다</translation>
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
        <translation>바이트</translation>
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
        <translation>초</translation>
    </message>
</context>
<context>
    <name>FileDirDialog</name>
    <message>
        <source>Select files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>폴더 선택</translation>
    </message>
</context>
<context>
    <name>FileDirFrame</name>
    <message>
        <source>Send files or folder</source>
        <translation>파일 또는 폴더 보내기</translation>
    </message>
    <message>
        <source>Please select</source>
        <translation>선택하십시오</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>파일 보내기</translation>
    </message>
    <message>
        <source>Send folder</source>
        <translation>폴더 보내기</translation>
    </message>
</context>
<context>
    <name>FileDirMultipleDialog</name>
    <message>
        <source>Send files or folder</source>
        <translation>파일 또는 폴더 보내기</translation>
    </message>
    <message>
        <source>Target users</source>
        <translation>받는 사용자</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
</context>
<context>
    <name>FileDirSingleDialog</name>
    <message>
        <source>Open file manager</source>
        <translation>파일 관리자 열기</translation>
    </message>
    <message>
        <source>Send files or folder to %1</source>
        <translation>%1 님에게 파일 또는 폴더 보내기</translation>
    </message>
</context>
<context>
    <name>FileTransferPlugin</name>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Send Files</source>
        <translation>파일 보내기</translation>
    </message>
    <message>
        <source>File Transfer Plugin</source>
        <translation>파일 전송 플러그인</translation>
    </message>
    <message>
        <source>This plugin is disabled. Contact your administrator for more details.</source>
        <translation>이 플러그인은 사용할 수 없도록 설정되어 있습니다. 자세한 내용은 관리자에게 문의하십시오.</translation>
    </message>
</context>
<context>
    <name>FileTransferSettingsClass</name>
    <message>
        <source>File Transfer Settings</source>
        <translation>파일 전송 설정</translation>
    </message>
    <message>
        <source>Close Send File dialog when file transfer completes</source>
        <translation>파일 전송이 끝나면 파일 보내기 창 닫기</translation>
    </message>
    <message>
        <source>Close Receive File dialog when file transfer completes</source>
        <translation>파일 전송이 끝나면 파일 받기 창 닫기</translation>
    </message>
    <message>
        <source>Allow sending files from the file manager</source>
        <translation>파일 관리자에서 파일 보내기 허용</translation>
    </message>
    <message>
        <source>Keep the last save path as default path</source>
        <translation>마지막 저장 경로를 기본 경로로 사용</translation>
    </message>
    <message>
        <source>Save received files in this folder</source>
        <translation>받은 파일을 저장할 폴더</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Antivirus settings</source>
        <translation>바이러스 백신 설정</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>폴더 선택</translation>
    </message>
</context>
<context>
    <name>ProcessingFilesDialog</name>
    <message>
        <source>Preparing files for send</source>
        <translation>보낼 파일을 준비하는 중</translation>
    </message>
    <message>
        <source>Processing files...</source>
        <translation>파일을 처리하는 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Empty directories can not be sent!</source>
        <translation>빈 폴더는 보낼 수 없습니다!</translation>
    </message>
    <message>
        <source>Links inside the chosen folders are not sent. Skipped:
%1</source>
        <translation>선택한 폴더 안의 링크는 보내지 않습니다. 건너뜀:
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open the file</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Open the directory</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>%1 has received your [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>%1 님이 파일 [b]%2[/b]개(%3)를 받았습니다:[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has sent you [b]%2[/b] files (%3):[br]%4[br]%5</source>
        <translation>%1 님이 파일 [b]%2[/b]개(%3)를 보냈습니다:[br]%4[br]%5</translation>
    </message>
    <message>
        <source>%1 has received your file (%2):[br]%3[br]%4</source>
        <translation>%1 님이 파일(%2)을 받았습니다:[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 has sent you a file (%2):[br]%3[br]%4</source>
        <translation>%1 님이 파일(%2)을 보냈습니다:[br]%3[br]%4</translation>
    </message>
    <message>
        <source>%1 rejected the file transfer</source>
        <translation>%1 님이 파일 전송을 거부했습니다</translation>
    </message>
    <message>
        <source>You rejected the file transfer</source>
        <translation>파일 전송을 거부했습니다</translation>
    </message>
    <message>
        <source>%1 canceled the transfer</source>
        <translation>%1 님이 전송을 취소했습니다</translation>
    </message>
    <message>
        <source>You canceled the transfer</source>
        <translation>전송을 취소했습니다</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - 파일 전송</translation>
    </message>
    <message>
        <source>%1 does not have the %2 plugin</source>
        <translation>%1 님에게는 %2 플러그인이 없습니다</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>자리 비움</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>다른 용무 중</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save the files to default folder</source>
        <translation>기본 폴더에 파일 저장</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Save the files to a custom folder</source>
        <translation>다른 폴더에 파일 저장</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>거부</translation>
    </message>
    <message>
        <source>Reject the file transfer</source>
        <translation>파일 전송 거부</translation>
    </message>
    <message>
        <source>These files or folders do not exist and are not sent:</source>
        <translation>다음 파일 또는 폴더가 없으므로 보내지 않습니다:</translation>
    </message>
</context>
<context>
    <name>RequestDialog</name>
    <message>
        <source>File transfer request</source>
        <translation>파일 전송 요청</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>거부</translation>
    </message>
    <message>
        <source>Wants to send you the following file:</source>
        <translation>다음 파일을 보내려고 합니다:</translation>
    </message>
    <message>
        <source>Wants to send you the following files:</source>
        <translation>다음 파일들을 보내려고 합니다:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>전체 크기:</translation>
    </message>
    <message>
        <source>More files pending...</source>
        <translation>파일이 더 있습니다...</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>이 파일이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Some files already exists. Do you want to replace them?</source>
        <translation>일부 파일이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Files cannot be saved in %1. Please choose another folder.</source>
        <translation>%1에 파일을 저장할 수 없습니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>Already there from an interrupted transfer: %1 of %2</source>
        <translation>중단된 전송에서 이미 받음: %2 중 %1</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - 파일 전송</translation>
    </message>
    <message>
        <source>%1 transfer</source>
        <translation>전송 %1개</translation>
    </message>
    <message>
        <source>%1 transfers</source>
        <translation>전송 %1개</translation>
    </message>
    <message>
        <source>Cancel ALL file transfers?</source>
        <translation>모든 파일 전송을 취소하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>TransferFrame</name>
    <message>
        <source>Speed:</source>
        <translation>속도:</translation>
    </message>
    <message>
        <source>Time left:</source>
        <translation>남은 시간:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>전체 크기:</translation>
    </message>
    <message>
        <source>Received size:</source>
        <translation>받은 크기:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>자세히</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>WARNING: Virus detected</source>
        <translation>경고: 바이러스가 발견되었습니다</translation>
    </message>
    <message>
        <source>Close when transfer completes</source>
        <translation>전송이 끝나면 닫기</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>left</source>
        <translation>남음</translation>
    </message>
    <message>
        <source>Waiting to accept</source>
        <translation>수락을 기다리는 중</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>연결하는 중...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>Paused by you</source>
        <translation>사용자가 일시 중지함</translation>
    </message>
    <message>
        <source>Paused by partner</source>
        <translation>상대방이 일시 중지함</translation>
    </message>
    <message>
        <source>Some files paused</source>
        <translation>일부 파일이 일시 중지됨</translation>
    </message>
    <message>
        <source>Some files paused by partner</source>
        <translation>상대방이 일부 파일을 일시 중지함</translation>
    </message>
    <message>
        <source>Some files paused by you</source>
        <translation>사용자가 일부 파일을 일시 중지함</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>거부됨</translation>
    </message>
    <message>
        <source>Sending files canceled</source>
        <translation>파일 보내기가 취소되었습니다</translation>
    </message>
    <message>
        <source>Receiving files canceled</source>
        <translation>파일 받기가 취소되었습니다</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>중단됨</translation>
    </message>
    <message>
        <source>Sending files aborted</source>
        <translation>파일 보내기가 중단되었습니다</translation>
    </message>
    <message>
        <source>Receiving files aborted</source>
        <translation>파일 받기가 중단되었습니다</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Partner has gone offline</source>
        <translation>상대방이 오프라인 상태가 되었습니다</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Completed with errors</source>
        <translation>오류와 함께 완료됨</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료됨</translation>
    </message>
    <message>
        <source>Sending files completed</source>
        <translation>파일 보내기가 완료되었습니다</translation>
    </message>
    <message>
        <source>Scanning for viruses...</source>
        <translation>바이러스 검사 중...</translation>
    </message>
    <message>
        <source>Receiving files completed</source>
        <translation>파일 받기가 완료되었습니다</translation>
    </message>
    <message>
        <source>Viruses had been detected</source>
        <translation>바이러스가 발견되었습니다</translation>
    </message>
    <message>
        <source>Virus scan completed</source>
        <translation>바이러스 검사가 완료되었습니다</translation>
    </message>
    <message>
        <source>Sending files to %1</source>
        <translation>%1 님에게 파일 보내기</translation>
    </message>
    <message>
        <source>Receiving files from %1</source>
        <translation>%1 님에게서 파일 받기</translation>
    </message>
    <message>
        <source>Not end-to-end encrypted</source>
        <translation>종단 간 암호화되지 않음</translation>
    </message>
    <message>
        <source>End-to-end encrypted to the certificate %1</source>
        <translation>인증서 %1(으)로 종단 간 암호화됨</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>위치 열기</translation>
    </message>
    <message>
        <source>Cancel this file transfer?</source>
        <translation>이 파일 전송을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Virus scan failed</source>
        <translation>바이러스 검사에 실패했습니다</translation>
    </message>
    <message>
        <source>This item cannot be sent: its name contains &quot;\&quot; or it is no ordinary file or folder</source>
        <translation>이 항목은 보낼 수 없습니다. 이름에 &quot;\&quot;가 포함되어 있거나 일반 파일 또는 폴더가 아닙니다</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>다시 보내기</translation>
    </message>
    <message>
        <source>Verified: the content matches the sender&apos;s byte for byte</source>
        <translation>확인됨: 내용이 보낸 사람의 내용과 바이트 단위로 일치합니다</translation>
    </message>
    <message>
        <source>The content that arrived did not match the content sent; the file was not kept</source>
        <translation>받은 내용이 보낸 내용과 일치하지 않아 파일을 보관하지 않았습니다</translation>
    </message>
</context>
</TS>

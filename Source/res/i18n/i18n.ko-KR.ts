<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
    <context>
        <name>KmmEditor</name>
        <message>
            <source>Custom</source>
            <translation>사용자 지정</translation>
        </message>
        <message>
            <source>An unexpected error has occurred while updating controls.</source>
            <translation>조작을 업데이트하는 중 예기치 않은 오류가 발생했습니다.</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>기본값</translation>
        </message>
        <message>
            <source>Schemes exported successfully</source>
            <translation>방식을 내보냈습니다</translation>
        </message>
        <message>
            <source>Schemes imported successfully</source>
            <translation>방식을 가져왔습니다</translation>
        </message>
        <message>
            <source>There are currently no control schemes available for this app.</source>
            <translation>현재 이 앱에 사용할 수 있는 조작 방식이 없습니다.</translation>
        </message>
        <message>
            <source>CFG has been updated</source>
            <translation>CFG가 업데이트되었습니다</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCallback</name>
        <message>
            <source>Callback</source>
            <translation>콜백</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshair</name>
        <message>
            <source>Crosshair</source>
            <translation>조준선</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshairWindow</name>
        <message>
            <source>Crosshair</source>
            <translation>조준선</translation>
        </message>
        <message>
            <source>Cross</source>
            <translation>십자</translation>
        </message>
        <message>
            <source>Dot</source>
            <translation>점</translation>
        </message>
        <message>
            <source>Cross and dot</source>
            <translation>십자와 점</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>원</translation>
        </message>
        <message>
            <source>Own picture</source>
            <translation>내 이미지</translation>
        </message>
        <message>
            <source>Show crosshair</source>
            <translation>조준선 표시</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>색상</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>크기</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>불투명도</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>이미지 선택…</translation>
        </message>
        <message>
            <source>Image size too large</source>
            <translation>이미지 크기가 너무 큽니다</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>이미지</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDontForwardKeys</name>
        <message>
            <source>Keep keys</source>
            <translation>키 유지</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDpad</name>
        <message>
            <source>D-pad</source>
            <translation>방향 패드</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorEdgeScroll</name>
        <message>
            <source>Edge scroll</source>
            <translation>가장자리 스크롤</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorFreeLook</name>
        <message>
            <source>Free look</source>
            <translation>자유 시점</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorLockCursor</name>
        <message>
            <source>Lock cursor</source>
            <translation>커서 잠금</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpad</name>
        <message>
            <source>MOBA D-pad</source>
            <translation>MOBA 방향 패드</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpadCancel</name>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaHero</name>
        <message>
            <source>Hero</source>
            <translation>영웅</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkill</name>
        <message>
            <source>MOBA skill</source>
            <translation>MOBA 스킬</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillCancel</name>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillWindow</name>
        <message>
            <source>MOBA skill</source>
            <translation>MOBA 스킬</translation>
        </message>
        <message>
            <source>Radius type</source>
            <translation>범위 유형</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMouseZoom</name>
        <message>
            <source>Mouse zoom</source>
            <translation>마우스 확대/축소</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorNativeCursor</name>
        <message>
            <source>Native cursor</source>
            <translation>기본 커서</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPan</name>
        <message>
            <source>Aim</source>
            <translation>조준</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanLookAround</name>
        <message>
            <source>Look around</source>
            <translation>둘러보기</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanShoot</name>
        <message>
            <source>Shoot</source>
            <translation>사격</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorRotate</name>
        <message>
            <source>Rotate</source>
            <translation>회전</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScript</name>
        <message>
            <source>Script</source>
            <translation>스크립트</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>편집</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScroll</name>
        <message>
            <source>Scroll</source>
            <translation>스크롤</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSendOriginalKeys</name>
        <message>
            <source>Original keys</source>
            <translation>원래 키</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSmartScroll</name>
        <message>
            <source>Smart scroll</source>
            <translation>스마트 스크롤</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorState</name>
        <message>
            <source>State</source>
            <translation>상태</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSwipe</name>
        <message>
            <source>Swipe</source>
            <translation>스와이프</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTap</name>
        <message>
            <source>Tap</source>
            <translation>탭</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTapRepeat</name>
        <message>
            <source>Repeated tap</source>
            <translation>반복 탭</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTilt</name>
        <message>
            <source>Tilt</source>
            <translation>기울이기</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorWindow</name>
        <message>
            <source>Controls editor</source>
            <translation>컨트롤 편집기</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>변경 사항이 저장됨</translation>
        </message>
        <message>
            <source>Controls reset</source>
            <translation>조작이 초기화되었습니다</translation>
        </message>
        <message>
            <source>Enter a name</source>
            <translation>이름을 입력하세요</translation>
        </message>
        <message>
            <source>A scheme of that name exists</source>
            <translation>같은 이름의 방식이 이미 있습니다</translation>
        </message>
        <message>
            <source>Tap</source>
            <translation>탭</translation>
        </message>
        <message>
            <source>Repeated tap</source>
            <translation>반복 탭</translation>
        </message>
        <message>
            <source>D-pad</source>
            <translation>방향 패드</translation>
        </message>
        <message>
            <source>Aim</source>
            <translation>조준</translation>
        </message>
        <message>
            <source>Swipe</source>
            <translation>스와이프</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>확대/축소</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>회전</translation>
        </message>
        <message>
            <source>Tilt</source>
            <translation>기울이기</translation>
        </message>
        <message>
            <source>Free look</source>
            <translation>자유 시점</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>스크롤</translation>
        </message>
        <message>
            <source>Edge scroll</source>
            <translation>가장자리 스크롤</translation>
        </message>
        <message>
            <source>Mouse zoom</source>
            <translation>마우스 확대/축소</translation>
        </message>
        <message>
            <source>MOBA D-pad</source>
            <translation>MOBA 방향 패드</translation>
        </message>
        <message>
            <source>MOBA skill</source>
            <translation>MOBA 스킬</translation>
        </message>
        <message>
            <source>Smart scroll</source>
            <translation>스마트 스크롤</translation>
        </message>
        <message>
            <source>Script</source>
            <translation>스크립트</translation>
        </message>
        <message>
            <source>State</source>
            <translation>상태</translation>
        </message>
        <message>
            <source>Callback</source>
            <translation>콜백</translation>
        </message>
        <message>
            <source>Lock cursor</source>
            <translation>커서 잠금</translation>
        </message>
        <message>
            <source>Native cursor</source>
            <translation>기본 커서</translation>
        </message>
        <message>
            <source>Keep keys</source>
            <translation>키 유지</translation>
        </message>
        <message>
            <source>Original keys</source>
            <translation>원래 키</translation>
        </message>
        <message>
            <source>Scheme</source>
            <translation>방식</translation>
        </message>
        <message>
            <source>No scheme</source>
            <translation>방식 없음</translation>
        </message>
        <message>
            <source>New</source>
            <translation>새로 만들기</translation>
        </message>
        <message>
            <source>Clone</source>
            <translation>복제</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>이름 바꾸기</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Keyboard</source>
            <translation>키보드</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>게임패드</translation>
        </message>
        <message>
            <source>Drag a control onto the picture</source>
            <translation>조작 항목을 그림 위로 끌어 놓으세요</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>가져오기</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>내보내기</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>업데이트</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>폴더 열기</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>초기화</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
        <message>
            <source>Download the latest controls for this app? Unsaved changes will be lost.</source>
            <translation>이 앱의 최신 조작을 다운로드할까요? 저장하지 않은 변경 사항은 사라집니다.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>업데이트 중…</translation>
        </message>
        <message>
            <source>Choose a controls file</source>
            <translation>조작 파일 선택</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>Cfg 파일 (*.cfg)</translation>
        </message>
        <message>
            <source>This file cannot be imported: it is not a controls file of this version.</source>
            <translation>이 파일을 가져올 수 없습니다. 이 버전의 조작 파일이 아닙니다.</translation>
        </message>
        <message>
            <source>A name cannot contain %1</source>
            <translation>이름에 다음 문자를 사용할 수 없습니다: %1</translation>
        </message>
        <message>
            <source>No gamepad connected</source>
            <translation>연결된 게임패드가 없습니다</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorZoom</name>
        <message>
            <source>Zoom</source>
            <translation>확대/축소</translation>
        </message>
    </context>
    <context>
        <name>KmmKeys</name>
        <message>
            <source>Left stick</source>
            <translation>왼쪽 스틱</translation>
        </message>
        <message>
            <source>Right stick</source>
            <translation>오른쪽 스틱</translation>
        </message>
        <message>
            <source>RS Up</source>
            <translation>RS 위</translation>
        </message>
        <message>
            <source>RS Down</source>
            <translation>RS 아래</translation>
        </message>
        <message>
            <source>RS Left</source>
            <translation>RS 왼쪽</translation>
        </message>
        <message>
            <source>RS Right</source>
            <translation>RS 오른쪽</translation>
        </message>
        <message>
            <source>LS Up</source>
            <translation>LS 위</translation>
        </message>
        <message>
            <source>LS Down</source>
            <translation>LS 아래</translation>
        </message>
        <message>
            <source>LS Left</source>
            <translation>LS 왼쪽</translation>
        </message>
        <message>
            <source>LS Right</source>
            <translation>LS 오른쪽</translation>
        </message>
        <message>
            <source>Delete key</source>
            <translation>Delete</translation>
        </message>
    </context>
    <context>
        <name>KmmSchemesExportWindow</name>
        <message>
            <source>Export schemes</source>
            <translation>방식 내보내기</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>내보내기</translation>
        </message>
        <message>
            <source>Save the schemes as</source>
            <translation>방식을 다른 이름으로 저장</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>Cfg 파일 (*.cfg)</translation>
        </message>
    </context>
    <context>
        <name>KmmSchemesImportWindow</name>
        <message>
            <source>Import schemes</source>
            <translation>방식 가져오기</translation>
        </message>
        <message>
            <source>A scheme of this name exists: import it as</source>
            <translation>같은 이름의 방식이 있습니다. 다음 이름으로 가져오기:</translation>
        </message>
        <message>
            <source>This name is taken or empty</source>
            <translation>이미 사용 중이거나 비어 있는 이름입니다</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>가져오기</translation>
        </message>
    </context>
    <context>
        <name>KmmScriptEditorWindow</name>
        <message>
            <source>Script</source>
            <translation>스크립트</translation>
        </message>
        <message>
            <source>One command a line. Click the picture, then right-click a point to insert its position.</source>
            <translation>한 줄에 명령 하나씩 입력합니다. 그림을 클릭한 다음 한 지점을 마우스 오른쪽 버튼으로 클릭하면 그 위치가 삽입됩니다.</translation>
        </message>
        <message>
            <source>The script has a command that is not known.</source>
            <translation>스크립트에 알 수 없는 명령이 있습니다.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>붙여넣기</translation>
        </message>
    </context>
    <context>
        <name>LsgGameRoomChatWindow</name>
        <message>
            <source>GameRoom</source>
            <translation>GameRoom</translation>
        </message>
        <message>
            <source>1 viewer</source>
            <translation>시청자 1명</translation>
        </message>
        <message>
            <source>%1 viewers</source>
            <translation>시청자 %1명</translation>
        </message>
        <message>
            <source>Unmute stream</source>
            <translation>방송 음소거 해제</translation>
        </message>
        <message>
            <source>Mute stream</source>
            <translation>방송 음소거</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>복사</translation>
        </message>
        <message>
            <source>No messages yet</source>
            <translation>아직 메시지가 없습니다</translation>
        </message>
        <message>
            <source>Say something</source>
            <translation>메시지를 입력하세요</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>보내기</translation>
        </message>
        <message>
            <source>Feedback</source>
            <translation>피드백</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>GameRoom 종료</translation>
        </message>
    </context>
    <context>
        <name>LumioBackend</name>
        <message>
            <source>Moments need the Lumio cloud, which cannot be reached now</source>
            <translation>모먼트에는 Lumio 클라우드가 필요하지만 지금은 연결할 수 없습니다</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroExportWindow</name>
        <message>
            <source>Export macros</source>
            <translation>매크로 내보내기</translation>
        </message>
        <message>
            <source>All</source>
            <translation>전체</translation>
        </message>
        <message>
            <source>No macros to export</source>
            <translation>내보낼 매크로가 없습니다</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>내보내기</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Export the macros to</source>
            <translation>매크로를 내보낼 위치</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroHistoryViewModel</name>
        <message>
            <source>Started</source>
            <translation>시작됨</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>중지됨</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>완료</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>일시 정지됨</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>실패</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroImportWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>이름을 비워 둘 수 없습니다</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>같은 이름의 매크로가 이미 있습니다</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>매크로 이름에는 다음 문자를 사용할 수 없습니다</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>예약된 파일 이름입니다</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>같은 이름의 폴더가 이미 있습니다</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>매크로 가져오기</translation>
        </message>
        <message>
            <source>These macros already exist. Replace them or import them under a new name.</source>
            <translation>이 매크로는 이미 있습니다. 바꾸거나 새 이름으로 가져오세요.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>바꾸기</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>이름 바꾸기</translation>
        </message>
        <message>
            <source>These files are no macros and are not imported:</source>
            <translation>다음 파일은 매크로가 아니므로 가져오지 않습니다:</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>가져오기</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroManagerWindow</name>
        <message>
            <source>Macro manager</source>
            <translation>매크로 관리자</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>All</source>
            <translation>전체</translation>
        </message>
        <message>
            <source>Recent</source>
            <translation>최근</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>검색</translation>
        </message>
        <message>
            <source>Macros you play show up here</source>
            <translation>재생한 매크로가 여기에 표시됩니다</translation>
        </message>
        <message>
            <source>No macros yet. Record one to replay your input in the game.</source>
            <translation>아직 매크로가 없습니다. 매크로를 기록하면 게임에서 입력을 다시 재생할 수 있습니다.</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>재생</translation>
        </message>
        <message>
            <source>Delete folder</source>
            <translation>폴더 삭제</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Record new macro</source>
            <translation>새 매크로 기록</translation>
        </message>
        <message>
            <source>New folder</source>
            <translation>새 폴더</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>폴더 열기</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>이름을 비워 둘 수 없습니다</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>같은 이름의 매크로가 이미 있습니다</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>매크로 이름에는 다음 문자를 사용할 수 없습니다</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>매크로 %1개를 가져왔습니다.</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>매크로를 내보냈습니다.</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>예약된 파일 이름입니다</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>매크로 %1개를 가져왔습니다.</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>매크로를 통합했습니다</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>같은 이름의 폴더가 이미 있습니다</translation>
        </message>
        <message>
            <source>Folder name cannot contain following characters</source>
            <translation>폴더 이름에는 다음 문자를 사용할 수 없습니다</translation>
        </message>
        <message>
            <source>This shortcut is already in use</source>
            <translation>이 단축키는 이미 사용 중입니다</translation>
        </message>
        <message>
            <source>Logs</source>
            <translation>로그</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>병합된 매크로 편집</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>설정</translation>
        </message>
        <message>
            <source>Macro activity of every instance shows up here</source>
            <translation>모든 인스턴스의 매크로 활동이 여기에 표시됩니다</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>병합</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>예약</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>가져오기</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>내보내기</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>매크로 가져오기</translation>
        </message>
        <message>
            <source>JSON files (*.json)</source>
            <translation>JSON 파일 (*.json)</translation>
        </message>
        <message>
            <source>Reading the macro files…</source>
            <translation>매크로 파일을 읽는 중…</translation>
        </message>
        <message>
            <source>Settings of %1</source>
            <translation>%1 설정</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>반복</translation>
        </message>
        <message>
            <source>A number of times</source>
            <translation>지정한 횟수</translation>
        </message>
        <message>
            <source>For a time</source>
            <translation>지정한 시간 동안</translation>
        </message>
        <message>
            <source>Until stopped</source>
            <translation>중지할 때까지</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>반복 횟수</translation>
        </message>
        <message>
            <source>Minutes</source>
            <translation>분</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>간격(초)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>속도</translation>
        </message>
        <message>
            <source>Play when the player starts</source>
            <translation>플레이어가 시작되면 재생</translation>
        </message>
        <message>
            <source>Restart the player every (min)</source>
            <translation>플레이어 재시작 간격(분)</translation>
        </message>
        <message>
            <source>Stop on the home screen</source>
            <translation>홈 화면에서 중지</translation>
        </message>
        <message>
            <source>Do not show this window when done</source>
            <translation>완료되면 이 창을 표시하지 않음</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>단축키</translation>
        </message>
        <message>
            <source>Press the keys</source>
            <translation>키를 누르세요</translation>
        </message>
        <message>
            <source>None</source>
            <translation>없음</translation>
        </message>
        <message>
            <source>No shortcut</source>
            <translation>단축키 없음</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>You cannot create more sub-folders</source>
            <translation>하위 폴더를 더 만들 수 없습니다</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroSchedulerWindow</name>
        <message>
            <source>Macro scheduler</source>
            <translation>매크로 예약</translation>
        </message>
        <message>
            <source>Once</source>
            <translation>한 번</translation>
        </message>
        <message>
            <source>%1 d</source>
            <translation>%1일</translation>
        </message>
        <message>
            <source>%1 h</source>
            <translation>%1시간</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1분</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1초</translation>
        </message>
        <message>
            <source>Every %1</source>
            <translation>%1마다</translation>
        </message>
        <message>
            <source>New schedule</source>
            <translation>새 예약</translation>
        </message>
        <message>
            <source>No schedules. Add one to play a macro at a set time.</source>
            <translation>예약이 없습니다. 예약을 추가하면 정해진 시간에 매크로를 재생합니다.</translation>
        </message>
        <message>
            <source>Delete this schedule?</source>
            <translation>이 예약을 삭제할까요?</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>편집</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>매크로</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>날짜</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>시간</translation>
        </message>
        <message>
            <source>Repeat every</source>
            <translation>반복 간격</translation>
        </message>
        <message>
            <source>d</source>
            <translation>일</translation>
        </message>
        <message>
            <source>h</source>
            <translation>시간</translation>
        </message>
        <message>
            <source>min</source>
            <translation>분</translation>
        </message>
        <message>
            <source>s</source>
            <translation>초</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>예약</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
    </context>
    <context>
        <name>MnsMergeMacroWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>이름을 비워 둘 수 없습니다</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>같은 이름의 매크로가 이미 있습니다</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>매크로 이름에는 다음 문자를 사용할 수 없습니다</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>예약된 파일 이름입니다</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>같은 이름의 폴더가 이미 있습니다</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>병합된 매크로 편집</translation>
        </message>
        <message>
            <source>Merge macros</source>
            <translation>매크로 병합</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>이름</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>추가</translation>
        </message>
        <message>
            <source>Add the macros to run, in order</source>
            <translation>실행할 매크로를 순서대로 추가하세요</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>반복 횟수</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>간격(초)</translation>
        </message>
        <message>
            <source>Delay (s)</source>
            <translation>지연(초)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>속도</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>제거</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>병합</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>업데이트</translation>
        </message>
        <message>
            <source>Unify: sure?</source>
            <translation>통합할까요?</translation>
        </message>
        <message>
            <source>Unify</source>
            <translation>통합</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>그룹화</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>분할</translation>
        </message>
    </context>
    <context>
        <name>MnsSyncOperationWindow</name>
        <message>
            <source>Sync operations</source>
            <translation>동기화 작업</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Your input in this instance is repeated in the instances below.</source>
            <translation>이 인스턴스의 입력이 아래 인스턴스에서 반복됩니다.</translation>
        </message>
        <message>
            <source>Choose the instances that repeat your input in this instance.</source>
            <translation>이 인스턴스의 입력을 반복할 인스턴스를 선택하세요.</translation>
        </message>
        <message>
            <source>No other instance is running. Start one to sync with it.</source>
            <translation>실행 중인 다른 인스턴스가 없습니다. 동기화하려면 인스턴스를 시작하세요.</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>동기화 중지</translation>
        </message>
        <message>
            <source>Start syncing</source>
            <translation>동기화 시작</translation>
        </message>
    </context>
    <context>
        <name>PlrAboutSetting</name>
        <message>
            <source>About</source>
            <translation>정보</translation>
        </message>
        <message>
            <source>Could not check for updates.</source>
            <translation>업데이트를 확인할 수 없습니다.</translation>
        </message>
        <message>
            <source>Version %1 is available.</source>
            <translation>버전 %1을(를) 사용할 수 있습니다.</translation>
        </message>
        <message>
            <source>%1 is up to date.</source>
            <translation>%1은(는) 최신 버전입니다.</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>버전 %1</translation>
        </message>
        <message>
            <source>System</source>
            <translation>시스템</translation>
        </message>
        <message>
            <source>Linux %1, %2 MB memory, %3 processors</source>
            <translation>Linux %1, 메모리 %2MB, 프로세서 %3개</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>업데이트</translation>
        </message>
        <message>
            <source>Checking for updates is not available in this version yet.</source>
            <translation>이 버전에서는 아직 업데이트 확인을 사용할 수 없습니다.</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>업데이트 확인</translation>
        </message>
        <message>
            <source>Android</source>
            <translation>Android</translation>
        </message>
        <message>
            <source>Unknown image</source>
            <translation>알 수 없는 이미지</translation>
        </message>
        <message>
            <source>Checking for updates needs the product's cloud, and no cloud address is configured.</source>
            <translation>업데이트를 확인하려면 제품 클라우드가 필요하지만 클라우드 주소가 설정되어 있지 않습니다.</translation>
        </message>
    </context>
    <context>
        <name>PlrAdsWindow</name>
        <message>
            <source>Ad</source>
            <translation>광고</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>지금 플레이</translation>
        </message>
    </context>
    <context>
        <name>PlrAdvancedSetting</name>
        <message>
            <source>Advanced</source>
            <translation>고급</translation>
        </message>
        <message>
            <source>The setting could not be changed in Android.</source>
            <translation>Android에서 설정을 변경할 수 없습니다.</translation>
        </message>
        <message>
            <source>Save the changes and restart to finish.</source>
            <translation>변경 사항을 저장하고 다시 시작하면 완료됩니다.</translation>
        </message>
        <message>
            <source>Failed to switch abi</source>
            <translation>ABI를 전환하지 못했습니다</translation>
        </message>
        <message>
            <source>Android debug bridge</source>
            <translation>Android 디버그 브리지</translation>
        </message>
        <message>
            <source>Android Debug Bridge (ADB)</source>
            <translation>Android 디버그 브리지(ADB)</translation>
        </message>
        <message>
            <source>Lets development tools connect to Android.</source>
            <translation>개발 도구가 Android에 연결할 수 있게 합니다.</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>메모리</translation>
        </message>
        <message>
            <source>Share identical memory pages</source>
            <translation>동일한 메모리 페이지 공유</translation>
        </message>
        <message>
            <source>Reclaim memory that Android does not use</source>
            <translation>Android가 사용하지 않는 메모리 회수</translation>
        </message>
        <message>
            <source>Swap memory to disk</source>
            <translation>메모리를 디스크로 스왑</translation>
        </message>
        <message>
            <source>Supported app architectures</source>
            <translation>지원되는 앱 아키텍처</translation>
        </message>
        <message>
            <source>Not reported for this instance</source>
            <translation>이 인스턴스에 대해 보고되지 않음</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>변경 사항이 저장됨</translation>
        </message>
        <message>
            <source>Input debugging</source>
            <translation>입력 디버깅</translation>
        </message>
        <message>
            <source>Show taps</source>
            <translation>탭한 항목 표시</translation>
        </message>
        <message>
            <source>Android marks every touch on its screen.</source>
            <translation>Android가 화면의 모든 터치를 표시합니다.</translation>
        </message>
        <message>
            <source>Pointer location</source>
            <translation>포인터 위치</translation>
        </message>
        <message>
            <source>Android shows the position and path of every touch.</source>
            <translation>Android가 모든 터치의 위치와 경로를 표시합니다.</translation>
        </message>
    </context>
    <context>
        <name>PlrAppImagePreferenceWindow</name>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Automatically download using %1</source>
            <translation>%1(으)로 자동 다운로드</translation>
        </message>
        <message>
            <source>Download %1 for a better experience</source>
            <translation>더 나은 경험을 위해 %1을(를) 다운로드하세요</translation>
        </message>
        <message>
            <source>Manually download from our official page</source>
            <translation>공식 페이지에서 직접 다운로드</translation>
        </message>
    </context>
    <context>
        <name>PlrAudioSetting</name>
        <message>
            <source>Devices</source>
            <translation>장치</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>오디오</translation>
        </message>
        <message>
            <source>Speaker</source>
            <translation>스피커</translation>
        </message>
        <message>
            <source>Choosing a device is not available in this version yet.</source>
            <translation>이 버전에서는 아직 장치를 선택할 수 없습니다.</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>마이크</translation>
        </message>
        <message>
            <source>Play a sound on each tap</source>
            <translation>탭할 때마다 소리 재생</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>카메라</translation>
        </message>
        <message>
            <source>This device is not supported</source>
            <translation>이 장치는 지원되지 않습니다</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>시스템 기본값</translation>
        </message>
    </context>
    <context>
        <name>PlrBackend</name>
        <message>
            <source>Performance warning</source>
            <translation>성능 경고</translation>
        </message>
        <message>
            <source>%1 is currently limited to using 1 CPU core on your PC. Read the FAQ that explains how to resolve this.</source>
            <translation>%1이(가) 현재 PC에서 CPU 코어 1개만 사용하도록 제한되어 있습니다. 해결 방법은 FAQ를 읽어 보세요.</translation>
        </message>
        <message>
            <source>Read FAQ</source>
            <translation>FAQ 읽기</translation>
        </message>
        <message>
            <source>The instance manager could not be started</source>
            <translation>인스턴스 관리자를 시작할 수 없습니다</translation>
        </message>
        <message>
            <source>Discord is not running on this computer: the game you play cannot be shown there</source>
            <translation>이 컴퓨터에서 Discord가 실행되고 있지 않습니다. 플레이 중인 게임을 표시할 수 없습니다</translation>
        </message>
        <message>
            <source>The backup tool could not be started</source>
            <translation>백업 도구를 시작할 수 없습니다</translation>
        </message>
    </context>
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Starting Android…</source>
            <translation>Android를 시작하는 중…</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowser</name>
        <message>
            <source>The browser cannot open</source>
            <translation>브라우저를 열 수 없습니다</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowserWindow</name>
        <message>
            <source>New tab</source>
            <translation>새 탭</translation>
        </message>
        <message>
            <source>Close tab</source>
            <translation>탭 닫기</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>앞으로</translation>
        </message>
        <message>
            <source>Reload</source>
            <translation>새로고침</translation>
        </message>
        <message>
            <source>No tab is open</source>
            <translation>열려 있는 탭이 없습니다</translation>
        </message>
        <message>
            <source>Close the browser</source>
            <translation>브라우저 닫기</translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>%1 다운로드 중…</translation>
        </message>
        <message>
            <source>%1 downloaded</source>
            <translation>%1 다운로드 완료</translation>
        </message>
        <message>
            <source>%1 was not downloaded: %2</source>
            <translation>%1을(를) 다운로드하지 못했습니다: %2</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>폴더 열기</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
    </context>
    <context>
        <name>PlrChat</name>
        <message>
            <source>The chat window cannot open</source>
            <translation>채팅 창을 열 수 없습니다</translation>
        </message>
    </context>
    <context>
        <name>PlrChatWindow</name>
        <message>
            <source>Minimize</source>
            <translation>최소화</translation>
        </message>
        <message>
            <source>No Internet</source>
            <translation>인터넷 연결 없음</translation>
        </message>
        <message>
            <source>Please check your internet connection</source>
            <translation>인터넷 연결을 확인하세요</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>다시 시도</translation>
        </message>
    </context>
    <context>
        <name>PlrDataDiskCorruptionProgress</name>
        <message>
            <source>Repair successful</source>
            <translation>복구 성공</translation>
        </message>
        <message>
            <source>You can now start Tarvix.</source>
            <translation>이제 Tarvix를 시작할 수 있습니다.</translation>
        </message>
        <message>
            <source>Something went wrong</source>
            <translation>문제가 발생했습니다</translation>
        </message>
        <message>
            <source>Please contact %1 for further assistance.</source>
            <translation>추가 지원이 필요하면 %1에 문의하세요.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Minor repair in progress</source>
            <translation>간단한 복구를 진행하는 중</translation>
        </message>
        <message>
            <source>A few more moments, it will be done in no time at all.</source>
            <translation>잠시만 기다리세요. 곧 완료됩니다.</translation>
        </message>
    </context>
    <context>
        <name>PlrDeviceSetting</name>
        <message>
            <source>Phone</source>
            <translation>휴대전화</translation>
        </message>
        <message>
            <source>Device profile</source>
            <translation>장치 프로필</translation>
        </message>
        <message>
            <source>Phone model</source>
            <translation>휴대전화 모델</translation>
        </message>
        <message>
            <source>The list of phone models could not be fetched.</source>
            <translation>휴대전화 모델 목록을 가져올 수 없습니다.</translation>
        </message>
        <message>
            <source>The phone that Android and apps see.</source>
            <translation>Android와 앱에 표시되는 휴대전화입니다.</translation>
        </message>
        <message>
            <source>Mobile network</source>
            <translation>모바일 네트워크</translation>
        </message>
        <message>
            <source>Custom manufacturer</source>
            <translation>사용자 지정 제조업체</translation>
        </message>
        <message>
            <source>Custom brand</source>
            <translation>사용자 지정 브랜드</translation>
        </message>
        <message>
            <source>Custom model</source>
            <translation>사용자 지정 모델</translation>
        </message>
        <message>
            <source>Root access</source>
            <translation>루트 액세스</translation>
        </message>
        <message>
            <source>Enable root access</source>
            <translation>루트 액세스 사용</translation>
        </message>
        <message>
            <source>Lets apps run with administrator rights inside Android.</source>
            <translation>앱이 Android 안에서 관리자 권한으로 실행되도록 합니다.</translation>
        </message>
        <message>
            <source>Root access is not offered in this edition.</source>
            <translation>이 에디션에서는 루트 액세스를 제공하지 않습니다.</translation>
        </message>
    </context>
    <context>
        <name>PlrDevicesViewModel</name>
        <message>
            <source>System default</source>
            <translation>시스템 기본값</translation>
        </message>
    </context>
    <context>
        <name>PlrEcoModePopup</name>
        <message>
            <source>Eco mode</source>
            <translation>에코 모드</translation>
        </message>
        <message>
            <source>Lowers the game's frame rate to save power and processor time.</source>
            <translation>게임의 프레임 속도를 낮춰 전력과 프로세서 시간을 절약합니다.</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>프레임 속도</translation>
        </message>
        <message>
            <source>%1 FPS</source>
            <translation>%1 FPS</translation>
        </message>
        <message>
            <source>Game sound</source>
            <translation>게임 사운드</translation>
        </message>
    </context>
    <context>
        <name>PlrExitPromotionsWindow</name>
        <message>
            <source>Close %1</source>
            <translation>%1 닫기</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Would you like to try these popular games before you go?</source>
            <translation>떠나기 전에 이 인기 게임들을 해 보시겠어요?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>PlrFullScreenPopup</name>
        <message>
            <source>Always launch this app in full screen</source>
            <translation>이 앱을 항상 전체 화면으로 실행</translation>
        </message>
    </context>
    <context>
        <name>PlrGameControlsPopup</name>
        <message>
            <source>Game controls</source>
            <translation>게임 조작</translation>
        </message>
        <message>
            <source>Control scheme</source>
            <translation>조작 방식</translation>
        </message>
        <message>
            <source>This app has no game controls.</source>
            <translation>이 앱에는 게임 조작이 없습니다.</translation>
        </message>
        <message>
            <source>Key mapping</source>
            <translation>키 매핑</translation>
        </message>
        <message>
            <source>Show controls on screen</source>
            <translation>화면에 조작 표시</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>불투명도</translation>
        </message>
        <message>
            <source>Show gamepad controls</source>
            <translation>게임패드 조작 표시</translation>
        </message>
        <message>
            <source>Mouse sensitivity</source>
            <translation>마우스 감도</translation>
        </message>
    </context>
    <context>
        <name>PlrGameSetting</name>
        <message>
            <source>Game settings</source>
            <translation>게임 설정</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>전체 화면</translation>
        </message>
        <message>
            <source>Launch every app in full screen</source>
            <translation>모든 앱을 전체 화면으로 실행</translation>
        </message>
        <message>
            <source>Launch in full screen, app by app</source>
            <translation>앱별로 전체 화면으로 실행</translation>
        </message>
        <message>
            <source>A switch for each installed game.</source>
            <translation>설치된 게임마다 스위치가 있습니다.</translation>
        </message>
        <message>
            <source>The list of installed games is not available in this version yet.</source>
            <translation>이 버전에서는 아직 설치된 게임 목록을 사용할 수 없습니다.</translation>
        </message>
        <message>
            <source>Esc key</source>
            <translation>Esc 키</translation>
        </message>
        <message>
            <source>Esc leaves full screen</source>
            <translation>Esc로 전체 화면 종료</translation>
        </message>
        <message>
            <source>Esc frees the locked mouse cursor</source>
            <translation>Esc로 잠긴 마우스 커서 해제</translation>
        </message>
    </context>
    <context>
        <name>PlrGamepadSetting</name>
        <message>
            <source>Gamepad</source>
            <translation>게임패드</translation>
        </message>
        <message>
            <source>Detect gamepads</source>
            <translation>게임패드 감지</translation>
        </message>
        <message>
            <source>Gamepads drive games through their key maps.</source>
            <translation>게임패드는 게임의 키 매핑을 통해 게임을 조작합니다.</translation>
        </message>
        <message>
            <source>Tell me when a gamepad is connected</source>
            <translation>게임패드가 연결되면 알림</translation>
        </message>
        <message>
            <source>Vibration</source>
            <translation>진동</translation>
        </message>
        <message>
            <source>Passes the game's vibration on to the gamepad.</source>
            <translation>게임의 진동을 게임패드로 전달합니다.</translation>
        </message>
        <message>
            <source>Native gamepad support</source>
            <translation>네이티브 게임패드 지원</translation>
        </message>
        <message>
            <source>Hands the gamepad to games that support one themselves.</source>
            <translation>게임패드를 자체 지원하는 게임에 게임패드를 넘겨줍니다.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>끔</translation>
        </message>
        <message>
            <source>On</source>
            <translation>켬</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>자동</translation>
        </message>
    </context>
    <context>
        <name>PlrLaunchAppWindow</name>
        <message>
            <source>Fle popup</source>
            <translation>Fle 팝업</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Install from Google Play</source>
            <translation>Google Play에서 설치</translation>
        </message>
        <message>
            <source>You will be redirected to Google Play, sign in with your desired Google account to download</source>
            <translation>Google Play로 이동합니다. 다운로드하려면 원하는 Google 계정으로 로그인하세요</translation>
        </message>
    </context>
    <context>
        <name>PlrLsgBackend</name>
        <message>
            <source>Something went wrong</source>
            <translation>문제가 발생했습니다</translation>
        </message>
        <message>
            <source>There was a problem connecting to the network. Please try again later.</source>
            <translation>네트워크에 연결하는 중 문제가 발생했습니다. 나중에 다시 시도해 주세요.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>확인</translation>
        </message>
    </context>
    <context>
        <name>PlrMediaGalleryWindow</name>
        <message>
            <source>Media manager</source>
            <translation>미디어 관리자</translation>
        </message>
        <message>
            <source>Uploading Moment to your Lumio account</source>
            <translation>모먼트를 Lumio 계정에 업로드하는 중</translation>
        </message>
        <message>
            <source>Uploading Recording to your Lumio account</source>
            <translation>녹화를 Lumio 계정에 업로드하는 중</translation>
        </message>
        <message>
            <source>Video name cannot be empty</source>
            <translation>동영상 이름은 비워 둘 수 없습니다</translation>
        </message>
        <message>
            <source>Video name cannot contain following characters</source>
            <translation>동영상 이름에 다음 문자를 사용할 수 없습니다:</translation>
        </message>
        <message>
            <source>Video name cannot be a reserved file name</source>
            <translation>동영상 이름으로 예약된 파일 이름은 사용할 수 없습니다</translation>
        </message>
        <message>
            <source>A video with same name already exists</source>
            <translation>같은 이름의 동영상이 이미 있습니다</translation>
        </message>
        <message>
            <source>Failed to rename Video file</source>
            <translation>동영상 파일 이름을 바꾸지 못했습니다</translation>
        </message>
        <message>
            <source>%1 Moments Captured</source>
            <translation>기록된 모먼트 %1개</translation>
        </message>
        <message>
            <source>%1 Recordings</source>
            <translation>녹화 %1개</translation>
        </message>
        <message>
            <source>Screenshots</source>
            <translation>스크린샷</translation>
        </message>
        <message>
            <source>Open cloud folder</source>
            <translation>클라우드 폴더 열기</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>모먼트</translation>
        </message>
        <message>
            <source>Recordings</source>
            <translation>녹화</translation>
        </message>
        <message>
            <source>No moments yet</source>
            <translation>아직 모먼트가 없습니다</translation>
        </message>
        <message>
            <source>No recordings yet</source>
            <translation>아직 녹화가 없습니다</translation>
        </message>
        <message>
            <source>Load more</source>
            <translation>더 불러오기</translation>
        </message>
        <message>
            <source>Screenshots are kept in the Android gallery and in a folder on this computer.</source>
            <translation>스크린샷은 Android 갤러리와 이 컴퓨터의 폴더에 보관됩니다.</translation>
        </message>
        <message>
            <source>Open in Android</source>
            <translation>Android에서 열기</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>폴더 열기</translation>
        </message>
        <message>
            <source>Retry upload</source>
            <translation>업로드 다시 시도</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>재생</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>이름 바꾸기</translation>
        </message>
        <message>
            <source>Open on cloud</source>
            <translation>클라우드에서 열기</translation>
        </message>
        <message>
            <source>Upload to cloud</source>
            <translation>클라우드에 업로드</translation>
        </message>
        <message>
            <source>Open local file</source>
            <translation>로컬 파일 열기</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
    </context>
    <context>
        <name>PlrPreferencesSetting</name>
        <message>
            <source>Preferences</source>
            <translation>환경설정</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>언어</translation>
        </message>
        <message>
            <source>Language of the player and of Android.</source>
            <translation>플레이어와 Android의 언어입니다.</translation>
        </message>
        <message>
            <source>System language</source>
            <translation>시스템 언어</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>알림</translation>
        </message>
        <message>
            <source>Show Android notifications on the desktop</source>
            <translation>바탕 화면에 Android 알림 표시</translation>
        </message>
        <message>
            <source>Hide notifications after a few seconds</source>
            <translation>몇 초 후 알림 숨기기</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>창</translation>
        </message>
        <message>
            <source>Keep the player above other windows</source>
            <translation>플레이어를 다른 창 위에 유지</translation>
        </message>
        <message>
            <source>Show the side bar</source>
            <translation>사이드바 표시</translation>
        </message>
        <message>
            <source>Create desktop shortcuts for installed games</source>
            <translation>설치된 게임의 바탕 화면 바로 가기 만들기</translation>
        </message>
        <message>
            <source>Sharing</source>
            <translation>공유</translation>
        </message>
        <message>
            <source>Show the game I play on Discord</source>
            <translation>Discord에 플레이 중인 게임 표시</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>광고 허용</translation>
        </message>
        <message>
            <source>Ads keep %1 free.</source>
            <translation>광고 덕분에 %1을(를) 무료로 이용할 수 있습니다.</translation>
        </message>
        <message>
            <source>Media folder</source>
            <translation>미디어 폴더</translation>
        </message>
        <message>
            <source>Pictures/%1</source>
            <translation>사진/%1</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>변경</translation>
        </message>
        <message>
            <source>Choose the media folder</source>
            <translation>미디어 폴더 선택</translation>
        </message>
        <message>
            <source>Push notifications</source>
            <translation>푸시 알림</translation>
        </message>
        <message>
            <source>Which news and offers %1 may send you.</source>
            <translation>%1에서 보낼 수 있는 소식과 혜택입니다.</translation>
        </message>
        <message>
            <source>Manage</source>
            <translation>관리</translation>
        </message>
        <message>
            <source>The %1 services program is not installed.</source>
            <translation>%1 서비스 프로그램이 설치되어 있지 않습니다.</translation>
        </message>
        <message>
            <source>Offer Google sign-in when a game starts</source>
            <translation>게임을 시작할 때 Google 로그인 제안</translation>
        </message>
        <message>
            <source>Let Android open my Documents and Pictures folders</source>
            <translation>Android가 내 문서 및 사진 폴더를 열도록 허용</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>다시 시작한 후 적용됩니다.</translation>
        </message>
        <message>
            <source>Where screenshots are saved.</source>
            <translation>스크린샷이 저장되는 위치입니다.</translation>
        </message>
    </context>
    <context>
        <name>PlrScreenTranslateWindow</name>
        <message>
            <source>Screen translation</source>
            <translation>화면 번역</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>화면을 번역할 수 없습니다</translation>
        </message>
        <message>
            <source>Check your internet connection and try again.</source>
            <translation>인터넷 연결을 확인한 후 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>다시 시도</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Translating the screen…</source>
            <translation>화면 번역 중…</translation>
        </message>
        <message>
            <source>No translation yet</source>
            <translation>아직 번역이 없습니다</translation>
        </message>
        <message>
            <source>Translated by the cloud: texts may differ from the game's own.</source>
            <translation>클라우드 번역: 게임의 원래 텍스트와 다를 수 있습니다.</translation>
        </message>
        <message>
            <source>Translate again</source>
            <translation>다시 번역</translation>
        </message>
    </context>
    <context>
        <name>PlrSettingsWindow</name>
        <message>
            <source>Performance</source>
            <translation>성능</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>디스플레이</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>그래픽</translation>
        </message>
        <message>
            <source>Game settings</source>
            <translation>게임 설정</translation>
        </message>
        <message>
            <source>Devices</source>
            <translation>장치</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>게임패드</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>환경설정</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>휴대전화</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>단축키</translation>
        </message>
        <message>
            <source>User data</source>
            <translation>사용자 데이터</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>고급</translation>
        </message>
        <message>
            <source>About</source>
            <translation>정보</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcutsSetting</name>
        <message>
            <source>Shortcuts</source>
            <translation>단축키</translation>
        </message>
        <message>
            <source>Hide or show the player</source>
            <translation>플레이어 숨기기 또는 표시</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>설정 열기</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>전체 화면</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>홈</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>최근 앱</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>회전</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>흔들기</translation>
        </message>
        <message>
            <source>Volume up</source>
            <translation>볼륨 높이기</translation>
        </message>
        <message>
            <source>Volume down</source>
            <translation>볼륨 낮추기</translation>
        </message>
        <message>
            <source>Mute or unmute</source>
            <translation>음소거 또는 음소거 해제</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>스크린샷</translation>
        </message>
        <message>
            <source>Record the screen</source>
            <translation>화면 녹화</translation>
        </message>
        <message>
            <source>Record a moment</source>
            <translation>순간 기록</translation>
        </message>
        <message>
            <source>Open the media folder</source>
            <translation>미디어 폴더 열기</translation>
        </message>
        <message>
            <source>Install an APK</source>
            <translation>APK 설치</translation>
        </message>
        <message>
            <source>Open the controls editor</source>
            <translation>컨트롤 편집기 열기</translation>
        </message>
        <message>
            <source>Game controls on or off</source>
            <translation>게임 컨트롤 켜기 또는 끄기</translation>
        </message>
        <message>
            <source>Show or hide on-screen controls</source>
            <translation>화면 컨트롤 표시 또는 숨기기</translation>
        </message>
        <message>
            <source>Lock or free the mouse cursor</source>
            <translation>마우스 커서 잠금 또는 해제</translation>
        </message>
        <message>
            <source>Open the macro recorder</source>
            <translation>매크로 레코더 열기</translation>
        </message>
        <message>
            <source>Pause or play macros</source>
            <translation>매크로 일시 정지 또는 재생</translation>
        </message>
        <message>
            <source>Open sync operations</source>
            <translation>동기화 작업 열기</translation>
        </message>
        <message>
            <source>Start or stop sync operations</source>
            <translation>동기화 작업 시작 또는 중지</translation>
        </message>
        <message>
            <source>Open the instance manager</source>
            <translation>인스턴스 관리자 열기</translation>
        </message>
        <message>
            <source>Set the location</source>
            <translation>위치 설정</translation>
        </message>
        <message>
            <source>Translate the screen</source>
            <translation>화면 번역</translation>
        </message>
        <message>
            <source>Eco mode on or off</source>
            <translation>에코 모드 켜기 또는 끄기</translation>
        </message>
        <message>
            <source>Airplane mode on or off</source>
            <translation>비행기 모드 켜기 또는 끄기</translation>
        </message>
        <message>
            <source>Free memory</source>
            <translation>메모리 확보</translation>
        </message>
        <message>
            <source>Middle button</source>
            <translation>가운데 버튼</translation>
        </message>
        <message>
            <source>Mouse button1</source>
            <translation>마우스 버튼 1</translation>
        </message>
        <message>
            <source>Mouse button2</source>
            <translation>마우스 버튼 2</translation>
        </message>
        <message>
            <source>This shortcut is already being used for another action</source>
            <translation>이 단축키는 이미 다른 작업에 사용되고 있습니다</translation>
        </message>
        <message>
            <source>Press keys</source>
            <translation>키를 누르세요</translation>
        </message>
        <message>
            <source>Default shortcuts</source>
            <translation>기본 단축키</translation>
        </message>
        <message>
            <source>Restore defaults</source>
            <translation>기본값 복원</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>View it from here.</source>
            <translation>여기에서 볼 수 있습니다.</translation>
        </message>
        <message>
            <source>Game controls on</source>
            <translation>게임 컨트롤 켜짐</translation>
        </message>
        <message>
            <source>Game controls off</source>
            <translation>게임 컨트롤 꺼짐</translation>
        </message>
        <message>
            <source>Choose an APK file</source>
            <translation>APK 파일 선택</translation>
        </message>
        <message>
            <source>Android apps (*.apk *.xapk)</source>
            <translation>Android 앱(*.apk *.xapk)</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>볼륨</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>전체 화면</translation>
        </message>
        <message>
            <source>Unlock mouse cursor</source>
            <translation>마우스 커서 잠금 해제</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>마우스 커서 잠금</translation>
        </message>
        <message>
            <source>Controls editor</source>
            <translation>컨트롤 편집기</translation>
        </message>
        <message>
            <source>Install APK</source>
            <translation>APK 설치</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>스크린샷</translation>
        </message>
        <message>
            <source>Media manager</source>
            <translation>미디어 관리자</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>회전</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>흔들기</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>비행기 모드: 켜짐</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>비행기 모드: 꺼짐</translation>
        </message>
        <message>
            <source>Eco mode: on</source>
            <translation>에코 모드: 켜짐</translation>
        </message>
        <message>
            <source>Eco mode: off</source>
            <translation>에코 모드: 꺼짐</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>메모리 정리</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>설정</translation>
        </message>
        <message>
            <source>Play in full screen from here.</source>
            <translation>여기에서 전체 화면으로 플레이할 수 있습니다.</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>게임 조작</translation>
        </message>
        <message>
            <source>GameRoom: live</source>
            <translation>GameRoom: 라이브 중</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>라이브 시작</translation>
        </message>
        <message>
            <source>Macro recorder</source>
            <translation>매크로 레코더</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>동기화 작업</translation>
        </message>
        <message>
            <source>Assistant chat</source>
            <translation>어시스턴트 채팅</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>게임 방향</translation>
        </message>
        <message>
            <source>Where should screenshots go?</source>
            <translation>스크린샷을 어디에 저장할까요?</translation>
        </message>
        <message>
            <source>Screenshots are saved in %1. Keep this folder or choose another one.</source>
            <translation>스크린샷은 %1에 저장됩니다. 이 폴더를 유지하거나 다른 폴더를 선택하세요.</translation>
        </message>
        <message>
            <source>Use current</source>
            <translation>현재 폴더 사용</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>폴더 선택</translation>
        </message>
        <message>
            <source>Screenshots cannot be saved in this folder. Choose another one.</source>
            <translation>이 폴더에는 스크린샷을 저장할 수 없습니다. 다른 폴더를 선택하세요.</translation>
        </message>
        <message>
            <source>Choose the screenshots folder</source>
            <translation>스크린샷 폴더 선택</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamNameWindow</name>
        <message>
            <source>Create Gameroom</source>
            <translation>GameRoom 만들기</translation>
        </message>
        <message>
            <source>Create your GameRoom</source>
            <translation>나만의 GameRoom 만들기</translation>
        </message>
        <message>
            <source>Viewers see this name in the chat.</source>
            <translation>시청자에게 채팅에서 이 이름이 표시됩니다.</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>이름</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamOnboardingWindow</name>
        <message>
            <source>Go live</source>
            <translation>라이브 시작</translation>
        </message>
        <message>
            <source>Stream your game live</source>
            <translation>게임을 라이브로 방송하세요</translation>
        </message>
        <message>
            <source>Open a GameRoom for the game you are playing. Viewers join through a link, watch your game, chat with you and can even press keys in your game.</source>
            <translation>플레이 중인 게임의 GameRoom을 여세요. 시청자는 링크로 참여해 게임을 시청하고, 채팅하고, 게임 속 키를 누를 수도 있습니다.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>계속</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamSupportedGamesWindow</name>
        <message>
            <source>Go live</source>
            <translation>라이브 시작</translation>
        </message>
        <message>
            <source>This game cannot be streamed yet</source>
            <translation>이 게임은 아직 방송할 수 없습니다</translation>
        </message>
        <message>
            <source>Live streaming is available for selected games only. Start one of them to open a GameRoom.</source>
            <translation>라이브 방송은 일부 게임에서만 사용할 수 있습니다. 해당 게임 중 하나를 시작하면 GameRoom을 열 수 있습니다.</translation>
        </message>
        <message>
            <source>See supported games</source>
            <translation>지원되는 게임 보기</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamUrlPrompt</name>
        <message>
            <source>Share your GameRoom</source>
            <translation>GameRoom 공유</translation>
        </message>
        <message>
            <source>Your GameRoom is live</source>
            <translation>GameRoom 라이브가 시작되었습니다</translation>
        </message>
        <message>
            <source>Hosted by %1</source>
            <translation>호스트: %1</translation>
        </message>
        <message>
            <source>Share this link with your viewers:</source>
            <translation>이 링크를 시청자와 공유하세요:</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>복사</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>계속</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamWindow</name>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Close Tarvix?</source>
            <translation>Tarvix를 닫을까요?</translation>
        </message>
        <message>
            <source>The running apps stop and unsaved progress in them may be lost.</source>
            <translation>실행 중인 앱이 중지되며 저장하지 않은 진행 상황이 사라질 수 있습니다.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>도움말</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>최소화</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>이전 크기로</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>최대화</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <translation>항상 위에 표시</translation>
        </message>
        <message>
            <source>Mini player</source>
            <translation>미니 플레이어</translation>
        </message>
        <message>
            <source>Collecting a problem report…</source>
            <translation>문제 보고서를 수집하는 중…</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>문제 보고</translation>
        </message>
        <message>
            <source>Recording paused</source>
            <translation>기록 일시 정지됨</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>기록 중</translation>
        </message>
        <message>
            <source>Loop %1</source>
            <translation>반복 %1</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>재개</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>일시 정지</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>중지</translation>
        </message>
        <message>
            <source>Synced with another instance</source>
            <translation>다른 인스턴스와 동기화됨</translation>
        </message>
        <message>
            <source>Sync paused</source>
            <translation>동기화 일시 정지됨</translation>
        </message>
        <message>
            <source>Syncing</source>
            <translation>동기화 중</translation>
        </message>
        <message>
            <source>Resume sync</source>
            <translation>동기화 재개</translation>
        </message>
        <message>
            <source>Pause sync</source>
            <translation>동기화 일시 정지</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>동기화 중지</translation>
        </message>
        <message>
            <source>How was %1?</source>
            <translation>%1 어떠셨나요?</translation>
        </message>
        <message>
            <source>A minute of your time helps us make it play better.</source>
            <translation>잠깐의 시간이 더 나은 플레이 환경을 만드는 데 도움이 됩니다.</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>의견 보내기</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>나중에</translation>
        </message>
        <message>
            <source>Performance warning</source>
            <translation>성능 경고</translation>
        </message>
        <message>
            <source>Play and win</source>
            <translation>플레이하고 보상 받기</translation>
        </message>
    </context>
    <context>
        <name>PlrUserDataSetting</name>
        <message>
            <source>User data</source>
            <translation>사용자 데이터</translation>
        </message>
        <message>
            <source>Disk space</source>
            <translation>디스크 공간</translation>
        </message>
        <message>
            <source>Free up disk space</source>
            <translation>디스크 공간 확보</translation>
        </message>
        <message>
            <source>Compacts the instance's disk; the instance restarts.</source>
            <translation>인스턴스의 디스크를 압축합니다. 인스턴스가 다시 시작됩니다.</translation>
        </message>
        <message>
            <source>Disk compaction is not available in this version yet.</source>
            <translation>이 버전에서는 아직 디스크 압축을 사용할 수 없습니다.</translation>
        </message>
        <message>
            <source>Free up space</source>
            <translation>공간 확보</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>백업</translation>
        </message>
        <message>
            <source>Back up and restore</source>
            <translation>백업 및 복원</translation>
        </message>
        <message>
            <source>Saves the instance's apps and data to a file, or brings them back.</source>
            <translation>인스턴스의 앱과 데이터를 파일로 저장하거나 다시 불러옵니다.</translation>
        </message>
        <message>
            <source>Backup and restore are not available in this version yet.</source>
            <translation>이 버전에서는 아직 백업 및 복원을 사용할 수 없습니다.</translation>
        </message>
        <message>
            <source>Back up</source>
            <translation>백업</translation>
        </message>
        <message>
            <source>Not enough disk space</source>
            <translation>디스크 공간 부족</translation>
        </message>
        <message>
            <source>The disk format check needs %1 GB free on %2. Free up some space and try again.</source>
            <translation>디스크 형식 검사에는 %2에 %1GB의 여유 공간이 필요합니다. 공간을 확보한 후 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Disk format check</source>
            <translation>디스크 형식 검사</translation>
        </message>
        <message>
            <source>Your instances' disks move to the current format, which needs about %1 GB on %2. The instances close while it runs.</source>
            <translation>인스턴스의 디스크가 현재 형식으로 전환되며 %2에 약 %1GB가 필요합니다. 진행 중에는 인스턴스가 닫힙니다.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>시작</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>나중에</translation>
        </message>
        <message>
            <source>Moves the instances' disks to the current format: needs %1 GB free on %2.</source>
            <translation>인스턴스의 디스크를 현재 형식으로 전환합니다: %2에 %1GB의 여유 공간이 필요합니다.</translation>
        </message>
        <message>
            <source>Check format</source>
            <translation>형식 검사</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>이전 크기로</translation>
        </message>
    </context>
    <context>
        <name>PlrVolumePopup</name>
        <message>
            <source>Unmute</source>
            <translation>음소거 해제</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>음소거</translation>
        </message>
        <message>
            <source>Mute all instances</source>
            <translation>모든 인스턴스 음소거</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>New folder</source>
            <translation>새 폴더</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>오류</translation>
        </message>
        <message>
            <source>Oops! Looks like %1 ran into a hiccup and couldn't launch. Please visit our support article for troubleshooting tips. If the issue persists, our support team is here to help.</source>
            <translation>죄송합니다. %1에 문제가 발생하여 실행하지 못했습니다. 문제 해결 팁은 지원 문서를 참조하세요. 문제가 계속되면 지원팀이 도와드리겠습니다.</translation>
        </message>
        <message>
            <source>View Article</source>
            <translation>문서 보기</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>실행 실패</translation>
        </message>
        <message>
            <source>To use %1, please disable Hyper-V first.</source>
            <translation>%1을(를) 사용하려면 먼저 Hyper-V를 비활성화하세요.</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>FAQ 확인</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>종료</translation>
        </message>
        <message>
            <source>Error: Virtualization Disabled</source>
            <translation>오류: 가상화가 비활성화됨</translation>
        </message>
        <message>
            <source>Hardware-assisted virtualisation is disabled on your system. It is required by %1 to run properly and hence, we recommend enabling it. If you cannot enable virtualisation try downloading %1 32-bit.</source>
            <translation>시스템에서 하드웨어 지원 가상화가 비활성화되어 있습니다. %1이(가) 제대로 실행되려면 가상화가 필요하므로 활성화하는 것이 좋습니다. 가상화를 활성화할 수 없다면 %1 32비트를 다운로드해 보세요.</translation>
        </message>
        <message>
            <source>Enable Hardware Virtualization</source>
            <translation>하드웨어 가상화 사용</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>권장</translation>
        </message>
        <message>
            <source>Download %1 - 32 Bit</source>
            <translation>%1 다운로드 - 32비트</translation>
        </message>
        <message>
            <source>Might have performance issues</source>
            <translation>성능 문제가 있을 수 있습니다</translation>
        </message>
        <message>
            <source>Incompatible system settings</source>
            <translation>호환되지 않는 시스템 설정</translation>
        </message>
        <message>
            <source>Please enable virtualization to start using %1 Loft Player.</source>
            <translation>%1 Loft Player를 사용하려면 가상화를 활성화하세요.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>자세히 알아보기</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>호환되지 않는 Windows 설정</translation>
        </message>
        <message>
            <source>To launch %1, you may either change your Windows settings or install a new version of %1. We have an FAQ that explains your options in detail.</source>
            <translation>%1을(를) 실행하려면 Windows 설정을 변경하거나 %1의 새 버전을 설치하세요. FAQ에서 방법을 자세히 설명합니다.</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>FAQ 검토</translation>
        </message>
        <message>
            <source>Cannot start %1</source>
            <translation>%1을(를) 시작할 수 없습니다</translation>
        </message>
        <message>
            <source>Please free up disk space to continue using %1.</source>
            <translation>%1을(를) 계속 사용하려면 디스크 공간을 확보하세요.</translation>
        </message>
        <message>
            <source>View article</source>
            <translation>문서 보기</translation>
        </message>
        <message>
            <source>Exit %1</source>
            <translation>%1 종료</translation>
        </message>
        <message>
            <source>Needs minor repair before it is ready to launch.</source>
            <translation>실행하기 전에 간단한 복구가 필요합니다.</translation>
        </message>
        <message>
            <source>Repair now</source>
            <translation>지금 복구</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>예기치 않게 종료되었습니다. 문제 보고서를 보내 주세요.</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>문제 보고</translation>
        </message>
        <message>
            <source>Low disk space</source>
            <translation>디스크 공간 부족</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to continue using %1.</source>
            <translation>PC의 디스크 공간이 부족합니다. %1을(를) 계속 사용하려면 공간을 확보하세요.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Low memory</source>
            <translation>메모리 부족</translation>
        </message>
        <message>
            <source> Your PC is low on RAM. Please close a few applications to continue using %1.</source>
            <translation> PC의 RAM이 부족합니다. %1을(를) 계속 사용하려면 일부 애플리케이션을 닫으세요.</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>자세히 보기</translation>
        </message>
        <message>
            <source>Changes could not be made</source>
            <translation>변경할 수 없습니다</translation>
        </message>
        <message>
            <source>%1 could not finish the changes it needs to launch. Please free up some disk space, close the other instances and try again.</source>
            <translation>%1이(가) 실행에 필요한 변경을 완료하지 못했습니다. 디스크 공간을 확보하고 다른 인스턴스를 닫은 후 다시 시도하세요.</translation>
        </message>
        <message>
            <source>%1 is making some changes</source>
            <translation>%1에서 몇 가지를 변경하는 중입니다</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>실행에 필요한 변경</translation>
        </message>
        <message>
            <source>%1 needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>최근 일부 Windows 파일이 업데이트되어 %1을(를) 실행하려면 몇 가지를 변경해야 합니다. 문제를 해결하는 데 몇 분 정도 걸릴 수 있습니다.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>계속</translation>
        </message>
        <message>
            <source>Your PC is running out of disk space. Please free up some space to continue using %1.</source>
            <translation>PC의 디스크 공간이 얼마 남지 않았습니다. %1을(를) 계속 사용하려면 공간을 확보하세요.</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up disk space to continue using %1.</source>
            <translation>PC의 디스크 공간이 부족합니다. %1을(를) 계속 사용하려면 디스크 공간을 확보하세요.</translation>
        </message>
        <message>
            <source>Choose File(s)</source>
            <translation>파일 선택</translation>
        </message>
        <message>
            <source>Choose File</source>
            <translation>파일 선택</translation>
        </message>
        <message>
            <source>Choose a Folder</source>
            <translation>폴더 선택</translation>
        </message>
        <message>
            <source>Your screenshot is saved.</source>
            <translation>스크린샷이 저장되었습니다.</translation>
        </message>
        <message>
            <source>Cannot install APK</source>
            <translation>APK를 설치할 수 없습니다</translation>
        </message>
        <message>
            <source>This APK is not compatible with the %1 version you are using currently. The article below provides a solution for this.</source>
            <translation>이 APK는 현재 사용 중인 %1 버전과 호환되지 않습니다. 아래 문서에서 해결 방법을 확인하세요.</translation>
        </message>
        <message>
            <source>Failed to read configuration file.</source>
            <translation>구성 파일을 읽지 못했습니다.</translation>
        </message>
        <message>
            <source>%1 could not be started</source>
            <translation>%1을(를) 시작할 수 없습니다</translation>
        </message>
        <message>
            <source>Please wait for the disk clean up process to complete before launching %1.</source>
            <translation>%1을(를) 실행하기 전에 디스크 정리가 완료될 때까지 기다리세요.</translation>
        </message>
        <message>
            <source>%1 cannot start</source>
            <translation>%1을(를) 시작할 수 없습니다</translation>
        </message>
        <message>
            <source>Please wait for the Disk format check to complete before launching %1.</source>
            <translation>%1을(를) 실행하기 전에 디스크 형식 검사가 완료될 때까지 기다리세요.</translation>
        </message>
        <message>
            <source>Cannot launch %1</source>
            <translation>%1을(를) 실행할 수 없습니다</translation>
        </message>
        <message>
            <source>Please wait for the backup and restore process to complete before launching %1.</source>
            <translation>%1을(를) 실행하기 전에 백업 및 복원이 완료될 때까지 기다리세요.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>예기치 않은 오류가 발생했습니다(오류 코드: %1).</translation>
        </message>
        <message>
            <source>Error starting %1</source>
            <translation>%1 시작 오류</translation>
        </message>
        <message>
            <source>Some Windows configurations are interfering with %1. To resolve this, take a look at our detailed guide.</source>
            <translation>일부 Windows 구성이 %1을(를) 방해하고 있습니다. 해결하려면 자세한 가이드를 참조하세요.</translation>
        </message>
        <message>
            <source>Read article</source>
            <translation>문서 읽기</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>그래픽을 초기화할 수 없습니다.</translation>
        </message>
        <message>
            <source>Unable to launch %1</source>
            <translation>%1을(를) 실행할 수 없습니다</translation>
        </message>
        <message>
            <source>%1 cannot start because of graphics-related issues. Click on "View article" for possible solutions.</source>
            <translation>그래픽 관련 문제로 %1을(를) 시작할 수 없습니다. 해결 방법은 "문서 보기"를 클릭하세요.</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to install the APK.</source>
            <translation>PC의 디스크 공간이 부족합니다. APK를 설치하려면 공간을 확보하세요.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>열기</translation>
        </message>
        <message>
            <source>Restart required</source>
            <translation>다시 시작 필요</translation>
        </message>
        <message>
            <source>We recommend restarting %1 because you have been in Airplane mode for an extended period of time.</source>
            <translation>비행기 모드를 오랫동안 사용했으므로 %1을(를) 다시 시작하는 것이 좋습니다.</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>다시 시작</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>다시 표시 안 함</translation>
        </message>
        <message>
            <source>The screenshot was not taken: Android did not answer.</source>
            <translation>스크린샷을 찍지 못했습니다: Android가 응답하지 않았습니다.</translation>
        </message>
        <message>
            <source>Android did not finish installing %1.</source>
            <translation>Android에서 %1 설치를 완료하지 못했습니다.</translation>
        </message>
        <message>
            <source>Android did not finish importing the files.</source>
            <translation>Android에서 파일 가져오기를 완료하지 못했습니다.</translation>
        </message>
        <message>
            <source>Moment is being processed, cannot save a new Moment</source>
            <translation>모먼트를 처리 중이므로 새 모먼트를 저장할 수 없습니다</translation>
        </message>
        <message>
            <source>Processing Moment</source>
            <translation>모먼트 처리 중</translation>
        </message>
        <message>
            <source>Your video is saved.</source>
            <translation>동영상이 저장되었습니다.</translation>
        </message>
        <message>
            <source>Additional files required</source>
            <translation>추가 파일이 필요합니다</translation>
        </message>
        <message>
            <source>This game requires different android version. Please choose the option to download.</source>
            <translation>이 게임에는 다른 Android 버전이 필요합니다. 다운로드 방법을 선택하세요.</translation>
        </message>
        <message>
            <source>Log into your Tarvix account</source>
            <translation>Tarvix 계정에 로그인</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>로그인</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>로그아웃</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>계정</translation>
        </message>
        <message>
            <source>Check your browser</source>
            <translation>브라우저를 확인하세요</translation>
        </message>
        <message>
            <source>Finish logging in from your web browser</source>
            <translation>웹 브라우저에서 로그인을 완료하세요</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>다시 시도</translation>
        </message>
        <message>
            <source>Not seeing the browser tab? Try again</source>
            <translation>브라우저 탭이 보이지 않나요? 다시 시도하세요</translation>
        </message>
        <message>
            <source>Turn Moments Mode on</source>
            <translation>모먼트 모드 켜기</translation>
        </message>
        <message>
            <source>Sign in successful</source>
            <translation>로그인 완료</translation>
        </message>
        <message>
            <source>You are now ready to use moments mode and record your epic gameplay</source>
            <translation>이제 모먼트 모드로 멋진 게임 장면을 녹화할 수 있습니다</translation>
        </message>
        <message>
            <source>You have been successfully logged in.</source>
            <translation>로그인되었습니다.</translation>
        </message>
        <message>
            <source>Lumio user</source>
            <translation>Lumio 사용자</translation>
        </message>
        <message>
            <source>Signed in with Lumio</source>
            <translation>Lumio로 로그인됨</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>로그아웃</translation>
        </message>
        <message>
            <source>Confirm sign out</source>
            <translation>로그아웃 확인</translation>
        </message>
        <message>
            <source>You will not be able to access your saved moments from the cloud. Are you sure you want to sign out?</source>
            <translation>클라우드에 저장된 모먼트에 접근할 수 없게 됩니다. 로그아웃하시겠습니까?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>지금 플레이</translation>
        </message>
        <message>
            <source>Your moment is saved.</source>
            <translation>모먼트가 저장되었습니다.</translation>
        </message>
        <message>
            <source>Video upload failed: The uploaded video exceeds the %1-minute maximum duration limit.</source>
            <translation>동영상 업로드 실패: 동영상이 최대 길이 제한인 %1분을 초과합니다.</translation>
        </message>
        <message>
            <source>Uploading %1 to your Lumio account</source>
            <translation>%1을(를) Lumio 계정에 업로드하는 중</translation>
        </message>
        <message>
            <source>Moment</source>
            <translation>모먼트</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>녹화</translation>
        </message>
        <message>
            <source>An error occurred while uploading your file, Please try again</source>
            <translation>파일을 업로드하는 중 오류가 발생했습니다. 다시 시도해 주세요</translation>
        </message>
        <message>
            <source>Moments upload failed</source>
            <translation>모먼트 업로드 실패</translation>
        </message>
        <message>
            <source>%1 uploaded to your Lumio account</source>
            <translation>%1을(를) Lumio 계정에 업로드했습니다</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>모먼트</translation>
        </message>
        <message>
            <source>Cannot run multiple macros</source>
            <translation>여러 매크로를 실행할 수 없습니다</translation>
        </message>
        <message>
            <source>Only a single macro can be played at a time</source>
            <translation>한 번에 하나의 매크로만 재생할 수 있습니다</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>매크로</translation>
        </message>
        <message>
            <source>Better luck next time</source>
            <translation>다음 기회에 행운을 빌어요</translation>
        </message>
        <message>
            <source>You'll get many more opportunities to earn pebCoin on Tarvix!</source>
            <translation>Tarvix에서 pebCoin을 얻을 기회가 훨씬 더 많아집니다!</translation>
        </message>
        <message>
            <source>Congratulations!</source>
            <translation>축하합니다!</translation>
        </message>
        <message>
            <source>Your winnings have been credited to your account.</source>
            <translation>당첨금이 계정에 적립되었습니다.</translation>
        </message>
        <message>
            <source>You won</source>
            <translation>당첨되었습니다</translation>
        </message>
        <message>
            <source>Claim reward</source>
            <translation>보상 받기</translation>
        </message>
        <message>
            <source>Login successful</source>
            <translation>로그인했습니다</translation>
        </message>
        <message>
            <source>Add a gift card</source>
            <translation>기프트 카드 추가</translation>
        </message>
        <message>
            <source>Enter gift card code</source>
            <translation>기프트 카드 코드 입력</translation>
        </message>
        <message>
            <source>Amount will be added to your pebCoin balance</source>
            <translation>금액이 pebCoin 잔액에 추가됩니다</translation>
        </message>
        <message>
            <source>Add to account</source>
            <translation>계정에 추가</translation>
        </message>
        <message>
            <source>Please wait</source>
            <translation>잠시 기다려 주세요</translation>
        </message>
        <message>
            <source>Login to claim</source>
            <translation>로그인하고 받기</translation>
        </message>
        <message>
            <source>pebCoin</source>
            <translation>pebCoin</translation>
        </message>
        <message>
            <source>Earn</source>
            <translation>적립</translation>
        </message>
        <message>
            <source>Introducing pebCoin</source>
            <translation>pebCoin을 소개합니다</translation>
        </message>
        <message>
            <source>The gaming currency you’ve been waiting for.</source>
            <translation>기다려 온 게임 화폐입니다.</translation>
        </message>
        <message>
            <source>Read More</source>
            <translation>자세히 보기</translation>
        </message>
        <message>
            <source>5% cashback</source>
            <translation>5% 캐시백</translation>
        </message>
        <message>
            <source>Earn as you play</source>
            <translation>플레이하면서 적립하세요</translation>
        </message>
        <message>
            <source>Win upto %1</source>
            <translation>최대 %1 획득</translation>
        </message>
        <message>
            <source>10 pebCoin</source>
            <translation>10 pebCoin</translation>
        </message>
        <message>
            <source>on your first login.</source>
            <translation>(첫 로그인 시)</translation>
        </message>
        <message>
            <source>Login/Sign-up</source>
            <translation>로그인/가입</translation>
        </message>
        <message>
            <source>My Account</source>
            <translation>내 계정</translation>
        </message>
        <message>
            <source>Add Gift Card</source>
            <translation>기프트 카드 추가</translation>
        </message>
        <message>
            <source>What is pebCoin?</source>
            <translation>pebCoin이란?</translation>
        </message>
        <message>
            <source>How to use</source>
            <translation>사용 방법</translation>
        </message>
        <message>
            <source>No offers available</source>
            <translation>이용 가능한 혜택이 없습니다</translation>
        </message>
        <message>
            <source>Check back soon for more ways to earn pebCoin!</source>
            <translation>pebCoin을 얻는 더 많은 방법이 곧 추가됩니다!</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>화면 녹화</translation>
        </message>
        <message>
            <source>Your gift card amount has been added to your pebCoin balance.</source>
            <translation>기프트 카드 금액이 pebCoin 잔액에 추가되었습니다.</translation>
        </message>
        <message>
            <source>Redeem another code</source>
            <translation>다른 코드 사용</translation>
        </message>
        <message>
            <source>Video recording</source>
            <translation>동영상 녹화 중</translation>
        </message>
        <message>
            <source>Stop screen recording</source>
            <translation>화면 녹화 중지</translation>
        </message>
        <message>
            <source>Something went wrong. Please try again.</source>
            <translation>문제가 발생했습니다. 다시 시도해 주세요.</translation>
        </message>
        <message>
            <source>This gift card code is invalid or expired.</source>
            <translation>이 기프트 카드 코드는 유효하지 않거나 만료되었습니다.</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>오류!</translation>
        </message>
        <message>
            <source>This feature requires different settings. Please view the article to fix the issue.</source>
            <translation>이 기능에는 다른 설정이 필요합니다. 문제를 해결하려면 도움말을 확인하세요.</translation>
        </message>
        <message>
            <source>The recording could not be started</source>
            <translation>녹화를 시작할 수 없습니다</translation>
        </message>
        <message>
            <source>The moment could not be saved</source>
            <translation>모먼트를 저장할 수 없습니다</translation>
        </message>
        <message>
            <source>Your GameRoom has ended</source>
            <translation>GameRoom이 종료되었습니다</translation>
        </message>
        <message>
            <source>Open a game first: each game keeps its own orientation.</source>
            <translation>먼저 게임을 여세요. 게임마다 자체 방향을 유지합니다.</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>게임 방향</translation>
        </message>
        <message>
            <source>Choose how this game shows on the screen.</source>
            <translation>이 게임을 화면에 표시할 방식을 선택하세요.</translation>
        </message>
        <message>
            <source>Landscape</source>
            <translation>가로</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>세로</translation>
        </message>
        <message>
            <source>The game closes and starts again in portrait.</source>
            <translation>게임이 종료된 뒤 세로 방향으로 다시 시작됩니다.</translation>
        </message>
        <message>
            <source>The game closes and starts again in landscape.</source>
            <translation>게임이 종료된 뒤 가로 방향으로 다시 시작됩니다.</translation>
        </message>
        <message>
            <source>Restart the game?</source>
            <translation>게임을 다시 시작할까요?</translation>
        </message>
        <message>
            <source>Save and Restart</source>
            <translation>저장 후 다시 시작</translation>
        </message>
    </context>
    <context>
        <name>UiCalendar</name>
        <message>
            <source>Previous month</source>
            <translation>이전 달</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>다음 달</translation>
        </message>
    </context>
    <context>
        <name>UiDialog</name>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
    </context>
    <context>
        <name>UiDisplaySetting</name>
        <message>
            <source>Display</source>
            <translation>디스플레이</translation>
        </message>
        <message>
            <source> (portrait)</source>
            <translation> (세로)</translation>
        </message>
        <message>
            <source> (custom)</source>
            <translation> (사용자 지정)</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>해상도</translation>
        </message>
        <message>
            <source>Display resolution</source>
            <translation>디스플레이 해상도</translation>
        </message>
        <message>
            <source>Size of the Android screen in pixels. Takes effect after a restart.</source>
            <translation>Android 화면의 픽셀 크기입니다. 다시 시작한 후 적용됩니다.</translation>
        </message>
        <message>
            <source>Add a custom resolution</source>
            <translation>사용자 지정 해상도 추가</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>추가</translation>
        </message>
        <message>
            <source>Pixel density</source>
            <translation>픽셀 밀도</translation>
        </message>
        <message>
            <source>Pixel density (DPI)</source>
            <translation>픽셀 밀도(DPI)</translation>
        </message>
        <message>
            <source>Higher values make the Android screen's text and icons larger.</source>
            <translation>값이 클수록 Android 화면의 텍스트와 아이콘이 커집니다.</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>플레이어</translation>
        </message>
        <message>
            <source>Interface scale</source>
            <translation>인터페이스 배율</translation>
        </message>
        <message>
            <source>Size of the player's own buttons and texts. Takes effect after a restart.</source>
            <translation>플레이어 자체 버튼과 텍스트의 크기입니다. 다시 시작한 후 적용됩니다.</translation>
        </message>
        <message>
            <source>Width and height must be between %1 and %2 pixels.</source>
            <translation>너비와 높이는 %1~%2픽셀 사이여야 합니다.</translation>
        </message>
        <message>
            <source>%1 × %2 is in the list already.</source>
            <translation>%1 × %2은(는) 이미 목록에 있습니다.</translation>
        </message>
        <message>
            <source>Saved for every instance; choose it above.</source>
            <translation>모든 인스턴스에 저장됩니다. 위에서 선택하세요.</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>너비</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>높이</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Mouse cursor</source>
            <translation>마우스 커서</translation>
        </message>
        <message>
            <source>Use the player's own mouse cursor over games</source>
            <translation>게임 위에서 플레이어 전용 마우스 커서 사용</translation>
        </message>
        <message>
            <source>Off: the system's cursor. Applied as soon as it is saved.</source>
            <translation>끄면 시스템 커서를 사용합니다. 저장하는 즉시 적용됩니다.</translation>
        </message>
    </context>
    <context>
        <name>UiGraphicsSetting</name>
        <message>
            <source>Graphics</source>
            <translation>그래픽</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>자동</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>소프트웨어</translation>
        </message>
        <message>
            <source>Graphics engine</source>
            <translation>그래픽 엔진</translation>
        </message>
        <message>
            <source>Graphics engine mode</source>
            <translation>그래픽 엔진 모드</translation>
        </message>
        <message>
            <source>Performance suits most games; Compatibility helps where a game draws wrongly.</source>
            <translation>대부분의 게임에는 성능이 적합하며, 게임이 잘못 표시될 때는 호환성이 도움이 됩니다.</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>성능</translation>
        </message>
        <message>
            <source>Compatibility</source>
            <translation>호환성</translation>
        </message>
        <message>
            <source>Graphics renderer</source>
            <translation>그래픽 렌더러</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>다시 시작한 후 적용됩니다.</translation>
        </message>
        <message>
            <source>ASTC textures</source>
            <translation>ASTC 텍스처</translation>
        </message>
        <message>
            <source>How compressed textures of games are decoded.</source>
            <translation>게임의 압축 텍스처를 디코딩하는 방식입니다.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>끔</translation>
        </message>
        <message>
            <source>Software decoding</source>
            <translation>소프트웨어 디코딩</translation>
        </message>
        <message>
            <source>Hardware decoding</source>
            <translation>하드웨어 디코딩</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>플레이어</translation>
        </message>
        <message>
            <source>Interface renderer</source>
            <translation>인터페이스 렌더러</translation>
        </message>
        <message>
            <source>How the player draws its own window. Takes effect after a restart.</source>
            <translation>플레이어가 자체 창을 그리는 방식입니다. 다시 시작한 후 적용됩니다.</translation>
        </message>
        <message>
            <source>Prefer the dedicated GPU</source>
            <translation>전용 GPU 우선 사용</translation>
        </message>
        <message>
            <source>Uses the discrete graphics card where the computer has two.</source>
            <translation>컴퓨터에 그래픽 카드가 두 개 있으면 외장 그래픽 카드를 사용합니다.</translation>
        </message>
        <message>
            <source>Graphics card</source>
            <translation>그래픽 카드</translation>
        </message>
        <message>
            <source>Not reported by the renderer</source>
            <translation>렌더러가 보고하지 않음</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingPopup</name>
        <message>
            <source>Loading</source>
            <translation>로드 중</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingScreen</name>
        <message>
            <source>Restarting</source>
            <translation>다시 시작하는 중</translation>
        </message>
    </context>
    <context>
        <name>UiPerformanceSetting</name>
        <message>
            <source>Performance</source>
            <translation>성능</translation>
        </message>
        <message>
            <source>1 core</source>
            <translation>코어 1개</translation>
        </message>
        <message>
            <source>%1 cores</source>
            <translation>코어 %1개</translation>
        </message>
        <message>
            <source>%1 MB</source>
            <translation>%1MB</translation>
        </message>
        <message>
            <source>Processor and memory</source>
            <translation>프로세서 및 메모리</translation>
        </message>
        <message>
            <source>CPU allocation</source>
            <translation>CPU 할당</translation>
        </message>
        <message>
            <source>Processor cores the instance may use. Takes effect after a restart.</source>
            <translation>인스턴스가 사용할 수 있는 프로세서 코어입니다. 다시 시작한 후 적용됩니다.</translation>
        </message>
        <message>
            <source>Memory allocation</source>
            <translation>메모리 할당</translation>
        </message>
        <message>
            <source>Memory given to the instance. Takes effect after a restart.</source>
            <translation>인스턴스에 할당하는 메모리입니다. 다시 시작한 후 적용됩니다.</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>프레임 속도</translation>
        </message>
        <message>
            <source>Frames per second the instance draws at most.</source>
            <translation>인스턴스가 그리는 초당 최대 프레임 수입니다.</translation>
        </message>
        <message>
            <source>Enable high frame rates</source>
            <translation>높은 프레임 속도 사용</translation>
        </message>
        <message>
            <source>Lets games ask for more than 60 frames per second.</source>
            <translation>게임이 초당 60프레임보다 많이 요청할 수 있게 합니다.</translation>
        </message>
        <message>
            <source>Enable VSync</source>
            <translation>VSync 사용</translation>
        </message>
        <message>
            <source>Prevents screen tearing; may add a little input delay.</source>
            <translation>화면 찢김을 방지합니다. 입력 지연이 약간 늘어날 수 있습니다.</translation>
        </message>
        <message>
            <source>Display FPS during gameplay</source>
            <translation>게임 중 FPS 표시</translation>
        </message>
        <message>
            <source>The frame-rate counter is not drawn on this platform yet.</source>
            <translation>이 플랫폼에서는 아직 프레임 속도 표시가 나타나지 않습니다.</translation>
        </message>
    </context>
    <context>
        <name>UiSettingCombo</name>
        <message>
            <source>Default</source>
            <translation>기본값</translation>
        </message>
    </context>
    <context>
        <name>UiSettingsWindow</name>
        <message>
            <source>Settings</source>
            <translation>설정</translation>
        </message>
        <message>
            <source>Changes saved. Restart %1 to apply them.</source>
            <translation>변경 사항이 저장되었습니다. 적용하려면 %1을(를) 다시 시작하세요.</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>변경 사항이 저장됨</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>변경 사항 저장</translation>
        </message>
    </context>
    <context>
        <name>UiSlider</name>
        <message>
            <source>Recommended: %1</source>
            <translation>권장: %1</translation>
        </message>
    </context>
    <context>
        <name>UiToast</name>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press F11 to exit full screen</source>
            <translation>전체 화면을 종료하려면 F11 키를 누르세요</translation>
        </message>
        <message>
            <source>Mouse cursor locked. Press Ctrl + Shift + F8 to unlock</source>
            <translation>마우스 커서가 잠겼습니다. 잠금을 해제하려면 Ctrl + Shift + F8 키를 누르세요</translation>
        </message>
        <message>
            <source>Mouse cursor unlocked</source>
            <translation>마우스 커서 잠금이 해제되었습니다</translation>
        </message>
        <message>
            <source>Gamepad detected. Its controls are ready to use</source>
            <translation>게임패드가 감지되었습니다. 바로 사용할 수 있습니다</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Folders cannot be imported. Drop the files instead</source>
            <translation>폴더는 가져올 수 없습니다. 대신 파일을 놓으세요</translation>
        </message>
        <message>
            <source>Multiple cameras detected</source>
            <translation>여러 대의 카메라가 감지되었습니다</translation>
        </message>
        <message>
            <source>Choose the camera that apps use in Settings &gt; Device.</source>
            <translation>앱에서 사용할 카메라는 설정 &gt; 장치에서 선택하세요.</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>설정 열기</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>나중에</translation>
        </message>
        <message>
            <source>%1 is not available in this version</source>
            <translation>이 버전에서는 %1을(를) 사용할 수 없습니다</translation>
        </message>
        <message>
            <source>The macro recorder</source>
            <translation>매크로 레코더</translation>
        </message>
        <message>
            <source>The media manager</source>
            <translation>미디어 관리자</translation>
        </message>
        <message>
            <source>Instance sync</source>
            <translation>인스턴스 동기화</translation>
        </message>
        <message>
            <source>Screen translation</source>
            <translation>화면 번역</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>화면을 번역할 수 없습니다</translation>
        </message>
        <message>
            <source>Your computer runs on battery. Plug in the charger for the best performance</source>
            <translation>컴퓨터가 배터리로 실행 중입니다. 최상의 성능을 위해 충전기를 연결하세요</translation>
        </message>
        <message>
            <source>Memory trimmed: %1 MB freed</source>
            <translation>메모리 정리됨: %1MB 확보</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>비행기 모드: 켜짐</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>비행기 모드: 꺼짐</translation>
        </message>
        <message>
            <source>Know more</source>
            <translation>자세히 보기</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Game controls updated</source>
            <translation>게임 컨트롤 업데이트됨</translation>
        </message>
        <message>
            <source>The default game controls have been updated. If you have created your own controls, they won't be affected.</source>
            <translation>기본 게임 컨트롤이 업데이트되었습니다. 직접 만든 컨트롤에는 영향을 주지 않습니다.</translation>
        </message>
        <message>
            <source>No program was found to open %1</source>
            <translation>%1을(를) 열 프로그램을 찾지 못했습니다</translation>
        </message>
        <message>
            <source>This page is on the product's cloud, and no cloud address is configured.</source>
            <translation>이 페이지는 제품 클라우드에 있지만 클라우드 주소가 설정되어 있지 않습니다.</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>{%1} 키를 눌러 마우스로 주변을 둘러보세요.</translation>
        </message>
        <message>
            <source>Game effects were updated</source>
            <translation>게임 효과가 업데이트되었습니다</translation>
        </message>
        <message>
            <source>Running on battery</source>
            <translation>배터리로 실행 중</translation>
        </message>
        <message>
            <source>Do not show this again</source>
            <translation>다시 표시하지 않음</translation>
        </message>
        <message>
            <source>Stop the macro recording first</source>
            <translation>먼저 매크로 기록을 중지하세요</translation>
        </message>
        <message>
            <source>No operation was performed</source>
            <translation>수행된 작업이 없습니다</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Link copied</source>
            <translation>링크가 복사되었습니다</translation>
        </message>
        <message>
            <source>End your GameRoom?</source>
            <translation>GameRoom을 종료할까요?</translation>
        </message>
        <message>
            <source>Your viewers will no longer see your game, and the chat ends.</source>
            <translation>시청자는 더 이상 게임을 볼 수 없으며 채팅도 종료됩니다.</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>GameRoom 종료</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>매크로를 내보냈습니다.</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>매크로를 통합했습니다</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>매크로 %1개를 가져왔습니다.</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>매크로 %1개를 가져왔습니다.</translation>
        </message>
        <message>
            <source>About these ads</source>
            <translation>이 광고 정보</translation>
        </message>
        <message>
            <source>Ads keep %1 free. You can turn them off in Settings &gt; Preferences.</source>
            <translation>광고 덕분에 %1을(를) 무료로 이용할 수 있습니다. 설정 &gt; 환경설정에서 끌 수 있습니다.</translation>
        </message>
        <message>
            <source>Allow ads?</source>
            <translation>광고를 허용하시겠습니까?</translation>
        </message>
        <message>
            <source>Ads keep %1 free. Allow them to support it; you can change this at any time in Settings &gt; Preferences.</source>
            <translation>광고 덕분에 %1을(를) 무료로 이용할 수 있습니다. 광고를 허용해 지원해 주세요. 설정 &gt; 환경설정에서 언제든지 변경할 수 있습니다.</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>광고 허용</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>나중에</translation>
        </message>
        <message>
            <source>Scroll down</source>
            <translation>아래로 스크롤</translation>
        </message>
        <message>
            <source>Trouble signing in?</source>
            <translation>로그인에 문제가 있나요?</translation>
        </message>
        <message>
            <source>This ad is shown by the game.</source>
            <translation>이 광고는 게임에서 표시하는 광고입니다.</translation>
        </message>
        <message>
            <source>Checking for game effect updates…</source>
            <translation>게임 효과 업데이트를 확인하는 중…</translation>
        </message>
    </context>
</TS>

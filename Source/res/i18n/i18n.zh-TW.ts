<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
    <context>
        <name>KmmEditor</name>
        <message>
            <source>Custom</source>
            <translation>自訂</translation>
        </message>
        <message>
            <source>An unexpected error has occurred while updating controls.</source>
            <translation>更新操作時發生未預期的錯誤。</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>預設</translation>
        </message>
        <message>
            <source>Schemes exported successfully</source>
            <translation>已成功匯出方案</translation>
        </message>
        <message>
            <source>Schemes imported successfully</source>
            <translation>已成功匯入方案</translation>
        </message>
        <message>
            <source>There are currently no control schemes available for this app.</source>
            <translation>此應用程式目前沒有可用的控制方案。</translation>
        </message>
        <message>
            <source>CFG has been updated</source>
            <translation>CFG 已更新</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCallback</name>
        <message>
            <source>Callback</source>
            <translation>回呼</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshair</name>
        <message>
            <source>Crosshair</source>
            <translation>準星</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshairWindow</name>
        <message>
            <source>Crosshair</source>
            <translation>準星</translation>
        </message>
        <message>
            <source>Cross</source>
            <translation>十字</translation>
        </message>
        <message>
            <source>Dot</source>
            <translation>圓點</translation>
        </message>
        <message>
            <source>Cross and dot</source>
            <translation>十字加圓點</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>圓圈</translation>
        </message>
        <message>
            <source>Own picture</source>
            <translation>自訂圖片</translation>
        </message>
        <message>
            <source>Show crosshair</source>
            <translation>顯示準星</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>顏色</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>大小</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>不透明度</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>選擇圖片…</translation>
        </message>
        <message>
            <source>Image size too large</source>
            <translation>圖片太大</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>圖片</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDontForwardKeys</name>
        <message>
            <source>Keep keys</source>
            <translation>保留按鍵</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDpad</name>
        <message>
            <source>D-pad</source>
            <translation>方向鍵</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorEdgeScroll</name>
        <message>
            <source>Edge scroll</source>
            <translation>邊緣捲動</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorFreeLook</name>
        <message>
            <source>Free look</source>
            <translation>自由視角</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorLockCursor</name>
        <message>
            <source>Lock cursor</source>
            <translation>鎖定游標</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpad</name>
        <message>
            <source>MOBA D-pad</source>
            <translation>MOBA 方向鍵</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpadCancel</name>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaHero</name>
        <message>
            <source>Hero</source>
            <translation>英雄</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkill</name>
        <message>
            <source>MOBA skill</source>
            <translation>MOBA 技能</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillCancel</name>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillWindow</name>
        <message>
            <source>MOBA skill</source>
            <translation>MOBA 技能</translation>
        </message>
        <message>
            <source>Radius type</source>
            <translation>範圍類型</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMouseZoom</name>
        <message>
            <source>Mouse zoom</source>
            <translation>滑鼠縮放</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorNativeCursor</name>
        <message>
            <source>Native cursor</source>
            <translation>原生游標</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPan</name>
        <message>
            <source>Aim</source>
            <translation>瞄準</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanLookAround</name>
        <message>
            <source>Look around</source>
            <translation>環顧四周</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanShoot</name>
        <message>
            <source>Shoot</source>
            <translation>射擊</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorRotate</name>
        <message>
            <source>Rotate</source>
            <translation>旋轉</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScript</name>
        <message>
            <source>Script</source>
            <translation>指令碼</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>編輯</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScroll</name>
        <message>
            <source>Scroll</source>
            <translation>捲動</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSendOriginalKeys</name>
        <message>
            <source>Original keys</source>
            <translation>原始按鍵</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSmartScroll</name>
        <message>
            <source>Smart scroll</source>
            <translation>智慧捲動</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorState</name>
        <message>
            <source>State</source>
            <translation>狀態</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSwipe</name>
        <message>
            <source>Swipe</source>
            <translation>滑動</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTap</name>
        <message>
            <source>Tap</source>
            <translation>輕觸</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTapRepeat</name>
        <message>
            <source>Repeated tap</source>
            <translation>連續輕觸</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTilt</name>
        <message>
            <source>Tilt</source>
            <translation>傾斜</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorWindow</name>
        <message>
            <source>Controls editor</source>
            <translation>操作編輯器</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>變更已儲存</translation>
        </message>
        <message>
            <source>Controls reset</source>
            <translation>操作已重設</translation>
        </message>
        <message>
            <source>Enter a name</source>
            <translation>請輸入名稱</translation>
        </message>
        <message>
            <source>A scheme of that name exists</source>
            <translation>已有同名方案</translation>
        </message>
        <message>
            <source>Tap</source>
            <translation>輕觸</translation>
        </message>
        <message>
            <source>Repeated tap</source>
            <translation>連續輕觸</translation>
        </message>
        <message>
            <source>D-pad</source>
            <translation>方向鍵</translation>
        </message>
        <message>
            <source>Aim</source>
            <translation>瞄準</translation>
        </message>
        <message>
            <source>Swipe</source>
            <translation>滑動</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>縮放</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>旋轉</translation>
        </message>
        <message>
            <source>Tilt</source>
            <translation>傾斜</translation>
        </message>
        <message>
            <source>Free look</source>
            <translation>自由視角</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>捲動</translation>
        </message>
        <message>
            <source>Edge scroll</source>
            <translation>邊緣捲動</translation>
        </message>
        <message>
            <source>Mouse zoom</source>
            <translation>滑鼠縮放</translation>
        </message>
        <message>
            <source>MOBA D-pad</source>
            <translation>MOBA 方向鍵</translation>
        </message>
        <message>
            <source>MOBA skill</source>
            <translation>MOBA 技能</translation>
        </message>
        <message>
            <source>Smart scroll</source>
            <translation>智慧捲動</translation>
        </message>
        <message>
            <source>Script</source>
            <translation>指令碼</translation>
        </message>
        <message>
            <source>State</source>
            <translation>狀態</translation>
        </message>
        <message>
            <source>Callback</source>
            <translation>回呼</translation>
        </message>
        <message>
            <source>Lock cursor</source>
            <translation>鎖定游標</translation>
        </message>
        <message>
            <source>Native cursor</source>
            <translation>原生游標</translation>
        </message>
        <message>
            <source>Keep keys</source>
            <translation>保留按鍵</translation>
        </message>
        <message>
            <source>Original keys</source>
            <translation>原始按鍵</translation>
        </message>
        <message>
            <source>Scheme</source>
            <translation>方案</translation>
        </message>
        <message>
            <source>No scheme</source>
            <translation>無方案</translation>
        </message>
        <message>
            <source>New</source>
            <translation>新增</translation>
        </message>
        <message>
            <source>Clone</source>
            <translation>建立副本</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>重新命名</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>刪除</translation>
        </message>
        <message>
            <source>Keyboard</source>
            <translation>鍵盤</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>遊戲手把</translation>
        </message>
        <message>
            <source>Drag a control onto the picture</source>
            <translation>將一個操作拖曳到畫面上</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>匯入</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>匯出</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>開啟資料夾</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>重設</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>Download the latest controls for this app? Unsaved changes will be lost.</source>
            <translation>要下載此應用程式的最新操作嗎？未儲存的變更將會遺失。</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>正在更新…</translation>
        </message>
        <message>
            <source>Choose a controls file</source>
            <translation>選擇操作檔案</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>Cfg 檔案 (*.cfg)</translation>
        </message>
        <message>
            <source>This file cannot be imported: it is not a controls file of this version.</source>
            <translation>無法匯入此檔案：它不是此版本的操作檔案。</translation>
        </message>
        <message>
            <source>A name cannot contain %1</source>
            <translation>名稱不能包含 %1</translation>
        </message>
        <message>
            <source>No gamepad connected</source>
            <translation>未連接手把</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorZoom</name>
        <message>
            <source>Zoom</source>
            <translation>縮放</translation>
        </message>
    </context>
    <context>
        <name>KmmKeys</name>
        <message>
            <source>Left stick</source>
            <translation>左搖桿</translation>
        </message>
        <message>
            <source>Right stick</source>
            <translation>右搖桿</translation>
        </message>
        <message>
            <source>RS Up</source>
            <translation>RS 上</translation>
        </message>
        <message>
            <source>RS Down</source>
            <translation>RS 下</translation>
        </message>
        <message>
            <source>RS Left</source>
            <translation>RS 左</translation>
        </message>
        <message>
            <source>RS Right</source>
            <translation>RS 右</translation>
        </message>
        <message>
            <source>LS Up</source>
            <translation>LS 上</translation>
        </message>
        <message>
            <source>LS Down</source>
            <translation>LS 下</translation>
        </message>
        <message>
            <source>LS Left</source>
            <translation>LS 左</translation>
        </message>
        <message>
            <source>LS Right</source>
            <translation>LS 右</translation>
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
            <translation>匯出方案</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>匯出</translation>
        </message>
        <message>
            <source>Save the schemes as</source>
            <translation>將方案另存為</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>Cfg 檔案 (*.cfg)</translation>
        </message>
    </context>
    <context>
        <name>KmmSchemesImportWindow</name>
        <message>
            <source>Import schemes</source>
            <translation>匯入方案</translation>
        </message>
        <message>
            <source>A scheme of this name exists: import it as</source>
            <translation>已有同名方案，匯入為</translation>
        </message>
        <message>
            <source>This name is taken or empty</source>
            <translation>此名稱已被使用或為空白</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>匯入</translation>
        </message>
    </context>
    <context>
        <name>KmmScriptEditorWindow</name>
        <message>
            <source>Script</source>
            <translation>指令碼</translation>
        </message>
        <message>
            <source>One command a line. Click the picture, then right-click a point to insert its position.</source>
            <translation>每行一個指令。按一下畫面，再以滑鼠右鍵按一下某個點，即可插入它的位置。</translation>
        </message>
        <message>
            <source>The script has a command that is not known.</source>
            <translation>指令碼中有不明的指令。</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>貼上</translation>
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
            <translation>1 位觀眾</translation>
        </message>
        <message>
            <source>%1 viewers</source>
            <translation>%1 位觀眾</translation>
        </message>
        <message>
            <source>Unmute stream</source>
            <translation>取消直播靜音</translation>
        </message>
        <message>
            <source>Mute stream</source>
            <translation>直播靜音</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>複製</translation>
        </message>
        <message>
            <source>No messages yet</source>
            <translation>尚無訊息</translation>
        </message>
        <message>
            <source>Say something</source>
            <translation>說點什麼</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>傳送</translation>
        </message>
        <message>
            <source>Feedback</source>
            <translation>意見回饋</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>結束 GameRoom</translation>
        </message>
    </context>
    <context>
        <name>LumioBackend</name>
        <message>
            <source>Moments need the Lumio cloud, which cannot be reached now</source>
            <translation>精彩時刻需要 Lumio 雲端，但目前無法連線</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroExportWindow</name>
        <message>
            <source>Export macros</source>
            <translation>匯出巨集</translation>
        </message>
        <message>
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>No macros to export</source>
            <translation>沒有可匯出的巨集</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>匯出</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Export the macros to</source>
            <translation>將巨集匯出至</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroHistoryViewModel</name>
        <message>
            <source>Started</source>
            <translation>已開始</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>已停止</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>已完成</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>已暫停</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>失敗</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroImportWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>名稱不能為空白</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>已有同名巨集</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>巨集名稱不能包含下列字元</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>這是保留的檔案名稱</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>已有同名資料夾</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>匯入巨集</translation>
        </message>
        <message>
            <source>These macros already exist. Replace them or import them under a new name.</source>
            <translation>這些巨集已存在。請取代它們，或以新名稱匯入。</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>取代</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>重新命名</translation>
        </message>
        <message>
            <source>These files are no macros and are not imported:</source>
            <translation>下列檔案不是巨集，不會匯入：</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>匯入</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroManagerWindow</name>
        <message>
            <source>Macro manager</source>
            <translation>巨集管理員</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>Recent</source>
            <translation>最近</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>搜尋</translation>
        </message>
        <message>
            <source>Macros you play show up here</source>
            <translation>你播放過的巨集會顯示在這裡</translation>
        </message>
        <message>
            <source>No macros yet. Record one to replay your input in the game.</source>
            <translation>還沒有巨集。錄製一個巨集，即可在遊戲中重播你的操作。</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>播放</translation>
        </message>
        <message>
            <source>Delete folder</source>
            <translation>刪除資料夾</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>刪除</translation>
        </message>
        <message>
            <source>Record new macro</source>
            <translation>錄製新巨集</translation>
        </message>
        <message>
            <source>New folder</source>
            <translation>新增資料夾</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>開啟資料夾</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>名稱不能為空白</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>已有同名巨集</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>巨集名稱不能包含下列字元</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>已成功匯入 %1 個巨集。</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>巨集已成功匯出。</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>這是保留的檔案名稱</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>已成功匯入 %1 個巨集。</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>巨集已成功統一</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>已有同名資料夾</translation>
        </message>
        <message>
            <source>Folder name cannot contain following characters</source>
            <translation>資料夾名稱不能包含下列字元</translation>
        </message>
        <message>
            <source>This shortcut is already in use</source>
            <translation>此快速鍵已被使用</translation>
        </message>
        <message>
            <source>Logs</source>
            <translation>記錄</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>編輯合併的巨集</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Macro activity of every instance shows up here</source>
            <translation>所有執行個體的巨集活動會顯示在這裡</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>合併</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>排程</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>匯入</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>匯出</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>匯入巨集</translation>
        </message>
        <message>
            <source>JSON files (*.json)</source>
            <translation>JSON 檔案 (*.json)</translation>
        </message>
        <message>
            <source>Reading the macro files…</source>
            <translation>正在讀取巨集檔案…</translation>
        </message>
        <message>
            <source>Settings of %1</source>
            <translation>%1 的設定</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>重複</translation>
        </message>
        <message>
            <source>A number of times</source>
            <translation>指定次數</translation>
        </message>
        <message>
            <source>For a time</source>
            <translation>指定時長</translation>
        </message>
        <message>
            <source>Until stopped</source>
            <translation>直到停止</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>循環次數</translation>
        </message>
        <message>
            <source>Minutes</source>
            <translation>分鐘</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>間隔（秒）</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>速度</translation>
        </message>
        <message>
            <source>Play when the player starts</source>
            <translation>播放器啟動時播放</translation>
        </message>
        <message>
            <source>Restart the player every (min)</source>
            <translation>每隔（分鐘）重新啟動播放器</translation>
        </message>
        <message>
            <source>Stop on the home screen</source>
            <translation>在主畫面上停止</translation>
        </message>
        <message>
            <source>Do not show this window when done</source>
            <translation>完成後不顯示此視窗</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>快速鍵</translation>
        </message>
        <message>
            <source>Press the keys</source>
            <translation>請按下按鍵</translation>
        </message>
        <message>
            <source>None</source>
            <translation>無</translation>
        </message>
        <message>
            <source>No shortcut</source>
            <translation>無快速鍵</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>You cannot create more sub-folders</source>
            <translation>無法建立更多子資料夾</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroSchedulerWindow</name>
        <message>
            <source>Macro scheduler</source>
            <translation>巨集排程器</translation>
        </message>
        <message>
            <source>Once</source>
            <translation>一次</translation>
        </message>
        <message>
            <source>%1 d</source>
            <translation>%1天</translation>
        </message>
        <message>
            <source>%1 h</source>
            <translation>%1小時</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1分鐘</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1秒</translation>
        </message>
        <message>
            <source>Every %1</source>
            <translation>每 %1</translation>
        </message>
        <message>
            <source>New schedule</source>
            <translation>新增排程</translation>
        </message>
        <message>
            <source>No schedules. Add one to play a macro at a set time.</source>
            <translation>沒有排程。新增排程即可在設定的時間播放巨集。</translation>
        </message>
        <message>
            <source>Delete this schedule?</source>
            <translation>刪除此排程？</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>編輯</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>刪除</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>巨集</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>日期</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>時間</translation>
        </message>
        <message>
            <source>Repeat every</source>
            <translation>重複間隔</translation>
        </message>
        <message>
            <source>d</source>
            <translation>天</translation>
        </message>
        <message>
            <source>h</source>
            <translation>小時</translation>
        </message>
        <message>
            <source>min</source>
            <translation>分鐘</translation>
        </message>
        <message>
            <source>s</source>
            <translation>秒</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>排程</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
    </context>
    <context>
        <name>MnsMergeMacroWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>名稱不能為空白</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>已有同名巨集</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>巨集名稱不能包含下列字元</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>這是保留的檔案名稱</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>已有同名資料夾</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>編輯合併的巨集</translation>
        </message>
        <message>
            <source>Merge macros</source>
            <translation>合併巨集</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名稱</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>新增</translation>
        </message>
        <message>
            <source>Add the macros to run, in order</source>
            <translation>依序新增要執行的巨集</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>循環次數</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>間隔（秒）</translation>
        </message>
        <message>
            <source>Delay (s)</source>
            <translation>延遲（秒）</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>速度</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>移除</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>合併</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Unify: sure?</source>
            <translation>統一：確定嗎？</translation>
        </message>
        <message>
            <source>Unify</source>
            <translation>統一</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>群組</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>拆分</translation>
        </message>
    </context>
    <context>
        <name>MnsSyncOperationWindow</name>
        <message>
            <source>Sync operations</source>
            <translation>同步操作</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Your input in this instance is repeated in the instances below.</source>
            <translation>您在此執行個體中的輸入會在下方執行個體中重複。</translation>
        </message>
        <message>
            <source>Choose the instances that repeat your input in this instance.</source>
            <translation>選擇重複您在此執行個體中輸入的執行個體。</translation>
        </message>
        <message>
            <source>No other instance is running. Start one to sync with it.</source>
            <translation>目前沒有其他執行個體在執行。請啟動一個以進行同步。</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>停止同步</translation>
        </message>
        <message>
            <source>Start syncing</source>
            <translation>開始同步</translation>
        </message>
    </context>
    <context>
        <name>PlrAboutSetting</name>
        <message>
            <source>About</source>
            <translation>關於</translation>
        </message>
        <message>
            <source>Could not check for updates.</source>
            <translation>無法檢查更新。</translation>
        </message>
        <message>
            <source>Version %1 is available.</source>
            <translation>版本 %1 已推出。</translation>
        </message>
        <message>
            <source>%1 is up to date.</source>
            <translation>%1 已是最新版本。</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>版本 %1</translation>
        </message>
        <message>
            <source>System</source>
            <translation>系統</translation>
        </message>
        <message>
            <source>Linux %1, %2 MB memory, %3 processors</source>
            <translation>Linux %1，記憶體 %2 MB，%3 個處理器</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Checking for updates is not available in this version yet.</source>
            <translation>此版本尚不支援檢查更新。</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>檢查更新</translation>
        </message>
        <message>
            <source>Android</source>
            <translation>Android</translation>
        </message>
        <message>
            <source>Unknown image</source>
            <translation>未知的映像檔</translation>
        </message>
        <message>
            <source>Checking for updates needs the product's cloud, and no cloud address is configured.</source>
            <translation>檢查更新需要產品的雲端服務，但尚未設定雲端位址。</translation>
        </message>
    </context>
    <context>
        <name>PlrAdsWindow</name>
        <message>
            <source>Ad</source>
            <translation>廣告</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>立即開玩</translation>
        </message>
    </context>
    <context>
        <name>PlrAdvancedSetting</name>
        <message>
            <source>Advanced</source>
            <translation>進階</translation>
        </message>
        <message>
            <source>The setting could not be changed in Android.</source>
            <translation>無法在 Android 中變更此設定。</translation>
        </message>
        <message>
            <source>Save the changes and restart to finish.</source>
            <translation>儲存變更並重新啟動以完成。</translation>
        </message>
        <message>
            <source>Failed to switch abi</source>
            <translation>切換 ABI 失敗</translation>
        </message>
        <message>
            <source>Android debug bridge</source>
            <translation>Android 偵錯橋</translation>
        </message>
        <message>
            <source>Android Debug Bridge (ADB)</source>
            <translation>Android 偵錯橋 (ADB)</translation>
        </message>
        <message>
            <source>Lets development tools connect to Android.</source>
            <translation>允許開發工具連線到 Android。</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>記憶體</translation>
        </message>
        <message>
            <source>Share identical memory pages</source>
            <translation>共用相同的記憶體分頁</translation>
        </message>
        <message>
            <source>Reclaim memory that Android does not use</source>
            <translation>回收 Android 未使用的記憶體</translation>
        </message>
        <message>
            <source>Swap memory to disk</source>
            <translation>將記憶體交換至磁碟</translation>
        </message>
        <message>
            <source>Supported app architectures</source>
            <translation>支援的應用程式架構</translation>
        </message>
        <message>
            <source>Not reported for this instance</source>
            <translation>此執行個體未回報</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>變更已儲存</translation>
        </message>
        <message>
            <source>Input debugging</source>
            <translation>輸入偵錯</translation>
        </message>
        <message>
            <source>Show taps</source>
            <translation>顯示觸控回應</translation>
        </message>
        <message>
            <source>Android marks every touch on its screen.</source>
            <translation>Android 會標出螢幕上的每次觸控。</translation>
        </message>
        <message>
            <source>Pointer location</source>
            <translation>指標位置</translation>
        </message>
        <message>
            <source>Android shows the position and path of every touch.</source>
            <translation>Android 會顯示每次觸控的位置和軌跡。</translation>
        </message>
    </context>
    <context>
        <name>PlrAppImagePreferenceWindow</name>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Automatically download using %1</source>
            <translation>使用 %1 自動下載</translation>
        </message>
        <message>
            <source>Download %1 for a better experience</source>
            <translation>下載 %1 以獲得更好的體驗</translation>
        </message>
        <message>
            <source>Manually download from our official page</source>
            <translation>從我們的官方頁面手動下載</translation>
        </message>
    </context>
    <context>
        <name>PlrAudioSetting</name>
        <message>
            <source>Devices</source>
            <translation>裝置</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>音訊</translation>
        </message>
        <message>
            <source>Speaker</source>
            <translation>喇叭</translation>
        </message>
        <message>
            <source>Choosing a device is not available in this version yet.</source>
            <translation>此版本尚不支援選擇裝置。</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>麥克風</translation>
        </message>
        <message>
            <source>Play a sound on each tap</source>
            <translation>每次輕觸時播放音效</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>相機</translation>
        </message>
        <message>
            <source>This device is not supported</source>
            <translation>不支援此裝置</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>系統預設</translation>
        </message>
    </context>
    <context>
        <name>PlrBackend</name>
        <message>
            <source>Performance warning</source>
            <translation>效能警告</translation>
        </message>
        <message>
            <source>%1 is currently limited to using 1 CPU core on your PC. Read the FAQ that explains how to resolve this.</source>
            <translation>%1 目前在您的電腦上只能使用 1 個 CPU 核心。請閱讀常見問題，瞭解如何解決此問題。</translation>
        </message>
        <message>
            <source>Read FAQ</source>
            <translation>閱讀常見問題</translation>
        </message>
        <message>
            <source>The instance manager could not be started</source>
            <translation>無法啟動執行個體管理員</translation>
        </message>
        <message>
            <source>Discord is not running on this computer: the game you play cannot be shown there</source>
            <translation>此電腦上未執行 Discord：無法在那裡顯示您正在玩的遊戲</translation>
        </message>
        <message>
            <source>The backup tool could not be started</source>
            <translation>無法啟動備份工具</translation>
        </message>
    </context>
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Starting Android…</source>
            <translation>正在啟動 Android…</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowser</name>
        <message>
            <source>The browser cannot open</source>
            <translation>無法開啟瀏覽器</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowserWindow</name>
        <message>
            <source>New tab</source>
            <translation>新分頁</translation>
        </message>
        <message>
            <source>Close tab</source>
            <translation>關閉分頁</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>前進</translation>
        </message>
        <message>
            <source>Reload</source>
            <translation>重新載入</translation>
        </message>
        <message>
            <source>No tab is open</source>
            <translation>沒有開啟的分頁</translation>
        </message>
        <message>
            <source>Close the browser</source>
            <translation>關閉瀏覽器</translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>正在下載 %1…</translation>
        </message>
        <message>
            <source>%1 downloaded</source>
            <translation>已下載 %1</translation>
        </message>
        <message>
            <source>%1 was not downloaded: %2</source>
            <translation>無法下載 %1:%2</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>開啟資料夾</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
    </context>
    <context>
        <name>PlrChat</name>
        <message>
            <source>The chat window cannot open</source>
            <translation>無法開啟聊天視窗</translation>
        </message>
    </context>
    <context>
        <name>PlrChatWindow</name>
        <message>
            <source>Minimize</source>
            <translation>最小化</translation>
        </message>
        <message>
            <source>No Internet</source>
            <translation>沒有網路連線</translation>
        </message>
        <message>
            <source>Please check your internet connection</source>
            <translation>請檢查您的網路連線</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>再試一次</translation>
        </message>
    </context>
    <context>
        <name>PlrDataDiskCorruptionProgress</name>
        <message>
            <source>Repair successful</source>
            <translation>修復成功</translation>
        </message>
        <message>
            <source>You can now start Tarvix.</source>
            <translation>現在可以啟動 Tarvix 了。</translation>
        </message>
        <message>
            <source>Something went wrong</source>
            <translation>發生問題</translation>
        </message>
        <message>
            <source>Please contact %1 for further assistance.</source>
            <translation>如需進一步協助，請聯絡 %1。</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>好</translation>
        </message>
        <message>
            <source>Minor repair in progress</source>
            <translation>正在進行小幅修復</translation>
        </message>
        <message>
            <source>A few more moments, it will be done in no time at all.</source>
            <translation>請稍候，馬上就好。</translation>
        </message>
    </context>
    <context>
        <name>PlrDeviceSetting</name>
        <message>
            <source>Phone</source>
            <translation>手機</translation>
        </message>
        <message>
            <source>Device profile</source>
            <translation>裝置設定檔</translation>
        </message>
        <message>
            <source>Phone model</source>
            <translation>手機型號</translation>
        </message>
        <message>
            <source>The list of phone models could not be fetched.</source>
            <translation>無法取得手機型號清單。</translation>
        </message>
        <message>
            <source>The phone that Android and apps see.</source>
            <translation>Android 和應用程式看到的手機。</translation>
        </message>
        <message>
            <source>Mobile network</source>
            <translation>行動網路</translation>
        </message>
        <message>
            <source>Custom manufacturer</source>
            <translation>自訂製造商</translation>
        </message>
        <message>
            <source>Custom brand</source>
            <translation>自訂品牌</translation>
        </message>
        <message>
            <source>Custom model</source>
            <translation>自訂型號</translation>
        </message>
        <message>
            <source>Root access</source>
            <translation>Root 權限</translation>
        </message>
        <message>
            <source>Enable root access</source>
            <translation>啟用 Root 權限</translation>
        </message>
        <message>
            <source>Lets apps run with administrator rights inside Android.</source>
            <translation>允許應用程式在 Android 中以管理員權限執行。</translation>
        </message>
        <message>
            <source>Root access is not offered in this edition.</source>
            <translation>此版本不提供 Root 權限。</translation>
        </message>
    </context>
    <context>
        <name>PlrDevicesViewModel</name>
        <message>
            <source>System default</source>
            <translation>系統預設</translation>
        </message>
    </context>
    <context>
        <name>PlrEcoModePopup</name>
        <message>
            <source>Eco mode</source>
            <translation>節能模式</translation>
        </message>
        <message>
            <source>Lowers the game's frame rate to save power and processor time.</source>
            <translation>降低遊戲影格率，以節省電力和處理器時間。</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>影格速率</translation>
        </message>
        <message>
            <source>%1 FPS</source>
            <translation>%1 FPS</translation>
        </message>
        <message>
            <source>Game sound</source>
            <translation>遊戲音效</translation>
        </message>
    </context>
    <context>
        <name>PlrExitPromotionsWindow</name>
        <message>
            <source>Close %1</source>
            <translation>關閉 %1</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Would you like to try these popular games before you go?</source>
            <translation>離開之前，要試試這些熱門遊戲嗎？</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>PlrFullScreenPopup</name>
        <message>
            <source>Always launch this app in full screen</source>
            <translation>一律以全螢幕啟動此應用程式</translation>
        </message>
    </context>
    <context>
        <name>PlrGameControlsPopup</name>
        <message>
            <source>Game controls</source>
            <translation>遊戲控制</translation>
        </message>
        <message>
            <source>Control scheme</source>
            <translation>控制方案</translation>
        </message>
        <message>
            <source>This app has no game controls.</source>
            <translation>此應用程式沒有遊戲控制。</translation>
        </message>
        <message>
            <source>Key mapping</source>
            <translation>按鍵對應</translation>
        </message>
        <message>
            <source>Show controls on screen</source>
            <translation>在螢幕上顯示控制</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>不透明度</translation>
        </message>
        <message>
            <source>Show gamepad controls</source>
            <translation>顯示手把控制</translation>
        </message>
        <message>
            <source>Mouse sensitivity</source>
            <translation>滑鼠靈敏度</translation>
        </message>
    </context>
    <context>
        <name>PlrGameSetting</name>
        <message>
            <source>Game settings</source>
            <translation>遊戲設定</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>全螢幕</translation>
        </message>
        <message>
            <source>Launch every app in full screen</source>
            <translation>以全螢幕啟動所有應用程式</translation>
        </message>
        <message>
            <source>Launch in full screen, app by app</source>
            <translation>依應用程式設定全螢幕啟動</translation>
        </message>
        <message>
            <source>A switch for each installed game.</source>
            <translation>每個已安裝遊戲各有一個開關。</translation>
        </message>
        <message>
            <source>The list of installed games is not available in this version yet.</source>
            <translation>此版本尚未提供已安裝遊戲清單。</translation>
        </message>
        <message>
            <source>Esc key</source>
            <translation>Esc 鍵</translation>
        </message>
        <message>
            <source>Esc leaves full screen</source>
            <translation>按 Esc 結束全螢幕</translation>
        </message>
        <message>
            <source>Esc frees the locked mouse cursor</source>
            <translation>按 Esc 釋放鎖定的滑鼠游標</translation>
        </message>
    </context>
    <context>
        <name>PlrGamepadSetting</name>
        <message>
            <source>Gamepad</source>
            <translation>遊戲手把</translation>
        </message>
        <message>
            <source>Detect gamepads</source>
            <translation>偵測遊戲手把</translation>
        </message>
        <message>
            <source>Gamepads drive games through their key maps.</source>
            <translation>遊戲手把透過遊戲的按鍵對應來操作遊戲。</translation>
        </message>
        <message>
            <source>Tell me when a gamepad is connected</source>
            <translation>連接遊戲手把時通知我</translation>
        </message>
        <message>
            <source>Vibration</source>
            <translation>震動</translation>
        </message>
        <message>
            <source>Passes the game's vibration on to the gamepad.</source>
            <translation>將遊戲的震動傳給遊戲手把。</translation>
        </message>
        <message>
            <source>Native gamepad support</source>
            <translation>原生遊戲手把支援</translation>
        </message>
        <message>
            <source>Hands the gamepad to games that support one themselves.</source>
            <translation>將遊戲手把交給本身支援手把的遊戲。</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>關</translation>
        </message>
        <message>
            <source>On</source>
            <translation>開</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>自動</translation>
        </message>
    </context>
    <context>
        <name>PlrLaunchAppWindow</name>
        <message>
            <source>Fle popup</source>
            <translation>Fle 快顯視窗</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Install from Google Play</source>
            <translation>從 Google Play 安裝</translation>
        </message>
        <message>
            <source>You will be redirected to Google Play, sign in with your desired Google account to download</source>
            <translation>系統會將您導向 Google Play，請使用您要的 Google 帳戶登入以下載</translation>
        </message>
    </context>
    <context>
        <name>PlrLsgBackend</name>
        <message>
            <source>Something went wrong</source>
            <translation>發生問題</translation>
        </message>
        <message>
            <source>There was a problem connecting to the network. Please try again later.</source>
            <translation>連線至網路時發生問題，請稍後再試。</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>好</translation>
        </message>
    </context>
    <context>
        <name>PlrMediaGalleryWindow</name>
        <message>
            <source>Media manager</source>
            <translation>媒體管理器</translation>
        </message>
        <message>
            <source>Uploading Moment to your Lumio account</source>
            <translation>正在將精彩時刻上傳到你的 Lumio 帳戶</translation>
        </message>
        <message>
            <source>Uploading Recording to your Lumio account</source>
            <translation>正在將錄影上傳到你的 Lumio 帳戶</translation>
        </message>
        <message>
            <source>Video name cannot be empty</source>
            <translation>影片名稱不能為空白</translation>
        </message>
        <message>
            <source>Video name cannot contain following characters</source>
            <translation>影片名稱不能包含以下字元：</translation>
        </message>
        <message>
            <source>Video name cannot be a reserved file name</source>
            <translation>影片名稱不能是系統保留的檔案名稱</translation>
        </message>
        <message>
            <source>A video with same name already exists</source>
            <translation>已有同名影片</translation>
        </message>
        <message>
            <source>Failed to rename Video file</source>
            <translation>無法重新命名影片檔案</translation>
        </message>
        <message>
            <source>%1 Moments Captured</source>
            <translation>已記錄 %1 個精彩時刻</translation>
        </message>
        <message>
            <source>%1 Recordings</source>
            <translation>%1 段錄影</translation>
        </message>
        <message>
            <source>Screenshots</source>
            <translation>螢幕截圖</translation>
        </message>
        <message>
            <source>Open cloud folder</source>
            <translation>開啟雲端資料夾</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>精彩時刻</translation>
        </message>
        <message>
            <source>Recordings</source>
            <translation>錄影</translation>
        </message>
        <message>
            <source>No moments yet</source>
            <translation>尚無精彩時刻</translation>
        </message>
        <message>
            <source>No recordings yet</source>
            <translation>尚無錄影</translation>
        </message>
        <message>
            <source>Load more</source>
            <translation>載入更多</translation>
        </message>
        <message>
            <source>Screenshots are kept in the Android gallery and in a folder on this computer.</source>
            <translation>螢幕截圖會保存在 Android 圖庫和這台電腦上的一個資料夾中。</translation>
        </message>
        <message>
            <source>Open in Android</source>
            <translation>在 Android 中開啟</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>開啟資料夾</translation>
        </message>
        <message>
            <source>Retry upload</source>
            <translation>重新上傳</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>播放</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>重新命名</translation>
        </message>
        <message>
            <source>Open on cloud</source>
            <translation>在雲端開啟</translation>
        </message>
        <message>
            <source>Upload to cloud</source>
            <translation>上傳到雲端</translation>
        </message>
        <message>
            <source>Open local file</source>
            <translation>開啟本機檔案</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>刪除</translation>
        </message>
    </context>
    <context>
        <name>PlrPreferencesSetting</name>
        <message>
            <source>Preferences</source>
            <translation>偏好設定</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>語言</translation>
        </message>
        <message>
            <source>Language of the player and of Android.</source>
            <translation>播放器和 Android 的語言。</translation>
        </message>
        <message>
            <source>System language</source>
            <translation>系統語言</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>通知</translation>
        </message>
        <message>
            <source>Show Android notifications on the desktop</source>
            <translation>在桌面上顯示 Android 通知</translation>
        </message>
        <message>
            <source>Hide notifications after a few seconds</source>
            <translation>幾秒後隱藏通知</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>視窗</translation>
        </message>
        <message>
            <source>Keep the player above other windows</source>
            <translation>讓播放器保持在其他視窗之上</translation>
        </message>
        <message>
            <source>Show the side bar</source>
            <translation>顯示側邊欄</translation>
        </message>
        <message>
            <source>Create desktop shortcuts for installed games</source>
            <translation>為已安裝的遊戲建立桌面捷徑</translation>
        </message>
        <message>
            <source>Sharing</source>
            <translation>分享</translation>
        </message>
        <message>
            <source>Show the game I play on Discord</source>
            <translation>在 Discord 上顯示我正在玩的遊戲</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>允許廣告</translation>
        </message>
        <message>
            <source>Ads keep %1 free.</source>
            <translation>廣告讓 %1 維持免費。</translation>
        </message>
        <message>
            <source>Media folder</source>
            <translation>媒體資料夾</translation>
        </message>
        <message>
            <source>Pictures/%1</source>
            <translation>圖片/%1</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>變更</translation>
        </message>
        <message>
            <source>Choose the media folder</source>
            <translation>選擇媒體資料夾</translation>
        </message>
        <message>
            <source>Push notifications</source>
            <translation>推播通知</translation>
        </message>
        <message>
            <source>Which news and offers %1 may send you.</source>
            <translation>%1 可以傳送給您哪些消息和優惠。</translation>
        </message>
        <message>
            <source>Manage</source>
            <translation>管理</translation>
        </message>
        <message>
            <source>The %1 services program is not installed.</source>
            <translation>未安裝 %1 服務程式。</translation>
        </message>
        <message>
            <source>Offer Google sign-in when a game starts</source>
            <translation>遊戲啟動時提供 Google 登入</translation>
        </message>
        <message>
            <source>Let Android open my Documents and Pictures folders</source>
            <translation>允許 Android 開啟我的「文件」和「圖片」資料夾</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>重新啟動後生效。</translation>
        </message>
        <message>
            <source>Where screenshots are saved.</source>
            <translation>螢幕截圖的儲存位置。</translation>
        </message>
    </context>
    <context>
        <name>PlrScreenTranslateWindow</name>
        <message>
            <source>Screen translation</source>
            <translation>螢幕翻譯</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>無法翻譯螢幕</translation>
        </message>
        <message>
            <source>Check your internet connection and try again.</source>
            <translation>請檢查網路連線後再試一次。</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>再試一次</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Translating the screen…</source>
            <translation>正在翻譯畫面…</translation>
        </message>
        <message>
            <source>No translation yet</source>
            <translation>尚無翻譯</translation>
        </message>
        <message>
            <source>Translated by the cloud: texts may differ from the game's own.</source>
            <translation>由雲端翻譯:文字可能與遊戲原文不同。</translation>
        </message>
        <message>
            <source>Translate again</source>
            <translation>重新翻譯</translation>
        </message>
    </context>
    <context>
        <name>PlrSettingsWindow</name>
        <message>
            <source>Performance</source>
            <translation>效能</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>顯示</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>圖形</translation>
        </message>
        <message>
            <source>Game settings</source>
            <translation>遊戲設定</translation>
        </message>
        <message>
            <source>Devices</source>
            <translation>裝置</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>遊戲手把</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>偏好設定</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>手機</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>快速鍵</translation>
        </message>
        <message>
            <source>User data</source>
            <translation>使用者資料</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>進階</translation>
        </message>
        <message>
            <source>About</source>
            <translation>關於</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcutsSetting</name>
        <message>
            <source>Shortcuts</source>
            <translation>快速鍵</translation>
        </message>
        <message>
            <source>Hide or show the player</source>
            <translation>隱藏或顯示播放器</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>開啟設定</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>全螢幕</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>主畫面</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>最近使用的應用程式</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>旋轉</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>搖晃</translation>
        </message>
        <message>
            <source>Volume up</source>
            <translation>調高音量</translation>
        </message>
        <message>
            <source>Volume down</source>
            <translation>調低音量</translation>
        </message>
        <message>
            <source>Mute or unmute</source>
            <translation>靜音或取消靜音</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>螢幕截圖</translation>
        </message>
        <message>
            <source>Record the screen</source>
            <translation>錄製螢幕</translation>
        </message>
        <message>
            <source>Record a moment</source>
            <translation>記錄精彩時刻</translation>
        </message>
        <message>
            <source>Open the media folder</source>
            <translation>開啟媒體資料夾</translation>
        </message>
        <message>
            <source>Install an APK</source>
            <translation>安裝 APK</translation>
        </message>
        <message>
            <source>Open the controls editor</source>
            <translation>開啟操作編輯器</translation>
        </message>
        <message>
            <source>Game controls on or off</source>
            <translation>開啟或關閉遊戲操作</translation>
        </message>
        <message>
            <source>Show or hide on-screen controls</source>
            <translation>顯示或隱藏螢幕操作按鍵</translation>
        </message>
        <message>
            <source>Lock or free the mouse cursor</source>
            <translation>鎖定或釋放滑鼠游標</translation>
        </message>
        <message>
            <source>Open the macro recorder</source>
            <translation>開啟巨集錄製器</translation>
        </message>
        <message>
            <source>Pause or play macros</source>
            <translation>暫停或播放巨集</translation>
        </message>
        <message>
            <source>Open sync operations</source>
            <translation>開啟同步操作</translation>
        </message>
        <message>
            <source>Start or stop sync operations</source>
            <translation>開始或停止同步操作</translation>
        </message>
        <message>
            <source>Open the instance manager</source>
            <translation>開啟多開管理器</translation>
        </message>
        <message>
            <source>Set the location</source>
            <translation>設定位置</translation>
        </message>
        <message>
            <source>Translate the screen</source>
            <translation>翻譯螢幕</translation>
        </message>
        <message>
            <source>Eco mode on or off</source>
            <translation>開啟或關閉節能模式</translation>
        </message>
        <message>
            <source>Airplane mode on or off</source>
            <translation>開啟或關閉飛航模式</translation>
        </message>
        <message>
            <source>Free memory</source>
            <translation>釋放記憶體</translation>
        </message>
        <message>
            <source>Middle button</source>
            <translation>滑鼠中鍵</translation>
        </message>
        <message>
            <source>Mouse button1</source>
            <translation>滑鼠按鍵 1</translation>
        </message>
        <message>
            <source>Mouse button2</source>
            <translation>滑鼠按鍵 2</translation>
        </message>
        <message>
            <source>This shortcut is already being used for another action</source>
            <translation>此快速鍵已用於其他動作</translation>
        </message>
        <message>
            <source>Press keys</source>
            <translation>請按鍵</translation>
        </message>
        <message>
            <source>Default shortcuts</source>
            <translation>預設快捷鍵</translation>
        </message>
        <message>
            <source>Restore defaults</source>
            <translation>還原預設值</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>View it from here.</source>
            <translation>從這裡查看。</translation>
        </message>
        <message>
            <source>Game controls on</source>
            <translation>遊戲操作已開啟</translation>
        </message>
        <message>
            <source>Game controls off</source>
            <translation>遊戲操作已關閉</translation>
        </message>
        <message>
            <source>Choose an APK file</source>
            <translation>選擇 APK 檔案</translation>
        </message>
        <message>
            <source>Android apps (*.apk *.xapk)</source>
            <translation>Android 應用程式 (*.apk *.xapk)</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>音量</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>全螢幕</translation>
        </message>
        <message>
            <source>Unlock mouse cursor</source>
            <translation>解除鎖定滑鼠游標</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>鎖定滑鼠游標</translation>
        </message>
        <message>
            <source>Controls editor</source>
            <translation>操作編輯器</translation>
        </message>
        <message>
            <source>Install APK</source>
            <translation>安裝 APK</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>螢幕截圖</translation>
        </message>
        <message>
            <source>Media manager</source>
            <translation>媒體管理器</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>旋轉</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>搖晃</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>飛航模式：開</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>飛航模式：關</translation>
        </message>
        <message>
            <source>Eco mode: on</source>
            <translation>節能模式：開</translation>
        </message>
        <message>
            <source>Eco mode: off</source>
            <translation>節能模式：關</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>釋放記憶體</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Play in full screen from here.</source>
            <translation>從這裡以全螢幕遊玩。</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>遊戲控制</translation>
        </message>
        <message>
            <source>GameRoom: live</source>
            <translation>GameRoom：直播中</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>開始直播</translation>
        </message>
        <message>
            <source>Macro recorder</source>
            <translation>巨集錄製器</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>同步操作</translation>
        </message>
        <message>
            <source>Assistant chat</source>
            <translation>助理聊天</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>遊戲方向</translation>
        </message>
        <message>
            <source>Where should screenshots go?</source>
            <translation>螢幕截圖要儲存在哪裡?</translation>
        </message>
        <message>
            <source>Screenshots are saved in %1. Keep this folder or choose another one.</source>
            <translation>螢幕截圖會儲存在 %1。保留此資料夾或選擇其他資料夾。</translation>
        </message>
        <message>
            <source>Use current</source>
            <translation>使用目前的資料夾</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>選擇資料夾</translation>
        </message>
        <message>
            <source>Screenshots cannot be saved in this folder. Choose another one.</source>
            <translation>無法將螢幕截圖儲存到此資料夾。請選擇其他資料夾。</translation>
        </message>
        <message>
            <source>Choose the screenshots folder</source>
            <translation>選擇螢幕截圖資料夾</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamNameWindow</name>
        <message>
            <source>Create Gameroom</source>
            <translation>建立 GameRoom</translation>
        </message>
        <message>
            <source>Create your GameRoom</source>
            <translation>建立你的 GameRoom</translation>
        </message>
        <message>
            <source>Viewers see this name in the chat.</source>
            <translation>觀眾會在聊天中看到這個名稱。</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>你的名稱</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamOnboardingWindow</name>
        <message>
            <source>Go live</source>
            <translation>開始直播</translation>
        </message>
        <message>
            <source>Stream your game live</source>
            <translation>直播你的遊戲</translation>
        </message>
        <message>
            <source>Open a GameRoom for the game you are playing. Viewers join through a link, watch your game, chat with you and can even press keys in your game.</source>
            <translation>為你正在玩的遊戲開啟 GameRoom。觀眾透過連結加入，觀看你的遊戲、與你聊天，甚至可以在你的遊戲中按鍵。</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>繼續</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamSupportedGamesWindow</name>
        <message>
            <source>Go live</source>
            <translation>開始直播</translation>
        </message>
        <message>
            <source>This game cannot be streamed yet</source>
            <translation>此遊戲暫不支援直播</translation>
        </message>
        <message>
            <source>Live streaming is available for selected games only. Start one of them to open a GameRoom.</source>
            <translation>直播僅適用於部分遊戲。啟動其中一款遊戲即可開啟 GameRoom。</translation>
        </message>
        <message>
            <source>See supported games</source>
            <translation>查看支援的遊戲</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamUrlPrompt</name>
        <message>
            <source>Share your GameRoom</source>
            <translation>分享你的 GameRoom</translation>
        </message>
        <message>
            <source>Your GameRoom is live</source>
            <translation>你的 GameRoom 正在直播</translation>
        </message>
        <message>
            <source>Hosted by %1</source>
            <translation>主持人：%1</translation>
        </message>
        <message>
            <source>Share this link with your viewers:</source>
            <translation>將此連結分享給你的觀眾：</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>複製</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>繼續</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamWindow</name>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Close Tarvix?</source>
            <translation>要關閉 Tarvix 嗎？</translation>
        </message>
        <message>
            <source>The running apps stop and unsaved progress in them may be lost.</source>
            <translation>執行中的應用程式將會停止，其中未儲存的進度可能會遺失。</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>說明</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>最小化</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>還原</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>最大化</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <translation>置頂</translation>
        </message>
        <message>
            <source>Mini player</source>
            <translation>迷你播放器</translation>
        </message>
        <message>
            <source>Collecting a problem report…</source>
            <translation>正在收集問題報告…</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>回報問題</translation>
        </message>
        <message>
            <source>Recording paused</source>
            <translation>錄製已暫停</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>正在錄製</translation>
        </message>
        <message>
            <source>Loop %1</source>
            <translation>第 %1 輪</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>繼續</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>暫停</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Synced with another instance</source>
            <translation>已與另一個執行個體同步</translation>
        </message>
        <message>
            <source>Sync paused</source>
            <translation>同步已暫停</translation>
        </message>
        <message>
            <source>Syncing</source>
            <translation>正在同步</translation>
        </message>
        <message>
            <source>Resume sync</source>
            <translation>繼續同步</translation>
        </message>
        <message>
            <source>Pause sync</source>
            <translation>暫停同步</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>停止同步</translation>
        </message>
        <message>
            <source>How was %1?</source>
            <translation>%1 體驗如何?</translation>
        </message>
        <message>
            <source>A minute of your time helps us make it play better.</source>
            <translation>花一分鐘告訴我們,幫助我們改善體驗。</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>分享意見</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>暫不</translation>
        </message>
        <message>
            <source>Performance warning</source>
            <translation>效能警告</translation>
        </message>
        <message>
            <source>Play and win</source>
            <translation>邊玩邊贏</translation>
        </message>
    </context>
    <context>
        <name>PlrUserDataSetting</name>
        <message>
            <source>User data</source>
            <translation>使用者資料</translation>
        </message>
        <message>
            <source>Disk space</source>
            <translation>磁碟空間</translation>
        </message>
        <message>
            <source>Free up disk space</source>
            <translation>釋放磁碟空間</translation>
        </message>
        <message>
            <source>Compacts the instance's disk; the instance restarts.</source>
            <translation>壓縮執行個體的磁碟；執行個體將重新啟動。</translation>
        </message>
        <message>
            <source>Disk compaction is not available in this version yet.</source>
            <translation>此版本尚不支援磁碟壓縮。</translation>
        </message>
        <message>
            <source>Free up space</source>
            <translation>釋放空間</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>備份</translation>
        </message>
        <message>
            <source>Back up and restore</source>
            <translation>備份與還原</translation>
        </message>
        <message>
            <source>Saves the instance's apps and data to a file, or brings them back.</source>
            <translation>將執行個體的應用程式和資料儲存到檔案，或從檔案還原。</translation>
        </message>
        <message>
            <source>Backup and restore are not available in this version yet.</source>
            <translation>此版本尚不支援備份與還原。</translation>
        </message>
        <message>
            <source>Back up</source>
            <translation>備份</translation>
        </message>
        <message>
            <source>Not enough disk space</source>
            <translation>磁碟空間不足</translation>
        </message>
        <message>
            <source>The disk format check needs %1 GB free on %2. Free up some space and try again.</source>
            <translation>磁碟格式檢查需要 %2 上有 %1 GB 可用空間。請釋放一些空間後再試一次。</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>好</translation>
        </message>
        <message>
            <source>Disk format check</source>
            <translation>磁碟格式檢查</translation>
        </message>
        <message>
            <source>Your instances' disks move to the current format, which needs about %1 GB on %2. The instances close while it runs.</source>
            <translation>執行個體的磁碟將轉換為目前格式,需要 %2 上約 %1 GB 空間。轉換期間執行個體會關閉。</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>開始</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>稍後</translation>
        </message>
        <message>
            <source>Moves the instances' disks to the current format: needs %1 GB free on %2.</source>
            <translation>將執行個體的磁碟轉換為目前格式:需要 %2 上有 %1 GB 可用空間。</translation>
        </message>
        <message>
            <source>Check format</source>
            <translation>檢查格式</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>還原</translation>
        </message>
    </context>
    <context>
        <name>PlrVolumePopup</name>
        <message>
            <source>Unmute</source>
            <translation>取消靜音</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>靜音</translation>
        </message>
        <message>
            <source>Mute all instances</source>
            <translation>將所有執行個體靜音</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>New folder</source>
            <translation>新增資料夾</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>錯誤</translation>
        </message>
        <message>
            <source>Oops! Looks like %1 ran into a hiccup and couldn't launch. Please visit our support article for troubleshooting tips. If the issue persists, our support team is here to help.</source>
            <translation>糟糕！%1 似乎遇到了問題，無法啟動。請參閱我們的支援文章取得疑難排解提示。如果問題仍然存在，我們的支援團隊隨時為您提供協助。</translation>
        </message>
        <message>
            <source>View Article</source>
            <translation>檢視文章</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>啟動失敗</translation>
        </message>
        <message>
            <source>To use %1, please disable Hyper-V first.</source>
            <translation>若要使用 %1，請先停用 Hyper-V。</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>查看常見問題</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>結束</translation>
        </message>
        <message>
            <source>Error: Virtualization Disabled</source>
            <translation>錯誤：虛擬化已停用</translation>
        </message>
        <message>
            <source>Hardware-assisted virtualisation is disabled on your system. It is required by %1 to run properly and hence, we recommend enabling it. If you cannot enable virtualisation try downloading %1 32-bit.</source>
            <translation>您的系統已停用硬體輔助虛擬化。%1 需要此功能才能正常執行，因此建議您啟用。若無法啟用虛擬化，請嘗試下載 %1 32 位元版本。</translation>
        </message>
        <message>
            <source>Enable Hardware Virtualization</source>
            <translation>啟用硬體虛擬化</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>建議</translation>
        </message>
        <message>
            <source>Download %1 - 32 Bit</source>
            <translation>下載 %1 - 32 位元</translation>
        </message>
        <message>
            <source>Might have performance issues</source>
            <translation>可能有效能問題</translation>
        </message>
        <message>
            <source>Incompatible system settings</source>
            <translation>系統設定不相容</translation>
        </message>
        <message>
            <source>Please enable virtualization to start using %1 Loft Player.</source>
            <translation>請啟用虛擬化以開始使用 %1 Loft Player。</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>瞭解詳情</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>Windows 設定不相容</translation>
        </message>
        <message>
            <source>To launch %1, you may either change your Windows settings or install a new version of %1. We have an FAQ that explains your options in detail.</source>
            <translation>若要啟動 %1，您可以變更 Windows 設定，或安裝新版本的 %1。我們的常見問題詳細說明了各種選項。</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>檢閱常見問題</translation>
        </message>
        <message>
            <source>Cannot start %1</source>
            <translation>無法啟動 %1</translation>
        </message>
        <message>
            <source>Please free up disk space to continue using %1.</source>
            <translation>請釋放磁碟空間以繼續使用 %1。</translation>
        </message>
        <message>
            <source>View article</source>
            <translation>檢視文章</translation>
        </message>
        <message>
            <source>Exit %1</source>
            <translation>結束 %1</translation>
        </message>
        <message>
            <source>Needs minor repair before it is ready to launch.</source>
            <translation>啟動前需要進行小幅修復。</translation>
        </message>
        <message>
            <source>Repair now</source>
            <translation>立即修復</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>意外關閉。請傳送問題報告。</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>回報問題</translation>
        </message>
        <message>
            <source>Low disk space</source>
            <translation>磁碟空間不足</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to continue using %1.</source>
            <translation>您的電腦磁碟空間已用完。請釋放一些空間以繼續使用 %1。</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>好</translation>
        </message>
        <message>
            <source>Low memory</source>
            <translation>記憶體不足</translation>
        </message>
        <message>
            <source> Your PC is low on RAM. Please close a few applications to continue using %1.</source>
            <translation> 您的電腦記憶體不足。請關閉一些應用程式以繼續使用 %1。</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>瞭解更多</translation>
        </message>
        <message>
            <source>Changes could not be made</source>
            <translation>無法完成變更</translation>
        </message>
        <message>
            <source>%1 could not finish the changes it needs to launch. Please free up some disk space, close the other instances and try again.</source>
            <translation>%1 無法完成啟動所需的變更。請釋放一些磁碟空間，關閉其他執行個體，然後再試一次。</translation>
        </message>
        <message>
            <source>%1 is making some changes</source>
            <translation>%1 正在進行一些變更</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>啟動前需要進行變更</translation>
        </message>
        <message>
            <source>%1 needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>由於您的部分 Windows 檔案最近已更新，%1 需要進行一些變更才能啟動。修復可能需要幾分鐘。</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>繼續</translation>
        </message>
        <message>
            <source>Your PC is running out of disk space. Please free up some space to continue using %1.</source>
            <translation>您的電腦磁碟空間即將用完。請釋放一些空間以繼續使用 %1。</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up disk space to continue using %1.</source>
            <translation>您的電腦磁碟空間已用完。請釋放磁碟空間以繼續使用 %1。</translation>
        </message>
        <message>
            <source>Choose File(s)</source>
            <translation>選擇檔案</translation>
        </message>
        <message>
            <source>Choose File</source>
            <translation>選擇檔案</translation>
        </message>
        <message>
            <source>Choose a Folder</source>
            <translation>選擇資料夾</translation>
        </message>
        <message>
            <source>Your screenshot is saved.</source>
            <translation>螢幕截圖已儲存。</translation>
        </message>
        <message>
            <source>Cannot install APK</source>
            <translation>無法安裝 APK</translation>
        </message>
        <message>
            <source>This APK is not compatible with the %1 version you are using currently. The article below provides a solution for this.</source>
            <translation>此 APK 與您目前使用的 %1 版本不相容。下方文章提供了解決方法。</translation>
        </message>
        <message>
            <source>Failed to read configuration file.</source>
            <translation>無法讀取設定檔。</translation>
        </message>
        <message>
            <source>%1 could not be started</source>
            <translation>無法啟動 %1</translation>
        </message>
        <message>
            <source>Please wait for the disk clean up process to complete before launching %1.</source>
            <translation>請等待磁碟清理完成後再啟動 %1。</translation>
        </message>
        <message>
            <source>%1 cannot start</source>
            <translation>%1 無法啟動</translation>
        </message>
        <message>
            <source>Please wait for the Disk format check to complete before launching %1.</source>
            <translation>請等待磁碟格式檢查完成後再啟動 %1。</translation>
        </message>
        <message>
            <source>Cannot launch %1</source>
            <translation>無法啟動 %1</translation>
        </message>
        <message>
            <source>Please wait for the backup and restore process to complete before launching %1.</source>
            <translation>請等待備份與還原完成後再啟動 %1。</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>發生未預期的錯誤（錯誤代碼：%1）。</translation>
        </message>
        <message>
            <source>Error starting %1</source>
            <translation>啟動 %1 時發生錯誤</translation>
        </message>
        <message>
            <source>Some Windows configurations are interfering with %1. To resolve this, take a look at our detailed guide.</source>
            <translation>某些 Windows 設定干擾了 %1。若要解決此問題，請參閱我們的詳細指南。</translation>
        </message>
        <message>
            <source>Read article</source>
            <translation>閱讀文章</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>無法初始化圖形。</translation>
        </message>
        <message>
            <source>Unable to launch %1</source>
            <translation>無法啟動 %1</translation>
        </message>
        <message>
            <source>%1 cannot start because of graphics-related issues. Click on "View article" for possible solutions.</source>
            <translation>由於圖形相關問題，%1 無法啟動。按一下「檢視文章」以瞭解可能的解決方法。</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to install the APK.</source>
            <translation>您的電腦磁碟空間已用完。請釋放一些空間以安裝 APK。</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>開啟</translation>
        </message>
        <message>
            <source>Restart required</source>
            <translation>需要重新啟動</translation>
        </message>
        <message>
            <source>We recommend restarting %1 because you have been in Airplane mode for an extended period of time.</source>
            <translation>由於飛航模式已開啟較長時間，建議重新啟動 %1。</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>重新啟動</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>不再顯示</translation>
        </message>
        <message>
            <source>The screenshot was not taken: Android did not answer.</source>
            <translation>未能擷取螢幕畫面：Android 沒有回應。</translation>
        </message>
        <message>
            <source>Android did not finish installing %1.</source>
            <translation>Android 未完成 %1 的安裝。</translation>
        </message>
        <message>
            <source>Android did not finish importing the files.</source>
            <translation>Android 未完成檔案匯入。</translation>
        </message>
        <message>
            <source>Moment is being processed, cannot save a new Moment</source>
            <translation>正在處理精彩時刻，無法儲存新的精彩時刻</translation>
        </message>
        <message>
            <source>Processing Moment</source>
            <translation>正在處理精彩時刻</translation>
        </message>
        <message>
            <source>Your video is saved.</source>
            <translation>您的影片已儲存。</translation>
        </message>
        <message>
            <source>Additional files required</source>
            <translation>需要其他檔案</translation>
        </message>
        <message>
            <source>This game requires different android version. Please choose the option to download.</source>
            <translation>此遊戲需要其他 Android 版本。請選擇下載方式。</translation>
        </message>
        <message>
            <source>Log into your Tarvix account</source>
            <translation>登入你的 Tarvix 帳戶</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>登入</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>登出</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>帳戶</translation>
        </message>
        <message>
            <source>Check your browser</source>
            <translation>請查看瀏覽器</translation>
        </message>
        <message>
            <source>Finish logging in from your web browser</source>
            <translation>請在網頁瀏覽器中完成登入</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>重試</translation>
        </message>
        <message>
            <source>Not seeing the browser tab? Try again</source>
            <translation>沒有看到瀏覽器分頁？請重試</translation>
        </message>
        <message>
            <source>Turn Moments Mode on</source>
            <translation>開啟精彩時刻模式</translation>
        </message>
        <message>
            <source>Sign in successful</source>
            <translation>登入成功</translation>
        </message>
        <message>
            <source>You are now ready to use moments mode and record your epic gameplay</source>
            <translation>現在可以使用精彩時刻模式錄製你的精彩遊戲畫面了</translation>
        </message>
        <message>
            <source>You have been successfully logged in.</source>
            <translation>你已成功登入。</translation>
        </message>
        <message>
            <source>Lumio user</source>
            <translation>Lumio 使用者</translation>
        </message>
        <message>
            <source>Signed in with Lumio</source>
            <translation>已使用 Lumio 登入</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>登出</translation>
        </message>
        <message>
            <source>Confirm sign out</source>
            <translation>確認登出</translation>
        </message>
        <message>
            <source>You will not be able to access your saved moments from the cloud. Are you sure you want to sign out?</source>
            <translation>你將無法存取儲存在雲端的精彩時刻。確定要登出嗎？</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>立即開玩</translation>
        </message>
        <message>
            <source>Your moment is saved.</source>
            <translation>你的精彩時刻已儲存。</translation>
        </message>
        <message>
            <source>Video upload failed: The uploaded video exceeds the %1-minute maximum duration limit.</source>
            <translation>影片上傳失敗：影片超過了 %1 分鐘的最長時間限制。</translation>
        </message>
        <message>
            <source>Uploading %1 to your Lumio account</source>
            <translation>正在將%1上傳到你的 Lumio 帳戶</translation>
        </message>
        <message>
            <source>Moment</source>
            <translation>精彩時刻</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>錄影</translation>
        </message>
        <message>
            <source>An error occurred while uploading your file, Please try again</source>
            <translation>上傳檔案時發生錯誤，請再試一次</translation>
        </message>
        <message>
            <source>Moments upload failed</source>
            <translation>精彩時刻上傳失敗</translation>
        </message>
        <message>
            <source>%1 uploaded to your Lumio account</source>
            <translation>%1 已上傳到你的 Lumio 帳戶</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>精彩時刻</translation>
        </message>
        <message>
            <source>Cannot run multiple macros</source>
            <translation>無法執行多個巨集</translation>
        </message>
        <message>
            <source>Only a single macro can be played at a time</source>
            <translation>一次只能播放一個巨集</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>巨集</translation>
        </message>
        <message>
            <source>Better luck next time</source>
            <translation>下次好運</translation>
        </message>
        <message>
            <source>You'll get many more opportunities to earn pebCoin on Tarvix!</source>
            <translation>在 Tarvix 上，您將有更多機會賺取 pebCoin！</translation>
        </message>
        <message>
            <source>Congratulations!</source>
            <translation>恭喜！</translation>
        </message>
        <message>
            <source>Your winnings have been credited to your account.</source>
            <translation>您的獎勵已存入您的帳戶。</translation>
        </message>
        <message>
            <source>You won</source>
            <translation>您贏得了</translation>
        </message>
        <message>
            <source>Claim reward</source>
            <translation>領取獎勵</translation>
        </message>
        <message>
            <source>Login successful</source>
            <translation>登入成功</translation>
        </message>
        <message>
            <source>Add a gift card</source>
            <translation>新增禮物卡</translation>
        </message>
        <message>
            <source>Enter gift card code</source>
            <translation>輸入禮物卡代碼</translation>
        </message>
        <message>
            <source>Amount will be added to your pebCoin balance</source>
            <translation>金額將加入您的 pebCoin 餘額</translation>
        </message>
        <message>
            <source>Add to account</source>
            <translation>新增至帳戶</translation>
        </message>
        <message>
            <source>Please wait</source>
            <translation>請稍候</translation>
        </message>
        <message>
            <source>Login to claim</source>
            <translation>登入以領取</translation>
        </message>
        <message>
            <source>pebCoin</source>
            <translation>pebCoin</translation>
        </message>
        <message>
            <source>Earn</source>
            <translation>賺取</translation>
        </message>
        <message>
            <source>Introducing pebCoin</source>
            <translation>pebCoin 隆重登場</translation>
        </message>
        <message>
            <source>The gaming currency you’ve been waiting for.</source>
            <translation>您期待已久的遊戲貨幣。</translation>
        </message>
        <message>
            <source>Read More</source>
            <translation>了解更多</translation>
        </message>
        <message>
            <source>5% cashback</source>
            <translation>5% 現金回饋</translation>
        </message>
        <message>
            <source>Earn as you play</source>
            <translation>邊玩邊賺</translation>
        </message>
        <message>
            <source>Win upto %1</source>
            <translation>最高贏得 %1</translation>
        </message>
        <message>
            <source>10 pebCoin</source>
            <translation>10 pebCoin</translation>
        </message>
        <message>
            <source>on your first login.</source>
            <translation>（首次登入時）</translation>
        </message>
        <message>
            <source>Login/Sign-up</source>
            <translation>登入/註冊</translation>
        </message>
        <message>
            <source>My Account</source>
            <translation>我的帳戶</translation>
        </message>
        <message>
            <source>Add Gift Card</source>
            <translation>新增禮物卡</translation>
        </message>
        <message>
            <source>What is pebCoin?</source>
            <translation>什麼是 pebCoin？</translation>
        </message>
        <message>
            <source>How to use</source>
            <translation>使用方式</translation>
        </message>
        <message>
            <source>No offers available</source>
            <translation>目前沒有優惠</translation>
        </message>
        <message>
            <source>Check back soon for more ways to earn pebCoin!</source>
            <translation>更多賺取 pebCoin 的方式即將推出，敬請期待！</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>螢幕錄影</translation>
        </message>
        <message>
            <source>Your gift card amount has been added to your pebCoin balance.</source>
            <translation>您的禮物卡金額已加入 pebCoin 餘額。</translation>
        </message>
        <message>
            <source>Redeem another code</source>
            <translation>兌換其他代碼</translation>
        </message>
        <message>
            <source>Video recording</source>
            <translation>影片錄製</translation>
        </message>
        <message>
            <source>Stop screen recording</source>
            <translation>停止螢幕錄影</translation>
        </message>
        <message>
            <source>Something went wrong. Please try again.</source>
            <translation>發生錯誤。請再試一次。</translation>
        </message>
        <message>
            <source>This gift card code is invalid or expired.</source>
            <translation>此禮物卡代碼無效或已過期。</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>錯誤！</translation>
        </message>
        <message>
            <source>This feature requires different settings. Please view the article to fix the issue.</source>
            <translation>此功能需要不同的設定。請查看文章以解決此問題。</translation>
        </message>
        <message>
            <source>The recording could not be started</source>
            <translation>無法開始錄影</translation>
        </message>
        <message>
            <source>The moment could not be saved</source>
            <translation>無法儲存精彩時刻</translation>
        </message>
        <message>
            <source>Your GameRoom has ended</source>
            <translation>你的 GameRoom 已結束</translation>
        </message>
        <message>
            <source>Open a game first: each game keeps its own orientation.</source>
            <translation>請先開啟遊戲：每個遊戲都有自己的方向。</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>遊戲方向</translation>
        </message>
        <message>
            <source>Choose how this game shows on the screen.</source>
            <translation>選擇此遊戲在螢幕上的顯示方式。</translation>
        </message>
        <message>
            <source>Landscape</source>
            <translation>橫向</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>直向</translation>
        </message>
        <message>
            <source>The game closes and starts again in portrait.</source>
            <translation>遊戲將關閉並以直向重新啟動。</translation>
        </message>
        <message>
            <source>The game closes and starts again in landscape.</source>
            <translation>遊戲將關閉並以橫向重新啟動。</translation>
        </message>
        <message>
            <source>Restart the game?</source>
            <translation>要重新啟動遊戲嗎？</translation>
        </message>
        <message>
            <source>Save and Restart</source>
            <translation>儲存並重新啟動</translation>
        </message>
    </context>
    <context>
        <name>UiCalendar</name>
        <message>
            <source>Previous month</source>
            <translation>上個月</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>下個月</translation>
        </message>
    </context>
    <context>
        <name>UiDialog</name>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
    </context>
    <context>
        <name>UiDisplaySetting</name>
        <message>
            <source>Display</source>
            <translation>顯示</translation>
        </message>
        <message>
            <source> (portrait)</source>
            <translation> (直向)</translation>
        </message>
        <message>
            <source> (custom)</source>
            <translation> (自訂)</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>解析度</translation>
        </message>
        <message>
            <source>Display resolution</source>
            <translation>顯示解析度</translation>
        </message>
        <message>
            <source>Size of the Android screen in pixels. Takes effect after a restart.</source>
            <translation>Android 螢幕的像素大小。重新啟動後生效。</translation>
        </message>
        <message>
            <source>Add a custom resolution</source>
            <translation>新增自訂解析度</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>新增</translation>
        </message>
        <message>
            <source>Pixel density</source>
            <translation>像素密度</translation>
        </message>
        <message>
            <source>Pixel density (DPI)</source>
            <translation>像素密度 (DPI)</translation>
        </message>
        <message>
            <source>Higher values make the Android screen's text and icons larger.</source>
            <translation>數值越高，Android 螢幕上的文字和圖示越大。</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>播放器</translation>
        </message>
        <message>
            <source>Interface scale</source>
            <translation>介面縮放</translation>
        </message>
        <message>
            <source>Size of the player's own buttons and texts. Takes effect after a restart.</source>
            <translation>播放器本身按鈕和文字的大小。重新啟動後生效。</translation>
        </message>
        <message>
            <source>Width and height must be between %1 and %2 pixels.</source>
            <translation>寬度和高度必須介於 %1 到 %2 像素之間。</translation>
        </message>
        <message>
            <source>%1 × %2 is in the list already.</source>
            <translation>%1 × %2 已在清單中。</translation>
        </message>
        <message>
            <source>Saved for every instance; choose it above.</source>
            <translation>已為所有執行個體儲存；請在上方選擇。</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>寬度</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>高度</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>刪除</translation>
        </message>
        <message>
            <source>Mouse cursor</source>
            <translation>滑鼠游標</translation>
        </message>
        <message>
            <source>Use the player's own mouse cursor over games</source>
            <translation>在遊戲上使用播放器自己的滑鼠游標</translation>
        </message>
        <message>
            <source>Off: the system's cursor. Applied as soon as it is saved.</source>
            <translation>關閉：使用系統游標。儲存後立即生效。</translation>
        </message>
    </context>
    <context>
        <name>UiGraphicsSetting</name>
        <message>
            <source>Graphics</source>
            <translation>圖形</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>自動</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>軟體</translation>
        </message>
        <message>
            <source>Graphics engine</source>
            <translation>圖形引擎</translation>
        </message>
        <message>
            <source>Graphics engine mode</source>
            <translation>圖形引擎模式</translation>
        </message>
        <message>
            <source>Performance suits most games; Compatibility helps where a game draws wrongly.</source>
            <translation>「效能」適合大多數遊戲；遊戲畫面顯示異常時，「相容性」模式會有幫助。</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>效能</translation>
        </message>
        <message>
            <source>Compatibility</source>
            <translation>相容性</translation>
        </message>
        <message>
            <source>Graphics renderer</source>
            <translation>圖形轉譯器</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>重新啟動後生效。</translation>
        </message>
        <message>
            <source>ASTC textures</source>
            <translation>ASTC 紋理</translation>
        </message>
        <message>
            <source>How compressed textures of games are decoded.</source>
            <translation>遊戲壓縮紋理的解碼方式。</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>關</translation>
        </message>
        <message>
            <source>Software decoding</source>
            <translation>軟體解碼</translation>
        </message>
        <message>
            <source>Hardware decoding</source>
            <translation>硬體解碼</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>播放器</translation>
        </message>
        <message>
            <source>Interface renderer</source>
            <translation>介面轉譯器</translation>
        </message>
        <message>
            <source>How the player draws its own window. Takes effect after a restart.</source>
            <translation>播放器繪製自身視窗的方式。重新啟動後生效。</translation>
        </message>
        <message>
            <source>Prefer the dedicated GPU</source>
            <translation>優先使用獨立顯示卡</translation>
        </message>
        <message>
            <source>Uses the discrete graphics card where the computer has two.</source>
            <translation>在電腦有兩張顯示卡時使用獨立顯示卡。</translation>
        </message>
        <message>
            <source>Graphics card</source>
            <translation>顯示卡</translation>
        </message>
        <message>
            <source>Not reported by the renderer</source>
            <translation>轉譯器未回報</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingPopup</name>
        <message>
            <source>Loading</source>
            <translation>正在載入</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingScreen</name>
        <message>
            <source>Restarting</source>
            <translation>正在重新啟動</translation>
        </message>
    </context>
    <context>
        <name>UiPerformanceSetting</name>
        <message>
            <source>Performance</source>
            <translation>效能</translation>
        </message>
        <message>
            <source>1 core</source>
            <translation>1 個核心</translation>
        </message>
        <message>
            <source>%1 cores</source>
            <translation>%1 個核心</translation>
        </message>
        <message>
            <source>%1 MB</source>
            <translation>%1 MB</translation>
        </message>
        <message>
            <source>Processor and memory</source>
            <translation>處理器和記憶體</translation>
        </message>
        <message>
            <source>CPU allocation</source>
            <translation>CPU 配置</translation>
        </message>
        <message>
            <source>Processor cores the instance may use. Takes effect after a restart.</source>
            <translation>執行個體可使用的處理器核心。重新啟動後生效。</translation>
        </message>
        <message>
            <source>Memory allocation</source>
            <translation>記憶體配置</translation>
        </message>
        <message>
            <source>Memory given to the instance. Takes effect after a restart.</source>
            <translation>配置給執行個體的記憶體。重新啟動後生效。</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>影格速率</translation>
        </message>
        <message>
            <source>Frames per second the instance draws at most.</source>
            <translation>執行個體每秒最多繪製的影格數。</translation>
        </message>
        <message>
            <source>Enable high frame rates</source>
            <translation>啟用高影格速率</translation>
        </message>
        <message>
            <source>Lets games ask for more than 60 frames per second.</source>
            <translation>允許遊戲要求每秒超過 60 影格。</translation>
        </message>
        <message>
            <source>Enable VSync</source>
            <translation>啟用垂直同步</translation>
        </message>
        <message>
            <source>Prevents screen tearing; may add a little input delay.</source>
            <translation>防止畫面撕裂；可能略微增加輸入延遲。</translation>
        </message>
        <message>
            <source>Display FPS during gameplay</source>
            <translation>遊戲時顯示 FPS</translation>
        </message>
        <message>
            <source>The frame-rate counter is not drawn on this platform yet.</source>
            <translation>此平台上尚不顯示影格率計數器。</translation>
        </message>
    </context>
    <context>
        <name>UiSettingCombo</name>
        <message>
            <source>Default</source>
            <translation>預設</translation>
        </message>
    </context>
    <context>
        <name>UiSettingsWindow</name>
        <message>
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Changes saved. Restart %1 to apply them.</source>
            <translation>變更已儲存。重新啟動 %1 以套用變更。</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>變更已儲存</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>捨棄</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>儲存變更</translation>
        </message>
    </context>
    <context>
        <name>UiSlider</name>
        <message>
            <source>Recommended: %1</source>
            <translation>建議：%1</translation>
        </message>
    </context>
    <context>
        <name>UiToast</name>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press F11 to exit full screen</source>
            <translation>按 F11 結束全螢幕</translation>
        </message>
        <message>
            <source>Mouse cursor locked. Press Ctrl + Shift + F8 to unlock</source>
            <translation>滑鼠游標已鎖定。按 Ctrl + Shift + F8 解除鎖定</translation>
        </message>
        <message>
            <source>Mouse cursor unlocked</source>
            <translation>滑鼠游標已解除鎖定</translation>
        </message>
        <message>
            <source>Gamepad detected. Its controls are ready to use</source>
            <translation>偵測到遊戲手把，其操作已可使用</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Folders cannot be imported. Drop the files instead</source>
            <translation>無法匯入資料夾，請改為拖放檔案</translation>
        </message>
        <message>
            <source>Multiple cameras detected</source>
            <translation>偵測到多部相機</translation>
        </message>
        <message>
            <source>Choose the camera that apps use in Settings &gt; Device.</source>
            <translation>請在「設定 &gt; 裝置」中選擇應用程式使用的相機。</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>開啟設定</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>稍後</translation>
        </message>
        <message>
            <source>%1 is not available in this version</source>
            <translation>此版本不提供%1</translation>
        </message>
        <message>
            <source>The macro recorder</source>
            <translation>巨集錄製器</translation>
        </message>
        <message>
            <source>The media manager</source>
            <translation>媒體管理器</translation>
        </message>
        <message>
            <source>Instance sync</source>
            <translation>多開同步</translation>
        </message>
        <message>
            <source>Screen translation</source>
            <translation>螢幕翻譯</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>無法翻譯螢幕</translation>
        </message>
        <message>
            <source>Your computer runs on battery. Plug in the charger for the best performance</source>
            <translation>您的電腦正在使用電池供電。請接上充電器以獲得最佳效能</translation>
        </message>
        <message>
            <source>Memory trimmed: %1 MB freed</source>
            <translation>已清理記憶體：釋放 %1 MB</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>飛航模式：開</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>飛航模式：關</translation>
        </message>
        <message>
            <source>Know more</source>
            <translation>瞭解更多</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>好</translation>
        </message>
        <message>
            <source>Game controls updated</source>
            <translation>遊戲操作已更新</translation>
        </message>
        <message>
            <source>The default game controls have been updated. If you have created your own controls, they won't be affected.</source>
            <translation>預設遊戲操作已更新。如果您已建立自己的操作，將不會受到影響。</translation>
        </message>
        <message>
            <source>No program was found to open %1</source>
            <translation>找不到可開啟 %1 的程式</translation>
        </message>
        <message>
            <source>This page is on the product's cloud, and no cloud address is configured.</source>
            <translation>此頁面位於產品的雲端服務上，但尚未設定雲端位址。</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>按 {%1} 使用滑鼠環顧四周。</translation>
        </message>
        <message>
            <source>Game effects were updated</source>
            <translation>遊戲特效已更新</translation>
        </message>
        <message>
            <source>Running on battery</source>
            <translation>正在使用電池供電</translation>
        </message>
        <message>
            <source>Do not show this again</source>
            <translation>不再顯示</translation>
        </message>
        <message>
            <source>Stop the macro recording first</source>
            <translation>請先停止錄製巨集</translation>
        </message>
        <message>
            <source>No operation was performed</source>
            <translation>未執行任何操作</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Link copied</source>
            <translation>已複製連結</translation>
        </message>
        <message>
            <source>End your GameRoom?</source>
            <translation>要結束你的 GameRoom 嗎？</translation>
        </message>
        <message>
            <source>Your viewers will no longer see your game, and the chat ends.</source>
            <translation>你的觀眾將無法再看到你的遊戲，聊天也會結束。</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>結束 GameRoom</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>巨集已成功匯出。</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>巨集已成功統一</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>已成功匯入 %1 個巨集。</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>已成功匯入 %1 個巨集。</translation>
        </message>
        <message>
            <source>About these ads</source>
            <translation>關於這些廣告</translation>
        </message>
        <message>
            <source>Ads keep %1 free. You can turn them off in Settings &gt; Preferences.</source>
            <translation>廣告讓 %1 保持免費。您可以在 設定 &gt; 偏好設定 中關閉廣告。</translation>
        </message>
        <message>
            <source>Allow ads?</source>
            <translation>允許廣告？</translation>
        </message>
        <message>
            <source>Ads keep %1 free. Allow them to support it; you can change this at any time in Settings &gt; Preferences.</source>
            <translation>廣告讓 %1 保持免費。允許廣告即可支持我們；您可以隨時在 設定 &gt; 偏好設定 中變更。</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>允許廣告</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>暫不</translation>
        </message>
        <message>
            <source>Scroll down</source>
            <translation>向下捲動</translation>
        </message>
        <message>
            <source>Trouble signing in?</source>
            <translation>登入遇到問題？</translation>
        </message>
        <message>
            <source>This ad is shown by the game.</source>
            <translation>此廣告由遊戲顯示。</translation>
        </message>
        <message>
            <source>Checking for game effect updates…</source>
            <translation>正在檢查遊戲特效更新…</translation>
        </message>
    </context>
</TS>

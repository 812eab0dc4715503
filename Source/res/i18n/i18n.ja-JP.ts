<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
    <context>
        <name>KmmEditor</name>
        <message>
            <source>Custom</source>
            <translation>カスタム</translation>
        </message>
        <message>
            <source>An unexpected error has occurred while updating controls.</source>
            <translation>操作の更新中に予期しないエラーが発生しました。</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>既定</translation>
        </message>
        <message>
            <source>Schemes exported successfully</source>
            <translation>スキームをエクスポートしました</translation>
        </message>
        <message>
            <source>Schemes imported successfully</source>
            <translation>スキームをインポートしました</translation>
        </message>
        <message>
            <source>There are currently no control schemes available for this app.</source>
            <translation>現在、このアプリで使える操作スキームはありません。</translation>
        </message>
        <message>
            <source>CFG has been updated</source>
            <translation>CFG を更新しました</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCallback</name>
        <message>
            <source>Callback</source>
            <translation>コールバック</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshair</name>
        <message>
            <source>Crosshair</source>
            <translation>クロスヘア</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshairWindow</name>
        <message>
            <source>Crosshair</source>
            <translation>クロスヘア</translation>
        </message>
        <message>
            <source>Cross</source>
            <translation>十字</translation>
        </message>
        <message>
            <source>Dot</source>
            <translation>ドット</translation>
        </message>
        <message>
            <source>Cross and dot</source>
            <translation>十字とドット</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>円</translation>
        </message>
        <message>
            <source>Own picture</source>
            <translation>独自の画像</translation>
        </message>
        <message>
            <source>Show crosshair</source>
            <translation>クロスヘアを表示</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>色</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>サイズ</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>不透明度</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>画像を選択…</translation>
        </message>
        <message>
            <source>Image size too large</source>
            <translation>画像サイズが大きすぎます</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>画像</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDontForwardKeys</name>
        <message>
            <source>Keep keys</source>
            <translation>キーを保持</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDpad</name>
        <message>
            <source>D-pad</source>
            <translation>十字キー</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorEdgeScroll</name>
        <message>
            <source>Edge scroll</source>
            <translation>エッジ スクロール</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorFreeLook</name>
        <message>
            <source>Free look</source>
            <translation>フリー ルック</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorLockCursor</name>
        <message>
            <source>Lock cursor</source>
            <translation>カーソルをロック</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpad</name>
        <message>
            <source>MOBA D-pad</source>
            <translation>MOBA 十字キー</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpadCancel</name>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaHero</name>
        <message>
            <source>Hero</source>
            <translation>ヒーロー</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkill</name>
        <message>
            <source>MOBA skill</source>
            <translation>MOBA スキル</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillCancel</name>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillWindow</name>
        <message>
            <source>MOBA skill</source>
            <translation>MOBA スキル</translation>
        </message>
        <message>
            <source>Radius type</source>
            <translation>範囲の種類</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMouseZoom</name>
        <message>
            <source>Mouse zoom</source>
            <translation>マウス ズーム</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorNativeCursor</name>
        <message>
            <source>Native cursor</source>
            <translation>ネイティブ カーソル</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPan</name>
        <message>
            <source>Aim</source>
            <translation>照準</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanLookAround</name>
        <message>
            <source>Look around</source>
            <translation>見回す</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanShoot</name>
        <message>
            <source>Shoot</source>
            <translation>射撃</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorRotate</name>
        <message>
            <source>Rotate</source>
            <translation>回転</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScript</name>
        <message>
            <source>Script</source>
            <translation>スクリプト</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>編集</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScroll</name>
        <message>
            <source>Scroll</source>
            <translation>スクロール</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSendOriginalKeys</name>
        <message>
            <source>Original keys</source>
            <translation>元のキー</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSmartScroll</name>
        <message>
            <source>Smart scroll</source>
            <translation>スマート スクロール</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorState</name>
        <message>
            <source>State</source>
            <translation>状態</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSwipe</name>
        <message>
            <source>Swipe</source>
            <translation>スワイプ</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTap</name>
        <message>
            <source>Tap</source>
            <translation>タップ</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTapRepeat</name>
        <message>
            <source>Repeated tap</source>
            <translation>連続タップ</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTilt</name>
        <message>
            <source>Tilt</source>
            <translation>傾き</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorWindow</name>
        <message>
            <source>Controls editor</source>
            <translation>コントロール エディター</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>変更を保存しました</translation>
        </message>
        <message>
            <source>Controls reset</source>
            <translation>操作をリセットしました</translation>
        </message>
        <message>
            <source>Enter a name</source>
            <translation>名前を入力してください</translation>
        </message>
        <message>
            <source>A scheme of that name exists</source>
            <translation>その名前のスキームは既に存在します</translation>
        </message>
        <message>
            <source>Tap</source>
            <translation>タップ</translation>
        </message>
        <message>
            <source>Repeated tap</source>
            <translation>連続タップ</translation>
        </message>
        <message>
            <source>D-pad</source>
            <translation>十字キー</translation>
        </message>
        <message>
            <source>Aim</source>
            <translation>照準</translation>
        </message>
        <message>
            <source>Swipe</source>
            <translation>スワイプ</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>ズーム</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>回転</translation>
        </message>
        <message>
            <source>Tilt</source>
            <translation>傾き</translation>
        </message>
        <message>
            <source>Free look</source>
            <translation>フリー ルック</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>スクロール</translation>
        </message>
        <message>
            <source>Edge scroll</source>
            <translation>エッジ スクロール</translation>
        </message>
        <message>
            <source>Mouse zoom</source>
            <translation>マウス ズーム</translation>
        </message>
        <message>
            <source>MOBA D-pad</source>
            <translation>MOBA 十字キー</translation>
        </message>
        <message>
            <source>MOBA skill</source>
            <translation>MOBA スキル</translation>
        </message>
        <message>
            <source>Smart scroll</source>
            <translation>スマート スクロール</translation>
        </message>
        <message>
            <source>Script</source>
            <translation>スクリプト</translation>
        </message>
        <message>
            <source>State</source>
            <translation>状態</translation>
        </message>
        <message>
            <source>Callback</source>
            <translation>コールバック</translation>
        </message>
        <message>
            <source>Lock cursor</source>
            <translation>カーソルをロック</translation>
        </message>
        <message>
            <source>Native cursor</source>
            <translation>ネイティブ カーソル</translation>
        </message>
        <message>
            <source>Keep keys</source>
            <translation>キーを保持</translation>
        </message>
        <message>
            <source>Original keys</source>
            <translation>元のキー</translation>
        </message>
        <message>
            <source>Scheme</source>
            <translation>スキーム</translation>
        </message>
        <message>
            <source>No scheme</source>
            <translation>スキームなし</translation>
        </message>
        <message>
            <source>New</source>
            <translation>新規</translation>
        </message>
        <message>
            <source>Clone</source>
            <translation>複製</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>名前を変更</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Keyboard</source>
            <translation>キーボード</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>ゲームパッド</translation>
        </message>
        <message>
            <source>Drag a control onto the picture</source>
            <translation>操作を画像の上にドラッグしてください</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>インポート</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>エクスポート</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>フォルダーを開く</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>リセット</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Download the latest controls for this app? Unsaved changes will be lost.</source>
            <translation>このアプリの最新の操作をダウンロードしますか? 保存していない変更は失われます。</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>更新中…</translation>
        </message>
        <message>
            <source>Choose a controls file</source>
            <translation>操作ファイルを選択</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>Cfg ファイル (*.cfg)</translation>
        </message>
        <message>
            <source>This file cannot be imported: it is not a controls file of this version.</source>
            <translation>このファイルはインポートできません: このバージョンの操作ファイルではありません。</translation>
        </message>
        <message>
            <source>A name cannot contain %1</source>
            <translation>名前に次の文字は使用できません: %1</translation>
        </message>
        <message>
            <source>No gamepad connected</source>
            <translation>ゲームパッドが接続されていません</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorZoom</name>
        <message>
            <source>Zoom</source>
            <translation>ズーム</translation>
        </message>
    </context>
    <context>
        <name>KmmKeys</name>
        <message>
            <source>Left stick</source>
            <translation>左スティック</translation>
        </message>
        <message>
            <source>Right stick</source>
            <translation>右スティック</translation>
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
            <translation>スキームをエクスポート</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>エクスポート</translation>
        </message>
        <message>
            <source>Save the schemes as</source>
            <translation>スキームに名前を付けて保存</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>Cfg ファイル (*.cfg)</translation>
        </message>
    </context>
    <context>
        <name>KmmSchemesImportWindow</name>
        <message>
            <source>Import schemes</source>
            <translation>スキームをインポート</translation>
        </message>
        <message>
            <source>A scheme of this name exists: import it as</source>
            <translation>同じ名前のスキームがあります。次の名前でインポート:</translation>
        </message>
        <message>
            <source>This name is taken or empty</source>
            <translation>この名前は使用済みか空です</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>インポート</translation>
        </message>
    </context>
    <context>
        <name>KmmScriptEditorWindow</name>
        <message>
            <source>Script</source>
            <translation>スクリプト</translation>
        </message>
        <message>
            <source>One command a line. Click the picture, then right-click a point to insert its position.</source>
            <translation>1 行に 1 つのコマンドを記述します。画像をクリックしてから点を右クリックすると、その位置を挿入できます。</translation>
        </message>
        <message>
            <source>The script has a command that is not known.</source>
            <translation>スクリプトに不明なコマンドがあります。</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>貼り付け</translation>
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
            <translation>視聴者 1 人</translation>
        </message>
        <message>
            <source>%1 viewers</source>
            <translation>視聴者 %1 人</translation>
        </message>
        <message>
            <source>Unmute stream</source>
            <translation>配信のミュートを解除</translation>
        </message>
        <message>
            <source>Mute stream</source>
            <translation>配信をミュート</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>コピー</translation>
        </message>
        <message>
            <source>No messages yet</source>
            <translation>メッセージはまだありません</translation>
        </message>
        <message>
            <source>Say something</source>
            <translation>メッセージを入力</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>送信</translation>
        </message>
        <message>
            <source>Feedback</source>
            <translation>フィードバック</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>GameRoom を終了</translation>
        </message>
    </context>
    <context>
        <name>LumioBackend</name>
        <message>
            <source>Moments need the Lumio cloud, which cannot be reached now</source>
            <translation>モーメントには Lumio クラウドが必要ですが、現在接続できません</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroExportWindow</name>
        <message>
            <source>Export macros</source>
            <translation>マクロをエクスポート</translation>
        </message>
        <message>
            <source>All</source>
            <translation>すべて</translation>
        </message>
        <message>
            <source>No macros to export</source>
            <translation>エクスポートするマクロがありません</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>エクスポート</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Export the macros to</source>
            <translation>マクロのエクスポート先</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroHistoryViewModel</name>
        <message>
            <source>Started</source>
            <translation>開始</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>完了</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>一時停止</translation>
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
            <translation>名前を入力してください</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>同じ名前のマクロが既に存在します</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>マクロ名に次の文字は使用できません</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>これは予約済みのファイル名です</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>同じ名前のフォルダーが既に存在します</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>マクロをインポート</translation>
        </message>
        <message>
            <source>These macros already exist. Replace them or import them under a new name.</source>
            <translation>これらのマクロは既に存在します。置き換えるか、新しい名前でインポートしてください。</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>置き換え</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>名前を変更</translation>
        </message>
        <message>
            <source>These files are no macros and are not imported:</source>
            <translation>次のファイルはマクロではないため、インポートされません:</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>インポート</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroManagerWindow</name>
        <message>
            <source>Macro manager</source>
            <translation>マクロ マネージャー</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>All</source>
            <translation>すべて</translation>
        </message>
        <message>
            <source>Recent</source>
            <translation>最近使用</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>検索</translation>
        </message>
        <message>
            <source>Macros you play show up here</source>
            <translation>再生したマクロがここに表示されます</translation>
        </message>
        <message>
            <source>No macros yet. Record one to replay your input in the game.</source>
            <translation>マクロはまだありません。マクロを記録すると、ゲーム内での操作を再現できます。</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>再生</translation>
        </message>
        <message>
            <source>Delete folder</source>
            <translation>フォルダーを削除</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Record new macro</source>
            <translation>新しいマクロを記録</translation>
        </message>
        <message>
            <source>New folder</source>
            <translation>新しいフォルダー</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>フォルダーを開く</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>名前を入力してください</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>同じ名前のマクロが既に存在します</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>マクロ名に次の文字は使用できません</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>%1 個のマクロをインポートしました。</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>マクロをエクスポートしました。</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>これは予約済みのファイル名です</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>%1 個のマクロをインポートしました。</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>マクロを統合しました</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>同じ名前のフォルダーが既に存在します</translation>
        </message>
        <message>
            <source>Folder name cannot contain following characters</source>
            <translation>フォルダー名に次の文字は使用できません</translation>
        </message>
        <message>
            <source>This shortcut is already in use</source>
            <translation>このショートカットは既に使用されています</translation>
        </message>
        <message>
            <source>Logs</source>
            <translation>ログ</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>結合したマクロを編集</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Macro activity of every instance shows up here</source>
            <translation>すべてのインスタンスのマクロ アクティビティがここに表示されます</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>結合</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>スケジュール</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>インポート</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>エクスポート</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>マクロをインポート</translation>
        </message>
        <message>
            <source>JSON files (*.json)</source>
            <translation>JSON ファイル (*.json)</translation>
        </message>
        <message>
            <source>Reading the macro files…</source>
            <translation>マクロ ファイルを読み込んでいます…</translation>
        </message>
        <message>
            <source>Settings of %1</source>
            <translation>%1 の設定</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>繰り返し</translation>
        </message>
        <message>
            <source>A number of times</source>
            <translation>指定回数</translation>
        </message>
        <message>
            <source>For a time</source>
            <translation>指定時間</translation>
        </message>
        <message>
            <source>Until stopped</source>
            <translation>停止するまで</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>ループ回数</translation>
        </message>
        <message>
            <source>Minutes</source>
            <translation>分</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>間隔 (秒)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>速度</translation>
        </message>
        <message>
            <source>Play when the player starts</source>
            <translation>プレイヤーの起動時に再生</translation>
        </message>
        <message>
            <source>Restart the player every (min)</source>
            <translation>プレイヤーを再起動する間隔 (分)</translation>
        </message>
        <message>
            <source>Stop on the home screen</source>
            <translation>ホーム画面で停止</translation>
        </message>
        <message>
            <source>Do not show this window when done</source>
            <translation>完了時にこのウィンドウを表示しない</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>ショートカット</translation>
        </message>
        <message>
            <source>Press the keys</source>
            <translation>キーを押してください</translation>
        </message>
        <message>
            <source>None</source>
            <translation>なし</translation>
        </message>
        <message>
            <source>No shortcut</source>
            <translation>ショートカットなし</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>You cannot create more sub-folders</source>
            <translation>これ以上サブフォルダーを作成できません</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroSchedulerWindow</name>
        <message>
            <source>Macro scheduler</source>
            <translation>マクロ スケジューラー</translation>
        </message>
        <message>
            <source>Once</source>
            <translation>1 回のみ</translation>
        </message>
        <message>
            <source>%1 d</source>
            <translation>%1日</translation>
        </message>
        <message>
            <source>%1 h</source>
            <translation>%1時間</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1分</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1秒</translation>
        </message>
        <message>
            <source>Every %1</source>
            <translation>%1ごと</translation>
        </message>
        <message>
            <source>New schedule</source>
            <translation>新しいスケジュール</translation>
        </message>
        <message>
            <source>No schedules. Add one to play a macro at a set time.</source>
            <translation>スケジュールはありません。追加すると、指定した時刻にマクロを再生できます。</translation>
        </message>
        <message>
            <source>Delete this schedule?</source>
            <translation>このスケジュールを削除しますか？</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>編集</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>マクロ</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>日付</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>時刻</translation>
        </message>
        <message>
            <source>Repeat every</source>
            <translation>繰り返し間隔</translation>
        </message>
        <message>
            <source>d</source>
            <translation>日</translation>
        </message>
        <message>
            <source>h</source>
            <translation>時間</translation>
        </message>
        <message>
            <source>min</source>
            <translation>分</translation>
        </message>
        <message>
            <source>s</source>
            <translation>秒</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>スケジュール</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
    </context>
    <context>
        <name>MnsMergeMacroWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>名前を入力してください</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>同じ名前のマクロが既に存在します</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>マクロ名に次の文字は使用できません</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>これは予約済みのファイル名です</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>同じ名前のフォルダーが既に存在します</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>結合したマクロを編集</translation>
        </message>
        <message>
            <source>Merge macros</source>
            <translation>マクロを結合</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名前</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>追加</translation>
        </message>
        <message>
            <source>Add the macros to run, in order</source>
            <translation>実行するマクロを順番に追加してください</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>ループ回数</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>間隔 (秒)</translation>
        </message>
        <message>
            <source>Delay (s)</source>
            <translation>遅延 (秒)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>速度</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>結合</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Unify: sure?</source>
            <translation>統合しますか？</translation>
        </message>
        <message>
            <source>Unify</source>
            <translation>統合</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>グループ化</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>分割</translation>
        </message>
    </context>
    <context>
        <name>MnsSyncOperationWindow</name>
        <message>
            <source>Sync operations</source>
            <translation>同期操作</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Your input in this instance is repeated in the instances below.</source>
            <translation>このインスタンスでの入力は、下のインスタンスで繰り返されます。</translation>
        </message>
        <message>
            <source>Choose the instances that repeat your input in this instance.</source>
            <translation>このインスタンスでの入力を繰り返すインスタンスを選択してください。</translation>
        </message>
        <message>
            <source>No other instance is running. Start one to sync with it.</source>
            <translation>他に実行中のインスタンスはありません。同期するにはインスタンスを起動してください。</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>同期を停止</translation>
        </message>
        <message>
            <source>Start syncing</source>
            <translation>同期を開始</translation>
        </message>
    </context>
    <context>
        <name>PlrAboutSetting</name>
        <message>
            <source>About</source>
            <translation>バージョン情報</translation>
        </message>
        <message>
            <source>Could not check for updates.</source>
            <translation>更新を確認できませんでした。</translation>
        </message>
        <message>
            <source>Version %1 is available.</source>
            <translation>バージョン %1 が利用できます。</translation>
        </message>
        <message>
            <source>%1 is up to date.</source>
            <translation>%1 は最新です。</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>バージョン %1</translation>
        </message>
        <message>
            <source>System</source>
            <translation>システム</translation>
        </message>
        <message>
            <source>Linux %1, %2 MB memory, %3 processors</source>
            <translation>Linux %1、メモリ %2 MB、プロセッサ %3 個</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Checking for updates is not available in this version yet.</source>
            <translation>このバージョンでは、更新の確認はまだ利用できません。</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>更新を確認</translation>
        </message>
        <message>
            <source>Android</source>
            <translation>Android</translation>
        </message>
        <message>
            <source>Unknown image</source>
            <translation>不明なイメージ</translation>
        </message>
        <message>
            <source>Checking for updates needs the product's cloud, and no cloud address is configured.</source>
            <translation>更新の確認には製品のクラウドが必要ですが、クラウドのアドレスが設定されていません。</translation>
        </message>
    </context>
    <context>
        <name>PlrAdsWindow</name>
        <message>
            <source>Ad</source>
            <translation>広告</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>今すぐプレイ</translation>
        </message>
    </context>
    <context>
        <name>PlrAdvancedSetting</name>
        <message>
            <source>Advanced</source>
            <translation>詳細設定</translation>
        </message>
        <message>
            <source>The setting could not be changed in Android.</source>
            <translation>Android でこの設定を変更できませんでした。</translation>
        </message>
        <message>
            <source>Save the changes and restart to finish.</source>
            <translation>変更を保存し、再起動して完了してください。</translation>
        </message>
        <message>
            <source>Failed to switch abi</source>
            <translation>ABI を切り替えられませんでした</translation>
        </message>
        <message>
            <source>Android debug bridge</source>
            <translation>Android デバッグ ブリッジ</translation>
        </message>
        <message>
            <source>Android Debug Bridge (ADB)</source>
            <translation>Android デバッグ ブリッジ (ADB)</translation>
        </message>
        <message>
            <source>Lets development tools connect to Android.</source>
            <translation>開発ツールから Android に接続できるようにします。</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>メモリ</translation>
        </message>
        <message>
            <source>Share identical memory pages</source>
            <translation>同一のメモリ ページを共有する</translation>
        </message>
        <message>
            <source>Reclaim memory that Android does not use</source>
            <translation>Android が使用していないメモリを回収する</translation>
        </message>
        <message>
            <source>Swap memory to disk</source>
            <translation>メモリをディスクにスワップする</translation>
        </message>
        <message>
            <source>Supported app architectures</source>
            <translation>対応するアプリのアーキテクチャ</translation>
        </message>
        <message>
            <source>Not reported for this instance</source>
            <translation>このインスタンスでは報告されていません</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>変更を保存しました</translation>
        </message>
        <message>
            <source>Input debugging</source>
            <translation>入力のデバッグ</translation>
        </message>
        <message>
            <source>Show taps</source>
            <translation>タップを表示</translation>
        </message>
        <message>
            <source>Android marks every touch on its screen.</source>
            <translation>Android が画面上のすべてのタップを表示します。</translation>
        </message>
        <message>
            <source>Pointer location</source>
            <translation>ポインタの位置</translation>
        </message>
        <message>
            <source>Android shows the position and path of every touch.</source>
            <translation>Android がすべてのタッチの位置と軌跡を表示します。</translation>
        </message>
    </context>
    <context>
        <name>PlrAppImagePreferenceWindow</name>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Automatically download using %1</source>
            <translation>%1 で自動的にダウンロードする</translation>
        </message>
        <message>
            <source>Download %1 for a better experience</source>
            <translation>より快適に使うには %1 をダウンロードしてください</translation>
        </message>
        <message>
            <source>Manually download from our official page</source>
            <translation>公式ページから手動でダウンロードする</translation>
        </message>
    </context>
    <context>
        <name>PlrAudioSetting</name>
        <message>
            <source>Devices</source>
            <translation>デバイス</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>オーディオ</translation>
        </message>
        <message>
            <source>Speaker</source>
            <translation>スピーカー</translation>
        </message>
        <message>
            <source>Choosing a device is not available in this version yet.</source>
            <translation>このバージョンでは、デバイスの選択はまだ利用できません。</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>マイク</translation>
        </message>
        <message>
            <source>Play a sound on each tap</source>
            <translation>タップするたびに音を鳴らす</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>カメラ</translation>
        </message>
        <message>
            <source>This device is not supported</source>
            <translation>このデバイスはサポートされていません</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>システムの既定</translation>
        </message>
    </context>
    <context>
        <name>PlrBackend</name>
        <message>
            <source>Performance warning</source>
            <translation>パフォーマンスに関する警告</translation>
        </message>
        <message>
            <source>%1 is currently limited to using 1 CPU core on your PC. Read the FAQ that explains how to resolve this.</source>
            <translation>%1 は現在、PC の CPU コアを 1 つしか使用できません。解決方法については、よくある質問をお読みください。</translation>
        </message>
        <message>
            <source>Read FAQ</source>
            <translation>よくある質問を読む</translation>
        </message>
        <message>
            <source>The instance manager could not be started</source>
            <translation>インスタンスマネージャーを起動できませんでした</translation>
        </message>
        <message>
            <source>Discord is not running on this computer: the game you play cannot be shown there</source>
            <translation>このコンピューターで Discord が実行されていません。プレイ中のゲームを表示できません</translation>
        </message>
        <message>
            <source>The backup tool could not be started</source>
            <translation>バックアップ ツールを起動できませんでした</translation>
        </message>
    </context>
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Starting Android…</source>
            <translation>Android を起動しています…</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowser</name>
        <message>
            <source>The browser cannot open</source>
            <translation>ブラウザーを開けません</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowserWindow</name>
        <message>
            <source>New tab</source>
            <translation>新しいタブ</translation>
        </message>
        <message>
            <source>Close tab</source>
            <translation>タブを閉じる</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>戻る</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>進む</translation>
        </message>
        <message>
            <source>Reload</source>
            <translation>再読み込み</translation>
        </message>
        <message>
            <source>No tab is open</source>
            <translation>開いているタブはありません</translation>
        </message>
        <message>
            <source>Close the browser</source>
            <translation>ブラウザーを閉じる</translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>%1 をダウンロードしています…</translation>
        </message>
        <message>
            <source>%1 downloaded</source>
            <translation>%1 をダウンロードしました</translation>
        </message>
        <message>
            <source>%1 was not downloaded: %2</source>
            <translation>%1 をダウンロードできませんでした: %2</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>フォルダーを開く</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
    </context>
    <context>
        <name>PlrChat</name>
        <message>
            <source>The chat window cannot open</source>
            <translation>チャット ウィンドウを開けません</translation>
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
            <translation>インターネットに接続されていません</translation>
        </message>
        <message>
            <source>Please check your internet connection</source>
            <translation>インターネット接続を確認してください</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>再試行</translation>
        </message>
    </context>
    <context>
        <name>PlrDataDiskCorruptionProgress</name>
        <message>
            <source>Repair successful</source>
            <translation>修復に成功しました</translation>
        </message>
        <message>
            <source>You can now start Tarvix.</source>
            <translation>Tarvix を起動できるようになりました。</translation>
        </message>
        <message>
            <source>Something went wrong</source>
            <translation>問題が発生しました</translation>
        </message>
        <message>
            <source>Please contact %1 for further assistance.</source>
            <translation>詳しいサポートについては %1 にお問い合わせください。</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Minor repair in progress</source>
            <translation>軽微な修復を実行しています</translation>
        </message>
        <message>
            <source>A few more moments, it will be done in no time at all.</source>
            <translation>もう少しお待ちください。すぐに完了します。</translation>
        </message>
    </context>
    <context>
        <name>PlrDeviceSetting</name>
        <message>
            <source>Phone</source>
            <translation>電話</translation>
        </message>
        <message>
            <source>Device profile</source>
            <translation>デバイス プロファイル</translation>
        </message>
        <message>
            <source>Phone model</source>
            <translation>電話の機種</translation>
        </message>
        <message>
            <source>The list of phone models could not be fetched.</source>
            <translation>電話の機種一覧を取得できませんでした。</translation>
        </message>
        <message>
            <source>The phone that Android and apps see.</source>
            <translation>Android とアプリから見える電話です。</translation>
        </message>
        <message>
            <source>Mobile network</source>
            <translation>モバイル ネットワーク</translation>
        </message>
        <message>
            <source>Custom manufacturer</source>
            <translation>カスタム メーカー</translation>
        </message>
        <message>
            <source>Custom brand</source>
            <translation>カスタム ブランド</translation>
        </message>
        <message>
            <source>Custom model</source>
            <translation>カスタム モデル</translation>
        </message>
        <message>
            <source>Root access</source>
            <translation>ルート アクセス</translation>
        </message>
        <message>
            <source>Enable root access</source>
            <translation>ルート アクセスを有効にする</translation>
        </message>
        <message>
            <source>Lets apps run with administrator rights inside Android.</source>
            <translation>アプリが Android 内で管理者権限で動作できるようにします。</translation>
        </message>
        <message>
            <source>Root access is not offered in this edition.</source>
            <translation>このエディションではルート アクセスは提供されていません。</translation>
        </message>
    </context>
    <context>
        <name>PlrDevicesViewModel</name>
        <message>
            <source>System default</source>
            <translation>システムの既定</translation>
        </message>
    </context>
    <context>
        <name>PlrEcoModePopup</name>
        <message>
            <source>Eco mode</source>
            <translation>エコモード</translation>
        </message>
        <message>
            <source>Lowers the game's frame rate to save power and processor time.</source>
            <translation>ゲームのフレームレートを下げて、電力とプロセッサー時間を節約します。</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>フレーム レート</translation>
        </message>
        <message>
            <source>%1 FPS</source>
            <translation>%1 FPS</translation>
        </message>
        <message>
            <source>Game sound</source>
            <translation>ゲームのサウンド</translation>
        </message>
    </context>
    <context>
        <name>PlrExitPromotionsWindow</name>
        <message>
            <source>Close %1</source>
            <translation>%1 を閉じる</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Would you like to try these popular games before you go?</source>
            <translation>終了する前に、人気のゲームを試してみませんか？</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
    </context>
    <context>
        <name>PlrFullScreenPopup</name>
        <message>
            <source>Always launch this app in full screen</source>
            <translation>このアプリを常に全画面で起動</translation>
        </message>
    </context>
    <context>
        <name>PlrGameControlsPopup</name>
        <message>
            <source>Game controls</source>
            <translation>ゲーム操作</translation>
        </message>
        <message>
            <source>Control scheme</source>
            <translation>操作スキーム</translation>
        </message>
        <message>
            <source>This app has no game controls.</source>
            <translation>このアプリにはゲーム操作がありません。</translation>
        </message>
        <message>
            <source>Key mapping</source>
            <translation>キー割り当て</translation>
        </message>
        <message>
            <source>Show controls on screen</source>
            <translation>画面に操作を表示</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>不透明度</translation>
        </message>
        <message>
            <source>Show gamepad controls</source>
            <translation>ゲームパッドの操作を表示</translation>
        </message>
        <message>
            <source>Mouse sensitivity</source>
            <translation>マウス感度</translation>
        </message>
    </context>
    <context>
        <name>PlrGameSetting</name>
        <message>
            <source>Game settings</source>
            <translation>ゲーム設定</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>全画面</translation>
        </message>
        <message>
            <source>Launch every app in full screen</source>
            <translation>すべてのアプリを全画面で起動する</translation>
        </message>
        <message>
            <source>Launch in full screen, app by app</source>
            <translation>アプリごとに全画面で起動する</translation>
        </message>
        <message>
            <source>A switch for each installed game.</source>
            <translation>インストール済みのゲームごとのスイッチです。</translation>
        </message>
        <message>
            <source>The list of installed games is not available in this version yet.</source>
            <translation>このバージョンでは、インストール済みゲームの一覧はまだ利用できません。</translation>
        </message>
        <message>
            <source>Esc key</source>
            <translation>Esc キー</translation>
        </message>
        <message>
            <source>Esc leaves full screen</source>
            <translation>Esc で全画面を終了する</translation>
        </message>
        <message>
            <source>Esc frees the locked mouse cursor</source>
            <translation>Esc でロックしたマウス カーソルを解放する</translation>
        </message>
    </context>
    <context>
        <name>PlrGamepadSetting</name>
        <message>
            <source>Gamepad</source>
            <translation>ゲームパッド</translation>
        </message>
        <message>
            <source>Detect gamepads</source>
            <translation>ゲームパッドを検出する</translation>
        </message>
        <message>
            <source>Gamepads drive games through their key maps.</source>
            <translation>ゲームパッドは各ゲームのキー割り当てを通じて操作します。</translation>
        </message>
        <message>
            <source>Tell me when a gamepad is connected</source>
            <translation>ゲームパッドが接続されたら知らせる</translation>
        </message>
        <message>
            <source>Vibration</source>
            <translation>振動</translation>
        </message>
        <message>
            <source>Passes the game's vibration on to the gamepad.</source>
            <translation>ゲームの振動をゲームパッドに伝えます。</translation>
        </message>
        <message>
            <source>Native gamepad support</source>
            <translation>ネイティブ ゲームパッド サポート</translation>
        </message>
        <message>
            <source>Hands the gamepad to games that support one themselves.</source>
            <translation>ゲームパッドに対応するゲームには、ゲームパッドをそのまま渡します。</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>オフ</translation>
        </message>
        <message>
            <source>On</source>
            <translation>オン</translation>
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
            <translation>Fle ポップアップ</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Install from Google Play</source>
            <translation>Google Play からインストール</translation>
        </message>
        <message>
            <source>You will be redirected to Google Play, sign in with your desired Google account to download</source>
            <translation>Google Play に移動します。ダウンロードするには、使用する Google アカウントでログインしてください</translation>
        </message>
    </context>
    <context>
        <name>PlrLsgBackend</name>
        <message>
            <source>Something went wrong</source>
            <translation>問題が発生しました</translation>
        </message>
        <message>
            <source>There was a problem connecting to the network. Please try again later.</source>
            <translation>ネットワークへの接続で問題が発生しました。しばらくしてからもう一度お試しください。</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>PlrMediaGalleryWindow</name>
        <message>
            <source>Media manager</source>
            <translation>メディア マネージャー</translation>
        </message>
        <message>
            <source>Uploading Moment to your Lumio account</source>
            <translation>モーメントを Lumio アカウントにアップロード中</translation>
        </message>
        <message>
            <source>Uploading Recording to your Lumio account</source>
            <translation>録画を Lumio アカウントにアップロード中</translation>
        </message>
        <message>
            <source>Video name cannot be empty</source>
            <translation>動画名を入力してください</translation>
        </message>
        <message>
            <source>Video name cannot contain following characters</source>
            <translation>動画名に次の文字は使用できません:</translation>
        </message>
        <message>
            <source>Video name cannot be a reserved file name</source>
            <translation>動画名に予約済みのファイル名は使用できません</translation>
        </message>
        <message>
            <source>A video with same name already exists</source>
            <translation>同じ名前の動画が既に存在します</translation>
        </message>
        <message>
            <source>Failed to rename Video file</source>
            <translation>動画ファイルの名前を変更できませんでした</translation>
        </message>
        <message>
            <source>%1 Moments Captured</source>
            <translation>記録したモーメント: %1</translation>
        </message>
        <message>
            <source>%1 Recordings</source>
            <translation>録画: %1 件</translation>
        </message>
        <message>
            <source>Screenshots</source>
            <translation>スクリーンショット</translation>
        </message>
        <message>
            <source>Open cloud folder</source>
            <translation>クラウド フォルダーを開く</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>モーメント</translation>
        </message>
        <message>
            <source>Recordings</source>
            <translation>録画</translation>
        </message>
        <message>
            <source>No moments yet</source>
            <translation>モーメントはまだありません</translation>
        </message>
        <message>
            <source>No recordings yet</source>
            <translation>録画はまだありません</translation>
        </message>
        <message>
            <source>Load more</source>
            <translation>さらに読み込む</translation>
        </message>
        <message>
            <source>Screenshots are kept in the Android gallery and in a folder on this computer.</source>
            <translation>スクリーンショットは Android のギャラリーと、このコンピューター上のフォルダーに保存されます。</translation>
        </message>
        <message>
            <source>Open in Android</source>
            <translation>Android で開く</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>フォルダーを開く</translation>
        </message>
        <message>
            <source>Retry upload</source>
            <translation>アップロードを再試行</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>再生</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>名前を変更</translation>
        </message>
        <message>
            <source>Open on cloud</source>
            <translation>クラウドで開く</translation>
        </message>
        <message>
            <source>Upload to cloud</source>
            <translation>クラウドにアップロード</translation>
        </message>
        <message>
            <source>Open local file</source>
            <translation>ローカル ファイルを開く</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
    </context>
    <context>
        <name>PlrPreferencesSetting</name>
        <message>
            <source>Preferences</source>
            <translation>基本設定</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>言語</translation>
        </message>
        <message>
            <source>Language of the player and of Android.</source>
            <translation>プレイヤーと Android の言語です。</translation>
        </message>
        <message>
            <source>System language</source>
            <translation>システムの言語</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>通知</translation>
        </message>
        <message>
            <source>Show Android notifications on the desktop</source>
            <translation>Android の通知をデスクトップに表示する</translation>
        </message>
        <message>
            <source>Hide notifications after a few seconds</source>
            <translation>数秒後に通知を非表示にする</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>ウィンドウ</translation>
        </message>
        <message>
            <source>Keep the player above other windows</source>
            <translation>プレイヤーを他のウィンドウより手前に表示する</translation>
        </message>
        <message>
            <source>Show the side bar</source>
            <translation>サイド バーを表示する</translation>
        </message>
        <message>
            <source>Create desktop shortcuts for installed games</source>
            <translation>インストールしたゲームのデスクトップ ショートカットを作成する</translation>
        </message>
        <message>
            <source>Sharing</source>
            <translation>共有</translation>
        </message>
        <message>
            <source>Show the game I play on Discord</source>
            <translation>プレイ中のゲームを Discord に表示する</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>広告を許可する</translation>
        </message>
        <message>
            <source>Ads keep %1 free.</source>
            <translation>広告によって %1 は無料で提供されています。</translation>
        </message>
        <message>
            <source>Media folder</source>
            <translation>メディア フォルダー</translation>
        </message>
        <message>
            <source>Pictures/%1</source>
            <translation>ピクチャ/%1</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>変更</translation>
        </message>
        <message>
            <source>Choose the media folder</source>
            <translation>メディア フォルダーを選択</translation>
        </message>
        <message>
            <source>Push notifications</source>
            <translation>プッシュ通知</translation>
        </message>
        <message>
            <source>Which news and offers %1 may send you.</source>
            <translation>%1 から届くお知らせとオファーの種類。</translation>
        </message>
        <message>
            <source>Manage</source>
            <translation>管理</translation>
        </message>
        <message>
            <source>The %1 services program is not installed.</source>
            <translation>%1 のサービスプログラムがインストールされていません。</translation>
        </message>
        <message>
            <source>Offer Google sign-in when a game starts</source>
            <translation>ゲーム開始時に Google ログインを表示する</translation>
        </message>
        <message>
            <source>Let Android open my Documents and Pictures folders</source>
            <translation>Android にドキュメントとピクチャ フォルダーを開くことを許可する</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>再起動後に反映されます。</translation>
        </message>
        <message>
            <source>Where screenshots are saved.</source>
            <translation>スクリーンショットの保存先です。</translation>
        </message>
    </context>
    <context>
        <name>PlrScreenTranslateWindow</name>
        <message>
            <source>Screen translation</source>
            <translation>画面翻訳</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>画面を翻訳できませんでした</translation>
        </message>
        <message>
            <source>Check your internet connection and try again.</source>
            <translation>インターネット接続を確認して、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>再試行</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Translating the screen…</source>
            <translation>画面を翻訳しています…</translation>
        </message>
        <message>
            <source>No translation yet</source>
            <translation>まだ翻訳はありません</translation>
        </message>
        <message>
            <source>Translated by the cloud: texts may differ from the game's own.</source>
            <translation>クラウドによる翻訳: ゲーム本来のテキストと異なる場合があります。</translation>
        </message>
        <message>
            <source>Translate again</source>
            <translation>もう一度翻訳</translation>
        </message>
    </context>
    <context>
        <name>PlrSettingsWindow</name>
        <message>
            <source>Performance</source>
            <translation>パフォーマンス</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>ディスプレイ</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>グラフィックス</translation>
        </message>
        <message>
            <source>Game settings</source>
            <translation>ゲーム設定</translation>
        </message>
        <message>
            <source>Devices</source>
            <translation>デバイス</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>ゲームパッド</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>基本設定</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>電話</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>ショートカット</translation>
        </message>
        <message>
            <source>User data</source>
            <translation>ユーザー データ</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>詳細設定</translation>
        </message>
        <message>
            <source>About</source>
            <translation>バージョン情報</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcutsSetting</name>
        <message>
            <source>Shortcuts</source>
            <translation>ショートカット</translation>
        </message>
        <message>
            <source>Hide or show the player</source>
            <translation>プレイヤーの表示/非表示</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>設定を開く</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>全画面</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>ホーム</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>戻る</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>最近使ったアプリ</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>回転</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>シェイク</translation>
        </message>
        <message>
            <source>Volume up</source>
            <translation>音量を上げる</translation>
        </message>
        <message>
            <source>Volume down</source>
            <translation>音量を下げる</translation>
        </message>
        <message>
            <source>Mute or unmute</source>
            <translation>ミュート/ミュート解除</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>スクリーンショット</translation>
        </message>
        <message>
            <source>Record the screen</source>
            <translation>画面を録画する</translation>
        </message>
        <message>
            <source>Record a moment</source>
            <translation>モーメントを記録する</translation>
        </message>
        <message>
            <source>Open the media folder</source>
            <translation>メディア フォルダーを開く</translation>
        </message>
        <message>
            <source>Install an APK</source>
            <translation>APK をインストールする</translation>
        </message>
        <message>
            <source>Open the controls editor</source>
            <translation>コントロール エディターを開く</translation>
        </message>
        <message>
            <source>Game controls on or off</source>
            <translation>ゲーム コントロールのオン/オフ</translation>
        </message>
        <message>
            <source>Show or hide on-screen controls</source>
            <translation>画面上のコントロールの表示/非表示</translation>
        </message>
        <message>
            <source>Lock or free the mouse cursor</source>
            <translation>マウス カーソルのロック/解放</translation>
        </message>
        <message>
            <source>Open the macro recorder</source>
            <translation>マクロ レコーダーを開く</translation>
        </message>
        <message>
            <source>Pause or play macros</source>
            <translation>マクロの一時停止/再生</translation>
        </message>
        <message>
            <source>Open sync operations</source>
            <translation>同期操作を開く</translation>
        </message>
        <message>
            <source>Start or stop sync operations</source>
            <translation>同期操作の開始/停止</translation>
        </message>
        <message>
            <source>Open the instance manager</source>
            <translation>インスタンス マネージャーを開く</translation>
        </message>
        <message>
            <source>Set the location</source>
            <translation>位置情報を設定する</translation>
        </message>
        <message>
            <source>Translate the screen</source>
            <translation>画面を翻訳する</translation>
        </message>
        <message>
            <source>Eco mode on or off</source>
            <translation>エコ モードのオン/オフ</translation>
        </message>
        <message>
            <source>Airplane mode on or off</source>
            <translation>機内モードのオン/オフ</translation>
        </message>
        <message>
            <source>Free memory</source>
            <translation>メモリを解放する</translation>
        </message>
        <message>
            <source>Middle button</source>
            <translation>中央ボタン</translation>
        </message>
        <message>
            <source>Mouse button1</source>
            <translation>マウス ボタン 1</translation>
        </message>
        <message>
            <source>Mouse button2</source>
            <translation>マウス ボタン 2</translation>
        </message>
        <message>
            <source>This shortcut is already being used for another action</source>
            <translation>このショートカットはすでに別の操作に使われています</translation>
        </message>
        <message>
            <source>Press keys</source>
            <translation>キーを押してください</translation>
        </message>
        <message>
            <source>Default shortcuts</source>
            <translation>既定のショートカット</translation>
        </message>
        <message>
            <source>Restore defaults</source>
            <translation>既定に戻す</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>View it from here.</source>
            <translation>ここから表示できます。</translation>
        </message>
        <message>
            <source>Game controls on</source>
            <translation>ゲーム コントロール: オン</translation>
        </message>
        <message>
            <source>Game controls off</source>
            <translation>ゲーム コントロール: オフ</translation>
        </message>
        <message>
            <source>Choose an APK file</source>
            <translation>APK ファイルを選択</translation>
        </message>
        <message>
            <source>Android apps (*.apk *.xapk)</source>
            <translation>Android アプリ (*.apk *.xapk)</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>音量</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>全画面</translation>
        </message>
        <message>
            <source>Unlock mouse cursor</source>
            <translation>マウス カーソルのロックを解除</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>マウス カーソルをロック</translation>
        </message>
        <message>
            <source>Controls editor</source>
            <translation>コントロール エディター</translation>
        </message>
        <message>
            <source>Install APK</source>
            <translation>APK をインストール</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>スクリーンショット</translation>
        </message>
        <message>
            <source>Media manager</source>
            <translation>メディア マネージャー</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>回転</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>シェイク</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>機内モード: オン</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>機内モード: オフ</translation>
        </message>
        <message>
            <source>Eco mode: on</source>
            <translation>エコ モード: オン</translation>
        </message>
        <message>
            <source>Eco mode: off</source>
            <translation>エコ モード: オフ</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>メモリを解放</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Play in full screen from here.</source>
            <translation>ここから全画面でプレイできます。</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>ゲーム操作</translation>
        </message>
        <message>
            <source>GameRoom: live</source>
            <translation>GameRoom: ライブ配信中</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>ライブ配信を開始</translation>
        </message>
        <message>
            <source>Macro recorder</source>
            <translation>マクロ レコーダー</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>同期操作</translation>
        </message>
        <message>
            <source>Assistant chat</source>
            <translation>アシスタントチャット</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>ゲームの向き</translation>
        </message>
        <message>
            <source>Where should screenshots go?</source>
            <translation>スクリーンショットの保存先は?</translation>
        </message>
        <message>
            <source>Screenshots are saved in %1. Keep this folder or choose another one.</source>
            <translation>スクリーンショットは %1 に保存されます。このフォルダーのままにするか、別のフォルダーを選んでください。</translation>
        </message>
        <message>
            <source>Use current</source>
            <translation>現在のものを使用</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>フォルダーを選択</translation>
        </message>
        <message>
            <source>Screenshots cannot be saved in this folder. Choose another one.</source>
            <translation>このフォルダーにはスクリーンショットを保存できません。別のフォルダーを選んでください。</translation>
        </message>
        <message>
            <source>Choose the screenshots folder</source>
            <translation>スクリーンショットのフォルダーを選択</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamNameWindow</name>
        <message>
            <source>Create Gameroom</source>
            <translation>GameRoom を作成</translation>
        </message>
        <message>
            <source>Create your GameRoom</source>
            <translation>GameRoom を作成しましょう</translation>
        </message>
        <message>
            <source>Viewers see this name in the chat.</source>
            <translation>視聴者にはチャットでこの名前が表示されます。</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>あなたの名前</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamOnboardingWindow</name>
        <message>
            <source>Go live</source>
            <translation>ライブ配信を開始</translation>
        </message>
        <message>
            <source>Stream your game live</source>
            <translation>ゲームをライブ配信しましょう</translation>
        </message>
        <message>
            <source>Open a GameRoom for the game you are playing. Viewers join through a link, watch your game, chat with you and can even press keys in your game.</source>
            <translation>プレイ中のゲームの GameRoom を開きましょう。視聴者はリンクから参加して、あなたのゲームを観戦し、チャットでき、ゲーム内のキーを押すこともできます。</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>続行</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamSupportedGamesWindow</name>
        <message>
            <source>Go live</source>
            <translation>ライブ配信を開始</translation>
        </message>
        <message>
            <source>This game cannot be streamed yet</source>
            <translation>このゲームはまだ配信できません</translation>
        </message>
        <message>
            <source>Live streaming is available for selected games only. Start one of them to open a GameRoom.</source>
            <translation>ライブ配信は一部のゲームでのみ利用できます。対象のゲームを起動すると GameRoom を開けます。</translation>
        </message>
        <message>
            <source>See supported games</source>
            <translation>対応ゲームを見る</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamUrlPrompt</name>
        <message>
            <source>Share your GameRoom</source>
            <translation>GameRoom を共有</translation>
        </message>
        <message>
            <source>Your GameRoom is live</source>
            <translation>GameRoom のライブ配信を開始しました</translation>
        </message>
        <message>
            <source>Hosted by %1</source>
            <translation>ホスト: %1</translation>
        </message>
        <message>
            <source>Share this link with your viewers:</source>
            <translation>このリンクを視聴者に共有してください:</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>コピー</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>続行</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamWindow</name>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Close Tarvix?</source>
            <translation>Tarvix を閉じますか?</translation>
        </message>
        <message>
            <source>The running apps stop and unsaved progress in them may be lost.</source>
            <translation>実行中のアプリは停止し、保存していない進行状況は失われる可能性があります。</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>ヘルプ</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>最小化</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>元のサイズに戻す</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>最大化</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <translation>常に手前に表示</translation>
        </message>
        <message>
            <source>Mini player</source>
            <translation>ミニプレーヤー</translation>
        </message>
        <message>
            <source>Collecting a problem report…</source>
            <translation>問題のレポートを収集しています…</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>問題を報告する</translation>
        </message>
        <message>
            <source>Recording paused</source>
            <translation>記録を一時停止中</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>記録中</translation>
        </message>
        <message>
            <source>Loop %1</source>
            <translation>ループ %1</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>再開</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>一時停止</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Synced with another instance</source>
            <translation>別のインスタンスと同期中</translation>
        </message>
        <message>
            <source>Sync paused</source>
            <translation>同期を一時停止中</translation>
        </message>
        <message>
            <source>Syncing</source>
            <translation>同期中</translation>
        </message>
        <message>
            <source>Resume sync</source>
            <translation>同期を再開</translation>
        </message>
        <message>
            <source>Pause sync</source>
            <translation>同期を一時停止</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>同期を停止</translation>
        </message>
        <message>
            <source>How was %1?</source>
            <translation>%1 はいかがでしたか?</translation>
        </message>
        <message>
            <source>A minute of your time helps us make it play better.</source>
            <translation>1 分だけお時間をいただければ、より快適に遊べるよう改善します。</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>フィードバックを送る</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>今はしない</translation>
        </message>
        <message>
            <source>Performance warning</source>
            <translation>パフォーマンスに関する警告</translation>
        </message>
        <message>
            <source>Play and win</source>
            <translation>プレイして獲得</translation>
        </message>
    </context>
    <context>
        <name>PlrUserDataSetting</name>
        <message>
            <source>User data</source>
            <translation>ユーザー データ</translation>
        </message>
        <message>
            <source>Disk space</source>
            <translation>ディスク容量</translation>
        </message>
        <message>
            <source>Free up disk space</source>
            <translation>ディスク領域を解放する</translation>
        </message>
        <message>
            <source>Compacts the instance's disk; the instance restarts.</source>
            <translation>インスタンスのディスクを最適化します。インスタンスは再起動します。</translation>
        </message>
        <message>
            <source>Disk compaction is not available in this version yet.</source>
            <translation>このバージョンでは、ディスクの最適化はまだ利用できません。</translation>
        </message>
        <message>
            <source>Free up space</source>
            <translation>空き領域を増やす</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>バックアップ</translation>
        </message>
        <message>
            <source>Back up and restore</source>
            <translation>バックアップと復元</translation>
        </message>
        <message>
            <source>Saves the instance's apps and data to a file, or brings them back.</source>
            <translation>インスタンスのアプリとデータをファイルに保存するか、ファイルから戻します。</translation>
        </message>
        <message>
            <source>Backup and restore are not available in this version yet.</source>
            <translation>このバージョンでは、バックアップと復元はまだ利用できません。</translation>
        </message>
        <message>
            <source>Back up</source>
            <translation>バックアップ</translation>
        </message>
        <message>
            <source>Not enough disk space</source>
            <translation>ディスクの空き容量が不足しています</translation>
        </message>
        <message>
            <source>The disk format check needs %1 GB free on %2. Free up some space and try again.</source>
            <translation>ディスク形式のチェックには %2 に %1 GB の空き容量が必要です。空き容量を増やしてからもう一度お試しください。</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Disk format check</source>
            <translation>ディスク形式のチェック</translation>
        </message>
        <message>
            <source>Your instances' disks move to the current format, which needs about %1 GB on %2. The instances close while it runs.</source>
            <translation>インスタンスのディスクを現在の形式に移行します。%2 に約 %1 GB が必要です。実行中はインスタンスが閉じます。</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>開始</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>後で</translation>
        </message>
        <message>
            <source>Moves the instances' disks to the current format: needs %1 GB free on %2.</source>
            <translation>インスタンスのディスクを現在の形式に移行します: %2 に %1 GB の空きが必要です。</translation>
        </message>
        <message>
            <source>Check format</source>
            <translation>形式をチェック</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>元のサイズに戻す</translation>
        </message>
    </context>
    <context>
        <name>PlrVolumePopup</name>
        <message>
            <source>Unmute</source>
            <translation>ミュート解除</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>ミュート</translation>
        </message>
        <message>
            <source>Mute all instances</source>
            <translation>すべてのインスタンスをミュート</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>New folder</source>
            <translation>新しいフォルダー</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>エラー</translation>
        </message>
        <message>
            <source>Oops! Looks like %1 ran into a hiccup and couldn't launch. Please visit our support article for troubleshooting tips. If the issue persists, our support team is here to help.</source>
            <translation>問題が発生したため、%1 を起動できませんでした。トラブルシューティングのヒントについてはサポート記事をご覧ください。問題が解決しない場合は、サポート チームがお手伝いします。</translation>
        </message>
        <message>
            <source>View Article</source>
            <translation>記事を見る</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>起動できませんでした</translation>
        </message>
        <message>
            <source>To use %1, please disable Hyper-V first.</source>
            <translation>%1 を使用するには、まず Hyper-V を無効にしてください。</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>よくある質問を見る</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>終了</translation>
        </message>
        <message>
            <source>Error: Virtualization Disabled</source>
            <translation>エラー: 仮想化が無効です</translation>
        </message>
        <message>
            <source>Hardware-assisted virtualisation is disabled on your system. It is required by %1 to run properly and hence, we recommend enabling it. If you cannot enable virtualisation try downloading %1 32-bit.</source>
            <translation>お使いのシステムではハードウェア支援による仮想化が無効になっています。%1 を正しく動作させるには仮想化が必要なため、有効にすることをお勧めします。有効にできない場合は、%1 32 ビット版をダウンロードしてください。</translation>
        </message>
        <message>
            <source>Enable Hardware Virtualization</source>
            <translation>ハードウェア仮想化を有効にする</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>推奨</translation>
        </message>
        <message>
            <source>Download %1 - 32 Bit</source>
            <translation>%1 (32 ビット) をダウンロード</translation>
        </message>
        <message>
            <source>Might have performance issues</source>
            <translation>パフォーマンスに問題が出る可能性があります</translation>
        </message>
        <message>
            <source>Incompatible system settings</source>
            <translation>互換性のないシステム設定</translation>
        </message>
        <message>
            <source>Please enable virtualization to start using %1 Loft Player.</source>
            <translation>%1 Loft Player を使い始めるには、仮想化を有効にしてください。</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>詳細を見る</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>互換性のない Windows 設定</translation>
        </message>
        <message>
            <source>To launch %1, you may either change your Windows settings or install a new version of %1. We have an FAQ that explains your options in detail.</source>
            <translation>%1 を起動するには、Windows の設定を変更するか、%1 の新しいバージョンをインストールしてください。詳しい方法はよくある質問で説明しています。</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>よくある質問を確認する</translation>
        </message>
        <message>
            <source>Cannot start %1</source>
            <translation>%1 を起動できません</translation>
        </message>
        <message>
            <source>Please free up disk space to continue using %1.</source>
            <translation>%1 を引き続き使用するには、ディスク領域を解放してください。</translation>
        </message>
        <message>
            <source>View article</source>
            <translation>記事を見る</translation>
        </message>
        <message>
            <source>Exit %1</source>
            <translation>%1 を終了</translation>
        </message>
        <message>
            <source>Needs minor repair before it is ready to launch.</source>
            <translation>起動する前に軽微な修復が必要です。</translation>
        </message>
        <message>
            <source>Repair now</source>
            <translation>今すぐ修復</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>予期せずシャットダウンしました。問題レポートを送信してください。</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>問題を報告する</translation>
        </message>
        <message>
            <source>Low disk space</source>
            <translation>ディスクの空き容量が不足しています</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to continue using %1.</source>
            <translation>PC のディスク領域が不足しています。%1 を引き続き使用するには、空き領域を増やしてください。</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Low memory</source>
            <translation>メモリが不足しています</translation>
        </message>
        <message>
            <source> Your PC is low on RAM. Please close a few applications to continue using %1.</source>
            <translation> PC の RAM が不足しています。%1 を引き続き使用するには、いくつかのアプリケーションを閉じてください。</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>詳しく見る</translation>
        </message>
        <message>
            <source>Changes could not be made</source>
            <translation>変更を適用できませんでした</translation>
        </message>
        <message>
            <source>%1 could not finish the changes it needs to launch. Please free up some disk space, close the other instances and try again.</source>
            <translation>%1 は起動に必要な変更を完了できませんでした。ディスクの空き領域を増やし、他のインスタンスを閉じてから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>%1 is making some changes</source>
            <translation>%1 が変更を適用しています</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>起動に必要な変更</translation>
        </message>
        <message>
            <source>%1 needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>最近 Windows のファイルの一部が更新されたため、%1 を起動するには変更が必要です。修正には数分かかる場合があります。</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>続行</translation>
        </message>
        <message>
            <source>Your PC is running out of disk space. Please free up some space to continue using %1.</source>
            <translation>PC のディスク領域が残り少なくなっています。%1 を引き続き使用するには、空き領域を増やしてください。</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up disk space to continue using %1.</source>
            <translation>PC のディスク領域が不足しています。%1 を引き続き使用するには、ディスク領域を解放してください。</translation>
        </message>
        <message>
            <source>Choose File(s)</source>
            <translation>ファイルを選択</translation>
        </message>
        <message>
            <source>Choose File</source>
            <translation>ファイルを選択</translation>
        </message>
        <message>
            <source>Choose a Folder</source>
            <translation>フォルダーを選択</translation>
        </message>
        <message>
            <source>Your screenshot is saved.</source>
            <translation>スクリーンショットを保存しました。</translation>
        </message>
        <message>
            <source>Cannot install APK</source>
            <translation>APK をインストールできません</translation>
        </message>
        <message>
            <source>This APK is not compatible with the %1 version you are using currently. The article below provides a solution for this.</source>
            <translation>この APK は、現在お使いの %1 のバージョンと互換性がありません。以下の記事で解決方法を説明しています。</translation>
        </message>
        <message>
            <source>Failed to read configuration file.</source>
            <translation>構成ファイルを読み込めませんでした。</translation>
        </message>
        <message>
            <source>%1 could not be started</source>
            <translation>%1 を起動できませんでした</translation>
        </message>
        <message>
            <source>Please wait for the disk clean up process to complete before launching %1.</source>
            <translation>%1 を起動する前に、ディスクのクリーンアップが完了するまでお待ちください。</translation>
        </message>
        <message>
            <source>%1 cannot start</source>
            <translation>%1 を起動できません</translation>
        </message>
        <message>
            <source>Please wait for the Disk format check to complete before launching %1.</source>
            <translation>%1 を起動する前に、ディスク形式のチェックが完了するまでお待ちください。</translation>
        </message>
        <message>
            <source>Cannot launch %1</source>
            <translation>%1 を起動できません</translation>
        </message>
        <message>
            <source>Please wait for the backup and restore process to complete before launching %1.</source>
            <translation>%1 を起動する前に、バックアップと復元が完了するまでお待ちください。</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>予期しないエラーが発生しました (エラー コード: %1)。</translation>
        </message>
        <message>
            <source>Error starting %1</source>
            <translation>%1 の起動エラー</translation>
        </message>
        <message>
            <source>Some Windows configurations are interfering with %1. To resolve this, take a look at our detailed guide.</source>
            <translation>一部の Windows の構成が %1 の動作を妨げています。解決方法については詳しいガイドをご覧ください。</translation>
        </message>
        <message>
            <source>Read article</source>
            <translation>記事を読む</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>グラフィックスを初期化できません。</translation>
        </message>
        <message>
            <source>Unable to launch %1</source>
            <translation>%1 を起動できません</translation>
        </message>
        <message>
            <source>%1 cannot start because of graphics-related issues. Click on "View article" for possible solutions.</source>
            <translation>グラフィックス関連の問題により %1 を起動できません。解決方法については「記事を見る」をクリックしてください。</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to install the APK.</source>
            <translation>PC のディスク領域が不足しています。APK をインストールするには、空き領域を増やしてください。</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>開く</translation>
        </message>
        <message>
            <source>Restart required</source>
            <translation>再起動が必要です</translation>
        </message>
        <message>
            <source>We recommend restarting %1 because you have been in Airplane mode for an extended period of time.</source>
            <translation>機内モードが長時間オンになっていたため、%1 の再起動をおすすめします。</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>再起動</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>今後表示しない</translation>
        </message>
        <message>
            <source>The screenshot was not taken: Android did not answer.</source>
            <translation>スクリーンショットを撮れませんでした：Android が応答しませんでした。</translation>
        </message>
        <message>
            <source>Android did not finish installing %1.</source>
            <translation>Android が %1 のインストールを完了しませんでした。</translation>
        </message>
        <message>
            <source>Android did not finish importing the files.</source>
            <translation>Android がファイルの取り込みを完了しませんでした。</translation>
        </message>
        <message>
            <source>Moment is being processed, cannot save a new Moment</source>
            <translation>モーメントを処理中のため、新しいモーメントを保存できません</translation>
        </message>
        <message>
            <source>Processing Moment</source>
            <translation>モーメントを処理中</translation>
        </message>
        <message>
            <source>Your video is saved.</source>
            <translation>動画を保存しました。</translation>
        </message>
        <message>
            <source>Additional files required</source>
            <translation>追加のファイルが必要です</translation>
        </message>
        <message>
            <source>This game requires different android version. Please choose the option to download.</source>
            <translation>このゲームには別の Android バージョンが必要です。ダウンロード方法を選択してください。</translation>
        </message>
        <message>
            <source>Log into your Tarvix account</source>
            <translation>Tarvix アカウントにログイン</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>ログイン</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>サインアウト</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>アカウント</translation>
        </message>
        <message>
            <source>Check your browser</source>
            <translation>ブラウザーを確認してください</translation>
        </message>
        <message>
            <source>Finish logging in from your web browser</source>
            <translation>ウェブブラウザーでログインを完了してください</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>再試行</translation>
        </message>
        <message>
            <source>Not seeing the browser tab? Try again</source>
            <translation>ブラウザーのタブが表示されない場合は再試行してください</translation>
        </message>
        <message>
            <source>Turn Moments Mode on</source>
            <translation>モーメントモードをオンにする</translation>
        </message>
        <message>
            <source>Sign in successful</source>
            <translation>サインインしました</translation>
        </message>
        <message>
            <source>You are now ready to use moments mode and record your epic gameplay</source>
            <translation>モーメントモードを使って最高のプレイを録画できるようになりました</translation>
        </message>
        <message>
            <source>You have been successfully logged in.</source>
            <translation>ログインしました。</translation>
        </message>
        <message>
            <source>Lumio user</source>
            <translation>Lumio ユーザー</translation>
        </message>
        <message>
            <source>Signed in with Lumio</source>
            <translation>Lumio でサインイン中</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>サインアウト</translation>
        </message>
        <message>
            <source>Confirm sign out</source>
            <translation>サインアウトの確認</translation>
        </message>
        <message>
            <source>You will not be able to access your saved moments from the cloud. Are you sure you want to sign out?</source>
            <translation>クラウドに保存したモーメントにアクセスできなくなります。サインアウトしてもよろしいですか?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>今すぐプレイ</translation>
        </message>
        <message>
            <source>Your moment is saved.</source>
            <translation>モーメントを保存しました。</translation>
        </message>
        <message>
            <source>Video upload failed: The uploaded video exceeds the %1-minute maximum duration limit.</source>
            <translation>動画をアップロードできませんでした: 動画の長さが上限の %1 分を超えています。</translation>
        </message>
        <message>
            <source>Uploading %1 to your Lumio account</source>
            <translation>%1 を Lumio アカウントにアップロード中</translation>
        </message>
        <message>
            <source>Moment</source>
            <translation>モーメント</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>録画</translation>
        </message>
        <message>
            <source>An error occurred while uploading your file, Please try again</source>
            <translation>ファイルのアップロード中にエラーが発生しました。もう一度お試しください</translation>
        </message>
        <message>
            <source>Moments upload failed</source>
            <translation>モーメントをアップロードできませんでした</translation>
        </message>
        <message>
            <source>%1 uploaded to your Lumio account</source>
            <translation>%1 を Lumio アカウントにアップロードしました</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>モーメント</translation>
        </message>
        <message>
            <source>Cannot run multiple macros</source>
            <translation>複数のマクロを実行できません</translation>
        </message>
        <message>
            <source>Only a single macro can be played at a time</source>
            <translation>一度に再生できるマクロは 1 つだけです</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>マクロ</translation>
        </message>
        <message>
            <source>Better luck next time</source>
            <translation>次回に期待しましょう</translation>
        </message>
        <message>
            <source>You'll get many more opportunities to earn pebCoin on Tarvix!</source>
            <translation>Tarvix では、pebCoin を獲得するチャンスがまだまだあります！</translation>
        </message>
        <message>
            <source>Congratulations!</source>
            <translation>おめでとうございます！</translation>
        </message>
        <message>
            <source>Your winnings have been credited to your account.</source>
            <translation>獲得した報酬がアカウントに追加されました。</translation>
        </message>
        <message>
            <source>You won</source>
            <translation>獲得しました</translation>
        </message>
        <message>
            <source>Claim reward</source>
            <translation>報酬を受け取る</translation>
        </message>
        <message>
            <source>Login successful</source>
            <translation>ログインしました</translation>
        </message>
        <message>
            <source>Add a gift card</source>
            <translation>ギフトカードを追加</translation>
        </message>
        <message>
            <source>Enter gift card code</source>
            <translation>ギフトカードのコードを入力</translation>
        </message>
        <message>
            <source>Amount will be added to your pebCoin balance</source>
            <translation>金額は pebCoin の残高に追加されます</translation>
        </message>
        <message>
            <source>Add to account</source>
            <translation>アカウントに追加</translation>
        </message>
        <message>
            <source>Please wait</source>
            <translation>お待ちください</translation>
        </message>
        <message>
            <source>Login to claim</source>
            <translation>ログインして受け取る</translation>
        </message>
        <message>
            <source>pebCoin</source>
            <translation>pebCoin</translation>
        </message>
        <message>
            <source>Earn</source>
            <translation>獲得</translation>
        </message>
        <message>
            <source>Introducing pebCoin</source>
            <translation>pebCoin のご紹介</translation>
        </message>
        <message>
            <source>The gaming currency you’ve been waiting for.</source>
            <translation>お待ちかねのゲーム用通貨です。</translation>
        </message>
        <message>
            <source>Read More</source>
            <translation>詳しく見る</translation>
        </message>
        <message>
            <source>5% cashback</source>
            <translation>5% キャッシュバック</translation>
        </message>
        <message>
            <source>Earn as you play</source>
            <translation>プレイしながら獲得</translation>
        </message>
        <message>
            <source>Win upto %1</source>
            <translation>最大 %1 をゲット</translation>
        </message>
        <message>
            <source>10 pebCoin</source>
            <translation>10 pebCoin</translation>
        </message>
        <message>
            <source>on your first login.</source>
            <translation>（初回ログイン時）</translation>
        </message>
        <message>
            <source>Login/Sign-up</source>
            <translation>ログイン/新規登録</translation>
        </message>
        <message>
            <source>My Account</source>
            <translation>マイ アカウント</translation>
        </message>
        <message>
            <source>Add Gift Card</source>
            <translation>ギフトカードを追加</translation>
        </message>
        <message>
            <source>What is pebCoin?</source>
            <translation>pebCoin とは？</translation>
        </message>
        <message>
            <source>How to use</source>
            <translation>使い方</translation>
        </message>
        <message>
            <source>No offers available</source>
            <translation>利用できるオファーはありません</translation>
        </message>
        <message>
            <source>Check back soon for more ways to earn pebCoin!</source>
            <translation>pebCoin を獲得する方法は今後さらに増えます。お楽しみに！</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>画面録画</translation>
        </message>
        <message>
            <source>Your gift card amount has been added to your pebCoin balance.</source>
            <translation>ギフトカードの金額が pebCoin の残高に追加されました。</translation>
        </message>
        <message>
            <source>Redeem another code</source>
            <translation>別のコードを引き換える</translation>
        </message>
        <message>
            <source>Video recording</source>
            <translation>ビデオ録画中</translation>
        </message>
        <message>
            <source>Stop screen recording</source>
            <translation>画面録画を停止</translation>
        </message>
        <message>
            <source>Something went wrong. Please try again.</source>
            <translation>問題が発生しました。もう一度お試しください。</translation>
        </message>
        <message>
            <source>This gift card code is invalid or expired.</source>
            <translation>このギフトカードのコードは無効か、有効期限が切れています。</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>エラー！</translation>
        </message>
        <message>
            <source>This feature requires different settings. Please view the article to fix the issue.</source>
            <translation>この機能には別の設定が必要です。記事を見て問題を解決してください。</translation>
        </message>
        <message>
            <source>The recording could not be started</source>
            <translation>録画を開始できませんでした</translation>
        </message>
        <message>
            <source>The moment could not be saved</source>
            <translation>モーメントを保存できませんでした</translation>
        </message>
        <message>
            <source>Your GameRoom has ended</source>
            <translation>GameRoom が終了しました</translation>
        </message>
        <message>
            <source>Open a game first: each game keeps its own orientation.</source>
            <translation>まずゲームを開いてください。向きはゲームごとに保存されます。</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>ゲームの向き</translation>
        </message>
        <message>
            <source>Choose how this game shows on the screen.</source>
            <translation>このゲームを画面にどう表示するかを選んでください。</translation>
        </message>
        <message>
            <source>Landscape</source>
            <translation>横向き</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>縦向き</translation>
        </message>
        <message>
            <source>The game closes and starts again in portrait.</source>
            <translation>ゲームが終了し、縦向きで再起動します。</translation>
        </message>
        <message>
            <source>The game closes and starts again in landscape.</source>
            <translation>ゲームが終了し、横向きで再起動します。</translation>
        </message>
        <message>
            <source>Restart the game?</source>
            <translation>ゲームを再起動しますか？</translation>
        </message>
        <message>
            <source>Save and Restart</source>
            <translation>保存して再起動</translation>
        </message>
    </context>
    <context>
        <name>UiCalendar</name>
        <message>
            <source>Previous month</source>
            <translation>前の月</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>次の月</translation>
        </message>
    </context>
    <context>
        <name>UiDialog</name>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
    </context>
    <context>
        <name>UiDisplaySetting</name>
        <message>
            <source>Display</source>
            <translation>ディスプレイ</translation>
        </message>
        <message>
            <source> (portrait)</source>
            <translation> (縦向き)</translation>
        </message>
        <message>
            <source> (custom)</source>
            <translation> (カスタム)</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>解像度</translation>
        </message>
        <message>
            <source>Display resolution</source>
            <translation>画面の解像度</translation>
        </message>
        <message>
            <source>Size of the Android screen in pixels. Takes effect after a restart.</source>
            <translation>Android 画面のサイズ (ピクセル) です。再起動後に反映されます。</translation>
        </message>
        <message>
            <source>Add a custom resolution</source>
            <translation>カスタム解像度を追加する</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>追加</translation>
        </message>
        <message>
            <source>Pixel density</source>
            <translation>ピクセル密度</translation>
        </message>
        <message>
            <source>Pixel density (DPI)</source>
            <translation>ピクセル密度 (DPI)</translation>
        </message>
        <message>
            <source>Higher values make the Android screen's text and icons larger.</source>
            <translation>値を大きくすると、Android 画面の文字とアイコンが大きくなります。</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>プレイヤー</translation>
        </message>
        <message>
            <source>Interface scale</source>
            <translation>インターフェイスの拡大率</translation>
        </message>
        <message>
            <source>Size of the player's own buttons and texts. Takes effect after a restart.</source>
            <translation>プレイヤー自体のボタンと文字のサイズです。再起動後に反映されます。</translation>
        </message>
        <message>
            <source>Width and height must be between %1 and %2 pixels.</source>
            <translation>幅と高さは %1～%2 ピクセルの範囲で指定してください。</translation>
        </message>
        <message>
            <source>%1 × %2 is in the list already.</source>
            <translation>%1 × %2 は既にリストにあります。</translation>
        </message>
        <message>
            <source>Saved for every instance; choose it above.</source>
            <translation>すべてのインスタンスに保存されます。上の一覧から選択してください。</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>幅</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>高さ</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Mouse cursor</source>
            <translation>マウスカーソル</translation>
        </message>
        <message>
            <source>Use the player's own mouse cursor over games</source>
            <translation>ゲーム上ではプレイヤー独自のマウス カーソルを使う</translation>
        </message>
        <message>
            <source>Off: the system's cursor. Applied as soon as it is saved.</source>
            <translation>オフ: システムのカーソル。保存するとすぐに適用されます。</translation>
        </message>
    </context>
    <context>
        <name>UiGraphicsSetting</name>
        <message>
            <source>Graphics</source>
            <translation>グラフィックス</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>自動</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>ソフトウェア</translation>
        </message>
        <message>
            <source>Graphics engine</source>
            <translation>グラフィックス エンジン</translation>
        </message>
        <message>
            <source>Graphics engine mode</source>
            <translation>グラフィックス エンジン モード</translation>
        </message>
        <message>
            <source>Performance suits most games; Compatibility helps where a game draws wrongly.</source>
            <translation>ほとんどのゲームには「パフォーマンス」が適しています。表示がおかしいゲームには「互換性」をお試しください。</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>パフォーマンス</translation>
        </message>
        <message>
            <source>Compatibility</source>
            <translation>互換性</translation>
        </message>
        <message>
            <source>Graphics renderer</source>
            <translation>グラフィックス レンダラー</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>再起動後に反映されます。</translation>
        </message>
        <message>
            <source>ASTC textures</source>
            <translation>ASTC テクスチャ</translation>
        </message>
        <message>
            <source>How compressed textures of games are decoded.</source>
            <translation>ゲームの圧縮テクスチャをデコードする方法です。</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>オフ</translation>
        </message>
        <message>
            <source>Software decoding</source>
            <translation>ソフトウェア デコード</translation>
        </message>
        <message>
            <source>Hardware decoding</source>
            <translation>ハードウェア デコード</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>プレイヤー</translation>
        </message>
        <message>
            <source>Interface renderer</source>
            <translation>インターフェイス レンダラー</translation>
        </message>
        <message>
            <source>How the player draws its own window. Takes effect after a restart.</source>
            <translation>プレイヤーが自身のウィンドウを描画する方法です。再起動後に反映されます。</translation>
        </message>
        <message>
            <source>Prefer the dedicated GPU</source>
            <translation>専用 GPU を優先する</translation>
        </message>
        <message>
            <source>Uses the discrete graphics card where the computer has two.</source>
            <translation>コンピューターに GPU が 2 つある場合、単体のグラフィックス カードを使います。</translation>
        </message>
        <message>
            <source>Graphics card</source>
            <translation>グラフィックカード</translation>
        </message>
        <message>
            <source>Not reported by the renderer</source>
            <translation>レンダラーから報告されていません</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingPopup</name>
        <message>
            <source>Loading</source>
            <translation>読み込み中</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingScreen</name>
        <message>
            <source>Restarting</source>
            <translation>再起動中</translation>
        </message>
    </context>
    <context>
        <name>UiPerformanceSetting</name>
        <message>
            <source>Performance</source>
            <translation>パフォーマンス</translation>
        </message>
        <message>
            <source>1 core</source>
            <translation>1 コア</translation>
        </message>
        <message>
            <source>%1 cores</source>
            <translation>%1 コア</translation>
        </message>
        <message>
            <source>%1 MB</source>
            <translation>%1 MB</translation>
        </message>
        <message>
            <source>Processor and memory</source>
            <translation>プロセッサとメモリ</translation>
        </message>
        <message>
            <source>CPU allocation</source>
            <translation>CPU の割り当て</translation>
        </message>
        <message>
            <source>Processor cores the instance may use. Takes effect after a restart.</source>
            <translation>インスタンスが使用できるプロセッサ コアです。再起動後に反映されます。</translation>
        </message>
        <message>
            <source>Memory allocation</source>
            <translation>メモリの割り当て</translation>
        </message>
        <message>
            <source>Memory given to the instance. Takes effect after a restart.</source>
            <translation>インスタンスに割り当てるメモリです。再起動後に反映されます。</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>フレーム レート</translation>
        </message>
        <message>
            <source>Frames per second the instance draws at most.</source>
            <translation>インスタンスが描画する 1 秒あたりの最大フレーム数です。</translation>
        </message>
        <message>
            <source>Enable high frame rates</source>
            <translation>高フレーム レートを有効にする</translation>
        </message>
        <message>
            <source>Lets games ask for more than 60 frames per second.</source>
            <translation>ゲームが 60 fps を超えるフレーム レートを要求できるようにします。</translation>
        </message>
        <message>
            <source>Enable VSync</source>
            <translation>VSync を有効にする</translation>
        </message>
        <message>
            <source>Prevents screen tearing; may add a little input delay.</source>
            <translation>画面のティアリングを防ぎます。入力がわずかに遅れる場合があります。</translation>
        </message>
        <message>
            <source>Display FPS during gameplay</source>
            <translation>プレイ中に FPS を表示する</translation>
        </message>
        <message>
            <source>The frame-rate counter is not drawn on this platform yet.</source>
            <translation>このプラットフォームではフレームレートのカウンターはまだ表示されません。</translation>
        </message>
    </context>
    <context>
        <name>UiSettingCombo</name>
        <message>
            <source>Default</source>
            <translation>既定</translation>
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
            <translation>変更を保存しました。適用するには %1 を再起動してください。</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>変更を保存しました</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>破棄</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>変更を保存</translation>
        </message>
    </context>
    <context>
        <name>UiSlider</name>
        <message>
            <source>Recommended: %1</source>
            <translation>推奨: %1</translation>
        </message>
    </context>
    <context>
        <name>UiToast</name>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press F11 to exit full screen</source>
            <translation>F11 キーを押すと全画面を終了します</translation>
        </message>
        <message>
            <source>Mouse cursor locked. Press Ctrl + Shift + F8 to unlock</source>
            <translation>マウス カーソルをロックしました。Ctrl + Shift + F8 キーで解除できます</translation>
        </message>
        <message>
            <source>Mouse cursor unlocked</source>
            <translation>マウス カーソルのロックを解除しました</translation>
        </message>
        <message>
            <source>Gamepad detected. Its controls are ready to use</source>
            <translation>ゲームパッドを検出しました。すぐに操作できます</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Folders cannot be imported. Drop the files instead</source>
            <translation>フォルダーはインポートできません。代わりにファイルをドロップしてください</translation>
        </message>
        <message>
            <source>Multiple cameras detected</source>
            <translation>複数のカメラを検出しました</translation>
        </message>
        <message>
            <source>Choose the camera that apps use in Settings &gt; Device.</source>
            <translation>アプリが使用するカメラは [設定] &gt; [デバイス] で選択できます。</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>設定を開く</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>後で</translation>
        </message>
        <message>
            <source>%1 is not available in this version</source>
            <translation>このバージョンでは %1 は利用できません</translation>
        </message>
        <message>
            <source>The macro recorder</source>
            <translation>マクロ レコーダー</translation>
        </message>
        <message>
            <source>The media manager</source>
            <translation>メディア マネージャー</translation>
        </message>
        <message>
            <source>Instance sync</source>
            <translation>インスタンスの同期</translation>
        </message>
        <message>
            <source>Screen translation</source>
            <translation>画面翻訳</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>画面を翻訳できませんでした</translation>
        </message>
        <message>
            <source>Your computer runs on battery. Plug in the charger for the best performance</source>
            <translation>コンピューターはバッテリーで動作しています。最高のパフォーマンスを得るには充電器を接続してください</translation>
        </message>
        <message>
            <source>Memory trimmed: %1 MB freed</source>
            <translation>メモリを解放しました: %1 MB</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>機内モード: オン</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>機内モード: オフ</translation>
        </message>
        <message>
            <source>Know more</source>
            <translation>詳しく見る</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Game controls updated</source>
            <translation>ゲーム コントロールを更新しました</translation>
        </message>
        <message>
            <source>The default game controls have been updated. If you have created your own controls, they won't be affected.</source>
            <translation>既定のゲーム コントロールが更新されました。独自に作成したコントロールには影響しません。</translation>
        </message>
        <message>
            <source>No program was found to open %1</source>
            <translation>%1 を開くプログラムが見つかりませんでした</translation>
        </message>
        <message>
            <source>This page is on the product's cloud, and no cloud address is configured.</source>
            <translation>このページは製品のクラウド上にありますが、クラウドのアドレスが設定されていません。</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>{%1} を押すとマウスで周囲を見渡せます。</translation>
        </message>
        <message>
            <source>Game effects were updated</source>
            <translation>ゲームエフェクトを更新しました</translation>
        </message>
        <message>
            <source>Running on battery</source>
            <translation>バッテリーで動作中</translation>
        </message>
        <message>
            <source>Do not show this again</source>
            <translation>今後表示しない</translation>
        </message>
        <message>
            <source>Stop the macro recording first</source>
            <translation>先にマクロの記録を停止してください</translation>
        </message>
        <message>
            <source>No operation was performed</source>
            <translation>操作は実行されませんでした</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Link copied</source>
            <translation>リンクをコピーしました</translation>
        </message>
        <message>
            <source>End your GameRoom?</source>
            <translation>GameRoom を終了しますか?</translation>
        </message>
        <message>
            <source>Your viewers will no longer see your game, and the chat ends.</source>
            <translation>視聴者にはゲームが表示されなくなり、チャットも終了します。</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>GameRoom を終了</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>マクロをエクスポートしました。</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>マクロを統合しました</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>%1 個のマクロをインポートしました。</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>%1 個のマクロをインポートしました。</translation>
        </message>
        <message>
            <source>About these ads</source>
            <translation>この広告について</translation>
        </message>
        <message>
            <source>Ads keep %1 free. You can turn them off in Settings &gt; Preferences.</source>
            <translation>広告によって %1 は無料で提供されています。設定 &gt; 基本設定 でオフにできます。</translation>
        </message>
        <message>
            <source>Allow ads?</source>
            <translation>広告を許可しますか?</translation>
        </message>
        <message>
            <source>Ads keep %1 free. Allow them to support it; you can change this at any time in Settings &gt; Preferences.</source>
            <translation>広告によって %1 は無料で提供されています。広告を許可して応援してください。設定 &gt; 基本設定 でいつでも変更できます。</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>広告を許可する</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>今はしない</translation>
        </message>
        <message>
            <source>Scroll down</source>
            <translation>下にスクロール</translation>
        </message>
        <message>
            <source>Trouble signing in?</source>
            <translation>ログインできませんか？</translation>
        </message>
        <message>
            <source>This ad is shown by the game.</source>
            <translation>この広告はゲームによって表示されています。</translation>
        </message>
        <message>
            <source>Checking for game effect updates…</source>
            <translation>ゲームエフェクトの更新を確認しています…</translation>
        </message>
    </context>
</TS>

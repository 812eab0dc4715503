<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>KmmEditor</name>
        <message>
            <source>Custom</source>
            <translation>自定义</translation>
        </message>
        <message>
            <source>An unexpected error has occurred while updating controls.</source>
            <translation>更新操作时发生意外错误。</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>默认</translation>
        </message>
        <message>
            <source>Schemes exported successfully</source>
            <translation>方案已成功导出</translation>
        </message>
        <message>
            <source>Schemes imported successfully</source>
            <translation>方案已成功导入</translation>
        </message>
        <message>
            <source>There are currently no control schemes available for this app.</source>
            <translation>此应用目前没有可用的控制方案。</translation>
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
            <translation>回调</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshair</name>
        <message>
            <source>Crosshair</source>
            <translation>准星</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshairWindow</name>
        <message>
            <source>Crosshair</source>
            <translation>准星</translation>
        </message>
        <message>
            <source>Cross</source>
            <translation>十字</translation>
        </message>
        <message>
            <source>Dot</source>
            <translation>圆点</translation>
        </message>
        <message>
            <source>Cross and dot</source>
            <translation>十字加圆点</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>圆圈</translation>
        </message>
        <message>
            <source>Own picture</source>
            <translation>自定义图片</translation>
        </message>
        <message>
            <source>Show crosshair</source>
            <translation>显示准星</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>颜色</translation>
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
            <translation>选择图片…</translation>
        </message>
        <message>
            <source>Image size too large</source>
            <translation>图片太大</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>图片</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDontForwardKeys</name>
        <message>
            <source>Keep keys</source>
            <translation>保留按键</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDpad</name>
        <message>
            <source>D-pad</source>
            <translation>方向键</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorEdgeScroll</name>
        <message>
            <source>Edge scroll</source>
            <translation>边缘滚动</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorFreeLook</name>
        <message>
            <source>Free look</source>
            <translation>自由视角</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorLockCursor</name>
        <message>
            <source>Lock cursor</source>
            <translation>锁定指针</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpad</name>
        <message>
            <source>MOBA D-pad</source>
            <translation>MOBA 方向键</translation>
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
            <translation>范围类型</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMouseZoom</name>
        <message>
            <source>Mouse zoom</source>
            <translation>鼠标缩放</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorNativeCursor</name>
        <message>
            <source>Native cursor</source>
            <translation>原生指针</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPan</name>
        <message>
            <source>Aim</source>
            <translation>瞄准</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanLookAround</name>
        <message>
            <source>Look around</source>
            <translation>环顾四周</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanShoot</name>
        <message>
            <source>Shoot</source>
            <translation>射击</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorRotate</name>
        <message>
            <source>Rotate</source>
            <translation>旋转</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScript</name>
        <message>
            <source>Script</source>
            <translation>脚本</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>编辑</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScroll</name>
        <message>
            <source>Scroll</source>
            <translation>滚动</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSendOriginalKeys</name>
        <message>
            <source>Original keys</source>
            <translation>原始按键</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSmartScroll</name>
        <message>
            <source>Smart scroll</source>
            <translation>智能滚动</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorState</name>
        <message>
            <source>State</source>
            <translation>状态</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSwipe</name>
        <message>
            <source>Swipe</source>
            <translation>滑动</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTap</name>
        <message>
            <source>Tap</source>
            <translation>点按</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTapRepeat</name>
        <message>
            <source>Repeated tap</source>
            <translation>连续点按</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTilt</name>
        <message>
            <source>Tilt</source>
            <translation>倾斜</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorWindow</name>
        <message>
            <source>Controls editor</source>
            <translation>操作编辑器</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>更改已保存</translation>
        </message>
        <message>
            <source>Controls reset</source>
            <translation>操作已重置</translation>
        </message>
        <message>
            <source>Enter a name</source>
            <translation>请输入名称</translation>
        </message>
        <message>
            <source>A scheme of that name exists</source>
            <translation>已存在同名方案</translation>
        </message>
        <message>
            <source>Tap</source>
            <translation>点按</translation>
        </message>
        <message>
            <source>Repeated tap</source>
            <translation>连续点按</translation>
        </message>
        <message>
            <source>D-pad</source>
            <translation>方向键</translation>
        </message>
        <message>
            <source>Aim</source>
            <translation>瞄准</translation>
        </message>
        <message>
            <source>Swipe</source>
            <translation>滑动</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>缩放</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>旋转</translation>
        </message>
        <message>
            <source>Tilt</source>
            <translation>倾斜</translation>
        </message>
        <message>
            <source>Free look</source>
            <translation>自由视角</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>滚动</translation>
        </message>
        <message>
            <source>Edge scroll</source>
            <translation>边缘滚动</translation>
        </message>
        <message>
            <source>Mouse zoom</source>
            <translation>鼠标缩放</translation>
        </message>
        <message>
            <source>MOBA D-pad</source>
            <translation>MOBA 方向键</translation>
        </message>
        <message>
            <source>MOBA skill</source>
            <translation>MOBA 技能</translation>
        </message>
        <message>
            <source>Smart scroll</source>
            <translation>智能滚动</translation>
        </message>
        <message>
            <source>Script</source>
            <translation>脚本</translation>
        </message>
        <message>
            <source>State</source>
            <translation>状态</translation>
        </message>
        <message>
            <source>Callback</source>
            <translation>回调</translation>
        </message>
        <message>
            <source>Lock cursor</source>
            <translation>锁定指针</translation>
        </message>
        <message>
            <source>Native cursor</source>
            <translation>原生指针</translation>
        </message>
        <message>
            <source>Keep keys</source>
            <translation>保留按键</translation>
        </message>
        <message>
            <source>Original keys</source>
            <translation>原始按键</translation>
        </message>
        <message>
            <source>Scheme</source>
            <translation>方案</translation>
        </message>
        <message>
            <source>No scheme</source>
            <translation>无方案</translation>
        </message>
        <message>
            <source>New</source>
            <translation>新建</translation>
        </message>
        <message>
            <source>Clone</source>
            <translation>创建副本</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>重命名</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Keyboard</source>
            <translation>键盘</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>手柄</translation>
        </message>
        <message>
            <source>Drag a control onto the picture</source>
            <translation>将一个操作拖到画面上</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>导入</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>导出</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>打开文件夹</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>重置</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Download the latest controls for this app? Unsaved changes will be lost.</source>
            <translation>要下载此应用的最新操作吗？未保存的更改将会丢失。</translation>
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
            <translation>选择操作文件</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>Cfg 文件 (*.cfg)</translation>
        </message>
        <message>
            <source>This file cannot be imported: it is not a controls file of this version.</source>
            <translation>无法导入此文件：它不是此版本的操作文件。</translation>
        </message>
        <message>
            <source>A name cannot contain %1</source>
            <translation>名称不能包含 %1</translation>
        </message>
        <message>
            <source>No gamepad connected</source>
            <translation>未连接手柄</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorZoom</name>
        <message>
            <source>Zoom</source>
            <translation>缩放</translation>
        </message>
    </context>
    <context>
        <name>KmmKeys</name>
        <message>
            <source>Left stick</source>
            <translation>左摇杆</translation>
        </message>
        <message>
            <source>Right stick</source>
            <translation>右摇杆</translation>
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
            <translation>导出方案</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>导出</translation>
        </message>
        <message>
            <source>Save the schemes as</source>
            <translation>将方案另存为</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>Cfg 文件 (*.cfg)</translation>
        </message>
    </context>
    <context>
        <name>KmmSchemesImportWindow</name>
        <message>
            <source>Import schemes</source>
            <translation>导入方案</translation>
        </message>
        <message>
            <source>A scheme of this name exists: import it as</source>
            <translation>已存在同名方案，导入为</translation>
        </message>
        <message>
            <source>This name is taken or empty</source>
            <translation>此名称已被占用或为空</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>导入</translation>
        </message>
    </context>
    <context>
        <name>KmmScriptEditorWindow</name>
        <message>
            <source>Script</source>
            <translation>脚本</translation>
        </message>
        <message>
            <source>One command a line. Click the picture, then right-click a point to insert its position.</source>
            <translation>每行一条命令。单击画面，然后右键单击某个点即可插入它的位置。</translation>
        </message>
        <message>
            <source>The script has a command that is not known.</source>
            <translation>脚本中有未知的命令。</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>粘贴</translation>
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
            <translation>1 位观众</translation>
        </message>
        <message>
            <source>%1 viewers</source>
            <translation>%1 位观众</translation>
        </message>
        <message>
            <source>Unmute stream</source>
            <translation>取消直播静音</translation>
        </message>
        <message>
            <source>Mute stream</source>
            <translation>直播静音</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>复制</translation>
        </message>
        <message>
            <source>No messages yet</source>
            <translation>暂无消息</translation>
        </message>
        <message>
            <source>Say something</source>
            <translation>说点什么</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>发送</translation>
        </message>
        <message>
            <source>Feedback</source>
            <translation>反馈</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>结束 GameRoom</translation>
        </message>
    </context>
    <context>
        <name>LumioBackend</name>
        <message>
            <source>Moments need the Lumio cloud, which cannot be reached now</source>
            <translation>精彩时刻需要 Lumio 云，但目前无法连接</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroExportWindow</name>
        <message>
            <source>Export macros</source>
            <translation>导出宏</translation>
        </message>
        <message>
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>No macros to export</source>
            <translation>没有可导出的宏</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>导出</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Export the macros to</source>
            <translation>将宏导出到</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroHistoryViewModel</name>
        <message>
            <source>Started</source>
            <translation>已开始</translation>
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
            <translation>已暂停</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>失败</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroImportWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>名称不能为空</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>已存在同名宏</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>宏名称不能包含以下字符</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>这是保留的文件名</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>已存在同名文件夹</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>导入宏</translation>
        </message>
        <message>
            <source>These macros already exist. Replace them or import them under a new name.</source>
            <translation>这些宏已存在。请替换它们，或以新名称导入。</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>替换</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>重命名</translation>
        </message>
        <message>
            <source>These files are no macros and are not imported:</source>
            <translation>以下文件不是宏，不会导入：</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>导入</translation>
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
            <translation>宏管理器</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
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
            <translation>搜索</translation>
        </message>
        <message>
            <source>Macros you play show up here</source>
            <translation>你播放过的宏会显示在这里</translation>
        </message>
        <message>
            <source>No macros yet. Record one to replay your input in the game.</source>
            <translation>还没有宏。录制一个宏，即可在游戏中重放你的操作。</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>播放</translation>
        </message>
        <message>
            <source>Delete folder</source>
            <translation>删除文件夹</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Record new macro</source>
            <translation>录制新宏</translation>
        </message>
        <message>
            <source>New folder</source>
            <translation>新建文件夹</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>打开文件夹</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>名称不能为空</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>已存在同名宏</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>宏名称不能包含以下字符</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>已成功导入 %1 个宏。</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>宏已成功导出。</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>这是保留的文件名</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>已成功导入 %1 个宏。</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>宏已成功统一</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>已存在同名文件夹</translation>
        </message>
        <message>
            <source>Folder name cannot contain following characters</source>
            <translation>文件夹名称不能包含以下字符</translation>
        </message>
        <message>
            <source>This shortcut is already in use</source>
            <translation>此快捷键已被使用</translation>
        </message>
        <message>
            <source>Logs</source>
            <translation>日志</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>编辑合并的宏</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Macro activity of every instance shows up here</source>
            <translation>所有实例的宏活动会显示在这里</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>合并</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>计划</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>导入</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>导出</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>导入宏</translation>
        </message>
        <message>
            <source>JSON files (*.json)</source>
            <translation>JSON 文件 (*.json)</translation>
        </message>
        <message>
            <source>Reading the macro files…</source>
            <translation>正在读取宏文件…</translation>
        </message>
        <message>
            <source>Settings of %1</source>
            <translation>%1 的设置</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>重复</translation>
        </message>
        <message>
            <source>A number of times</source>
            <translation>指定次数</translation>
        </message>
        <message>
            <source>For a time</source>
            <translation>指定时长</translation>
        </message>
        <message>
            <source>Until stopped</source>
            <translation>直到停止</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>循环次数</translation>
        </message>
        <message>
            <source>Minutes</source>
            <translation>分钟</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>间隔（秒）</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>速度</translation>
        </message>
        <message>
            <source>Play when the player starts</source>
            <translation>播放器启动时播放</translation>
        </message>
        <message>
            <source>Restart the player every (min)</source>
            <translation>每隔（分钟）重启播放器</translation>
        </message>
        <message>
            <source>Stop on the home screen</source>
            <translation>在主屏幕上停止</translation>
        </message>
        <message>
            <source>Do not show this window when done</source>
            <translation>完成后不显示此窗口</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>快捷键</translation>
        </message>
        <message>
            <source>Press the keys</source>
            <translation>请按下按键</translation>
        </message>
        <message>
            <source>None</source>
            <translation>无</translation>
        </message>
        <message>
            <source>No shortcut</source>
            <translation>无快捷键</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>You cannot create more sub-folders</source>
            <translation>无法创建更多子文件夹</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroSchedulerWindow</name>
        <message>
            <source>Macro scheduler</source>
            <translation>宏计划程序</translation>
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
            <translation>%1小时</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1分钟</translation>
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
            <translation>新建计划</translation>
        </message>
        <message>
            <source>No schedules. Add one to play a macro at a set time.</source>
            <translation>没有计划。添加计划即可在设定时间播放宏。</translation>
        </message>
        <message>
            <source>Delete this schedule?</source>
            <translation>删除此计划？</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>编辑</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>宏</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>日期</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>时间</translation>
        </message>
        <message>
            <source>Repeat every</source>
            <translation>重复间隔</translation>
        </message>
        <message>
            <source>d</source>
            <translation>天</translation>
        </message>
        <message>
            <source>h</source>
            <translation>小时</translation>
        </message>
        <message>
            <source>min</source>
            <translation>分钟</translation>
        </message>
        <message>
            <source>s</source>
            <translation>秒</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>计划</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>MnsMergeMacroWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>名称不能为空</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>已存在同名宏</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>宏名称不能包含以下字符</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>这是保留的文件名</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>已存在同名文件夹</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>编辑合并的宏</translation>
        </message>
        <message>
            <source>Merge macros</source>
            <translation>合并宏</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Add the macros to run, in order</source>
            <translation>按顺序添加要运行的宏</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>循环次数</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>间隔（秒）</translation>
        </message>
        <message>
            <source>Delay (s)</source>
            <translation>延迟（秒）</translation>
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
            <translation>合并</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Unify: sure?</source>
            <translation>统一：确定吗？</translation>
        </message>
        <message>
            <source>Unify</source>
            <translation>统一</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>编组</translation>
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
            <translation>关闭</translation>
        </message>
        <message>
            <source>Your input in this instance is repeated in the instances below.</source>
            <translation>您在此实例中的输入会在下方实例中重复。</translation>
        </message>
        <message>
            <source>Choose the instances that repeat your input in this instance.</source>
            <translation>选择重复您在此实例中输入的实例。</translation>
        </message>
        <message>
            <source>No other instance is running. Start one to sync with it.</source>
            <translation>没有其他正在运行的实例。请启动一个实例以进行同步。</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>停止同步</translation>
        </message>
        <message>
            <source>Start syncing</source>
            <translation>开始同步</translation>
        </message>
    </context>
    <context>
        <name>PlrAboutSetting</name>
        <message>
            <source>About</source>
            <translation>关于</translation>
        </message>
        <message>
            <source>Could not check for updates.</source>
            <translation>无法检查更新。</translation>
        </message>
        <message>
            <source>Version %1 is available.</source>
            <translation>版本 %1 可用。</translation>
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
            <translation>系统</translation>
        </message>
        <message>
            <source>Linux %1, %2 MB memory, %3 processors</source>
            <translation>Linux %1，内存 %2 MB，%3 个处理器</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Checking for updates is not available in this version yet.</source>
            <translation>此版本尚不支持检查更新。</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>检查更新</translation>
        </message>
        <message>
            <source>Android</source>
            <translation>Android</translation>
        </message>
        <message>
            <source>Unknown image</source>
            <translation>未知镜像</translation>
        </message>
        <message>
            <source>Checking for updates needs the product's cloud, and no cloud address is configured.</source>
            <translation>检查更新需要产品的云服务，但尚未配置云地址。</translation>
        </message>
    </context>
    <context>
        <name>PlrAdsWindow</name>
        <message>
            <source>Ad</source>
            <translation>广告</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>立即开玩</translation>
        </message>
    </context>
    <context>
        <name>PlrAdvancedSetting</name>
        <message>
            <source>Advanced</source>
            <translation>高级</translation>
        </message>
        <message>
            <source>The setting could not be changed in Android.</source>
            <translation>无法在 Android 中更改此设置。</translation>
        </message>
        <message>
            <source>Save the changes and restart to finish.</source>
            <translation>保存更改并重新启动以完成。</translation>
        </message>
        <message>
            <source>Failed to switch abi</source>
            <translation>切换 ABI 失败</translation>
        </message>
        <message>
            <source>Android debug bridge</source>
            <translation>Android 调试桥</translation>
        </message>
        <message>
            <source>Android Debug Bridge (ADB)</source>
            <translation>Android 调试桥 (ADB)</translation>
        </message>
        <message>
            <source>Lets development tools connect to Android.</source>
            <translation>允许开发工具连接到 Android。</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>内存</translation>
        </message>
        <message>
            <source>Share identical memory pages</source>
            <translation>共享相同的内存页</translation>
        </message>
        <message>
            <source>Reclaim memory that Android does not use</source>
            <translation>回收 Android 未使用的内存</translation>
        </message>
        <message>
            <source>Swap memory to disk</source>
            <translation>将内存交换到磁盘</translation>
        </message>
        <message>
            <source>Supported app architectures</source>
            <translation>支持的应用架构</translation>
        </message>
        <message>
            <source>Not reported for this instance</source>
            <translation>此实例未报告</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>更改已保存</translation>
        </message>
        <message>
            <source>Input debugging</source>
            <translation>输入调试</translation>
        </message>
        <message>
            <source>Show taps</source>
            <translation>显示点按操作反馈</translation>
        </message>
        <message>
            <source>Android marks every touch on its screen.</source>
            <translation>Android 会标出屏幕上的每次触摸。</translation>
        </message>
        <message>
            <source>Pointer location</source>
            <translation>指针位置</translation>
        </message>
        <message>
            <source>Android shows the position and path of every touch.</source>
            <translation>Android 会显示每次触摸的位置和轨迹。</translation>
        </message>
    </context>
    <context>
        <name>PlrAppImagePreferenceWindow</name>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Automatically download using %1</source>
            <translation>使用 %1 自动下载</translation>
        </message>
        <message>
            <source>Download %1 for a better experience</source>
            <translation>下载 %1 以获得更好的体验</translation>
        </message>
        <message>
            <source>Manually download from our official page</source>
            <translation>从我们的官方页面手动下载</translation>
        </message>
    </context>
    <context>
        <name>PlrAudioSetting</name>
        <message>
            <source>Devices</source>
            <translation>设备</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>音频</translation>
        </message>
        <message>
            <source>Speaker</source>
            <translation>扬声器</translation>
        </message>
        <message>
            <source>Choosing a device is not available in this version yet.</source>
            <translation>此版本尚不支持选择设备。</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>麦克风</translation>
        </message>
        <message>
            <source>Play a sound on each tap</source>
            <translation>每次点按时播放声音</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>摄像头</translation>
        </message>
        <message>
            <source>This device is not supported</source>
            <translation>不支持此设备</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>系统默认</translation>
        </message>
    </context>
    <context>
        <name>PlrBackend</name>
        <message>
            <source>Performance warning</source>
            <translation>性能警告</translation>
        </message>
        <message>
            <source>%1 is currently limited to using 1 CPU core on your PC. Read the FAQ that explains how to resolve this.</source>
            <translation>%1 目前在您的电脑上只能使用 1 个 CPU 核心。请阅读常见问题，了解如何解决此问题。</translation>
        </message>
        <message>
            <source>Read FAQ</source>
            <translation>阅读常见问题</translation>
        </message>
        <message>
            <source>The instance manager could not be started</source>
            <translation>无法启动实例管理器</translation>
        </message>
        <message>
            <source>Discord is not running on this computer: the game you play cannot be shown there</source>
            <translation>此电脑上未运行 Discord：无法在那里显示您正在玩的游戏</translation>
        </message>
        <message>
            <source>The backup tool could not be started</source>
            <translation>无法启动备份工具</translation>
        </message>
    </context>
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Starting Android…</source>
            <translation>正在启动 Android…</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowser</name>
        <message>
            <source>The browser cannot open</source>
            <translation>无法打开浏览器</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowserWindow</name>
        <message>
            <source>New tab</source>
            <translation>新标签页</translation>
        </message>
        <message>
            <source>Close tab</source>
            <translation>关闭标签页</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>前进</translation>
        </message>
        <message>
            <source>Reload</source>
            <translation>重新加载</translation>
        </message>
        <message>
            <source>No tab is open</source>
            <translation>没有打开的标签页</translation>
        </message>
        <message>
            <source>Close the browser</source>
            <translation>关闭浏览器</translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>正在下载 %1…</translation>
        </message>
        <message>
            <source>%1 downloaded</source>
            <translation>已下载 %1</translation>
        </message>
        <message>
            <source>%1 was not downloaded: %2</source>
            <translation>未能下载 %1:%2</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>打开文件夹</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>PlrChat</name>
        <message>
            <source>The chat window cannot open</source>
            <translation>无法打开聊天窗口</translation>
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
            <translation>无网络连接</translation>
        </message>
        <message>
            <source>Please check your internet connection</source>
            <translation>请检查您的网络连接</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>重试</translation>
        </message>
    </context>
    <context>
        <name>PlrDataDiskCorruptionProgress</name>
        <message>
            <source>Repair successful</source>
            <translation>修复成功</translation>
        </message>
        <message>
            <source>You can now start Tarvix.</source>
            <translation>现在可以启动 Tarvix 了。</translation>
        </message>
        <message>
            <source>Something went wrong</source>
            <translation>出了点问题</translation>
        </message>
        <message>
            <source>Please contact %1 for further assistance.</source>
            <translation>如需进一步帮助，请联系 %1。</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>好的</translation>
        </message>
        <message>
            <source>Minor repair in progress</source>
            <translation>正在进行小修复</translation>
        </message>
        <message>
            <source>A few more moments, it will be done in no time at all.</source>
            <translation>请稍候，马上就好。</translation>
        </message>
    </context>
    <context>
        <name>PlrDeviceSetting</name>
        <message>
            <source>Phone</source>
            <translation>手机</translation>
        </message>
        <message>
            <source>Device profile</source>
            <translation>设备配置文件</translation>
        </message>
        <message>
            <source>Phone model</source>
            <translation>手机型号</translation>
        </message>
        <message>
            <source>The list of phone models could not be fetched.</source>
            <translation>无法获取手机型号列表。</translation>
        </message>
        <message>
            <source>The phone that Android and apps see.</source>
            <translation>Android 和应用看到的手机。</translation>
        </message>
        <message>
            <source>Mobile network</source>
            <translation>移动网络</translation>
        </message>
        <message>
            <source>Custom manufacturer</source>
            <translation>自定义制造商</translation>
        </message>
        <message>
            <source>Custom brand</source>
            <translation>自定义品牌</translation>
        </message>
        <message>
            <source>Custom model</source>
            <translation>自定义型号</translation>
        </message>
        <message>
            <source>Root access</source>
            <translation>Root 权限</translation>
        </message>
        <message>
            <source>Enable root access</source>
            <translation>启用 Root 权限</translation>
        </message>
        <message>
            <source>Lets apps run with administrator rights inside Android.</source>
            <translation>允许应用在 Android 中以管理员权限运行。</translation>
        </message>
        <message>
            <source>Root access is not offered in this edition.</source>
            <translation>此版本不提供 Root 权限。</translation>
        </message>
    </context>
    <context>
        <name>PlrDevicesViewModel</name>
        <message>
            <source>System default</source>
            <translation>系统默认</translation>
        </message>
    </context>
    <context>
        <name>PlrEcoModePopup</name>
        <message>
            <source>Eco mode</source>
            <translation>节能模式</translation>
        </message>
        <message>
            <source>Lowers the game's frame rate to save power and processor time.</source>
            <translation>降低游戏帧率，以节省电量和处理器时间。</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>帧率</translation>
        </message>
        <message>
            <source>%1 FPS</source>
            <translation>%1 FPS</translation>
        </message>
        <message>
            <source>Game sound</source>
            <translation>游戏声音</translation>
        </message>
    </context>
    <context>
        <name>PlrExitPromotionsWindow</name>
        <message>
            <source>Close %1</source>
            <translation>关闭 %1</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Would you like to try these popular games before you go?</source>
            <translation>离开之前，要试试这些热门游戏吗？</translation>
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
            <translation>始终以全屏启动此应用</translation>
        </message>
    </context>
    <context>
        <name>PlrGameControlsPopup</name>
        <message>
            <source>Game controls</source>
            <translation>游戏控制</translation>
        </message>
        <message>
            <source>Control scheme</source>
            <translation>控制方案</translation>
        </message>
        <message>
            <source>This app has no game controls.</source>
            <translation>此应用没有游戏控制。</translation>
        </message>
        <message>
            <source>Key mapping</source>
            <translation>按键映射</translation>
        </message>
        <message>
            <source>Show controls on screen</source>
            <translation>在屏幕上显示控制</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>不透明度</translation>
        </message>
        <message>
            <source>Show gamepad controls</source>
            <translation>显示手柄控制</translation>
        </message>
        <message>
            <source>Mouse sensitivity</source>
            <translation>鼠标灵敏度</translation>
        </message>
    </context>
    <context>
        <name>PlrGameSetting</name>
        <message>
            <source>Game settings</source>
            <translation>游戏设置</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>全屏</translation>
        </message>
        <message>
            <source>Launch every app in full screen</source>
            <translation>以全屏启动所有应用</translation>
        </message>
        <message>
            <source>Launch in full screen, app by app</source>
            <translation>按应用设置全屏启动</translation>
        </message>
        <message>
            <source>A switch for each installed game.</source>
            <translation>每个已安装游戏各有一个开关。</translation>
        </message>
        <message>
            <source>The list of installed games is not available in this version yet.</source>
            <translation>此版本尚不提供已安装游戏列表。</translation>
        </message>
        <message>
            <source>Esc key</source>
            <translation>Esc 键</translation>
        </message>
        <message>
            <source>Esc leaves full screen</source>
            <translation>按 Esc 退出全屏</translation>
        </message>
        <message>
            <source>Esc frees the locked mouse cursor</source>
            <translation>按 Esc 释放锁定的鼠标指针</translation>
        </message>
    </context>
    <context>
        <name>PlrGamepadSetting</name>
        <message>
            <source>Gamepad</source>
            <translation>手柄</translation>
        </message>
        <message>
            <source>Detect gamepads</source>
            <translation>检测手柄</translation>
        </message>
        <message>
            <source>Gamepads drive games through their key maps.</source>
            <translation>手柄通过游戏的按键映射来操作游戏。</translation>
        </message>
        <message>
            <source>Tell me when a gamepad is connected</source>
            <translation>连接手柄时通知我</translation>
        </message>
        <message>
            <source>Vibration</source>
            <translation>振动</translation>
        </message>
        <message>
            <source>Passes the game's vibration on to the gamepad.</source>
            <translation>将游戏的振动传给手柄。</translation>
        </message>
        <message>
            <source>Native gamepad support</source>
            <translation>原生手柄支持</translation>
        </message>
        <message>
            <source>Hands the gamepad to games that support one themselves.</source>
            <translation>将手柄交给自身支持手柄的游戏。</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>关</translation>
        </message>
        <message>
            <source>On</source>
            <translation>开</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>自动</translation>
        </message>
    </context>
    <context>
        <name>PlrLaunchAppWindow</name>
        <message>
            <source>Fle popup</source>
            <translation>Fle 弹出窗口</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Install from Google Play</source>
            <translation>从 Google Play 安装</translation>
        </message>
        <message>
            <source>You will be redirected to Google Play, sign in with your desired Google account to download</source>
            <translation>您将被转到 Google Play，请使用您想用的 Google 账号登录以下载</translation>
        </message>
    </context>
    <context>
        <name>PlrLsgBackend</name>
        <message>
            <source>Something went wrong</source>
            <translation>出了点问题</translation>
        </message>
        <message>
            <source>There was a problem connecting to the network. Please try again later.</source>
            <translation>连接网络时出现问题，请稍后重试。</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>好的</translation>
        </message>
    </context>
    <context>
        <name>PlrMediaGalleryWindow</name>
        <message>
            <source>Media manager</source>
            <translation>媒体管理器</translation>
        </message>
        <message>
            <source>Uploading Moment to your Lumio account</source>
            <translation>正在将精彩时刻上传到你的 Lumio 帐户</translation>
        </message>
        <message>
            <source>Uploading Recording to your Lumio account</source>
            <translation>正在将录制视频上传到你的 Lumio 帐户</translation>
        </message>
        <message>
            <source>Video name cannot be empty</source>
            <translation>视频名称不能为空</translation>
        </message>
        <message>
            <source>Video name cannot contain following characters</source>
            <translation>视频名称不能包含以下字符：</translation>
        </message>
        <message>
            <source>Video name cannot be a reserved file name</source>
            <translation>视频名称不能是系统保留的文件名</translation>
        </message>
        <message>
            <source>A video with same name already exists</source>
            <translation>已存在同名视频</translation>
        </message>
        <message>
            <source>Failed to rename Video file</source>
            <translation>无法重命名视频文件</translation>
        </message>
        <message>
            <source>%1 Moments Captured</source>
            <translation>已记录 %1 个精彩时刻</translation>
        </message>
        <message>
            <source>%1 Recordings</source>
            <translation>%1 个录制视频</translation>
        </message>
        <message>
            <source>Screenshots</source>
            <translation>截图</translation>
        </message>
        <message>
            <source>Open cloud folder</source>
            <translation>打开云端文件夹</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>精彩时刻</translation>
        </message>
        <message>
            <source>Recordings</source>
            <translation>录制视频</translation>
        </message>
        <message>
            <source>No moments yet</source>
            <translation>暂无精彩时刻</translation>
        </message>
        <message>
            <source>No recordings yet</source>
            <translation>暂无录制视频</translation>
        </message>
        <message>
            <source>Load more</source>
            <translation>加载更多</translation>
        </message>
        <message>
            <source>Screenshots are kept in the Android gallery and in a folder on this computer.</source>
            <translation>截图保存在 Android 图库和这台电脑上的一个文件夹中。</translation>
        </message>
        <message>
            <source>Open in Android</source>
            <translation>在 Android 中打开</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>打开文件夹</translation>
        </message>
        <message>
            <source>Retry upload</source>
            <translation>重新上传</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>播放</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>重命名</translation>
        </message>
        <message>
            <source>Open on cloud</source>
            <translation>在云端打开</translation>
        </message>
        <message>
            <source>Upload to cloud</source>
            <translation>上传到云端</translation>
        </message>
        <message>
            <source>Open local file</source>
            <translation>打开本地文件</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
    </context>
    <context>
        <name>PlrPreferencesSetting</name>
        <message>
            <source>Preferences</source>
            <translation>偏好设置</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>语言</translation>
        </message>
        <message>
            <source>Language of the player and of Android.</source>
            <translation>播放器和 Android 的语言。</translation>
        </message>
        <message>
            <source>System language</source>
            <translation>系统语言</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>通知</translation>
        </message>
        <message>
            <source>Show Android notifications on the desktop</source>
            <translation>在桌面上显示 Android 通知</translation>
        </message>
        <message>
            <source>Hide notifications after a few seconds</source>
            <translation>几秒后隐藏通知</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>窗口</translation>
        </message>
        <message>
            <source>Keep the player above other windows</source>
            <translation>让播放器保持在其他窗口之上</translation>
        </message>
        <message>
            <source>Show the side bar</source>
            <translation>显示侧边栏</translation>
        </message>
        <message>
            <source>Create desktop shortcuts for installed games</source>
            <translation>为已安装的游戏创建桌面快捷方式</translation>
        </message>
        <message>
            <source>Sharing</source>
            <translation>分享</translation>
        </message>
        <message>
            <source>Show the game I play on Discord</source>
            <translation>在 Discord 上显示我正在玩的游戏</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>允许广告</translation>
        </message>
        <message>
            <source>Ads keep %1 free.</source>
            <translation>广告让 %1 保持免费。</translation>
        </message>
        <message>
            <source>Media folder</source>
            <translation>媒体文件夹</translation>
        </message>
        <message>
            <source>Pictures/%1</source>
            <translation>图片/%1</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>更改</translation>
        </message>
        <message>
            <source>Choose the media folder</source>
            <translation>选择媒体文件夹</translation>
        </message>
        <message>
            <source>Push notifications</source>
            <translation>推送通知</translation>
        </message>
        <message>
            <source>Which news and offers %1 may send you.</source>
            <translation>%1 可以向您发送哪些新闻和优惠。</translation>
        </message>
        <message>
            <source>Manage</source>
            <translation>管理</translation>
        </message>
        <message>
            <source>The %1 services program is not installed.</source>
            <translation>未安装 %1 服务程序。</translation>
        </message>
        <message>
            <source>Offer Google sign-in when a game starts</source>
            <translation>游戏启动时提供 Google 登录</translation>
        </message>
        <message>
            <source>Let Android open my Documents and Pictures folders</source>
            <translation>允许 Android 打开我的“文档”和“图片”文件夹</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>重新启动后生效。</translation>
        </message>
        <message>
            <source>Where screenshots are saved.</source>
            <translation>截图的保存位置。</translation>
        </message>
    </context>
    <context>
        <name>PlrScreenTranslateWindow</name>
        <message>
            <source>Screen translation</source>
            <translation>屏幕翻译</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>无法翻译屏幕</translation>
        </message>
        <message>
            <source>Check your internet connection and try again.</source>
            <translation>请检查网络连接后重试。</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>重试</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Translating the screen…</source>
            <translation>正在翻译屏幕…</translation>
        </message>
        <message>
            <source>No translation yet</source>
            <translation>尚无翻译</translation>
        </message>
        <message>
            <source>Translated by the cloud: texts may differ from the game's own.</source>
            <translation>由云端翻译:文字可能与游戏原文不同。</translation>
        </message>
        <message>
            <source>Translate again</source>
            <translation>重新翻译</translation>
        </message>
    </context>
    <context>
        <name>PlrSettingsWindow</name>
        <message>
            <source>Performance</source>
            <translation>性能</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>显示</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>图形</translation>
        </message>
        <message>
            <source>Game settings</source>
            <translation>游戏设置</translation>
        </message>
        <message>
            <source>Devices</source>
            <translation>设备</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>手柄</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>偏好设置</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>手机</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>快捷键</translation>
        </message>
        <message>
            <source>User data</source>
            <translation>用户数据</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>高级</translation>
        </message>
        <message>
            <source>About</source>
            <translation>关于</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcutsSetting</name>
        <message>
            <source>Shortcuts</source>
            <translation>快捷键</translation>
        </message>
        <message>
            <source>Hide or show the player</source>
            <translation>隐藏或显示播放器</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>打开设置</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>全屏</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>主屏幕</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>最近使用的应用</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>旋转</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>摇一摇</translation>
        </message>
        <message>
            <source>Volume up</source>
            <translation>调高音量</translation>
        </message>
        <message>
            <source>Volume down</source>
            <translation>调低音量</translation>
        </message>
        <message>
            <source>Mute or unmute</source>
            <translation>静音或取消静音</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>截图</translation>
        </message>
        <message>
            <source>Record the screen</source>
            <translation>录制屏幕</translation>
        </message>
        <message>
            <source>Record a moment</source>
            <translation>记录精彩瞬间</translation>
        </message>
        <message>
            <source>Open the media folder</source>
            <translation>打开媒体文件夹</translation>
        </message>
        <message>
            <source>Install an APK</source>
            <translation>安装 APK</translation>
        </message>
        <message>
            <source>Open the controls editor</source>
            <translation>打开操作编辑器</translation>
        </message>
        <message>
            <source>Game controls on or off</source>
            <translation>开启或关闭游戏操作</translation>
        </message>
        <message>
            <source>Show or hide on-screen controls</source>
            <translation>显示或隐藏屏幕操作按键</translation>
        </message>
        <message>
            <source>Lock or free the mouse cursor</source>
            <translation>锁定或释放鼠标指针</translation>
        </message>
        <message>
            <source>Open the macro recorder</source>
            <translation>打开宏录制器</translation>
        </message>
        <message>
            <source>Pause or play macros</source>
            <translation>暂停或播放宏</translation>
        </message>
        <message>
            <source>Open sync operations</source>
            <translation>打开同步操作</translation>
        </message>
        <message>
            <source>Start or stop sync operations</source>
            <translation>开始或停止同步操作</translation>
        </message>
        <message>
            <source>Open the instance manager</source>
            <translation>打开多开管理器</translation>
        </message>
        <message>
            <source>Set the location</source>
            <translation>设置位置</translation>
        </message>
        <message>
            <source>Translate the screen</source>
            <translation>翻译屏幕</translation>
        </message>
        <message>
            <source>Eco mode on or off</source>
            <translation>开启或关闭节能模式</translation>
        </message>
        <message>
            <source>Airplane mode on or off</source>
            <translation>开启或关闭飞行模式</translation>
        </message>
        <message>
            <source>Free memory</source>
            <translation>释放内存</translation>
        </message>
        <message>
            <source>Middle button</source>
            <translation>鼠标中键</translation>
        </message>
        <message>
            <source>Mouse button1</source>
            <translation>鼠标按键 1</translation>
        </message>
        <message>
            <source>Mouse button2</source>
            <translation>鼠标按键 2</translation>
        </message>
        <message>
            <source>This shortcut is already being used for another action</source>
            <translation>此快捷键已用于其他操作</translation>
        </message>
        <message>
            <source>Press keys</source>
            <translation>请按键</translation>
        </message>
        <message>
            <source>Default shortcuts</source>
            <translation>默认快捷键</translation>
        </message>
        <message>
            <source>Restore defaults</source>
            <translation>恢复默认</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>View it from here.</source>
            <translation>从这里查看。</translation>
        </message>
        <message>
            <source>Game controls on</source>
            <translation>游戏操作已开启</translation>
        </message>
        <message>
            <source>Game controls off</source>
            <translation>游戏操作已关闭</translation>
        </message>
        <message>
            <source>Choose an APK file</source>
            <translation>选择 APK 文件</translation>
        </message>
        <message>
            <source>Android apps (*.apk *.xapk)</source>
            <translation>Android 应用 (*.apk *.xapk)</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>音量</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>全屏</translation>
        </message>
        <message>
            <source>Unlock mouse cursor</source>
            <translation>解锁鼠标指针</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>锁定鼠标指针</translation>
        </message>
        <message>
            <source>Controls editor</source>
            <translation>操作编辑器</translation>
        </message>
        <message>
            <source>Install APK</source>
            <translation>安装 APK</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>截图</translation>
        </message>
        <message>
            <source>Media manager</source>
            <translation>媒体管理器</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>旋转</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>摇一摇</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>飞行模式：开</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>飞行模式：关</translation>
        </message>
        <message>
            <source>Eco mode: on</source>
            <translation>节能模式：开</translation>
        </message>
        <message>
            <source>Eco mode: off</source>
            <translation>节能模式：关</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>释放内存</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Play in full screen from here.</source>
            <translation>从这里全屏游玩。</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>游戏控制</translation>
        </message>
        <message>
            <source>GameRoom: live</source>
            <translation>GameRoom：直播中</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>开始直播</translation>
        </message>
        <message>
            <source>Macro recorder</source>
            <translation>宏录制器</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>同步操作</translation>
        </message>
        <message>
            <source>Assistant chat</source>
            <translation>助手聊天</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>游戏方向</translation>
        </message>
        <message>
            <source>Where should screenshots go?</source>
            <translation>截图保存到哪里?</translation>
        </message>
        <message>
            <source>Screenshots are saved in %1. Keep this folder or choose another one.</source>
            <translation>截图保存在 %1。保留此文件夹或选择其他文件夹。</translation>
        </message>
        <message>
            <source>Use current</source>
            <translation>使用当前文件夹</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>选择文件夹</translation>
        </message>
        <message>
            <source>Screenshots cannot be saved in this folder. Choose another one.</source>
            <translation>无法将截图保存到此文件夹。请选择其他文件夹。</translation>
        </message>
        <message>
            <source>Choose the screenshots folder</source>
            <translation>选择截图文件夹</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamNameWindow</name>
        <message>
            <source>Create Gameroom</source>
            <translation>创建 GameRoom</translation>
        </message>
        <message>
            <source>Create your GameRoom</source>
            <translation>创建你的 GameRoom</translation>
        </message>
        <message>
            <source>Viewers see this name in the chat.</source>
            <translation>观众会在聊天中看到这个名字。</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>你的名字</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamOnboardingWindow</name>
        <message>
            <source>Go live</source>
            <translation>开始直播</translation>
        </message>
        <message>
            <source>Stream your game live</source>
            <translation>直播你的游戏</translation>
        </message>
        <message>
            <source>Open a GameRoom for the game you are playing. Viewers join through a link, watch your game, chat with you and can even press keys in your game.</source>
            <translation>为你正在玩的游戏开启 GameRoom。观众通过链接加入，观看你的游戏、与你聊天，甚至可以在你的游戏中按键。</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>继续</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamSupportedGamesWindow</name>
        <message>
            <source>Go live</source>
            <translation>开始直播</translation>
        </message>
        <message>
            <source>This game cannot be streamed yet</source>
            <translation>此游戏暂不支持直播</translation>
        </message>
        <message>
            <source>Live streaming is available for selected games only. Start one of them to open a GameRoom.</source>
            <translation>直播仅适用于部分游戏。启动其中一款游戏即可开启 GameRoom。</translation>
        </message>
        <message>
            <source>See supported games</source>
            <translation>查看支持的游戏</translation>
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
            <translation>将此链接分享给你的观众：</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>复制</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>继续</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamWindow</name>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Close Tarvix?</source>
            <translation>要关闭 Tarvix 吗？</translation>
        </message>
        <message>
            <source>The running apps stop and unsaved progress in them may be lost.</source>
            <translation>正在运行的应用将停止，其中未保存的进度可能会丢失。</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>帮助</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>最小化</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>还原</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>最大化</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <translation>置顶</translation>
        </message>
        <message>
            <source>Mini player</source>
            <translation>迷你播放器</translation>
        </message>
        <message>
            <source>Collecting a problem report…</source>
            <translation>正在收集问题报告…</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>报告问题</translation>
        </message>
        <message>
            <source>Recording paused</source>
            <translation>录制已暂停</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>正在录制</translation>
        </message>
        <message>
            <source>Loop %1</source>
            <translation>第 %1 轮</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>继续</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>暂停</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Synced with another instance</source>
            <translation>已与另一个实例同步</translation>
        </message>
        <message>
            <source>Sync paused</source>
            <translation>同步已暂停</translation>
        </message>
        <message>
            <source>Syncing</source>
            <translation>正在同步</translation>
        </message>
        <message>
            <source>Resume sync</source>
            <translation>恢复同步</translation>
        </message>
        <message>
            <source>Pause sync</source>
            <translation>暂停同步</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>停止同步</translation>
        </message>
        <message>
            <source>How was %1?</source>
            <translation>%1 体验如何?</translation>
        </message>
        <message>
            <source>A minute of your time helps us make it play better.</source>
            <translation>花一分钟告诉我们,帮助我们改进体验。</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>分享反馈</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>暂不</translation>
        </message>
        <message>
            <source>Performance warning</source>
            <translation>性能警告</translation>
        </message>
        <message>
            <source>Play and win</source>
            <translation>边玩边赢</translation>
        </message>
    </context>
    <context>
        <name>PlrUserDataSetting</name>
        <message>
            <source>User data</source>
            <translation>用户数据</translation>
        </message>
        <message>
            <source>Disk space</source>
            <translation>磁盘空间</translation>
        </message>
        <message>
            <source>Free up disk space</source>
            <translation>释放磁盘空间</translation>
        </message>
        <message>
            <source>Compacts the instance's disk; the instance restarts.</source>
            <translation>压缩实例的磁盘；实例将重新启动。</translation>
        </message>
        <message>
            <source>Disk compaction is not available in this version yet.</source>
            <translation>此版本尚不支持磁盘压缩。</translation>
        </message>
        <message>
            <source>Free up space</source>
            <translation>释放空间</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>备份</translation>
        </message>
        <message>
            <source>Back up and restore</source>
            <translation>备份和恢复</translation>
        </message>
        <message>
            <source>Saves the instance's apps and data to a file, or brings them back.</source>
            <translation>将实例的应用和数据保存到文件，或从文件恢复。</translation>
        </message>
        <message>
            <source>Backup and restore are not available in this version yet.</source>
            <translation>此版本尚不支持备份和恢复。</translation>
        </message>
        <message>
            <source>Back up</source>
            <translation>备份</translation>
        </message>
        <message>
            <source>Not enough disk space</source>
            <translation>磁盘空间不足</translation>
        </message>
        <message>
            <source>The disk format check needs %1 GB free on %2. Free up some space and try again.</source>
            <translation>磁盘格式检查需要 %2 上有 %1 GB 可用空间。请释放一些空间后重试。</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>好的</translation>
        </message>
        <message>
            <source>Disk format check</source>
            <translation>磁盘格式检查</translation>
        </message>
        <message>
            <source>Your instances' disks move to the current format, which needs about %1 GB on %2. The instances close while it runs.</source>
            <translation>实例的磁盘将转换为当前格式,需要 %2 上约 %1 GB 空间。转换期间实例将关闭。</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>开始</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>稍后</translation>
        </message>
        <message>
            <source>Moves the instances' disks to the current format: needs %1 GB free on %2.</source>
            <translation>将实例的磁盘转换为当前格式:需要 %2 上有 %1 GB 可用空间。</translation>
        </message>
        <message>
            <source>Check format</source>
            <translation>检查格式</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>还原</translation>
        </message>
    </context>
    <context>
        <name>PlrVolumePopup</name>
        <message>
            <source>Unmute</source>
            <translation>取消静音</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>静音</translation>
        </message>
        <message>
            <source>Mute all instances</source>
            <translation>将所有实例静音</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>New folder</source>
            <translation>新建文件夹</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Oops! Looks like %1 ran into a hiccup and couldn't launch. Please visit our support article for troubleshooting tips. If the issue persists, our support team is here to help.</source>
            <translation>糟糕！%1 似乎遇到了问题，无法启动。请查看我们的支持文章获取故障排除提示。如果问题仍然存在，我们的支持团队随时为您提供帮助。</translation>
        </message>
        <message>
            <source>View Article</source>
            <translation>查看文章</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>启动失败</translation>
        </message>
        <message>
            <source>To use %1, please disable Hyper-V first.</source>
            <translation>要使用 %1，请先禁用 Hyper-V。</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>查看常见问题</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>退出</translation>
        </message>
        <message>
            <source>Error: Virtualization Disabled</source>
            <translation>错误：虚拟化已禁用</translation>
        </message>
        <message>
            <source>Hardware-assisted virtualisation is disabled on your system. It is required by %1 to run properly and hence, we recommend enabling it. If you cannot enable virtualisation try downloading %1 32-bit.</source>
            <translation>您的系统已禁用硬件辅助虚拟化。%1 需要它才能正常运行，因此建议您启用它。如果无法启用虚拟化，请尝试下载 %1 32 位版本。</translation>
        </message>
        <message>
            <source>Enable Hardware Virtualization</source>
            <translation>启用硬件虚拟化</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>推荐</translation>
        </message>
        <message>
            <source>Download %1 - 32 Bit</source>
            <translation>下载 %1 - 32 位</translation>
        </message>
        <message>
            <source>Might have performance issues</source>
            <translation>可能存在性能问题</translation>
        </message>
        <message>
            <source>Incompatible system settings</source>
            <translation>系统设置不兼容</translation>
        </message>
        <message>
            <source>Please enable virtualization to start using %1 Loft Player.</source>
            <translation>请启用虚拟化以开始使用 %1 Loft Player。</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>了解详情</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>Windows 设置不兼容</translation>
        </message>
        <message>
            <source>To launch %1, you may either change your Windows settings or install a new version of %1. We have an FAQ that explains your options in detail.</source>
            <translation>要启动 %1，您可以更改 Windows 设置，或安装新版本的 %1。我们的常见问题详细说明了各种选择。</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>查看常见问题</translation>
        </message>
        <message>
            <source>Cannot start %1</source>
            <translation>无法启动 %1</translation>
        </message>
        <message>
            <source>Please free up disk space to continue using %1.</source>
            <translation>请释放磁盘空间以继续使用 %1。</translation>
        </message>
        <message>
            <source>View article</source>
            <translation>查看文章</translation>
        </message>
        <message>
            <source>Exit %1</source>
            <translation>退出 %1</translation>
        </message>
        <message>
            <source>Needs minor repair before it is ready to launch.</source>
            <translation>启动前需要进行小修复。</translation>
        </message>
        <message>
            <source>Repair now</source>
            <translation>立即修复</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>意外关闭。请发送问题报告。</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>报告问题</translation>
        </message>
        <message>
            <source>Low disk space</source>
            <translation>磁盘空间不足</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to continue using %1.</source>
            <translation>您的电脑磁盘空间已用完。请释放一些空间以继续使用 %1。</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>好的</translation>
        </message>
        <message>
            <source>Low memory</source>
            <translation>内存不足</translation>
        </message>
        <message>
            <source> Your PC is low on RAM. Please close a few applications to continue using %1.</source>
            <translation> 您的电脑内存不足。请关闭一些应用程序以继续使用 %1。</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>了解更多</translation>
        </message>
        <message>
            <source>Changes could not be made</source>
            <translation>无法完成更改</translation>
        </message>
        <message>
            <source>%1 could not finish the changes it needs to launch. Please free up some disk space, close the other instances and try again.</source>
            <translation>%1 无法完成启动所需的更改。请释放一些磁盘空间，关闭其他实例，然后重试。</translation>
        </message>
        <message>
            <source>%1 is making some changes</source>
            <translation>%1 正在进行一些更改</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>启动前需要进行更改</translation>
        </message>
        <message>
            <source>%1 needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>由于您的部分 Windows 文件最近已更新，%1 需要进行一些更改才能启动。修复可能需要几分钟。</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>继续</translation>
        </message>
        <message>
            <source>Your PC is running out of disk space. Please free up some space to continue using %1.</source>
            <translation>您的电脑磁盘空间即将用完。请释放一些空间以继续使用 %1。</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up disk space to continue using %1.</source>
            <translation>您的电脑磁盘空间已用完。请释放磁盘空间以继续使用 %1。</translation>
        </message>
        <message>
            <source>Choose File(s)</source>
            <translation>选择文件</translation>
        </message>
        <message>
            <source>Choose File</source>
            <translation>选择文件</translation>
        </message>
        <message>
            <source>Choose a Folder</source>
            <translation>选择文件夹</translation>
        </message>
        <message>
            <source>Your screenshot is saved.</source>
            <translation>截图已保存。</translation>
        </message>
        <message>
            <source>Cannot install APK</source>
            <translation>无法安装 APK</translation>
        </message>
        <message>
            <source>This APK is not compatible with the %1 version you are using currently. The article below provides a solution for this.</source>
            <translation>此 APK 与您当前使用的 %1 版本不兼容。以下文章提供了解决方法。</translation>
        </message>
        <message>
            <source>Failed to read configuration file.</source>
            <translation>无法读取配置文件。</translation>
        </message>
        <message>
            <source>%1 could not be started</source>
            <translation>无法启动 %1</translation>
        </message>
        <message>
            <source>Please wait for the disk clean up process to complete before launching %1.</source>
            <translation>请等待磁盘清理完成后再启动 %1。</translation>
        </message>
        <message>
            <source>%1 cannot start</source>
            <translation>%1 无法启动</translation>
        </message>
        <message>
            <source>Please wait for the Disk format check to complete before launching %1.</source>
            <translation>请等待磁盘格式检查完成后再启动 %1。</translation>
        </message>
        <message>
            <source>Cannot launch %1</source>
            <translation>无法启动 %1</translation>
        </message>
        <message>
            <source>Please wait for the backup and restore process to complete before launching %1.</source>
            <translation>请等待备份和恢复完成后再启动 %1。</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>发生意外错误（错误代码：%1）。</translation>
        </message>
        <message>
            <source>Error starting %1</source>
            <translation>启动 %1 时出错</translation>
        </message>
        <message>
            <source>Some Windows configurations are interfering with %1. To resolve this, take a look at our detailed guide.</source>
            <translation>某些 Windows 配置干扰了 %1。要解决此问题，请查看我们的详细指南。</translation>
        </message>
        <message>
            <source>Read article</source>
            <translation>阅读文章</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>无法初始化图形。</translation>
        </message>
        <message>
            <source>Unable to launch %1</source>
            <translation>无法启动 %1</translation>
        </message>
        <message>
            <source>%1 cannot start because of graphics-related issues. Click on "View article" for possible solutions.</source>
            <translation>由于图形相关问题，%1 无法启动。点击“查看文章”了解可能的解决方法。</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to install the APK.</source>
            <translation>您的电脑磁盘空间已用完。请释放一些空间以安装 APK。</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>打开</translation>
        </message>
        <message>
            <source>Restart required</source>
            <translation>需要重新启动</translation>
        </message>
        <message>
            <source>We recommend restarting %1 because you have been in Airplane mode for an extended period of time.</source>
            <translation>由于飞行模式已开启较长时间，建议重新启动 %1。</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>重新启动</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>不再显示</translation>
        </message>
        <message>
            <source>The screenshot was not taken: Android did not answer.</source>
            <translation>未能截图：Android 没有响应。</translation>
        </message>
        <message>
            <source>Android did not finish installing %1.</source>
            <translation>Android 未完成 %1 的安装。</translation>
        </message>
        <message>
            <source>Android did not finish importing the files.</source>
            <translation>Android 未完成文件导入。</translation>
        </message>
        <message>
            <source>Moment is being processed, cannot save a new Moment</source>
            <translation>正在处理精彩时刻，无法保存新的精彩时刻</translation>
        </message>
        <message>
            <source>Processing Moment</source>
            <translation>正在处理精彩时刻</translation>
        </message>
        <message>
            <source>Your video is saved.</source>
            <translation>您的视频已保存。</translation>
        </message>
        <message>
            <source>Additional files required</source>
            <translation>需要其他文件</translation>
        </message>
        <message>
            <source>This game requires different android version. Please choose the option to download.</source>
            <translation>此游戏需要其他 Android 版本。请选择下载方式。</translation>
        </message>
        <message>
            <source>Log into your Tarvix account</source>
            <translation>登录你的 Tarvix 帐户</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>登录</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>退出登录</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>帐户</translation>
        </message>
        <message>
            <source>Check your browser</source>
            <translation>请查看浏览器</translation>
        </message>
        <message>
            <source>Finish logging in from your web browser</source>
            <translation>请在网页浏览器中完成登录</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>重试</translation>
        </message>
        <message>
            <source>Not seeing the browser tab? Try again</source>
            <translation>没有看到浏览器标签页？请重试</translation>
        </message>
        <message>
            <source>Turn Moments Mode on</source>
            <translation>开启精彩时刻模式</translation>
        </message>
        <message>
            <source>Sign in successful</source>
            <translation>登录成功</translation>
        </message>
        <message>
            <source>You are now ready to use moments mode and record your epic gameplay</source>
            <translation>现在可以使用精彩时刻模式录制你的精彩游戏画面了</translation>
        </message>
        <message>
            <source>You have been successfully logged in.</source>
            <translation>你已成功登录。</translation>
        </message>
        <message>
            <source>Lumio user</source>
            <translation>Lumio 用户</translation>
        </message>
        <message>
            <source>Signed in with Lumio</source>
            <translation>已使用 Lumio 登录</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>退出登录</translation>
        </message>
        <message>
            <source>Confirm sign out</source>
            <translation>确认退出登录</translation>
        </message>
        <message>
            <source>You will not be able to access your saved moments from the cloud. Are you sure you want to sign out?</source>
            <translation>你将无法访问保存在云端的精彩时刻。确定要退出登录吗？</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>立即开玩</translation>
        </message>
        <message>
            <source>Your moment is saved.</source>
            <translation>你的精彩时刻已保存。</translation>
        </message>
        <message>
            <source>Video upload failed: The uploaded video exceeds the %1-minute maximum duration limit.</source>
            <translation>视频上传失败：视频超过了 %1 分钟的最长时长限制。</translation>
        </message>
        <message>
            <source>Uploading %1 to your Lumio account</source>
            <translation>正在将%1上传到你的 Lumio 帐户</translation>
        </message>
        <message>
            <source>Moment</source>
            <translation>精彩时刻</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>录制视频</translation>
        </message>
        <message>
            <source>An error occurred while uploading your file, Please try again</source>
            <translation>上传文件时出错，请重试</translation>
        </message>
        <message>
            <source>Moments upload failed</source>
            <translation>精彩时刻上传失败</translation>
        </message>
        <message>
            <source>%1 uploaded to your Lumio account</source>
            <translation>%1 已上传到你的 Lumio 帐户</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>精彩时刻</translation>
        </message>
        <message>
            <source>Cannot run multiple macros</source>
            <translation>无法运行多个宏</translation>
        </message>
        <message>
            <source>Only a single macro can be played at a time</source>
            <translation>一次只能播放一个宏</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>宏</translation>
        </message>
        <message>
            <source>Better luck next time</source>
            <translation>下次好运</translation>
        </message>
        <message>
            <source>You'll get many more opportunities to earn pebCoin on Tarvix!</source>
            <translation>在 Tarvix 上，您将有更多机会赚取 pebCoin！</translation>
        </message>
        <message>
            <source>Congratulations!</source>
            <translation>恭喜！</translation>
        </message>
        <message>
            <source>Your winnings have been credited to your account.</source>
            <translation>您的奖励已存入您的账户。</translation>
        </message>
        <message>
            <source>You won</source>
            <translation>您赢得了</translation>
        </message>
        <message>
            <source>Claim reward</source>
            <translation>领取奖励</translation>
        </message>
        <message>
            <source>Login successful</source>
            <translation>登录成功</translation>
        </message>
        <message>
            <source>Add a gift card</source>
            <translation>添加礼品卡</translation>
        </message>
        <message>
            <source>Enter gift card code</source>
            <translation>输入礼品卡代码</translation>
        </message>
        <message>
            <source>Amount will be added to your pebCoin balance</source>
            <translation>金额将添加到您的 pebCoin 余额</translation>
        </message>
        <message>
            <source>Add to account</source>
            <translation>添加到账户</translation>
        </message>
        <message>
            <source>Please wait</source>
            <translation>请稍候</translation>
        </message>
        <message>
            <source>Login to claim</source>
            <translation>登录领取</translation>
        </message>
        <message>
            <source>pebCoin</source>
            <translation>pebCoin</translation>
        </message>
        <message>
            <source>Earn</source>
            <translation>赚取</translation>
        </message>
        <message>
            <source>Introducing pebCoin</source>
            <translation>pebCoin 隆重登场</translation>
        </message>
        <message>
            <source>The gaming currency you’ve been waiting for.</source>
            <translation>您期待已久的游戏货币。</translation>
        </message>
        <message>
            <source>Read More</source>
            <translation>了解更多</translation>
        </message>
        <message>
            <source>5% cashback</source>
            <translation>5% 返现</translation>
        </message>
        <message>
            <source>Earn as you play</source>
            <translation>边玩边赚</translation>
        </message>
        <message>
            <source>Win upto %1</source>
            <translation>最高赢取 %1</translation>
        </message>
        <message>
            <source>10 pebCoin</source>
            <translation>10 pebCoin</translation>
        </message>
        <message>
            <source>on your first login.</source>
            <translation>（首次登录时）</translation>
        </message>
        <message>
            <source>Login/Sign-up</source>
            <translation>登录/注册</translation>
        </message>
        <message>
            <source>My Account</source>
            <translation>我的账户</translation>
        </message>
        <message>
            <source>Add Gift Card</source>
            <translation>添加礼品卡</translation>
        </message>
        <message>
            <source>What is pebCoin?</source>
            <translation>什么是 pebCoin？</translation>
        </message>
        <message>
            <source>How to use</source>
            <translation>使用方法</translation>
        </message>
        <message>
            <source>No offers available</source>
            <translation>暂无优惠</translation>
        </message>
        <message>
            <source>Check back soon for more ways to earn pebCoin!</source>
            <translation>更多赚取 pebCoin 的方式即将推出，敬请关注！</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>屏幕录制</translation>
        </message>
        <message>
            <source>Your gift card amount has been added to your pebCoin balance.</source>
            <translation>您的礼品卡金额已添加到 pebCoin 余额。</translation>
        </message>
        <message>
            <source>Redeem another code</source>
            <translation>兑换其他代码</translation>
        </message>
        <message>
            <source>Video recording</source>
            <translation>视频录制</translation>
        </message>
        <message>
            <source>Stop screen recording</source>
            <translation>停止屏幕录制</translation>
        </message>
        <message>
            <source>Something went wrong. Please try again.</source>
            <translation>出了点问题。请重试。</translation>
        </message>
        <message>
            <source>This gift card code is invalid or expired.</source>
            <translation>此礼品卡代码无效或已过期。</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>错误！</translation>
        </message>
        <message>
            <source>This feature requires different settings. Please view the article to fix the issue.</source>
            <translation>此功能需要不同的设置。请查看文章以解决此问题。</translation>
        </message>
        <message>
            <source>The recording could not be started</source>
            <translation>无法开始录制</translation>
        </message>
        <message>
            <source>The moment could not be saved</source>
            <translation>无法保存精彩时刻</translation>
        </message>
        <message>
            <source>Your GameRoom has ended</source>
            <translation>你的 GameRoom 已结束</translation>
        </message>
        <message>
            <source>Open a game first: each game keeps its own orientation.</source>
            <translation>请先打开游戏：每个游戏都有自己的方向。</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>游戏方向</translation>
        </message>
        <message>
            <source>Choose how this game shows on the screen.</source>
            <translation>选择此游戏在屏幕上的显示方式。</translation>
        </message>
        <message>
            <source>Landscape</source>
            <translation>横屏</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>竖屏</translation>
        </message>
        <message>
            <source>The game closes and starts again in portrait.</source>
            <translation>游戏将关闭并以竖屏重新启动。</translation>
        </message>
        <message>
            <source>The game closes and starts again in landscape.</source>
            <translation>游戏将关闭并以横屏重新启动。</translation>
        </message>
        <message>
            <source>Restart the game?</source>
            <translation>要重新启动游戏吗？</translation>
        </message>
        <message>
            <source>Save and Restart</source>
            <translation>保存并重启</translation>
        </message>
    </context>
    <context>
        <name>UiCalendar</name>
        <message>
            <source>Previous month</source>
            <translation>上个月</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>下个月</translation>
        </message>
    </context>
    <context>
        <name>UiDialog</name>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>UiDisplaySetting</name>
        <message>
            <source>Display</source>
            <translation>显示</translation>
        </message>
        <message>
            <source> (portrait)</source>
            <translation> (竖屏)</translation>
        </message>
        <message>
            <source> (custom)</source>
            <translation> (自定义)</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>分辨率</translation>
        </message>
        <message>
            <source>Display resolution</source>
            <translation>显示分辨率</translation>
        </message>
        <message>
            <source>Size of the Android screen in pixels. Takes effect after a restart.</source>
            <translation>Android 屏幕的像素尺寸。重新启动后生效。</translation>
        </message>
        <message>
            <source>Add a custom resolution</source>
            <translation>添加自定义分辨率</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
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
            <translation>数值越高，Android 屏幕上的文字和图标越大。</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>播放器</translation>
        </message>
        <message>
            <source>Interface scale</source>
            <translation>界面缩放</translation>
        </message>
        <message>
            <source>Size of the player's own buttons and texts. Takes effect after a restart.</source>
            <translation>播放器自身按钮和文字的大小。重新启动后生效。</translation>
        </message>
        <message>
            <source>Width and height must be between %1 and %2 pixels.</source>
            <translation>宽度和高度必须介于 %1 到 %2 像素之间。</translation>
        </message>
        <message>
            <source>%1 × %2 is in the list already.</source>
            <translation>%1 × %2 已在列表中。</translation>
        </message>
        <message>
            <source>Saved for every instance; choose it above.</source>
            <translation>已为所有实例保存；请在上方选择。</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>宽度</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>高度</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Mouse cursor</source>
            <translation>鼠标指针</translation>
        </message>
        <message>
            <source>Use the player's own mouse cursor over games</source>
            <translation>在游戏上使用播放器自己的鼠标指针</translation>
        </message>
        <message>
            <source>Off: the system's cursor. Applied as soon as it is saved.</source>
            <translation>关闭：使用系统指针。保存后立即生效。</translation>
        </message>
    </context>
    <context>
        <name>UiGraphicsSetting</name>
        <message>
            <source>Graphics</source>
            <translation>图形</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>自动</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>软件</translation>
        </message>
        <message>
            <source>Graphics engine</source>
            <translation>图形引擎</translation>
        </message>
        <message>
            <source>Graphics engine mode</source>
            <translation>图形引擎模式</translation>
        </message>
        <message>
            <source>Performance suits most games; Compatibility helps where a game draws wrongly.</source>
            <translation>“性能”适合大多数游戏；游戏画面显示异常时，“兼容”模式会有帮助。</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>性能</translation>
        </message>
        <message>
            <source>Compatibility</source>
            <translation>兼容</translation>
        </message>
        <message>
            <source>Graphics renderer</source>
            <translation>图形渲染器</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>重新启动后生效。</translation>
        </message>
        <message>
            <source>ASTC textures</source>
            <translation>ASTC 纹理</translation>
        </message>
        <message>
            <source>How compressed textures of games are decoded.</source>
            <translation>游戏压缩纹理的解码方式。</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>关</translation>
        </message>
        <message>
            <source>Software decoding</source>
            <translation>软件解码</translation>
        </message>
        <message>
            <source>Hardware decoding</source>
            <translation>硬件解码</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>播放器</translation>
        </message>
        <message>
            <source>Interface renderer</source>
            <translation>界面渲染器</translation>
        </message>
        <message>
            <source>How the player draws its own window. Takes effect after a restart.</source>
            <translation>播放器绘制自身窗口的方式。重新启动后生效。</translation>
        </message>
        <message>
            <source>Prefer the dedicated GPU</source>
            <translation>优先使用独立显卡</translation>
        </message>
        <message>
            <source>Uses the discrete graphics card where the computer has two.</source>
            <translation>在电脑有两块显卡时使用独立显卡。</translation>
        </message>
        <message>
            <source>Graphics card</source>
            <translation>显卡</translation>
        </message>
        <message>
            <source>Not reported by the renderer</source>
            <translation>渲染器未报告</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingPopup</name>
        <message>
            <source>Loading</source>
            <translation>正在加载</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingScreen</name>
        <message>
            <source>Restarting</source>
            <translation>正在重新启动</translation>
        </message>
    </context>
    <context>
        <name>UiPerformanceSetting</name>
        <message>
            <source>Performance</source>
            <translation>性能</translation>
        </message>
        <message>
            <source>1 core</source>
            <translation>1 个核心</translation>
        </message>
        <message>
            <source>%1 cores</source>
            <translation>%1 个核心</translation>
        </message>
        <message>
            <source>%1 MB</source>
            <translation>%1 MB</translation>
        </message>
        <message>
            <source>Processor and memory</source>
            <translation>处理器和内存</translation>
        </message>
        <message>
            <source>CPU allocation</source>
            <translation>CPU 分配</translation>
        </message>
        <message>
            <source>Processor cores the instance may use. Takes effect after a restart.</source>
            <translation>实例可使用的处理器核心。重新启动后生效。</translation>
        </message>
        <message>
            <source>Memory allocation</source>
            <translation>内存分配</translation>
        </message>
        <message>
            <source>Memory given to the instance. Takes effect after a restart.</source>
            <translation>分配给实例的内存。重新启动后生效。</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>帧率</translation>
        </message>
        <message>
            <source>Frames per second the instance draws at most.</source>
            <translation>实例每秒最多绘制的帧数。</translation>
        </message>
        <message>
            <source>Enable high frame rates</source>
            <translation>启用高帧率</translation>
        </message>
        <message>
            <source>Lets games ask for more than 60 frames per second.</source>
            <translation>允许游戏请求每秒超过 60 帧。</translation>
        </message>
        <message>
            <source>Enable VSync</source>
            <translation>启用垂直同步</translation>
        </message>
        <message>
            <source>Prevents screen tearing; may add a little input delay.</source>
            <translation>防止画面撕裂；可能略微增加输入延迟。</translation>
        </message>
        <message>
            <source>Display FPS during gameplay</source>
            <translation>游戏时显示帧率</translation>
        </message>
        <message>
            <source>The frame-rate counter is not drawn on this platform yet.</source>
            <translation>此平台上尚不显示帧率计数器。</translation>
        </message>
    </context>
    <context>
        <name>UiSettingCombo</name>
        <message>
            <source>Default</source>
            <translation>默认</translation>
        </message>
    </context>
    <context>
        <name>UiSettingsWindow</name>
        <message>
            <source>Settings</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Changes saved. Restart %1 to apply them.</source>
            <translation>更改已保存。重新启动 %1 以应用更改。</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>更改已保存</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>放弃</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>保存更改</translation>
        </message>
    </context>
    <context>
        <name>UiSlider</name>
        <message>
            <source>Recommended: %1</source>
            <translation>推荐：%1</translation>
        </message>
    </context>
    <context>
        <name>UiToast</name>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press F11 to exit full screen</source>
            <translation>按 F11 退出全屏</translation>
        </message>
        <message>
            <source>Mouse cursor locked. Press Ctrl + Shift + F8 to unlock</source>
            <translation>鼠标指针已锁定。按 Ctrl + Shift + F8 解锁</translation>
        </message>
        <message>
            <source>Mouse cursor unlocked</source>
            <translation>鼠标指针已解锁</translation>
        </message>
        <message>
            <source>Gamepad detected. Its controls are ready to use</source>
            <translation>检测到手柄，其操作已可使用</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Folders cannot be imported. Drop the files instead</source>
            <translation>无法导入文件夹，请改为拖放文件</translation>
        </message>
        <message>
            <source>Multiple cameras detected</source>
            <translation>检测到多个摄像头</translation>
        </message>
        <message>
            <source>Choose the camera that apps use in Settings &gt; Device.</source>
            <translation>请在“设置 &gt; 设备”中选择应用使用的摄像头。</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>打开设置</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>稍后</translation>
        </message>
        <message>
            <source>%1 is not available in this version</source>
            <translation>此版本不提供%1</translation>
        </message>
        <message>
            <source>The macro recorder</source>
            <translation>宏录制器</translation>
        </message>
        <message>
            <source>The media manager</source>
            <translation>媒体管理器</translation>
        </message>
        <message>
            <source>Instance sync</source>
            <translation>多开同步</translation>
        </message>
        <message>
            <source>Screen translation</source>
            <translation>屏幕翻译</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>无法翻译屏幕</translation>
        </message>
        <message>
            <source>Your computer runs on battery. Plug in the charger for the best performance</source>
            <translation>您的电脑正在使用电池供电。请接上充电器以获得最佳性能</translation>
        </message>
        <message>
            <source>Memory trimmed: %1 MB freed</source>
            <translation>已清理内存：释放 %1 MB</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>飞行模式：开</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>飞行模式：关</translation>
        </message>
        <message>
            <source>Know more</source>
            <translation>了解更多</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>好的</translation>
        </message>
        <message>
            <source>Game controls updated</source>
            <translation>游戏操作已更新</translation>
        </message>
        <message>
            <source>The default game controls have been updated. If you have created your own controls, they won't be affected.</source>
            <translation>默认游戏操作已更新。如果您创建了自己的操作，它们不会受到影响。</translation>
        </message>
        <message>
            <source>No program was found to open %1</source>
            <translation>未找到可打开 %1 的程序</translation>
        </message>
        <message>
            <source>This page is on the product's cloud, and no cloud address is configured.</source>
            <translation>此页面位于产品的云服务上，但尚未配置云地址。</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>按 {%1} 使用鼠标环顾四周。</translation>
        </message>
        <message>
            <source>Game effects were updated</source>
            <translation>游戏特效已更新</translation>
        </message>
        <message>
            <source>Running on battery</source>
            <translation>正在使用电池供电</translation>
        </message>
        <message>
            <source>Do not show this again</source>
            <translation>不再显示</translation>
        </message>
        <message>
            <source>Stop the macro recording first</source>
            <translation>请先停止录制宏</translation>
        </message>
        <message>
            <source>No operation was performed</source>
            <translation>未执行任何操作</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Link copied</source>
            <translation>链接已复制</translation>
        </message>
        <message>
            <source>End your GameRoom?</source>
            <translation>要结束你的 GameRoom 吗？</translation>
        </message>
        <message>
            <source>Your viewers will no longer see your game, and the chat ends.</source>
            <translation>你的观众将无法再看到你的游戏，聊天也会结束。</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>结束 GameRoom</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>宏已成功导出。</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>宏已成功统一</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>已成功导入 %1 个宏。</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>已成功导入 %1 个宏。</translation>
        </message>
        <message>
            <source>About these ads</source>
            <translation>关于这些广告</translation>
        </message>
        <message>
            <source>Ads keep %1 free. You can turn them off in Settings &gt; Preferences.</source>
            <translation>广告让 %1 保持免费。您可以在 设置 &gt; 偏好设置 中关闭广告。</translation>
        </message>
        <message>
            <source>Allow ads?</source>
            <translation>允许广告？</translation>
        </message>
        <message>
            <source>Ads keep %1 free. Allow them to support it; you can change this at any time in Settings &gt; Preferences.</source>
            <translation>广告让 %1 保持免费。允许广告即可支持我们；您可以随时在 设置 &gt; 偏好设置 中更改。</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>允许广告</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>暂不</translation>
        </message>
        <message>
            <source>Scroll down</source>
            <translation>向下滚动</translation>
        </message>
        <message>
            <source>Trouble signing in?</source>
            <translation>登录遇到问题？</translation>
        </message>
        <message>
            <source>This ad is shown by the game.</source>
            <translation>此广告由游戏显示。</translation>
        </message>
        <message>
            <source>Checking for game effect updates…</source>
            <translation>正在检查游戏特效更新…</translation>
        </message>
    </context>
</TS>

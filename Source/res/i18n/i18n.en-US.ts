<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
    <context>
        <name>KmmEditor</name>
        <message>
            <source>Custom</source>
            <translation>Custom</translation>
        </message>
        <message>
            <source>An unexpected error has occurred while updating controls.</source>
            <translation>An unexpected error has occurred while updating controls.</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Default</translation>
        </message>
        <message>
            <source>Schemes exported successfully</source>
            <translation>Schemes exported successfully</translation>
        </message>
        <message>
            <source>Schemes imported successfully</source>
            <translation>Schemes imported successfully</translation>
        </message>
        <message>
            <source>There are currently no control schemes available for this app.</source>
            <translation>There are currently no control schemes available for this app.</translation>
        </message>
        <message>
            <source>CFG has been updated</source>
            <translation>CFG has been updated</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCallback</name>
        <message>
            <source>Callback</source>
            <translation>Callback</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshair</name>
        <message>
            <source>Crosshair</source>
            <translation>Crosshair</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorCrosshairWindow</name>
        <message>
            <source>Crosshair</source>
            <translation>Crosshair</translation>
        </message>
        <message>
            <source>Cross</source>
            <translation>Cross</translation>
        </message>
        <message>
            <source>Dot</source>
            <translation>Dot</translation>
        </message>
        <message>
            <source>Cross and dot</source>
            <translation>Cross and dot</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Circle</translation>
        </message>
        <message>
            <source>Own picture</source>
            <translation>Own picture</translation>
        </message>
        <message>
            <source>Show crosshair</source>
            <translation>Show crosshair</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>Colour</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Size</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Opacity</translation>
        </message>
        <message>
            <source>Choose a picture…</source>
            <translation>Choose a picture…</translation>
        </message>
        <message>
            <source>Image size too large</source>
            <translation>Image size too large</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>Pictures</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDontForwardKeys</name>
        <message>
            <source>Keep keys</source>
            <translation>Keep keys</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorDpad</name>
        <message>
            <source>D-pad</source>
            <translation>D-pad</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorEdgeScroll</name>
        <message>
            <source>Edge scroll</source>
            <translation>Edge scroll</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorFreeLook</name>
        <message>
            <source>Free look</source>
            <translation>Free look</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorLockCursor</name>
        <message>
            <source>Lock cursor</source>
            <translation>Lock cursor</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpad</name>
        <message>
            <source>MOBA D-pad</source>
            <translation>MOBA D-pad</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaDpadCancel</name>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaHero</name>
        <message>
            <source>Hero</source>
            <translation>Hero</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkill</name>
        <message>
            <source>MOBA skill</source>
            <translation>MOBA skill</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillCancel</name>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMobaSkillWindow</name>
        <message>
            <source>MOBA skill</source>
            <translation>MOBA skill</translation>
        </message>
        <message>
            <source>Radius type</source>
            <translation>Radius type</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorMouseZoom</name>
        <message>
            <source>Mouse zoom</source>
            <translation>Mouse zoom</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorNativeCursor</name>
        <message>
            <source>Native cursor</source>
            <translation>Native cursor</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPan</name>
        <message>
            <source>Aim</source>
            <translation>Aim</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanLookAround</name>
        <message>
            <source>Look around</source>
            <translation>Look around</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorPanShoot</name>
        <message>
            <source>Shoot</source>
            <translation>Shoot</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorRotate</name>
        <message>
            <source>Rotate</source>
            <translation>Rotate</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScript</name>
        <message>
            <source>Script</source>
            <translation>Script</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorScroll</name>
        <message>
            <source>Scroll</source>
            <translation>Scroll</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSendOriginalKeys</name>
        <message>
            <source>Original keys</source>
            <translation>Original keys</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSmartScroll</name>
        <message>
            <source>Smart scroll</source>
            <translation>Smart scroll</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorState</name>
        <message>
            <source>State</source>
            <translation>State</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorSwipe</name>
        <message>
            <source>Swipe</source>
            <translation>Swipe</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTap</name>
        <message>
            <source>Tap</source>
            <translation>Tap</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTapRepeat</name>
        <message>
            <source>Repeated tap</source>
            <translation>Repeated tap</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorTilt</name>
        <message>
            <source>Tilt</source>
            <translation>Tilt</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorWindow</name>
        <message>
            <source>Controls editor</source>
            <translation>Controls editor</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Changes saved</translation>
        </message>
        <message>
            <source>Controls reset</source>
            <translation>Controls reset</translation>
        </message>
        <message>
            <source>Enter a name</source>
            <translation>Enter a name</translation>
        </message>
        <message>
            <source>A scheme of that name exists</source>
            <translation>A scheme of that name exists</translation>
        </message>
        <message>
            <source>Tap</source>
            <translation>Tap</translation>
        </message>
        <message>
            <source>Repeated tap</source>
            <translation>Repeated tap</translation>
        </message>
        <message>
            <source>D-pad</source>
            <translation>D-pad</translation>
        </message>
        <message>
            <source>Aim</source>
            <translation>Aim</translation>
        </message>
        <message>
            <source>Swipe</source>
            <translation>Swipe</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Rotate</translation>
        </message>
        <message>
            <source>Tilt</source>
            <translation>Tilt</translation>
        </message>
        <message>
            <source>Free look</source>
            <translation>Free look</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Scroll</translation>
        </message>
        <message>
            <source>Edge scroll</source>
            <translation>Edge scroll</translation>
        </message>
        <message>
            <source>Mouse zoom</source>
            <translation>Mouse zoom</translation>
        </message>
        <message>
            <source>MOBA D-pad</source>
            <translation>MOBA D-pad</translation>
        </message>
        <message>
            <source>MOBA skill</source>
            <translation>MOBA skill</translation>
        </message>
        <message>
            <source>Smart scroll</source>
            <translation>Smart scroll</translation>
        </message>
        <message>
            <source>Script</source>
            <translation>Script</translation>
        </message>
        <message>
            <source>State</source>
            <translation>State</translation>
        </message>
        <message>
            <source>Callback</source>
            <translation>Callback</translation>
        </message>
        <message>
            <source>Lock cursor</source>
            <translation>Lock cursor</translation>
        </message>
        <message>
            <source>Native cursor</source>
            <translation>Native cursor</translation>
        </message>
        <message>
            <source>Keep keys</source>
            <translation>Keep keys</translation>
        </message>
        <message>
            <source>Original keys</source>
            <translation>Original keys</translation>
        </message>
        <message>
            <source>Scheme</source>
            <translation>Scheme</translation>
        </message>
        <message>
            <source>No scheme</source>
            <translation>No scheme</translation>
        </message>
        <message>
            <source>New</source>
            <translation>New</translation>
        </message>
        <message>
            <source>Clone</source>
            <translation>Clone</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Rename</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Keyboard</source>
            <translation>Keyboard</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Gamepad</translation>
        </message>
        <message>
            <source>Drag a control onto the picture</source>
            <translation>Drag a control onto the picture</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Update</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Open folder</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Download the latest controls for this app? Unsaved changes will be lost.</source>
            <translation>Download the latest controls for this app? Unsaved changes will be lost.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Updating…</source>
            <translation>Updating…</translation>
        </message>
        <message>
            <source>Choose a controls file</source>
            <translation>Choose a controls file</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>Cfg files (*.cfg)</translation>
        </message>
        <message>
            <source>This file cannot be imported: it is not a controls file of this version.</source>
            <translation>This file cannot be imported: it is not a controls file of this version.</translation>
        </message>
        <message>
            <source>A name cannot contain %1</source>
            <translation>A name cannot contain %1</translation>
        </message>
        <message>
            <source>No gamepad connected</source>
            <translation>No gamepad connected</translation>
        </message>
    </context>
    <context>
        <name>KmmEditorZoom</name>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
    </context>
    <context>
        <name>KmmKeys</name>
        <message>
            <source>Left stick</source>
            <translation>Left stick</translation>
        </message>
        <message>
            <source>Right stick</source>
            <translation>Right stick</translation>
        </message>
        <message>
            <source>RS Up</source>
            <translation>RS Up</translation>
        </message>
        <message>
            <source>RS Down</source>
            <translation>RS Down</translation>
        </message>
        <message>
            <source>RS Left</source>
            <translation>RS Left</translation>
        </message>
        <message>
            <source>RS Right</source>
            <translation>RS Right</translation>
        </message>
        <message>
            <source>LS Up</source>
            <translation>LS Up</translation>
        </message>
        <message>
            <source>LS Down</source>
            <translation>LS Down</translation>
        </message>
        <message>
            <source>LS Left</source>
            <translation>LS Left</translation>
        </message>
        <message>
            <source>LS Right</source>
            <translation>LS Right</translation>
        </message>
        <message>
            <source>Delete key</source>
            <translation>Delete key</translation>
        </message>
    </context>
    <context>
        <name>KmmSchemesExportWindow</name>
        <message>
            <source>Export schemes</source>
            <translation>Export schemes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>Save the schemes as</source>
            <translation>Save the schemes as</translation>
        </message>
        <message>
            <source>Cfg files (*.cfg)</source>
            <translation>Cfg files (*.cfg)</translation>
        </message>
    </context>
    <context>
        <name>KmmSchemesImportWindow</name>
        <message>
            <source>Import schemes</source>
            <translation>Import schemes</translation>
        </message>
        <message>
            <source>A scheme of this name exists: import it as</source>
            <translation>A scheme of this name exists: import it as</translation>
        </message>
        <message>
            <source>This name is taken or empty</source>
            <translation>This name is taken or empty</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Import</translation>
        </message>
    </context>
    <context>
        <name>KmmScriptEditorWindow</name>
        <message>
            <source>Script</source>
            <translation>Script</translation>
        </message>
        <message>
            <source>One command a line. Click the picture, then right-click a point to insert its position.</source>
            <translation>One command a line. Click the picture, then right-click a point to insert its position.</translation>
        </message>
        <message>
            <source>The script has a command that is not known.</source>
            <translation>The script has a command that is not known.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Paste</translation>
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
            <translation>1 viewer</translation>
        </message>
        <message>
            <source>%1 viewers</source>
            <translation>%1 viewers</translation>
        </message>
        <message>
            <source>Unmute stream</source>
            <translation>Unmute stream</translation>
        </message>
        <message>
            <source>Mute stream</source>
            <translation>Mute stream</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>No messages yet</source>
            <translation>No messages yet</translation>
        </message>
        <message>
            <source>Say something</source>
            <translation>Say something</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Send</translation>
        </message>
        <message>
            <source>Feedback</source>
            <translation>Feedback</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>End GameRoom</translation>
        </message>
    </context>
    <context>
        <name>LumioBackend</name>
        <message>
            <source>Moments need the Lumio cloud, which cannot be reached now</source>
            <translation>Moments need the Lumio cloud, which cannot be reached now</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroExportWindow</name>
        <message>
            <source>Export macros</source>
            <translation>Export macros</translation>
        </message>
        <message>
            <source>All</source>
            <translation>All</translation>
        </message>
        <message>
            <source>No macros to export</source>
            <translation>No macros to export</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Export the macros to</source>
            <translation>Export the macros to</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroHistoryViewModel</name>
        <message>
            <source>Started</source>
            <translation>Started</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>Stopped</translation>
        </message>
        <message>
            <source>Finished</source>
            <translation>Finished</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Paused</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Failed</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroImportWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>Name cannot be empty</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>A macro with same name already exists</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Macro name cannot contain following characters</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>This is a reserved file name</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>A folder with same name already exists</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>Import macros</translation>
        </message>
        <message>
            <source>These macros already exist. Replace them or import them under a new name.</source>
            <translation>These macros already exist. Replace them or import them under a new name.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Replace</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Rename</translation>
        </message>
        <message>
            <source>These files are no macros and are not imported:</source>
            <translation>These files are no macros and are not imported:</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroManagerWindow</name>
        <message>
            <source>Macro manager</source>
            <translation>Macro manager</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>All</source>
            <translation>All</translation>
        </message>
        <message>
            <source>Recent</source>
            <translation>Recent</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>Macros you play show up here</source>
            <translation>Macros you play show up here</translation>
        </message>
        <message>
            <source>No macros yet. Record one to replay your input in the game.</source>
            <translation>No macros yet. Record one to replay your input in the game.</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Play</translation>
        </message>
        <message>
            <source>Delete folder</source>
            <translation>Delete folder</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Record new macro</source>
            <translation>Record new macro</translation>
        </message>
        <message>
            <source>New folder</source>
            <translation>New folder</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Open folder</translation>
        </message>
        <message>
            <source>Name cannot be empty</source>
            <translation>Name cannot be empty</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>A macro with same name already exists</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Macro name cannot contain following characters</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>%1 macros imported successfully.</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>Macros exported successfully.</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>This is a reserved file name</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>%1 macro imported successfully.</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>Macro unified successfully</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>A folder with same name already exists</translation>
        </message>
        <message>
            <source>Folder name cannot contain following characters</source>
            <translation>Folder name cannot contain following characters</translation>
        </message>
        <message>
            <source>This shortcut is already in use</source>
            <translation>This shortcut is already in use</translation>
        </message>
        <message>
            <source>Logs</source>
            <translation>Logs</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>Edit merged macro</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>Macro activity of every instance shows up here</source>
            <translation>Macro activity of every instance shows up here</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Merge</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Schedule</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>Import macros</source>
            <translation>Import macros</translation>
        </message>
        <message>
            <source>JSON files (*.json)</source>
            <translation>JSON files (*.json)</translation>
        </message>
        <message>
            <source>Reading the macro files…</source>
            <translation>Reading the macro files…</translation>
        </message>
        <message>
            <source>Settings of %1</source>
            <translation>Settings of %1</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>Repeat</translation>
        </message>
        <message>
            <source>A number of times</source>
            <translation>A number of times</translation>
        </message>
        <message>
            <source>For a time</source>
            <translation>For a time</translation>
        </message>
        <message>
            <source>Until stopped</source>
            <translation>Until stopped</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>Loops</translation>
        </message>
        <message>
            <source>Minutes</source>
            <translation>Minutes</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>Interval (s)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Speed</translation>
        </message>
        <message>
            <source>Play when the player starts</source>
            <translation>Play when the player starts</translation>
        </message>
        <message>
            <source>Restart the player every (min)</source>
            <translation>Restart the player every (min)</translation>
        </message>
        <message>
            <source>Stop on the home screen</source>
            <translation>Stop on the home screen</translation>
        </message>
        <message>
            <source>Do not show this window when done</source>
            <translation>Do not show this window when done</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Shortcut</translation>
        </message>
        <message>
            <source>Press the keys</source>
            <translation>Press the keys</translation>
        </message>
        <message>
            <source>None</source>
            <translation>None</translation>
        </message>
        <message>
            <source>No shortcut</source>
            <translation>No shortcut</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>You cannot create more sub-folders</source>
            <translation>You cannot create more sub-folders</translation>
        </message>
    </context>
    <context>
        <name>MnsMacroSchedulerWindow</name>
        <message>
            <source>Macro scheduler</source>
            <translation>Macro scheduler</translation>
        </message>
        <message>
            <source>Once</source>
            <translation>Once</translation>
        </message>
        <message>
            <source>%1 d</source>
            <translation>%1 d</translation>
        </message>
        <message>
            <source>%1 h</source>
            <translation>%1 h</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 min</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1 s</translation>
        </message>
        <message>
            <source>Every %1</source>
            <translation>Every %1</translation>
        </message>
        <message>
            <source>New schedule</source>
            <translation>New schedule</translation>
        </message>
        <message>
            <source>No schedules. Add one to play a macro at a set time.</source>
            <translation>No schedules. Add one to play a macro at a set time.</translation>
        </message>
        <message>
            <source>Delete this schedule?</source>
            <translation>Delete this schedule?</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Macro</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Time</translation>
        </message>
        <message>
            <source>Repeat every</source>
            <translation>Repeat every</translation>
        </message>
        <message>
            <source>d</source>
            <translation>d</translation>
        </message>
        <message>
            <source>h</source>
            <translation>h</translation>
        </message>
        <message>
            <source>min</source>
            <translation>min</translation>
        </message>
        <message>
            <source>s</source>
            <translation>s</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Schedule</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>MnsMergeMacroWindow</name>
        <message>
            <source>Name cannot be empty</source>
            <translation>Name cannot be empty</translation>
        </message>
        <message>
            <source>A macro with same name already exists</source>
            <translation>A macro with same name already exists</translation>
        </message>
        <message>
            <source>Macro name cannot contain following characters</source>
            <translation>Macro name cannot contain following characters</translation>
        </message>
        <message>
            <source>This is a reserved file name</source>
            <translation>This is a reserved file name</translation>
        </message>
        <message>
            <source>A folder with same name already exists</source>
            <translation>A folder with same name already exists</translation>
        </message>
        <message>
            <source>Edit merged macro</source>
            <translation>Edit merged macro</translation>
        </message>
        <message>
            <source>Merge macros</source>
            <translation>Merge macros</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Add the macros to run, in order</source>
            <translation>Add the macros to run, in order</translation>
        </message>
        <message>
            <source>Loops</source>
            <translation>Loops</translation>
        </message>
        <message>
            <source>Interval (s)</source>
            <translation>Interval (s)</translation>
        </message>
        <message>
            <source>Delay (s)</source>
            <translation>Delay (s)</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Speed</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Remove</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Merge</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Update</translation>
        </message>
        <message>
            <source>Unify: sure?</source>
            <translation>Unify: sure?</translation>
        </message>
        <message>
            <source>Unify</source>
            <translation>Unify</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Group</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>Split</translation>
        </message>
    </context>
    <context>
        <name>MnsSyncOperationWindow</name>
        <message>
            <source>Sync operations</source>
            <translation>Sync operations</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Your input in this instance is repeated in the instances below.</source>
            <translation>Your input in this instance is repeated in the instances below.</translation>
        </message>
        <message>
            <source>Choose the instances that repeat your input in this instance.</source>
            <translation>Choose the instances that repeat your input in this instance.</translation>
        </message>
        <message>
            <source>No other instance is running. Start one to sync with it.</source>
            <translation>No other instance is running. Start one to sync with it.</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Stop syncing</translation>
        </message>
        <message>
            <source>Start syncing</source>
            <translation>Start syncing</translation>
        </message>
    </context>
    <context>
        <name>PlrAboutSetting</name>
        <message>
            <source>About</source>
            <translation>About</translation>
        </message>
        <message>
            <source>Could not check for updates.</source>
            <translation>Could not check for updates.</translation>
        </message>
        <message>
            <source>Version %1 is available.</source>
            <translation>Version %1 is available.</translation>
        </message>
        <message>
            <source>%1 is up to date.</source>
            <translation>%1 is up to date.</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Version %1</translation>
        </message>
        <message>
            <source>System</source>
            <translation>System</translation>
        </message>
        <message>
            <source>Linux %1, %2 MB memory, %3 processors</source>
            <translation>Linux %1, %2 MB memory, %3 processors</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Updates</translation>
        </message>
        <message>
            <source>Checking for updates is not available in this version yet.</source>
            <translation>Checking for updates is not available in this version yet.</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Check for updates</translation>
        </message>
        <message>
            <source>Android</source>
            <translation>Android</translation>
        </message>
        <message>
            <source>Unknown image</source>
            <translation>Unknown image</translation>
        </message>
        <message>
            <source>Checking for updates needs the product's cloud, and no cloud address is configured.</source>
            <translation>Checking for updates needs the product's cloud, and no cloud address is configured.</translation>
        </message>
    </context>
    <context>
        <name>PlrAdsWindow</name>
        <message>
            <source>Ad</source>
            <translation>Ad</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>Play Now</translation>
        </message>
    </context>
    <context>
        <name>PlrAdvancedSetting</name>
        <message>
            <source>Advanced</source>
            <translation>Advanced</translation>
        </message>
        <message>
            <source>The setting could not be changed in Android.</source>
            <translation>The setting could not be changed in Android.</translation>
        </message>
        <message>
            <source>Save the changes and restart to finish.</source>
            <translation>Save the changes and restart to finish.</translation>
        </message>
        <message>
            <source>Failed to switch abi</source>
            <translation>Failed to switch abi</translation>
        </message>
        <message>
            <source>Android debug bridge</source>
            <translation>Android debug bridge</translation>
        </message>
        <message>
            <source>Android Debug Bridge (ADB)</source>
            <translation>Android Debug Bridge (ADB)</translation>
        </message>
        <message>
            <source>Lets development tools connect to Android.</source>
            <translation>Lets development tools connect to Android.</translation>
        </message>
        <message>
            <source>Memory</source>
            <translation>Memory</translation>
        </message>
        <message>
            <source>Share identical memory pages</source>
            <translation>Share identical memory pages</translation>
        </message>
        <message>
            <source>Reclaim memory that Android does not use</source>
            <translation>Reclaim memory that Android does not use</translation>
        </message>
        <message>
            <source>Swap memory to disk</source>
            <translation>Swap memory to disk</translation>
        </message>
        <message>
            <source>Supported app architectures</source>
            <translation>Supported app architectures</translation>
        </message>
        <message>
            <source>Not reported for this instance</source>
            <translation>Not reported for this instance</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Changes saved</translation>
        </message>
        <message>
            <source>Input debugging</source>
            <translation>Input debugging</translation>
        </message>
        <message>
            <source>Show taps</source>
            <translation>Show taps</translation>
        </message>
        <message>
            <source>Android marks every touch on its screen.</source>
            <translation>Android marks every touch on its screen.</translation>
        </message>
        <message>
            <source>Pointer location</source>
            <translation>Pointer location</translation>
        </message>
        <message>
            <source>Android shows the position and path of every touch.</source>
            <translation>Android shows the position and path of every touch.</translation>
        </message>
    </context>
    <context>
        <name>PlrAppImagePreferenceWindow</name>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Automatically download using %1</source>
            <translation>Automatically download using %1</translation>
        </message>
        <message>
            <source>Download %1 for a better experience</source>
            <translation>Download %1 for a better experience</translation>
        </message>
        <message>
            <source>Manually download from our official page</source>
            <translation>Manually download from our official page</translation>
        </message>
    </context>
    <context>
        <name>PlrAudioSetting</name>
        <message>
            <source>Devices</source>
            <translation>Devices</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>Speaker</source>
            <translation>Speaker</translation>
        </message>
        <message>
            <source>Choosing a device is not available in this version yet.</source>
            <translation>Choosing a device is not available in this version yet.</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Microphone</translation>
        </message>
        <message>
            <source>Play a sound on each tap</source>
            <translation>Play a sound on each tap</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Camera</translation>
        </message>
        <message>
            <source>This device is not supported</source>
            <translation>This device is not supported</translation>
        </message>
        <message>
            <source>System default</source>
            <translation>System default</translation>
        </message>
    </context>
    <context>
        <name>PlrBackend</name>
        <message>
            <source>Performance warning</source>
            <translation>Performance warning</translation>
        </message>
        <message>
            <source>%1 is currently limited to using 1 CPU core on your PC. Read the FAQ that explains how to resolve this.</source>
            <translation>%1 is currently limited to using 1 CPU core on your PC. Read the FAQ that explains how to resolve this.</translation>
        </message>
        <message>
            <source>Read FAQ</source>
            <translation>Read FAQ</translation>
        </message>
        <message>
            <source>The instance manager could not be started</source>
            <translation>The instance manager could not be started</translation>
        </message>
        <message>
            <source>Discord is not running on this computer: the game you play cannot be shown there</source>
            <translation>Discord is not running on this computer: the game you play cannot be shown there</translation>
        </message>
        <message>
            <source>The backup tool could not be started</source>
            <translation>The backup tool could not be started</translation>
        </message>
    </context>
    <context>
        <name>PlrBootProgressBar</name>
        <message>
            <source>Starting Android…</source>
            <translation>Starting Android…</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowser</name>
        <message>
            <source>The browser cannot open</source>
            <translation>The browser cannot open</translation>
        </message>
    </context>
    <context>
        <name>PlrBrowserWindow</name>
        <message>
            <source>New tab</source>
            <translation>New tab</translation>
        </message>
        <message>
            <source>Close tab</source>
            <translation>Close tab</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Forward</translation>
        </message>
        <message>
            <source>Reload</source>
            <translation>Reload</translation>
        </message>
        <message>
            <source>No tab is open</source>
            <translation>No tab is open</translation>
        </message>
        <message>
            <source>Close the browser</source>
            <translation>Close the browser</translation>
        </message>
        <message>
            <source>Downloading %1…</source>
            <translation>Downloading %1…</translation>
        </message>
        <message>
            <source>%1 downloaded</source>
            <translation>%1 downloaded</translation>
        </message>
        <message>
            <source>%1 was not downloaded: %2</source>
            <translation>%1 was not downloaded: %2</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Open folder</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>PlrChat</name>
        <message>
            <source>The chat window cannot open</source>
            <translation>The chat window cannot open</translation>
        </message>
    </context>
    <context>
        <name>PlrChatWindow</name>
        <message>
            <source>Minimize</source>
            <translation>Minimize</translation>
        </message>
        <message>
            <source>No Internet</source>
            <translation>No Internet</translation>
        </message>
        <message>
            <source>Please check your internet connection</source>
            <translation>Please check your internet connection</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Try again</translation>
        </message>
    </context>
    <context>
        <name>PlrDataDiskCorruptionProgress</name>
        <message>
            <source>Repair successful</source>
            <translation>Repair successful</translation>
        </message>
        <message>
            <source>You can now start Tarvix.</source>
            <translation>You can now start Tarvix.</translation>
        </message>
        <message>
            <source>Something went wrong</source>
            <translation>Something went wrong</translation>
        </message>
        <message>
            <source>Please contact %1 for further assistance.</source>
            <translation>Please contact %1 for further assistance.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Okay</translation>
        </message>
        <message>
            <source>Minor repair in progress</source>
            <translation>Minor repair in progress</translation>
        </message>
        <message>
            <source>A few more moments, it will be done in no time at all.</source>
            <translation>A few more moments, it will be done in no time at all.</translation>
        </message>
    </context>
    <context>
        <name>PlrDeviceSetting</name>
        <message>
            <source>Phone</source>
            <translation>Phone</translation>
        </message>
        <message>
            <source>Device profile</source>
            <translation>Device profile</translation>
        </message>
        <message>
            <source>Phone model</source>
            <translation>Phone model</translation>
        </message>
        <message>
            <source>The list of phone models could not be fetched.</source>
            <translation>The list of phone models could not be fetched.</translation>
        </message>
        <message>
            <source>The phone that Android and apps see.</source>
            <translation>The phone that Android and apps see.</translation>
        </message>
        <message>
            <source>Mobile network</source>
            <translation>Mobile network</translation>
        </message>
        <message>
            <source>Custom manufacturer</source>
            <translation>Custom manufacturer</translation>
        </message>
        <message>
            <source>Custom brand</source>
            <translation>Custom brand</translation>
        </message>
        <message>
            <source>Custom model</source>
            <translation>Custom model</translation>
        </message>
        <message>
            <source>Root access</source>
            <translation>Root access</translation>
        </message>
        <message>
            <source>Enable root access</source>
            <translation>Enable root access</translation>
        </message>
        <message>
            <source>Lets apps run with administrator rights inside Android.</source>
            <translation>Lets apps run with administrator rights inside Android.</translation>
        </message>
        <message>
            <source>Root access is not offered in this edition.</source>
            <translation>Root access is not offered in this edition.</translation>
        </message>
    </context>
    <context>
        <name>PlrDevicesViewModel</name>
        <message>
            <source>System default</source>
            <translation>System default</translation>
        </message>
    </context>
    <context>
        <name>PlrEcoModePopup</name>
        <message>
            <source>Eco mode</source>
            <translation>Eco mode</translation>
        </message>
        <message>
            <source>Lowers the game's frame rate to save power and processor time.</source>
            <translation>Lowers the game's frame rate to save power and processor time.</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Frame rate</translation>
        </message>
        <message>
            <source>%1 FPS</source>
            <translation>%1 FPS</translation>
        </message>
        <message>
            <source>Game sound</source>
            <translation>Game sound</translation>
        </message>
    </context>
    <context>
        <name>PlrExitPromotionsWindow</name>
        <message>
            <source>Close %1</source>
            <translation>Close %1</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Would you like to try these popular games before you go?</source>
            <translation>Would you like to try these popular games before you go?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>PlrFullScreenPopup</name>
        <message>
            <source>Always launch this app in full screen</source>
            <translation>Always launch this app in full screen</translation>
        </message>
    </context>
    <context>
        <name>PlrGameControlsPopup</name>
        <message>
            <source>Game controls</source>
            <translation>Game controls</translation>
        </message>
        <message>
            <source>Control scheme</source>
            <translation>Control scheme</translation>
        </message>
        <message>
            <source>This app has no game controls.</source>
            <translation>This app has no game controls.</translation>
        </message>
        <message>
            <source>Key mapping</source>
            <translation>Key mapping</translation>
        </message>
        <message>
            <source>Show controls on screen</source>
            <translation>Show controls on screen</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Opacity</translation>
        </message>
        <message>
            <source>Show gamepad controls</source>
            <translation>Show gamepad controls</translation>
        </message>
        <message>
            <source>Mouse sensitivity</source>
            <translation>Mouse sensitivity</translation>
        </message>
    </context>
    <context>
        <name>PlrGameSetting</name>
        <message>
            <source>Game settings</source>
            <translation>Game settings</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Full screen</translation>
        </message>
        <message>
            <source>Launch every app in full screen</source>
            <translation>Launch every app in full screen</translation>
        </message>
        <message>
            <source>Launch in full screen, app by app</source>
            <translation>Launch in full screen, app by app</translation>
        </message>
        <message>
            <source>A switch for each installed game.</source>
            <translation>A switch for each installed game.</translation>
        </message>
        <message>
            <source>The list of installed games is not available in this version yet.</source>
            <translation>The list of installed games is not available in this version yet.</translation>
        </message>
        <message>
            <source>Esc key</source>
            <translation>Esc key</translation>
        </message>
        <message>
            <source>Esc leaves full screen</source>
            <translation>Esc leaves full screen</translation>
        </message>
        <message>
            <source>Esc frees the locked mouse cursor</source>
            <translation>Esc frees the locked mouse cursor</translation>
        </message>
    </context>
    <context>
        <name>PlrGamepadSetting</name>
        <message>
            <source>Gamepad</source>
            <translation>Gamepad</translation>
        </message>
        <message>
            <source>Detect gamepads</source>
            <translation>Detect gamepads</translation>
        </message>
        <message>
            <source>Gamepads drive games through their key maps.</source>
            <translation>Gamepads drive games through their key maps.</translation>
        </message>
        <message>
            <source>Tell me when a gamepad is connected</source>
            <translation>Tell me when a gamepad is connected</translation>
        </message>
        <message>
            <source>Vibration</source>
            <translation>Vibration</translation>
        </message>
        <message>
            <source>Passes the game's vibration on to the gamepad.</source>
            <translation>Passes the game's vibration on to the gamepad.</translation>
        </message>
        <message>
            <source>Native gamepad support</source>
            <translation>Native gamepad support</translation>
        </message>
        <message>
            <source>Hands the gamepad to games that support one themselves.</source>
            <translation>Hands the gamepad to games that support one themselves.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Off</translation>
        </message>
        <message>
            <source>On</source>
            <translation>On</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automatic</translation>
        </message>
    </context>
    <context>
        <name>PlrLaunchAppWindow</name>
        <message>
            <source>Fle popup</source>
            <translation>Fle popup</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Install from Google Play</source>
            <translation>Install from Google Play</translation>
        </message>
        <message>
            <source>You will be redirected to Google Play, sign in with your desired Google account to download</source>
            <translation>You will be redirected to Google Play, sign in with your desired Google account to download</translation>
        </message>
    </context>
    <context>
        <name>PlrLsgBackend</name>
        <message>
            <source>Something went wrong</source>
            <translation>Something went wrong</translation>
        </message>
        <message>
            <source>There was a problem connecting to the network. Please try again later.</source>
            <translation>There was a problem connecting to the network. Please try again later.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Okay</translation>
        </message>
    </context>
    <context>
        <name>PlrMediaGalleryWindow</name>
        <message>
            <source>Media manager</source>
            <translation>Media manager</translation>
        </message>
        <message>
            <source>Uploading Moment to your Lumio account</source>
            <translation>Uploading Moment to your Lumio account</translation>
        </message>
        <message>
            <source>Uploading Recording to your Lumio account</source>
            <translation>Uploading Recording to your Lumio account</translation>
        </message>
        <message>
            <source>Video name cannot be empty</source>
            <translation>Video name cannot be empty</translation>
        </message>
        <message>
            <source>Video name cannot contain following characters</source>
            <translation>Video name cannot contain following characters</translation>
        </message>
        <message>
            <source>Video name cannot be a reserved file name</source>
            <translation>Video name cannot be a reserved file name</translation>
        </message>
        <message>
            <source>A video with same name already exists</source>
            <translation>A video with same name already exists</translation>
        </message>
        <message>
            <source>Failed to rename Video file</source>
            <translation>Failed to rename Video file</translation>
        </message>
        <message>
            <source>%1 Moments Captured</source>
            <translation>%1 Moments Captured</translation>
        </message>
        <message>
            <source>%1 Recordings</source>
            <translation>%1 Recordings</translation>
        </message>
        <message>
            <source>Screenshots</source>
            <translation>Screenshots</translation>
        </message>
        <message>
            <source>Open cloud folder</source>
            <translation>Open cloud folder</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>Moments</translation>
        </message>
        <message>
            <source>Recordings</source>
            <translation>Recordings</translation>
        </message>
        <message>
            <source>No moments yet</source>
            <translation>No moments yet</translation>
        </message>
        <message>
            <source>No recordings yet</source>
            <translation>No recordings yet</translation>
        </message>
        <message>
            <source>Load more</source>
            <translation>Load more</translation>
        </message>
        <message>
            <source>Screenshots are kept in the Android gallery and in a folder on this computer.</source>
            <translation>Screenshots are kept in the Android gallery and in a folder on this computer.</translation>
        </message>
        <message>
            <source>Open in Android</source>
            <translation>Open in Android</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>Open folder</translation>
        </message>
        <message>
            <source>Retry upload</source>
            <translation>Retry upload</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Play</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Rename</translation>
        </message>
        <message>
            <source>Open on cloud</source>
            <translation>Open on cloud</translation>
        </message>
        <message>
            <source>Upload to cloud</source>
            <translation>Upload to cloud</translation>
        </message>
        <message>
            <source>Open local file</source>
            <translation>Open local file</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
    </context>
    <context>
        <name>PlrPreferencesSetting</name>
        <message>
            <source>Preferences</source>
            <translation>Preferences</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Language</translation>
        </message>
        <message>
            <source>Language of the player and of Android.</source>
            <translation>Language of the player and of Android.</translation>
        </message>
        <message>
            <source>System language</source>
            <translation>System language</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>Notifications</translation>
        </message>
        <message>
            <source>Show Android notifications on the desktop</source>
            <translation>Show Android notifications on the desktop</translation>
        </message>
        <message>
            <source>Hide notifications after a few seconds</source>
            <translation>Hide notifications after a few seconds</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Window</translation>
        </message>
        <message>
            <source>Keep the player above other windows</source>
            <translation>Keep the player above other windows</translation>
        </message>
        <message>
            <source>Show the side bar</source>
            <translation>Show the side bar</translation>
        </message>
        <message>
            <source>Create desktop shortcuts for installed games</source>
            <translation>Create desktop shortcuts for installed games</translation>
        </message>
        <message>
            <source>Sharing</source>
            <translation>Sharing</translation>
        </message>
        <message>
            <source>Show the game I play on Discord</source>
            <translation>Show the game I play on Discord</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>Allow ads</translation>
        </message>
        <message>
            <source>Ads keep %1 free.</source>
            <translation>Ads keep %1 free.</translation>
        </message>
        <message>
            <source>Media folder</source>
            <translation>Media folder</translation>
        </message>
        <message>
            <source>Pictures/%1</source>
            <translation>Pictures/%1</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>Change</translation>
        </message>
        <message>
            <source>Choose the media folder</source>
            <translation>Choose the media folder</translation>
        </message>
        <message>
            <source>Push notifications</source>
            <translation>Push notifications</translation>
        </message>
        <message>
            <source>Which news and offers %1 may send you.</source>
            <translation>Which news and offers %1 may send you.</translation>
        </message>
        <message>
            <source>Manage</source>
            <translation>Manage</translation>
        </message>
        <message>
            <source>The %1 services program is not installed.</source>
            <translation>The %1 services program is not installed.</translation>
        </message>
        <message>
            <source>Offer Google sign-in when a game starts</source>
            <translation>Offer Google sign-in when a game starts</translation>
        </message>
        <message>
            <source>Let Android open my Documents and Pictures folders</source>
            <translation>Let Android open my Documents and Pictures folders</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>Takes effect after a restart.</translation>
        </message>
        <message>
            <source>Where screenshots are saved.</source>
            <translation>Where screenshots are saved.</translation>
        </message>
    </context>
    <context>
        <name>PlrScreenTranslateWindow</name>
        <message>
            <source>Screen translation</source>
            <translation>Screen translation</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>The screen could not be translated</translation>
        </message>
        <message>
            <source>Check your internet connection and try again.</source>
            <translation>Check your internet connection and try again.</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>Try again</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Translating the screen…</source>
            <translation>Translating the screen…</translation>
        </message>
        <message>
            <source>No translation yet</source>
            <translation>No translation yet</translation>
        </message>
        <message>
            <source>Translated by the cloud: texts may differ from the game's own.</source>
            <translation>Translated by the cloud: texts may differ from the game's own.</translation>
        </message>
        <message>
            <source>Translate again</source>
            <translation>Translate again</translation>
        </message>
    </context>
    <context>
        <name>PlrSettingsWindow</name>
        <message>
            <source>Performance</source>
            <translation>Performance</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Display</translation>
        </message>
        <message>
            <source>Graphics</source>
            <translation>Graphics</translation>
        </message>
        <message>
            <source>Game settings</source>
            <translation>Game settings</translation>
        </message>
        <message>
            <source>Devices</source>
            <translation>Devices</translation>
        </message>
        <message>
            <source>Gamepad</source>
            <translation>Gamepad</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Preferences</translation>
        </message>
        <message>
            <source>Phone</source>
            <translation>Phone</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <translation>Shortcuts</translation>
        </message>
        <message>
            <source>User data</source>
            <translation>User data</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Advanced</translation>
        </message>
        <message>
            <source>About</source>
            <translation>About</translation>
        </message>
    </context>
    <context>
        <name>PlrShortcutsSetting</name>
        <message>
            <source>Shortcuts</source>
            <translation>Shortcuts</translation>
        </message>
        <message>
            <source>Hide or show the player</source>
            <translation>Hide or show the player</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>Open settings</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Full screen</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Home</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>Recent apps</source>
            <translation>Recent apps</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Rotate</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Shake</translation>
        </message>
        <message>
            <source>Volume up</source>
            <translation>Volume up</translation>
        </message>
        <message>
            <source>Volume down</source>
            <translation>Volume down</translation>
        </message>
        <message>
            <source>Mute or unmute</source>
            <translation>Mute or unmute</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Screenshot</translation>
        </message>
        <message>
            <source>Record the screen</source>
            <translation>Record the screen</translation>
        </message>
        <message>
            <source>Record a moment</source>
            <translation>Record a moment</translation>
        </message>
        <message>
            <source>Open the media folder</source>
            <translation>Open the media folder</translation>
        </message>
        <message>
            <source>Install an APK</source>
            <translation>Install an APK</translation>
        </message>
        <message>
            <source>Open the controls editor</source>
            <translation>Open the controls editor</translation>
        </message>
        <message>
            <source>Game controls on or off</source>
            <translation>Game controls on or off</translation>
        </message>
        <message>
            <source>Show or hide on-screen controls</source>
            <translation>Show or hide on-screen controls</translation>
        </message>
        <message>
            <source>Lock or free the mouse cursor</source>
            <translation>Lock or free the mouse cursor</translation>
        </message>
        <message>
            <source>Open the macro recorder</source>
            <translation>Open the macro recorder</translation>
        </message>
        <message>
            <source>Pause or play macros</source>
            <translation>Pause or play macros</translation>
        </message>
        <message>
            <source>Open sync operations</source>
            <translation>Open sync operations</translation>
        </message>
        <message>
            <source>Start or stop sync operations</source>
            <translation>Start or stop sync operations</translation>
        </message>
        <message>
            <source>Open the instance manager</source>
            <translation>Open the instance manager</translation>
        </message>
        <message>
            <source>Set the location</source>
            <translation>Set the location</translation>
        </message>
        <message>
            <source>Translate the screen</source>
            <translation>Translate the screen</translation>
        </message>
        <message>
            <source>Eco mode on or off</source>
            <translation>Eco mode on or off</translation>
        </message>
        <message>
            <source>Airplane mode on or off</source>
            <translation>Airplane mode on or off</translation>
        </message>
        <message>
            <source>Free memory</source>
            <translation>Free memory</translation>
        </message>
        <message>
            <source>Middle button</source>
            <translation>Middle button</translation>
        </message>
        <message>
            <source>Mouse button1</source>
            <translation>Mouse button1</translation>
        </message>
        <message>
            <source>Mouse button2</source>
            <translation>Mouse button2</translation>
        </message>
        <message>
            <source>This shortcut is already being used for another action</source>
            <translation>This shortcut is already being used for another action</translation>
        </message>
        <message>
            <source>Press keys</source>
            <translation>Press keys</translation>
        </message>
        <message>
            <source>Default shortcuts</source>
            <translation>Default shortcuts</translation>
        </message>
        <message>
            <source>Restore defaults</source>
            <translation>Restore defaults</translation>
        </message>
    </context>
    <context>
        <name>PlrSidebar</name>
        <message>
            <source>View it from here.</source>
            <translation>View it from here.</translation>
        </message>
        <message>
            <source>Game controls on</source>
            <translation>Game controls on</translation>
        </message>
        <message>
            <source>Game controls off</source>
            <translation>Game controls off</translation>
        </message>
        <message>
            <source>Choose an APK file</source>
            <translation>Choose an APK file</translation>
        </message>
        <message>
            <source>Android apps (*.apk *.xapk)</source>
            <translation>Android apps (*.apk *.xapk)</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>Full screen</source>
            <translation>Full screen</translation>
        </message>
        <message>
            <source>Unlock mouse cursor</source>
            <translation>Unlock mouse cursor</translation>
        </message>
        <message>
            <source>Lock mouse cursor</source>
            <translation>Lock mouse cursor</translation>
        </message>
        <message>
            <source>Controls editor</source>
            <translation>Controls editor</translation>
        </message>
        <message>
            <source>Install APK</source>
            <translation>Install APK</translation>
        </message>
        <message>
            <source>Screenshot</source>
            <translation>Screenshot</translation>
        </message>
        <message>
            <source>Media manager</source>
            <translation>Media manager</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Rotate</translation>
        </message>
        <message>
            <source>Shake</source>
            <translation>Shake</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>Airplane mode: on</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>Airplane mode: off</translation>
        </message>
        <message>
            <source>Eco mode: on</source>
            <translation>Eco mode: on</translation>
        </message>
        <message>
            <source>Eco mode: off</source>
            <translation>Eco mode: off</translation>
        </message>
        <message>
            <source>Trim memory</source>
            <translation>Trim memory</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>Play in full screen from here.</source>
            <translation>Play in full screen from here.</translation>
        </message>
        <message>
            <source>Game controls</source>
            <translation>Game controls</translation>
        </message>
        <message>
            <source>GameRoom: live</source>
            <translation>GameRoom: live</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>Go live</translation>
        </message>
        <message>
            <source>Macro recorder</source>
            <translation>Macro recorder</translation>
        </message>
        <message>
            <source>Sync operations</source>
            <translation>Sync operations</translation>
        </message>
        <message>
            <source>Assistant chat</source>
            <translation>Assistant chat</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>Game orientation</translation>
        </message>
        <message>
            <source>Where should screenshots go?</source>
            <translation>Where should screenshots go?</translation>
        </message>
        <message>
            <source>Screenshots are saved in %1. Keep this folder or choose another one.</source>
            <translation>Screenshots are saved in %1. Keep this folder or choose another one.</translation>
        </message>
        <message>
            <source>Use current</source>
            <translation>Use current</translation>
        </message>
        <message>
            <source>Choose folder</source>
            <translation>Choose folder</translation>
        </message>
        <message>
            <source>Screenshots cannot be saved in this folder. Choose another one.</source>
            <translation>Screenshots cannot be saved in this folder. Choose another one.</translation>
        </message>
        <message>
            <source>Choose the screenshots folder</source>
            <translation>Choose the screenshots folder</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamNameWindow</name>
        <message>
            <source>Create Gameroom</source>
            <translation>Create Gameroom</translation>
        </message>
        <message>
            <source>Create your GameRoom</source>
            <translation>Create your GameRoom</translation>
        </message>
        <message>
            <source>Viewers see this name in the chat.</source>
            <translation>Viewers see this name in the chat.</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>Your name</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamOnboardingWindow</name>
        <message>
            <source>Go live</source>
            <translation>Go live</translation>
        </message>
        <message>
            <source>Stream your game live</source>
            <translation>Stream your game live</translation>
        </message>
        <message>
            <source>Open a GameRoom for the game you are playing. Viewers join through a link, watch your game, chat with you and can even press keys in your game.</source>
            <translation>Open a GameRoom for the game you are playing. Viewers join through a link, watch your game, chat with you and can even press keys in your game.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continue</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamSupportedGamesWindow</name>
        <message>
            <source>Go live</source>
            <translation>Go live</translation>
        </message>
        <message>
            <source>This game cannot be streamed yet</source>
            <translation>This game cannot be streamed yet</translation>
        </message>
        <message>
            <source>Live streaming is available for selected games only. Start one of them to open a GameRoom.</source>
            <translation>Live streaming is available for selected games only. Start one of them to open a GameRoom.</translation>
        </message>
        <message>
            <source>See supported games</source>
            <translation>See supported games</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamUrlPrompt</name>
        <message>
            <source>Share your GameRoom</source>
            <translation>Share your GameRoom</translation>
        </message>
        <message>
            <source>Your GameRoom is live</source>
            <translation>Your GameRoom is live</translation>
        </message>
        <message>
            <source>Hosted by %1</source>
            <translation>Hosted by %1</translation>
        </message>
        <message>
            <source>Share this link with your viewers:</source>
            <translation>Share this link with your viewers:</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continue</translation>
        </message>
    </context>
    <context>
        <name>PlrStreamWindow</name>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>PlrTopbar</name>
        <message>
            <source>Close Tarvix?</source>
            <translation>Close Tarvix?</translation>
        </message>
        <message>
            <source>The running apps stop and unsaved progress in them may be lost.</source>
            <translation>The running apps stop and unsaved progress in them may be lost.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>Minimize</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restore</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>Maximize</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <translation>Keep on top</translation>
        </message>
        <message>
            <source>Mini player</source>
            <translation>Mini player</translation>
        </message>
        <message>
            <source>Collecting a problem report…</source>
            <translation>Collecting a problem report…</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Report a problem</translation>
        </message>
        <message>
            <source>Recording paused</source>
            <translation>Recording paused</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Recording</translation>
        </message>
        <message>
            <source>Loop %1</source>
            <translation>Loop %1</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Resume</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>Synced with another instance</source>
            <translation>Synced with another instance</translation>
        </message>
        <message>
            <source>Sync paused</source>
            <translation>Sync paused</translation>
        </message>
        <message>
            <source>Syncing</source>
            <translation>Syncing</translation>
        </message>
        <message>
            <source>Resume sync</source>
            <translation>Resume sync</translation>
        </message>
        <message>
            <source>Pause sync</source>
            <translation>Pause sync</translation>
        </message>
        <message>
            <source>Stop syncing</source>
            <translation>Stop syncing</translation>
        </message>
        <message>
            <source>How was %1?</source>
            <translation>How was %1?</translation>
        </message>
        <message>
            <source>A minute of your time helps us make it play better.</source>
            <translation>A minute of your time helps us make it play better.</translation>
        </message>
        <message>
            <source>Share feedback</source>
            <translation>Share feedback</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Not now</translation>
        </message>
        <message>
            <source>Performance warning</source>
            <translation>Performance warning</translation>
        </message>
        <message>
            <source>Play and win</source>
            <translation>Play and win</translation>
        </message>
    </context>
    <context>
        <name>PlrUserDataSetting</name>
        <message>
            <source>User data</source>
            <translation>User data</translation>
        </message>
        <message>
            <source>Disk space</source>
            <translation>Disk space</translation>
        </message>
        <message>
            <source>Free up disk space</source>
            <translation>Free up disk space</translation>
        </message>
        <message>
            <source>Compacts the instance's disk; the instance restarts.</source>
            <translation>Compacts the instance's disk; the instance restarts.</translation>
        </message>
        <message>
            <source>Disk compaction is not available in this version yet.</source>
            <translation>Disk compaction is not available in this version yet.</translation>
        </message>
        <message>
            <source>Free up space</source>
            <translation>Free up space</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Backup</translation>
        </message>
        <message>
            <source>Back up and restore</source>
            <translation>Back up and restore</translation>
        </message>
        <message>
            <source>Saves the instance's apps and data to a file, or brings them back.</source>
            <translation>Saves the instance's apps and data to a file, or brings them back.</translation>
        </message>
        <message>
            <source>Backup and restore are not available in this version yet.</source>
            <translation>Backup and restore are not available in this version yet.</translation>
        </message>
        <message>
            <source>Back up</source>
            <translation>Back up</translation>
        </message>
        <message>
            <source>Not enough disk space</source>
            <translation>Not enough disk space</translation>
        </message>
        <message>
            <source>The disk format check needs %1 GB free on %2. Free up some space and try again.</source>
            <translation>The disk format check needs %1 GB free on %2. Free up some space and try again.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Okay</translation>
        </message>
        <message>
            <source>Disk format check</source>
            <translation>Disk format check</translation>
        </message>
        <message>
            <source>Your instances' disks move to the current format, which needs about %1 GB on %2. The instances close while it runs.</source>
            <translation>Your instances' disks move to the current format, which needs about %1 GB on %2. The instances close while it runs.</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Later</translation>
        </message>
        <message>
            <source>Moves the instances' disks to the current format: needs %1 GB free on %2.</source>
            <translation>Moves the instances' disks to the current format: needs %1 GB free on %2.</translation>
        </message>
        <message>
            <source>Check format</source>
            <translation>Check format</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restore</translation>
        </message>
    </context>
    <context>
        <name>PlrVolumePopup</name>
        <message>
            <source>Unmute</source>
            <translation>Unmute</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>Mute</translation>
        </message>
        <message>
            <source>Mute all instances</source>
            <translation>Mute all instances</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>New folder</source>
            <translation>New folder</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Oops! Looks like %1 ran into a hiccup and couldn't launch. Please visit our support article for troubleshooting tips. If the issue persists, our support team is here to help.</source>
            <translation>Oops! Looks like %1 ran into a hiccup and couldn't launch. Please visit our support article for troubleshooting tips. If the issue persists, our support team is here to help.</translation>
        </message>
        <message>
            <source>View Article</source>
            <translation>View Article</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Failed to launch</source>
            <translation>Failed to launch</translation>
        </message>
        <message>
            <source>To use %1, please disable Hyper-V first.</source>
            <translation>To use %1, please disable Hyper-V first.</translation>
        </message>
        <message>
            <source>Check FAQ</source>
            <translation>Check FAQ</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Exit</translation>
        </message>
        <message>
            <source>Error: Virtualization Disabled</source>
            <translation>Error: Virtualization Disabled</translation>
        </message>
        <message>
            <source>Hardware-assisted virtualisation is disabled on your system. It is required by %1 to run properly and hence, we recommend enabling it. If you cannot enable virtualisation try downloading %1 32-bit.</source>
            <translation>Hardware-assisted virtualisation is disabled on your system. It is required by %1 to run properly and hence, we recommend enabling it. If you cannot enable virtualisation try downloading %1 32-bit.</translation>
        </message>
        <message>
            <source>Enable Hardware Virtualization</source>
            <translation>Enable Hardware Virtualization</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Recommended</translation>
        </message>
        <message>
            <source>Download %1 - 32 Bit</source>
            <translation>Download %1 - 32 Bit</translation>
        </message>
        <message>
            <source>Might have performance issues</source>
            <translation>Might have performance issues</translation>
        </message>
        <message>
            <source>Incompatible system settings</source>
            <translation>Incompatible system settings</translation>
        </message>
        <message>
            <source>Please enable virtualization to start using %1 Loft Player.</source>
            <translation>Please enable virtualization to start using %1 Loft Player.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Learn more</translation>
        </message>
        <message>
            <source>Incompatible Windows settings</source>
            <translation>Incompatible Windows settings</translation>
        </message>
        <message>
            <source>To launch %1, you may either change your Windows settings or install a new version of %1. We have an FAQ that explains your options in detail.</source>
            <translation>To launch %1, you may either change your Windows settings or install a new version of %1. We have an FAQ that explains your options in detail.</translation>
        </message>
        <message>
            <source>Review the FAQ</source>
            <translation>Review the FAQ</translation>
        </message>
        <message>
            <source>Cannot start %1</source>
            <translation>Cannot start %1</translation>
        </message>
        <message>
            <source>Please free up disk space to continue using %1.</source>
            <translation>Please free up disk space to continue using %1.</translation>
        </message>
        <message>
            <source>View article</source>
            <translation>View article</translation>
        </message>
        <message>
            <source>Exit %1</source>
            <translation>Exit %1</translation>
        </message>
        <message>
            <source>Needs minor repair before it is ready to launch.</source>
            <translation>Needs minor repair before it is ready to launch.</translation>
        </message>
        <message>
            <source>Repair now</source>
            <translation>Repair now</translation>
        </message>
        <message>
            <source>Unexpected shutdown. Please send a problem report.</source>
            <translation>Unexpected shutdown. Please send a problem report.</translation>
        </message>
        <message>
            <source>Report a problem</source>
            <translation>Report a problem</translation>
        </message>
        <message>
            <source>Low disk space</source>
            <translation>Low disk space</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to continue using %1.</source>
            <translation>Your PC is out of disk space. Please free up some space to continue using %1.</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Okay</translation>
        </message>
        <message>
            <source>Low memory</source>
            <translation>Low memory</translation>
        </message>
        <message>
            <source> Your PC is low on RAM. Please close a few applications to continue using %1.</source>
            <translation> Your PC is low on RAM. Please close a few applications to continue using %1.</translation>
        </message>
        <message>
            <source>Know More</source>
            <translation>Know More</translation>
        </message>
        <message>
            <source>Changes could not be made</source>
            <translation>Changes could not be made</translation>
        </message>
        <message>
            <source>%1 could not finish the changes it needs to launch. Please free up some disk space, close the other instances and try again.</source>
            <translation>%1 could not finish the changes it needs to launch. Please free up some disk space, close the other instances and try again.</translation>
        </message>
        <message>
            <source>%1 is making some changes</source>
            <translation>%1 is making some changes</translation>
        </message>
        <message>
            <source>Changes required to launch</source>
            <translation>Changes required to launch</translation>
        </message>
        <message>
            <source>%1 needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
            <translation>%1 needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continue</translation>
        </message>
        <message>
            <source>Your PC is running out of disk space. Please free up some space to continue using %1.</source>
            <translation>Your PC is running out of disk space. Please free up some space to continue using %1.</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up disk space to continue using %1.</source>
            <translation>Your PC is out of disk space. Please free up disk space to continue using %1.</translation>
        </message>
        <message>
            <source>Choose File(s)</source>
            <translation>Choose File(s)</translation>
        </message>
        <message>
            <source>Choose File</source>
            <translation>Choose File</translation>
        </message>
        <message>
            <source>Choose a Folder</source>
            <translation>Choose a Folder</translation>
        </message>
        <message>
            <source>Your screenshot is saved.</source>
            <translation>Your screenshot is saved.</translation>
        </message>
        <message>
            <source>Cannot install APK</source>
            <translation>Cannot install APK</translation>
        </message>
        <message>
            <source>This APK is not compatible with the %1 version you are using currently. The article below provides a solution for this.</source>
            <translation>This APK is not compatible with the %1 version you are using currently. The article below provides a solution for this.</translation>
        </message>
        <message>
            <source>Failed to read configuration file.</source>
            <translation>Failed to read configuration file.</translation>
        </message>
        <message>
            <source>%1 could not be started</source>
            <translation>%1 could not be started</translation>
        </message>
        <message>
            <source>Please wait for the disk clean up process to complete before launching %1.</source>
            <translation>Please wait for the disk clean up process to complete before launching %1.</translation>
        </message>
        <message>
            <source>%1 cannot start</source>
            <translation>%1 cannot start</translation>
        </message>
        <message>
            <source>Please wait for the Disk format check to complete before launching %1.</source>
            <translation>Please wait for the Disk format check to complete before launching %1.</translation>
        </message>
        <message>
            <source>Cannot launch %1</source>
            <translation>Cannot launch %1</translation>
        </message>
        <message>
            <source>Please wait for the backup and restore process to complete before launching %1.</source>
            <translation>Please wait for the backup and restore process to complete before launching %1.</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>An unexpected error has occurred (Error code: %1).</source>
            <translation>An unexpected error has occurred (Error code: %1).</translation>
        </message>
        <message>
            <source>Error starting %1</source>
            <translation>Error starting %1</translation>
        </message>
        <message>
            <source>Some Windows configurations are interfering with %1. To resolve this, take a look at our detailed guide.</source>
            <translation>Some Windows configurations are interfering with %1. To resolve this, take a look at our detailed guide.</translation>
        </message>
        <message>
            <source>Read article</source>
            <translation>Read article</translation>
        </message>
        <message>
            <source>Unable to initialize graphics.</source>
            <translation>Unable to initialize graphics.</translation>
        </message>
        <message>
            <source>Unable to launch %1</source>
            <translation>Unable to launch %1</translation>
        </message>
        <message>
            <source>%1 cannot start because of graphics-related issues. Click on "View article" for possible solutions.</source>
            <translation>%1 cannot start because of graphics-related issues. Click on "View article" for possible solutions.</translation>
        </message>
        <message>
            <source>Your PC is out of disk space. Please free up some space to install the APK.</source>
            <translation>Your PC is out of disk space. Please free up some space to install the APK.</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Restart required</source>
            <translation>Restart required</translation>
        </message>
        <message>
            <source>We recommend restarting %1 because you have been in Airplane mode for an extended period of time.</source>
            <translation>We recommend restarting %1 because you have been in Airplane mode for an extended period of time.</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Restart</translation>
        </message>
        <message>
            <source>Do not show again</source>
            <translation>Do not show again</translation>
        </message>
        <message>
            <source>The screenshot was not taken: Android did not answer.</source>
            <translation>The screenshot was not taken: Android did not answer.</translation>
        </message>
        <message>
            <source>Android did not finish installing %1.</source>
            <translation>Android did not finish installing %1.</translation>
        </message>
        <message>
            <source>Android did not finish importing the files.</source>
            <translation>Android did not finish importing the files.</translation>
        </message>
        <message>
            <source>Moment is being processed, cannot save a new Moment</source>
            <translation>Moment is being processed, cannot save a new Moment</translation>
        </message>
        <message>
            <source>Processing Moment</source>
            <translation>Processing Moment</translation>
        </message>
        <message>
            <source>Your video is saved.</source>
            <translation>Your video is saved.</translation>
        </message>
        <message>
            <source>Additional files required</source>
            <translation>Additional files required</translation>
        </message>
        <message>
            <source>This game requires different android version. Please choose the option to download.</source>
            <translation>This game requires different android version. Please choose the option to download.</translation>
        </message>
        <message>
            <source>Log into your Tarvix account</source>
            <translation>Log into your Tarvix account</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>Login</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Sign out</translation>
        </message>
        <message>
            <source>Account</source>
            <translation>Account</translation>
        </message>
        <message>
            <source>Check your browser</source>
            <translation>Check your browser</translation>
        </message>
        <message>
            <source>Finish logging in from your web browser</source>
            <translation>Finish logging in from your web browser</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>Try Again</translation>
        </message>
        <message>
            <source>Not seeing the browser tab? Try again</source>
            <translation>Not seeing the browser tab? Try again</translation>
        </message>
        <message>
            <source>Turn Moments Mode on</source>
            <translation>Turn Moments Mode on</translation>
        </message>
        <message>
            <source>Sign in successful</source>
            <translation>Sign in successful</translation>
        </message>
        <message>
            <source>You are now ready to use moments mode and record your epic gameplay</source>
            <translation>You are now ready to use moments mode and record your epic gameplay</translation>
        </message>
        <message>
            <source>You have been successfully logged in.</source>
            <translation>You have been successfully logged in.</translation>
        </message>
        <message>
            <source>Lumio user</source>
            <translation>Lumio user</translation>
        </message>
        <message>
            <source>Signed in with Lumio</source>
            <translation>Signed in with Lumio</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>Sign Out</translation>
        </message>
        <message>
            <source>Confirm sign out</source>
            <translation>Confirm sign out</translation>
        </message>
        <message>
            <source>You will not be able to access your saved moments from the cloud. Are you sure you want to sign out?</source>
            <translation>You will not be able to access your saved moments from the cloud. Are you sure you want to sign out?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Play Now</source>
            <translation>Play Now</translation>
        </message>
        <message>
            <source>Your moment is saved.</source>
            <translation>Your moment is saved.</translation>
        </message>
        <message>
            <source>Video upload failed: The uploaded video exceeds the %1-minute maximum duration limit.</source>
            <translation>Video upload failed: The uploaded video exceeds the %1-minute maximum duration limit.</translation>
        </message>
        <message>
            <source>Uploading %1 to your Lumio account</source>
            <translation>Uploading %1 to your Lumio account</translation>
        </message>
        <message>
            <source>Moment</source>
            <translation>Moment</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Recording</translation>
        </message>
        <message>
            <source>An error occurred while uploading your file, Please try again</source>
            <translation>An error occurred while uploading your file, Please try again</translation>
        </message>
        <message>
            <source>Moments upload failed</source>
            <translation>Moments upload failed</translation>
        </message>
        <message>
            <source>%1 uploaded to your Lumio account</source>
            <translation>%1 uploaded to your Lumio account</translation>
        </message>
        <message>
            <source>Moments</source>
            <translation>Moments</translation>
        </message>
        <message>
            <source>Cannot run multiple macros</source>
            <translation>Cannot run multiple macros</translation>
        </message>
        <message>
            <source>Only a single macro can be played at a time</source>
            <translation>Only a single macro can be played at a time</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Macro</translation>
        </message>
        <message>
            <source>Better luck next time</source>
            <translation>Better luck next time</translation>
        </message>
        <message>
            <source>You'll get many more opportunities to earn pebCoin on Tarvix!</source>
            <translation>You'll get many more opportunities to earn pebCoin on Tarvix!</translation>
        </message>
        <message>
            <source>Congratulations!</source>
            <translation>Congratulations!</translation>
        </message>
        <message>
            <source>Your winnings have been credited to your account.</source>
            <translation>Your winnings have been credited to your account.</translation>
        </message>
        <message>
            <source>You won</source>
            <translation>You won</translation>
        </message>
        <message>
            <source>Claim reward</source>
            <translation>Claim reward</translation>
        </message>
        <message>
            <source>Login successful</source>
            <translation>Login successful</translation>
        </message>
        <message>
            <source>Add a gift card</source>
            <translation>Add a gift card</translation>
        </message>
        <message>
            <source>Enter gift card code</source>
            <translation>Enter gift card code</translation>
        </message>
        <message>
            <source>Amount will be added to your pebCoin balance</source>
            <translation>Amount will be added to your pebCoin balance</translation>
        </message>
        <message>
            <source>Add to account</source>
            <translation>Add to account</translation>
        </message>
        <message>
            <source>Please wait</source>
            <translation>Please wait</translation>
        </message>
        <message>
            <source>Login to claim</source>
            <translation>Login to claim</translation>
        </message>
        <message>
            <source>pebCoin</source>
            <translation>pebCoin</translation>
        </message>
        <message>
            <source>Earn</source>
            <translation>Earn</translation>
        </message>
        <message>
            <source>Introducing pebCoin</source>
            <translation>Introducing pebCoin</translation>
        </message>
        <message>
            <source>The gaming currency you’ve been waiting for.</source>
            <translation>The gaming currency you’ve been waiting for.</translation>
        </message>
        <message>
            <source>Read More</source>
            <translation>Read More</translation>
        </message>
        <message>
            <source>5% cashback</source>
            <translation>5% cashback</translation>
        </message>
        <message>
            <source>Earn as you play</source>
            <translation>Earn as you play</translation>
        </message>
        <message>
            <source>Win upto %1</source>
            <translation>Win upto %1</translation>
        </message>
        <message>
            <source>10 pebCoin</source>
            <translation>10 pebCoin</translation>
        </message>
        <message>
            <source>on your first login.</source>
            <translation>on your first login.</translation>
        </message>
        <message>
            <source>Login/Sign-up</source>
            <translation>Login/Sign-up</translation>
        </message>
        <message>
            <source>My Account</source>
            <translation>My Account</translation>
        </message>
        <message>
            <source>Add Gift Card</source>
            <translation>Add Gift Card</translation>
        </message>
        <message>
            <source>What is pebCoin?</source>
            <translation>What is pebCoin?</translation>
        </message>
        <message>
            <source>How to use</source>
            <translation>How to use</translation>
        </message>
        <message>
            <source>No offers available</source>
            <translation>No offers available</translation>
        </message>
        <message>
            <source>Check back soon for more ways to earn pebCoin!</source>
            <translation>Check back soon for more ways to earn pebCoin!</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>Screen Recording</translation>
        </message>
        <message>
            <source>Your gift card amount has been added to your pebCoin balance.</source>
            <translation>Your gift card amount has been added to your pebCoin balance.</translation>
        </message>
        <message>
            <source>Redeem another code</source>
            <translation>Redeem another code</translation>
        </message>
        <message>
            <source>Video recording</source>
            <translation>Video recording</translation>
        </message>
        <message>
            <source>Stop screen recording</source>
            <translation>Stop screen recording</translation>
        </message>
        <message>
            <source>Something went wrong. Please try again.</source>
            <translation>Something went wrong. Please try again.</translation>
        </message>
        <message>
            <source>This gift card code is invalid or expired.</source>
            <translation>This gift card code is invalid or expired.</translation>
        </message>
        <message>
            <source>Error!</source>
            <translation>Error!</translation>
        </message>
        <message>
            <source>This feature requires different settings. Please view the article to fix the issue.</source>
            <translation>This feature requires different settings. Please view the article to fix the issue.</translation>
        </message>
        <message>
            <source>The recording could not be started</source>
            <translation>The recording could not be started</translation>
        </message>
        <message>
            <source>The moment could not be saved</source>
            <translation>The moment could not be saved</translation>
        </message>
        <message>
            <source>Your GameRoom has ended</source>
            <translation>Your GameRoom has ended</translation>
        </message>
        <message>
            <source>Open a game first: each game keeps its own orientation.</source>
            <translation>Open a game first: each game keeps its own orientation.</translation>
        </message>
        <message>
            <source>Game orientation</source>
            <translation>Game orientation</translation>
        </message>
        <message>
            <source>Choose how this game shows on the screen.</source>
            <translation>Choose how this game shows on the screen.</translation>
        </message>
        <message>
            <source>Landscape</source>
            <translation>Landscape</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Portrait</translation>
        </message>
        <message>
            <source>The game closes and starts again in portrait.</source>
            <translation>The game closes and starts again in portrait.</translation>
        </message>
        <message>
            <source>The game closes and starts again in landscape.</source>
            <translation>The game closes and starts again in landscape.</translation>
        </message>
        <message>
            <source>Restart the game?</source>
            <translation>Restart the game?</translation>
        </message>
        <message>
            <source>Save and Restart</source>
            <translation>Save and Restart</translation>
        </message>
    </context>
    <context>
        <name>UiCalendar</name>
        <message>
            <source>Previous month</source>
            <translation>Previous month</translation>
        </message>
        <message>
            <source>Next month</source>
            <translation>Next month</translation>
        </message>
    </context>
    <context>
        <name>UiDialog</name>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>UiDisplaySetting</name>
        <message>
            <source>Display</source>
            <translation>Display</translation>
        </message>
        <message>
            <source> (portrait)</source>
            <translation> (portrait)</translation>
        </message>
        <message>
            <source> (custom)</source>
            <translation> (custom)</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolution</translation>
        </message>
        <message>
            <source>Display resolution</source>
            <translation>Display resolution</translation>
        </message>
        <message>
            <source>Size of the Android screen in pixels. Takes effect after a restart.</source>
            <translation>Size of the Android screen in pixels. Takes effect after a restart.</translation>
        </message>
        <message>
            <source>Add a custom resolution</source>
            <translation>Add a custom resolution</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Pixel density</source>
            <translation>Pixel density</translation>
        </message>
        <message>
            <source>Pixel density (DPI)</source>
            <translation>Pixel density (DPI)</translation>
        </message>
        <message>
            <source>Higher values make the Android screen's text and icons larger.</source>
            <translation>Higher values make the Android screen's text and icons larger.</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Player</translation>
        </message>
        <message>
            <source>Interface scale</source>
            <translation>Interface scale</translation>
        </message>
        <message>
            <source>Size of the player's own buttons and texts. Takes effect after a restart.</source>
            <translation>Size of the player's own buttons and texts. Takes effect after a restart.</translation>
        </message>
        <message>
            <source>Width and height must be between %1 and %2 pixels.</source>
            <translation>Width and height must be between %1 and %2 pixels.</translation>
        </message>
        <message>
            <source>%1 × %2 is in the list already.</source>
            <translation>%1 × %2 is in the list already.</translation>
        </message>
        <message>
            <source>Saved for every instance; choose it above.</source>
            <translation>Saved for every instance; choose it above.</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Width</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Height</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Mouse cursor</source>
            <translation>Mouse cursor</translation>
        </message>
        <message>
            <source>Use the player's own mouse cursor over games</source>
            <translation>Use the player's own mouse cursor over games</translation>
        </message>
        <message>
            <source>Off: the system's cursor. Applied as soon as it is saved.</source>
            <translation>Off: the system's cursor. Applied as soon as it is saved.</translation>
        </message>
    </context>
    <context>
        <name>UiGraphicsSetting</name>
        <message>
            <source>Graphics</source>
            <translation>Graphics</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automatic</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>Software</translation>
        </message>
        <message>
            <source>Graphics engine</source>
            <translation>Graphics engine</translation>
        </message>
        <message>
            <source>Graphics engine mode</source>
            <translation>Graphics engine mode</translation>
        </message>
        <message>
            <source>Performance suits most games; Compatibility helps where a game draws wrongly.</source>
            <translation>Performance suits most games; Compatibility helps where a game draws wrongly.</translation>
        </message>
        <message>
            <source>Performance</source>
            <translation>Performance</translation>
        </message>
        <message>
            <source>Compatibility</source>
            <translation>Compatibility</translation>
        </message>
        <message>
            <source>Graphics renderer</source>
            <translation>Graphics renderer</translation>
        </message>
        <message>
            <source>Takes effect after a restart.</source>
            <translation>Takes effect after a restart.</translation>
        </message>
        <message>
            <source>ASTC textures</source>
            <translation>ASTC textures</translation>
        </message>
        <message>
            <source>How compressed textures of games are decoded.</source>
            <translation>How compressed textures of games are decoded.</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Off</translation>
        </message>
        <message>
            <source>Software decoding</source>
            <translation>Software decoding</translation>
        </message>
        <message>
            <source>Hardware decoding</source>
            <translation>Hardware decoding</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Player</translation>
        </message>
        <message>
            <source>Interface renderer</source>
            <translation>Interface renderer</translation>
        </message>
        <message>
            <source>How the player draws its own window. Takes effect after a restart.</source>
            <translation>How the player draws its own window. Takes effect after a restart.</translation>
        </message>
        <message>
            <source>Prefer the dedicated GPU</source>
            <translation>Prefer the dedicated GPU</translation>
        </message>
        <message>
            <source>Uses the discrete graphics card where the computer has two.</source>
            <translation>Uses the discrete graphics card where the computer has two.</translation>
        </message>
        <message>
            <source>Graphics card</source>
            <translation>Graphics card</translation>
        </message>
        <message>
            <source>Not reported by the renderer</source>
            <translation>Not reported by the renderer</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingPopup</name>
        <message>
            <source>Loading</source>
            <translation>Loading</translation>
        </message>
    </context>
    <context>
        <name>UiLoadingScreen</name>
        <message>
            <source>Restarting</source>
            <translation>Restarting</translation>
        </message>
    </context>
    <context>
        <name>UiPerformanceSetting</name>
        <message>
            <source>Performance</source>
            <translation>Performance</translation>
        </message>
        <message>
            <source>1 core</source>
            <translation>1 core</translation>
        </message>
        <message>
            <source>%1 cores</source>
            <translation>%1 cores</translation>
        </message>
        <message>
            <source>%1 MB</source>
            <translation>%1 MB</translation>
        </message>
        <message>
            <source>Processor and memory</source>
            <translation>Processor and memory</translation>
        </message>
        <message>
            <source>CPU allocation</source>
            <translation>CPU allocation</translation>
        </message>
        <message>
            <source>Processor cores the instance may use. Takes effect after a restart.</source>
            <translation>Processor cores the instance may use. Takes effect after a restart.</translation>
        </message>
        <message>
            <source>Memory allocation</source>
            <translation>Memory allocation</translation>
        </message>
        <message>
            <source>Memory given to the instance. Takes effect after a restart.</source>
            <translation>Memory given to the instance. Takes effect after a restart.</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Frame rate</translation>
        </message>
        <message>
            <source>Frames per second the instance draws at most.</source>
            <translation>Frames per second the instance draws at most.</translation>
        </message>
        <message>
            <source>Enable high frame rates</source>
            <translation>Enable high frame rates</translation>
        </message>
        <message>
            <source>Lets games ask for more than 60 frames per second.</source>
            <translation>Lets games ask for more than 60 frames per second.</translation>
        </message>
        <message>
            <source>Enable VSync</source>
            <translation>Enable VSync</translation>
        </message>
        <message>
            <source>Prevents screen tearing; may add a little input delay.</source>
            <translation>Prevents screen tearing; may add a little input delay.</translation>
        </message>
        <message>
            <source>Display FPS during gameplay</source>
            <translation>Display FPS during gameplay</translation>
        </message>
        <message>
            <source>The frame-rate counter is not drawn on this platform yet.</source>
            <translation>The frame-rate counter is not drawn on this platform yet.</translation>
        </message>
    </context>
    <context>
        <name>UiSettingCombo</name>
        <message>
            <source>Default</source>
            <translation>Default</translation>
        </message>
    </context>
    <context>
        <name>UiSettingsWindow</name>
        <message>
            <source>Settings</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>Changes saved. Restart %1 to apply them.</source>
            <translation>Changes saved. Restart %1 to apply them.</translation>
        </message>
        <message>
            <source>Changes saved</source>
            <translation>Changes saved</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Discard</translation>
        </message>
        <message>
            <source>Save changes</source>
            <translation>Save changes</translation>
        </message>
    </context>
    <context>
        <name>UiSlider</name>
        <message>
            <source>Recommended: %1</source>
            <translation>Recommended: %1</translation>
        </message>
    </context>
    <context>
        <name>UiToast</name>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>plr</name>
        <message>
            <source>Press F11 to exit full screen</source>
            <translation>Press F11 to exit full screen</translation>
        </message>
        <message>
            <source>Mouse cursor locked. Press Ctrl + Shift + F8 to unlock</source>
            <translation>Mouse cursor locked. Press Ctrl + Shift + F8 to unlock</translation>
        </message>
        <message>
            <source>Mouse cursor unlocked</source>
            <translation>Mouse cursor unlocked</translation>
        </message>
        <message>
            <source>Gamepad detected. Its controls are ready to use</source>
            <translation>Gamepad detected. Its controls are ready to use</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Folders cannot be imported. Drop the files instead</source>
            <translation>Folders cannot be imported. Drop the files instead</translation>
        </message>
        <message>
            <source>Multiple cameras detected</source>
            <translation>Multiple cameras detected</translation>
        </message>
        <message>
            <source>Choose the camera that apps use in Settings &gt; Device.</source>
            <translation>Choose the camera that apps use in Settings &gt; Device.</translation>
        </message>
        <message>
            <source>Open settings</source>
            <translation>Open settings</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Later</translation>
        </message>
        <message>
            <source>%1 is not available in this version</source>
            <translation>%1 is not available in this version</translation>
        </message>
        <message>
            <source>The macro recorder</source>
            <translation>The macro recorder</translation>
        </message>
        <message>
            <source>The media manager</source>
            <translation>The media manager</translation>
        </message>
        <message>
            <source>Instance sync</source>
            <translation>Instance sync</translation>
        </message>
        <message>
            <source>Screen translation</source>
            <translation>Screen translation</translation>
        </message>
        <message>
            <source>The screen could not be translated</source>
            <translation>The screen could not be translated</translation>
        </message>
        <message>
            <source>Your computer runs on battery. Plug in the charger for the best performance</source>
            <translation>Your computer runs on battery. Plug in the charger for the best performance</translation>
        </message>
        <message>
            <source>Memory trimmed: %1 MB freed</source>
            <translation>Memory trimmed: %1 MB freed</translation>
        </message>
        <message>
            <source>Airplane mode: on</source>
            <translation>Airplane mode: on</translation>
        </message>
        <message>
            <source>Airplane mode: off</source>
            <translation>Airplane mode: off</translation>
        </message>
        <message>
            <source>Know more</source>
            <translation>Know more</translation>
        </message>
        <message>
            <source>Okay</source>
            <translation>Okay</translation>
        </message>
        <message>
            <source>Game controls updated</source>
            <translation>Game controls updated</translation>
        </message>
        <message>
            <source>The default game controls have been updated. If you have created your own controls, they won't be affected.</source>
            <translation>The default game controls have been updated. If you have created your own controls, they won't be affected.</translation>
        </message>
        <message>
            <source>No program was found to open %1</source>
            <translation>No program was found to open %1</translation>
        </message>
        <message>
            <source>This page is on the product's cloud, and no cloud address is configured.</source>
            <translation>This page is on the product's cloud, and no cloud address is configured.</translation>
        </message>
        <message>
            <source>Press {%1} to use mouse for look around.</source>
            <translation>Press {%1} to use mouse for look around.</translation>
        </message>
        <message>
            <source>Game effects were updated</source>
            <translation>Game effects were updated</translation>
        </message>
        <message>
            <source>Running on battery</source>
            <translation>Running on battery</translation>
        </message>
        <message>
            <source>Do not show this again</source>
            <translation>Do not show this again</translation>
        </message>
        <message>
            <source>Stop the macro recording first</source>
            <translation>Stop the macro recording first</translation>
        </message>
        <message>
            <source>No operation was performed</source>
            <translation>No operation was performed</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Link copied</source>
            <translation>Link copied</translation>
        </message>
        <message>
            <source>End your GameRoom?</source>
            <translation>End your GameRoom?</translation>
        </message>
        <message>
            <source>Your viewers will no longer see your game, and the chat ends.</source>
            <translation>Your viewers will no longer see your game, and the chat ends.</translation>
        </message>
        <message>
            <source>End GameRoom</source>
            <translation>End GameRoom</translation>
        </message>
        <message>
            <source>Macros exported successfully.</source>
            <translation>Macros exported successfully.</translation>
        </message>
        <message>
            <source>Macro unified successfully</source>
            <translation>Macro unified successfully</translation>
        </message>
        <message>
            <source>%1 macro imported successfully.</source>
            <translation>%1 macro imported successfully.</translation>
        </message>
        <message>
            <source>%1 macros imported successfully.</source>
            <translation>%1 macros imported successfully.</translation>
        </message>
        <message>
            <source>About these ads</source>
            <translation>About these ads</translation>
        </message>
        <message>
            <source>Ads keep %1 free. You can turn them off in Settings &gt; Preferences.</source>
            <translation>Ads keep %1 free. You can turn them off in Settings &gt; Preferences.</translation>
        </message>
        <message>
            <source>Allow ads?</source>
            <translation>Allow ads?</translation>
        </message>
        <message>
            <source>Ads keep %1 free. Allow them to support it; you can change this at any time in Settings &gt; Preferences.</source>
            <translation>Ads keep %1 free. Allow them to support it; you can change this at any time in Settings &gt; Preferences.</translation>
        </message>
        <message>
            <source>Allow ads</source>
            <translation>Allow ads</translation>
        </message>
        <message>
            <source>Not now</source>
            <translation>Not now</translation>
        </message>
        <message>
            <source>Scroll down</source>
            <translation>Scroll down</translation>
        </message>
        <message>
            <source>Trouble signing in?</source>
            <translation>Trouble signing in?</translation>
        </message>
        <message>
            <source>This ad is shown by the game.</source>
            <translation>This ad is shown by the game.</translation>
        </message>
        <message>
            <source>Checking for game effect updates…</source>
            <translation>Checking for game effect updates…</translation>
        </message>
    </context>
</TS>

// The key-map editor: a window over the player window and the 226-px panel
// beside it. The controls of the selected scheme are items of this window over
// the guest picture (the native side makes them); the panel holds the scheme
// choice, the palette of new controls and the scheme and file actions.
import QtQuick
import QtQuick.Window
import UiFolderDialog 1.0
import "KmmUtils.js" as KmmUtils

Window {
    id: root
    objectName: "controlsEditorWin"
    flags: Qt.Tool | Qt.FramelessWindowHint
    color: "transparent"
    title: qsTr("Controls editor")

    // The player window this one lies over.
    property var pPlayer: null
    property bool pEnableSave: false
    property bool pEnableReset: false
    property var pSchemes: []
    property int pSchemeIndex: -1
    property int pBuiltInCount: 0
    property bool pBusy: false
    property bool pRenaming: false
    property bool pGamepadTab: false
    // Read when the editor opens and at each tab switch (the backend announces no change).
    property bool pGamepadConnected: false
    property var pChildWindows: []
    readonly property int pPanelWidth: 226
    readonly property string pCurrentScheme: pSchemeIndex >= 0 && pSchemeIndex < pSchemes.length ? pSchemes[pSchemeIndex] : ""
    // The player window's frame around the guest picture.
    readonly property int pFrameLeft: 1
    readonly property int pFrameTop: 33
    readonly property int pFrameRight: 33
    readonly property int pFrameBottom: 1

    // --- Called by the program by name
    function fRelayoutWindow() {
        if (!pPlayer)
            return
        x = pPlayer.x; y = pPlayer.y
        width = pPlayer.width + pPanelWidth; height = pPlayer.height
    }
    function fDestroyChildWindows() {
        for (var i = 0; i < pChildWindows.length; ++i)
            if (pChildWindows[i])
                pChildWindows[i].destroy()
        pChildWindows = []
    }
    function fSetModelAndIndex(model, index, builtInCount) {
        pSchemes = model
        pSchemeIndex = index
        pBuiltInCount = builtInCount
    }
    function fShowErrorMessageToast(text) {
        pBusy = false
        toast.fShow(text)
    }
    function fReinitWindow() {
        var list = kmmBackend.editorSchemes
        fSetModelAndIndex(list[1], list[0], list[2])
        pEnableSave = false
        pEnableReset = false
    }

    // --- The side bar's
    // Starts the editor on this new window and shows it. The start sets the Save and Reset marks
    // (Reset for a saved scheme that shadows a built-in one): the scheme list is read without
    // clearing them.
    function fOpen() {
        kmmBackend.kmmEditorStart()
        fRelayoutWindow()
        fReinitMarksKept()
        show()
        pGamepadTab = kmmBackend.gamepadTabSelected
        pGamepadConnected = kmmBackend.gamepadConnectedState
        requestActivate()
    }

    // --- The panel's own
    function fGuestRect() {
        return Qt.rect(pFrameLeft, pFrameTop, width - pPanelWidth - pFrameLeft - pFrameRight,
                       height - pFrameTop - pFrameBottom)
    }
    // A key field that binds a key takes every key pressed meanwhile: the player's and
    // the macros' shortcuts stay quiet, as they do while a text field is edited.
    function fSetKeyCapture(on) {
        kmmBackend.isEditing(on)
        if (typeof uiBackend !== "undefined" && uiBackend)
            uiBackend.pIsEditingTextfield = on
    }
    // Hidden by the program too (the player window hidden, the script editor opened): no field binds.
    onVisibleChanged: if (!visible) fSetKeyCapture(false)
    function fClose() {
        fSetKeyCapture(false)
        fDestroyChildWindows()
        kmmBackend.gamepadTabSelected = false
        kmmBackend.kmmEditorClose()
        if (sidebarCloseHook)
            sidebarCloseHook()
    }
    property var sidebarCloseHook: null
    // Closed by the window manager (its close button, Alt+F4): the same close as the panel's.
    onClosing: function (close) {
        close.accepted = false
        fClose()
    }
    function fSave() {
        // Cleared first: the restart sets Reset again when the saved scheme shadows a built-in one.
        pEnableSave = false
        pEnableReset = false
        kmmBackend.kmmEditorSaveAndReload()
        fReinitMarksKept()
        toast.fShow(qsTr("Changes saved"))
    }
    function fReinitMarksKept() {
        var list = kmmBackend.editorSchemes
        fSetModelAndIndex(list[1], list[0], list[2])
    }
    function fReset() {
        pEnableSave = false
        pEnableReset = false
        kmmBackend.kmmEditorResetAndReload()
        fReinitMarksKept()
        toast.fShow(qsTr("Controls reset"))
    }
    function fApplyList(list) { fSetModelAndIndex(list[1], list[0], list[2]) }
    function fSchemeNameError(name, except) {
        var t = name.trim()
        if (t === "")
            return qsTr("Enter a name")
        if (/[\\/:*?"<>|]/.test(t))
            return qsTr("A name cannot contain %1").arg("\\ / : * ? \" < > |")  // lupdate would drop the backslash
        for (var i = 0; i < pSchemes.length; ++i)
            if (pSchemes[i].toLowerCase() === t.toLowerCase() && pSchemes[i] !== except)
                return qsTr("A scheme of that name exists")
        return ""
    }
    // A child window that closes itself leaves the list (a destroyed one would fail the next
    // fDestroyChildWindows, and with it the close button).
    function fForgetChild(w) {
        var list = pChildWindows
        var i = list.indexOf(w)
        if (i >= 0) {
            list.splice(i, 1)
            pChildWindows = list
        }
    }
    function fOpenChild(component, properties) {
        var w = component.createObject(root, properties)
        if (w) {
            var list = pChildWindows
            list.push(w)
            pChildWindows = list
        }
        return w
    }
    // Not among the child windows: hiding the editor for it destroys those.
    function fOpenScriptEditor(control) {
        var w = scriptComponent.createObject(root, { transientParent: pPlayer, pKmmControl: control })
        if (!w)
            return
        kmmBackend.kmmEditorSetVisibility(false)
        w.show()
    }
    // One settings window at a time ("Crosshair" of an aim, "MobaSkill"), for the item that asks.
    function fOpenControlSettings(controlItem, kind) {
        for (var i = 0; i < pChildWindows.length; ++i)
            if (pChildWindows[i] && pChildWindows[i].pSettingsOf !== undefined)
                pChildWindows[i].destroy()
        var properties = { transientParent: root, pKmmControl: controlItem.pKmmControl }
        if (kind === "Crosshair")
            properties.pItem = controlItem
        var w = fOpenChild(kind === "Crosshair" ? crosshairComponent : skillComponent, properties)
        if (w) {
            // Beside the panel, over the picture's right side.
            w.x = root.x + root.width - pPanelWidth - w.width - 8
            w.y = root.y + pFrameTop + 8
            w.show()
            w.requestActivate()
        }
        return w
    }
    // A new control from the palette at a point of this window.
    function fDropControl(type, px, py) {
        var g = fGuestRect()
        if (px < g.x || py < g.y || px > g.x + g.width || py > g.y + g.height)
            return
        var percent = KmmUtils.fPercentAt(g, px, py)
        var percentX = percent.x, percentY = percent.y
        if (type === "Swipe") {
            var swipe = itemComponents["Swipe"].createObject(null)
            var dirs = ["SwipeUp", "SwipeDown", "SwipeLeft", "SwipeRight"]
            for (var i = 0; i < 4; ++i)
                kmmBackend.getNewControl(swipe, dirs[i])
            swipe.fSetStart(percentX, percentY)
            return
        }
        var component = itemComponents[type]
        if (!component)
            return
        var item = component.createObject(null)
        kmmBackend.getNewControl(item, type)
        if (!item.pKmmControl)
            return
        if (item.pXProp !== "") {
            item.pKmmControl[item.pXProp] = percentX
            item.pKmmControl[item.pYProp] = percentY
        }
        item.fLoadControlProp(pGamepadTab)
        if (item.fShowCrosshairPopup)
            item.fShowCrosshairPopup()
    }
    readonly property var itemComponents: ({
        "Tap": Qt.createComponent("KmmEditorTap.qml"), "TapRepeat": Qt.createComponent("KmmEditorTapRepeat.qml"),
        "Dpad": Qt.createComponent("KmmEditorDpad.qml"), "Pan": Qt.createComponent("KmmEditorPan.qml"),
        "Zoom": Qt.createComponent("KmmEditorZoom.qml"), "MOBADpad": Qt.createComponent("KmmEditorMobaDpad.qml"),
        "MOBASkill": Qt.createComponent("KmmEditorMobaSkill.qml"), "Rotate": Qt.createComponent("KmmEditorRotate.qml"),
        "Tilt": Qt.createComponent("KmmEditorTilt.qml"), "FreeLook": Qt.createComponent("KmmEditorFreeLook.qml"),
        "Scroll": Qt.createComponent("KmmEditorScroll.qml"), "Swipe": Qt.createComponent("KmmEditorSwipe.qml"),
        "EdgeScroll": Qt.createComponent("KmmEditorEdgeScroll.qml"), "Script": Qt.createComponent("KmmEditorScript.qml"),
        "MouseZoom": Qt.createComponent("KmmEditorMouseZoom.qml"), "SmartScroll": Qt.createComponent("KmmEditorSmartScroll.qml"),
        "State": Qt.createComponent("KmmEditorState.qml"), "LockCursor": Qt.createComponent("KmmEditorLockCursor.qml"),
        "NativeCursor": Qt.createComponent("KmmEditorNativeCursor.qml"), "Callback": Qt.createComponent("KmmEditorCallback.qml"),
        "DontForwardKeys": Qt.createComponent("KmmEditorDontForwardKeys.qml"),
        "SendOriginalKeys": Qt.createComponent("KmmEditorSendOriginalKeys.qml")
    })
    readonly property var pPalette: [
        { type: "Tap", text: qsTr("Tap") }, { type: "TapRepeat", text: qsTr("Repeated tap") },
        { type: "Dpad", text: qsTr("D-pad") }, { type: "Pan", text: qsTr("Aim") },
        { type: "Swipe", text: qsTr("Swipe") }, { type: "Zoom", text: qsTr("Zoom") },
        { type: "Rotate", text: qsTr("Rotate") }, { type: "Tilt", text: qsTr("Tilt") },
        { type: "FreeLook", text: qsTr("Free look") }, { type: "Scroll", text: qsTr("Scroll") },
        { type: "EdgeScroll", text: qsTr("Edge scroll") }, { type: "MouseZoom", text: qsTr("Mouse zoom") },
        { type: "MOBADpad", text: qsTr("MOBA D-pad") }, { type: "MOBASkill", text: qsTr("MOBA skill") },
        { type: "SmartScroll", text: qsTr("Smart scroll") }, { type: "Script", text: qsTr("Script") }
    ]
    readonly property var pDevPalette: [
        { type: "State", text: qsTr("State") }, { type: "Callback", text: qsTr("Callback") },
        { type: "LockCursor", text: qsTr("Lock cursor") }, { type: "NativeCursor", text: qsTr("Native cursor") },
        { type: "DontForwardKeys", text: qsTr("Keep keys") }, { type: "SendOriginalKeys", text: qsTr("Original keys") }
    ]

    Connections {
        target: root.pPlayer
        function onXChanged() { root.fRelayoutWindow() }
        function onYChanged() { root.fRelayoutWindow() }
        function onWidthChanged() { root.fRelayoutWindow() }
        function onHeightChanged() { root.fRelayoutWindow() }
        // The items lie over the player window: raised with it (no window manager keeps a
        // transient window above its parent).
        function onActiveChanged() { if (root.visible) root.raise() }
    }

    component PanelButton: Rectangle {
        id: button
        property string pText: ""
        property bool pPrimary: false
        signal clicked()
        height: 28; radius: 4
        opacity: enabled ? 1 : 0.45
        color: pPrimary ? (mouse.pressed ? "#FF1F6AD0" : "#FF2F80ED") : (mouse.pressed ? "#FF3A4350" : "#FF2B323C")
        border.color: pPrimary ? "transparent" : "#FF46505E"
        Text {
            anchors.centerIn: parent
            width: parent.width - 6
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: button.pText; color: "white"; font.pixelSize: 12
        }
        MouseArea { id: mouse; anchors.fill: parent; onClicked: button.clicked() }
    }

    // A faint frame marks where the controls go.
    Rectangle {
        x: root.pFrameLeft; y: root.pFrameTop
        width: root.width - root.pPanelWidth - root.pFrameLeft - root.pFrameRight
        height: root.height - root.pFrameTop - root.pFrameBottom
        color: "transparent"
        border.color: "#806FB2FF"; border.width: 1
    }

    Rectangle {
        id: panel
        objectName: "kmmEditorPanel"
        anchors.right: parent.right
        width: root.pPanelWidth; height: parent.height
        color: "#FF1B2027"
        border.color: "#FF2E3640"

        Column {
            id: column
            anchors.fill: parent
            anchors.margins: 10
            spacing: 8

            Item {
                width: parent.width; height: 24
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Controls editor"); color: "white"; font.pixelSize: 15; font.bold: true
                }
                Rectangle {
                    objectName: "kmmEditorCloseButton"
                    anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                    width: 22; height: 22; radius: 11
                    color: closeMouse.containsMouse ? "#FF3A4350" : "transparent"
                    Text { anchors.centerIn: parent; text: "×"; color: "white"; font.pixelSize: 18 }
                    MouseArea { id: closeMouse; anchors.fill: parent; hoverEnabled: true; onClicked: root.fClose() }
                }
            }

            Text { text: qsTr("Scheme"); color: "#FF9AA4B2"; font.pixelSize: 11 }
            // The scheme choice: a list that opens below the current name.
            Rectangle {
                id: schemeBox
                objectName: "kmmEditorSchemeBox"
                width: parent.width; height: 30; radius: 4
                color: "#FF2B323C"; border.color: "#FF46505E"
                visible: !root.pRenaming
                Text {
                    anchors.left: parent.left; anchors.leftMargin: 8; anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 30; elide: Text.ElideRight
                    text: root.pCurrentScheme !== "" ? root.pCurrentScheme : qsTr("No scheme")
                    color: "white"; font.pixelSize: 13
                }
                Text { anchors.right: parent.right; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter; text: "▾"; color: "white" }
                MouseArea { anchors.fill: parent; onClicked: schemeList.visible = !schemeList.visible }
            }
            Rectangle {
                id: renameBox
                width: parent.width; height: 30; radius: 4
                visible: root.pRenaming
                color: "#FFFFFFFF"; border.color: renameError.text !== "" ? "#FFE5484D" : "#FF2F80ED"
                TextInput {
                    id: renameInput
                    objectName: "kmmEditorRenameInput"
                    anchors.fill: parent; anchors.margins: 7
                    font.pixelSize: 13; clip: true
                    onTextChanged: renameError.text = root.fSchemeNameError(text, root.pCurrentScheme)
                    onAccepted: {
                        if (renameError.text !== "")
                            return
                        root.fApplyList(kmmBackend.onSchemeNameChanged(root.pCurrentScheme, text.trim()))
                        root.pRenaming = false
                    }
                    Keys.onEscapePressed: root.pRenaming = false
                }
            }
            Text { id: renameError; visible: root.pRenaming && text !== ""; color: "#FFE5484D"; font.pixelSize: 10; width: parent.width; wrapMode: Text.Wrap }

            Row {
                spacing: 4
                readonly property real w: (column.width - 12) / 4
                PanelButton {
                    objectName: "kmmEditorNewSchemeButton"
                    width: parent.w; pText: qsTr("New")
                    onClicked: root.fApplyList(kmmBackend.cloneScheme(""))
                }
                PanelButton {
                    objectName: "kmmEditorCloneButton"
                    width: parent.w; pText: qsTr("Clone"); enabled: root.pCurrentScheme !== ""
                    onClicked: root.fApplyList(kmmBackend.cloneScheme(root.pCurrentScheme))
                }
                PanelButton {
                    objectName: "kmmEditorRenameButton"
                    width: parent.w; pText: root.pRenaming ? qsTr("OK") : qsTr("Rename"); enabled: root.pCurrentScheme !== ""
                    onClicked: {
                        if (root.pRenaming) {
                            renameInput.accepted()
                            return
                        }
                        renameInput.text = root.pCurrentScheme
                        root.pRenaming = true
                        renameInput.forceActiveFocus()
                        renameInput.selectAll()
                        root.requestActivate()
                    }
                }
                PanelButton {
                    objectName: "kmmEditorDeleteSchemeButton"
                    width: parent.w; pText: qsTr("Delete")
                    // Built-in schemes stay.
                    enabled: root.pSchemeIndex >= root.pBuiltInCount && root.pCurrentScheme !== ""
                    onClicked: {
                        var index = root.pSchemeIndex
                        var list = kmmBackend.deleteScheme(root.pSchemes, root.pCurrentScheme, index)
                        var fresh = kmmBackend.editorSchemes
                        root.fSetModelAndIndex(fresh[1], fresh[0], fresh[2])
                    }
                }
            }

            // Keyboard or gamepad bindings.
            Row {
                spacing: 0
                Repeater {
                    model: [qsTr("Keyboard"), qsTr("Gamepad")]
                    Rectangle {
                        required property string modelData
                        required property int index
                        objectName: index === 0 ? "kmmEditorKeyboardTab" : "kmmEditorGamepadTab"
                        width: column.width / 2; height: 26
                        color: (index === 1) === root.pGamepadTab ? "#FF2F80ED" : "#FF2B323C"
                        Text { anchors.centerIn: parent; text: parent.modelData; color: "white"; font.pixelSize: 12 }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                root.fSetKeyCapture(false)
                                root.pGamepadConnected = kmmBackend.gamepadConnectedState
                                root.pGamepadTab = parent.index === 1
                                kmmBackend.gamepadTabSelected = root.pGamepadTab
                            }
                        }
                    }
                }
            }

            Text {
                objectName: "kmmEditorNoGamepad"
                visible: root.pGamepadTab && !root.pGamepadConnected
                width: parent.width; wrapMode: Text.Wrap
                text: qsTr("No gamepad connected"); color: "#FFFFB54D"; font.pixelSize: 11
            }
            Text { text: qsTr("Drag a control onto the picture"); color: "#FF9AA4B2"; font.pixelSize: 11 }
            Grid {
                id: palette
                columns: 2; spacing: 4
                Repeater {
                    model: kmmBackend.devModeEnabled ? root.pPalette.concat(root.pDevPalette) : root.pPalette
                    Rectangle {
                        id: tile
                        required property var modelData
                        objectName: "kmmEditorPalette" + modelData.type
                        width: (column.width - 4) / 2; height: 24; radius: 4
                        color: tileMouse.pressed ? "#FF3A4350" : "#FF2B323C"
                        border.color: "#FF46505E"
                        Text { anchors.centerIn: parent; text: tile.modelData.text; color: "white"; font.pixelSize: 11 }
                        MouseArea {
                            id: tileMouse
                            anchors.fill: parent
                            cursorShape: Qt.DragCopyCursor
                            onPressed: ghost.fStart(tile.modelData.text, mapToItem(root.contentItem, mouseX, mouseY))
                            onPositionChanged: ghost.fMove(mapToItem(root.contentItem, mouseX, mouseY))
                            onReleased: {
                                var p = mapToItem(root.contentItem, mouseX, mouseY)
                                ghost.visible = false
                                root.fDropControl(tile.modelData.type, p.x, p.y)
                            }
                        }
                    }
                }
            }
        }

        Column {
            anchors.bottom: parent.bottom; anchors.bottomMargin: 10
            anchors.left: parent.left; anchors.leftMargin: 10
            width: parent.width - 20
            spacing: 6
            Row {
                spacing: 6
                PanelButton { objectName: "kmmEditorImportButton"; width: (column.width - 6) / 2; pText: qsTr("Import"); onClicked: importDialog.open() }
                PanelButton {
                    objectName: "kmmEditorExportButton"
                    width: (column.width - 6) / 2; pText: qsTr("Export")
                    onClicked: root.fOpenChild(exportComponent, { transientParent: root }).show()
                }
            }
            Row {
                spacing: 6
                PanelButton { objectName: "kmmEditorUpdateButton"; width: (column.width - 6) / 2; pText: qsTr("Update"); onClicked: updatePrompt.visible = true }
                PanelButton { objectName: "kmmEditorFolderButton"; width: (column.width - 6) / 2; pText: qsTr("Open folder"); onClicked: kmmBackend.onOpenUserfilesFolderClick() }
            }
            Row {
                spacing: 6
                PanelButton { objectName: "kmmEditorResetButton"; width: (column.width - 6) / 2; pText: qsTr("Reset"); enabled: root.pEnableReset; onClicked: root.fReset() }
                PanelButton { objectName: "kmmEditorSaveButton"; width: (column.width - 6) / 2; pText: qsTr("Save"); pPrimary: true; enabled: root.pEnableSave; onClicked: root.fSave() }
            }
        }

        // The scheme list, over the panel's other contents.
        Rectangle {
            id: schemeList
            objectName: "kmmEditorSchemeList"
            visible: false
            x: 10; y: schemeBox.y + schemeBox.height + 10
            width: parent.width - 20
            height: Math.min(listColumn.height, 260) + 4
            color: "#FF2B323C"; border.color: "#FF46505E"; radius: 4
            clip: true
            Column {
                id: listColumn
                x: 2; y: 2; width: parent.width - 4
                Repeater {
                    model: root.pSchemes
                    Rectangle {
                        required property string modelData
                        required property int index
                        width: listColumn.width; height: 26
                        color: index === root.pSchemeIndex ? "#FF2F80ED" : (rowMouse.containsMouse ? "#FF3A4350" : "transparent")
                        Text {
                            anchors.left: parent.left; anchors.leftMargin: 8; anchors.verticalCenter: parent.verticalCenter
                            text: parent.modelData + (parent.index < root.pBuiltInCount ? "" : "  ✎")
                            color: "white"; font.pixelSize: 12
                        }
                        MouseArea {
                            id: rowMouse
                            anchors.fill: parent; hoverEnabled: true
                            onClicked: {
                                schemeList.visible = false
                                root.pSchemeIndex = parent.index
                                kmmBackend.schemeChanged(parent.modelData)
                            }
                        }
                    }
                }
            }
        }

        // Asks before the cloud replaces the built-in schemes (unsaved edits go).
        Rectangle {
            id: updatePrompt
            objectName: "kmmEditorUpdatePrompt"
            visible: false
            anchors.centerIn: parent
            width: parent.width - 20; height: promptColumn.height + 20; radius: 6
            color: "#FF252B33"; border.color: "#FF46505E"
            Column {
                id: promptColumn
                x: 10; y: 10; width: parent.width - 20; spacing: 10
                Text {
                    width: parent.width; wrapMode: Text.Wrap; color: "white"; font.pixelSize: 12
                    text: qsTr("Download the latest controls for this app? Unsaved changes will be lost.")
                }
                Row {
                    spacing: 6
                    PanelButton { width: (promptColumn.width - 6) / 2; pText: qsTr("Cancel"); onClicked: updatePrompt.visible = false }
                    PanelButton {
                        objectName: "kmmEditorUpdateConfirm"
                        width: (promptColumn.width - 6) / 2; pText: qsTr("Update"); pPrimary: true
                        onClicked: {
                            updatePrompt.visible = false
                            root.pBusy = true
                            kmmBackend.onUpdateCfgClicked()
                        }
                    }
                }
            }
        }
        Rectangle {
            anchors.fill: parent
            visible: root.pBusy
            color: "#99000000"
            Text { anchors.centerIn: parent; text: qsTr("Updating…"); color: "white"; font.pixelSize: 13 }
            MouseArea { anchors.fill: parent }
        }
        // Short messages at the panel's foot.
        Rectangle {
            id: toast
            objectName: "kmmEditorToast"
            property string pText: ""
            function fShow(text) { pText = text; visible = true; toastTimer.restart() }
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            // Grows upwards: a long message stays clear of the buttons below.
            anchors.bottom: parent.bottom; anchors.bottomMargin: 122
            width: parent.width - 20; height: toastText.height + 14; radius: 6
            color: "#F0303843"
            Text { id: toastText; anchors.centerIn: parent; width: parent.width - 14; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter; text: toast.pText; color: "white"; font.pixelSize: 12 }
            Timer { id: toastTimer; interval: 3000; onTriggered: toast.visible = false }
        }
    }

    // The tile's ghost while a control is dragged from the palette.
    Rectangle {
        id: ghost
        property bool pMasked: true
        visible: false
        width: 58; height: 58; radius: 29
        color: "#B32F80ED"; border.color: "white"; border.width: 2
        property string pText: ""
        function fStart(text, p) { pText = text; fMove(p); visible = true }
        function fMove(p) { x = p.x - width / 2; y = p.y - height / 2 }
        Text { anchors.centerIn: parent; text: ghost.pText; color: "white"; font.pixelSize: 10 }
    }

    UiFileDialog {
        id: importDialog
        objectName: "kmmImportFileDialog"
        title: qsTr("Choose a controls file")
        nameFilters: [qsTr("Cfg files (*.cfg)")]
        onAccepted: {
            if (!kmmBackend.getImportSchemesModel(selectedFile)) {
                root.fShowErrorMessageToast(qsTr("This file cannot be imported: it is not a controls file of this version."))
                return
            }
            root.fOpenChild(importComponent, { transientParent: root, pEditor: root }).show()
        }
    }
    Component { id: importComponent; KmmSchemesImportWindow {} }
    Component { id: exportComponent; KmmSchemesExportWindow { pEditor: root } }
    Component { id: scriptComponent; KmmScriptEditorWindow { pEditor: root } }
    Component { id: crosshairComponent; KmmEditorCrosshairWindow { pEditor: root; property bool pSettingsOf: true } }
    Component { id: skillComponent; KmmEditorMobaSkillWindow { pEditor: root; property bool pSettingsOf: true } }
}

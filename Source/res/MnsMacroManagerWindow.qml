// The macro manager: the macro list of "mnsBackend" (tabs All and Recent, folders, search, drag to
// reorder; the Logs tab shows the log all instances share, newest first), play, settings, rename (double
// click on the name) and delete per row, and the buttons that record a new macro, add a folder, open the
// macro folder, merge, schedule, import and export.
// Frameless; it is moved by its title and resized by its top and bottom bands.
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import UiQuickWindow 1.0
import UiFolderDialog 1.0

UiQuickWindow {
    id: window
    objectName: "iMacroManagerWindow"
    property bool pIsMacroRunning: false
    readonly property var pModel: typeof mnsBackend !== "undefined" && mnsBackend ? mnsBackend.pMacroViewModel : null
    readonly property var pHistoryModel: typeof mnsBackend !== "undefined" && mnsBackend ? mnsBackend.pMacroHistoryViewModel : null
    readonly property bool pShowsLogs: pModel !== null && pModel.pTabIndex === 2
    readonly property int pRowHeight: 40
    // The height of the resize bands, as the module computes it for the native hit test.
    readonly property real pResizeBand: Math.round(6 * Screen.devicePixelRatio) / Screen.devicePixelRatio
    signal recordClicked()

    // The manager's messages by the codes the backend gives.
    readonly property var pMessages: ({
        1: qsTr("Name cannot be empty"),
        2: qsTr("A macro with same name already exists"),
        4: qsTr("Macro name cannot contain following characters") + " \\ / | ? * < > : \"",
        7: qsTr("%1 macros imported successfully."),
        8: qsTr("Macros exported successfully."),
        10: qsTr("This is a reserved file name"),
        11: qsTr("%1 macro imported successfully."),
        12: qsTr("Macro unified successfully"),
        13: qsTr("A folder with same name already exists"),
        15: qsTr("Folder name cannot contain following characters") + " \\ / | ? * < > : \"",
        16: qsTr("This shortcut is already in use"),
        "subfolders": qsTr("You cannot create more sub-folders")
    })
    property string pMessage: ""
    property bool pImporting: false
    property var pChild: null

    title: qsTr("Macro manager")
    width: 520; height: 600
    minimumWidth: 420; minimumHeight: 360
    flags: Qt.Window | Qt.FramelessWindowHint
    color: UiTheme.colors.primary80

    function fBackend() { return typeof mnsBackend !== "undefined" && mnsBackend ? mnsBackend : null }
    function fShowMessage(code, count) {
        var text = pMessages[code] || ""
        pMessage = count === undefined ? text : text.arg(count)
        messageTimer.restart()
    }
    // One child window at a time (merge, scheduler, import, export), beside this one; the one
    // already open is brought up again (a merge window only for the same macro).
    property string pChildFile: ""
    function fOpenChild(file, properties) {
        if (pChild && pChildFile === file && (pChild.pIndex === undefined || pChild.pIndex === (properties || {}).pIndex)) {
            pChild.raise()
            pChild.requestActivate()
            return pChild
        }
        if (pChild)
            pChild.close()
        var component = Qt.createComponent(file)
        var w = component.status === Component.Ready ? component.createObject(null, properties || {}) : null
        if (!w) {
            console.warn("fOpenChild: " + component.errorString())
            return null
        }
        w.transientParent = window
        w.x = window.x + 40; w.y = window.y + 40
        w.closing.connect(function () { Qt.callLater(function () { if (pChild === w) pChild = null; try { w.destroy() } catch (e) {} }) })
        pChild = w
        pChildFile = file
        w.show()
        w.requestActivate()
        return w
    }
    // The scan of the picked files has ended: clashing or unreadable files open the import window,
    // the rest is imported at once.
    function fImportMacros() {
        pImporting = false
        var backend = fBackend()
        if (!backend)
            return
        if (backend.pRenameImportMacroModel.rowCount() > 0 || backend.pInValidImportMacroModel.rowCount() > 0) {
            fOpenChild("qrc:/MnsMacroImportWindow.qml")
            return
        }
        backend.importMacros()
        backend.clearImportMacroModels()
    }
    function fRename(index, oldName, text) {
        var backend = fBackend()
        var name = text.trim()
        if (!backend || name === oldName)
            return true
        var code = backend.isMacroNameValid(name, index)
        if (code !== 0) {
            fShowMessage(code)
            return false
        }
        backend.onRenameMacro(name, index)
        return true
    }
    function fRecord() {
        var backend = fBackend()
        if (!backend || pIsMacroRunning)
            return
        backend.onMacroRecordClick()
        recordClicked()
        window.close()
    }
    // The run plays into the guest: the window makes way for the player window, which takes the input.
    function fPlay(name) {
        var backend = fBackend()
        if (!backend || pIsMacroRunning)
            return
        window.close()
        backend.onMacroPlayClick(name)
    }
    // Rows move only in the All tab's tree, not in a search or the Recent tab's ranks.
    readonly property bool pDragEnabled: pModel !== null && pModel.pTabIndex === 0 && !pModel.isSearchMode && !pIsMacroRunning
    function fDragStart(row) {
        if (!pModel || !pDragEnabled || list.pDragId >= 0)
            return
        var m = pModel.index(row, 0)
        var folder = pModel.data(m, 16)
        list.pDragId = pModel.data(m, 17)
        list.pDragFrom = row
        list.pDragRow = row
        list.pDragMoved = false
        list.pDragWasOpen = folder && pModel.data(m, 19) && pModel.data(m, 22)
        if (folder) {
            pModel.collapseFolder(row, false)
            list.forceLayout()
        }
    }
    // y in the list's content: the dragged entry takes the place of the visible row there.
    function fDragMove(contentY) {
        if (list.pDragId < 0 || !pModel)
            return
        // Near the list's top or bottom edge the list scrolls under the held entry.
        var viewY = contentY + list.contentItem.y
        list.pDragViewY = viewY
        list.pDragEdge = viewY < 24 ? -1 : (viewY > list.height - 24 ? 1 : 0)
        var target = list.indexAt(list.width / 2, Math.max(0, contentY))
        if (target < 0)
            target = contentY < 0 ? 0 : fLastVisibleRow()
        var cur = list.pDragRow
        if (target < 0 || target === cur)
            return
        // Down over a closed folder the entry lands past its hidden rows.
        var next = target > cur ? target + pModel.collpasedRows(target) : target
        pModel.moveRow(cur, target)
        list.forceLayout()  // the next move of the same frame finds the rows where they now are
        list.pDragRow = next
        list.pDragMoved = true
    }
    function fDragEnd() {
        if (list.pDragId < 0)
            return
        var from = list.pDragFrom, to = list.pDragRow, open = list.pDragWasOpen, moved = list.pDragMoved
        list.pDragId = -1; list.pDragFrom = -1; list.pDragRow = -1; list.pDragEdge = 0
        if (pModel && !pModel.dragComplete(from, to, open, moved))
            fShowMessage("subfolders")
    }
    function fLastVisibleRow() {
        for (var i = pModel.rowCount() - 1; i >= 0; --i)
            if (pModel.data(pModel.index(i, 0), 21))
                return i
        return -1
    }

    Component.onCompleted: {
        var backend = fBackend()
        if (backend)
            backend.onMacroWindowLoaded()
    }
    // The list outlives the window: it leaves the search, and the windows opened from here close.
    function fEndSearch() {
        if (search.text !== "")
            search.text = ""
    }
    // A search is over the All tab's tree: another tab ends it first, which puts the tree's flags back.
    // The settings panel belongs to the list it was opened from: it closes as Cancel does.
    function fSwitchTab(index) {
        if (!pModel || pModel.pTabIndex === index)
            return
        if (settingsPanel.pIndex >= 0)
            settingsPanel.fClose()
        fEndSearch()
        pModel.switchTab(index, true)
    }
    onClosed: {
        fEndSearch()
        if (pChild)
            pChild.close()
        var backend = fBackend()
        if (backend)
            backend.onCloseMacroManagerWindow()
    }
    Component.onDestruction: {
        try {
            fEndSearch()
            if (pChild)
                pChild.close()
        } catch (e) {}
    }
    Connections {
        target: window.pModel
        function onScrollToViewEnd() { list.positionViewAtEnd() }
        // Another instance changed the list: it was read again in place. What is being edited here
        // stays with its entry, wherever that is now, or ends when the entry is gone.
        function onModelReset() { window.fAfterReload() }
        // Rows moved here (a drag, a delete, a macro added or put back, a tab's own order): what is
        // being edited follows its entry. Later, so that a take and a put back count as one change.
        function onRowsMoved() { Qt.callLater(window.fFollowRows) }
        function onRowsRemoved() { Qt.callLater(window.fFollowRows) }
        function onRowsInserted() { Qt.callLater(window.fFollowRows) }
        function onPTabIndexChanged() { Qt.callLater(window.fFollowRows) }
    }
    function fRowOf(name, id) {
        if (!pModel)
            return -1
        for (var i = 0; i < pModel.rowCount(); ++i) {  // the view may not have counted the new rows yet
            var m = pModel.index(i, 0)
            if (pModel.data(m, 2) === name && (id === undefined || pModel.data(m, 17) === id))
                return i
        }
        return -1
    }
    function fAfterReload() {
        list.pDragId = -1
        list.pDragEdge = 0
        fFollowRows()
        if (search.text !== "")
            pModel.searchString(search.text)
    }
    // The rename, the settings panel and the child window address their entry by its row now.
    function fFollowRows() {
        if (!pModel)
            return
        if (pRenameId >= 0) {
            pRenameRow = fRowOf(pRenameName, pRenameId)
            if (pRenameRow < 0)
                fEndRename()
            else
                Qt.callLater(fPlaceRename)
        }
        if (settingsPanel.pIndex >= 0) {
            var r = fRowOf(settingsPanel.pSettings.name)
            if (r < 0)
                settingsPanel.fClose()
            else
                settingsPanel.pIndex = r
        }
        if (pChild && pChild.fRepoint)
            pChild.fRepoint(fRowOf)
    }

    // The inline rename, over the row's name; it is no part of the row, so that it outlives a reload.
    property int pRenameId: -1
    property string pRenameName: ""
    property int pRenameRow: -1
    function fStartRename(row, x) {
        var m = pModel.index(row, 0)
        pRenameId = pModel.data(m, 17)
        pRenameName = pModel.data(m, 2)
        pRenameRow = row
        renameField.x = list.x + x
        renameField.text = pRenameName
        fPlaceRename()
        renameField.forceActiveFocus()
    }
    function fPlaceRename() {
        var item = pRenameRow >= 0 ? list.itemAtIndex(pRenameRow) : null
        if (item)
            renameField.pContentY = item.y + (item.height - renameField.height) / 2
    }
    function fEndRename() {
        pRenameId = -1
        pRenameRow = -1
    }

    // Title: moves the window.
    Rectangle {
        id: titleBar
        anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.top
        height: 44
        color: UiTheme.colors.primary90
        MouseArea {
            anchors.fill: parent
            onPressed: window.startSystemMove()
        }
        UiText {
            anchors.left: parent.left; anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: window.title
            font: UiTheme.fonts.titleSmall
        }
        UiImageButton {
            objectName: "macroManagerCloseButton"
            anchors.right: parent.right; anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            asset: "Close"; pToolTipText: qsTr("Close")
            onClicked: window.close()
        }
    }

    // Tabs and search.
    Row {
        id: tabs
        anchors.left: parent.left; anchors.leftMargin: 16
        anchors.top: titleBar.bottom; anchors.topMargin: 10
        spacing: 6
        Repeater {
            model: [qsTr("All"), qsTr("Recent"), qsTr("Logs")]
            delegate: Rectangle {
                objectName: "macroTab" + index
                readonly property bool pSelected: window.pModel && window.pModel.pTabIndex === index
                width: tabLabel.implicitWidth + 24; height: 30; radius: 15
                color: pSelected ? UiTheme.colors.accentNormal : (tabArea.containsMouse ? UiTheme.colors.primary60 : UiTheme.colors.primary70)
                UiText { id: tabLabel; anchors.centerIn: parent; text: modelData; font: UiTheme.fonts.bodyMedium }
                MouseArea {
                    id: tabArea
                    anchors.fill: parent; hoverEnabled: true
                    onClicked: window.fSwitchTab(index)
                }
            }
        }
    }
    UiTextField {
        id: search
        objectName: "macroSearchField"
        anchors.right: parent.right; anchors.rightMargin: 16
        anchors.verticalCenter: tabs.verticalCenter
        width: 180
        placeholderText: qsTr("Search")
        // A search runs over the All tab's tree.
        onTextChanged: {
            if (!window.pModel)
                return
            if (text !== "" && window.pModel.pTabIndex !== 0)
                window.pModel.switchTab(0)
            window.pModel.searchString(text)
        }
    }

    // The list.
    Rectangle {
        id: listFrame
        anchors.left: parent.left; anchors.right: parent.right
        anchors.top: tabs.bottom; anchors.topMargin: 10
        anchors.bottom: tools.top; anchors.bottomMargin: 4
        anchors.leftMargin: 12; anchors.rightMargin: 12
        radius: 8
        color: UiTheme.colors.primary90
        UiText {
            objectName: "macroListEmptyText"
            anchors.centerIn: parent
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            visible: !window.pShowsLogs && (list.count === 0 || (window.pModel && !window.pModel.isAnyMacroPresent))
            text: window.pModel && window.pModel.pTabIndex === 1 ? qsTr("Macros you play show up here")
                                                                 : qsTr("No macros yet. Record one to replay your input in the game.")
            color: UiTheme.colors.primary30
        }
        // Beside the list, not in it: the list's focus scope would take the focus at a reset.
        UiTextField {
            id: renameField
            objectName: "macroNameEdit"
            property real pContentY: 0
            z: 2
            y: list.y + pContentY - list.contentY
            visible: window.pRenameId >= 0
            width: 200
            onAccepted: {
                var row = window.fRowOf(window.pRenameName, window.pRenameId)  // where the entry is now
                if (row < 0 || window.fRename(row, window.pRenameName, text))
                    window.fEndRename()
            }
            onActiveFocusChanged: if (!activeFocus && visible) window.fEndRename()
            Keys.onEscapePressed: window.fEndRename()
        }
        ListView {
            id: list
            objectName: "macroList"
            visible: !window.pShowsLogs
            anchors.fill: parent; anchors.margins: 4
            clip: true
            model: window.pModel
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            interactive: pDragId < 0
            // The drag of one entry by its handle: the row moves live under the pointer (a folder
            // closed while it moves), the release settles the tree.
            property int pDragId: -1
            property int pDragFrom: -1
            property int pDragRow: -1
            property bool pDragWasOpen: false
            property bool pDragMoved: false
            property real pDragViewY: 0
            property int pDragEdge: 0  // -1 at the top edge, 1 at the bottom one
            Timer {
                interval: 40; repeat: true
                running: list.pDragId >= 0 && list.pDragEdge !== 0
                onTriggered: {
                    var before = list.contentY
                    var last = list.originY + Math.max(0, list.contentHeight - list.height)
                    list.contentY = Math.max(list.originY, Math.min(last, list.contentY + list.pDragEdge * 12))
                    if (list.contentY !== before)
                        window.fDragMove(list.pDragViewY - list.contentItem.y)
                }
            }
            delegate: Item {
                id: row
                objectName: "macroRow" + index
                width: ListView.view.width
                height: isVisible ? window.pRowHeight : 0
                visible: isVisible
                readonly property bool pDragged: list.pDragId === model.id
                readonly property bool pRenamed: window.pRenameId === model.id
                Rectangle {
                    anchors.fill: parent; anchors.margins: 1
                    radius: 6
                    color: row.pDragged ? UiTheme.colors.primary60
                         : rowArea.containsMouse ? UiTheme.colors.primary70 : (oddColor ? UiTheme.colors.primary80 : "transparent")
                }
                MouseArea {
                    id: rowArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: if (isFolder && window.pModel) window.pModel.collapseFolder(index, !folderOpen)
                }
                // The move handle.
                Item {
                    objectName: "macroMoveHandle"
                    anchors.left: parent.left; anchors.leftMargin: 4 + nestingLevel * 18
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18; height: parent.height
                    visible: window.pDragEnabled
                    Column {
                        anchors.centerIn: parent
                        spacing: 3
                        Repeater {
                            model: 3
                            Rectangle { width: 10; height: 2; radius: 1; color: handleArea.containsMouse || row.pDragged ? UiTheme.colors.primary10 : UiTheme.colors.primary40 }
                        }
                    }
                    MouseArea {
                        id: handleArea
                        anchors.fill: parent
                        hoverEnabled: true
                        preventStealing: true
                        cursorShape: Qt.SizeVerCursor
                        onPressed: window.fDragStart(index)
                        onPositionChanged: function (mouse) {
                            if (pressed)
                                window.fDragMove(mapToItem(list.contentItem, mouse.x, mouse.y).y)
                        }
                        onReleased: window.fDragEnd()
                        onCanceled: window.fDragEnd()
                    }
                }
                Row {
                    anchors.left: parent.left; anchors.leftMargin: 26 + nestingLevel * 18
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    UiImage {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: isFolder
                        asset: folderOpen ? "DownArrow" : "RightArrow"
                        pImageWidth: 14; pImageHeight: 14
                    }
                    UiImage {
                        anchors.verticalCenter: parent.verticalCenter
                        asset: isFolder ? "Folder" : "Macro"
                    }
                    UiText {
                        id: nameLabel
                        objectName: "macroName"
                        visible: !row.pRenamed
                        anchors.verticalCenter: parent.verticalCenter
                        text: name
                        font: UiTheme.fonts.bodyLarge
                        elide: Text.ElideRight
                        width: Math.min(implicitWidth, row.width - 260 - nestingLevel * 18)
                        MouseArea {
                            anchors.fill: parent
                            enabled: !window.pIsMacroRunning
                            onDoubleClicked: window.fStartRename(index, nameLabel.mapToItem(list.contentItem, 0, 0).x)
                        }
                    }
                }
                Row {
                    anchors.right: parent.right; anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    UiText {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !isFolder && shortcut !== ""
                        text: shortcut
                        color: UiTheme.colors.primary30
                        font: UiTheme.fonts.bodySmall
                    }
                    UiImageButton {
                        objectName: "macroSettingsButton"
                        visible: !isFolder
                        enabled: !window.pIsMacroRunning
                        asset: "Settings"; pToolTipText: isMergeMacro ? qsTr("Edit merged macro") : qsTr("Settings")
                        onClicked: isMergeMacro ? window.fOpenChild("qrc:/MnsMergeMacroWindow.qml", { pIndex: index })
                                                : settingsPanel.fOpen(index)
                    }
                    UiImageButton {
                        objectName: "macroPlayButton"
                        visible: !isFolder
                        enabled: !window.pIsMacroRunning
                        asset: "Play"; pToolTipText: qsTr("Play")
                        onClicked: window.fPlay(name)
                    }
                    UiImageButton {
                        objectName: "macroDeleteButton"
                        enabled: !window.pIsMacroRunning
                        asset: "Delete"; pToolTipText: isFolder ? qsTr("Delete folder") : qsTr("Delete")
                        onClicked: { var b = window.fBackend(); if (b) b.onMacroDeleteClick(name) }
                    }
                }
            }
        }
    }

    // The Logs tab: when, what, which instance and how it went.
    Item {
        anchors.fill: listFrame
        visible: window.pShowsLogs
        UiText {
            objectName: "macroLogsEmptyText"
            anchors.centerIn: parent
            visible: historyList.count === 0
            text: qsTr("Macro activity of every instance shows up here")
            color: UiTheme.colors.primary30
        }
        ListView {
            id: historyList
            objectName: "macroHistoryList"
            anchors.fill: parent; anchors.margins: 4
            clip: true
            model: window.pShowsLogs ? window.pHistoryModel : null
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            delegate: Rectangle {
                objectName: "macroLogRow" + index
                width: ListView.view.width
                height: 44
                radius: 6
                color: oddColor ? UiTheme.colors.primary80 : "transparent"
                Column {
                    anchors.left: parent.left; anchors.leftMargin: 10
                    anchors.right: statusText.left; anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    UiText {
                        objectName: "macroLogActivity"
                        width: parent.width
                        text: activity
                        elide: Text.ElideRight
                        font: UiTheme.fonts.bodyMedium
                    }
                    UiText {
                        width: parent.width
                        text: timestamp + "  ·  " + source
                        elide: Text.ElideRight
                        color: UiTheme.colors.primary30
                        font: UiTheme.fonts.bodySmall
                    }
                }
                UiText {
                    id: statusText
                    objectName: "macroLogStatus"
                    anchors.right: parent.right; anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: status
                    color: success ? UiTheme.colors.primary20 : UiTheme.colors.dangerNormal
                    font: UiTheme.fonts.bodySmall
                }
            }
        }
    }

    Row {
        id: tools
        anchors.left: parent.left; anchors.leftMargin: 12
        anchors.bottom: footer.top; anchors.bottomMargin: 0
        height: 44
        spacing: 8
        UiButton {
            objectName: "mergeMacrosButton"
            anchors.bottom: parent.bottom
            text: qsTr("Merge")
            pColor: UiTheme.buttons.colors.secondary
            enabled: !window.pIsMacroRunning && window.pModel && window.pModel.isAnyMacroPresent
            onClicked: window.fOpenChild("qrc:/MnsMergeMacroWindow.qml", { pIndex: -1 })
        }
        UiButton {
            objectName: "scheduleMacrosButton"
            anchors.bottom: parent.bottom
            text: qsTr("Schedule")
            pColor: UiTheme.buttons.colors.secondary
            onClicked: window.fOpenChild("qrc:/MnsMacroSchedulerWindow.qml")
        }
        UiButton {
            objectName: "importMacrosButton"
            anchors.bottom: parent.bottom
            text: qsTr("Import")
            pColor: UiTheme.buttons.colors.secondary
            enabled: !window.pImporting
            onClicked: importDialog.open()
        }
        UiButton {
            objectName: "exportMacrosButton"
            anchors.bottom: parent.bottom
            text: qsTr("Export")
            pColor: UiTheme.buttons.colors.secondary
            enabled: window.pModel && window.pModel.isAnyMacroPresent
            onClicked: window.fOpenChild("qrc:/MnsMacroExportWindow.qml")
        }
    }
    UiFileDialog {
        id: importDialog
        objectName: "importFileDialog"
        title: qsTr("Import macros")
        multiple: true
        nameFilters: [qsTr("JSON files (*.json)")]
        onAccepted: {
            var backend = window.fBackend()
            if (!backend || selectedFiles.length === 0)
                return
            window.pImporting = true
            backend.setImportMacrosModel(selectedFiles)
        }
    }

    Row {
        id: footer
        anchors.left: parent.left; anchors.leftMargin: 12
        anchors.right: parent.right; anchors.rightMargin: 12
        anchors.bottom: parent.bottom; anchors.bottomMargin: 12
        height: 52
        spacing: 8
        layoutDirection: Qt.LeftToRight
        UiButton {
            objectName: "recordNewMacroButton"
            anchors.bottom: parent.bottom
            text: qsTr("Record new macro")
            asset: "Record"
            enabled: !window.pIsMacroRunning
            onClicked: window.fRecord()
        }
        UiButton {
            objectName: "newFolderButton"
            anchors.bottom: parent.bottom
            text: qsTr("New folder")
            pColor: UiTheme.buttons.colors.secondary
            onClicked: { var b = window.fBackend(); if (b) b.addNewFolder() }
        }
        UiButton {
            objectName: "openMacroFolderButton"
            anchors.bottom: parent.bottom
            text: qsTr("Open folder")
            pColor: UiTheme.buttons.colors.secondary
            onClicked: { var b = window.fBackend(); if (b) b.onOpenMacroFolderClick() }
        }
    }

    // A message of the backend's codes, for a few seconds.
    Timer { id: messageTimer; interval: 4000; onTriggered: window.pMessage = "" }
    Rectangle {
        objectName: "macroMessage"
        z: 10  // over the settings panel
        visible: window.pMessage !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: tools.top; anchors.bottomMargin: 8
        width: Math.min(parent.width - 40, messageText.implicitWidth + 32); height: 36; radius: 18
        color: UiTheme.colors.primary100
        UiText { id: messageText; anchors.centerIn: parent; text: window.pMessage; font: UiTheme.fonts.bodyMedium }
    }
    // While the picked files are read.
    Rectangle {
        objectName: "macroImportLoading"
        anchors.fill: parent
        visible: window.pImporting
        color: "#B0000000"
        UiText { anchors.centerIn: parent; text: qsTr("Reading the macro files…"); font: UiTheme.fonts.titleSmall }
        MouseArea { anchors.fill: parent }
    }

    // One macro's settings: loops, speed, what happens at start and at the end, and its shortcut.
    Rectangle {
        id: settingsPanel
        objectName: "macroSettingsPanel"
        property int pIndex: -1
        property var pSettings: null
        property string pShortcut: ""
        property string pOldShortcut: ""
        property bool pCapturing: false
        visible: pIndex >= 0
        anchors.fill: listFrame
        radius: 8
        color: UiTheme.colors.primary90
        border.color: UiTheme.colors.primary60

        function fOpen(index) {
            var backend = window.fBackend()
            pSettings = window.pModel.getMacroSettings(index)
            pOldShortcut = window.pModel.data(window.pModel.index(index, 0), 3)
            pShortcut = pOldShortcut
            loopType.currentIndex = pSettings.loopType
            loopNumber.pValue = pSettings.loopNumber
            loopTime.pValue = Math.round(pSettings.loopTime / 60)
            loopInterval.pValue = pSettings.loopInterval
            speed.pValue = pSettings.acceleration
            playOnStart.checked = pSettings.isPlayOnStart
            restart.checked = pSettings.isRestartPlayer
            restartMinutes.pValue = pSettings.restartPlayerAfterMinutes
            stopOnHome.checked = pSettings.stopOnHome
            noWindow.checked = pSettings.isDoNotShowOnFinish
            pIndex = index
        }
        function fClose() {
            fCapture(false)
            pIndex = -1
        }
        function fCapture(on) {
            var backend = window.fBackend()
            if (backend && pCapturing !== on)
                backend.setEditingShortcutMode(on)
            pCapturing = on
        }
        function fSave() {
            var backend = window.fBackend()
            if (!backend || pIndex < 0)
                return
            var row = window.fRowOf(pSettings.name)  // where the macro is now
            if (row < 0) {
                fClose()
                return
            }
            pIndex = row
            fCapture(false)
            if (pShortcut !== pOldShortcut) {
                if (!backend.validateShortcut(pShortcut)) {
                    window.fShowMessage(16)
                    return
                }
                window.pModel.setData(window.pModel.index(pIndex, 0), pShortcut, 3)
                backend.updateMacroShortcut()
            }
            var s = pSettings
            s.loopType = loopType.currentIndex
            s.loopNumber = loopNumber.pValue
            s.loopTime = loopTime.pValue * 60
            s.loopInterval = loopInterval.pValue
            s.acceleration = speed.pValue
            s.isPlayOnStart = playOnStart.checked
            s.isRestartPlayer = restart.checked
            s.restartPlayerAfterMinutes = restartMinutes.pValue
            s.stopOnHome = stopOnHome.checked
            s.isDoNotShowOnFinish = noWindow.checked
            backend.onMacroSettingsSave(s, pIndex)
            fClose()
        }
        // The captured combination, while the shortcut field listens.
        Timer {
            interval: 100; repeat: true; running: settingsPanel.pCapturing
            onTriggered: {
                var backend = window.fBackend()
                var text = backend ? backend.getShortcutKeyPressed() : ""
                if (text !== "" && !text.endsWith(" + ")) {
                    settingsPanel.pShortcut = text
                    settingsPanel.fCapture(false)
                }
            }
        }
        MouseArea { anchors.fill: parent }
        Column {
            anchors.fill: parent; anchors.margins: 14
            spacing: 8
            UiText {
                text: settingsPanel.pSettings ? qsTr("Settings of %1").arg(settingsPanel.pSettings.name) : ""
                font: UiTheme.fonts.titleSmall
                elide: Text.ElideRight; width: parent.width
            }
            Row {
                spacing: 8
                UiText { anchors.verticalCenter: parent.verticalCenter; width: 130; text: qsTr("Repeat") }
                UiComboBox {
                    id: loopType
                    objectName: "macroLoopType"
                    width: 200
                    model: [qsTr("A number of times"), qsTr("For a time"), qsTr("Until stopped")]
                }
            }
            Row {
                spacing: 8
                visible: loopType.currentIndex === 0
                UiText { anchors.verticalCenter: parent.verticalCenter; width: 130; text: qsTr("Loops") }
                UiSpinBox { id: loopNumber; objectName: "macroLoopNumber"; width: 100; pDecimals: 0; pFrom: 1; pTo: 9999; pStep: 1 }
            }
            Row {
                spacing: 8
                visible: loopType.currentIndex === 1
                UiText { anchors.verticalCenter: parent.verticalCenter; width: 130; text: qsTr("Minutes") }
                UiSpinBox { id: loopTime; width: 100; pDecimals: 0; pFrom: 1; pTo: 1440; pStep: 1 }
            }
            Row {
                spacing: 8
                UiText { anchors.verticalCenter: parent.verticalCenter; width: 130; text: qsTr("Interval (s)") }
                UiSpinBox { id: loopInterval; width: 100; pDecimals: 0; pFrom: 0; pTo: 3600; pStep: 1 }
                UiText { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Speed") }
                UiSpinBox { id: speed; objectName: "macroSpeed"; width: 90; pDecimals: 1; pFrom: 0.1; pTo: 10; pStep: 0.1 }
            }
            UiCheckBox { id: playOnStart; objectName: "macroPlayOnStart"; text: qsTr("Play when the player starts") }
            Row {
                spacing: 8
                UiCheckBox { id: restart; objectName: "macroRestart"; text: qsTr("Restart the player every (min)") }
                UiSpinBox { id: restartMinutes; enabled: restart.checked; width: 90; pDecimals: 0; pFrom: 1; pTo: 1440; pStep: 1 }
            }
            UiCheckBox { id: stopOnHome; objectName: "macroStopOnHome"; text: qsTr("Stop on the home screen") }
            UiCheckBox { id: noWindow; text: qsTr("Do not show this window when done") }
            Row {
                spacing: 8
                UiText { anchors.verticalCenter: parent.verticalCenter; width: 130; text: qsTr("Shortcut") }
                Rectangle {
                    objectName: "macroShortcutField"
                    width: 200; height: 32; radius: 4
                    color: UiTheme.colors.primary80
                    border.color: settingsPanel.pCapturing ? UiTheme.colors.accentNormal : UiTheme.colors.primary60
                    UiText {
                        anchors.centerIn: parent
                        text: settingsPanel.pCapturing ? qsTr("Press the keys") : (settingsPanel.pShortcut !== "" ? settingsPanel.pShortcut : qsTr("None"))
                        color: settingsPanel.pShortcut !== "" || settingsPanel.pCapturing ? UiTheme.colors.primary10 : UiTheme.colors.primary30
                    }
                    MouseArea { anchors.fill: parent; onClicked: { settingsPanel.fCapture(true); parent.forceActiveFocus() } }
                    // Keys that reach this window rather than the player's shortcut handler.
                    Keys.onPressed: function (event) {
                        if (!settingsPanel.pCapturing)
                            return
                        var key = event.key
                        var name = ""
                        if (key >= Qt.Key_A && key <= Qt.Key_Z || key >= Qt.Key_0 && key <= Qt.Key_9)
                            name = String.fromCharCode(key)
                        else if (key >= Qt.Key_F1 && key <= Qt.Key_F12)
                            name = "F" + (key - Qt.Key_F1 + 1)
                        if (name === "")
                            return
                        var text = ""
                        if (event.modifiers & Qt.ControlModifier) text += "Ctrl + "
                        if (event.modifiers & Qt.AltModifier) text += "Alt + "
                        if (event.modifiers & Qt.ShiftModifier) text += "Shift + "
                        settingsPanel.pShortcut = text + name
                        settingsPanel.fCapture(false)
                        event.accepted = true
                    }
                }
                UiImageButton {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: settingsPanel.pShortcut !== ""
                    asset: "Close"; pToolTipText: qsTr("No shortcut")
                    onClicked: settingsPanel.pShortcut = ""
                }
            }
            Row {
                spacing: 8
                UiButton { objectName: "macroSettingsSave"; text: qsTr("Save"); onClicked: settingsPanel.fSave() }
                UiButton { text: qsTr("Cancel"); pColor: UiTheme.buttons.colors.secondary; onClicked: settingsPanel.fClose() }
            }
        }
    }

    // The resize bands along the top and bottom edges.
    MouseArea {
        anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.top
        height: window.pResizeBand
        cursorShape: Qt.SizeVerCursor
        onPressed: window.startSystemResize(Qt.TopEdge)
    }
    MouseArea {
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
        height: window.pResizeBand
        cursorShape: Qt.SizeVerCursor
        onPressed: window.startSystemResize(Qt.BottomEdge)
    }
}

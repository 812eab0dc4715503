// The macro manager: the macro list of "mnsBackend" (tabs All and Recent, folders, search, drag to
// reorder; the Logs tab shows the log all instances share, newest first),
// reorder), play and delete per row, and the buttons that record a new macro, add a folder and open
// the macro folder. Frameless; it is moved by its title and resized by its top and bottom bands.
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import UiQuickWindow 1.0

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

    title: qsTr("Macro manager")
    width: 480; height: 560
    minimumWidth: 420; minimumHeight: 360
    flags: Qt.Window | Qt.FramelessWindowHint
    color: UiTheme.colors.primary80

    function fBackend() { return typeof mnsBackend !== "undefined" && mnsBackend ? mnsBackend : null }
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
    // The row under y of the list's content, for a drop.
    function fRowAt(contentY) {
        var y = 0
        if (!pModel)
            return -1
        for (var i = 0; i < list.count; ++i) {
            var item = list.itemAtIndex(i)
            var h = item ? item.height : 0
            if (contentY < y + h)
                return i
            y += h
        }
        return list.count - 1
    }

    Component.onCompleted: {
        var backend = fBackend()
        if (backend)
            backend.onMacroWindowLoaded()
    }
    onClosed: {
        var backend = fBackend()
        if (backend)
            backend.onCloseMacroManagerWindow()
    }
    Connections {
        target: window.pModel
        function onScrollToViewEnd() { list.positionViewAtEnd() }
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
                    onClicked: if (window.pModel) window.pModel.switchTab(index, true)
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
        onTextChanged: if (window.pModel) window.pModel.searchString(text)
    }

    // The list.
    Rectangle {
        id: listFrame
        anchors.left: parent.left; anchors.right: parent.right
        anchors.top: tabs.bottom; anchors.topMargin: 10
        anchors.bottom: footer.top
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
        ListView {
            id: list
            objectName: "macroList"
            visible: !window.pShowsLogs
            anchors.fill: parent; anchors.margins: 4
            clip: true
            model: window.pModel
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            property int pDragFrom: -1
            property int pDropAt: -1
            delegate: Item {
                id: row
                objectName: "macroRow" + index
                width: ListView.view.width
                height: isVisible ? window.pRowHeight : 0
                visible: isVisible
                Rectangle {
                    anchors.fill: parent; anchors.margins: 1
                    radius: 6
                    color: rowArea.containsMouse ? UiTheme.colors.primary70 : (oddColor ? UiTheme.colors.primary80 : "transparent")
                    border.width: list.pDropAt === index && list.pDragFrom !== index ? 1 : 0
                    border.color: UiTheme.colors.accentNormal
                }
                MouseArea {
                    id: rowArea
                    anchors.fill: parent
                    hoverEnabled: true
                    // Drag a row onto another to move it there; a folder takes it in.
                    property real pPressY: 0
                    onPressed: function (mouse) { pPressY = mouse.y; list.pDragFrom = -1 }
                    onPositionChanged: function (mouse) {
                        if (!pressed)
                            return
                        if (list.pDragFrom < 0 && Math.abs(mouse.y - pPressY) > 8)
                            list.pDragFrom = index
                        if (list.pDragFrom >= 0)
                            list.pDropAt = window.fRowAt(list.contentY + mapToItem(list, 0, mouse.y).y)
                    }
                    onReleased: {
                        var from = list.pDragFrom, to = list.pDropAt
                        list.pDragFrom = -1; list.pDropAt = -1
                        if (from >= 0 && to >= 0 && from !== to && window.pModel)
                            window.pModel.dragComplete(from, to, false, true)
                    }
                    onClicked: if (isFolder && window.pModel) window.pModel.collapseFolder(index, !folderOpen)
                }
                Row {
                    anchors.left: parent.left; anchors.leftMargin: 10 + nestingLevel * 18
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
                        objectName: "macroName"
                        anchors.verticalCenter: parent.verticalCenter
                        text: name
                        font: UiTheme.fonts.bodyLarge
                        elide: Text.ElideRight
                        width: Math.min(implicitWidth, row.width - 200 - nestingLevel * 18)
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

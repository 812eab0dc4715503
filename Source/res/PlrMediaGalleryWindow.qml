// The media gallery: this instance's moments and recordings (newest first, a page at a time),
// with play, rename, delete and the cloud upload. The list and its state are the backend's
// ("mediaBackend"); the window only shows them and is made afresh on every opening.
import QtQuick
import QtQuick.Controls
import QtQuick.Window

Window {
    id: window
    objectName: "mediaGalleryWindow"
    title: qsTr("Media manager")
    flags: Qt.Window | Qt.FramelessWindowHint
    width: 640
    height: 480
    color: UiTheme.colors.primary90

    readonly property var pBackend: typeof mediaBackend !== "undefined" ? mediaBackend : null
    readonly property var pPlayer: typeof plrBackend !== "undefined" ? plrBackend : null
    readonly property var pSettings: typeof uiBackend !== "undefined" ? uiBackend : null
    readonly property int pTab: pBackend ? pBackend.pSelectedTabIndex : 1
    readonly property int pCount: pBackend ? pBackend.pVisibleItemCount : 0
    // Uploads are offered to a signed-in account or a guest login.
    readonly property bool pCanUpload: pBackend !== null && (pBackend.pIsLumioAccountSignIn
                                       || (pSettings !== null && pSettings.confGetBool("tvx.guest_login_completed")))
    property string pStatusText: ""
    property string pStatusImage: ""
    property bool pStatusLoader: false
    property bool pStatusImageShown: false
    property string pMessage: ""

    // Called by the backend by name.
    function fSetStatusText(text, statusImgAsset, isRotatingImgVisible, isImgVisible) {
        pStatusText = text
        pStatusImage = statusImgAsset
        pStatusLoader = isRotatingImgVisible
        pStatusImageShown = isImgVisible
    }
    // The status bar while an upload of the tab's kind runs.
    function fShowPublishingStatus(tab) {
        if (tab <= 1 && pBackend && pBackend.isAnyMediaInPublishingState(tab === 0))
            fSetStatusText(tab === 0 ? qsTr("Uploading Moment to your Lumio account")
                                     : qsTr("Uploading Recording to your Lumio account"), "Loader_bright", true, false)
        else
            fSetStatusText("", "", false, false)
    }
    function fSelectTab(tab) {
        if (pBackend)
            pBackend.handleTabSwitch(tab)
        fShowPublishingStatus(tab)
    }
    function fShowMessage(number) {
        var texts = ["", qsTr("Video name cannot be empty"),
                     qsTr("Video name cannot contain following characters") + " < > \\ / | ? * : \"",
                     qsTr("Video name cannot be a reserved file name"), qsTr("A video with same name already exists"),
                     qsTr("Failed to rename Video file")]
        pMessage = texts[number] || ""
        messageTimer.restart()
    }
    // The edited name of an item: trimmed, without line breaks, checked, then given to the file.
    function fSaveName(filePath, oldName, text) {
        if (!pBackend)
            return
        pBackend.setVideoNameEditMode(filePath, false)
        var name = text.trim().replace(/[\r\n]/g, "")
        if (name === "") {
            fShowMessage(1)
            return
        }
        var rule = pBackend.isVideoNameValid(name, filePath)
        if (rule !== 0) {
            fShowMessage(rule)
            return
        }
        if (name !== oldName && !pBackend.onRenameVideo(name, filePath))
            fShowMessage(5)
    }
    function fPlay(isMoment, synced, videoId, filePath) {
        if (!pBackend)
            return
        // A moment on the account plays there; one that never reached it plays here.
        if (isMoment && synced && videoId !== "")
            pBackend.playMoments(videoId)
        else
            pBackend.playVideoFile(filePath)
    }
    function fPlace() {
        var p = transientParent
        if (!p)
            return
        x = Math.round(p.x + (p.width - width) / 2)
        y = Math.round(p.y + (p.height - height) / 2)
    }

    Timer { id: messageTimer; interval: 4000; onTriggered: window.pMessage = "" }

    Component.onCompleted: {
        fPlace()
        if (pBackend)
            pBackend.setSelectedTabIndexOnInit()
        fShowPublishingStatus(pTab)
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: UiTheme.colors.primary60
        z: 10
    }
    // The frameless window moves by its header.
    MouseArea {
        id: dragArea
        x: 0; y: 0; width: parent.width; height: header.height
        property point pPressed: Qt.point(0, 0)
        onPressed: function (mouse) { pPressed = Qt.point(mouse.x, mouse.y) }
        onPositionChanged: function (mouse) {
            window.x += mouse.x - pPressed.x
            window.y += mouse.y - pPressed.y
        }
    }

    Item {
        id: header
        x: 16; y: 0
        width: parent.width - 32
        height: 48
        Text {
            id: title
            objectName: "headerText"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: cloudButton.left; anchors.rightMargin: 8
            text: window.pTab === 0 ? qsTr("%1 Moments Captured").arg(window.pCount)
                  : window.pTab === 1 ? qsTr("%1 Recordings").arg(window.pCount) : qsTr("Screenshots")
            font: UiTheme.fonts.titleLarge
            color: UiTheme.colors.primary10
            elide: Text.ElideRight
        }
        UiButton {
            id: cloudButton
            objectName: "openCloudFolderButton"
            anchors.right: closeIcon.left; anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            pSize: UiTheme.buttons.sizes.small
            pColor: UiTheme.buttons.colors.tertiary
            text: qsTr("Open cloud folder")
            enabled: window.pBackend !== null && window.pBackend.pCloudFolderBtnVisible
            onClicked: window.pBackend.openLumioChannel()
        }
        UiImageButton {
            id: closeIcon
            objectName: "closeIcon"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            asset: "Close"
            pToolTipText: qsTr("Close")
            onClicked: window.close()
        }
    }

    Row {
        id: tabs
        x: 16
        anchors.top: header.bottom
        spacing: 20
        Repeater {
            model: [qsTr("Moments"), qsTr("Recordings"), qsTr("Screenshots")]
            Item {
                id: tab
                required property int index
                required property string modelData
                objectName: "galleryTab" + index
                width: tabText.implicitWidth
                height: 32
                Text {
                    id: tabText
                    anchors.verticalCenter: parent.verticalCenter
                    text: tab.modelData
                    font: UiTheme.fonts.bodyMedium
                    color: window.pTab === tab.index ? UiTheme.colors.primary10 : UiTheme.colors.primary30
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width; height: 2
                    color: UiTheme.colors.accentNormal
                    visible: window.pTab === tab.index
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: window.fSelectTab(tab.index)
                }
            }
        }
    }
    Rectangle {
        anchors.top: tabs.bottom
        x: 16; width: parent.width - 32; height: 1
        color: UiTheme.colors.primary60
    }

    Flickable {
        id: grid
        objectName: "galleryGrid"
        anchors.top: tabs.bottom; anchors.topMargin: 8
        anchors.bottom: statusBar.top
        x: 12; width: parent.width - 24
        clip: true
        visible: window.pTab <= 1
        contentHeight: content.height
        ScrollBar.vertical: ScrollBar {}
        Column {
            id: content
            width: grid.width
            spacing: 8
            Flow {
                id: flow
                width: parent.width
                spacing: 8
                Repeater {
                    id: repeater
                    objectName: "galleryRepeater"
                    model: window.pBackend ? window.pBackend.pMediaGalleryViewModel : null
                    delegate: galleryItem
                }
            }
            Text {
                objectName: "emptyText"
                visible: window.pCount === 0
                width: parent.width
                topPadding: 120
                horizontalAlignment: Text.AlignHCenter
                text: window.pTab === 0 ? qsTr("No moments yet") : qsTr("No recordings yet")
                font: UiTheme.fonts.bodyMedium
                color: UiTheme.colors.primary30
            }
            UiButton {
                objectName: "loadMoreButton"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: window.pBackend !== null && window.pBackend.pLoadMoreBtnVisible
                pSize: UiTheme.buttons.sizes.small
                pColor: UiTheme.buttons.colors.secondary
                text: qsTr("Load more")
                onClicked: window.pBackend.updateMaxVisibleItemCount()
            }
            Item { width: 1; height: 4 }
        }
    }

    Column {
        objectName: "screenshotsPanel"
        visible: window.pTab === 2
        anchors.centerIn: parent
        spacing: 12
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Screenshots are kept in the Android gallery and in a folder on this computer.")
            font: UiTheme.fonts.bodyMedium
            color: UiTheme.colors.primary20
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            UiButton {
                objectName: "openAndroidGalleryButton"
                pSize: UiTheme.buttons.sizes.medium
                pColor: UiTheme.buttons.colors.secondary
                text: qsTr("Open in Android")
                onClicked: if (window.pPlayer) window.pPlayer.openMediaManager()
            }
            UiButton {
                objectName: "openScreenshotFolderButton"
                pSize: UiTheme.buttons.sizes.medium
                pColor: UiTheme.buttons.colors.accent
                text: qsTr("Open folder")
                onClicked: if (window.pPlayer) window.pPlayer.openMediaFolder("")
            }
        }
    }

    Rectangle {
        id: messageBar
        objectName: "renameMessage"
        property alias text: messageText.text
        visible: window.pMessage !== ""
        anchors.bottom: statusBar.top; anchors.bottomMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, messageText.implicitWidth + 24)
        height: 28
        radius: 4
        color: UiTheme.colors.dangerNormal
        Text {
            id: messageText
            anchors.centerIn: parent
            text: window.pMessage
            font: UiTheme.fonts.bodySmall
            color: UiTheme.colors.primary10
        }
    }

    Rectangle {
        id: statusBar
        objectName: "statusBar"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 28
        color: UiTheme.colors.primary80
        Row {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            UiSpinner {
                size: 14
                visible: window.pStatusLoader
                running: visible
                anchors.verticalCenter: parent.verticalCenter
            }
            UiImage {
                anchors.verticalCenter: parent.verticalCenter
                visible: window.pStatusImageShown && asset !== ""
                // The backend names its status pictures; these are the asset folder's.
                asset: window.pStatusImage === "ErrorSmall" ? "Error"
                       : window.pStatusImage === "SuccessOutline" ? "Success" : ""
                pImageWidth: 14; pImageHeight: 14
            }
            Text {
                objectName: "statusText"
                anchors.verticalCenter: parent.verticalCenter
                text: window.pStatusText
                font: UiTheme.fonts.bodySmall
                color: UiTheme.colors.primary20
            }
        }
    }

    Component {
        id: galleryItem
        Rectangle {
            id: cell
            required property string name
            required property string thumbnail
            required property string videoId
            required property string filePath
            required property bool isMoment
            required property bool synced
            required property bool isVisible
            required property bool isPublishing
            required property bool editMode
            required property int index
            objectName: "galleryItem" + index
            visible: isVisible
            width: isVisible ? 196 : 0
            height: isVisible ? 148 : 0
            radius: 6
            color: cellArea.containsMouse ? UiTheme.colors.primary70 : UiTheme.colors.primary80

            MouseArea {
                id: cellArea
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: function (mouse) { if (mouse.button === Qt.RightButton) menu.popup() }
                onDoubleClicked: window.fPlay(cell.isMoment, cell.synced, cell.videoId, cell.filePath)
            }
            Image {
                id: thumb
                objectName: "thumbnail"
                x: 4; y: 4
                width: parent.width - 8; height: 106
                source: cell.thumbnail
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                clip: true
                sourceSize: Qt.size(384, 212)
                Rectangle {
                    anchors.fill: parent
                    color: "#99000000"
                    visible: cell.isPublishing
                    UiSpinner { anchors.centerIn: parent; size: 24; running: cell.isPublishing }
                }
                Rectangle {
                    objectName: "retryUpload"
                    anchors.fill: parent
                    color: "#B3000000"
                    visible: cell.isMoment && !cell.synced && !cell.isPublishing && window.pCanUpload
                    Text {
                        anchors.centerIn: parent
                        text: qsTr("Retry upload")
                        font: UiTheme.fonts.bodyMedium
                        color: UiTheme.colors.primary10
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: window.pBackend.uploadMoments(cell.filePath, cell.isMoment)
                    }
                }
                UiImage {
                    anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 4
                    visible: cell.synced
                    asset: "Success"
                    pImageWidth: 16; pImageHeight: 16
                }
            }
            Text {
                objectName: "itemName"
                visible: !cell.editMode
                anchors.left: parent.left; anchors.leftMargin: 8
                anchors.right: menuButton.left; anchors.rightMargin: 4
                anchors.top: thumb.bottom; anchors.topMargin: 8
                text: cell.name
                font: UiTheme.fonts.bodySmall
                color: UiTheme.colors.primary10
                elide: Text.ElideMiddle
            }
            TextField {
                id: nameField
                objectName: "nameField"
                visible: cell.editMode
                anchors.left: parent.left; anchors.leftMargin: 4
                anchors.right: parent.right; anchors.rightMargin: 4
                anchors.top: thumb.bottom; anchors.topMargin: 4
                height: 28
                font: UiTheme.fonts.bodySmall
                color: UiTheme.colors.primary10
                selectByMouse: true
                background: Rectangle { color: UiTheme.colors.primary100; radius: 3; border.color: UiTheme.colors.accentNormal }
                property bool pDone: false
                onVisibleChanged: if (visible) { pDone = false; text = cell.name; selectAll(); forceActiveFocus() }
                function fFinish(save) {
                    if (pDone)
                        return
                    pDone = true
                    if (save)
                        window.fSaveName(cell.filePath, cell.name, text)
                    else
                        window.pBackend.setVideoNameEditMode(cell.filePath, false)
                }
                onAccepted: fFinish(true)
                onActiveFocusChanged: if (!activeFocus && visible) fFinish(true)
                Keys.onEscapePressed: fFinish(false)
            }
            Text {
                id: menuButton
                objectName: "itemMenuButton"
                anchors.right: parent.right; anchors.rightMargin: 6
                anchors.verticalCenter: parent.bottom; anchors.verticalCenterOffset: -18
                text: "\u22EE"
                font.pixelSize: 18
                color: menuArea.containsMouse ? UiTheme.colors.primary10 : UiTheme.colors.primary30
                visible: !cell.editMode
                MouseArea {
                    id: menuArea
                    anchors.fill: parent; anchors.margins: -6
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: menu.popup()
                }
            }
            Menu {
                id: menu
                objectName: "itemMenu"
                MenuItem {
                    objectName: "playItem"
                    text: qsTr("Play")
                    onTriggered: window.fPlay(cell.isMoment, cell.synced, cell.videoId, cell.filePath)
                }
                MenuItem {
                    objectName: "renameItem"
                    text: qsTr("Rename")
                    onTriggered: window.pBackend.setVideoNameEditMode(cell.filePath, true)
                }
                MenuItem {
                    objectName: "openOnCloudItem"
                    text: qsTr("Open on cloud")
                    enabled: cell.synced && cell.videoId !== ""
                    onTriggered: window.pBackend.playMoments(cell.videoId)
                }
                MenuItem {
                    objectName: "uploadItem"
                    text: qsTr("Upload to cloud")
                    enabled: window.pCanUpload && !cell.synced && !cell.isPublishing
                    onTriggered: window.pBackend.uploadMoments(cell.filePath, cell.isMoment)
                }
                MenuItem {
                    objectName: "openLocalFileItem"
                    text: qsTr("Open local file")
                    onTriggered: if (window.pPlayer) window.pPlayer.openSystemFolder(cell.filePath)
                }
                MenuItem {
                    objectName: "deleteItem"
                    text: qsTr("Delete")
                    onTriggered: window.pBackend.deleteVideoFile(cell.filePath, cell.videoId)
                }
            }
        }
    }
}

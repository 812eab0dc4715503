// The side bar's screen-recording pop-up: the account icon, the media gallery, moments mode
// (its switch and the save button) and the full recording's start and stop.
import QtQuick
import QtQuick.Window
import QtQuick.Controls

UiWindowedPopup {
    id: root
    objectName: "screenRecordPopup"
    property var pSideBar: null
    signal closed()
    readonly property var pLumio: typeof lumioBackend !== "undefined" && lumioBackend ? lumioBackend : null
    readonly property int pMode: pLumio ? pLumio.pRecordMode : 0
    readonly property bool pRecorderOn: pLumio ? pLumio.pIsScreenRecorderOn : false
    // Read when the pop-up opens (the configuration has no change signal).
    property bool pAccountShown: false
    property bool pSignedIn: false
    property bool pMomentsShown: true
    property string pMomentShortcut: ""

    function fSettings() { return typeof uiBackend !== "undefined" && uiBackend ? uiBackend : null }
    function fTr(text) { return qsTranslate("QObject", text) }
    function fRead() {
        var s = fSettings()
        pSignedIn = s ? s.confGetBool("tvx.lumio_signin_completed") : false
        pAccountShown = pSignedIn || (s ? s.confGetBool("tvx.guest_login_completed") : false)
        pMomentsShown = s ? s.confGetBool("tvx.feature.show_moments") : true
        pMomentShortcut = s ? s.confGetString("tvx.shortcut.record_moment") : ""
    }
    function fOpen(px, py) {
        fRead()
        x = Math.round(px - pShadowMargin)
        y = Math.round(py - pShadowMargin)
        show()
        requestActivate()
    }
    function fClose() { close() }
    onVisibleChanged: if (!visible) closed()

    function fHelp(article) {
        var s = fSettings()
        if (s)
            s.openHelpArticle(article)
    }
    function fAccountClicked() {
        fClose()
        var main = pSideBar ? pSideBar.fMain() : null
        if (!main)
            return
        if (pSignedIn) {
            main.fShowSignOutDialog()
        } else {
            if (pLumio)
                pLumio.setLinkAccountSource("profile_icon")
            main.fShowLinkLumioAccountDialog("", false)
        }
    }

    Column {
        padding: 14
        spacing: 12
        width: 320
        Item {
            width: 292; height: 24
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.fTr("Screen recording")
                font: UiTheme.fonts.titleSmall
                color: UiTheme.colors.primary10
            }
            Row {
                anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                UiImageButton {
                    objectName: "recordAccountButton"
                    visible: root.pAccountShown
                    asset: "UserCircle"; pImageWidth: 18; pImageHeight: 18
                    pToolTipText: root.fTr("Account")
                    onClicked: root.fAccountClicked()
                }
                UiButton {
                    objectName: "myVideosButton"
                    pSize: UiTheme.buttons.sizes.small
                    pColor: UiTheme.buttons.colors.secondary
                    text: root.fTr("My Videos")
                    onClicked: {
                        root.fClose()
                        var main = root.pSideBar ? root.pSideBar.fMain() : null
                        if (main)
                            main.fOpenMediaGalleryWindow()
                    }
                }
            }
        }
        // Moments mode.
        Rectangle {
            objectName: "momentsRow"
            visible: root.pMomentsShown
            width: 292; height: momentsColumn.implicitHeight + 20
            radius: 8
            color: UiTheme.colors.primary70
            Column {
                id: momentsColumn
                x: 10; y: 10
                width: 272
                spacing: 8
                Item {
                    width: 272; height: 24
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.fTr("Moments Mode")
                            font: UiTheme.fonts.bodyLarge
                            color: UiTheme.colors.primary10
                        }
                        UiImageButton {
                            objectName: "momentsHelpButton"
                            anchors.verticalCenter: parent.verticalCenter
                            asset: "Help"; pImageWidth: 14; pImageHeight: 14
                            pToolTipText: root.fTr("Help")
                            onClicked: root.fHelp("Moments_Help")
                        }
                    }
                    UiToggleButton {
                        id: momentsSwitch
                        objectName: "momentsSwitch"
                        anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                        checked: root.pMode === 1
                        onToggled: {
                            var on = checked
                            // The mode decides what the switch shows, whatever the backend makes of the request.
                            checked = Qt.binding(function () { return root.pMode === 1 })
                            root.fClose()
                            if (root.pLumio)
                                root.pLumio.handleMomentsToggled(on)
                        }
                    }
                }
                Text {
                    objectName: "momentsText"
                    width: 272
                    wrapMode: Text.Wrap
                    text: root.pMode === 1
                          ? root.fTr("Press %1 to save moment").arg(root.pMomentShortcut)
                          : root.fTr("Never miss a moment that matters. Save the last 30 seconds of your gameplay anytime, with a simple shortcut.")
                    font: UiTheme.fonts.bodySmall
                    color: UiTheme.colors.primary30
                }
                UiButton {
                    objectName: "saveMomentButton"
                    visible: root.pRecorderOn && root.pMode === 1
                    pSize: UiTheme.buttons.sizes.small
                    text: root.fTr("Save Moment")
                    onClicked: {
                        root.fClose()
                        if (root.pLumio)
                            root.pLumio.addScreenMoment()
                    }
                }
            }
        }
        // The full recording.
        Rectangle {
            objectName: "recordingRow"
            width: 292; height: recordingColumn.implicitHeight + 20
            radius: 8
            color: UiTheme.colors.primary70
            Column {
                id: recordingColumn
                x: 10; y: 10
                width: 272
                spacing: 8
                Row {
                    spacing: 6
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.fTr("Record Gameplay")
                        font: UiTheme.fonts.bodyLarge
                        color: UiTheme.colors.primary10
                    }
                    UiImageButton {
                        objectName: "recordingHelpButton"
                        anchors.verticalCenter: parent.verticalCenter
                        asset: "Help"; pImageWidth: 14; pImageHeight: 14
                        pToolTipText: root.fTr("Help")
                        onClicked: root.fHelp("Screen_Recording_Help")
                    }
                }
                Text {
                    width: 272
                    wrapMode: Text.Wrap
                    text: root.fTr("Record your current gameplay")
                    font: UiTheme.fonts.bodySmall
                    color: UiTheme.colors.primary30
                }
                UiButton {
                    objectName: "startRecordingButton"
                    visible: !root.pRecorderOn || root.pMode === 1
                    pSize: UiTheme.buttons.sizes.small
                    text: root.fTr("Start Recording")
                    onClicked: {
                        root.fClose()
                        if (root.pLumio)
                            root.pLumio.startRecording(true)
                    }
                }
                UiButton {
                    objectName: "stopRecordingButton"
                    visible: root.pRecorderOn && root.pMode === 2
                    pSize: UiTheme.buttons.sizes.small
                    pColor: UiTheme.buttons.colors.danger
                    text: root.fTr("Stop Recording")
                    onClicked: {
                        root.fClose()
                        if (root.pLumio)
                            root.pLumio.startRecording(false)
                    }
                }
            }
        }
    }
}

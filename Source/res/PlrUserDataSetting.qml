// User data: freeing disk space of the instance, converting the disks to the current format and
// backing the data up.
import QtQuick
import UiDialogWindow 1.0

UiSettingPage {
    id: page
    objectName: "userData"
    pTitle: qsTr("User data")
    readonly property bool pHasBackend: typeof plrBackend !== "undefined" && plrBackend !== null
    // Space the conversion needs (MiB) and the drive that must hold it, read when the page opens.
    property int pFormatSpaceMib: 0
    property string pDataDrive: ""
    readonly property int pFormatSpaceGb: Math.ceil(pFormatSpaceMib / 1024)
    property var pFormatPrompt: null

    function fAfterLoad() {
        if (!pHasBackend || !plrBackend.showDiskOptimizationSetting())
            return
        pFormatSpaceMib = plrBackend.computeOptimizationSpaceRequired()
        pDataDrive = plrBackend.getDataDrive()
    }
    function fPrompt(title, description, buttons, name) {
        var component = Qt.createComponent("qrc:/PlrMessageDialog.qml")
        var dialog = component.createObject(null, { pDialogType: UiDialogWindow.Simple, title: title, pDescription: description,
                                                   pDialogImageSource: "Info", transientParent: Window.window,
                                                   objectName: name, pButtonInfos: buttons })
        if (dialog)
            dialog.show()
        return dialog
    }
    // "Check format": with room for it, the choice to start now or later (a close is a later); without, what to free.
    function fCheckFormat() {
        if (pFormatPrompt)
            return
        if (!plrBackend.isOptimizationSpaceAvailable(pFormatSpaceMib)) {
            pFormatPrompt = fPrompt(qsTr("Not enough disk space"),
                                    qsTr("The disk format check needs %1 GB free on %2. Free up some space and try again.").arg(pFormatSpaceGb).arg(pDataDrive),
                                    [{ text: qsTr("Okay"), color: "accent" }], "diskFormatNoSpacePrompt")
            if (pFormatPrompt)
                pFormatPrompt.closed.connect(function () { page.pFormatPrompt = null })
            return
        }
        var started = false
        pFormatPrompt = fPrompt(qsTr("Disk format check"),
                                qsTr("Your instances' disks move to the current format, which needs about %1 GB on %2. The instances close while it runs.").arg(pFormatSpaceGb).arg(pDataDrive),
                                [{ text: qsTr("Start"), color: "accent", action: function () {
                                    started = true
                                    plrBackend.launchDiskOptimization(plrBackend.getVmName()) } },
                                 { text: qsTr("Later"), color: "secondary" }], "diskFormatPrompt")
        if (pFormatPrompt)
            pFormatPrompt.closed.connect(function () {
                page.pFormatPrompt = null
                Qt.callLater(function () { if (!started) plrBackend.removeDiskOptimizationOnboarding() })
            })
    }

    UiSettingHeading { text: qsTr("Disk space") }
    UiSettingRow {
        objectName: "diskCleanup"
        text: qsTr("Free up disk space")
        pDescription: qsTr("Compacts the instance's disk; the instance restarts.")
        pPendingTip: qsTr("Disk compaction is not available in this version yet.")
        UiButton { text: qsTr("Free up space"); pColor: UiTheme.buttons.colors.outline }
    }
    UiSettingRow {
        objectName: "diskFormatCheck"
        visible: page.pHasBackend && plrBackend.showDiskOptimizationSetting()
        text: qsTr("Disk format check")
        pDescription: qsTr("Moves the instances' disks to the current format: needs %1 GB free on %2.").arg(page.pFormatSpaceGb).arg(page.pDataDrive)
        Row {
            spacing: 8
            Rectangle {
                objectName: "diskFormatRedDot"
                visible: page.pHasBackend && plrBackend.pDiskOptimizationOnboarding === true
                anchors.verticalCenter: parent.verticalCenter
                width: 8; height: 8; radius: 4
                color: UiTheme.colors.dangerNormal
            }
            UiButton {
                objectName: "diskFormatCheckButton"
                text: qsTr("Check format")
                pColor: UiTheme.buttons.colors.outline
                onClicked: page.fCheckFormat()
            }
        }
    }
    UiSettingHeading { text: qsTr("Backup") }
    UiSettingRow {
        objectName: "backupRestore"
        text: qsTr("Back up and restore")
        pDescription: qsTr("Saves the instance's apps and data to a file, or brings them back.")
        // The backup tool is a program of its own; the player only starts it for this instance.
        pPendingTip: page.fIsPlayer() ? "" : qsTr("Backup and restore are not available in this version yet.")
        Row {
            spacing: 8
            UiButton {
                objectName: "backupButton"
                text: qsTr("Back up")
                pColor: UiTheme.buttons.colors.outline
                onClicked: plrBackend.launchDataManagerBinary("backup")
            }
            UiButton {
                objectName: "restoreButton"
                text: qsTr("Restore")
                pColor: UiTheme.buttons.colors.outline
                onClicked: plrBackend.launchDataManagerBinary("restore")
            }
        }
    }
}

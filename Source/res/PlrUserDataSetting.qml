// User data: freeing disk space of the instance and backing its data up.
import QtQuick

UiSettingPage {
    id: page
    objectName: "userData"
    pTitle: qsTr("User data")

    UiSettingHeading { text: qsTr("Disk space") }
    UiSettingRow {
        objectName: "diskCleanup"
        text: qsTr("Free up disk space")
        pDescription: qsTr("Compacts the instance's disk; the instance restarts.")
        pPendingTip: qsTr("Disk compaction is not available in this version yet.")
        UiButton { text: qsTr("Free up space"); pColor: UiTheme.buttons.colors.outline }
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

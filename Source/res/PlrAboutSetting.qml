// About: the product, its version, the host and the update check.
import QtQuick

UiSettingPage {
    id: page
    objectName: "aboutSettings"
    pTitle: qsTr("About")
    property string pUpdateText: ""

    // Called by the program by name with the update check's outcome.
    function fCheckForUpdateCallback(networkError, replyText) {
        if (networkError !== 0) { pUpdateText = qsTr("Could not check for updates."); return }
        var reply
        try { reply = JSON.parse(replyText) } catch (e) { pUpdateText = qsTr("Could not check for updates."); return }
        if (String(reply.update_available) === "true" && reply.update_details)
            pUpdateText = qsTr("Version %1 is available.").arg(String(reply.update_details.client_version))
        else
            pUpdateText = qsTr("%1 is up to date.").arg(uiBackend.productName)
    }

    UiSettingRow {
        text: uiBackend.productName
        pDescription: qsTr("Version %1").arg(Qt.application.version)
    }
    UiSettingRow {
        objectName: "androidImage"
        readonly property var pTrait: uiBackend.getImageTrait(page.pVmName !== "" ? page.pVmName : uiBackend.confGetInstance())
        text: qsTr("Android")
        pDescription: pTrait ? qsTranslate("QObject", pTrait.shortDisplayName) : qsTr("Unknown image")
    }
    UiSettingRow {
        text: qsTr("System")
        pDescription: qsTr("Linux %1, %2 MB memory, %3 processors").arg(uiBackend.osVersion)
                      .arg(uiBackend.getMachineRAM()).arg(uiBackend.getMachineLogicalCpuCount())
    }
    UiSettingRow {
        objectName: "checkForUpdate"
        text: qsTr("Updates")
        pDescription: page.pUpdateText
        pPendingTip: !page.fIsPlayer() || typeof plrBackend.checkForUpdate !== "function"
                     ? qsTr("Checking for updates is not available in this version yet.")
                     : uiBackend.confGetString("tvx.tarvix_cloud_url") === ""
                       ? qsTr("Checking for updates needs the product's cloud, and no cloud address is configured.") : ""
        UiButton {
            text: qsTr("Check for updates")
            pColor: UiTheme.buttons.colors.outline
            onClicked: plrBackend.checkForUpdate()
        }
    }
}

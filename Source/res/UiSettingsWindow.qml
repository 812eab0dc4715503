// The settings window: a column of section buttons and one loaded page per section, from the
// SettingElementModelList the opener passes in pSettingsItems. Pages record their changes in the
// configuration's pending set as the user makes them; "Save changes" commits them, "Discard"
// drops them and refills the pages, and closing the window with changes left drops them too.
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import UiQuickWindow 1.0
import SettingElementModelList 1.0

UiQuickWindow {
    id: window
    property string pParentWindow: ""
    property SettingElementModelList pSettingsItems: null
    property int pCurrentIndex: 0
    property bool pModified: false
    property bool pRestartNeeded: false
    // After every save, once the pages ran their after-commit steps: the opener applies what it shows.
    signal saved()
    readonly property var pElements: pSettingsItems ? pSettingsItems.pSettingElements : []
    // Instance and global keys that take effect only at the player's next start.
    readonly property var pRestartInstanceKeys: ["fb_width", "fb_height", "dpi", "graphics_engine", "graphics_renderer",
                                                 "ram", "cpus"]
    readonly property var pRestartGlobalKeys: ["tvx.ui_scale_factor", "tvx.prefer_dedicated_gpu", "tvx.qt_renderer",
                                               "tvx.shared_folders"]
    // The launcher keeps its own copy of these: it is told when they change.
    readonly property var pBridgeKeys: ["graphics_engine", "graphics_renderer", "ram", "cpus"]

    title: qsTr("Settings")
    width: 860; height: 600
    minimumWidth: 720; minimumHeight: 480
    flags: Qt.Window | Qt.FramelessWindowHint
    color: UiTheme.colors.primary80

    function fIsPlayer() { return pParentWindow === "plr" && typeof plrBackend !== "undefined" && plrBackend !== null }
    function fSetShortcutsEnabled(enabled) {
        if (typeof uiBackend !== "undefined" && uiBackend) uiBackend.pIsShortcutsEnabled = enabled
    }
    function fPages() {
        var pages = []
        for (var i = 0; i < pElements.length; ++i)
            if (pElements[i] && pElements[i].pComponentObj) pages.push(pElements[i].pComponentObj)
        return pages
    }
    // Calls `name` with `args` on every loaded page that defines it.
    function fCallPages(name, args) {
        var pages = fPages()
        for (var i = 0; i < pages.length; ++i)
            if (typeof pages[i][name] === "function") pages[i][name].apply(pages[i], args || [])
    }
    function fFindSection(buttonId) {
        for (var i = 0; i < pElements.length; ++i)
            if (pElements[i] && pElements[i].pButtonId === buttonId) return i
        return -1
    }
    function fSelectSection(index) {
        if (index < 0 || index >= pElements.length) return
        var wasShortcuts = pElements[pCurrentIndex] && pElements[pCurrentIndex].pButtonId === "shortcuts"
        var isShortcuts = pElements[index].pButtonId === "shortcuts"
        pCurrentIndex = index
        if (wasShortcuts !== isShortcuts && fIsPlayer() && typeof plrBackend.shortcutsEditingMode === "function")
            plrBackend.shortcutsEditingMode(isShortcuts)
    }
    function fOpenSection(buttonId) { fSelectSection(fFindSection(buttonId)) }
    // A page's own edits outside the configuration (the game settings' per-app switches) count too.
    function fRefreshModified() { pModified = uiBackend.confIsModified() || fIsAnyAppSettingsChanged() }
    // A page's own short notice, where the save's notice shows.
    function fShowToast(text) { toast.fShow(text, 3000) }

    function fAnyModified(keys, instance) {
        for (var i = 0; i < keys.length; ++i)
            if (instance ? uiBackend.confIsInstancePropModified(keys[i]) : uiBackend.confIsPropModified(keys[i]))
                return true
        return false
    }
    function fSaveChanges() {
        fCallPages("fBeforeCommit")
        var restart = fAnyModified(pRestartInstanceKeys, true) || fAnyModified(pRestartGlobalKeys, false)
        var tellBridge = fAnyModified(pBridgeKeys, true)
        var gpuChanged = uiBackend.confIsPropModified("tvx.prefer_dedicated_gpu")
        uiBackend.confCommit()
        if (tellBridge) {
            if (fIsPlayer()) plrBackend.instanceConfigChanged()
            else uiBackend.instanceConfigChanged()
        }
        if (gpuChanged) uiBackend.runForceGpu(uiBackend.confGetBool("tvx.prefer_dedicated_gpu") ? "1" : "0")
        fCallPages("fAfterCommit")
        saved()
        pRestartNeeded = pRestartNeeded || restart
        fRefreshModified()
        toast.fShow(pRestartNeeded ? qsTr("Changes saved. Restart %1 to apply them.").arg(uiBackend.productName)
                                   : qsTr("Changes saved"), 3000)
    }
    function fDiscardChanges() {
        uiBackend.confDiscard()
        fCallPages("fDiscardChanges")
        fRefreshModified()
    }

    // Called by the program by name.
    function fReloadSettingComboboxes() { fCallPages("fReloadComboboxes") }
    function fAdvanceSettingChangedClbk(status) { fCallPages("fAdvanceSettingChangedClbk", [status]) }
    function fPreferenceSettingChangedClbk(status) { fCallPages("fPreferenceSettingChangedClbk", [status]) }
    function fRefreshAudioSettingModels(kind) { fCallPages("fRefreshAudioSettingModels", [kind]) }
    function fIsAnyAppSettingsChanged() {
        var index = fFindSection("gameSettings")
        var page = index >= 0 ? pElements[index].pComponentObj : null
        return page && typeof page.fIsAnyAppSettingsChanged === "function" ? page.fIsAnyAppSettingsChanged() : false
    }
    function fClearChangedSettingsOfApp() {
        var index = fFindSection("gameSettings")
        var page = index >= 0 ? pElements[index].pComponentObj : null
        if (page && typeof page.fClearChangedSettingsOfApp === "function") page.fClearChangedSettingsOfApp()
    }

    Component.onCompleted: {
        if (fIsPlayer()) plrBackend.pSettingWindowInitializing = true
        fSetShortcutsEnabled(false)
    }
    onVisibleChanged: {
        if (!visible) return
        if (fIsPlayer()) {
            if (typeof plrBackend.setSettingsWindowObject === "function") plrBackend.setSettingsWindowObject()
            plrBackend.pSettingWindowInitializing = false
        }
    }
    onClosed: {
        // Leaving without saving drops what the pages left pending.
        if (uiBackend.confIsModified()) uiBackend.confDiscard()
        if (fIsAnyAppSettingsChanged()) {
            var games = pElements[fFindSection("gameSettings")].pComponentObj
            if (typeof games.fDiscardChanges === "function") games.fDiscardChanges()
        }
        if (fIsPlayer()) {
            if (pElements[pCurrentIndex] && pElements[pCurrentIndex].pButtonId === "shortcuts"
                    && typeof plrBackend.shortcutsEditingMode === "function")
                plrBackend.shortcutsEditingMode(false)
            if (typeof plrBackend.clearSettingsWindowObject === "function") plrBackend.clearSettingsWindowObject()
        }
        fSetShortcutsEnabled(true)
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: UiTheme.colors.primary60
        z: 3
    }
    // Header: title, drag area and close cross.
    Rectangle {
        id: header
        width: parent.width; height: 40
        color: UiTheme.colors.primary90
        DragHandler {
            target: null
            onActiveChanged: if (active) window.startSystemMove()
        }
        Text {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: window.title
            font: UiTheme.fonts.titleMedium
            color: UiTheme.colors.primary10
        }
        UiImageButton {
            objectName: "settingsCloseButton"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            asset: "Close"
            pToolTipText: qsTr("Close")
            onClicked: window.close()
        }
    }
    // Side list of sections.
    Rectangle {
        id: side
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: 200
        color: UiTheme.colors.primary90
        Column {
            x: 8; y: 8
            width: parent.width - 16
            spacing: 2
            Repeater {
                model: window.pElements.length
                UiSettingsButton {
                    required property int index
                    readonly property var pElement: window.pElements[index]
                    objectName: "settingsButton_" + (pElement.pButtonId !== "" ? pElement.pButtonId : index)
                    width: parent.width
                    visible: pElement.pIsVisible
                    text: pElement.pButtonText
                    pShowRedDot: pElement.pShowRedDot
                    pSelected: window.pCurrentIndex === index
                    onClicked: window.fSelectSection(index)
                }
            }
        }
    }
    // One loader per section; every page loads when the window opens, so that the program reaches
    // any page by its object name.
    Item {
        id: pages
        anchors.top: header.bottom
        anchors.left: side.right
        anchors.right: parent.right
        anchors.bottom: footer.top
        Repeater {
            model: window.pElements.length
            Loader {
                id: loader
                required property int index
                readonly property var pElement: window.pElements[index]
                anchors.fill: parent
                visible: window.pCurrentIndex === index
                Component.onCompleted: {
                    var args = pElement.pComponentArgs
                    if (args === null || args === undefined || typeof args !== "object") setSource(pElement.pQmlSource)
                    else setSource(pElement.pQmlSource, args)
                }
                onLoaded: {
                    pElement.pComponentObj = item
                    if (typeof item.settingChanged !== "undefined") item.settingChanged.connect(window.fRefreshModified)
                    if (typeof item.fOnQmlLoaded === "function") item.fOnQmlLoaded()
                }
            }
        }
    }
    Rectangle {
        id: footer
        anchors.left: side.right
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 56
        color: UiTheme.colors.primary80
        Rectangle { width: parent.width; height: 1; color: UiTheme.colors.primary60 }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            UiButton {
                objectName: "settingsDiscardButton"
                text: qsTr("Discard")
                pColor: UiTheme.buttons.colors.outline
                enabled: window.pModified
                onClicked: window.fDiscardChanges()
            }
            UiButton {
                objectName: "settingsSaveButton"
                text: qsTr("Save changes")
                enabled: window.pModified
                onClicked: window.fSaveChanges()
            }
        }
    }
    UiToast {
        id: toast
        anchors.horizontalCenter: pages.horizontalCenter
        anchors.bottom: footer.top
        anchors.bottomMargin: 12
    }
}

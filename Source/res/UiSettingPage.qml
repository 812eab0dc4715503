// The base of every settings page: a title over a scrolling column of setting rows. The page fills
// its rows from the configuration when it loads and again after a discard.
import QtQuick
import QtQuick.Controls

Item {
    id: page
    property string pParentWindow: ""
    property string pVmName: ""
    property string pTitle: ""
    default property alias content: column.data
    signal settingChanged(string key)

    function fSettingChanged(key) { settingChanged(key) }
    function fLoadBelow(item) {
        for (var i = 0; i < item.children.length; ++i) {
            var child = item.children[i]
            if (typeof child.fLoad === "function") child.fLoad()
            else fLoadBelow(child)
        }
    }
    function fLoad() {
        fLoadBelow(column)
        if (typeof page.fAfterLoad === "function") page.fAfterLoad()
    }
    function fOnQmlLoaded() { fLoad() }
    function fDiscardChanges() { fLoad() }
    function fReloadComboboxes() { fLoad() }
    function fIsPlayer() { return pParentWindow === "plr" && typeof plrBackend !== "undefined" && plrBackend !== null }

    Text {
        id: title
        x: 24; y: 20
        text: page.pTitle
        font: UiTheme.fonts.titleLarge
        color: UiTheme.colors.primary10
    }
    Flickable {
        id: flick
        anchors.top: title.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: UiScrollBar {}
        Column {
            id: column
            x: 24
            width: flick.width - 48
            spacing: 18
        }
    }
}

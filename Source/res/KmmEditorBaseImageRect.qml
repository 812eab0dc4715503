// One control of the key-map editor over the guest picture: a round plate the
// user drags to the control's place, its caption, its key fields (keyboard or
// gamepad binding, by the editor's tab) and a delete button. The kinds set
// which properties of the control hold the position and the keys.
import QtQuick
import QtQuick.Window
import "KmmUtils.js" as KmmUtils

Item {
    id: item
    property var pKmmControl: null
    // Caption under the plate ("" for none).
    property string pCaption: ""
    // The control's position properties (percent of the guest picture); "" for
    // a control without a position (shown at pDefaultX/Y and not dragged).
    property string pXProp: "x"
    property string pYProp: "y"
    property real pDefaultX: 5
    property real pDefaultY: 8
    // Key fields: { prop, dx, dy } with the offset from the plate's centre in pixels.
    property var pKeys: [{ prop: "key", dx: 0, dy: 0 }]
    property bool pGamepad: false
    property bool pDeletable: true
    property real pSize: 58
    property color pColor: "#B3222A36"
    property color pBorder: "#FF6FB2FF"
    // The updateMask of the native side reads this for items that draw over the guest.
    property bool pMasked: true
    // The kind of settings window a button at the plate's lower right opens ("" for none).
    property string pSettingsKind: ""
    property string pSettingsIcon: "Settings"
    // In a control's settings window: gamepad keys go to that window, not to an item.
    property bool pInSettingsWindow: false
    // Tells a kind that the plate moved (sub-items follow their control).
    signal moved()
    readonly property var pWin: Window.window
    width: pSize + 64; height: pSize + 64
    // Made before it is put on the editor window: placed again once there, and
    // whenever the window is relaid out.
    onPWinChanged: fPlace()
    Connections {
        target: item.pWin
        ignoreUnknownSignals: true
        function onWidthChanged() { item.fPlace() }
        function onHeightChanged() { item.fPlace() }
    }

    function fGuest() { return pWin && pWin.fGuestRect ? pWin.fGuestRect() : Qt.rect(0, 0, 100, 100) }
    function fKeyText(prop) {
        if (!pKmmControl || prop === "")
            return ""
        var binding = KmmUtils.fBinding(pKmmControl[prop], pGamepad)
        return binding !== "" ? kmmBackend.getKeyList(binding) : ""
    }
    function fPlace() {
        if (!pKmmControl)
            return
        var g = fGuest()
        var px = pXProp !== "" ? pKmmControl[pXProp] : pDefaultX
        var py = pYProp !== "" ? pKmmControl[pYProp] : pDefaultY
        var p = KmmUtils.fPointAt(g, px, py)
        x = p.x - width / 2
        y = p.y - height / 2
    }
    function fLoadControlProp(gamepadTabSelected) {
        pGamepad = gamepadTabSelected
        fPlace()
        for (var i = 0; i < keyFields.count; ++i)
            keyFields.itemAt(i).fRefresh()
    }
    // The gamepad capture's text for the focused field.
    function fAssignGamepadKey(key) {
        for (var i = 0; i < keyFields.count; ++i)
            if (keyFields.itemAt(i).activeFocus)
                keyFields.itemAt(i).fStore(key)
    }
    function fStoreKey(prop, combo) {
        if (!pKmmControl || prop === "")
            return
        pKmmControl[prop] = KmmUtils.fWithBinding(pKmmControl[prop], pGamepad, combo)
    }
    function fStorePosition() {
        if (!pKmmControl || pXProp === "")
            return
        var p = KmmUtils.fPercentAt(fGuest(), x + width / 2, y + height / 2)
        pKmmControl[pXProp] = KmmUtils.fClampPercent(p.x)
        pKmmControl[pYProp] = KmmUtils.fClampPercent(p.y)
        fPlace()
        moved()
    }

    Rectangle {
        id: plate
        objectName: "kmmEditorPlate"
        anchors.centerIn: parent
        width: item.pSize; height: item.pSize; radius: width / 2
        color: item.pColor
        border.color: drag.drag.active ? "#FFFFFFFF" : item.pBorder
        border.width: 2
        MouseArea {
            id: drag
            anchors.fill: parent
            enabled: item.pXProp !== ""
            cursorShape: Qt.SizeAllCursor
            drag.target: item
            drag.threshold: 2
            onPressed: kmmBackend.isEditing(false)
            drag.onActiveChanged: if (!drag.active) item.fStorePosition()
        }
    }
    Text {
        anchors.top: plate.bottom; anchors.topMargin: 2
        anchors.horizontalCenter: plate.horizontalCenter
        visible: item.pCaption !== ""
        text: item.pCaption
        color: "#FFFFFF"; style: Text.Outline; styleColor: "#000000"
        font.pixelSize: 10
    }
    Repeater {
        id: keyFields
        model: item.pKeys
        Rectangle {
            id: field
            required property var modelData
            objectName: "kmmEditorKeyField"
            property string pText: ""
            function fRefresh() { pText = item.fKeyText(modelData.prop) }
            function fStore(combo) { item.fStoreKey(modelData.prop, combo); fRefresh() }
            x: plate.x + plate.width / 2 + modelData.dx - width / 2
            y: plate.y + plate.height / 2 + modelData.dy - height / 2
            width: Math.max(26, label.implicitWidth + 10); height: 22; radius: 4
            color: activeFocus ? "#FFFFFFFF" : "#E6FFFFFF"
            border.color: activeFocus ? "#FF2F80ED" : "#FF9AA4B2"
            border.width: activeFocus ? 2 : 1
            Component.onCompleted: fRefresh()
            Text {
                id: label
                anchors.centerIn: parent
                text: field.activeFocus && field.pText === "" ? "…" : field.pText
                color: "#111111"; font.pixelSize: 12; font.bold: true
            }
            MouseArea {
                anchors.fill: parent
                // The key sits on the plate (a Tap's covers its centre): pressed and moved, it drags
                // the control as the plate does; a click without a move edits the key.
                drag.target: item.pXProp !== "" ? item : null
                drag.threshold: 2
                drag.onActiveChanged: if (!drag.active) item.fStorePosition()
                onClicked: {
                    field.forceActiveFocus()
                    if (item.pWin)
                        item.pWin.requestActivate()
                }
            }
            onActiveFocusChanged: {
                if (item.pGamepad && item.pInSettingsWindow)
                    kmmBackend.setFocusedWindow(activeFocus ? item.pWin : null)
                else if (item.pGamepad)
                    kmmBackend.setFocusedVisualItem(activeFocus ? item : null)
                else if (item.pWin && item.pWin.fSetKeyCapture)
                    item.pWin.fSetKeyCapture(activeFocus)
                else
                    kmmBackend.isEditing(activeFocus)
            }
            Keys.onPressed: function (event) {
                event.accepted = true
                if (item.pGamepad)
                    return
                if (event.key === Qt.Key_Escape) {
                    field.focus = false
                    return
                }
                if (event.key === Qt.Key_Backspace || event.key === Qt.Key_Delete) {
                    fStore("")
                    return
                }
                var combo = kmmBackend.getCurrentCombo()
                // Without the native capture (no key hook for this window) the plain keys still bind.
                if (combo === "" && /^[A-Za-z0-9]$/.test(event.text))
                    combo = event.text.toUpperCase()
                if (combo !== "")
                    fStore(combo)
            }
        }
    }
    // Delete: the native side frees the control and this item.
    Rectangle {
        objectName: "kmmEditorDeleteButton"
        visible: item.pDeletable && plateHover.hovered
        anchors.left: plate.right; anchors.leftMargin: -8
        anchors.bottom: plate.top; anchors.bottomMargin: -8
        width: 18; height: 18; radius: 9
        color: "#FFE5484D"
        Text { anchors.centerIn: parent; text: "×"; color: "white"; font.pixelSize: 14; font.bold: true }
        MouseArea {
            anchors.fill: parent
            onClicked: if (item.pKmmControl) kmmBackend.kmmEditorDeleteControl(item.pKmmControl)
        }
    }
    Rectangle {
        objectName: "kmmEditorSettingsButton"
        visible: item.pSettingsKind !== ""
        x: plate.x + plate.width - 14; y: plate.y + plate.height - 14
        width: 20; height: 20; radius: 10
        color: settingsMouse.pressed ? "#FF1F6AD0" : "#FF2F80ED"
        border.color: "white"
        Image { anchors.centerIn: parent; width: 14; height: 14; sourceSize: Qt.size(28, 28); source: "image://uiicon/" + item.pSettingsIcon + "/FFFFFF" }
        MouseArea {
            id: settingsMouse
            anchors.fill: parent
            onClicked: if (item.pWin && item.pWin.fOpenControlSettings) item.pWin.fOpenControlSettings(item, item.pSettingsKind)
        }
    }
    HoverHandler { id: plateHover }
}

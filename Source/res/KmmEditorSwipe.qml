// The key-map editor's item: up to four swipes from one start point, one key
// field per direction. Dragging moves the start and end points together.
import QtQuick
import QtQuick.Window
import "KmmUtils.js" as KmmUtils

Item {
    id: swipe
    property var pKmmControlUp: null
    property var pKmmControlDown: null
    property var pKmmControlLeft: null
    property var pKmmControlRight: null
    property bool pGamepad: false
    property bool pMasked: true
    readonly property var pWin: Window.window
    readonly property var pAll: [pKmmControlUp, pKmmControlDown, pKmmControlLeft, pKmmControlRight]
    width: 130; height: 130
    onPWinChanged: fLoadControlProp(pGamepad)
    Connections {
        target: swipe.pWin
        ignoreUnknownSignals: true
        function onWidthChanged() { swipe.fLoadControlProp(swipe.pGamepad) }
        function onHeightChanged() { swipe.fLoadControlProp(swipe.pGamepad) }
    }

    function fGuest() { return pWin && pWin.fGuestRect ? pWin.fGuestRect() : Qt.rect(0, 0, 100, 100) }
    function fFirst() {
        for (var i = 0; i < 4; ++i)
            if (pAll[i])
                return pAll[i]
        return null
    }
    function fLoadControlProp(gamepadTabSelected) {
        pGamepad = gamepadTabSelected
        var c = fFirst()
        if (!c)
            return
        var p = KmmUtils.fPointAt(fGuest(), c.x1, c.y1)
        x = p.x - width / 2
        y = p.y - height / 2
        for (var i = 0; i < fields.count; ++i)
            fields.itemAt(i).fRefresh()
    }
    // A new swipe group from the palette: end points 10 % away from the start.
    function fSetStart(px, py) {
        var d = [[0, -10], [0, 10], [-10, 0], [10, 0]]
        for (var i = 0; i < 4; ++i) {
            var c = pAll[i]
            if (!c)
                continue
            c.x1 = px; c.y1 = py
            c.x2 = KmmUtils.fClampPercent(px + d[i][0]); c.y2 = KmmUtils.fClampPercent(py + d[i][1])
        }
        fLoadControlProp(pGamepad)
    }
    function fAssignGamepadKey(key) {
        for (var i = 0; i < fields.count; ++i)
            if (fields.itemAt(i).activeFocus)
                fields.itemAt(i).fStore(key)
    }
    function fStorePosition() {
        var c = fFirst()
        if (!c)
            return
        var p = KmmUtils.fPercentAt(fGuest(), x + width / 2, y + height / 2)
        var dx = p.x - c.x1, dy = p.y - c.y1
        for (var i = 0; i < 4; ++i) {
            var s = pAll[i]
            if (!s)
                continue
            s.x1 += dx; s.y1 += dy; s.x2 += dx; s.y2 += dy
        }
        fLoadControlProp(pGamepad)
    }

    Rectangle {
        id: plate
        anchors.centerIn: parent
        width: 44; height: 44; radius: 22
        color: "#B3222A36"; border.color: "#FF6FB2FF"; border.width: 2
        MouseArea {
            id: drag
            anchors.fill: parent
            cursorShape: Qt.SizeAllCursor
            drag.target: swipe
            drag.onActiveChanged: if (!drag.active) swipe.fStorePosition()
        }
        Text { anchors.centerIn: parent; text: qsTr("Swipe"); color: "white"; font.pixelSize: 9 }
    }
    Repeater {
        id: fields
        model: [[0, -44], [0, 44], [-44, 0], [44, 0]]
        Rectangle {
            id: field
            required property var modelData
            required property int index
            objectName: "kmmEditorKeyField"
            property string pText: ""
            readonly property var pControl: swipe.pAll[index]
            visible: pControl !== null
            function fRefresh() {
                var binding = KmmUtils.fBinding(pControl ? pControl.key : null, swipe.pGamepad)
                pText = binding !== "" ? kmmBackend.getKeyList(binding) : ""
            }
            function fStore(combo) {
                if (!pControl)
                    return
                pControl.key = KmmUtils.fWithBinding(pControl.key, swipe.pGamepad, combo)
                fRefresh()
            }
            x: swipe.width / 2 + modelData[0] - width / 2
            y: swipe.height / 2 + modelData[1] - height / 2
            width: Math.max(26, label.implicitWidth + 10); height: 22; radius: 4
            color: "#E6FFFFFF"
            border.color: activeFocus ? "#FF2F80ED" : "#FF9AA4B2"
            border.width: activeFocus ? 2 : 1
            Component.onCompleted: fRefresh()
            Text { id: label; anchors.centerIn: parent; text: field.pText; color: "#111111"; font.pixelSize: 12; font.bold: true }
            MouseArea { anchors.fill: parent; onClicked: { field.forceActiveFocus(); if (swipe.pWin) swipe.pWin.requestActivate() } }
            onActiveFocusChanged: {
                if (swipe.pGamepad)
                    kmmBackend.setFocusedVisualItem(activeFocus ? swipe : null)
                else if (swipe.pWin && swipe.pWin.fSetKeyCapture)
                    swipe.pWin.fSetKeyCapture(activeFocus)
                else
                    kmmBackend.isEditing(activeFocus)
            }
            Keys.onPressed: function (event) {
                event.accepted = true
                if (swipe.pGamepad)
                    return
                if (event.key === Qt.Key_Escape) { field.focus = false; return }
                if (event.key === Qt.Key_Backspace || event.key === Qt.Key_Delete) { fStore(""); return }
                var combo = kmmBackend.getCurrentCombo()
                if (combo === "" && /^[A-Za-z0-9]$/.test(event.text))
                    combo = event.text.toUpperCase()
                if (combo !== "")
                    fStore(combo)
            }
        }
    }
    Rectangle {
        visible: hover.hovered
        anchors.left: plate.right; anchors.leftMargin: -8
        anchors.bottom: plate.top; anchors.bottomMargin: -8
        width: 18; height: 18; radius: 9; color: "#FFE5484D"
        Text { anchors.centerIn: parent; text: "×"; color: "white"; font.pixelSize: 14; font.bold: true }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                var all = swipe.pAll
                for (var i = 0; i < 4; ++i)
                    if (all[i])
                        kmmBackend.kmmEditorDeleteControl(all[i])
            }
        }
    }
    HoverHandler { id: hover }
}

// The settings of a MOBA skill: its radius type (the app's skill data) and its
// cancel key, bound on the editor's tab (keyboard or gamepad).
import QtQuick
import QtQuick.Window

Window {
    id: root
    objectName: "kmmMobaSkillWindow"
    flags: Qt.Tool | Qt.FramelessWindowHint
    width: 260; height: column.height + 24
    color: "#FF1B2027"
    title: qsTr("MOBA skill")
    property var pEditor: null
    property var pKmmControl: null
    readonly property var pTypes: kmmBackend.skillRadiusTypes
    readonly property string pType: pKmmControl && pKmmControl.selectedSkillType !== "" ? pKmmControl.selectedSkillType : "Default"
    Component.onDestruction: {
        kmmBackend.setFocusedWindow(null)
        if (pEditor)
            pEditor.fForgetChild(root)
    }

    // --- For the key item below, as the editor window serves its items
    function fGuestRect() { return Qt.rect(0, 0, keyBox.width, keyBox.height) }
    function fSetKeyCapture(on) { if (pEditor) pEditor.fSetKeyCapture(on) }
    // --- Called by the program by name: the gamepad capture's text for the focused key field.
    function fAssignGamepadKey(key) { cancelKey.fAssignGamepadKey(key) }

    Rectangle { anchors.fill: parent; color: "transparent"; border.color: "#FF46505E" }
    Column {
        id: column
        x: 12; y: 12; width: parent.width - 24; spacing: 8
        Item {
            width: parent.width; height: 22
            Text { anchors.verticalCenter: parent.verticalCenter; text: qsTr("MOBA skill"); color: "white"; font.pixelSize: 15; font.bold: true }
            Rectangle {
                objectName: "kmmMobaSkillClose"
                anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                width: 22; height: 22; radius: 11
                color: closeMouse.containsMouse ? "#FF3A4350" : "transparent"
                Text { anchors.centerIn: parent; text: "×"; color: "white"; font.pixelSize: 18 }
                MouseArea { id: closeMouse; anchors.fill: parent; hoverEnabled: true; onClicked: root.destroy() }
            }
        }
        Text { visible: root.pTypes.length > 0; text: qsTr("Radius type"); color: "#FF9AA4B2"; font.pixelSize: 11 }
        Column {
            width: parent.width; spacing: 4
            Repeater {
                model: root.pTypes
                Rectangle {
                    id: choice
                    required property var modelData
                    readonly property bool pChosen: root.pType === modelData.value
                    objectName: "kmmSkillRadius_" + modelData.value
                    width: parent.width; height: 26; radius: 4
                    color: pChosen ? "#FF2F80ED" : (mouse.pressed ? "#FF3A4350" : "#FF2B323C")
                    border.color: "#FF46505E"
                    Text { anchors.centerIn: parent; text: choice.modelData.displayText; color: "white"; font.pixelSize: 11 }
                    MouseArea {
                        id: mouse
                        anchors.fill: parent
                        onClicked: root.pKmmControl.selectedSkillType = choice.modelData.value === "Default" ? "" : choice.modelData.value
                    }
                }
            }
        }
        Item {
            id: keyBox
            width: parent.width; height: 96
            onWidthChanged: cancelKey.fPlace()
            KmmEditorMobaSkillCancel {
                id: cancelKey
                pKmmControl: root.pKmmControl
                pXProp: ""; pYProp: ""
                pDefaultX: 50; pDefaultY: 50
                pKeys: [{ prop: "keyCancel", dx: 0, dy: 0 }]
                pInSettingsWindow: true
                pMasked: false
                Component.onCompleted: fLoadControlProp(root.pEditor ? root.pEditor.pGamepadTab : false)
            }
        }
    }
}

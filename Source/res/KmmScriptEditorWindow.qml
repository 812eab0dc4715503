// The script editor of a Script control: its command lines, checked before
// they are stored. While it is open the editor hides, and clicks on the guest
// picture put the pointer's position (percent) into the text.
import QtQuick
import QtQuick.Window

Window {
    id: root
    objectName: "scriptEditor"
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    width: 420; height: 360
    color: "#FF1B2027"
    title: qsTr("Script")
    property var pEditor: null
    property var pKmmControl: null
    property bool pValid: true
    x: transientParent ? transientParent.x + transientParent.width - width - 40 : 100
    y: transientParent ? transientParent.y + 60 : 100

    // --- Called by the program by name
    function fScriptValidated(valid) {
        pValid = valid
        if (!valid)
            return
        if (pKmmControl)
            pKmmControl.commands = commands.text.split("\n")
        fClose()
    }
    function fDeactiveScripCommandArea() { commands.focus = false }
    function fCopyPointerLocation(text) { commands.insert(commands.cursorPosition, text) }

    function fClose() {
        kmmBackend.kmmEditorSetVisibility(true)
        close()
        destroy()
    }
    Component.onCompleted: commands.text = pKmmControl && pKmmControl.commands ? pKmmControl.commands.join("\n") : ""

    Rectangle { anchors.fill: parent; color: "transparent"; border.color: "#FF46505E" }
    Column {
        anchors.fill: parent; anchors.margins: 12; spacing: 8
        Text { text: qsTr("Script"); color: "white"; font.pixelSize: 15; font.bold: true }
        Text {
            width: parent.width; wrapMode: Text.Wrap; color: "#FF9AA4B2"; font.pixelSize: 11
            text: qsTr("One command a line. Click the picture, then right-click a point to insert its position.")
        }
        Rectangle {
            width: parent.width; height: 200; radius: 4
            color: "#FF0F1318"; border.color: root.pValid ? "#FF46505E" : "#FFE5484D"
            Flickable {
                id: flick
                anchors.fill: parent; anchors.margins: 6
                contentHeight: commands.paintedHeight; clip: true
                TextEdit {
                    id: commands
                    objectName: "kmmScriptCommands"
                    width: flick.width
                    color: "white"; font.family: "monospace"; font.pixelSize: 13
                    wrapMode: TextEdit.Wrap; selectByMouse: true
                    onActiveFocusChanged: if (activeFocus) kmmBackend.kmmEditorHideScriptTooltip()
                    onTextChanged: root.pValid = true
                }
            }
        }
        Text {
            objectName: "kmmScriptError"
            visible: !root.pValid
            color: "#FFE5484D"; font.pixelSize: 11
            text: qsTr("The script has a command that is not known.")
        }
        Row {
            spacing: 8
            Rectangle {
                width: 90; height: 28; radius: 4; color: "#FF2B323C"; border.color: "#FF46505E"
                Text { anchors.centerIn: parent; text: qsTr("Cancel"); color: "white"; font.pixelSize: 12 }
                MouseArea { anchors.fill: parent; onClicked: root.fClose() }
            }
            // The host clipboard's text, at the cursor.
            Rectangle {
                objectName: "kmmScriptPasteButton"
                enabled: kmmBackend.clipboardText !== ""
                opacity: enabled ? 1 : 0.45
                width: 90; height: 28; radius: 4; color: "#FF2B323C"; border.color: "#FF46505E"
                Text { anchors.centerIn: parent; text: qsTr("Paste"); color: "white"; font.pixelSize: 12 }
                MouseArea { anchors.fill: parent; onClicked: commands.insert(commands.cursorPosition, kmmBackend.clipboardText) }
            }
            Rectangle {
                objectName: "kmmScriptSaveButton"
                width: 90; height: 28; radius: 4; color: "#FF2F80ED"
                Text { anchors.centerIn: parent; text: qsTr("Save"); color: "white"; font.pixelSize: 12 }
                MouseArea { anchors.fill: parent; onClicked: kmmBackend.kmmEditorValidateScriptCommands(commands.text) }
            }
        }
    }
}

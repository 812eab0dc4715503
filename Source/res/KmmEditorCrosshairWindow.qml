// The crosshair of an aim control: shown or not, its shape, colour, size and
// opacity, or the user's own picture. A picked picture waits in the staging
// folder until the editor saves.
import QtQuick
import QtQuick.Window
import QtQuick.Controls
import UiFolderDialog 1.0

Window {
    id: root
    objectName: "kmmCrosshairWindow"
    flags: Qt.Tool | Qt.FramelessWindowHint
    width: 300; height: column.height + 24
    color: "#FF1B2027"
    title: qsTr("Crosshair")
    property var pEditor: null
    // The aim item, whose crosshair point follows the switch.
    property var pItem: null
    property var pKmmControl: null
    // The file name of a picked picture that was refused ("" for none).
    property string pRefusedName: ""
    // Bumped when the picture behind an unchanged name changes (a new pick of the same name).
    property int pPreviewRevision: 0
    Component.onDestruction: if (pEditor) pEditor.fForgetChild(root)

    readonly property var pTypes: [
        { value: "Cross", text: qsTr("Cross") }, { value: "Dot", text: qsTr("Dot") },
        { value: "CrossDot", text: qsTr("Cross and dot") }, { value: "Circle", text: qsTr("Circle") },
        { value: "Custom", text: qsTr("Own picture") }
    ]
    readonly property var pColors: ["#FFFFFF", "#FF4040", "#40E070", "#40A0FF", "#FFE040", "#FF40FF"]
    readonly property string pType: pKmmControl ? pKmmControl.crosshairType : "Cross"
    readonly property string pImage: pKmmControl ? pKmmControl.crosshairImage : ""

    function fShowPoint() { if (pItem && pItem.fShowCrosshairPopup) pItem.fShowCrosshairPopup() }
    function fSetEnabled(on) {
        pKmmControl.isCrosshairEnabled = on
        kmmBackend.crosshairEnabled = on
        fShowPoint()
    }
    function fSetType(type) {
        pKmmControl.crosshairType = type
        kmmBackend.setCrosshairTypeChanged(type, true)
        if (!pKmmControl.isCrosshairEnabled)
            fSetEnabled(true)
    }
    function fPick(url) {
        var text = String(url)
        var name = decodeURIComponent(text.substring(text.lastIndexOf("/") + 1))
        if (!kmmBackend.checkCrosshairImageSize(text)) {
            pRefusedName = name
            return
        }
        pRefusedName = ""
        kmmBackend.saveCrosshairImageInTempPath(text)
        // A new picture under the name the control holds changes no property: Save still
        // has a file to keep.
        if (pKmmControl.crosshairImage === name && pEditor)
            pEditor.pEnableSave = true
        pKmmControl.crosshairImage = name
        fSetType("Custom")
        ++pPreviewRevision
    }
    function fPreviewSource() {
        if (pType === "Custom") {
            var path = pImage !== "" ? kmmBackend.getCrosshairImagePath(pImage) : ""
            return path !== "" ? "file://" + path + "?" + pPreviewRevision : ""
        }
        var c = pKmmControl ? String(pKmmControl.crosshairColor) : "#FFFFFF"
        return "image://uiicon/Crosshair" + pType + "/" + (c.charAt(0) === "#" ? c.substring(1) : c)
    }

    component Choice: Rectangle {
        id: choice
        property string pText: ""
        property bool pChosen: false
        signal clicked()
        height: 26; radius: 4
        color: pChosen ? "#FF2F80ED" : (mouse.pressed ? "#FF3A4350" : "#FF2B323C")
        border.color: "#FF46505E"
        opacity: enabled ? 1 : 0.45
        Text { anchors.centerIn: parent; width: parent.width - 6; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight; text: choice.pText; color: "white"; font.pixelSize: 11 }
        MouseArea { id: mouse; anchors.fill: parent; onClicked: choice.clicked() }
    }

    Rectangle { anchors.fill: parent; color: "transparent"; border.color: "#FF46505E" }
    Column {
        id: column
        x: 12; y: 12; width: parent.width - 24; spacing: 8
        Item {
            width: parent.width; height: 22
            Text { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Crosshair"); color: "white"; font.pixelSize: 15; font.bold: true }
            Rectangle {
                objectName: "kmmCrosshairClose"
                anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                width: 22; height: 22; radius: 11
                color: closeMouse.containsMouse ? "#FF3A4350" : "transparent"
                Text { anchors.centerIn: parent; text: "×"; color: "white"; font.pixelSize: 18 }
                MouseArea { id: closeMouse; anchors.fill: parent; hoverEnabled: true; onClicked: root.destroy() }
            }
        }
        UiToggleButton {
            objectName: "kmmCrosshairSwitch"
            text: qsTr("Show crosshair")
            checked: root.pKmmControl ? root.pKmmControl.isCrosshairEnabled : false
            onToggled: root.fSetEnabled(checked)
        }
        Row {
            spacing: 10
            Rectangle {
                width: 64; height: 64; radius: 4
                color: "#FF2B323C"; border.color: "#FF46505E"
                Image {
                    id: preview
                    objectName: "kmmCrosshairPreview"
                    anchors.centerIn: parent
                    width: 48; height: 48
                    sourceSize: Qt.size(96, 96)
                    fillMode: Image.PreserveAspectFit
                    cache: false
                    opacity: root.pKmmControl ? root.pKmmControl.crosshairOpacity / 100 : 1
                    source: root.fPreviewSource()
                }
            }
            Grid {
                columns: 2; spacing: 4
                Repeater {
                    model: root.pTypes
                    Choice {
                        required property var modelData
                        objectName: "kmmCrosshairType_" + modelData.value
                        width: (column.width - 74 - 4) / 2
                        pText: modelData.text
                        pChosen: root.pType === modelData.value
                        onClicked: modelData.value === "Custom" && root.pImage === "" ? imageDialog.open() : root.fSetType(modelData.value)
                    }
                }
            }
        }
        Text { text: qsTr("Colour"); color: "#FF9AA4B2"; font.pixelSize: 11 }
        Row {
            spacing: 6
            enabled: root.pType !== "Custom"
            opacity: enabled ? 1 : 0.45
            Repeater {
                model: root.pColors
                Rectangle {
                    required property string modelData
                    required property int index
                    objectName: "kmmCrosshairColor_" + index
                    width: 24; height: 24; radius: 12
                    color: modelData
                    border.width: root.pKmmControl && String(root.pKmmControl.crosshairColor).toUpperCase() === modelData ? 3 : 1
                    border.color: border.width > 1 ? "#FF2F80ED" : "#FF46505E"
                    MouseArea { anchors.fill: parent; onClicked: root.pKmmControl.crosshairColor = parent.modelData }
                }
            }
        }
        Text { text: qsTr("Size"); color: "#FF9AA4B2"; font.pixelSize: 11 }
        UiSlider {
            objectName: "kmmCrosshairSize"
            width: parent.width
            pShowValues: false
            from: 1; to: 3; stepSize: 0.1; snapMode: Slider.SnapAlways
            value: root.pKmmControl ? root.pKmmControl.crosshairSize : 1
            onMoved: root.pKmmControl.crosshairSize = Math.round(value * 10) / 10
        }
        Text { text: qsTr("Opacity"); color: "#FF9AA4B2"; font.pixelSize: 11 }
        UiSlider {
            objectName: "kmmCrosshairOpacity"
            width: parent.width
            pShowValues: false
            from: 10; to: 100; stepSize: 1; snapMode: Slider.SnapAlways
            value: root.pKmmControl ? root.pKmmControl.crosshairOpacity : 100
            onMoved: root.pKmmControl.crosshairOpacity = Math.round(value)
        }
        Choice {
            objectName: "kmmCrosshairImageButton"
            width: parent.width
            pText: qsTr("Choose a picture…")
            onClicked: imageDialog.open()
        }
        Text {
            objectName: "kmmCrosshairImageName"
            width: parent.width; elide: Text.ElideMiddle
            visible: text !== ""
            text: root.pRefusedName !== "" ? root.pRefusedName : root.pImage
            color: "white"; font.pixelSize: 11
        }
        Text {
            objectName: "kmmCrosshairImageError"
            visible: root.pRefusedName !== ""
            text: qsTr("Image size too large")
            color: "#FFE5484D"; font.pixelSize: 11
        }
    }

    UiFileDialog {
        id: imageDialog
        objectName: "kmmCrosshairImageDialog"
        title: qsTr("Crosshair")
        nameFilters: [qsTr("Pictures") + " (*.png *.jpg *.jpeg *.bmp *.svg)"]
        onAccepted: root.fPick(selectedFile)
    }
}

// The inner message dialog: lays out a UiDialogWindow's texts, images, check box and buttons by its type.
import QtQuick
import QtQuick.Layouts
import UiDialogWindow 1.0

Rectangle {
    id: dialog
    required property var pWindow
    readonly property int pType: pWindow.pDialogType
    readonly property QtObject pSizeClass: {
        var s = UiTheme.dialogs.sizes
        return [s.simpleNarrow, s.simple, s.descriptiveNarrow, s.descriptive, s.tall, s.tallAlert,
                s.graphic, s.graphicSimple][pType] || s.simple
    }
    readonly property QtObject pColors: UiTheme.dialogs.colors.accent
    readonly property bool pHasHeader: pType <= UiDialogWindow.Descriptive
    readonly property bool pHasSideImage: pType === UiDialogWindow.DescriptiveNarrow
                                          || pType === UiDialogWindow.Descriptive
    readonly property bool pHasLargeImage: pType >= UiDialogWindow.Tall
    readonly property bool pCentred: pHasLargeImage
    readonly property bool pButtonsColumn: pType === UiDialogWindow.Tall
    property bool pCheckBoxChecked: checkBox.checked
    readonly property var pButtons: pWindow.pButtonsList ? pWindow.pButtonsList.pButtons : []
    readonly property int pContentWidth: width - pSizeClass.contentPadding.left - pSizeClass.contentPadding.right
    readonly property int pFooterWidth: width - pSizeClass.footerPadding.left - pSizeClass.footerPadding.right

    // Called each time the window opens: the check box starts from its initial state again.
    function fOpen() {
        checkBox.checked = pWindow.pCheckBoxInitialState
        forceActiveFocus()
    }
    function fClose() {
        pWindow.close()
        pWindow.closeClicked()
    }

    width: pSizeClass.width
    height: column.implicitHeight
    radius: 10
    color: pColors.background
    border.color: pColors.border
    focus: true
    Keys.onEscapePressed: if (pWindow.pCloseBtnVisible) fClose()

    Column {
        id: column
        width: parent.width

        // Header row of the simple and descriptive types: icon, title and the close button.
        Item {
            visible: dialog.pHasHeader
            width: parent.width
            height: visible ? headerRow.implicitHeight + dialog.pSizeClass.headerPadding.top
                              + dialog.pSizeClass.headerPadding.bottom : 0
            RowLayout {
                id: headerRow
                x: dialog.pSizeClass.headerPadding.left
                y: dialog.pSizeClass.headerPadding.top
                width: parent.width - dialog.pSizeClass.headerPadding.left - dialog.pSizeClass.headerPadding.right
                spacing: dialog.pSizeClass.headerSpacing.horizontal
                UiImage {
                    readonly property string headerAsset: dialog.pType === UiDialogWindow.DescriptiveNarrow
                        ? dialog.pWindow.pDialogHeaderImageSource
                        : dialog.pType === UiDialogWindow.Descriptive ? "" : dialog.pWindow.pDialogImageSource
                    visible: headerAsset !== ""
                    asset: headerAsset
                    extn: dialog.pType === UiDialogWindow.DescriptiveNarrow ? ".svg" : dialog.pWindow.pDialogImageExtn
                    pImageWidth: dialog.pSizeClass.headerIconWidth
                    pImageHeight: dialog.pSizeClass.headerIconHeight
                }
                Text {
                    Layout.fillWidth: true
                    text: dialog.pWindow.title
                    font: dialog.pSizeClass.titleFont
                    color: dialog.pColors.title
                    wrapMode: Text.Wrap
                }
                UiImageButton {
                    visible: dialog.pWindow.pCloseBtnVisible
                    Layout.alignment: Qt.AlignTop
                    asset: "Close"
                    pToolTipText: qsTr("Close")
                    onClicked: dialog.fClose()
                }
            }
        }

        // Large image of the tall and graphic types, with its heading.
        Item {
            id: largeImage
            visible: dialog.pHasLargeImage
            readonly property bool graphic: dialog.pType === UiDialogWindow.Graphic
            width: parent.width
            height: visible ? imageColumn.implicitHeight + dialog.pSizeClass.headerPadding.top : 0
            Column {
                id: imageColumn
                y: dialog.pSizeClass.headerPadding.top
                width: parent.width
                spacing: 8
                UiImage {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: dialog.pWindow.pDialogImageSource !== ""
                    asset: dialog.pWindow.pDialogImageSource
                    extn: dialog.pWindow.pDialogImageExtn
                    pImageWidth: dialog.pWindow.pDialogImageSize ? dialog.pWindow.pDialogImageSize.imageWidth
                                                                 : dialog.pSizeClass.iconWidth
                    pImageHeight: dialog.pWindow.pDialogImageSize ? dialog.pWindow.pDialogImageSize.imageHeight
                                                                  : dialog.pSizeClass.iconHeight
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: dialog.pWindow.pDialogImageHeadingText || ""
                    visible: text !== ""
                    font: dialog.pSizeClass.imageHeadingFont
                    color: dialog.pColors.description
                }
            }
            UiImageButton {
                visible: dialog.pWindow.pCloseBtnVisible
                readonly property bool inset: dialog.pType >= UiDialogWindow.Graphic
                x: parent.width - width - (inset ? 20 : dialog.pSizeClass.headerPadding.right) + (inset ? 0 : 8)
                y: largeImage.graphic ? 20 : inset ? 8 : dialog.pSizeClass.headerPadding.top - 8
                asset: "Close"
                pToolTipText: qsTr("Close")
                onClicked: dialog.fClose()
            }
        }

        // Content: the side image of the descriptive types and the texts.
        Item {
            width: parent.width
            height: contentRow.implicitHeight + dialog.pSizeClass.contentPadding.top
                    + dialog.pSizeClass.contentPadding.bottom
            RowLayout {
                id: contentRow
                x: dialog.pSizeClass.contentPadding.left
                y: dialog.pSizeClass.contentPadding.top
                width: dialog.pContentWidth
                spacing: dialog.pSizeClass.contentSpacing.horizontal
                UiImage {
                    Layout.alignment: Qt.AlignTop
                    visible: dialog.pHasSideImage && dialog.pWindow.pDialogImageSource !== ""
                    asset: visible ? dialog.pWindow.pDialogImageSource : ""
                    extn: dialog.pWindow.pDialogImageExtn
                    pImageWidth: dialog.pSizeClass.iconWidth
                    pImageHeight: dialog.pSizeClass.iconHeight
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: dialog.pSizeClass.contentSpacing.vertical
                    Text {
                        Layout.fillWidth: true
                        visible: dialog.pCentred && text !== ""
                        text: dialog.pWindow.title
                        font: dialog.pSizeClass.titleFont
                        color: dialog.pColors.title
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                    }
                    Text {
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: dialog.pWindow.pSubtitle
                        font: dialog.pSizeClass.subtitleFont
                        color: dialog.pColors.subtitle
                        horizontalAlignment: dialog.pCentred ? Text.AlignHCenter : Text.AlignLeft
                        wrapMode: Text.Wrap
                    }
                    UiTextUrl {
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: dialog.pWindow.pDescription
                        font: dialog.pSizeClass.descriptionFont
                        color: dialog.pColors.description
                        horizontalAlignment: dialog.pCentred ? Text.AlignHCenter : Text.AlignLeft
                        onLinkActivated: dialog.pWindow.hyperlinkClicked()
                    }
                    Text {
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: dialog.pWindow.pNotice
                        font: dialog.pSizeClass.noticeFont
                        color: dialog.pColors.notice
                        horizontalAlignment: dialog.pCentred ? Text.AlignHCenter : Text.AlignLeft
                        wrapMode: Text.Wrap
                    }
                    Text {
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: dialog.pWindow.pHyperlink
                        font.family: dialog.pSizeClass.descriptionFont.family
                        font.pixelSize: dialog.pSizeClass.descriptionFont.pixelSize
                        font.underline: true
                        color: linkArea.containsMouse ? UiTheme.colors.accentHover : UiTheme.colors.accentNormal
                        horizontalAlignment: dialog.pCentred ? Text.AlignHCenter : Text.AlignLeft
                        wrapMode: Text.Wrap
                        MouseArea {
                            id: linkArea
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: dialog.pWindow.hyperlinkClicked()
                        }
                    }
                    UiCheckBox {
                        id: checkBox
                        Layout.fillWidth: !dialog.pCentred
                        Layout.alignment: dialog.pCentred ? Qt.AlignHCenter : Qt.AlignLeft
                        visible: dialog.pWindow.pCheckBoxText !== ""
                        text: dialog.pWindow.pCheckBoxText
                        checked: dialog.pWindow.pCheckBoxInitialState
                        onToggled: dialog.pWindow.checkBoxClicked(checked)
                    }
                }
            }
        }

        // Footer: one themed button per model, laid out right to left; a row too wide becomes a column.
        Item {
            visible: dialog.pButtons.length > 0
            width: parent.width
            height: visible ? buttons.implicitHeight + dialog.pSizeClass.footerPadding.top
                              + dialog.pSizeClass.footerPadding.bottom : 0
            Grid {
                id: buttons
                readonly property int count: dialog.pButtons.length
                readonly property real rowWidth: {
                    var total = 0
                    for (var i = 0; i < repeater.count; ++i)
                        if (repeater.itemAt(i)) total += repeater.itemAt(i).implicitWidth
                    return total + Math.max(0, count - 1) * dialog.pSizeClass.footerSpacing.horizontal
                }
                readonly property bool asColumn: dialog.pButtonsColumn || rowWidth > dialog.pFooterWidth
                readonly property bool shared: dialog.pType === UiDialogWindow.Graphic && !asColumn
                y: dialog.pSizeClass.footerPadding.top
                x: asColumn ? dialog.pSizeClass.footerPadding.left
                   : dialog.pCentred ? (dialog.width - width) / 2
                   : dialog.width - width - dialog.pSizeClass.footerPadding.right
                columns: asColumn ? 1 : Math.max(1, count)
                columnSpacing: dialog.pSizeClass.footerSpacing.horizontal
                rowSpacing: dialog.pSizeClass.footerSpacing.vertical
                layoutDirection: Qt.RightToLeft
                Repeater {
                    id: repeater
                    model: dialog.pButtons
                    UiButton {
                        required property var modelData
                        pSize: modelData.pSize ? modelData.pSize : UiTheme.buttons.sizes.medium
                        pColor: modelData.pColor ? modelData.pColor : UiTheme.buttons.colors.accent
                        text: modelData.pText
                        asset: modelData.pImage
                        extn: modelData.pExtn
                        pSubText: modelData.pSubText
                        pImageAfterText: modelData.pImageAfterText
                        width: buttons.asColumn ? dialog.pFooterWidth
                             : buttons.shared ? Math.min(implicitWidth, (dialog.pFooterWidth - (buttons.count - 1)
                                                         * dialog.pSizeClass.footerSpacing.horizontal) / buttons.count)
                             : implicitWidth
                        onClicked: modelData.clicked()
                    }
                }
            }
        }
    }
}

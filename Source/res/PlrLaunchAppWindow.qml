// The app-install pop-up: the app's cover, icon, name and category with one button that opens
// its page in the store. The native side (UiLaunchAppWindow) fills the properties.
import QtQuick
import QtQuick.Window
import Qt5Compat.GraphicalEffects
import UiLaunchAppWindow 1.0
import UiOverlayControl 1.0

UiLaunchAppWindow {
    id: window
    objectName: "plrLaunchAppWindow"
    readonly property int pContentWidth: 402

    function fStats(eventType) {
        if (typeof plrBackend !== "undefined" && plrBackend)
            plrBackend.sendPopupStats("fle_gp", eventType, pAppPackage)
    }
    // The player's content area: the parent's geometry less its frame, widened by the banner ad.
    function fContentRect() {
        var p = transientParent
        if (!p)
            return Qt.rect(0, 0, 0, 0)
        var o = (typeof plrBackend !== "undefined" && plrBackend && plrBackend.plrWinOffsets.length === 4)
                ? plrBackend.plrWinOffsets : [0, 0, 0, 0]
        var banner = (typeof adsBackend !== "undefined" && adsBackend) ? adsBackend.pExtendedBannerAdWidth : 0
        return Qt.rect(p.x + o[0] - banner, p.y + o[2], p.width - o[0] - o[1] + banner, p.height - o[2] - o[3])
    }

    flags: Qt.Window | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: UiTheme.pCompositing ? "transparent" : UiTheme.colors.primary80
    title: qsTr("Fle popup")
    width: pContentWidth + 2 * container.pShadowMargin
    height: column.implicitHeight + 2 * container.pShadowMargin

    onVisibleChanged: {
        if (visible) {
            UiOverlay.overlayRect = fContentRect()
            fStats("impression")
        }
    }
    onClosed: destroy()

    UiShadowContainer {
        id: container
        anchors.fill: parent
        pColor: UiTheme.colors.primary80

        Column {
            id: column
            width: window.pContentWidth
            // The cover, with the icon over its lower edge.
            Item {
                width: parent.width
                height: 200 + 64
                Item {
                    id: cover
                    x: 1; y: 1
                    width: 400; height: 200
                    // The card's rounded corners cut the picture too.
                    layer.enabled: true
                    layer.effect: OpacityMask {
                        maskSource: Rectangle { width: cover.width; height: cover.height; radius: container.pCornerRadius }
                    }
                    Image {
                        objectName: "coverImage"
                        anchors.fill: parent
                        source: window.pCoverImage
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: false
                    }
                }
                UiImageButton {
                    anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 8
                    asset: "Close"
                    pColor: UiTheme.colors.primary10
                    pToolTipText: qsTr("Close")
                    onClicked: {
                        window.fStats("close_clicked")
                        window.close()
                    }
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 200 - 64
                    width: 128; height: 128; radius: 24
                    color: UiTheme.colors.primary70
                    border.color: UiTheme.colors.primary80; border.width: 4
                    Image {
                        id: icon
                        objectName: "appIcon"
                        anchors.fill: parent; anchors.margins: 4
                        source: window.pAppIconImage
                        visible: window.pAppIconImage !== ""
                        fillMode: Image.PreserveAspectCrop
                        layer.enabled: true
                        layer.effect: OpacityMask {
                            maskSource: Rectangle { width: icon.width; height: icon.height; radius: 20 }
                        }
                    }
                }
            }
            Item { width: 1; height: 12 }
            Text {
                objectName: "appName"
                width: parent.width - 48; x: 24
                horizontalAlignment: Text.AlignHCenter
                text: window.pAppName
                color: UiTheme.colors.primary10
                font: UiTheme.fonts.titleLarger
                elide: Text.ElideRight
            }
            Item { width: 1; height: 4 }
            Text {
                objectName: "appCategory"
                width: parent.width - 48; x: 24
                horizontalAlignment: Text.AlignHCenter
                text: window.pAppCategory
                color: UiTheme.colors.primary20
                font.family: "Rubik"; font.pixelSize: 14
                elide: Text.ElideRight
            }
            Item { width: 1; height: 20 }
            UiButton {
                objectName: "installButton"
                anchors.horizontalCenter: parent.horizontalCenter
                pSize: UiTheme.buttons.sizes.medium
                pColor: UiTheme.buttons.colors.accent
                text: qsTr("Install from Google Play")
                onClicked: {
                    window.installClicked()
                    window.fStats("install_clicked")
                    window.close()
                }
            }
            Item { width: 1; height: 12 }
            Text {
                width: parent.width - 48; x: 24
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("You will be redirected to Google Play, sign in with your desired Google account to download")
                color: UiTheme.colors.primary30
                font.family: "Rubik"; font.pixelSize: 12
            }
            Item { width: 1; height: 20 }
        }
    }
}

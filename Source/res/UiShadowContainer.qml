// A content area with a drop shadow; pShadowMargin is the room the shadow takes on every side.
import QtQuick

Item {
    id: root
    default property alias content: area.data
    // Without a compositing manager the room around the area would stay black: no shadow there.
    property bool pShadowVisible: UiTheme.pCompositing
    readonly property int pGlowRadius: 5
    readonly property int pCornerRadius: 10
    readonly property int pShadowMargin: pShadowVisible ? pGlowRadius + pCornerRadius : 0
    property color pColor: "transparent"
    property color pBorderColor: "transparent"

    implicitWidth: area.implicitWidth + 2 * pShadowMargin
    implicitHeight: area.implicitHeight + 2 * pShadowMargin

    UiDropShadowEffect {
        visible: root.pShadowVisible
        anchors.fill: area
        glowRadius: root.pGlowRadius
        cornerRadius: root.pCornerRadius
    }
    Rectangle {
        id: area
        anchors.fill: parent
        anchors.margins: root.pShadowMargin
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
        radius: root.pCornerRadius
        color: root.pColor
        border.width: root.pBorderColor.a > 0 ? 1 : 0
        border.color: root.pBorderColor
    }
}

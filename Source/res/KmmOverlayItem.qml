// A key label of the key-controls overlay.
import QtQuick

Item {
    id: root
    property string pKeyText: ""
    property real controlOpacity: 0.8
    property real pScreenWidth: 1920
    property real pScalingFactor: 1.0
    readonly property real pFactor: Math.max(1.0, Math.min(1.5, pScreenWidth / pScalingFactor / 1920))
    opacity: controlOpacity
    width: key.width
    height: key.height
    KmmOverlayKey { id: key; pText: root.pKeyText; pFactor: root.pFactor }
}

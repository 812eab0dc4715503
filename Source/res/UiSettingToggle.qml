// A switch bound to a bool key; a change records the pending value at once.
import QtQuick

UiSettingRow {
    id: root
    property alias checked: toggle.checked
    signal toggled(bool checked)

    function fLoad() {
        if (pKey === "") return
        toggle.checked = pInstance ? uiBackend.confGetInstanceBool(pKey) : uiBackend.confGetBool(pKey)
    }

    UiToggleButton {
        id: toggle
        Accessible.name: root.text
        onToggled: {
            if (root.pKey !== "") {
                if (root.pInstance) uiBackend.confSetInstanceBool(root.pKey, checked)
                else uiBackend.confSetBool(root.pKey, checked)
            }
            root.toggled(checked)
            root.fNotify()
        }
    }
}

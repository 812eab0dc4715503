// A text field bound to a string key; the text is recorded when editing finishes and it changed.
import QtQuick

UiSettingRow {
    id: root
    property alias fieldText: field.text
    property alias placeholderText: field.placeholderText
    property alias readOnly: field.readOnly
    property alias fieldWidth: field.width
    property string pLoaded: ""

    function fLoad() {
        if (pKey === "") return
        pLoaded = pInstance ? uiBackend.confGetInstanceString(pKey) : uiBackend.confGetString(pKey)
        field.text = pLoaded
    }

    UiTextField {
        id: field
        width: 220
        Accessible.name: root.text
        onEditingFinished: {
            if (root.pKey === "" || readOnly || text === root.pLoaded) return
            if (root.pInstance) uiBackend.confSetInstanceString(root.pKey, text)
            else uiBackend.confSetString(root.pKey, text)
            root.pLoaded = text
            root.fNotify()
        }
    }
}

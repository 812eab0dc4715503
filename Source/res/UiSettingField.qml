// A text field bound to a string key; the text is recorded as it is typed (Save follows at once).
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
        onTextEdited: root.fRecord()
        onEditingFinished: root.fRecord()
    }
    // pLoaded: the text last loaded or recorded.
    function fRecord() {
        if (pKey === "" || field.readOnly || field.text === pLoaded) return
        if (pInstance) uiBackend.confSetInstanceString(pKey, field.text)
        else uiBackend.confSetString(pKey, field.text)
        pLoaded = field.text
        fNotify()
    }
}

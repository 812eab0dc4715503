// A combo box bound to a string or int key. pOptions holds { text, value } entries; a stored value
// that is not among them is listed as it is, so that opening the page never changes it.
import QtQuick

UiSettingRow {
    id: root
    property string pType: "string"
    property var pOptions: []
    property alias currentIndex: combo.currentIndex
    property alias comboWidth: combo.width
    property var pEntries: []
    // The option an empty stored value stands for (the key's default is empty); undefined lists "" itself.
    property var pEmptyValue: undefined
    signal activated(var value)

    function fRead() {
        if (pType === "int") return pInstance ? uiBackend.confGetInstanceI32(pKey) : uiBackend.confGetI32(pKey)
        return pInstance ? uiBackend.confGetInstanceString(pKey) : uiBackend.confGetString(pKey)
    }
    function fWrite(value) {
        if (pType === "int") {
            if (pInstance) uiBackend.confSetInstanceI32(pKey, value)
            else uiBackend.confSetI32(pKey, value)
        } else {
            if (pInstance) uiBackend.confSetInstanceString(pKey, value)
            else uiBackend.confSetString(pKey, value)
        }
    }
    function fLoad() {
        if (pKey === "") return
        fSelect(fRead())
    }
    function fSelect(value) {
        if (value === "" && pEmptyValue !== undefined) value = pEmptyValue
        var entries = pOptions.slice()
        var index = -1
        for (var i = 0; i < entries.length; ++i)
            if (String(entries[i].value) === String(value)) index = i
        if (index < 0) {
            entries.push({ text: String(value) === "" ? qsTr("Default") : String(value), value: value })
            index = entries.length - 1
        }
        pEntries = entries
        combo.currentIndex = index
    }
    onPOptionsChanged: if (pEntries.length > 0) fLoad()

    UiComboBox {
        id: combo
        width: 220
        model: root.pEntries
        textRole: "text"
        Accessible.name: root.text
        onActivated: function(index) {
            var value = root.pEntries[index].value
            if (root.pKey !== "") root.fWrite(value)
            root.activated(value)
            root.fNotify()
        }
    }
}

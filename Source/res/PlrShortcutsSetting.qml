// Shortcuts: the key combination of every player shortcut. A field records the combination pressed
// while it has the focus ("Ctrl + Shift + Z"), or the middle or an extra mouse button; Backspace or
// Delete clears it, which switches the shortcut off. In the player the program records the keys
// (plrBackend.getShortcutCombo) and rebuilds its table after a save.
import QtQuick
import QtQuick.Controls
import UiHelper 1.0

UiSettingPage {
    id: page
    objectName: "shortcutSettings"
    pTitle: qsTr("Shortcuts")
    readonly property var pShortcuts: [
        { key: "boss_key", text: qsTr("Hide or show the player") },
        { key: "open_settings", text: qsTr("Open settings") },
        { key: "toggle_fullscreen", text: qsTr("Full screen") },
        { key: "go_home", text: qsTr("Home") },
        { key: "go_back", text: qsTr("Back") },
        { key: "open_recent_apps", text: qsTr("Recent apps") },
        { key: "rotate", text: qsTr("Rotate") },
        { key: "shake", text: qsTr("Shake") },
        { key: "increase_volume", text: qsTr("Volume up") },
        { key: "decrease_volume", text: qsTr("Volume down") },
        { key: "mute_unmute", text: qsTr("Mute or unmute") },
        { key: "take_screenshot", text: qsTr("Screenshot") },
        { key: "record_screen", text: qsTr("Record the screen") },
        { key: "record_moment", text: qsTr("Record a moment") },
        { key: "open_media_folder", text: qsTr("Open the media folder") },
        { key: "install_apk", text: qsTr("Install an APK") },
        { key: "open_controls_editor", text: qsTr("Open the controls editor") },
        { key: "enable_disable_game_controls", text: qsTr("Game controls on or off") },
        { key: "show_hide_on_screen_controls", text: qsTr("Show or hide on-screen controls") },
        { key: "toggle_mouse_cursor_lock", text: qsTr("Lock or free the mouse cursor") },
        { key: "open_macro_recorder", text: qsTr("Open the macro recorder") },
        { key: "pause_play_macros", text: qsTr("Pause or play macros") },
        { key: "open_sync_operations", text: qsTr("Open sync operations") },
        { key: "play_pause_sync_operations", text: qsTr("Start or stop sync operations") },
        { key: "open_mim", text: qsTr("Open the instance manager") },
        { key: "open_location_provider", text: qsTr("Set the location") },
        { key: "screen_translate", text: qsTr("Translate the screen") },
        { key: "toggle_eco_mode", text: qsTr("Eco mode on or off") },
        { key: "airplane_mode", text: qsTr("Airplane mode on or off") },
        { key: "trim_memory", text: qsTr("Free memory") }
    ]

    // Called by the program by name after the language changed.
    function fReloadShortcutsForTranslations() { fLoad() }
    function fAfterCommit() {
        if (fIsPlayer() && typeof plrBackend.updateShortcutList === "function") plrBackend.updateShortcutList()
    }
    function fHasBackend(name) { return fIsPlayer() && typeof plrBackend[name] === "function" }
    // What a field shows for a stored combination.
    function fDisplay(combination) {
        if (fHasBackend("getDisplayComboFromNameCombo")) return plrBackend.getDisplayComboFromNameCombo(combination)
        var shown = { "MouseMButton": qsTr("Middle button"), "MouseXButton1": qsTr("Mouse button1"),
                      "MouseXButton2": qsTr("Mouse button2") }
        return shown[combination] !== undefined ? shown[combination] : combination
    }

    // The key's name as the shortcut table writes it; empty for keys a shortcut cannot use.
    function fKeyName(event) {
        var k = event.key
        if (k >= Qt.Key_A && k <= Qt.Key_Z) return String.fromCharCode(k)
        if (k >= Qt.Key_0 && k <= Qt.Key_9) return (event.modifiers & Qt.KeypadModifier ? "Num" : "") + String.fromCharCode(k)
        if (k >= Qt.Key_F1 && k <= Qt.Key_F24) return "F" + (k - Qt.Key_F1 + 1)
        var named = {}
        named[Qt.Key_Up] = "Up"; named[Qt.Key_Down] = "Down"; named[Qt.Key_Left] = "Left"; named[Qt.Key_Right] = "Right"
        named[Qt.Key_Space] = "Space"; named[Qt.Key_Tab] = "Tab"; named[Qt.Key_Return] = "Enter"; named[Qt.Key_Enter] = "Enter"
        named[Qt.Key_Home] = "Home"; named[Qt.Key_End] = "End"; named[Qt.Key_PageUp] = "PgUp"; named[Qt.Key_PageDown] = "PgDn"
        named[Qt.Key_Insert] = "Insert"; named[Qt.Key_Delete] = "Delete"; named[Qt.Key_Pause] = "Pause"
        named[Qt.Key_Plus] = "OemPlus"; named[Qt.Key_Minus] = "OemMinus"; named[Qt.Key_Comma] = "OemComma"
        named[Qt.Key_Period] = "OemPeriod"
        return named[k] !== undefined ? named[k] : ""
    }
    function fCombination(event) {
        // The program saw the press before this field did.
        if (fHasBackend("getShortcutCombo")) return plrBackend.getShortcutCombo()
        var key = fKeyName(event)
        if (key === "") return ""
        var parts = []
        if (event.modifiers & Qt.ControlModifier) parts.push("Ctrl")
        if (event.modifiers & Qt.AltModifier) parts.push("Alt")
        if (event.modifiers & Qt.ShiftModifier) parts.push("Shift")
        if (event.modifiers & Qt.MetaModifier) parts.push("WinCmd")
        parts.push(key)
        return parts.join(" + ")
    }
    // The shortcut other than `key` that already uses the combination, or "".
    function fUsedBy(combination, key) {
        for (var i = 0; i < pShortcuts.length; ++i) {
            var other = pShortcuts[i].key
            if (other !== key && uiBackend.confGetString("tvx.shortcut." + other) === combination) return pShortcuts[i].text
        }
        return ""
    }

    // Every shortcut back to its default; the program drops what the pages hold unsaved, stores the
    // defaults and rebuilds its table at once.
    UiSettingRow {
        objectName: "restoreDefaultShortcuts"
        visible: page.fHasBackend("revertDefaultShortcuts")
        text: qsTr("Default shortcuts")
        UiButton {
            objectName: "restoreDefaultShortcutsButton"
            text: qsTr("Restore defaults")
            pSize: UiTheme.buttons.sizes.small
            pColor: UiTheme.buttons.colors.outline
            onClicked: {
                var keys = []
                for (var i = 0; i < page.pShortcuts.length; ++i) keys.push("tvx.shortcut." + page.pShortcuts[i].key)
                plrBackend.revertDefaultShortcuts(keys)
                page.fLoad()
                page.fSettingChanged("")
            }
        }
    }
    Repeater {
        model: page.pShortcuts
        UiSettingRow {
            id: row
            required property var modelData
            objectName: "shortcut." + modelData.key
            pKey: "tvx.shortcut." + modelData.key
            text: modelData.text
            property string pCombination: ""
            function fLoad() {
                pCombination = uiBackend.confGetString(pKey)
                field.text = page.fDisplay(pCombination)
                field.pValidationState = UiTextField.Validation.Valid
                field.pErrorText = ""
            }
            function fRecord(combination) {
                var usedBy = combination === "" ? "" : page.fUsedBy(combination, modelData.key)
                if (usedBy !== "") {
                    field.pValidationState = UiTextField.Validation.Error
                    field.pErrorText = qsTr("This shortcut is already being used for another action")
                    return
                }
                field.pValidationState = UiTextField.Validation.Valid
                field.pErrorText = ""
                if (combination === pCombination) return
                pCombination = combination
                field.text = page.fDisplay(combination)
                uiBackend.confSetString(pKey, combination)
                fNotify()
            }
            UiTextField {
                id: field
                width: 200
                readOnly: true
                placeholderText: qsTr("Press keys")
                Accessible.name: row.text
                // Keys, not text: no input-method composition.
                UiHelper.inputMethodEditing: false
                ToolTip.visible: pErrorText !== "" && activeFocus
                ToolTip.text: pErrorText
                Keys.onPressed: function(event) {
                    event.accepted = true
                    if (event.isAutoRepeat) return
                    if ((event.key === Qt.Key_Backspace || event.key === Qt.Key_Delete) && event.modifiers === Qt.NoModifier) {
                        row.fRecord("")
                        return
                    }
                    if (event.key === Qt.Key_Control || event.key === Qt.Key_Alt || event.key === Qt.Key_Shift) return
                    var combination = page.fCombination(event)
                    if (combination !== "" && page.fDisplay(combination) !== "") row.fRecord(combination)
                }
                // The boss key works outside the player too, where these buttons mean nothing.
                MouseArea {
                    anchors.fill: parent
                    enabled: row.modelData.key !== "boss_key"
                    acceptedButtons: Qt.MiddleButton | Qt.BackButton | Qt.ForwardButton
                    onPressed: function(mouse) {
                        field.forceActiveFocus()
                        var names = {}
                        names[Qt.MiddleButton] = "MouseMButton"
                        names[Qt.BackButton] = "MouseXButton1"
                        names[Qt.ForwardButton] = "MouseXButton2"
                        var combination = page.fHasBackend("getShortcutCombo") ? plrBackend.getShortcutCombo()
                                                                              : names[mouse.button]
                        if (combination) row.fRecord(combination)
                    }
                }
            }
        }
    }
}

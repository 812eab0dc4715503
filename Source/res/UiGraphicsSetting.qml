// Graphics: the engine and renderer of the instance, texture decoding, the player's own renderer
// and the GPU preference.
import QtQuick

UiSettingPage {
    id: page
    pTitle: qsTr("Graphics")

    function fQtRendererOptions() {
        var out = [{ text: qsTr("Automatic"), value: "Auto" }, { text: qsTr("Software"), value: "Software" },
                   { text: "OpenGL", value: "OpenGL" }]
        if (uiBackend.isDirect3D11Supported()) out.push({ text: "DirectX", value: "Direct3D11" })
        return out
    }
    function fBeforeCommit() {
        if (fIsPlayer() && uiBackend.confIsInstancePropModified("astc_decoding_mode")
                && typeof plrBackend.setPgaAstcConfig === "function")
            plrBackend.setPgaAstcConfig(uiBackend.confGetInstanceString("astc_decoding_mode"))
    }

    UiSettingHeading { text: qsTr("Graphics engine") }
    UiSettingCombo {
        objectName: "graphics_engine"
        pKey: "graphics_engine"; pInstance: true
        text: qsTr("Graphics engine mode")
        pDescription: qsTr("Performance suits most games; Compatibility helps where a game draws wrongly.")
        // Performance only where the instance's Android image supports it.
        pOptions: uiBackend.isGraphicsEngineSupported(page.pVmName !== "" ? page.pVmName : uiBackend.confGetInstance(), "pga")
                  ? [{ text: qsTr("Performance"), value: "pga" }, { text: qsTr("Compatibility"), value: "aga" }]
                  : [{ text: qsTr("Compatibility"), value: "aga" }]
        pEmptyValue: "aga"
    }
    UiSettingCombo {
        objectName: "graphics_renderer"
        pKey: "graphics_renderer"; pInstance: true
        text: qsTr("Graphics renderer")
        pDescription: qsTr("Takes effect after a restart.")
        pOptions: [{ text: "OpenGL", value: "gl" }, { text: "Vulkan", value: "vlcn" }]
        pEmptyValue: "gl"
    }
    UiSettingCombo {
        objectName: "astc_decoding_mode"
        pKey: "astc_decoding_mode"; pInstance: true
        text: qsTr("ASTC textures")
        pDescription: qsTr("How compressed textures of games are decoded.")
        pOptions: [{ text: qsTr("Off"), value: "disabled" }, { text: qsTr("Software decoding"), value: "software" },
                   { text: qsTr("Hardware decoding"), value: "hardware" }]
    }
    UiSettingHeading { text: qsTr("Player") }
    UiSettingCombo {
        objectName: "qt_renderer"
        pKey: "tvx.qt_renderer"
        text: qsTr("Interface renderer")
        pDescription: qsTr("How the player draws its own window. Takes effect after a restart.")
        pOptions: page.fQtRendererOptions()
        pEmptyValue: "Auto"
    }
    UiSettingToggle {
        objectName: "prefer_dedicated_gpu"
        pKey: "tvx.prefer_dedicated_gpu"
        text: qsTr("Prefer the dedicated GPU")
        pDescription: qsTr("Uses the discrete graphics card where the computer has two.")
    }
}

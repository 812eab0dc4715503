// Graphics: the engine and renderer of the instance, texture decoding, the player's own renderer
// and the GPU preference.
import QtQuick

UiSettingPage {
    id: page
    objectName: "graphicsSetting"
    pTitle: qsTr("Graphics")
    // What the renderer reports, asked once when the page opens: from the player it is the running
    // renderer (which stores its Vulkan answer for the launcher); elsewhere the answer it last stored.
    property string pGpuName: ""
    property bool pHwAstc: true
    property bool pVulkan: false
    Component.onCompleted: {
        if (fIsPlayer()) {
            pGpuName = plrBackend.getGraphicsRendererName()
            pHwAstc = plrBackend.getPgaIsHwAstcSupported() === 1
            pVulkan = plrBackend.getIsVulkanSupported()
        } else {
            pVulkan = uiBackend.confGetInstanceBool("vulkan_supported")
        }
    }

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
    UiSettingRow {
        objectName: "graphics_card"
        visible: page.fIsPlayer()
        text: qsTr("Graphics card")
        pDescription: page.pGpuName !== "" ? page.pGpuName : qsTr("Not reported by the renderer")
    }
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
        // Vulkan only where the renderer can run it.
        pOptions: page.pVulkan ? [{ text: "OpenGL", value: "gl" }, { text: "Vulkan", value: "vlcn" }]
                               : [{ text: "OpenGL", value: "gl" }]
        pEmptyValue: "gl"
    }
    UiSettingCombo {
        objectName: "astc_decoding_mode"
        pKey: "astc_decoding_mode"; pInstance: true
        text: qsTr("ASTC textures")
        pDescription: qsTr("How compressed textures of games are decoded.")
        // Hardware decoding only where the graphics card decodes ASTC itself.
        pOptions: {
            var out = [{ text: qsTr("Off"), value: "disabled" }, { text: qsTr("Software decoding"), value: "software" }]
            if (page.pHwAstc) out.push({ text: qsTr("Hardware decoding"), value: "hardware" })
            return out
        }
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

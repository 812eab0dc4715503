// Performance: processor cores, memory and the frame rate of the instance.
import QtQuick

UiSettingPage {
    id: page
    pTitle: qsTr("Performance")

    function fCoreOptions() {
        var count = uiBackend.getMachineLogicalCpuCount()
        var out = []
        var cores = [1, 2, 4, 6, 8, 12, 16]
        for (var i = 0; i < cores.length; ++i)
            if (cores[i] <= count) out.push({ text: cores[i] === 1 ? qsTr("1 core") : qsTr("%1 cores").arg(cores[i]),
                           value: cores[i] })
        return out
    }
    function fMemoryOptions() {
        var total = uiBackend.getMachineRAM()
        var out = []
        var sizes = [1024, 2048, 3072, 4096, 6144, 8192, 12288, 16384]
        for (var i = 0; i < sizes.length; ++i)
            if (sizes[i] <= total) out.push({ text: qsTr("%1 MB").arg(sizes[i]), value: sizes[i] })
        return out
    }
    // The running engine follows the frame-rate settings at once where the player backend can do it.
    function fBeforeCommit() {
        if (!fIsPlayer()) return
        if (uiBackend.confIsInstancePropModified("max_fps") && typeof plrBackend.setMaxFps === "function")
            plrBackend.setMaxFps(uiBackend.confGetInstanceI32("max_fps"))
        if (uiBackend.confIsInstancePropModified("enable_vsync") && typeof plrBackend.enableVsync === "function")
            plrBackend.enableVsync(uiBackend.confGetInstanceBool("enable_vsync"))
        if (uiBackend.confIsInstancePropModified("enable_fps_display")
                && typeof plrBackend.enableFpsDisplay === "function")
            plrBackend.enableFpsDisplay(uiBackend.confGetInstanceBool("enable_fps_display"))
    }

    UiSettingHeading { text: qsTr("Processor and memory") }
    UiSettingCombo {
        objectName: "cpus"
        pKey: "cpus"; pInstance: true; pType: "int"
        text: qsTr("CPU allocation")
        pDescription: qsTr("Processor cores the instance may use. Takes effect after a restart.")
        pOptions: page.fCoreOptions()
    }
    UiSettingCombo {
        objectName: "ram"
        pKey: "ram"; pInstance: true; pType: "int"
        text: qsTr("Memory allocation")
        pDescription: qsTr("Memory given to the instance. Takes effect after a restart.")
        pOptions: page.fMemoryOptions()
    }
    UiSettingHeading { text: qsTr("Frame rate") }
    UiSettingCombo {
        objectName: "max_fps"
        pKey: "max_fps"; pInstance: true; pType: "int"
        text: qsTr("Frame rate")
        pDescription: qsTr("Frames per second the instance draws at most.")
        pOptions: [{ text: "30", value: 30 }, { text: "60", value: 60 }, { text: "90", value: 90 },
                   { text: "120", value: 120 }, { text: "240", value: 240 }]
    }
    UiSettingToggle {
        objectName: "enable_high_fps"
        pKey: "enable_high_fps"; pInstance: true
        text: qsTr("Enable high frame rates")
        pDescription: qsTr("Lets games ask for more than 60 frames per second.")
    }
    UiSettingToggle {
        objectName: "enable_vsync"
        pKey: "enable_vsync"; pInstance: true
        text: qsTr("Enable VSync")
        pDescription: qsTr("Prevents screen tearing; may add a little input delay.")
    }
    UiSettingToggle {
        objectName: "enable_fps_display"
        pKey: "enable_fps_display"; pInstance: true
        text: qsTr("Display FPS during gameplay")
        // The renderer of this platform counts the frames in its log but draws no counter.
        pPendingTip: qsTr("The frame-rate counter is not drawn on this platform yet.")
    }
}

// The player's settings window: the generic settings window with the player's twelve sections.
import QtQuick
import SettingElementModel 1.0
import SettingElementModelList 1.0

UiSettingsWindow {
    id: settings
    objectName: "settingsWindow"
    pParentWindow: "plr"
    readonly property bool pHasBackend: typeof plrBackend !== "undefined" && plrBackend !== null
    readonly property string pVmName: pHasBackend && typeof plrBackend.getVmName === "function" ? plrBackend.getVmName()
                                      : (typeof uiBackend !== "undefined" && uiBackend ? uiBackend.confGetInstance() : "")
    readonly property var pArgs: ({ "pParentWindow": "plr" })
    readonly property var pVmArgs: ({ "pParentWindow": "plr", "pVmName": settings.pVmName })

    pSettingsItems: SettingElementModelList {
        SettingElementModel {
            pButtonText: qsTr("Performance"); pQmlSource: "qrc:/UiPerformanceSetting.qml"; pComponentArgs: settings.pVmArgs
        }
        SettingElementModel {
            pButtonText: qsTr("Display"); pQmlSource: "qrc:/UiDisplaySetting.qml"; pComponentArgs: settings.pArgs
        }
        SettingElementModel {
            pButtonText: qsTr("Graphics"); pQmlSource: "qrc:/UiGraphicsSetting.qml"; pComponentArgs: settings.pVmArgs
        }
        SettingElementModel {
            pButtonId: "gameSettings"; pButtonText: qsTr("Game settings"); pQmlSource: "qrc:/PlrGameSetting.qml"
            pComponentArgs: settings.pArgs
        }
        SettingElementModel {
            pButtonText: qsTr("Devices"); pQmlSource: "qrc:/PlrAudioSetting.qml"; pComponentArgs: settings.pArgs
        }
        SettingElementModel {
            pButtonText: qsTr("Gamepad"); pQmlSource: "qrc:/PlrGamepadSetting.qml"; pComponentArgs: settings.pArgs
        }
        SettingElementModel {
            pButtonText: qsTr("Preferences"); pQmlSource: "qrc:/PlrPreferencesSetting.qml"; pComponentArgs: settings.pArgs
        }
        SettingElementModel {
            pButtonText: qsTr("Phone"); pQmlSource: "qrc:/PlrDeviceSetting.qml"; pComponentArgs: settings.pArgs
        }
        SettingElementModel {
            pButtonId: "shortcuts"; pButtonText: qsTr("Shortcuts"); pQmlSource: "qrc:/PlrShortcutsSetting.qml"
            pComponentArgs: settings.pArgs
        }
        SettingElementModel {
            pButtonText: qsTr("User data"); pQmlSource: "qrc:/PlrUserDataSetting.qml"; pComponentArgs: settings.pArgs
            pShowRedDot: settings.pHasBackend && plrBackend.pDiskOptimizationOnboarding === true
        }
        SettingElementModel {
            pButtonId: "advanceSettings"; pButtonText: qsTr("Advanced"); pQmlSource: "qrc:/PlrAdvancedSetting.qml"
            pComponentArgs: settings.pArgs
            pIsVisible: typeof uiBackend === "undefined" || !uiBackend || uiBackend.oem !== "xjq"
        }
        SettingElementModel {
            pButtonText: qsTr("About"); pQmlSource: "qrc:/PlrAboutSetting.qml"; pComponentArgs: settings.pArgs
        }
    }
}

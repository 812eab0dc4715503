// The one theme object, published to every QML file as "UiTheme"; native code reads it by property name.
import QtQuick

QtObject {
    id: theme
    // Whether a compositing manager shows the windows' transparent parts; the toolkit sets it at start.
    // Without one, pop-ups and dialogs drop their shadow room and fill their window.
    property bool pCompositing: true

    // Inline components cannot see the ids of this file: their defaults are literal theme values.
    component ButtonState: QtObject {
        property color background
        property color borderColor: "transparent"
        property color textColor
        property color subTextColor: textColor
        property var borderGradient: null
    }
    component ButtonColors: QtObject {
        property ButtonState normal
        property ButtonState hover
        property ButtonState click
    }
    component ButtonSize: QtObject {
        property int height
        property int radius: 0
        property int horizontalPadding
        property int spacing
        property font textFont
        property font subTextFont: Qt.font({ family: "Rubik", pixelSize: 11, weight: Font.Normal })
        property int iconWidth
        property int iconHeight
    }
    component FieldState: QtObject {
        property color background
        property color textColor: "#F7FAFF"
        property color border: "transparent"
    }
    component FieldColors: QtObject {
        property FieldState normal
        property FieldState hover
        property FieldState active
        property FieldState warning
        property FieldState error
        property color selection: "#1A90FF"
        property color selectionText: "#F7FAFF"
    }
    component FieldSize: QtObject {
        property int height
        property int horizontalPadding
        property font font
    }
    component ToggleSize: QtObject {
        property int iconWidth
        property int iconHeight
        property int spacing
        property font font
        property string asset
    }
    component BoxState: QtObject {
        property color background
        property color border
    }
    component Sides: QtObject {
        property int left
        property int right
        property int top
        property int bottom
    }
    component Gaps: QtObject {
        property int horizontal
        property int vertical
    }
    component DialogSize: QtObject {
        property int width
        property Sides headerPadding
        property Sides contentPadding
        property Sides footerPadding
        property Gaps headerSpacing
        property Gaps contentSpacing
        property Gaps footerSpacing
        property font titleFont: Qt.font({ family: "Rubik", pixelSize: 16, weight: Font.Medium })
        property font subtitleFont: Qt.font({ family: "Rubik", pixelSize: 16, weight: Font.Normal })
        property font descriptionFont: Qt.font({ family: "Rubik", pixelSize: 14, weight: Font.Normal })
        property font noticeFont: Qt.font({ family: "Rubik", pixelSize: 14, weight: Font.Normal })
        property font imageHeadingFont: Qt.font({ family: "Rubik", pixelSize: 12, weight: Font.Normal })
        property int iconWidth
        property int iconHeight
        property int headerIconWidth: 20
        property int headerIconHeight: 20
    }

    property string pProductLocale: "en-US"
    property string pFontFamily: "Rubik"

    property QtObject colors: QtObject {
        readonly property color primary100: "#080A1F"
        readonly property color primary90: "#1B1E38"
        readonly property color primary80: "#232642"
        readonly property color primary70: "#2B2E4C"
        readonly property color primary60: "#373A58"
        readonly property color primary50: "#434664"
        readonly property color primary40: "#565977"
        readonly property color primary30: "#7F82A0"
        readonly property color primary20: "#B6B8CD"
        readonly property color primary10: "#F7FAFF"
        readonly property color subWindowHeader: primary60
        readonly property color subWindowHeaderClick: primary10
        readonly property color subWindowBg: primary70
        readonly property color seperator: primary70
        readonly property color accentNormal: "#1A90FF"
        readonly property color accentHover: "#2EA4FF"
        readonly property color accentClick: "#057CEB"
        readonly property color accentClickTransparent: "#80057CEB"
        readonly property color secondaryNormal: "#F7FAFF"
        readonly property color secondaryHover: "#FFFFFF"
        readonly property color secondaryClick: "#EDF0F5"
        readonly property color tertiaryNormal: primary50
        readonly property color tertiaryHover: primary40
        readonly property color tertiaryClick: primary60
        readonly property color dangerNormal: "#EB553E"
        readonly property color dangerHover: "#FF6952"
        readonly property color dangerClick: "#D7412A"
        readonly property color dangerDark: "#A8321F"
        readonly property color dangerTranslucent: "#80EB553E"
        readonly property color dangerTransparent: "#1AEB553E"
        readonly property color alternateNormal: "#7AC143"
        readonly property color alternateHover: "#89D94C"
        readonly property color alternateClick: "#67BD24"
        readonly property color notice: "#AA00FF"
        readonly property color success: "#78D62F"
        readonly property color warning: "#FFB54D"
        readonly property color error: "#EB5D3E"
        readonly property color overlayPrimary: "#D9080A1F"
        readonly property color overLayBlack: "#99000000"
        readonly property color overLayGray: "#1AFFFFFF"
        readonly property color overLayBright: "#33FFFFFF"
        readonly property color overLayTint: "#29F7FAFF"
        readonly property color black: "#000000"
        readonly property color transparent: "#00000000"
        readonly property color white: "#FFFFFF"
        readonly property color cloudGradientPrimary: "#6F5A7C"
        readonly property color cloudGradientSecondary: "#3C3F6B"
        readonly property color notificationGradientPrimary: "#2B2E4C"
        readonly property color notificationGradientSecondary: "#1B1E38"
    }

    property QtObject fonts: QtObject {
        readonly property font titleLargest: Qt.font({ family: theme.pFontFamily, pixelSize: 36, weight: Font.Medium })
        readonly property font titleExtraLarge: Qt.font({ family: theme.pFontFamily, pixelSize: 24, weight: Font.Medium })
        readonly property font titleLarger: Qt.font({ family: theme.pFontFamily, pixelSize: 20, weight: Font.Medium })
        readonly property font titleLarge: Qt.font({ family: theme.pFontFamily, pixelSize: 18, weight: Font.Medium })
        readonly property font titleMedium: Qt.font({ family: theme.pFontFamily, pixelSize: 16, weight: Font.Medium })
        readonly property font titleSmall: Qt.font({ family: theme.pFontFamily, pixelSize: 14, weight: Font.Medium })
        readonly property font titleExtraSmall: Qt.font({ family: theme.pFontFamily, pixelSize: 13, weight: Font.Medium })
        readonly property font titleSmallest: Qt.font({ family: theme.pFontFamily, pixelSize: 12, weight: Font.Medium })
        readonly property font bodyLargest: Qt.font({ family: theme.pFontFamily, pixelSize: 18, weight: Font.Normal })
        readonly property font bodyExtraLarge: Qt.font({ family: theme.pFontFamily, pixelSize: 16, weight: Font.Normal })
        readonly property font bodyLarge: Qt.font({ family: theme.pFontFamily, pixelSize: 14, weight: Font.Normal })
        readonly property font bodyMedium: Qt.font({ family: theme.pFontFamily, pixelSize: 13, weight: Font.Normal })
        readonly property font bodySmall: Qt.font({ family: theme.pFontFamily, pixelSize: 12, weight: Font.Normal })
        readonly property font bodyExtraSmall: Qt.font({ family: theme.pFontFamily, pixelSize: 11, weight: Font.Normal })
        readonly property font bodySmallest: Qt.font({ family: theme.pFontFamily, pixelSize: 10, weight: Font.Normal })
        readonly property font bodyTiny: Qt.font({ family: "Rubik", pixelSize: 9, weight: Font.Normal })
        readonly property font buttonExtraLarge: Qt.font({ family: theme.pFontFamily, pixelSize: 20, weight: Font.Medium })
        readonly property font buttonLarge: Qt.font({ family: theme.pFontFamily, pixelSize: 17, weight: Font.Medium })
        readonly property font buttonMedium: Qt.font({ family: theme.pFontFamily, pixelSize: 15, weight: Font.Medium })
        readonly property font buttonSmall: Qt.font({ family: theme.pFontFamily, pixelSize: 11, weight: Font.Medium })
        readonly property font overline: Qt.font({ family: theme.pFontFamily, pixelSize: 10, weight: Font.Normal,
                                                   capitalization: Font.AllUppercase, letterSpacing: 0.1 })
    }

    property QtObject buttons: QtObject {
        property QtObject sizes: QtObject {
            property ButtonSize extraLargeCompound: ButtonSize { height: 52; horizontalPadding: 16; spacing: 8
                textFont: theme.fonts.buttonMedium; iconWidth: 16; iconHeight: 16 }
            property ButtonSize extraLarge: ButtonSize { height: 48; horizontalPadding: 20; spacing: 12
                textFont: theme.fonts.buttonExtraLarge; iconWidth: 20; iconHeight: 20 }
            property ButtonSize large: ButtonSize { height: 40; horizontalPadding: 20; spacing: 12
                textFont: theme.fonts.buttonLarge; iconWidth: 20; iconHeight: 20 }
            property ButtonSize medium: ButtonSize { height: 32; horizontalPadding: 16; spacing: 8
                textFont: theme.fonts.buttonMedium; iconWidth: 16; iconHeight: 16 }
            property ButtonSize small: ButtonSize { height: 23; horizontalPadding: 10; spacing: 6
                textFont: theme.fonts.buttonSmall; iconWidth: 12; iconHeight: 12 }
        }
        property QtObject colors: QtObject {
            property ButtonColors accent: ButtonColors {
                normal: ButtonState { background: theme.colors.accentNormal; textColor: theme.colors.primary10 }
                hover: ButtonState { background: theme.colors.accentHover; textColor: theme.colors.primary10 }
                click: ButtonState { background: theme.colors.accentClick; textColor: theme.colors.primary10 }
            }
            property ButtonColors secondary: ButtonColors {
                normal: ButtonState { background: theme.colors.secondaryNormal; textColor: theme.colors.primary70 }
                hover: ButtonState { background: theme.colors.secondaryHover; textColor: theme.colors.primary70 }
                click: ButtonState { background: theme.colors.secondaryClick; textColor: theme.colors.primary70 }
            }
            property ButtonColors tertiary: ButtonColors {
                normal: ButtonState { background: "#1AFFFFFF"; textColor: theme.colors.primary10 }
                hover: ButtonState { background: "#26FFFFFF"; textColor: theme.colors.primary10 }
                click: ButtonState { background: "#14FFFFFF"; textColor: theme.colors.primary10 }
            }
            property ButtonColors cloudButton: ButtonColors {
                normal: ButtonState { background: "#6F5A7C"; borderColor: "#6F5A7C"; textColor: theme.colors.primary10 }
                hover: ButtonState { background: "#7F698D"; borderColor: "#7F698D"; textColor: theme.colors.primary10 }
                click: ButtonState { background: "#6F5A7C"; borderColor: "transparent"; textColor: theme.colors.primary10 }
            }
            property ButtonColors danger: ButtonColors {
                normal: ButtonState { background: theme.colors.dangerNormal; textColor: theme.colors.primary10 }
                hover: ButtonState { background: theme.colors.dangerHover; textColor: theme.colors.primary10 }
                click: ButtonState { background: theme.colors.dangerClick; textColor: theme.colors.primary10 }
            }
            property ButtonColors transparent: ButtonColors {
                normal: ButtonState { background: "transparent"; textColor: theme.colors.primary20 }
                hover: ButtonState { background: "transparent"; textColor: theme.colors.primary10
                    subTextColor: theme.colors.primary20 }
                click: ButtonState { background: "transparent"; textColor: theme.colors.primary20 }
            }
            property ButtonColors outline: ButtonColors {
                normal: ButtonState { background: "transparent"; borderColor: theme.colors.primary30
                    textColor: theme.colors.primary10 }
                hover: ButtonState { background: "transparent"; borderColor: theme.colors.primary20
                    textColor: theme.colors.primary10 }
                click: ButtonState { background: "transparent"; borderColor: theme.colors.primary40
                    textColor: theme.colors.primary10 }
            }
            property ButtonColors accentWhiteBorder: ButtonColors {
                normal: ButtonState { background: theme.colors.accentNormal; borderColor: theme.colors.white
                    textColor: theme.colors.primary10 }
                hover: ButtonState { background: theme.colors.accentHover; borderColor: theme.colors.white
                    textColor: theme.colors.primary10 }
                click: ButtonState { background: theme.colors.accentClick; borderColor: theme.colors.white
                    textColor: theme.colors.primary10 }
            }
            property ButtonColors alternate: ButtonColors {
                normal: ButtonState { background: theme.colors.alternateNormal; textColor: theme.colors.primary10 }
                hover: ButtonState { background: theme.colors.alternateHover; textColor: theme.colors.primary10 }
                click: ButtonState { background: theme.colors.alternateClick; textColor: theme.colors.primary10 }
            }
            property ButtonColors pebcoinButton: ButtonColors {
                normal: ButtonState { background: "#E8B824"; borderColor: "#FFDF68"; textColor: "#4F3C04" }
                hover: ButtonState { background: "#FCCC24"; borderColor: "#FFF368"; textColor: "#4F3C04" }
                click: ButtonState { background: "#D3A410"; borderColor: "#EACB54"; textColor: "#4F3C04" }
            }
        }
    }

    property QtObject textFields: QtObject {
        property QtObject sizes: QtObject {
            property FieldSize medium: FieldSize { height: 32; horizontalPadding: 8; font: theme.fonts.bodyLarge }
            property FieldSize small: FieldSize { height: 24; horizontalPadding: 8; font: theme.fonts.bodySmall }
            property FieldSize extraSmall: FieldSize { height: 21; horizontalPadding: 6; font: theme.fonts.bodyExtraSmall }
        }
        property QtObject colors: QtObject {
            property FieldColors accent: FieldColors {
                normal: FieldState { background: theme.colors.primary90; border: theme.colors.primary50 }
                hover: FieldState { background: theme.colors.primary90; border: theme.colors.accentNormal }
                active: FieldState { background: theme.colors.primary90; border: theme.colors.accentHover }
                warning: FieldState { background: theme.colors.primary90; border: theme.colors.warning }
                error: FieldState { background: theme.colors.primary90; border: theme.colors.dangerNormal }
            }
            property FieldColors secondary: FieldColors {
                normal: FieldState { background: theme.colors.overLayGray }
                hover: FieldState { background: theme.colors.overLayGray }
                active: FieldState { background: theme.colors.overLayGray }
                warning: FieldState { background: theme.colors.overLayGray; border: theme.colors.warning }
                error: FieldState { background: theme.colors.overLayGray; border: theme.colors.dangerNormal }
            }
            property FieldColors dark: FieldColors {
                normal: FieldState { background: theme.colors.primary100 }
                hover: FieldState { background: theme.colors.primary100 }
                active: FieldState { background: theme.colors.primary100 }
                warning: FieldState { background: theme.colors.primary100 }
                error: FieldState { background: theme.colors.primary100 }
            }
        }
    }

    property QtObject checkBoxes: QtObject {
        property ToggleSize medium: ToggleSize { iconWidth: 14; iconHeight: 14; spacing: 8; font: theme.fonts.bodyLarge
            asset: "MediumCheckbox" }
        property ToggleSize small: ToggleSize { iconWidth: 12; iconHeight: 12; spacing: 8; font: theme.fonts.bodySmall
            asset: "SmallCheckbox" }
    }
    property QtObject radioButtons: QtObject {
        property ToggleSize medium: ToggleSize { iconWidth: 14; iconHeight: 14; spacing: 8; font: theme.fonts.bodyLarge
            asset: "MediumRadio" }
        property ToggleSize small: ToggleSize { iconWidth: 12; iconHeight: 12; spacing: 8; font: theme.fonts.bodySmall
            asset: "SmallRadio" }
    }
    property QtObject toggleButtons: QtObject {
        property ToggleSize medium: ToggleSize { iconWidth: 28; iconHeight: 14; spacing: 8; font: theme.fonts.bodyMedium
            asset: "MediumToggle" }
        property ToggleSize small: ToggleSize { iconWidth: 24; iconHeight: 12; spacing: 4; font: theme.fonts.bodySmall
            asset: "SmallToggle" }
    }

    component ComboSize: QtObject {
        property int height
        property int indicatorWidth
        property int indicatorImageWidth: 16
        property int indicatorImageHeight: 16
        property int maxDropDownHeight
        property string indicatorAsset: "DownArrow"
        property FieldSize textField
    }
    property QtObject comboBoxes: QtObject {
        property QtObject sizes: QtObject {
            property ComboSize medium: ComboSize { height: 32; indicatorWidth: 32; maxDropDownHeight: 160
                textField: theme.textFields.sizes.medium }
            property ComboSize small: ComboSize { height: 24; indicatorWidth: 24; maxDropDownHeight: 120
                textField: theme.textFields.sizes.small }
            property ComboSize extraSmall: ComboSize { height: 21; indicatorWidth: 24; maxDropDownHeight: 100
                textField: theme.textFields.sizes.extraSmall }
        }
        property QtObject colors: QtObject {
            property QtObject accent: QtObject {
                property BoxState normal: BoxState { background: theme.colors.primary90; border: theme.colors.primary50 }
                property BoxState hover: BoxState { background: theme.colors.primary90; border: theme.colors.accentNormal }
                property BoxState error: BoxState { background: theme.colors.primary90; border: theme.colors.dangerNormal }
                property color dropDownSelection: theme.colors.primary100
                property color dropDownHighlight: theme.colors.primary60
                property FieldColors textField: theme.textFields.colors.accent
            }
        }
    }

    component SliderSize: QtObject {
        property int handleWidth
        property int handleHeight
        property int grooveHeight: 2
        property font rangeValueFont
        property font selectedValueFont
        property font recommendedValueFont
    }
    property QtObject sliders: QtObject {
        property QtObject sizes: QtObject {
            property SliderSize medium: SliderSize { handleWidth: 20; handleHeight: 20; rangeValueFont: theme.fonts.bodySmall
                selectedValueFont: theme.fonts.bodyLarge; recommendedValueFont: theme.fonts.bodySmall }
            property SliderSize small: SliderSize { handleWidth: 16; handleHeight: 16
                rangeValueFont: theme.fonts.bodyExtraSmall; selectedValueFont: theme.fonts.bodySmall
                recommendedValueFont: theme.fonts.bodyExtraSmall }
        }
        property QtObject colors: QtObject {
            property QtObject accent: QtObject {
                property color handleBackground: theme.colors.accentNormal
                property color handleBackgroundDisabled: theme.colors.primary30
                property color handleBorder: theme.colors.primary80
                property color sliderBackground: theme.colors.primary20
                property color sliderBackgroundDisabled: theme.colors.primary50
                property color sliderFill: theme.colors.accentNormal
                property color sliderFillDisabled: theme.colors.primary40
                property color rangeValue: theme.colors.primary20
                property color selectedValue: theme.colors.primary10
                property color recommendedValue: theme.colors.primary30
            }
        }
    }

    property QtObject dialogs: QtObject {
        property QtObject sizes: QtObject {
            property DialogSize simpleNarrow: DialogSize { width: 320; iconWidth: 20; iconHeight: 20
                headerPadding: Sides { left: 16; right: 16; top: 16; bottom: 0 }
                contentPadding: Sides { left: 16; right: 16; top: 16; bottom: 20 }
                footerPadding: Sides { left: 16; right: 16; top: 0; bottom: 16 }
                headerSpacing: Gaps { horizontal: 8; vertical: 0 }
                contentSpacing: Gaps { horizontal: 0; vertical: 8 }
                footerSpacing: Gaps { horizontal: 16; vertical: 16 } }
            property DialogSize simple: DialogSize { width: 360; iconWidth: 20; iconHeight: 20
                headerPadding: Sides { left: 16; right: 16; top: 16; bottom: 0 }
                contentPadding: Sides { left: 16; right: 16; top: 16; bottom: 20 }
                footerPadding: Sides { left: 16; right: 16; top: 0; bottom: 16 }
                headerSpacing: Gaps { horizontal: 8; vertical: 0 }
                contentSpacing: Gaps { horizontal: 0; vertical: 8 }
                footerSpacing: Gaps { horizontal: 16; vertical: 16 } }
            property DialogSize descriptiveNarrow: DialogSize { width: 360; iconWidth: 72; iconHeight: 72
                headerPadding: Sides { left: 16; right: 16; top: 16; bottom: 0 }
                contentPadding: Sides { left: 16; right: 16; top: 16; bottom: 20 }
                footerPadding: Sides { left: 16; right: 16; top: 0; bottom: 16 }
                headerSpacing: Gaps { horizontal: 8; vertical: 0 }
                contentSpacing: Gaps { horizontal: 16; vertical: 8 }
                footerSpacing: Gaps { horizontal: 16; vertical: 16 } }
            property DialogSize descriptive: DialogSize { width: 440; iconWidth: 72; iconHeight: 72
                headerPadding: Sides { left: 16; right: 16; top: 16; bottom: 0 }
                contentPadding: Sides { left: 16; right: 16; top: 16; bottom: 20 }
                footerPadding: Sides { left: 16; right: 16; top: 0; bottom: 16 }
                headerSpacing: Gaps { horizontal: 8; vertical: 0 }
                contentSpacing: Gaps { horizontal: 16; vertical: 8 }
                footerSpacing: Gaps { horizontal: 16; vertical: 16 } }
            property DialogSize tall: DialogSize { width: 360; iconWidth: 96; iconHeight: 96
                headerPadding: Sides { left: 20; right: 20; top: 20; bottom: 0 }
                contentPadding: Sides { left: 20; right: 20; top: 20; bottom: 20 }
                footerPadding: Sides { left: 20; right: 20; top: 0; bottom: 20 }
                headerSpacing: Gaps { horizontal: 0; vertical: 0 }
                contentSpacing: Gaps { horizontal: 0; vertical: 8 }
                footerSpacing: Gaps { horizontal: 0; vertical: 16 } }
            property DialogSize tallAlert: DialogSize { width: 320; iconWidth: 72; iconHeight: 72
                headerPadding: Sides { left: 20; right: 20; top: 20; bottom: 0 }
                contentPadding: Sides { left: 20; right: 20; top: 20; bottom: 20 }
                footerPadding: Sides { left: 20; right: 20; top: 0; bottom: 40 }
                headerSpacing: Gaps { horizontal: 0; vertical: 0 }
                contentSpacing: Gaps { horizontal: 0; vertical: 8 }
                footerSpacing: Gaps { horizontal: 0; vertical: 16 } }
            property DialogSize graphic: DialogSize { width: 360; iconWidth: 360; iconHeight: 200
                titleFont: theme.fonts.titleLarge; subtitleFont: theme.fonts.bodyLarge
                headerPadding: Sides { left: 0; right: 0; top: 0; bottom: 0 }
                contentPadding: Sides { left: 32; right: 32; top: 20; bottom: 24 }
                footerPadding: Sides { left: 32; right: 32; top: 0; bottom: 40 }
                headerSpacing: Gaps { horizontal: 0; vertical: 0 }
                contentSpacing: Gaps { horizontal: 0; vertical: 12 }
                footerSpacing: Gaps { horizontal: 20; vertical: 20 } }
            property DialogSize graphicSimple: DialogSize { width: 320; iconWidth: 72; iconHeight: 72
                titleFont: theme.fonts.titleLarge; subtitleFont: theme.fonts.bodyLarge
                headerPadding: Sides { left: 0; right: 0; top: 20; bottom: 0 }
                contentPadding: Sides { left: 20; right: 20; top: 20; bottom: 20 }
                footerPadding: Sides { left: 20; right: 20; top: 0; bottom: 40 }
                headerSpacing: Gaps { horizontal: 0; vertical: 0 }
                contentSpacing: Gaps { horizontal: 0; vertical: 12 }
                footerSpacing: Gaps { horizontal: 20; vertical: 20 } }
        }
        property QtObject colors: QtObject {
            property QtObject accent: QtObject {
                property color background: theme.colors.primary70
                property color border: theme.colors.primary60
                property color title: theme.colors.primary10
                property color subtitle: theme.colors.primary10
                property color description: theme.colors.primary20
                property color notice: theme.colors.warning
            }
        }
    }

    property QtObject tooltips: QtObject {
        property QtObject colors: QtObject {
            property QtObject accent: QtObject {
                property color background: theme.colors.primary80
                property color border: theme.colors.primary60
                property color text: theme.colors.primary10
            }
            property QtObject secondary: QtObject {
                property color background: "#FFFFFF"
                property color border: "#000000"
                property color text: "#000000"
            }
        }
    }
    property QtObject scrollBars: QtObject {
        property QtObject colors: QtObject {
            property QtObject accent: QtObject {
                property color background: theme.colors.primary50
                property color backgroundHover: theme.colors.primary40
            }
            property QtObject secondary: QtObject {
                property color background: theme.colors.primary10
                property color backgroundHover: theme.colors.primary10
            }
        }
    }
}

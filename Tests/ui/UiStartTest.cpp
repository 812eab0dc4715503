// Start-up of the toolkit: Qt's diagnostics in the log, the renderer choice, the sizing formulas,
// the theme object and the resources.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QQuickWindow>
#include <QResource>
#include <QSGRendererInterface>
#include <QTranslator>

#include <cstdarg>
#include <cstdio>

#include "UiTestSupport.h"

namespace {

// A logger that keeps the source position of each line and enables levels up to I, the default.
struct Record {
    int level;
    int module;
    std::string path, function, text;
    int line;
};
// The logger callbacks are plain functions with no context argument, so they find the live
// PositionLog's list through this pointer. It is null while no PositionLog exists, and keep then
// stores nothing.
std::vector<Record>* g_records = nullptr;

int defaultLevels(int, int level) { return level <= XLOG_LEVEL_I; }
// Formats the line as printf would and stores it with its source position. Text beyond 511
// characters is cut in the record, while the return value is still the full length vsnprintf
// reports. Both path and function must be non-null, since each becomes a std::string.
int keep(int level, int module, const char* path, const char* function, int line, const char* format, ...) {
    va_list args;
    va_start(args, format);
    char text[512];
    int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // The braces fill Record in its field order, where the line number comes last. The parameters
    // of keep have it before the format, so a reordered field must be moved here too.
    if (g_records != nullptr) g_records->push_back({level, module, path, function, text, line});
    return n;
}

// Swaps the process's logger for keep during one scope and puts the earlier one back at its end.
// There is a single g_records, so two of these must not overlap.
class PositionLog {
public:
    // The initialiser copies the current logger before the body replaces it; the destructor
    // depends on that copy.
    PositionLog() : saved_(*xlogGetLogger()) {
        g_records = &records;
        XlogLogger logger{defaultLevels, keep};
        xlogLibInit(&logger, "");
    }
    // The members are still alive while this body runs, so a line arriving during the switch back
    // still has a list to go to.
    ~PositionLog() {
        xlogLibInit(&saved_, "");
        g_records = nullptr;
    }
    std::vector<Record> records;

private:
    XlogLogger saved_;
};

// Sends five messages through Qt and checks the four that pass the level filter. The toolkit is
// started before the PositionLog is made, so lines logged during start-up are not counted among
// the records.
TEST(UiStart, QtDiagnosticsGoToTheLogAtTheirLevels) {
    uitest::start();
    PositionLog log;
    // Building QMessageLogger by hand fixes the file, line and function, so the test can compare
    // them exactly instead of relying on its own position in the source.
    QMessageLogger("/src/Qt/qwidget.cpp", 42, "QWidget::show").debug("a debug line");
    QMessageLogger("/src/Qt/qwidget.cpp", 43, "QWidget::hide").warning("a warning line");
    QMessageLogger("qrc.cpp", 7, "f").critical("a critical line");
    QMessageLogger("qrc.cpp", 8, "g").info("an info line");
    // A default QMessageLogger carries null file and function pointers. The last two checks expect
    // them to arrive as empty strings.
    QMessageLogger().warning("no context");

    // An assertion that stops the test, because the checks below index the records. With the debug
    // line dropped, the warning is record 0, critical 1, info 2 and the message without context 3.
    ASSERT_EQ(log.records.size(), 4u);  // debug is below the default levels
    const Record& warning = log.records[0];
    EXPECT_EQ(warning.level, XLOG_LEVEL_W);
    EXPECT_EQ(warning.module, XLOG_MODULE_UI);
    EXPECT_EQ(warning.text, "a warning line");
    EXPECT_EQ(warning.path, "/src/Qt/qwidget.cpp");
    EXPECT_EQ(warning.function, "QWidget::hide");
    EXPECT_EQ(warning.line, 43);
    EXPECT_EQ(log.records[1].level, XLOG_LEVEL_E);
    EXPECT_EQ(log.records[2].level, XLOG_LEVEL_I);
    EXPECT_EQ(log.records[3].path, "");
    EXPECT_EQ(log.records[3].function, "");
}

TEST(UiStart, RendererNameSelectsTheGraphicsApi) {
    uitest::start();
    // One renderer name, the API it should select and the name expected in the log line.
    struct Case {
        const char* name;
        QSGRendererInterface::GraphicsApi api;
        const char* logged;
    };
    // Matching is by exact case: "OpenGL" is known, while "opengl" and the empty name are both
    // logged as Unknown.
    const Case cases[] = {
        {"Software", QSGRendererInterface::Software, "Software"},
        {"OpenGL", QSGRendererInterface::OpenGL, "OpenGL"},
        {"Direct3D11", QSGRendererInterface::Direct3D11, "Direct3D11"},
        {"OpenVG", QSGRendererInterface::OpenVG, "OpenVG"},
        {"Vulkan", QSGRendererInterface::Vulkan, "Vulkan"},
        {"Metal", QSGRendererInterface::Metal, "Metal"},
        {"opengl", QSGRendererInterface::Unknown, "Unknown"},
        {"", QSGRendererInterface::Unknown, "Unknown"},
        // No Direct3D here: the offscreen platform renders in software.
        {"Auto", QSGRendererInterface::Software, "Software"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that the lines examined belong to this call alone.
        tvxtest::LogCapture log;
        uiSetQtRenderer(c.name);
        std::vector<std::string> choices;
        bool refused = false;  // Qt keeps its choice once a scene graph exists (an earlier case in this process)
        for (const std::string& text : log.texts(XLOG_MODULE_UI)) {
            // rfind with position 0 matches only at the start of the text, which makes this a
            // prefix test.
            if (text.rfind("Setting qt renderer: ", 0) == 0) choices.push_back(text);
            refused = refused || text.find("already initialized") != std::string::npos;
        }
        // Comparing whole lists also fails when the choice is logged twice or not at all. This
        // check holds even if Qt refuses the change.
        EXPECT_EQ(choices, std::vector<std::string>{std::string("Setting qt renderer: ") + c.logged}) << c.name;
        // After a refusal Qt's getters still report the earlier choice, so only the log line can
        // be checked for this case.
        if (refused) continue;
        // The software renderer is a scene graph backend chosen by name, so it is read through
        // sceneGraphBackend. Of the other names, only OpenGL is read back from Qt; the rest are
        // checked by their log line.
        if (c.api == QSGRendererInterface::Software) {
            EXPECT_EQ(QQuickWindow::sceneGraphBackend(), "software") << c.name;
        }
        if (c.api == QSGRendererInterface::OpenGL) {
            EXPECT_EQ(QQuickWindow::graphicsApi(), c.api) << c.name;
        }
    }
    // uitest::start sets the renderer just once per process, so the choice is put back here for
    // the tests that follow.
    uiSetQtRenderer("Auto");
}

// The figures fit a fixed 34 taken off the width, the rest divided by the ratio, and 34 added back
// for the height: 1000 - 34 = 966, 966 / (16/9) = 543.375, and 543.375 + 34 = 577.375. The second
// check runs the same numbers backwards. In the third, a width of 34 leaves no content, so the
// height is the fixed 34 alone.
TEST(UiStart, WindowSizeFormulas) {
    EXPECT_DOUBLE_EQ(uiHeightForWidth(1000, 1, 33, 33, 1, 16.0 / 9.0), 577.375);
    EXPECT_DOUBLE_EQ(uiWidthForHeight(577.375, 1, 33, 33, 1, 16.0 / 9.0), 1000);
    EXPECT_DOUBLE_EQ(uiHeightForWidth(34, 1, 33, 33, 1, 2.0), 34);
}

TEST(UiStart, ThemeIsOneObjectSharedWithEveryQmlFile) {
    uitest::start();
    QObject* theme = uiGetTheme();
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(uiGetTheme(), theme);
    // The QML name must yield the very object C++ holds, not an equal copy, so pointers are
    // compared.
    EXPECT_EQ(uitest::eval(QStringLiteral("UiTheme")).value<QObject*>(), theme);

    // The created object has no parent, so the unique_ptr owns it. Its locale property is a
    // binding on the theme, not a value read once.
    std::unique_ptr<QObject> reader(
        uitest::create("import QtQuick\nQtObject { property string locale: UiTheme.pProductLocale }"));
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->property("locale").toString(), "en-US");
    // Nothing touches the reader here. Its new value shows that the theme announces the change and
    // that the binding is evaluated again.
    theme->setProperty("pProductLocale", "de-DE");
    EXPECT_EQ(reader->property("locale").toString(), "de-DE");
    // The theme lives as long as the process, so the locale is restored for later tests.
    theme->setProperty("pProductLocale", "en-US");
}

// Evaluates each expression in QML and compares the result as text. Opaque colours read as #rrggbb
// and others as #aarrggbb: overlayPrimary, #d9080a1f, is primary100's #080a1f with alpha d9.
// Numbers and booleans are compared in their text form as well.
TEST(UiStart, ThemeValues) {
    uitest::start();
    const std::pair<const char*, const char*> cases[] = {
        {"UiTheme.pFontFamily", "Rubik"},
        {"UiTheme.colors.primary100", "#080a1f"},
        {"UiTheme.colors.primary10", "#f7faff"},
        {"UiTheme.colors.accentNormal", "#1a90ff"},
        {"UiTheme.colors.dangerClick", "#d7412a"},
        {"UiTheme.colors.alternateHover", "#89d94c"},
        {"UiTheme.colors.notice", "#aa00ff"},
        {"UiTheme.colors.overlayPrimary", "#d9080a1f"},
        {"UiTheme.colors.tertiaryHover", "#565977"},
        {"UiTheme.colors.subWindowHeaderClick", "#f7faff"},
        {"UiTheme.fonts.titleLargest.pixelSize", "36"},
        {"UiTheme.fonts.buttonLarge.pixelSize", "17"},
        {"UiTheme.fonts.buttonLarge.weight", "500"},
        {"UiTheme.fonts.bodyMedium.weight", "400"},
        {"UiTheme.fonts.bodyTiny.pixelSize", "9"},
        {"UiTheme.fonts.bodyTiny.family", "Rubik"},
        {"UiTheme.fonts.overline.capitalization", "1"},
        {"UiTheme.buttons.sizes.extraLargeCompound.height", "52"},
        {"UiTheme.buttons.sizes.small.horizontalPadding", "10"},
        {"UiTheme.buttons.sizes.large.textFont.pixelSize", "17"},
        {"UiTheme.buttons.sizes.medium.subTextFont.pixelSize", "11"},
        {"UiTheme.buttons.colors.tertiary.hover.background", "#26ffffff"},
        {"UiTheme.buttons.colors.transparent.hover.textColor", "#f7faff"},
        {"UiTheme.buttons.colors.transparent.hover.subTextColor", "#b6b8cd"},
        {"UiTheme.buttons.colors.cloudButton.click.borderColor", "#00000000"},
        {"UiTheme.buttons.colors.pebcoinButton.hover.borderColor", "#fff368"},
        {"UiTheme.buttons.colors.accent.normal.borderGradient === null", "true"},
        {"UiTheme.textFields.sizes.extraSmall.height", "21"},
        {"UiTheme.textFields.colors.accent.active.border", "#2ea4ff"},
        {"UiTheme.toggleButtons.small.spacing", "4"},
        {"UiTheme.toggleButtons.medium.asset", "MediumToggle"},
        {"UiTheme.comboBoxes.sizes.small.maxDropDownHeight", "120"},
        {"UiTheme.comboBoxes.sizes.extraSmall.indicatorWidth", "24"},
        {"UiTheme.sliders.colors.accent.handleBorder", "#232642"},
        {"UiTheme.dialogs.sizes.graphic.iconHeight", "200"},
        {"UiTheme.dialogs.sizes.graphic.contentPadding.left", "32"},
        {"UiTheme.dialogs.sizes.tallAlert.footerPadding.bottom", "40"},
        {"UiTheme.dialogs.sizes.descriptive.width", "440"},
        {"UiTheme.dialogs.sizes.graphicSimple.titleFont.pixelSize", "18"},
        {"UiTheme.dialogs.colors.accent.notice", "#ffb54d"},
        {"UiTheme.tooltips.colors.secondary.border", "#000000"},
        {"UiTheme.scrollBars.colors.accent.backgroundHover", "#565977"},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(uitest::eval(QString::fromUtf8(expression)).toString().toStdString(), expected) << expression;
    // Counts the colour properties, leaving out functions (which include signals) and the
    // inherited objectName. Adding or removing a colour means changing this total.
    EXPECT_EQ(uitest::eval("Object.keys(UiTheme.colors).filter(k => typeof UiTheme.colors[k] !== 'function'"
                           " && k !== 'objectName').length")
                  .toInt(),
              49);
    // The same count for the fonts.
    EXPECT_EQ(uitest::eval("Object.keys(UiTheme.fonts).filter(k => typeof UiTheme.fonts[k] !== 'function'"
                           " && k !== 'objectName').length")
                  .toInt(),
              21);
}

TEST(UiStart, ResourcesAndFonts) {
    uitest::start();
    for (const char* path : {":/fonts/Rubik-Regular.ttf", ":/fonts/Rubik-Medium.ttf", ":/UiMessageDialog.qml",
                             ":/UiThemeObject.qml", ":/i18n.en-US.qm", ":/qrcAssets/Info.svg"})
        EXPECT_TRUE(QFile::exists(path)) << path;
    // The faces and translations are read in place from the program's pages, which
    // every player shares: a compressed one would be unpacked into each process.
    for (const char* path : {":/fonts/Rubik-Regular.ttf", ":/fonts/Rubik-Medium.ttf", ":/i18n.en-US.qm"})
        EXPECT_EQ(QResource(QString::fromLatin1(path)).compressionAlgorithm(), QResource::NoCompression) << path;
    QTranslator english;
    // Loading goes further than the existence check above: it fails if the file is not a valid
    // translation.
    EXPECT_TRUE(english.load(QStringLiteral(":/i18n.en-US.qm")));
    // Both bundled faces are Rubik, so the theme's family and weights resolve to them.
    for (QFont::Weight weight : {QFont::Normal, QFont::Medium}) {
        QFont font(QStringLiteral("Rubik"));
        font.setWeight(weight);
        font.setPixelSize(15);
        // QFont only holds the request, while QFontInfo tells which font was matched. If the
        // bundled faces were not registered, a fallback family could show up here.
        const QFontInfo info(font);
        EXPECT_EQ(info.family(), QStringLiteral("Rubik"));
        // The style name tells the two faces apart, so a Medium request answered with the Regular
        // face fails.
        EXPECT_EQ(info.styleName(), weight == QFont::Medium ? QStringLiteral("Medium") : QStringLiteral("Regular"));
    }
}

}  // namespace

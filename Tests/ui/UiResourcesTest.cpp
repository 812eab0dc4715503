// The non-QML files of the UI resource tree: the reward sound and the shaders with their baked packs.
#include <gtest/gtest.h>

#include <private/qshader_p.h>
#include <QFile>
#include <QSGRendererInterface>
#include <QTest>
#include <QtEndian>

#include "UiTestSupport.h"

namespace {

QByteArray resource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// A playable PCM WAVE: RIFF header, a "fmt " chunk of format 1 and a "data" chunk that fits the file.
TEST(UiResources, RewardSoundIsPcmWave) {
    uitest::start();
    const QByteArray wav = resource(QStringLiteral(":/moneyPrize.wav"));
    ASSERT_GE(wav.size(), 44);
    EXPECT_EQ(wav.left(4), "RIFF");
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    const auto* b = reinterpret_cast<const uchar*>(wav.constData());
    EXPECT_EQ(qFromLittleEndian<quint32>(b + 4), quint32(wav.size() - 8));
    EXPECT_EQ(qFromLittleEndian<quint16>(b + 20), 1) << "PCM";
    const quint16 channels = qFromLittleEndian<quint16>(b + 22);
    const quint32 rate = qFromLittleEndian<quint32>(b + 24);
    const quint16 bits = qFromLittleEndian<quint16>(b + 34);
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(bits, 16);
    EXPECT_EQ(wav.mid(36, 4), "data");
    const quint32 data = qFromLittleEndian<quint32>(b + 40);
    EXPECT_EQ(data, quint32(wav.size() - 44));
    // Short enough for a cue, long enough to be heard.
    const double seconds = double(data) / (rate * channels * bits / 8);
    EXPECT_GT(seconds, 0.2);
    EXPECT_LT(seconds, 1.0);
}

// Each shader's source, its pack for every renderer the Qt Quick scene graph has, and the pack's
// HLSL kept beside it, under the three folders the tree names.
TEST(UiResources, ShadersAndTheirPacks) {
    uitest::start();
    const struct {
        const char* name;
        std::vector<const char*> uniforms;
        bool sampler;
    } cases[] = {
        {"blur", {"qt_Matrix", "qt_Opacity", "texelStep"}, true},
        {"shadow", {"qt_Matrix", "qt_Opacity", "color"}, true},
        {"rectangularglow", {"qt_Matrix", "qt_Opacity", "color", "itemSize", "glowRadius", "cornerRadius"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name) + QStringLiteral(".frag");
        const QByteArray source = resource(QStringLiteral(":/shaders/") + name);
        EXPECT_TRUE(source.startsWith("#version 440")) << source.left(40).toStdString();

        const QShader pack = QShader::fromSerialized(resource(QStringLiteral(":/shaders/+qsb/") + name));
        ASSERT_TRUE(pack.isValid());
        EXPECT_EQ(pack.stage(), QShader::FragmentStage);
        for (const QShaderKey& key :
             {QShaderKey(QShader::SpirvShader, QShaderVersion(100)),
              QShaderKey(QShader::GlslShader, QShaderVersion(100, QShaderVersion::GlslEs)),
              QShaderKey(QShader::GlslShader, QShaderVersion(120)),
              QShaderKey(QShader::GlslShader, QShaderVersion(150)), QShaderKey(QShader::HlslShader, QShaderVersion(50)),
              QShaderKey(QShader::MslShader, QShaderVersion(12))})
            EXPECT_FALSE(pack.shader(key).shader().isEmpty()) << key.source() << " " << key.sourceVersion().version();

        // The scene graph maps QML properties onto the uniform block by these names.
        const QShaderDescription reflection = pack.description();
        ASSERT_EQ(reflection.uniformBlocks().size(), 1);
        std::vector<std::string> members;
        const auto blocks = reflection.uniformBlocks();  // a copy: the range below must outlive the loop
        for (const auto& m : blocks.first().members) members.push_back(m.name.toStdString());
        EXPECT_EQ(members, std::vector<std::string>(c.uniforms.begin(), c.uniforms.end()));
        EXPECT_EQ(reflection.combinedImageSamplers().size(), c.sampler ? 1 : 0);

        const QByteArray hlsl = resource(QStringLiteral(":/shaders/+hlsl/") + name);
        EXPECT_EQ(hlsl, pack.shader(QShaderKey(QShader::HlslShader, QShaderVersion(50))).shader());
    }
}

}  // namespace

namespace {

// Under a display (ui_screenshots_xvfb, OpenGL) the shadow of a content area is the glow shader's; the
// blur and shadow shaders compile and draw. Without one (the software renderer) the rings stand in.
TEST(UiScreenshot, ShaderShadowAndEffects) {
    uitest::start();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs a display (ui_screenshots_xvfb)";
    tvxtest::LogCapture log;
    std::unique_ptr<QObject> root(uitest::create(R"(
import QtQuick
import QtQuick.Window
Window {
    width: 260; height: 120; color: "white"; visible: true
    UiShadowContainer {
        objectName: "container"
        x: 10; y: 10; width: 120; height: 80
        pShadowVisible: true
        pColor: "white"
    }
    Rectangle { id: square; x: 170; y: 30; width: 20; height: 20; color: "red"; visible: false }
    ShaderEffectSource { id: squareWithRoom; sourceItem: square; sourceRect: Qt.rect(-20, -20, 60, 60); hideSource: true }
    ShaderEffectSource { id: squareAlone; sourceItem: square; hideSource: true }
    ShaderEffect {
        objectName: "blur"
        x: 150; y: 10; width: 60; height: 60
        property var source: squareWithRoom
        property size texelStep: Qt.size(1 / 60, 0)
        fragmentShader: "qrc:/shaders/+qsb/blur.frag"
    }
    ShaderEffect {
        objectName: "shadow"
        x: 220; y: 30; width: 20; height: 20
        property var source: squareAlone
        property color color: "#FF000080"
        fragmentShader: "qrc:/shaders/+qsb/shadow.frag"
    }
}
)"));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_EQ(window->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    QObject* glow = root->findChild<QObject*>(QStringLiteral("uiShadowGlow"));
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->property("visible").toBool());
    for (QObject* effect : {glow, root->findChild<QObject*>(QStringLiteral("blur")),
                            root->findChild<QObject*>(QStringLiteral("shadow"))}) {
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->property("status").toInt(), 0)
            << effect->objectName().toStdString() << " " << effect->property("log").toString().toStdString();
    }
    const QImage shot = window->grabWindow();
    shot.save(QStringLiteral(TVX_UI_OUT_DIR "/shader_effects.png"));
    // The area spans x 25..145, y 25..75 (the 15-pixel shadow room inside the container); the glow
    // fades over the 5 pixels outside it: about 0.4 x (1 - d / 5) of black over white.
    auto grey = [&](int x, int y) { return qRed(shot.pixel(x * shot.width() / 260, y * shot.height() / 120)); };
    EXPECT_EQ(grey(60, 50), 255) << "inside the area";
    EXPECT_NEAR(grey(24, 50), 255 - 0.4 * 0.9 * 255, 12) << "half a pixel out";
    EXPECT_NEAR(grey(22, 50), 255 - 0.4 * 0.5 * 255, 12) << "two and a half pixels out";
    EXPECT_EQ(grey(18, 50), 255) << "past the glow";
    // The blur spreads the red square sideways only; the shadow fills it in its colour.
    const QColor centre = shot.pixelColor(180 * shot.width() / 260, 40 * shot.height() / 120);
    const QColor spread = shot.pixelColor(168 * shot.width() / 260, 40 * shot.height() / 120);
    const QColor above = shot.pixelColor(180 * shot.width() / 260, 27 * shot.height() / 120);
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.green(), 60);
    EXPECT_LT(spread.green(), 250) << "spread past the square's edge";
    EXPECT_GT(spread.green(), centre.green());
    EXPECT_EQ(above.green(), 255) << "nothing above the square";
    EXPECT_LT(qGray(shot.pixel(230 * shot.width() / 260, 40 * shot.height() / 120)), 150);
    // Gone before the next case draws: a window torn down while shown reports its effects' lost sources.
    window->hide();
    QCoreApplication::processEvents();
    EXPECT_TRUE(uitest::problems(log).empty()) << uitest::problems(log).front();
}

}  // namespace

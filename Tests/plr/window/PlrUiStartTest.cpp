// What the window's start-up sets up besides the window: the UI backend and
// the context properties, the version, the icon and the host clipboard's road.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QRegularExpression>

#include <filesystem>

#include "InstallDir.h"
#include "PlrWindowFakes.h"
#include "PlrWindowFixture.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "utl/Utl.h"

void kmmSetClipboardText(const std::string& text) { plrfake::record("kmmSetClipboardText(" + text + ")"); }

namespace {

using Calls = std::vector<std::string>;

class PlrUiStart : public plrfake::RecordingTest {
protected:
    static void SetUpTestSuite() { plrtest::startWindow(); }
};

TEST_F(PlrUiStart, TheBackendsAreContextPropertiesAndTheVersionIsSet) {
    ASSERT_NE(g_plr->uiBackend, nullptr);
    QQmlContext* root = uiGetQmlEngine()->rootContext();
    EXPECT_EQ(root->contextProperty("uiBackend").value<QObject*>(), g_plr->uiBackend);
    EXPECT_NE(root->contextProperty("plrBackend").value<QObject*>(), nullptr);
    EXPECT_NE(root->contextProperty("mouseProvider").value<QObject*>(), nullptr);
    QObject* started = root->contextProperty("plrBackend").value<QObject*>();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"))
                    .match(started->property("version").toString())
                    .hasMatch())
        << started->property("version").toString().toStdString();
    EXPECT_EQ(started->property("title").toString(), "Pie64 - Racing");
}

TEST_F(PlrUiStart, TheIconIsTheProductLogoOfTheAssets) {
    testInstallDir();
    const std::string data = tvxtest::testRoot() + "/data";
    std::filesystem::create_directories(data);
    xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", data);
    std::filesystem::create_directories(plrAssetsDir());
    QImage logo(32, 32, QImage::Format_ARGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(QString::fromStdString(utlPathToUtf8(plrAssetsDir() / "ProductLogo.png"))));
    plrSetWindowIcon();
    EXPECT_FALSE(QGuiApplication::windowIcon().isNull());
}

// The clipboard's change signal drives it: text copied in another program
// reaches the guest only once it is Ready, the editor always.
TEST_F(PlrUiStart, HostClipboardChangesReachTheGuestOnceReady) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->ownsClipboard()) GTEST_SKIP() << "this platform marks the test's own text as its own";
    plrSetState(StartingAndroid);
    plrfake::reset();
    clipboard->setText(QStringLiteral("while booting"));
    plrtest::settle();
    EXPECT_EQ(plrfake::callsOf("gcallSetClipboardText("), Calls{});
    EXPECT_EQ(plrfake::callsOf("kmmSetClipboardText("), Calls{"kmmSetClipboardText(while booting)"});

    plrSetState(Ready);
    plrfake::reset();
    clipboard->setText(QString(4100, QChar(0x00E9)));  // two bytes each: the byte limit cuts
    plrtest::settle();
    const Calls sent = plrfake::callsOf("gcallSetClipboardText(");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), std::string("gcallSetClipboardText()").size() + 4000);
    EXPECT_EQ(plrfake::callsOf("kmmSetClipboardText(").size(), 1u);
}

}  // namespace

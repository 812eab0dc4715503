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
#include "LogCapture.h"
#include "PlrWindowFakes.h"
#include "PlrWindowFixture.h"
#include "conf/Conf.h"
#include "plr/PlrWindow.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "utl/Utl.h"

// Defined in the global namespace, outside the anonymous one below, so that the player's code
// links to it and the text meant for the editor can be read from the recorded calls.
void kmmSetClipboardText(const std::string& text) { plrfake::record("kmmSetClipboardText(" + text + ")"); }

namespace {

using Calls = std::vector<std::string>;

// The window is started once and shared by these tests, so a test that changes its cursor or the
// global state has to reckon with the tests after it.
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
    // The version and the title are read by property name, the way QML reads them, so no backend
    // type is needed here.
    QObject* started = root->contextProperty("plrBackend").value<QObject*>();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"))
                    .match(started->property("version").toString())
                    .hasMatch())
        << started->property("version").toString().toStdString();
    EXPECT_EQ(started->property("title").toString(), "Pie64 - Racing");
}

// The data folder's pictures folder of this process, and a picture the installer lays out there.
const std::filesystem::path& assetsDir() {
    // Runs once, on the first call. The registry value has to be written before plrAssetsDir() is
    // asked, so that the folder lies under the test's data folder.
    static const std::filesystem::path dir = [] {
        testInstallDir();
        const std::string data = tvxtest::testRoot() + "/data";
        xregSetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvix_vrd", "UserDefinedDir", data);
        std::filesystem::create_directories(plrAssetsDir());
        return plrAssetsDir();
    }();
    return dir;
}
// An earlier test may have left the same picture in place; without overwrite_existing the copy
// would throw.
void installAsset(const char* name) {
    std::filesystem::copy_file(std::filesystem::path(TVX_SOURCE_DIR) / "res" / "ClientAssets" / name,
                               assetsDir() / name, std::filesystem::copy_options::overwrite_existing);
}

TEST_F(PlrUiStart, TheIconIsTheProductLogoOfTheAssets) {
    tvxtest::LogCapture log;
    // Removing a file that is not there is no error, so the test starts without a logo whatever
    // ran before it.
    std::filesystem::remove(assetsDir() / "ProductLogo.png");
    plrSetWindowIcon();
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "no icon at " + utlPathToUtf8(assetsDir() / "ProductLogo.png")));

    installAsset("ProductLogo.png");
    plrSetWindowIcon();
    // Asking for a 256 by 256 size shows that the picture was really decoded, since an icon made
    // from an unreadable file would offer no size.
    EXPECT_TRUE(QGuiApplication::windowIcon().availableSizes().contains(QSize(256, 256)));
}

// The custom cursor images of the installation, with their hot spots; a missing one is
// reported once and the system cursor stays.
TEST_F(PlrUiStart, TheCustomCursorsAreTheAssetsImages) {
    QWindow* input = g_plr->inputWindow;
    ASSERT_NE(input, nullptr);
    confSetBool("tvx.custom_cursor_enabled", true);
    g_plr->cursorName = "moba";
    std::filesystem::remove(assetsDir() / "Mouse_cursor.png");
    {
        tvxtest::LogCapture log;
        plrApplyCursor("default");
        // The second call repeats the miss, yet the list below must hold a single warning.
        plrApplyCursor("default");
        std::vector<std::string> warnings;
        // Other messages of the module are ignored; only the warnings about unreadable images are
        // compared.
        for (const std::string& text : log.texts(XLOG_MODULE_PLR))
            if (text.find("cannot be read") != std::string::npos) warnings.push_back(text);
        EXPECT_EQ(warnings, std::vector<std::string>{"plrApplyCursor: cursor image " +
                                                     utlPathToUtf8(assetsDir() / "Mouse_cursor.png") +
                                                     " cannot be read; the system cursor is used"});
        EXPECT_EQ(input->cursor().shape(), Qt::ArrowCursor);
    }
    const struct {
        const char* name;
        const char* file;
        QPoint hotSpot;
    } cursors[] = {{"default", "Mouse_cursor.png", {0, 0}},
                   {"moba", "Moba_cursor.png", {0, 0}},
                   {"moba_right", "Moba_cursor_right.png", {16, 16}}};
    for (const auto& c : cursors) {
        SCOPED_TRACE(c.name);
        // The picture is installed just before its use. For "default" this also shows that the
        // earlier miss is not final: the image is read once the file exists.
        installAsset(c.file);
        plrApplyCursor(c.name);
        EXPECT_EQ(input->cursor().shape(), Qt::BitmapCursor);
        // Only "moba_right" points from inside its image, at 16,16; the other two use the top left
        // corner.
        EXPECT_EQ(input->cursor().hotSpot(), c.hotSpot);
        EXPECT_FALSE(input->cursor().pixmap().isNull());
    }
    // This cursor is a plain shape of Qt and needs no image file.
    plrApplyCursor("blank");
    EXPECT_EQ(input->cursor().shape(), Qt::BlankCursor);
    // The input window and g_plr are shared, so the cursor, its name and the setting are put back
    // for the tests that follow.
    input->unsetCursor();
    g_plr->cursorName.clear();
    confDiscard();
}

// The clipboard's change signal drives it: text copied in another program
// reaches the guest only once it is Ready, the editor always.
TEST_F(PlrUiStart, HostClipboardChangesReachTheGuestOnceReady) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->ownsClipboard()) GTEST_SKIP() << "this platform marks the test's own text as its own";
    plrSetState(StartingAndroid);
    // Drops whatever the change of state itself recorded, so only calls caused by the new text are
    // compared.
    plrfake::reset();
    clipboard->setText(QStringLiteral("while booting"));
    plrtest::settle();
    EXPECT_EQ(plrfake::callsOf("gcallSetClipboardText("), Calls{});
    EXPECT_EQ(plrfake::callsOf("kmmSetClipboardText("), Calls{"kmmSetClipboardText(while booting)"});

    plrSetState(Ready);
    plrfake::reset();
    // The 4100 characters take 8200 bytes in UTF-8, and 4000 bytes may pass, which is exactly 2000
    // whole characters.
    clipboard->setText(QString(4100, QChar(0x00E9)));  // two bytes each: the byte limit cuts
    plrtest::settle();
    const Calls sent = plrfake::callsOf("gcallSetClipboardText(");
    ASSERT_EQ(sent.size(), 1u);
    // The record is the call's name and brackets around the text, so the text's length in bytes is
    // what exceeds the empty form.
    EXPECT_EQ(sent[0].size(), std::string("gcallSetClipboardText()").size() + 4000);
    EXPECT_EQ(plrfake::callsOf("kmmSetClipboardText(").size(), 1u);
}

}  // namespace

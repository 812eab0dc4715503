// The Direct3D probe, the cursor guard and the window functions.
#include <gtest/gtest.h>

#include <QWindow>

#include "InputTestSupport.h"
#include "LogCapture.h"
#include "ui/UiNative.h"
#include "win/WinInput.h"
#include "xpl/Xlog.h"

namespace {

// Each test sets up a simulated system, or none, and then runs the support check once per case
// through probe. The simulation is shared by the whole process, so TearDown has to remove it.
class UiD3DProbe : public testing::Test {
protected:
    // Without this reset the adapters of one test would still be there for the next, and
    // ThisPlatformHasNoDirect3D needs none.
    void TearDown() override { winD3DSimulate(nullptr); }
    bool probe(std::vector<std::string>* lines) {
        // The capture lives only for this call, so the lines are copied out before it ends and
        // each call gives its own.
        tvxtest::LogCapture log;
        bool ok = uiCheckD3D11Support();
        *lines = log.texts(XLOG_MODULE_UI);
        return ok;
    }
};

TEST_F(UiD3DProbe, ThisPlatformHasNoDirect3D) {
    std::vector<std::string> lines;
    EXPECT_FALSE(probe(&lines));
    EXPECT_EQ(lines, std::vector<std::string>{"No hardware display adapter available"});
    EXPECT_EQ(winD3DCreateDeviceCalls(), 0);
}

TEST_F(UiD3DProbe, OnlyTheSoftwareAdapterMeansNoDeviceIsTried) {
    const WinDxgiAdapterDesc software[] = {{0x1414, 0x8C}};
    WinD3DSimulation sim{software, 1, 0xb100};
    winD3DSimulate(&sim);
    std::vector<std::string> lines;
    EXPECT_FALSE(probe(&lines));
    EXPECT_EQ(lines, std::vector<std::string>{"No hardware display adapter available"});
    EXPECT_EQ(winD3DCreateDeviceCalls(), 0);
}

// The device is created once for the two adapters, and the level it reports decides: 0xb000 is
// logged as supported and still refused. Level 0 stands for a failed creation.
TEST_F(UiD3DProbe, OnlyFeatureLevel11_1Counts) {
    const WinDxgiAdapterDesc adapters[] = {{0x1414, 0x8C}, {0x10DE, 0x1234}};
    struct Case {
        uint32_t level;
        bool ok;
        const char* line;
    } cases[] = {{0xb100, true, "DirectX feature level supported: D3D_FEATURE_LEVEL_11_1"},
                 {0xb000, false, "DirectX feature level supported: D3D_FEATURE_LEVEL_11_0"},
                 {0x9300, false, "DirectX feature level supported: D3D_FEATURE_LEVEL_9_3"},
                 {0, false, "D3D11CreateDevice api failed"}};
    for (const Case& c : cases) {
        WinD3DSimulation sim{adapters, 2, c.level};
        winD3DSimulate(&sim);
        std::vector<std::string> lines;
        EXPECT_EQ(probe(&lines), c.ok) << c.level;
        EXPECT_EQ(lines, std::vector<std::string>{c.line});
        // One in each round, not 1 to 4: setting a simulation starts the count again.
        EXPECT_EQ(winD3DCreateDeviceCalls(), 1);
    }
}

TEST(UiNative, TheCursorIsOnlyAskedWhenTheRequestChanges) {
    uitest::guiApp();
    uiShowCursor(true);  // shown at start: no call
    EXPECT_EQ(winShowCursorCalls(), 0);
    uiShowCursor(false);
    uiShowCursor(false);
    EXPECT_EQ(winShowCursorCalls(), 1);
    // This direct call raises the counter from -1 to 0 and is itself counted, which is why the
    // total below is 3: hide, this call, show.
    EXPECT_EQ(winShowCursor(true), 0);  // the counter went to -1 once, not twice
    uiShowCursor(true);
    EXPECT_EQ(winShowCursorCalls(), 3);
}

TEST(UiNative, WindowRectanglesAndVisibility) {
    uitest::guiApp();
    QWindow w;
    // Without a frame the window's rectangle equals the geometry set here. Right and bottom lie
    // just past the last pixel: 30 + 200 = 230 and 40 + 100 = 140.
    w.setFlags(Qt::FramelessWindowHint);
    w.setGeometry(30, 40, 200, 100);
    // Creates the native window without showing it, so there is a handle while the window is still
    // hidden.
    w.create();
    auto hwnd = static_cast<uintptr_t>(w.winId());
    UiWindowRect r = uiGetWindowRect(hwnd);
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.top, 40);
    EXPECT_EQ(r.right, 230);
    EXPECT_EQ(r.bottom, 140);
    // A move is seen at once.
    w.setPosition(60, 70);
    r = uiGetWindowRect(hwnd);
    EXPECT_EQ(r.left, 60);
    EXPECT_EQ(r.bottom, 170);
    UiWindowRect none = uiGetWindowRect(0xBADBAD);
    EXPECT_EQ(none.left | none.top | none.right | none.bottom, 0);

    // The result is the earlier visibility, not success, so false also comes back for an unknown
    // handle.
    EXPECT_FALSE(uiShowWindow(hwnd, true));  // was hidden
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(uiShowWindow(hwnd, false));
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(uiShowWindow(0xBADBAD, true));
}

TEST(UiNative, TheMousePositionProviderAnswersAnywhere) {
    uitest::guiApp();
    UiMousePosProvider provider;
    QCursor::setPos(-5000, -5000);  // outside every window
    QPointF p = provider.cursorPos();
    // Compared with what Qt reports, not with -5000, so the test also holds where the platform
    // keeps the pointer on the screen.
    EXPECT_EQ(p, QPointF(QCursor::pos()));
    QVariant viaMeta;
    // A call by name works only while the method is known to the meta-object system, which QML
    // also relies on.
    EXPECT_TRUE(QMetaObject::invokeMethod(&provider, "cursorPos", Q_RETURN_ARG(QPointF, p)));
}

}  // namespace

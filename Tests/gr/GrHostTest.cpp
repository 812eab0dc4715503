// Choosing, loading and starting the renderer library.
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "RenderTestSupport.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "gr/Gr.h"
#include "xpl/Xlog.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::mutex g_mutex;
std::vector<std::string> g_calls;
GrGlFuncs* g_gl[2] = {nullptr, nullptr};

// Takes the lock before touching the shared lists, as texInit does, so the two hooks may be called
// from different threads.
void hostInit(GrGlFuncs* gl) {
    std::lock_guard lock(g_mutex);
    g_calls.push_back("host onRendererInit");
    g_gl[0] = gl;
}
void texInit(GrGlFuncs* gl) {
    std::lock_guard lock(g_mutex);
    g_calls.push_back("tex onRendererInit");
    g_gl[1] = gl;
}

GrHostTable g_host{};
GrTexHooks g_tex{};

class GrHost : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Made once and never deleted here, so the directory object lasts as long as the process.
        static tvxtest::TempDir* dir = new tvxtest::TempDir;
        tvxtest::writeFile(dir->file("tarvix.conf"), "tvx.instance.Pie64.fb_width=\"64\"\n");
        // The order matters: the file is loaded first, then the instance is chosen, and SetUp()
        // can then write that instance's settings.
        ASSERT_EQ(confInit(dir->file("tarvix.conf"), false, false), 0);
        ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);
    }
    void SetUp() override {
        // Settings outlast a test, so the ones the tests change are put back here. The default
        // engine is aga.
        confSetInstanceString("graphics_engine", "aga");
        confSetInstanceString("graphics_renderer", "");
        confSetInstanceBool("enable_fps_display", false);
        confSetInstanceBool("enable_vsync", false);
        confSetInstanceString("astc_decoding_mode", "software");
        confSetBool("tvx.prefer_dedicated_gpu", false);
        g_host.onRendererInit = hostInit;
        g_tex.onRendererInit = texInit;
        g_calls.clear();
    }
    // Returns -1 when no entry point could be had, otherwise the result of the library's start.
    // The two names reach the renderer joined as Pie64_plus.
    int init() { return grLibInit(nullptr, 0, 0, 64, 48, "Pie64", "plus", &g_host, &g_tex); }
};

TEST_F(GrHost, UnknownEngineLoadsNothing) {
    // The name must match exactly: other case, a leading or a trailing space all count as unknown.
    for (const char* engine : {"", "PGA", " pga", "aga ", "Aga", "vulkan"}) {
        SCOPED_TRACE(engine);
        tvxtest::LogCapture log;
        confSetInstanceString("graphics_engine", engine);
        EXPECT_EQ(init(), -1);
        EXPECT_THAT(log.texts(XLOG_MODULE_GR), ElementsAre(std::string("Unknown graphics engine ") + engine));
        // An empty loader log shows that no load was even tried.
        EXPECT_TRUE(log.texts(XLOG_MODULE_XLIB).empty());
    }
    EXPECT_EQ(grGetApi()->start, nullptr);
    // RTLD_NOLOAD loads nothing and gives a handle only if the library is already in the process,
    // so null means it was not loaded.
    EXPECT_EQ(dlopen(grtest::kAgaPath.c_str(), RTLD_NOLOAD | RTLD_NOW), nullptr);
    EXPECT_EQ(dlopen(grtest::kPgaPath.c_str(), RTLD_NOLOAD | RTLD_NOW), nullptr);
}

TEST_F(GrHost, MissingLibrary) {
    tvxtest::LogCapture log;
    // No RenderLib has been made here, so the library for aga cannot be found. The failed load is
    // then reported a second time, as a missing entry point.
    EXPECT_EQ(init(), -1);
    EXPECT_TRUE(log.contains(XLOG_MODULE_XLIB, "error loading library libOpenglRender: err "));
    EXPECT_THAT(log.texts(XLOG_MODULE_GR), ElementsAre("Entry point grApiInit not found in libOpenglRender"));
    EXPECT_EQ(grGetApi()->start, nullptr);
}

TEST_F(GrHost, LibraryWithoutEntry) {
    grtest::RenderLib lib(grtest::kNoEntryPath);
    // The engine decides the library name: pga asks for VI-Rudazu-Zezori, aga for libOpenglRender.
    confSetInstanceString("graphics_engine", "pga");
    tvxtest::LogCapture log;
    EXPECT_EQ(init(), -1);
    EXPECT_TRUE(log.contains(XLOG_MODULE_XLIB, "error finding symbol grApiInit in library VI-Rudazu-Zezori: err "));
    EXPECT_THAT(log.texts(XLOG_MODULE_GR), ElementsAre("Entry point grApiInit not found in VI-Rudazu-Zezori"));
    EXPECT_EQ(grGetApi()->start, nullptr);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(GrHost, StartFailureIsReturnedAndLeavesTheSettingsAlone) {
    grtest::RenderLib lib(grtest::kAgaPath);
    confSetInstanceBool("enable_fps_display", true);
    confSetInstanceBool("enable_vsync", true);
    confSetInstanceString("astc_decoding_mode", "hardware");
    // Makes the library's start return 7, a value init() has to hand on unchanged.
    setenv("TVX_RENDER_START_RC", "7", 1);
    EXPECT_EQ(init(), 7);
    // The environment is shared by the process; left set, it would make the next test's start fail
    // too. The check above does not stop the test, so this line is reached even when it fails.
    unsetenv("TVX_RENDER_START_RC");
    RenderSimState s = lib.state();
    EXPECT_FALSE(s.started);
    // All three settings were changed above, so the untouched values show that they are passed on
    // only after a successful start.
    EXPECT_FALSE(s.fpsDisplay);
    EXPECT_FALSE(s.vsync);
    EXPECT_EQ(s.astcMode, "");
    EXPECT_NE(grGetApi()->start, nullptr) << "the table is filled before start";
    // The table's functions can be called even though start failed, and answer that there is no
    // stream.
    EXPECT_FALSE(grGetApi()->isStreamReady(0));
    EXPECT_EQ(grGetApi()->acceptStreamSocket(nullptr), -1);
}

TEST_F(GrHost, StartsEachEngineWithTheSettings) {
    struct Case {
        const char* engine;
        std::string path;
        const char* renderer;
        int kind;
    } cases[] = {{"aga", grtest::kAgaPath, "dx11", 3}, {"pga", grtest::kPgaPath, "vlcn", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.engine);
        grtest::RenderLib lib(c.path);
        // SetUp() runs once for the test, not for each engine, so the first engine's calls are
        // cleared here.
        g_calls.clear();
        confSetInstanceString("graphics_engine", c.engine);
        confSetInstanceString("graphics_renderer", c.renderer);
        confSetInstanceBool("enable_fps_display", true);
        confSetInstanceBool("enable_vsync", true);
        confSetInstanceString("astc_decoding_mode", "hardware");
        confSetBool("tvx.prefer_dedicated_gpu", true);
        // Stops the test on failure, because the checks below call through the table that a start
        // fills.
        ASSERT_EQ(init(), 0);
        RenderSimState s = lib.state();
        EXPECT_TRUE(s.started);
        EXPECT_EQ(s.width, 64);
        EXPECT_EQ(s.height, 48);
        EXPECT_EQ(s.requestedKind, c.kind);
        EXPECT_EQ(s.preferDedicatedGpu, 1);
        EXPECT_EQ(s.instanceTag, "Pie64_plus");
        EXPECT_FALSE(s.presenting);
        EXPECT_TRUE(s.fpsDisplay);
        EXPECT_TRUE(s.vsync);
        EXPECT_EQ(s.astcMode, "hardware");

        GrApi* api = grGetApi();
        EXPECT_THAT(api->getRendererName(), HasSubstr(std::string("(") + c.engine + ")"));
        EXPECT_EQ(api->getRendererKind(), GR_RENDERER_GL) << "a software GL, whatever was asked for";
        EXPECT_TRUE(api->isStreamReady(0));
        EXPECT_FALSE(api->isHwAstcSupported());
        EXPECT_FALSE(api->isVulkanSupported());
        // Reserved slots have to stay null. This also catches a table whose entries have shifted
        // by a place.
        for (auto slot : {api->reserved1, api->reserved4, api->reserved6, api->reserved9, api->reserved16,
                          api->reserved25, api->reserved26})
            EXPECT_EQ(slot, nullptr);
        EXPECT_THAT(g_calls, ElementsAre("host onRendererInit", "tex onRendererInit"));
        ASSERT_NE(g_gl[0], nullptr);
        // Both hooks are handed the same GL table.
        EXPECT_EQ(g_gl[0], g_gl[1]);
        EXPECT_EQ(g_gl[0]->getUniformLocation(0, "_MainTex"), -1);
        EXPECT_EQ(g_gl[0]->reserved6, nullptr);
        EXPECT_NE(g_gl[0]->texSubImage2D, nullptr);

        api->setDisplayTransform(1.0f, 1.0f, 3);
        api->onDebugKey(0x21);  // F switches the frame rate display
        // The state is a snapshot, so it has to be read again after the two calls. The frame rate
        // display was on, and one key press turns it off.
        s = lib.state();
        EXPECT_EQ(s.orientation, 3);
        EXPECT_FALSE(s.fpsDisplay);
        EXPECT_EQ(api->start(nullptr, 0, 0, 64, 48, 1, 0, "again"), 16) << "one start per process";
        lib.stop();
    }
}

// Unlike an unknown engine, an unknown renderer is not an error: text that does not match exactly,
// the empty string included, gives kind 1, the same as "gl".
TEST(GrRenderer, KindFromText) {
    struct Case {
        const char* text;
        int kind;
    } cases[] = {{"gl", 1}, {"dx9", 2},  {"dx11", 3}, {"dx", 4},  {"vlcn", 5},
                 {"", 1},   {"DX11", 1}, {"dx ", 1},  {" gl", 1}, {"vulkan", 1}};
    for (const Case& c : cases) EXPECT_EQ(grRendererFromString(c.text), c.kind) << c.text;
}

}  // namespace

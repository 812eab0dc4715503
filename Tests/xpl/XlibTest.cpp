/*
 * Checks that Xlib loads a shared library by path or by bare name, through its constructor or
 * load(), and resolves symbols from it. Each test creates a LogFile before touching Xlib and then
 * inspects the log: successful loads and lookups must leave it empty, while a failed load or a
 * missing symbol must add one error line.
 */
#include <gtest/gtest.h>

#include "LogFile.h"
#include "TestSupport.h"
#include "xpl/Xpl.h"

namespace {

using AnswerFn = int (*)();

TEST(Xlib, LoadsByPathAndByBareName) {
    LogFile log;
#ifdef TVX_UNDER_SANITIZER
    // A sanitizer's dlopen interceptor is the caller the loader sees, and it has no
    // run path: load the library by path first so the bare name finds it by soname.
    const std::string testLib = TVX_XPL_TESTLIB;
    // The prefix keeps the last slash; without a slash, npos + 1 wraps to 0 and the prefix is
    // empty.
    Xlib preload(testLib.substr(0, testLib.rfind('/') + 1) + "tvx_xpl_plainlib.so");
    ASSERT_TRUE(preload.loaded());
#endif
    for (const std::string& name :
         {std::string(TVX_XPL_TESTLIB), std::string("tvx_xpl_testlib"), std::string("tvx_xpl_plainlib")}) {
        SCOPED_TRACE(name);
        Xlib lib(name);
        ASSERT_TRUE(lib.loaded());
        EXPECT_EQ(lib.path(), name);
        auto answer = reinterpret_cast<AnswerFn>(lib.resolve("tvxTestLibAnswer"));
        // Must stop the test here, as the next line calls through the pointer.
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer(), 42);
    }
    Xlib later;
    EXPECT_EQ(later.load(TVX_XPL_TESTLIB), 0);
    EXPECT_NE(later.resolve("tvxTestLibAnswer"), nullptr);
    EXPECT_EQ(log.text(), "");
}

TEST(Xlib, FailedLoadLogsOnceAndResolvesNothing) {
    LogFile log;
    tvxtest::TempDir dir;
    tvxtest::writeFile(dir.file("fake.so"), "not a library");
    struct Case {
        std::string path;
        int code;  // from load(); -1: any failure
    } cases[] = {
        {dir.file("missing.so"), XERR_NOENT},
        {"tvx_no_such_library", XERR_NOENT},  // bare: libtvx_no_such_library.so
        {dir.file("fake.so"), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The log accumulates across cases, so the total is compared with this starting count.
        int before = log.count("error");
        Xlib lib(c.path);
        EXPECT_FALSE(lib.loaded());
        EXPECT_EQ(log.count("error loading library " + c.path + ": err "), 1);
        EXPECT_EQ(lib.resolve("tvxTestLibAnswer"), nullptr);
        EXPECT_EQ(log.count("error"), before + 1) << "resolve on a failed library logs nothing";

        Xlib again;
        // Runs after the counts above, so that anything this second failure logs cannot upset
        // them.
        int rc = again.load(c.path);
        if (c.code == -1) {
            EXPECT_NE(rc, 0);
        } else {
            EXPECT_EQ(rc, c.code);
        }
    }
}

TEST(Xlib, MissingSymbolIsLoggedAndNull) {
    LogFile log;
    Xlib lib(TVX_XPL_TESTLIB);
    ASSERT_TRUE(lib.loaded());
    EXPECT_EQ(lib.resolve("tvxNoSuchSymbol"), nullptr);
    // The match ends at "err ", leaving whatever follows unchecked.
    EXPECT_EQ(log.count(std::string("error finding symbol tvxNoSuchSymbol in library ") + TVX_XPL_TESTLIB + ": err "),
              1);
}

}  // namespace

/*
 * Checks the helpers that depend on Windows services, the registry, accounts and groups, run here
 * on a Unix system. Most tests follow one pattern: call the helper while nothing is stored, write
 * registry values, then call it again and compare. The steps inside a test therefore depend on
 * their order. Expected failures are checked by return value and often by the Win32 error number
 * in the log, and the account tool is replaced by a script that records its arguments.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "InstallDir.h"
#include "LogCapture.h"
#include "TestSupport.h"
#include "utl/Utl.h"
#include "win/WinRegistry.h"

namespace {

using tvxtest::readFile;
using tvxtest::TempDir;
using tvxtest::writeFile;

// Ends in a backslash so that a service name can be appended directly.
const char* const kServices = "SYSTEM\\CurrentControlSet\\Services\\";

// The ASSERT macros return from the function they stand in, so this helper has to be void. A
// failure ends only the helper; the calling test goes on.
void installService(const std::string& name, uint32_t start) {
    const std::string key = kServices + name;
    ASSERT_EQ(winRegSetValue(WIN_HKEY_LOCAL_MACHINE, key, "Type", WinRegValue::dword(1)), 0);
    ASSERT_EQ(winRegSetValue(WIN_HKEY_LOCAL_MACHINE, key, "Start", WinRegValue::dword(start)), 0);
}

TEST(UtlWinServices, LoadDriver) {
    {
        tvxtest::LogCapture log;
        // The result is the wrapped form of the Win32 code, whereas the log line carries the plain
        // number 1060.
        EXPECT_EQ(utlLoadDriver("tarvixdrv_vrd"), xerrFromWin32(1060));
        EXPECT_TRUE(log.contains(XLOG_MODULE_UTL, "Failed to open service tarvixdrv_vrd. Err = 1060"));
    }
    installService("tarvixdrv_vrd", 3);
    {
        tvxtest::LogCapture log;
        EXPECT_EQ(utlLoadDriver("tarvixdrv_vrd"), 0) << "an installed driver service already runs";
        EXPECT_TRUE(log.lines(XLOG_MODULE_UTL).empty());
    }
    installService("disabled_vrd", 4);
    tvxtest::LogCapture log;
    // The service key exists this time, so the failure comes from starting and not from opening:
    // Start value 4 gives 1058, while 3 above succeeded.
    EXPECT_EQ(utlLoadDriver("disabled_vrd"), xerrFromWin32(1058));
    EXPECT_TRUE(log.contains(XLOG_MODULE_UTL, "Failed to start service disabled_vrd. Err = 1058"));
}

TEST(UtlWinServices, CrashHandlerHasNoReportingServiceHere) {
    testInstallDir();
    EXPECT_EQ(utlRegisterCrashHandler(), -1);
}

TEST(UtlWinServices, DefaultBrowser) {
    const char* choice = "Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\http\\UserChoice";
    // Has to come before the first write of ProgId below, since it expects an empty store.
    EXPECT_EQ(utlGetDefaultBrowserPathIfChromeOrEdge(), "") << "no choice stored";
    const std::string edge = "C:\\Program Files (x86)\\Microsoft\\Edge\\Application\\msedge.exe";
    ASSERT_TRUE(xregSetString(WIN_HKEY_CLASSES_ROOT, "MSEdgeHTM\\shell\\open\\command", "",
                              "\"" + edge + "\" --single-argument %1"));
    ASSERT_TRUE(xregSetString(WIN_HKEY_CLASSES_ROOT, "FirefoxURL\\shell\\open\\command", "", "/usr/bin/firefox %u"));
    // Firefox has a command but is not one of the two accepted browsers, ChromeHTML has no command
    // stored yet, and "msedgehtm" fails because the id is compared with its case.
    struct Case {
        const char* progId;
        std::string path;
    } cases[] = {{"MSEdgeHTM", edge}, {"FirefoxURL", ""}, {"ChromeHTML", ""}, {"msedgehtm", ""}};
    for (const Case& c : cases) {
        ASSERT_TRUE(xregSetString(WIN_HKEY_CURRENT_USER, choice, "ProgId", c.progId));
        EXPECT_EQ(utlGetDefaultBrowserPathIfChromeOrEdge(), c.path) << c.progId;
    }
    ASSERT_TRUE(xregSetString(WIN_HKEY_CLASSES_ROOT, "ChromeHTML\\shell\\open\\command", "", "chrome --x"));
    ASSERT_TRUE(xregSetString(WIN_HKEY_CURRENT_USER, choice, "ProgId", "ChromeHTML"));
    // An unquoted command is cut at the first space, so "chrome --x" yields "chrome". The same id
    // gave an empty path before its command was stored.
    EXPECT_EQ(utlGetDefaultBrowserPathIfChromeOrEdge(), "chrome");
}

TEST(UtlWinServices, CompanionLauncherValues) {
    EXPECT_EQ(utlGetQelmoraGuid(), "");
    EXPECT_EQ(utlGetQelmoraRegString("version", "none"), "none");
    EXPECT_TRUE(utlSetQelmoraRegString("guid", "7d3f2b9e-1c2a-4b5d-8e6f-0a1b2c3d4e5f"));
    EXPECT_TRUE(utlSetQelmoraRegString("version", "5.2.1"));
    EXPECT_EQ(utlGetQelmoraGuid(), "7d3f2b9e-1c2a-4b5d-8e6f-0a1b2c3d4e5f");
    EXPECT_EQ(utlGetQelmoraRegString("version", "none"), "5.2.1");
    // Reads the value past the helpers to fix where they store it: under the current user's key,
    // not the machine's.
    EXPECT_EQ(xregGetString(WIN_HKEY_CURRENT_USER, "SOFTWARE\\Qelmora", "version", ""), "5.2.1");
}

TEST(UtlWinServices, AccountsAndGroups) {
    // The SID is built from the Unix user id; user 1000 gets S-1-22-1-1000.
    EXPECT_EQ(utlGetCurrentUserSid(), "S-1-22-1-" + std::to_string(getuid()));
    EXPECT_FALSE(utlIsHyperVAdmin());
    EXPECT_FALSE(utlIsMemberOfBuiltinGroup(544));
    {
        tvxtest::LogCapture log;
        // The group can't be resolved, so the built-in name is returned and the error logged. The
        // fallback is remembered as well, which is why the second call below logs nothing. This
        // check needs to be the first lookup in the process.
        EXPECT_EQ(utlGetHyperVGroupName(), u"Hyper-V Administrators");
        EXPECT_TRUE(
            log.contains(XLOG_MODULE_UTL, "Error getting user group from SID. Using hardcoded value. ErrorCode: 1332"));
    }
    {
        tvxtest::LogCapture log;
        EXPECT_EQ(utlGetHyperVGroupName(), u"Hyper-V Administrators");
        EXPECT_TRUE(log.lines(XLOG_MODULE_UTL).empty()) << "the name is looked up once";
    }
    tvxtest::LogCapture log;
    EXPECT_FALSE(utlAddMemberToGroup(578));
    EXPECT_TRUE(log.contains(XLOG_MODULE_UTL, "Could not LookupAccountSid. Err: 1332"));
}

TEST(UtlWinServices, AccountToolStartsWithTheSid) {
    const std::string tool = testInstallDir() + "/QV-Hvutl";
    const std::string out = testInstallDir() + "/args.txt";
    // Writes each argument followed by a bar. The script fills a temporary file and then renames
    // it, so the polling below can't see args.txt half written.
    writeFile(tool, "#!/bin/sh\nprintf '%s|' \"$@\" > '" + out + ".tmp' && mv '" + out + ".tmp' '" + out + "'\n");
    chmod(tool.c_str(), 0755);
    EXPECT_EQ(utlAddToHyperVAdminsElevated("S-1-22-1-1000"), 0);
    // Waits up to 5 seconds (500 times 10 ms), because the tool may still be running when the call
    // returns.
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i) usleep(10000);
    EXPECT_EQ(readFile(out), "--cmd|addToHyperVAdmin|--sid|S-1-22-1-1000|");
}

}  // namespace

/*
 * Tests the helpers that turn registry values, XDG settings and names into directories and object
 * names. The fixture points the registry file, the home folder and the XDG folders at a temporary
 * root, and each test stores its values there before it calls a helper. Where a result is cached
 * for the process, the call runs in a death-test child, which prints its text in brackets and
 * exits with 0, or dies on a fatal error. Parent and child share the log file, so the parent reads
 * there what the child logged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "TestSupport.h"
#include "utl/Utl.h"
#include "win/WinRegistry.h"
#include "xpl/Xpl.h"

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using tvxtest::readFile;
using tvxtest::writeFile;

// The key below HKEY_LOCAL_MACHINE under which the tests store "UserDefinedDir" and "InstallDir".
constexpr const char* kProductKey = "SOFTWARE\\Tarvix_vrd";

// The directory caches live for the whole process, so every case that fills
// one runs in a child (a death-test child re-runs the test body, which finds
// the parent's folder through the environment).
class UtlDirsTest : public testing::Test {
protected:
    void SetUp() override {
        // The last argument 0 keeps a value that is already set. A re-run child therefore takes
        // the parent's folder from the environment, though its own dir_ has a different path, so
        // paths must be built from root_ and not from dir_.
        setenv("TVX_TEST_UTL_DIR", dir_.path().c_str(), 0);
        root_ = std::getenv("TVX_TEST_UTL_DIR");
        // saved_ runs parallel to kSaved, which lets TearDown restore by index. The values have to
        // be read before the setenv calls below replace them.
        for (const char* name : kSaved) {
            const char* value = std::getenv(name);
            saved_.emplace_back(value != nullptr ? value : "");
        }
        setenv("TVX_REGISTRY_FILE", (root_ + "/registry.json").c_str(), 1);
        setenv("HOME", (root_ + "/home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root_ + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (root_ + "/share").c_str(), 1);
        std::filesystem::create_directories(root_ + "/home");
        log_ = root_ + "/utl.log";
        xerrInit();
        xlogLibInit(nullptr, log_);
    }
    void TearDown() override {
        // Without this the next test in the same process would keep this test's root, because
        // SetUp does not overwrite the variable.
        unsetenv("TVX_TEST_UTL_DIR");
        for (size_t i = 0; i < saved_.size(); ++i) setenv(kSaved[i], saved_[i].c_str(), 1);
    }

    // Stores a string value, or deletes it when value is null. A failed ASSERT_EQ returns from
    // this helper only; the calling test goes on.
    void setProductValue(const char* name, const char* value, WinRegType type = WIN_REG_SZ) {
        if (value == nullptr) {
            winRegDeleteValue(WIN_HKEY_LOCAL_MACHINE, kProductKey, name);
            return;
        }
        ASSERT_EQ(winRegSetValue(WIN_HKEY_LOCAL_MACHINE, kProductKey, name, WinRegValue::string(value, type)), 0);
    }
    // The log written since the last call.
    std::string newLog() {
        std::string all = readFile(log_);
        // substr throws when the start lies beyond the end, so the start is limited to the size:
        // with 100 bytes seen and a log of 80, the result is empty.
        std::string fresh = all.substr(seen_ < all.size() ? seen_ : all.size());
        seen_ = all.size();
        return fresh;
    }

    static constexpr const char* kSaved[] = {"TVX_REGISTRY_FILE", "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};
    tvxtest::TempDir dir_;
    std::string root_;
    std::string log_;
    std::vector<std::string> saved_;
    // Length of the log at the last newLog call. What a child appends to the file lies beyond it
    // and is returned by the next call.
    size_t seen_ = 0;
};

// Prints the text for the parent to match and ends the child.
[[noreturn]] void report(const std::string& text) {
    // The brackets make a substring match cover the whole text: "[/]" is not found in "[//]",
    // while a bare "/" would be.
    std::fprintf(stderr, "[%s]\n", text.c_str());
    std::fflush(stderr);
    // _exit skips exit handlers and static destructors, so nothing else runs in the child after
    // the text is out.
    _exit(0);
}

// The two functions judge the same stored value differently. utlDataDir needs an absolute path,
// while utlGetDataDir takes any text that is not empty and appends a slash without looking at the
// end, which turns "/" into "//". Each call gets its own child because the first one fills a
// cache.
TEST_F(UtlDirsTest, DataDirectoryForms) {
    struct Case {
        const char* value;  // null: not stored
        WinRegType type;
        const char* path;  // utlDataDir; null: fatal
        const char* text;  // utlGetDataDir; null: fatal
    } cases[] = {
        {"/emu/data", WIN_REG_SZ, "/emu/data", "/emu/data/"},
        {"/", WIN_REG_SZ, "/", "//"},
        {"data", WIN_REG_SZ, nullptr, "data/"},
        {"C:data", WIN_REG_SZ, nullptr, "C:data/"},
        {"C:\\EmuData", WIN_REG_SZ, nullptr, "C:\\EmuData/"},  // not a rooted path here
        {"", WIN_REG_SZ, nullptr, nullptr},
        {nullptr, WIN_REG_SZ, nullptr, nullptr},
        {"/emu/data", WIN_REG_EXPAND_SZ, nullptr, nullptr},  // counts as missing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(missing)");
        setProductValue("UserDefinedDir", c.value, c.type);
        // Drops what was logged so far, so that the checks below see only the output of this
        // case's children.
        newLog();
        if (c.path != nullptr) {
            EXPECT_EXIT(report(utlPathToUtf8(utlDataDir())), testing::ExitedWithCode(0),
                        HasSubstr(std::string("[") + c.path + "]"));
        } else {
            // The empty pattern accepts any output on stderr. The message itself is checked in the
            // log file, which outlives the child.
            EXPECT_DEATH(utlDataDir(), "");
            EXPECT_THAT(newLog(), ContainsRegex("UTL +E: FATAL: DEBUG BREAK: .*UtlDirs.cpp:[0-9]+ utlDataDir\\(\\)\n"));
        }
        if (c.text != nullptr) {
            EXPECT_EXIT(report(utlGetDataDir()), testing::ExitedWithCode(0),
                        HasSubstr(std::string("[") + c.text + "]"));
        } else {
            EXPECT_DEATH(utlGetDataDir(), "");
            // Kept in a variable because newLog hands out each text once; a second call would give
            // the next check an empty string.
            std::string log = newLog();
            EXPECT_THAT(log, HasSubstr("utlGetDataDir: Failed to get data dir properly\n"));
            EXPECT_THAT(log, HasSubstr(" utlGetDataDir()\n"));
        }
    }
}

TEST_F(UtlDirsTest, DerivedTexts) {
    // The doubled slash before "Engine" is part of the expected text: the data directory already
    // ends in a slash.
    setProductValue("UserDefinedDir", "/emu/data");
    EXPECT_EXIT(report(utlGetLogsDir() + "|" + utlGetPlayerLogPath() + "|" + utlGetClientAssetsDir() + "|" +
                       utlGetSharedFolderDir() + "|" + utlGetDataDir()),
                testing::ExitedWithCode(0),
                HasSubstr("[/emu/data/Logs/|/emu/data/Logs/Player.log|/emu/data/Client/Assets/|"
                          "/emu/data//Engine/UserData/SharedFolder/|/emu/data/]"));
    // The player log path leaves the logs cache holding the folder.
    EXPECT_EXIT(report(utlGetPlayerLogPath() + "|" + utlGetLogsDir()), testing::ExitedWithCode(0),
                HasSubstr("[/emu/data/Logs/Player.log|/emu/data/Logs/]"));
    // The parent has not called these functions itself, so its caches are still empty and the next
    // child must read the registry, where the value is now gone.
    setProductValue("UserDefinedDir", nullptr);
    EXPECT_DEATH(utlGetLogsDir(), "");
}

TEST_F(UtlDirsTest, InstallDirectoryForms) {
    setProductValue("InstallDir", "/opt/tarvix");
    EXPECT_EXIT(report(utlPathToUtf8(utlInstallDir()) + "|" + utlGetInstallDir()), testing::ExitedWithCode(0),
                HasSubstr("[/opt/tarvix|/opt/tarvix]"));

    // A relative path separates the two functions: utlGetInstallDir returns it as stored,
    // utlInstallDir ends the process and logs what it got.
    setProductValue("InstallDir", "rel/tarvix");
    EXPECT_EXIT(report(utlGetInstallDir()), testing::ExitedWithCode(0), HasSubstr("[rel/tarvix]"));
    newLog();
    EXPECT_DEATH(utlInstallDir(), "");
    std::string log = newLog();
    EXPECT_THAT(log,
                ContainsRegex("UTL +E: utlInstallDir: Failed to initialize installDir properly: Got rel/tarvix\n"));
    EXPECT_THAT(log, HasSubstr(" utlInstallDir()\n"));

    // A value that is stored but empty is as fatal as it is for the data directory.
    setProductValue("InstallDir", "");
    EXPECT_DEATH(utlGetInstallDir(), "");
    EXPECT_THAT(newLog(), HasSubstr("utlGetInstallDir: Failed to get install dir properly\n"));
}

TEST_F(UtlDirsTest, SharedApplicationDataFolder) {
    // With nothing in the registry the folder is the one XDG_DATA_HOME names.
    EXPECT_EXIT(report(utlPathToUtf8(utlGetWinSharedDocumentsFolder())), testing::ExitedWithCode(0),
                HasSubstr("[" + root_ + "/share]"));
    // A "Common AppData" value takes precedence over XDG_DATA_HOME, and a relative one is fatal
    // rather than ignored.
    ASSERT_EQ(
        winRegSetValue(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                       "Common AppData", WinRegValue::string("relative")),
        0);
    EXPECT_DEATH(utlGetWinSharedDocumentsFolder(), "");
}

// These calls run in the parent, and later ones see changed settings, so the results must not be
// cached. utlGetMyDocumentsDir only looks and returns an empty path for a missing folder;
// utlGetDocumentsFolder also creates it.
TEST_F(UtlDirsTest, KnownFolders) {
    const std::string home = root_ + "/home";
    // Missing: created after the first warning.
    EXPECT_EQ(utlGetMyDocumentsDir(), "");
    EXPECT_EQ(utlGetDocumentsFolder(), home + "/Documents");
    EXPECT_TRUE(std::filesystem::is_directory(home + "/Documents"));
    EXPECT_EQ(utlGetMyDocumentsDir(), home + "/Documents");
    std::string log = newLog();
    EXPECT_THAT(log, ContainsRegex("UTL +W: Failed to get Documents path, trying to create it\n"));
    // "UserData" would appear only if creating the folder in the home directory had failed too.
    EXPECT_THAT(log, testing::Not(HasSubstr("UserData")));
    // Present: no warning.
    EXPECT_EQ(utlGetDocumentsFolder(), home + "/Documents");
    EXPECT_EQ(newLog(), "");

    // The user's own folder names, and the last entry wins.
    writeFile(root_ + "/config/user-dirs.dirs",
              "# written by xdg-user-dirs-update\n"
              "XDG_PICTURES_DIR=\"$HOME/Old\"\r\n"
              "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"
              "XDG_DOCUMENTS_DIR=\"" +
                  root_ + "/elsewhere/Docs\"\n");
    // "$HOME" is replaced by the HOME that SetUp set. The entry for "Old" comes first and ends in
    // a carriage return, which must not upset the parsing of the next one.
    EXPECT_EQ(utlGetPicturesFolder(), home + "/Bilder");
    EXPECT_EQ(utlGetMyPicturesDir(), home + "/Bilder");
    EXPECT_EQ(utlGetDocumentsFolder(), root_ + "/elsewhere/Docs");
}

TEST_F(UtlDirsTest, KnownFolderFallsBackUnderTheDataDirectory) {
    setProductValue("UserDefinedDir", (root_ + "/data").c_str());
    // A file where the Documents folder's parent should be: it can be neither found nor made.
    writeFile(root_ + "/home/blocker", "");
    // "blocker" is a regular file, so creating a folder below it fails whatever the user's
    // permissions are.
    writeFile(root_ + "/config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/blocker/Documents\"\n");
    newLog();
    // Runs in a child because the fallback needs the data directory, which is cached for the
    // process.
    EXPECT_EXIT(report(utlPathToUtf8(utlGetDocumentsFolder())), testing::ExitedWithCode(0),
                HasSubstr("[" + root_ + "/data/Engine/UserData/Documents]"));
    std::string log = newLog();
    EXPECT_THAT(log, HasSubstr("W: Failed to get Documents path, trying to create it\n"));
    EXPECT_THAT(log, HasSubstr("W: Failed to create Documents directory, trying to create it under UserData\n"));
    EXPECT_TRUE(std::filesystem::is_directory(root_ + "/data/Engine/UserData/Documents"));
    // The plain lookup does not know the fallback: it still reports nothing although the folder
    // under UserData now exists.
    EXPECT_EQ(utlGetMyDocumentsDir(), "");
}

// The name is put between "tvx_" and "_vrd" unchecked, so an empty one leaves two underscores in a
// row. The global form only adds "Global\" in front.
TEST(UtlNames, ObjectNames) {
    struct Case {
        const char* name;
        const char* global;
        const char* local;
    } cases[] = {
        {"conf", "Global\\tvx_conf_vrd", "tvx_conf_vrd"},
        {"", "Global\\tvx__vrd", "tvx__vrd"},
        {"plr_Nougat64_1_takeover", "Global\\tvx_plr_Nougat64_1_takeover_vrd", "tvx_plr_Nougat64_1_takeover_vrd"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utlGetGlobalObjectName(c.name), c.global);
        EXPECT_EQ(utlGetObjectName(c.name), c.local);
    }
    EXPECT_EQ(utlGetAppUserModelId(), "Tarvix_vrd");
}

TEST(UtlPaths, PathsFormatAsTheirText) {
    std::filesystem::path p = "/data dir/Ünï/x.log";
    EXPECT_EQ(utlPathToUtf8(p), "/data dir/Ünï/x.log");
    // A std::filesystem::path streams itself in quotes, so the formatter has to use the plain text
    // instead.
    EXPECT_EQ(xstrFmt("{}: got {}", "f", p), "f: got /data dir/Ünï/x.log") << "no quotes around the path";
}

}  // namespace

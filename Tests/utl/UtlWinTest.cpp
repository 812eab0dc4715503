/*
 * Checks small platform helpers: taking the program out of a command line, launcher package names,
 * process facts, desktop shortcuts and UUIDs. Shortcuts and UUIDs are tested as round trips, where
 * what one function writes the other must read back, and the written form is then checked on its
 * own. Most bad input gives an empty or negative result, but UUID text that can't be parsed ends
 * the process, so that case runs as a death test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <set>

#include "LogCapture.h"
#include "TestSupport.h"
#include "utl/UtlWin.h"

namespace {

using tvxtest::readFile;
using tvxtest::TempDir;
using tvxtest::writeFile;

// A quoted program ends at the closing quote, an unquoted one at the first space. Without a
// closing quote the whole text comes back, opening quote included, and a leading space gives an
// empty program.
TEST(UtlWin, CommandExecutable) {
    struct Case {
        const char *command, *program;
    } cases[] = {
        {"\"C:\\Program Files\\Google\\Chrome\\Application\\chrome.exe\" --single-argument %1",
         "C:\\Program Files\\Google\\Chrome\\Application\\chrome.exe"},
        {"/usr/bin/browser --new-window %u", "/usr/bin/browser"},
        {"browser", "browser"},
        {"\"unterminated path --arg", "\"unterminated path --arg"},
        {"", ""},
        {"\"\" rest", ""},
        {" leading", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(utlGetCommandExecutable(c.command), c.program) << c.command;
}

// The whole name must match, including case: one character more or less is already another
// package.
TEST(UtlWin, LauncherPackages) {
    EXPECT_TRUE(utlIsLauncherPackage("com.tarvix.launcher"));
    EXPECT_TRUE(utlIsLauncherPackage("com.quendle.launcher3"));
    for (const char* other : {"com.tarvix.launcher2", "com.tarvix.launche", "Com.Tarvix.Launcher",
                              "com.quendle.launcher", "", "com.example.game"})
        EXPECT_FALSE(utlIsLauncherPackage(other)) << other;
}

TEST(UtlWin, ProcessFacts) {
    EXPECT_EQ(utlGetParentProcessId(), static_cast<uint32_t>(getppid()));
    EXPECT_EQ(utlIsProcessElevated(), geteuid() == 0);
}

TEST(UtlWin, ShortcutRoundTrip) {
    TempDir dir;
    const std::string target = dir.file("Tarvix Player/QV-Player");
    const std::string file = dir.file("Tiny Farm.desktop");
    // These sets hold characters with a meaning of their own in an Exec line: quotes, backslashes,
    // a dollar sign, backticks and per cent signs. Each must come back unchanged, and so must an
    // empty string.
    const std::vector<std::string> argumentSets = {
        "--instance Rvc64_2 --cmd launchApp --package \"com.example.farm\" --source desktop_shortcut",
        "",
        "--url https://example.com/a%20b --path C:\\Users\\me --dollar $HOME `x`",
        "\xC3\xA9t\xC3\xA9 100%",
    };
    for (const std::string& args : argumentSets) {
        // Every pass writes the same file again, so creation has to replace an existing shortcut.
        // The checks after the loop see the file of the last set, the one with "100%".
        ASSERT_EQ(utlCreateShortcut(target, file, args, dir.file("icons/farm.png")), 0) << args;
        EXPECT_EQ(utlGetShortcutArguments(file), xstrUtf8ToUtf16(args)) << args;
    }
    const std::string text = readFile(file);
    EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u) << text;
    EXPECT_NE(text.find("\nType=Application\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nName=Tiny Farm\n"), std::string::npos) << text;
    // The program stands in quotes because its path contains a space.
    EXPECT_NE(text.find("\nExec=\"" + target + "\" "), std::string::npos) << text;
    EXPECT_NE(text.find("\nIcon=" + dir.file("icons/farm.png") + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("100%%"), std::string::npos) << "a per cent sign is not a field code";
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
}

TEST(UtlWin, ShortcutFailures) {
    TempDir dir;
    tvxtest::LogCapture log;
    // /proc takes no new folders, not even from root, so this fails whoever runs the tests.
    EXPECT_EQ(utlCreateShortcut("/bin/true", "/proc/no-such-folder/x.desktop", "", ""), -1);
    EXPECT_TRUE(log.contains(XLOG_MODULE_UTL, "utlCreateShortcut"));
    EXPECT_EQ(utlGetShortcutArguments(dir.file("missing.desktop")), u"");
    writeFile(dir.file("other.desktop"), "[Other]\nExec=x --a\n[Desktop Entry]\nName=n\n");
    EXPECT_EQ(utlGetShortcutArguments(dir.file("other.desktop")), u"") << "Exec outside the entry group";
    // The file has CRLF line ends; the carriage return must not become part of the arguments.
    writeFile(dir.file("plain.desktop"), "[Desktop Entry]\r\nExec=/bin/prog --flag value\r\n");
    EXPECT_EQ(utlGetShortcutArguments(dir.file("plain.desktop")), u"--flag value");
}

TEST(UtlWin, Uuids) {
    std::set<std::string> seen;
    for (int i = 0; i < 16; ++i) {
        const UtlUuid u = utlGenerateUuid();
        const std::string text = utlUuidToString(u);
        ASSERT_EQ(text.size(), 36u);
        EXPECT_EQ(text.find_first_not_of("0123456789abcdef-"), std::string::npos) << text;
        // Index 14 is the first digit of the third group: 8 digits, a hyphen, 4 digits and another
        // hyphen come before it.
        EXPECT_EQ(text[14], '4') << "random UUIDs are version 4";
        EXPECT_TRUE(utlStringToUuid(text) == u) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 16u);
    // Upper-case input is accepted, but the output is lower case. The first three groups fill
    // data1 to data3 as numbers, and the last two fill the eight bytes of data4 in text order,
    // from 0x80 to 0xc8.
    const UtlUuid known = utlStringToUuid("6BA7B810-9DAD-11D1-80B4-00C04FD430C8");
    EXPECT_EQ(known.data1, 0x6ba7b810u);
    EXPECT_EQ(known.data2, 0x9dad);
    EXPECT_EQ(known.data3, 0x11d1);
    EXPECT_EQ(known.data4[0], 0x80);
    EXPECT_EQ(known.data4[7], 0xc8);
    EXPECT_EQ(utlUuidToString(known), "6ba7b810-9dad-11d1-80b4-00c04fd430c8");
    EXPECT_TRUE(utlStringToUuid("00000000-0000-0000-0000-000000000000") == UtlUuid{});
}

// The rejected forms are braces, one digit too few, empty text, a wrong separator and a non-hex
// digit. The log is sent to stderr inside the statement because EXPECT_DEATH matches its pattern
// against the child's stderr.
TEST(UtlWinDeathTest, UnparsableUuidTextIsABrokenInvariant) {
    for (const char* bad : {"{6ba7b810-9dad-11d1-80b4-00c04fd430c8}", "6ba7b810-9dad-11d1-80b4-00c04fd430c", "",
                            "6ba7b810x9dad-11d1-80b4-00c04fd430c8", "zba7b810-9dad-11d1-80b4-00c04fd430c8"})
        EXPECT_DEATH(
            {
                xlogSetFile("/dev/stderr");
                utlStringToUuid(bad);
            },
            "Failed to parse uuidStr.*\n.*FATAL: DEBUG BREAK")
            << bad;
}

}  // namespace

// Desktop shortcuts: desktop entries in the desktop folder, icons as PNG in
// the user's icon folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QMetaMethod>

#include <cstdlib>
#include <filesystem>

#include "FilesFakes.h"
#include "PlrQmlContract.h"
#include "conf/Conf.h"
#include "hcall/HcallHost.h"
#include "utl/UtlDirs.h"
#include "utl/UtlWin.h"

using testing::ElementsAre;
using testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

// Checks plrCreateDesktopShortcut and plrRemoveDesktopShortcuts through the files they write and
// delete. SetUp points HOME and the XDG variables at a temporary home, so the desktop and icon
// folders are the case's own; a case then calls the service and reads back the entries, the icons
// and the log. The instance under test is A, listed first in tvx.installed_images unless a case
// reorders the list, and that order decides whether shortcut names carry the instance's display
// name. Icons come from the app cache folder on disk, while missing labels and icon names come
// from the fake app cache's records. A last test outside the fixture holds the fake main window to
// the QML contract.
class PlrDesktopShortcutTest : public FilesFixture {
protected:
    void SetUp() override {
        FilesFixture::SetUp();
        home_ = dir_.file("home");
        // The environment belongs to the whole process and the 1 overwrites old values, so each
        // case redirects it to its own home before the service looks for a folder.
        setenv("HOME", home_.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home_ + "/.config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home_ + "/.local/share").c_str(), 1);
        // Without this folder no shortcut would be made at all.
        fs::create_directories(desktop());
        confSetListString("tvx.installed_images", "A,B");
        // Decides the command in the entry: launchApp when false, launchAppWithQlo when true.
        confSetBool("tvx.enable_qlo_app_shortcuts", false);
        fs::remove_all(appCache());
        fs::create_directories(appCache());
    }
    fs::path desktop() const { return fs::path(home_) / "Desktop"; }
    fs::path icons() const { return fs::path(home_) / ".local/share/icons"; }
    // Inside the fixture this name hides filesfake::appCache(), which holds the app records; a
    // case that wants those must qualify the call.
    fs::path appCache() const { return utlDataDir() / "Engine" / "A" / "AppCache"; }
    std::vector<std::string> desktopFiles() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(desktop())) names.push_back(e.path().filename().string());
        // Directory order is unspecified, so names are sorted by byte: "Game (1)" comes before
        // "Game.desktop" because a space sorts before a dot, and capitals come before small
        // letters.
        std::sort(names.begin(), names.end());
        return names;
    }
    void shortcut(const std::string& file, const std::string& arguments) const {
        // ASSERT_EQ needs a function returning void, and its failure leaves this helper but not
        // the calling case.
        ASSERT_EQ(utlCreateShortcut("/opt/QV-Player", (desktop() / file).string(), arguments, ""), 0);
    }
    std::string home_;
};

TEST_F(PlrDesktopShortcutTest, WritesADesktopEntryWithItsIconAndCounts) {
    // The sides differ, so the size check below would notice an icon that was squared or scaled.
    QImage icon(48, 32, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    ASSERT_TRUE(icon.save(QString::fromStdString((appCache() / "com.game.png").string())));
    // A taken name is never overwritten, even for the same package: the calls give Game, Game (1)
    // and Game (2).
    for (int i = 0; i < 3; ++i) plrCreateDesktopShortcut("com.game", "Game", "com.game.png");
    EXPECT_THAT(desktopFiles(), ElementsAre("Game (1).desktop", "Game (2).desktop", "Game.desktop"));

    // The icon's name carries the instance, so two instances can hold different icons for one
    // package.
    const std::string iconPath = (icons() / "tvx_A_com.game.png").string();
    EXPECT_EQ(tvxtest::readFile((desktop() / "Game.desktop").string()),
              "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Game\nExec=\"" +
                  (utlInstallDir() / "QV-Player").string() +
                  "\" --instance A --cmd launchApp --package \"com.game\" --source desktop_shortcut\nIcon=" + iconPath +
                  "\nTerminal=false\n");
    // Naming the format makes loading fail if the file's content is not PNG, whatever its
    // extension says.
    const QImage written(QString::fromStdString(iconPath), "PNG");
    EXPECT_EQ(written.size(), QSize(48, 32));
    EXPECT_EQ(written.pixelColor(3, 3), QColor(Qt::red));
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "Shortcut created for app: Game"));
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "Shortcut icon file path: " + (appCache() / "com.game.png").string()));

    // The setting takes effect at the next call, without setting anything up again.
    confSetBool("tvx.enable_qlo_app_shortcuts", true);
    plrCreateDesktopShortcut("com.game", "Qlo", "com.game.png");
    EXPECT_EQ(xstrUtf16ToUtf8(utlGetShortcutArguments((desktop() / "Qlo.desktop").string())),
              "--instance A --cmd launchAppWithQlo --package \"com.game\" --source desktop_shortcut");
}

TEST_F(PlrDesktopShortcutTest, NamesAreCleanedAndCarryTheInstanceElsewhere) {
    // Quotes, separators, the newline and the other special characters are dropped, not replaced,
    // and inner spaces stay: the label becomes "My GamePart2 x".
    plrCreateDesktopShortcut("com.a", "My: \"Game\"/Part?\n2 <x>|*\\", "i.png");
    EXPECT_THAT(desktopFiles(), ElementsAre("My GamePart2 x.desktop"));

    // Not the first-installed instance: the display name follows, cleaned the same way.
    confSetListString("tvx.installed_images", "B,A");
    // The slash is dropped here too, so the suffix is " - SecondPad" and cannot lead into another
    // folder.
    confSetInstanceString("display_name", "Second/Pad");
    plrCreateDesktopShortcut("com.b", "Game", "i.png");
    EXPECT_TRUE(fs::exists(desktop() / "Game - SecondPad.desktop"));

    // Nothing may name "." or "..".
    confSetListString("tvx.installed_images", "A,B");
    // "/./" shrinks to "." once its slashes are dropped, which shows that the check follows the
    // cleaning. The count stays at the two entries made above.
    for (const char* label : {"..", "/./", ""}) plrCreateDesktopShortcut("com.c", label, "i.png");
    EXPECT_EQ(desktopFiles().size(), 2u);
}

TEST_F(PlrDesktopShortcutTest, RefusalsAndTheAppCache) {
    plrCreateDesktopShortcut("", "Game", "i.png");
    // The package ends up on the entry's Exec line, so a name with a semicolon is refused
    // outright, not cleaned as labels are.
    plrCreateDesktopShortcut("com.game;rm", "Game", "i.png");
    plrCreateDesktopShortcut("com.unknown", "", "");  // not a cached app
    EXPECT_THAT(desktopFiles(), IsEmpty());

    filesfake::appCache().apps["com.cached"] = AppcAppInfo{.appLabel = "Cached", .iconFileName = "c.webp"};
    // An empty label and icon name are filled from the cached record; c.webp then gives an icon
    // path ending in .png.
    plrCreateDesktopShortcut("com.cached", "", "");
    const std::string entry = tvxtest::readFile((desktop() / "Cached.desktop").string());
    // Not a PNG: the icon path is named, nothing is written there.
    EXPECT_NE(entry.find("Icon=" + (icons() / "tvx_A_c.png").string() + "\n"), std::string::npos) << entry;
    EXPECT_FALSE(fs::exists(icons() / "tvx_A_c.png"));

    // An icon name that climbs out of the cache costs the shortcut its icon, not its existence:
    // the entry is written with an empty Icon value.
    plrCreateDesktopShortcut("com.sneaky", "Sneaky", "../../secret.png");
    EXPECT_NE(tvxtest::readFile((desktop() / "Sneaky.desktop").string()).find("Icon=\n"), std::string::npos);
}

// A fresh home without a desktop folder: no shortcut, no icon, no folder made, no error; the
// desktop the user's folder settings name is the one used.
TEST_F(PlrDesktopShortcutTest, WithoutADesktopFolderNothingIsMadeAndNothingFails) {
    // The source icon does exist, so its absence from the icon folder later can only be due to the
    // missing desktop.
    QImage icon(8, 8, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    ASSERT_TRUE(icon.save(QString::fromStdString((appCache() / "com.game.png").string())));
    fs::remove_all(desktop());
    plrCreateDesktopShortcut("com.game", "Game", "com.game.png");
    // Removal must also cope with the missing folder, without creating it.
    plrRemoveDesktopShortcuts("com.game");
    EXPECT_FALSE(fs::exists(desktop()));
    EXPECT_FALSE(fs::exists(icons() / "tvx_A_com.game.png"));
    EXPECT_FALSE(log_->contains(XLOG_MODULE_PLR, "Shortcut creation failed"));
    EXPECT_FALSE(log_->contains(XLOG_MODULE_UTL, "cannot write"));

    const fs::path elsewhere = fs::path(home_) / "Schreibtisch";
    fs::create_directories(elsewhere);
    fs::create_directories(fs::path(home_) / ".config");
    // Such a user-dirs.dirs file is the freedesktop way to name the desktop folder, and $HOME in
    // it has to be expanded.
    tvxtest::writeFile(home_ + "/.config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    plrCreateDesktopShortcut("com.game", "Game", "com.game.png");
    EXPECT_TRUE(fs::exists(elsewhere / "Game.desktop"));
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "Shortcut created for app: Game"));
    fs::remove(fs::path(home_) / ".config/user-dirs.dirs");
}

TEST_F(PlrDesktopShortcutTest, RemovesOnlyThisInstancesShortcutsOfThePackage) {
    // The first two entries are the ones to go: either launch command counts, provided instance
    // and quoted package match. The unquoted one stays because the service writes the package in
    // quotes. AB guards against matching A as a mere prefix.
    shortcut("ours.desktop", "--instance A --cmd launchApp --package \"com.game\" --source desktop_shortcut");
    shortcut("qlo.desktop", "--instance A --cmd launchAppWithQlo --package \"com.game\" --source desktop_shortcut");
    shortcut("unquoted.desktop", "--instance A --cmd launchApp --package com.game --source desktop_shortcut");
    shortcut("longer.desktop", "--instance AB --cmd launchApp --package \"com.game\" --source desktop_shortcut");
    shortcut("other.desktop", "--instance A --cmd launchApp --package \"com.other\" --source desktop_shortcut");
    shortcut("B.desktop", "--instance B --cmd launchApp --package \"com.game\" --source desktop_shortcut");
    plrRemoveDesktopShortcuts("com.game");
    EXPECT_THAT(desktopFiles(), ElementsAre("B.desktop", "longer.desktop", "other.desktop", "unquoted.desktop"));
}

}  // namespace

// The fake main window defines only what the real QML defines.
TEST(PlrFilesQmlContract, FakeMainWindowDefinesOnlyContractFunctions) {
    const QMetaObject& meta = FakeMainWindow::staticMetaObject;
    int functions = 0;
    // Starting at methodOffset skips what QQuickWindow and its bases define, leaving the functions
    // the fake adds.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        const std::string name = method.name().toStdString();
        ++functions;
        const plrcontract::Row* row = plrcontract::find("root", name);
        EXPECT_TRUE(row && row->arguments == method.parameterCount()) << name << " is not in the contract";
    }
    // Keeps the loop from passing on an empty list, and has to be raised when the fake gains a
    // function.
    EXPECT_EQ(functions, 3);
}

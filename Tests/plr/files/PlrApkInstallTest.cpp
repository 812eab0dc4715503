// APK installs and file imports through the shared folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <thread>

#include "FilesFakes.h"
#include "plr/PlrFiles.h"
#include "plr/PlrGlobal.h"
#include "utl/UtlDirs.h"

using filesfake::callsOf;
using testing::ElementsAre;
namespace fs = std::filesystem;

namespace {

// Drives plrInstallApk and plrImportFilesToGuest on real files in a temporary folder and checks
// what they leave behind. A case writes its sources, sets available_ if free space matters, makes
// the call, then compares the recorded guest, bridge and statistics calls, the shared folder, the
// log and the dialogs. The stamp clock stands still unless a case moves it, so placed names can be
// predicted and can also be made to collide. Equal inode numbers tell a hard link from a copy.
// Pending installs sit in g_plr->apkInstallRequests, which is read under its mutex.
constexpr uint64_t kGiB = 1024ull * 1024 * 1024;

// Returns 0 when stat fails, so two missing files would compare equal. A comparison proves a link
// only if one side is known to exist, as the sources written by the cases are.
ino_t inode(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

class PlrApkInstallTest : public FilesFixture {
protected:
    void SetUp() override {
        FilesFixture::SetUp();
        // Every reading gives 912, so game.apk is placed as Tvx-912game.apk, and a second install
        // of that name meets the same target.
        plrSetFilesStampClock([] { return int64_t{912}; });
    }
    // A sparse file of that size.
    fs::path apk(const std::string& name, uint64_t size = 10) {
        // The file is created empty and then extended, which needs next to no disk blocks where
        // sparse files are supported; that is how a 3 GiB APK stays cheap. The same name gives the
        // same path again.
        const fs::path path = fs::path(dir_.file("src")) / name;
        writeFile(path, "");
        fs::resize_file(path, size);
        return path;
    }
};

TEST(PlrFilesNames, FileNameComponentAndDropExtension) {
    // Slash and backslash both separate, even mixed in one path, and a path ending in a separator
    // has an empty name.
    const std::pair<const char*, const char*> names[] = {
        {"/t/dir/game.apk", "game.apk"},   {"C:\\dir\\game.apk", "game.apk"},
        {"C:\\a/b\\game.apk", "game.apk"}, {"/t/dir/", ""},
        {"game.apk", "game.apk"},
    };
    for (const auto& [path, name] : names) EXPECT_EQ(plrFileNameComponent(path), name) << path;
    // The extension keeps its case and starts at the last dot. A name that merely begins with a
    // dot has none, and text from a colon on is ignored, so x.zip:stream.apk counts as .zip rather
    // than .apk.
    const std::pair<const char*, const char*> exts[] = {
        {"/t/Game.APK", ".APK"}, {"/t/a.b.zip", ".zip"},          {"/t/.hidden", ""}, {"/t/..", ""}, {"/t/.", ""},
        {"/t/noext", ""},        {"/t/x.zip:stream.apk", ".zip"},
    };
    for (const auto& [path, ext] : exts) EXPECT_EQ(plrDropExtension(path), ext) << path;
}

TEST_F(PlrApkInstallTest, LinksTheApkRecordsItAndAsksTheGuest) {
    const fs::path source = apk("game.apk");
    plrInstallApk(source.string(), true, "att1", "sidebar_install_apk", "", "", false);
    const fs::path placed = shared() / "Tvx-912game.apk";
    EXPECT_EQ(inode(placed), inode(source)) << "a hard link, not a copy";
    // The guest is given the bare stamped name, not a host path, while the statistics row below
    // keeps the original game.apk.
    EXPECT_THAT(callsOf("gcall"), ElementsAre("gcallInstallApkRpc(Tvx-912game.apk,att1,sidebar_install_apk)"));
    EXPECT_THAT(callsOf("stats"),
                ElementsAre("stats(apk_install_start,,0,,,sidebar_install_apk,game.apk,att1,success,0,,)"));
    EXPECT_TRUE(callsOf("bridge").empty());
    XplLock lock(g_plr->apkInstallRequestsMutex);
    // The count is asserted first because operator[] on the next line would insert an empty entry
    // for a missing key. The key is the name the guest was given; the value holds the source path
    // and the bridge flag passed as second argument.
    ASSERT_EQ(g_plr->apkInstallRequests.count("Tvx-912game.apk"), 1u);
    EXPECT_EQ(g_plr->apkInstallRequests["Tvx-912game.apk"], std::make_pair(source.string(), true));
}

// required = max(2 GiB, factor x size); factor 3 when the link failed (a copy follows), else 2.
TEST_F(PlrApkInstallTest, FreeSpaceRule) {
    struct Case {
        const char* label;
        uint64_t size;
        bool linkFails;
        uint64_t available;
        bool installs;
    };
    // Worked numbers: twice 10 MiB is 20 MiB, so the 2 GiB floor decides; twice 3 GiB is 6 GiB and
    // three times is 9 GiB. Rows one byte short must fail, and the row with exactly 2 GiB must
    // pass.
    const Case cases[] = {
        {"10 MB needs 2 GiB, not 20 MB", 10 << 20, false, 2 * kGiB - 1, false},
        {"exactly enough passes", 10 << 20, false, 2 * kGiB, true},
        {"3 GiB linked needs 6 GiB", 3 * kGiB, false, 6 * kGiB - 1, false},
        {"3 GiB whose link fails needs 9 GiB", 3 * kGiB, true, 9 * kGiB - 1, false},
    };
    int stamp = 100;
    for (const Case& c : cases) {
        filesfake::clear();
        dialogs_.clear();
        // The cases share the name big.apk, and the passing one leaves its link in place. Without
        // a new stamp (101 to 104) the next case would find its target taken and be judged by
        // factor 3 instead of 2.
        ++stamp;
        plrSetFilesStampClock([stamp] { return int64_t{stamp}; });
        const fs::path source = apk("big.apk", c.size);
        const fs::path target = shared() / ("Tvx-" + std::to_string(stamp) + "big.apk");
        // An existing file under the target name makes the hard link fail, which is how a case
        // gets factor 3.
        if (c.linkFails) writeFile(target, "taken");
        available_ = c.available;
        plrInstallApk(source.string(), true, "a", "s", "", "", false);
        EXPECT_EQ(callsOf("gcall").size(), c.installs ? 1u : 0u) << c.label;
        EXPECT_EQ(dialogs_.size(), c.installs ? 0u : 1u) << c.label;
        if (!c.installs) {
            // In the last case this is 3 GiB x 3 = 9663676416 bytes, the figure the log line must
            // show.
            const uint64_t required = std::max(2 * kGiB, c.size * (c.linkFails ? 3 : 2));
            EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "apk install failed low disk space available space in byte:" +
                                                            std::to_string(c.available) +
                                                            " required: " + std::to_string(required)))
                << c.label;
            EXPECT_THAT(callsOf("bridge"), ElementsAre("bridge(A,-1," + source.string() + ",low_disk_space,)"))
                << c.label;
            // A failure row ends with the free bytes that were measured; the field is empty in the
            // start row of a successful install.
            EXPECT_THAT(callsOf("stats"), ElementsAre("stats(apk_install_failed,,0,,,s,big.apk,a,low_disk_space,-1,," +
                                                      std::to_string(c.available) + ")"))
                << c.label;
            // Its own link goes; a file that was there before is not its to remove.
            EXPECT_EQ(fs::exists(target), c.linkFails) << c.label;
        }
    }
}

TEST_F(PlrApkInstallTest, LowDiskDialogDescribesTheInstallAndOffersExit) {
    // Zero free bytes is below the 2 GiB floor whatever the APK's size, so a 10-byte file is
    // enough to raise the dialog.
    available_ = 0;
    plrInstallApk(apk("game.apk").string(), false, "a", "s", "", "", false);
    ASSERT_EQ(dialogs_.size(), 1u);
    const PlrDialogInfo& d = dialogs_[0];
    EXPECT_EQ(d.type, 3);
    EXPECT_EQ(d.title, "Low disk space");
    EXPECT_EQ(d.description, "Your PC is out of disk space. Please free up some space to install the APK.");
    EXPECT_EQ(d.image, "ErrorBanner");
    EXPECT_EQ(d.button1Text, "Okay");
    // An empty function, so Okay carries no action of its own; the Exit button and the hyperlink
    // must each have one.
    EXPECT_FALSE(d.button1Action);
    EXPECT_EQ(d.button2Text, "Exit Tarvix");
    EXPECT_EQ(d.button2Color, "secondary");
    EXPECT_EQ(d.buttonSize, "medium");
    EXPECT_TRUE(d.button2Action);
    EXPECT_EQ(d.hyperlink, "Learn more");
    EXPECT_TRUE(d.hyperlinkClickedAction);
    EXPECT_FALSE(d.quitOnClose);
    EXPECT_TRUE(callsOf("bridge").empty()) << "not asked by the bridge";
}

// The second install of one file name in one millisecond finds the name taken:
// its link and its copy fail, and only it is reported.
TEST_F(PlrApkInstallTest, TwoInstallsOfOneNameInOneMillisecond) {
    const fs::path first = apk("game.apk");
    // Same file name in another folder: the stamp is fixed and the folder is not part of the
    // placed name, so both installs aim at Tvx-912game.apk.
    const fs::path second = fs::path(dir_.file("other")) / "game.apk";
    writeFile(second, "other bytes");
    plrInstallApk(first.string(), true, "a1", "s", "", "", false);
    plrInstallApk(second.string(), true, "a2", "s", "", "", false);
    EXPECT_THAT(callsOf("gcall"), ElementsAre("gcallInstallApkRpc(Tvx-912game.apk,a1,s)"));
    EXPECT_THAT(callsOf("bridge"), ElementsAre("bridge(A,-1," + second.string() + ",hardlink_copy_fail,)"));
    // Free space is ample here, so the failure comes from the taken name and not from the space
    // rule. The last row is compared because each install has already written a start row.
    EXPECT_EQ(callsOf("stats").back(), "stats(apk_install_failed,,0,,,s,game.apk,a2,hardlink_copy_fail,-1,," +
                                           std::to_string(UINT64_MAX / 2) + ")");
    EXPECT_EQ(inode(shared() / "Tvx-912game.apk"), inode(first)) << "the first install's file stays";
    // 17 is EEXIST on Linux.
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "Hardlink creation failed doubling req free space, ec: 17"));
}

TEST_F(PlrApkInstallTest, StudioExportFolderGoesToTheGuestWithoutACopy) {
    const fs::path folder = shared() / "A" / "VododeRud" / "Export";
    writeFile(folder / "game.apk", "apk");
    writeFile(folder / "metadata.json", "{}");
    // The last argument is true for an extracted export folder. The guest then gets the folder's
    // name without a stamp, plus the package name, and the pending request is keyed by that same
    // name.
    plrInstallApk(folder.string(), false, "a", "apk_dragdrop", "com.game", "", true);
    EXPECT_THAT(callsOf("gcall"), ElementsAre("gcallInstallStudioApkZipRpc(Export,a,apk_dragdrop,com.game)"));
    EXPECT_FALSE(fs::exists(shared() / "Export")) << "a folder is neither linked nor copied";
    XplLock lock(g_plr->apkInstallRequestsMutex);
    EXPECT_EQ(g_plr->apkInstallRequests.count("Export"), 1u);
}

// The zip a request names is deleted only when it is the player's own, and
// only once the guest was asked.
TEST_F(PlrApkInstallTest, ZipDeletedOnlyWhenOwnAndAfterTheGuestCall) {
    const fs::path folder = shared() / "Export";
    writeFile(folder / "game.apk", "apk");
    const fs::path own = shared() / "Export.zip";
    const fs::path users = fs::path(dir_.file("mine")) / "Export.zip";
    writeFile(own, "zip");
    writeFile(users, "zip");
    bool presentAtCall = false;
    // The hook runs inside the guest call, so it sees whether the zip still exists at that moment.
    // Checking only afterwards could not tell deletion before the call from deletion after it.
    filesfake::g_onGuestInstall = [&] { presentAtCall = fs::exists(own); };
    plrInstallApk(folder.string(), true, "a", "bridge", "com.game", own.string(), true);
    EXPECT_TRUE(presentAtCall);
    EXPECT_FALSE(fs::exists(own));

    plrInstallApk(folder.string(), true, "b", "bridge", "com.game", users.string(), true);
    EXPECT_TRUE(fs::exists(users)) << "outside the player's folders";

    // As text this path begins with the shared folder, yet it resolves two levels above it. A
    // plain prefix comparison would take the zip for the player's own and delete it.
    const fs::path climbing = shared() / ".." / ".." / "escape.zip";
    writeFile(climbing, "zip");
    plrInstallApk(folder.string(), true, "c", "bridge", "com.game", climbing.string(), true);
    EXPECT_TRUE(fs::exists(climbing)) << "a path that climbs out is not inside";

    // The first install deleted this zip, so it is written again before an install that must fail
    // for lack of space.
    writeFile(own, "zip");
    available_ = 0;
    plrInstallApk(folder.string(), true, "d", "bridge", "com.game", own.string(), true);
    EXPECT_TRUE(fs::exists(own)) << "a failed install keeps it";
    // Installs a, b and c reached the guest; d did not.
    EXPECT_EQ(callsOf("gcall").size(), 3u);
}

TEST_F(PlrApkInstallTest, UnusableSourcesPlaceNothing) {
    plrInstallApk(dir_.file("missing.apk"), true, "a", "s", "", "", false);
    plrInstallApk(dir_.file(".."), true, "a", "s", "", "", true);
    // A failed space query counts as a failure, not as unlimited space.
    available_ = std::nullopt;
    plrInstallApk(apk("game.apk").string(), true, "a", "s", "", "", false);
    EXPECT_TRUE(callsOf("gcall").empty());
    // The link is tried before the space rule is applied, so an empty folder also shows that the
    // third install took its link back.
    EXPECT_TRUE(fs::is_empty(shared()));
}

TEST_F(PlrApkInstallTest, ImportLinksEachFileIntoAFreshFolder) {
    const fs::path a = fs::path(dir_.file("one")) / "a.jpg";
    const fs::path b = fs::path(dir_.file("two")) / "b.jpg";
    writeFile(a, "a");
    writeFile(b, "b");
    // Left in place, this file would reach the guest along with the new import, because the guest
    // is told the folder and not the single files.
    writeFile(shared() / "Tvx-912" / "stale.jpg", "old");
    plrImportFilesToGuest({a.string(), b.string()});
    EXPECT_THAT(callsOf("gcall"), ElementsAre("gcallImportFilesRpc(Tvx-912)"));
    EXPECT_EQ(inode(shared() / "Tvx-912" / "a.jpg"), inode(a));
    EXPECT_EQ(inode(shared() / "Tvx-912" / "b.jpg"), inode(b));
    EXPECT_FALSE(fs::exists(shared() / "Tvx-912" / "stale.jpg")) << "the same stamp's old folder went first";
}

TEST_F(PlrApkInstallTest, ImportOfTwoFilesOfOneNameFailsWhole) {
    const fs::path a = fs::path(dir_.file("one")) / "photo.jpg";
    const fs::path b = fs::path(dir_.file("two")) / "photo.jpg";
    writeFile(a, "a");
    writeFile(b, "b");
    plrImportFilesToGuest({a.string(), b.string()});
    // The popup is a function of the main window, so the wait pumps the GUI thread until the call
    // arrives.
    EXPECT_TRUE(filesfake::waitFor("fShowAllImportFailedPopup"));
    EXPECT_TRUE(callsOf("gcall").empty());
    // The first photo had its place in the folder already; the whole folder goes when the second
    // fails, so the guest never gets half an import.
    EXPECT_FALSE(fs::exists(shared() / "Tvx-912"));
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "Failed to copy file " + (shared() / "Tvx-912" / "photo.jpg").string() +
                                                    " from " + b.string() + ". Err = 17"));
}

}  // namespace

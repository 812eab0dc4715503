// Imports, exports, screenshots, install results and archive extraction,
// reached from the simulated guest through the real guest-call service.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDateTime>
#include <QMimeDatabase>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "HcallFixture.h"
#include "ZipWriter.h"
#include "utl/UtlDirs.h"

using namespace hcalltest;
using testing::ElementsAre;
namespace fs = std::filesystem;

namespace {

using tvxtest::ZipWriter;

// Creates missing parent folders first, so a test can name a file in a folder that does not exist
// yet. Binary mode keeps the bytes as given, and an existing file is replaced. The stream is a
// temporary that closes at the end of its statement, so the contents are written out before the
// handler under test looks at them.
void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string readFile(const fs::path& path) { return tvxtest::readFile(path.string()); }

// Directory iteration has no defined order, so the names are sorted to let a test compare them
// with a fixed list. The error_code form does not throw for a missing folder; it gives an empty
// list, so "no entries" also holds when the folder itself is absent.
std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The name a staging folder is expected to get in the current second. The clock can move on
// between this call and the handler's own reading of it, so tests that compare exact names call it
// again afterwards.
std::string nowName() { return "Tvx-" + std::to_string(QDateTime::currentSecsSinceEpoch()); }

class PlrHcallFilesTest : public HcallFixture {
protected:
    fs::path shared() const { return plrSharedFolderDir(); }
    // The archive folder of instance "A". The unzip tests put their archives here, and the
    // extraction folders appear beside them.
    fs::path vodo() const { return shared() / "A" / "VododeRud"; }

    // The guest's host-to-guest messages since the last call, as "opcode(args)".
    std::vector<std::string> takeGuestCalls(size_t count) {
        // The list holds the messages since the start of the test, so the request is for those
        // already seen plus the new ones. With seen_ at 2 and count 1 it asks for three, returns
        // the third and moves seen_ to 3. The std::min keeps the start iterator in range if fewer
        // messages came than were seen before.
        std::vector<std::string> all = guestCalls(seen_ + count);
        std::vector<std::string> out(all.begin() + long(std::min(seen_, all.size())), all.end());
        seen_ = all.size();
        return out;
    }
    // Waits for the one reply of a call that runs on a thread of its own.
    std::string nextGuestCall() {
        // A reply that did not come turns into an empty string, which fails the caller's
        // comparison instead of reading the front of an empty vector.
        std::vector<std::string> got = takeGuestCalls(1);
        return got.empty() ? std::string() : got.front();
    }
    // Sends the request and takes the reply in one step, so it suits only requests that are
    // answered. The test for an unknown type sends the call itself, because no reply follows
    // there.
    std::string importFiles(const std::string& mime, bool multiple) {
        guestCall(HCALL_StartImportFiles, {gmsgStr(mime), gmsgBool(multiple)});
        return nextGuestCall();
    }
    // With the defaults the extraction folder is "com.game-store-A": package, source and instance
    // joined by dashes. "att9" is the attempt id that comes back in the reply. The reply is not
    // taken here; a caller must fetch it with nextGuestCall() before it looks at the files.
    void unzip(const std::string& file, const std::string& source = "store", const std::string& pkg = "com.game") {
        guestCall(HCALL_UnzipFile, {gmsgStr(file), gmsgStr("att9"), gmsgStr(source), gmsgStr(pkg)});
    }
    // Makes a shell script that can be set as the extraction tool. Without the execute permission
    // the tool could not be started, and a test of a failing tool would only test a tool that does
    // not run.
    fs::path script(const std::string& name, const std::string& body) {
        fs::path path = dir_.file(name);
        writeFile(path, "#!/bin/sh\n" + body);
        fs::permissions(path, fs::perms::owner_all);
        return path;
    }

    // How many guest messages takeGuestCalls() has handed out so far. GoogleTest builds a new
    // fixture object for each test, so it starts at 0 every time.
    size_t seen_ = 0;
};

TEST_F(PlrHcallFilesTest, ImportCopiesIntoAStagingFolderThatTheResultRemoves) {
    // The three picks cover an ordinary file, a file without bytes and a second "a.txt" from
    // another folder, which clashes with the first inside the one staging folder.
    writeFile(dir_.file("pick/a.txt"), "hello");
    writeFile(dir_.file("pick/empty.bin"), "");
    writeFile(dir_.file("other/a.txt"), "second of the name");
    picker_.files = {QString::fromStdString(dir_.file("pick/a.txt")),
                     QString::fromStdString(dir_.file("pick/empty.bin")),
                     QString::fromStdString(dir_.file("other/a.txt"))};

    std::string reply = importFiles("", true);
    EXPECT_TRUE(has(calls(), "openFiles(\"Choose File(s)\", \"All Files (*)\", true)"));
    ASSERT_EQ(reply.rfind("1013(Tvx-", 0), 0u) << reply;
    // Cuts the folder name out of the reply: "1013(" takes 5 characters and ")" one more. For
    // "1013(Tvx-17)", 12 characters long, this is substr(5, 6), which gives "Tvx-17".
    std::string name = reply.substr(5, reply.size() - 6);
    // The first file of a name wins; the guest learns of the rest by its count.
    EXPECT_THAT(entries(shared() / name), ElementsAre("a.txt", "empty.bin"));
    EXPECT_EQ(readFile(shared() / name / "a.txt"), "hello");

    // The guest reports that it has taken the files over. Only then may the staging folder go, so
    // the result call has to name the folder from the reply.
    guestCall(HCALL_OnImportFilesCompleted, {gmsgInt(0), gmsgStr(name)});
    EXPECT_TRUE(has(calls(), "main.fShowImportSuccessPopup()"));
    EXPECT_FALSE(fs::exists(shared() / name));
}

TEST_F(PlrHcallFilesTest, ImportFilterFromTheMimeRequest) {
    writeFile(dir_.file("f.txt"), "x");
    picker_.files = {QString::fromStdString(dir_.file("f.txt"))};
    // One MIME request and what the picker must be asked for. The caption depends on multiple
    // alone, the filter on the MIME text alone.
    struct Case {
        const char* mime;
        bool multiple;
        const char* caption;
        const char* contains;  // in the filter; "" for an empty filter
    };
    const Case cases[] = {
        {"*/*", false, "Choose File", "All Files (*)"},
        {"*/*x", true, "Choose File(s)", ""},  // the family "*" matches no type
        {"image/*", true, "Choose File(s)", "*.png"},
        {"text/plain", false, "Choose File", "*.txt"},
        {"nosuchfamily/*", false, "Choose File", ""},
    };
    // The recorded calls are cleared in each round, so the first entry of got belongs to this
    // case: the picker has to be the first thing an import asks for.
    for (const Case& c : cases) {
        plrfake::clearCalls();
        std::string reply = importFiles(c.mime, c.multiple);
        EXPECT_EQ(reply.rfind("1013(Tvx-", 0), 0u) << c.mime;
        std::vector<std::string> got = calls();
        ASSERT_FALSE(got.empty()) << c.mime;
        const std::string& asked = got.front();
        EXPECT_EQ(asked.rfind(std::string("openFiles(\"") + c.caption + "\"", 0), 0u) << asked;
        // An empty filter is recorded as two quotes followed by a comma. The caption is never
        // empty, so that text can only come from the filter argument.
        if (*c.contains)
            EXPECT_NE(asked.find(c.contains), std::string::npos) << asked;
        else
            EXPECT_NE(asked.find("\"\", "), std::string::npos) << asked;
    }
}

TEST_F(PlrHcallFilesTest, UnknownTypeShowsNoPickerAndCancelRepliesEmpty) {
    guestCall(HCALL_StartImportFiles, {gmsgStr("application/x-no-such-type"), gmsgBool(false)});
    EXPECT_FALSE(has(calls(), "openFiles(\"Choose File\", \"\", false)"));
    EXPECT_EQ(guest_.reader.messages().size(), 0u);

    // No chosen file means the user cancelled. The guest is still answered, with an empty name,
    // and no staging folder stays behind.
    picker_.files.clear();
    EXPECT_EQ(importFiles("*/*", false), "1013()");
    EXPECT_TRUE(entries(shared()).empty());
}

// Two imports in one second, and an older staging folder of that second: each
// import gets its own folder and nobody's files are removed.
TEST_F(PlrHcallFilesTest, ImportsNeverShareOrRemoveAStagingFolder) {
    writeFile(dir_.file("f.txt"), "x");
    picker_.files = {QString::fromStdString(dir_.file("f.txt"))};
    // Occupies the name of the current second before the first import. If the clock moves on
    // meanwhile, the imports get other names anyway, and the inequality checks below hold in both
    // cases, so this test needs no second look at the clock.
    std::string taken = nowName();
    writeFile(shared() / taken / "keep", "guest's");
    std::string first = importFiles("", false);
    std::string second = importFiles("", false);
    EXPECT_NE(first, second);
    EXPECT_NE(first, "1013(" + taken + ")");
    EXPECT_EQ(readFile(shared() / taken / "keep"), "guest's");
    for (const std::string& reply : {first, second})
        EXPECT_THAT(entries(shared() / reply.substr(5, reply.size() - 6)), ElementsAre("f.txt")) << reply;
}

TEST_F(PlrHcallFilesTest, ImportWithoutTwiceTheSpaceShowsTheLowDiskDialog) {
    // A sparse file as large as the free space: twice its size is not there.
    fs::path big = dir_.file("big.bin");
    writeFile(big, "");
    // Growing the file this way writes no data, so on a file system with sparse files the free
    // space stays as it was. The import needs double the size, which leaves a wide margin for
    // other programs that free or use space during the test.
    fs::resize_file(big, fs::space(utlDataDir()).available);
    picker_.files = {QString::fromStdString(big.string())};
    EXPECT_EQ(importFiles("", false), "1013()");
    EXPECT_TRUE(has(calls(),
                    "dialog(3, \"Low disk space\", \"Your PC is out of disk space. Please free up disk space "
                    "to continue using Tarvix.\", \"Exit Tarvix\", \"Okay\", \"Learn more\")"));
    const PlrDialogInfo& info = lastDialog();
    EXPECT_EQ(info.image, "ErrorBanner");
    EXPECT_EQ(info.button2Color, "secondary");
    EXPECT_EQ(info.buttonSize, "medium");
    // A fatal check, because the next line calls the action. Running it by hand shows that the
    // link leads to the low-disk article.
    ASSERT_TRUE(info.hyperlinkClickedAction);
    info.hyperlinkClickedAction();
    EXPECT_TRUE(has(calls(), "openHelpArticle(\"low_disk_space\")"));
    EXPECT_TRUE(entries(shared()).empty());
}

TEST_F(PlrHcallFilesTest, ImportResultToastsAndRemovesOnlyPlainNames) {
    const std::pair<int, const char*> toasts[] = {
        {0, "main.fShowImportSuccessPopup()"},
        {11, "main.fShowPartialImportFailedPopup()"},
        {7, "main.fShowAllImportFailedPopup()"},
    };
    for (auto [status, toast] : toasts) {
        // The folder is made anew in each round, because every one of the three statuses removes
        // it, the two failures included.
        writeFile(shared() / "Tvx-1" / "f", "x");
        plrfake::clearCalls();
        guestCall(HCALL_OnImportFilesCompleted, {gmsgInt(status), gmsgStr("Tvx-1")});
        EXPECT_TRUE(has(calls(), toast)) << status;
        EXPECT_FALSE(fs::exists(shared() / "Tvx-1")) << status;
    }
    writeFile(shared() / "Tvx-2" / "f", "x");
    // The empty name and "." mean the shared folder itself, ".." its parent, and "Tvx-2/.." comes
    // back to the shared folder through a real one. Backslash and drive colon are Windows path
    // syntax. Removing what such a name points to could take "Tvx-2" with it, so its file must
    // survive all six.
    for (const char* bad : {"", ".", "..", "Tvx-2/..", "..\\UserData", "C:Tvx-2"}) {
        guestCall(HCALL_OnImportFilesCompleted, {gmsgInt(0), gmsgStr(bad)});
        EXPECT_TRUE(fs::exists(shared() / "Tvx-2" / "f")) << bad;
    }
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "refused folder name"));
}

TEST_F(PlrHcallFilesTest, ExportStagingNameSkipsTakenNames) {
    std::string base = nowName();
    // A plain file takes the base name and a folder takes "_1", so the search has to step over
    // both kinds of entry and end at "_2".
    writeFile(shared() / base, "a file takes the name too");
    fs::create_directory(shared() / (base + "_1"));
    guestCall(HCALL_StartExportFiles, {});
    std::string reply = nextGuestCall();
    // The exact name is known only if the second has not changed since base was read. Otherwise
    // just the weaker check below applies: the folder named in the reply exists.
    if (nowName() == base) {
        EXPECT_EQ(reply, "1014(" + base + "_2)");
    }
    std::string name = reply.substr(5, reply.size() - 6);
    EXPECT_TRUE(fs::is_directory(shared() / name)) << reply;

    // A free name is used as it is.
    fs::remove_all(shared());
    // remove_all() took the shared folder itself along with its contents, so it is put back before
    // the next request needs a place for a staging folder.
    fs::create_directories(shared());
    base = nowName();
    guestCall(HCALL_StartExportFiles, {});
    reply = nextGuestCall();
    if (nowName() == base) {
        EXPECT_EQ(reply, "1014(" + base + ")");
    }
}

TEST_F(PlrHcallFilesTest, ExportCopiesIntoTheChosenFolderAndRemovesTheStaging) {
    // The staging folder and the destination overlap in two ways. The file "f.txt" exists in both,
    // and the destination keeps its own. The folder "sub" exists in both too, but is replaced as a
    // whole, so "other.txt" disappears.
    writeFile(shared() / "Tvx-5" / "f.txt", "new");
    writeFile(shared() / "Tvx-5" / "sub" / "g.txt", "g");
    writeFile(dir_.file("dest/f.txt"), "old");
    writeFile(dir_.file("dest/sub/other.txt"), "replaced with its folder");
    picker_.folder = QString::fromStdString(dir_.file("dest"));
    guestCall(HCALL_ExportFiles, {gmsgStr("Tvx-5")});
    // The export goes on after the guest call has returned. The test waits for the staging folder
    // to vanish, then looks at the copies; the event loop has to run meanwhile.
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return !fs::exists(shared() / "Tvx-5"); }));
    EXPECT_TRUE(has(calls(), "existingFolder(\"Choose a Folder\")"));
    EXPECT_EQ(readFile(dir_.file("dest/f.txt")), "old");
    EXPECT_EQ(readFile(dir_.file("dest/sub/g.txt")), "g");
    EXPECT_FALSE(fs::exists(dir_.file("dest/sub/other.txt")));

    // Cancelled: nothing copied, the staging goes anyway.
    writeFile(shared() / "Tvx-6" / "h.txt", "h");
    picker_.folder.clear();
    guestCall(HCALL_ExportFiles, {gmsgStr("Tvx-6")});
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return !fs::exists(shared() / "Tvx-6"); }));
    EXPECT_FALSE(fs::exists(dir_.file("dest/h.txt")));

    // Refused names ask nothing and remove nothing.
    plrfake::clearCalls();
    for (const char* bad : {"", "..", "Tvx-5/../..", "a\\b"}) guestCall(HCALL_ExportFiles, {gmsgStr(bad)});
    // That nothing happens cannot be waited for as an event. The short pause and the pass through
    // the event queue give a picker that was wrongly asked for the chance to be recorded before
    // the check.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    QCoreApplication::processEvents();
    EXPECT_FALSE(has(calls(), "existingFolder(\"Choose a Folder\")"));
    EXPECT_TRUE(fs::exists(shared()));
}

TEST_F(PlrHcallFilesTest, ScreenshotMovesToAFreeNameOfTheMediaFolder) {
    // Neither "media" nor "nested" exists yet, so the handler has to create the whole path before
    // it can move a file there.
    g_mediaFolder = QString::fromStdString(dir_.file("media/nested"));
    writeFile(shared() / "shot.png", "first");
    // The guest sends a path of its own file system. Only the last part counts, and it is looked
    // up in the shared folder, so a bare "shot.png" works as well.
    guestCall(HCALL_OnScreenshotSaved, {gmsgStr("/sdcard/Pictures/shot.png")});
    EXPECT_EQ(readFile(dir_.file("media/nested/shot.png")), "first");
    EXPECT_FALSE(fs::exists(shared() / "shot.png"));
    EXPECT_TRUE(has(calls(), "sidebar.fShowMediaSavedPopup(\"Your screenshot is saved.\")"));
    EXPECT_EQ(plrMediaGlobal().openingTab.load(), 2);

    // The user's file of that name stays; the new one takes the first free "_n".
    writeFile(dir_.file("media/nested/shot_1.png"), "user's");
    writeFile(shared() / "shot.png", "second");
    guestCall(HCALL_OnScreenshotSaved, {gmsgStr("shot.png")});
    EXPECT_EQ(readFile(dir_.file("media/nested/shot.png")), "first");
    EXPECT_EQ(readFile(dir_.file("media/nested/shot_1.png")), "user's");
    EXPECT_EQ(readFile(dir_.file("media/nested/shot_2.png")), "second");

    plrfake::clearCalls();
    // "x.png" is bait: "a\x.png" and "C:x.png" end in its name, and a handler that cut them down
    // to it would move the file. The other names end in nothing, lead to a parent folder, or are
    // plain but belong to no file.
    writeFile(shared() / "x.png", "x");
    for (const char* bad : {"/sdcard/", "..", "/sdcard/..", "a\\x.png", "C:x.png", "/sdcard/missing.png"})
        guestCall(HCALL_OnScreenshotSaved, {gmsgStr(bad)});
    EXPECT_FALSE(has(calls(), "sidebar.fShowMediaSavedPopup(\"Your screenshot is saved.\")"));
    EXPECT_TRUE(fs::exists(shared() / "x.png"));
}

TEST_F(PlrHcallFilesTest, InstallResultCleansUpTellsTheBridgeAndCountsTheInstall) {
    // The same name lies in both folders. The copy directly in the shared folder is the one that
    // goes, and the copy in the archive folder is left alone.
    writeFile(shared() / "app.apk", "apk");
    writeFile(vodo() / "app.apk", "the archive's copy");
    {
        // The test takes the mutex that guards the request map. The braces end the lock before the
        // guest call, whose handler erases the entry.
        XplLock lock(g_plr->apkInstallRequestsMutex);
        g_plr->apkInstallRequests["app.apk"] = {"/home/user/app.apk", false};
    }
    guestCall(HCALL_OnInstallApkCompleted,
              {gmsgInt(0), gmsgStr("/data/local/tmp/app.apk"), gmsgStr(""), gmsgStr("att1"), gmsgStr("com.game")});
    EXPECT_FALSE(fs::exists(shared() / "app.apk"));
    EXPECT_TRUE(fs::exists(vodo() / "app.apk"));
    {
        XplLock lock(g_plr->apkInstallRequestsMutex);
        EXPECT_TRUE(g_plr->apkInstallRequests.empty());
    }
    // The bridge asked with a host path, so it is told that path and not the guest's
    // "/data/local/tmp/app.apk". The link between the two is the bare file name, which is the key
    // in the request map.
    EXPECT_TRUE(
        log_->contains(XLOG_MODULE_BRIDGE, "bridgeOnApkInstallCompletedRpc(A, 0, /home/user/app.apk, , com.game)"));
    EXPECT_TRUE(has(calls(),
                    "cldSendAppInstallStatsV2(\"apk_install_success\", \"com.game\", 0, \"\", \"\", \"\", \"\", "
                    "\"att1\", \"success\", \"0\", \"\", \"\")"));
    EXPECT_FALSE(has(calls(), "main.fShowInstallApkFailureMsg()"));

    // Only in the archive folder, as an extraction folder: removed with its contents.
    writeFile(vodo() / "com.game-store-A" / "base.apk", "x");
    plrfake::clearCalls();
    // The folder name is found behind the last backslash, so a Windows path is cut down as well as
    // one with slashes.
    guestCall(HCALL_OnInstallApkCompleted, {gmsgInt(-7), gmsgStr("C:\\x\\com.game-store-A"), gmsgStr("bad apk"),
                                            gmsgStr("att2"), gmsgStr("com.game")});
    EXPECT_FALSE(fs::exists(vodo() / "com.game-store-A"));
    // Not asked by the bridge: the bridge gets the guest's name, the user a message.
    EXPECT_TRUE(log_->contains(XLOG_MODULE_BRIDGE, "(A, -7, C:\\x\\com.game-store-A, bad apk, com.game)"));
    EXPECT_TRUE(has(calls(), "main.fShowInstallApkFailureMsg()"));
    std::vector<std::string> got = calls();
    // The last argument is the number of free bytes, which differs from run to run. The line is
    // therefore found by its function name and compared up to that argument.
    auto stats = std::find_if(got.begin(), got.end(),
                              [](const std::string& l) { return l.rfind("cldSendAppInstallStatsV2", 0) == 0; });
    ASSERT_NE(stats, got.end());
    EXPECT_EQ(stats->rfind("cldSendAppInstallStatsV2(\"apk_install_failed\", \"com.game\", 0, \"\", \"\", \"\", \"\", "
                           "\"att2\", \"bad apk\", \"-7\", \"\", \"",
                           0),
              0u)
        << *stats;
    // An empty last argument would end the line with two quotes and a bracket, as it does for the
    // successful install above.
    EXPECT_EQ(stats->find("\"\")"), std::string::npos) << "the free bytes are sent";
}

TEST_F(PlrHcallFilesTest, InstallFailureMessagesDependOnTheBridgeAndTheStatus) {
    struct Case {
        int status;
        bool fromBridge;
        bool dialog;
        bool message;
    };
    // Status -113 brings the dialog whoever asked for the install. Another negative status brings
    // the plain message, but only if the bridge did not ask. The positive status 3 shows the user
    // nothing.
    const Case cases[] = {{-113, true, true, false},
                          {-113, false, true, false},
                          {-5, true, false, false},
                          {-5, false, false, true},
                          {3, false, false, false}};
    for (const Case& c : cases) {
        {
            XplLock lock(g_plr->apkInstallRequestsMutex);
            // The request is entered again in each round, since the handler removes the entry when
            // the result arrives.
            g_plr->apkInstallRequests["x.apk"] = {"/host/x.apk", c.fromBridge};
        }
        plrfake::clearCalls();
        guestCall(HCALL_OnInstallApkCompleted,
                  {gmsgInt(c.status), gmsgStr("x.apk"), gmsgStr("e"), gmsgStr("a"), gmsgStr("p")});
        EXPECT_EQ(has(calls(), "main.fShowInstallApkFailureMsg()"), c.message) << c.status << c.fromBridge;
        bool dialog = has(calls(),
                          "dialog(1, \"Cannot install APK\", \"This APK is not compatible with the Tarvix "
                          "version you are using currently. The article below provides a solution for this.\", "
                          "\"View article\", \"\", \"\")");
        EXPECT_EQ(dialog, c.dialog) << c.status << c.fromBridge;
        if (c.dialog) {
            lastDialog().button1Action();
            EXPECT_TRUE(has(calls(), "openHelpArticle(\"apk_incompatible_version\")"));
            EXPECT_EQ(lastDialog().buttonSize, "medium");
        }
    }
}

TEST_F(PlrHcallFilesTest, UnzipExtractsWithTheToolAndReplacesAnOlderFolder) {
    ZipWriter zip;
    zip.add("a.txt", "hello");
    zip.add("d/b.txt", "inside");
    fs::create_directories(vodo());
    zip.write(vodo() / "app.zip");
    // A leftover of an earlier extraction under the very name the new one will use. Its file must
    // be gone afterwards, so that old and new contents are not mixed.
    writeFile(vodo() / "com.game-store-A" / "stale.txt", "old extraction");
    unzip("app.zip");
    // The reply carries status, folder, attempt id, source and package. It has to be awaited
    // first, because the extraction runs on another thread; after it, the files are complete and
    // the archive has been removed.
    EXPECT_EQ(nextGuestCall(), "1042(0, com.game-store-A, att9, store, com.game)");
    EXPECT_EQ(readFile(vodo() / "com.game-store-A" / "a.txt"), "hello");
    EXPECT_EQ(readFile(vodo() / "com.game-store-A" / "d" / "b.txt"), "inside");
    EXPECT_FALSE(fs::exists(vodo() / "com.game-store-A" / "stale.txt"));
    EXPECT_FALSE(fs::exists(vodo() / "app.zip"));
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR,
                               "plrUnzipFileHcall : fileName app.zip, attemptId att9, source store, pkgName com.game"));
}

// No member lands outside the extraction folder: such an archive is refused whole.
TEST_F(PlrHcallFilesTest, UnzipRefusesMembersThatLeaveTheFolder) {
    struct Case {
        const char* label;
        std::function<void(ZipWriter&)> fill;
    };
    // The extraction folder lies directly in the archive folder, so "../evil.txt" and
    // "d/../../evil.txt" both lead to "evil.txt" beside it. Mode 0120777 marks a symbolic link
    // whose content is its target: "lnk" points to "/tmp", and the next member would be written
    // through it. In the first case the harmless "ok.txt" must not be left behind either.
    const Case cases[] = {
        {"parent", [](ZipWriter& z) { z.add("ok.txt", "1"), z.add("../evil.txt", "2"); }},
        {"nested parent", [](ZipWriter& z) { z.add("d/../../evil.txt", "2"); }},
        {"absolute", [](ZipWriter& z) { z.add("/tmp/evil.txt", "2"); }},
        {"through a link", [](ZipWriter& z) { z.add("lnk", "/tmp", 0120777), z.add("lnk/evil.txt", "2"); }},
    };
    fs::create_directories(vodo());
    for (const Case& c : cases) {
        ZipWriter zip;
        c.fill(zip);
        zip.write(vodo() / "bad.zip");
        unzip("bad.zip");
        EXPECT_EQ(nextGuestCall(), "1042(-1, , att9, store, com.game)") << c.label;
        EXPECT_FALSE(fs::exists(vodo() / "com.game-store-A")) << c.label;
        EXPECT_FALSE(fs::exists(vodo() / "evil.txt")) << c.label;
        EXPECT_FALSE(fs::exists(shared() / "A" / "evil.txt")) << c.label;
    }
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "Failed to extract image zip file : -1"));

    // A link out that no member goes through is extracted, then found and refused.
    ZipWriter link;
    link.add("out", "/etc", 0120777);
    link.write(vodo() / "link.zip");
    unzip("link.zip");
    std::string reply = nextGuestCall();
    const fs::path out = vodo() / "com.game-store-A";
    // Two outcomes are accepted, because extraction tools differ in how they treat such a link.
    // Either the link now leads to a place inside the folder, or the archive is refused and the
    // folder removed.
    if (reply == "1042(0, com.game-store-A, att9, store, com.game)") {
        // A relative target is joined to the folder, while an absolute one replaces it in the "/"
        // operator, so a link still pointing to "/etc" resolves there and fails the prefix check.
        // The weak form also accepts a target that does not exist.
        fs::path target = fs::weakly_canonical(out / fs::read_symlink(out / "out"));
        EXPECT_EQ(target.string().rfind(fs::canonical(out).string(), 0), 0u) << target;
    } else {
        EXPECT_EQ(reply, "1042(-1, , att9, store, com.game)");
        EXPECT_FALSE(fs::exists(out));
    }
}

TEST_F(PlrHcallFilesTest, UnzipFailsWhenTheToolFails) {
    ZipWriter zip;
    zip.add("a.txt", "x");
    fs::create_directories(vodo());
    // A first argument of "l" asks for the listing. Two scripts let it succeed, so that the
    // extraction itself fails: one leaves a partial folder and exits with 2, the other ends itself
    // with a signal. "${3#-o}" strips the option letters from the third argument and leaves the
    // output folder. The last script already fails at the listing.
    const std::pair<const char*, std::string> tools[] = {
        {"missing", dir_.file("no-such-tool")},
        {"exit 2 after a partial folder",
         script("partial", "[ \"$1\" = l ] && exit 0\nmkdir -p \"${3#-o}\"\necho part > \"${3#-o}/p\"\nexit 2\n")
             .string()},
        {"crash", script("crash", "[ \"$1\" = l ] && exit 0\nkill -SEGV $$\n").string()},
        {"listing fails", script("nolist", "exit 1\n").string()},
    };
    for (const auto& [label, tool] : tools) {
        zip.write(vodo() / "app.zip");
        plrSetExtractTool(tool);
        unzip("app.zip");
        EXPECT_EQ(nextGuestCall(), "1042(-1, , att9, store, com.game)") << label;
        EXPECT_FALSE(fs::exists(vodo() / "com.game-store-A")) << label;
        // A failed extraction keeps the archive, unlike a successful one, and removes whatever the
        // tool had already written.
        EXPECT_TRUE(fs::exists(vodo() / "app.zip")) << label;
    }
}

TEST_F(PlrHcallFilesTest, UnzipChecksNamesFileAndSpace) {
    // A directory with an archive's name: it exists, yet it is not a file to extract.
    // "outside.zip" lies one level above the archive folder, where "../outside.zip" would reach
    // it.
    fs::create_directories(vodo() / "folder.zip");
    writeFile(shared() / "A" / "outside.zip", "x");
    struct Case {
        const char* file;
        const char* source;
        const char* pkg;
    };
    const Case refused[] = {
        {"../outside.zip", "store", "com.game"}, {"a/b.zip", "store", "com.game"},    {"outside.zip", "..", "com.game"},
        {"outside.zip", "store", "../x"},        {"c:x.zip", "store", "com.game"},    {"", "store", "com.game"},
        {"missing.zip", "store", "com.game"},    {"folder.zip", "store", "com.game"},
    };
    for (const Case& c : refused) {
        unzip(c.file, c.source, c.pkg);
        // Status -2 stands for names with path parts, a missing archive and a directory alike.
        // Source and package are sent back unchanged even when they are the reason, and the folder
        // field stays empty.
        EXPECT_EQ(nextGuestCall(), std::string("1042(-2, , att9, ") + c.source + ", " + c.pkg + ")") << c.file;
    }
    EXPECT_TRUE(fs::exists(shared() / "A" / "outside.zip"));

    // A sparse archive as large as the free space: 1.1 times it is not there.
    fs::path big = vodo() / "big.zip";
    writeFile(big, "");
    fs::resize_file(big, fs::space(plrSharedFolderDir()).available);
    unzip("big.zip");
    // Too little space has a status of its own, apart from -1 for a failed extraction and -2 for a
    // refused name.
    EXPECT_EQ(nextGuestCall(), "1042(-3, , att9, store, com.game)");
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "Insufficient space avaialble to extract zip file : "));
}

}  // namespace

// Dropped files through the real 7-Zip and the APK inspector's stand-in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "FilesFakes.h"
#include "ZipWriter.h"
#include "plr/PlrFiles.h"
#include "plr/PlrHcallInt.h"
#include "win/WinInput.h"

using filesfake::callsOf;
using testing::ElementsAre;
using testing::IsEmpty;
using tvxtest::ZipWriter;
namespace fs = std::filesystem;

namespace {

constexpr uint64_t kGiB = 1024ull * 1024 * 1024;

class PlrDropFilesTest : public FilesFixture {
protected:
    void SetUp() override {
        FilesFixture::SetUp();
        // Each reading gives the next number, starting at 1, so the stamps in placed names also
        // show the order in which they were taken.
        plrSetFilesStampClock([this] { return ++stamp_; });
    }
    fs::path src(const std::string& name) const { return fs::path(dir_.file("drop")) / name; }
    // A studio export: the metadata and an APK whose package the inspector reads.
    void studioZip(const fs::path& path, const std::string& apkName = "game.apk") const {
        ZipWriter zip;
        zip.add("metadata.json", "{}");
        zip.add(apkName, "apk bytes package=com.studio.game end");
        fs::create_directories(path.parent_path());
        zip.write(path);
    }
    // Drops the paths and runs the worker on this thread; the drop's id.
    WinHdrop drop(const std::vector<fs::path>& paths) {
        std::vector<std::string> texts;
        for (const fs::path& p : paths) texts.push_back(p.string());
        uintptr_t cell = winMakeDrop(texts);
        plrGetDropFiles(&cell);
        // Calls to the main window are delivered on this thread's event loop; without this, a
        // popup or dialog could still be pending when the case checks for it.
        QCoreApplication::processEvents();
        // The list is compared whole, so a finish call left over from an earlier drop would fail
        // here. That is why cases call filesfake::clear() before dropping again.
        EXPECT_THAT(callsOf("winDragFinish"), ElementsAre("winDragFinish(" + std::to_string(cell) + ")"))
            << "each drop ends exactly once";
        return cell;
    }
    fs::path vodo() const { return shared() / "A" / "VododeRud"; }
    std::vector<std::string> importedNames(const std::string& folder) const {
        std::vector<std::string> names;
        // The iterator throws when the folder does not exist, so a missing import shows up as an
        // error and not as an empty list.
        for (const auto& e : fs::directory_iterator(shared() / folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // A 7-Zip wrapper that runs `before` first.
    std::string wrappedTool(const std::string& name, const std::string& before) const {
        // The script hands its arguments on unchanged, so `before` can look at "$1" to act on one
        // 7-Zip command and leave the others alone. The execute permission is needed to start it.
        const fs::path path = dir_.file(name);
        writeFile(path, "#!/bin/sh\n" + before + "\nexec 7zz \"$@\"\n");
        fs::permissions(path, fs::perms::owner_all);
        return path.string();
    }
    int64_t stamp_ = 0;
};

bool isUuid(const std::string& text) {
    // The whole text must match, and in lower case.
    return std::regex_match(text, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
}

// One drop of every kind: APKs are installed, studio exports extracted and
// installed with the inspector's package, everything else imported at the end.
TEST_F(PlrDropFilesTest, EachKindOfFileGoesItsWay) {
    // For a file dropped by itself the extension's case does not matter: .APK is installed, unlike
    // the GAME.APK inside Upper.zip below.
    writeFile(src("Game.APK"), "apk");
    writeFile(src("photo.jpg"), "jpg");
    studioZip(src("Export.zip"));
    // Metadata without an APK does not make a studio export, so this archive is imported like any
    // other file.
    ZipWriter metadataOnly;
    metadataOnly.add("metadata.json", "{}");
    metadataOnly.write(src("notes.zip"));
    studioZip(src("Upper.zip"), "GAME.APK");  // the listing's test is case-sensitive
    writeFile(dir_.file("pack/metadata.json"), "{}");
    writeFile(dir_.file("pack/pack.xapk"), "package=com.studio.seven");
    QProcess sevenZip;
    // Running 7zz inside the folder stores the entries under bare names, which puts metadata.json
    // at the archive's root.
    sevenZip.setWorkingDirectory(QString::fromStdString(dir_.file("pack")));
    sevenZip.start("7zz", {"a", QString::fromStdString(src("Pack.7z").string()), "metadata.json", "pack.xapk"});
    ASSERT_TRUE(sevenZip.waitForFinished(60000) && sevenZip.exitCode() == 0);
    writeFile(src("data.bin"), "bin");

    drop({src("Game.APK"), src("photo.jpg"), src("Export.zip"), src("notes.zip"), src("Upper.zip"), src("Pack.7z"),
          src("data.bin")});

    const std::vector<std::string> installs = callsOf("gcallInstall");
    ASSERT_EQ(installs.size(), 3u);
    // rfind with position 0 tests for a prefix. The attempt id that follows is random, so the
    // strings cannot be compared whole.
    EXPECT_EQ(installs[0].rfind("gcallInstallApkRpc(Tvx-1Game.APK,", 0), 0u) << installs[0];
    EXPECT_EQ(installs[1].rfind("gcallInstallStudioApkZipRpc(Export,", 0), 0u) << installs[1];
    EXPECT_NE(installs[1].find(",apk_dragdrop,com.studio.game)"), std::string::npos) << installs[1];
    EXPECT_EQ(installs[2].rfind("gcallInstallStudioApkZipRpc(Pack,", 0), 0u) << installs[2];
    EXPECT_NE(installs[2].find(",apk_dragdrop,com.studio.seven)"), std::string::npos) << installs[2];
    EXPECT_TRUE(fs::exists(vodo() / "Export" / "game.apk"));
    EXPECT_TRUE(fs::exists(vodo() / "Export" / "metadata.json"));

    // The four ordinary files go in a single call after the installs: stamp 1 went to Game.APK,
    // and the import reads 4.
    EXPECT_THAT(callsOf("gcallImportFilesRpc"), ElementsAre("gcallImportFilesRpc(Tvx-4)"));
    EXPECT_THAT(importedNames("Tvx-4"), ElementsAre("Upper.zip", "data.bin", "notes.zip", "photo.jpg"));

    // The drop statistics: one attempt id each, the archive's name for an export.
    const std::vector<std::string> stats = callsOf("stats(apk_dragdrop");
    ASSERT_EQ(stats.size(), 3u);
    // The groups are package, file name and attempt id. A plain APK has an empty package, as
    // nothing was read from it.
    const std::regex row(R"(stats\(apk_dragdrop,([^,]*),0,,,apk_dragdrop,([^,]*),([^,]*),success,0,,\))");
    std::smatch m;
    std::vector<std::string> ids;
    const std::pair<std::string, std::string> expected[] = {
        {"", "Game.APK"}, {"com.studio.game", "Export.zip"}, {"com.studio.seven", "Pack.7z"}};
    for (size_t i = 0; i < stats.size(); ++i) {
        ASSERT_TRUE(std::regex_match(stats[i], m, row)) << stats[i];
        EXPECT_EQ(m[1], expected[i].first);
        EXPECT_EQ(m[2], expected[i].second);
        EXPECT_TRUE(isUuid(m[3])) << m[3];
        ids.push_back(m[3]);
    }
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "Installing apk from drop file " + src("Game.APK").string()));
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "Installing apk at path: " + (vodo() / "Export" / "game.apk").string() +
                                                    " for package: com.studio.game"));
}

TEST_F(PlrDropFilesTest, AFolderStopsTheDropAndImportsNothing) {
    writeFile(src("one.jpg"), "1");
    writeFile(src("two.jpg"), "2");
    // Ordinary files are only gathered while the drop is walked and are sent at its end, so
    // stopping at this folder leaves the two photos unsent, and late.apk is never reached.
    fs::create_directories(src("album"));
    writeFile(src("late.apk"), "apk");
    drop({src("one.jpg"), src("two.jpg"), src("album"), src("late.apk")});
    EXPECT_TRUE(filesfake::waitFor("fShowImportFolderUnsupportedPopup"));
    EXPECT_THAT(callsOf("gcall"), IsEmpty()) << "neither the photos before it nor the APK after it";
}

// The import needs twice its size free on the data folder's volume.
TEST_F(PlrDropFilesTest, ImportNeedsTwiceItsSize) {
    for (const char* name : {"a.mp4", "b.mp4", "c.mp4"}) {
        writeFile(src(name), "");
        // Extended, not written, so the three files do not need 3 GiB of real disk.
        fs::resize_file(src(name), kGiB);
    }
    // Three files of 1 GiB need 2 x 3 = 6 GiB. One byte less refuses the whole import, and exactly
    // 6 GiB lets it through.
    available_ = 6 * kGiB - 1;
    drop({src("a.mp4"), src("b.mp4"), src("c.mp4")});
    EXPECT_THAT(callsOf("gcall"), IsEmpty());
    ASSERT_EQ(dialogs_.size(), 1u);
    // The wording differs from the install's dialog, which tells which of the two space checks
    // spoke.
    EXPECT_EQ(dialogs_[0].description,
              "Your PC is out of disk space. Please free up disk space to continue using Tarvix.");
    EXPECT_EQ(dialogs_[0].button2Text, "Exit Tarvix");

    filesfake::clear();
    available_ = 6 * kGiB;
    drop({src("a.mp4"), src("b.mp4"), src("c.mp4")});
    EXPECT_EQ(callsOf("gcallImportFilesRpc").size(), 1u);
}

TEST_F(PlrDropFilesTest, OnlyApksNeverAskForImportSpace) {
    writeFile(src("a.apk"), "a");
    writeFile(src("b.xapk"), "b");
    // With nothing free, each install raises its own dialog, giving two; an import check for this
    // drop would add a third.
    available_ = 0;
    drop({src("a.apk"), src("b.xapk")});
    EXPECT_THAT(callsOf("dialog"), ElementsAre("dialog(Low disk space)", "dialog(Low disk space)"))
        << "the installs' own dialogs only";
    EXPECT_TRUE(callsOf("gcallImportFilesRpc").empty());
}

// Archives that look like studio exports but would write outside their folder,
// or past the free space, are neither extracted nor installed nor imported.
TEST_F(PlrDropFilesTest, HostileArchivesAreRefused) {
    struct Case {
        const char* label;
        std::function<void(ZipWriter&)> fill;
    };
    const Case cases[] = {
        {"parent", [](ZipWriter& z) { z.add("metadata.json", "{}"), z.add("../evil.apk", "package=com.evil"); }},
        {"absolute", [](ZipWriter& z) { z.add("metadata.json", "{}"), z.add("/tmp/evil.apk", "package=com.evil"); }},
        {"through a link",
         [](ZipWriter& z) {
             // Mode 0120777 marks a symbolic link. Once lnk points to /tmp, the harmless-looking
             // lnk/evil.apk would be written there, though its own name neither climbs nor is
             // absolute.
             z.add("metadata.json", "{}"), z.add("lnk", "/tmp", 0120777), z.add("lnk/evil.apk", "package=com.evil");
         }},
    };
    for (const Case& c : cases) {
        filesfake::clear();
        ZipWriter zip;
        c.fill(zip);
        zip.write(src("Evil.zip"));
        drop({src("Evil.zip")});
        EXPECT_THAT(callsOf("gcall"), IsEmpty()) << c.label;
        EXPECT_FALSE(fs::exists(vodo() / "Evil")) << c.label;
        // This is where ../evil.apk would land when unpacked from VododeRud/Evil; the /tmp check
        // below covers the other two archives.
        EXPECT_FALSE(fs::exists(vodo() / "evil.apk")) << c.label;
        EXPECT_FALSE(fs::exists("/tmp/evil.apk")) << c.label;
    }

    // "..zip" would make the output folder VododeRud itself.
    writeFile(vodo() / "keep.txt", "another export's");
    studioZip(src("..zip"));
    filesfake::clear();
    drop({src("..zip")});
    EXPECT_THAT(callsOf("gcall"), IsEmpty());
    EXPECT_TRUE(fs::exists(vodo() / "keep.txt"));
}

TEST_F(PlrDropFilesTest, ExtractionIsBoundedBySpaceAndTime) {
    // Compressed: the archive is small, its contents are not.
    writeFile(dir_.file("big/metadata.json"), "{}");
    // Four MiB of zeros shrink to a tiny archive, so a check on the archive's size alone would let
    // it pass while its contents are twice the 2 MiB set as free.
    writeFile(dir_.file("big/game.apk"), "package=com.big " + std::string(4 << 20, '\0'));
    QProcess sevenZip;
    sevenZip.setWorkingDirectory(QString::fromStdString(dir_.file("big")));
    sevenZip.start("7zz", {"a", QString::fromStdString(src("Big.zip").string()), "metadata.json", "game.apk"});
    ASSERT_TRUE(sevenZip.waitForFinished(60000) && sevenZip.exitCode() == 0);
    available_ = 2 << 20;  // more than the archive's size x 1.1, less than its contents
    drop({src("Big.zip")});
    EXPECT_THAT(callsOf("gcall"), IsEmpty());
    EXPECT_FALSE(fs::exists(vodo() / "Big"));
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "Insufficient space available to extract zip file : 2097152"));

    // Space is plentiful from here on, so only the time limit can stop the second extraction.
    available_ = UINT64_MAX / 2;
    // "x" is 7-Zip's extract command and the third argument is -o with the output folder. The
    // wrapper creates that folder and then sleeps, which leaves a partial result behind; listing
    // the archive still runs at full speed.
    plrSetExtractTool(wrappedTool("slow7z", "[ \"$1\" = x ] && { mkdir -p \"${3#-o}\"; sleep 30; }"));
    plrSetExtractTimeout(300);
    filesfake::clear();
    drop({src("Big.zip")});
    // Put back to 600000, ten minutes, before the checks, so the short limit does not carry over
    // to later cases.
    plrSetExtractTimeout(10 * 60 * 1000);
    EXPECT_THAT(callsOf("gcall"), IsEmpty());
    EXPECT_FALSE(fs::exists(vodo() / "Big")) << "the partial folder goes";
    EXPECT_TRUE(log_->contains(XLOG_MODULE_PLR, "Failed to extract image zip file"));
}

TEST_F(PlrDropFilesTest, NoPackageFromTheInspectorInstallsNothing) {
    studioZip(src("Export.zip"));
    setenv("TVX_AAPT_OUTPUT", "ERROR: dump failed", 1);
    drop({src("Export.zip")});
    unsetenv("TVX_AAPT_OUTPUT");
    EXPECT_THAT(callsOf("gcall"), IsEmpty());
    // Extraction itself succeeded here; the folder is removed when extraction is refused or cut
    // short, not when the package cannot be read.
    EXPECT_TRUE(fs::exists(vodo() / "Export" / "game.apk")) << "the extracted folder stays";
}

}  // namespace

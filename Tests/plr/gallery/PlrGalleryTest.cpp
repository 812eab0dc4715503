// The media gallery without its window: the list model and proxies under Qt's
// model tester, paging, the scan of real tagged clips, names, rename, delete
// and play, and the cloud side against a scripted service client and the test
// cloud server (the file transfer).
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CldTestSupport.h"
#include "GallerySupport.h"
#include "InstallDir.h"
#include "LogCapture.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "plr/PlrBackend.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrMedia.h"
#include "plr/PlrMediaGallery.h"
#include "plr/PlrRecord.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

namespace {

using gallerytest::makeClip;
using gallerytest::RecordingHost;
using gallerytest::ScriptedService;
using Role = PlrMediaGalleryViewModel::Role;

// Exercises the gallery backend and its models without a window: each test adds items by hand or
// scans real clips, acts on the backend, then reads the models, the files and the calls a
// recording host kept. The fixture empties the media folders, builds a new backend and registers
// it in g_plr, then unregisters it before destroying it. The cloud tests replace the service
// client with a scripted one whose replies come from other threads. Their effects show once the
// event loop runs, so such checks wait through pumpUntil. The recorder is shared by the tests and
// lives until the process ends.
PlrScreenRecord& recorder() {
    static PlrScreenRecord* r = new PlrScreenRecord();
    return *r;
}

// A larger minute means a newer item. The minute must stay within 0 to 59, or QTime is invalid and
// the order is lost.
QDateTime at(int minute) { return QDateTime(QDate(2024, 5, 1), QTime(10, minute)); }

// Some tests loop over cases and call SetUp and TearDown themselves, inside the pair the framework
// runs. Both must therefore stand being run repeatedly on the same object.
class Gallery : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The Movies folder of the test's own home.
        const std::string home = tvxtest::testRoot() + "/home";
        std::filesystem::create_directories(home);
        // Set for the whole suite, before SetUp works out the media folders, so that recordings
        // land below the test root and not in the real home.
        setenv("HOME", home.c_str(), 1);
        testInstallDir();
        gallerytest::useDataDir();
    }
    void SetUp() override {
        tvxtest::qtApp();
        g_plr->instanceName = "Pie64_2";
        plrRecordSetMediaFolders("Pie64_2");
        recordings_ = QString::fromStdString(plrMediaGlobal().recordingsFolder);
        moments_ = QString::fromStdString(plrMediaGlobal().momentsFolder);
        // Leftovers of an earlier test would be found by the scan or block a rename. Only the
        // moments folder is made again, with its parents; tests write into the recordings folder
        // straight away, so it has to be one of those parents.
        QDir(recordings_).removeRecursively();
        QDir().mkpath(moments_);
        // Put back each time, because the test of the upload limit lowers it.
        plrMediaGlobal().maxUploadSeconds = 900;
        for (const char* key :
             {"tvx.lumio_signin_completed", "tvx.guest_login_completed", "tvx.do_not_show_link_account_popup"})
            confSetBool(key, false);
        // The stored settings outlast a test, so a handle or a sign-in flag left by one would
        // change which branch the next one takes.
        confSetString("tvx.channel_handle", "");
        backend_ = std::make_unique<MediaGalleryBackend>();
        g_plr->mediaGallery = backend_.get();
        host_ = std::make_shared<RecordingHost>();
        backend_->setHost(host_);
        backend_->wireModels();
    }
    void TearDown() override {
        // A service that was local to the test body is already destroyed here, so the pointer is
        // dropped before the events below run.
        g_plr->lumioCommunication = nullptr;
        g_plr->mediaGallery = nullptr;
        backend_.reset();
        // Replies and polls still queued go nowhere once the backend is gone.
        QCoreApplication::processEvents();
    }

    PlrMediaGalleryViewModel& model() { return *backend_->model(); }
    PlrMediaItemsFilterModel& view() { return *backend_->filterModel(); }

    // Appends an item to the model (-1 means the end) without creating a file. The returned
    // pointer is the model's own item, so tests may set its fields directly; doing so sends no
    // dataChanged.
    PlrMediaGalleryItem add(const QString& name, bool moment, const QDateTime& created, const QString& folder = {}) {
        auto item = std::make_shared<PlrMediaGalleryItemInfo>();
        item->name = name;
        item->isMoment = moment;
        item->createdAt = created;
        item->filePath = (folder.isEmpty() ? (moment ? moments_ : recordings_) : folder) + '/' + name + ".mp4";
        model().addItem(item, -1);
        return item;
    }
    // The names the gallery grid shows, in order.
    std::vector<std::string> shown() {
        // Reads through the last proxy, so the tab, the sort order and the page limit have all
        // been applied.
        std::vector<std::string> out;
        for (int row = 0; row < view().rowCount(); ++row)
            out.push_back(view().index(row, 0).data(Role::NameRole).toString().toStdString());
        return out;
    }
    // A failed assertion here leaves this helper and not the calling test, so callers check the
    // row count themselves.
    void scan() {
        backend_->startScan(&recorder());
        ASSERT_TRUE(tvxtest::pumpUntil([&] { return backend_->scanDone(); }, std::chrono::seconds(60)));
    }
    // Makes a real video file but adds no item; a null comment leaves the tag out altogether.
    std::string clip(const QString& folder, const char* name, const char* comment, int seconds = 1) {
        const std::string path = (folder + '/' + name).toStdString();
        EXPECT_TRUE(makeClip(recorder(), path, comment, seconds)) << path;
        return path;
    }
    std::string comment(const std::string& path) {
        const PlrMetadata tags = recorder().getMetadatas(path);
        const auto found = tags.find("comment");
        return found == tags.end() ? std::string("<none>") : found->second;
    }

    QString recordings_, moments_;
    std::unique_ptr<MediaGalleryBackend> backend_;
    // Shared with the backend; the fixture keeps its own reference to read the recorded calls.
    std::shared_ptr<RecordingHost> host_;
};

// --- The models ---

// Roles numbered from 0 overlap Qt's decoration and edit roles: the tester's type checks of those are not ours.
std::vector<QString> g_modelFailures;
// Qt's message handler is a plain function pointer and cannot capture, so the failures go into a
// global.
void collectFailures(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (message.contains(QLatin1String("FAIL")) && !message.contains(QLatin1String("canConvert")))
        g_modelFailures.push_back(message);
}

TEST_F(Gallery, TheModelsHoldTheirContractsThroughEveryOperation) {
    g_modelFailures.clear();
    // Installed before the testers exist, because they may already report while they are being
    // constructed.
    QtMessageHandler previous = qInstallMessageHandler(collectFailures);
    {
        using Mode = QAbstractItemModelTester::FailureReportingMode;
        // Warning mode sends a broken rule to the message handler, where it is collected, instead
        // of aborting the process. The testers start on empty models and so watch the very first
        // insertion.
        QAbstractItemModelTester list(&model(), Mode::Warning);
        QAbstractItemModelTester sorted(backend_->sortModel(), Mode::Warning);
        QAbstractItemModelTester paged(&view(), Mode::Warning);
        add("r1", false, at(1));
        add("m1", true, at(2));
        add("r2", false, at(3));
        backend_->handleTabSwitch(1);
        auto inserted = std::make_shared<PlrMediaGalleryItemInfo>();
        inserted->name = "m0";
        inserted->isMoment = true;
        inserted->filePath = moments_ + "/m0.mp4";
        inserted->createdAt = at(9);
        // Goes in at row 1, between r1 and m1, which pushes the later rows down; the path index
        // has to follow those shifts.
        model().addItem(inserted, 1);
        EXPECT_TRUE(model().indexIsConsistent()) << "after an insertion inside the list";
        model().renameItem("r9", "file:///r9.jpg", recordings_ + "/r1.mp4");
        model().setPublishing(recordings_ + "/r2.mp4", true);
        model().removeItemByFilePath(recordings_ + "/r2.mp4");
        backend_->handleTabSwitch(0);
        // Run while the moments tab is open, so the rows that vanish are ones the proxies are
        // showing.
        model().removeMomentItems();
        backend_->handleTabSwitch(1);
        EXPECT_TRUE(model().indexIsConsistent());
        // Of r1, m1, r2 and m0, r2 was removed by path and both moments together; r1 remains under
        // its new name.
        EXPECT_EQ(shown(), std::vector<std::string>{"r9"});
    }
    // The testers are gone by now, so nothing they report can miss the collecting handler.
    qInstallMessageHandler(previous);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(g_modelFailures.empty()) << g_modelFailures.front().toStdString();
}

// For the creation time and the path, setData still returns true and sends its signal, yet the old
// value stays. The path is the key of the lookup, so changing it here would leave the index
// behind.
TEST_F(Gallery, SetDataStoresTextsAndFlagsButNeverTheTimeOrThePath) {
    add("clip", false, at(1));
    const QModelIndex i = model().index(0, 0);
    struct Case {
        int role;
        QVariant value;
        bool stored;
    } cases[] = {
        {Role::NameRole, "n2", true},
        {Role::ThumbnailRole, "file:///t.jpg", true},
        {Role::VideoIdRole, "v-1", true},
        {Role::IsMomentRole, true, true},
        {Role::SyncedRole, true, true},
        {Role::IsVisibleRole, false, true},
        {Role::IsPublishingRole, true, true},
        {Role::EditModeRole, true, true},
        {Role::CreatedAtRole, QDateTime(), false},
        {Role::FilePathRole, "/elsewhere.mp4", false},
    };
    for (const Case& c : cases) {
        const QVariant before = model().data(i, c.role);
        // A new spy for each role, so the expected count is 1 every time.
        QSignalSpy changed(&model(), &QAbstractItemModel::dataChanged);
        EXPECT_TRUE(model().setData(i, c.value, c.role)) << c.role;
        ASSERT_EQ(changed.count(), 1) << c.role;
        // The third argument of dataChanged is the list of changed roles, here just the one that
        // was set.
        EXPECT_EQ(changed[0][2].value<QList<int>>(), QList<int>{c.role});
        EXPECT_EQ(model().data(i, c.role), c.stored ? c.value : before) << c.role;
    }
    EXPECT_FALSE(model().data(i, 10).isValid());
    // The list has one row, so row 5 gives an invalid index, which must yield an empty value.
    EXPECT_FALSE(model().data(model().index(5, 0), Role::NameRole).isValid());
    EXPECT_EQ(model().roleNames().value(0), "name");
    EXPECT_EQ(model().roleNames().value(7), "filePath");
    // The item is still found under its first path, now with the name set above.
    EXPECT_EQ(model().getItemByFilePath(recordings_ + "/clip.mp4")->name, "n2");
}

TEST_F(Gallery, PagesHoldTwelveOfTheTabNewestFirst) {
    struct Case {
        const char* name;
        int moments;
        int loadMorePresses;
        size_t shownCount;
        bool loadMore;
    } cases[] = {
        {"13 moments", 13, 0, 12, true},
        {"13 moments, one more page", 13, 1, 13, false},
        {"exactly 12", 12, 0, 12, false},
    };
    for (const Case& c : cases) {
        // Gives each case an empty model and fresh limits; the matching TearDown ends the loop
        // body.
        SetUp();
        // Names are padded to two digits, m00 to m12, and a higher number is newer.
        for (int n = 0; n < c.moments; ++n) add(QString("m%1").arg(n, 2, 10, QChar('0')), true, at(n));
        // The newest item of all, but of the other kind: it would come first if the tab did not
        // filter it out.
        add("rec", false, at(59));
        backend_->handleTabSwitch(0);
        for (int p = 0; p < c.loadMorePresses; ++p) backend_->updateMaxVisibleItemCount();
        // Counts what the tab holds, not what the page shows: 13 here while 12 rows are listed.
        EXPECT_EQ(backend_->pVisibleItemCount(), c.moments) << c.name;
        EXPECT_EQ(shown().size(), c.shownCount) << c.name;
        EXPECT_EQ(shown().front(), QString("m%1").arg(c.moments - 1).toStdString()) << c.name << ": newest first";
        // Exactly 12 items fill the page with nothing left over, so the button stays hidden.
        EXPECT_EQ(backend_->pLoadMoreBtnVisible(), c.loadMore) << c.name;
        TearDown();
    }
}

TEST_F(Gallery, TheScreenshotsTabListsNothingAndItsLoadMoreChangesNoLimit) {
    add("m", true, at(1));
    add("r", false, at(2));
    backend_->handleTabSwitch(2);
    EXPECT_EQ(backend_->pVisibleItemCount(), 0);
    EXPECT_EQ(view().rowCount(), 0);
    EXPECT_FALSE(model().itemAt(0)->isVisible);
    EXPECT_FALSE(model().itemAt(1)->isVisible);
    backend_->updateMaxVisibleItemCount();
    // Neither limit moves, so the other tabs keep their first page of 12.
    EXPECT_EQ(backend_->maxVisibleMoments, 12);
    EXPECT_EQ(backend_->maxVisibleRecordings, 12);
}

TEST_F(Gallery, ARowFilteredOutsideAPassIsLetThroughUncountedOnceThePageIsFull) {
    for (int n = 0; n < 13; ++n) add(QString("m%1").arg(n), true, at(n));
    backend_->handleTabSwitch(0);
    // The 13 moments have filled the page, and the count of shown moments stands at its limit of
    // 12.
    ASSERT_EQ(shown().size(), 12u);
    add("late recording", false, at(30));
    // The new row is filtered alone, after the page was counted. It is let through although it is
    // a recording, giving 13 rows, and the counter stays at 12.
    EXPECT_EQ(shown().size(), 13u);
    EXPECT_EQ(backend_->shownMoments, 12);
}

TEST_F(Gallery, EqualTimesKeepTheListOrder) {
    // Added out of alphabetical order, so a sort that fell back on the name would be noticed.
    for (const char* name : {"b", "a", "c"}) add(name, false, at(5));
    add("newest", false, at(6));
    backend_->handleTabSwitch(1);
    EXPECT_EQ(shown(), (std::vector<std::string>{"newest", "b", "a", "c"}));
}

TEST_F(Gallery, RemovingMomentsLeavesTheRecordingsInOrderWithTheirIndex) {
    // Even numbers are moments: i0, i2 and i4 go, and i1, i3 and i5 move up to rows 0, 1 and 2,
    // hence row * 2 + 1 below.
    for (int n = 0; n < 6; ++n) add(QString("i%1").arg(n), n % 2 == 0, at(n));
    model().removeMomentItems();
    ASSERT_EQ(model().rowCount(), 3);
    for (int row = 0; row < 3; ++row) EXPECT_EQ(model().itemAt(row)->name, QString("i%1").arg(row * 2 + 1));
    EXPECT_TRUE(model().indexIsConsistent());
    EXPECT_EQ(model().getItemByFilePath(moments_ + "/i0.mp4"), nullptr);
    // i3 moved from row 3 to row 1; a stale index would return another item or none.
    EXPECT_EQ(model().getItemByFilePath(recordings_ + "/i3.mp4"), model().itemAt(1));
}

TEST_F(Gallery, RenamingAnItemMovesItsPathInTheIndex) {
    add("a", false, at(1));
    const PlrMediaGalleryItem b = add("b", false, at(2));
    QSignalSpy changed(&model(), &QAbstractItemModel::dataChanged);
    model().renameItem("Clip", "file:///x/Clip.jpg", recordings_ + "/b.mp4");
    // The item is changed in place and keeps its folder and extension, so the pointer held here
    // sees the new path.
    EXPECT_EQ(b->filePath, recordings_ + "/Clip.mp4");
    EXPECT_EQ(b->name, "Clip");
    EXPECT_EQ(model().getItemByFilePath(recordings_ + "/b.mp4"), nullptr);
    EXPECT_EQ(model().getItemByFilePath(recordings_ + "/Clip.mp4"), b);
    // One signal per changed role, with the name first and the path last.
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed[0][2].value<QList<int>>(), QList<int>{Role::NameRole});
    EXPECT_EQ(changed[2][2].value<QList<int>>(), QList<int>{Role::FilePathRole});
    // An unknown path must leave the items and the index as they are.
    model().renameItem("Other", "", recordings_ + "/missing.mp4");
    EXPECT_TRUE(model().indexIsConsistent());
}

TEST_F(Gallery, SyncStateFollowsTheCloudList) {
    const PlrMediaGalleryItem kept = add("kept", true, at(1));
    const PlrMediaGalleryItem gone = add("gone", false, at(2));
    // Both start as synced and publishing, so a cleared flag can only come from the refresh.
    for (const auto& item : {kept, gone}) {
        item->synced = true;
        item->isPublishing = true;
    }
    kept->videoId = "v-kept";
    gone->videoId = "v-gone";
    backend_->uploadedVideos = {"v-kept"};
    // An item whose video id is missing from the cloud list loses both flags: v-gone is not
    // listed, v-kept is.
    model().refreshSyncState();
    EXPECT_TRUE(kept->synced);
    EXPECT_FALSE(gone->synced);
    EXPECT_FALSE(gone->isPublishing);
    backend_->uploadedVideos.clear();
    // An empty list is taken at its word: nothing is on the cloud, so the remaining item is
    // cleared too.
    model().refreshSyncState();
    EXPECT_FALSE(kept->synced);
    EXPECT_FALSE(kept->isPublishing);
}

TEST_F(Gallery, ANewVideoShowsAndCountsOnlyOnItsOwnTab) {
    add("old", false, at(1));
    backend_->handleTabSwitch(1);
    ASSERT_EQ(backend_->pVisibleItemCount(), 1);
    // An empty file is enough, since the thumbnail is looked up by name; the moment below gets
    // none and falls back to the default picture.
    QFile(recordings_ + "/new.jpg").open(QIODevice::WriteOnly);
    // Each new video goes to the top of the list, so the order becomes moment, new, old. On the
    // recordings tab only the recording raises the count, from 1 to 2.
    backend_->addMediaItem((recordings_ + "/new.mp4").toStdString(), false);
    backend_->addMediaItem((moments_ + "/moment.mp4").toStdString(), true);
    EXPECT_EQ(backend_->pVisibleItemCount(), 2);
    EXPECT_EQ(shown(), (std::vector<std::string>{"new", "old"}));
    EXPECT_EQ(model().itemAt(0)->name, "moment") << "at the top of the list";
    EXPECT_FALSE(model().itemAt(0)->isVisible);
    EXPECT_EQ(model().itemAt(1)->thumbnail, QUrl::fromLocalFile(recordings_ + "/new.jpg").toString());
    EXPECT_EQ(model().itemAt(0)->thumbnail,
              QUrl::fromLocalFile(QString::fromStdString(utlGetClientAssetsDir()) + "VideoThumbnail.png").toString());
}

TEST_F(Gallery, OpeningSelectsTheLastSavedKindButNeverMomentsWhileTheyAreOff) {
    confSetBool("tvx.feature.show_moments", false);
    plrMediaGlobal().openingTab = 0;
    backend_->setSelectedTabIndexOnInit();
    EXPECT_EQ(backend_->pSelectedTabIndex(), 1);
    // The corrected tab is written back to the shared setting, so it has to be set to 0 again
    // before the second half.
    EXPECT_EQ(plrMediaGlobal().openingTab, 1);
    confSetBool("tvx.feature.show_moments", true);
    plrMediaGlobal().openingTab = 0;
    backend_->setSelectedTabIndexOnInit();
    EXPECT_EQ(backend_->pSelectedTabIndex(), 0);
}

// --- The scan of real clips ---

TEST_F(Gallery, TheScanListsTaggedVideosAndLeavesOutTheRest) {
    tvxtest::LogCapture log;
    clip(recordings_, "Recording-A.mp4", R"({"mode":"fullRecording"})");
    QFile(recordings_ + "/Recording-A.jpg").open(QIODevice::WriteOnly);
    clip(recordings_, "NoComment.mp4", nullptr);
    clip(recordings_, "BadJson.mp4", "{mode:");
    clip(recordings_, "NumberMode.mp4", R"({"mode":1})");
    // The upload status has to be the string "true"; a JSON boolean makes the scan refuse the
    // whole file.
    clip(recordings_, "BoolStatus.mp4", R"({"mode":"fullRecording","uploadStatus":true})");
    // Left out without an error line, unlike the four bad comments: the extension is matched in
    // lower case.
    clip(recordings_, "Capitals.MP4", R"({"mode":"fullRecording"})");
    QFile(recordings_ + "/Lonely.jpg").open(QIODevice::WriteOnly);
    // The same name exists in both folders, and the expected list holds just the one from the
    // moments folder.
    clip(recordings_, "Same.mp4", R"({"mode":"fullRecording"})");
    QFile(recordings_ + "/Same.jpg").open(QIODevice::WriteOnly);
    clip(moments_, "Same.mp4", R"({"mode":"moments"})");
    QFile(moments_ + "/Same.jpg").open(QIODevice::WriteOnly);
    // Lies in the moments folder but is listed as a recording: the mode in the tag decides, not
    // the folder.
    clip(moments_, "Full.mp4", R"({"mode":"fullRecording"})");
    clip(moments_, "Up.mp4", R"({"mode":"moments","uploadStatus":"true","videoId":"v-9"})");
    scan();

    // Ten videos were made. Four are refused for their comment, Capitals.MP4 is skipped and one of
    // the two Same.mp4 is dropped, which leaves 4.
    ASSERT_EQ(model().rowCount(), 4);
    const QString fallback =
        QUrl::fromLocalFile(QString::fromStdString(utlGetClientAssetsDir()) + "VideoThumbnail.png").toString();
    struct Expect {
        QString path;
        bool moment, synced;
        QString videoId, thumbnail;
    } expected[] = {
        {moments_ + "/Full.mp4", false, false, "", fallback},
        {recordings_ + "/Recording-A.mp4", false, false, "",
         QUrl::fromLocalFile(recordings_ + "/Recording-A.jpg").toString()},
        {moments_ + "/Same.mp4", true, false, "", QUrl::fromLocalFile(moments_ + "/Same.jpg").toString()},
        {moments_ + "/Up.mp4", true, true, "v-9", fallback},
    };
    for (const Expect& e : expected) {
        const PlrMediaGalleryItem item = model().getItemByFilePath(e.path);
        ASSERT_NE(item, nullptr) << e.path.toStdString();
        EXPECT_EQ(item->isMoment, e.moment) << e.path.toStdString();
        EXPECT_EQ(item->synced, e.synced) << e.path.toStdString();
        EXPECT_EQ(item->videoId, e.videoId) << e.path.toStdString();
        EXPECT_EQ(item->thumbnail, e.thumbnail) << e.path.toStdString();
        EXPECT_TRUE(item->createdAt.isValid());
    }
    int refused = 0;
    for (const tvxtest::LoggedLine& line : log.lines(XLOG_MODULE_PLR))
        if (line.level == XLOG_LEVEL_E &&
            line.text.find("populateModel : Failed to create media gallery item, exc") == 0)
            ++refused;
    EXPECT_EQ(refused, 4) << "no comment, bad JSON, a number as mode, a boolean upload status";
}

// --- Names, rename, delete, play ---

TEST_F(Gallery, TheNameCheckGivesTheFirstBrokenRule) {
    const std::string own = clip(recordings_, "Mine.mp4", nullptr);
    clip(recordings_, "Taken.mp4", nullptr);
    const QString path = QString::fromStdString(own);
    // The rules are 1 for an empty name, 2 for a forbidden character, 3 for a reserved device name
    // in either case, 4 for a name already taken, and 0 for a good one. "con1" is not reserved,
    // and "Mine" is allowed because it is the video's own name.
    struct Case {
        const char* name;
        int rule;
    } cases[] = {
        {"", 1},    {"con", 3}, {"CON", 3}, {"lpt9", 3},  {"LPT9", 3}, {"con1", 0},       {"a:b", 2}, {"say \"hi\"", 2},
        {"a/b", 2}, {"a*b", 2}, {"<x>", 2}, {"Taken", 4}, {"Mine", 0}, {"Fresh name", 0}, {"nul", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(backend_->isVideoNameValid(c.name, path), c.rule) << c.name;
    // A NUL would end the file name before its ".mp4"; the other control characters go with it.
    for (const QString& name : {QStringLiteral("Mine\0x"), QStringLiteral("a\tb"), QStringLiteral("line\nbreak")})
        EXPECT_EQ(backend_->isVideoNameValid(name, path), 2) << name.size();
}

TEST_F(Gallery, RenameMovesTheVideoAndItsThumbnail) {
    ScriptedService service;
    g_plr->lumioCommunication = &service;
    const QString video = recordings_ + "/Old.mp4";
    QFile(video).open(QIODevice::WriteOnly);
    QFile(recordings_ + "/Old.jpg").open(QIODevice::WriteOnly);
    add("Old", false, at(1))->synced = false;
    // The thumbnail is the .jpg with the video's base name, and it has to move along, or the item
    // would lose its picture.
    EXPECT_TRUE(backend_->onRenameVideo("New", video));
    EXPECT_FALSE(QFile::exists(video));
    EXPECT_TRUE(QFile::exists(recordings_ + "/New.mp4"));
    EXPECT_TRUE(QFile::exists(recordings_ + "/New.jpg"));
    const PlrMediaGalleryItem item = model().getItemByFilePath(recordings_ + "/New.mp4");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->thumbnail, QUrl::fromLocalFile(recordings_ + "/New.jpg").toString());
    EXPECT_TRUE(service.updates.empty()) << "not synced: no cloud request";

    item->synced = true;
    item->videoId = "v-1";
    // Starts from the path the first rename produced. Now that the item is synced, the new title
    // goes to the cloud as well, with the state sent again as Published.
    EXPECT_TRUE(backend_->onRenameVideo("Newer", recordings_ + "/New.mp4"));
    ASSERT_EQ(service.updates.size(), 1u);
    EXPECT_EQ(service.updates[0].videoId, "v-1");
    EXPECT_EQ(service.updates[0].state, "Published");
    EXPECT_EQ(service.updates[0].title, "Newer");
}

TEST_F(Gallery, RenameWithoutAThumbnailShowsTheFallback) {
    const QString video = recordings_ + "/Bare.mp4";
    QFile(video).open(QIODevice::WriteOnly);
    add("Bare", false, at(1));
    EXPECT_TRUE(backend_->onRenameVideo("Dressed", video));
    EXPECT_EQ(model().getItemByFilePath(recordings_ + "/Dressed.mp4")->thumbnail,
              QUrl::fromLocalFile(QString::fromStdString(utlGetClientAssetsDir()) + "VideoThumbnail.png").toString());
}

TEST_F(Gallery, ARenameThatCannotMoveTheThumbnailPutsTheVideoBack) {
    tvxtest::LogCapture log;
    const QString video = recordings_ + "/Stuck.mp4";
    // Given contents, so the check below can tell the original file from an empty one.
    tvxtest::writeFile(video.toStdString(), "video");
    QFile(recordings_ + "/Stuck.jpg").open(QIODevice::WriteOnly);
    // Something already holds the new thumbnail's name.
    QDir().mkpath(recordings_ + "/Freed.jpg");
    add("Stuck", false, at(1));
    // The thumbnail cannot take the name of an existing folder, so the whole rename is undone: the
    // video is back under its old name and the item keeps its old path.
    EXPECT_FALSE(backend_->onRenameVideo("Freed", video));
    EXPECT_EQ(tvxtest::readFile(video.toStdString()), "video");
    EXPECT_FALSE(QFile::exists(recordings_ + "/Freed.mp4"));
    EXPECT_NE(model().getItemByFilePath(video), nullptr);
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Failed to rename video thumbnail file " + recordings_.toStdString()));
}

TEST_F(Gallery, ARenameOntoAnotherFileReplacesNothing) {
    const QString video = recordings_ + "/A.mp4";
    tvxtest::writeFile(video.toStdString(), "a");
    tvxtest::writeFile((recordings_ + "/B.mp4").toStdString(), "b");
    add("A", false, at(1));
    // A plain POSIX rename would silently replace B, so the target has to be refused first; the
    // different contents show that both files are untouched.
    EXPECT_FALSE(backend_->onRenameVideo("B", video));
    EXPECT_EQ(tvxtest::readFile((recordings_ + "/B.mp4").toStdString()), "b");
    EXPECT_EQ(tvxtest::readFile(video.toStdString()), "a");
}

TEST_F(Gallery, DeleteRemovesTheFilesAndTheItemAndTellsTheCloud) {
    ScriptedService service;
    g_plr->lumioCommunication = &service;
    const QString video = recordings_ + "/Del.mp4";
    QFile(video).open(QIODevice::WriteOnly);
    QFile(recordings_ + "/Del.jpg").open(QIODevice::WriteOnly);
    add("Del", false, at(1));
    add("Gone", false, at(2));  // its file is already gone
    add("Keep", false, at(3));
    backend_->handleTabSwitch(1);
    // An empty video id means the video is not on the cloud, so no update is sent.
    backend_->deleteVideoFile(video, "");
    EXPECT_FALSE(QFile::exists(video));
    EXPECT_FALSE(QFile::exists(recordings_ + "/Del.jpg"));
    EXPECT_EQ(backend_->pVisibleItemCount(), 2);
    EXPECT_TRUE(service.updates.empty());
    // A missing file is no error: the item still goes, and the cloud is told because there is a
    // video id.
    backend_->deleteVideoFile(recordings_ + "/Gone.mp4", "v-gone");
    EXPECT_EQ(shown(), std::vector<std::string>{"Keep"});
    ASSERT_EQ(service.updates.size(), 1u);
    EXPECT_EQ(service.updates[0].state, "Deleted");
    EXPECT_EQ(service.updates[0].title, "");
}

TEST_F(Gallery, AVideoThatCannotBeRemovedStaysListed) {
    tvxtest::LogCapture log;
    const QString video = recordings_ + "/Held.mp4";
    QDir().mkpath(video + "/inside");  // a folder with contents is not removed
    add("Held", false, at(1));
    backend_->handleTabSwitch(1);
    backend_->deleteVideoFile(video, "");
    // The row and the count stay, so the gallery keeps matching what is on the disk.
    EXPECT_EQ(model().rowCount(), 1);
    EXPECT_EQ(backend_->pVisibleItemCount(), 1);
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "File " + video.toStdString() + " not removed, Error code"));
}

TEST_F(Gallery, PlayOpensTheCleanedPathInTheDefaultPlayer) {
    // The path is cleaned as text: "//sub/.." collapses although no folder named sub exists.
    backend_->playVideoFile(recordings_ + "//sub/../Clip.mp4");
    ASSERT_EQ(host_->opened.size(), 1u);
    EXPECT_EQ(host_->opened[0], QUrl::fromLocalFile(recordings_ + "/Clip.mp4"));
}

// Offline (no cloud-gaming client): the automatic upload of a moment stops the side bar's loader
// with the saved text.
TEST_F(Gallery, AMomentSavedOfflineStopsTheLoader) {
    const PlrMediaGalleryItem item = add("m", true, at(1));
    // The second argument marks a moment; the third, false, keeps a failed upload from asking for
    // a sign-in.
    backend_->uploadLumioMoment(item->filePath.toStdString(), true, false);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return !host_->named("fToggleMediaLoaderState").empty(); }));
    const auto calls = host_->named("fToggleMediaLoaderState");
    EXPECT_EQ(calls.back().args[0].toBool(), false);
    EXPECT_EQ(calls.back().args[1].toString(), "Your moment is saved.");
    EXPECT_FALSE(item->isPublishing);
}

// --- The cloud side ---

class GalleryCloud : public Gallery {
protected:
    // The service is set after the base SetUp, and again whenever a test calls SetUp in a loop,
    // because TearDown clears the pointer. The short poll times keep the tests quick.
    void SetUp() override {
        Gallery::SetUp();
        g_plr->lumioCommunication = &service_;
        backend_->setPollTiming(20, 40, 5000);
    }
    // Outlives the backend, which TearDown destroys first. SetUp does not empty it, so requests
    // pile up over a loop unless the test clears them.
    ScriptedService service_;
};

TEST_F(GalleryCloud, ARecordingOverTheLimitIsRefusedWithTheLimitInWholeMinutes) {
    // The clip's 181 seconds exceed the limit, and 179 / 60 rounds down to the 2 minutes named in
    // the message.
    plrMediaGlobal().maxUploadSeconds = 179;
    const std::string path = clip(recordings_, "Long.mp4", R"({"mode":"fullRecording"})", 181);
    add("Long", false, at(1));
    backend_->uploadMoments(QString::fromStdString(path), false);
    // The duration is probed off the GUI thread.
    EXPECT_TRUE(tvxtest::pumpUntil([&] {
        return host_->status() ==
               "Video upload failed: The uploaded video exceeds the 2-minute maximum duration limit.";
    }));
    EXPECT_TRUE(service_.creates.empty());
    // A moment is never measured.
    backend_->uploadMoments(QString::fromStdString(path), true);
    // The same file passes as a moment, and the request is there at once because nothing is probed
    // first.
    EXPECT_EQ(service_.creates.size(), 1u);
}

TEST_F(GalleryCloud, AFailedCreateSignsInOnlyFromTheGallery) {
    const PlrMediaGalleryItem item = add("m", true, at(1));
    // Signed in beforehand, so the failure can be seen to take the state away.
    backend_->setLumioAccountSignIn(true);
    backend_->uploadMoments(item->filePath, true);
    ASSERT_EQ(service_.creates.size(), 1u);
    EXPECT_TRUE(item->isPublishing);
    EXPECT_EQ(host_->status(), "Uploading Moment to your Lumio account");
    ScriptedService::reply(service_.creates[0].failed);
    // The end of publishing marks the failure as handled; the checks below rely on that and do not
    // wait.
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return !item->isPublishing; }));
    EXPECT_EQ(host_->signIns, 1);
    EXPECT_FALSE(backend_->pIsLumioAccountSignIn());
    EXPECT_EQ(host_->status(), "An error occurred while uploading your file, Please try again");
    EXPECT_FALSE(host_->named("fToggleMediaLoaderState").empty()) << "a moment's loader stops";

    backend_->uploadLumioMoment(item->filePath.toStdString(), true, false);  // the automatic upload
    ASSERT_EQ(service_.creates.size(), 2u);
    ScriptedService::reply(service_.creates[1].failed);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return !item->isPublishing; }));
    // Still the one sign-in from the gallery: the automatic upload failed without asking for
    // another.
    EXPECT_EQ(host_->signIns, 1);
}

TEST_F(GalleryCloud, AFailedTransferLeavesTheTagsAndStopsPublishing) {
    tvxtest::LogCapture log;
    cldtest::setRule("/upload/refused", {500, "no"});
    const std::string path = clip(moments_, "M.mp4", R"({"mode":"moments"})");
    const PlrMediaGalleryItem item = add("M", true, at(1));
    backend_->uploadMoments(item->filePath, true);
    ASSERT_EQ(service_.creates.size(), 1u);
    // Hands over an upload address that answers 500, so creating succeeds and the transfer itself
    // fails.
    ScriptedService::reply([&] { service_.creates[0].created(cldtest::base() + "/upload/refused", "vid-1"); });
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return !item->isPublishing; }));
    // The upload tags are written after a successful transfer only, so the comment is unchanged.
    EXPECT_EQ(comment(path), R"({"mode":"moments"})");
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Moments uploaded failed"));
    ASSERT_FALSE(host_->named("fShowToast").empty());
    EXPECT_EQ(host_->named("fShowToast").back().args[0].toString(), "Moments upload failed");
    EXPECT_TRUE(item->videoId.isEmpty());

    // A file that cannot be opened fails at once.
    const PlrMediaGalleryItem missing = add("Missing", true, at(2));
    backend_->uploadMoments(missing->filePath, true);
    ScriptedService::reply([&] { service_.creates[1].created(cldtest::base() + "/upload/refused", "vid-2"); });
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return !missing->isPublishing; }));
    EXPECT_EQ(host_->status(), "An error occurred while uploading your file, Please try again");
}

// The service never answers the create, or answers with nothing usable (which calls neither handler):
// the upload fails once at its bound, the loader stops, and an answer after that starts no transfer.
TEST_F(GalleryCloud, AnUploadWithoutAnAnswerEndsOnceAtItsBound) {
    // The address would accept an upload, so a transfer started by a late answer would show in the
    // request count.
    cldtest::setRule("/upload/late", {200, "{}"});
    backend_->setCreateAnswerBoundMs(200);
    const std::string path = clip(moments_, "Q.mp4", R"({"mode":"moments"})");
    const PlrMediaGalleryItem item = add("Q", true, at(1));
    backend_->uploadLumioMoment(path, true, false);  // the automatic upload after a moment
    ASSERT_EQ(service_.creates.size(), 1u);
    EXPECT_TRUE(item->isPublishing);
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return !item->isPublishing; }));
    EXPECT_EQ(host_->status(), "An error occurred while uploading your file, Please try again");
    // Just one loader call; the late answers below must not add a second.
    ASSERT_EQ(host_->named("fToggleMediaLoaderState").size(), 1u);
    EXPECT_FALSE(host_->named("fToggleMediaLoaderState")[0].args[0].toBool());
    const size_t toasts = host_->named("fShowToast").size();

    const size_t uploads = cldtest::requestsUnder("/upload/late");
    // Both late answers are played, a success and then a failure. Neither may start a transfer,
    // change the item or show another toast.
    ScriptedService::reply([&] { service_.creates[0].created(cldtest::base() + "/upload/late", "vid-late"); });
    ScriptedService::reply(service_.creates[0].failed);
    // The condition is never true, so this simply runs the event loop for 300 ms to give a wrong
    // reaction time to appear.
    tvxtest::pumpUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(cldtest::requestsUnder("/upload/late"), uploads);
    EXPECT_FALSE(item->isPublishing);
    EXPECT_TRUE(item->videoId.isEmpty());
    EXPECT_EQ(host_->named("fShowToast").size(), toasts);
    EXPECT_EQ(host_->named("fToggleMediaLoaderState").size(), 1u);
    EXPECT_EQ(host_->signIns, 0);
}

TEST_F(GalleryCloud, ASuccessfulUploadTagsTheFileAndPublishesAfterThePoll) {
    cldtest::setRule("/upload/ok", {200, "{}"});
    confSetString("tvx.channel_handle", "chan");
    const std::string path = clip(moments_, "Up.mp4", R"({"mode":"moments"})");
    const PlrMediaGalleryItem item = add("Up", true, at(1));
    // The first two requests answer Processing and the third Published, which gives the count of 3
    // below.
    service_.infoAnswer = [](int n) { return n < 3 ? std::string("Processing") : std::string("Published"); };
    backend_->uploadMoments(item->filePath, true);
    ScriptedService::reply([&] { service_.creates[0].created(cldtest::base() + "/upload/ok", "vid-7"); });
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return item->synced; }, std::chrono::seconds(20)));
    EXPECT_FALSE(item->isPublishing);
    EXPECT_EQ(item->videoId, "vid-7");
    EXPECT_EQ(service_.infoCount(), 3u) << "asked again while the video was processing";
    // The old keys stay and two are added, with the status as a string, the form the scan accepts.
    EXPECT_EQ(comment(path), R"({"mode":"moments","uploadStatus":"true","videoId":"vid-7"})");
    EXPECT_EQ(host_->status(), "Moments uploaded to your Lumio account");
    EXPECT_TRUE(service_.channelHandlers.empty()) << "a handle was stored";

    // The next start's scan reads it back as synced.
    auto fresh = std::make_unique<MediaGalleryBackend>();
    // A second backend with an empty model, so the synced state can only come from the file's
    // tags.
    fresh->startScan(&recorder());
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return fresh->scanDone(); }, std::chrono::seconds(20)));
    ASSERT_NE(fresh->model()->getItemByFilePath(item->filePath), nullptr);
    EXPECT_TRUE(fresh->model()->getItemByFilePath(item->filePath)->synced);
}

TEST_F(GalleryCloud, AVideoWithoutACommentObjectKeepsItsTags) {
    tvxtest::LogCapture log;
    cldtest::setRule("/upload/ok", {200, "{}"});
    const std::string path = clip(recordings_, "Plain.mp4", nullptr);
    const PlrMediaGalleryItem item = add("Plain", false, at(1));
    // This entry makes the create request directly, even for a recording, so the reply can follow
    // without pumping.
    backend_->uploadLumioMoment(path, false, false);
    ScriptedService::reply([&] { service_.creates[0].created(cldtest::base() + "/upload/ok", "vid-3"); });
    // The upload itself succeeds and the item gets its id; only the file stays untagged, because
    // there is no JSON object to extend.
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return item->videoId == "vid-3"; }, std::chrono::seconds(20)));
    EXPECT_EQ(comment(path), "<none>");
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "has no comment object"));
}

TEST_F(GalleryCloud, ThePollStopsAtAFinalStateOrItsDeadline) {
    cldtest::setRule("/upload/ok", {200, "{}"});
    struct Case {
        const char* name;
        std::function<std::string(int)> answer;
    } cases[] = {
        {"never published", [](int) { return std::string("Processing"); }},
        {"failed on the service", [](int n) { return n < 2 ? std::string("Processing") : std::string("Failed"); }},
        {"no answers", [](int) { return std::string(); }},
    };
    for (const Case& c : cases) {
        SetUp();
        // Has to follow SetUp, which sets the longer times again.
        backend_->setPollTiming(10, 40, 400);
        const std::string path = clip(moments_, "P.mp4", R"({"mode":"moments"})");
        const PlrMediaGalleryItem item = add("P", true, at(1));
        service_.infoAnswer = c.answer;
        backend_->uploadLumioMoment(path, true, false);
        ScriptedService::reply([&] { service_.creates[0].created(cldtest::base() + "/upload/ok", "vid-p"); });
        // The id arrives once the transfer is done, so from here on only the poll is running.
        ASSERT_TRUE(tvxtest::pumpUntil([&] { return item->videoId == "vid-p"; }, std::chrono::seconds(20))) << c.name;
        ASSERT_TRUE(tvxtest::pumpUntil([&] { return !item->isPublishing; }, std::chrono::seconds(5))) << c.name;
        EXPECT_FALSE(item->synced) << c.name;
        const size_t asked = service_.infoCount();
        tvxtest::pumpUntil([] { return false; }, std::chrono::milliseconds(200));
        EXPECT_EQ(service_.infoCount(), asked) << c.name << ": no request after the end";
        // At a steady 10 ms, a poll of 400 ms would ask about 40 times; staying within 20 shows
        // that the pauses get longer.
        EXPECT_LE(asked, 20u) << c.name << ": the interval grows";
        TearDown();
        // The service outlives the loop body. Without clearing, creates[0] would be the previous
        // case's request, and infoAnswer would not count from 1 again.
        service_.infoRequests.clear();
        service_.creates.clear();
    }
}

TEST_F(GalleryCloud, TheVideoListIsWalkedInPagesAndMarksWhatIsGone) {
    confSetBool("tvx.lumio_signin_completed", true);
    const PlrMediaGalleryItem kept = add("kept", false, at(1));
    const PlrMediaGalleryItem gone = add("gone", false, at(2));
    // v-120 comes on the second page and v-999 on none, as the pages hold v-0 to v-249. Judging
    // after the first page would wrongly clear the kept item.
    kept->videoId = "v-120";
    gone->videoId = "v-999";
    kept->synced = gone->synced = true;
    auto page = [](int from, int count) {
        boost::json::array videos;
        for (int n = from; n < from + count; ++n)
            videos.push_back(boost::json::object{{"videoId", "v-" + std::to_string(n)}});
        return boost::json::value(std::move(videos));
    };
    backend_->getLumioVideoList("");
    const std::pair<int, const char*> pages[] = {{100, "c1"}, {100, "c2"}, {50, ""}};
    int from = 0;
    for (size_t n = 0; n < 3; ++n) {
        ASSERT_TRUE(tvxtest::pumpUntil([&] { return service_.listRequests.size() == n + 1; })) << n;
        EXPECT_EQ(service_.listRequests[n].first, n == 0 ? "" : n == 1 ? "c1" : "c2");
        // Copied out, because the reply may lead to a new request that grows the vector and moves
        // its elements.
        const auto handler = service_.listRequests[n].second;
        // The handler gets a pointer to this value; reply() joins its thread, so the value lives
        // until the handler returns.
        const boost::json::value videos = page(from, pages[n].first);
        const std::string next = pages[n].second;
        ScriptedService::reply([&] { handler(&videos, next); });
        from += pages[n].first;
    }
    // The items are compared when the page with the empty cursor has arrived, after 100 + 100 + 50
    // videos.
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return !gone->synced; }));
    EXPECT_TRUE(kept->synced);
    EXPECT_EQ(backend_->uploadedVideos.size(), 250);
}

TEST_F(GalleryCloud, WithoutAnAccountTheListDropsMomentsWithoutARequest) {
    add("moment", true, at(1));
    const PlrMediaGalleryItem rec = add("rec", false, at(2));
    rec->synced = true;
    // SetUp left the sign-in flag false, so the call settles at once: the moment goes, and the
    // recording stays but loses its synced mark.
    backend_->getLumioVideoList("");
    EXPECT_TRUE(service_.listRequests.empty());
    ASSERT_EQ(model().rowCount(), 1);
    EXPECT_FALSE(rec->synced);
}

TEST_F(GalleryCloud, TheChannelHandleShowsOrHidesTheCloudFolder) {
    confSetBool("tvx.guest_login_completed", true);
    backend_->getLumioChannelHandle(false, false);
    ASSERT_EQ(service_.channelHandlers.size(), 1u);
    // An empty handle means there is no channel, so the folder button stays hidden and no list is
    // asked for.
    ScriptedService::reply([&] { service_.channelHandlers[0].first(""); });
    tvxtest::pumpUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_FALSE(backend_->pCloudFolderBtnVisible());
    EXPECT_TRUE(service_.listRequests.empty());

    confSetString("tvx.channel_handle", "");
    backend_->openLumioChannel();  // no handle stored: fetched, then opened
    ASSERT_EQ(service_.channelHandlers.size(), 2u);
    // The scripted client stores nothing, so the test puts the handle into the settings before
    // replying with it.
    confSetString("tvx.channel_handle", "my-chan");
    ScriptedService::reply([&] { service_.channelHandlers[1].first("my-chan"); });
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return !service_.openedChannels.empty(); }));
    EXPECT_EQ(service_.openedChannels[0].first, "my-chan");
    EXPECT_TRUE(backend_->pCloudFolderBtnVisible());
    EXPECT_EQ(service_.listRequests.size(), 1u) << "a known channel starts a walk of its videos";

    // Plays the failure of the first request late, to show that a failed fetch hides a button that
    // was visible.
    ScriptedService::reply([&] { service_.channelHandlers[0].second(); });
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return !backend_->pCloudFolderBtnVisible(); }));
    confSetBool("tvx.guest_login_completed", false);
    backend_->openLumioChannel();
    // Without a guest login the channel is not opened; the user is asked to sign in.
    EXPECT_EQ(host_->named("fShowSigninRequiredDialog").size(), 1u);
}

TEST_F(GalleryCloud, PlayingOnTheCloudAsksToLinkTheAccountFirst) {
    // Asked twice to show that the dialog comes each time until the user opts out, and that
    // nothing plays meanwhile.
    backend_->playMoments("v-1", true);
    backend_->playMoments("v-1", true);
    EXPECT_EQ(host_->named("fShowLinkLumioAccountDialog").size(), 2u);
    EXPECT_EQ(host_->linkSources, std::vector<QString>(2, "moments_thumbnail"));
    EXPECT_TRUE(service_.played.empty());
    // With false the video plays without the dialog; the stored opt-out below has the same effect
    // for a call with true.
    backend_->playMoments("v-1", false);
    confSetBool("tvx.do_not_show_link_account_popup", true);
    backend_->playMoments("v-2", true);
    ASSERT_EQ(service_.played.size(), 2u);
    EXPECT_EQ(service_.played[1], std::make_pair(std::string("v-2"), false));
}

TEST_F(GalleryCloud, APageOfAWalkBegunBeforeTheSignOutIsDropped) {
    confSetBool("tvx.lumio_signin_completed", true);
    const PlrMediaGalleryItem rec = add("rec", false, at(1));
    rec->videoId = "v-1";
    backend_->getLumioVideoList("");
    ASSERT_EQ(service_.listRequests.size(), 1u);
    // Ends the walk while its first request is still open, so the reply below belongs to an
    // account that is gone.
    backend_->clearAccountState();
    const auto handler = service_.listRequests[0].second;
    const boost::json::value videos = boost::json::array{boost::json::object{{"videoId", "v-1"}}};
    // A walk still in force would keep v-1 and go on to ask for page c1; both are checked below.
    ScriptedService::reply([&] { handler(&videos, "c1"); });
    tvxtest::pumpUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_TRUE(backend_->uploadedVideos.isEmpty());
    EXPECT_EQ(service_.listRequests.size(), 1u) << "no next page asked";
}

TEST_F(GalleryCloud, SignOutClearsTheAccountAndRetagsEveryInstancesVideos) {
    // Carries all three keys, so the check at the end can show that the mode survives and the
    // upload keys go.
    const std::string rec =
        clip(recordings_, "R.mp4", R"({"mode":"fullRecording","uploadStatus":"true","videoId":"x"})");
    const std::string mom = clip(moments_, "M.mp4", R"({"mode":"moments"})");
    add("R", false, at(1))->synced = true;
    add("M", true, at(2));
    confSetBool("tvx.lumio_signin_completed", true);
    for (const char* key : {"tvx.refresh_token", "tvx.token", "tvx.channel_handle", "tvx.lumio_username",
                            "tvx.lumio_email", "tvx.lumio_userId"})
        confSetString(key, "secret");
    backend_->setLumioAccountSignIn(true);
    backend_->signOutLumioAccount();
    for (const char* key : {"tvx.refresh_token", "tvx.token", "tvx.channel_handle", "tvx.lumio_username",
                            "tvx.lumio_email", "tvx.lumio_userId"})
        EXPECT_EQ(confGetString(key), "") << key;
    EXPECT_FALSE(confGetBool("tvx.lumio_signin_completed"));
    EXPECT_EQ(host_->reloads, 1);
    EXPECT_EQ(host_->named("fCloseMediaGalleryWindow").size(), 1u);
    EXPECT_FALSE(backend_->pIsLumioAccountSignIn());
    // The moment leaves the list and the recording stays, no longer marked as synced.
    ASSERT_EQ(model().rowCount(), 1);
    EXPECT_FALSE(model().itemAt(0)->synced);
    // The retagging runs ffmpeg per video, off the GUI thread.
    EXPECT_TRUE(
        tvxtest::pumpUntil([&] { return comment(rec) == R"({"mode":"fullRecording"})"; }, std::chrono::seconds(30)));
    // The moment loses its whole comment, and a video without one is refused by the next scan, so
    // it does not come back into the list.
    EXPECT_TRUE(tvxtest::pumpUntil([&] { return comment(mom) == "<none>"; }, std::chrono::seconds(30)));
}

TEST_F(GalleryCloud, ASignOutSeenFromAnotherInstanceReopensAnOpenWindow) {
    add("moment", true, at(1));
    const PlrMediaGalleryItem rec = add("rec", false, at(2));
    rec->synced = true;
    backend_->setLumioAccountSignIn(true);
    host_->windowOpen = true;
    // As the IPC server's thread calls it.
    std::thread([] { plrUpdateMediaGalleryOnSignOut(); }).join();
    // The call came from another thread, so its work reaches the window when this loop runs.
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return !host_->named("fOpenMediaGalleryWindow").empty(); }));
    std::vector<std::string> order;
    for (const auto& call : host_->calls)
        if (call.function == "fCloseMediaGalleryWindow" || call.function == "fOpenMediaGalleryWindow")
            order.push_back(call.function);
    // The window must close before it opens again; the reverse order would leave it closed.
    EXPECT_EQ(order, (std::vector<std::string>{"fCloseMediaGalleryWindow", "fOpenMediaGalleryWindow"}));
    ASSERT_EQ(model().rowCount(), 1);
    EXPECT_FALSE(rec->synced);
    EXPECT_FALSE(backend_->pIsLumioAccountSignIn());
    EXPECT_FALSE(backend_->pCloudFolderBtnVisible());

    // A closed window stays closed.
    host_->calls.clear();
    host_->windowOpen = false;
    std::thread([] { plrUpdateMediaGalleryOnSignOut(); }).join();
    ASSERT_TRUE(tvxtest::pumpUntil([&] { return !host_->named("fCloseMediaGalleryWindow").empty(); }));
    // The opening would follow the closing, so the loop runs a little longer before its absence is
    // checked.
    tvxtest::pumpUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_TRUE(host_->named("fOpenMediaGalleryWindow").empty());
}

}  // namespace

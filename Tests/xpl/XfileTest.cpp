/*
 * Runs the xfile and xtime functions against the real file system and clock and compares results,
 * error codes and file contents. Each file test works in its own TempDir, mostly by preparing a
 * file, making one call and reading the file back by path. The replace tests also count the
 * folder's entries, as a leftover temporary file would show there. The time tests that set TZ call
 * xtimeTzset after each change and leave the variable unset at the end.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <thread>

#include "TestSupport.h"
#include "xpl/Xpl.h"

namespace {

using tvxtest::readFile;
using tvxtest::TempDir;
using tvxtest::writeFile;

// The length comes from the string, so no terminating zero reaches the file.
int writeText(XfileHandle* h, const std::string& s) { return xfileWriteAll(h, s.data(), s.size()); }

TEST(Xfile, OpenModes) {
    TempDir dir;
    const std::string existing = dir.file("existing");
    struct Case {
        int mode;
        bool exists;  // whether the file is there before the open
        int openResult;
        const char* after;  // content after writing "NEW" (null: no write expected to succeed)
    } cases[] = {
        {XFILE_MODE_READ, false, XERR_NOENT, nullptr},
        {XFILE_MODE_READ, true, 0, nullptr},
        {XFILE_MODE_READ_WRITE, false, 0, "NEW"},
        {XFILE_MODE_READ_WRITE, true, 0, "NEWold"},  // written at the start, not truncated
        {XFILE_MODE_APPEND, false, 0, "NEW"},
        {XFILE_MODE_APPEND, true, 0, "oldoldNEW"},
        {XFILE_MODE_CREATE, true, 0, "NEW"},
        {XFILE_MODE_CREATE, false, 0, "NEW"},
        {XFILE_MODE_UPDATE, false, XERR_NOENT, nullptr},
        {XFILE_MODE_UPDATE, true, 0, "NEWold"},
        {99, true, 0, nullptr},  // unknown modes read
    };
    // Each case builds its own starting state: the file is deleted, then written again only if the
    // case wants it there. Without the delete, content left by one mode would decide the result of
    // the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.exists ? " existing" : " missing"));
        xfileDelete(existing);
        if (c.exists) writeFile(existing, "oldold");
        XfileHandle h = XFILE_INVALID;
        ASSERT_EQ(xfileOpen(&h, existing, c.mode), c.openResult);
        // The refused opens in the table are those of a missing file, so the handle must be
        // invalid and the open must not have created the file.
        if (c.openResult != 0) {
            EXPECT_EQ(h, XFILE_INVALID);
            EXPECT_EQ(xfileExists(existing), XERR_NOENT);
            continue;
        }
        int rc = writeText(&h, "NEW");
        // Here the open succeeded but the handle is read-only, so it is the write that must fail.
        if (c.after == nullptr) {
            EXPECT_NE(rc, 0);
        } else {
            EXPECT_EQ(rc, 0);
        }
        // The handle is closed before the content is read back through the path. With "oldold" on
        // disk, writing "NEW" at the start gives "NEWold", and appending gives "oldoldNEW".
        EXPECT_EQ(xfileClose(&h), 0);
        if (c.after != nullptr) {
            EXPECT_EQ(readFile(existing), c.after);
        }
    }
}

TEST(Xfile, OpenCreatesMissingParentsExceptForReading) {
    TempDir dir;
    XfileHandle h = XFILE_INVALID;
    // A failed read must not leave the folder "a" behind, while the create below makes both "a"
    // and "a/b" on its way to the file.
    EXPECT_EQ(xfileOpen(&h, dir.file("a/b/c.txt"), XFILE_MODE_READ), XERR_NOENT);
    EXPECT_EQ(xfileExists(dir.file("a")), XERR_NOENT);
    ASSERT_EQ(xfileOpen(&h, dir.file("a/b/c.txt"), XFILE_MODE_CREATE), 0);
    int64_t size = -1;
    EXPECT_EQ(xfileGetHandleSize(&h, &size), 0);
    EXPECT_EQ(size, 0);
    xfileClose(&h);
    EXPECT_EQ(xfileExists(dir.file("a/b/c.txt")), 0);
}

TEST(Xfile, CreateDirsAndDirectories) {
    TempDir dir;
    EXPECT_EQ(xfileCreateDirs(dir.file("x/y z /w")), 0);
    struct stat st;
    EXPECT_EQ(stat(dir.file("x/y z /w").c_str(), &st), 0) << "a component's blanks are part of its name";
    // A folder that is already there counts as success, for xfileCreateDirs as for xfileMkdir
    // below. Only a plain file in its place gives XERR_EXIST.
    EXPECT_EQ(xfileCreateDirs(dir.path()), 0);
    EXPECT_EQ(xfileMkdir(dir.file("x")), 0);
    // The folder "x" still holds "y z ", so it can't be removed. The next call removes just the
    // last component of its path.
    EXPECT_EQ(xfileRmdir(dir.file("x")), XERR_NOTEMPTY);
    EXPECT_EQ(xfileRmdir(dir.file("x/y z /w")), 0);
    writeFile(dir.file("plain"), "f");
    EXPECT_EQ(xfileMkdir(dir.file("plain")), XERR_EXIST);
}

TEST(Xfile, ReadAllAndWriteAll) {
    TempDir dir;
    std::string data(200000, '\0');
    // The values run through all 256 bytes before they repeat, so a chunk that is lost or shifted
    // by anything but a multiple of 256 shows in the comparison.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7);
    XfileHandle h = XFILE_INVALID;
    ASSERT_EQ(xfileOpen(&h, dir.file("f"), XFILE_MODE_CREATE), 0);
    ASSERT_EQ(xfileWriteAll(&h, data.data(), data.size()), 0);
    int64_t pos = -1;
    // The third argument picks the origin: 0 counts from the start of the file and 2 from its end.
    // The new position comes back through the last argument.
    ASSERT_EQ(xfileSeek(&h, 0, 0, &pos), 0);
    EXPECT_EQ(pos, 0);
    std::string back(data.size(), '\0');
    ASSERT_EQ(xfileReadAll(&h, back.data(), back.size()), 0);
    EXPECT_EQ(back, data);
    // Ten bytes before the end, only 10 of the 20 bytes asked for below are left, which must give
    // XERR_NODATA.
    ASSERT_EQ(xfileSeek(&h, -10, 2, &pos), 0);
    char tail[20];
    EXPECT_EQ(xfileReadAll(&h, tail, sizeof tail), XERR_NODATA) << "a short file must not read as full";
    xfileClose(&h);

    // A pipe delivers its bytes in pieces; ReadAll must put them together in order.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(write(fds[1], "abc", 3), 3);
    ASSERT_EQ(write(fds[1], "defg", 4), 4);
    // With the write end closed, a reader that wants more than the seven bytes meets the end of
    // the data instead of waiting for ever.
    close(fds[1]);
    char buf[7];
    XfileHandle rd = fds[0];
    EXPECT_EQ(xfileReadAll(&rd, buf, sizeof buf), 0);
    EXPECT_EQ(std::string(buf, 7), "abcdefg");
    close(fds[0]);
}

TEST(Xfile, DeleteCopyMoveLink) {
    xerrInit();
    TempDir dir;
    // Deleting a missing file is a success, which OpenModes relies on when it clears the path
    // before each case.
    EXPECT_EQ(xfileDelete(dir.file("missing")), 0);
    writeFile(dir.file("src"), "source");
    writeFile(dir.file("dst"), "target");
    // A copy refuses an existing target and leaves its content alone, whereas the move and the
    // rename further down replace theirs.
    EXPECT_EQ(xfileCopy(dir.file("src"), dir.file("dst")), XERR_EXIST);
    EXPECT_EQ(readFile(dir.file("dst")), "target");
    EXPECT_EQ(xfileCopy(dir.file("src"), dir.file("copy")), 0);
    EXPECT_EQ(readFile(dir.file("copy")), "source");
    EXPECT_EQ(xfileCopy(dir.file("missing"), dir.file("other")), XERR_NOENT);

    EXPECT_EQ(xfileMove(dir.file("src"), dir.file("dst")), 0);
    EXPECT_EQ(readFile(dir.file("dst")), "source");
    EXPECT_EQ(xfileExists(dir.file("src")), XERR_NOENT);
    // The failed move must not touch the target, which still holds "source" from the move before
    // it.
    EXPECT_EQ(xfileMove(dir.file("missing"), dir.file("dst")), XERR_NOENT);
    EXPECT_EQ(readFile(dir.file("dst")), "source");
    writeFile(dir.file("rsrc"), "renamed");
    writeFile(dir.file("rdst"), "old");
    EXPECT_EQ(xfileRename(dir.file("rsrc"), dir.file("rdst")), 0);
    EXPECT_EQ(readFile(dir.file("rdst")), "renamed");
    EXPECT_EQ(xfileRename(dir.file("missing"), dir.file("rdst")), XERR_NOENT);
    XfileHandle h = XFILE_INVALID;
    EXPECT_EQ(xfileSync(&h), XERR_BADF);
    ASSERT_EQ(xfileOpen(&h, dir.file("rdst"), XFILE_MODE_UPDATE), 0);
    EXPECT_EQ(xfileSync(&h), 0);
    xfileClose(&h);

    EXPECT_EQ(xfileHardLink(dir.file("dst"), dir.file("link")), 0);
    EXPECT_EQ(readFile(dir.file("link")), "source");
    // A hard link, like a copy, never takes the place of an existing name.
    EXPECT_EQ(xfileHardLink(dir.file("dst"), dir.file("link")), XERR_EXIST);
    EXPECT_EQ(xfileFlush(dir.file("dst")), 0);
    EXPECT_EQ(xfileFlush(dir.file("missing")), XERR_NOENT);
    int64_t size = 0;
    EXPECT_EQ(xfileGetSize(dir.file("dst"), &size), 0);
    EXPECT_EQ(size, 6);
    EXPECT_EQ(xfileGetSize(dir.file("missing"), &size), XERR_NOENT);
}

// Counts the direct entries of a folder without going into subfolders. A test that knows which
// files it made can tell from the number whether a temporary file was left.
size_t entriesIn(const std::string& folder) {
    size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder)) n += e.exists() ? 1 : 0;
    return n;
}

// Two threads replace one file over and over: each read sees one writer's
// whole bytes, never a mix, a part or an error, and no temporary file stays.
TEST(XfileReplace, ConcurrentWritersNeverMixOrFail) {
    TempDir dir;
    const std::string path = dir.file("shared");
    // Both the letter and the length differ, so a mixed or cut-off file equals neither string.
    const std::string a(70000, 'a'), b(50000, 'b');
    // The file has to exist before the threads start, or an early read could find nothing and be
    // counted as bad.
    ASSERT_EQ(xfileReplace(path, a.data(), a.size()), 0);
    // Both writers count into this one, so it is atomic; `bad` is touched by the reading thread
    // alone.
    std::atomic<int> failures{0};
    auto writer = [&](const std::string& bytes) {
        for (int round = 0; round < 200; ++round)
            if (xfileReplace(path, bytes.data(), bytes.size()) != 0) ++failures;
    };
    std::thread t1(writer, a), t2(writer, b);
    int bad = 0;
    for (int i = 0; i < 200; ++i) {
        std::string seen = readFile(path);
        if (seen != a && seen != b) ++bad;
    }
    // Both writers must be done before the checks: only then is the failure count final and no
    // temporary file in use.
    t1.join();
    t2.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(bad, 0);
    std::string last = readFile(path);
    EXPECT_TRUE(last == a || last == b);
    EXPECT_EQ(entriesIn(dir.path()), 1u) << "no temporary file is left";
}

TEST(XfileReplace, ModesAndFailures) {
    TempDir dir;
    const std::string path = dir.file("f");
    struct stat st;
    ASSERT_EQ(xfileReplace(path, "one", 3, 0751), 0);
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0751u);
    // No mode is passed this time, so the 0751 of the file being replaced has to carry over.
    ASSERT_EQ(xfileReplace(path, "two", 3), 0);
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0751u) << "a replaced file keeps its mode";
    EXPECT_EQ(readFile(path), "two");

    // A missing folder is not made; a folder in the target's place refuses the rename.
    EXPECT_EQ(xfileReplace(dir.file("missing/f"), "x", 1), XERR_NOENT);
    writeFile(dir.file("busy/keep"), "kept");
    EXPECT_NE(xfileReplace(dir.file("busy"), "x", 1), 0);
    EXPECT_EQ(readFile(dir.file("busy/keep")), "kept");

    // A commit that fails, and a replacer dropped without one, leave the old file only.
    xfileSetReplaceFaultHook([](const std::string&) -> int { return XERR_FAILURE; });
    EXPECT_EQ(xfileReplace(path, "three", 5), XERR_FAILURE);
    // The hook is removed at once, so that the forced failure can't reach later replaces.
    xfileSetReplaceFaultHook(nullptr);
    {
        // The block ends the replacer's life without a commit. Its temporary file exists inside
        // the block and must be gone after it, with the target still holding "two".
        XfileReplacer r;
        ASSERT_EQ(r.open(path), 0);
        ASSERT_EQ(r.write("four", 4), 0);
        EXPECT_TRUE(std::filesystem::exists(r.tempPath()));
    }
    EXPECT_EQ(readFile(path), "two");
    // The two entries are the file "f" and the folder "busy".
    EXPECT_EQ(entriesIn(dir.path()), 2u);
}

TEST(XfileReplace, CommitNewLetsTheFirstWriterWinAndFixedTempIsUsed) {
    TempDir dir;
    const std::string path = dir.file("key");
    // Both replacers are open on one target at the same time, which works only if their temporary
    // names differ.
    XfileReplacer first, second;
    ASSERT_EQ(first.open(path, 0600), 0);
    ASSERT_EQ(second.open(path, 0600), 0);
    EXPECT_NE(first.tempPath(), second.tempPath());
    ASSERT_EQ(first.write("first", 5), 0);
    ASSERT_EQ(second.write("second", 6), 0);
    EXPECT_EQ(first.commitNew(), 0);
    // Starts at a step other than the expected one, so the check proves that the failed commit set
    // it.
    XfileReplaceStep step = XfileReplaceStep::Open;
    EXPECT_EQ(second.commitNew(&step), XERR_EXIST);
    EXPECT_EQ(step, XfileReplaceStep::Rename);
    EXPECT_EQ(readFile(path), "first");
    // The losing replacer is still in scope here, so its temporary file must have been removed by
    // the failed commit itself.
    EXPECT_EQ(entriesIn(dir.path()), 1u);

    XfileReplacer fixed;
    ASSERT_EQ(fixed.open(path, -1, path + "-temp"), 0);
    EXPECT_EQ(fixed.tempPath(), path + "-temp");
    ASSERT_EQ(fixed.write("third", 5), 0);
    // Unlike commitNew, commit replaces the existing target, here from a temporary file whose name
    // the caller chose.
    EXPECT_EQ(fixed.commit(), 0);
    EXPECT_EQ(readFile(path), "third");
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

TEST(Xfile, FullPath) {
    std::string full;
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // A relative path is joined to the working directory, "." is dropped and "b/.." cancels out.
    // In the second path the slash at the end goes.
    EXPECT_EQ(xfileFullPath("a/./b/../c", &full), 0);
    EXPECT_EQ(full, std::string(cwd) + "/a/c");
    EXPECT_EQ(xfileFullPath("/x/y/", &full), 0);
    EXPECT_EQ(full, "/x/y");
}

TEST(Xtime, NowIsLocalWallClockCountedAsUtc) {
    setenv("TZ", "Asia/Kolkata", 1);  // +05:30, no daylight saving
    xtimeTzset();
    int64_t before = static_cast<int64_t>(time(nullptr));
    int64_t now = xtimeNow();
    // The zone is 19800 seconds ahead of UTC and the clock counts local time, so it must lead
    // time() by that much. Two seconds are allowed for the time between the calls.
    EXPECT_NEAR(static_cast<double>(xtimeUsToSec(now) - before), 5.5 * 3600, 2);
    EXPECT_EQ(now % 1000, 0) << "millisecond resolution";
    EXPECT_EQ(xtimeUsToSec(now - xtimeLocalToUtc(now)), 5 * 3600 + 30 * 60);

    char text[64];
    // One day plus 3661 seconds is 01:01:01 on the second day, 19 characters long. The value is
    // printed as it stands, with no zone offset added although TZ is set.
    EXPECT_EQ(xtimeFormat(text, sizeof text, "%Y-%m-%d %H:%M:%S", xtimeSecToUs(86400 + 3661)), 19);
    EXPECT_STREQ(text, "1970-01-02 01:01:01");
    // An offset can be printed as if it were a time of day: 19800 seconds give 05:30.
    EXPECT_GT(xtimeFormat(text, sizeof text, "+%H%M", xtimeSecToUs(5 * 3600 + 30 * 60)), 0);
    EXPECT_STREQ(text, "+0530");
    unsetenv("TZ");
    xtimeTzset();
}

TEST(Xtime, DaylightSavingOffsetFollowsTheDate) {
    setenv("TZ", "Europe/Berlin", 1);
    xtimeTzset();
    // 2024-07-01 12:00 and 2024-01-01 12:00 local, as local-counted values.
    int64_t summer = xtimeSecToUs(1719835200);
    int64_t winter = xtimeSecToUs(1704110400);
    // The offset must come from the date being converted, not from the day the test runs: two
    // hours in July, one in January.
    EXPECT_EQ(xtimeUsToSec(summer - xtimeLocalToUtc(summer)), 2 * 3600);
    EXPECT_EQ(xtimeUsToSec(winter - xtimeLocalToUtc(winter)), 3600);
    unsetenv("TZ");
    xtimeTzset();
}

TEST(Xtime, Conversions) {
    EXPECT_EQ(xtimeMsToUs(3), 3000);
    EXPECT_EQ(xtimeSecToUs(2), 2000000);
    EXPECT_EQ(xtimeUsToNs(5), 5000);
    // The conversions to a coarser unit drop the remainder instead of rounding: 5999 ns are 5 us,
    // and 1999 us are 1 ms.
    EXPECT_EQ(xtimeNsToUs(5999), 5);
    EXPECT_EQ(xtimeUsToMs(1999), 1);
    EXPECT_EQ(xtimeUsToSec(1999999), 1);
}

}  // namespace

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "TestSupport.h"
#include "xpl/XlogQueue.h"
#include "xpl/Xpl.h"

namespace {

using tvxtest::readFile;

constexpr int64_t kFixedNow = 1700000000LL * 1000000 + 123456;  // 2023-11-14 22:13:20.123
int64_t fixedClock() { return kFixedNow; }

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class XlogTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        xtimeTzset();
        xerrInit();
        log_ = dir_.file("Logs/Player.log");
        ASSERT_EQ(xlogLibInit(nullptr, log_), 0);
        xlogSetPrefixFlags(false, false, false);
        xlogSetTag("");
        xlogSetClock(nullptr);
    }
    void TearDown() override {
        xlogHoldWriter(false);
        xlogSetClock(nullptr);
        xlogSetRotationLimits(0x9FFFFF, 10 * 60 * 1000);
    }
    std::string header(const char* module, const char* tag, const char* level) const {
        char tid[16];
        std::snprintf(tid, sizeof tid, "%ld", static_cast<long>(syscall(SYS_gettid)));
        return xstrFormat("2023-11-14 22:13:20.123-0000 %-5d %-5s %-6s %s %s: ", getpid(), tid, module, tag, level);
    }

    tvxtest::TempDir dir_;
    std::string log_;
};

TEST_F(XlogTest, LineLayoutByteForByte) {
    EXPECT_EQ(xlogOffsetText(), "-0000") << "a zero offset prints a minus sign";
    xlogSetClock(fixedClock);
    xlogSetTag("inst [3]");
    std::string before = readFile(log_);
    XLOGI(XLOG_MODULE_CONF, "%s: value %d", "confLoad", 42);
    XLOGW(XLOG_MODULE_HVUTL, "already ends\n");
    xlogSetPrefixFlags(true, true, true);
    int line = __LINE__ + 1;
    XLOGE(XLOG_MODULE_XTIMER, "with prefixes");
    std::string got = readFile(log_).substr(before.size());
    std::string expected = header("CONF", "inst [3]", "I") + "confLoad: value 42\n" + header("HVUTL", "inst [3]", "W") +
                           "already ends\n" + header("XTIMER", "inst [3]", "E") + "XlogTest.cpp TestBody " +
                           std::to_string(line) + " | with prefixes\n";
    EXPECT_EQ(got, expected);
    // The pid and thread-id columns are padded to five, even for short ids.
    EXPECT_EQ(header("AGA", "", "V").substr(29, 6), xstrFormat("%-5d ", getpid()));
}

TEST_F(XlogTest, LongMessagesAreCutAt4094Bytes) {
    std::string huge(10000, 'x');
    size_t before = readFile(log_).size();
    int written = xlogWrite(XLOG_LEVEL_E, XLOG_MODULE_PLR, __FILE__, "f", 1, "%s", huge.c_str());
    std::string line = readFile(log_).substr(before);
    EXPECT_EQ(written, 4094);
    ASSERT_EQ(line.size(), 4094u);
    EXPECT_EQ(line.back(), '\n');
    EXPECT_EQ(line[4092], 'x');

    // A message that exactly fills the room is cut the same way.
    before += line.size();
    xlogSetClock(fixedClock);
    size_t room = 4094 - header("PLR", "", "E").size();
    xlogWrite(XLOG_LEVEL_E, XLOG_MODULE_PLR, __FILE__, "f", 1, "%s", std::string(room, 'y').c_str());
    line = readFile(log_).substr(before);
    EXPECT_EQ(line.size(), 4094u);
    EXPECT_EQ(line.back(), '\n');
}

// Every message equals the C library's formatting of it, whichever way the logger formats it, and a
// message cut at the line's end is cut at the same byte; a tag too long for the quick header too.
TEST_F(XlogTest, MessagesMatchThePrintfFamilyAndAreCutAlike) {
    xlogSetClock(fixedClock);
    const std::string pad(4040, 'p');
    struct Case {
        std::function<void()> log;
        std::string message;
    } cases[] = {
        {[] { XLOGI(XLOG_MODULE_PLR, "%s: %d %i %u %c %% end", "f", -12, 7, 4000000000u, 'z'); },
         xstrFormat("%s: %d %i %u %c %% end", "f", -12, 7, 4000000000u, 'z')},
        {[] { XLOGI(XLOG_MODULE_PLR, "%ld %lu %lld %llu %zu", LONG_MIN, ULONG_MAX, LLONG_MIN, ULLONG_MAX, size_t{9}); },
         xstrFormat("%ld %lu %lld %llu %zu", LONG_MIN, ULONG_MAX, LLONG_MIN, ULLONG_MAX, size_t{9})},
        {[] { XLOGI(XLOG_MODULE_PLR, "%5d|%-4s|%.2f|%x|%03u", 42, "ab", 2.5, 255u, 7u); },
         xstrFormat("%5d|%-4s|%.2f|%x|%03u", 42, "ab", 2.5, 255u, 7u)},
        {[] {
             const char* none = nullptr;
             XLOGI(XLOG_MODULE_PLR, "null %s", none);
         },
         "null (null)"},
        {[&] { XLOGI(XLOG_MODULE_PLR, "%s%d%s", pad.c_str(), 123456789, "tail"); },
         xstrFormat("%s%d%s", pad.c_str(), 123456789, "tail")},
        {[&] { XLOGI(XLOG_MODULE_PLR, "%s%08d", pad.c_str(), 5); }, xstrFormat("%s%08d", pad.c_str(), 5)},
        // "{}" lines, built straight into the line: the same text as xstrFmt, cut at the same byte.
        {[] { XLOGFI(XLOG_MODULE_PLR, "{} id: {}, {{{}}}", "f", -12, "tail"); },
         xstrFmt("{} id: {}, {{{}}}", "f", -12, "tail")},
        {[&] { XLOGFI(XLOG_MODULE_PLR, "{}{}{}", pad, 123456789, "tail"); }, pad + "123456789tail"},
    };
    const size_t room = 4093 - header("PLR", "", "I").size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.substr(0, 40));
        size_t before = readFile(log_).size();
        c.log();
        EXPECT_EQ(readFile(log_).substr(before), header("PLR", "", "I") + c.message.substr(0, room) + "\n");
    }
    const std::string longTag(100, 't');
    xlogSetTag(longTag);
    size_t before = readFile(log_).size();
    XLOGI(XLOG_MODULE_XTIMER, "after a long tag %d", 1);
    EXPECT_EQ(readFile(log_).substr(before), header("XTIMER", longTag.c_str(), "I") + "after a long tag 1\n");
    xlogSetTag("");
}

TEST_F(XlogTest, LevelStrings) {
    struct Case {
        const char* levels;
        int result;
        int star;  // level of an untouched module (PLR) afterwards
        int xmem;  // level of XMEM afterwards
    } cases[] = {
        {"*:I XMEM:D", 0, XLOG_LEVEL_I, XLOG_LEVEL_D},
        {"*:V", 0, XLOG_LEVEL_V, XLOG_LEVEL_V},
        {"*:W   XMEM:Debug", 0, XLOG_LEVEL_W, XLOG_LEVEL_D},  // a word beginning with D is D
        {"NOSUCH:V", 0, XLOG_LEVEL_I, XLOG_LEVEL_I},          // unknown tags are ignored
        {"XMEM:E *:D", 0, XLOG_LEVEL_D, XLOG_LEVEL_D},        // later items win
        {"*:d", XERR_INVAL, XLOG_LEVEL_I, XLOG_LEVEL_I},
        {"*:X", XERR_INVAL, XLOG_LEVEL_I, XLOG_LEVEL_I},
        {"XMEM", XERR_INVAL, XLOG_LEVEL_I, XLOG_LEVEL_I},
        {"XMEM:D:V", XERR_INVAL, XLOG_LEVEL_I, XLOG_LEVEL_I},
        {"", XERR_INVAL, XLOG_LEVEL_I, XLOG_LEVEL_I},
        {"XMEM:", XERR_INVAL, XLOG_LEVEL_I, XLOG_LEVEL_I},
        {"*:I XMEM:W ", XERR_INVAL, XLOG_LEVEL_I, XLOG_LEVEL_W},  // applied, then the empty last item fails
        {"*:E XMEM:V bad", XERR_INVAL, XLOG_LEVEL_E, XLOG_LEVEL_V},
        {"xmem:V", 0, XLOG_LEVEL_I, XLOG_LEVEL_I},  // tags are case-sensitive
    };
    for (const Case& c : cases) {
        ASSERT_EQ(xlogSetLevels("*:I"), 0);
        EXPECT_EQ(xlogSetLevels(c.levels), c.result) << '"' << c.levels << '"';
        EXPECT_EQ(xlogGetLevel(XLOG_MODULE_PLR), c.star) << '"' << c.levels << '"';
        EXPECT_EQ(xlogGetLevel(XLOG_MODULE_XMEM), c.xmem) << '"' << c.levels << '"';
    }
}

TEST_F(XlogTest, LevelsFilterAndDefaults) {
    EXPECT_EQ(xlogGetLevel(XLOG_MODULE_XMEM), XLOG_LEVEL_D);
    EXPECT_EQ(xlogGetLevel(XLOG_MODULE_AGA), XLOG_LEVEL_I);
    EXPECT_STREQ(xlogModuleTag(18), "HVUTL");
    EXPECT_STREQ(xlogModuleTag(19), "HST");
    EXPECT_STREQ(xlogModuleTag(42), "JUP");
    EXPECT_EQ(xlogModuleTag(56), nullptr);
    EXPECT_STREQ(xlogLevelLetter(XLOG_LEVEL_V), "V");
    size_t before = readFile(log_).size();
    XLOGD(XLOG_MODULE_IPC, "hidden %d", 1);
    XLOGV(XLOG_MODULE_IPC, "hidden %d", 2);
    XLOGFI(XLOG_MODULE_IPC, "{} [{}]", "shown", 3);
    std::string added = readFile(log_).substr(before);
    EXPECT_EQ(added.find("hidden"), std::string::npos);
    EXPECT_NE(added.find(" I: shown [3]\n"), std::string::npos) << added;
    EXPECT_EQ(xlogIsEnabled(99, 0), 0);
    EXPECT_EQ(xlogIsEnabled(-1, 0), 0);
}

TEST_F(XlogTest, FormatTimestampMatchesTheLineTime) {
    xlogSetClock(fixedClock);
    char buf[64];
    EXPECT_EQ(xlogFormatTimestamp(buf, sizeof buf), 28);
    EXPECT_STREQ(buf, "2023-11-14 22:13:20.123-0000");
}

TEST_F(XlogTest, SetFileSwitchesAndKeepsTheOldOnFailure) {
    std::string other = dir_.file("other/Other.log");
    EXPECT_EQ(xlogSetFile(""), 0);
    ASSERT_EQ(xlogSetFile(other), 0);
    XLOGE(XLOG_MODULE_PLR, "to other");
    EXPECT_NE(readFile(other).find("to other"), std::string::npos);
    tvxtest::writeFile(dir_.file("blocker"), "");
    EXPECT_NE(xlogSetFile(dir_.file("blocker/x.log")), 0);
    XLOGE(XLOG_MODULE_PLR, "still other");
    EXPECT_NE(readFile(other).find("still other"), std::string::npos);
}

TEST_F(XlogTest, RotatesOnlyAboveTheLimit) {
    XLOGE(XLOG_MODULE_PLR, "x");  // make sure the file exists
    ASSERT_EQ(truncate(log_.c_str(), 0x9FFFFF), 0);
    EXPECT_FALSE(xlogRotationCheck());
    ASSERT_EQ(truncate(log_.c_str(), 0xA00000), 0);
    EXPECT_TRUE(xlogRotationCheck());
    int64_t size = -1;
    EXPECT_EQ(xfileGetSize(log_ + ".1", &size), 0);
    // The first rotation has no .1 to shift: its flush warning lands in the old file.
    std::string warning = " W: Error in flushing file " + log_ + ".1 to disk. Error = 2\n";
    EXPECT_EQ(size, 0xA00000 + static_cast<int64_t>(header("XFILE", "", "W").size() + warning.size() - 4));
    EXPECT_EQ(xfileExists(log_ + ".2"), XERR_NOENT);
    int64_t firstSize = size;
    XLOGE(XLOG_MODULE_PLR, "after rotation");
    EXPECT_NE(readFile(log_).find("after rotation"), std::string::npos);

    // The next rotation shifts .1 to .2 and replaces the previous .2.
    ASSERT_EQ(truncate(log_.c_str(), 0xA00001), 0);
    EXPECT_TRUE(xlogRotationCheck());
    EXPECT_EQ(xfileGetSize(log_ + ".2", &size), 0);
    EXPECT_EQ(size, firstSize);
    EXPECT_EQ(xfileGetSize(log_ + ".1", &size), 0);
    EXPECT_EQ(size, 0xA00001);
}

TEST_F(XlogTest, RotationUnderEightWritersLosesAndSplitsNoLine) {
    constexpr int kThreads = 8, kLines = 3000;
    xlogSetRotationLimits(400000, 60000);  // ~2.4 MB in all: two rotations keep everything
    const uint64_t droppedBefore = xlogDroppedLines();
    std::atomic<int> done{0};
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t) {
        writers.emplace_back([t, &done] {
            for (int i = 0; i < kLines; ++i)
                XLOGI(XLOG_MODULE_PLR, "writer %d line %05d padding-padding-padding-padding", t, i);
            done.fetch_add(1);
        });
    }
    int rotations = 0;
    while (done.load() < kThreads) {
        if (rotations < 2 && xlogRotationCheck()) ++rotations;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (auto& w : writers) w.join();
    EXPECT_GE(rotations, 1);
    xlogFlush();
    // A starved writer thread (a sanitizer, a loaded machine) lets the queue fill: the callers then
    // drop lines rather than wait, and every dropped line is counted and reported. Rotation itself
    // loses none.
    const uint64_t counted = xlogDroppedLines() - droppedBefore;

    std::regex shape(R"(^\S+ \S+ \d+ +\d+ +PLR    +I: writer (\d) line (\d{5}) padding-padding-padding-padding$)");
    std::set<std::pair<int, int>> seen;
    uint64_t reported = 0;
    const std::regex report(R"(XLOG +W: xlogWrite: the log queue was full: (\d+) lines dropped$)");
    for (const char* suffix : {".2", ".1", ""}) {
        for (const std::string& line : linesOf(readFile(log_ + suffix))) {
            std::smatch m;
            if (std::regex_search(line, m, report)) reported += std::stoul(m[1]);
            if (line.find("writer") == std::string::npos) continue;
            ASSERT_TRUE(std::regex_match(line, m, shape)) << "split or interleaved: " << line;
            EXPECT_TRUE(seen.insert({std::stoi(m[1]), std::stoi(m[2])}).second) << "twice: " << line;
        }
    }
    EXPECT_EQ(seen.size() + counted, static_cast<size_t>(kThreads * kLines));
    EXPECT_EQ(reported, counted) << "every dropped line is reported";
}

TEST_F(XlogTest, RotationThreadChecksOnItsPeriod) {
    xlogSetRotationLimits(1000, 5);
    xlogRotationThreadInit();
    for (int i = 0; i < 40; ++i) XLOGI(XLOG_MODULE_PLR, "filler line %d to pass the limit", i);
    bool rotated = false;
    for (int i = 0; i < 500 && !rotated; ++i) {
        rotated = xfileExists(log_ + ".1") == 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(rotated);
    xlogSetRotationLimits(0x9FFFFF, 10 * 60 * 1000);
}

TEST_F(XlogTest, FailedReopenKeepsLoggingAndRecovers) {
    XLOGE(XLOG_MODULE_PLR, "before");
    // The writer thread must be running before descriptors run out: a thread that starts
    // later is checked by the sanitizers, which need a descriptor of their own for it. Only
    // the writer writes this line (the file is read without readFile, which flushes).
    XLOGI(XLOG_MODULE_PLR, "queued");
    auto written = [&] {
        std::ifstream in(log_);
        return std::string(std::istreambuf_iterator<char>(in), {}).find("queued") != std::string::npos;
    };
    for (int i = 0; i < 500 && !written(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(written()) << "the writer thread wrote nothing";
    xlogSetRotationLimits(10, 60000);
    // No descriptor can be opened: the rotation's reopen must fail.
    struct rlimit saved;
    getrlimit(RLIMIT_NOFILE, &saved);
    int lowest = dup(0);
    close(lowest);
    struct rlimit tight = saved;
    tight.rlim_cur = static_cast<rlim_t>(lowest);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    EXPECT_FALSE(xlogRotationCheck());
    XLOGE(XLOG_MODULE_PLR, "during");
    EXPECT_FALSE(xlogRotationCheck());  // still failing: no second error line
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);

    std::string old = readFile(log_ + ".1");
    EXPECT_NE(old.find("before"), std::string::npos);
    EXPECT_NE(old.find("during"), std::string::npos) << "lines after the failed reopen must not be lost";
    size_t first = old.find("cannot reopen");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(old.find("cannot reopen", first + 1), std::string::npos) << "the error is logged once";

    xlogRotationCheck();  // reopens
    XLOGE(XLOG_MODULE_PLR, "recovered");
    EXPECT_NE(readFile(log_).find("recovered"), std::string::npos);
}

TEST_F(XlogTest, FatalBreakLogsItsLineThenAborts) {
    // The death-test child re-runs this body in a new process with its own
    // folders: the parent's log path reaches it through the environment.
    setenv("TVX_TEST_DEATH_LOG", log_.c_str(), 0);
    std::string target = getenv("TVX_TEST_DEATH_LOG");
    EXPECT_DEATH(
        {
            xlogSetFile(target);
            XPL_FATAL_BREAK(XLOG_MODULE_XMUTEX, "XmutexNamed::unlock");
        },
        "");
    unsetenv("TVX_TEST_DEATH_LOG");  // a repeated run has folders of its own
    std::string text = readFile(log_);
    EXPECT_TRUE(std::regex_search(
        text, std::regex(R"(XMUTEX +E: FATAL: DEBUG BREAK: .*XlogTest\.cpp:\d+ XmutexNamed::unlock\(\)\n)")))
        << text;
}

// --- The queue: a line leaves the caller's thread, and reaches the file however the process ends.

std::vector<std::string> logChild(const std::string& log, int lines, std::initializer_list<std::string> end) {
    std::vector<std::string> argv{TVX_XPL_CHILD, "log", log, std::to_string(lines)};
    argv.insert(argv.end(), end);
    return argv;
}

unsigned runChild(const std::vector<std::string>& argv) {
    XprocHandle h;
    unsigned code = 1000;
    EXPECT_EQ(xprocCreate(&h, argv), 0);
    EXPECT_EQ(xprocWait(&h, &code, 20000), 0);
    return code;
}

// The numbers of a child's "line" lines, in file order; a torn line fails the test.
std::map<int, std::vector<int>> childLines(const std::string& text) {
    static const std::regex shape(R"(^\S+ \S+ (\d+) +\d+ +PLR    +I: child (\d+) line (\d{5}) p{300}$)");
    std::map<int, std::vector<int>> byPid;
    for (const std::string& line : linesOf(text)) {
        if (line.find(" line ") == std::string::npos) continue;
        std::smatch m;
        EXPECT_TRUE(std::regex_match(line, m, shape)) << "torn or interleaved: " << line.substr(0, 120);
        if (m.empty()) continue;
        EXPECT_EQ(m[1], m[2]);
        byPid[std::stoi(m[1])].push_back(std::stoi(m[3]));
    }
    return byPid;
}

std::vector<int> upTo(int n) {
    std::vector<int> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = i;
    return v;
}

TEST_F(XlogTest, QueuedLinesReachTheFileHoweverTheProcessEnds) {
    // The child holds its writer thread, so that only the way out can write the lines.
    const std::string copy = dir_.file("copy.log");
    struct Case {
        const char* name;
        std::vector<std::string> end;
        bool fails;
    } cases[] = {
        {"exit", {"exit"}, false},
        {"segv", {"segv"}, true},  // killed by the fault (a sanitizer build reports it and exits 1)
        {"abort", {"abort"}, true},
        {"spawn", {"spawn", copy}, false},  // the line is in the file before the child starts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string log = dir_.file(std::string(c.name) + ".log");
        std::vector<std::string> argv{TVX_XPL_CHILD, "log", log, "3"};
        argv.insert(argv.end(), c.end.begin(), c.end.end());
        unsigned code = runChild(argv);
        if (c.fails)
            EXPECT_NE(code, 0u);
        else
            EXPECT_EQ(code, 0u);
        std::map<int, std::vector<int>> lines = childLines(readFile(log));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines.begin()->second, upTo(3));
        if (c.end[0] == "spawn") {
            lines = childLines(readFile(copy));
            ASSERT_EQ(lines.size(), 1u) << "the spawned copy saw no line";
            EXPECT_EQ(lines.begin()->second, upTo(3));
        }
    }
}

TEST_F(XlogTest, SeveralProcessesAppendWholeLinesInTheirOwnOrder) {
    // Six writers of 3,000 lines of ~360 bytes: batches of many kilobytes from each, at once.
    constexpr int kChildren = 6, kLines = 3000;
    const std::string log = dir_.file("shared.log");
    std::vector<XprocHandle> children(kChildren);
    for (XprocHandle& h : children) ASSERT_EQ(xprocCreate(&h, logChild(log, kLines, {"batches"})), 0);
    for (XprocHandle& h : children) {
        unsigned code = 1000;
        ASSERT_EQ(xprocWait(&h, &code, 60000), 0);
        EXPECT_EQ(code, 0u);
    }
    const std::string text = readFile(log);
    std::map<int, std::vector<int>> lines = childLines(text);
    EXPECT_EQ(lines.size(), static_cast<size_t>(kChildren));
    // On a busy machine a child's queue can stay full past its wait: the lines it drops are counted
    // in its own report line, and the others are still whole and in order.
    std::map<int, int> dropped;
    static const std::regex report(
        R"(^\S+ \S+ (\d+) .*XLOG +W: xlogWrite: the log queue was full: (\d+) lines dropped$)");
    for (const std::string& line : linesOf(text)) {
        std::smatch m;
        if (std::regex_match(line, m, report)) dropped[std::stoi(m[1])] += std::stoi(m[2]);
    }
    for (const auto& [pid, numbers] : lines) {
        EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()) &&
                    std::adjacent_find(numbers.begin(), numbers.end()) == numbers.end())
            << "child " << pid;
        EXPECT_EQ(numbers.size() + static_cast<size_t>(dropped[pid]), static_cast<size_t>(kLines)) << "child " << pid;
        if (dropped[pid] == 0) {
            EXPECT_EQ(numbers, upTo(kLines)) << "child " << pid;
        }
    }
}

TEST_F(XlogTest, WarningsAreWrittenBeforeTheCallReturnsAndAFullQueueCountsItsDrops) {
    auto fileNow = [&] {  // read without the flush that tvxtest::readFile does first
        std::ifstream in(log_, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };
    xlogHoldWriter(true);
    XLOGW(XLOG_MODULE_PLR, "a warning while the writer is held");
    XLOGE(XLOG_MODULE_PLR, "an error while the writer is held");
    EXPECT_TRUE(std::regex_search(fileNow(), std::regex("PLR +W: a warning while the writer is held\n")));
    EXPECT_TRUE(std::regex_search(fileNow(), std::regex("PLR +E: an error while the writer is held\n")));

    // The queue fills; the first line that finds no room waits a short while, the next ones not at
    // all, and each is counted.
    const uint64_t droppedBefore = xlogDroppedLines();
    const std::string padding(1000, 'x');
    int sent = 0;
    while (xlogDroppedLines() < droppedBefore + 50 && sent < 5000)
        XLOGI(XLOG_MODULE_PLR, "held %04d %s", sent++, padding.c_str());
    const uint64_t dropped = xlogDroppedLines() - droppedBefore;
    ASSERT_EQ(dropped, 50u);
    xlogHoldWriter(false);
    xlogFlush();

    std::string text = readFile(log_);
    std::regex held(R"(PLR +I: held (\d{4}) x{1000}$)");
    std::vector<int> kept;
    for (const std::string& line : linesOf(text)) {
        std::smatch m;
        if (std::regex_search(line, m, held)) kept.push_back(std::stoi(m[1]));
    }
    EXPECT_EQ(kept, upTo(sent - 50)) << "the lines that found room are whole and in order";
    EXPECT_TRUE(std::regex_search(text, std::regex("XLOG +W: xlogWrite: the log queue was full: 50 lines dropped\n")));
    XLOGI(XLOG_MODULE_PLR, "room again");
    EXPECT_NE(readFile(log_).find("room again"), std::string::npos);
}

std::atomic<int> g_swapSeen{0};
int swapIsEnabled(int, int) { return 1; }
int swapLog(int, int, const char*, const char*, int, const char*, ...) { return g_swapSeen.fetch_add(1) >= 0; }

TEST_F(XlogTest, SwappingTheLoggerWhileThreadsLog) {
    // Tests route the log into memory while other threads of theirs still log.
    xlogSetLevels("*:W");  // the file's own lines stay few
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            while (!stop.load()) XLOGI(XLOG_MODULE_PLR, "while swapping");
        });
    const XlogLogger saved = *xlogGetLogger();
    const XlogLogger capture{swapIsEnabled, swapLog};
    for (int i = 0; i < 200; ++i) {
        xlogLibInit(&capture, "");
        xlogLibInit(&saved, "");
    }
    stop.store(true);
    for (std::thread& t : threads) t.join();
    EXPECT_GT(g_swapSeen.load(), 0);
    EXPECT_EQ(xlogGetLogger()->log, saved.log);
}

std::vector<std::string> g_outsideSeen;
int outsideIsEnabled(int, int) { return 1; }
int outsideLog(int, int, const char*, const char*, int, const char* fmt, ...) {
    g_outsideSeen.emplace_back(fmt);
    return 1;
}

TEST(XlogInit, OutsideLoggerIsAdopted) {
    std::vector<std::string>& seen = g_outsideSeen;
    XlogLogger outside{outsideIsEnabled, outsideLog};
    XlogLogger saved = *xlogGetLogger();
    ASSERT_EQ(xlogLibInit(&outside, ""), 0);
    XLOGV(XLOG_MODULE_UI, "routed %d", 1);
    xlogLibInit(&saved, "");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "xlog inited using logger");
    EXPECT_EQ(seen[1], "routed %d");
}

TEST(XlogInit, UnopenableLogFailsInit) {
    tvxtest::TempDir dir;
    tvxtest::writeFile(dir.file("file"), "");
    EXPECT_EQ(xplInit(nullptr, dir.file("file/Player.log"), false), XERR_NOTDIR);
}

}  // namespace

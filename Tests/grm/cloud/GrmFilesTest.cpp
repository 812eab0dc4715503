// The start-up fetch against the scripted cloud: which documents are fetched,
// what is installed, stored and remembered; the metadata lock across processes.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <optional>

#include "CldTestSupport.h"
#include "GrmCloudSupport.h"
#include "LockHolder.h"
#include "LogCapture.h"
#include "conf/Conf.h"
#include "xpl/Xlog.h"

namespace {

using namespace grmcloud;
using namespace std::chrono_literals;

// Runs the start-up rule fetch against scripted server replies and compares what was requested,
// what is installed in memory, what lies in the rule folder and which URLs the metadata names. The
// fixture empties the folder, the installed data and the scripted replies before each of its
// tests, and the table test does so again for each case. The markers inside the documents ("old",
// "fresh", "new") tell which source a result came from. The later tests add other processes: one
// that holds the metadata lock, and two that fetch into the same folder at once.
std::string url(const std::string& path) { return cldtest::base() + path; }

// The code is pasted in as raw JSON, so a case can pass 200.4 or a quoted "200" and change the
// member's type. The requirements URL is named "config_file" here but "requirements_file" in the
// stored metadata.
std::string filesReply(const std::string& code, const std::string& t, const std::string& r) {
    return R"({"code": )" + code + R"(, "data": {"files": {"translations_file": ")" + url(t) +
           R"(", "config_file": ")" + url(r) + R"("}}})";
}

// Written on one line, unlike the indented layout the engine saves, so a byte comparison with this
// text also shows that the engine has not rewritten the file.
std::string metadata(const std::string& t, const std::string& r) {
    return R"({"translations_file": ")" + url(t) + R"(", "requirements_file": ")" + url(r) + R"("})";
}

class GrmFilesTest : public testing::Test {
protected:
    // The cloud address is set for each test because one of them points it at a closed port.
    void SetUp() override {
        grmtest::resetContext();
        resetRules();
        cldtest::clearRules();
        confSetString("tvx.tarvix_cloud_url", cldtest::base());
    }
    // The stored state of an earlier start: metadata naming /t1 and /r1 and their documents.
    void storeOld() {
        // "old" is served by no URL in the table test, so finding it after a fetch means the
        // stored copy was kept.
        tvxtest::writeFile(engineFile("grm_metadata.json"), metadata("/t1", "/r1"));
        tvxtest::writeFile(engineFile("translations.json"), translations("old"));
        tvxtest::writeFile(engineFile("requirements.json"), requirements("old"));
    }
    // Takes the request count from before the fetch, so earlier requests are left out, as are the
    // file list and the CDN query. The result is sorted, so expected lists must be too, and the
    // order of arrival is not checked.
    std::vector<std::string> documentRequests(size_t from) {
        std::vector<std::string> paths;
        auto all = cldtest::requests();
        for (size_t i = from; i < all.size(); ++i)
            if (all[i].path() != "/grm/files" && all[i].path() != "/get_cdn_cached_apis")
                paths.push_back(all[i].path());
        // A closed connection may be tried again by the network stack: each path once.
        std::sort(paths.begin(), paths.end());
        // std::unique drops only neighbouring duplicates and so relies on the sort: /t2, /r2, /t2
        // becomes /r2, /t2.
        paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
        return paths;
    }
    // An absent file gives nullopt, while a file that is not JSON, or has neither member, gives a
    // single blank, so the two states stay distinct.
    std::optional<std::string> storedMetadata() {
        if (!std::filesystem::exists(engineFile("grm_metadata.json"))) return std::nullopt;
        const QJsonObject o =
            QJsonDocument::fromJson(QByteArray::fromStdString(tvxtest::readFile(engineFile("grm_metadata.json"))))
                .object();
        return o["translations_file"].toString().toStdString() + " " + o["requirements_file"].toString().toStdString();
    }
};

TEST_F(GrmFilesTest, TheFetchCases) {
    struct Case {
        const char* name;
        bool old;                    // the stored state of an earlier start
        const char* storedMetadata;  // replaces the old metadata when set
        const char* deleted;         // a stored file removed
        std::string code;            // of the file list
        const char* t;               // its URLs
        const char* r;
        std::vector<std::string> fetched;
        const char* text;  // installed after the fetch ("" none)
        const char* ruleId;
        const char* storedText;  // stored after the fetch
        const char* storedRule;
        const char* metadataAfter;      // "/t /r", or null when absent
        const char* logged;             // a line of module GRM, or null
        const char* reply = nullptr;    // the file list's body in place of the one built from code, t and r
        const char* garbled = nullptr;  // a stored file that is not JSON
        const char* folder = nullptr;   // a stored file that is a folder (cannot be replaced)
    } cases[] = {
        {"first start",
         false,
         nullptr,
         nullptr,
         "200",
         "/t2",
         "/r2",
         {"/r2", "/t2"},
         "new",
         "new",
         "new",
         "new",
         "/t2 /r2",
         "Fetching grm config file"},
        {"up to date",
         true,
         nullptr,
         nullptr,
         "200",
         "/t1",
         "/r1",
         {},
         "old",
         "old",
         "old",
         "old",
         "/t1 /r1",
         "Grm files are up to date"},
        {"requirements deleted",
         true,
         nullptr,
         "requirements.json",
         "200",
         "/t1",
         "/r1",
         {"/r1"},
         "old",
         "fresh",
         "old",
         "fresh",
         "/t1 /r1",
         nullptr},
        {"the first of two fails",
         true,
         nullptr,
         nullptr,
         "200",
         "/t2",
         "/r9",
         {"/r9", "/t2"},
         "old",
         "old",
         "old",
         "old",
         "/t1 /r1",
         "Error in fetching grm config File"},
        {"200.4 counts as 200",
         true,
         nullptr,
         nullptr,
         "200.4",
         "/t2",
         "/r2",
         {"/r2", "/t2"},
         "new",
         "new",
         "new",
         "new",
         "/t2 /r2",
         nullptr},
        {"code as text",
         true,
         nullptr,
         nullptr,
         "\"200\"",
         "/t2",
         "/r2",
         {},
         "old",
         "old",
         "old",
         "old",
         "/t1 /r1",
         "json value code: Invalid type 3 expected Double"},
        {"code 500",
         true,
         nullptr,
         nullptr,
         "500",
         "/t2",
         "/r2",
         {},
         "old",
         "old",
         "old",
         "old",
         "/t1 /r1",
         "Error in fetching Grm files info"},
        {"a downloaded document that is not JSON",
         true,
         nullptr,
         nullptr,
         "200",
         "/t2",
         "/bad",
         {"/bad", "/t2"},
         "old",
         "old",
         "old",
         "old",
         "/t1 /r1",
         "Could not parse grm requirements"},
        {"half a metadata file",
         true,
         R"({"translations_file": "%t1"})",
         nullptr,
         "200",
         "/t1",
         "/r1",
         {"/r1"},
         "old",
         "fresh",
         "old",
         "fresh",
         "/t1 /r1",
         "Could not parse grm metadata file"},
        {"metadata not JSON",
         true,
         "{{{",
         nullptr,
         "200",
         "/t1",
         "/r1",
         {"/r1", "/t1"},
         "fresh",
         "fresh",
         "fresh",
         "fresh",
         "/t1 /r1",
         "Could not parse grm metadata file"},
        {"a file list member of another type",
         true,
         nullptr,
         nullptr,
         "200",
         "/t2",
         "/r2",
         {},
         "old",
         "old",
         "old",
         "old",
         "/t1 /r1",
         "json value config_file: Invalid type",
         R"({"code": 200, "data": {"files": {"translations_file": "%t2", "config_file": 7}}})"},
        {"a file list without its data",
         true,
         nullptr,
         nullptr,
         "200",
         "/t2",
         "/r2",
         {},
         "old",
         "old",
         "old",
         "old",
         "/t1 /r1",
         "json value data: Not defined",
         R"({"code": 200, "files": {}})"},
        {"a stored file that is not JSON and no cloud answer",
         true,
         nullptr,
         nullptr,
         "500",
         "/t2",
         "/r2",
         {},
         "",
         "",
         "old",
         "",
         "/t1 /r1",
         "Could not read data from requirements.json",
         nullptr,
         "requirements.json"},
        {"a stored file that cannot be replaced",
         true,
         nullptr,
         nullptr,
         "200",
         "/t2",
         "/r2",
         {"/r2", "/t2"},
         "new",
         "new",
         "",
         "old",
         "/t1 /r1",
         "Could not open grm translations file",
         nullptr,
         nullptr,
         "translations.json"},
        {"no local copies and no cloud answer",
         false,
         nullptr,
         nullptr,
         "500",
         "/t2",
         "/r2",
         {},
         "",
         "",
         "",
         "",
         nullptr,
         "Could not open translations.json"},
    };
    // SetUp runs once for the whole table, so each case clears the folder and the replies itself.
    // The order below matters: the old state is stored first, then single files are replaced,
    // deleted, garbled or turned into folders.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRules();
        cldtest::clearRules();
        if (c.old) storeOld();
        if (c.storedMetadata) {
            std::string text = c.storedMetadata;
            // The table's literals cannot hold the server's address, so %t1 stands for it. In
            // "half a metadata file" the translations URL then equals the listed one, and only /r1
            // is fetched. The text "{{{" has no placeholder and is written as it is.
            if (auto at = text.find("%t1"); at != std::string::npos) text.replace(at, 3, url("/t1"));
            tvxtest::writeFile(engineFile("grm_metadata.json"), text);
        }
        if (c.deleted) std::filesystem::remove(engineFile(c.deleted));
        // This case also answers with code 500, so the fetch falls back on the local copies. One
        // unreadable file leaves nothing installed, not even the intact translations.
        if (c.garbled) tvxtest::writeFile(engineFile(c.garbled), "{{");
        if (c.folder) {
            // The file must go first, as a folder cannot be created over it. The inner folder
            // keeps the new one from being empty, so a plain remove or rename cannot replace it.
            // The new documents are still installed, but the metadata keeps naming /t1 and /r1.
            std::filesystem::remove(engineFile(c.folder));
            std::filesystem::create_directories(engineFile(c.folder) + "/x");
        }
        std::string reply = c.reply ? c.reply : filesReply(c.code, c.t, c.r);
        if (auto at = reply.find("%t2"); at != std::string::npos) reply.replace(at, 3, url("/t2"));
        // The HTTP status is 200 in each case; the code under test is the one inside the body.
        cldtest::setRule("/grm/files", {200, QByteArray::fromStdString(reply)});
        // /t1 and /r1 serve "fresh" although the stored copies say "old". With unchanged URLs,
        // "old" therefore means no download was used and "fresh" means the document was fetched
        // again.
        cldtest::setRule("/t1", {200, QByteArray::fromStdString(translations("fresh"))});
        cldtest::setRule("/r1", {200, QByteArray::fromStdString(requirements("fresh"))});
        cldtest::setRule("/t2", {200, QByteArray::fromStdString(translations("new"))});
        cldtest::setRule("/r2", {200, QByteArray::fromStdString(requirements("new"))});
        cldtest::setRule("/bad", {200, "not json"});
        // The translations come back later than the failing requirements.
        cldtest::Rule slow{200, QByteArray::fromStdString(translations("new"))};
        slow.delayMs = 300;
        // The requirements fail at the connection while the translations succeed 300 ms later.
        // Both must stay "old": a late success may not be installed or stored on its own.
        if (std::string(c.r) == "/r9") {
            cldtest::setRule("/r9", {0, "", {}, 0, "close"});
            cldtest::setRule("/t2", slow);
        }
        // Requests are counted from here, and the log capture must exist before the fetch starts
        // to see its lines.
        const size_t before = cldtest::requests().size();
        tvxtest::LogCapture log;
        // A timeout ends the whole table, not just this case, since a fetch still running could
        // disturb the next one.
        ASSERT_TRUE(runFetch());
        // The function after << runs only when the comparison fails and adds the captured GRM
        // lines to the message.
        EXPECT_EQ(documentRequests(before), c.fetched) << [&] {
            std::string all;
            for (const std::string& t : log.texts(XLOG_MODULE_GRM)) all += t + "\n";
            return all;
        }();
        // Installed and stored data are checked apart because they can differ: when
        // translations.json cannot be replaced, "new" is installed while the stored requirements
        // stay "old".
        EXPECT_EQ(installedText(), c.text);
        EXPECT_EQ(installedRuleId(), c.ruleId);
        EXPECT_EQ(storedTranslation(), c.storedText);
        EXPECT_EQ(storedRuleId(), c.storedRule);
        if (c.metadataAfter) {
            std::string expected = c.metadataAfter;
            // For "/t2 /r2" the blank is at 3, giving "/t2" and, from 4 on, "/r2"; each gets the
            // server's address in front.
            const size_t blank = expected.find(' ');
            EXPECT_EQ(storedMetadata(), url(expected.substr(0, blank)) + " " + url(expected.substr(blank + 1)));
        } else {
            EXPECT_EQ(storedMetadata(), std::nullopt);
        }
        // No metadata yet is a first start, not a fault to log.
        if (!c.old && !c.storedMetadata) {
            EXPECT_EQ(log.texts(XLOG_MODULE_XJSON), std::vector<std::string>{});
        }
        // A null here means the log is not checked, not that it must be empty. The text may be any
        // part of a line.
        if (c.logged) {
            bool found = false;
            for (const std::string& t : log.texts(XLOG_MODULE_GRM)) found = found || t.find(c.logged) != t.npos;
            EXPECT_TRUE(found) << c.logged;
        }
    }
}

TEST_F(GrmFilesTest, TheStoredFilesAreQtsIndentedLayout) {
    cldtest::setRule("/grm/files", {200, QByteArray::fromStdString(filesReply("200", "/t2", "/r2"))});
    // Served compact and with fr-FR first, but expected indented by four spaces with en-US first:
    // QJsonObject keeps its keys sorted, so the stored file is the parsed document written out
    // again, not the bytes received.
    cldtest::setRule("/t2", {200, R"({"fr-FR":{"b":"deux"},"en-US":{"a":"un"}})"});
    cldtest::setRule("/r2", {200, "[]"});
    ASSERT_TRUE(runFetch());
    EXPECT_EQ(tvxtest::readFile(engineFile("grm_metadata.json")), "{\n    \"requirements_file\": \"" + url("/r2") +
                                                                      "\",\n    \"translations_file\": \"" +
                                                                      url("/t2") + "\"\n}\n");
    EXPECT_EQ(
        tvxtest::readFile(engineFile("translations.json")),
        "{\n    \"en-US\": {\n        \"a\": \"un\"\n    },\n    \"fr-FR\": {\n        \"b\": \"deux\"\n    }\n}\n");
    EXPECT_EQ(tvxtest::readFile(engineFile("requirements.json")), "[\n]\n");
}

TEST_F(GrmFilesTest, CompressedDocumentsAreDecoded) {
    cldtest::setRule("/grm/files", {200, QByteArray::fromStdString(filesReply("200", "/t2", "/r2"))});
    // Each document uses another encoding, and its marker can only be read back if the body was
    // decoded before parsing.
    cldtest::setRule(
        "/t2", {200, cldtest::gzip(QByteArray::fromStdString(translations("zipped"))), {{"Content-Encoding", "gzip"}}});
    cldtest::setRule(
        "/r2", {200, cldtest::brotli(QByteArray::fromStdString(requirements("brotli"))), {{"Content-Encoding", "br"}}});
    ASSERT_TRUE(runFetch());
    EXPECT_EQ(installedText(), "zipped");
    EXPECT_EQ(installedRuleId(), "brotli");
}

TEST_F(GrmFilesTest, AnUnreachableCloudLoadsTheLocalCopies) {
    storeOld();
    // Nothing listens on this port, so the file list cannot be fetched. The fetch must still count
    // as done, or runFetch would time out.
    confSetString("tvx.tarvix_cloud_url", "https://127.0.0.1:" + std::to_string(cldtest::closedPort()));
    ASSERT_TRUE(runFetch());
    EXPECT_EQ(installedText(), "old");
    EXPECT_EQ(installedRuleId(), "old");
}

// --- The metadata lock across processes.

const std::string kLockName = "TvxGrmShm_2.3.40.5_vrd";  // the fake context's version

TEST_F(GrmFilesTest, AKilledLockHolderDoesNotHoldTheNextStart) {
    tvxtest::writeFile(engineFile("grm_metadata.json"), metadata("/t1", "/r1"));
    tvxtest::TempDir dir;
    tvxtest::LockHolder holder(kLockName, dir.file("holder.log"));
    ASSERT_TRUE(holder.started());
    // The lock must be confirmed before the kill; otherwise the test could pass without it ever
    // having been held.
    ASSERT_EQ(holder.ask("lock"), "locked 0");
    holder.killHard();
    const auto start = std::chrono::steady_clock::now();
    std::string t, r;
    grmReadFromMetadata(t, r);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    // The stored URLs show that the lock was really obtained, since giving up on it yields empty
    // strings, as the next test checks.
    EXPECT_EQ(t, url("/t1"));
    EXPECT_EQ(r, url("/r1"));
}

TEST_F(GrmFilesTest, AHeldLockIsWaitedForWithinItsBound) {
    tvxtest::writeFile(engineFile("grm_metadata.json"), metadata("/t1", "/r1"));
    tvxtest::TempDir dir;
    tvxtest::LockHolder holder(kLockName, dir.file("holder.log"));
    ASSERT_TRUE(holder.started());
    ASSERT_EQ(holder.ask("lock"), "locked 0");
    tvxtest::LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    // Filled beforehand so that the empty strings below prove the call cleared them.
    std::string t = "x", r = "y";
    grmReadFromMetadata(t, r);
    const auto took = std::chrono::steady_clock::now() - start;
    // Returning much earlier would mean the lock was not waited for; the 1500 ms above the bound
    // leave room for a busy machine.
    EXPECT_GE(took, std::chrono::milliseconds(kGrmMetadataLockWaitMs - 50));
    EXPECT_LT(took, std::chrono::milliseconds(kGrmMetadataLockWaitMs + 1500));
    // Counted as absent, and left as it was.
    EXPECT_EQ(t, "");
    EXPECT_EQ(r, "");
    EXPECT_TRUE(std::filesystem::exists(engineFile("grm_metadata.json")));
    // Saving while another process holds the lock must leave the file untouched. The same call
    // succeeds once the holder has unlocked.
    grmSaveMetadata("a", "b");
    EXPECT_EQ(tvxtest::readFile(engineFile("grm_metadata.json")), metadata("/t1", "/r1"));
    EXPECT_EQ(holder.ask("unlock"), "unlocked");
    grmSaveMetadata("a", "b");
    grmReadFromMetadata(t, r);
    EXPECT_EQ(t + r, "ab");
}

// One start of another player: a full fetch against its own server, to its end.
TEST(GrmFilesChild, DISABLED_Start) {
    // The rule folder is not cleared here, because it is shared with the parent and the other
    // child, whose files would vanish.
    grmtest::resetContext();
    confSetString("tvx.tarvix_cloud_url", cldtest::base());
    // 2000 packages make the requirements file large, which gives the two processes more chance to
    // overlap while writing.
    std::string big;
    for (int i = 0; i < 2000; ++i)
        big += (i ? "," : "") + grmtest::package("com.p" + std::to_string(i), grmtest::ruleSet("r", ""));
    cldtest::setRule("/grm/files", {200, QByteArray::fromStdString(filesReply("200", "/t", "/r"))});
    // The parent must set this variable, as a std::string cannot be built from a null pointer.
    cldtest::setRule("/t", {200, QByteArray::fromStdString(translations(std::getenv("TVX_GRM_TEST_MARK")))});
    cldtest::setRule("/r", {200, QByteArray::fromStdString("[" + big + "]")});
    for (int i = 0; i < 5; ++i) {
        // Without dropping the installed data and the metadata, a later round could find its files
        // up to date and write nothing. Removing metadata the other child has already removed is
        // no error.
        grmSwapRuleData(nullptr);
        std::filesystem::remove(engineFile("grm_metadata.json"));
        ASSERT_TRUE(runFetch());
    }
}

TEST_F(GrmFilesTest, TwoStartsAtOnceLeaveWholeFiles) {
    pid_t children[2];
    for (int i = 0; i < 2; ++i) {
        // Both children get this process's rule folder but different marks, m0 and m1, so the
        // stored translations show who wrote last.
        children[i] =
            tvxtest::spawnSelf("GrmFilesChild.DISABLED_Start", "TVX_GRM_TEST_",
                               {"TVX_GRM_TEST_DATA=" + dataDir(), "TVX_GRM_TEST_MARK=m" + std::to_string(i)}, nullptr);
        ASSERT_GT(children[i], 0);
    }
    // Both children must have ended before the files are read. A child killed by a signal fails
    // the check as well as one with a nonzero exit status.
    for (pid_t child : children) {
        int status = -1;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    const std::string text = storedTranslation();
    // Either child may write last, so both marks are valid; a torn file would not parse and would
    // give "". Whether the translations and requirements come from the same child is not checked.
    EXPECT_TRUE(text == "m0" || text == "m1") << text;
    EXPECT_EQ(storedRuleId(), "r");
    const QJsonDocument meta =
        QJsonDocument::fromJson(QByteArray::fromStdString(tvxtest::readFile(engineFile("grm_metadata.json"))));
    EXPECT_TRUE(meta.isObject());
    EXPECT_EQ(meta.object().size(), 2);
    // Finally the engine itself must be able to load what the two starts left behind.
    EXPECT_EQ(grmLoadFromFile(), 0);
}

}  // namespace

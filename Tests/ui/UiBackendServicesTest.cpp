// The UI backend's help links, support programs, custom resolutions and Android image traits, with
// the links recorded instead of opened and the support programs' stand-ins in the installation folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QUrlQuery>

#include "DiskTools.h"
#include "InstallDir.h"
#include "QtTestSupport.h"
#include "UiTestSupport.h"
#include "ui/UiLinks.h"
#include "utl/Utl.h"

namespace {

using Runs = std::vector<std::vector<std::string>>;

// Gives each case its own settings file, a backend on top of it and a list that collects the links
// the backend would open.
class UiBackendServices : public testing::Test {
protected:
    void SetUp() override {
        uitest::start();
        // The recorder is installed for the whole process and captures this fixture, so TearDown
        // has to take it out again.
        uiSetUrlOpener([this](const QUrl& url) { opened_.push_back(url); });
        // The base of the cloud links. Cases expect it followed by "/tv3/" and the page's name.
        confSetString("tvx.tarvix_cloud_url", "https://cloud.example.com");
    }
    // Removes the recorder before the fixture it points to is destroyed; a link opened later would
    // otherwise write into a dead object.
    void TearDown() override { uiSetUrlOpener({}); }

    // The query's keys in order, and its values fully decoded.
    static std::vector<std::pair<QString, QString>> items(const QUrl& url) {
        // A list of pairs rather than a map, because the order of the items is part of what the
        // cases check.
        std::vector<std::pair<QString, QString>> out;
        for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) out.emplace_back(key, value);
        return out;
    }

    // Declared before backend_, so the settings exist before the backend is made and outlive it.
    uitest::SettingsConf conf_;
    UiBackend backend_;
    std::vector<QUrl> opened_;
};

TEST_F(UiBackendServices, HelpArticleAddressCarriesEveryItemInOrderEncoded) {
    confSetString("tvx.tarvix_account_id", "~~~???a");  // Base64 "fn5+Pz8/YQ==": "+", "/" and "="
    // Put in unencoded, "&" would start a new item named x and "#" would end the query, losing
    // everything after it.
    confSetString("tvx.country", "US&x=1#f");
    confSetString("tvx.machine_id", "m1");
    confSetString("tvx.version_machine_id", "v1");
    confSetString("tvx.campaign_hash", "c1");
    confSetString("tvx.install_id", "i1");
    backend_.openHelpArticle(QStringLiteral("low_disk_space"));
    // ASSERT, because the next line indexes the list and would read past its end if nothing was
    // opened.
    ASSERT_EQ(opened_.size(), 1u);
    const QUrl url = opened_[0];
    // The path is the same for all articles; the article's own name travels in the query.
    EXPECT_EQ(url.toString(QUrl::RemoveQuery), QStringLiteral("https://cloud.example.com/tv3/help_articles"));
    std::vector<QString> keys;
    for (const auto& item : items(url)) keys.push_back(item.first);
    // Compared as a whole, so a missing, moved or extra key fails. A country that is not encoded
    // would show up here as an additional "x".
    EXPECT_EQ(keys, (std::vector<QString>{"oem", "prod_ver", "eng_ver", "guid", "locale", "launcher_version",
                                          "installation_type", "article", "tarvix_account_id", "country", "machine_id",
                                          "version_machine_id", "campaign_hash", "install_id", "vmname"}));
    const QString query = url.query(QUrl::FullyEncoded);
    // The "&" on both sides pins the complete value. "+" has to become %2B because many servers
    // read a bare "+" in a query as a blank; "/" becomes %2F and "=" becomes %3D.
    EXPECT_TRUE(query.contains("&tarvix_account_id=fn5%2BPz8%2FYQ%3D%3D&")) << query.toStdString();
    EXPECT_TRUE(query.contains("&country=US%26x%3D1%23f&")) << query.toStdString();
    EXPECT_TRUE(query.endsWith("&vmname=Pie64")) << query.toStdString();
    // Decoding the query gives the Base64 text back, not the account id itself.
    EXPECT_EQ(QUrlQuery(url).queryItemValue("tarvix_account_id", QUrl::FullyDecoded), QStringLiteral("fn5+Pz8/YQ=="));

    // An empty account id still names the item.
    confSetString("tvx.tarvix_account_id", "");
    backend_.openHelpArticle(QStringLiteral("low_ram"));
    ASSERT_EQ(opened_.size(), 2u);
    // The value is empty and country follows at once, so the receiver still sees the key.
    EXPECT_TRUE(opened_[1].query(QUrl::FullyEncoded).contains("&tarvix_account_id=&country="));
}

TEST_F(UiBackendServices, CloudPagesMailAndRawModeArticles) {
    backend_.openUrl(QStringLiteral("gift_page"));
    backend_.openEmail(QStringLiteral("support@example.com"));
    backend_.openRawModeHelp();
    ASSERT_EQ(opened_.size(), 3u);
    EXPECT_EQ(opened_[0].toString(QUrl::RemoveQuery), QStringLiteral("https://cloud.example.com/tv3/gift_page"));
    // Cloud pages start with the same first item as the help articles.
    EXPECT_EQ(items(opened_[0]).front().first, QStringLiteral("oem"));
    EXPECT_EQ(opened_[1].toString(), QStringLiteral("mailto:support@example.com"));
    // The article depends on the system the test runs on, so only the beginning is checked here.
    // The table below pins the choice itself.
    EXPECT_TRUE(QUrlQuery(opened_[2]).queryItemValue("article").startsWith("RawMode_help"));

    struct Case {
        const char* os;
        const char* legacy;
        const char* article;
    };
    // Build 22000 is the first that gets the Win11 article; 21999 gets the general one. In the
    // rows with an all-zero os the legacy version decides: 6.3 and 6.2 share Win8, and 6.1 gives
    // Win7. A version with a missing or non-numeric build, as "10.0" or "10.0.x", falls back to
    // the general article.
    const Case cases[] = {
        {"10.0.22000", "", "RawMode_help_Win11"},
        {"10.0.21999", "", "RawMode_help"},
        {"0.0.0", "6.3", "RawMode_help_Win8"},
        {"0.0.0", "6.2", "RawMode_help_Win8"},
        {"0", "6.1", "RawMode_help_Win7"},
        {"0.0.0", "10.0", "RawMode_help"},
        {"10.0", "", "RawMode_help"},
        {"6.3.9600", "", "RawMode_help"},
        {"10.0.x", "", "RawMode_help"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(uiRawModeArticle(c.os, c.legacy), QString::fromUtf8(c.article)) << c.os << " / " << c.legacy;
}

// The cloud's support link is outside input: only a web address is opened.
TEST_F(UiBackendServices, SupportLinkRepliesAndHostileLinks) {
    // The handler gets the default link as an argument and opens it whenever the reply offers no
    // usable address, so the rows compare with this same object.
    const QUrl fallback = uiDefaultSupportUrl();
    EXPECT_EQ(fallback.toString(), QStringLiteral("http://wpa.qq.com/msgrd?v=3&uin=800012345&site=qq&menu=yes"));
    struct Case {
        int error;
        const char* body;
        const char* opened;  // "" = the default link, nullptr = nothing
        bool warned;
    };
    // Four outcomes. An error, or a link that is empty, null, absent or unreadable, opens the
    // default without a warning. A proper web address is opened itself. A value of the wrong type
    // opens nothing. A link with another scheme or without a host opens the default and leaves a
    // warning.
    const Case cases[] = {
        {5, "", "", false},
        {0, R"j({"support_url": "https://chat.example.com/a?b=1"})j", "https://chat.example.com/a?b=1", false},
        {0, R"j({"support_url": ""})j", "", false},
        {0, R"j({"support_url": null})j", "", false},
        {0, "{}", "", false},
        {0, "not json", "", false},
        {0, R"j({"support_url": 5})j", nullptr, false},
        {0, R"j({"support_url": "file:///etc/passwd"})j", "", true},
        {0, R"j({"support_url": "javascript:alert(1)"})j", "", true},
        {0, R"j({"support_url": "tvxapp://run?x=1"})j", "", true},
        {0, R"j({"support_url": "http:no-host"})j", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // The list belongs to the fixture and is shared by the rows, so it has to be emptied for
        // each count to start at zero.
        opened_.clear();
        // A new capture for each row, so that one row's warning cannot pass for the next one's.
        tvxtest::LogCapture log;
        uiOnSupportLinksReply(c.error, QByteArray(c.body), fallback);
        if (c.opened == nullptr) {
            EXPECT_TRUE(opened_.empty());
            // The wrong type is reported in the log, and no default link replaces it, unlike the
            // refused addresses.
            EXPECT_TRUE(log.contains(XLOG_MODULE_UI, "json value support_url: Invalid type"));
            continue;
        }
        ASSERT_EQ(opened_.size(), 1u);
        // *c.opened is the first character, which is zero for "" and so selects the default link.
        EXPECT_EQ(opened_[0], *c.opened ? QUrl(QString::fromUtf8(c.opened)) : fallback);
        // Compared with the expected flag in both directions, so a row that should stay quiet
        // fails if it warns.
        EXPECT_EQ(log.contains(XLOG_MODULE_UI, "refusing the support link"), c.warned);
    }
}

TEST_F(UiBackendServices, SupportProgramsGetTheirCommandLines) {
    for (const char* tool : {"QV-ForceGPU", "QV-LogCollector", "QV-DiskCompaction"}) disktest::installTool(tool);
    // Forgets runs recorded earlier, because the wait below counts to exactly four.
    disktest::resetTools();
    backend_.runForceGpu(QStringLiteral("1"));
    // The two blanks are deliberate: the text is split at each single blank, so an empty argument
    // remains between the two options.
    backend_.runLogCollector(QStringLiteral("-instance=Pie64  -x"));
    // Splitting an empty text gives one empty argument, not none, which is why the expected run
    // still has a second entry.
    backend_.runLogCollector(QString());
    backend_.launchDiskCleanup(QStringLiteral("Pie64"), QString());
    // The tools are processes of their own, so their records arrive later and in no fixed order.
    // The runs are therefore awaited first and sorted before comparing.
    ASSERT_TRUE(tvxtest::pumpUntil([] { return disktest::toolRuns().size() == 4; }));
    Runs runs = disktest::toolRuns();
    std::sort(runs.begin(), runs.end());
    EXPECT_EQ(runs, (Runs{{"QV-DiskCompaction", "--instance", "Pie64", "--launch", ""},
                          {"QV-ForceGPU", "1", testInstallDir()},
                          {"QV-LogCollector", ""},
                          {"QV-LogCollector", "-instance=Pie64", "", "-x"}}));

    // With false the two tools can no longer be launched, which leads to the error messages
    // checked below.
    disktest::installTool("QV-ForceGPU", false);
    disktest::installTool("QV-DiskCompaction", false);
    tvxtest::LogCapture log;
    backend_.runForceGpu(QStringLiteral("0"));
    backend_.launchDiskCleanup(QStringLiteral("Pie64"), QString());
    // Checked without waiting: a failed launch is logged before the call returns.
    EXPECT_TRUE(log.contains(XLOG_MODULE_UI, "Failed to run ForceGPU: err"));
    EXPECT_TRUE(log.contains(XLOG_MODULE_UI, "launchDiskCleanup: Failed to launch DiskCompactionTool: err"));
}

TEST_F(UiBackendServices, BrowserAddressHelpers) {
    const QString file = QString::fromStdString(tvxtest::testRoot()) + QStringLiteral("/page.html");
    // The file really has to exist, since its plain path is expected to count as a valid address.
    tvxtest::writeFile(file.toStdString(), "<p>");
    // A bare host name passes without a scheme. "localhost:8080" does not, as the part before the
    // colon parses as a scheme, and beginning with "http" alone is not enough either.
    const std::pair<QString, bool> valid[] = {
        {file, true},       {"example.com", true}, {"https://example.com/a", true}, {"localhost:8080", false},
        {"httpfoo", false}, {"", false},
    };
    for (const auto& [text, expected] : valid) EXPECT_EQ(backend_.isUrlValid(text), expected) << text.toStdString();
    EXPECT_EQ(backend_.fromUserInputInBrowser(file), QUrl::fromLocalFile(file));
    // A missing scheme becomes http, not https. The blank shows because toString() returns the
    // readable form by default.
    EXPECT_EQ(backend_.fromUserInputInBrowser("example.com/a b").toString(), QStringLiteral("http://example.com/a b"));
    EXPECT_EQ(backend_.fromUserInputInBrowser("https://x.org").toString(), QStringLiteral("https://x.org"));
    // Everything from the first "?" on is cut, including a second one; an address that begins with
    // "?" leaves nothing.
    EXPECT_EQ(backend_.getUrlWithoutParams("https://a.org/p?x=1?y"), QStringLiteral("https://a.org/p"));
    EXPECT_EQ(backend_.getUrlWithoutParams("https://a.org/p"), QStringLiteral("https://a.org/p"));
    EXPECT_EQ(backend_.getUrlWithoutParams("?x"), QString());

    // "en-US" gives the bare language. Other locales give the language, the full locale at 0.9 and
    // English at 0.8, even when that names "en" twice as for en-GB. An empty locale leaves both of
    // its places empty but keeps the weights.
    const std::pair<const char*, const char*> locales[] = {
        {"en-US", "en"},
        {"en-GB", "en,en-GB;q=0.9,en;q=0.8"},
        {"de-DE", "de,de-DE;q=0.9,en;q=0.8"},
        {"", ",;q=0.9,en;q=0.8"},
    };
    for (const auto& [locale, expected] : locales) {
        confSetString("tvx.locale", locale);
        EXPECT_EQ(backend_.getPreferredLocaleWeighted(), QString::fromUtf8(expected)) << locale;
    }
}

// The configuration of three instances for the resolution cases; "Pie64" is this player's.
void threeInstances(const std::string& path, const std::string& resolutions) {
    // Pie64 has 1000 x 500 and Pie64_1 has 1100 x 600, both marked as a custom choice. Rvc64 has
    // 1200 x 700 without the mark, so a check that looks at sizes alone would give itself away.
    tvxtest::writeFile(path, "tvx.custom_resolutions=\"" + resolutions +
                                 "\"\n"
                                 "tvx.instance.Pie64.custom_resolution_selected=\"1\"\n"
                                 "tvx.instance.Pie64.fb_width=\"1000\"\ntvx.instance.Pie64.fb_height=\"500\"\n"
                                 "tvx.instance.Pie64_1.custom_resolution_selected=\"1\"\n"
                                 "tvx.instance.Pie64_1.fb_width=\"1100\"\ntvx.instance.Pie64_1.fb_height=\"600\"\n"
                                 "tvx.instance.Rvc64.custom_resolution_selected=\"0\"\n"
                                 "tvx.instance.Rvc64.fb_width=\"1200\"\ntvx.instance.Rvc64.fb_height=\"700\"\n"
                                 "tvx.locale=\"en-US\"\n");
    // Loads the file just written, so each call starts from these values and not from what an
    // earlier call or case left in memory.
    ASSERT_EQ(confInit(path, false, false), 0);
    ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);
}

TEST_F(UiBackendServices, CustomResolutionListRules) {
    // The fixture's own settings file is overwritten, so conf_.has() reads the same file that the
    // backend saves to.
    const std::string path = conf_.path();
    struct Rows {
        const char* saved;
        int rows;
    };
    // Three entries make a row and a started row counts in full: 3 give 1, while 4 and 6 give 2.
    // An empty list gives -1, not 0.
    for (const Rows& c : {Rows{"", -1}, Rows{"1 x 1,2 x 2,3 x 3", 1}, Rows{"1 x 1,2 x 2,3 x 3,4 x 4", 2},
                          Rows{"1 x 1,2 x 2,3 x 3,4 x 4,5 x 5,6 x 6", 2}}) {
        threeInstances(path, c.saved);
        // This read has to come before the row count, which works on the cached list and not on
        // the settings; reading the list refreshes that cache.
        EXPECT_EQ(backend_.getCustomResolutionList().join(','), QString::fromUtf8(c.saved));
        EXPECT_EQ(backend_.getRowsCount(), c.rows) << c.saved;
    }

    threeInstances(path, "1280 x 720,1000x500");
    // The pair is looked up in the list as the text "1280 x 720", and true means that it was
    // found.
    EXPECT_TRUE(backend_.checkIfResCanBeSaved(1280, 720));
    EXPECT_FALSE(backend_.checkIfResCanBeSaved(1000, 500)) << "the same size without blanks is another entry";

    // Deleting: only another instance that has the size selected blocks it.
    const std::pair<const char*, bool> deletable[] = {
        {"1000 x 500", true},  // this player's own choice does not count
        {"1100 x 600", false},   {"1100x600", false},
        {" 1100 x 600 ", false}, {"1200 x 700", true},  // Rvc64 has the size but not the custom choice
        {"abc", true},           {"1100 x 600 x 2", true},
    };
    // Here the size is compared without regard to blanks, unlike in the look-up above. A text that
    // is not exactly two numbers matches no instance, so nothing blocks it.
    for (const auto& [text, expected] : deletable)
        EXPECT_EQ(backend_.checkIfResCanBeDeleted(QString::fromUtf8(text)), expected) << text;
}

// Adding and deleting write the list alone: what the user changed elsewhere stays pending.
TEST_F(UiBackendServices, AddingAndDeletingCommitOnlyTheList) {
    // The list holds 1280 x 720 twice, so that the deletion below can show which of the two goes.
    threeInstances(conf_.path(), "1280 x 720,900 x 900,1280 x 720");
    // Changed in memory only. It stands for any setting the user has touched but not yet saved.
    confSetString("tvx.locale", "de-DE");
    // Despite its name the call appends one entry. A size already in the list is added again, so
    // 900 x 900 appears twice afterwards.
    backend_.setCustomResolutionList(QStringLiteral("900 x 900"));
    EXPECT_TRUE(conf_.has("tvx.custom_resolutions=\"1280 x 720,900 x 900,1280 x 720,900 x 900\""));
    EXPECT_TRUE(conf_.has("tvx.locale=\"en-US\"")) << "the unsaved language is not written";
    // Still marked as modified, so a later full save can write the language.
    EXPECT_TRUE(confIsPropModified("tvx.locale"));
    EXPECT_EQ(confGetString("tvx.locale"), "de-DE");
    // Nothing has read the list in this case, so the count is still the -1 of an empty cache
    // although four entries are saved.
    EXPECT_EQ(backend_.getRowsCount(), -1) << "adding does not refresh the cache";

    // This call deletes the given size. Of the four entries three remain, which make the one row
    // expected below.
    backend_.updateCustomResolutionList(QStringLiteral("1280 x 720"));
    EXPECT_TRUE(conf_.has("tvx.custom_resolutions=\"900 x 900,1280 x 720,900 x 900\"")) << "the first of two";
    EXPECT_EQ(backend_.getRowsCount(), 1) << "deleting refreshes the cache";
    // A size that is not in the list leaves the file as it was.
    backend_.updateCustomResolutionList(QStringLiteral("640 x 480"));
    EXPECT_TRUE(conf_.has("tvx.custom_resolutions=\"900 x 900,1280 x 720,900 x 900\""));
    EXPECT_EQ(confGetString("tvx.locale"), "de-DE");
}

TEST_F(UiBackendServices, ImageTraitsFollowTheTable) {
    // Until the list is built the look-up gives null, which callers have to expect.
    EXPECT_EQ(backend_.getImageTrait(QStringLiteral("Rvc64")), nullptr) << "before the list is built";
    UiBackend::initImageTraitList(&backend_);
    UiAndroidImageTrait* rvc = backend_.getImageTrait(QStringLiteral("Rvc64"));
    ASSERT_NE(rvc, nullptr);
    // The "_3" of an instance name is ignored, and all instances of an image get the same object,
    // not copies.
    EXPECT_EQ(backend_.getImageTrait(QStringLiteral("Rvc64_3")), rvc);
    // The image name has to match in case as well.
    EXPECT_EQ(backend_.getImageTrait(QStringLiteral("rvc64")), nullptr);
    // Read by property name, the way QML does, so a renamed property fails here and not first in
    // the interface.
    EXPECT_EQ(rvc->property("shortDisplayName").toString(), QStringLiteral("Android 11"));
    EXPECT_EQ(rvc->property("guestOs").toString(), QStringLiteral("Rvc"));
    EXPECT_TRUE(rvc->property("is64Bit").toBool());
    EXPECT_EQ(rvc->property("supportedHypervisors").toStringList(), (QStringList{"vbox", "hyperv"}));
    // An object without a parent that an invokable method returns to QML would otherwise belong to
    // the JavaScript engine, whose garbage collector could delete it while the backend's list
    // still points to it.
    EXPECT_EQ(QJSEngine::objectOwnership(rvc), QJSEngine::CppOwnership);

    // QML reads the list and a trait the same way.
    uiSetContextProperty(QStringLiteral("uiBackend"), &backend_);
    // Compared with the table's own size, so a new image in the table needs no change here.
    EXPECT_EQ(uitest::eval("uiBackend.imageTraitList.length").toInt(),
              static_cast<int>(UtlAndroidImageTraits::all().size()));
    EXPECT_EQ(uitest::eval("uiBackend.getImageTrait('Pie64_2').imageName").toString(), QStringLiteral("Pie64"));
    // Cleared so that nothing evaluated after this case can reach the fixture's backend, which is
    // destroyed with it.
    uiSetContextProperty(QStringLiteral("uiBackend"), nullptr);

    EXPECT_FALSE(backend_.isGraphicsEngineSupported("Pie64", "pga"));
    // An instance name is accepted like an image name, while the engine's name has to match
    // exactly: "PGA" is refused.
    EXPECT_TRUE(backend_.isGraphicsEngineSupported("Nougat64_1", "pga"));
    EXPECT_FALSE(backend_.isGraphicsEngineSupported("Nougat64_1", "PGA"));
    EXPECT_FALSE(backend_.isGraphicsEngineSupported("Marshmallow", "aga"));

    // Each known name is replaced by its label and the labels are joined with ", ". An unknown one
    // such as "mips" is left out without a gap, so a list of unknown names gives the same empty
    // text as an empty list.
    const std::pair<std::vector<std::string>, const char*> abis[] = {
        {{"x86", "arm"}, "x86 32-bit, ARM 32-bit"},
        {{"x64", "mips", "arm64"}, "x86 64-bit, ARM 64-bit"},
        {{"mips"}, ""},
        {{}, ""},
    };
    for (const auto& [list, expected] : abis) {
        confSetInstanceList("abi_list", list);
        EXPECT_EQ(backend_.getAbiList(), QString::fromUtf8(expected)) << list.size();
    }
}

}  // namespace

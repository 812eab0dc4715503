// The property text handed to the guest.
#include <regex>

#include "ConfTestSupport.h"

namespace {

using conftest::ConfTest;
using conftest::line;
using testing::HasSubstr;
using testing::Not;

// Outcome of one confGetGuestProps call. The length includes the terminating null and text does
// not; text stays empty when the call fails.
struct GuestText {
    int rc = -1;
    int length = 0;
    std::string text;
    std::vector<std::pair<std::string, std::string>> rejected;
};

GuestText guestText(int size = 1 << 20) {
    GuestText out;
    // At least one byte is allocated, so the buffer pointer stays valid for a size of zero or
    // less. The '#' filling makes untouched bytes recognisable.
    std::vector<char> buf(static_cast<size_t>(size > 0 ? size : 1), '#');
    out.rc = confGetGuestProps(buf.data(), size, &out.length,
                               [&](const char* key, const char* value) { out.rejected.emplace_back(key, value); });
    if (out.rc == 0) out.text.assign(buf.data(), static_cast<size_t>(out.length - 1));
    return out;
}

// Moves on by one character after a hit, so overlapping matches count too.
size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

class ConfGuestTest : public ConfTest {
protected:
    // The base SetUp runs first, then the file is loaded, and only then can Pie64 be selected.
    // Other has a width of its own, 800, so that a value leaking from the wrong instance shows up.
    void SetUp() override {
        ConfTest::SetUp();
        ASSERT_EQ(start(line("tvx.instance.Other.fb_width", "800") + line("tvx.instance.Pie64.fb_width", "1920") +
                        line("tvx.instance.Pie64.status.adb_port", "5556") + line("tvx.locale", "en") +
                        line("tvx.token", "")),
                  0);
        ASSERT_EQ(confSetCurrentInstance("Pie64"), 0);
    }
};

TEST_F(ConfGuestTest, CarriesSentPropertiesOfTheCurrentInstanceOnly) {
    GuestText g = guestText();
    ASSERT_EQ(g.rc, 0);
    EXPECT_EQ(static_cast<size_t>(g.length), g.text.size() + 1);
    EXPECT_EQ(count(g.text, "\ntvx.locale=en\n"), 1u);
    // Instance properties lose their prefix on the way out: tvx.instance.Pie64.fb_width is sent as
    // tvx.fb_width.
    EXPECT_THAT(g.text, HasSubstr("\ntvx.fb_width=1920\n"));
    EXPECT_THAT(g.text, HasSubstr("\ntvx.status.adb_port=5556\n"));
    EXPECT_THAT(g.text, HasSubstr("\ntvx.adb_port=5555\n"));
    EXPECT_THAT(g.text, Not(HasSubstr("800")));
    // The trailing dot matters, because the text does end with a tvx.instance= line naming the
    // current instance.
    EXPECT_THAT(g.text, Not(HasSubstr("tvx.instance.")));
    EXPECT_THAT(g.text, Not(HasSubstr("token")));
    EXPECT_THAT(g.text, Not(HasSubstr("ui_scale_factor")));
    EXPECT_THAT(g.text, Not(HasSubstr("display_name")));
    EXPECT_THAT(g.text, Not(HasSubstr("first_app_launched")));
    EXPECT_TRUE(std::regex_search(g.text, std::regex("tvx\\.oem=vrd\ntvx\\.version=[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+\n"
                                                     "tvx\\.instance=Pie64\n$")))
        << g.text.substr(g.text.size() - 80);
    // One line per sent property: the globals and the instance's own, plus the three fixed lines.
    size_t sentGlobal = 0, sentInstance = 0;
    for (const auto& [name, p] : g_conf->propDir) sentGlobal += !p.guestHidden;
    for (const auto& [name, p] : g_conf->ipropDir) sentInstance += !p.guestHidden;
    // A rejected property went to the callback instead of the text, so it is taken off the total.
    EXPECT_EQ(count(g.text, "\n"), sentGlobal + sentInstance + 3 - g.rejected.size());
}

TEST_F(ConfGuestTest, LengthLimitsGoToTheCallback) {
    // 91 characters is the longest value that is sent; one more and the entry goes to the
    // callback.
    confSetString("tvx.locale", std::string(91, 'v'));
    confSetString("tvx.country", std::string(92, 'w'));
    // The guest text is made from committed values. The guid set further down is not committed and
    // is therefore sent as empty.
    ASSERT_EQ(confCommit(), 0);
    {
        // No declared property has a key that long; these two stand in (a load would drop their values).
        std::lock_guard<XplRecursiveMutex> lock(g_conf->mutex);
        confAddProp(std::string(27, 'k'), CONF_PROP_STRING, "short key", false, false);  // "tvx." + 27 = 31
        // With "tvx." in front this key has 32 characters, one more than is sent.
        confAddProp(std::string(28, 'l'), CONF_PROP_STRING, "long key", false, false);
    }
    confSetString("tvx.guid", "not committed yet");
    GuestText g = guestText();
    ASSERT_EQ(g.rc, 0);
    EXPECT_THAT(g.text, HasSubstr("tvx." + std::string(27, 'k') + "=short key\n"));
    EXPECT_THAT(g.text, HasSubstr("\ntvx.locale=" + std::string(91, 'v') + "\n"));
    EXPECT_THAT(g.text, HasSubstr("\ntvx.guid=\n"));
    EXPECT_THAT(g.text, Not(HasSubstr("long key")));
    EXPECT_THAT(g.text, Not(HasSubstr("wwww")));
    using Pair = std::pair<std::string, std::string>;
    EXPECT_THAT(g.rejected, testing::UnorderedElementsAre(Pair("tvx.country", std::string(92, 'w')),
                                                          Pair("tvx." + std::string(28, 'l'), "long key")));
}

TEST_F(ConfGuestTest, CallbackMayUseTheStore) {
    // 100 characters is over the value limit, which makes sure the callback is called at all;
    // otherwise seen would stay empty.
    confSetString("tvx.country", std::string(100, 'w'));
    ASSERT_EQ(confCommit(), 0);
    std::string seen;
    char buf[65536];
    int length = 0;
    EXPECT_EQ(confGetGuestProps(buf, sizeof buf, &length,
                                [&](const char*, const char*) { seen = confGetString("tvx.locale"); }),
              0);
    EXPECT_EQ(seen, "en");
}

TEST_F(ConfGuestTest, BufferSizes) {
    GuestText whole = guestText();
    ASSERT_EQ(whole.rc, 0);
    // The reported length already counts the terminating null, so a buffer of exactly that size is
    // enough.
    GuestText exact = guestText(whole.length);
    EXPECT_EQ(exact.rc, 0);
    EXPECT_EQ(exact.text, whole.text);

    std::vector<char> buf(static_cast<size_t>(whole.length - 1), '#');
    int length = 0;
    // One byte too few fails without copying anything, but length still reports the full size, so
    // a caller can allocate that and try again.
    EXPECT_EQ(confGetGuestProps(buf.data(), whole.length - 1, &length, nullptr), XERR_FBIG);
    // Pins the number itself, not just the name.
    EXPECT_EQ(XERR_FBIG, 27);
    EXPECT_EQ(length, whole.length);
    EXPECT_EQ(std::count(buf.begin(), buf.end(), '#'), whole.length - 1) << "nothing copied";
}

TEST_F(ConfTest, GuestTextWithoutInstance) {
    ASSERT_EQ(start(line("tvx.instance.A.fb_width", "1")), 0);
    GuestText g = guestText();
    ASSERT_EQ(g.rc, 0);
    EXPECT_THAT(g.text, Not(HasSubstr("fb_width")));
    // With no current instance the closing line is still sent, with an empty name, and A's
    // properties are left out although the file has them.
    EXPECT_TRUE(g.text.ends_with("\ntvx.instance=\n"));
}

}  // namespace

// The companion launcher's accounts: reading and deciphering its registry
// values, the cached identifier, and a user set from outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TestSupport.h"
#include "conf/Conf.h"
#include "jup/Jup.h"
#include "utl/UtlAES.h"
#include "utl/UtlBase64.h"
#include "utl/UtlWin.h"
#include "xpl/Xpl.h"

namespace {

const std::string kKey = "Kq7Zp2Lm9Xc4Vb8N";  // the launcher's 16 letters and digits
// MD5 of the default id "JUP_DEF_P31R9AT7".
const std::string kDefaultHash = "97B655B9BB528C79C152AB8BCA40CC6B";

// A padded plain text enciphered as the launcher stores it: AES-128 per block, Base64.
std::string encipherPadded(const std::string& padded) {
    // Each 16-byte block is enciphered on its own, with no chaining and no start value, so equal
    // plain blocks give equal cipher blocks. makeKey gets only a pointer, so kKey must hold its
    // full 16 bytes.
    UtlAES aes;
    aes.makeKey(reinterpret_cast<const uint8_t*>(kKey.data()));
    std::string out(padded.size(), '\0');
    // A tail shorter than 16 bytes is not enciphered and would stay as zero bytes in `out`, so
    // callers pass a length that is a multiple of 16.
    for (size_t i = 0; i + 16 <= padded.size(); i += 16)
        aes.encryptBlock(reinterpret_cast<const uint8_t*>(padded.data() + i), reinterpret_cast<uint8_t*>(&out[i]));
    return utlBase64Encode(out);
}
// PKCS #7, as the launcher pads.
std::string stored(const std::string& plain) {
    // The pad is 1 to 16 bytes, never 0: "user-7781" has 9 bytes and gets seven bytes of value 7,
    // while a text of exactly 16 bytes gets a whole further block of sixteen 16s.
    const size_t pad = 16 - plain.size() % 16;
    return encipherPadded(plain + std::string(pad, static_cast<char>(pad)));
}

// The ASSERT macros return from this helper only: when a write fails, the failure is recorded but
// the calling test goes on.
void setRegistry(const std::string& accounts, const std::string& guid) {
    ASSERT_TRUE(utlSetQelmoraRegString("jup", accounts));
    ASSERT_TRUE(utlSetQelmoraRegString("guid", guid));
}

class Jup : public ::testing::Test {
protected:
    void SetUp() override {
        // The static makes the configuration load once for the whole process, at the first test,
        // and later tests share it. The lambda returns a value, so it can use EXPECT but not
        // ASSERT, which needs a void function.
        static const bool done = [] {
            const std::string conf = tvxtest::testRoot() + "/tarvix.conf";
            tvxtest::writeFile(conf, "tvx.qelmora_account_key=\"" + kKey + "\"\n");
            EXPECT_EQ(confInit(conf, false, false), 0);
            return true;
        }();
        (void)done;
        // A user set by an earlier test would outlast the emptied registry, so the reload has to
        // follow the two writes.
        setRegistry("", "");
        jupUserReload();
    }
};

// Lower-case digests fail here, since 'a' to 'f' lie in neither accepted range.
bool isUpperHex32(const std::string& s) {
    return s.size() == 32 &&
           std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(c) || (c >= 'A' && c <= 'F'); });
}

TEST_F(Jup, AccountListsGiveTheUserFieldByField) {
    struct Case {
        const char* name;
        std::string accounts, guid;
        std::string hash, id, token;
    } cases[] = {
        {"no launcher values: the default id", "", "", kDefaultHash, "JUP_DEF_P31R9AT7", ""},
        {"no account list: the guid is the user", "", "guid-1", "A65EDD3EA9607C89B21FA6200EA07F71", "guid-1", ""},
        {"an empty list with a guid: the default, not the guid", "[]", "guid-1", kDefaultHash, "JUP_DEF_P31R9AT7", ""},
        {"one account", "[{\"UserId\":\"" + stored("user-7781") + "\",\"Token\":\"" + stored("tok-1") + "\"}]", "g",
         "6661BBA0A132342A12866BAB1BC1A54B", "user-7781", "tok-1"},
        {"two accounts: the id from the first, the token from the second",
         "[{\"UserId\":\"" + stored("user-7781") + "\",\"Token\":\"" + stored("tok-1") + "\"},{\"Token\":\"" +
             stored("tok-2") + "\"}]",
         "g", "6661BBA0A132342A12866BAB1BC1A54B", "user-7781", "tok-2"},
        {"empty fields decide nothing",
         "[{\"UserId\":\"" + stored("user-7781") + "\"},{\"UserId\":\"\",\"Token\":\"\"}]", "g",
         "6661BBA0A132342A12866BAB1BC1A54B", "user-7781", ""},
        {"the last account that carries the id decides it",
         "[{\"UserId\":\"" + stored("user-7781") + "\"},{\"UserId\":\"" + stored("user-second") + "\"}]", "g",
         "D59D068C32504D828A6CCC5663AEBD4D", "user-second", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both values are written for each case, empty ones too, so nothing from the case before
        // it remains. The reload then drops the user that case had read.
        setRegistry(c.accounts, c.guid);
        jupUserReload();
        // The hash is asked for first after the reload, so it must come out right without an
        // earlier call for the id.
        const std::string hash = jupUserGetIdHash();
        EXPECT_TRUE(isUpperHex32(hash)) << hash;
        EXPECT_EQ(hash, c.hash);
        EXPECT_EQ(jupUserGetId(), c.id);
        EXPECT_EQ(jupUserGetToken(), c.token);
    }
}

TEST_F(Jup, TheIdentifierIsTheUpperCaseMd5OfTheId) {
    jupUserSet("guid-1", "");
    const std::string hash = jupUserGetIdHash();
    EXPECT_TRUE(isUpperHex32(hash)) << hash;
    // RFC 1321's "abc" vector, upper-cased.
    jupUserSet("abc", "");
    // A published vector shows that the digest covers the bare bytes of the id, with no terminator
    // or prefix mixed in.
    EXPECT_EQ(jupUserGetIdHash(), "900150983CD24FB0D6963F7D28E17F72");
}

TEST_F(Jup, BadAccountListsLogAndKeepWhatWasRead) {
    // This account is complete and stands before the faulty element, so the cases can tell "kept
    // what was read" from "fell back to the default".
    const std::string good = "{\"UserId\":\"" + stored("user-7781") + "\",\"Token\":\"" + stored("tok-1") + "\"}";
    // In the last case the second id is one block of fifteen 'x' and a final byte 5. That byte
    // claims five padding bytes of value 5, but only one is there, so the padding does not hold.
    struct Case {
        const char* name;
        std::string accounts;
        std::string id, token;
    } cases[] = {
        {"not JSON", "[{\"UserId\":", "JUP_DEF_P31R9AT7", ""},
        {"not an array", "{\"UserId\":\"" + stored("user-7781") + "\"}", "JUP_DEF_P31R9AT7", ""},
        {"an element that is not an object", "[" + good + ",7]", "user-7781", "tok-1"},
        {"a field that is not a string", "[" + good + ",{\"UserId\":12}]", "user-7781", "tok-1"},
        // The second id does not decipher: the first account's id and token stay,
        // and the second's token after it is never read.
        {"a decipher failure half-way",
         "[" + good + ",{\"UserId\":\"" + encipherPadded(std::string(15, 'x') + "\x05") + "\",\"Token\":\"" +
             stored("tok-2") + "\"}]",
         "user-7781", "tok-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A guid is present in each case, yet the first two expect the default id: an account list
        // that cannot be read does not let the guid take over.
        setRegistry(c.accounts, "guid-1");
        // The capture must exist before the reload to see its error, and a new one for each case
        // keeps the count below to that case alone.
        tvxtest::LogCapture log;
        jupUserReload();
        EXPECT_EQ(jupUserGetId(), c.id);
        EXPECT_EQ(jupUserGetToken(), c.token);
        // The lines are taken after both getters have run, so a count of one also shows that they
        // do not log the failure again.
        const auto lines = log.lines(XLOG_MODULE_PLR);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, XLOG_LEVEL_E);
        // rfind with position 0 tests for a prefix; the exception's own text after "exc " is left
        // open.
        EXPECT_EQ(lines[0].text.rfind("jupUserLoad: failed to parse accounts list from registry. exc ", 0), 0u)
            << lines[0].text;
        // Neither the token nor the key reaches the log.
        for (const std::string& line : log.texts(XLOG_MODULE_PLR)) {
            // Both tokens in the table begin with "tok-", so the one search covers them.
            EXPECT_EQ(line.find("tok-"), std::string::npos) << line;
            EXPECT_EQ(line.find(kKey), std::string::npos) << line;
        }
    }
}

TEST_F(Jup, PaddingOf17To22EqualBytesIsRemoved) {
    for (int v = 17; v <= 22; ++v) {
        SCOPED_TRACE(v);
        // Id and padding together fill two blocks: "id-", two digits and 27 - v letters 'z', then
        // v padding bytes. For v = 17 the id has 15 bytes, for v = 22 it has 10, so the padding is
        // longer than a block and begins in the first one.
        const std::string id = "id-" + std::to_string(v) + std::string(32 - 3 - 2 - v, 'z');
        setRegistry("[{\"UserId\":\"" + encipherPadded(id + std::string(v, static_cast<char>(v))) + "\"}]", "");
        jupUserReload();
        EXPECT_EQ(jupUserGetId(), id);
    }
}

TEST_F(Jup, AUserSetFromOutsideReadsNoRegistry) {
    setRegistry("[{\"UserId\":\"" + stored("user-7781") + "\"}]", "");
    // The set user wins over the registry, which is not read again.
    jupUserSet("user-second", "tok-9");
    // The registry now names a third user, so a stray read at any point would show up as a
    // different id.
    setRegistry("[{\"UserId\":\"" + stored("user-third") + "\"}]", "");
    EXPECT_EQ(jupUserGetIdHash(), "D59D068C32504D828A6CCC5663AEBD4D");
    EXPECT_EQ(jupUserGetId(), "user-second");
    EXPECT_EQ(jupUserGetToken(), "tok-9");
    // The cached identifier follows a new user at once.
    jupUserSet("abc", "");
    // The hash was already asked for above, so a cached value that jupUserSet failed to drop would
    // show here.
    EXPECT_EQ(jupUserGetIdHash(), "900150983CD24FB0D6963F7D28E17F72");
    // Reload forgets it and reads the registry again.
    jupUserReload();
    EXPECT_EQ(jupUserGetId(), "user-third");
}

}  // namespace

/*
 * Checks that Windows and errno codes turn into the expected XERR codes, that codes turn into
 * names, and that exceptions report their class name. The code tests walk tables or single values
 * behind a fixture that calls xerrInit first. The exception test needs no such setup.
 */
#include <gtest/gtest.h>

#include "xpl/Xpl.h"

namespace {

class XerrTest : public testing::Test {
protected:
    void SetUp() override { xerrInit(); }
};

// Codes without an XERR counterpart come back with 100000 added: 740 gives 100740 and -5 gives
// 99995. Zero follows the same rule and gives 100000.
TEST_F(XerrTest, TranslatesWindowsCodes) {
    struct Case {
        int windows;
        int expected;
    } cases[] = {
        {0, 100000},         {2, XERR_NOENT},     {3, XERR_NOENT},       {4, XERR_NFILE},
        {5, XERR_ACCES},     {38, XERR_NODATA},   {112, XERR_NOSPC},     {183, XERR_ADDRINUSE},
        {234, XERR_MSGSIZE}, {997, XERR_ALREADY}, {1460, XERR_TIMEDOUT}, {740, 100740},
        {1, 100001},         {16000, 116000},     {16001, 116001},       {-5, 99995},
    };
    for (const Case& c : cases) EXPECT_EQ(xerrFromWin32(c.windows), c.expected) << c.windows;
}

TEST_F(XerrTest, NamesCodes) {
    // clang-format off
    struct Case {
        int code;
        const char* name;
    } cases[] = {
        {-1, "XERR_FAILURE"},      {0, "XERR_SUCCESS"},           {1, "XERR_PERM"},
        {22, "XERR_INVAL"},        {40, "XERR_LOOP"},             {42, "XERR_NOMSG"},
        {133, "XERR_HWPOISON"},    {41, "NOTDEFINED: 41"},        {58, "NOTDEFINED: 58"},
        {134, "NOTDEFINED: 134"},  {100740, "NOTDEFINED: 100740"}, {-2, "NOTDEFINED: -2"},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(xerrToString(c.code), c.name) << c.code;
}

TEST_F(XerrTest, ErrnoValuesAreOurCodes) {
    EXPECT_EQ(xerrFromErrno(ENOENT), XERR_NOENT);
    EXPECT_EQ(xerrFromErrno(EHWPOISON), XERR_HWPOISON);
    // Neither 0 nor 4000 names an error here, and both must give XERR_FAILURE rather than pass as
    // success.
    EXPECT_EQ(xerrFromErrno(0), XERR_FAILURE);
    EXPECT_EQ(xerrFromErrno(4000), XERR_FAILURE);
}

TEST(Xexception, WhatIsTheClassName) {
    try {
        // Thrown as the derived class and caught by base reference, so what() must still name the
        // class thrown.
        throw XjsonFileError();
    } catch (const XjsonException& e) {
        EXPECT_STREQ(e.what(), "XjsonFileError");
    }
    EXPECT_STREQ(XjsonParseError().what(), "XjsonParseError");
    EXPECT_STREQ(Xexception().what(), "Xexception");
    XjsonParseError original;
    XjsonParseError copy(original);
    EXPECT_STREQ(copy.what(), "XjsonParseError");
}

}  // namespace

/*
 * Checks the table of Android image rows and the conversion between ABI names and ABI bit masks.
 * An instance name leads to a row, and the row's bitness then decides which ABI names a mask may
 * yield, so the mask tests build on the lookup tests. Bad input is expected to give a defined
 * fallback, namely the shared unknown row, an empty string or ignored names. Where a log line is
 * part of that result, it is read through a capture made for that one case.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "utl/UtlImage.h"

namespace {

using Strings = std::vector<std::string>;

TEST(UtlImage, TheFourRows) {
    const auto& rows = UtlAndroidImageTraits::all();
    // Stops the test on a wrong count, because the loop below indexes rows and the four expected
    // entries with the same i.
    ASSERT_EQ(rows.size(), 4u);
    struct Row {
        const char* name;
        bool is64;
        const char* guestOs;
        const char* display;
        const char* shortName;
        Strings engines;
    } expected[] = {
        {"Nougat32", false, "Nougat", "Nougat 32-bit", "N32", {"aga", "pga"}},
        {"Nougat64", true, "Nougat", "Nougat 64-bit", "N64", {"aga", "pga"}},
        {"Pie64", true, "Pie", "Pie 64-bit", "P64", {"aga"}},
        {"Rvc64", true, "Rvc", "Android 11", "Android 11", {"aga"}},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(rows[i].name, expected[i].name);
        EXPECT_EQ(rows[i].is64Bit, expected[i].is64);
        EXPECT_EQ(rows[i].guestOs, expected[i].guestOs);
        EXPECT_EQ(rows[i].displayName, expected[i].display);
        EXPECT_EQ(rows[i].shortName, expected[i].shortName);
        EXPECT_EQ(rows[i].hypervisors, (Strings{"vbox", "hyperv"}));
        EXPECT_EQ(rows[i].graphicsEngines, expected[i].engines);
    }
}

// The image name ends at the first underscore, not the last: "Nougat32_1_2" still finds Nougat32.
// A bare image name and an empty suffix ("Pie64_") work too.
TEST(UtlImage, LookupByInstanceName) {
    struct Case {
        const char* instance;
        const char* image;
    } cases[] = {
        {"Nougat64_12", "Nougat64"}, {"Nougat64", "Nougat64"},     {"Pie64_", "Pie64"},
        {"Rvc64_3", "Rvc64"},        {"Nougat32_1_2", "Nougat32"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UtlAndroidImageTraits::get(c.instance).name, c.image) << c.instance;
        EXPECT_TRUE(UtlAndroidImageTraits::isKnown(c.instance)) << c.instance;
    }
    // The row stays the same object for the life of the process.
    EXPECT_EQ(&UtlAndroidImageTraits::get("Rvc64_9"), &UtlAndroidImageTraits::get("Rvc64"));
}

TEST(UtlImage, UnknownImageIsReportedNotFatal) {
    // Matching is exact and case-sensitive on the part before the underscore: "_Rvc64" leaves
    // nothing to look up, and "Rvc64x_1" leaves "Rvc64x", which no row has.
    for (const char* name : {"nougat64", "Nougat", "_Rvc64", "", "Rvc64x_1"}) {
        tvxtest::LogCapture log;
        const UtlAndroidImageTrait& row = UtlAndroidImageTraits::get(name);
        EXPECT_EQ(&row, &UtlAndroidImageTraits::unknown()) << name;
        EXPECT_FALSE(UtlAndroidImageTraits::isKnown(name)) << name;
        EXPECT_TRUE(log.contains(XLOG_MODULE_UTL, "unknown Android image")) << name;
    }
    const UtlAndroidImageTrait& u = UtlAndroidImageTraits::unknown();
    EXPECT_EQ(u.name, "unknown");
    EXPECT_TRUE(u.hypervisors.empty()) << "no hypervisor may start an unknown image";
    EXPECT_FALSE(u.is64Bit);
}

TEST(UtlImage, AbiNamesToMask) {
    // The bits are x86 1, x64 2, arm 4 and arm64 8. Here 8 + 1 = 9, since upper-case "ARM" is not
    // recognised and adds nothing.
    EXPECT_EQ(utlGetAbiIntFromAbiList({"arm64", "x86", "ARM"}), 9);
    EXPECT_EQ(utlGetAbiIntFromAbiList({}), 0);
    EXPECT_EQ(utlGetAbiIntFromAbiList({"x86", "x64", "arm", "arm64", "mips"}), 15);
    // The trailing space makes "x86 " unknown, and a repeated name sets its bit once, so the
    // result is 2 and not 4.
    EXPECT_EQ(utlGetAbiIntFromAbiList({"x86 ", "x64", "x64"}), 2);
}

// A 32-bit image drops bits 2 and 8: mask 15 becomes "x86,arm", while 10 leaves an empty string
// without an error line. Only masks outside 1 to 15 are logged as invalid.
TEST(UtlImage, AbiMaskToNames) {
    struct Case {
        int mask;
        const char* image;
        const char* names;
        bool errorLine;
    } cases[] = {
        {15, "Rvc64", "x86,x64,arm,arm64", false},
        {15, "Nougat32", "x86,arm", false},
        {2, "Nougat32", "", false},
        {8, "Nougat32_2", "", false},
        {10, "Nougat32", "", false},
        {5, "Nougat32", "x86,arm", false},
        {10, "Pie64_4", "x64,arm64", false},
        {1, "NoSuchImage", "x86", false},  // only 64-bit bits look the image up
        {0, "Rvc64", "", true},
        {16, "Rvc64", "", true},
        {-1, "Rvc64", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mask << " " << c.image);
        tvxtest::LogCapture log;
        EXPECT_EQ(utlGetAbiListFromAbiInt(c.mask, c.image), c.names);
        EXPECT_EQ(
            log.contains(XLOG_MODULE_UTL, "Invalid ABI value " + std::to_string(c.mask) + " for imageName " + c.image),
            c.errorLine);
    }
    // Both directions agree on every valid mask of a 64-bit image.
    for (int mask = 1; mask <= 15; ++mask) {
        std::vector<std::string> names = xstrSplit(utlGetAbiListFromAbiInt(mask, "Rvc64"), ",");
        EXPECT_EQ(utlGetAbiIntFromAbiList(names), mask);
    }
}

}  // namespace

// The four comparisons under every operator, and the context values read while parsing.
#include <gtest/gtest.h>

#include "GrmFake.h"
#include "grm/GrmInt.h"

namespace {

using namespace grmtest;

// The right side is read as a leading number: blanks before it, a sign and letters after it are
// accepted, so " 42", "+42" and "42abc" all equal 42. Without a usable number the comparison is
// false, even for NotEqual, as the two "abc" rows show. 99999999999 does not fit an int and gives
// false for 5 LessThan as well. In and NotIn match items as trimmed text, so 4 is not in "04", and
// an empty list makes NotIn true.
TEST(GrmCompare, Int) {
    struct Case {
        int value;
        const char* op;
        const char* right;
        bool holds;
    } cases[] = {
        {42, "Equal", " 42", true},
        {42, "Equal", "42abc", true},
        {42, "Equal", "abc", false},
        {42, "NotEqual", "abc", false},
        {42, "Equal", "+42", true},
        {-3, "Equal", "-3", true},
        {2, "In", "1, 2,3", true},
        {4, "In", "04", false},
        {2, "In", "", false},
        {2, "NotIn", "", true},
        {2, "NotIn", "1,3", true},
        {2, "In", ",2,", true},
        {5, "LessThan", "99999999999", false},
        {5, "LessThan", "6", true},
        {6, "LessThan", "6", false},
        {6, "LessThanEqual", "6", true},
        {7, "GreaterThan", "6", true},
        {6, "GreaterThanEqual", "6", true},
        {6, "StartsWith", "6", false},
        {6, "Contains", "6", false},
        {6, "LikeRegex", "6", false},
        {6, "Matches", "6", false},
        {INT_MIN, "Equal", "-2147483648", true},
        {0, "Equal", "", false},
    };
    // Operators pass through grmGetOperator by name, so a wrong name mapping fails here as well as
    // a wrong comparison. The streamed text identifies the failing row.
    for (const Case& c : cases)
        EXPECT_EQ(grmCompareInt(c.value, c.right, grmGetOperator(c.op)), c.holds)
            << c.value << " " << c.op << " '" << c.right << "'";
}

// Case is ignored, but for LikeRegex only the value is lowered: "Pie64" becomes "pie64", which
// "pie.*" matches and "Pie.*" cannot. The pattern must cover the whole value, so "pie" fails, and
// a malformed pattern such as "(" gives false. List items are trimmed; a trailing comma or a blank
// between commas yields an empty item, while leading commas do not, so "" is in "a," and "a, ,b"
// but not in ",,a".
TEST(GrmCompare, String) {
    struct Case {
        const char* value;
        const char* op;
        const char* right;
        bool holds;
    } cases[] = {
        {"Pie", "Equal", "PIE", true},
        {"Pie", "NotEqual", "PIE", false},
        {"Nougat", "StartsWith", "nou", true},
        {"Nougat", "StartsWith", "gat", false},
        {"Nougat", "Contains", "", true},
        {"Nougat", "Contains", "UGA", true},
        {"Nougat", "DoesNotContain", "uga", false},
        {"Nougat", "DoesNotContain", "pie", true},
        {"Pie64", "LikeRegex", "pie.*", true},
        {"Pie64", "LikeRegex", "Pie.*", false},
        {"Pie64", "LikeRegex", "pie", false},
        {"Pie64", "LikeRegex", "(", false},
        {"rvc64", "In", "Pie64 , Rvc64", true},
        {"rvc64", "NotIn", "Pie64 , Rvc64", false},
        {"x", "NotIn", "", true},
        {"", "In", "", true},
        {"", "In", "a,", true},
        {"", "In", ",,a", false},
        {"", "In", "a, ,b", true},
        {"b", "In", ",,b", true},
        {"b", "LessThan", "c", false},
        {"b", "Matches", "b", false},
    };
    // The check after this loop passes the length 5 to std::string because a plain literal would
    // already be cut at the NUL before the comparison saw it.
    for (const Case& c : cases)
        EXPECT_EQ(grmCompareString(c.value, c.right, grmGetOperator(c.op)), c.holds)
            << "'" << c.value << "' " << c.op << " '" << c.right << "'";
    // Both sides end at their first NUL.
    EXPECT_TRUE(grmCompareString(std::string("ab\0cd", 5), "AB", GRM_OP_EQUAL));
}

// Three kinds of left side that differ from plain strings: a list, a dotted version and a boolean.
// Each has its own set of operators, and one it does not support gives false, like In on a list or
// Contains on a version.
TEST(GrmCompare, MultiStringVersionAndIs64Bit) {
    // The list is in the reverse order of "arm,x86", yet Equal holds, so order does not count.
    // Items are neither trimmed nor lowered: "arm, x86" looks for " x86" and fails, and "ARM" is
    // not "arm".
    const std::vector<std::string> abis = {"x86", "arm"};
    struct Case {
        const char* op;
        const char* right;
        bool holds;
    } multi[] = {
        {"Equal", "arm,x86", true},       {"NotEqual", "arm,x86", false},   {"Contains", "arm", true},
        {"DoesNotContain", "arm", false}, {"Equal", "arm", false},          {"Contains", "arm, x86", false},
        {"Contains", "", true},           {"DoesNotContain", "mips", true}, {"In", "arm", false},
        {"Equal", "ARM,x86", false},
    };
    for (const Case& c : multi)
        EXPECT_EQ(grmCompareMultiString(abis, c.right, grmGetOperator(c.op)), c.holds) << c.op << " " << c.right;
    // An empty right side stands for an empty list, not for a list with one empty item.
    EXPECT_TRUE(grmCompareMultiString({}, "", GRM_OP_EQUAL));

    Case version[] = {
        {"GreaterThanEqual", "2.3", true},   {"LessThan", "2.3.40.5", false},
        {"StartsWith", "2.3.", true},        {"Equal", "2.3.40.5", true},
        {"GreaterThan", "2.3.40.10", false}, {"NotEqual", "2.3.40", true},
        {"LessThanEqual", "3", true},        {"Contains", "2", false},
    };
    for (const Case& c : version)
        EXPECT_EQ(grmCompareVersion("2.3.40.5", c.right, grmGetOperator(c.op)), c.holds) << c.op << " " << c.right;

    // The Is64Bit rows go through the context evaluator, so a fake context has to be installed
    // first.
    resetContext();
    Case is64[] = {{"Equal", "true", true},
                   {"Equal", "TRUE", false},
                   {"NotEqual", "false", true},
                   {"NotEqual", "true", false},
                   {"In", "true", false}};
    // The right operand comes before the operator in this call, the reverse of the order in Case.
    // Only the exact lower-case text "true" equals the value; "TRUE" does not.
    for (const Case& c : is64)
        EXPECT_EQ(grmEvaluateContextExpression("Is64Bit", c.right, c.op, ""), c.holds) << c.op << " " << c.right;
}

// Sets a distinct value behind each source so that a name reading the wrong one fails. GlMode
// joins engine and renderer as "aga_vlcn", and Resolution joins width and height with an "x", both
// compared without case.
TEST(GrmContextValues, EachNameReadsItsValue) {
    resetContext();
    FakeContext& ctx = context();
    ctx.strings = {{"tvx.country", "DE"},
                   {"graphics_engine", "aga"},
                   {"graphics_renderer", "vlcn"},
                   {"astc_decoding_mode", "software"},
                   {"libc_mem_allocator", "jemalloc"}};
    // "ram" and "cpus" are the instance's share; PhysicalRam and PhysicalCoresAvailable read the
    // fake's own ram (16384) and cores (8), so 8 LessThan 8 is false.
    ctx.ints = {{"ram", 4096},      {"cpus", 4},         {"dpi", 240},
                {"fb_width", 1920}, {"fb_height", 1080}, {"tvx.status.raw_mode", 1}};
    ctx.lists = {{"abi_list", {"x86", "arm"}}};
    // The name drives two operands: ImageName drops the part from the underscore on and gives
    // "Rvc64", and the fake's guestOs answers "Android 11" for the "Rvc" prefix.
    ctx.instance = "Rvc64_3";
    struct Case {
        const char* name;
        const char* op;
        const char* right;
        bool holds;
    } cases[] = {
        {"productversion", "GreaterThanEqual", "2.3", true},
        {"Geo", "Equal", "de", true},
        {"Ram", "GreaterThanEqual", "4096", true},
        {"PhysicalRam", "Equal", "16384", true},
        {"EngineMode", "Equal", "plus", true},
        {"GlMode", "Equal", "AGA_vlcn", true},
        {"CpuCoresAllocated", "In", "2,4", true},
        {"PhysicalCoresAvailable", "LessThan", "8", false},
        {"Dpi", "Equal", "240", true},
        {"Resolution", "Equal", "1920X1080", true},
        {"GuestOs", "Equal", "android 11", true},
        {"Oem", "Equal", "vrd", true},
        {"ASTCTexture", "Equal", "software", true},
        {"ABIMode", "Equal", "arm,x86", true},
        {"ImageName", "Equal", "rvc64", true},
        {"EvaluatorAppName", "Equal", "TV5", true},
        {"MemAllocator", "StartsWith", "je", true},
        {"PerformanceMode", "Equal", "1", true},
        {"Unknown", "Equal", "", false},
    };
    // The fourth argument matters only to operands that take a context; these names give the same
    // result with arbitrary text there.
    for (const Case& c : cases)
        EXPECT_EQ(grmEvaluateContextExpression(c.name, c.right, c.op, "ignored"), c.holds) << c.name;
    // With the key gone the mode reads as 0, which turns EngineMode from "plus" to "raw".
    ctx.ints.erase("tvx.status.raw_mode");
    EXPECT_TRUE(grmEvaluateContextExpression("EngineMode", "raw", "Equal", ""));
    // A name without an underscore is used whole.
    ctx.instance = "Nougat64";
    EXPECT_TRUE(grmEvaluateContextExpression("ImageName", "Nougat64", "Equal", ""));
}

// Entries keep the order of the sub-keys and are not made unique: Tarvix_vrd is listed first and
// last, and so is "vrd". Tarvix_a_b gives "b", the text after its last underscore. Tarvix_nover is
// dropped because it has no version, and the lower-case tarvix_low does not count.
TEST(GrmContextValues, InstalledOemsFromTheRegistryNames) {
    resetContext();
    FakeContext& ctx = context();
    ctx.subkeys = {"Tarvix_vrd", "TarvixGP", "TarvixInstaller_x", "Tarvix",      "Tarvix_a_b",
                   "tarvix_low", "Other_q",  "Tarvix_nover",      "Tarvix_vrd2", "Tarvix_vrd"};
    ctx.versions = {{"Tarvix_vrd", "5.1"}, {"TarvixGP", "1"},   {"TarvixInstaller_x", "1"}, {"Tarvix", "4"},
                    {"Tarvix_a_b", "2"},   {"tarvix_low", "1"}, {"Other_q", "1"},           {"Tarvix_vrd2", "1"}};
    EXPECT_EQ(grmInstalledOems(), (std::vector<std::string>{"vrd", "kzb", "b", "vrd2", "vrd"}));
    // Contains needs each item on the right to be in the list, in whatever order.
    EXPECT_TRUE(grmEvaluateContextExpression("InstalledOems", "kzb,vrd", "Contains", ""));
    EXPECT_FALSE(grmEvaluateContextExpression("InstalledOems", "nover", "Contains", ""));
}

}  // namespace

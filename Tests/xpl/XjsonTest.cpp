/*
 * Pins down the JSON layer: what the getters return or throw, the exact bytes the writers produce,
 * and how files are replaced and read. The getter and format tests are tables, with each getter
 * outcome turned into one string so that values and exceptions compare alike. Tests that check log
 * lines use a fixture that swaps in a capturing logger and puts the former one back. The file
 * tests work in a TempDir and compare the file with the writer's own text and with the parsed
 * value.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <boost/json/parse.hpp>

#include <cmath>
#include <cstdarg>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <limits>
#include <sstream>

#include "TestSupport.h"
#include "xpl/Xpl.h"

namespace {

namespace json = boost::json;
using tvxtest::readFile;
using tvxtest::TempDir;
using tvxtest::writeFile;

// --- log capture: an outside logger that keeps every formatted line

struct LogLine {
    int level;
    int module;
    std::string text;
};
// Global because the logger's callbacks are plain functions and have no argument through which a
// test could pass its own list.
std::vector<LogLine> g_lines;

// Reports every level of every module as enabled, so no line is filtered out before it can be
// counted.
int captureIsEnabled(int, int) { return 1; }
int captureLog(int level, int module, const char*, const char*, int, const char* format, ...) {
    // The arguments live only as long as this call, so the line is formatted now and kept as
    // finished text.
    va_list args;
    va_start(args, format);
    g_lines.push_back({level, module, xstrVFormat(format, args)});
    va_end(args);
    return 1;
}

class XjsonLogTest : public testing::Test {
protected:
    void SetUp() override {
        // The current logger has to be copied before xlogLibInit replaces it, or TearDown would
        // have nothing to go back to.
        saved_ = *xlogGetLogger();
        static const XlogLogger capture{captureIsEnabled, captureLog};
        xlogLibInit(&capture, "");
        // Cleared after the switch, so that a test starts from an empty list whatever was logged
        // before it.
        g_lines.clear();
    }
    void TearDown() override { xlogLibInit(&saved_, ""); }

    XlogLogger saved_{};
};

// --- getters: one table of {getter call, expected outcome}

// "=<value>" for a result, otherwise the exception: "out_of_range",
// "invalid_argument: <what>" or "XjsonParseError".
std::string outcome(const std::function<std::string()>& call) {
    // The std::exception handler has to stand last, since it would also take the standard
    // exceptions named above it. It turns an unexpected type into an "other: " text, which fails
    // the comparison and shows what was thrown.
    try {
        // The "=" keeps a returned value apart from an exception: a getter that returned the
        // string "out_of_range" would give "=out_of_range".
        return "=" + call();
    } catch (const XjsonParseError&) {
        return "XjsonParseError";
    } catch (const std::out_of_range&) {
        return "out_of_range";
    } catch (const std::invalid_argument& e) {
        return std::string("invalid_argument: ") + e.what();
    } catch (const std::exception& e) {
        return std::string("other: ") + e.what();
    }
}

// The overloads are picked by exact type. A string literal would convert to bool before
// std::string and print "true", and a plain int would be ambiguous, so pass one of the types
// listed here.
std::string text(bool b) { return b ? "true" : "false"; }
std::string text(int64_t i) { return std::to_string(i); }
// Gives at most six significant digits and no ".0": 5.0 becomes "5" and 18446744073709551615
// becomes "1.84467e+19". The expected texts in the getter table depend on this.
std::string text(double d) { return xstrFmt("{}", d); }
// Widening is exact, and six digits are few enough to hide float rounding, so 1e30 stored as a
// float still prints as "1e+30".
std::string text(float f) { return text(static_cast<double>(f)); }
std::string text(const std::string& s) { return s; }
template <typename T>
std::string text(const std::vector<T>& v) {
    std::string out;
    // Each element goes through the overload for its own type. For 1 and 2.5 the text grows from
    // "1" to "1,2.5" and gets its brackets at the end.
    for (const T& e : v) out += (out.empty() ? "" : ",") + text(e);
    return "[" + out + "]";
}
std::string text(const std::map<std::string, std::string>& m) {
    std::string out;
    // A std::map is walked in key order, so the document's "k" before "a" comes out as
    // "{a:z,k:v}".
    for (const auto& [k, v] : m) out += (out.empty() ? "" : ",") + k + ":" + v;
    return "{" + out + "}";
}

// One member for each kind the getters tell apart. "u" is the largest uint64 and doesn't fit an
// int64, "d" is a whole number stored as a double, and two values in "huge" are beyond the range
// of a float. There is no member "x": the table uses that key for the missing case.
const json::value kDoc = json::parse(R"({
    "b": true, "i": 5, "neg": -7, "u": 18446744073709551615, "d": 5.0, "f": 2.5, "s": "text", "n": null,
    "nums": [1, 2.5, 18446744073709551615], "strs": ["a", "b"], "mixed": ["a", 1], "empty": [],
    "map": {"k": "v", "a": "z"}, "badmap": {"k": 1}, "huge": [1e300, -1e300, 1e30]
})");

// The rule behind the table: a default stands in for a missing member only. A member of the wrong
// kind throws even when a default is given, and null counts as a wrong kind. xjsonTryGetString is
// the exception and gives its default for a wrong kind too.
TEST_F(XjsonLogTest, GettersOnMissingWrongKindAndPresentMembers) {
    const json::value& o = kDoc;
    // The defaults differ from the document's values, so a result shows which of the two it came
    // from. The braces make one element of value 9, not nine elements.
    const std::vector<double> dd{9};
    const std::vector<float> fd{8};
    const std::vector<std::string> sd{"dflt"};
    const std::map<std::string, std::string> md{{"d", "d"}};
    // Number kinds matter to the int64 getter: it refuses 5.0 although it is whole, and the uint64
    // that is too large. The double getter takes integers as well. In a vector or map one
    // unsuitable element fails the whole call, while a double too large for a float becomes an
    // infinity.
    struct Case {
        const char* call;
        // The call is wrapped, not made, while the table is built, so that what it throws is
        // caught inside outcome.
        std::function<std::string()> fn;
        const char* expected;
    } cases[] = {
        {"GetBool b", [&] { return text(xjsonGetBool(o, "b")); }, "=true"},
        {"GetBool missing", [&] { return text(xjsonGetBool(o, "x")); }, "out_of_range"},
        {"GetBool s", [&] { return text(xjsonGetBool(o, "s")); }, "invalid_argument: bool required"},
        {"GetBool b dflt", [&] { return text(xjsonGetBool(o, "b", false)); }, "=true"},
        {"GetBool missing dflt", [&] { return text(xjsonGetBool(o, "x", true)); }, "=true"},
        {"GetBool s dflt", [&] { return text(xjsonGetBool(o, "s", true)); }, "invalid_argument: bool required"},
        {"GetBool null dflt", [&] { return text(xjsonGetBool(o, "n", true)); }, "invalid_argument: bool required"},

        {"GetInt64 i", [&] { return text(xjsonGetInt64(o, "i")); }, "=5"},
        {"GetInt64 neg dflt", [&] { return text(xjsonGetInt64(o, "neg", 1)); }, "=-7"},
        {"GetInt64 d", [&] { return text(xjsonGetInt64(o, "d")); }, "invalid_argument: not an int64"},
        {"GetInt64 u dflt", [&] { return text(xjsonGetInt64(o, "u", 1)); }, "invalid_argument: not an int64"},
        {"GetInt64 missing", [&] { return text(xjsonGetInt64(o, "x")); }, "out_of_range"},
        {"GetInt64 missing dflt", [&] { return text(xjsonGetInt64(o, "x", 42)); }, "=42"},

        {"GetDouble d", [&] { return text(xjsonGetDouble(o, "d")); }, "=5"},
        {"GetDouble i", [&] { return text(xjsonGetDouble(o, "i")); }, "=5"},
        {"GetDouble u", [&] { return text(xjsonGetDouble(o, "u")); }, "=1.84467e+19"},
        {"GetDouble f dflt", [&] { return text(xjsonGetDouble(o, "f", 1.0)); }, "=2.5"},
        {"GetDouble s", [&] { return text(xjsonGetDouble(o, "s")); }, "XjsonParseError"},
        {"GetDouble s dflt", [&] { return text(xjsonGetDouble(o, "s", 1.0)); }, "XjsonParseError"},
        {"GetDouble missing", [&] { return text(xjsonGetDouble(o, "x")); }, "out_of_range"},
        {"GetDouble missing dflt", [&] { return text(xjsonGetDouble(o, "x", 1.5)); }, "=1.5"},

        {"GetString s", [&] { return xjsonGetString(o, "s"); }, "=text"},
        {"GetString i", [&] { return xjsonGetString(o, "i"); }, "invalid_argument: not a string"},
        {"GetString missing", [&] { return xjsonGetString(o, "x"); }, "out_of_range"},
        {"GetString s dflt", [&] { return xjsonGetString(o, "s", "dflt"); }, "=text"},
        {"GetString i dflt", [&] { return xjsonGetString(o, "i", "dflt"); }, "invalid_argument: not a string"},
        {"GetString missing dflt", [&] { return xjsonGetString(o, "x", "dflt"); }, "=dflt"},

        {"TryGetString s", [&] { return xjsonTryGetString(o, "s", "dflt"); }, "=text"},
        {"TryGetString i", [&] { return xjsonTryGetString(o, "i", "dflt"); }, "=dflt"},
        {"TryGetString missing", [&] { return xjsonTryGetString(o, "x", "dflt"); }, "=dflt"},

        {"GetDoubleVector nums", [&] { return text(xjsonGetDoubleVector(o, "nums")); }, "=[1,2.5,1.84467e+19]"},
        {"GetDoubleVector empty dflt", [&] { return text(xjsonGetDoubleVector(o, "empty", dd)); }, "=[]"},
        {"GetDoubleVector missing", [&] { return text(xjsonGetDoubleVector(o, "x")); }, "out_of_range"},
        {"GetDoubleVector missing dflt", [&] { return text(xjsonGetDoubleVector(o, "x", dd)); }, "=[9]"},
        {"GetDoubleVector s dflt", [&] { return text(xjsonGetDoubleVector(o, "s", dd)); },
         "invalid_argument: array required"},
        {"GetDoubleVector mixed", [&] { return text(xjsonGetDoubleVector(o, "mixed")); }, "XjsonParseError"},
        {"GetDoubleVector mixed dflt", [&] { return text(xjsonGetDoubleVector(o, "mixed", dd)); }, "XjsonParseError"},

        {"GetFloatVector nums", [&] { return text(xjsonGetFloatVector(o, "nums", fd)); }, "=[1,2.5,1.84467e+19]"},
        {"GetFloatVector missing", [&] { return text(xjsonGetFloatVector(o, "x", fd)); }, "=[8]"},
        {"GetFloatVector huge", [&] { return text(xjsonGetFloatVector(o, "huge", fd)); }, "=[inf,-inf,1e+30]"},
        {"GetFloatVector mixed", [&] { return text(xjsonGetFloatVector(o, "mixed", fd)); }, "XjsonParseError"},
        {"GetFloatVector map", [&] { return text(xjsonGetFloatVector(o, "map", fd)); },
         "invalid_argument: array required"},

        {"GetStringVector strs", [&] { return text(xjsonGetStringVector(o, "strs")); }, "=[a,b]"},
        {"GetStringVector mixed", [&] { return text(xjsonGetStringVector(o, "mixed")); },
         "invalid_argument: not a string"},
        {"GetStringVector s dflt", [&] { return text(xjsonGetStringVector(o, "s", sd)); },
         "invalid_argument: array required"},
        {"GetStringVector missing", [&] { return text(xjsonGetStringVector(o, "x")); }, "out_of_range"},
        {"GetStringVector missing dflt", [&] { return text(xjsonGetStringVector(o, "x", sd)); }, "=[dflt]"},

        {"GetStringMap map", [&] { return text(xjsonGetStringMap(o, "map")); }, "={a:z,k:v}"},
        {"GetStringMap badmap dflt", [&] { return text(xjsonGetStringMap(o, "badmap", md)); },
         "invalid_argument: not a string"},
        {"GetStringMap strs", [&] { return text(xjsonGetStringMap(o, "strs")); }, "invalid_argument: not an object"},
        {"GetStringMap missing", [&] { return text(xjsonGetStringMap(o, "x")); }, "out_of_range"},
        {"GetStringMap missing dflt", [&] { return text(xjsonGetStringMap(o, "x", md)); }, "={d:d}"},
    };
    for (const Case& c : cases) EXPECT_EQ(outcome(c.fn), c.expected) << c.call;
}

TEST(Xjson, GettersRefuseAContainerThatIsNotAnObject) {
    // Neither container may be searched for the key: the array holds an object that has "b", and
    // the string is itself equal to "b".
    const json::value arr = json::parse(R"([{"b": true}])");
    const json::value str = "b";
    for (const json::value* v : {&arr, &str}) {
        const json::value& o = *v;
        // All but the first call pass a default, and it must not hide the error. This holds for
        // xjsonTryGetString too, which forgives a wrong member but not a wrong container.
        std::function<std::string()> calls[] = {
            [&] { return text(xjsonGetBool(o, "b")); },
            [&] { return text(xjsonGetBool(o, "b", true)); },
            [&] { return text(xjsonGetInt64(o, "b", 1)); },
            [&] { return text(xjsonGetDouble(o, "b", 1.0)); },
            [&] { return xjsonGetString(o, "b", ""); },
            [&] { return xjsonTryGetString(o, "b", ""); },
            [&] { return text(xjsonGetDoubleVector(o, "b", {})); },
            [&] { return text(xjsonGetFloatVector(o, "b", {})); },
            [&] { return text(xjsonGetStringVector(o, "b", {})); },
            [&] { return text(xjsonGetStringMap(o, "b", {})); },
        };
        int i = 0;
        for (const auto& call : calls) EXPECT_EQ(outcome(call), "invalid_argument: not an object") << "call " << i++;
    }
}

TEST_F(XjsonLogTest, WrongNumericKindLogsTheKeyThenTheExceptionLine) {
    EXPECT_THROW(xjsonGetDouble(kDoc, "s", 0.0), XjsonParseError);
    EXPECT_THROW(xjsonGetFloatVector(kDoc, "mixed", {}), XjsonParseError);
    ASSERT_EQ(g_lines.size(), 4u);
    EXPECT_EQ(g_lines[0].text, "Illegal type for a double value. index = s");
    EXPECT_EQ(g_lines[2].text, "Illegal type for a float value. index = mixed") << "the array's key, not the index";
    for (int i : {0, 1, 2, 3}) {
        EXPECT_EQ(g_lines[i].level, XLOG_LEVEL_E) << i;
        EXPECT_EQ(g_lines[i].module, XLOG_MODULE_XJSON) << i;
    }
    // The exception line must name the source file the exception was thrown from. Only the start
    // and the file name are compared, so code may move within that file.
    EXPECT_TRUE(xstrStartsWith(g_lines[1].text, "EXCEPTION: ") && xstrContains(g_lines[1].text, "Xjson.cpp:"))
        << g_lines[1].text;
    EXPECT_STREQ(XjsonParseError().what(), "XjsonParseError");
}

// --- writers

std::string pretty(const json::value& v, const char* indent = nullptr) {
    std::ostringstream s;
    // A null indent asks for the top-level layout, which ends with a line break. With an indent
    // text, the value is laid out as part of something larger and has no such ending.
    xjsonWritePretty(v, s, indent);
    return s.str();
}

std::string compact(const json::value& v) {
    std::ostringstream s;
    xjsonWriteCompact(v, s);
    return s.str();
}

// Both layouts put a blank on each side of the colon and keep members in input order, so "z" stays
// before "a". The pretty one indents by four blanks a level and gives an empty container a blank
// line, while the compact one writes no line breaks. Quotes, backslashes and control characters
// are escaped; "é" and "/" go out unchanged.
TEST(Xjson, WriterLayoutsByteForByte) {
    struct Case {
        const char* input;
        const char* pretty;
        const char* compact;
    } cases[] = {
        {R"({"k":2})", "{\n    \"k\" : 2\n}\n", "{\"k\" : 2}"},
        {"[]", "[\n\n]\n", "[]"},
        {"{}", "{\n\n}\n", "{}"},
        {"5", "5\n", "5"},
        {"null", "null\n", "null"},
        {R"("a\"b\\c\n\u0001é/")", "\"a\\\"b\\\\c\\n\\u0001é/\"\n", "\"a\\\"b\\\\c\\n\\u0001é/\""},
        {R"({"z":1,"a":[true,false]})", "{\n    \"z\" : 1,\n    \"a\" : [\n        true,\n        false\n    ]\n}\n",
         "{\"z\" : 1,\"a\" : [true,false]}"},
        {R"({"a":[1,{"b":null}],"c":{},"d":[]})",
         "{\n"
         "    \"a\" : [\n"
         "        1,\n"
         "        {\n"
         "            \"b\" : null\n"
         "        }\n"
         "    ],\n"
         "    \"c\" : {\n"
         "\n"
         "    },\n"
         "    \"d\" : [\n"
         "\n"
         "    ]\n"
         "}\n",
         "{\"a\" : [1,{\"b\" : null}],\"c\" : {},\"d\" : []}"},
        {R"({"k\"ey":"v"})", "{\n    \"k\\\"ey\" : \"v\"\n}\n", "{\"k\\\"ey\" : \"v\"}"},
    };
    for (const Case& c : cases) {
        json::value v = json::parse(c.input);
        EXPECT_EQ(pretty(v), c.pretty) << c.input;
        EXPECT_EQ(compact(v), c.compact) << c.input;
        EXPECT_EQ(json::parse(pretty(v)), v) << "the layout reads back: " << c.input;
    }
    // An indent text is the level the value starts at; only the top level ends the line.
    EXPECT_EQ(pretty(json::parse(R"([1,{"a":2}])"), "  "), "[\n      1,\n      {\n          \"a\" : 2\n      }\n  ]");
    EXPECT_EQ(pretty(json::parse("[1]"), ""), "[\n    1\n]\n");
}

// A whole double keeps a ".0", so it reads back as a double and not as an integer. Other doubles
// get ten significant digits: 123456789.125 becomes 123456789.1, and 12345678901.5 needs an
// exponent. More precise values are therefore not kept exactly. NaN and the infinities have no
// JSON form and become null.
TEST(Xjson, NumberFormat) {
    struct Case {
        // The type of the initializer sets the number kind, and with it the format: 3.0 is stored
        // as a double, int64_t{-5} as an integer.
        json::value value;
        const char* text;
    } cases[] = {
        {3.0, "3.0"},
        {-120.0, "-120.0"},
        {0.0, "0.0"},
        {2.5, "2.5"},
        {0.1, "0.1"},
        {-0.25, "-0.25"},
        {1e20, "100000000000000000000.0"},
        {1.0 / 3.0, "0.3333333333"},
        {123456789.125, "123456789.1"},
        {12345678901.5, "1.23456789e+10"},
        {1e-7, "1e-07"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
        {int64_t{-5}, "-5"},
        {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
        {std::numeric_limits<uint64_t>::max(), "18446744073709551615"},
        {true, "true"},
        {false, "false"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(compact(c.value), c.text) << c.text;
        // The same value as an object member must give the same text, so the number format doesn't
        // depend on the layout or the depth.
        json::object member;
        member["v"] = c.value;
        EXPECT_EQ(pretty(member), std::string("{\n    \"v\" : ") + c.text + "\n}\n") << c.text;
    }
    // The largest double in fixed notation still fits: 309 digits and ".0".
    std::string big = compact(-std::numeric_limits<double>::max());
    // The minus sign, 309 digits and ".0" make 312 characters.
    EXPECT_EQ(big.size(), 312u);
    // Checking both ends shows that the digits are written out in full and not padded with zeros
    // after the leading ones.
    EXPECT_TRUE(xstrStartsWith(big, "-17976931348623157") && xstrEndsWith(big, "858368.0")) << big;
    // Stream state is the caller's: the writers neither use nor change it.
    std::ostringstream s;
    // If the writer used these settings, 0.5 would come out as "0.500"; if it changed them, the
    // 1.0 after it would not be "1.000". The expected text is the two results joined.
    s << std::fixed << std::setprecision(3);
    xjsonWriteCompact(json::value(0.5), s);
    s << 1.0;
    EXPECT_EQ(s.str(), "0.51.000");
}

// --- files

TEST(XjsonFile, WriteReplacesWithTheLfLayoutAndReadsBack) {
    TempDir dir;
    const std::string path = dir.file("data.json");
    json::value v = json::parse(R"({"name":"x","list":[1,2.5],"nested":{"ok":true}})");
    // Large enough to be written in several chunks.
    json::array& big = v.as_object()["big"].emplace_array();
    // The line breaks inside the strings must be escaped in the file and come back as line breaks
    // when it is read.
    for (int i = 0; i < 3000; ++i) big.emplace_back(json::object{{"i", i}, {"s", "line\n" + std::to_string(i)}});
    writeFile(path, "old content that is longer than the new one ......................................");
    ::chmod(path.c_str(), 0600);
    xjsonWriteToFile(v, path);
    // The file has to hold the same bytes as the pretty writer gives a stream, so nothing of the
    // longer old content may remain.
    EXPECT_EQ(readFile(path), pretty(v));
    EXPECT_EQ(readFile(path).find('\r'), std::string::npos);
    // Comparing whole values works because the numbers used here all fit in ten significant
    // digits.
    EXPECT_EQ(xjsonReadFromFile(path), v);
    EXPECT_EQ(json::parse(compact(v)), v);
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "a replaced file keeps its permissions";
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) entries += e.exists();
    // The single entry is data.json itself.
    EXPECT_EQ(entries, 1) << "no temporary file is left";
}

TEST(XjsonFile, FailedWriteThrowsAndLeavesTheOldState) {
    TempDir dir;
    // The folder does not exist: nothing can be opened.
    EXPECT_THROW(xjsonWriteToFile(json::value{1}, dir.file("missing/a.json")), std::ios_base::failure);
    // Writing JSON doesn't create missing folders, and the failure must leave none behind.
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
    // The target is a non-empty folder: the rename fails after the temporary file was written.
    writeFile(dir.file("target/keep"), "kept");
    // Written out as a try block because the message is checked too: it has to name the step that
    // failed.
    try {
        xjsonWriteToFile(json::value{1}, dir.file("target"));
        // Without this line the test would pass if the write threw nothing.
        ADD_FAILURE() << "no exception";
    } catch (const std::ios_base::failure& e) {
        EXPECT_TRUE(xstrContains(e.what(), "rename")) << e.what();
    }
    EXPECT_EQ(readFile(dir.file("target/keep")), "kept");
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) entries += e.exists();
    // The single entry is the folder "target", with its own file untouched.
    EXPECT_EQ(entries, 1) << "the temporary file is removed";
}

TEST_F(XjsonLogTest, ReadAcceptsCrLfAndRefusesBadFilesWithTheirErrors) {
    TempDir dir;
    // The file has CR LF line ends, although the writer makes only LF. Both are plain white space
    // between JSON tokens, so the value must be the same.
    writeFile(dir.file("crlf.json"), "{\r\n    \"a\" : [\r\n        1\r\n    ]\r\n}\r\n");
    EXPECT_EQ(xjsonReadFromFile(dir.file("crlf.json")), json::parse(R"({"a":[1]})"));
    // Made before the loop because the table's folder case has no content to write. A folder
    // counts as a parse error and not as a file error; of these cases only the missing file throws
    // XjsonFileError.
    std::filesystem::create_directories(dir.file("folder.json"));

    // The cases cover no value at all, a value cut short, a second value after the first, bytes
    // that aren't JSON, and a string with invalid UTF-8, where 0xC3 needs a continuation byte but
    // "(" follows.
    struct Case {
        const char* name;
        const char* content;  // null: no file of that name
        bool fileError;       // XjsonFileError, otherwise XjsonParseError
        // The start of the expected message, with {} standing for the path. Where it ends in "exc
        // ", the reason is the parser's own wording and isn't compared.
        const char* logged;
    } cases[] = {
        {"missing.json", nullptr, true, "failed to open file: filePath {}, exc No such file or directory"},
        {"empty.json", "", false, "failed to parse file: filePath {}, exc "},
        {"blank.json", " \r\n", false, "failed to parse file: filePath {}, exc "},
        {"truncated.json", "{\"a\": [1, 2", false, "failed to parse file: filePath {}, exc "},
        {"cut-string.json", "{\"a\": \"abc", false, "failed to parse file: filePath {}, exc "},
        {"trailing.json", "{} {}", false, "failed to parse file: filePath {}, exc "},
        {"garbage.json", "\x01\xff nope", false, "failed to parse file: filePath {}, exc "},
        {"bad-utf8.json", "[\"\xc3\x28\"]", false, "failed to parse file: filePath {}, exc "},
        {"folder.json", nullptr, false, "failed to parse file: filePath {}, exc Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(c.name);
        if (c.content != nullptr) writeFile(path, c.content);
        g_lines.clear();
        if (c.fileError) {
            EXPECT_THROW(xjsonReadFromFile(path), XjsonFileError);
        } else {
            EXPECT_THROW(xjsonReadFromFile(path), XjsonParseError);
        }
        ASSERT_EQ(g_lines.size(), 2u);
        EXPECT_EQ(g_lines[0].level, XLOG_LEVEL_W);
        // The path is filled in per case, since TempDir decides the folder. Only the start is
        // compared, because the reason follows it.
        std::string expected = "xjsonReadFromFile: " + xstrFmt(c.logged, path);
        EXPECT_TRUE(xstrStartsWith(g_lines[0].text, expected)) << g_lines[0].text;
        EXPECT_FALSE(xstrEndsWith(g_lines[0].text, "exc ")) << "a reason follows";
        EXPECT_TRUE(xstrStartsWith(g_lines[1].text, "EXCEPTION: ")) << g_lines[1].text;
    }
}

}  // namespace

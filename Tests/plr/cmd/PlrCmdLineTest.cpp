// The option table, the two special first arguments and the token mask.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCommandLineParser>
#include <QTimer>
#include <QUrl>

#include "CmdFakes.h"
#include "LogCapture.h"
#include "QtTestSupport.h"
#include "TestSupport.h"
#include "plr/PlrCmdLine.h"
#include "plr/PlrGlobal.h"
#include "xpl/Xpl.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Checks how the player's arguments become options, exit requests and printable text. Options must
// be registered with plrCmdLineAddOptions before plrCmdLineParse runs; the parse returns which
// form the command line had and leaves the values in the parser, where the tests read them. The
// tests build their own parsers, except the one for plrApplyCommandLine, which parses into the
// parser inside the shared g_plr record and then has it copied to the record's fields. The last
// test compares the token mask with what Qt's parser takes as the token from the same arguments.
QStringList withProgram(std::initializer_list<const char*> args) {
    QStringList list{QStringLiteral("QV-Player")};
    for (const char* a : args) list << QString::fromUtf8(a);
    return list;
}

// An option that was not given and one given with an empty value both read as "" here, so tests
// that must tell them apart also ask isSet.
std::string value(const QCommandLineParser& p, const char* name) {
    return p.value(QString::fromLatin1(name)).toStdString();
}

struct Option {
    const char* name;
    bool takesValue;
};

// The order of the rows matters: the first test walks them and requires each to appear further
// down the help text than the one before. A new option belongs at its place of registration, not
// at the end by habit.
const Option kTable[] = {
    {"cmd", true},        {"filepath", true},  {"hidden", false},   {"instance", true},
    {"package", true},    {"query", true},     {"store", true},     {"extras", true},
    {"url", true},        {"warmup", false},   {"appname", true},   {"launchedFromDct", false},
    {"uid", true},        {"token", true},     {"source", true},    {"csid", true},
    {"bridge", false},    {"attemptId", true}, {"debugPort", true}, {"restarted", false},
    {"apkZipPath", true},
};

TEST(PlrCmdLine, TwentyOneOptionsInOrderFiveOfThemFlags) {
    QCommandLineParser parser;
    plrCmdLineAddOptions(parser);
    // The help text lists the options in registration order, values named after them.
    const std::string help = parser.helpText().toStdString();
    size_t last = 0;
    for (const Option& o : kTable) {
        std::string shown = std::string("--") + o.name + (o.takesValue ? std::string(" <") + o.name + ">" : "");
        // The added blank ends the match at the column gap, so a flag's name cannot match the
        // beginning of a longer option name.
        size_t at = help.find(shown + " ");
        // Stops the test here, because npos is the largest size_t: it would pass the order check
        // below and then make every later option look out of order.
        ASSERT_NE(at, std::string::npos) << shown;
        EXPECT_GT(at, last) << shown << " out of order";
        last = at;
    }
    // Every option once: values are the next argument, flags take none.
    QStringList args{QStringLiteral("QV-Player")};
    for (const Option& o : kTable) {
        args << QStringLiteral("--") + QLatin1String(o.name);
        // Each value carries its option's name, for example "v_uid" for --uid, so a value stored
        // under the wrong option shows up in the comparison below.
        if (o.takesValue) args << QStringLiteral("v_") + QLatin1String(o.name);
    }
    // The last table row takes a value, so the parser uses up "v_apkZipPath" first and this word
    // must remain as the one positional argument.
    args << QStringLiteral("left");
    EXPECT_EQ(plrCmdLineParse(parser, args), PlrCmdLineForm::Options);
    for (const Option& o : kTable) {
        EXPECT_TRUE(parser.isSet(QLatin1String(o.name))) << o.name;
        EXPECT_EQ(value(parser, o.name), o.takesValue ? std::string("v_") + o.name : "") << o.name;
    }
    EXPECT_EQ(parser.positionalArguments(), QStringList{QStringLiteral("left")});
}

TEST(PlrCmdLine, MalformedCommandLineIsLoggedAndWhatParsedIsKept) {
    tvxtest::LogCapture log;
    QCommandLineParser parser;
    plrCmdLineAddOptions(parser);
    // Three mistakes surround one good option: an unknown name, a flag given a value, and a last
    // option with nothing after it. The form is still Options, since errors do not change the kind
    // of command line.
    EXPECT_EQ(plrCmdLineParse(parser, withProgram({"--bogus", "--instance", "Nougat64", "--hidden=1", "--cmd"})),
              PlrCmdLineForm::Options);
    EXPECT_EQ(value(parser, "instance"), "Nougat64");
    // The flag counts as given even though "=1" is an error for an option that takes no value.
    EXPECT_TRUE(parser.isSet(QStringLiteral("hidden")));
    EXPECT_EQ(value(parser, "cmd"), "");
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "unknown options: bogus"));
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Missing value after '--cmd'"));
}

// A single-dash word is read as a run of one-letter options, each unknown one
// named in the parser's complaint: a token given that way must not reach the log.
TEST(PlrCmdLine, TheParsersComplaintsNeverCarryTheToken) {
    tvxtest::LogCapture log;
    QCommandLineParser parser;
    plrCmdLineAddOptions(parser);
    plrCmdLineParse(parser, withProgram({"--instance", "Pie64", "-token=Zq9W", "--cmd"}));
    EXPECT_EQ(value(parser, "instance"), "Pie64");
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Missing value after '--cmd'"));
    EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "unknown options: t, o, k, e, n"));
    // The parser lists unknown letters separated by commas, so a leaked value would appear as "Z,
    // q, 9, W" and a search for "Zq9W" would miss it.
    for (const std::string& line : log.texts(XLOG_MODULE_PLR)) EXPECT_THAT(line, testing::Not(HasSubstr("Z, q, 9, W")));
}

// What the parser's own process() would print and exit with; the player goes
// on only when it asks for nothing.
TEST(PlrCmdLine, HelpVersionAndErrorsEndTheProcessAsTheParserWould) {
    tvxtest::qtApp();
    // Name and version are part of the expected text: the name prefixes error messages, and the
    // two together form the version line.
    QCoreApplication::setApplicationName(QStringLiteral("QV-Player"));
    QCoreApplication::setApplicationVersion(QStringLiteral("5.21.650.1063"));
    // The rows also fix the precedence: a parse error wins over --help, and --version wins over
    // --help. In the last row the value is replaced by five x's before the complaint is built,
    // which gives eleven unknown letters: t, o, k, e, n, = and five times x.
    const struct {
        std::vector<const char*> args;
        bool exit;
        int code;
        bool toStderr;
        const char* text;  // a part of what is printed
    } cases[] = {
        {{"--instance", "Pie64"}, false, 0, false, ""},
        {{"--help"}, true, 0, false, "--instance <instance>"},
        {{"-h"}, true, 0, false, "--restarted"},
        {{"--version"}, true, 0, false, "QV-Player 5.21.650.1063\n"},
        {{"--help", "--version"}, true, 0, false, "QV-Player 5.21.650.1063\n"},
        {{"--bogus"}, true, 1, true, "QV-Player: Unknown option 'bogus'.\n"},
        {{"--instance"}, true, 1, true, "QV-Player: Missing value after '--instance'.\n"},
        {{"--help", "--bogus"}, true, 1, true, "Unknown option 'bogus'"},
        {{"-token=Zq9W"}, true, 1, true, "QV-Player: Unknown options: t, o, k, e, n, =, x, x, x, x, x.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "" : c.args[0]);
        QCommandLineParser parser;
        plrCmdLineAddOptions(parser);
        QStringList args{QStringLiteral("QV-Player")};
        for (const char* a : c.args) args << QString::fromUtf8(a);
        PlrCmdLineExit exit;
        // Starting from the opposite of the expected answer makes the check below fail if the
        // parse leaves the field untouched.
        exit.exit = !c.exit;  // the parse sets it
        // Help, version and errors still return Options; the wish to end the process travels only
        // through the third argument, which other tests leave out.
        EXPECT_EQ(plrCmdLineParse(parser, args, &exit), PlrCmdLineForm::Options);
        EXPECT_EQ(exit.exit, c.exit);
        // Code, stream and text are compared only for rows that end the process.
        if (!c.exit) continue;
        EXPECT_EQ(exit.code, c.code);
        EXPECT_EQ(exit.toStderr, c.toStderr);
        EXPECT_THAT(exit.text, HasSubstr(c.text));
        EXPECT_THAT(exit.text, testing::Not(HasSubstr("Zq9W")));
    }
}

TEST(PlrCmdLine, ApplyCopiesInstanceAndFlagsIntoTheRecord) {
    // This test works on the parser in the global record, which outlives the test, so its options
    // are registered through a helper and not by a direct call to plrCmdLineAddOptions.
    cmdtest::registerOptionsOnce();
    plrCmdLineParse(g_plr->cmdLineParser,
                    withProgram({"--instance", "Pie64_2", "--warmup", "--hidden", "--restarted"}));
    plrApplyCommandLine();
    EXPECT_EQ(g_plr->instanceName, "Pie64_2");
    EXPECT_TRUE(g_plr->isWarmup);
    EXPECT_TRUE(g_plr->isHidden);
    // The fresh-start field is the inverse of --restarted: false when the flag is given, true in
    // the second round without it.
    EXPECT_FALSE(g_plr->isFreshStart);

    // The second round gives no flags on the same parser and record. Applying must therefore write
    // false over the earlier true values, and not merely switch fields on.
    plrCmdLineParse(g_plr->cmdLineParser, withProgram({"--instance", "Pie64"}));
    plrApplyCommandLine();
    EXPECT_EQ(g_plr->instanceName, "Pie64");
    EXPECT_FALSE(g_plr->isWarmup);
    EXPECT_FALSE(g_plr->isHidden);
    EXPECT_TRUE(g_plr->isFreshStart);
}

// What the parser holds after a product URL.
struct UrlResult {
    // Kept apart from the value because a URL without an instance still sets the option, to an
    // empty string, while a URL with a wrongly typed field leaves it unset.
    bool instanceSet;
    std::string instance, cmd, package, store;
    bool operator==(const UrlResult&) const = default;
};

// Lets GoogleTest print the fields when a comparison fails; it is found because it stands in the
// same namespace as the type.
std::ostream& operator<<(std::ostream& os, const UrlResult& r) {
    return os << "{instanceSet " << r.instanceSet << ", instance '" << r.instance << "', cmd '" << r.cmd
              << "', package '" << r.package << "', store '" << r.store << "'}";
}

std::string productUrl(const std::string& scheme, const std::string& json) {
    // The scheme is passed with its colon, and "//open/" is exactly the seven characters skipped
    // before the JSON. Percent-encoding turns the braces and quotes into forms such as %7B and
    // %22.
    return scheme + "//open/" + QUrl::toPercentEncoding(QString::fromStdString(json)).toStdString();
}

TEST(PlrCmdLine, ProductUrlBecomesOptions) {
    // One field of the wrong type discards the whole URL, even a valid instance beside it. Text
    // that is not JSON is treated differently: the instance is set but empty, and the general
    // error line is not logged.
    const UrlResult none{false, "", "", "", ""};
    struct Case {
        std::string arg;
        UrlResult expected;
        // The messages give the type found as a number: in these rows a boolean is 1, a number is
        // 2 and an array is 4.
        const char* logged;  // an error line expected, or null
    } cases[] = {
        {productUrl("tarvixgp:", R"({"app_pkg":"com.game","app_name":"Game","instance":"Rvc64"})"),
         {true, "Rvc64", "installApp", "com.game", "com.android.vending"},
         nullptr},
        {productUrl("TarvixGP:", R"({"app_pkg":"com.game","instance":"Rvc64"})"),
         {true, "Rvc64", "installApp", "com.game", "com.android.vending"},
         nullptr},
        // The seven characters after the colon are not looked at.
        {R"(tarvixgp:1234567{"instance":"Pie64"})", {true, "Pie64", "", "", ""}, nullptr},
        {productUrl("tarvixgp:", R"({"app_pkg":"com.game"})"),
         {true, "", "installApp", "com.game", "com.android.vending"},
         nullptr},
        {productUrl("tarvixgp:", R"({"app_pkg":null,"instance":"Pie64"})"), {true, "Pie64", "", "", ""}, nullptr},
        {productUrl("tarvixgp:", R"({"app_pkg":"","instance":"Pie64"})"), {true, "Pie64", "", "", ""}, nullptr},
        {productUrl("tarvixgp:", "not json"), {true, "", "", "", ""}, nullptr},
        {"tarvixgp:", {true, "", "", "", ""}, nullptr},
        {productUrl("tarvixgp:", R"({"app_pkg":5,"instance":"Pie64"})"), none,
         "json value app_pkg: Invalid type 2 expected String"},
        {productUrl("tarvixgp:", R"({"app_pkg":"com.game","app_name":[1],"instance":"Pie64"})"), none,
         "json value app_name: Invalid type 4 expected String"},
        {productUrl("tarvixgp:", R"({"app_pkg":"com.game","instance":true})"), none,
         "json value instance: Invalid type 1 expected String"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        tvxtest::LogCapture log;
        QCommandLineParser parser;
        plrCmdLineAddOptions(parser);
        // The URL counts only as the first argument after the program name. With any other form
        // returned, the values read below would mean nothing, so the case stops here.
        ASSERT_EQ(plrCmdLineParse(parser, {QStringLiteral("QV-Player"), QString::fromStdString(c.arg)}),
                  PlrCmdLineForm::ProductUrl);
        UrlResult got{parser.isSet(QStringLiteral("instance")), value(parser, "instance"), value(parser, "cmd"),
                      value(parser, "package"), value(parser, "store")};
        EXPECT_EQ(got, c.expected);
        if (c.logged != nullptr) {
            // A rejected field logs two lines, one naming the field and its type and one general;
            // the cases without an expected line check that the general one is absent.
            EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, c.logged));
            EXPECT_TRUE(log.contains(XLOG_MODULE_PLR, "Some error in parsing json"));
        } else {
            EXPECT_FALSE(log.contains(XLOG_MODULE_PLR, "Some error in parsing json"));
        }
    }
}

TEST(PlrCmdLine, ToastActivationParsesNothingAndTheLoopEnds) {
    tvxtest::qtApp();
    tvxtest::TempDir install;  // an installation without the notification library
    // Points the InstallDir value of the test's registry file at the temporary directory, into
    // which this test puts nothing.
    tvxtest::writeFile(std::getenv("TVX_REGISTRY_FILE"),
                       R"({"HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarvix_vrd": {"InstallDir": {"type": "REG_SZ", "data": ")" +
                           install.path() + R"("}}})");
    // The second spelling shows that the marker is matched without regard to case and may be
    // followed by more text.
    for (const char* first : {"-notificationActivated", "-NOTIFICATIONACTIVATED:{guid}"}) {
        SCOPED_TRACE(first);
        QCommandLineParser parser;
        plrCmdLineAddOptions(parser);
        ASSERT_EQ(plrCmdLineParse(parser, withProgram({first, "--instance", "Pie64"})),
                  PlrCmdLineForm::ToastActivation);
        // Without the notification library nothing would end the loop: it ends at once.
        QTimer guard;
        guard.setSingleShot(true);
        // A watchdog: if the loop does not end by itself within ten seconds, it ends with 7, so
        // the test fails instead of hanging.
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        guard.start(10000);
        // In Qt, asking to exit before the loop runs has no effect, so the request must still be
        // pending when exec starts.
        EXPECT_EQ(QCoreApplication::exec(), 0);
    }
    // A first argument that only contains the marker or the scheme is an ordinary one.
    QCommandLineParser parser;
    plrCmdLineAddOptions(parser);
    EXPECT_EQ(plrCmdLineParse(parser, withProgram({"x-notificationActivated", "--instance", "a"})),
              PlrCmdLineForm::Options);
    // The scheme stands here as an option's value and not as the first argument, so it is kept
    // unchanged as the instance name.
    EXPECT_EQ(plrCmdLineParse(parser, withProgram({"--instance", "tarvixgp:x"})), PlrCmdLineForm::Options);
    EXPECT_EQ(value(parser, "instance"), "tarvixgp:x");
}

TEST(PlrCmdLine, TokenIsMaskedInEverySpelling) {
    using V = std::vector<std::string>;
    struct Case {
        V in, out;
    } cases[] = {
        {{"--instance", "a", "--token", "s3cr3t", "--uid", "u"}, {"--instance", "a", "--token", "xxxxx", "--uid", "u"}},
        {{"--token=s3cr3t", "--uid", "u"}, {"--token=xxxxx", "--uid", "u"}},
        {{"-token", "s3cr3t"}, {"-token", "xxxxx"}},
        {{"-token=s3cr3t"}, {"-token=xxxxx"}},
        {{"--token="}, {"--token=xxxxx"}},
        // The parser takes the next argument whatever it looks like, so does the mask.
        {{"--token", "--token", "s"}, {"--token", "xxxxx", "s"}},
        {{"--uid", "u", "--token"}, {"--uid", "u", "--token"}},
        {{"--tokens", "a", "token", "b", "---token", "c"}, {"--tokens", "a", "token", "b", "---token", "c"}},
        // What another option took as its value is no token; what follows it may be.
        {{"--uid", "--token", "--token", "S3"}, {"--uid", "--token", "--token", "xxxxx"}},
        {{"--instance", "--token", "--token=S3"}, {"--instance", "--token", "--token=xxxxx"}},
        {{"--uid=--token", "S", "--token", "S3"}, {"--uid=--token", "S", "--token", "xxxxx"}},
        {{"--hidden", "--token", "S3", "--token", "S4"}, {"--hidden", "--token", "xxxxx", "--token", "xxxxx"}},
        {{"--token", "S3", "--token=S4", "-token", "S5"}, {"--token", "xxxxx", "--token=xxxxx", "-token", "xxxxx"}},
        // Past "--" nothing is an option, but a token spelling there still hides its value.
        {{"--", "--token", "S3"}, {"--", "--token", "xxxxx"}},
        {{"--token", "--", "--instance", "a"}, {"--token", "xxxxx", "--instance", "a"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plrMaskTokenArgs(c.in), c.out) << testing::PrintToString(c.in);
        // Each value the parser itself took as the token is one argument fewer in the output.
        QCommandLineParser parser;
        plrCmdLineAddOptions(parser);
        QStringList args{QStringLiteral("QV-Player")};
        for (const std::string& a : c.in) args << QString::fromStdString(a);
        // Calls Qt's parse directly to get a view of the token independent of the mask. For
        // "-token s3cr3t" it finds no token, because that is a run of single letters, so only the
        // comparison above covers that spelling.
        parser.parse(args);
        const V out = plrMaskTokenArgs(c.in);
        const QStringList taken = parser.values(QStringLiteral("token"));
        for (const QString& q : taken) {
            const std::string v = q.toStdString();
            // Counts a value in both places it can stand: as an argument of its own or joined to
            // "--token=".
            auto shown = [&](const V& list) {
                return std::count(list.begin(), list.end(), v) + std::count(list.begin(), list.end(), "--token=" + v);
            };
            // For "--token --token s" the parser takes the second "--token" as the value: it is
            // shown twice in the input and once in the output, and 2 - 1 covers the one taken.
            // More may vanish than was taken, since the mask also hides spellings the parser does
            // not accept.
            EXPECT_GE(shown(c.in) - shown(out), taken.count(q)) << v;
        }
    }

    char prog[] = "QV-Player", a1[] = "--instance", a2[] = "Pie64", a3[] = "--token", a4[] = "s3cr3t";
    // Laid out like the argv of main: writable strings and a closing null pointer, which the count
    // of 5 passed below does not include.
    char* argv[] = {prog, a1, a2, a3, a4, nullptr};
    // The two texts differ in layout: this one leaves out the program name and puts a blank after
    // every argument, the last included, while the next keeps the name and has no blank at the
    // end.
    EXPECT_EQ(plrLaunchArgsText(5, argv), "--instance Pie64 --token xxxxx ");
    EXPECT_EQ(plrStatsArgsText(withProgram({"--cmd", "updateEffect", "--token=s3cr3t"})),
              "QV-Player --cmd updateEffect --token=xxxxx");
}

}  // namespace

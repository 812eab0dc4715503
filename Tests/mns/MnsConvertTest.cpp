// Import's conversion of one file: the single-file form of export and the
// previous generation's macros, whose merged macros are flattened.
#include <QJsonArray>

#include <filesystem>

#include "MnsTestSupport.h"
#include "mns/MnsConvert.h"

namespace mnstest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

// Compact text, because merged() stores each source recording as a string of JSON inside the outer
// JSON.
QString jsonText(const QJsonObject& o) { return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)); }

// A previous-generation macro object: the nine settings and `rest`.
QJsonObject previous(const std::string& rest) {
    // LoopNumber and LoopInterval are fractions on purpose: the import has to turn 2.5 into 3 and
    // 1.5 into 2.
    QJsonObject o = object(R"({"TimeCreated":"20230102T030405","LoopType":"UntilStopped","LoopNumber":2.5,)"
                           R"("LoopTime":60,"LoopInterval":1.5,"DonotShowWindowOnFinish":true,"Acceleration":2,)"
                           R"("RestartPlayer":true,"RestartPlayerAfterMinutes":30})");
    const QJsonObject extra = object("{" + rest + "}");
    // insert replaces a member that is already there, so `rest` can also spoil one of the nine
    // settings, as the case with "LoopNumber":"3" does. An empty `rest` adds nothing.
    for (auto it = extra.begin(); it != extra.end(); ++it) o.insert(it.key(), it.value());
    return o;
}

// A key-down at each time.
QJsonArray keyDowns(std::initializer_list<double> times) {
    QJsonArray a;
    for (double t : times) {
        QJsonObject e = object(R"({"EventType":"KeyDown","KeyName":"A"})");
        e.insert("Timestamp", t);
        a.append(e);
    }
    return a;
}

QJsonObject source(const QString& name, const QJsonArray& events) {
    QJsonObject o;
    o.insert("Name", name);
    o.insert("Events", events);
    return o;
}

// Has steps in place of "Events"; as a source it makes the merge nested.
QJsonObject mergedSource(const QString& name, const QJsonArray& configs) {
    QJsonObject o;
    o.insert("Name", name);
    o.insert("MergedMacroConfigurations", configs);
    return o;
}

// Mind the order of the arguments: config(2, {"A", "B"}, 2, 1, 3) is two loops of A and B at speed
// 2, with 1 s after each source and 3 s more after each loop.
QJsonObject config(double loops, const QStringList& names, double acceleration, double interval, double delay) {
    QJsonObject c;
    c.insert("LoopCount", loops);
    c.insert("MacrosToRun", QJsonArray::fromStringList(names));
    c.insert("Acceleration", acceleration);
    c.insert("LoopInterval", interval);
    c.insert("DelayNextScript", delay);
    return c;
}

// A merged previous-generation macro of the configurations over the sources.
QJsonObject merged(const QJsonArray& configs, const std::vector<QJsonObject>& sources) {
    QJsonObject o = previous("");
    o.insert("MergedMacroConfigurations", configs);
    QJsonArray recordings;
    // Each source goes in as text, not as an object. The order is kept, which decides which of two
    // sources with one name is used.
    for (const QJsonObject& s : sources) recordings.append(jsonText(s));
    o.insert("SourceRecordings", recordings);
    return o;
}

std::vector<int64_t> times(const MnsMacro& macro) {
    std::vector<int64_t> out;
    for (const auto& e : macro.events) out.push_back(e->timestamp);
    return out;
}

// Each case writes a file, converts it and looks at the macro or the logged problems. A refused
// file gives null and nothing partly filled.
class MnsConvertTest : public MnsTest {
protected:
    void TearDown() override {
        // The limits are global, so the small ones set by one case must not reach the next.
        mnsSetFlattenLimits(0, 0);
        MnsTest::TearDown();
    }
    // The file written under `name` and converted; every shortcut free unless told.
    std::unique_ptr<MnsMacro> convert(
        const std::string& name, const std::string& text,
        MnsShortcutCheck check = [](const QString&) { return true; }) {
        // Kept in path_ because the failure message ends with the full path and the tests compare
        // it.
        path_ = folder_.file(name);
        tvxtest::writeFile(path_, text);
        return mnsConvertAllMacroFileVersions(path_, check);
    }
    std::unique_ptr<MnsMacro> convert(const std::string& name, const QJsonObject& o) {
        return convert(name, QJsonDocument(o).toJson().toStdString());
    }
    std::string path_;
};

TEST_F(MnsConvertTest, TheExportedFormImportsUnderTheFileName) {
    std::vector<QString> asked;
    // The check is asked once, with the file's own shortcut. Its answer decides about the shortcut
    // alone: on false the macro is still imported, without one.
    std::unique_ptr<MnsMacro> macro = convert("boss.old.json", dataFile("export.json"), [&](const QString& s) {
        asked.push_back(s);
        return true;
    });
    ASSERT_NE(macro, nullptr);
    EXPECT_EQ(macro->settings->name, "boss.old") << "only the last extension goes";
    EXPECT_EQ(macro->settings->shortcut, "Ctrl + Shift + A");
    EXPECT_THAT(asked, ElementsAre("Ctrl + Shift + A"));
    EXPECT_EQ(macro->settings->loopType, MNS_LOOP_TILL_TIME);
    EXPECT_EQ(macro->settings->acceleration, 2.5);
    EXPECT_THAT(times(*macro), ElementsAre(0, 250));
    EXPECT_THAT(problems(log_), IsEmpty());

    macro = convert("Taken.json", dataFile("export.json"), [](const QString&) { return false; });
    ASSERT_NE(macro, nullptr);
    EXPECT_EQ(macro->settings->shortcut, "") << "a shortcut in use is dropped";

    // Any value of "MacroSchemaVersion", even null, is the single-file form.
    QJsonObject o = object(dataFile("export.json"));
    // The presence of the member chooses the form, not its value.
    o.insert("MacroSchemaVersion", QJsonValue::Null);
    EXPECT_NE(convert("Null.json", o), nullptr);
}

TEST_F(MnsConvertTest, ASingleFileMacroIsRefusedWholeOrImportedWithoutMergeSteps) {
    QJsonObject o = object(dataFile("export.json"));
    QJsonArray events = o["Events"].toArray();
    // Put between two good events: one bad event refuses the file, and the good ones around it are
    // not imported either.
    events.insert(1, object(R"({"EventType":"KeyDown","KeyName":"NoSuchKey","Timestamp":100})"));
    o.insert("Events", events);
    EXPECT_EQ(convert("Bad.json", o), nullptr);
    EXPECT_THAT(problems(log_), ElementsAre("Invalid key name found NoSuchKey", "Failed to parse macro file " + path_));

    // A file "A.json" whose steps run "A": imported as the plain macro of its events.
    o = object(dataFile("export.json"));
    o.insert("MergeConfigurations",
             QJsonArray{object(R"({"Acceleration":1,"DelayNextScript":0,"LoopInterval":0,"LoopIterations":1,)"
                               R"("MacrosToRun":["A"]})")});
    log_.clear();
    std::unique_ptr<MnsMacro> macro = convert("A.json", o);
    ASSERT_NE(macro, nullptr);
    EXPECT_TRUE(macro->settings->mergeConfigurations.empty());
    EXPECT_EQ(macro->events.size(), 2u);
    ASSERT_EQ(problems(log_).size(), 1u);
    // Dropping the merge steps is logged as a warning, since the macro itself was imported.
    EXPECT_EQ(log_.lines(XLOG_MODULE_MNS)[0].level, XLOG_LEVEL_W);

    // No events, events that are no array, a top level that is no object, and an empty file.
    // Whatever is logged before, the line naming the file comes last.
    for (const char* text : {R"({"MacroSchemaVersion":3})", R"({"MacroSchemaVersion":3,"Events":5})", "[1]", ""}) {
        SCOPED_TRACE(text);
        log_.clear();
        EXPECT_EQ(convert("Broken.json", text), nullptr);
        ASSERT_FALSE(problems(log_).empty());
        EXPECT_EQ(problems(log_).back(), "Failed to parse macro file " + path_);
    }
    log_.clear();
    EXPECT_EQ(mnsConvertAllMacroFileVersions(folder_.file("missing.json"), nullptr), nullptr);
    EXPECT_THAT(log_.texts(XLOG_MODULE_MNS), IsEmpty()) << "a file that does not open is not logged";
}

TEST_F(MnsConvertTest, APreviousMacroTakesItsSettingsAndRewritesItsImeTexts) {
    struct Ime {
        const char* from;
        const char* to;
    } imes[] = {
        {"startabcend", "sabce cp=0"},     {"tender", "teer cp=0"},
        {"hello", "hello cp=0"},           {"start start end end", "s start end e cp=0"},
        {"delete enter", "dlete en cp=0"}, {"", " cp=0"},
    };
    // The first "start" becomes "s" and the last "end" becomes "e", also inside a word: "tender"
    // gives "teer". In "start start end end" the inner two stay. " cp=0" is added to each text,
    // even to an empty one.
    QJsonArray events;
    for (const Ime& i : imes) {
        QJsonObject e = object(R"({"EventType":"IME","Timestamp":5})");
        e.insert("Msg", i.from);
        events.append(e);
    }
    // An event that is no IME text, to show that it passes through beside them; hence the one
    // extra in the size check.
    events.append(object(R"({"EventType":"UiHome","Timestamp":7})"));
    QJsonObject o = previous("");
    o.insert("Events", events);
    o.insert("Shortcut", "Ctrl + A");  // not a member of this form
    std::unique_ptr<MnsMacro> macro = convert("Old macro.json", o);
    ASSERT_NE(macro, nullptr);
    EXPECT_THAT(problems(log_), IsEmpty());
    const MnsMacroInfo& s = *macro->settings;
    EXPECT_EQ(s.name, "Old macro");
    EXPECT_EQ(s.creationTime, QDateTime(QDate(2023, 1, 2), QTime(3, 4, 5)));
    EXPECT_EQ(s.loopType, MNS_LOOP_UNTIL_STOPPED);
    // Rounded to the nearest whole number from 2.5, as the interval is from 1.5.
    EXPECT_EQ(s.loopIterations, 3);
    EXPECT_EQ(s.loopDuration, 60);
    EXPECT_EQ(s.loopInterval, 2);
    EXPECT_TRUE(s.doNotShowWindowOnFinish);
    EXPECT_EQ(s.acceleration, 2.0);
    EXPECT_TRUE(s.restartPlayer);
    EXPECT_EQ(s.restartPlayerAfterMinutes, 30);
    EXPECT_EQ(s.shortcut, "");
    EXPECT_FALSE(s.stopOnHomeScreen);
    ASSERT_EQ(macro->events.size(), std::size(imes) + 1);
    for (size_t i = 0; i < std::size(imes); ++i)
        EXPECT_EQ(dynamic_cast<MnsImeEvent&>(*macro->events[i]).text, imes[i].to) << imes[i].from;

    // Each of these gives loop type 0, a word that means nothing included. The unreadable creation
    // time leaves an invalid date; neither stops the import.
    for (const char* loopType : {"TillLoopNumber", "tilltime", "anything"}) {
        o.insert("LoopType", loopType);
        o.insert("TimeCreated", "word");
        macro = convert("Old macro.json", o);
        ASSERT_NE(macro, nullptr);
        EXPECT_EQ(macro->settings->loopType, 0) << loopType;
        EXPECT_FALSE(macro->settings->creationTime.isValid());
    }
}

TEST_F(MnsConvertTest, APreviousMacroWithOneBadPartImportsNothing) {
    // The type numbers in the messages are Qt's for JSON values: 2 is a number and 3 a string. A
    // null setting is reported as not defined. A null "MergedMacroConfigurations", though, still
    // makes the macro a merged one, which then lacks its sources. A source without a name fails
    // the whole file even when no step runs it.
    struct Case {
        QJsonObject macro;
        std::vector<std::string> lines;  // regexes; "Failed to parse macro file" follows
    } cases[] = {
        {previous(R"("Events":[{"EventType":"UiHome","Timestamp":1},{"EventType":"Client","Timestamp":2}])"),
         {"Invalid EventType: Client"}},
        {previous(R"("Events":[{"EventType":"UiHome","Timestamp":1}, 7])"), {"Invalid type 2 for Events"}},
        {previous(R"("Events":[{"EventType":"IME","Msg":3,"Timestamp":1}])"),
         {"mnsCheckPreviousEvents: [0-9]+: json value Msg: Invalid type 2 expected String"}},
        {previous(R"("LoopNumber":"3","Events":[])"),
         {"mnsLoadPreviousMacro: [0-9]+: json value LoopNumber: Invalid type 3 expected Double"}},
        {previous(R"("DonotShowWindowOnFinish":null,"Events":[])"),
         {".*json value DonotShowWindowOnFinish: Not defined"}},
        {previous(""), {"mnsLoadPreviousMacro: [0-9]+: json value Events: Not defined"}},
        {previous(R"("MergedMacroConfigurations":null)"),
         {"Not a valid merged macro: SourceRecordings source recording is missing"}},
        {merged({config(1, {"Nobody"}, 1, 0, 0)}, {source("A", keyDowns({0}))}),
         {"mnsUnifyPreviousSingle: [0-9]+: json value Events: Not defined"}},
        {merged({config(1, {"A"}, 1, 0, 0)}, {source("A", keyDowns({0})), QJsonObject{{"Events", QJsonArray()}}}),
         {"mnsLoadPreviousMacro: [0-9]+: json value Name: Not defined"}},
        {merged({config(1, {"A"}, 1, 0, 0)}, {source("A", keyDowns({0}))}), {}},  // the control: it converts
    };
    for (Case& c : cases) {
        SCOPED_TRACE(jsonText(c.macro).toStdString());
        log_.clear();
        std::unique_ptr<MnsMacro> macro = convert("Part.json", c.macro);
        std::vector<std::string> lines = problems(log_);
        // The control case expects no lines and must convert; it shows that the merged cases above
        // fail for their one defect.
        if (c.lines.empty()) {
            EXPECT_NE(macro, nullptr);
            EXPECT_THAT(lines, IsEmpty());
            continue;
        }
        EXPECT_EQ(macro, nullptr);
        // One more than listed, for the closing line with the path. The loop below indexes by the
        // listed lines, so a wrong count has to end the test here.
        ASSERT_EQ(lines.size(), c.lines.size() + 1);
        // The expression has to match the whole line; [0-9]+ leaves the number in the message
        // open.
        for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_THAT(lines[i], MatchesRegex(c.lines[i]));
        EXPECT_EQ(lines.back(), "Failed to parse macro file " + path_);
    }
}

TEST_F(MnsConvertTest, AMergedMacroIsFlattenedIntoOneTimeLine) {
    // The first case traced: A at speed 2 gives 0 and 500. One second later B starts at 1500 and
    // gives 1500 and 1750. B is followed by its own second and the 3 s after the loop, so the
    // second loop starts at 1750 + 4000 = 5750.
    struct Case {
        const char* what;
        QJsonObject macro;
        // The nested source N starts at 100, where A ended, and its B ends at 100 + 300 / 3 = 200;
        // the outer speed 4 is not multiplied in. In the case of equal names, 1000 / 3 and 1001 /
        // 3 both give 333, while the first A would have left a single event.
        std::vector<int64_t> times;
    } cases[] = {
        {"two loops of A then B at half speed, a second between, three after",
         merged({config(2, {"A", "B"}, 2, 1, 3)}, {source("A", keyDowns({0, 1000})), source("B", keyDowns({0, 500}))}),
         {0, 500, 1500, 1750, 5750, 6250, 7250, 7500}},
        {"a step of no loops adds nothing, whatever it lacks",
         merged({QJsonObject{{"LoopCount", 0}}, config(1, {"A"}, 1, 0, 0)}, {source("A", keyDowns({10}))}),
         {10}},
        {"an empty first source leaves the offset at 0 before the interval",
         merged({config(1, {"E", "A"}, 1, 0.5, 0)}, {source("E", {}), source("A", keyDowns({0, 100}))}),
         {500, 600}},
        {"a nested merged source runs at the offset with its own speed",
         merged({config(1, {"A", "N"}, 4, 0, 0)}, {source("A", keyDowns({0, 400})), source("B", keyDowns({0, 300})),
                                                   mergedSource("N", {config(1, {"B"}, 3, 0, 0)})}),
         {0, 100, 100, 200}},
        {"times truncate toward zero; a later source of the same name wins",
         merged({config(1, {"A"}, 3, 0, 0)}, {source("A", keyDowns({999})), source("A", keyDowns({1000, 1001}))}),
         {333, 333}},
        {"a speed factor of 0 divides by 1", merged({config(1, {"A"}, 0, 0, 0)}, {source("A", keyDowns({7}))}), {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<MnsMacro> macro = convert("Merged.json", c.macro);
        ASSERT_NE(macro, nullptr);
        // The macro's own Acceleration of 2, set by previous(), does not touch these times: the
        // event at 10 under a step of speed 1 stays at 10.
        EXPECT_EQ(times(*macro), c.times);
        EXPECT_TRUE(macro->settings->mergeConfigurations.empty()) << "an import keeps no merge structure";
    }
}

TEST_F(MnsConvertTest, CyclesDepthAndSizeFailTheConversion) {
    // Two events per run of the source, which the size limits below count on.
    const QJsonArray leaf = keyDowns({0, 10});
    // "M" runs itself.
    QJsonObject self =
        merged({config(1, {"M"}, 1, 0, 0)}, {mergedSource("M", {config(1, {"A", "M"}, 1, 0, 0)}), source("A", leaf)});
    EXPECT_EQ(convert("M.json", self), nullptr);
    EXPECT_TRUE(log_.contains(XLOG_MODULE_MNS, "M runs itself"));

    // Nesting of 8 merged sources converts; 9 does not.
    for (int depth : {8, 9}) {
        SCOPED_TRACE(depth);
        std::vector<QJsonObject> sources = {source("A", leaf)};
        QString inner = "A";
        // Builds a chain: N0 runs A, N1 runs N0 and so on, and the macro itself runs the last one.
        // The macro is not counted, so N0 to N7 are the eight that are allowed.
        for (int i = 0; i < depth; ++i) {
            const QString name = "N" + QString::number(i);
            sources.push_back(mergedSource(name, {config(1, {inner}, 1, 0, 0)}));
            inner = name;
        }
        log_.clear();
        std::unique_ptr<MnsMacro> macro = convert("Deep.json", merged({config(1, {inner}, 1, 0, 0)}, sources));
        EXPECT_EQ(macro != nullptr, depth == 8);
        EXPECT_EQ(log_.contains(XLOG_MODULE_MNS, "nested deeper than 8"), depth == 9);
    }

    // Past the limits of events, and of loops over sources without events.
    mnsSetFlattenLimits(1000, 100000);
    // 500 loops of two events are exactly 1000, which is still allowed; 501 loops make 1002 and
    // fail.
    EXPECT_NE(convert("Fits.json", merged({config(500, {"A"}, 1, 0, 0)}, {source("A", leaf)})), nullptr);
    log_.clear();
    EXPECT_EQ(convert("Big.json", merged({config(501, {"A"}, 1, 0, 0)}, {source("A", leaf)})), nullptr);
    EXPECT_TRUE(log_.contains(XLOG_MODULE_MNS, "more than 1000 events"));
    // The step runs no sources, so it adds no events and the first limit would not stop it. The
    // count of loops ends it long before two billion.
    EXPECT_EQ(convert("Long.json", merged({config(2e9, {}, 1, 0, 1)}, {source("A", leaf)})), nullptr);
    EXPECT_TRUE(log_.contains(XLOG_MODULE_MNS, "more than 100000 loops and source runs"));
}

}  // namespace
}  // namespace mnstest

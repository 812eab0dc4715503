// The settings record both ways, its reader's refusals, the merge steps and
// the settings value of the settings window.
#include <QJsonArray>
#include <QMetaProperty>

#include <cmath>
#include <limits>

#include "MnsTestSupport.h"

namespace mnstest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

// Drives the macro settings record through its conversions: JSON to record, record back to JSON,
// and record to and from the value that the settings window edits. The fixture-based tests read
// either a data file or a small object that `minimal` varies by one member, and they also check
// the captured log, so the log must be cleared before each case. Refused input has to give a null
// record and one error line, while repaired input gives a record, with a warning only for a bad
// speed factor. The helper below makes objects comparable as text, which also catches extra
// members and changed number formats.
QByteArray indented(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Indented); }

// The stored fields of two records.
void expectSameStored(const MnsMacroInfo& a, const MnsMacroInfo& b) {
    // Only what toJson writes is compared; id, order, folder and window flags are left out because
    // they never reach the object. A newly stored field needs its own line here.
    EXPECT_EQ(a.creationTime, b.creationTime);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.shortcut, b.shortcut);
    EXPECT_EQ(a.loopType, b.loopType);
    EXPECT_EQ(a.loopIterations, b.loopIterations);
    EXPECT_EQ(a.loopDuration, b.loopDuration);
    EXPECT_EQ(a.loopInterval, b.loopInterval);
    EXPECT_EQ(a.acceleration, b.acceleration);
    EXPECT_EQ(a.doNotShowWindowOnFinish, b.doNotShowWindowOnFinish);
    EXPECT_EQ(a.restartPlayer, b.restartPlayer);
    EXPECT_EQ(a.restartPlayerAfterMinutes, b.restartPlayerAfterMinutes);
    EXPECT_EQ(a.stopOnHomeScreen, b.stopOnHomeScreen);
    // A size mismatch returns from this helper alone, before the loop can index past the shorter
    // list; the calling test goes on.
    ASSERT_EQ(a.mergeConfigurations.size(), b.mergeConfigurations.size());
    // The elements are pointers, so comparing them directly would test identity; their JSON
    // compares the contents.
    for (size_t i = 0; i < a.mergeConfigurations.size(); ++i)
        EXPECT_EQ(a.mergeConfigurations[i]->toJson(), b.mergeConfigurations[i]->toJson());
}

TEST_F(MnsTest, TheSettingsObjectReadsAndWritesBackByteForByte) {
    const std::string text = dataFile("settings.json");
    std::unique_ptr<MnsMacroInfo> info = mnsConvertJsonObjToMacroInfo(object(text));
    ASSERT_NE(info, nullptr);
    EXPECT_THAT(problems(log_), IsEmpty());
    EXPECT_EQ(info->name, "Farm run");
    EXPECT_EQ(info->shortcut, "Ctrl + Shift + A");
    EXPECT_EQ(info->creationTime, QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    // QDateTime equality compares the instant, so on a machine running in UTC a UTC value would
    // pass the check above. The time spec is therefore checked on its own.
    EXPECT_EQ(info->creationTime.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(info->loopType, MNS_LOOP_TILL_TIME);
    EXPECT_EQ(info->loopIterations, 12);
    EXPECT_EQ(info->loopDuration, 3725);
    EXPECT_EQ(info->loopInterval, 90);
    EXPECT_EQ(info->acceleration, 2.5);
    EXPECT_TRUE(info->doNotShowWindowOnFinish);
    EXPECT_TRUE(info->restartPlayer);
    EXPECT_EQ(info->restartPlayerAfterMinutes, 45);
    EXPECT_TRUE(info->stopOnHomeScreen);
    ASSERT_EQ(info->mergeConfigurations.size(), 2u);
    const MnsMergeConfigration& step = *info->mergeConfigurations[0];
    EXPECT_EQ(step.macrosToRun->stringList(), QStringList({"A", "B"}));
    EXPECT_EQ(step.loopIterations, 2);
    EXPECT_EQ(step.loopInterval, 1);
    EXPECT_EQ(step.delayNextScript, 3);
    EXPECT_EQ(step.acceleration, 1.5);
    EXPECT_EQ(info->mergeConfigurations[1]->macrosToRun->stringList(), QStringList({"D\u00fcnen"}));
    // QJsonObject keeps its keys sorted and the indented writer fixes the spacing, so
    // settings.json must have exactly that order and layout.
    EXPECT_EQ(indented(info->toJson()).toStdString(), text);

    // A copy shares the steps; the tree fields and the flags never reach the object.
    MnsMacroInfo copy = *info;
    // The list holds shared pointers, so editing a step through one record also changes it in the
    // other.
    EXPECT_EQ(copy.mergeConfigurations[0].get(), info->mergeConfigurations[0].get());
    copy.isNew = copy.isPlayOnStart = copy.isFolder = copy.isOpen = true;
    copy.id = 7, copy.parentFolder = 3, copy.order = 1, copy.nestingLevel = 2;
    EXPECT_EQ(indented(copy.toJson()).toStdString(), text);
}

TEST_F(MnsTest, TheDefaultRecordWritesTheDefaultObjectAndReadsBackEqual) {
    const MnsMacroInfo defaults;
    EXPECT_EQ(indented(defaults.toJson()).toStdString(), dataFile("settings-default.json"));
    std::unique_ptr<MnsMacroInfo> back = mnsConvertJsonObjToMacroInfo(object(dataFile("settings-default.json")));
    ASSERT_NE(back, nullptr);
    expectSameStored(*back, defaults);
    // The comparison above would also hold if both records had the same valid time; this pins that
    // a record without a time stays without one after reading.
    EXPECT_FALSE(back->creationTime.isValid());
    EXPECT_THAT(problems(log_), IsEmpty());
}

// The smallest object the reader takes, with `change` applied ("key": value
// members replace or add, a key with no value is removed).
QJsonObject minimal(const char* change) {
    // Name, Shortcut, StopOnHomeScreen and MergeConfigurations are absent here because the reader
    // fills them in itself; the members listed are those it is given explicitly.
    QJsonObject o = object(R"({"CreationTime":"20240101T000000","LoopType":"TillLoopNumber","LoopIterations":1,)"
                           R"("LoopDuration":0,"LoopInterval":0,"Acceleration":1,"DoNotShowWindowOnFinish":false,)"
                           R"("RestartPlayer":false,"RestartPlayerAfterMinutes":60})");
    const QJsonObject extra = object(std::string("{") + change + "}");
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        // Removal is asked for with the string "<remove>", because JSON has no key without a
        // value. A null is inserted as a null member, so `"Name": null` tests something other than
        // a missing Name.
        if (it.value().isString() && it.value().toString() == "<remove>")
            o.remove(it.key());
        else
            o.insert(it.key(), it.value());
    }
    return o;
}

TEST_F(MnsTest, TheSettingsReaderRefusesAWholeRecordForOneBadMember) {
    // The number after "Invalid type" is a QJsonValue::Type: 1 is Bool, 2 Double, 3 String, 5
    // Object. Null and absent members are both expected as "Not defined". A step that is the bare
    // number 5 has no members, so it is reported by LoopIterations, the first one missing.
    struct Case {
        const char* change;
        const char* line;  // "" when the record is read
    } refused[] = {
        {R"("Name": null)", "mnsConvertJsonObjToMacroInfo: [0-9]+: json value Name: Not defined"},
        {R"("Shortcut": 3)",
         "mnsConvertJsonObjToMacroInfo: [0-9]+: json value Shortcut: Invalid type 2 expected String"},
        {R"("LoopIterations": "3")",
         "mnsConvertJsonObjToMacroInfo: [0-9]+: json value LoopIterations: Invalid type 3 expected Double"},
        {R"("LoopDuration": "<remove>")", "mnsConvertJsonObjToMacroInfo: [0-9]+: json value LoopDuration: Not defined"},
        {R"("CreationTime": null)", ".*json value CreationTime: Not defined"},
        {R"("LoopType": 1)", ".*json value LoopType: Invalid type 2 expected String"},
        {R"("Acceleration": true)", ".*json value Acceleration: Invalid type 1 expected Double"},
        {R"("RestartPlayer": 0)", ".*json value RestartPlayer: Invalid type 2 expected Bool"},
        {R"("RestartPlayerAfterMinutes": "<remove>")", ".*json value RestartPlayerAfterMinutes: Not defined"},
        {R"("StopOnHomeScreen": 1)", ".*json value StopOnHomeScreen: Invalid type 2 expected Bool"},
        {R"("MergeConfigurations": null)", ".*json value MergeConfigurations: Not defined"},
        {R"("MergeConfigurations": {})", ".*json value MergeConfigurations: Invalid type 5 expected Array"},
        {R"("MergeConfigurations": [5])",
         "mnsConvertJsonObjToMergeConfigration: [0-9]+: json value LoopIterations: Not defined"},
        {R"("MergeConfigurations": [{"LoopIterations":1,"LoopInterval":0,"DelayNextScript":0,"MacrosToRun":[]}])",
         "mnsConvertJsonObjToMergeConfigration: [0-9]+: json value Acceleration: Not defined"},
        {R"("MergeConfigurations": [{"LoopIterations":1,"LoopInterval":0,"DelayNextScript":0,"Acceleration":1,)"
         R"("MacrosToRun":"A"}])",
         "mnsConvertJsonObjToMergeConfigration: [0-9]+: json value MacrosToRun: Invalid type 3 expected Array"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.change);
        log_.clear();
        // A bad merge step refuses the whole record too, not just that step.
        EXPECT_EQ(mnsConvertJsonObjToMacroInfo(minimal(c.change)), nullptr);
        // Exactly one line means that reading stops at the first bad member and that the outer
        // reader adds nothing when a step fails. The assertion also guards the indexing below.
        ASSERT_EQ(problems(log_).size(), 1u);
        EXPECT_EQ(log_.lines(XLOG_MODULE_MNS)[0].level, XLOG_LEVEL_E);
        // MatchesRegex must match the whole text, which is why the shorter patterns begin with
        // ".*".
        EXPECT_THAT(problems(log_)[0], MatchesRegex(c.line));
    }
}

TEST_F(MnsTest, TheSettingsReaderRoundsAndDefaults) {
    // Halves round away from zero (2.5 to 3, -2.5 to -3) and 1e300 is clamped to INT32_MAX. Loop
    // type names are case-sensitive, and an unknown one becomes 0. A CreationTime of the right
    // type but the wrong form gives an invalid time, not a refusal. Null counts as absent for
    // StopOnHomeScreen, though it is refused for Name and MergeConfigurations.
    struct Case {
        const char* change;
        std::function<void(const MnsMacroInfo&)> check;
    } cases[] = {
        {"",
         [](const MnsMacroInfo& i) {
             EXPECT_EQ(i.name, "");
             EXPECT_EQ(i.shortcut, "");
             EXPECT_FALSE(i.stopOnHomeScreen);
             EXPECT_TRUE(i.mergeConfigurations.empty());
         }},
        {R"("LoopIterations": 2.5)", [](const MnsMacroInfo& i) { EXPECT_EQ(i.loopIterations, 3); }},
        {R"("LoopIterations": -2.5)", [](const MnsMacroInfo& i) { EXPECT_EQ(i.loopIterations, -3); }},
        {R"("LoopInterval": 1e300)", [](const MnsMacroInfo& i) { EXPECT_EQ(i.loopInterval, INT32_MAX); }},
        {R"("LoopType": "tilltime")", [](const MnsMacroInfo& i) { EXPECT_EQ(i.loopType, 0); }},
        {R"("LoopType": "UntilStopped")", [](const MnsMacroInfo& i) { EXPECT_EQ(i.loopType, 2); }},
        {R"("LoopType": "")", [](const MnsMacroInfo& i) { EXPECT_EQ(i.loopType, 0); }},
        {R"("StopOnHomeScreen": null)", [](const MnsMacroInfo& i) { EXPECT_FALSE(i.stopOnHomeScreen); }},
        {R"("MergeConfigurations": [])", [](const MnsMacroInfo& i) { EXPECT_TRUE(i.mergeConfigurations.empty()); }},
        {R"("CreationTime": "20240506")", [](const MnsMacroInfo& i) { EXPECT_FALSE(i.creationTime.isValid()); }},
        {R"("Acceleration": 0.5)", [](const MnsMacroInfo& i) { EXPECT_EQ(i.acceleration, 0.5); }},
        {R"("MergeConfigurations": [{"LoopIterations":2.5,"LoopInterval":0,"DelayNextScript":0,"Acceleration":1,)"
         R"("MacrosToRun":["A", 5]}])",
         [](const MnsMacroInfo& i) {
             ASSERT_EQ(i.mergeConfigurations.size(), 1u);
             EXPECT_EQ(i.mergeConfigurations[0]->loopIterations, 3);
             // The non-string 5 keeps its place as an empty name, so the list still has two
             // entries.
             EXPECT_EQ(i.mergeConfigurations[0]->macrosToRun->stringList(), QStringList({"A", ""}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        log_.clear();
        std::unique_ptr<MnsMacroInfo> info = mnsConvertJsonObjToMacroInfo(minimal(c.change));
        ASSERT_NE(info, nullptr);
        c.check(*info);
        // Rounding, clamping and defaults are silent, even for an unknown loop type.
        EXPECT_THAT(problems(log_), IsEmpty());
    }
    // A loop type without a name of its own must still be written as one the reader accepts.
    MnsMacroInfo seven;
    seven.loopType = 7;
    EXPECT_EQ(seven.toJson()["LoopType"], "TillLoopNumber");
}

TEST_F(MnsTest, ASpeedFactorThatCannotDivideIsOne) {
    // Negative zero equals zero but has its sign bit set, so it has to be caught along with 0 and
    // -2.
    for (const char* value : {"0", "-2", "-0.0"}) {
        SCOPED_TRACE(value);
        log_.clear();
        // The temporary string lives until the end of this full statement, so the pointer from
        // c_str() stays valid while `minimal` uses it.
        std::unique_ptr<MnsMacroInfo> info =
            mnsConvertJsonObjToMacroInfo(minimal((std::string(R"("Acceleration": )") + value).c_str()));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->acceleration, 1.0);
        ASSERT_EQ(problems(log_).size(), 1u);
        // A warning rather than an error, since the record is kept with the factor replaced by 1.
        EXPECT_EQ(log_.lines(XLOG_MODULE_MNS)[0].level, XLOG_LEVEL_W);
    }
    std::unique_ptr<MnsMergeConfigration> step = mnsConvertJsonObjToMergeConfigration(
        object(R"({"LoopIterations":1,"LoopInterval":0,"DelayNextScript":0,"Acceleration":-1,"MacrosToRun":[]})"));
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->acceleration, 1.0);
}

TEST(MnsSettings, TheSettingsValueCopiesTheRecordAndSavesAllButTheName) {
    MnsMacroSettings defaults;
    // The braces matter: with parentheses this line would declare a function instead of a
    // variable.
    MnsMacroSettings ofDefaults{MnsMacroInfo()};
    const QMetaObject& mo = MnsMacroSettings::staticMetaObject;
    // Adding a property means changing this count, the name list and the loop bound together; the
    // list follows declaration order.
    ASSERT_EQ(mo.propertyCount(), 11);
    const char* names[] = {
        "name",         "loopType",      "loopNumber",          "loopTime",        "loopInterval",
        "acceleration", "isPlayOnStart", "isDoNotShowOnFinish", "isRestartPlayer", "restartPlayerAfterMinutes",
        "stopOnHome"};
    for (int i = 0; i < 11; ++i) {
        EXPECT_STREQ(mo.property(i).name(), names[i]);
        // Ties the default constructor to the defaults of MnsMacroInfo, so the two cannot drift
        // apart.
        EXPECT_EQ(mo.property(i).readOnGadget(&defaults), mo.property(i).readOnGadget(&ofDefaults)) << names[i];
        EXPECT_FALSE(mo.property(i).hasNotifySignal());
    }

    MnsMacroInfo record;
    record.name = "Old";
    record.loopType = 2, record.loopIterations = 4, record.loopDuration = 3600, record.loopInterval = 5;
    record.acceleration = 1.5, record.isPlayOnStart = true, record.doNotShowWindowOnFinish = true;
    record.restartPlayer = true, record.restartPlayerAfterMinutes = 30, record.stopOnHomeScreen = true;
    MnsMacroSettings s(record);
    EXPECT_EQ(s.name(), "Old");
    EXPECT_EQ(s.loopNumber(), 4);
    EXPECT_EQ(s.loopTime(), 3600);
    EXPECT_TRUE(s.stopOnHome());
    s.setName("New");
    s.setLoopNumber(9);
    s.setAcceleration(std::nan(""));
    EXPECT_TRUE(std::isnan(s.acceleration()));
    // Not-a-number is the risky old value: a setter that stores only when the difference exceeds a
    // tolerance would never leave it, because |2.0 - NaN| is NaN and compares false.
    s.setAcceleration(2.0);
    EXPECT_EQ(s.acceleration(), 2.0) << "a value after not-a-number is stored";
    s.setStopOnHome(false);
    s.saveTo(record);
    EXPECT_EQ(record.name, "Old") << "a rename is the list's";
    EXPECT_EQ(record.loopIterations, 9);
    EXPECT_EQ(record.acceleration, 2.0);
    EXPECT_FALSE(record.stopOnHomeScreen);
    EXPECT_EQ(record.loopDuration, 3600);
    // The play-on-start flag is not part of the JSON object, yet it must survive the trip through
    // the settings value.
    EXPECT_TRUE(record.isPlayOnStart);
}

}  // namespace
}  // namespace mnstest

// The creation time is written without Qt's format engine: the same text as the engine gives,
// padding included, and an invalid time gives the engine's empty text.
TEST(MnsCreationTime, TheTextIsTheFormatEnginesAndReadsBack) {
    // The values exercise padding and the limits: single digits give 20240102T030405, the year 999
    // gives 09991231T235959, and then come midnight in a year of four nines and an invalid time.
    const QDateTime times[] = {QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)),
                               QDateTime(QDate(999, 12, 31), QTime(23, 59, 59)),
                               QDateTime(QDate(9999, 6, 30), QTime(0, 0, 0)), QDateTime()};
    for (const QDateTime& t : times) {
        SCOPED_TRACE(t.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(mnsCreationTimeText(t), t.toString(QStringLiteral("yyyyMMdd'T'HHmmss")));
        if (t.isValid()) {
            // The text carries neither milliseconds nor a zone, so the round trip is exact only
            // for local times on whole seconds, as these are.
            EXPECT_EQ(mnsCreationTimeFromText(mnsCreationTimeText(t)), t);
        }
    }
}

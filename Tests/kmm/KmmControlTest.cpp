#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "TestSupport.h"
#include "kmm/KmmPrivate.h"
#include "ui/UiKeyNames.h"
#include "xpl/Xjson.h"

namespace json = boost::json;

namespace {

// Edits reported since SetUp() or since a test last set it to 0. Tests compare it with the number
// of signals, because some writes emit a signal without reporting an edit.
int g_edits = 0;
// Lets a test look at the control at the very moment an edit is reported. It may capture a test's
// locals, so it has to be cleared before they go out of scope.
std::function<void()> g_onEdit;

}  // namespace

// Stands in for the editor: counts the edits reported.
void kmmEditorOnSchemeModified() {
    ++g_edits;
    if (g_onEdit) g_onEdit();
}

namespace {

using Texts = std::vector<QString>;

std::string everyTypeText() { return tvxtest::readFile(std::string(KMM_TEST_DATA) + "/every-type.cfg"); }

// Parses the file anew on each call, so a test can change its controls without affecting another.
KmmCfg everyType() { return KmmCfg("com.example.game", json::parse(everyTypeText())); }

// Takes ownership of the raw pointer that fromJson() returns. The result is null for a type that
// fromJson() does not build, and parse errors come through as exceptions.
std::unique_ptr<KmmControl> read(const std::string& text) {
    return std::unique_ptr<KmmControl>(fromJson(json::parse(text)));
}

// Asks a temporary T for its type and lets the factory build the control, so the object has the
// editor's starting values and not just those of T's constructor. The cast relies on the factory
// returning a T for that type.
template <class T>
std::unique_ptr<T> make() {
    return std::unique_ptr<T>(static_cast<T*>(kmmNewControl(T().controlType())));
}

// Lists the keys in the order they are written; a boost JSON object keeps insertion order as long
// as nothing is erased.
std::vector<std::string> keysOf(const json::object& o) {
    std::vector<std::string> out;
    for (const auto& kv : o) out.emplace_back(kv.key());
    return out;
}

// Looks a property up by name on the object's actual class. An unknown name gives index -1, which
// fails the test here with the name in the message.
QMetaProperty property(const QObject& o, const char* name) {
    int i = o.metaObject()->indexOfProperty(name);
    EXPECT_GE(i, 0) << name;
    return o.metaObject()->property(i);
}

class KmmControls : public ::testing::Test {
protected:
    // The types are registered first because some tests look them up by name. Registration is
    // repeated for every test, so it must tolerate that.
    void SetUp() override {
        kmmRegisterControlTypes();
        g_edits = 0;
        g_onEdit = nullptr;
    }
    // Runs even after a failed assertion has left a test early, so no callback with references to
    // dead locals survives.
    void TearDown() override { g_onEdit = nullptr; }
};

// --- the meta-objects

struct ExpectedClass {
    // The order counts: the test compares entry i with the class's own property i.
    std::vector<std::pair<std::string, std::string>> properties;  // type, name
    std::vector<std::string> signalNames;
};

// Reads the expected table. Blank lines and lines starting with # are skipped, a line starting
// with "signals" adds to the class before it, and any other line names a class followed by its
// type:name pairs.
std::map<std::string, ExpectedClass> expectedClasses() {
    std::ifstream in(std::string(KMM_TEST_DATA) + "/control-properties.txt");
    std::map<std::string, ExpectedClass> out;
    std::string line;
    // Points into the map and stays valid while more classes are added, because std::map does not
    // move its elements. It is null until the first class line, so a signals line must not come
    // first.
    ExpectedClass* current = nullptr;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string first;
        words >> first;
        std::string word;
        if (first == "signals") {
            while (words >> word) current->signalNames.push_back(word);
        } else {
            current = &out[first];
            while (words >> word) {
                // Splits at the last colon, so a type may contain colons itself: "A::B:x" gives
                // type "A::B" and name "x".
                size_t colon = word.rfind(':');
                current->properties.emplace_back(word.substr(0, colon), word.substr(colon + 1));
            }
        }
    }
    return out;
}

// Compares each class's meta-object with the table in both directions: equal counts rule out
// extras, and the loops check every entry and its position. Offsets leave out what is inherited
// from QObject, such as objectName.
TEST_F(KmmControls, MetaObjectsHoldExactlyTheTablesPropertiesAndSignals) {
    const std::map<std::string, ExpectedClass> expected = expectedClasses();
    ASSERT_EQ(expected.size(), 23u);
    KmmCfg cfg = everyType();
    int checked = 0;
    for (KmmControl* c : cfg.schemes.at(0).gameControls) {
        const QMetaObject* mo = c->metaObject();
        std::string type = imapControlTypeName(c->controlType());
        // This type declares no meta-object of its own, so it has no entry in the table and is not
        // counted below.
        if (c->controlType() == ImapControlType::GenericSwipe) {
            EXPECT_EQ(mo, &QObject::staticMetaObject);  // a plain QObject to QML
            continue;
        }
        SCOPED_TRACE(type);
        ASSERT_EQ(mo->className(), "KmmControl" + type);
        EXPECT_EQ(mo->superClass(), &QObject::staticMetaObject);
        const ExpectedClass& e = expected.at(mo->className());

        // An assertion and not an expectation, because the loop below uses the same index for both
        // lists.
        ASSERT_EQ(mo->propertyCount() - mo->propertyOffset(), static_cast<int>(e.properties.size()));
        for (int i = 0; i < static_cast<int>(e.properties.size()); ++i) {
            QMetaProperty p = mo->property(mo->propertyOffset() + i);
            const auto& [typeName, name] = e.properties[static_cast<size_t>(i)];
            EXPECT_EQ(p.name(), name);
            EXPECT_EQ(p.typeName(), typeName) << name;
            EXPECT_TRUE(p.isReadable() && p.isWritable() && p.hasNotifySignal()) << name;
            EXPECT_EQ(p.notifySignal().name().toStdString(), name + "Changed");
            EXPECT_TRUE(p.isDesignable() && p.isScriptable() && p.isStored()) << name;
            EXPECT_FALSE(p.isResettable() || p.isConstant() || p.isFinal() || p.isRequired() || p.isUser() ||
                         p.isBindable())
                << name;
        }
        // The class's own methods are its signals and nothing else, so an added slot or invokable
        // would change this count.
        ASSERT_EQ(mo->methodCount() - mo->methodOffset(), static_cast<int>(e.signalNames.size()));
        for (int i = 0; i < static_cast<int>(e.signalNames.size()); ++i) {
            QMetaMethod m = mo->method(mo->methodOffset() + i);
            EXPECT_EQ(m.methodType(), QMetaMethod::Signal);
            EXPECT_EQ(m.name().toStdString(), e.signalNames[static_cast<size_t>(i)]);
            EXPECT_EQ(m.parameterCount(), 0);
        }
        EXPECT_EQ(mo->classInfoCount() - mo->classInfoOffset(), 0);
        EXPECT_EQ(mo->enumeratorCount() - mo->enumeratorOffset(), 0);
        EXPECT_EQ(mo->constructorCount(), 0);
        ++checked;
    }
    // Guards against a data file that lacks a type, which the loop alone would not notice.
    EXPECT_EQ(checked, 23);
}

TEST_F(KmmControls, MetaTypesByName) {
    for (const char* name : {"KmmControl*", "KmmControlSwipe*"})
        EXPECT_TRUE(QMetaType::fromName(name).isValid()) << name;
    KmmControlSwipe swipe;
    // Stored as a pointer to the base class, the variant keeps that static type although the
    // object is a KmmControlSwipe; without the cast it carries the derived type.
    QVariant v = QVariant::fromValue(static_cast<KmmControl*>(&swipe));
    EXPECT_STREQ(v.typeName(), "KmmControl*");
    EXPECT_EQ(v.value<KmmControl*>(), &swipe);
    EXPECT_STREQ(QVariant::fromValue(&swipe).typeName(), "KmmControlSwipe*");

    // Value types: default-made as new, copied with their values.
    QMetaType alias = QMetaType::fromName("KmmControlAlias");
    ASSERT_TRUE(alias.isValid());
    // Objects made by QMetaType::create() have to go back through destroy() of the same type,
    // hence the deleter that holds a copy of it.
    std::unique_ptr<KmmControlAlias, std::function<void(void*)>> made(static_cast<KmmControlAlias*>(alias.create()),
                                                                      [alias](void* p) { alias.destroy(p); });
    EXPECT_EQ(made->model.keyIn, imapUnboundKeys());
    QMetaType tap = QMetaType::fromName("KmmControlTap");
    ASSERT_TRUE(tap.isValid());
    KmmControlTap source;
    source.model.x = 12.5;
    source.guidanceCategory = "g";
    // create() with a source copy-constructs the value, so this covers both the model and the
    // fields held beside it.
    void* copy = tap.create(&source);
    EXPECT_EQ(static_cast<KmmControlTap*>(copy)->model.x, 12.5);
    EXPECT_EQ(static_cast<KmmControlTap*>(copy)->guidanceCategory, "g");
    tap.destroy(copy);
    EXPECT_FALSE(QMetaType::fromName("KmmControlGenericSwipe").isValid());
}

// --- reading, writing, copying

TEST_F(KmmControls, EveryPropertyWrittenBackWithItsOwnValueLeavesTheFileUnchanged) {
    const std::string text = everyTypeText();
    KmmCfg cfg = everyType();
    int bindings = 0;
    for (KmmControl* c : cfg.schemes.at(0).gameControls) {
        const QMetaObject* mo = c->metaObject();
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
            QMetaProperty p = mo->property(i);
            ASSERT_TRUE(p.write(c, p.read(c))) << p.name();
            // String lists are key bindings, except for the script's "commands", which has the
            // same type and is therefore left out by name.
            if (p.metaType() == QMetaType::fromType<Texts>() && std::string(p.name()) != "commands") ++bindings;
        }
    }
    EXPECT_EQ(kmmCfgToText(cfg), text);
    // Only the key bindings and the script lines are written without comparing.
    EXPECT_EQ(g_edits, bindings + 1);
    EXPECT_EQ(bindings, 35);
}

TEST_F(KmmControls, WrittenKeysComeInOneOrderWhateverTheFileHad) {
    auto c =
        read(R"({"Guidance":{"z":"last","a":"first"},"Key":"A","Type":"Tap","X":1,"Y":2,"GuidanceCategory":"Attack"})");
    // The input has its keys and its guidance entries in another order, so the order seen here
    // comes from the writer: type fields first, guidance fields last, and the guidance sorted by
    // key.
    json::object o = c->toJson();
    std::vector<std::string> keys = keysOf(o);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 3),
              (std::vector<std::string>{"$type", "Type", "Tweaks"}));
    EXPECT_EQ(std::vector<std::string>(keys.end() - 2, keys.end()),
              (std::vector<std::string>{"GuidanceCategory", "Guidance"}));
    EXPECT_EQ(json::serialize(o.at("Guidance")), R"({"a":"first","z":"last"})");
    EXPECT_EQ(o.at("GuidanceCategory"), "Attack");

    // Guidance fields that the input does not have are still written, with an empty text and an
    // empty object.
    auto bare = read(R"({"Type":"Callback","X":1,"Y":2})");
    json::object b = bare->toJson();
    EXPECT_EQ(b.at("$type"), "Callback, Tarvix");
    EXPECT_EQ(b.at("GuidanceCategory"), "");
    EXPECT_TRUE(b.at("Guidance").as_object().empty());
}

TEST_F(KmmControls, ClonesAreDeepAndOfTheSameClass) {
    KmmCfg cfg = everyType();
    for (KmmControl* c : cfg.schemes.at(0).gameControls) {
        SCOPED_TRACE(imapControlTypeName(c->controlType()));
        std::unique_ptr<KmmControl> copy(c->clone());
        // typeid on a reference to a polymorphic object gives its dynamic type, so this catches a
        // clone() that returns only a base or sibling class.
        const KmmControl& copied = *copy;
        const KmmControl& original = *c;
        EXPECT_EQ(typeid(copied), typeid(original));
        EXPECT_EQ(copy->parent(), nullptr);
        EXPECT_EQ(json::serialize(copy->toJson()), json::serialize(c->toJson()));
        // Asking twice gives the same model, so the difference on the next line means a separate
        // model and not a new one made per call.
        EXPECT_EQ(c->imapControl(), c->imapControl());
        EXPECT_NE(copy->imapControl(), c->imapControl());
        copy->imapControl()->xExpr = "changed";
        EXPECT_NE(c->imapControl()->xExpr, "changed");
    }
    // A parent, a name and connections stay with the source.
    QObject owner;
    KmmControlMouseZoom source;
    source.setParent(&owner);
    source.setObjectName("source");
    source.setX(30);
    int signalled = 0;
    QObject::connect(&source, &KmmControlMouseZoom::xChanged, [&] { ++signalled; });
    std::unique_ptr<KmmControl> copy(source.clone());
    auto* mz = static_cast<KmmControlMouseZoom*>(copy.get());
    EXPECT_EQ(mz->getX(), 30.0);
    EXPECT_EQ(mz->parent(), nullptr);
    EXPECT_TRUE(mz->objectName().isEmpty());
    // The value changes from 30 to 31, which would emit the signal; the counter stays at 0 because
    // the connection belongs to the source alone.
    mz->setX(31);
    EXPECT_EQ(signalled, 0);
    // Takes the stack object away from its parent, which would otherwise have it in its list of
    // children to delete.
    source.setParent(nullptr);
}

TEST_F(KmmControls, NewControlsStartWithTheEditorsValues) {
    for (int i = 0; i < kImapControlTypeCount; ++i) {
        auto type = static_cast<ImapControlType>(i);
        std::unique_ptr<KmmControl> c(kmmNewControl(type));
        // The factory makes no control for these two types, although both lie within the loop's
        // range.
        bool none = type == ImapControlType::Alias || type == ImapControlType::GenericSwipe;
        ASSERT_EQ(c == nullptr, none) << i;
        if (!c) continue;
        EXPECT_EQ(c->controlType(), type);
        json::object o = c->toJson();
        EXPECT_EQ(o.at("Type"), imapControlTypeName(type));
        EXPECT_EQ(o.at("$type").as_string(), std::string(imapControlTypeName(type)) + ", Tarvix");
        EXPECT_EQ(o.at("ExclusiveDelay"), 200);
        EXPECT_EQ(o.at("ShowOnOverlay"), true);
        EXPECT_EQ(o.at("Tweaks"), type == ImapControlType::Rotate ? 1 : 0);
    }
    // Raw lies outside the range of the loop above, so it is checked separately.
    EXPECT_EQ(kmmNewControl(ImapControlType::Raw), nullptr);

    json::object repeat = make<KmmControlTapRepeat>()->toJson();
    EXPECT_EQ(repeat.at("Count"), 5);
    EXPECT_EQ(repeat.at("Delay"), 100);
    EXPECT_EQ(repeat.at("RepeatUntilKeyUp"), true);
    json::object mouseZoom = make<KmmControlMouseZoom>()->toJson();
    EXPECT_EQ(mouseZoom.at("X1").as_double(), -1.0);
    EXPECT_EQ(mouseZoom.at("KeyModifier"), "Ctrl");
    EXPECT_EQ(mouseZoom.at("Amplitude").as_double(), 25.0);
    json::object edge = make<KmmControlEdgeScroll>()->toJson();
    EXPECT_EQ(edge.at("ResetDelay"), 150);
    EXPECT_EQ(make<KmmControlSmartScroll>()->toJson().at("X").as_double(), 0.0);
}

// These two classes have an x and y for the panes that do not come from the file's X and Y: they
// start at 0 instead of 40 and 41, emit their signal on a change, but report no edit and do not
// reach the JSON.
TEST_F(KmmControls, OwnPositionsOfZoomAndMouseZoomAreNeverSaved) {
    auto zoom = read(R"({"Type":"Zoom","X":40,"Y":41})");
    auto mouseZoom = read(R"({"Type":"MouseZoom","X":40,"Y":41})");
    for (KmmControl* c : {zoom.get(), mouseZoom.get()}) {
        SCOPED_TRACE(imapControlTypeName(c->controlType()));
        EXPECT_EQ(property(*c, "x").read(c).toDouble(), 0.0);
        EXPECT_EQ(property(*c, "y").read(c).toDouble(), 0.0);
        const std::string before = json::serialize(c->toJson());
        // The signal is given as text because the two controls have different classes and share no
        // typed xChanged.
        QSignalSpy spy(c, SIGNAL(xChanged()));
        // The first write changes 0 to 55 and emits; the second finds 55 already there and stays
        // silent.
        property(*c, "x").write(c, 55.0);
        property(*c, "x").write(c, 55.0);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(g_edits, 0);
        EXPECT_EQ(json::serialize(c->toJson()), before);
        EXPECT_FALSE(c->toJson().contains("X"));
    }
}

TEST_F(KmmControls, AlternatesThatTheModelsWouldDropAreWrittenWhenSet) {
    auto swipe = read(R"({"Type":"GenericSwipe","X":1,"Y":2,"Activate":"G","Activate_alt1":"GamepadA","Up":"W"})");
    json::object o = swipe->toJson();
    std::vector<std::string> keys = keysOf(o);
    // The key's position matters as well as its value, since the alternate has to come directly
    // after its primary key.
    auto at = std::find(keys.begin(), keys.end(), "Activate");
    ASSERT_NE(at, keys.end());
    EXPECT_EQ(*(at + 1), "Activate_alt1");
    EXPECT_EQ(o.at("Activate_alt1"), "GamepadA");
    EXPECT_FALSE(o.contains("Up_alt1"));  // an unset alternate stays out, as before

    auto cursor = read(R"({"Type":"NativeCursor","Key":"F9","Key_alt1":"GamepadBack"})");
    EXPECT_EQ(cursor->toJson().at("Key_alt1"), "GamepadBack");
    auto scroll =
        read(R"({"Type":"SmartScroll","Swipes":[{"X1":1,"Y1":2,"X2":3,"Y2":4,"Speed":5,"Key":"A","Key_alt1":"GamepadY"},
                                                          {"X1":1,"Y1":2,"X2":3,"Y2":4,"Speed":5,"Key":"B"}]})");
    // Held in a variable so that the reference to its array below stays valid.
    const json::object written = scroll->toJson();
    const json::array& swipes = written.at("Swipes").as_array();
    EXPECT_EQ(swipes.at(0).at("Key_alt1"), "GamepadY");
    EXPECT_FALSE(swipes.at(1).as_object().contains("Key_alt1"));
}

// A wrong kind of value anywhere in an entry, or a required field left out, makes fromJson()
// throw. An unknown type is not an error: it gives null, and type names are matched with case, so
// "tap" is unknown too.
TEST_F(KmmControls, MalformedEntriesThrowAndLeaveNothing) {
    for (const char* text : {
             R"([1,2])",
             R"("Tap")",
             R"({"Type":"Tap","GuidanceCategory":3})",
             R"({"Type":"Tap","Guidance":[]})",
             R"({"Type":"Tap","Guidance":{"a":1}})",
             R"({"Type":"Zoom","Amplitude":"big"})",
             R"({"Type":"Zoom","Acceleration":true})",
             R"({"Type":"Tap","X":"left"})",
             R"({"Type":"Script","Commands":[1]})",
             R"({"Type":"SmartScroll","Swipes":[{"X1":1}]})",
             R"({"Type":"GenericSwipe","X":1})",
             R"({"Type":"Tap","Key":5})",
         })
        EXPECT_THROW(fromJson(json::parse(text)), std::exception) << text;
    EXPECT_EQ(fromJson(json::parse(R"({"Type":"Raw"})")), nullptr);
    EXPECT_EQ(fromJson(json::parse(R"({"Type":"tap"})")), nullptr);
}

// --- the write rule

TEST_F(KmmControls, WritesChangeOnlyWhatDiffers) {
    struct Case {
        const char* what;
        const char* property;
        QVariant first;
        QVariant second;
        // Number of signals and also of reported edits expected from the two writes together, from
        // 0 to 2.
        int changes;  // of the two writes
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QString composed = QString::fromUtf8("\xC3\xA9");     // é
    const QString decomposed = QString::fromUtf8("e\xCC\x81");  // e + combining acute
    const Case cases[] = {
        {"same number twice", "x", 3.0, 3.0, 1},
        {"NaN is never equal", "x", nan, nan, 2},
        {"-0.0 equals 0.0", "x", 0.0, -0.0, 0},  // the model holds 0
        {"integer", "tweaks", 4, 4, 1},
        {"flag", "exclusive", true, true, 1},
        {"text", "xExpr", "a", "a", 1},
        {"letter case counts", "xExpr", "a", "A", 2},
        {"normalisation counts", "xExpr", composed, decomposed, 2},
        {"empty over text", "xExpr", "a", "", 2},
        {"UTF-8 stored as is", "enableCondition", QString::fromUtf8("\xE6\x97\xA5"), QString::fromUtf8("\xE6\x97\xA5"),
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto tap = make<KmmControlTap>();
        // A known start value for the number rows: writing 3 twice changes once, while 0.0 and
        // -0.0 both equal the 0 already there and change nothing.
        tap->model.x = 0;
        g_edits = 0;
        QMetaProperty p = property(*tap, c.property);
        QSignalSpy spy(tap.get(), p.notifySignal());
        // The store comes first: the editor and the receivers see the new value.
        std::vector<QVariant> seen;
        // Reads the property while the edit is being reported. If the report came before the
        // store, the old value would be recorded here.
        g_onEdit = [&] { seen.push_back(p.read(tap.get())); };
        p.write(tap.get(), c.first);
        p.write(tap.get(), c.second);
        EXPECT_EQ(spy.count(), c.changes);
        EXPECT_EQ(g_edits, c.changes);
        if (!seen.empty()) {
            // Compared as text because NaN is not equal to itself, so comparing the values would
            // fail that row.
            EXPECT_EQ(seen.back().toString(), c.second.toString());
        }
        // The callback refers to locals of this pass, which are about to go away.
        g_onEdit = nullptr;
    }
    auto tap = make<KmmControlTap>();
    tap->setEnableCondition(QString::fromUtf8("\xE6\x97\xA5"));
    EXPECT_EQ(tap->model.enableCondition, "\xE6\x97\xA5");
    tap->setX(std::nan(""));
    EXPECT_TRUE(std::isnan(tap->model.x));
}

TEST_F(KmmControls, AWriteTouchesOneField) {
    auto skill = read(R"({"Type":"MOBASkill","X":1,"Y":2})");
    auto* s = static_cast<KmmControlMOBASkill*>(skill.get());
    bool enabled = s->getIsCancelSkillEnabled();
    // Setting the coordinate must not switch the related flag, and below, changing the flag must
    // not touch the coordinate: setters do not adjust neighbouring fields.
    s->setCancelX(40);
    EXPECT_EQ(s->getIsCancelSkillEnabled(), enabled);
    KmmControlPan pan;
    double lookX = pan.getLookAroundX();
    pan.setIsLookAroundEnabled(!pan.getIsLookAroundEnabled());
    EXPECT_EQ(pan.getLookAroundX(), lookX);
    // Fields without a property keep what was read.
    auto state = read(R"({"Type":"State","X":1,"Y":2,"ShowOnOverlay":true,"Name":"n","Model":"Toggle"})");
    EXPECT_EQ(state->metaObject()->indexOfProperty("showOnOverlay"), -1);
    property(*state, "model").write(state.get(), "Modifier");
    EXPECT_EQ(state->toJson().at("Model"), "Modifier");
    EXPECT_EQ(state->toJson().at("ShowOnOverlay"), true);
}

// The lines are not compared with the old ones, so writing back the same list also counts: three
// writes give three signals and three edits. Blanks within a line are kept.
TEST_F(KmmControls, ScriptLinesAreReplacedWholeOnEveryWrite) {
    auto script = read(R"({"Type":"Script","X":1,"Y":2,"Commands":["a","b"]})");
    auto* s = static_cast<KmmControlScript*>(script.get());
    QSignalSpy spy(s, &KmmControlScript::commandsChanged);
    EXPECT_EQ(s->getCommands(), (Texts{"a", "b"}));
    s->setCommands(s->getCommands());
    s->setCommands({"x", QString::fromUtf8("\xC3\xBC"), "  z  "});
    EXPECT_EQ(s->model.commands, (std::vector<std::string>{"x", "\xC3\xBC", "  z  "}));
    s->setCommands({});
    EXPECT_TRUE(s->model.commands.empty());
    EXPECT_TRUE(s->getCommands().empty());
    EXPECT_EQ(spy.count(), 3);
    EXPECT_EQ(g_edits, 3);
}

// --- key bindings

TEST_F(KmmControls, KeyBindingTextsBothWays) {
    auto code = [](const char* name) { return uiKeyCodeFromName(name); };
    // The texts given to setKey(), the key codes the model then holds, and the texts getKey()
    // returns. In the first two members, entry 0 is the primary binding and entry 1 the alternate.
    struct Case {
        Texts written;
        ImapKeyBinding stored;
        Texts readBack;
    };
    // Each text is split at the plus signs and trimmed. "Ctrl + + A" has an empty middle part,
    // stored as UI_KEY_NONE and read back as two blanks; an empty first part is stored too but
    // left out on reading, and a text with no key at all becomes an empty list. Unknown names
    // become UI_KEY_UNDEFINED.
    const Case cases[] = {
        {{"Ctrl + A", "GamepadA"}, {{code("Ctrl"), code("A")}, {code("GamepadA")}}, {"Ctrl + A", "GamepadA"}},
        {{"ctrl+a", ""}, {{code("Ctrl"), code("A")}, {}}, {"Ctrl + A", ""}},
        {{"  Shift   +  Num1  ", ""}, {{code("Shift"), code("Num1")}, {}}, {"Shift + Num1", ""}},
        {{"Ctrl + Nothing", ""}, {{code("Ctrl"), UI_KEY_UNDEFINED}, {}}, {"Ctrl + Undefined", ""}},
        {{"Ctrl + + A", ""}, {{code("Ctrl"), UI_KEY_NONE, code("A")}, {}}, {"Ctrl +  + A", ""}},
        {{"+", "++"}, {{}, {}}, {"", ""}},
        {{"GamepadA.3", "A + A"}, {{static_cast<UiKeyCode>(220)}, {code("A"), code("A")}}, {"GamepadA.3", "A + A"}},
        {{" + Ctrl", ""}, {{UI_KEY_NONE, code("Ctrl")}, {}}, {"Ctrl", ""}},
        // Fewer than two texts keep the primary and alternate entries; more are kept.
        {{}, {{}, {}}, {"", ""}},
        {{"B"}, {{code("B")}, {}}, {"B", ""}},
        {{"B", "C", "D"}, {{code("B")}, {code("C")}, {code("D")}}, {"B", "C", "D"}},
    };
    // Checks that the literal code used in the table still matches the name table.
    ASSERT_EQ(code("GamepadA.3"), 220);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written.empty() ? "none" : c.written[0].toStdString());
        KmmControlTap tap;
        QSignalSpy spy(&tap, &KmmControlTap::keyChanged);
        tap.setKey(c.written);
        EXPECT_EQ(tap.model.key, c.stored);
        EXPECT_EQ(tap.getKey(), c.readBack);
        EXPECT_EQ(property(tap, "key").read(&tap).value<Texts>(), c.readBack);
        tap.setKey(tap.getKey());  // equal texts are written and reported again
        EXPECT_EQ(spy.count(), 2);
        json::object o = tap.toJson();
        // Entries 0 and 1 exist in every row, since fewer than two texts are filled up with empty
        // ones.
        EXPECT_EQ(o.at("Key").as_string(), c.readBack[0].toStdString());
        EXPECT_EQ(o.at("Key_alt1").as_string(), c.readBack[1].toStdString());
    }
    // Both writes of each row are reported, which makes 22 edits for the 11 rows.
    EXPECT_EQ(g_edits, 2 * static_cast<int>(std::size(cases)));

    // An empty primary keeps its place, so the alternate is not moved up into it.
    auto dpad = read(R"({"Type":"Dpad","X":1,"Y":2,"KeyUp":"","KeyUp_alt1":"GamepadX"})");
    EXPECT_EQ(property(*dpad, "keyUp").read(dpad.get()).value<Texts>(), (Texts{"", "GamepadX"}));
    EXPECT_EQ(kmmKeyCodeFromName(""), UI_KEY_NONE);
    // Key names are looked up without regard to case.
    EXPECT_EQ(kmmKeyCodeFromName("MOUSERBUTTON"), code("MouseRButton"));
}

TEST_F(KmmControls, BindingsAQmlPaneWritesOneElementOf) {
    // A pane reads the list, replaces its tab's element and writes it back.
    auto pan = read(R"({"Type":"Pan","X":1,"Y":2,"KeyStartStop":"F1","KeyStartStop_alt1":"GamepadLeftShoulder"})");
    QMetaProperty p = property(*pan, "keyStartStop");
    Texts texts = p.read(pan.get()).value<Texts>();
    // Index 1 exists even when no alternate is set, because reading a binding gives at least two
    // texts. This changes the local copy alone; the control sees it with the write below, as a
    // single edit.
    texts[1] = "GamepadRightShoulder";
    ASSERT_TRUE(p.write(pan.get(), QVariant::fromValue(texts)));
    EXPECT_EQ(pan->toJson().at("KeyStartStop"), "F1");
    EXPECT_EQ(pan->toJson().at("KeyStartStop_alt1"), "GamepadRightShoulder");
    EXPECT_EQ(g_edits, 1);
}

}  // namespace

// The parsers of the requirements and translations documents. They read Qt's
// JSON documents through the CBOR view of the same data (shared, not copied):
// its member lookups by name cost half of QJsonObject's.
#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <string_view>

#include "grm/GrmContext.h"
#include "grm/GrmInt.h"
#include "xpl/Xlog.h"

namespace {

// Turns the requirements and translations documents into the GrmRuleData that the caller passes
// in. Requirements are read level by level, package, rule set, rule, expression, with the message
// window, its buttons and their actions beside the rules; a level reports failure to the one
// above, which either skips that piece or fails in turn. Expressions on live values become operand
// pairs for later evaluation, while the others are decided here, once, through
// grmEvaluateContextExpression. Ignored rules, configuration types and the instance name come from
// the GrmContext, so the result holds for this instance and its state at parse time.
constexpr int kLogModule = XLOG_MODULE_GRM;

using Kind = GrmJsonKind;

const char* kindWord(Kind kind) {
    switch (kind) {
        case Kind::String: return "String";
        case Kind::Array: return "Array";
        case Kind::Object: return "Object";
        case Kind::Bool: return "Bool";
        case Kind::Double: return "Double";
    }
    return "";
}

bool isKind(const QJsonValue& v, Kind kind) {
    switch (kind) {
        case Kind::String: return v.isString();
        case Kind::Array: return v.isArray();
        case Kind::Object: return v.isObject();
        case Kind::Bool: return v.isBool();
        case Kind::Double: return v.isDouble();
    }
    return false;
}

// The CBOR twin of the test above; checkKind picks between the two by the type of its value. A
// JSON object shows up as a CBOR map, and a whole number such as 3 as an integer rather than a
// double, so both number forms count as Double.
bool isKind(const QCborValue& v, Kind kind) {
    switch (kind) {
        case Kind::String: return v.isString();
        case Kind::Array: return v.isArray();
        case Kind::Object: return v.isMap();
        case Kind::Bool: return v.isBool();
        case Kind::Double: return v.isDouble() || v.isInteger();  // JSON has one number type
    }
    return false;
}

// The JSON type number the log lines name.
int jsonType(const QJsonValue& v) { return static_cast<int>(v.type()); }
// Goes back through QJsonValue because CBOR numbers its types differently; log lines from either
// view then name the same number for the same kind.
int jsonType(const QCborValue& v) { return static_cast<int>(v.toJsonValue().type()); }

// A required value: false, after the log line, when it is missing (absent or
// null) or of another type.
// The key is made text only for a log line.
template <class Value>
bool checkKind(const Value& v, QAnyStringView key, Kind kind, const char* function, int line) {
    // Null is treated as absent, so "key": null and a missing key give the same "Not defined"
    // line.
    if (v.isUndefined() || v.isNull()) {
        XLOGE(kLogModule, "%s: %d: json value %s: Not defined", function, line, key.toString().toUtf8().constData());
        return false;
    }
    if (!isKind(v, kind)) {
        XLOGE(kLogModule, "%s: %d: json value %s: Invalid type %d expected %s", function, line,
              key.toString().toUtf8().constData(), jsonType(v), kindWord(kind));
        return false;
    }
    return true;
}

// Writes `out` even when the check fails, so a caller may use it only after a true result.
bool require(const QCborMap& object, QLatin1String key, Kind kind, QCborValue* out, const char* function, int line) {
    *out = object.value(key);
    return checkKind(*out, key, kind, function, line);
}

// A macro so that __func__ and __LINE__ expand in the calling parser: the log line then names the
// place that required the member. Calls are chained with ||, so only the first bad member of an
// object is logged.
#define GRM_REQUIRE(object, key, kind, out) require(object, QLatin1String(key), kind, out, __func__, __LINE__)

}  // namespace

bool grmRequireJson(const QJsonObject& object, const char* key, GrmJsonKind kind, QJsonValue* out, const char* function,
                    int line) {
    // Made once, for both the lookup and a possible log line.
    const QString name = QString::fromUtf8(key);
    *out = object.value(name);
    return checkKind(*out, name, kind, function, line);
}

namespace {

// UTF-8 of the text; ASCII, nearly every text of the rule files, is copied
// straight into the result without Qt's intermediate byte array.
std::string utf8(const QString& text) {
    const qsizetype size = text.size();
    const QChar* chars = text.constData();
    std::string out;
    // Sized for one byte per UTF-16 unit, which is exact for ASCII only. The first unit of 0x80 or
    // more abandons this buffer and converts the whole text through Qt, as such a character takes
    // several bytes.
    out.resize(static_cast<size_t>(size));
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = chars[i].unicode();
        if (c >= 0x80) return text.toStdString();
        out[static_cast<size_t>(i)] = static_cast<char>(c);
    }
    return out;
}

std::string text(const QCborValue& v) { return utf8(v.toString()); }

// An optional string value: `fallback` when missing, false (logged) when of another type.
bool optionalString(const QCborMap& object, const char* key, const char* fallback, std::string* out,
                    const char* function, int line) {
    QCborValue v = object.value(QLatin1String(key));
    // Null counts as missing here too and yields the fallback; only a value that is present with
    // another type, such as the number 1 where "1" is expected, makes the caller fail.
    if (v.isUndefined() || v.isNull()) {
        *out = fallback;
        return true;
    }
    if (!v.isString()) {
        XLOGE(kLogModule, "%s: %d: json value %s: Invalid type %d expected %s", function, line, key, jsonType(v),
              "String");
        return false;
    }
    *out = text(v);
    return true;
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

const std::string kIgnoredRules = "grm_ignored_rules";

// The position of a name is its GrmOperator value: "In" stands at index 10, which is GRM_OP_IN. A
// new operator must go to the same place in the enum and here, before GRM_OP_NONE.
constexpr std::string_view kOperatorNames[] = {
    "LessThan", "GreaterThan",    "Equal",     "NotEqual", "LessThanEqual", "GreaterThanEqual", "StartsWith",
    "Contains", "DoesNotContain", "LikeRegex", "In",       "NotIn",
};
// Checks the count only; names swapped within the table would still compile and give the wrong
// operators.
static_assert(std::size(kOperatorNames) == GRM_OP_NONE);

// The pattern is compiled at parse time so that evaluations can reuse it. One that does not
// compile does not fail the parse: the operand records it, to be asked through regexInvalid().
std::unique_ptr<GrmOperand> rightText(const std::string& right, GrmOperator op) {
    auto operand = std::make_unique<GrmOperandString>(right);
    if (op == GRM_OP_LIKE_REGEX) operand->compileRegex();
    return operand;
}

// The "Conf" operand of the key in the expression's context text; null (logged) for a key without a declared type.
std::unique_ptr<GrmOperand> confOperand(const std::string& contextJson, const std::string& right, GrmOperator op,
                                        std::unique_ptr<GrmOperand>* rightOperand) {
    GrmContext& ctx = grmGetContext();
    std::string key = contextJson;
    // Keeps what stands between the first two quotes; a text without quotes is taken whole. The
    // opening quote must go first, or the second search would find it again.
    if (size_t quote = key.find('"'); quote != std::string::npos) key.erase(0, quote + 1);
    if (size_t quote = key.find('"'); quote != std::string::npos) key.erase(quote);
    const size_t dot = key.find('.');
    const std::string rest = dot == std::string::npos ? std::string() : key.substr(dot + 1);
    int type = 0;
    // The part after the first dot decides the kind of key. For "x.instance.{instance}.fps" `rest`
    // is "instance.{instance}.fps", whose first part is "instance", so the key belongs to an
    // instance; any other first part is looked up as a key that does not.
    if (rest.substr(0, rest.find('.')) == "instance") {
        static const std::string kPlaceholder = "{instance}";
        // Only this instance's keys: a placeholder inside a longer name ("x{instance}") names another.
        if (size_t found = rest.find(kPlaceholder); found == std::string_view("instance.").size()) {
            const size_t at = dot + 1 + found;
            // With "x.instance.{instance}.fps", `dot` is 1 and `found` is 9, so `at` is 11, and
            // the name starts at 11 + 10 + 1 = 22: "fps". The min covers a key that ends with the
            // placeholder, where the start would lie past the end and substr would throw; the name
            // is then empty. It has to be taken before the replacement below, which shifts the
            // positions.
            const std::string name = key.substr(std::min(key.size(), at + kPlaceholder.size() + 1));
            type = ctx.confPropType(name, true);
            key.replace(at, kPlaceholder.size(), ctx.instanceName());
        }
    } else {
        type = ctx.confPropType(rest, false);
    }
    // The key comes from the cloud: only a key the store declares with that type
    // is read, as its getters end the process for any other.
    if (type != 0 && !ctx.confKeyIsDeclared(key, type)) type = 0;
    std::unique_ptr<GrmOperand> left;
    // An instance key without the placeholder in its place still has type 0 here, so it ends in
    // the default branch like an unknown or undeclared key. The right operand is left untouched
    // then.
    switch (type) {
        case 1: left = std::make_unique<GrmOperandConfI32>(key); break;
        case 2: left = std::make_unique<GrmOperandConfI64>(key); break;
        case 3: left = std::make_unique<GrmOperandConfMultiString>(key); break;
        case 4: left = std::make_unique<GrmOperandConfBool>(key); break;
        case 5: left = std::make_unique<GrmOperandConfString>(key); break;
        default: XLOGE(kLogModule, "Undefined expression type in Conf for GRM %s", key.c_str()); return nullptr;
    }
    *rightOperand = type == 4 ? std::make_unique<GrmOperandBool>(right == "true") : rightText(right, op);
    return left;
}

}  // namespace

// Names are compared whole, so "LessThan" does not catch "LessThanEqual". An unknown text is no
// parse error: it gives GRM_OP_NONE, with which no comparison holds.
GrmOperator grmGetOperator(const std::string& text) {
    const std::string_view bytes(text.c_str());
    for (size_t i = 0; i < std::size(kOperatorNames); ++i)
        if (grmNameIs(bytes, kOperatorNames[i])) return static_cast<GrmOperator>(i);
    return GRM_OP_NONE;
}

// Returns -1 only for a null argument or a document that is not an array. Faulty packages and rule
// sets are left out and the result is still 0, so 0 does not mean that everything, or anything,
// was taken over.
int grmParseRequirements(GrmRuleData* data, const QJsonDocument* document) {
    if (!data || !document) return -1;
    if (!document->isArray()) {
        XLOGW(kLogModule, "Grm Requirements has incorrect format");
        return -1;
    }
    const QCborArray packages = QCborArray::fromJsonArray(document->array());
    // Read once for the document: the same list for each of its rule sets.
    const std::vector<std::string> ignored = grmGetContext().instanceList(kIgnoredRules);
    for (const QCborValue element : packages) {
        if (!element.isMap()) {
            XLOGW(kLogModule, "Grm Requirements array has incorrect format");
            continue;
        }
        const QCborMap object = element.toMap();
        QCborValue name, ruleSets;
        if (!GRM_REQUIRE(object, "pkgName", Kind::String, &name) ||
            !GRM_REQUIRE(object, "RuleSets", Kind::Array, &ruleSets))
            continue;
        std::string package = text(name);
        const QCborArray sets = ruleSets.toArray();
        std::vector<GrmRuleSet> list;
        list.reserve(static_cast<size_t>(sets.size()));
        bool dropped = false;
        for (const QCborValue set : sets) {
            if (!set.isMap()) {
                XLOGW(kLogModule, "Grm Requirements ruleSet object has incorrect format");
                dropped = true;
                break;
            }
            bool anyLiveRule = false;
            if (std::optional<GrmRuleSet> parsed = grmParseRuleSet(package, set.toMap(), &anyLiveRule, &ignored))
                list.push_back(std::move(*parsed));
        }
        // A set that is no object costs the whole package, whereas a set that grmParseRuleSet
        // turns down costs only itself: of [good, 5, good] nothing is kept, of [good, ignored,
        // good] two sets are. A package without sets gets no entry; one named twice keeps the
        // later list that passes this test.
        if (dropped || list.empty()) continue;
        data->ruleSetsByPackage.insert_or_assign(std::move(package), std::move(list));
    }
    return 0;
}

// Gives nothing when the set is ignored, malformed or left without a rule that could hold.
// `anyLiveRule` is only ever raised, never cleared, and is read again near the end, so the caller
// must pass it in as false for each set.
std::optional<GrmRuleSet> grmParseRuleSet(const std::string& package, const QCborMap& object, bool* anyLiveRule,
                                          const std::vector<std::string>* ignoredRules) {
    std::vector<std::string> read;
    if (!ignoredRules) {
        read = grmGetContext().instanceList(kIgnoredRules);
        ignoredRules = &read;
    }
    const std::vector<std::string>& ignored = *ignoredRules;
    GrmRuleSet set;
    QCborValue description, ruleId, rules, window;
    if (!GRM_REQUIRE(object, "description", Kind::String, &description) ||
        !GRM_REQUIRE(object, "ruleId", Kind::String, &ruleId))
        return std::nullopt;
    set.description = text(description);
    set.ruleId = text(ruleId);
    // Tested before the rules are read, so an ignored set evaluates no context expressions and
    // takes no further part.
    if (contains(ignored, set.ruleId)) return std::nullopt;
    std::string evaluation;
    if (!optionalString(object, "grmEvaluation", "0", &evaluation, __func__, __LINE__)) return std::nullopt;
    // The trigger is a string in the document: "1" gives 1, "2" gives 2, and "0", a missing member
    // or any other text gives 0.
    set.grmEvaluation = evaluation == "1" ? 1 : evaluation == "2" ? 2 : 0;
    if (!GRM_REQUIRE(object, "rules", Kind::Array, &rules)) return std::nullopt;
    const QCborArray ruleList = rules.toArray();
    set.rules.reserve(static_cast<size_t>(ruleList.size()));
    // The rules are alternatives: one that holds is enough for the set.
    for (const QCborValue rule : ruleList) {
        if (!rule.isMap()) {
            XLOGW(kLogModule, "Rule in GRM Requirement RuleSet %s has incorrect format", set.ruleId.c_str());
            return std::nullopt;
        }
        bool hasLiveExpression = false;
        // A rule that fails to parse, or whose context expression does not hold, is dropped and
        // the others still count. The result must be tested before the flag, since a rule can fail
        // after one of its expressions has already raised it.
        if (grmParseRule(package, rule.toMap(), set, &hasLiveExpression) != 0) continue;
        // All expressions of this rule held at parse time, or it has none, so it holds whatever
        // the live values are. That settles the whole set: the other rules are cleared and those
        // still to come are not read.
        if (!hasLiveExpression) {
            set.rules.clear();
            set.alwaysMatches = true;
            break;
        }
        *anyLiveRule = true;
    }
    if (!GRM_REQUIRE(object, "messageWindow", Kind::Object, &window)) return std::nullopt;
    std::optional<GrmMessageWindow> built = grmParseMessageWindow(window.toMap(), set.ruleId);
    // Without this a set whose rules were all dropped would stay in the list with nothing to
    // match.
    if (!built || !(set.alwaysMatches || *anyLiveRule)) return std::nullopt;
    // An always-matching set has had its rules cleared by now, so it gets no counted window.
    if (std::any_of(set.rules.begin(), set.rules.end(),
                    [](const GrmRule& r) { return r.hasInstanceCountExpression; })) {
        // The copy has to be made before `built` is moved into messageWindow below.
        auto counted = std::make_shared<GrmMessageWindow>(*built);
        counted->instanceCountRuleMatched = true;
        set.countedWindow = std::move(counted);
    }
    set.messageWindow = std::make_shared<const GrmMessageWindow>(std::move(*built));
    return set;
}

// The expressions must all hold together, so one failure ends the rule with -1. The rule is built
// locally and joins the set only when complete; a failed one leaves nothing behind in
// ruleSet.rules.
int grmParseRule(const std::string& package, const QCborMap& object, GrmRuleSet& ruleSet, bool* hasLiveExpression) {
    GrmRule rule;
    QCborValue expressions;
    if (!GRM_REQUIRE(object, "expressions", Kind::Array, &expressions)) return -1;
    const QCborArray list = expressions.toArray();
    rule.expressions.reserve(static_cast<size_t>(list.size()));
    for (const QCborValue expression : list) {
        if (!expression.isMap()) {
            XLOGW(kLogModule, "Expression in GRM Requirement RuleSet %s has incorrect format", ruleSet.ruleId.c_str());
            return -1;
        }
        if (grmParseExpression(package, expression.toMap(), rule, hasLiveExpression) != 0) return -1;
    }
    ruleSet.rules.push_back(std::move(rule));
    return 0;
}

// Returns 0 when the expression became a live one or held already, and -1 when it is malformed or
// a context expression that does not hold; the caller treats both failures alike.
// `hasLiveExpression` is raised only for a live one. All four members are required, even where the
// chosen operand makes no use of contextJson or the operator.
int grmParseExpression(const std::string& package, const QCborMap& object, GrmRule& rule, bool* hasLiveExpression) {
    QCborValue context, left, right, op;
    if (!GRM_REQUIRE(object, "contextJson", Kind::String, &context) ||
        !GRM_REQUIRE(object, "leftOperand", Kind::String, &left) ||
        !GRM_REQUIRE(object, "rightOperand", Kind::String, &right) ||
        !GRM_REQUIRE(object, "operator", Kind::String, &op))
        return -1;
    const std::string name = text(left), rightValue = text(right), opText = text(op);
    GrmExpression expression;
    expression.op = grmGetOperator(opText);
    expression.contextJson = text(context);
    const std::string& contextJson = expression.contextJson;
    const std::string_view bytes(name.c_str());
    auto is = [bytes](std::string_view live) { return grmNameIs(bytes, live); };
    if (is("AppVersionCode")) {
        expression.leftOperand = std::make_unique<GrmOperandAppVersionCode>(package);
        expression.rightOperand = rightText(rightValue, expression.op);
    } else if (is("AppRunningCountAcrossInstances")) {
        int count = 0;
        // A negative count cannot size a semaphore: the expression fails as an unreadable one does.
        if (!grmParseLeadingInt(rightValue, &count) || count < 0) return -1;
        // The right operand's number becomes the count of the semaphore, "3" giving 3, and the
        // document's operator is replaced. Since the operand tells whether a count is free,
        // comparing it as equal to false makes the expression hold when none is.
        expression.leftOperand = std::make_unique<GrmOperandAppRunningCountAcrossInstances>(package, count);
        expression.rightOperand = std::make_unique<GrmOperandBool>(false);
        expression.op = GRM_OP_EQUAL;
        rule.hasInstanceCountExpression = true;
    } else if (is("CustomKeymappingExists")) {
        expression.leftOperand = std::make_unique<GrmOperandCustomKeyMappingExists>(package);
        // Only the exact text "true" means true; "True" or "1" compares against false.
        expression.rightOperand = std::make_unique<GrmOperandBool>(rightValue == "true");
    } else if (is("Fps")) {
        expression.leftOperand = std::make_unique<GrmOperandFps>();
        expression.rightOperand = rightText(rightValue, expression.op);
    } else if (is("DeviceProfile")) {
        expression.leftOperand = std::make_unique<GrmOperandDeviceProfile>();
        expression.rightOperand = rightText(rightValue, expression.op);
    } else if (is("Gpu")) {
        expression.leftOperand = std::make_unique<GrmOperandGpu>();
        expression.rightOperand = rightText(rightValue, expression.op);
    } else if (is("Conf")) {
        // confOperand also fills in the right operand, because the declared type of the key
        // decides whether that is a bool or a text.
        expression.leftOperand = confOperand(contextJson, rightValue, expression.op, &expression.rightOperand);
        if (!expression.leftOperand) return -1;
    } else {
        // No live operand has this name, so the value is read and compared now. If it holds,
        // nothing is stored, as the expression can no longer change the outcome; if not, -1 drops
        // the rule. A later change of the value shows only after the document is parsed again.
        return grmEvaluateContextExpression(name, rightValue, opText, contextJson) ? 0 : -1;
    }
    *hasLiveExpression = true;
    rule.expressions.push_back(std::move(expression));
    return 0;
}

// One unusable button or action fails the window, and with it the rule set, so a window is never
// built with some of its buttons left out. An empty button list is accepted.
std::optional<GrmMessageWindow> grmParseMessageWindow(const QCborMap& object, const std::string& ruleId) {
    GrmMessageWindow window;
    window.ruleId = ruleId;
    QCborValue header, message, type, dontShow, buttons;
    if (!GRM_REQUIRE(object, "headerStringKey", Kind::String, &header) ||
        !GRM_REQUIRE(object, "messageStringKey", Kind::String, &message) ||
        !GRM_REQUIRE(object, "messageType", Kind::String, &type) ||
        !GRM_REQUIRE(object, "dontShowOption", Kind::Bool, &dontShow) ||
        !GRM_REQUIRE(object, "buttons", Kind::Array, &buttons))
        return std::nullopt;
    window.headerStringKey = text(header);
    window.messageStringKey = text(message);
    window.messageType = text(type);
    window.dontShowOption = dontShow.toBool();
    // Iterated as a const array: a temporary one would copy its data for the non-const iterators.
    const QCborArray buttonList = buttons.toArray();
    window.buttons.reserve(static_cast<size_t>(buttonList.size()));
    for (const QCborValue button : buttonList) {
        if (!button.isMap()) {
            XLOGW(kLogModule, "Cannot parse Message Window for GRM for ruleID : %s", ruleId.c_str());
            return std::nullopt;
        }
        std::optional<GrmButton> built = grmParseButton(button.toMap());
        if (!built) return std::nullopt;
        window.buttons.push_back(std::move(*built));
    }
    return window;
}

std::optional<GrmButton> grmParseButton(const QCborMap& object) {
    GrmButton button;
    QCborValue colour, key, actions;
    if (!GRM_REQUIRE(object, "buttonColor", Kind::String, &colour) ||
        !GRM_REQUIRE(object, "buttonStringKey", Kind::String, &key) ||
        !GRM_REQUIRE(object, "actions", Kind::Array, &actions))
        return std::nullopt;
    button.buttonColor = text(colour);
    button.buttonStringKey = text(key);
    const QCborArray actionList = actions.toArray();
    button.actions.reserve(static_cast<size_t>(actionList.size()));
    for (const QCborValue element : actionList) {
        if (!element.isMap()) return std::nullopt;
        const QCborMap action = element.toMap();
        std::string type;
        QCborValue dictionary;
        // A missing type becomes "NoAction", but the dictionary is required even then; an action
        // with no values needs an empty object.
        if (!optionalString(action, "actionType", "NoAction", &type, __func__, __LINE__) ||
            !GRM_REQUIRE(action, "actionDictionary", Kind::Object, &dictionary))
            return std::nullopt;
        GrmAction built;
        built.actionType = grmGetActionType(type);
        const QCborMap values = dictionary.toMap();
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
            const QCborValue value = it.value();
            // A value that is not a string keeps its key with an empty text: {"a": "x", "b": 5}
            // gives a = "x" and b = "".
            built.actionDictionary[utf8(it.key().toString())] = value.isString() ? text(value) : std::string();
        }
        button.actions.push_back(std::move(built));
    }
    return button;
}

// Stops at the first locale that is no object or text that is no string, unlike the requirements,
// where faulty parts are skipped. What was read before that stays in `data`, so after -1 the
// caller should not take the translations for complete.
int grmParseTranslations(GrmRuleData* data, const QJsonDocument* document) {
    if (!data || !document) return -1;
    const QCborMap locales = QCborMap::fromJsonObject(document->object());
    for (auto locale = locales.constBegin(); locale != locales.constEnd(); ++locale) {
        const QString name = locale.key().toString();
        const QCborValue table = locale.value();
        if (!checkKind(table, name, Kind::Object, __func__, __LINE__)) return -1;
        // Creates the locale's table even if it turns out empty. If `data` already has the locale,
        // the new texts are merged into it and replace those with the same key.
        auto& texts = data->translations[utf8(name)];
        const QCborMap entries = table.toMap();
        for (auto entry = entries.constBegin(); entry != entries.constEnd(); ++entry) {
            const QString key = entry.key().toString();
            const QCborValue value = entry.value();
            if (!checkKind(value, key, Kind::String, __func__, __LINE__)) return -1;
            // Qt's key order is nearly always this map's: the end is the place.
            texts.insert_or_assign(texts.end(), utf8(key), text(value));
        }
    }
    return 0;
}

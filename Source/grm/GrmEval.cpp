// The operands' values and comparisons, the context values read while parsing,
// and the matching of rule sets.
#include <QVersionNumber>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <optional>
#include <typeinfo>

#include "grm/GrmContext.h"
#include "grm/GrmInt.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_GRM;

#ifdef __GLIBC__
// The table tolower reads for the thread's locale, taken once for a whole text.
struct Lower {
    const int32_t* table = *__ctype_tolower_loc();
    char operator()(char c) const { return static_cast<char>(table[static_cast<unsigned char>(c)]); }
};
#else
struct Lower {
    char operator()(char c) const { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
};
#endif

// The bytes up to the first NUL, each through the C library's tolower, in place.
std::string& lowerInPlace(std::string& text) {
    if (size_t nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
    const Lower lower;
    for (char& c : text) c = lower(c);
    return text;
}

std::string lowerC(const std::string& text) {
    std::string out(text);
    return lowerInPlace(out);
}

std::vector<std::string> splitKeepingEmpty(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        pieces.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return pieces;
        start = comma + 1;
    }
}

bool has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// `value` is lower case already.
bool likeRegex(const std::string& value, const std::string& pattern, const GrmOperandString* compiled) {
    try {
        if (compiled && compiled->regex()) {
            // The thread's match record keeps its room between calls: no allocation for it per match.
            thread_local std::smatch match;
            return std::regex_match(value, match, *compiled->regex());
        }
        if (compiled && compiled->regexInvalid()) return false;
        return std::regex_match(value, std::regex(pattern, std::regex::ECMAScript));
    } catch (const std::regex_error&) {
        // An invalid pattern, or one too complex for this value: no match.
        return false;
    }
}

// `value` is in lower case already (lowerInPlace).
bool compareLowered(const std::string& value, const std::string& right, GrmOperator op,
                    const GrmOperandString* compiled) {
    switch (op) {
        case GRM_OP_EQUAL: return value == lowerC(right);
        case GRM_OP_NOT_EQUAL: return value != lowerC(right);
        case GRM_OP_STARTS_WITH: return value.starts_with(lowerC(right));
        case GRM_OP_CONTAINS: return value.find(lowerC(right)) != std::string::npos;
        case GRM_OP_DOES_NOT_CONTAIN: return value.find(lowerC(right)) == std::string::npos;
        case GRM_OP_LIKE_REGEX: return likeRegex(value, right, compiled);
        case GRM_OP_IN:
        case GRM_OP_NOT_IN: {
            const bool in = has(xstrSplit(lowerC(right), ","), value);
            return op == GRM_OP_IN ? in : !in;
        }
        default: return false;
    }
}

// The operand as a string constant, or null. The parser makes every right
// operand of a non-bool kind a plain GrmOperandString: that exact type is
// tested first, the far dearer cast is left for other kinds.
const GrmOperandString* asString(const GrmOperand& operand) {
    return typeid(operand) == typeid(GrmOperandString) ? static_cast<const GrmOperandString*>(&operand)
                                                       : dynamic_cast<const GrmOperandString*>(&operand);
}

// The right operand's constant.
const std::string& rightText(const GrmOperand& right) {
    static const std::string empty;
    const GrmOperandString* s = asString(right);
    return s ? s->text() : empty;
}

}  // namespace

// --- Comparisons.

bool grmNameIs(std::string_view text, std::string_view name) {
    if (text.size() != name.size()) return false;
    const Lower lower;
    for (size_t i = 0; i < text.size(); ++i)
        if (lower(text[i]) != lower(name[i])) return false;
    return true;
}

bool grmParseLeadingInt(const std::string& text, int* out) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX) return false;
    *out = static_cast<int>(value);
    return true;
}

bool grmCompareInt(int value, const std::string& right, GrmOperator op) {
    if (op == GRM_OP_IN || op == GRM_OP_NOT_IN) {
        bool in = false;
        if (!right.empty()) {
            const std::string decimal = std::to_string(value);
            for (const std::string& piece : splitKeepingEmpty(right))
                if (xstrEqualNoCase(xstrTrim(piece), decimal)) in = true;
        }
        return op == GRM_OP_IN ? in : !in;
    }
    int number = 0;
    if (!grmParseLeadingInt(right, &number)) return false;
    switch (op) {
        case GRM_OP_LESS_THAN: return value < number;
        case GRM_OP_GREATER_THAN: return value > number;
        case GRM_OP_EQUAL: return value == number;
        case GRM_OP_NOT_EQUAL: return value != number;
        case GRM_OP_LESS_THAN_EQUAL: return value <= number;
        case GRM_OP_GREATER_THAN_EQUAL: return value >= number;
        default: return false;
    }
}

bool grmCompareString(const std::string& value, const std::string& right, GrmOperator op) {
    std::string lower(value);
    return compareLowered(lowerInPlace(lower), right, op, nullptr);
}

bool grmCompareMultiString(const std::vector<std::string>& value, const std::string& right, GrmOperator op) {
    const std::vector<std::string> items = right.empty() ? std::vector<std::string>() : splitKeepingEmpty(right);
    auto allIn = [](const std::vector<std::string>& from, const std::vector<std::string>& in) {
        return std::all_of(from.begin(), from.end(), [&in](const std::string& s) { return has(in, s); });
    };
    switch (op) {
        case GRM_OP_EQUAL: return value.size() == items.size() && allIn(value, items);
        case GRM_OP_NOT_EQUAL: return !(value.size() == items.size() && allIn(value, items));
        case GRM_OP_CONTAINS: return allIn(items, value);
        case GRM_OP_DOES_NOT_CONTAIN: return !allIn(items, value);
        default: return false;
    }
}

bool grmCompareVersion(const std::string& version, const std::string& right, GrmOperator op) {
    if (op == GRM_OP_STARTS_WITH) return lowerC(version).starts_with(lowerC(right));
    const int order = QVersionNumber::compare(QVersionNumber::fromString(QString::fromStdString(version)),
                                              QVersionNumber::fromString(QString::fromStdString(right)));
    switch (op) {
        case GRM_OP_LESS_THAN: return order < 0;
        case GRM_OP_GREATER_THAN: return order > 0;
        case GRM_OP_EQUAL: return order == 0;
        case GRM_OP_NOT_EQUAL: return order != 0;
        case GRM_OP_LESS_THAN_EQUAL: return order <= 0;
        case GRM_OP_GREATER_THAN_EQUAL: return order >= 0;
        default: return false;
    }
}

// --- Operands.

void GrmOperandString::compileRegex() {
    try {
        regex_.emplace(value_, std::regex::ECMAScript);
    } catch (const std::regex_error&) {
        regex_.reset();
        regexInvalid_ = true;
    }
}

bool GrmOperandBool::compare(const GrmOperand& right, const std::string&, GrmOperator op) const {
    auto* other = dynamic_cast<const GrmOperandBool*>(&right);
    if (!other) return false;
    if (op == GRM_OP_EQUAL) return get() == other->get();
    if (op == GRM_OP_NOT_EQUAL) return get() != other->get();
    return false;
}

bool GrmOperandInt::compare(const GrmOperand& right, const std::string&, GrmOperator op) const {
    return grmCompareInt(get(), rightText(right), op);
}

const std::string& GrmOperandString::lowered(std::string& scratch) const {
    scratch = get();
    return lowerInPlace(scratch);
}

bool GrmOperandString::compare(const GrmOperand& right, const std::string&, GrmOperator op) const {
    const GrmOperandString* s = asString(right);
    static const std::string empty;
    std::string scratch;
    return compareLowered(lowered(scratch), s ? s->text() : empty, op, s);
}

bool GrmOperandMultiString::compare(const GrmOperand& right, const std::string&, GrmOperator op) const {
    return grmCompareMultiString(get(), rightText(right), op);
}

int GrmOperandAppVersionCode::get() const { return grmGetContext().appVersionCode(package_); }
int GrmOperandFps::get() const { return grmGetContext().instanceI32("max_fps"); }
int GrmOperandConfI32::get() const { return grmGetContext().confI32(key()); }
int GrmOperandConfI64::get() const {
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(grmGetContext().confI64(key()))));
}
bool GrmOperandCustomKeyMappingExists::get() const { return grmGetContext().customKeyMapExists(package_); }
bool GrmOperandConfBool::get() const { return grmGetContext().confBool(key()); }
std::string GrmOperandDeviceProfile::get() const { return grmGetContext().instanceString("device_profile_code"); }
std::string GrmOperandGpu::get() const { return std::string(grmGetContext().gpuDescription()); }

const std::string& GrmOperandGpu::lowered(std::string&) const {
    // The description seldom changes: each thread lowers it again only when it
    // differs from the one it lowered last.
    struct Texts {
        std::string last, lower;
    };
    thread_local Texts t;
    const std::string_view current = grmGetContext().gpuDescription();
    if (current != t.last) {
        t.last = current;
        t.lower = current;
        lowerInPlace(t.lower);
    }
    return t.lower;
}
std::string GrmOperandConfString::get() const { return grmGetContext().confString(key()); }
std::vector<std::string> GrmOperandConfMultiString::get() const { return grmGetContext().confList(key()); }

bool GrmOperandAppRunningCountAcrossInstances::get() const {
    GrmGlobal& g = grmGlobal();
    // Evaluations run side by side; the semaphore test takes a count for a moment, so two of
    // this process's tests must not see each other's.
    std::lock_guard lock(g.mutex);
    g.semaphorePackages.insert(package_);
    GrmContext& ctx = grmGetContext();
    const std::string name = "plr_" + package_ + "_launch";
    XLOGFI(kLogModule, "Acquiring package semaphore: {}, count: {}", name, count_);
    // An existing semaphore keeps its count: another player may hold counts of it (the first
    // player's start clears those a dead player left).
    if (ctx.packageSemaphoreFree(name, count_)) return true;
    XLOGFW(kLogModule, "Count exceeded to acquire package semaphore: {}, count: {}", name, count_);
    return false;
}

// --- Context values.

std::vector<std::string> grmInstalledOems() {
    GrmContext& ctx = grmGetContext();
    std::vector<std::string> oems;
    for (const std::string& name : ctx.softwareSubkeys()) {
        if (!name.starts_with("Tarvix") || name.starts_with("TarvixGP") || name.starts_with("TarvixInstaller"))
            continue;
        if (ctx.softwareString(name, "Version").empty()) continue;
        const size_t underscore = name.rfind('_');
        oems.push_back(underscore == std::string::npos ? "kzb" : name.substr(underscore + 1));
    }
    return oems;
}

bool grmEvaluateContextExpression(const std::string& name, const std::string& right, const std::string& opText,
                                  const std::string&) {
    const GrmOperator op = grmGetOperator(opText);
    GrmContext& ctx = grmGetContext();
    const std::string_view bytes(name.c_str());
    auto is = [bytes](std::string_view context) { return grmNameIs(bytes, context); };
    auto imageName = [&ctx] {
        const std::string instance = ctx.instanceName();
        return instance.substr(0, instance.find('_'));
    };
    if (is("ProductVersion")) return grmCompareVersion(ctx.productVersion(), right, op);
    if (is("Geo")) return grmCompareString(ctx.confString("tvx.country"), right, op);
    if (is("Ram")) return grmCompareInt(ctx.instanceI32("ram"), right, op);
    if (is("PhysicalRam")) return grmCompareInt(static_cast<int>(ctx.machineRamMiB()), right, op);
    if (is("EngineMode"))
        return grmCompareString(ctx.confBoolDefaultWhenEmpty("tvx.status.raw_mode", false) ? "plus" : "raw", right, op);
    if (is("GlMode"))
        return grmCompareString(ctx.instanceString("graphics_engine") + "_" + ctx.instanceString("graphics_renderer"),
                                right, op);
    if (is("Is64Bit")) return op == GRM_OP_EQUAL ? right == "true" : op == GRM_OP_NOT_EQUAL && right != "true";
    if (is("CpuCoresAllocated")) return grmCompareInt(ctx.instanceI32("cpus"), right, op);
    if (is("PhysicalCoresAvailable")) return grmCompareInt(ctx.logicalProcessors(), right, op);
    if (is("Dpi")) return grmCompareInt(ctx.instanceI32("dpi"), right, op);
    if (is("Resolution"))
        return grmCompareString(
            std::to_string(ctx.instanceI32("fb_width")) + "x" + std::to_string(ctx.instanceI32("fb_height")), right,
            op);
    if (is("GuestOs")) return grmCompareString(ctx.guestOs(ctx.instanceName()), right, op);
    if (is("Oem")) return grmCompareString("vrd", right, op);
    if (is("InstalledOems")) return grmCompareMultiString(grmInstalledOems(), right, op);
    if (is("ASTCTexture")) return grmCompareString(ctx.instanceString("astc_decoding_mode"), right, op);
    if (is("ABIMode")) return grmCompareMultiString(ctx.instanceList("abi_list"), right, op);
    if (is("ImageName")) return grmCompareString(imageName(), right, op);
    if (is("EvaluatorAppName")) return grmCompareString("TV5", right, op);
    if (is("MemAllocator")) return grmCompareString(ctx.instanceString("libc_mem_allocator"), right, op);
    if (is("PerformanceMode")) return grmCompareInt(ctx.performanceMode(), right, op);
    return false;
}

// --- Matching.

namespace {

const std::string kIgnoredRules = "grm_ignored_rules";

// The installed rules as this thread last took them, taken again only after a
// replacement: an evaluation takes neither the module lock nor a reference. A
// thread keeps the data it saw alive until its next evaluation or its end.
const GrmRuleData* currentRules() {
    struct Seen {
        uint64_t generation = 0;
        std::shared_ptr<const GrmRuleData> data;
    };
    thread_local Seen seen;
    GrmGlobal& g = grmGlobal();
    if (g.ruleDataGeneration.load(std::memory_order_acquire) != seen.generation) {
        std::lock_guard lock(g.mutex);
        // The next replacement frees it: freeing a large rule set is not an evaluation's work.
        if (seen.data) g.retiredRuleData.push_back(std::move(seen.data));
        seen.data = g.ruleData;
        seen.generation = g.ruleDataGeneration.load(std::memory_order_relaxed);
    }
    return seen.data.get();
}

// The rules of a set that is not ignored; the rule data is held by the caller.
bool rulesHold(const GrmRuleSet& ruleSet, bool* instanceCount) {
    if (ruleSet.alwaysMatches) return true;
    for (const GrmRule& rule : ruleSet.rules) {
        const bool holds = std::all_of(rule.expressions.begin(), rule.expressions.end(), [](const GrmExpression& e) {
            return e.leftOperand->compare(*e.rightOperand, e.contextJson, e.op);
        });
        if (holds) {
            if (instanceCount) *instanceCount = rule.hasInstanceCountExpression;
            return true;
        }
    }
    return false;
}

}  // namespace

bool grmRuleSetMatches(const GrmRuleSet& ruleSet, bool* instanceCount) {
    GrmGlobal& g = grmGlobal();
    std::lock_guard lock(g.mutex);
    // Read at every call: a rule silenced by the dialog's check box stops at once.
    if (has(grmGetContext().instanceList(kIgnoredRules), ruleSet.ruleId)) return false;
    return rulesHold(ruleSet, instanceCount);
}

std::shared_ptr<const GrmMessageWindow> grmEvaluateRules(const std::string& package, const std::string& trigger) {
    const char only = trigger.size() == 1 ? trigger[0] : '\0';
    const int wanted = only == '1' ? 1 : only == '2' ? 2 : 0;
    const GrmRuleData* data = currentRules();
    if (!data) return nullptr;
    auto sets = data->ruleSetsByPackage.find(package);
    if (sets == data->ruleSetsByPackage.end()) return nullptr;
    // The ignore list is read at every evaluation that reaches a rule set, once for all of them:
    // a rule silenced by the dialog's check box stops at once.
    std::optional<std::vector<std::string>> ignored;
    for (const GrmRuleSet& set : sets->second) {
        if (set.grmEvaluation != wanted && set.grmEvaluation != 2) continue;
        if (!ignored) ignored = grmGetContext().instanceList(kIgnoredRules);
        if (has(*ignored, set.ruleId)) continue;
        bool instanceCount = false;
        if (!rulesHold(set, &instanceCount)) continue;
        // The shared windows are read-only: the caller keeps one past the next update without a copy.
        return instanceCount && set.countedWindow ? set.countedWindow : set.messageWindow;
    }
    return nullptr;
}

bool grmNeedsPackageSemaphore(std::string package) {
    GrmGlobal& g = grmGlobal();
    std::lock_guard lock(g.mutex);
    return g.semaphorePackages.contains(package);
}

// The quest tracker. One mutex guards the whole state; the guest-call worker
// loads quests and reports foreground changes, the input handlers count clicks,
// and the tracker's own thread tests the rules every 15 seconds. A met rule is
// reported, and retired or re-armed once the report has arrived or been given up.
#include <QNetworkReply>

#include <boost/json.hpp>

#include <algorithm>
#include <chrono>
#include <limits>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "qst/QstInt.h"
#include "xpl/Xpl.h"

// Allocated and never freed, so that the detached tracker thread and late cloud answers cannot
// meet a destroyed object while the process exits.
QstGlobal& g_qst = *new QstGlobal;

namespace {

constexpr int kLogModule = XLOG_MODULE_QST;
constexpr auto kPeriod = std::chrono::seconds(15);
const char* const kDefaultPath = "/zolt_points/quest_rule_accomplished";

int64_t nowNs() {
    const QstHooks& hooks = qstHooks();
    if (hooks.now) return hooks.now();
    // The steady clock keeps a change of the system time from adding or removing usage.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Whole seconds, cut off: 1.9 s counts as 1.
int secondsSince(int64_t since) { return static_cast<int>((nowNs() - since) / 1000000000); }

// Saturates instead of wrapping: 3000000000 from the JSON becomes 2147483647, not a negative limit
// that would be met at once.
int32_t clamp32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Looks up without inserting; operator[] would add an entry for each package merely asked about.
int valueOr0(const std::map<std::string, int>& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
}

// A baseline holds the clicks [0] and seconds [1] already accounted for. A missing or short one
// reads as {0, 0}, so callers may index both without a check.
std::vector<int> baselineOf(const std::string& ruleId) {
    auto it = g_qst.ruleBaselines.find(ruleId);
    if (it == g_qst.ruleBaselines.end() || it->second.size() < 2) return {0, 0};
    return it->second;
}

// Usage times, completed rules and baselines stay. With liveClicks empty no clicks are counted,
// and qstStartTracker starts no thread.
void clearQuest() {
    g_qst.questName.clear();
    g_qst.actionType.clear();
    g_qst.rules.clear();
    g_qst.liveClicks.clear();
}

// Needs the mutex held. JSON of the wrong type throws, and qstReadQuest catches it; a missing
// "quest" is no error and simply ends the current quest.
void load(const boost::json::value& top) {
    const boost::json::object& object = top.as_object();
    const boost::json::value* questValue = object.if_contains("quest");
    if (questValue == nullptr) {
        clearQuest();
        return;
    }
    const boost::json::object& quest = questValue->as_object();
    std::vector<QstRule> rules;
    if (const boost::json::value* details = quest.if_contains("details"))
        for (const boost::json::value& element : details->as_array()) rules.push_back(qstParseRule(element));
    // Nothing is replaced before the whole quest has been read.
    if (quest.contains("quest_name")) g_qst.questName = xjsonGetString(*questValue, "quest_name");
    if (quest.contains("action_type")) g_qst.actionType = xjsonGetString(*questValue, "action_type");

    std::map<std::string, std::vector<int>> baselines;
    std::map<std::string, int> clicks;
    for (const QstRule& rule : rules) {
        // A rule already in the old quest keeps its baseline, so a reload does not lose its
        // progress. A new one starts at the time used so far: if the package already has 300 s and
        // usage_time is 60, the rule's time is reached at 360 s.
        const bool carried = std::any_of(g_qst.rules.begin(), g_qst.rules.end(),
                                         [&](const QstRule& old) { return old.ruleId == rule.ruleId; });
        if (!carried) {
            clicks[rule.appPackage] = 0;
            baselines[rule.ruleId] = {valueOr0(g_qst.clickSnapshot, rule.appPackage),
                                      qstGetTotalTimeForPackage(rule.appPackage)};
        } else {
            clicks.try_emplace(xstrToLower(rule.appPackage), 0);
            if (auto it = g_qst.ruleBaselines.find(rule.ruleId); it != g_qst.ruleBaselines.end())
                baselines[rule.ruleId] = it->second;
        }
    }
    // Swapped in only after the loop, which still compares against the old rules and baselines.
    // Baselines of rules no longer listed are dropped here.
    g_qst.rules = std::move(rules);
    g_qst.ruleBaselines = std::move(baselines);
    g_qst.liveClicks = std::move(clicks);
}

// The network errors of an HTTP 4xx answer: the server refused the report, and
// sending it again changes nothing.
bool refusedByServer(int error) {
    // Qt reports status 400 as ProtocolInvalidOperationError, which lies outside the range of
    // content errors and needs its own test.
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
           error == QNetworkReply::ProtocolInvalidOperationError;
}

void settle(const QstMetRule& met);

// A report that did not arrive (error) or was not even queued (-1, refused false).
// It is sent again on a later pass, at most kQstReportAttempts times in all: a
// server that took it but whose answer was lost would count it once more each time.
void reportFailed(const QstMetRule& met, int error, bool refused) {
    const std::string& id = met.rule.ruleId;
    const int failures = ++g_qst.reportFailures[id];
    // The retry needs no queue: both callers have taken the rule out of reportsInFlight and its
    // baseline has not moved, so a later pass finds it met again. With a limit of 3, the first two
    // failures would end here and the third would give up.
    if (!refused && failures < kQstReportAttempts) {
        XLOGFW(kLogModule, "report of quest rule {} failed (error {}); it is sent again on a later pass", id, error);
        return;
    }
    XLOGFW(kLogModule, "report of quest rule {} given up after {} attempt(s) (error {})", id, failures, error);
    settle(met);
}

// On the cloud thread once the report of a met rule has been answered.
void onReported(const QstMetRule& met, int error) {
    std::lock_guard lock(g_qst.mutex);
    // Cleared on success and failure alike; a rule left in this set would be skipped by every
    // later pass.
    g_qst.reportsInFlight.erase(met.rule.ruleId);
    if (error != 0) {
        reportFailed(met, error, refusedByServer(error));
        return;
    }
    settle(met);
}

// The report is done with, arrived or given up: the rule's baseline moves on and
// it is retired or counted down.
void settle(const QstMetRule& met) {
    g_qst.reportFailures.erase(met.rule.ruleId);
    // The baseline is what the reporting pass measured, not the count at the time of the answer,
    // so usage in between counts towards the next occurrence. A recurring 60 s rule met at 65 s
    // and answered at 80 s is due again at 125 s.
    g_qst.ruleBaselines[met.rule.ruleId] = {met.clicks, met.seconds};
    if (!met.rule.recurring) {
        g_qst.completedRules.push_back(met.rule.ruleId);
        return;
    }
    auto it = g_qst.remainingOccurrences.find(met.rule.ruleId);
    // A count of -1 means no limit and is never decremented. A count of 2 drops to 1 on the first
    // settled report and to 0 on the second, which retires the rule.
    if (it == g_qst.remainingOccurrences.end() || it->second == -1) return;
    if (--it->second == 0) g_qst.completedRules.push_back(met.rule.ruleId);
}

}  // namespace

QstHooks& qstHooks() {
    // By default there is no clock override, reports go to the cloud, and the tracker thread may
    // start.
    static QstHooks hooks{{}, cldSendQuestRuleComplete, true};
    return hooks;
}

QstRule qstParseRule(const boost::json::value& element) {
    // The report goes to this path on the cloud: nothing but a plain path is accepted.
    static const std::regex kPath("^/[A-Za-z0-9_/.-]+$");
    QstRule rule;
    rule.ruleId = xjsonGetString(element, "rule_id");
    rule.appPackage = xjsonGetString(element, "app_pkg");
    rule.usageTime = clamp32(xjsonGetInt64(element, "usage_time"));
    rule.userInteractions = clamp32(xjsonGetInt64(element, "user_interactions"));
    if (element.as_object().contains("recurring")) rule.recurring = xjsonGetBool(element, "recurring");
    rule.numOfOccurrences = clamp32(xjsonGetInt64(element, "num_of_occurrences"));
    rule.cloudHandler = xjsonGetString(element, "cloud_handler");
    // An empty handler is accepted, since qstUpdate then uses the default path. A bad one throws,
    // which discards the whole quest and not just this rule.
    if (!rule.cloudHandler.empty() && !std::regex_match(rule.cloudHandler, kPath))
        throw std::invalid_argument("cloud_handler of rule " + rule.ruleId + " is not a cloud path");
    return rule;
}

void qstReadQuest(const boost::json::value& quest) {
    // Held through qstStartTracker too, which reads and writes the state without locking. After a
    // parse error the old quest is dropped rather than kept.
    std::lock_guard lock(g_qst.mutex);
    try {
        load(quest);
    } catch (const std::exception& e) {
        XLOGFE(kLogModule, "error in parsing quest rules: {}", e.what());
        clearQuest();
    }
    qstStartTracker();
}

void qstStartTracker() {
    // Each load sets the countdown back to the rule's full number, also for rules carried over.
    for (const QstRule& rule : g_qst.rules)
        if (rule.recurring) g_qst.remainingOccurrences[rule.ruleId] = rule.numOfOccurrences;
    // One thread serves all later quests. Once it is detached, the stored pointer only marks that
    // it has been started.
    if (g_qst.trackerThread != nullptr || g_qst.liveClicks.empty() || !qstHooks().startThread) return;
    auto* thread = new std::thread(qstTrackerLoop);
    thread->detach();
    g_qst.trackerThread = thread;
}

void qstTrackerLoop() {
    for (;;) {
        // The sleep comes before the lock, and the guard ends with the loop body, so the other
        // threads can get the mutex between passes.
        std::this_thread::sleep_until(std::chrono::steady_clock::now() + kPeriod);
        std::lock_guard lock(g_qst.mutex);
        qstUpdate();
    }
}

void qstUpdateTimeForPackage(const std::string& package) {
    std::lock_guard lock(g_qst.mutex);
    // Books the stretch of the package that is leaving the foreground, then starts the clock for
    // the new one. After 40 s in one package, both its entry and "TotalUsage" grow by 40. An empty
    // name stops the counting until the next call.
    if (!g_qst.foregroundPackage.empty()) {
        const int seconds = secondsSince(g_qst.foregroundSince);
        g_qst.usageSeconds[g_qst.foregroundPackage] += seconds;
        g_qst.usageSeconds["TotalUsage"] += seconds;
    }
    g_qst.foregroundPackage = package;
    g_qst.foregroundSince = nowNs();
}

int qstGetTotalTimeForPackage(const std::string& package) {
    // Adds the running foreground stretch to the booked time without booking it, so repeated calls
    // do not count it twice: 100 s booked and 20 s running give 120. The caller must hold the
    // mutex.
    int total = valueOr0(g_qst.usageSeconds, package);
    if (!g_qst.foregroundPackage.empty() && xstrEqualNoCase(g_qst.foregroundPackage, package))
        total += secondsSince(g_qst.foregroundSince);
    XLOGFD(kLogModule, "total time for package {} is: {}", package, total);
    return total;
}

int qstGetTotalTimeAllApps() {
    int total = valueOr0(g_qst.usageSeconds, "TotalUsage");
    if (!g_qst.foregroundPackage.empty()) total += secondsSince(g_qst.foregroundSince);
    return total;
}

void qstUpdateClickForPackage(const std::string& package) {
    std::lock_guard lock(g_qst.mutex);
    // Only packages that load entered are counted; a click in another one must not create an
    // entry.
    auto it = g_qst.liveClicks.find(package);
    if (it == g_qst.liveClicks.end()) return;
    ++it->second;
    XLOGFD(kLogModule, "adding clicks for package: {} and count: {}", package, it->second);
}

// Holds booked seconds only, "TotalUsage" among them; the stretch still running in the foreground
// is not in it.
std::string qstUsageDataJson() {
    boost::json::object usage;
    for (const auto& [package, seconds] : g_qst.usageSeconds) usage[package] = seconds;
    std::ostringstream out;
    xjsonWriteCompact(usage, out);
    return out.str();
}

// Tests the rules in two steps, clicks first and then time, and reports those that pass both. The
// caller holds the mutex throughout, so rules and counts stand still during the pass. The click
// snapshot outlives it, as load takes the click baselines of new rules from it.
void qstUpdate() {
    g_qst.clickSnapshot = g_qst.liveClicks;
    // A rule whose report is still unanswered counts as done for now, or each pass would send it
    // again.
    auto done = [](const std::string& id) {
        return contains(g_qst.completedRules, id) || g_qst.reportsInFlight.count(id) != 0;
    };

    // A "?" rule takes its time from another package in the click table. If there are several, the
    // last in key order wins: of "com.a" and "com.b" it is "com.b".
    std::string otherPackage;
    if (g_qst.clickSnapshot.count("?") != 0)
        for (const auto& [key, count] : g_qst.clickSnapshot)
            if (!xstrEqualNoCase(key, "?")) otherPackage = key;

    std::vector<const QstRule*> candidates;
    std::map<std::string, int> recordedClicks;
    for (const QstRule& rule : g_qst.rules) {
        XLOGFD(kLogModule, "checking min interaction check for package: {}", rule.appPackage);
        const std::string key = xstrToLower(rule.appPackage);
        if (done(rule.ruleId) || g_qst.clickSnapshot.count(key) == 0) continue;
        const int clicks = g_qst.clickSnapshot[key];
        const std::vector<int> baseline = baselineOf(rule.ruleId);
        XLOGFD(kLogModule, "interactions:{} and reset.. {}", clicks, baseline[0]);
        XLOGFD(kLogModule, "interactions for package:{} and clicks.. {}", rule.appPackage,
               valueOr0(g_qst.liveClicks, key));
        // Widened to 64 bits so that the subtraction cannot overflow. With a baseline of 10 and 15
        // interactions wanted, 24 clicks are too few and 25 are enough.
        if (static_cast<int64_t>(clicks) - baseline[0] < rule.userInteractions) continue;
        // The pointer stays valid because g_qst.rules is not changed during the pass.
        candidates.push_back(&rule);
        recordedClicks[rule.appPackage] = clicks;
    }

    std::vector<QstMetRule> met;
    for (const QstRule* rule : candidates) {
        if (done(rule->ruleId)) continue;
        int seconds = 0;
        if (xstrEqualNoCase(rule->appPackage, "*"))
            seconds = qstGetTotalTimeAllApps();
        else if (rule->appPackage == "?")
            seconds = qstGetTotalTimeForPackage(otherPackage);
        else
            seconds = qstGetTotalTimeForPackage(xstrToLower(rule->appPackage));
        if (static_cast<int64_t>(seconds) - baselineOf(rule->ruleId)[1] < rule->usageTime) continue;
        // The rule is copied, since the answer may come after a new quest has replaced
        // g_qst.rules.
        met.push_back({recordedClicks[rule->appPackage], seconds, *rule});
    }
    if (met.empty()) return;

    const std::string usage = qstUsageDataJson();
    for (const QstMetRule& m : met) {
        const std::string path = m.rule.cloudHandler.empty() ? std::string(kDefaultPath) : m.rule.cloudHandler;
        g_qst.reportsInFlight.insert(m.rule.ruleId);
        // The answer comes on the cloud thread, never inside this call (it only queues).
        const int queued = qstHooks().report(path, g_qst.questName, m.rule.ruleId, m.rule.appPackage,
                                             std::to_string(m.seconds), std::to_string(m.clicks), usage,
                                             [m](int error, const QByteArray&) { onReported(m, error); });
        // Nothing was queued, so the mark is taken back and the failure counted here. reportFailed
        // and settle take no lock of their own, because the mutex is already held.
        if (queued != 0) {
            g_qst.reportsInFlight.erase(m.rule.ruleId);
            reportFailed(m, queued, false);
        }
    }
}

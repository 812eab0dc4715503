// The tracker's state and its inner steps (tests read them white-box; no other
// module includes this).
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "cld/Cld.h"
#include "qst/Qst.h"

struct QstMetRule {
    int32_t clicks = 0;
    int32_t seconds = 0;
    QstRule rule;
};

struct QstGlobal {
    std::mutex mutex;
    std::string questName;
    std::string actionType;
    std::vector<QstRule> rules;
    // Rule id to [clicks, seconds] at the rule's last reset.
    std::map<std::string, std::vector<int>> ruleBaselines;
    std::map<std::string, int> liveClicks;
    std::map<std::string, int> clickSnapshot;
    std::map<std::string, int> remainingOccurrences;
    std::vector<std::string> completedRules;
    std::thread* trackerThread = nullptr;
    std::map<std::string, int> usageSeconds;
    int64_t foregroundSince = 0;
    std::string foregroundPackage;
    // Rules whose report is on its way: not tested again until it is answered.
    std::set<std::string> reportsInFlight;
    // Failed sends of each rule's pending report.
    std::map<std::string, int> reportFailures;
};

// Never freed: the tracker's detached thread may lock it while the process exits.
extern QstGlobal& g_qst;

// Sends of one report before it is given up; a refusal (a 4xx answer) gives up at once.
constexpr int kQstReportAttempts = 3;

// What the tracker reaches outside itself; tests replace them.
struct QstHooks {
    // Steady-clock nanoseconds.
    std::function<int64_t()> now;
    std::function<int(const std::string& path, const std::string& questName, const std::string& ruleId,
                      const std::string& package, const std::string& seconds, const std::string& clicks,
                      const std::string& usageData, CldResponseCallback callback)>
        report;
    bool startThread = true;
};
QstHooks& qstHooks();

// Each needs the tracker's mutex held.
QstRule qstParseRule(const boost::json::value& rule);
void qstStartTracker();
void qstUpdate();
std::string qstUsageDataJson();
int qstGetTotalTimeForPackage(const std::string& package);
int qstGetTotalTimeAllApps();

// The thread's body: a pass every 15 seconds, forever.
void qstTrackerLoop();

// When an onboarding is shown: the walk over a package's onboardings in its order,
// the eligibility tests, the launch delay and the image detector's road.
#include <QDate>
#include <QString>

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <thread>

#include "appc/Appc.h"
#include "conf/Conf.h"
#include "imap/ImapExpr.h"
#include "kmm/Kmm.h"
#include "mns/Mns.h"
#include "plr/PlrGlobal.h"
#include "plr/PlrGui.h"
#include "plr/onboard/PlrOnboardingInt.h"
#include "xpl/Xpl.h"

namespace {
// The cloud's launch delay is a few seconds; a larger one would only hold the overlay back for good.
constexpr int kMaxLaunchDelaySeconds = 30;

// The leading decimal integer of a text; 0 when it has none.
int64_t leadingInteger(const std::string& text) {
    // The value starts at 0, and std::from_chars leaves it alone when nothing parses or the number
    // does not fit. So "120.5" gives 120, while "v5", " 7" and an empty text give 0.
    int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

QDate today(const PlrOnboardingGlobal& g) {
    if (!g.hooks.now) return QDate::currentDate();
    const auto secs = std::chrono::duration_cast<std::chrono::seconds>(g.hooks.now().time_since_epoch()).count();
    return QDateTime::fromSecsSinceEpoch(secs).date();
}

// The text before a rule's first star is a prefix, and whatever follows the star is not looked at:
// "Moba*" takes "Moba 2", and "Mo*x" takes "Mode". A scheme shorter than the prefix fails. An
// empty set matches nothing, so the caller tests for empty rules first.
bool schemeMatches(const std::unordered_set<std::string>& rules, const std::string& scheme) {
    for (const std::string& rule : rules) {
        if (rule == "*" || rule == scheme) return true;
        const auto star = rule.find('*');
        if (star != std::string::npos && scheme.compare(0, star, rule, 0, star) == 0) return true;
    }
    return false;
}

// The detector's reports, run one at a time off its thread: the report's callback
// runs under the detector's lock, which the selection takes after the module lock.
struct DetectionQueue {
    std::mutex mutex;
    std::condition_variable wake;
    std::vector<std::pair<std::string, std::unordered_set<std::string>>> pending;  // package, ids
    bool started = false;
};

DetectionQueue& detectionQueue() {
    static DetectionQueue* q = new DetectionQueue;  // its worker runs to the process's end
    return *q;
}

// Selects with the detector's ids, then tests orientation and the enable condition before posting
// the show. The module lock spans all of it, so another thread's locked selection cannot slip in
// between; plrOnboardingTryShow takes the lock again, which the recursive mutex permits.
void runDetection(const std::unordered_set<std::string>& detected, const std::string& package) {
    PlrOnboardingGlobal& g = plrOnboardingGlobal();
    if (g.windowOpen) return;
    std::lock_guard lock(g.lock);
    plrOnboardingTryShow(package, detected, false);
    std::shared_ptr<PlrPackageOnboardings> record = g.selected.load();
    if (!record) return;
    std::shared_ptr<PlrOnboarding> ob = record->current();
    if (!ob) return;
    if (ob->trigger.orientation != "*" && ob->trigger.orientation != plrOnboardingOrientationWord()) {
        plrOnboardingSelect(nullptr);
        return;
    }
    // Each detected id becomes a tag with a default point, so the condition works on which ids
    // were found. An empty condition builds no tree and counts as holding.
    ImapTagMap tags;
    for (const std::string& id : detected) tags.emplace(id, ImapPoint{});
    ImapExprNode* tree =
        ob->trigger.enable_condition.empty() ? nullptr : ImapExprTree::createExprTree(ob->trigger.enable_condition);
    const bool holds = !tree || ImapExprTree::evalCondition(tree, tags);
    ImapExprTree::freeExprTree(tree);
    if (holds) plrOnboardingPostShow(package);
}

void detectionWorker() {
    DetectionQueue& q = detectionQueue();
    std::unique_lock lock(q.mutex);
    for (;;) {
        q.wake.wait(lock, [&] { return !q.pending.empty(); });
        auto [package, ids] = std::move(q.pending.front());
        q.pending.erase(q.pending.begin());
        // The queue's mutex must not be held during the run: a reporting thread holds the
        // detector's lock while it waits for this mutex, and the run may itself need the
        // detector's lock. Reports that arrive meanwhile form a new entry, since this one has
        // already left the queue.
        lock.unlock();
        runDetection(ids, package);
        plrOnboardingBusyEnd();
        lock.lock();
    }
}
}  // namespace

// An aspect of 0.5625 gives "Portrait"; exactly 1.0, or no player yet, gives "Landscape".
const char* plrOnboardingOrientationWord() { return g_plr && g_plr->displayAspect < 1.0f ? "Portrait" : "Landscape"; }

void plrOnboardingSelect(std::shared_ptr<PlrPackageOnboardings> record) {
    plrOnboardingGlobal().selected.store(std::move(record));
}

std::shared_ptr<PlrPackageOnboardings> plrOnboardingSelected() { return plrOnboardingGlobal().selected.load(); }

// True from the moment of selection, so also during a launch delay, before a window exists.
bool plrOnboardingIsShowing() { return plrOnboardingSelected() != nullptr; }

void plrOnboardingTrackSmartImages(const std::string& package, const PlrOnboarding& onboarding) {
    PlrOnboardingGlobal& g = plrOnboardingGlobal();
    // Each record gets its own heap block because the detector keeps the addresses: neither the
    // vector's growth nor the move into trackedImages shifts them. The old blocks must outlive the
    // registration call, hence the assignment after it.
    std::vector<std::unique_ptr<ImgdTrackedImageInfo>> copies;
    std::vector<ImgdTrackedImageInfo*> list;
    for (const ImgdTrackedImageInfo& image : onboarding.trigger.smartImages) {
        copies.push_back(std::make_unique<ImgdTrackedImageInfo>(image));
        list.push_back(copies.back().get());
    }
    imgdUpdateTrackedImageInfo(list, package, plrOnboardingOnImagesDetected, 1);
    // The detector no longer reads the previous list once the new one is registered.
    g.trackedImages = std::move(copies);
}

// Runs the tests in turn and stops at the first that fails. The last one has a side effect:
// without a detector report, an onboarding with smart images registers them and is refused for
// now; the detector's report later brings it back here with the found ids.
bool plrOnboardingIsEligible(const std::string& package, const std::shared_ptr<PlrOnboarding>& onboarding,
                             const PlrOnboardingDetection& detected) {
    if (!onboarding) return false;
    PlrOnboardingGlobal& g = plrOnboardingGlobal();
    std::lock_guard lock(g.lock);
    const PlrOnboardingTrigger& t = onboarding->trigger;
    // The first metadata entry for this package and onboarding decides, and having none means no
    // stored limit applies. With max_show_count 3, a show_count of 2 passes and 3 is refused.
    for (const auto& d : g.metadata) {
        if (d->package != package || d->onboarding_id != onboarding->onboarding_id) continue;
        if (d->do_not_show_again || d->show_count >= t.max_show_count) return false;
        break;
    }
    if (onboarding->showsThisRun >= t.max_session_count) return false;
    const int gamepads = g_plr ? g_plr->gamepadCount : 0;
    if (t.gamepad == Connected && gamepads == 0) return false;
    if (t.gamepad == NotConnected && gamepads > 0) return false;
    AppcAppInfo app;
    // The install date and version tests apply only when the app is found in the cache; otherwise
    // both are skipped.
    if (AppcInstance* cache = appcGetInstance(); cache && cache->getUserApp(package, app) == 0) {
        const QDate installed = QDate::fromString(QString::fromStdString(app.installDate), "dd.MM.yyyy");
        const QDate now = today(g);
        // Both ends of the window count: an app installed on the 10th with start 2 and end 5 is
        // eligible from the 12th through the 15th. A date that does not parse refuses the
        // onboarding.
        if (!installed.isValid() || installed.addDays(t.start_day_from_app_install) > now ||
            installed.addDays(t.end_day_from_app_install) < now)
            return false;
        const int64_t version = leadingInteger(onboarding->app_version_rule.version);
        switch (onboarding->app_version_rule.rule) {
            case EqualTo:
                if (app.versionCode != version) return false;
                break;
            case GreaterOrEqualTo:
                if (app.versionCode < version) return false;
                break;
            case LessThan:
                if (app.versionCode >= version) return false;
                break;
        }
    }
    if (!t.schemeRules.empty() && !schemeMatches(t.schemeRules, kmmGetSelectedSchemeName(package))) return false;
    if (!t.countries.empty() && !t.countries.count("ALL") && !t.countries.count(confGetString("tvx.country")))
        return false;
    // With a report at hand all smart images must be among its ids; an onboarding without smart
    // images passes.
    if (detected) {
        return std::all_of(t.smartImages.begin(), t.smartImages.end(),
                           [&](const ImgdTrackedImageInfo& i) { return detected->count(i.imageId) > 0; });
    }
    if (t.smartImages.empty()) return true;
    plrOnboardingTrackSmartImages(package, *onboarding);
    return false;
}

void plrOnboardingTryShow(const std::string& package, const PlrOnboardingDetection& detected, bool delayAndShow) {
    PlrOnboardingGlobal& g = plrOnboardingGlobal();
    std::shared_ptr<PlrPackageOnboardings> record;
    std::shared_ptr<PlrOnboarding> chosen;
    uint64_t generation = 0;
    std::chrono::steady_clock::time_point due;
    {
        std::lock_guard lock(g.lock);
        // An empty package, one without a record, a running or syncing macro state, or a record
        // that is switched off clears the selection instead of leaving the former one standing.
        const auto it = package.empty() ? g.packages.end() : g.packages.find(package);
        if (package.empty() || mnsIsPlayingOrSyncing() || it == g.packages.end() ||
            it->second->do_not_show_onboardings) {
            plrOnboardingSelect(nullptr);
            return;
        }
        record = it->second;
        const int n = static_cast<int>(record->onboardings.size());
        // Circular order starts one past the last position, other orders test the last position
        // again; -1 means nothing was tried yet and becomes 0. With three onboardings and index 2,
        // Circular goes to 3, which the loop wraps to 0. The loop makes at most n tries, so it
        // ends even when none is eligible, and an empty list chooses nothing.
        if (record->order == Circular || record->currentIndex == -1) ++record->currentIndex;
        for (int tries = 0; tries < n && !chosen; ++tries) {
            if (record->currentIndex >= n) record->currentIndex = 0;
            if (plrOnboardingIsEligible(package, record->onboardings[record->currentIndex], detected))
                chosen = record->onboardings[record->currentIndex];
            else
                ++record->currentIndex;
        }
        if (!chosen) {
            plrOnboardingSelect(nullptr);
            return;
        }
        plrOnboardingSelect(record);
        // A new number outdates any earlier call still waiting out its delay, and the notification
        // wakes it so that it can leave at once.
        generation = ++g.selectionGeneration;
        g.selectionChanged.notify_all();
        if (!delayAndShow) return;
        // A delay of 45 is cut to 30 and a negative one becomes 0. The due time is fixed here, so
        // time spent getting the lock again does not lengthen the delay.
        due = std::chrono::steady_clock::now() +
              std::chrono::seconds(std::clamp(chosen->launch_delay_seconds, 0, kMaxLaunchDelaySeconds));
    }
    // The delay is waited off the lock: a close, a detector's report or new data goes on meanwhile,
    // and a newer selection or new data ends this one.
    if (std::function<void(std::chrono::milliseconds)> wait = g.hooks.waitLaunchDelay) {
        wait(std::chrono::duration_cast<std::chrono::milliseconds>(due - std::chrono::steady_clock::now()));
    } else {
        // The wait gives up just one level of the recursive lock, so a caller asking for the delay
        // must not already hold it, or the others would stay blocked throughout.
        std::unique_lock lock(g.lock);
        g.selectionChanged.wait_until(lock, due, [&] { return g.selectionGeneration != generation; });
    }
    std::lock_guard lock(g.lock);
    // Both tests are needed: plrOnboardingSelect on its own does not advance the generation, so a
    // selection cleared during the delay shows only in the record comparison. Orientation is
    // tested after the wait, because the display may have turned meanwhile.
    if (g.selectionGeneration != generation || g.selected.load() != record) return;
    if (chosen->trigger.orientation == "*" || chosen->trigger.orientation == plrOnboardingOrientationWord())
        plrOnboardingPostShow(package);
    else
        plrOnboardingSelect(nullptr);
}

void plrOnboardingTryShow(const std::string& package, bool waitForLaunchDelay) {
    plrOnboardingTryShow(package, std::nullopt, waitForLaunchDelay);
}

void plrOnboardingOnImagesDetected(const std::unordered_set<std::string>& detected, const std::string& package) {
    if (plrOnboardingGlobal().windowOpen.load(std::memory_order_relaxed)) return;
    DetectionQueue& q = detectionQueue();
    std::lock_guard lock(q.mutex);
    // The ids are those found since the detector's last report: a report still queued
    // for the same package takes them in.
    for (auto& [p, ids] : q.pending)
        if (p == package) {
            ids.insert(detected.begin(), detected.end());
            return;
        }
    // Tested under the queue's mutex, so just one worker is started. It cannot miss this entry: it
    // needs the same mutex first and then looks at pending before it sleeps.
    if (!q.started) {
        std::thread(detectionWorker).detach();
        q.started = true;
    }
    // One busy mark per queued entry, ended by the worker after its run; a report merged into a
    // waiting entry adds none.
    plrOnboardingBusyBegin();
    q.pending.emplace_back(package, detected);
    q.wake.notify_one();
}

// The effect module's state and internal steps; only the module and its tests
// include this.
#pragma once

#include <QPointer>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "effect/Effect.h"

struct EffectDesc {
    std::string id;
    std::string name;
    int32_t imageX = 0;
    int32_t imageY = 0;
    int32_t imageWidth = 0;
    int32_t imageHeight = 0;
    int32_t frameInterval = 30;
    int32_t loopCount = 1;
    bool builtIn = false;
};

// A parsed condition with the call that frees it.
struct EffectCondition {
    void* tree = nullptr;
    void (*destroy)(void*) = nullptr;
    EffectCondition() = default;
    EffectCondition(const EffectCondition&) = delete;
    EffectCondition& operator=(const EffectCondition&) = delete;
    ~EffectCondition() {
        if (tree != nullptr && destroy != nullptr) destroy(tree);
    }
};

struct EffectEvent {
    int32_t enabled = 1;
    std::string name;
    std::string tip;
    std::unique_ptr<EffectCondition> enableCondition;
    int32_t takeScreenshot = 0;
    std::unordered_map<std::string, std::unique_ptr<EffectDesc>> effects;
    std::vector<std::string> active;
    std::vector<std::string> candidate;
    // A screenshot event's condition held at its last evaluation.
    bool screenshotMatched = false;
};

using EffectEventTable = std::unordered_map<std::string, std::unique_ptr<EffectEvent>>;

struct EffectGlobal {
    std::recursive_mutex mutex;
    std::string package;
    std::filesystem::path sharedFolder;
    std::filesystem::path effectsFolder;
    EffectEvent* playing = nullptr;
    EffectEventTable events;
    QPointer<QObject> root;
    std::string klid;
    std::string sharePackage;
};
extern EffectGlobal& g_effect;  // never freed: threads may still use it at exit

// The installed calls (empty entries until installed).
EffectConditionCalls effectConditionCalls();
int (*effectUpgradeCall())(const std::string&);

// Resource files. The files are small descriptions; anything larger is not
// one, and parsing it on the guest-call worker would stall foreground switches.
inline constexpr std::uintmax_t EFFECT_MAX_FILE_SIZE = 4 * 1024 * 1024;
// Whether the file may be parsed: a regular file (the guest writes in the
// folder; a pipe or device there would block the reader) of at most
// EFFECT_MAX_FILE_SIZE bytes. Logs the refusal under `operation`.
bool effectResIsReadable(const std::filesystem::path& path, const char* operation);
int effectResLoadCfg(const std::string& package);
int effectResLoadEvents(const std::string& package, EffectEventTable& table);
int effectResLoadEffects(EffectEventTable& table, const std::string& package);
int effectResLoadEffectByID(std::unordered_map<std::string, std::unique_ptr<EffectDesc>>& effects,
                            const std::string& package, const std::string& id);
// 0 found, 2 not found, -1 not in the share folder that the share data names.
int effectResFindFile(const std::filesystem::path& base, const std::string& package, const std::string& file,
                      std::filesystem::path* found);
// Whether event_data.cfg leaves the package's effects on.
bool effectResIsEnabled(const std::string& package);

// Module steps.
bool effectIsEnabled(const std::string& package);
// 0 and the chosen id, or 2 and an empty id for an empty list. The choice
// depends only on the list and the second given.
int effectPickActive(const std::vector<std::string>& ids, int64_t seconds, std::string* chosen);
std::filesystem::path effectMediaFolder();

// The sender thread: messages to the guest leave in order without the caller
// waiting on the guest.
void effectSendControl(int code, const std::string& name, const std::string& data);
// Creates the screenshot folder, then asks the guest for a screenshot.
void effectSendScreenshot(const std::filesystem::path& folder);
// Waits (bounded) until everything queued before it was handed to the guest
// calls; false on time-out.
bool effectSenderFlush(int timeoutMs);

// The records of one key-map file (<package>.cfg) in memory, and the module's
// state. A document is read whole or not at all: a reader throws a standard
// exception on the first key that breaks the rules.
#pragma once

#include <QByteArray>
#include <QString>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "imgd/Imgd.h"
#include "kmm/KmmControl.h"
#include "kmm/KmmDocMemory.h"
#include "ui/UiKeyCode.h"
#include "xpl/XheldMutex.h"

class QWindow;
class KmmBackend;

struct KmmCfgMetaData {
    KmmCfgMetaData() = default;
    explicit KmmCfgMetaData(const boost::json::value& object);
    boost::json::object toJson(boost::json::storage_ptr sp = {}) const;

    QString parserVersion;
    QString updateVersion;
    QString updateArticleKey;
    QString cloudUpdateTimeUtc;  // "yyyy-MM-dd HH:mm:ss" UTC, or empty
};

// An image of a scheme: the detection record and its two hex texts as read,
// which are what is written back.
struct KmmSchemeImage : ImgdTrackedImageInfo {
    KmmSchemeImage() = default;
    explicit KmmSchemeImage(const boost::json::value& object);
    boost::json::object toJson(boost::json::storage_ptr sp = {}) const;

    std::string matchColorText = "0x0";
    std::string textureCrcText = "-1";
};

// scanf "0x%X": the value of "0x" and hex digits; 0 when the text is not of that form.
uint32_t kmmParseHex(const std::string& text);

struct KmmScheme {
    KmmScheme() = default;
    explicit KmmScheme(const boost::json::value& object);
    KmmScheme(const KmmScheme& other);
    KmmScheme& operator=(const KmmScheme& other);
    KmmScheme(KmmScheme&& other) noexcept;
    KmmScheme& operator=(KmmScheme&& other) noexcept;
    ~KmmScheme();

    boost::json::object toJson(boost::json::storage_ptr sp = {}) const;
    // Sets hasGamepadControls when a control binds the gamepad; never clears it.
    void computeHasGamepadControls();

    QString name;
    bool builtIn = false;
    bool selected = false;
    bool isBookMarked = false;
    bool isCategoryVisible = true;
    QString keyboardLayout;
    std::vector<KmmSchemeImage> images;
    std::vector<KmmControl*> gameControls;  // owned
    bool hasGamepadControls = false;        // not stored

private:
    void adopt(std::vector<std::unique_ptr<KmmControl>>& controls);
};

struct KmmCfg {
    KmmCfg() = default;
    // Reads a document; throws on one that breaks the rules.
    KmmCfg(const std::string& package, const boost::json::value& document);

    // The document in memory of its own that frees nothing before the document
    // goes: for writing out, not for long editing.
    KmmDoc toJson() const;
    // Callers check selectedIndex first.
    KmmScheme& selectedScheme() { return schemes[static_cast<size_t>(selectedIndex)]; }
    const KmmScheme& selectedScheme() const { return schemes[static_cast<size_t>(selectedIndex)]; }
    bool hasSelectedScheme() const { return selectedIndex >= 0 && static_cast<size_t>(selectedIndex) < schemes.size(); }
    // Among schemes of this name the last user scheme wins, else the first;
    // every other scheme is unselected. No such name: nothing changes, false.
    bool selectScheme(const QString& name);
    // By name (stable), built-in schemes before user schemes; the index moves to
    // the first selected scheme.
    void sortSchemes();

    KmmCfgMetaData metaData;
    std::unordered_map<std::string, std::vector<double>> skillData;
    std::vector<KmmScheme> schemes;
    std::map<std::string, std::map<std::string, std::string>> strings;
    std::string package;  // given by the reader's caller, not stored
    // A copy that is still to be handed back (cleared once it was).
    bool valid = true;
    int selectedIndex = -1;
};

// The file text of a configuration: its document in the pretty layout.
std::string kmmCfgToText(const KmmCfg& cfg);

// The module's one record. Every field is under `lock` but the atomics (read
// unlocked by the runtime and the overlay) and `backend` (the GUI thread's).
struct KmmGlobal {
    XplRecursiveMutex lock;
    QWindow* mainWindow XPL_GUARDED_BY(lock) = nullptr;
    std::string activePackage XPL_GUARDED_BY(lock);
    KmmCfg activeCfg XPL_GUARDED_BY(lock);
    QString currentParserVersion XPL_GUARDED_BY(lock);
    std::atomic<bool> recentDisplay{false};
    std::vector<std::string> fetchedPackages XPL_GUARDED_BY(lock);
    std::unordered_map<std::string, int> gameControlsState XPL_GUARDED_BY(lock);
    std::vector<KmmSchemeImage> effectImages XPL_GUARDED_BY(lock);
    std::atomic<bool> keyMappingEnabled{false};
    std::atomic<bool> gamepadConnected{false};
    KmmBackend* backend = nullptr;
    bool comboCaptureActive XPL_GUARDED_BY(lock) = false;
    std::vector<UiKeyCode> capturedCombo XPL_GUARDED_BY(lock);
    std::vector<QString> capturedGamepadKeys XPL_GUARDED_BY(lock);
    std::atomic<bool> devModeEnabled{false};
    bool crosshairEnabled XPL_GUARDED_BY(lock) = false;
    QString crosshairType XPL_GUARDED_BY(lock);
    bool crosshairTypeChanged XPL_GUARDED_BY(lock) = false;
    double smartScrollX XPL_GUARDED_BY(lock) = 0;
    double smartScrollY XPL_GUARDED_BY(lock) = 0;
};

extern KmmGlobal* const g_kmm;

// What the module asks of the cloud client, replaceable by tests; null
// members call the client.
struct KmmHooks {
    int (*getPackageCfg)(int parserVersion, const std::string& package, int64_t knownUpdateTime,
                         std::function<void(int, const QByteArray&)> callback) = nullptr;
    int (*sendCrosshairStats)(const std::string& eventType, const std::string& appPackage, const std::string& arg1,
                              const std::string& arg2) = nullptr;
};
KmmHooks& kmmHooks();

// Runs `task` later on the GUI thread under the module lock, also when the
// caller is already there; dropped (logged with `what`) without an application.
void kmmPostToGui(const char* what, std::function<void()> task);

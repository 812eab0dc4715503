// The module state, the action names, the context in use, the update of the
// rule data and the translation lookup.
#include <QFile>
#include <QJsonDocument>

#include <atomic>
#include <mutex>

#include "grm/GrmContext.h"
#include "grm/GrmHost.h"
#include "grm/GrmInt.h"
#include "utl/UtlDirs.h"
#include "xpl/Xlog.h"

namespace {

// Keeps the process-wide rule data, replaces it as a whole, and answers action-name and
// translation lookups. Rule files take two steps to go live: each validity check parses one file
// into its own checked half, then the install joins both halves. An update instead parses two
// ready documents and goes live at once. Both ways end in grmSwapRuleData, which hands the
// replaced data back to its caller so that it can be freed outside the lock.
constexpr int kLogModule = XLOG_MODULE_GRM;

// A name's index is its action code: "Fps" at index 11 is GRM_ACTION_FPS. Keep the order of the
// enum.
constexpr std::string_view kActionNames[] = {
    "UpdateRam",
    "UserBrowser",
    "DownloadFileAndExecute",
    "GlMode",
    "MemAllocator",
    "DeviceProfile",
    "DPI",
    "CpuCores",
    "Resolution",
    "RestartTarvix",
    "RestartMachine",
    "Fps",
    "EditConf",
    "ClearAppData",
    "ContinueAnyway",
    "ChangeAndroidImage",
    "UpgradeEngine",
};
// Catches a missing or extra name, but not two names that changed places.
static_assert(std::size(kActionNames) == GRM_ACTION_NONE);

std::atomic<GrmContext*> g_context{nullptr};

// The state exists before main: the module's readers never race its creation.
[[maybe_unused]] GrmGlobal& g_early = grmGlobal();

using Parser = int (*)(GrmRuleData*, const QJsonDocument*);

// The member pointers pick which document and which checked half of GrmGlobal this call fills, so
// both rule files share one path.
bool fileIsValid(const char* name, std::unique_ptr<QJsonDocument> GrmGlobal::*slot,
                 std::unique_ptr<GrmRuleData> GrmGlobal::*checked, Parser parse) {
    GrmGlobal& g = grmGlobal();
    {
        // The earlier result is dropped first, so a file that is missing or cannot be opened
        // leaves no stale half to install. The lock is then released while the file is read and
        // parsed.
        std::lock_guard lock(g.mutex);
        (g.*checked).reset();
    }
    QFile file(QString::fromStdString(grmRuleFile(name).string()));
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return false;
    auto document = std::make_unique<QJsonDocument>(QJsonDocument::fromJson(file.readAll()));
    const bool isJson = !document->isNull();
    auto parsed = std::make_unique<GrmRuleData>();
    const bool parses = isJson && parse(parsed.get(), document.get()) == 0;
    std::lock_guard lock(g.mutex);
    // The document is stored even when it is not JSON or the parser refused it; only the checked
    // half depends on success.
    g.*slot = std::move(document);
    // What parsed is kept: a fetch with nothing to download installs it as it is.
    if (parses) g.*checked = std::move(parsed);
    return parses;
}

}  // namespace

GrmGlobal& grmGlobal() {
    // Allocated once and never deleted, so it outlives the destructors of other static objects.
    static GrmGlobal* global = new GrmGlobal;
    return *global;
}

std::vector<std::shared_ptr<const GrmRuleData>> grmSwapRuleData(std::shared_ptr<GrmRuleData> data) {
    GrmGlobal& g = grmGlobal();
    std::lock_guard lock(g.mutex);
    // Data retired earlier leaves together with the data replaced now. The caller must let the
    // returned vector go without holding the mutex.
    std::vector<std::shared_ptr<const GrmRuleData>> released = std::move(g.retiredRuleData);
    g.retiredRuleData.clear();
    g.ruleData.swap(data);
    released.push_back(std::move(data));
    // Raised after the swap, so a changed generation means that new data is in place.
    g.ruleDataGeneration.fetch_add(1, std::memory_order_release);
    return released;
}

std::filesystem::path grmRuleFile(const char* name) {
    GrmGlobal& g = grmGlobal();
    static std::once_flag once;
    // The data folder comes from the registry, which is read only once the process runs.
    std::call_once(once, [&g] {
        g.ruleFolder = utlDataDir() / "Engine";
        g.metadataPath = g.ruleFolder / "grm_metadata.json";
    });
    return g.ruleFolder / name;
}

GrmContext& grmGetContext() {
    GrmContext* context = g_context.load(std::memory_order_acquire);
    return context ? *context : grmHostContext();
}

void grmSetContext(GrmContext* context) { g_context.store(context, std::memory_order_release); }

int grmGetActionType(const std::string& name) {
    // Going through c_str() ends the name at its first null byte.
    const std::string_view bytes(name.c_str());
    for (size_t i = 0; i < std::size(kActionNames); ++i)
        if (grmNameIs(bytes, kActionNames[i])) return static_cast<int>(i);
    return GRM_ACTION_NONE;
}

int grmUpdate(const QJsonDocument* translations, const QJsonDocument* requirements) {
    // Both parsers fill this private copy, so a failure in either leaves the live data untouched.
    auto data = std::make_unique<GrmRuleData>();
    if (int rc = grmParseTranslations(data.get(), translations); rc != 0) {
        XLOGE(kLogModule, "Could not parse grm translations");
        return rc;
    }
    if (int rc = grmParseRequirements(data.get(), requirements); rc != 0) {
        XLOGE(kLogModule, "Could not parse grm requirements");
        return rc;
    }
    // The old data is freed after the lock: readers wait only for the swap.
    grmSwapRuleData(std::move(data));
    return 0;
}

bool grmInstallCheckedFiles() {
    GrmGlobal& g = grmGlobal();
    // Declared outside the locked block, so the old data outlives the lock.
    std::vector<std::shared_ptr<const GrmRuleData>> old;
    {
        std::lock_guard lock(g.mutex);
        // Needs both halves. A successful install uses them up, so a second call returns false
        // until both files are checked again.
        if (!g.checkedTranslations || !g.checkedRequirements) return false;
        // Each check filled only its own half.
        auto data = std::move(g.checkedRequirements);
        data->translations = std::move(g.checkedTranslations->translations);
        g.checkedTranslations.reset();
        old = grmSwapRuleData(std::move(data));
    }
    // The old data is freed after the lock, as an update frees it.
    return true;
}

void grmDropCheckedFiles() {
    GrmGlobal& g = grmGlobal();
    // Declared before the lock: locals are destroyed in reverse order, so the mutex is released
    // before the dropped halves are freed.
    std::unique_ptr<GrmRuleData> translations, requirements;
    std::lock_guard lock(g.mutex);
    translations = std::move(g.checkedTranslations);
    requirements = std::move(g.checkedRequirements);
}

int grmGetTranslatedString(const std::string& key, std::string& out) {
    // Read before the lock is taken, so the context's code does not run under the module's mutex.
    const std::string locale = grmGetContext().confString("tvx.locale");
    GrmGlobal& g = grmGlobal();
    std::lock_guard lock(g.mutex);
    out.clear();
    if (!g.ruleData) return 0;
    const auto& tables = g.ruleData->translations;
    auto lookup = [&tables, &key](const std::string& name) -> std::string {
        auto table = tables.find(name);
        if (table == tables.end()) return {};
        auto text = table->second.find(key);
        return text == table->second.end() ? std::string() : text->second;
    };
    out = lookup(locale);
    // An empty text counts as missing, so it also falls back to "en-US".
    if (out.empty()) out = lookup("en-US");
    return 0;
}

bool grmIsRequirementsFileValid() {
    return fileIsValid("requirements.json", &GrmGlobal::requirementsDocument, &GrmGlobal::checkedRequirements,
                       grmParseRequirements);
}

bool grmIsTranslationsFileValid() {
    return fileIsValid("translations.json", &GrmGlobal::translationsDocument, &GrmGlobal::checkedTranslations,
                       grmParseTranslations);
}

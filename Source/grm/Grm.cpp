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
#include "xpl/Xstr.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_GRM;

constexpr const char* kActionNames[] = {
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
static_assert(std::size(kActionNames) == GRM_ACTION_NONE);

std::atomic<GrmContext*> g_context{nullptr};

// The state exists before main: the module's readers never race its creation.
[[maybe_unused]] GrmGlobal& g_early = grmGlobal();

using Parser = int (*)(GrmRuleData*, const QJsonDocument*);

bool fileIsValid(const char* name, std::unique_ptr<QJsonDocument> GrmGlobal::*slot, Parser parse) {
    QFile file(QString::fromStdString(grmRuleFile(name).string()));
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return false;
    auto document = std::make_unique<QJsonDocument>(QJsonDocument::fromJson(file.readAll()));
    const bool isJson = !document->isNull();
    GrmRuleData scratch;
    const bool parses = isJson && parse(&scratch, document.get()) == 0;
    GrmGlobal& g = grmGlobal();
    std::lock_guard lock(g.mutex);
    g.*slot = std::move(document);
    return parses;
}

}  // namespace

GrmGlobal& grmGlobal() {
    static GrmGlobal* global = new GrmGlobal;
    return *global;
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
    for (size_t i = 0; i < std::size(kActionNames); ++i)
        if (xstrCaseCmp(name.c_str(), kActionNames[i]) == 0) return static_cast<int>(i);
    return GRM_ACTION_NONE;
}

int grmUpdate(const QJsonDocument* translations, const QJsonDocument* requirements) {
    auto data = std::make_unique<GrmRuleData>();
    if (int rc = grmParseTranslations(data.get(), translations); rc != 0) {
        XLOGE(kLogModule, "Could not parse grm translations");
        return rc;
    }
    if (int rc = grmParseRequirements(data.get(), requirements); rc != 0) {
        XLOGE(kLogModule, "Could not parse grm requirements");
        return rc;
    }
    GrmGlobal& g = grmGlobal();
    {
        std::lock_guard lock(g.mutex);
        g.ruleData.swap(data);
    }
    // The old data is freed after the lock: readers wait only for the swap.
    return 0;
}

int grmGetTranslatedString(const std::string& key, std::string& out) {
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
    if (out.empty()) out = lookup("en-US");
    return 0;
}

bool grmIsRequirementsFileValid() {
    return fileIsValid("requirements.json", &GrmGlobal::requirementsDocument, grmParseRequirements);
}

bool grmIsTranslationsFileValid() {
    return fileIsValid("translations.json", &GrmGlobal::translationsDocument, grmParseTranslations);
}

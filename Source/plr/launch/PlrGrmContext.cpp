/*
 * Answers the questions of the game rules about the player and its machine. Each method passes the
 * query on to the module that knows the answer: configuration, app cache, graphics, registry or
 * launch code. The object keeps no state of its own here, so answers are fetched anew on each
 * call. grmHostContext hands out the one shared instance.
 */
#include "plr/PlrGrmContext.h"

#include <filesystem>
#include <system_error>
#include <thread>

#include "appc/Appc.h"
#include "conf/Conf.h"
#include "gr/Gr.h"
#include "grm/GrmHost.h"
#include "grm/GrmInt.h"
#include "kmm/Kmm.h"
#include "plr/Plr.h"
#include "plr/PlrLaunch.h"
#include "utl/UtlHost.h"
#include "utl/UtlImage.h"
#include "xpl/Xreg.h"

std::string PlrGrmContext::confString(const std::string& key) { return confGetString(key); }
int32_t PlrGrmContext::confI32(const std::string& key) { return confGetI32(key); }
int64_t PlrGrmContext::confI64(const std::string& key) { return confGetI64(key); }
bool PlrGrmContext::confBool(const std::string& key) { return confGetBool(key); }
bool PlrGrmContext::confBoolDefaultWhenEmpty(const std::string& key, bool defaultValue) {
    return confGetBoolDefaultWhenEmpty(key, defaultValue);
}
std::vector<std::string> PlrGrmContext::confList(const std::string& key) { return confGetList(key); }
int32_t PlrGrmContext::instanceI32(const std::string& name) { return confGetInstanceI32(name); }
std::string PlrGrmContext::instanceString(const std::string& name) { return confGetInstanceString(name); }
std::vector<std::string> PlrGrmContext::instanceList(const std::string& name) { return confGetInstanceList(name); }
int PlrGrmContext::confPropType(const std::string& name, bool perInstance) {
    return confGetPropType(name, perInstance);
}
bool PlrGrmContext::confKeyIsDeclared(const std::string& key, int type) {
    return confValidateProp(key, static_cast<ConfPropType>(type), false);
}

int PlrGrmContext::appVersionCode(const std::string& package) {
    AppcInstance* cache = appcGetInstance();
    AppcAppInfo app;
    // A missing cache and a failed lookup both give -1, so a rule cannot tell an app that is not
    // installed from a cache that is not there yet.
    if (!cache || cache->getUserApp(package, app) != 0) return -1;
    return app.versionCode;
}

bool PlrGrmContext::customKeyMapExists(const std::string& package) {
    // The name comes from the rule file: only an Android package name becomes a path.
    if (!kmmIsSafePackageName(package)) return false;
    // With the error code a failed file check reads as "no custom key map" instead of throwing
    // into the rule evaluation.
    std::error_code ec;
    return std::filesystem::exists(kmmUserCfgPath(package), ec);
}

// The view does not own its text: it points at the renderer name held by the graphics API. It is
// empty while there is no API, no name function or no name.
std::string_view PlrGrmContext::gpuDescription() {
    GrApi* api = grGetApi();
    const char* text = api && api->getRendererName ? api->getRendererName() : nullptr;
    return text ? std::string_view(text) : std::string_view();
}

int64_t PlrGrmContext::machineRamMiB() { return utlGetMachineRAM(); }
// The standard lets hardware_concurrency return 0 when the count is unknown, so callers must not
// divide by it.
int PlrGrmContext::logicalProcessors() { return static_cast<int>(std::thread::hardware_concurrency()); }

std::vector<std::string> PlrGrmContext::softwareSubkeys() {
    return xregListSubkeys(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE");
}
std::string PlrGrmContext::softwareString(const std::string& subkey, const std::string& name) {
    return xregGetString(WIN_HKEY_LOCAL_MACHINE, "SOFTWARE\\" + subkey, name, "");
}

// The count becomes unsigned here, so it must not be negative: -1 would turn into 4294967295.
bool PlrGrmContext::packageSemaphoreFree(const std::string& name, int count) {
    return plrProbePackageSemaphore(name, static_cast<uint32_t>(count));
}

std::string PlrGrmContext::productVersion() { return TVX_PRODUCT_VERSION; }

std::string PlrGrmContext::instanceName() {
    // The name set in the rule module's globals wins; the configuration's current instance is
    // asked only when that one is empty.
    const std::string& own = grmGlobal().instanceName;
    return own.empty() ? confGetCurrentInstance() : own;
}

std::string PlrGrmContext::guestOs(const std::string& instance) { return UtlAndroidImageTraits::get(instance).guestOs; }
int PlrGrmContext::performanceMode() { return plrGetPerformanceMode(); }

GrmContext& grmHostContext() {
    // A local static is built on the first call, and only once even if several threads arrive
    // together.
    static PlrGrmContext* context = new PlrGrmContext;  // never freed: rules may be read at exit
    return *context;
}

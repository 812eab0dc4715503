// The entries of the guest-to-host calls, made from the rows of
// gmsg/HcallCalls.h: each logs its row's line, then runs its handler in the
// request callback (synchronous calls) or hands copies of its arguments to the
// worker (posted calls). The few handlers that are the service's own are here.
#include <sys/stat.h>

#include <boost/json/parse.hpp>

#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "cld/Cld.h"
#include "conf/Conf.h"
#include "hcall/Hcall.h"
#include "hcall/HcallHost.h"
#include "ntp/Ntp.h"
#include "qst/Qst.h"
#include "ui/UiGamepad.h"
#include "vmsg/Vmsg.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLog = XLOG_MODULE_HCALL;

// An argument as the request area holds it (what a synchronous handler gets)
// and as a posted task keeps it (Own; an out-area has none: it is answered at once).
template <GmsgKind K>
struct HcallArg;
template <>
struct HcallArg<GMSG_INT> {
    using Own = int32_t;
    static int32_t view(const GmsgValue& v, uint8_t*) { return v.i; }
};
template <>
struct HcallArg<GMSG_BOOL> {
    using Own = bool;
    static bool view(const GmsgValue& v, uint8_t*) { return v.i != 0; }
};
template <>
struct HcallArg<GMSG_STR> {
    using Own = std::string;
    static const char* view(const GmsgValue& v, uint8_t*) { return v.s; }
};
template <>
struct HcallArg<GMSG_OUT> {
    static uint8_t* view(const GmsgValue& v, uint8_t* response) { return response + v.offset; }
};

template <HcallMode M, GmsgKind... K, class F, size_t... I>
int run([[maybe_unused]] F handler, [[maybe_unused]] const GmsgValue* v, [[maybe_unused]] uint8_t* response,
        std::index_sequence<I...>) {
    if constexpr (M == HCALL_MODE_LOGGED) {
        return 0;
    } else if constexpr (M == HCALL_MODE_SYNC) {
        using R = decltype(handler(HcallArg<K>::view(v[I], response)...));
        if constexpr (std::is_void_v<R>) {
            handler(HcallArg<K>::view(v[I], response)...);
            return 0;
        } else if constexpr (std::is_same_v<R, bool>) {
            return handler(HcallArg<K>::view(v[I], response)...) ? 1 : 0;
        } else {
            return handler(HcallArg<K>::view(v[I], response)...);
        }
    } else {
        hcallPost([handler, args = std::tuple<typename HcallArg<K>::Own...>(HcallArg<K>::view(v[I], response)...)] {
            std::apply(handler, args);
        });
        return 0;
    }
}

template <HcallMode M, GmsgKind... K, class F>
int hcallRun(F handler, const GmsgValue* v, uint8_t* response) {
    return run<M, K...>(handler, v, response, std::make_index_sequence<sizeof...(K)>{});
}

// The service's own handlers.

int hcallGetProps(uint8_t* props, int32_t len, uint8_t* count) {
    cldSendEngineBootStats("kernel_boot_completed", "", "success");
    return plrGetPropsHcall(props, len, count);
}

int hcallGetTimeInfo(uint8_t* time, uint8_t* timeZone, int32_t tzlen) {
    char* zone = reinterpret_cast<char*>(timeZone);
    ntpGetTime(time, zone, tzlen);
    const uint64_t ms = uint64_t{vmsgGetU32(time)} | uint64_t{vmsgGetU32(time + 4)} << 32;
    XLOGFI(kLog, "tzbuf = {}, msecsUTCFromEpoch = {}", std::string(zone, ::strnlen(zone, static_cast<size_t>(tzlen))),
           ms);
    return 0;
}

void hcallOnAppInstalledTask(const std::string& package, const std::string& activity, const std::string& appLabel,
                             int32_t versionCode, const std::string& versionName, const std::string& iconFileName,
                             const std::string& source, bool isUpdate, bool isHomeApp, const std::string& attemptId) {
    plrOnAppInstalledHcall(package, activity, appLabel, versionCode, versionName, iconFileName, source, isUpdate,
                           isHomeApp, attemptId);
    if (!confGetBool("tvx.create_desktop_shortcuts")) return;
    if (isUpdate) plrRemoveDesktopShortcuts(package);
    plrCreateDesktopShortcut(package, appLabel, iconFileName);
}

int hcallSetGoogleAdId(const char* googleAdId) {
    // The guest learns nothing of the outcome. The store refuses an id too long
    // for a line of the file and keeps the earlier one.
    if (confSetInstanceString("android_google_ad_id", googleAdId) == XERR_2BIG) {
        XLOGE(kLog, "%s: the ad id cannot be stored (%zu bytes)", "hcallSetGoogleAdIdClbk", std::strlen(googleAdId));
        return 0;
    }
    confCommit();
    return 0;
}

int hcallOnVibrate(int32_t duration, const char*) {
    if (plrIsReadyHcall() && confGetBool("tvx.enable_gamepad_detection") && confGetBool("tvx.enable_gamepad_vibration"))
        uiGamepadVibrate(duration);
    return 0;
}

void hcallUpdateQuestRulesTask(const std::string& rule) {
    boost::system::error_code ec;
    boost::json::value value = boost::json::parse(rule, ec);
    if (ec) {
        // Rules the guest could not send whole are no rules: the tracker drops the old ones too.
        XLOGE(kLog, "%s: the rules are not JSON: %s", "hcallUpdateQuestRulesClbk", ec.message().c_str());
        value = nullptr;
    }
    qstReadQuest(value);
}

}  // namespace

void hcallRunWalletService(const std::string& message) {
    const std::string program = xregGetString(WIN_HKEY_CURRENT_USER, "Software\\TarvixServices", "Run", "");
    struct stat st {};
    if (program.empty() || ::stat(program.c_str(), &st) != 0) return;
    // One argument whatever it holds: the process layer passes the vector as is.
    xprocCreate(nullptr, {program, message});
}

// The row's log line under the entry's own name (the function of the line's prefix).
#define HCALL_LOG_AT(level, format, ...)                                                             \
    do {                                                                                             \
        const XlogLogger* logger = xlogGetLogger();                                                  \
        if (logger->isEnabled(kLog, level))                                                          \
            logger->log(level, kLog, __FILE__, fn, __LINE__, format, fn __VA_OPT__(, ) __VA_ARGS__); \
    } while (0)
#define HCALL_LOGF_AT(level, format, ...)                                        \
    do {                                                                         \
        const XlogLogger* logger = xlogGetLogger();                              \
        if (logger->isEnabled(kLog, level))                                      \
            logger->log(level, kLog, __FILE__, fn, __LINE__, "%s",               \
                        xstrFmt(format, fn __VA_OPT__(, ) __VA_ARGS__).c_str()); \
    } while (0)

int hcallDispatch(uint32_t id, const GmsgValue* v, uint8_t* response) {
#define S(k) v[k].s
#define I(k) v[k].i
#define B(k) (v[k].i != 0)
#define LOGI(...) HCALL_LOG_AT(XLOG_LEVEL_I, __VA_ARGS__)
#define LOGF(...) HCALL_LOGF_AT(XLOG_LEVEL_I, __VA_ARGS__)
#define HCALL_NO_HANDLER nullptr
#define HCALL_KINDS(...) __VA_OPT__(, ) __VA_ARGS__
#define HCALL_CASE(id, Name, mode, kinds, handler, log)                             \
    case id: {                                                                      \
        [[maybe_unused]] const char* const fn = "hcall" #Name "Clbk";               \
        log;                                                                        \
        return hcallRun<HCALL_MODE_##mode HCALL_KINDS kinds>(handler, v, response); \
    }
    switch (id) {
        HCALL_CALLS(HCALL_CASE)
        default: return 0;
    }
#undef HCALL_CASE
#undef HCALL_KINDS
#undef HCALL_NO_HANDLER
#undef LOGF
#undef LOGI
#undef B
#undef I
#undef S
}

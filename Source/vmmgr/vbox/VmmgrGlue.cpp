/*
 * Drives VirtualBox through its C function table and offers the result as plain functions with
 * integer codes. vmmgrGlueInit loads the table and creates the client and engine objects that the
 * other calls share until vmmgrGlueFini. vmmgrGlueOpenVm locks a machine in a session and hands
 * out a record; the functions for settings, disks, power and events work on that record until
 * vmmgrGlueCloseVm. Long operations return a progress object, which vmmgrWaitForCompletion turns
 * into 0 or -1. API objects are counted references that this code has to release, and API strings
 * and arrays go back through the API's own free functions.
 */
#include "vmmgr/vbox/VmmgrGlue.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "utl/Utl.h"
#include "vbox/VboxCapi.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_VMMGR;
constexpr const char* kLibraryName = "VBoxCAPI.so";
constexpr const char* kRegistrar = "QV-ComRegistrar";
// The data disk's fixed place: controller "SATA", port 1, device 0. Attaching, detaching and
// asking for the disk's name all use these three values, so they have to change together.
constexpr const char* kDiskController = "SATA";
constexpr int32_t kDiskPort = 1;
constexpr int32_t kDiskDevice = 0;
constexpr const char* kHmForcedKey = "VBoxInternal/HM/HMForced";
constexpr int kGlueVersion = 7;

// Set by vmmgrGlueInit and cleared by vmmgrGlueFini on the core thread, read
// by every other call; the lifecycle keeps those apart, so no lock.
struct VmmgrGlueGlobal {
    const VboxCapi* api = nullptr;
    VboxObject* client = nullptr;
    VboxObject* engine = nullptr;
};

// Allocated once and not deleted, so the record can still be reached while static objects are
// destroyed at exit.
VmmgrGlueGlobal& glue() {
    static VmmgrGlueGlobal* g = new VmmgrGlueGlobal;
    return *g;
}

// Needs a loaded table, since it dereferences the pointer unchecked. Code that may run before
// vmmgrGlueInit or after vmmgrGlueFini has to test glue().api first, as release does.
const VboxCapi& api() { return *glue().api; }

unsigned hex(VboxRc rc) { return static_cast<unsigned>(rc); }

// Takes null, so failure paths can release whatever they hold without asking how far they got.
void release(VboxObject* object) {
    if (object != nullptr && glue().api != nullptr) api().release(object);
}

// A UTF-16 copy of a UTF-8 text for one call.
class Utf16 {
public:
    // The converted text belongs to the API and is freed by its function, not by the C library.
    // When the conversion fails, get() gives null.
    explicit Utf16(const std::string& text) {
        if (api().utf8ToUtf16(text.c_str(), &text_) != 0) text_ = nullptr;
    }
    ~Utf16() {
        if (text_ != nullptr) api().utf16Free(text_);
    }
    // A copy would free the same text a second time.
    Utf16(const Utf16&) = delete;
    Utf16& operator=(const Utf16&) = delete;
    const char16_t* get() const { return text_; }

private:
    char16_t* text_ = nullptr;
};

// Takes a string the API handed back and gives a heap copy for the caller
// (xmemFree); the API's copies are freed.
char* takeCopy(char16_t* text) {
    // Two allocators are at work: the API's UTF-8 text has to go back to the API, while the caller
    // frees with xmemFree, hence the second copy. If the conversion fails, the caller gets a fixed
    // message instead of the text.
    char* utf8 = nullptr;
    char* copy = nullptr;
    if (api().utf16ToUtf8(text, &utf8) == 0 && utf8 != nullptr) {
        copy = xstrDup(utf8);
        api().utf8Free(utf8);
    } else {
        copy = xstrDup("pfnUtf16ToUtf8 failed");
    }
    api().utf16Free(text);
    return copy;
}

// The same as a std::string, for texts only logged or compared.
std::string takeText(char16_t* text) {
    // takeCopy hands its argument on to the API unchecked, so a missing string is caught here and
    // reads as empty.
    if (text == nullptr) return {};
    char* copy = takeCopy(text);
    std::string out = copy != nullptr ? copy : "";
    xmemFree(copy);
    return out;
}

// Objects have to be released before this: once the pointer is cleared, release does nothing and
// the references would stay.
void resetLoader() {
    VmmgrGlueGlobal& g = glue();
    if (g.api != nullptr) g.api->clientUninitialize();
    g.api = nullptr;
}

// The table of a library that offers version 4.1 or a later 4.x.
int loadApi() {
    const char* home = std::getenv("VBOX_APP_HOME");
    // A variable that is set but empty counts as not set; otherwise the library would be looked
    // for in the root directory.
    if (home == nullptr || *home == 0) return XERR_NOENT;
    Xlib library;
    if (int rc = library.load(std::string(home) + "/" + kLibraryName); rc != 0) return rc;
    auto entry = reinterpret_cast<VboxGetCapiFn>(library.resolve(VBOXCAPI_ENTRY_NAME));
    if (entry == nullptr) return XERR_NOENT;
    const VboxCapi* table = entry(VBOXCAPI_VERSION);
    // The version the table reports decides, not the one asked for: 4.1 and 4.3 pass, 4.0 and 5.0
    // are refused.
    if (table == nullptr || VBOXCAPI_VERSION_MAJOR(table->version) != 4 || VBOXCAPI_VERSION_MINOR(table->version) < 1)
        return XERR_FAILURE;
    // Stored only after all checks, so a failed load leaves the pointer as it was and the null
    // tests elsewhere keep their meaning.
    glue().api = table;
    return 0;
}

VboxRc createClient(VboxObject** client) {
    *client = nullptr;
    VboxRc rc = api().clientInitialize(nullptr, client);
    // Makes the pointer alone tell success from failure; vmmgrGlueInit tests just that after both
    // attempts.
    if (VBOX_FAILED(rc)) *client = nullptr;
    return rc;
}

// The NAT engine of adapter 0, or null after the failure's log line.
VboxObject* natEngine(VmmgrGlueVm* vm) {
    VboxObject* adapter = nullptr;
    VboxRc rc = api().machineGetNetworkAdapter(vm->machine, 0, &adapter);
    if (VBOX_FAILED(rc) || adapter == nullptr) {
        XLOGE(kLogModule, "GetNetworkAdapter failed. Err = 0x%x. adapter = %p\n", hex(rc), static_cast<void*>(adapter));
        release(adapter);
        return nullptr;
    }
    VboxObject* nat = nullptr;
    rc = api().adapterGetNatEngine(adapter, &nat);
    // The engine is a reference of its own, so the adapter can go now. The caller has to release
    // the engine.
    release(adapter);
    if (VBOX_FAILED(rc) || nat == nullptr) {
        XLOGE(kLogModule, "get_NATEngine failed. Err = 0x%x. engine = %p\n", hex(rc), static_cast<void*>(nat));
        release(nat);
        return nullptr;
    }
    return nat;
}

// Opens `path` as a hard disk; null after the failure's log line (`what` names
// the medium in it).
VboxObject* openMedium(const std::string& path, uint32_t accessMode, bool forceNewId, const char* what) {
    // On success the caller owns the reference and has to release it, also after attaching the
    // medium.
    VboxObject* medium = nullptr;
    Utf16 location(path);
    VboxRc rc = api().engineOpenMedium(glue().engine, location.get(), VBOX_DEVICE_HARD_DISK, accessMode,
                                       forceNewId ? 1 : 0, &medium);
    if (VBOX_FAILED(rc) || medium == nullptr) {
        XLOGE(kLogModule, "OpenMedium failed for %s. rc = 0x%x. %s = %p\n", path.c_str(), hex(rc), what,
              static_cast<void*>(medium));
        release(medium);
        return nullptr;
    }
    return medium;
}

// Changes the session's machine only; the detached state reaches the settings file when the
// settings are saved. The same holds for attachDisk.
int detachDisk(VmmgrGlueVm* vm) {
    Utf16 controller(kDiskController);
    VboxRc rc = api().machineDetachDevice(vm->machine, controller.get(), kDiskPort, kDiskDevice);
    if (VBOX_FAILED(rc)) {
        XLOGE(kLogModule, "DetachDevice failed. rc = 0x%x\n", hex(rc));
        return -1;
    }
    return 0;
}

int attachDisk(VmmgrGlueVm* vm, VboxObject* medium) {
    Utf16 controller(kDiskController);
    VboxRc rc =
        api().machineAttachDevice(vm->machine, controller.get(), kDiskPort, kDiskDevice, VBOX_DEVICE_HARD_DISK, medium);
    if (VBOX_FAILED(rc)) {
        XLOGE(kLogModule, "AttachDevice failed. rc = 0x%x\n", hex(rc));
        return -1;
    }
    return 0;
}

// The state-change event's verdict.
int stateChanged(VboxObject* event) {
    // The general event does not carry the state, so its specific interface is asked for.
    // XERR_AGAIN tells the event loop that this event could not be read and that it should go on
    // waiting.
    VboxObject* changed = nullptr;
    VboxRc rc = api().queryInterface(event, VBOX_IF_STATE_CHANGED_EVENT, &changed);
    if (VBOX_FAILED(rc) || changed == nullptr) {
        XLOGW(kLogModule, "cannot get StateChangedEvent interface. Err = 0x%x. ev = %p\n", hex(rc),
              static_cast<void*>(event));
        return XERR_AGAIN;
    }
    int32_t state = 0;
    rc = api().stateChangedEventGetState(changed, &state);
    release(changed);
    if (VBOX_FAILED(rc)) {
        XLOGW(kLogModule, "cannot get state. Err = 0x%x\n", hex(rc));
        return XERR_AGAIN;
    }
    XLOGI(kLogModule, "OnStateChanged: %s\n", vmmgrMachineStateName(state));
    if (state == VBOX_STATE_POWERED_OFF) return XERR_SHUTDOWN;
    // A run that ends without a power-down sends no other event: waiting on
    // would hold the core thread for ever.
    if (state == VBOX_STATE_ABORTED) return VMMGR_GLUE_MACHINE_ABORTED;
    return 0;
}

// Turns two error ids into codes that end the event loop: a full host disk gives XERR_NOSPC and
// low host memory XERR_NOMEM. Other ids give 0 and the loop goes on.
int runtimeError(VboxObject* event) {
    VboxObject* error = nullptr;
    VboxRc rc = api().queryInterface(event, VBOX_IF_RUNTIME_ERROR_EVENT, &error);
    if (VBOX_FAILED(rc) || error == nullptr) {
        XLOGW(kLogModule, "cannot get RuntimeErrorEvent interface. Err = 0x%x. ev = %p\n", hex(rc),
              static_cast<void*>(event));
        return XERR_AGAIN;
    }
    char16_t* id = nullptr;
    rc = api().runtimeErrorEventGetId(error, &id);
    release(error);
    if (VBOX_FAILED(rc)) {
        XLOGW(kLogModule, "cannot get id. Err = 0x%x\n", hex(rc));
        return XERR_AGAIN;
    }
    std::string text = takeText(id);
    if (text == "DevAHCI_DISKFULL") return XERR_NOSPC;
    if (text == "HostMemoryLow") return XERR_NOMEM;
    return 0;
}

}  // namespace

// ---- module life

int vmmgrGlueInit() {
    VmmgrGlueGlobal& g = glue();
    // A repeated call after a success changes nothing, so one vmmgrGlueFini undoes any number of
    // calls.
    if (g.client != nullptr && g.engine != nullptr) return 0;
    if (int rc = loadApi(); rc != 0) {
        XLOGE(kLogModule, "FATAL: VBoxCGlueInit failed. Err = 0x%x\n", static_cast<unsigned>(rc));
        return -1;
    }
    VboxRc rc = createClient(&g.client);
    bool ok = g.client != nullptr;
    if (!ok) {
        XLOGW(kLogModule, "Get VirtualBoxClient failed. Err = 0x%x\n", hex(rc));
        // An unregistered class is the one failure that running the registrar can cure, so only
        // then is the client tried again, and only once.
        if (rc == VBOX_E_CLASSNOTREG) {
            XLOGI(kLogModule, "Trying to register COM server...\n");
            if (vmmgrGlueRunComRegistrar() != 0) {
                XLOGE(kLogModule, "Failed registering Kvrt com server\n");
            } else {
                XLOGI(kLogModule, "Successfully registered COM server, retrying initialization");
                rc = createClient(&g.client);
                ok = g.client != nullptr;
                if (!ok) XLOGE(kLogModule, "Get VirtualBoxClient failed again, Err = 0x%x\n", hex(rc));
            }
        }
    }
    if (ok) {
        // The engine comes from the client, and both are needed: vmmgrGlueFini and the early
        // return above treat one without the other as not initialised.
        rc = api().clientGetEngine(g.client, &g.engine);
        if (!VBOX_FAILED(rc) && g.engine != nullptr) return 0;
        XLOGE(kLogModule, "FATAL: get VirtualBox failed. Err = 0x%x\n", hex(rc));
    }
    // Goes back to the state before the call, so a later vmmgrGlueInit starts afresh. The releases
    // come before resetLoader because they need the table it clears.
    release(g.engine);
    release(g.client);
    g.engine = nullptr;
    g.client = nullptr;
    resetLoader();
    return -1;
}

void vmmgrGlueFini() {
    VmmgrGlueGlobal& g = glue();
    // Nothing to do after a failed vmmgrGlueInit, which cleans up after itself, or after an
    // earlier vmmgrGlueFini.
    if (g.client == nullptr || g.engine == nullptr) return;
    release(g.engine);
    release(g.client);
    g.engine = nullptr;
    g.client = nullptr;
    resetLoader();
}

// For further threads that call the API, after vmmgrGlueInit: without a loaded table it fails with
// -1. A successful call is to be matched by vmmgrGlueThreadFini on the same thread.
int vmmgrGlueThreadInit() {
    VboxRc rc = glue().api != nullptr ? api().clientThreadInitialize() : VBOX_E_FAIL;
    if (VBOX_FAILED(rc)) {
        XLOGE(kLogModule, "FATAL: pfnClientThreadInitialize failed. rc = 0x%x\n", hex(rc));
        return -1;
    }
    return 0;
}

void vmmgrGlueThreadFini() {
    if (glue().api != nullptr) api().clientThreadUninitialize();
}

// Runs the registrar elevated with "-reg" and waits for it to end. A launch that fails, a wait
// that fails and an exit code other than 0 all give -1, so 0 means the tool itself reported
// success.
int vmmgrGlueRunComRegistrar() {
    std::vector<std::string> argv{utlPathToUtf8(utlInstallDir() / kRegistrar), "-reg"};
    XprocHandle handle;
    unsigned exitCode = 0;
    if (xprocCreate_elevated_basic(&handle, argv, true) != 0) {
        XLOGE(kLogModule, "call to GetExitCodeProcess failed\n");
        return -1;
    }
    if (xprocWait(&handle, &exitCode) != 0) {
        xprocClose(&handle);
        XLOGE(kLogModule, "call to GetExitCodeProcess failed\n");
        return -1;
    }
    if (exitCode != 0) {
        XLOGE(kLogModule, "QV-ComRegistrar returned error code %d\n", static_cast<int>(exitCode));
        return -1;
    }
    return 0;
}

int vmmgrGlueGetVersion() { return kGlueVersion; }

// ---- machines

int vmmgrGlueOpenVm(const std::string& name, VmmgrGlueVm** vm) {
    *vm = nullptr;
    VmmgrGlueGlobal& g = glue();
    VboxObject* machine = nullptr;
    Utf16 name16(name);
    // A machine that is not found gets XERR_NOMEDIUM, so a caller can tell it from the later
    // failures, which give -1.
    VboxRc rc = api().engineFindMachine(g.engine, name16.get(), &machine);
    if (VBOX_FAILED(rc) || machine == nullptr) {
        XLOGE(kLogModule, "FindMachine failed for %s. Err = 0x%x. machine = %p\n", name.c_str(), hex(rc),
              static_cast<void*>(machine));
        release(machine);
        return XERR_NOMEDIUM;
    }
    VboxObject* session = nullptr;
    rc = api().clientGetSession(g.client, &session);
    if (VBOX_FAILED(rc) || session == nullptr) {
        XLOGE(kLogModule, "FATAL: get Session  failed. Err = 0x%x\n", hex(rc));
        release(session);
        release(machine);
        return -1;
    }
    // A lock that fails shows in the next step: the session then has no machine.
    api().machineLockMachine(machine, session, VBOX_LOCK_VM);
    // The machine found by name is read-only; the one the session hands out after the lock accepts
    // changes, and it is the one the record keeps.
    VboxObject* mutableMachine = nullptr;
    VboxObject* console = nullptr;
    rc = api().sessionGetMachine(session, &mutableMachine);
    if (VBOX_FAILED(rc) || mutableMachine == nullptr) {
        XLOGE(kLogModule, "Failed to get mutable machine %s. Err = 0x%x. machine = %p\n", name.c_str(), hex(rc),
              static_cast<void*>(mutableMachine));
    } else {
        release(machine);
        // Set to null after the release, because the shared clean-up at the end releases this
        // pointer again when a later step fails.
        machine = nullptr;
        rc = api().sessionGetConsole(session, &console);
        if (VBOX_FAILED(rc) || console == nullptr) {
            XLOGE(kLogModule, "get_Console failed for %s. Err = 0x%x. machine = %p\n", name.c_str(), hex(rc),
                  static_cast<void*>(mutableMachine));
        } else {
            auto* record = static_cast<VmmgrGlueVm*>(xmemCalloc(1, sizeof(VmmgrGlueVm)));
            if (record != nullptr) {
                // The record takes over the three references, so none is released on this path;
                // vmmgrGlueCloseVm gives them back.
                record->console = console;
                record->machine = mutableMachine;
                record->session = session;
                *vm = record;
                return 0;
            }
        }
    }
    // Reached by each failure after the session was obtained. The lock itself may have failed, so
    // the result of the unlock is not looked at; pointers still null pass through release.
    api().sessionUnlockMachine(session);
    release(console);
    release(mutableMachine);
    release(machine);
    release(session);
    return -1;
}

void vmmgrGlueCloseVm(VmmgrGlueVm* vm) {
    if (vm == nullptr) return;
    // Once vmmgrGlueFini has dropped the table, the objects can no longer be released and only the
    // record's memory is freed. Machines should therefore be closed first.
    if (glue().api != nullptr) {
        // Unlocks while the session is still referenced; the releases follow.
        api().sessionUnlockMachine(vm->session);
        release(vm->console);
        release(vm->machine);
        release(vm->session);
    }
    xmemFree(vm);
}

// Waits until the machine is up or has failed. `buffer` is written only when the operation ran,
// failed and left an error text; on the other failures it keeps its content, so the caller should
// clear it beforehand.
int vmmgrGlueStartVm(VmmgrGlueVm* vm, char* buffer, size_t size) {
    VboxObject* progress = nullptr;
    VboxRc rc = api().consolePowerUp(vm->console, &progress);
    if (VBOX_FAILED(rc) || progress == nullptr) {
        XLOGE(kLogModule, "PowerUp failed. rc = 0x%x. progress = %p\n", hex(rc), static_cast<void*>(progress));
        release(progress);
        return -1;
    }
    if (vmmgrWaitForCompletion(progress) == 0) {
        release(progress);
        return 0;
    }
    VboxObject* errorInfo = nullptr;
    // Taken from the progress object before its release: it holds the reason the machine did not
    // start.
    rc = api().progressGetErrorInfo(progress, &errorInfo);
    release(progress);
    if (VBOX_FAILED(rc) || errorInfo == nullptr) {
        XLOGE(kLogModule, "Get errorInfo failed. rc = %d errorInfo = %p", rc, static_cast<void*>(errorInfo));
        release(errorInfo);
        return -1;
    }
    char16_t* text = nullptr;
    rc = api().errorInfoGetText(errorInfo, &text);
    release(errorInfo);
    if (VBOX_FAILED(rc) || text == nullptr) {
        XLOGE(kLogModule, "Get errorInfo text failed. rc = %d errStr = %p", rc, static_cast<void*>(text));
        if (text != nullptr) api().utf16Free(text);
        return -1;
    }
    std::string message = takeText(text);
    // Copies at most `size` bytes and adds no terminating zero: a size of 4 and the message
    // "failed" give the four bytes "fail". The caller has to provide the zero, for example by
    // clearing the buffer and passing one byte less than it holds.
    if (size > 0) std::memcpy(buffer, message.data(), std::min(size, message.size()));
    return -1;
}

// Returns after the power-down has finished, with 0 or -1, whereas vmmgrGlueStopVm only asks for
// it.
int vmmgrGluePowerDownMachine(VmmgrGlueVm* vm) {
    VboxObject* progress = nullptr;
    VboxRc rc = api().consolePowerDown(vm->console, &progress);
    if (VBOX_FAILED(rc) || progress == nullptr) {
        XLOGW(kLogModule, "PowerDown failed for machine %p. rc = 0x%x\n", static_cast<void*>(vm), hex(rc));
        release(progress);
        return -1;
    }
    int result = vmmgrWaitForCompletion(progress);
    release(progress);
    return result;
}

int vmmgrGlueStopVm(VmmgrGlueVm* vm) {
    VboxObject* progress = nullptr;
    VboxRc rc = api().consolePowerDown(vm->console, &progress);
    // The progress object is dropped without waiting, so the machine may still be running on
    // return; the event loop learns of the end by the PoweredOff state. The result is the API's
    // own code, not 0 or -1.
    release(progress);
    return rc;
}

int vmmgrGlueResumeVm(VmmgrGlueVm* vm) { return api().consoleResume(vm->console); }

int vmmgrGlueConfigVDNoFlush(VmmgrGlueVm* vm, bool enable) {
    VboxRc rc = api().consoleConfigVdNoFlush(vm->console, enable ? 1 : 0);
    if (VBOX_FAILED(rc)) {
        XLOGW(kLogModule, "ConfigVDNoFlush failed for machine %p. rc = 0x%x\n", static_cast<void*>(vm), hex(rc));
        return -1;
    }
    return 0;
}

// Like the other settings below, this changes the session's machine and needs
// vmmgrGlueSaveSettings to reach the settings file.
int vmmgrGlueSetCPUCount(VmmgrGlueVm* vm, uint32_t count) {
    VboxRc rc = api().machineSetCpuCount(vm->machine, count);
    if (VBOX_FAILED(rc)) {
        XLOGE(kLogModule, "SetCPUCount %u failed. Err = 0x%x\n", count, hex(rc));
        return -1;
    }
    return 0;
}

int vmmgrGlueSetMemorySize(VmmgrGlueVm* vm, uint32_t megabytes) {
    VboxRc rc = api().machineSetMemorySize(vm->machine, megabytes);
    if (VBOX_FAILED(rc)) {
        XLOGE(kLogModule, "SetMemorySize %u MB failed. Err = 0x%x\n", megabytes, hex(rc));
        return -1;
    }
    return 0;
}

int vmmgrGlueSetHMForced(VmmgrGlueVm* vm, bool forced) {
    Utf16 key(kHmForcedKey);
    // Extra data are pairs of strings, so the flag is passed as text.
    Utf16 value(forced ? "1" : "0");
    VboxRc rc = api().machineSetExtraData(vm->machine, key.get(), value.get());
    if (VBOX_FAILED(rc)) {
        XLOGE(kLogModule, "SetExtraData failed. Err = 0x%x\n", hex(rc));
        return -1;
    }
    return 0;
}

int vmmgrGlueSetHwVirt(VmmgrGlueVm* vm, bool enabled) {
    VboxRc rc = api().machineSetHwVirtExProperty(vm->machine, VBOX_HWVIRT_ENABLED, enabled ? 1 : 0);
    if (VBOX_FAILED(rc)) {
        XLOGE(kLogModule, "SetHWVirtExProperty enabled %d failed. Err = 0x%x\n", enabled ? 1 : 0, hex(rc));
        return -1;
    }
    return 0;
}

// A failure is logged as a warning, not an error, though the caller still gets -1.
int vmmgrGlueEnablePageFusion(VmmgrGlueVm* vm, bool enabled) {
    VboxRc rc = api().machineSetPageFusionEnabled(vm->machine, enabled ? 1 : 0);
    if (VBOX_FAILED(rc)) {
        XLOGW(kLogModule, "Enabling Mem_Dedup failed. Err = 0x%x\n", hex(rc));
        return -1;
    }
    return 0;
}

// Adds the rules one at a time and stops at the first failure without taking back the earlier
// ones: if the second of three fails, the first stays in place, the third is not tried and the
// result is -1.
int vmmgrGlueAddForwardPort(VmmgrGlueVm* vm, const VmmgrGlueForwardRule* rules, size_t count, bool remoteAccess) {
    VboxObject* nat = natEngine(vm);
    if (nat == nullptr) return -1;
    Utf16 noName("");
    // Without remoteAccess the host side listens on the loopback address, so only programs on this
    // computer reach the forwarded ports.
    Utf16 hostIp(remoteAccess ? "" : "127.0.0.1");
    Utf16 noGuestIp("");
    int result = 0;
    for (size_t i = 0; i < count; ++i) {
        VboxRc rc = api().natAddRedirect(nat, noName.get(), VBOX_NAT_TCP, hostIp.get(), rules[i].hostPort,
                                         noGuestIp.get(), rules[i].guestPort);
        if (VBOX_FAILED(rc)) {
            XLOGE(kLogModule, "AddRedirect failed for rule #%d. Err = 0x%x\n", static_cast<int>(i), hex(rc));
            result = -1;
            break;
        }
    }
    release(nat);
    return result;
}

int vmmgrGlueCreateSharedFolder(VmmgrGlueVm* vm, const std::string& name, const std::string& hostPath) {
    Utf16 name16(name);
    Utf16 path16(hostPath);
    Utf16 noMountPoint("");
    VboxRc rc = api().machineCreateSharedFolder(vm->machine, name16.get(), path16.get(), 1, 0, noMountPoint.get());
    if (VBOX_FAILED(rc)) {
        XLOGE(kLogModule, "Failed to create shared folder %s. rc = 0x%x\n", hostPath.c_str(), hex(rc));
        return -1;
    }
    return 0;
}

// Goes through all folders even when one cannot be removed; a single failure is enough for -1, but
// the others are still gone.
int vmmgrGlueRemoveAllSharedFolders(VmmgrGlueVm* vm) {
    VboxObject** folders = nullptr;
    uint32_t count = 0;
    VboxRc rc = api().machineGetSharedFolders(vm->machine, &folders, &count);
    if (VBOX_FAILED(rc)) {
        XLOGE(kLogModule, "Faild to get shared folders, rc = 0x%x\n", hex(rc));
        return -1;
    }
    int result = 0;
    for (uint32_t i = 0; i < count; ++i) {
        char16_t* name16 = nullptr;
        rc = api().sharedFolderGetName(folders[i], &name16);
        // takeText frees the API's string and leaves a UTF-8 copy for the log line. If the name
        // could not be read, null is passed instead, and the log shows an empty name.
        std::string name = takeText(VBOX_FAILED(rc) ? nullptr : name16);
        if (!VBOX_FAILED(rc)) {
            // The original UTF-16 name was freed by takeText, so the call needs a new one.
            Utf16 again(name);
            rc = api().machineRemoveSharedFolder(vm->machine, again.get());
        }
        if (VBOX_FAILED(rc)) {
            XLOGW(kLogModule, "Failed to remove shared folder %s. rc = 0x%x\n", name.c_str(), hex(rc));
            result = -1;
        }
        release(folders[i]);
    }
    // Frees the array alone; its elements were released one by one in the loop.
    api().arrayFree(folders);
    return result;
}

int vmmgrGlueSaveSettings(VmmgrGlueVm* vm) {
    VboxRc rc = api().machineSaveSettings(vm->machine);
    if (VBOX_FAILED(rc)) {
        XLOGE(kLogModule, "SaveSettings failed. rc = 0x%x\n", hex(rc));
        return -1;
    }
    return 0;
}

// ---- machine files and media

int vmmgrGlueRegisterVmByFileName(const std::string& machineFile) {
    VboxObject* machine = nullptr;
    Utf16 path(machineFile);
    VboxRc rc = api().engineOpenMachine(glue().engine, path.get(), &machine);
    if (VBOX_FAILED(rc) || machine == nullptr) {
        XLOGE(kLogModule, "Failed to open machine %s. rc = 0x%x\n", machineFile.c_str(), hex(rc));
        release(machine);
        return -1;
    }
    // Opening only reads the settings file. Registering makes the machine known to the engine, so
    // that vmmgrGlueOpenVm can find it by name.
    rc = api().engineRegisterMachine(glue().engine, machine);
    release(machine);
    if (VBOX_FAILED(rc)) {
        XLOGE(kLogModule, "Failed to register VM %s. rc = 0x%x\n", machineFile.c_str(), hex(rc));
        return -1;
    }
    return 0;
}

// Opening the image with forceNewId is the whole work: the engine gives it a new identifier, which
// takes write access. A copied image needs this, as VirtualBox refuses two media with the same
// identifier.
int vmmgrGlueSetId(const std::string& imagePath) {
    VboxObject* medium = openMedium(imagePath, VBOX_ACCESS_READ_WRITE, true, "oldMedium");
    if (medium == nullptr) return -1;
    release(medium);
    return 0;
}

int vmmgrGlueAttachDataDisk(VmmgrGlueVm* vm, const std::string& imagePath) {
    VboxObject* medium = openMedium(imagePath, VBOX_ACCESS_READ_ONLY, false, "medium");
    if (medium == nullptr) return -1;
    int result = attachDisk(vm, medium);
    // Drops only this function's reference; a successful attach has made the medium part of the
    // machine's settings.
    release(medium);
    return result;
}

int vmmgrGlueDetachDataDisk(VmmgrGlueVm* vm) { return detachDisk(vm); }

// Replaces the data disk of an existing machine: open, detach, attach the new image, save. Each
// step runs only if those before it worked, and the machine is closed at the end in either case.
// The two unnamed parameters are not used.
int vmmgrGlueCreateNewVmSwitchMedium(const std::string&, const std::string& name, const std::string&,
                                     const std::string& newImage) {
    VmmgrGlueVm* vm = nullptr;
    // Passes on the code of vmmgrGlueOpenVm, so XERR_NOMEDIUM still means that the machine was not
    // found.
    if (int rc = vmmgrGlueOpenVm(name, &vm); rc != 0) return rc;
    int result = detachDisk(vm);
    VboxObject* medium = nullptr;
    if (result == 0) {
        medium = openMedium(newImage, VBOX_ACCESS_READ_WRITE, false, "oldMedium");
        if (medium == nullptr) result = -1;
    }
    // A clone saved without its disk would be reported as made: the attach counts.
    if (result == 0) result = attachDisk(vm, medium);
    release(medium);
    // Saved only after a successful attach, so the settings file does not record a machine with
    // its disk detached.
    if (result == 0) {
        VboxRc rc = api().machineSaveSettings(vm->machine);
        if (VBOX_FAILED(rc)) {
            XLOGE(kLogModule, "SaveSettings failed for %s. rc = 0x%x\n", name.c_str(), hex(rc));
            result = -1;
        }
    }
    vmmgrGlueCloseVm(vm);
    return result;
}

// Finds the machine, unregisters it and then deletes its files. It takes no session lock, and
// VirtualBox refuses to unregister a machine that is locked, so the instance has to be closed
// first.
int vmmgrGlueDeleteInstance(const std::string& name) {
    VboxObject* machine = nullptr;
    Utf16 name16(name);
    VboxRc rc = api().engineFindMachine(glue().engine, name16.get(), &machine);
    if (VBOX_FAILED(rc) || machine == nullptr) {
        XLOGE(kLogModule, "FindMachine failed for %s. Err = 0x%x. machine = %p\n", name.c_str(), hex(rc),
              static_cast<void*>(machine));
        release(machine);
        return -1;
    }
    VboxObject** media = nullptr;
    uint32_t count = 0;
    // The clean-up mode detaches the hard disks and returns them in `media`. That list goes to
    // machineDeleteConfig, which deletes the disk images together with the settings file.
    rc = api().machineUnregister(machine, VBOX_CLEANUP_DETACH_HARD_DISKS, &media, &count);
    if (VBOX_FAILED(rc)) {
        XLOGE(kLogModule, "Unregister failed for %s. rc = 0x%x\n", name.c_str(), hex(rc));
        vmmgrPrintDetailedErrorInfo(rc);
        release(machine);
        return -1;
    }
    VboxObject* progress = nullptr;
    rc = api().machineDeleteConfig(machine, media, count, &progress);
    // The media are released only after the deletion has been handed the list; they are given back
    // whether or not that call worked.
    for (uint32_t i = 0; i < count; ++i) release(media[i]);
    api().arrayFree(media);
    release(machine);
    if (VBOX_FAILED(rc) || progress == nullptr) {
        XLOGE(kLogModule, "DelteConfig failed for %s. rc = 0x%x\n", name.c_str(), hex(rc));
        release(progress);
        return -1;
    }
    // The files are deleted in the background, so success is known only once the progress has
    // finished.
    int result = vmmgrWaitForCompletion(progress);
    release(progress);
    return result;
}

// Goes from the disk's place to the attachment, the medium and its name, releasing each object
// once the next is held. The caller frees the result with xmemFree; null means that one of the
// steps failed.
char* vmmgrGlueGetVmDataDiskName(VmmgrGlueVm* vm) {
    VboxObject* attachment = nullptr;
    Utf16 controller(kDiskController);
    VboxRc rc = api().machineGetMediumAttachment(vm->machine, controller.get(), kDiskPort, kDiskDevice, &attachment);
    if (VBOX_FAILED(rc) || attachment == nullptr) {
        XLOGE(kLogModule, "Failed to get SATA(1,0) attachment. rc = 0x%x. medium = %p\n", hex(rc),
              static_cast<void*>(attachment));
        release(attachment);
        return nullptr;
    }
    VboxObject* medium = nullptr;
    rc = api().attachmentGetMedium(attachment, &medium);
    release(attachment);
    if (VBOX_FAILED(rc) || medium == nullptr) {
        XLOGE(kLogModule, "Failed to get SATA(1,0) medium. rc = 0x%x. medium = %p\n", hex(rc),
              static_cast<void*>(medium));
        release(medium);
        return nullptr;
    }
    char16_t* name = nullptr;
    rc = api().mediumGetName(medium, &name);
    release(medium);
    if (VBOX_FAILED(rc) || name == nullptr) {
        XLOGE(kLogModule, "Failed to get SATA(1,0) medium name. rc = 0x%x\n", hex(rc));
        return nullptr;
    }
    return takeCopy(name);
}

int vmmgrGlueInitVmListIterator(VmmgrGlueVmIterator** iterator) {
    *iterator = nullptr;
    VboxObject** machines = nullptr;
    uint32_t count = 0;
    VboxRc rc = api().engineGetMachines(glue().engine, &machines, &count);
    if (VBOX_FAILED(rc)) {
        XLOGE(kLogModule, "could not get list of machines");
        return -1;
    }
    auto* it = static_cast<VmmgrGlueVmIterator*>(xmemCalloc(1, sizeof(VmmgrGlueVmIterator)));
    if (it == nullptr) {
        // No iterator exists to take over the list, so its references are given back here.
        for (uint32_t i = 0; i < count; ++i) release(machines[i]);
        api().arrayFree(machines);
        return -1;
    }
    it->machines = machines;
    it->count = count;
    // Starts before the first machine, because vmmgrGlueNextVmName moves on before it reads.
    it->index = -1;
    *iterator = it;
    return 0;
}

int vmmgrGlueNextVmName(VmmgrGlueVmIterator* iterator, char** name) {
    *name = nullptr;
    // Moves on before any check, so after XERR_ACCES the caller can call again and gets the next
    // machine. With two machines the index goes 0, 1 and then 2, which gives XERR_NOENT.
    ++iterator->index;
    if (iterator->index >= static_cast<int64_t>(iterator->count)) return XERR_NOENT;
    VboxObject* machine = iterator->machines[iterator->index];
    // An empty place in the list gives 0 with a null name, so callers have to check the name as
    // well as the result.
    if (machine == nullptr) return 0;
    int accessible = 0;
    // VirtualBox marks a machine inaccessible when its settings could not be read, so its name is
    // not asked for.
    if (VBOX_FAILED(api().machineGetAccessible(machine, &accessible)) || accessible == 0) return XERR_ACCES;
    char16_t* text = nullptr;
    if (VBOX_FAILED(api().machineGetName(machine, &text)) || text == nullptr) return XERR_ACCES;
    *name = takeCopy(text);
    return 0;
}

void vmmgrGlueFreeVmListIterator(VmmgrGlueVmIterator* iterator) {
    if (iterator == nullptr) return;
    // Releases the whole list however far the iteration got: vmmgrGlueNextVmName only borrows the
    // machines.
    for (uint32_t i = 0; i < iterator->count; ++i) release(iterator->machines[i]);
    if (iterator->machines != nullptr) api().arrayFree(iterator->machines);
    xmemFree(iterator);
}

void vmmgrGlueRelease(VboxObject* object) { release(object); }

// ---- events

int vmmgrGlueEventLoop(VmmgrGlueVm* vm, const std::atomic<bool>* poweredDown) {
    VboxObject* source = nullptr;
    VboxRc rc = api().consoleGetEventSource(vm->console, &source);
    if (VBOX_FAILED(rc) || source == nullptr) {
        XLOGE(kLogModule, "get_EventSource failed. Err = 0x%x, eventSrc = %p\n", hex(rc), static_cast<void*>(source));
        release(source);
        return -1;
    }
    std::vector<int32_t> types;
    // Listens to the whole range of machine events; vmmgrGlueProcessEvent picks the two kinds that
    // matter and answers 0 for the rest.
    for (int32_t t = VBOX_EVENT_FIRST_MACHINE; t <= VBOX_EVENT_LAST_MACHINE; ++t) types.push_back(t);
    VboxObject* listener = nullptr;
    rc = api().eventSourceCreateListener(source, &listener);
    if (VBOX_FAILED(rc) || listener == nullptr) {
        XLOGE(kLogModule, "Event CreateListener failed. Err = 0x%x, consoleListener = %p\n", hex(rc),
              static_cast<void*>(listener));
        release(listener);
        release(source);
        return -1;
    }
    rc = api().eventSourceRegisterListener(source, listener, types.data(), static_cast<uint32_t>(types.size()), 0);
    if (VBOX_FAILED(rc)) {
        XLOGE(kLogModule, "Registeristener failed. Err = 0x%x, consoleListener = %p\n", hex(rc),
              static_cast<void*>(listener));
        release(listener);
        release(source);
        return -1;
    }
    XLOGI(kLogModule, "Starting event loop...");
    int result = 0;
    for (;;) {
        VboxObject* event = nullptr;
        // With a flag to watch, the wait ends after kVmmgrGluePoweredDownPollMs so that the flag
        // is looked at again; without one, the wait has no time limit.
        rc = api().eventSourceGetEvent(source, listener, poweredDown ? kVmmgrGluePoweredDownPollMs : -1, &event);
        if (VBOX_FAILED(rc)) {
            XLOGW(kLogModule, "GetEvent failed. Err = 0x%x, event = %p\n", hex(rc), static_cast<void*>(event));
            release(event);
            continue;
        }
        if (event == nullptr) {
            // A stop that powered the machine off before this loop listened: no
            // state change will come.
            if (poweredDown == nullptr || !poweredDown->load()) continue;
            XLOGI(kLogModule, "The machine was powered off before the event loop listened");
            XLOGI(kLogModule, "Exited event loop.");
            api().eventSourceUnregisterListener(source, listener);
            break;
        }
        // The verdict is taken first, then the event is reported as processed, and only then is it
        // released, since both calls still need it.
        int code = vmmgrGlueProcessEvent(event);
        rc = api().eventSourceEventProcessed(source, listener, event);
        if (VBOX_FAILED(rc)) XLOGW(kLogModule, "Failed to mark event as processed. Err = 0x%x\n", hex(rc));
        release(event);
        // 0 is an event of no interest and XERR_AGAIN one that could not be read; both keep the
        // loop running.
        if (code == 0 || code == XERR_AGAIN) continue;
        XLOGI(kLogModule, "Exited event loop.");
        api().eventSourceUnregisterListener(source, listener);
        // A regular power-off is the expected end and becomes 0. An aborted machine, a full disk
        // or low memory reach the caller as their own codes.
        result = code == XERR_SHUTDOWN ? 0 : code;
        break;
    }
    release(listener);
    release(source);
    return result;
}

int vmmgrGlueProcessEvent(VboxObject* event) {
    int32_t type = 0;
    VboxRc rc = api().eventGetType(event, &type);
    if (VBOX_FAILED(rc)) {
        XLOGW(kLogModule, "cannot get event type. Err = 0x%x\n", hex(rc));
        return XERR_AGAIN;
    }
    if (type == VBOX_EVENT_STATE_CHANGED) return stateChanged(event);
    if (type == VBOX_EVENT_RUNTIME_ERROR) return runtimeError(event);
    return 0;
}

int vmmgrWaitForCompletion(VboxObject* progress) {
    // Waits without a time limit. Its result is not looked at, because the operation's result code
    // below decides; the completed flag only leads to a warning.
    api().progressWaitForCompletion(progress, -1);
    int completed = 0;
    VboxRc rc = api().progressGetCompleted(progress, &completed);
    if (VBOX_FAILED(rc) || completed == 0) XLOGW(kLogModule, "Failed to get completion status. rc = 0x%x", hex(rc));
    int32_t result = 0;
    rc = api().progressGetResultCode(progress, &result);
    // Both have to hold: the code could be read, and the operation itself ended with 0.
    if (!VBOX_FAILED(rc) && result == 0) return 0;
    XLOGE(kLogModule, "Get result code failed, or invalid result. rc = 0x%x, result = 0x%x", hex(rc), hex(result));
    vmmgrPrintDetailedErrorInfo(rc);
    return -1;
}

// The number passed in is not used: the details come from the error the API keeps pending, so this
// has to be called before another API call replaces it.
void vmmgrPrintDetailedErrorInfo(int) {
    VboxObject* error = nullptr;
    if (VBOX_FAILED(api().getPendingError(&error)) || error == nullptr) return;
    VboxObject* info = nullptr;
    if (!VBOX_FAILED(api().queryInterface(error, VBOX_IF_ERROR_INFO, &info)) && info != nullptr) {
        // Errors can be chained, with the cause behind the first entry. The next entry is fetched
        // before the current one is released, and a failed fetch ends the walk.
        while (info != nullptr) {
            int32_t code = 0;
            char16_t* component = nullptr;
            char16_t* text = nullptr;
            api().errorInfoGetResultCode(info, &code);
            api().errorInfoGetComponent(info, &component);
            api().errorInfoGetText(info, &text);
            XLOGE(kLogModule, "Extended error info (IVirtualBoxErrorInfo):");
            XLOGE(kLogModule, "  resultCode=%#010x\n", hex(code));
            XLOGE(kLogModule, "  component=%s\n", takeText(component).c_str());
            XLOGE(kLogModule, "  text=%s\n", takeText(text).c_str());
            VboxObject* next = nullptr;
            if (VBOX_FAILED(api().errorInfoGetNext(info, &next))) next = nullptr;
            release(info);
            info = next;
        }
    }
    release(error);
    // Otherwise a later failure that sets no error of its own would be logged with this one's
    // text.
    api().clearPendingError();
}

// For log lines only; decisions compare the state constants. Numbers not listed, such as 5 and 19,
// fall to the default text.
const char* vmmgrMachineStateName(int state) {
    switch (state) {
        case 0: return "<null>";
        case 1: return "PoweredOff";
        case 2: return "Saved";
        case 3: return "Teleported";
        case 4: return "Aborted";
        case 6: return "Running";
        case 7: return "Paused";
        case 8: return "Stuck";
        case 9: return "Teleporting";
        case 10: return "LiveSnapshotting";
        case 11: return "Starting";
        case 12: return "Stopping";
        case 13: return "Saving";
        case 14: return "Restoring";
        case 15: return "TeleportingPausedVM";
        case 16: return "TeleportingIn";
        case 17: return "DeletingSnapshotOnline";
        case 18: return "DeletingSnapshotPaused";
        case 20: return "RestoringSnapshot";
        case 21: return "DeletingSnapshot";
        case 22: return "SettingUp";
        default: return "no idea";
    }
}

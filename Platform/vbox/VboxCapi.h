// The hypervisor's client API as the VM manager sees it: one table of C entries
// over reference-counted objects, fetched from the library's only export.
//
// Every entry that can fail returns a status, negative on failure; a failure
// also leaves an error object pending for the calling thread (getPendingError).
// Strings cross as UTF-16 (char16_t, zero-terminated): those passed in stay the
// caller's, those handed back are freed with utf16Free. Arrays handed back are
// freed with arrayFree after their objects are released. Every object handed
// back carries one reference for the caller, given back with release.
#pragma once

#include <cstdint>

#define VBOXCAPI_EXPORT extern "C" __attribute__((visibility("default")))

typedef int32_t VboxRc;
typedef struct VboxObject VboxObject;

// Major version in the high 16 bits, minor in the low.
#define VBOXCAPI_VERSION 0x00040001u
#define VBOXCAPI_VERSION_MAJOR(v) ((v) >> 16)
#define VBOXCAPI_VERSION_MINOR(v) ((v)&0xFFFFu)
#define VBOXCAPI_ENTRY_NAME "VBoxGetCAPIFunctions"

// Statuses.
#define VBOX_OK ((VboxRc)0)
#define VBOX_E_FAIL ((VboxRc)0x80004005u)
#define VBOX_E_NOINTERFACE ((VboxRc)0x80004002u)
#define VBOX_E_POINTER ((VboxRc)0x80004003u)
#define VBOX_E_INVALIDARG ((VboxRc)0x80070057u)
#define VBOX_E_ACCESSDENIED ((VboxRc)0x80070005u)
#define VBOX_E_OUTOFMEMORY ((VboxRc)0x8007000Eu)
#define VBOX_E_CLASSNOTREG ((VboxRc)0x80040154u)  // the engine's server is not registered
#define VBOX_E_NOT_FOUND ((VboxRc)0x80BE0001u)
#define VBOX_E_FILE ((VboxRc)0x80BE0002u)
#define VBOX_E_BAD_STATE ((VboxRc)0x80BE0003u)  // the machine's state or lock does not allow it
#define VBOX_E_EXISTS ((VboxRc)0x80BE0004u)
#define VBOX_E_PARSE ((VboxRc)0x80BE0005u)
#define VBOX_FAILED(rc) ((rc) < 0)

// queryInterface identifiers.
enum VboxInterface : uint32_t {
    VBOX_IF_ERROR_INFO = 1,           // an error object with code, component, text and a chain
    VBOX_IF_STATE_CHANGED_EVENT = 2,  // an event of type VBOX_EVENT_STATE_CHANGED
    VBOX_IF_RUNTIME_ERROR_EVENT = 3,  // an event of type VBOX_EVENT_RUNTIME_ERROR
};

enum VboxMachineState : int32_t {
    VBOX_STATE_NULL = 0,
    VBOX_STATE_POWERED_OFF = 1,
    VBOX_STATE_ABORTED = 4,
    VBOX_STATE_RUNNING = 6,
    VBOX_STATE_PAUSED = 7,
    VBOX_STATE_STARTING = 11,
    VBOX_STATE_STOPPING = 12,
};

// Event types the engine sends: 43..59 are the machine's; these two carry data.
enum VboxEventType : int32_t {
    VBOX_EVENT_FIRST_MACHINE = 43,
    VBOX_EVENT_STATE_CHANGED = 46,
    VBOX_EVENT_RUNTIME_ERROR = 57,
    VBOX_EVENT_LAST_MACHINE = 59,
};

enum VboxDeviceType : uint32_t { VBOX_DEVICE_HARD_DISK = 3 };
enum VboxAccessMode : uint32_t { VBOX_ACCESS_READ_ONLY = 1, VBOX_ACCESS_READ_WRITE = 2 };
enum VboxLockType : uint32_t { VBOX_LOCK_SHARED = 1, VBOX_LOCK_WRITE = 2, VBOX_LOCK_VM = 3 };
// Unregister: 3 detaches everything and hands the hard disks back.
enum VboxCleanupMode : uint32_t { VBOX_CLEANUP_UNREGISTER_ONLY = 1, VBOX_CLEANUP_DETACH_HARD_DISKS = 3 };
enum VboxNatProtocol : uint32_t { VBOX_NAT_UDP = 0, VBOX_NAT_TCP = 1 };
enum VboxHwVirtProperty : uint32_t { VBOX_HWVIRT_ENABLED = 1 };

struct VboxCapi {
    uint32_t version;

    // Process and thread life. clientInitialize makes the client (iid: null for
    // the default); clientUninitialize ends the API for the process.
    VboxRc (*clientInitialize)(const char* iid, VboxObject** client);
    VboxRc (*clientThreadInitialize)(void);
    VboxRc (*clientThreadUninitialize)(void);
    void (*clientUninitialize)(void);

    // Strings and arrays. The conversions return 0, or -1 when out of memory.
    int (*utf16ToUtf8)(const char16_t* text, char** out);
    int (*utf8ToUtf16)(const char* text, char16_t** out);
    void (*utf8Free)(char* text);
    void (*utf16Free)(char16_t* text);
    void (*arrayFree)(void* array);

    // The calling thread's pending error (null when none), and dropping it.
    VboxRc (*getPendingError)(VboxObject** error);
    void (*clearPendingError)(void);

    uint32_t (*addRef)(VboxObject* object);
    uint32_t (*release)(VboxObject* object);
    VboxRc (*queryInterface)(VboxObject* object, uint32_t interfaceId, VboxObject** out);

    // Client.
    VboxRc (*clientGetEngine)(VboxObject* client, VboxObject** engine);
    VboxRc (*clientGetSession)(VboxObject* client, VboxObject** session);

    // Engine.
    VboxRc (*engineFindMachine)(VboxObject* engine, const char16_t* nameOrId, VboxObject** machine);
    VboxRc (*engineOpenMachine)(VboxObject* engine, const char16_t* settingsFile, VboxObject** machine);
    VboxRc (*engineRegisterMachine)(VboxObject* engine, VboxObject* machine);
    VboxRc (*engineOpenMedium)(VboxObject* engine, const char16_t* location, uint32_t deviceType, uint32_t accessMode,
                               int forceNewId, VboxObject** medium);
    VboxRc (*engineGetMachines)(VboxObject* engine, VboxObject*** machines, uint32_t* count);

    // Machine. The setters need the mutable machine of a locked session.
    VboxRc (*machineLockMachine)(VboxObject* machine, VboxObject* session, uint32_t lockType);
    VboxRc (*machineGetName)(VboxObject* machine, char16_t** name);
    VboxRc (*machineGetAccessible)(VboxObject* machine, int* accessible);
    VboxRc (*machineSetCpuCount)(VboxObject* machine, uint32_t count);
    VboxRc (*machineSetMemorySize)(VboxObject* machine, uint32_t megabytes);
    VboxRc (*machineSetExtraData)(VboxObject* machine, const char16_t* key, const char16_t* value);
    VboxRc (*machineSetHwVirtExProperty)(VboxObject* machine, uint32_t property, int value);
    VboxRc (*machineSetPageFusionEnabled)(VboxObject* machine, int enabled);
    VboxRc (*machineGetNetworkAdapter)(VboxObject* machine, uint32_t slot, VboxObject** adapter);
    VboxRc (*machineCreateSharedFolder)(VboxObject* machine, const char16_t* name, const char16_t* hostPath,
                                        int writable, int autoMount, const char16_t* autoMountPoint);
    VboxRc (*machineGetSharedFolders)(VboxObject* machine, VboxObject*** folders, uint32_t* count);
    VboxRc (*machineRemoveSharedFolder)(VboxObject* machine, const char16_t* name);
    VboxRc (*machineSaveSettings)(VboxObject* machine);
    VboxRc (*machineAttachDevice)(VboxObject* machine, const char16_t* controller, int32_t port, int32_t device,
                                  uint32_t deviceType, VboxObject* medium);
    VboxRc (*machineDetachDevice)(VboxObject* machine, const char16_t* controller, int32_t port, int32_t device);
    VboxRc (*machineGetMediumAttachment)(VboxObject* machine, const char16_t* controller, int32_t port, int32_t device,
                                         VboxObject** attachment);
    VboxRc (*machineUnregister)(VboxObject* machine, uint32_t cleanupMode, VboxObject*** media, uint32_t* count);
    VboxRc (*machineDeleteConfig)(VboxObject* machine, VboxObject** media, uint32_t count, VboxObject** progress);

    // Session (the lock holder).
    VboxRc (*sessionGetMachine)(VboxObject* session, VboxObject** machine);
    VboxRc (*sessionGetConsole)(VboxObject* session, VboxObject** console);
    VboxRc (*sessionUnlockMachine)(VboxObject* session);

    // Console of a machine locked for running here.
    VboxRc (*consolePowerUp)(VboxObject* console, VboxObject** progress);
    VboxRc (*consolePowerDown)(VboxObject* console, VboxObject** progress);
    VboxRc (*consoleResume)(VboxObject* console);
    VboxRc (*consoleConfigVdNoFlush)(VboxObject* console, int enable);
    VboxRc (*consoleGetEventSource)(VboxObject* console, VboxObject** eventSource);

    // Network adapter, NAT engine, shared folder, attachment, medium.
    VboxRc (*adapterGetNatEngine)(VboxObject* adapter, VboxObject** nat);
    VboxRc (*natAddRedirect)(VboxObject* nat, const char16_t* name, uint32_t protocol, const char16_t* hostIp,
                             uint16_t hostPort, const char16_t* guestIp, uint16_t guestPort);
    VboxRc (*sharedFolderGetName)(VboxObject* folder, char16_t** name);
    VboxRc (*attachmentGetMedium)(VboxObject* attachment, VboxObject** medium);
    VboxRc (*mediumGetName)(VboxObject* medium, char16_t** name);

    // Events. A passive listener receives the types it registered for in order;
    // getEvent waits up to timeoutMs (-1: no limit) and gives null when none came.
    VboxRc (*eventSourceCreateListener)(VboxObject* source, VboxObject** listener);
    VboxRc (*eventSourceRegisterListener)(VboxObject* source, VboxObject* listener, const int32_t* types,
                                          uint32_t count, int active);
    VboxRc (*eventSourceUnregisterListener)(VboxObject* source, VboxObject* listener);
    VboxRc (*eventSourceGetEvent)(VboxObject* source, VboxObject* listener, int32_t timeoutMs, VboxObject** event);
    VboxRc (*eventSourceEventProcessed)(VboxObject* source, VboxObject* listener, VboxObject* event);
    VboxRc (*eventGetType)(VboxObject* event, int32_t* type);
    VboxRc (*stateChangedEventGetState)(VboxObject* event, int32_t* state);
    VboxRc (*runtimeErrorEventGetId)(VboxObject* event, char16_t** id);

    // Progress of a long operation.
    VboxRc (*progressWaitForCompletion)(VboxObject* progress, int32_t timeoutMs);
    VboxRc (*progressGetCompleted)(VboxObject* progress, int* completed);
    VboxRc (*progressGetResultCode)(VboxObject* progress, int32_t* resultCode);
    VboxRc (*progressGetErrorInfo)(VboxObject* progress, VboxObject** errorInfo);

    // Error information (VBOX_IF_ERROR_INFO); next is null at the chain's end.
    VboxRc (*errorInfoGetResultCode)(VboxObject* error, int32_t* resultCode);
    VboxRc (*errorInfoGetComponent)(VboxObject* error, char16_t** component);
    VboxRc (*errorInfoGetText)(VboxObject* error, char16_t** text);
    VboxRc (*errorInfoGetNext)(VboxObject* error, VboxObject** next);
};

// The library's entry: the table for `version` (same major, minor at most the
// library's), or null.
typedef const VboxCapi* (*VboxGetCapiFn)(uint32_t version);
VBOXCAPI_EXPORT const VboxCapi* VBoxGetCAPIFunctions(uint32_t version);

// The simulated engine behind the client API stand-in (VBoxCAPI.so): its own
// surface for tests and the simulated guest, beside the API table.
//
// The engine keeps its registry of machines and media in "KvrtGlobal.xml" in
// the folder named by KVRT_USER_HOME (read when the client is created). Machines
// are the XML definition files "<name>.kvrt"; each names the device-service
// library that power-up loads and power-down releases. The machine runs in the
// caller's process.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "vbox/VboxCapi.h"

#define VBOXSIM_EXPORT __attribute__((visibility("default")))

// Failure injection. The API entry named as in VboxCapi ("machineSetCpuCount",
// "clientInitialize", ...) fails with `status` after `skip` calls that succeed,
// `times` times in a row (-1: from then on). Entries that give no status
// (utf16ToUtf8, utf8ToUtf16) fail as they can. A failing entry leaves an error
// pending as every other failure does.
VBOXSIM_EXPORT void vboxSimFailCall(const std::string& entry, VboxRc status, int skip = 0, int times = 1);
// The next progress handed out by `entry` ("consolePowerUp", "consolePowerDown",
// "machineDeleteConfig") completes with `resultCode` and an error chain of
// `texts`, the first at its head; the operation itself is not done.
VBOXSIM_EXPORT void vboxSimFailProgress(const std::string& entry, VboxRc resultCode,
                                        const std::vector<std::string>& texts);
// Drops every injection.
VBOXSIM_EXPORT void vboxSimReset();

// A running machine meets a runtime error: a fatal one pauses the machine first.
// 0, or 19 when no running machine has that name.
VBOXSIM_EXPORT int vboxSimRaiseRuntimeError(const std::string& machine, const std::string& id, bool fatal);
// The machine's run ends at once as if it crashed: the devices are released and
// the state becomes Aborted. 0, or 19.
VBOXSIM_EXPORT int vboxSimAbort(const std::string& machine);
// The guest pauses its machine (state Paused, no runtime error). 0, or 19.
VBOXSIM_EXPORT int vboxSimPause(const std::string& machine);

struct VboxSimRedirect {
    std::string name;
    uint32_t protocol = 0;
    std::string hostIp;
    uint16_t hostPort = 0;
    std::string guestIp;
    uint16_t guestPort = 0;
};

struct VboxSimSharedFolder {
    std::string name;
    std::string hostPath;
    bool writable = false;
    bool autoMount = false;
    std::string autoMountPoint;
};

// A machine as the engine holds it now: while a session holds the lock, the
// settings are the session's (saved or not).
struct VboxSimMachine {
    std::string name;
    std::string id;
    std::string file;
    bool registered = false;
    bool accessible = false;
    bool locked = false;
    int32_t state = VBOX_STATE_POWERED_OFF;
    uint32_t cpus = 0;
    uint32_t memoryMb = 0;
    bool hwVirt = false;
    bool pageFusion = false;
    bool vdNoFlush = false;
    std::map<std::string, std::string> extraData;
    std::vector<VboxSimRedirect> redirects;  // adapter 0
    std::vector<VboxSimSharedFolder> sharedFolders;
    std::string disk;  // location of the medium on "SATA" port 1 device 0, or empty
    std::string deviceService;
    int listeners = 0;  // registered event listeners
};

// false when the engine knows no machine of that name (registered, or opened in
// this client's life).
VBOXSIM_EXPORT bool vboxSimGetMachine(const std::string& name, VboxSimMachine* out);
// The identifier the media registry holds for the image, empty when none.
VBOXSIM_EXPORT std::string vboxSimMediumId(const std::string& location);
// Waits until the machine has `count` registered listeners: true, or false after `timeoutMs`.
VBOXSIM_EXPORT bool vboxSimWaitListeners(const std::string& machine, int count, int timeoutMs);

// API objects alive now, of any kind; a caller that releases all it obtained
// brings this back to where it began.
VBOXSIM_EXPORT int vboxSimLiveObjects();
// Thread initialisations not yet undone, over all threads.
VBOXSIM_EXPORT int vboxSimThreadInits();
// Whether a client exists (between clientInitialize and clientUninitialize).
VBOXSIM_EXPORT bool vboxSimClientActive();
// Successful client creations since the library was loaded.
VBOXSIM_EXPORT int vboxSimClientCreations();

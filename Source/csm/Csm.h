// The instance-state tracker: which of the other configured instances have a
// running player, in which phase each one is, and the short text each one
// publishes. It polls every instance's status mutex once a second and takes
// the instance-state calls (4000) that players send each other.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "csm/client/CsmClient.h"

struct IpcConnectionInfo;

enum CsmState : int {
    CSM_STATE_RUNNING = 0,  // runs, no state reported yet
    CSM_STATE_STARTING = 1,
    CSM_STATE_READY = 2,  // the guest has finished booting
    CSM_STATE_STOPPING = 3,
    CSM_STATE_NOT_RUNNING = 4,  // never sent
};

// Told about every change, in order and without the tracker's lock held (it may
// call csmSetExtraData): on the poll thread
// (with this player's own extra text) or on the IPC server thread (with the
// sender's).
using CsmStateCallback = void (*)(const std::string& instance, int state, const std::string& extraData);

// Tracks every configured instance but `ownInstance`, in name order, and
// starts the poll thread, which first broadcasts "starting". 0; -1 when the
// tracker already runs.
int csmInit(const std::string& ownInstance);
// Stops the poll thread and forgets every instance and the listener. The
// player never calls it; tests and tools that start the tracker again do.
void csmFini();
// Records the own state and sends it to every instance that runs; a stopping
// broadcast (3) leaves out the instances in `skip`. The sends run on the GUI
// thread: at once when called there, queued otherwise.
void csmBroadcastState(int state, const std::vector<std::string>& skip);
void csmSetExtraData(const std::string& text);
std::string csmGetExtraData();
void csmSetStateCallback(CsmStateCallback callback);
// (name, state) of every tracked instance, in the order they were added.
std::vector<std::pair<std::string, int>> csmGetInstanceStates();

// Decodes call 4000; false for another opcode or a malformed packet.
bool csmDecode(IpcConnectionInfo* connection, const uint8_t* packet, uint32_t len, uint8_t* reply, uint32_t replyLen);
// The handler of call 4000, on the IPC server thread.
void csmOnInstanceStateChangedClbk(const char* instance, int state, const char* extraData);

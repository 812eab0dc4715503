// The instance-state call (4000) that players send each other when their
// phase changes: the sender's instance name, its state and its extra text.
#pragma once

#include <cstdint>

#include "ipc/Ipc.h"

inline constexpr uint32_t CSM_ON_INSTANCE_STATE_CHANGED = 4000;

// The call's one row.
extern const IpcCall g_csmIpcCall;

void csmOnInstanceStateChangedRpc(IpcClient* client, const char* instance, int state, const char* extraData);

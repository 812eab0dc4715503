// The guest-to-host call service "hcal": decodes each request of the guest's
// agents into one of 64 calls and answers it in the connection's response
// area. Synchronous calls work in the request callback; the others copy their
// arguments into a task for the one guest-call worker and answer 0 at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "gmsg/GuestMsg.h"
#include "gmsg/HcallCalls.h"

// Request and response areas of an "hcal" connection.
inline constexpr uint32_t HCALL_AREA_SIZE = 0x4000;
// Request statuses of hcallOnRequest.
inline constexpr int HCALL_STATUS_DONE = 0;
inline constexpr int HCALL_STATUS_MALFORMED = 2;

// Starts the worker (once) and registers "hcal" with the messaging device.
void hcallInit();
void hcallOnConnect(int cid);
int hcallOnRequest(int cid, void* request, uint32_t requestLength, void* response, uint32_t* serviceWord);
// Decodes and dispatches one request from an area of `size` bytes; the reply
// goes into `response` (HCALL_AREA_SIZE bytes). False, with nothing written and
// nothing posted, when the request is malformed.
bool hcallDecode(const uint8_t* request, size_t size, uint8_t* response);
// Queues work on the guest-call worker; a task that throws is logged and dropped.
// After hcallFini the task is dropped with a W line.
void hcallPost(std::function<void()> task);
// The player's teardown, once the machine is off: runs the queued tasks, waits
// for the worker to leave and takes no more. The tasks use the window and the
// services that the teardown destroys next.
void hcallFini();
// The task of call 53: starts the wallet-service program named in the registry
// with `message` as its one argument.
void hcallRunWalletService(const std::string& message);

// Logs the call's line and runs (or posts) its handler, as its row in
// gmsg/HcallCalls.h says; the synchronous handler's result, else 0. Called
// only by hcallDecode, on arguments it has checked.
int hcallDispatch(uint32_t id, const GmsgValue* args, uint8_t* response);

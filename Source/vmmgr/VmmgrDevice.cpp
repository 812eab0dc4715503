/*
 * Appends devices to a machine's list and runs each device's interrupt as a handshake under the
 * device's mutex. A raiser waits until nothing is pending, then raises the line; the
 * acknowledgement lowers it and lets one waiting raiser go on.
 */
#include "vmmgr/VmmgrDevice.h"

#include "xpl/Xpl.h"

namespace {
constexpr int kLogModule = XLOG_MODULE_VMMGR;
}  // namespace

VmmgrMachine::~VmmgrMachine() = default;

uint64_t vmmgrAppendDevice(VmmgrMachine& machine, const VmmgrDeviceDesc& desc) {
    machine.devices.push_back(desc);
    return machine.devices.size() - 1;
}

void vmmgrIrqRaise(VmmgrDeviceIrq& irq, std::unique_lock<std::mutex>& lock, VmmgrDeviceHost& host, uint64_t index,
                   const std::function<void()>& writeCause) {
    // The condition variable's wait needs a lock that is held.
    if (!lock.owns_lock()) XPL_FATAL_BREAK(kLogModule, "vmmgrIrqRaise");
    irq.idle.wait(lock, [&irq] { return !irq.pending; });
    // Written only after the wait, so the cause of an interrupt still pending is not overwritten
    // before its acknowledgement.
    if (writeCause) writeCause();
    host.setDeviceInterrupt(index, 1);
    irq.pending = true;
}

void vmmgrIrqAcknowledge(VmmgrDeviceIrq& irq, std::unique_lock<std::mutex>& lock, VmmgrDeviceHost& host,
                         uint64_t index) {
    if (!lock.owns_lock()) XPL_FATAL_BREAK(kLogModule, "vmmgrIrqAcknowledge");
    host.setDeviceInterrupt(index, 0);
    bool wasPending = irq.pending;
    irq.pending = false;
    // One waiter is enough: whoever wakes raises again, and its own acknowledgement wakes the
    // next.
    if (wasPending) irq.idle.notify_one();
}

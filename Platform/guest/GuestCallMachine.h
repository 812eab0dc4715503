// A machine whose messaging device carries the host's call services "hcal"
// and "gcal", with the guest's driver and "gcal" reader: for tests of the
// calls and of the host code that makes them. Library guest_calls, apart from
// the guest itself, so that device tests link none of the host's services.
#pragma once

#include <memory>
#include <string>

#include "guest/GuestCall.h"
#include "guest/GuestMachine.h"
#include "guest/GuestVmsg.h"

struct GuestCallMachine {
    // Starts the machine on the device-service library at `devsvcPath` and
    // opens the driver (the reader is not started); 0 or the driver's refusal.
    int start(const std::string& devsvcPath);
    void stop();

    std::unique_ptr<GuestMachine> machine;
    GuestVmsg driver;
    GuestGcall reader;
};

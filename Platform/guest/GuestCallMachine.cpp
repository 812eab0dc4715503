/*
 * Brings up a machine with its message services and guest driver: services are initialised before
 * the machine starts, the driver opens afterwards, and stop() goes reader, driver, machine.
 */
#include "guest/GuestCallMachine.h"

#include "gcall/Gcall.h"
#include "hcall/Hcall.h"
#include "vmsg/Vmsg.h"

int GuestCallMachine::start(const std::string& devsvcPath) {
    machine = std::make_unique<GuestMachine>(devsvcPath);
    vmsgLibInit(machine.get());
    hcallInit();
    gcallInit();
    vmsgInitRegisteredServices();
    machine->start();
    return driver.open(vmsgDeviceIndex());
}

void GuestCallMachine::stop() {
    reader.stop();
    driver.close();
    if (machine) machine->stop();
}

// A hypervisor the player can run its instance's machine on.
#pragma once

#include <memory>
#include <string>

#include "vmmgr/VmmgrDevice.h"

class VmmgrHypervisor {
public:
    virtual ~VmmgrHypervisor() = default;
    // Short name ("vbox").
    virtual std::string name() = 0;
    // Finds and opens the instance's machine, with an empty device list.
    virtual std::unique_ptr<VmmgrMachine> openMachine(std::string instance) = 0;
};

// The VM manager's exceptions. Callers tell failures apart by class alone, so
// none carries data; what() is the class name.
#pragma once

#include <string>

#include "xpl/Xerr.h"

XPL_DECLARE_EXCEPTION(VmmgrException, Xexception);

XPL_DECLARE_EXCEPTION(VmmgrHypervisorSelectionFailed, VmmgrException);
XPL_DECLARE_EXCEPTION(VmmgrHypervisorSelectionFailedHypervEnabled, VmmgrException);
XPL_DECLARE_EXCEPTION(VmmgrHypervisorInitFailed, VmmgrException);
XPL_DECLARE_EXCEPTION(VmmgrMachineDeviceInitFailed, VmmgrException);
XPL_DECLARE_EXCEPTION(VmmgrMachineOpenFailed, VmmgrException);
XPL_DECLARE_EXCEPTION(VmmgrMachineDriverLoadFailed, VmmgrException);
XPL_DECLARE_EXCEPTION(VmmgrMachineStartFailedNeedsPlusMode, VmmgrException);
XPL_DECLARE_EXCEPTION(VmmgrMachineStartFailedForAmdCpu, VmmgrException);
XPL_DECLARE_EXCEPTION(VmmgrMachineStartFailed, VmmgrException);
XPL_DECLARE_EXCEPTION(VmmgrMachineApiFailed, VmmgrException);
XPL_DECLARE_EXCEPTION(VmmgrHypervisorMismatch, VmmgrException);
XPL_DECLARE_EXCEPTION(VmmgrLowDiskSpace, VmmgrException);
XPL_DECLARE_EXCEPTION(VmmgrKvrtNotFound, VmmgrException);
XPL_DECLARE_EXCEPTION(VmmgrDataDiskCorrupted, VmmgrException);
XPL_DECLARE_EXCEPTION(VmmgrMachineConfigurationFailed, VmmgrException);
XPL_DECLARE_EXCEPTION(VmmgrMachineStopFailed, VmmgrException);
XPL_DECLARE_EXCEPTION(VmmgrMachineWaitFailed, VmmgrException);

// Built with an error number, its text is that number in decimal.
class VmmgrInstanceCreationFailed : public VmmgrException {
public:
    VmmgrInstanceCreationFailed() : VmmgrException("VmmgrInstanceCreationFailed") {}
    explicit VmmgrInstanceCreationFailed(int error) : VmmgrException(std::to_string(error).c_str()) {}
};

// The graphics-stream device: the guest's rendering commands for the renderer.
#pragma once

class VmmgrMachine;

// Appends the device to the machine's list.
void hstLibInit(VmmgrMachine* machine);

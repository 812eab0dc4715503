// The serial console device: a write-only console on ports 0x3F8 to 0x3FF.
// The guest's characters are collected into lines for the player's log.
#pragma once

#include <cstdint>

class VmmgrMachine;

// Appends the device to the machine's list; never fails.
void serLibInit(VmmgrMachine* machine);

// The port callbacks: 0 when served, 22 when refused.
int serPortRead(uint16_t port, uint32_t* value, uint32_t size);
int serPortWrite(uint16_t port, uint32_t value, uint32_t size);

// Rules behind the disk conversion, for the module's own units and tests.
#pragma once

#include <cstdint>

// Whether `available` bytes leave room for a copy of `size` bytes (1.1 times it).
bool utlDiskHasRoomFor(uint64_t available, uint64_t size);
// The limit of one run of the engine's tool during a conversion (30 minutes);
// 0 restores it.
void utlSetConvertToolLimitMs(int64_t limitMs);

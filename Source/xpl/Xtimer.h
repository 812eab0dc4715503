// One-shot callbacks run after a delay, one at a time, on a single background
// thread that starts with the first timer.
#pragma once

#include <cstdint>
#include <functional>

// Runs `callback` once, `delayUs` microseconds from now, measured on the
// monotonic clock (a wall-clock or daylight-saving change does not move it).
// Timers due at the same time run in the order they were added. Returns 0;
// a timer thread that cannot be started throws std::system_error. There is no
// cancelling; an empty callback is a broken invariant. A callback may add timers.
int xtimerAdd(int64_t delayUs, std::function<void()> callback);

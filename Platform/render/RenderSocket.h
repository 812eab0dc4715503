// One graphics-stream connection as the renderer drives it: the device's socket
// interface itself, so the renderer calls the operations of the object it is
// handed through their own declaration.
//
// Results: 0 success, 104 the guest closed the connection, 110 a timed peek ran
// out, -1 allocCopy found no memory. A peek never asks the guest for more than
// one chunk, so the renderer peeks a whole command (which never crosses a chunk)
// before it receives it.
#pragma once

#include "hst/HstSocketHost.h"

using RenderSocket = HstSocketHost;

inline constexpr int kRenderSocketClosed = 104;
inline constexpr int kRenderSocketTimedOut = 110;

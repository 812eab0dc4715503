// Recording stand-ins for the player's IPC handlers and for the instance-state
// decoder: each call becomes one line, "<handler>(<args>)".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tvxtest {
std::vector<std::string>& handlerCalls();
// What plrBringToFrontClbk answers.
inline uint64_t g_windowHandle = 0;
}  // namespace tvxtest

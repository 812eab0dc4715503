// Recording stand-ins for the player's IPC handlers and for the instance-state
// decoder: each call becomes one line, "<handler>(<args>)".
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace tvxtest {
std::vector<std::string>& handlerCalls();
// Held while a call is recorded; a test reading from another thread than the
// handlers' takes it too.
std::mutex& handlerCallsMutex();
// What plrBringToFrontClbk answers.
inline uint64_t g_windowHandle = 0;
}  // namespace tvxtest

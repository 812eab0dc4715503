// Error reporting of this platform: there is no system service that loads a
// crash-handler library after a crash, so a registration always fails.
#pragma once

#include <cstdint>
#include <string>

// HRESULT: 0 on success, negative on failure.
inline constexpr int32_t WIN_E_NOTIMPL = static_cast<int32_t>(0x80004001u);

int32_t winWerRegisterRuntimeExceptionModule(const std::string& modulePath, void* context);

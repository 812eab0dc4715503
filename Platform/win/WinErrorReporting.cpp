/*
 * Answers every registration with WIN_E_NOTIMPL, a negative HRESULT, and reads neither argument.
 */
#include "win/WinErrorReporting.h"

int32_t winWerRegisterRuntimeExceptionModule(const std::string&, void*) { return WIN_E_NOTIMPL; }

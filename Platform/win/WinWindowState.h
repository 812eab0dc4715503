// Per-window settings that the Windows shell and input method keep for a native
// window: whether it takes dropped files and whether the host input method
// serves it. The window code reads them when it handles drops and composition.
#pragma once

#include <cstdint>

// The input method context flags the program passes.
inline constexpr uint32_t WIN_IACE_CHILDREN = 0x1;
inline constexpr uint32_t WIN_IACE_DEFAULT = 0x10;
inline constexpr uint32_t WIN_IACE_IGNORENOCONTEXT = 0x20;

// A window of 0 is ignored.
void winDragAcceptFiles(uintptr_t window, bool accept);
bool winAcceptsDroppedFiles(uintptr_t window);
// With no context and WIN_IACE_DEFAULT the window gets its default context
// (the host input method serves it); with flags 0 it has none.
void winImmAssociateContextEx(uintptr_t window, uintptr_t context, uint32_t flags);
bool winImmHasContext(uintptr_t window);

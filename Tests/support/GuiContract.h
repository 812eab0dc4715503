// Death tests of the "GUI thread only" contracts: each call, made from a thread
// of its own as another module's thread would make it, ends the process in the
// check. The checks are on only where assertions are (the sanitizer pass).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <utility>
#include <vector>

namespace tvxtest {

#ifdef NDEBUG
inline constexpr bool kGuiContractsChecked = false;
#else
inline constexpr bool kGuiContractsChecked = true;
#endif

using GuiOnlyCall = std::pair<const char*, std::function<void()>>;

inline void expectGuiThreadOnly(const std::vector<GuiOnlyCall>& calls) {
    for (const auto& [name, call] : calls) {
        EXPECT_DEATH(std::thread(call).join(), "xplIsGuiThread") << name;
    }
}

}  // namespace tvxtest

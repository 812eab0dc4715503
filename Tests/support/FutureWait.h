// Waits on a call made on another thread: whether it stays blocked, or ends.
#pragma once

#include <chrono>
#include <future>

namespace tvxtest {

using namespace std::chrono_literals;

// Long enough never to fire on a working path under load; only a fault waits it out.
constexpr auto kLong = 10s;
// How long a call must stay blocked to count as blocked.
constexpr auto kBlocked = 100ms;

template <typename T>
bool stillBlocked(std::future<T>& f) {
    return f.wait_for(kBlocked) == std::future_status::timeout;
}

template <typename T>
bool finishes(std::future<T>& f) {
    return f.wait_for(kLong) == std::future_status::ready;
}

}  // namespace tvxtest

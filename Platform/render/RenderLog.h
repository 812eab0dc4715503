// The stand-in's log lines go through the logger the host handed to grApiInit,
// under the engine's module tag; before that, nowhere.
#pragma once

#include <atomic>

#include "xpl/Xlog.h"

namespace rdr {
extern std::atomic<const XlogLogger*> g_logger;
extern std::atomic<int> g_module;
}  // namespace rdr

#define RLOG(level, ...)                                                             \
    do {                                                                             \
        const XlogLogger* rlogL_ = ::rdr::g_logger.load(std::memory_order_acquire);  \
        const int rlogM_ = ::rdr::g_module.load(std::memory_order_relaxed);          \
        if (rlogL_ != nullptr && rlogL_->isEnabled(rlogM_, (level)))                 \
            rlogL_->log((level), rlogM_, __FILE__, __func__, __LINE__, __VA_ARGS__); \
    } while (0)

// Records the lines the module logs while a test runs.
#pragma once

#include <cstdarg>
#include <mutex>
#include <string>
#include <vector>

#include "xpl/Xpl.h"

// The logger callback is a plain function and finds its capture through one static pointer.
// Captures must therefore not overlap: the end of an inner one clears the pointer, and the outer
// one records nothing more.
class LogCapture {
public:
    LogCapture() {
        // Answers 1 for every level and module, so no line is filtered out before record sees it.
        static const XlogLogger logger{[](int, int) { return 1; }, &LogCapture::record};
        xlogLibInit(&logger, "");
        current() = this;
    }
    ~LogCapture() {
        static const XlogLogger own{xlogIsEnabled, xlogWrite};
        xlogLibInit(&own, "");
        current() = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const {
        // Logging may come from other threads, so the caller gets a copy made under the lock.
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    bool contains(const std::string& text) const {
        for (const std::string& l : lines())
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

private:
    static LogCapture*& current() {
        static LogCapture* c = nullptr;
        return c;
    }
    static int record(int level, int, const char*, const char*, int, const char* format, ...) {
        va_list args;
        va_start(args, format);
        std::string text = xstrVFormat(format, args);
        va_end(args);
        if (LogCapture* c = current()) {
            std::lock_guard<std::mutex> lock(c->mutex_);
            // Stored as level letter, colon and text; the module is not kept.
            c->lines_.push_back(std::string(xlogLevelLetter(level)) + ": " + text);
        }
        return 0;
    }

    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// Routes the process's logger into memory while alive, every level enabled,
// and restores the previous logger afterwards. Only one at a time.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "xpl/Xlog.h"

namespace tvxtest {

struct LoggedLine {
    int level;
    int module;
    std::string text;
};

class LogCapture {
public:
    // The old logger is copied before xlogLibInit replaces it, so the destructor has something to
    // put back.
    LogCapture() : saved_(*xlogGetLogger()) {
        {
            // Set before the logger is installed, so the first message finds its capture. The
            // block frees the mutex early because log() takes it too.
            std::lock_guard lock(mutex());
            current() = this;
        }
        XlogLogger capture{isEnabled, log};
        xlogLibInit(&capture, "");
        clear();
    }
    ~LogCapture() {
        // A log() call still under way after this waits for the lock and then finds null, so it
        // drops its text.
        xlogLibInit(&saved_, "");
        std::lock_guard lock(mutex());
        current() = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Returns copies, so a test can walk them while other threads go on logging.
    std::vector<LoggedLine> lines(int module) const {
        std::lock_guard lock(mutex());
        std::vector<LoggedLine> out;
        for (const LoggedLine& l : lines_)
            if (l.module == module) out.push_back(l);
        return out;
    }
    std::vector<std::string> texts(int module) const {
        std::vector<std::string> out;
        for (const LoggedLine& l : lines(module)) out.push_back(l.text);
        return out;
    }
    bool contains(int module, const std::string& part) const {
        for (const LoggedLine& l : lines(module))
            if (l.text.find(part) != std::string::npos) return true;
        return false;
    }
    void clear() {
        std::lock_guard lock(mutex());
        lines_.clear();
    }

private:
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static LogCapture*& current() {
        static LogCapture* c = nullptr;
        return c;
    }
    static int isEnabled(int, int) { return 1; }
    static int log(int level, int module, const char*, const char*, int, const char* format, ...) {
        va_list args;
        va_start(args, format);
        va_list copy;
        // Measuring uses up a va_list, so the first pass gets a copy and the second the original.
        va_copy(copy, args);
        int n = std::vsnprintf(nullptr, 0, format, copy);
        va_end(copy);
        std::string text(n > 0 ? static_cast<size_t>(n) : 0, '\0');
        // For "%d" with 42, n is 2: the text holds two characters and the size passed is 3, so the
        // NUL lands on the string's own terminator.
        if (n > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
        va_end(args);
        std::lock_guard lock(mutex());
        if (current() != nullptr) current()->lines_.push_back({level, module, std::move(text)});
        return n;
    }

    XlogLogger saved_;
    std::vector<LoggedLine> lines_;  // guarded by mutex()
};

}  // namespace tvxtest

// A library loaded at run time. It stays loaded for the life of the process:
// nothing unloads it, so resolved functions never dangle.
#pragma once

#include <string>

class Xlib {
public:
    Xlib() = default;
    // Loads `path`; a failure is logged and leaves the object without a library.
    explicit Xlib(const std::string& path);

    // A path with a '/' is used as it is; a bare name without a dot ("grhost")
    // stands for "libgrhost.so", else "grhost.so", found by the loader's search;
    // other names go to that search as given.
    // 0, or the error's code after the same log line as the constructor's.
    int load(const std::string& path);
    // The address of an exported symbol; null without a log line when no library
    // is loaded, null after a log line when the symbol is missing.
    void* resolve(const std::string& symbol) const;

    bool loaded() const { return module_ != nullptr; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    void* module_ = nullptr;
};

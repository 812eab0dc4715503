#include <dlfcn.h>

#include <cstring>
#include <string>
#include <vector>

#include "xpl/Xerr.h"
#include "xpl/Xlib.h"
#include "xpl/Xlog.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_XLIB;

// What the loader is asked for: a bare name means "lib<name>.so", else
// "<name>.so" (the product's own libraries carry no prefix).
std::vector<std::string> loaderNames(const std::string& path) {
    if (path.empty() || path.find('/') != std::string::npos || path.find('.') != std::string::npos) return {path};
    return {"lib" + path + ".so", path + ".so"};
}

std::string loaderError() {
    const char* text = ::dlerror();
    return text != nullptr ? text : "unknown error";
}

// The loader reports a failed open as "<name>: <what>: <strerror text>" and does
// not always leave errno set: the code is read from the text.
int loaderCode(const std::string& text) {
    for (int err = 1; err <= XERR_HWPOISON; ++err) {
        std::string tail = std::string(": ") + std::strerror(err);
        if (text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0)
            return xerrFromErrno(err);
    }
    return XERR_FAILURE;
}

}  // namespace

Xlib::Xlib(const std::string& path) { load(path); }

int Xlib::load(const std::string& path) {
    path_ = path;
    // Bind every symbol now, so that a library with a missing dependency fails
    // here and not at its first call.
    std::string why;
    int rc = 0;
    for (const std::string& name : loaderNames(path)) {
        module_ = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module_ != nullptr) return 0;
        std::string text = loaderError();
        int code = loaderCode(text);
        // Report the first failure, unless a later name was found but failed to load.
        if (why.empty() || (rc == XERR_NOENT && code != XERR_NOENT)) {
            why = text;
            rc = code;
        }
    }
    XLOGE(kLogModule, "error loading library %s: err %d (%s)\n", path.c_str(), rc, why.c_str());
    return rc;
}

void* Xlib::resolve(const std::string& symbol) const {
    if (module_ == nullptr) return nullptr;
    ::dlerror();
    void* address = ::dlsym(module_, symbol.c_str());
    if (address != nullptr) return address;
    XLOGE(kLogModule, "error finding symbol %s in library %s: err %d (%s)\n", symbol.c_str(), path_.c_str(),
          static_cast<int>(XERR_NOENT), loaderError().c_str());
    return nullptr;
}

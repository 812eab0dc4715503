// Hook tables whose every slot records its call as one line: integers in
// decimal, GL enums (unsigned) in hex, a context as "C", data as its first bytes
// in hex or "null".
#pragma once

#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include "gr/Gr.h"

namespace grtest {

// Collects the calls made through two hook tables as lines of text, which tests compare with an
// expected list. A slot with a context goes through rec, which formats the arguments by type, adds
// the line to the one shared Recorder and then runs the test's own callback. The mutex guards only
// the list of lines; the callback is read without it, so it has to be set before a stream starts
// and cleared after it ends. Taking the lines also empties the list.
struct Recorder {
    std::mutex mutex;
    std::vector<std::string> calls;
    bool compressedCrc = true;
    GrGlFuncs* gl = nullptr;  // from onRendererInit
    // Runs inside a hook, after its line is recorded (name, context).
    std::function<void(const std::string&, void*)> inside;

    void add(const std::string& line) {
        std::lock_guard lock(mutex);
        calls.push_back(line);
    }
    std::vector<std::string> take() {
        std::lock_guard lock(mutex);
        std::vector<std::string> out;
        out.swap(calls);
        return out;
    }
};
inline Recorder g_rec;

inline std::string fmt(void*) { return "C"; }
inline std::string fmt(int v) { return std::to_string(v); }
inline std::string fmt(unsigned v) {
    char b[16];
    std::snprintf(b, sizeof b, "%x", v);
    return b;
}
// Reads two bytes without knowing the length, so a non-null pointer must lead to at least two.
// Bytes 1 and 2 print as "0102".
inline std::string fmt(const void* p) {
    if (p == nullptr) return "null";
    const auto* b = static_cast<const unsigned char*>(p);
    char t[16];
    std::snprintf(t, sizeof t, "%02x%02x", b[0], b[1]);
    return t;
}

// The overload of fmt chosen for each argument decides how it prints, so a slot's parameter types
// matter: int gives decimal, unsigned gives hex, const void* gives data.
template <class... A>
void rec(const char* name, void* context, A... args) {
    std::string line = std::string(name) + "(" + fmt(context);
    ((line += ", " + fmt(args)), ...);
    g_rec.add(line + ")");
    // Runs after add has released the mutex, so the callback may call hooks or take() itself
    // without a deadlock.
    if (g_rec.inside) g_rec.inside(name, context);
}

// A "host"/"tex" prefix tells the tables apart.
inline GrHostTable makeHostTable() {
    // Slots not set below stay null.
    GrHostTable table{};
    table.onRendererInit = [](GrGlFuncs* gl) {
        g_rec.gl = gl;
        g_rec.add("host onRendererInit");
    };
    // Has no context to pass on, so it records its line directly and doesn't run the callback. The
    // answer can be changed through compressedCrc.
    table.isCompressedTexCrcEnabled = [] {
        g_rec.add("host isCompressedTexCrcEnabled");
        return g_rec.compressedCrc;
    };
    table.onEglCreateContext = [](void* c, int mode) { rec("host onEglCreateContext", c, mode); };
    table.onTexImage2D = [](void* c, unsigned t, int l, int i, int w, int h, int b, unsigned f, unsigned y,
                            const void* p) { rec("host onTexImage2D", c, t, l, i, w, h, b, f, y, p); };
    // Records the context alone; the upload's arguments are left out of the line.
    table.onTexImage2DDump = [](void* c, unsigned, int, int, int, int, int, unsigned, unsigned, const void*) {
        rec("host onTexImage2DDump", c);
    };
    table.onBindTexture = [](void* c, unsigned t) { rec("host onBindTexture", c, t); };
    table.onTexSubImage2DDump = [](void* c, unsigned, int, int, int, int, int, unsigned, unsigned, const void*) {
        rec("host onTexSubImage2DDump", c);
    };
    table.onTexSubImage2D = [](void* c, unsigned t, int l, int x, int y, int w, int h, unsigned f, unsigned ty,
                               const void* p) { rec("host onTexSubImage2D", c, t, l, x, y, w, h, f, ty, p); };
    table.onCompressedTexImage2D = [](void* c, unsigned t, int l, unsigned i, int w, int h, int b, int n,
                                      const void* p) { rec("host onCompressedTexImage2D", c, t, l, i, w, h, b, n, p); };
    table.onCompressedTexSubImage2D = [](void* c, unsigned t, int l, int x, int y, int w, int h, unsigned f, int n,
                                         const void* p) {
        rec("host onCompressedTexSubImage2D", c, t, l, x, y, w, h, f, n, p);
    };
    table.onDrawElements = [](void* c, unsigned m, int n, unsigned t, const void* i) {
        // With an element buffer bound, the pointer is a byte offset into it. It is turned into an
        // int because fmt would otherwise print offset 0 as "null" and read memory at any other
        // offset.
        rec("host onDrawElements", c, m, n, t, static_cast<int>(reinterpret_cast<uintptr_t>(i)));
    };
    table.onDrawElementsBaseVertex = [](void* c, unsigned m, int n, unsigned t, const void* i, int b) {
        rec("host onDrawElementsBaseVertex", c, m, n, t, static_cast<int>(reinterpret_cast<uintptr_t>(i)), b);
    };
    table.onDrawArrays = [](void* c, unsigned m, int f, int n) { rec("host onDrawArrays", c, m, f, n); };
    table.onFrameEnd = [](void* c) { rec("host onFrameEnd", c); };
    table.onEglDestroyContext = [](void* c) { rec("host onEglDestroyContext", c); };
    return table;
}

inline GrTexHooks makeTexHooks() {
    GrTexHooks hooks{};
    // Only records the call; the GL entries that tests use are those given to the host table.
    hooks.onRendererInit = [](GrGlFuncs*) { g_rec.add("tex onRendererInit"); };
    hooks.onEglCreateContext = [](void* c) { rec("tex onEglCreateContext", c); };
    hooks.onTexImage2D = [](void* c, unsigned t, int l, int i, int w, int h, int b, unsigned f, unsigned y,
                            const void* p) { rec("tex onTexImage2D", c, t, l, i, w, h, b, f, y, p); };
    hooks.onTexStorage2D = [](void* c, unsigned t, int l, unsigned i, int w, int h) {
        rec("tex onTexStorage2D", c, t, l, i, w, h);
    };
    hooks.onTexSubImage2D = [](void* c, unsigned t, int l, int x, int y, int w, int h, unsigned f, unsigned ty,
                               const void* p) { rec("tex onTexSubImage2D", c, t, l, x, y, w, h, f, ty, p); };
    // Recorded too, so a call to a reserved slot would show up as an extra line in an exact list.
    hooks.reserved5 = [](void* c) { rec("tex reserved5", c); };
    hooks.reserved6 = [](void* c) { rec("tex reserved6", c); };
    // Unlike the host's slot, this one also receives the texture's name, so the same bind reads
    // "(C, de1)" there and "(C, de1, 5)" here.
    hooks.onBindTexture = [](void* c, unsigned t, unsigned n) { rec("tex onBindTexture", c, t, n); };
    hooks.onDeleteTexture = [](void* c, unsigned n) { rec("tex onDeleteTexture", c, n); };
    hooks.onFrameEnd = [](void* c) { rec("tex onFrameEnd", c); };
    hooks.onEglDestroyContext = [](void* c) { rec("tex onEglDestroyContext", c); };
    return hooks;
}

}  // namespace grtest

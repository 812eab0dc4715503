// The JSON file reader on arbitrary bytes. It must refuse bad input with its
// own exceptions only; what it accepts must come out of both writers as JSON
// that reads back to the same shape.
#include <sys/mman.h>
#include <unistd.h>

#include <boost/json/parse.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "xpl/Xpl.h"

namespace json = boost::json;

namespace {

int g_file = -1;
std::string g_path;

bool isNumber(const json::value& v) { return v.is_double() || v.is_int64() || v.is_uint64(); }

// Numbers may change (ten significant digits); a number without a JSON form becomes null.
bool sameShape(const json::value& a, const json::value& b) {
    if (isNumber(a)) return isNumber(b) || (a.is_double() && !std::isfinite(a.get_double()) && b.is_null());
    if (a.kind() != b.kind()) return false;
    if (a.is_array()) {
        const json::array &x = a.get_array(), &y = b.get_array();
        if (x.size() != y.size()) return false;
        for (size_t i = 0; i < x.size(); ++i)
            if (!sameShape(x[i], y[i])) return false;
        return true;
    }
    if (a.is_object()) {
        const json::object &x = a.get_object(), &y = b.get_object();
        if (x.size() != y.size()) return false;
        for (auto i = x.begin(), j = y.begin(); i != x.end(); ++i, ++j)
            if (i->key() != j->key() || !sameShape(i->value(), j->value())) return false;
        return true;
    }
    return a == b;
}

void checkReadsBack(const json::value& v, const std::string& text, const char* layout) {
    json::error_code ec;
    json::value back = json::parse(text, ec);
    if (ec || !sameShape(v, back)) {
        std::fprintf(stderr, "%s layout does not read back (%s):\n%s\n", layout, ec.message().c_str(), text.c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    xplInit(nullptr, "/dev/null", false);
    // The input is handed over as a file, without touching the disk.
    g_file = memfd_create("xjson_read", MFD_CLOEXEC);
    if (g_file < 0) std::abort();
    g_path = "/proc/self/fd/" + std::to_string(g_file);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (ftruncate(g_file, 0) != 0 || pwrite(g_file, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
    json::value v;
    try {
        v = xjsonReadFromFile(g_path);
    } catch (const XjsonException&) {
        return 0;
    }
    std::ostringstream pretty, compact;
    xjsonWritePretty(v, pretty);
    xjsonWriteCompact(v, compact);
    checkReadsBack(v, pretty.str(), "pretty");
    checkReadsBack(v, compact.str(), "compact");
    return 0;
}

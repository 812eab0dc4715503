// The key-map document reader on arbitrary JSON. It must refuse bad documents
// with a standard exception only; what it accepts must write back as a
// document that reads again and writes the same bytes.
#include <boost/json/parse.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "kmm/KmmPrivate.h"
#include "xpl/Xjson.h"
#include "xpl/Xpl.h"

namespace json = boost::json;

namespace {

[[noreturn]] void fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s:\n%s\n", what, text.c_str());
    std::abort();
}

// Whole numbers are written in fixed notation; from 1e15 on, the parser reads
// such long digit strings to within an ulp only, so their bytes may drift.
bool hasHugeWholeNumber(const json::value& v) {
    switch (v.kind()) {
        case json::kind::double_: return std::fabs(v.get_double()) >= 1e15;
        case json::kind::array:
            for (const json::value& e : v.get_array())
                if (hasHugeWholeNumber(e)) return true;
            return false;
        case json::kind::object:
            for (const auto& kv : v.get_object())
                if (hasHugeWholeNumber(kv.value())) return true;
            return false;
        default: return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    xplInit(nullptr, "/dev/null", false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    json::error_code ec;
    json::value doc = json::parse(json::string_view(reinterpret_cast<const char*>(data), size), ec);
    if (ec) return 0;
    std::string first;
    try {
        KmmCfg cfg("com.example.fuzz", doc);
        first = kmmCfgToText(cfg);
        if (kmmCfgToText(KmmCfg(cfg)) != first) fail("a copy writes differently", first);
    } catch (const std::exception&) {
        return 0;
    }
    json::value again = json::parse(first, ec);
    if (ec) fail("the written document is not JSON", first);
    if (hasHugeWholeNumber(again)) return 0;
    try {
        std::string second = kmmCfgToText(KmmCfg("com.example.fuzz", again));
        if (second != first) fail("a second write differs", first + "\n----\n" + second);
    } catch (const std::exception& e) {
        fail(e.what(), first);
    }
    return 0;
}

// The cloud replies the client reads itself: a body under any Content-Encoding
// (the first byte picks the header) and the CDN list. A body either decodes or
// fails whole; nothing decodes past the cap; the list handler only ever stores
// allowed https bases.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <mutex>

#include "cld/CldInt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const char* const kEncodings[] = {"gzip",     "deflate",         "br",      "gzip, br",
                                             "br, gzip", "deflate,deflate", "identity"};
    const QByteArray body(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    if (data[0] == 0xff) {
        if (g_cld.cdnHosts.isEmpty()) g_cld.cdnHosts << QStringLiteral("cdn.test");
        cldOnCdnList(0, body);
        std::lock_guard lock(g_cld.mutex);
        for (const auto& [path, base] : g_cld.cdnTable)
            if (base.rfind("https://cdn.test", 0) != 0) std::abort();
        g_cld.cdnTable.clear();
        return 0;
    }
    bool ok = false;
    const QByteArray out = cldDecodeBody(body, QString::fromLatin1(kEncodings[data[0] % std::size(kEncodings)]), &ok);
    if (out.size() > CLD_DECODED_BODY_MAX || (!ok && !out.isEmpty())) std::abort();
    return 0;
}

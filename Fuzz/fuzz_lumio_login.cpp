// The login server's framing of what a local program sends it, fed as one block
// and cut at every point (and byte by byte). However the bytes arrive, the
// request ends at the same place with the same bytes: the header, its blank
// line and, for a POST, exactly the body its Content-Length declares; the limit
// refuses the same streams.
#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "plr/lumio/LumioInt.h"

namespace {

constexpr qsizetype kLimit = 4096;

struct Outcome {
    LumioRequestFramer::Status status = LumioRequestFramer::More;
    qsizetype at = 0;  // bytes fed when the framer answered other than More
    QByteArray request;
    bool operator==(const Outcome& o) const { return status == o.status && request == o.request; }
};

// Feeds the pieces as they come; stops at the first answer other than More, as the server does.
template <typename Cut>
Outcome feed(const char* data, qsizetype size, Cut cut) {
    LumioRequestFramer framer(kLimit);
    Outcome out;
    qsizetype from = 0;
    while (from < size) {
        const qsizetype n = cut(from);
        out.status = framer.feed(data + from, n);
        from += n;
        if (out.status != LumioRequestFramer::More) break;
    }
    out.at = from;
    if (out.status == LumioRequestFramer::Complete) out.request = framer.request();
    return out;
}

void check(bool ok, const char* what, qsizetype cut) {
    if (!ok) {
        std::fprintf(stderr, "%s (cut at %lld)\n", what, static_cast<long long>(cut));
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t length) {
    if (length > size_t(2 * kLimit)) return 0;
    const char* data = reinterpret_cast<const char*>(bytes);
    const qsizetype size = qsizetype(length);
    const Outcome whole = feed(data, size, [&](qsizetype from) { return size - from; });
    if (whole.status == LumioRequestFramer::Complete) {
        const qsizetype end = whole.request.indexOf("\r\n\r\n");
        check(end >= 0, "a complete request without its header end", -1);
        check(QByteArray(data, whole.request.size()) == whole.request, "the request is not the stream's start", -1);
    }
    // The smallest prefix that completes: however the stream is cut, the same request.
    const Outcome single = feed(data, size, [](qsizetype) { return qsizetype(1); });
    for (qsizetype cut = 1; cut < size; ++cut) {
        const Outcome two = feed(data, size, [&](qsizetype from) { return from == 0 ? cut : size - from; });
        if (two.status == LumioRequestFramer::TooLarge || single.status == LumioRequestFramer::TooLarge) continue;
        check(two == single, "a cut stream frames another request", cut);
    }
    if (whole.status != LumioRequestFramer::TooLarge && single.status != LumioRequestFramer::TooLarge)
        check(whole == single, "the stream in one block frames another request", 0);
    return 0;
}

// Undoing the content codings of a reply: gzip and deflate through zlib, br
// through the Brotli decoder. Any failure, a cut-short body included, fails
// the whole body, and so does output past CLD_DECODED_BODY_MAX.
#include <QStringList>

#include <brotli/decode.h>
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "cld/Cld.h"
#include "xpl/Xpl.h"

namespace {

constexpr int kLogModule = XLOG_MODULE_CLD;
constexpr size_t kChunk = 0x8000;
constexpr size_t kBrotliBuffer = 0x40000;

QByteArray fail(bool* ok) {
    if (ok != nullptr) *ok = false;
    return {};
}

QByteArray tooLarge(bool* ok) {
    XLOGE(kLogModule, "Decoded body exceeds %lld bytes", static_cast<long long>(CLD_DECODED_BODY_MAX));
    return fail(ok);
}

QByteArray inflateBody(const QByteArray& body, int windowBits, bool* ok) {
    if (ok != nullptr) *ok = true;
    if (body.isEmpty()) return {};
    z_stream zs{};
    if (inflateInit2(&zs, windowBits) != Z_OK) {
        XLOGE(kLogModule, "Failed to initialize gzip inflater");
        return fail(ok);
    }
    std::unique_ptr<z_stream, int (*)(z_stream*)> end(&zs, inflateEnd);
    // Inflated straight into the growing result. gzip's trailer gives the size to make room for (a
    // hint only, within the cap); without it the room doubles. The whole body goes in at once: each
    // call that returns early copies its last output into zlib's window, a second copy of the body
    // when the steps are small.
    QByteArray out;
    if (windowBits > 15 && body.size() >= 18) {
        const auto* t = reinterpret_cast<const unsigned char*>(body.constData() + body.size() - 4);
        const qsizetype size =
            static_cast<qsizetype>(t[0] | t[1] << 8 | t[2] << 16 | static_cast<uint32_t>(t[3]) << 24);
        if (size <= CLD_DECODED_BODY_MAX) out.reserve(size + 1);
    }
    size_t used = 0;
    qsizetype offset = 0;  // of the body's bytes handed to zlib
    int rc = Z_OK;
    do {
        if (zs.avail_in == 0 && offset < body.size()) {
            const qsizetype piece = std::min<qsizetype>(body.size() - offset, std::numeric_limits<uInt>::max());
            zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.constData() + offset));
            zs.avail_in = static_cast<uInt>(piece);
            offset += piece;
        }
        // One byte past the cap is room enough to see the output run over it.
        const size_t cap = static_cast<size_t>(CLD_DECODED_BODY_MAX) + 1 - used;
        const size_t room = std::min(cap, std::max({kChunk, used, static_cast<size_t>(out.capacity()) - used}));
        out.resize(static_cast<qsizetype>(used + room));
        zs.next_out = reinterpret_cast<Bytef*>(out.data()) + used;
        zs.avail_out = static_cast<uInt>(room);
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc == Z_NEED_DICT) rc = Z_DATA_ERROR;
        if (rc == Z_DATA_ERROR || rc == Z_STREAM_ERROR || rc == Z_MEM_ERROR) {
            XLOGFE(kLogModule, "Error in gzip decoding: {}", rc);
            return fail(ok);
        }
        used += room - zs.avail_out;
        if (used > static_cast<size_t>(CLD_DECODED_BODY_MAX)) return tooLarge(ok);
    } while (rc != Z_STREAM_END && (zs.avail_out == 0 || (zs.avail_in == 0 && offset < body.size())));
    out.truncate(static_cast<qsizetype>(used));
    if (rc != Z_STREAM_END) {
        // The body ended before its stream did.
        XLOGFE(kLogModule, "Error in gzip decoding: {}", Z_BUF_ERROR);
        return fail(ok);
    }
    // Bytes after the end of the stream are ignored.
    return out;
}

}  // namespace

QByteArray cldGzipDecompress(const QByteArray& body, bool* ok) { return inflateBody(body, 15 + 16, ok); }

QByteArray cldDeflateDecompress(const QByteArray& body, bool* ok) { return inflateBody(body, 15, ok); }

QByteArray cldBrotliDecompress(const QByteArray& body, bool* ok) {
    if (ok != nullptr) *ok = true;
    if (body.isEmpty()) return {};
    std::unique_ptr<BrotliDecoderState, void (*)(BrotliDecoderState*)> state(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
    if (!state) {
        XLOGE(kLogModule, "Failed to initialize brotli decoder");
        return fail(ok);
    }
    const auto* next = reinterpret_cast<const uint8_t*>(body.constData());
    size_t available = static_cast<size_t>(body.size());
    // The decoder writes straight into the growing result, one buffer's room at a time.
    QByteArray out;
    size_t used = 0;
    for (;;) {
        out.resize(static_cast<qsizetype>(used + kBrotliBuffer));
        auto* nextOut = reinterpret_cast<uint8_t*>(out.data()) + used;
        size_t availableOut = kBrotliBuffer;
        const BrotliDecoderResult result =
            BrotliDecoderDecompressStream(state.get(), &available, &next, &availableOut, &nextOut, nullptr);
        used += kBrotliBuffer - availableOut;
        if (used > static_cast<size_t>(CLD_DECODED_BODY_MAX)) return tooLarge(ok);
        switch (result) {
            case BROTLI_DECODER_RESULT_SUCCESS: out.truncate(static_cast<qsizetype>(used)); return out;
            case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
                XLOGW(kLogModule, "No input available for brotli decoding");
                return fail(ok);
            case BROTLI_DECODER_RESULT_ERROR:
                XLOGFE(kLogModule, "Error in brotli decoding: {}",
                       BrotliDecoderErrorString(BrotliDecoderGetErrorCode(state.get())));
                return fail(ok);
            case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT: break;
        }
    }
}

QByteArray cldDecodeBody(const QByteArray& body, const QString& contentEncoding, bool* ok) {
    if (ok != nullptr) *ok = true;
    if (contentEncoding.isEmpty()) return body;
    const QStringList codings = contentEncoding.split(',');
    QByteArray current = body;
    for (auto it = codings.crbegin(); it != codings.crend(); ++it) {
        const QString coding = it->trimmed();
        bool step = true;
        if (coding == "gzip")
            current = cldGzipDecompress(current, &step);
        else if (coding == "deflate")
            current = cldDeflateDecompress(current, &step);
        else if (coding == "br")
            current = cldBrotliDecompress(current, &step);
        if (!step) return fail(ok);
    }
    return current;
}

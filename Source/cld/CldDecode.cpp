// Undoing the content codings of a reply: gzip and deflate through zlib, br
// through the Brotli decoder. Any failure, a cut-short body included, fails
// the whole body, and so does output past CLD_DECODED_BODY_MAX.
#include <QStringList>

#include <brotli/decode.h>
#include <zlib.h>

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
    // Inflated straight into the growing result, one buffer's room at a time;
    // gzip's trailer gives the size to make room for (a hint only, within the cap).
    QByteArray out;
    if (windowBits > 15 && body.size() >= 18) {
        const auto* t = reinterpret_cast<const unsigned char*>(body.constData() + body.size() - 4);
        const qsizetype size =
            static_cast<qsizetype>(t[0] | t[1] << 8 | t[2] << 16 | static_cast<uint32_t>(t[3]) << 24);
        if (size <= CLD_DECODED_BODY_MAX) out.reserve(size + static_cast<qsizetype>(kChunk));
    }
    size_t used = 0;
    qsizetype offset = 0;
    int rc = Z_OK;
    while (offset < body.size() && rc != Z_STREAM_END) {
        const size_t chunk = std::min<size_t>(kChunk, static_cast<size_t>(body.size() - offset));
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.constData() + offset));
        zs.avail_in = static_cast<uInt>(chunk);
        offset += static_cast<qsizetype>(chunk);
        do {
            out.resize(static_cast<qsizetype>(used + kChunk));
            zs.next_out = reinterpret_cast<Bytef*>(out.data()) + used;
            zs.avail_out = kChunk;
            rc = inflate(&zs, Z_NO_FLUSH);
            if (rc == Z_NEED_DICT) rc = Z_DATA_ERROR;
            if (rc == Z_DATA_ERROR || rc == Z_STREAM_ERROR || rc == Z_MEM_ERROR) {
                XLOGFE(kLogModule, "Error in gzip decoding: {}", rc);
                return fail(ok);
            }
            used += kChunk - zs.avail_out;
            if (used > static_cast<size_t>(CLD_DECODED_BODY_MAX)) return tooLarge(ok);
        } while (zs.avail_out == 0 && rc != Z_STREAM_END);
    }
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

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
    QByteArray out;
    unsigned char buffer[kChunk];
    qsizetype offset = 0;
    int rc = Z_OK;
    while (offset < body.size() && rc != Z_STREAM_END) {
        const size_t chunk = std::min<size_t>(kChunk, static_cast<size_t>(body.size() - offset));
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.constData() + offset));
        zs.avail_in = static_cast<uInt>(chunk);
        offset += static_cast<qsizetype>(chunk);
        do {
            zs.next_out = buffer;
            zs.avail_out = kChunk;
            rc = inflate(&zs, Z_NO_FLUSH);
            if (rc == Z_NEED_DICT) rc = Z_DATA_ERROR;
            if (rc == Z_DATA_ERROR || rc == Z_STREAM_ERROR || rc == Z_MEM_ERROR) {
                XLOGFE(kLogModule, "Error in gzip decoding: {}", rc);
                return fail(ok);
            }
            const size_t produced = kChunk - zs.avail_out;
            if (out.size() + static_cast<qsizetype>(produced) > CLD_DECODED_BODY_MAX) return tooLarge(ok);
            out.append(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(produced));
        } while (zs.avail_out == 0 && rc != Z_STREAM_END);
    }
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
    auto buffer = std::make_unique<uint8_t[]>(kBrotliBuffer);
    const auto* next = reinterpret_cast<const uint8_t*>(body.constData());
    size_t available = static_cast<size_t>(body.size());
    QByteArray out;
    for (;;) {
        uint8_t* nextOut = buffer.get();
        size_t availableOut = kBrotliBuffer;
        const BrotliDecoderResult result =
            BrotliDecoderDecompressStream(state.get(), &available, &next, &availableOut, &nextOut, nullptr);
        const size_t produced = kBrotliBuffer - availableOut;
        if (out.size() + static_cast<qsizetype>(produced) > CLD_DECODED_BODY_MAX) return tooLarge(ok);
        out.append(reinterpret_cast<const char*>(buffer.get()), static_cast<qsizetype>(produced));
        switch (result) {
            case BROTLI_DECODER_RESULT_SUCCESS:
                return out;
            case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
                XLOGW(kLogModule, "No input available for brotli decoding");
                return fail(ok);
            case BROTLI_DECODER_RESULT_ERROR:
                XLOGFE(kLogModule, "Error in brotli decoding: {}",
                       BrotliDecoderErrorString(BrotliDecoderGetErrorCode(state.get())));
                return fail(ok);
            case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
                break;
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

// The cache's reader of flat JSON records: strict JSON only, and of that only
// what the records need; whatever it declines goes to QJsonDocument.
#include "appc/AppcJson.h"

#include <algorithm>
#include <cstring>

namespace {

// Byte classes (bits): JSON's white space, and the bytes a string holds as they are
// (printable ASCII but the quote and the backslash).
constexpr uint8_t kSpace = 1, kPlain = 2;
constexpr std::array<uint8_t, 256> kClass = [] {
    std::array<uint8_t, 256> out{};
    for (int c = 0x20; c < 0x80; ++c)
        if (c != '"' && c != '\\') out[c] = kPlain;
    for (const char c : {' ', '\n', '\r', '\t'}) out[static_cast<unsigned char>(c)] |= kSpace;
    return out;
}();
uint8_t classOf(char c) { return kClass[static_cast<unsigned char>(c)]; }

bool inRange(unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; }

class Reader {
public:
    Reader(std::string_view text, std::deque<std::string>* unescaped)
        : p_(text.data()), end_(text.data() + text.size()), unescaped_(unescaped) {}

    // The next byte after white space, or 0 at the end.
    char next() {
        if (p_ != end_ && classOf(*p_) & kSpace) skipSpace();
        return p_ == end_ ? 0 : *p_;
    }
    bool take(char c) {
        if (next() != c) return false;
        ++p_;
        return true;
    }
    bool atEnd() { return next() == 0 && p_ == end_; }

    // After a member or an element: true with `more` for the separator, true
    // without it for the closing bracket.
    bool separator(char close, bool* more) {
        const char c = next();
        if (c != ',' && c != close) return false;
        ++p_;
        *more = c == ',';
        return true;
    }

    // A string at the next byte.
    bool string(std::string_view* out) {
        if (!take('"')) return false;
        const char* begin = p_;
        while (end_ - p_ >= 8 && !appc_detail::anyNotPlain(appc_detail::wordAt(p_))) p_ += 8;
        while (p_ != end_) {
            if (classOf(*p_) & kPlain) {
                ++p_;
                continue;
            }
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                *out = {begin, static_cast<size_t>(p_ - begin)};
                ++p_;
                return true;
            }
            if (c == '\\') return unescape(begin, out);
            if (c < 0x80 || !sequence()) return false;  // c < 0x20: Qt keeps raw control bytes, left to it
        }
        return false;
    }

    // Any scalar: a string, true, false, null or an integer in the int32 range.
    bool value(AppcJsonField* f) {
        switch (next()) {
            case '"': f->type = QJsonValue::String; return string(&f->text);
            case 't':
                f->type = QJsonValue::Bool;
                f->flag = true;
                return word("true");
            case 'f':
                f->type = QJsonValue::Bool;
                f->flag = false;
                return word("false");
            case 'n': f->type = QJsonValue::Null; return word("null");
            default: f->type = QJsonValue::Double; return integer(&f->number);
        }
    }

    // An object of scalar members, the record's members kept.
    bool record(AppcJsonRecord* r) {
        if (!take('{')) return false;
        if (take('}')) return true;
        unsigned seen = 0;
        for (;;) {
            std::string_view key;
            if (!string(&key) || !take(':')) return false;
            const int m = appcMemberOf(key);
            AppcJsonField ignored;
            if (m >= 0) {
                // Qt keeps the last of repeated members; the guest never repeats one.
                if (seen & (1u << m)) return false;
                seen |= 1u << m;
            }
            bool more = false;
            if (!value(m >= 0 ? &(*r)[m] : &ignored) || !separator('}', &more)) return false;
            if (!more) return true;
        }
    }

    // An array of records.
    bool records(std::vector<AppcJsonRecord>* out) {
        if (!take('[')) return false;
        if (take(']')) return true;
        // Each record opens with a brace, and takes some 70 bytes at the least.
        size_t braces = 0;
        for (const char* q = p_; (q = static_cast<const char*>(std::memchr(q, '{', static_cast<size_t>(end_ - q))));
             ++q)
            ++braces;
        out->reserve(std::min(braces, static_cast<size_t>(end_ - p_) / 64 + 1));
        for (;;) {
            bool more = false;
            if (!record(&out->emplace_back()) || !separator(']', &more)) return false;
            if (!more) return true;
        }
    }

private:
    void skipSpace() {
        for (;;) {
            while (end_ - p_ >= 8 && appc_detail::wordAt(p_) == appc_detail::kOnes * ' ') p_ += 8;
            if (p_ == end_ || !(classOf(*p_) & kSpace)) return;
            ++p_;
        }
    }

    bool word(std::string_view w) {
        if (static_cast<size_t>(end_ - p_) < w.size() || std::string_view(p_, w.size()) != w) return false;
        p_ += w.size();
        return true;
    }

    // -?(0|[1-9][0-9]*) in the int32 range; fractions and exponents are Qt's.
    bool integer(int32_t* out) {
        const bool negative = p_ != end_ && *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_ || !inRange(static_cast<unsigned char>(*p_), '0', '9')) return false;
        int64_t v = 0;
        if (*p_ == '0') {
            ++p_;
        } else {
            for (int digits = 0; p_ != end_ && inRange(static_cast<unsigned char>(*p_), '0', '9'); ++p_) {
                if (++digits > 10) return false;
                v = v * 10 + (*p_ - '0');
            }
        }
        if (p_ != end_ && (*p_ == '.' || *p_ == 'e' || *p_ == 'E')) return false;
        if (negative) v = -v;
        if (v < INT32_MIN || v > INT32_MAX) return false;
        *out = static_cast<int32_t>(v);
        return true;
    }

    // A well-formed UTF-8 sequence of two to four bytes at p_ (no overlong
    // forms, no surrogates, at most U+10FFFF: what Qt accepts). U+FEFF is
    // left to Qt, which drops it where a text opens with it.
    bool sequence() {
        const unsigned char c = static_cast<unsigned char>(*p_);
        const auto at = [&](ptrdiff_t i) { return p_ + i < end_ ? static_cast<unsigned char>(p_[i]) : 0; };
        if (c == 0xef && at(1) == 0xbb && at(2) == 0xbf) return false;
        int length = 0;
        unsigned char low = 0x80, high = 0xbf;  // the second byte's range
        if (inRange(c, 0xc2, 0xdf)) {
            length = 2;
        } else if (inRange(c, 0xe0, 0xef)) {
            length = 3;
            if (c == 0xe0) low = 0xa0;
            if (c == 0xed) high = 0x9f;
        } else if (inRange(c, 0xf0, 0xf4)) {
            length = 4;
            if (c == 0xf0) low = 0x90;
            if (c == 0xf4) high = 0x8f;
        } else {
            return false;
        }
        if (!inRange(at(1), low, high)) return false;
        for (int i = 2; i < length; ++i)
            if (!inRange(at(i), 0x80, 0xbf)) return false;
        p_ += length;
        return true;
    }

    // The rest of a string that holds escapes, from `begin`, decoded.
    bool unescape(const char* begin, std::string_view* out) {
        std::string text(begin, p_);
        while (p_ != end_) {
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                *out = unescaped_->emplace_back(std::move(text));
                return true;
            }
            if (c < 0x20) return false;
            if (c >= 0x80) {
                const char* start = p_;
                if (!sequence()) return false;
                text.append(start, p_);
                continue;
            }
            ++p_;
            if (c != '\\') {
                text += static_cast<char>(c);
                continue;
            }
            if (p_ == end_) return false;
            const char e = *p_++;
            switch (e) {
                case '"':
                case '\\':
                case '/': text += e; break;
                case 'b': text += '\b'; break;
                case 'f': text += '\f'; break;
                case 'n': text += '\n'; break;
                case 'r': text += '\r'; break;
                case 't': text += '\t'; break;
                case 'u':
                    if (!codePoint(&text)) return false;
                    break;
                default: return false;
            }
        }
        return false;
    }

    // \uXXXX outside the surrogates (pairs and strays are Qt's), as UTF-8.
    bool codePoint(std::string* text) {
        if (end_ - p_ < 4) return false;
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = *p_++;
            u <<= 4;
            if (h >= '0' && h <= '9') {
                u |= static_cast<uint32_t>(h - '0');
            } else if ((h | 0x20) >= 'a' && (h | 0x20) <= 'f') {
                u |= static_cast<uint32_t>((h | 0x20) - 'a' + 10);
            } else {
                return false;
            }
        }
        if (u >= 0xd800 && u <= 0xdfff) return false;
        if (u < 0x80) {
            *text += static_cast<char>(u);
        } else if (u < 0x800) {
            *text += static_cast<char>(0xc0 | u >> 6);
            *text += static_cast<char>(0x80 | (u & 0x3f));
        } else {
            *text += static_cast<char>(0xe0 | u >> 12);
            *text += static_cast<char>(0x80 | (u >> 6 & 0x3f));
            *text += static_cast<char>(0x80 | (u & 0x3f));
        }
        return true;
    }

    const char* p_;
    const char* end_;
    std::deque<std::string>* unescaped_;
};

}  // namespace

bool appcJsonReadList(std::string_view text, AppcJsonList* out) {
    Reader r(text, &out->unescaped);
    return r.records(&out->records) && r.atEnd();
}

bool appcJsonReadSync(std::string_view text, AppcJsonSync* out) {
    Reader r(text, &out->apps.unescaped);
    if (!r.take('{')) return false;
    if (r.take('}')) return r.atEnd();
    bool haveFilename = false, haveApps = false;
    for (;;) {
        std::string_view key;
        if (!r.string(&key) || !r.take(':')) return false;
        AppcJsonField ignored;
        if (key == "filename") {
            if (haveFilename || !r.value(&out->filename)) return false;
            haveFilename = true;
        } else if (key == "apps") {
            if (haveApps) return false;
            haveApps = true;
            if (r.next() == '[') {
                if (!r.records(&out->apps.records)) return false;
                out->appsType = QJsonValue::Array;
            } else {
                if (!r.value(&ignored)) return false;
                out->appsType = ignored.type;
            }
        } else if (!r.value(&ignored)) {
            return false;
        }
        bool more = false;
        if (!r.separator('}', &more)) return false;
        if (!more) return r.atEnd();
    }
}

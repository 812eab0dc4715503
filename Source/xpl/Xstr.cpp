/*
 * Converts between UTF-8 and UTF-16, splits, trims, compares and formats text, and wraps the C
 * memory calls. Both converters stop at the first zero and replace invalid input instead of
 * failing, so they need no error result. The prefix, suffix and equality tests that ignore case
 * end in xstrNCaseCmp, which compares byte by byte. The "{}" formatter keeps the walk over the
 * format apart from the destination, so one walk serves both a growing string and a fixed buffer.
 */
#include "xpl/Xstr.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// The lead byte tells the length and holds the top bits; each following byte holds six more.
// U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void appendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        // The remaining 20 bits are split ten and ten: U+1F600 leaves 0xF600, which gives D83D
        // DE00.
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
}

// Decodes UTF-8 up to `len` bytes (or the first zero). Each maximal invalid
// subsequence becomes one U+FFFD, as the Unicode recommendation says.
std::u16string utf8ToUtf16(const unsigned char* s, size_t len) {
    std::u16string out;
    // Enough for any input: no byte yields more than one UTF-16 unit, and a four-byte sequence
    // yields two.
    out.reserve(len);
    size_t i = 0;
    while (i < len && s[i] != 0) {
        unsigned char c = s[i];
        if (c < 0x80) {
            out += c;
            ++i;
            continue;
        }
        int need;
        char32_t cp;
        // Bounds for the first following byte only. The narrowed ranges refuse overlong forms (E0
        // 80 80), surrogates (ED A0 80) and values above U+10FFFF (F4 90 80 80); later bytes use
        // the full 80 to BF.
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            need = 1, cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            need = 2, cp = c & 0x0F;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;  // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            need = 3, cp = c & 0x07;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            // A stray following byte, or a lead that could only start an overlong or too large
            // value (C0, C1, F5 and up).
            out += kReplacement;
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < need; ++k, ++j) {
            // Past the end the byte counts as 0, which is below every lower bound, so a sequence
            // cut short is handled as invalid without reading further.
            unsigned char b = j < len ? s[j] : 0;
            unsigned char bl = k == 0 ? lo : 0x80, bh = k == 0 ? hi : 0xBF;
            if (b < bl || b > bh) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (b & 0x3F);
        }
        if (!ok) {
            // The breaking byte is not swallowed: E2 82 41 gives one U+FFFD and then "A".
            out += kReplacement;
            i = j;  // resume at the byte that broke the sequence
            continue;
        }
        appendUtf16(out, cp);
        i = j;
    }
    return out;
}

std::string utf16ToUtf8(const char16_t* s, size_t len) {
    std::string out;
    out.reserve(len);
    for (size_t i = 0; i < len && s[i] != 0; ++i) {
        char32_t u = s[i];
        // A high surrogate counts as a pair only when a low one follows within `len`; the extra
        // ++i then skips that second unit.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < len && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (s[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            // A surrogate without its partner has no valid UTF-8 form.
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

// The cast matters: isspace is undefined for negative values other than EOF, which bytes from 0x80
// up become where char is signed.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::u16string xstrUtf8ToUtf16(const std::string& text) {
    return utf8ToUtf16(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

std::u16string xstrUtf8ToUtf16Cstr(const char* text) {
    if (text == nullptr) return u"(nullptr)";
    return utf8ToUtf16(reinterpret_cast<const unsigned char*>(text), std::strlen(text));
}

std::string xstrUtf16ToUtf8(const std::u16string& text) { return utf16ToUtf8(text.data(), text.size()); }

std::string xstrUtf16ToUtf8Cstr(const char16_t* text) {
    if (text == nullptr) return "(nullptr)";
    return utf16ToUtf8(text, std::char_traits<char16_t>::length(text));
}

// Half of a surrogate pair gives U+FFFD, and a zero unit gives an empty string.
std::string xstrCharUtf16ToUtf8(char16_t unit) { return utf16ToUtf8(&unit, 1); }

std::vector<std::string> xstrSplit(const std::string& text, const std::string& delims) {
    std::vector<std::string> items;
    size_t pos = 0;
    for (;;) {
        // `delims` is a set of single characters, not one separator string; when it is empty, the
        // whole text becomes one trimmed item. "a,,b," split at "," gives "a", "b" and "".
        size_t found = delims.empty() ? std::string::npos : text.find_first_of(delims, pos);
        size_t end = found == std::string::npos ? text.size() : found;
        // A delimiter right at the position (a run, or a leading one) gives no item;
        // the end of the text always closes one, so a trailing delimiter gives "".
        if (!(end == pos && found != std::string::npos)) items.push_back(xstrTrim(text.substr(pos, end - pos)));
        if (found == std::string::npos) break;
        pos = found + 1;
    }
    return items;
}

std::string xstrTrim(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && isSpace(text[b])) ++b;
    while (e > b && isSpace(text[e - 1])) --e;
    return text.substr(b, e - b);
}

std::string xstrToLower(const std::string& text) {
    std::string out(text);
    // Works per byte, so the length never changes and the result follows the process locale that
    // xplInit sets.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string xstrToUpper(const std::string& text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool xstrContains(const std::string& haystack, const std::string& needle) {
    return haystack.find(needle) != std::string::npos;
}

bool xstrFindNoCase(const std::string& haystack, const std::string& needle) {
    // A longer needle cannot match, so the two lowered copies are spared.
    if (needle.size() > haystack.size()) return false;
    return xstrToLower(haystack).find(xstrToLower(needle)) != std::string::npos;
}

bool xstrStartsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool xstrStartsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && xstrEqualNoCase(text.substr(0, prefix.size()), prefix);
}

bool xstrEndsWith(const std::string& text, const std::string& suffix) {
    // The length test must come first, or the unsigned subtraction would wrap for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool xstrEndsWithNoCase(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && xstrEqualNoCase(text.substr(text.size() - suffix.size()), suffix);
}

// Compares as C strings: anything after a zero byte inside either text is not looked at.
bool xstrEqualNoCase(const std::string& a, const std::string& b) { return xstrCaseCmp(a.c_str(), b.c_str()) == 0; }

// The largest size_t stands for no limit; the strings' terminating zeros end the loop.
int xstrCaseCmp(const char* a, const char* b) { return xstrNCaseCmp(a, b, static_cast<size_t>(-1)); }

int xstrNCaseCmp(const char* a, const char* b, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        int ca = std::tolower(static_cast<unsigned char>(a[i]));
        int cb = std::tolower(static_cast<unsigned char>(b[i]));
        // The sign orders the strings by their lowered bytes. A shorter string sorts first,
        // because its zero meets a larger byte.
        if (ca != cb) return ca - cb;
        // Both bytes are equal here, so a zero means that both strings end together.
        if (ca == 0) return 0;
    }
    return 0;
}

char* xstrCopy(char* dst, const char* src) { return std::strcpy(dst, src); }

char* xstrNCopy(char* dst, const char* src, size_t n) { return std::strncpy(dst, src, n); }

// The caller owns the copy and releases it with xmemFree; null means that memory ran out.
char* xstrDup(const char* src) {
    size_t n = std::strlen(src) + 1;
    char* p = static_cast<char*>(xmemAlloc(n));
    if (p != nullptr) std::memcpy(p, src, n);
    return p;
}

std::string xstrVFormat(const char* format, va_list args) {
    va_list copy;
    // The measuring pass uses up its argument list, so it gets a copy and `args` stays fresh for
    // the writing pass.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n < 0) throw std::length_error("xstrFormat");
    std::string out(static_cast<size_t>(n), '\0');
    // The extra byte is the string's own terminator, which vsnprintf overwrites with the same
    // zero.
    std::vsnprintf(out.data(), out.size() + 1, format, args);
    return out;
}

std::string xstrFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // xstrVFormat can throw length_error or bad_alloc, and va_end must run in this function on
    // that path too.
    try {
        std::string s = xstrVFormat(format, args);
        va_end(args);
        return s;
    } catch (...) {
        va_end(args);
        throw;
    }
}

int xstrVPrintf(char* buffer, size_t size, const char* format, va_list args) {
    if (size == 0) return -1;
    va_list again;
    // Taken before the first pass, since `args` cannot be read a second time if the text turns out
    // too long.
    va_copy(again, args);
    int n = std::vsnprintf(buffer, size, format, args);
    if (n < 0 || static_cast<size_t>(n) < size) {
        va_end(again);
        return n < 0 ? -1 : n;
    }
    // Too long for the buffer with its zero: the legacy rule wants the first
    // `size` bytes without a zero, which vsnprintf alone cannot give.
    std::string full(static_cast<size_t>(n), '\0');
    std::vsnprintf(full.data(), full.size() + 1, format, again);
    va_end(again);
    std::memcpy(buffer, full.data(), size);
    // With size 4, "abc" returns 3 and has its zero, "abcd" returns 4 without a zero, and "abcde"
    // leaves "abcd" and returns -1.
    return static_cast<size_t>(n) == size ? static_cast<int>(size) : -1;
}

int xstrPrintf(char* buffer, size_t size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = xstrVPrintf(buffer, size, format, args);
    va_end(args);
    return n;
}

int xstrScanf(const char* input, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = std::vsscanf(input, format, args);
    va_end(args);
    return n;
}

namespace {

// The "{}" walk, each piece of text handed to `put(const char*, size_t)` in order.
template <typename Put>
void fmtPieces(std::string_view format, const std::string_view* args, size_t count, Put&& put) {
    size_t next = 0;
    size_t plain = 0;  // start of the text not yet copied
    // A marker takes two characters, so the last character never starts one; the final put hands
    // it over as plain text.
    for (size_t i = 0; i + 1 < format.size(); ++i) {
        const char c = format[i];
        if (c != '{' && c != '}') continue;
        const char d = format[i + 1];
        // A brace that forms neither a doubled brace nor "{}" stays in the text as it is.
        if (d != c && !(c == '{' && d == '}')) continue;
        put(format.data() + plain, i + (d == c ? 1 : 0) - plain);  // "{{" and "}}" keep one brace
        // A "{}" beyond the last argument disappears from the output, and surplus arguments are
        // ignored.
        if (d != c && next < count) {
            put(args[next].data(), args[next].size());
            ++next;
        }
        // Steps over the marker's second character, so that it cannot start another marker: "{{}}"
        // gives "{}".
        plain = ++i + 1;
    }
    put(format.data() + plain, format.size() - plain);
}

}  // namespace

void xstrFmtAppend(std::string& out, std::string_view format, const std::string_view* args, size_t count) {
    // An upper bound, as markers only shrink the format and each argument is used at most once;
    // the appends below need no further growth.
    size_t total = format.size();
    for (size_t i = 0; i < count; ++i) total += args[i].size();
    out.reserve(out.size() + total);
    fmtPieces(format, args, count, [&](const char* text, size_t n) { out.append(text, n); });
}

size_t xstrFmtInto(char* out, size_t room, std::string_view format, const std::string_view* args, size_t count) {
    size_t used = 0;
    fmtPieces(format, args, count, [&](const char* text, size_t n) {
        // Copies only what still fits, but `used` counts the full length. A result above `room`
        // therefore tells the caller that the text was cut; no terminating zero is added.
        if (used < room) std::memcpy(out + used, text, std::min(n, room - used));
        used += n;
    });
    return used;
}

void* xmemAlloc(size_t size) { return std::malloc(size); }
void* xmemCalloc(size_t count, size_t size) { return std::calloc(count, size); }
void xmemFree(void* p) { std::free(p); }
void* xmemCopy(void* dst, const void* src, size_t size) { return std::memcpy(dst, src, size); }
void* xmemSet(void* dst, int value, size_t size) { return std::memset(dst, value, size); }

// Text and memory helpers of the portability layer. Text inside the program is
// UTF-8 std::string; UTF-16 text (peers, Qt boundaries) is std::u16string.
#pragma once

#include <charconv>
#include <cstdarg>
#include <cstddef>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#define XPL_PRINTF_LIKE(fmtIndex, argIndex) __attribute__((format(printf, fmtIndex, argIndex)))

// Conversions read their input up to the first zero; an invalid sequence (or a
// lone surrogate) becomes U+FFFD.
std::u16string xstrUtf8ToUtf16(const std::string& text);
std::u16string xstrUtf8ToUtf16Cstr(const char* text);  // null gives "(nullptr)"
std::string xstrUtf16ToUtf8(const std::u16string& text);
std::string xstrUtf16ToUtf8Cstr(const char16_t* text);  // null gives "(nullptr)"
std::string xstrCharUtf16ToUtf8(char16_t unit);

// Every byte of `delims` splits; pieces are trimmed. Runs of delimiters and a
// leading delimiter give no item, a trailing delimiter gives one empty last item,
// an empty text gives one empty item.
std::vector<std::string> xstrSplit(const std::string& text, const std::string& delims);
std::string xstrTrim(const std::string& text);
std::string xstrToLower(const std::string& text);
std::string xstrToUpper(const std::string& text);

bool xstrContains(const std::string& haystack, const std::string& needle);
bool xstrFindNoCase(const std::string& haystack, const std::string& needle);
bool xstrStartsWith(const std::string& text, const std::string& prefix);
bool xstrStartsWithNoCase(const std::string& text, const std::string& prefix);
bool xstrEndsWith(const std::string& text, const std::string& suffix);
bool xstrEndsWithNoCase(const std::string& text, const std::string& suffix);
bool xstrEqualNoCase(const std::string& a, const std::string& b);
int xstrCaseCmp(const char* a, const char* b);
int xstrNCaseCmp(const char* a, const char* b, size_t n);

char* xstrCopy(char* dst, const char* src);
char* xstrNCopy(char* dst, const char* src, size_t n);
char* xstrDup(const char* src);  // free with xmemFree; null when out of memory

// printf-style text of exactly the formatted length; throws std::length_error
// when the formatter rejects the format.
std::string xstrFormat(const char* format, ...) XPL_PRINTF_LIKE(1, 2);
std::string xstrVFormat(const char* format, va_list args);
// Bounded formatting: the length when it fits with its zero; `size` (and no zero)
// when the text is exactly `size` long; -1 (first `size` bytes, no zero) when
// longer, and -1 on a formatting error.
int xstrPrintf(char* buffer, size_t size, const char* format, ...) XPL_PRINTF_LIKE(3, 4);
int xstrVPrintf(char* buffer, size_t size, const char* format, va_list args);
int xstrScanf(const char* input, const char* format, ...) __attribute__((format(scanf, 2, 3)));

// "{}" formatting for log messages: each "{}" takes the next argument as
// streamed text (a filesystem path as its plain text); "{{" and "}}" are literal braces. The
// arguments' texts stay where they are (numbers rendered on the stack) and the line is built in one
// buffer.
void xstrFmtAppend(std::string& out, std::string_view format, const std::string_view* args, size_t count);
// The same into `out`, at most `room` bytes and no zero; gives the whole text's length.
size_t xstrFmtInto(char* out, size_t room, std::string_view format, const std::string_view* args, size_t count);

namespace xstr_detail {
// One argument's text: a view of text that outlives the call, or the argument rendered into `own`.
struct FmtPiece {
    char digits[24];
    std::string own;
    std::string_view text;

    template <typename V>
    explicit FmtPiece(const V& v) {
        using T = std::decay_t<V>;
        if constexpr (std::is_same_v<T, std::filesystem::path>) {
            own = v.string();  // its text, not the stream's quoted form
            text = own;
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
            text = v;
        } else if constexpr (std::is_array_v<std::remove_cvref_t<V>> &&
                             std::is_same_v<std::remove_cv_t<std::remove_extent_t<std::remove_cvref_t<V>>>, char>) {
            text = std::string_view(v);  // a literal
        } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
            text = v != nullptr ? std::string_view(v) : std::string_view();  // a stream prints nothing for null
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                             !std::is_same_v<T, signed char> && !std::is_same_v<T, unsigned char>) {
            // Numbers as a stream writes them, without building one: a log line's share of its cost.
            text = std::string_view(digits,
                                    static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, v).ptr - digits));
        } else {
            std::ostringstream s;
            s << v;
            own = s.str();
            text = own;
        }
    }
    FmtPiece(const FmtPiece&) = delete;
    FmtPiece& operator=(const FmtPiece&) = delete;
};

// Calls `f(texts, count)` with the arguments' texts, alive for the call.
template <typename F, typename... Args>
decltype(auto) withTexts(F&& f, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return f(static_cast<const std::string_view*>(nullptr), size_t{0});
    } else {
        const FmtPiece pieces[] = {FmtPiece(args)...};
        std::string_view texts[sizeof...(Args)];
        for (size_t i = 0; i < sizeof...(Args); ++i) texts[i] = pieces[i].text;
        return f(static_cast<const std::string_view*>(texts), sizeof...(Args));
    }
}
}  // namespace xstr_detail

template <typename... Args>
std::string xstrFmt(std::string_view format, const Args&... args) {
    std::string out;
    xstr_detail::withTexts(
        [&](const std::string_view* texts, size_t count) { xstrFmtAppend(out, format, texts, count); }, args...);
    return out;
}

void* xmemAlloc(size_t size);
void* xmemCalloc(size_t count, size_t size);
void xmemFree(void* p);
void* xmemCopy(void* dst, const void* src, size_t size);
void* xmemSet(void* dst, int value, size_t size);

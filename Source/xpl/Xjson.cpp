/*
 * Reads typed members out of Boost.JSON values, parses files into values and prints values in two
 * layouts. The getters share a few converters that check the kind; the forms with a default look
 * the member up through a pointer, where null means missing. Printing is recursive and goes into a
 * Sink, which gathers text and hands it to a stream or a file handle in chunks. A Sink does not
 * flush on destruction, so each print has to end with a flush. Writing a file checks the sink's
 * stored error before it commits the replacement.
 */
#include "xpl/Xjson.h"

#include <boost/json/parse.hpp>
#include <boost/json/serializer.hpp>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <ios>
#include <limits>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "xpl/Xerr.h"
#include "xpl/Xfile.h"
#include "xpl/Xlog.h"

namespace json = boost::json;

namespace {

constexpr int kLogModule = XLOG_MODULE_XJSON;
// Its length is tied to the 4 that appendPretty takes off again after each container; change both
// together.
constexpr const char* kIndentStep = "    ";

// --- getters

const json::value* findMember(const json::value& object, const std::string& key) {
    // A value that is not an object throws here, so a null result means only that the key is
    // absent.
    return object.as_object().if_contains(key);
}

// The parser picks the kind from the text: 3 becomes int64, 3.0 a double, and an integer above the
// int64 range uint64.
bool isNumber(const json::value& v) { return v.is_double() || v.is_int64() || v.is_uint64(); }

// Call only after isNumber: the last line takes whatever is left as uint64, and the get_ calls do
// not check the kind. Integers beyond 2^53 are rounded, so 9007199254740993 comes out as
// 9007199254740992.
double numberOf(const json::value& v) {
    if (v.is_double()) return v.get_double();
    if (v.is_int64()) return static_cast<double>(v.get_int64());
    return static_cast<double>(v.get_uint64());
}

// `what` is "double" or "float"; the key names the member even for an array element.
double numberOrThrow(const json::value& v, const std::string& key, const char* what) {
    if (!isNumber(v)) {
        XLOGFE(kLogModule, "Illegal type for a {} value. index = {}", what, key);
        XPL_THROW(kLogModule, XjsonParseError);
    }
    return numberOf(v);
}

// Throws for any other kind. Copying by pointer and size keeps a NUL inside the text.
std::string stringOf(const json::value& v) {
    const json::string& s = v.as_string();
    return std::string(s.data(), s.size());
}

// A double beyond the float range becomes an infinity (a plain cast would be undefined).
template <typename T>
T narrowed(double d) {
    // 1e39 lies above the largest float (about 3.4e38) and gives infinity. NaN fails both
    // comparisons and reaches the cast, which keeps it NaN. For double the whole branch drops out.
    if constexpr (std::is_same_v<T, float>) {
        if (d > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
        if (d < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    }
    return static_cast<T>(d);
}

template <typename T>
std::vector<T> numberVector(const json::value& member, const std::string& key, const char* what) {
    const json::array& a = member.as_array();
    std::vector<T> out;
    out.reserve(a.size());
    // One element that is not a number throws and discards the whole vector; no partial result
    // gets out.
    for (const json::value& e : a) out.push_back(narrowed<T>(numberOrThrow(e, key, what)));
    return out;
}

std::vector<std::string> stringVector(const json::value& member) {
    const json::array& a = member.as_array();
    std::vector<std::string> out;
    out.reserve(a.size());
    for (const json::value& e : a) out.push_back(stringOf(e));
    return out;
}

// The result is ordered by key, so the order of members in the document is lost.
std::map<std::string, std::string> stringMap(const json::value& member) {
    std::map<std::string, std::string> out;
    for (const json::key_value_pair& kv : member.as_object())
        out[std::string(kv.key().data(), kv.key().size())] = stringOf(kv.value());
    return out;
}

// --- writers

// Output in chunks, so that a large document never sits whole in memory a
// second time: to a stream, or to a file whose first failure is kept.
class Sink {
public:
    // The extra 1024 bytes let the last element before a spill run past the chunk size without a
    // reallocation; a longer one just grows the buffer.
    explicit Sink(std::ostream* stream) : stream_(stream) { buf_.reserve(kChunk + 1024); }
    // Keeps a copy of the handle and does not close it, so the owner must hold the file open until
    // the last flush.
    explicit Sink(XfileHandle file) : file_(file) { buf_.reserve(kChunk + 1024); }

    Sink& operator+=(char c) {
        buf_ += c;
        return *this;
    }
    Sink& operator+=(std::string_view text) {
        buf_.append(text);
        return *this;
    }
    void append(const char* data, size_t size) { buf_.append(data, size); }
    // Between elements: hands a full chunk on.
    void spill() {
        // Chunks are at least 64 KiB, not exactly that: a long string enters the buffer whole
        // before the size is looked at.
        if (buf_.size() >= kChunk) flush();
    }
    void flush() {
        // A stream keeps its own failure state, so error_ is set for files only. After the first
        // file error later chunks are dropped but the buffer is still cleared, which lets the
        // printers run on without checks and without piling up memory.
        if (stream_ != nullptr)
            stream_->write(buf_.data(), static_cast<std::streamsize>(buf_.size()));
        else if (error_ == 0)
            error_ = xfileWriteAll(&file_, buf_.data(), buf_.size());
        buf_.clear();
    }
    int error() const { return error_; }

private:
    static constexpr size_t kChunk = 64 * 1024;
    std::string buf_;
    std::ostream* stream_ = nullptr;
    XfileHandle file_ = XFILE_INVALID;
    int error_ = 0;
};

bool needsEscape(json::string_view text) {
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there and
    // count as control characters.
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\') return true;
    return false;
}

void appendString(Sink& out, json::string_view text) {
    if (!needsEscape(text)) {
        out += '"';
        out.append(text.data(), text.size());
        out += '"';
        return;
    }
    // Boost.JSON's own escaping for the rare text that needs it.
    json::serializer sr;
    // The serializer writes the surrounding quotes itself, so this path adds none. It fills buf
    // piece by piece until done, which handles text of any length.
    sr.reset(text);
    char buf[1024];
    while (!sr.done()) {
        json::string_view part = sr.read(buf);
        out.append(part.data(), part.size());
    }
}

template <typename... Args>
void appendChars(Sink& out, Args... args) {
    char buf[512];  // the longest fixed double: 309 digits, sign and ".0"
    std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, args...);
    // to_chars writes no terminating NUL; the length comes from the end pointer.
    out.append(buf, static_cast<size_t>(r.ptr - buf));
}

void appendNumber(Sink& out, double d) {
    // Infinity and NaN have no JSON form; text such as "nan" would make the
    // whole document unreadable.
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    double whole;
    // A whole number keeps one decimal, so 3 held as a double prints as 3.0 and is read back as a
    // double. Others get ten significant digits without trailing zeros: 0.5 stays 0.5, and
    // 3.14159265358979 becomes 3.141592654.
    if (std::modf(d, &whole) == 0.0)
        appendChars(out, d, std::chars_format::fixed, 1);
    else
        appendChars(out, d, std::chars_format::general, 10);
}

// False means an array or object, with nothing written yet; both printers then go on to its
// elements.
bool appendScalar(Sink& out, const json::value& v) {
    switch (v.kind()) {
        case json::kind::null: out += "null"; return true;
        case json::kind::bool_: out += v.get_bool() ? "true" : "false"; return true;
        case json::kind::int64: appendChars(out, v.get_int64()); return true;
        case json::kind::uint64: appendChars(out, v.get_uint64()); return true;
        case json::kind::double_: appendNumber(out, v.get_double()); return true;
        case json::kind::string: appendString(out, v.get_string()); return true;
        default: return false;
    }
}

// All levels share one indent string. Each container adds a step and removes it before its closing
// bracket, so the caller finds the string as it passed it.
void appendPretty(Sink& out, const json::value& v, std::string& indent) {
    if (appendScalar(out, v)) return;
    bool isArray = v.is_array();
    out += isArray ? "[\n" : "{\n";
    indent += kIndentStep;
    bool first = true;
    if (isArray) {
        for (const json::value& e : v.get_array()) {
            // The separator goes before each element but the first, so none trails the last.
            if (!first) out += ",\n";
            first = false;
            out += indent;
            appendPretty(out, e, indent);
            out.spill();
        }
    } else {
        for (const json::key_value_pair& kv : v.get_object()) {
            if (!first) out += ",\n";
            first = false;
            out += indent;
            appendString(out, kv.key());
            out += " : ";
            appendPretty(out, kv.value(), indent);
            out.spill();
        }
    }
    // Written for an empty container too, which therefore prints as an opening bracket, an empty
    // line and the closing bracket.
    out += '\n';
    indent.resize(indent.size() - 4);
    out += indent;
    out += isArray ? ']' : '}';
}

// Leaves the tail of the text in the sink; the caller flushes. An empty container prints as a bare
// pair of brackets.
void appendCompact(Sink& out, const json::value& v) {
    if (appendScalar(out, v)) return;
    bool first = true;
    if (v.is_array()) {
        out += '[';
        for (const json::value& e : v.get_array()) {
            if (!first) out += ',';
            first = false;
            appendCompact(out, e);
            out.spill();
        }
        out += ']';
    } else {
        out += '{';
        for (const json::key_value_pair& kv : v.get_object()) {
            if (!first) out += ',';
            first = false;
            appendString(out, kv.key());
            out += " : ";
            appendCompact(out, kv.value());
            out.spill();
        }
        out += '}';
    }
}

void writePretty(Sink& out, const json::value& value, const char* indent) {
    // The indent applies from the second line on, as the opening bracket goes where the output
    // stands. With four blanks, [1] prints "[", then 1 after eight blanks, then "]" after four.
    std::string level = indent != nullptr ? indent : "";
    appendPretty(out, value, level);
    // Testing after the print works because appendPretty has restored level to its starting value.
    if (level.empty()) out += '\n';
    out.flush();
}

// --- files

std::string reasonOf(int code) { return code > 0 ? std::generic_category().message(code) : xerrToString(code); }

// Reads to the end (the size of a special file cannot be trusted).
int readAll(XfileHandle* h, std::string* text) {
    int64_t size = 0;
    // Only a hint to save reallocations; a failed query or a size of 0 is ignored, and the loop
    // finds the real end.
    if (xfileGetHandleSize(h, &size) == 0 && size > 0) text->reserve(static_cast<size_t>(size));
    char buf[65536];
    for (;;) {
        size_t got = 0;
        int rc = xfileRead(h, buf, sizeof buf, &got);
        if (rc != 0) return rc;
        // A successful read of zero bytes is the end of the file.
        if (got == 0) return 0;
        text->append(buf, got);
    }
}

// err has to be a positive errno value, because the generic category supplies its text.
[[noreturn]] void writeFailure(const std::filesystem::path& path, const char* step, int err) {
    throw std::ios_base::failure("xjsonWriteToFile: " + path.string() + ": " + step,
                                 std::error_code(err, std::generic_category()));
}

}  // namespace

bool xjsonGetBool(const json::value& object, const std::string& key) { return object.as_object().at(key).as_bool(); }

bool xjsonGetBool(const json::value& object, const std::string& key, bool defaultValue) {
    // A member that is present but JSON null is not missing: it reaches as_bool and throws instead
    // of giving the default.
    const json::value* m = findMember(object, key);
    return m == nullptr ? defaultValue : m->as_bool();
}

int64_t xjsonGetInt64(const json::value& object, const std::string& key) {
    // No conversion takes place: 3.0 is stored as a double and 9223372036854775808 as uint64, so
    // both throw.
    return object.as_object().at(key).as_int64();
}

int64_t xjsonGetInt64(const json::value& object, const std::string& key, int64_t defaultValue) {
    const json::value* m = findMember(object, key);
    return m == nullptr ? defaultValue : m->as_int64();
}

double xjsonGetDouble(const json::value& object, const std::string& key) {
    return numberOrThrow(object.as_object().at(key), key, "double");
}

double xjsonGetDouble(const json::value& object, const std::string& key, double defaultValue) {
    const json::value* m = findMember(object, key);
    return m == nullptr ? defaultValue : numberOrThrow(*m, key, "double");
}

std::string xjsonGetString(const json::value& object, const std::string& key) {
    return stringOf(object.as_object().at(key));
}

std::string xjsonGetString(const json::value& object, const std::string& key, const std::string& defaultValue) {
    const json::value* m = findMember(object, key);
    return m == nullptr ? defaultValue : stringOf(*m);
}

std::string xjsonTryGetString(const json::value& object, const std::string& key, const std::string& defaultValue) {
    const json::value* m = findMember(object, key);
    // The null test must come first, as m is dereferenced next. A JSON null or a number gives the
    // default here, where xjsonGetString throws.
    return m == nullptr || !m->is_string() ? defaultValue : stringOf(*m);
}

std::vector<double> xjsonGetDoubleVector(const json::value& object, const std::string& key) {
    return numberVector<double>(object.as_object().at(key), key, "double");
}

std::vector<double> xjsonGetDoubleVector(const json::value& object, const std::string& key,
                                         const std::vector<double>& defaultValue) {
    const json::value* m = findMember(object, key);
    // An empty array is a present member and gives an empty vector, not the default.
    return m == nullptr ? defaultValue : numberVector<double>(*m, key, "double");
}

std::vector<float> xjsonGetFloatVector(const json::value& object, const std::string& key,
                                       const std::vector<float>& defaultValue) {
    const json::value* m = findMember(object, key);
    return m == nullptr ? defaultValue : numberVector<float>(*m, key, "float");
}

std::vector<std::string> xjsonGetStringVector(const json::value& object, const std::string& key) {
    return stringVector(object.as_object().at(key));
}

std::vector<std::string> xjsonGetStringVector(const json::value& object, const std::string& key,
                                              const std::vector<std::string>& defaultValue) {
    const json::value* m = findMember(object, key);
    return m == nullptr ? defaultValue : stringVector(*m);
}

std::map<std::string, std::string> xjsonGetStringMap(const json::value& object, const std::string& key) {
    return stringMap(object.as_object().at(key));
}

std::map<std::string, std::string> xjsonGetStringMap(const json::value& object, const std::string& key,
                                                     const std::map<std::string, std::string>& defaultValue) {
    const json::value* m = findMember(object, key);
    return m == nullptr ? defaultValue : stringMap(*m);
}

json::value xjsonReadFromFile(const std::filesystem::path& path) {
    XfileHandle h = XFILE_INVALID;
    int rc = xfileOpen(&h, path.string(), XFILE_MODE_READ);
    if (rc != 0) {
        XLOGFW(kLogModule, "{}: failed to open file: filePath {}, exc {}", __func__, path.string(), reasonOf(rc));
        XPL_THROW(kLogModule, XjsonFileError);
    }
    std::string text;
    rc = readAll(&h, &text);
    // Closed before parsing and before the throw below, so neither leaves the handle open. The
    // result is not stored, because rc must keep the outcome of the read.
    xfileClose(&h);
    // Collects a read or a parse failure, so that both end in the same warning and exception;
    // empty means success.
    std::string reason;
    json::value value;
    if (rc != 0) {
        reason = reasonOf(rc);
    } else {
        json::error_code ec;
        // This overload reports bad input through ec instead of throwing, which leaves room for
        // the warning with the path. Empty text is an error too.
        value = json::parse(text, ec);
        if (ec) reason = ec.message();
    }
    if (!reason.empty()) {
        XLOGFW(kLogModule, "{}: failed to parse file: filePath {}, exc {}", __func__, path.string(), reason);
        XPL_THROW(kLogModule, XjsonParseError);
    }
    return value;
}

void xjsonWriteToFile(const json::value& value, const std::filesystem::path& path) {
    XfileReplacer file;
    int rc = file.open(path.string());
    // Positive codes are errno values and pass through; the library's own negative codes have no
    // errno meaning and become EIO.
    if (rc != 0) writeFailure(path, "open", rc > 0 ? rc : EIO);
    Sink sink(*file.handle());
    writePretty(sink, value, nullptr);
    // writePretty has flushed by now, so this covers the last chunk as well. It must be checked
    // before the commit, or a cut-off document could replace the good file.
    rc = sink.error();
    if (rc != 0) writeFailure(path, "write", rc > 0 ? rc : EIO);
    // Passed to commit to learn which step failed; it selects the word in the exception text.
    XfileReplaceStep step = XfileReplaceStep::Sync;
    rc = file.commit(&step);
    if (rc != 0) {
        // A failed sync is a failed write: the data may not be on the disk.
        const char* name = step == XfileReplaceStep::Sync    ? "fsync"
                           : step == XfileReplaceStep::Close ? "close"
                                                             : "rename";
        writeFailure(path, name, rc > 0 ? rc : EIO);
    }
}

void xjsonWritePretty(const json::value& value, std::ostream& out, const char* indent) {
    Sink sink(&out);
    writePretty(sink, value, indent);
}

void xjsonWriteCompact(const json::value& value, std::ostream& out) {
    Sink sink(&out);
    appendCompact(sink, value);
    // A document under 64 KiB is still entirely in the buffer at this point.
    sink.flush();
}
